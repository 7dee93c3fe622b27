/*
 * Packs a document into a zip archive and hands it to the mail client. MailZipFile goes through
 * SendMail, which calls SendMAPIMail directly or on a detached thread. The outcome is kept as two
 * shared texts, the French wording of the result and its cause, which callers read back after the
 * sending. One mutex guards both.
 */
#include "foundation/Courrier.h"

#include "foundation/Zip.h"
#include "platform/BoiteMessage.h"
#include "platform/CourrierXdg.h"
#include "platform/DossiersUtilisateur.h"

#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Guards the two texts below, which a sending thread may write while another thread reads them.
std::mutex g_verrou;
std::string g_dernierMessage;
std::string g_cause;

// The text is a literal, so the pointer stays valid; a code without a case gives nullptr, and
// NoterResultatMapi then keeps the previous text.
const char* TexteMapi(int32_t resultat)
{
    switch (resultat) {
    case 0: return "Cas 13 - Tout est OK";
    case 1: return "Erreur 12 - Utilisateur non défini; Message non envoyé.";
    case 2: return "Erreur 5 - Message non envoyé..";
    case 3: return "Erreur 7 - Utilisateur non défini. Message non envoyé.";
    case 5: return "Erreur 6 - Mémoire insuffisante. Message non envoyé.";
    case 9: return "Erreur 9 - Trop de fichiers joints. Message non envoyé.";
    case 10: return "Erreur 10 - Trop de destinataires. Message non envoyé.";
    case 11: return "Erreur 2 - Fichier joint non trouvé. Message non envoyé.";
    case 12: return "Erreur 3 - Fichier joint non ouvert. Message non envoyé.";
    case 14: return "Erreur 11 - Utilisateur non défini dans la liste d'adresse. Message non envoyé.";
    case 15: return "Erreur 4 - Type non MAPI_TO, MAPI_CC, ou MAPI_BCC. Message non envoyé.";
    case 18: return "Erreur 8 - Texte trop long. Message non envoyé.";
    case 21: return "Erreur 1 - Problème fichier joint. Message non envoyé.";
    default: return nullptr;
    }
}

} // namespace

void NoterResultatMapi(int32_t resultat)
{
    if (const char* t = TexteMapi(resultat)) {
        std::lock_guard<std::mutex> garde(g_verrou);
        g_dernierMessage = t;
    }
}

std::string DernierMessageCourrier()
{
    std::lock_guard<std::mutex> garde(g_verrou);
    return g_dernierMessage;
}

std::string CauseDernierCourrier()
{
    std::lock_guard<std::mutex> garde(g_verrou);
    return g_cause;
}

bool SendMAPIMail(const std::string& destinataire, const std::string& sujet, const std::string& corps,
                  const std::string& pieceJointe)
{
    std::string cause;
    const int32_t r = platform::EnvoyerCourrierXdg(destinataire, sujet, corps, pieceJointe, &cause);
    NoterResultatMapi(r);
    {
        std::lock_guard<std::mutex> garde(g_verrou);
        // Stored whatever the result, so that the cause of an earlier failure does not outlive the
        // next sending.
        g_cause = cause;
    }
    return r == platform::SUCCESS_SUCCESS;
}

bool SendMail(const std::string& destinataire, const std::string& sujet, const std::string& corps,
              const std::string& pieceJointe, bool synchrone)
{
    if (synchrone)
        return SendMAPIMail(destinataire, sujet, corps, pieceJointe);
    try {
        // The four texts are captured by copy, since the caller's may be gone before the thread
        // reads them. True says only that the thread started: the outcome lands in the shared
        // texts.
        std::thread([=] { SendMAPIMail(destinataire, sujet, corps, pieceJointe); }).detach();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

void MailZipFile(const std::string& chemin)
{
    const std::string nom = fs::path(chemin).filename().string();
    std::string dossier = platform::DossierTemporaire();
    // Without a temporary folder the archive goes beside the document.
    if (!platform::DossierExiste(dossier))
        dossier = platform::AvecSeparateurFinal(fs::path(chemin).parent_path().string());
    // The last extension is replaced, not extended: "plan.cps" gives "plan.zip".
    const std::string archive = dossier + fs::path(nom).replace_extension(".zip").string();

    // An archive left by an earlier mailing would send its old entries along.
    std::error_code ec;
    fs::remove(archive, ec);
    // The error of the removal is not consulted, since having had nothing to remove is the usual
    // case: only a file still there stops the mailing.
    if (fs::exists(archive, ec)) {
        platform::MessageAvertissement("Impossible de remplacer l'archive " + archive + ".");
        return;
    }
    int32_t ajoutes = 0;
    std::string erreur;
    bool annule = false;
    try {
        TZip zip;
        // In a folder every user reads, the archive is no more readable than
        // the document it carries.
        zip.SetFilename(archive, chemin);
        zip.AddOptions = 0;
        zip.FileSpecList.Add(chemin);
        ajoutes = zip.Add();
        erreur = zip.DerniereErreur();
        annule = zip.Cancel();
    } catch (const ZipException& e) {
        erreur = e.Message();
    }
    // An exception thrown before Add returns leaves the count at 0, so it ends here too, with its
    // message in the warning.
    if (ajoutes <= 0) {
        // An empty archive is not worth a message.
        fs::remove(archive, ec);
        // The user who cancelled needs no warning.
        if (annule)
            return;
        platform::MessageAvertissement("Le fichier " + chemin + " n'a pas pu être compressé." +
                                       (erreur.empty() ? std::string() : "\n" + erreur));
        return;
    }
    // Synchronous, so that the result and its cause are already noted when the warning reads them
    // just below. The archive stays on the disk afterwards.
    if (!SendMail({}, "Fichier:" + nom, {}, archive, true)) {
        // The MAPI text says that it failed; the cause says what to do.
        const std::string cause = CauseDernierCourrier();
        platform::MessageAvertissement(DernierMessageCourrier() + (cause.empty() ? std::string() : "\n" + cause));
    }
}
