#include "foundation/LignesFichier.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

#include "platform/Codec1252.h"
#include "platform/StringList.h"

namespace {

// The UTF-8 bytes of each Windows-1252 byte, taken from the codec itself.
struct TTable1252 {
    char utf8[256][4];
    uint8_t longueur[256];
    TTable1252()
    {
        for (int b = 0; b < 256; ++b) {
            const std::string u = platform::Cp1252VersUtf8(std::string(1, static_cast<char>(b)));
            longueur[b] = static_cast<uint8_t>(u.size());
            u.copy(utf8[b], u.size());
        }
    }
};

const TTable1252& Table1252()
{
    static const TTable1252 table;
    return table;
}

// Cuts bytes given piece by piece into decoded lines; a line or a CR LF pair
// may straddle two pieces.
class TDecoupeur {
public:
    explicit TDecoupeur(std::vector<std::string>& lignes) : m_lignes(lignes), m_table(Table1252()) {}

    void Ajouter(std::string_view o)
    {
        const size_t n = o.size();
        size_t debut = 0;
        if (m_sauterLF && n > 0) {
            if (o[0] == '\n') debut = 1;
            m_sauterLF = false;
        }
        while (debut < n) {
            size_t i = debut;
            while (i < n && o[i] != '\r' && o[i] != '\n') ++i;
            if (i == n) {
                m_reste.append(o.substr(debut));
                return;
            }
            if (m_reste.empty()) {
                Emettre(o.substr(debut, i - debut));
            } else {
                m_reste.append(o.substr(debut, i - debut));
                Emettre(m_reste);
                m_reste.clear();
            }
            if (o[i] == '\r') {
                if (i + 1 < n) {
                    if (o[i + 1] == '\n') ++i;
                } else {
                    m_sauterLF = true;
                }
            }
            debut = i + 1;
        }
    }

    void Terminer()
    {
        if (!m_reste.empty()) Emettre(m_reste);
        m_reste.clear();
    }

private:
    void Emettre(std::string_view ligne)
    {
        size_t supplement = 0;
        for (char c : ligne) supplement += m_table.longueur[static_cast<unsigned char>(c)] - 1u;
        if (supplement == 0) {
            m_lignes.emplace_back(ligne);
            return;
        }
        std::string& u = m_lignes.emplace_back(ligne.size() + supplement, '\0');
        char* p = u.data();
        for (char c : ligne) {
            const auto b = static_cast<unsigned char>(c);
            const uint8_t l = m_table.longueur[b];
            for (uint8_t k = 0; k < l; ++k) *p++ = m_table.utf8[b][k];
        }
    }

    std::vector<std::string>& m_lignes;
    const TTable1252& m_table;
    std::string m_reste;
    bool m_sauterLF = false;
};

// A file descriptor closed on every path.
struct TFichier {
    int fd;
    ~TFichier()
    {
        if (fd >= 0) ::close(fd);
    }
};

constexpr size_t kMorceau = 1 << 20;

// Reads the whole file piece by piece into each. False on any system error
// and when the file has grown past the size a file read whole may have.
template <class F>
bool Parcourir(int fd, char* tampon, F&& chaque)
{
    if (::lseek(fd, 0, SEEK_SET) != 0) return false;
    uint64_t lus = 0;
    for (;;) {
        const ssize_t r = ::read(fd, tampon, kMorceau);
        if (r < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (r == 0) return true;
        lus += static_cast<uint64_t>(r);
        if (lus > platform::TailleFichierMax) return false;
        chaque(std::string_view(tampon, static_cast<size_t>(r)));
    }
}

} // namespace

void DecouperLignes1252(std::string_view octets, std::vector<std::string>& lignes)
{
    std::vector<std::string> resultat;
    resultat.reserve(static_cast<size_t>(std::count(octets.begin(), octets.end(), '\n')) + 1);
    TDecoupeur d(resultat);
    d.Ajouter(octets);
    d.Terminer();
    lignes = std::move(resultat);
}

void LireLignes1252(const std::string& chemin, std::vector<std::string>& lignes)
{
    // A first pass counts the lines so that the list is sized once: on a large
    // document the list's own growth would otherwise touch as much fresh memory
    // as the lines themselves. Both passes go through one small buffer.
    // Only a regular file of a sensible size is opened (the platform's error
    // names the file and the reason otherwise).
    TFichier f{platform::OuvrirFichierLecture(chemin)};
    std::unique_ptr<char[]> tampon(new char[kMorceau]);
    size_t finsDeLigne = 0;
    std::vector<std::string> resultat;
    bool ok = Parcourir(f.fd, tampon.get(), [&](std::string_view o) {
        finsDeLigne += static_cast<size_t>(std::count(o.begin(), o.end(), '\n'));
    });
    if (ok) {
        resultat.reserve(finsDeLigne + 1);
        TDecoupeur d(resultat);
        ok = Parcourir(f.fd, tampon.get(), [&](std::string_view o) { d.Ajouter(o); });
        d.Terminer();
    }
    if (!ok) {
        // The platform's reader names the file and the fault in its error.
        DecouperLignes1252(platform::LireFichierEntier(chemin), resultat);
    }
    lignes = std::move(resultat);
}
