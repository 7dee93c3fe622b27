/*
 * Starts other programs through posix_spawn and splits command texts into the words that become
 * their arguments. A start resolves the name to an executable path with TrouverProgramme, builds
 * the argument array and spawns; DemarrerProgramme then leaves a detached thread to wait for the
 * child, while ExecuterProgramme waits in the caller. LancerLigneCommande chains the steps for a
 * typed line: split, map the first word through ProgrammeDeLaSuite, append the extra arguments,
 * start.
 */
#include "platform/Processus.h"

#include "platform/Conversions.h"
#include "platform/ProgrammeCourant.h"

#include <cerrno>
#include <cstdlib>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace platform {

namespace {

// The pointers borrow the strings of programme and arguments, so both must outlive the array.
// posix_spawn does not modify the argument strings, which is what allows the const_cast.
std::vector<char*> Argv(const std::string& programme, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 2);
    argv.push_back(const_cast<char*>(programme.c_str()));
    for (const auto& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// posix_spawn reports a failed exec as its own error (glibc waits for the exec),
// so a missing program is known here rather than as an odd exit status.
pid_t Lancer(const std::string& programme, const std::vector<std::string>& arguments,
             const std::string& dossierTravail, bool detacher)
{
    std::string chemin = TrouverProgramme(programme);
    if (chemin.empty())
        return -1;
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // A child inherits its parent's blocked and ignored signals. The empty mask and the full
    // default set undo both; otherwise a signal blocked in the calling thread would stay blocked
    // in the new program.
    short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
    // In a session of its own the child no longer receives the Ctrl+C or hang-up of the caller's
    // terminal.
    if (detacher)
        flags |= POSIX_SPAWN_SETSID;
    posix_spawnattr_setflags(&attr, flags);
    sigset_t vide, tous;
    sigemptyset(&vide);
    sigfillset(&tous);
    posix_spawnattr_setsigmask(&attr, &vide);
    posix_spawnattr_setsigdefault(&attr, &tous);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 29))
    if (!dossierTravail.empty())
        posix_spawn_file_actions_addchdir_np(&actions, dossierTravail.c_str());
#endif
    auto argv = Argv(chemin, arguments);
    pid_t pid = -1;
    int err = posix_spawn(&pid, chemin.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    return err == 0 ? pid : -1;
}

} // namespace

std::string TrouverProgramme(const std::string& nom)
{
    if (nom.empty())
        return {};
    auto executable = [](const std::string& p) {
        struct stat st {};
        // Folders usually carry the execute bit too, so the regular-file test is what rejects
        // them.
        return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
    };
    if (nom.find('/') != std::string::npos)
        return executable(nom) ? nom : std::string();
    const char* path = std::getenv("PATH");
    std::string liste = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t debut = 0;
    // The <= lets an empty entry after a trailing colon be visited. With "/usr/bin::/bin", debut
    // takes 0, 9 and 10, giving "/usr/bin", "." and "/bin": an empty entry means the current
    // folder.
    while (debut <= liste.size()) {
        size_t fin = liste.find(':', debut);
        if (fin == std::string::npos)
            fin = liste.size();
        std::string candidat = fin > debut ? liste.substr(debut, fin - debut) : std::string(".");
        candidat.push_back('/');
        candidat.append(nom);
        if (executable(candidat))
            return candidat;
        debut = fin + 1;
    }
    return {};
}

// "C:\SUITE\HESTRUN.EXE" loses its folders, then its last four characters, and is lowered to
// "hestrun". The program folder is tried before PATH, so a sibling wins over an installed program
// of the same name.
std::string ProgrammeDeLaSuite(const std::string& nom)
{
    if (nom.find('/') != std::string::npos)
        return nom;
    std::string n = nom;
    auto sep = n.find_last_of('\\');
    if (sep != std::string::npos)
        n = n.substr(sep + 1);
    if (n.size() > 4 && EgalSansCasse(n.substr(n.size() - 4), ".exe"))
        n = MinusculesTexte(n.substr(0, n.size() - 4));
    if (n.empty())
        return n;
    std::string local = DossierProgramme() + n;
    if (!TrouverProgramme(local).empty())
        return local;
    std::string surPath = TrouverProgramme(n);
    // When neither place has the program, the program-folder path comes back rather than an empty
    // string.
    return surPath.empty() ? local : surPath;
}

