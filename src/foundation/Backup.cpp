#include "foundation/Backup.h"

#include "foundation/NomsFichiers.h"
#include "platform/DossiersUtilisateur.h"

#include <filesystem>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string CheminDeLaSerie(const std::string& chemin, const std::string& dossier, bool inFolder)
{
    if (inFolder && platform::DossierExiste(dossier))
        return platform::AvecSeparateurFinal(dossier) + ExtractFileName(chemin);
    return chemin;
}

// Copies source over cible through a temporary file, so that a failed copy
// leaves cible as it was.
void CopierSur(const fs::path& source, const fs::path& cible)
{
    fs::path temp = cible;
    temp += ".tmp" + std::to_string(::getpid());
    std::error_code ec;
    if (!fs::copy_file(source, temp, fs::copy_options::overwrite_existing, ec)) {
        fs::remove(temp, ec);
        return;
    }
    fs::rename(temp, cible, ec);
    if (ec)
        fs::remove(temp, ec);
}

} // namespace

std::string CheminFichierBackup(const std::string& chemin, const std::string& suffixe, int32_t n,
                                const std::string& dossier, bool inFolder)
{
    return EffacerExtension(CheminDeLaSerie(chemin, dossier, inFolder)) + "-" + std::to_string(n) + "-" +
           suffixe + ".bak";
}

void CreerFichierBackup(const std::string& chemin, const std::string& suffixe,
                        const std::string& dossier, bool inFolder, int32_t count)
{
    for (int32_t n = count - 1; n >= 0; --n) {
        fs::path copie = CheminFichierBackup(chemin, suffixe, n, dossier, inFolder);
        std::error_code ec;
        if (fs::is_regular_file(copie, ec))
            CopierSur(copie, CheminFichierBackup(chemin, suffixe, n + 1, dossier, inFolder));
    }
}
