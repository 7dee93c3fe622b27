/*
 * Gives the fuzz targets a throwaway working folder, file helpers and the failure exit. The first
 * call to Dossier() builds the folder and moves the process's environment and working directory
 * into it; Ecrire goes through Dossier(), so writing an input is enough to set this up. Later
 * calls share that folder, and writing the same name again replaces the previous input.
 */
#include "Cible.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace fuzz {

namespace {

struct DossierTemporaire {
    std::string chemin;
    DossierTemporaire()
    {
        // mkdtemp() replaces the X's in place, so it needs a writable string. The base folder is
        // read here, before TMPDIR is redirected below.
        std::string modele = (std::filesystem::temp_directory_path() / "suite-fuzz-XXXXXX").string();
        if (!::mkdtemp(modele.data()))
            std::abort();
        chemin = modele;
        const std::string home = chemin + "/home";
        std::filesystem::create_directories(home + "/.config");
        std::filesystem::create_directories(chemin + "/run");
        std::filesystem::create_directories(chemin + "/tmp");
        ::setenv("HOME", home.c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (home + "/.config").c_str(), 1);
        ::setenv("XDG_DATA_HOME", (home + "/.local/share").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", (chemin + "/run").c_str(), 1);
        ::setenv("TMPDIR", (chemin + "/tmp").c_str(), 1);
        // Documents name their pictures relative to the working folder: the
        // images of tests/fuzz/images (a decompression bomb among them) are
        // there to be named.
        for (const auto& e : std::filesystem::directory_iterator(SUITE_FUZZ_IMAGES))
            std::filesystem::create_symlink(e.path(), chemin + "/" + e.path().filename().string());
        // A named pipe, for documents that name one as a picture.
        ::mkfifo((chemin + "/tube.bmp").c_str(), 0600);
        if (::chdir(chemin.c_str()) != 0)
            std::abort();
    }
    ~DossierTemporaire()
    {
        std::error_code ec;
        // Leaves the folder before deleting it; the error_code overloads keep a failure from
        // throwing out of the destructor.
        std::filesystem::current_path("/", ec);
        std::filesystem::remove_all(chemin, ec);
    }
};

} // namespace

const std::string& Dossier()
{
    static DossierTemporaire d;
    return d.chemin;
}

std::string Ecrire(std::string_view octets, const std::string& nom)
{
    const std::string chemin = Dossier() + "/" + nom;
    std::ofstream f(chemin, std::ios::binary | std::ios::trunc);
    f.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    if (!f)
        Echec("impossible d'écrire " + chemin);
    return chemin;
}

std::string Lire(const std::string& chemin)
{
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream f(chemin, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

std::pair<std::string_view, std::string_view> Couper(const uint8_t* donnees, size_t taille, std::string_view marque)
{
    const std::string_view tout(reinterpret_cast<const char*>(donnees), taille);
    // With the mark "##", "ab##cd" gives p = 2, then "ab" and "cd" (from offset 4). Both parts are
    // views into donnees and must not outlive it.
    const size_t p = tout.find(marque);
    if (p == std::string_view::npos)
        return {std::string_view(), tout};
    return {tout.substr(0, p), tout.substr(p + marque.size())};
}

std::string PremiereDifference(std::string_view a, std::string_view b)
{
    size_t debut = 0;
    while (debut < a.size() && debut < b.size() && a[debut] == b[debut]) ++debut;
    // Backs up to the start of the differing line: for "x\nab" and "x\nac", debut goes from 3 to
    // 2, and the lines shown are "ab" and "ac".
    debut = a.substr(0, debut).rfind('\n');
    debut = debut == std::string_view::npos ? 0 : debut + 1;
    auto ligne = [debut](std::string_view t) {
        const std::string_view reste = t.substr(std::min(debut, t.size()));
        return std::string(reste.substr(0, reste.find('\n')));
    };
    return "  avant : " + ligne(a) + "\n  après : " + ligne(b);
}

void Echec(const std::string& raison)
{
    std::fprintf(stderr, "ECHEC : %s\n", raison.c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace fuzz
