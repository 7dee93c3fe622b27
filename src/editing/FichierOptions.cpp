/*
 * Lends the options INI file to a callback that walks its keys; the writer then saves it, while
 * the reader needs an existing file.
 */
#include "editing/FichierOptions.h"

#include <filesystem>
#include <string>

#include "foundation/OptionDossier.h"
#include "platform/IniFile.h"

void EcrireFichierOptions(const std::function<void(platform::TMemIniFile&)>& ecrire)
{
    platform::TMemIniFile ini(GetFichierIni(FichierIniOptions));
    ecrire(ini);
    ini.UpdateFile();
}

void LireFichierOptions(const std::function<void(platform::TMemIniFile&)>& lire,
                        const std::function<void()>& sansFichier)
{
    const std::string fichier = GetFichierIni(FichierIniOptions);
    std::error_code ec;
    // The overload with ec returns false on an error instead of throwing, so that case runs
    // sansFichier too.
    if (!std::filesystem::exists(fichier, ec)) {
        sansFichier();
        return;
    }
    platform::TMemIniFile ini(fichier);
    lire(ini);
}
