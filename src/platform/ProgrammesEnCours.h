#pragma once
// How the running programs of the suite know of one another: each program holds
// a lock named after its title and its display for as long as it runs, and
// listens on a local socket of the same name, both in the user's runtime
// folder. The user's sessions on other displays run programs of their own. The lock says that
// the program runs; the socket carries what a second start or a sibling hands it.
// A lock held by a process is released by the system when the process ends, even
// on a crash, so a stale lock never keeps a program from starting.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The lock and socket paths of the program of that title (title in any case:
// "PLAVIREX" and "Plavirex" are one program) on this process's display (the
// DISPLAY and WAYLAND_DISPLAY it was started with).
std::string CheminVerrouProgramme(const std::string& titre);
std::string CheminCanalProgramme(const std::string& titre);

// The lock of one program, held from Prendre until destruction.
class TVerrouProgramme {
public:
    explicit TVerrouProgramme(std::string titre);
    ~TVerrouProgramme();
    TVerrouProgramme(const TVerrouProgramme&) = delete;
    TVerrouProgramme& operator=(const TVerrouProgramme&) = delete;

    // Takes the lock without waiting; false only when another process holds
    // it. When no lock can be made at all (its folder unwritable, a folder in
    // its place), nothing says another instance runs: true, with Pris() false,
    // so the program still starts.
    bool Prendre();
    bool Pris() const { return m_fd >= 0; }
    void Relacher();

private:
    std::string m_titre;
    int m_fd = -1;
};

// Whether a process other than this one holds the lock of that title.
bool ProgrammeEnCours(const std::string& titre);

// What one program hands another over its socket.
struct TMessageProgramme {
    enum class Genre { Activer, Fichier };
    Genre genre = Genre::Activer;
    std::string chemin; // the document path, for Fichier
    // For Activer: the X server time of the user's action that asked for it
    // (the second start), which the window manager weighs against the focused
    // window's last input before it lets the program come to the front; 0 when
    // unknown.
    uint32_t heure = 0;

    friend bool operator==(const TMessageProgramme&, const TMessageProgramme&) = default;
};

// One line per message, UTF-8: "activer" (TAB the user time when known) or
// "fichier" TAB path. A path holding a
// line break cannot be a document name here and is refused by the encoder.
std::string EncoderMessagesProgramme(const std::vector<TMessageProgramme>& messages);
// Complete lines are taken off the front of tampon; an unknown line is skipped.
std::vector<TMessageProgramme> DecoderMessagesProgramme(std::string& tampon);

// The socket side, implemented over local sockets in platform/qt.
class ICanalProgrammes {
public:
    virtual ~ICanalProgrammes() = default;
    // Starts receiving the messages sent to the program of that title. Call it
    // only while holding that program's lock: a socket left by a crashed run is
    // then removed safely.
    virtual bool Ecouter(const std::string& titre) = 0;
    // Sends the messages to the running program of that title and returns once
    // it has them; false when it cannot be reached.
    virtual bool Envoyer(const std::string& titre, const std::vector<TMessageProgramme>& messages) = 0;
};

} // namespace platform
