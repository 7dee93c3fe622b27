/*
 * Resolves the user's folders from the environment at each call, with nothing cached, so a changed
 * variable takes effect at the next call. The folder getters return text ending in a slash, so
 * callers append a name directly. The two suite getters also create their folder, and the runtime
 * one falls back on a subfolder of the configuration one. The filesystem calls take an error_code,
 * so a failed test or creation shows as false or as a fallback path.
 */
#include "platform/DossiersUtilisateur.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

std::string Variable(const char* nom)
{
    const char* v = std::getenv(nom);
    // An unset variable and an empty one look the same to callers, which test only for empty text.
    return v ? std::string(v) : std::string();
}

// A freedesktop variable counts only when it holds an absolute path.
std::string VariableXdg(const char* nom, const char* defautSousHome)
{
    std::string v = Variable(nom);
    if (!v.empty() && v[0] == '/')
        return AvecSeparateurFinal(v);
    // The default has no leading slash because the home already ends with one: "/home/u/" and
    // ".config/" give "/home/u/.config/".
    return DossierPersonnel() + defautSousHome;
}

} // namespace

std::string AvecSeparateurFinal(std::string dossier)
{
    if (!dossier.empty() && dossier.back() != '/')
        dossier += '/';
    return dossier;
}

std::string FichierNomme(const std::string& chemin)
{
    std::error_code ec;
    // Only the last element of the path is tested, so a link among its parent folders leaves the
    // path as given.
    if (!fs::is_symlink(chemin, ec))
        return chemin;
    const fs::path fin = fs::weakly_canonical(chemin, ec);
    return ec ? chemin : fin.string();
}

bool DossierExiste(const std::string& dossier)
{
    std::error_code ec;
    return !dossier.empty() && fs::is_directory(dossier, ec);
}

bool DossierInscriptible(const std::string& dossier)
{
    if (!DossierExiste(dossier))
        return false;
    // mkstemp writes the name it chose over the X's, so this text must be modifiable; unlink then
    // removes that same name.
    std::string modele = AvecSeparateurFinal(dossier) + ".ecriture-XXXXXX";
    const int fd = ::mkstemp(modele.data());
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(modele.c_str());
    return true;
}

bool CreerDossiers(const std::string& dossier)
{
    if (dossier.empty())
        return false;
    std::error_code ec;
    fs::create_directories(dossier, ec);
    // create_directories also returns false when the folder was already there, so the final state
    // is tested instead of its result.
    return fs::is_directory(dossier, ec);
}

std::string DossierPersonnel()
{
    std::string home = Variable("HOME");
    if (home.empty()) {
        if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
            home = pw->pw_dir;
    }
    if (home.empty())
        home = "/";
    return AvecSeparateurFinal(home);
}

std::string DossierConfigUtilisateur()
{
    return VariableXdg("XDG_CONFIG_HOME", ".config/");
}

std::string DossierDonneesUtilisateur()
{
    return VariableXdg("XDG_DATA_HOME", ".local/share/");
}

std::string DossierTemporaire()
{
    std::string t = Variable("TMPDIR");
    if (!t.empty() && DossierExiste(t))
        return AvecSeparateurFinal(t);
    return "/tmp/";
}

std::string DossierConfigSuite()
{
    std::string d = DossierConfigUtilisateur() + NomDossierSuite + "/";
    CreerDossiers(d);
    return d;
}

std::string DossierExecutionSuite()
{
    std::string base = Variable("XDG_RUNTIME_DIR");
    std::string d;
    if (!base.empty() && base[0] == '/' && DossierExiste(base))
        d = AvecSeparateurFinal(base) + NomDossierSuite + "/";
    else
        d = DossierTemporaire() + NomDossierSuite + "-" + std::to_string(getuid()) + "/";
    // Others must not be able to plant a lock or a socket in our place: a
    // shared temporary folder that someone else made is not used.
    ::mkdir(d.c_str(), 0700);
    struct stat st {};
    if (::lstat(d.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != getuid()) {
        d = DossierConfigSuite() + "execution/";
        ::mkdir(d.c_str(), 0700);
    }
    return d;
}

} // namespace platform
