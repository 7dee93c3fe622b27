#include "foundation/EditeurExterne.h"

#include "foundation/NomsFichiers.h"
#include "platform/BoiteMessage.h"
#include "platform/Processus.h"

void EditerFichier(const std::string& programme, const std::string& fichier)
{
    if (!FichierExiste(fichier))
        return; // it has said so
    // No command line is built: a file name with blanks or quotes stays one
    // argument, and no length limit applies.
    // A relative name that starts with "-" would be read by the editor as one
    // of its options: "./" keeps it a file name.
    const std::string argument = fichier.starts_with('-') ? "./" + fichier : fichier;
    if (!platform::DemarrerProgramme(platform::ProgrammeDeLaSuite(programme), {argument}))
        platform::MessageAvertissement("Erreur d'éxécution : " + programme + " " + fichier);
}
