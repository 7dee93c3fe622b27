#include "foundation/Backup.h"

#include "foundation/NomsFichiers.h"
#include "platform/DossiersUtilisateur.h"
#include "platform/StringList.h"

#include <exception>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// A document reached through a symbolic link is written into the file the
// link names: its copies are that file's, beside it and under its name.
std::string CheminDeLaSerie(const std::string& chemin, const std::string& dossier, bool inFolder)
{
    const std::string fichier = platform::FichierNomme(chemin);
    if (inFolder && platform::DossierExiste(dossier))
        return platform::AvecSeparateurFinal(dossier) + ExtractFileName(fichier);
    return fichier;
}

// Copies source over cible as the document's copies are written (a failed
// copy leaves cible as it was and no temporary file), with the protection
// of the document: an older copy made before the document became private
// does not stay readable under its new number.
void CopierSur(const std::string& source, const std::string& cible, const std::string& document)
{
    try {
        platform::EcrireFichierAtomique(cible, platform::LireFichierEntier(source), document);
    } catch (const std::exception&) {
        // Nothing is reported: the older copy stays.
    }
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
            CopierSur(copie.string(), CheminFichierBackup(chemin, suffixe, n + 1, dossier, inFolder), chemin);
    }
}