namespace {

bool DemarrerEtAttendre(const std::string& programme, const std::vector<std::string>& arguments,
                        const std::string& dossierTravail, std::function<void(int)> fin)
{
    pid_t pid = Lancer(programme, arguments, dossierTravail, true);
    if (pid <= 0)
        return false;
    // Collects the child's exit so that it leaves no zombie behind.
    std::thread([pid, fin = std::move(fin)] {
        int statut = 0;
        int r = 0;
        while ((r = ::waitpid(pid, &statut, 0)) < 0 && errno == EINTR) {
        }
        // The status can be read only after a normal exit, so a failed wait and an end by signal
        // both give -1.
        if (fin)
            fin(r == pid && WIFEXITED(statut) ? WEXITSTATUS(statut) : -1);
    }).detach();
    return true;
}

} // namespace

bool DemarrerProgramme(const std::string& programme, const std::vector<std::string>& arguments,
                       const std::string& dossierTravail)
{
    return DemarrerEtAttendre(programme, arguments, dossierTravail, {});
}

bool DemarrerProgramme(const std::string& programme, const std::vector<std::string>& arguments,
                       std::function<void(int statut)> fin)
{
    return DemarrerEtAttendre(programme, arguments, {}, std::move(fin));
}

int ExecuterProgramme(const std::string& programme, const std::vector<std::string>& arguments)
{
    // Not detached: the child stays in the caller's session while the caller blocks on it.
    pid_t pid = Lancer(programme, arguments, {}, false);
    if (pid <= 0)
        return -1;
    int statut = 0;
    while (::waitpid(pid, &statut, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
}

std::vector<std::string> DecouperCommande(const std::string& commande)
{
    std::vector<std::string> mots;
    std::string mot;
    bool dansMot = false, entreGuillemets = false;
    for (char c : commande) {
        if (c == '"') {
            entreGuillemets = !entreGuillemets;
            // A quote opens a word by itself, so "" yields an empty argument instead of vanishing.
            dansMot = true;
        } else if ((c == ' ' || c == '\t') && !entreGuillemets) {
            if (dansMot)
                mots.push_back(std::move(mot));
            mot.clear();
            dansMot = false;
        } else {
            mot += c;
            dansMot = true;
        }
    }
    // An unclosed quote is no error here: the text up to the end becomes the last word.
    if (dansMot)
        mots.push_back(std::move(mot));
    return mots;
}

bool DecouperLigneCommande(const std::string& ligne, std::vector<std::string>& mots)
{
    mots.clear();
    // Words gather here and reach mots only on success, so a malformed line never leaves half a
    // list behind.
    std::vector<std::string> resultat;
    std::string mot;
    bool dansMot = false;
    enum { Hors, Simples, Doubles } etat = Hors;
    for (size_t i = 0; i < ligne.size(); ++i) {
        const char c = ligne[i];
        switch (etat) {
        case Simples:
            if (c == '\'')
                etat = Hors;
            else
                mot += c;
            break;
        case Doubles:
            if (c == '"') {
                // Inside double quotes "a\"b" gives a"b, while "a\nb" keeps its backslash because
                // n is not one of the four escapable characters.
                etat = Hors;
            } else if (c == '\\' && i + 1 < ligne.size() &&
                       (ligne[i + 1] == '\\' || ligne[i + 1] == '"' || ligne[i + 1] == '$' || ligne[i + 1] == '`')) {
                mot += ligne[++i];
            } else {
                mot += c;
            }
            break;
        case Hors:
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                if (dansMot)
                    resultat.push_back(std::move(mot));
                mot.clear();
                dansMot = false;
            } else if (c == '\'') {
                etat = Simples;
                dansMot = true;
            } else if (c == '"') {
                etat = Doubles;
                dansMot = true;
            } else if (c == '\\') {
                if (i + 1 >= ligne.size())
                    return false;
                mot += ligne[++i];
                dansMot = true;
            } else {
                mot += c;
                dansMot = true;
            }
            break;
        }
    }
    if (etat != Hors)
        return false;
    if (dansMot)
        resultat.push_back(std::move(mot));
    mots = std::move(resultat);
    return true;
}

ResultatLancement LancerLigneCommande(const std::string& ligne, const std::vector<std::string>& ajouts,
                                      const std::string& dossierTravail)
{
    std::vector<std::string> mots;
    if (!DecouperLigneCommande(ligne, mots))
        return ResultatLancement::Malformee;
    if (mots.empty())
        return ResultatLancement::Vide;
    const std::string programme = ProgrammeDeLaSuite(mots.front());
    // The program's name leaves the list because Argv puts the resolved path in front itself.
    mots.erase(mots.begin());
    mots.insert(mots.end(), ajouts.begin(), ajouts.end());
    return DemarrerProgramme(programme, mots, dossierTravail) ? ResultatLancement::Demarre
                                                              : ResultatLancement::Echec;
}

} // namespace platform
