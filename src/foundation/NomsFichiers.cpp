#include "foundation/NomsFichiers.h"

#include "platform/BoiteMessage.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <system_error>

#include <dirent.h>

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

// A file a document or a picture can be read from: a regular file (or a link
// to one). A device or a pipe named where a file is expected would block the
// program or feed it without end.
bool EstFichier(const fs::path& p)
{
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// The names in a folder (without "." and ".."); none when it cannot be read.
// Read with the system's own calls: the library's folder iterator ends the
// program when memory runs out while it opens a folder, where this raises
// std::bad_alloc like any allocation and lets a document's reader report it.
std::vector<std::string> EntreesDossier(const std::string& dossier)
{
    std::vector<std::string> noms;
    DIR* d = ::opendir(dossier.c_str());
    if (!d) return noms;
    try {
        while (const dirent* e = ::readdir(d)) {
            const std::string_view nom = e->d_name;
            if (nom != "." && nom != "..") noms.emplace_back(nom);
        }
    } catch (...) {
        ::closedir(d);
        throw;
    }
    ::closedir(d);
    return noms;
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

void SignalerFichierIntrouvable(const std::string& chemin)
{
    const std::string message = "Le fichier: " + chemin + "\n" + "est introuvable.";
    if (Avertisseur())
        Avertisseur()(message);
    else
        platform::MessageAvertissement(message);
}

bool FichierExiste(const std::string& chemin)
{
    if (EstFichier(chemin)) return true;
    SignalerFichierIntrouvable(chemin);
    return false;
}

void DefinirAvertisseurFichiers(std::function<void(const std::string&)> avertir)
{
    Avertisseur() = std::move(avertir);
}

std::string TrouverFichierSansCasse(const std::string& chemin, TDossiersListes* dossiers)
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
            std::string entree;
            if (dossiers) {
                entree = dossiers->Entree(dossier, nom);
            } else {
                for (const std::string& e : EntreesDossier(dossier))
                    if (platform::EgalSansCasse(e, nom) && (entree.empty() || e < entree)) entree = e;
            }
            if (entree.empty()) return {};
            courant = prefixe + entree;
        } else {
            courant = prefixe + nom;
        }
    }
    return EstFichier(courant) ? courant : std::string();
}

std::string TDossiersListes::Entree(const std::string& dossier, const std::string& nom)
{
    auto d = m_dossiers.find(dossier);
    if (d == m_dossiers.end()) {
        TNoms noms;
        // The same key as EgalSansCasse compares.
        for (std::string& e : EntreesDossier(dossier)) {
            auto [i, nouveau] = noms.try_emplace(platform::MajusculesTexte(e), e);
            if (!nouveau && e < i->second) i->second = std::move(e);
        }
        d = m_dossiers.emplace(dossier, std::move(noms)).first;
    }
    const auto i = d->second.find(platform::MajusculesTexte(nom));
    return i == d->second.end() ? std::string() : i->second;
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

namespace {

// A name typed in a shell is relative to that shell's folder, which the
// running copy that may receive it does not know.
std::string CheminParametre(const std::string& p)
{
    std::error_code ec;
    const fs::path absolu = fs::absolute(fs::path(p), ec);
    return ec ? p : absolu.lexically_normal().string();
}

}

bool ExtraireParametre(std::string& chemin, const std::string& recherche)
{
    for (const std::string& p : Parametres()) {
        if (p.find(recherche) == std::string::npos) continue;
        chemin = CheminParametre(p);
        return EstFichier(chemin);
    }
    return false;
}

void AvertirParametreNonOuvert()
{
    // An option is not what the user asked to open.
    const auto p = std::find_if(Parametres().begin(), Parametres().end(),
                                [](const std::string& x) { return !x.empty() && x[0] != '-'; });
    if (p == Parametres().end()) return;
    if (FichierExiste(CheminParametre(*p)))
        platform::MessageAvertissement("Format de fichier inconnu");
}

bool Parametre(std::string& chemin, const std::string& ext)
{
    return ExtraireParametre(chemin, ext) &&
           platform::MinusculesTexte(ExtractFileExt(chemin)) == ext;
}
