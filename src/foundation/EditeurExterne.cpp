#include "foundation/EditeurExterne.h"

#include "platform/BoiteMessage.h"
#include "platform/Processus.h"

#include <filesystem>
#include <system_error>

void EditerFichier(const std::string& programme, const std::string& fichier)
{
    std::error_code ec;
    if (!std::filesystem::exists(fichier, ec)) {
        platform::MessageAvertissement("Le fichier: " + fichier + "\nest introuvable.");
        return;
    }
    // No command line is built: a file name with blanks or quotes stays one
    // argument, and no length limit applies.
    if (!platform::DemarrerProgramme(platform::ProgrammeDeLaSuite(programme), {fichier}))
        platform::MessageAvertissement("Erreur d'éxécution : " + programme + " " + fichier);
}
