#include "foundation/LignesFichier.h"

#include <cerrno>
#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/LignesDocument.h"
#include "platform/Codec1252.h"
#include "platform/StringList.h"

namespace {

// The UTF-8 bytes of each Windows-1252 byte, taken from the codec itself,
// packed so that one store writes any of them, and how many of them count;
// the line ends CR and LF are marked in the count's high bit.
struct TTable1252 {
    uint32_t utf8[256];
    uint8_t longueur[256];
    static constexpr uint8_t kFinLigne = 0x80;
    static constexpr uint8_t kOctets = 0x07;
    TTable1252()
    {
        for (int b = 0; b < 256; ++b) {
            const std::string u = platform::Cp1252VersUtf8(std::string(1, static_cast<char>(b)));
            longueur[b] = static_cast<uint8_t>(u.size());
            if (b == '\n' || b == '\r') longueur[b] |= kFinLigne;
            utf8[b] = 0;
            std::memcpy(&utf8[b], u.data(), u.size());
        }
    }
};

const TTable1252& Table1252()
{
    static const TTable1252 table;
    return table;
}

// No Windows-1252 byte takes more than three bytes of UTF-8; the decoder
// stores four bytes for each of them.
constexpr size_t kExpansion = 3;
constexpr size_t kMarge = 8;

// Decodes [p, fin) to out, which has room for kExpansion bytes per byte plus
// kMarge, and gives the end of what was written. Documents hold a "·" every
// few bytes, so a test of each byte for ASCII goes the wrong way every few
// bytes: every byte takes the same store and step from the table instead.
char* Decoder(const char* p, const char* fin, char* out, const TTable1252& t)
{
    for (; p < fin; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        std::memcpy(out, &t.utf8[b], 4);
        out += t.longueur[b] & TTable1252::kOctets;
    }
    return out;
}

// The same, adding to lignes a view of each run of bytes between line ends
// (CR or LF) in the decoded text, from debutLigne on: the document's lines
// without the empty ones, found in the pass that decodes them rather than in
// a second pass over the text.
char* DecoderEnLignes(const char* p, const char* fin, char* out, char*& debutLigne,
                      std::vector<std::string_view>& lignes, const TTable1252& t)
{
    for (; p < fin; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        const uint8_t l = t.longueur[b];
        if (l & TTable1252::kFinLigne) [[unlikely]] {
            if (out > debutLigne) lignes.emplace_back(debutLigne, size_t(out - debutLigne));
            debutLigne = out + 1;
        }
        std::memcpy(out, &t.utf8[b], 4);
        out += l & TTable1252::kOctets;
    }
    return out;
}

struct TFichier {
    int fd;
    ~TFichier()
    {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

// Fills a TTexteDecode piece by piece, in one block sized from the file: half
// as much again holds a document, which has a "·" every few bytes; a text of
// more accented letters makes the block grow. The block keeps its size: cut
// down, the memory system would hand every read fresh pages, and touching
// them costs more than the whole decoding.
class TDecodeur1252 {
public:
    explicit TDecodeur1252(size_t tailleAttendue) : m_table(Table1252())
    {
        Reserver(tailleAttendue + tailleAttendue / 2 + kPiece * kExpansion + kMarge);
    }

    // Cuts the text into lines as it decodes it (see DecoderEnLignes).
    void NoterLignes(std::vector<std::string_view>* lignes) { m_lignes = lignes; }

    void Ajouter(std::string_view o)
    {
        // By pieces, so that the room kept for the worst case stays small.
        while (!o.empty()) {
            const std::string_view piece = o.substr(0, kPiece);
            o.remove_prefix(piece.size());
            const size_t besoin = m_taille + piece.size() * kExpansion + kMarge;
            if (besoin > m_capacite) Reserver(std::max(besoin, m_capacite * 2));
            char* fin = m_lignes ? DecoderEnLignes(piece.data(), piece.data() + piece.size(), m_octets + m_taille,
                                                   m_debutLigne, *m_lignes, m_table)
                                 : Decoder(piece.data(), piece.data() + piece.size(), m_octets + m_taille, m_table);
            m_taille = size_t(fin - m_octets);
        }
    }

    void Terminer(TTexteDecode& texte)
    {
        if (m_lignes && m_octets + m_taille > m_debutLigne)
            m_lignes->emplace_back(m_debutLigne, size_t(m_octets + m_taille - m_debutLigne));
        texte.m_octets.reset(m_octets);
        texte.m_taille = m_taille;
        m_octets = nullptr;
    }

    ~TDecodeur1252() { std::free(m_octets); }
    TDecodeur1252(const TDecodeur1252&) = delete;
    TDecodeur1252& operator=(const TDecodeur1252&) = delete;

private:
    static constexpr size_t kPiece = 1 << 14;

    // The lines already seen point into the block: a block that must grow is
    // copied rather than reallocated, so that they can be moved over while
    // the old one still stands.
    void Reserver(size_t capacite)
    {
        auto* p = static_cast<char*>(std::malloc(capacite));
        if (!p) throw std::bad_alloc();
        if (m_octets) {
            std::memcpy(p, m_octets, m_taille);
            if (m_lignes)
                for (std::string_view& l : *m_lignes) l = {p + (l.data() - m_octets), l.size()};
            m_debutLigne = p + (m_debutLigne - m_octets);
            std::free(m_octets);
        } else {
            m_debutLigne = p;
        }
        m_octets = p;
        m_capacite = capacite;
    }

    const TTable1252& m_table;
    std::vector<std::string_view>* m_lignes = nullptr;
    char* m_debutLigne = nullptr; // where the line being decoded starts
    char* m_octets = nullptr;
    size_t m_taille = 0;
    size_t m_capacite = 0;
};

int TTexteDecode::NumeroLigne(std::string_view ligne) const
{
    const std::string_view avant = Texte().substr(0, size_t(ligne.data() - m_octets.get()));
    int n = 1;
    for (size_t i = 0; i < avant.size(); ++i)
        if (avant[i] == '\n' || (avant[i] == '\r' && (i + 1 >= m_taille || m_octets.get()[i + 1] != '\n'))) ++n;
    return n;
}

namespace {

constexpr size_t kMorceau = 1 << 18;

// Reads the whole file piece by piece into the decoder. False on any system
// error and when the file has grown past the size a file read whole may have.
bool Parcourir(int fd, TDecodeur1252& d)
{
    std::unique_ptr<char[]> tampon(new char[kMorceau]);
    uint64_t lus = 0;
    for (;;) {
        const ssize_t r = ::read(fd, tampon.get(), kMorceau);
        if (r < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (r == 0) return true;
        lus += static_cast<uint64_t>(r);
        if (lus > platform::TailleFichierMax) return false;
        d.Ajouter(std::string_view(tampon.get(), static_cast<size_t>(r)));
    }
}

} // namespace

void DecoderTexte1252(std::string_view octets, TTexteDecode& texte)
{
    TDecodeur1252 d(octets.size());
    d.Ajouter(octets);
    d.Terminer(texte);
}

namespace {

void Lire1252(const std::string& chemin, TTexteDecode& texte, std::vector<std::string_view>* lignes)
{
    // Only a regular file of a sensible size is opened (the platform's error
    // names the file and the reason otherwise).
    TFichier f{platform::OuvrirFichierLecture(chemin)};
    struct stat st {};
    const size_t attendue = ::fstat(f.fd, &st) == 0 && st.st_size > 0 ? size_t(st.st_size) : 0;
    // Lines of records run to some 40 bytes: one guess saves most of the
    // list's growth.
    if (lignes) lignes->reserve(attendue / 32 + 16);
    {
        TDecodeur1252 d(attendue);
        d.NoterLignes(lignes);
        if (Parcourir(f.fd, d)) {
            d.Terminer(texte);
            return;
        }
    }
    // The platform's reader names the file and the fault in its error.
    if (lignes) lignes->clear();
    TDecodeur1252 d(attendue);
    d.NoterLignes(lignes);
    d.Ajouter(platform::LireFichierEntier(chemin));
    d.Terminer(texte);
}

} // namespace

void LireTexte1252(const std::string& chemin, TTexteDecode& texte)
{
    Lire1252(chemin, texte, nullptr);
}

void LireTexte1252EnLignes(const std::string& chemin, TTexteDecode& texte, std::vector<std::string_view>& lignes)
{
    lignes.clear();
    Lire1252(chemin, texte, &lignes);
}

namespace {

void VersLignes(const TTexteDecode& texte, std::vector<std::string>& lignes)
{
    std::vector<std::string> resultat;
    size_t n = 0;
    PourChaqueLigne(texte.Texte(), [&n](std::string_view) { ++n; });
    resultat.reserve(n);
    PourChaqueLigne(texte.Texte(), [&resultat](std::string_view l) { resultat.emplace_back(l); });
    lignes = std::move(resultat);
}

} // namespace

void DecouperLignes1252(std::string_view octets, std::vector<std::string>& lignes)
{
    TTexteDecode texte;
    DecoderTexte1252(octets, texte);
    VersLignes(texte, lignes);
}

void LireLignes1252(const std::string& chemin, std::vector<std::string>& lignes)
{
    TTexteDecode texte;
    LireTexte1252(chemin, texte);
    VersLignes(texte, lignes);
}
