#pragma once
// A throw-away home for tests: HOME, the freedesktop folders and TMPDIR point
// into a fresh temporary folder for the life of the object, so a test never
// reads or writes the real user's files. Stand-in programs can be put first
// on PATH.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace essai {

class EnvironnementTemporaire {
public:
    EnvironnementTemporaire()
    {
        std::string modele = (std::filesystem::temp_directory_path() / "suite-essai-XXXXXX").string();
        if (!::mkdtemp(modele.data()))
            std::abort();
        racine = modele;
        home = racine / "home";
        std::filesystem::create_directories(home);
        std::filesystem::create_directories(racine / "run");
        std::filesystem::create_directories(racine / "tmp");
        std::filesystem::create_directories(racine / "bin");
        ::chmod((racine / "run").c_str(), 0700);
        Definir("HOME", home.string());
        Definir("XDG_CONFIG_HOME", (home / ".config").string());
        Definir("XDG_DATA_HOME", (home / ".local/share").string());
        Definir("XDG_RUNTIME_DIR", (racine / "run").string());
        Definir("TMPDIR", (racine / "tmp").string());
        const char* path = std::getenv("PATH");
        Definir("PATH", (racine / "bin").string() + ":" + (path ? path : "/usr/bin:/bin"));
    }

    ~EnvironnementTemporaire()
    {
        for (const auto& [nom, valeur] : m_anciens) {
            if (valeur)
                ::setenv(nom.c_str(), valeur->c_str(), 1);
            else
                ::unsetenv(nom.c_str());
        }
        std::error_code ec;
        std::filesystem::remove_all(racine, ec);
    }

    EnvironnementTemporaire(const EnvironnementTemporaire&) = delete;
    EnvironnementTemporaire& operator=(const EnvironnementTemporaire&) = delete;

    void Definir(const std::string& nom, const std::string& valeur)
    {
        if (!m_anciens.count(nom)) {
            const char* v = std::getenv(nom.c_str());
            m_anciens[nom] = v ? std::optional<std::string>(v) : std::nullopt;
        }
        ::setenv(nom.c_str(), valeur.c_str(), 1);
    }

    // An executable shell script named nom in the stand-in folder first on PATH.
    std::filesystem::path Programme(const std::string& nom, const std::string& corps)
    {
        auto p = racine / "bin" / nom;
        std::ofstream(p) << "#!/bin/sh\n" << corps << "\n";
        std::filesystem::permissions(p, std::filesystem::perms::owner_all);
        return p;
    }

    std::filesystem::path racine, home;

private:
    std::map<std::string, std::optional<std::string>> m_anciens;
};

inline std::string LireTout(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void EcrireTout(const std::filesystem::path& p, const std::string& texte)
{
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << texte;
}

// The bytes of the smallest layout file, for tests that only need one to open:
// a file holding no section of a layout is refused.
inline const std::string CarteMinimale = "<< Zoduv Plavirex >>\r\n\xA4#Zoduv\xA4\r\n2032\xB7" "2032\xB7\r\n\xA4#FIN\xA4\r\n";

} // namespace essai
