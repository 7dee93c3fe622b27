#include "platform/ProgrammesEnCours.h"

#include "platform/Conversions.h"
#include "platform/DossiersUtilisateur.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

namespace {

// Nothing in a part of a file name that could leave the folder.
std::string SansSeparateurs(std::string nom)
{
    for (char& c : nom) {
        if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20)
            c = '_';
    }
    return nom;
}

// The title becomes a file name: lower case, and nothing that could leave the folder.
std::string NomFichier(const std::string& titre)
{
    std::string nom = SansSeparateurs(MinusculesTexte(titre));
    if (nom.empty() || nom == "." || nom == "..")
        nom = "_" + nom;
    return nom;
}

std::string VariableEcran(const char* nom)
{
    const char* v = std::getenv(nom);
    return v ? std::string(v) : std::string();
}

// An X display as one server: ":0", ":0.0" and "unix:0" are the same one; the
// screen number does not make another session.
std::string ServeurX(std::string ecran)
{
    const size_t deuxPoints = ecran.rfind(':');
    if (deuxPoints == std::string::npos)
        return ecran;
    if (const size_t point = ecran.find('.', deuxPoints); point != std::string::npos)
        ecran.erase(point);
    if (ecran.compare(0, deuxPoints, "unix") == 0)
        ecran.erase(0, deuxPoints);
    return ecran;
}

// What sets one session's programs apart from another session's of the same
// user (a remote desktop beside the local one): the displays their windows
// go to. Empty without any display.
std::string SuffixeEcran()
{
    std::string ecran = ServeurX(VariableEcran("DISPLAY"));
    if (const std::string wayland = VariableEcran("WAYLAND_DISPLAY"); !wayland.empty())
        ecran += (ecran.empty() ? "" : "+") + wayland;
    if (ecran.empty())
        return {};
    ecran = SansSeparateurs(ecran);
    // A socket's path is short (108 bytes): a long display name (a Wayland
    // socket given by its path) is shortened to a fixed-size digest.
    if (ecran.size() > 32) {
        uint64_t h = 14695981039346656037ull;
        for (unsigned char c : ecran)
            h = (h ^ c) * 1099511628211ull;
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
        ecran = hex;
    }
    return "@" + ecran;
}

} // namespace

std::string CheminVerrouProgramme(const std::string& titre)
{
    return DossierExecutionSuite() + NomFichier(titre) + SuffixeEcran() + ".verrou";
}

std::string CheminCanalProgramme(const std::string& titre)
{
    return DossierExecutionSuite() + NomFichier(titre) + SuffixeEcran() + ".canal";
}

TVerrouProgramme::TVerrouProgramme(std::string titre) : m_titre(std::move(titre)) {}

TVerrouProgramme::~TVerrouProgramme()
{
    Relacher();
}

bool TVerrouProgramme::Prendre()
{
    if (m_fd >= 0)
        return true;
    int fd = ::open(CheminVerrouProgramme(m_titre).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool tenu = errno == EWOULDBLOCK;
        ::close(fd);
        return !tenu;
    }
    m_fd = fd;
    return true;
}

void TVerrouProgramme::Relacher()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

bool ProgrammeEnCours(const std::string& titre)
{
    // An flock taken through a second descriptor conflicts with our own lock too,
    // so this process's own lock answers "running" as well; callers look for
    // siblings, whose titles differ from theirs.
    int fd = ::open(CheminVerrouProgramme(titre).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    bool pris = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return pris;
}

std::string EncoderMessagesProgramme(const std::vector<TMessageProgramme>& messages)
{
    std::string texte;
    for (const auto& m : messages) {
        if (m.genre == TMessageProgramme::Genre::Activer) {
            texte += m.heure ? "activer\t" + std::to_string(m.heure) + "\n" : std::string("activer\n");
        } else if (m.chemin.find_first_of("\r\n") == std::string::npos && !m.chemin.empty()) {
            // The receiver runs in a folder of its own: a relative name is
            // resolved here, where it was typed.
            std::error_code ec;
            const std::filesystem::path absolu = std::filesystem::absolute(m.chemin, ec);
            if (!ec)
                texte += "fichier\t" + absolu.lexically_normal().string() + "\n";
        }
    }
    return texte;
}

std::vector<TMessageProgramme> DecoderMessagesProgramme(std::string& tampon)
{
    std::vector<TMessageProgramme> messages;
    size_t debut = 0;
    for (size_t fin; (fin = tampon.find('\n', debut)) != std::string::npos; debut = fin + 1) {
        std::string ligne = tampon.substr(debut, fin - debut);
        if (ligne == "activer") {
            messages.push_back({TMessageProgramme::Genre::Activer, {}});
        } else if (ligne.rfind("activer\t", 0) == 0) {
            // A time that does not read is no reason to stay behind.
            uint32_t heure = 0;
            const std::string t = ligne.substr(8);
            if (!t.empty() && t.size() <= 10 && t.find_first_not_of("0123456789") == std::string::npos) {
                const unsigned long long v = std::stoull(t);
                heure = v <= 0xFFFFFFFFull ? static_cast<uint32_t>(v) : 0;
            }
            messages.push_back({TMessageProgramme::Genre::Activer, {}, heure});
        } else if (ligne.rfind("fichier\t", 0) == 0 && ligne.size() > 8 && ligne[8] == '/') {
            // Only absolute paths: a relative one would be looked up in this
            // program's folder, not in the sender's.
            messages.push_back({TMessageProgramme::Genre::Fichier, ligne.substr(8)});
        }
    }
    tampon.erase(0, debut);
    return messages;
}

} // namespace platform
