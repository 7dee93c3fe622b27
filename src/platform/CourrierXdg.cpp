/*
 * Opens a mail message through the xdg-email program and reports how that went. EnvoyerCourrierXdg
 * builds the arguments, runs the program, then hands the one exit status to two tables: a MAPI
 * code for the calling program and a French sentence for the user.
 */
#include "platform/CourrierXdg.h"

#include "platform/Processus.h"

#include <vector>

namespace platform {

int32_t ResultatMapiDepuisXdgEmail(int statut)
{
    switch (statut) {
    case 0: return SUCCESS_SUCCESS;
    case 2: return MAPI_E_ATTACHMENT_NOT_FOUND; // a file does not exist
    case 5: return MAPI_E_ATTACHMENT_OPEN_FAILURE; // a file cannot be read
    default: return MAPI_E_FAILURE; // not started, bad call, no mail client, failure
    }
}

// Finer than the MAPI result: status 3 has its own advice here but is a plain MAPI_E_FAILURE
// there. Unlisted codes are quoted in the message.
std::string CauseEchecXdgEmail(int statut)
{
    switch (statut) {
    case 0: return {};
    case -1: return "Le programme xdg-email est introuvable : installez xdg-utils pour envoyer un fichier par "
                    "courrier.";
    case 2: return "Le fichier joint est introuvable.";
    case 3: return "Aucun logiciel de courrier n'est configuré : choisissez un client de messagerie par défaut "
                   "dans les préférences du bureau.";
    case 5: return "Le fichier joint ne peut pas être lu.";
    default: return "Le logiciel de courrier n'a pas pu ouvrir le message (xdg-email a rendu le code " +
                    std::to_string(statut) + ").";
    }
}

int32_t EnvoyerCourrierXdg(const std::string& destinataire, const std::string& sujet,
                           const std::string& corps, const std::string& pieceJointe, std::string* cause)
{
    // An option and its value are separate elements, so spaces in a subject or path need no
    // quoting in this list.
    std::vector<std::string> args{"--utf8"};
    if (!sujet.empty())
        args.insert(args.end(), {"--subject", sujet});
    if (!corps.empty())
        args.insert(args.end(), {"--body", corps});
    if (!pieceJointe.empty())
        args.insert(args.end(), {"--attach", pieceJointe});
    // An address that looks like an option must not be read as one.
    if (!destinataire.empty() && destinataire[0] != '-')
        args.push_back(destinataire);
    const int statut = ExecuterProgramme("xdg-email", args);
    // Also written on success, which clears any text left in cause by an earlier call.
    if (cause)
        *cause = CauseEchecXdgEmail(statut);
    return ResultatMapiDepuisXdgEmail(statut);
}

} // namespace platform
