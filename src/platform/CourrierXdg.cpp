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

int32_t EnvoyerCourrierXdg(const std::string& destinataire, const std::string& sujet,
                           const std::string& corps, const std::string& pieceJointe)
{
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
    return ResultatMapiDepuisXdgEmail(ExecuterProgramme("xdg-email", args));
}

} // namespace platform
