#include "foundation/NomsFichiers.h"

#include "platform/BoiteMessage.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "platform/Codec1252.h"
#include "platform/Conversions.h"

namespace fs = std::filesystem;

namespace {

bool EstSeparateur(char c)
{
    return c == '/' || c == '\\';
}

size_t DernierSeparateur(const std::string& chemin)
{
    return chemin.find_last_of("/\\");
}

// A file in the toolkit's sense: anything that exists and is not a folder.
bool EstFichier(const fs::path& p)
{
    std::error_code ec;
    const fs::file_status st = fs::status(p, ec);
    return !ec && fs::exists(st) && !fs::is_directory(st);
}

std::function<void(const std::string&)>& Avertisseur()
{
    static std::function<void(const std::string&)> avertir;
    return avertir;
}

std::vector<std::string>& Parametres()
{
    static std::vector<std::string> parametres;
    return parametres;
}

} // namespace

std::string ExtractFileExt(const std::string& chemin)
{
    const size_t i = chemin.find_last_of("./\\");
    if (i == std::string::npos || chemin[i] != '.') return {};
    return chemin.substr(i);
}

std::string ExtractFileName(const std::string& chemin)
{
    const size_t i = DernierSeparateur(chemin);
    return i == std::string::npos ? chemin : chemin.substr(i + 1);
}

std::string ExtractFilePath(const std::string& chemin)
{
    const size_t i = DernierSeparateur(chemin);
    return i == std::string::npos ? std::string() : chemin.substr(0, i + 1);
}

std::string EffacerExtension(const std::string& chemin)
{
    return chemin.substr(0, chemin.size() - ExtractFileExt(chemin).size());
}

std::string EffacerPathExtension(const std::string& chemin)
{
    return EffacerExtension(ExtractFileName(chemin));
}

bool NomFichierValide(const std::string& nom)
{
    return !nom.empty() && nom.find_first_of("\"*/:<>?\\|") == std::string::npos;
}

std::string FileNameCourt(const std::string& chemin)
{
    if (platform::LongueurCaracteres(chemin) <= 50) return chemin;
    const size_t premier = chemin.find_first_of("/\\");
    const size_t dernier = DernierSeparateur(chemin);
    // With a single separator there is nothing between to leave out.
    if (premier == std::string::npos || premier == dernier) return chemin;
    return chemin.substr(0, premier + 1) + "..." + chemin.substr(dernier);
}

bool FichierExiste(const std::string& chemin)
{
    if (EstFichier(chemin)) return true;
    const std::string message = "Le fichier: " + chemin + "\n" + "est introuvable.";
    if (Avertisseur())
        Avertisseur()(message);
    else
        platform::MessageAvertissement(message);
    return false;
}

void DefinirAvertisseurFichiers(std::function<void(const std::string&)> avertir)
{
    Avertisseur() = std::move(avertir);
}

std::string TrouverFichierSansCasse(const std::string& chemin)
{
    if (chemin.empty()) return {};
    if (EstFichier(chemin)) return chemin;

    std::string courant = EstSeparateur(chemin[0]) ? "/" : "";
    size_t debut = 0;
    while (debut <= chemin.size()) {
        size_t fin = chemin.find_first_of("/\\", debut);
        if (fin == std::string::npos) fin = chemin.size();
        const std::string nom = chemin.substr(debut, fin - debut);
        debut = fin + 1;
        if (nom.empty() || nom == ".") continue;

        const std::string dossier = courant.empty() ? "." : courant;
        const std::string prefixe = courant.empty() || courant.back() == '/' ? courant : courant + "/";
        std::error_code ec;
        if (nom != ".." && !fs::exists(fs::path(prefixe + nom), ec)) {
            // Several entries may differ only by case: take the first in byte
            // order so that the answer does not depend on the folder's order.
            std::vector<std::string> candidats;
            for (fs::directory_iterator it(dossier, ec), fin_it; !ec && it != fin_it; it.increment(ec)) {
                const std::string entree = it->path().filename().string();
                if (platform::EgalSansCasse(entree, nom)) candidats.push_back(entree);
            }
            if (candidats.empty()) return {};
            courant = prefixe + *std::min_element(candidats.begin(), candidats.end());
        } else {
            courant = prefixe + nom;
        }
    }
    return EstFichier(courant) ? courant : std::string();
}

void DefinirParametres(int argc, const char* const argv[])
{
    std::vector<std::string> parametres;
    for (int i = 1; i < argc; ++i) parametres.emplace_back(argv[i]);
    DefinirParametres(std::move(parametres));
}

void DefinirParametres(std::vector<std::string> parametres)
{
    Parametres() = std::move(parametres);
}

bool ExtraireParametre(std::string& chemin, const std::string& recherche)
{
    for (const std::string& p : Parametres()) {
        if (p.find(recherche) == std::string::npos) continue;
        // A name typed in a shell is relative to that shell's folder, which
        // the running copy that may receive it does not know.
        std::error_code ec;
        const fs::path absolu = fs::absolute(fs::path(p), ec);
        chemin = ec ? p : absolu.lexically_normal().string();
        return EstFichier(chemin);
    }
    return false;
}

bool Parametre(std::string& chemin, const std::string& ext)
{
    return ExtraireParametre(chemin, ext) &&
           platform::MinusculesTexte(ExtractFileExt(chemin)) == ext;
}
