/*
 * Puts the drawing on the clipboard first, then writes the requested metafiles beside the
 * document. Each write goes through a helper that turns a platform exception into a warning, so a
 * failed .wmf does not stop the .emf.
 */
#include "primitives/widgets/CopieDessin.h"

#include "foundation/MessageSink.h"
#include "foundation/NomsFichiers.h"
#include "platform/Erreurs.h"

namespace {

// "Impossible d'écrire le fichier X : raison" gives "raison".
std::string RaisonCopieDessin(const std::string& message)
{
    // Searched from the end, so a " : " inside the file path is not taken for the separator; a
    // message without one is returned whole.
    const auto p = message.rfind(" : ");
    return p == std::string::npos ? message : message.substr(p + 3);
}

void EnregistrerCopieDessin(const std::string& chemin, const platform::TDessinExporte& d, bool wmf)
{
    try {
        if (wmf)
            platform::EnregistrerDessinWmf(chemin, d);
        else
            platform::EnregistrerDessinEmf(chemin, d);
    } catch (const platform::Exception& e) {
        MessageSink().Avertissement("Impossible de créer le fichier \"" + chemin + "\" : " +
                                    RaisonCopieDessin(e.Message()));
    }
}

} // namespace

void CopierEtEnregistrerDessin(const platform::TDessinExporte& d, const std::string& nomFichier, bool wmf, bool emf)
{
    platform::CopierDessinPressePapiers(d);
    // A drawing without a file name has no place to be written: the clipboard copy is then the
    // whole job.
    if (nomFichier.empty())
        return;
    const std::string base = EffacerExtension(nomFichier);
    if (wmf)
        EnregistrerCopieDessin(base + ".wmf", d, true);
    if (emf)
        EnregistrerCopieDessin(base + ".emf", d, false);
}
