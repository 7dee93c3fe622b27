/*
 * Decodes uncompressed bitmaps, from memory or from a file, into 32-bit pictures, possibly smaller
 * than the original. Both entry points wrap their input in a Source and share one decoder, which
 * checks the header, palette and extent of the pixel data before it allocates the picture. It then
 * samples the rows and columns it keeps through a sliding window over the file. Format errors are
 * thrown without a path, and the file entry point adds it.
 */
#include "platform/ImageBmp.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <vector>

#include "platform/Erreurs.h"
#include "platform/StringList.h"

namespace platform {

namespace {

constexpr uint32_t BI_RGB = 0;
constexpr uint32_t BI_BITFIELDS = 3;
constexpr uint32_t BI_ALPHABITFIELDS = 6;

[[noreturn]] void Invalide(const std::string& raison)
{
    throw EFileError("Image bitmap non valide : " + raison);
}

// The bytes of a file or of memory, read where asked: a large bitmap is
// sampled from its rows without being read whole.
class Source {
public:
    // The view is borrowed: the bytes must outlive this object. m_fd stays at -1, which is how the
    // other methods recognise the memory case.
    explicit Source(std::string_view o) : m_memoire(o), m_taille(o.size()) {}
    // The descriptor is borrowed too; whoever opened it closes it, after the last read.
    Source(int fd, uint64_t taille) : m_fd(fd), m_taille(taille) {}
    uint64_t Taille() const { return m_taille; }
    // The n bytes (n <= 8) from debut, which the caller checked lie in the source.
    const uint8_t* Octets(uint64_t debut, size_t n)
    {
        // The pointer returned is good only until the next call in the file case, since a refill
        // overwrites the window.
        if (m_fd < 0) return reinterpret_cast<const uint8_t*>(m_memoire.data()) + debut;
        if (debut < m_debutFenetre || debut + n > m_debutFenetre + m_fenetre.size()) Charger(debut);
        return m_fenetre.data() + (debut - m_debutFenetre);
    }

    // A row about to be read: the window takes it whole when it can, with
    // the rows before it when the rows are read from the file's end (a
    // bitmap stored bottom-up), those after it otherwise.
    void Preparer(uint64_t debut, uint64_t longueur)
    {
        // A row longer than the window is left to Octets, which reloads from the wanted byte
        // whenever it leaves the window.
        if (m_fd < 0 || longueur > TailleFenetre) return;
        if (debut >= m_debutFenetre && debut + longueur <= m_debutFenetre + m_fenetre.size()) return;
        // Going backwards, the window is placed to end with the wanted row. With 3000-byte rows
        // and a row at 1,000,000, it starts at 1,003,000 - 262,144 = 740,856, so the next 86 rows
        // up need no further read. The second condition keeps the subtraction from going below
        // zero near the start of the file.
        Charger(debut < m_debutFenetre && debut + longueur > TailleFenetre ? debut + longueur - TailleFenetre : debut);
    }

private:
    void Charger(uint64_t debut)
    {
        // Near the end of the file the window shrinks to what remains; debut must not exceed
        // m_taille, or the subtraction would wrap.
        const size_t n = static_cast<size_t>(std::min<uint64_t>(TailleFenetre, m_taille - debut));
        m_fenetre.resize(n);
        size_t lu = 0;
        while (lu < n) {
            // pread may return fewer bytes than asked, hence the loop, and it takes its own
            // position, so the descriptor's offset plays no part.
            const ssize_t r = ::pread(m_fd, m_fenetre.data() + lu, n - lu, static_cast<off_t>(debut + lu));
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) throw EFileError("Image bitmap non valide : " + RaisonErreurSysteme(errno));
            if (r == 0) Invalide("fichier tronqué"); // shortened while it is read
            lu += static_cast<size_t>(r);
        }
        m_debutFenetre = debut;
    }
    static constexpr size_t TailleFenetre = size_t{1} << 18;
    std::string_view m_memoire;
    int m_fd = -1;
    uint64_t m_taille = 0;
    std::vector<uint8_t> m_fenetre;
    uint64_t m_debutFenetre = 0;
};

// Little-endian reads of the header and the palette, which lie within the
// file's first bytes, never past their end.
class Lecteur {
public:
    explicit Lecteur(Source& s)
    {
        // The start of the source is copied eight bytes at a time, the most that Octets accepts,
        // so later window moves cannot disturb header reads.
        const size_t n = static_cast<size_t>(std::min<uint64_t>(s.Taille(), TailleEntete));
        m_o.resize(n);
        for (size_t p = 0; p < n; p += 8) {
            const size_t k = std::min<size_t>(8, n - p);
            std::copy_n(s.Octets(p, k), k, m_o.begin() + static_cast<std::ptrdiff_t>(p));
        }
        // This is the size of the whole source, needed to check the pixel data, whereas Contient
        // judges only the copied bytes.
        m_taille = s.Taille();
    }
    uint64_t Taille() const { return m_taille; }
    bool Contient(uint64_t debut, uint64_t longueur) const
    {
        // Subtracting instead of adding keeps a huge length from wrapping around and passing the
        // test.
        return debut <= m_o.size() && longueur <= m_o.size() - debut;
    }
    uint8_t U8(uint64_t p) const
    {
        if (!Contient(p, 1)) Invalide("fichier tronqué");
        return m_o[p];
    }
    // Wider reads are assembled from U8, so each byte is checked and a short header ends in an
    // exception. This also makes them independent of alignment and of the machine's byte order.
    uint16_t U16(uint64_t p) const { return static_cast<uint16_t>(U8(p) | (U8(p + 1) << 8)); }
    uint32_t U32(uint64_t p) const
    {
        return uint32_t{U8(p)} | (uint32_t{U8(p + 1)} << 8) | (uint32_t{U8(p + 2)} << 16)
               | (uint32_t{U8(p + 3)} << 24);
    }
    int32_t I32(uint64_t p) const { return static_cast<int32_t>(U32(p)); }

private:
    // The largest header (124 bytes), masks and a palette of 256 entries.
    static constexpr size_t TailleEntete = 2048;
    std::vector<uint8_t> m_o;
    uint64_t m_taille = 0;
};

// One colour channel described by a bit mask of the pixel value.
struct Canal {
    uint32_t masque = 0;
    int decalage = 0;
    uint32_t maximum = 0;

    // Mask 0x03E0 gives decalage 5 and maximum 31. A zero mask has no set bit to stop the loop, so
    // it returns first; maximum then stays 0 and the channel reads as 0.
    explicit Canal(uint32_t m = 0) : masque(m)
    {
        if (m == 0) return;
        while (((m >> decalage) & 1u) == 0) ++decalage;
        maximum = m >> decalage;
    }
    uint32_t Valeur(uint32_t pixel) const
    {
        if (maximum == 0) return 0;
        // Scales the channel to 0..255, rounded to nearest: with maximum 31, the value 16 gives
        // (4080 + 15) / 31 = 132 and 31 gives 255. A wide mask would overflow the product in 32
        // bits.
        const uint64_t v = (pixel & masque) >> decalage;
        return static_cast<uint32_t>((v * 255 + maximum / 2) / maximum);
    }
};

uint32_t Argb(uint32_t r, uint32_t g, uint32_t b)
{
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

} // namespace

namespace {

// The order matters: the header gives the sizes, the palette and masks follow, then the extent of
// the rows is checked. Only after that is the picture allocated and read, because Source leaves
// bounds to its caller.
TImage Decoder(Source& source, TTailleUtile utile, int64_t pixelsMax)
{
    const Lecteur f(source);
    // 26 bytes are the 14-byte file header plus the 12 bytes of the smallest header accepted
    // below.
    if (f.Taille() < 26 || f.U8(0) != 'B' || f.U8(1) != 'M') Invalide("en-tête absent");
    const uint32_t debutPixels = f.U32(10);
    const uint32_t tailleEntete = f.U32(14);

    int64_t largeur = 0, hauteur = 0;
    uint32_t bits = 0, compression = BI_RGB, couleursUtilisees = 0;
    uint32_t masques[3] = {0, 0, 0};
    uint64_t debutPalette = 14 + uint64_t{tailleEntete};
    int tailleCouleur = 4;
    if (tailleEntete == 12) {
        // The OS/2 core header: 16-bit sizes, palette of three-byte entries.
        largeur = f.U16(18);
        hauteur = f.U16(20);
        bits = f.U16(24);
        tailleCouleur = 3;
    } else if (tailleEntete >= 40 && tailleEntete <= 124) {
        largeur = f.I32(18);
        hauteur = f.I32(22);
        bits = f.U16(28);
        compression = f.U32(30);
        couleursUtilisees = f.U32(46);
        if (compression == BI_BITFIELDS || compression == BI_ALPHABITFIELDS) {
            if (tailleEntete >= 52) {
                // Offset 54 is the 14-byte file header plus 40 bytes: from 52 bytes on, the header
                // itself holds the three masks.
                for (int i = 0; i < 3; ++i) masques[i] = f.U32(54 + 4 * i);
            } else {
                // The masks follow a plain info header.
                for (int i = 0; i < 3; ++i) masques[i] = f.U32(debutPalette + 4 * i);
                debutPalette += compression == BI_ALPHABITFIELDS ? 16 : 12;
            }
        }
    } else {
        Invalide("en-tête de taille " + std::to_string(tailleEntete));
    }

    // A negative height means the rows are stored from the top. The 64-bit type lets even the
    // lowest 32-bit value be negated.
    const bool deHautEnBas = hauteur < 0;
    if (deHautEnBas) hauteur = -hauteur;
    if (largeur <= 0 || hauteur <= 0) Invalide("dimensions nulles ou négatives");

    if (compression != BI_RGB && compression != BI_BITFIELDS && compression != BI_ALPHABITFIELDS)
        Invalide("compression non prise en charge");
    if (compression != BI_RGB && bits != 16 && bits != 32) Invalide("masques de couleur inattendus");
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
        Invalide(std::to_string(bits) + " bits par point");

    // Palette of the indexed kinds: the declared count, or 2^bits, cut to the
    // entries that really stand before the pixels.
    std::array<uint32_t, 256> palette{};
    uint32_t nbCouleurs = 0;
    if (bits <= 8) {
        nbCouleurs = couleursUtilisees != 0 && couleursUtilisees < (1u << bits) ? couleursUtilisees
                                                                                 : (1u << bits);
        if (debutPixels > debutPalette) {
            // A file may declare more colours than it stores: with 8 bits, a palette at 54 and
            // pixels at 118, only 64 / 4 = 16 entries count, not 256.
            const uint64_t place = (uint64_t{debutPixels} - debutPalette) / tailleCouleur;
            if (place < nbCouleurs) nbCouleurs = static_cast<uint32_t>(place);
        }
        if (!f.Contient(debutPalette, uint64_t{nbCouleurs} * tailleCouleur)) Invalide("palette tronquée");
        for (uint32_t i = 0; i < nbCouleurs; ++i) {
            const uint64_t p = debutPalette + uint64_t{i} * tailleCouleur;
            // Entries are stored blue, green, red; the fourth byte, where there is one, is
            // ignored.
            palette[i] = Argb(f.U8(p + 2), f.U8(p + 1), f.U8(p));
        }
    }

    // Without masks of their own, 16-bit pixels are read as five bits per channel, and 32-bit ones
    // as eight per channel with the top byte ignored.
    if (compression == BI_RGB) {
        if (bits == 16) {
            masques[0] = 0x7C00;
            masques[1] = 0x03E0;
            masques[2] = 0x001F;
        } else if (bits == 32) {
            masques[0] = 0x00FF0000;
            masques[1] = 0x0000FF00;
            masques[2] = 0x000000FF;
        }
    }
    const Canal rouge(masques[0]), vert(masques[1]), bleu(masques[2]);

    // Rows are padded to a multiple of four bytes: 10 pixels of 24 bits take 240 bits, (240 + 31)
    // / 32 = 8 words, so 32 bytes instead of 30.
    const uint64_t pas = ((static_cast<uint64_t>(largeur) * bits + 31) / 32) * 4;
    // Divided rather than multiplied: the sides a header gives may be any.
    if (debutPixels > f.Taille() || pas > (f.Taille() - debutPixels) / static_cast<uint64_t>(hauteur))
        Invalide("points tronqués");

    // Only the rows and the columns kept are read: a bitmap larger than its
    // use costs the pixels it is decoded at, not those of its file.
    const TTailleUtile taille = TailleDecodee(largeur, hauteur, utile, std::min(pixelsMax, PixelsImageMax));
    TImage image(taille.Largeur, taille.Hauteur);
    // The file's size is recorded only when it differs from the decoded one, since 0 means the
    // picture kept its own size.
    if (taille.Largeur != largeur || taille.Hauteur != hauteur) {
        image.LargeurFichier = static_cast<int32_t>(largeur);
        image.HauteurFichier = static_cast<int32_t>(hauteur);
    }
    // The source columns are the same for each row, so they are worked out once.
    std::vector<uint64_t> colonnes(static_cast<size_t>(taille.Largeur));
    for (int32_t x = 0; x < taille.Largeur; ++x)
        colonnes[static_cast<size_t>(x)] = static_cast<uint64_t>(PositionEchantillon(x, taille.Largeur, largeur));
    // Below 8 bits a pixel never straddles two bytes, so one byte is enough.
    const uint32_t octetsPoint = bits <= 8 ? 1 : bits / 8;
    for (int32_t y = 0; y < taille.Hauteur; ++y) {
        const int64_t ys = PositionEchantillon(y, taille.Hauteur, hauteur);
        // In the usual bottom-up order the first stored row is the lowest: with a height of 100,
        // source row 0 is stored at index 99.
        const uint64_t ligne = debutPixels + pas * static_cast<uint64_t>(deHautEnBas ? ys : hauteur - 1 - ys);
        uint32_t* sortie = image.Pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(taille.Largeur);
        source.Preparer(ligne, pas);
        for (int32_t x = 0; x < taille.Largeur; ++x) {
            const uint64_t bit = colonnes[static_cast<size_t>(x)] * bits;
            // The extent check above vouches for these bytes, since pas covers the whole width;
            // Octets does not test them itself.
            const uint8_t* p = source.Octets(ligne + bit / 8, octetsPoint);
            uint32_t argb = 0;
            switch (bits) {
            case 1:
            case 4:
            case 8: {
                // The leftmost pixel sits in the highest bits. With 4 bits, column 3 starts at bit
                // 12: byte 1, shift 8 - 4 - 4 = 0, the low half; column 2 shifts by 4, the high
                // half.
                const uint32_t indice = (uint32_t{p[0]} >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                // An index beyond the stored palette gives opaque black instead of failing the
                // whole picture.
                argb = indice < nbCouleurs ? palette[indice] : 0xFF000000u;
                break;
            }
            case 16: {
                const uint32_t v = p[0] | (uint32_t{p[1]} << 8);
                argb = Argb(rouge.Valeur(v), vert.Valeur(v), bleu.Valeur(v));
                break;
            }
            case 24:
                argb = Argb(p[2], p[1], p[0]);
                break;
            default: {
                const uint32_t v = p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
                argb = Argb(rouge.Valeur(v), vert.Valeur(v), bleu.Valeur(v));
                break;
            }
            }
            sortie[x] = argb;
        }
    }
    return image;
}

} // namespace

int OuvrirFichierImage(const std::string& chemin)
{
    struct stat st {};
    // The size limit is tested before opening, and only for regular files; when stat fails, the
    // opening call deals with the path.
    if (::stat(chemin.c_str(), &st) == 0 && S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) > TailleFichierMax)
        throw EImageTropGrande(chemin + " : image trop grande (fichier de plus de "
                               + std::to_string(TailleFichierMax >> 20) + " Mo)");
    return OuvrirFichierLecture(chemin);
}

TImage DecoderBmp(std::string_view octets, int64_t pixelsMax, TTailleUtile utile)
{
    Source source(octets);
    return Decoder(source, utile, pixelsMax);
}

TImage LireBmp(const std::string& chemin, int64_t pixelsMax, TTailleUtile utile)
{
    const int fd = OuvrirFichierImage(chemin);
    // Its destructor closes the descriptor on each way out, exceptions included, as Source does
    // not.
    struct Fermeture {
        int fd;
        ~Fermeture() { ::close(fd); }
    } fermeture{fd};
    struct stat st {};
    // The size is taken from the open descriptor, so it belongs to the file being read even if the
    // path is replaced meanwhile.
    if (::fstat(fd, &st) != 0) throw EFileError(chemin + " : " + RaisonErreurSysteme(errno));
    try {
        Source source(fd, static_cast<uint64_t>(st.st_size));
        return Decoder(source, utile, pixelsMax);
    } catch (const EImageTropGrande& e) {
        // Caught before its base EFileError, which would otherwise take it and lose the
        // distinction between too large and damaged.
        throw EImageTropGrande(chemin + " : " + e.Message());
    } catch (const EFileError& e) {
        throw EFileError(chemin + " : " + e.Message());
    } catch (const std::bad_alloc&) {
        // Running out of memory, for instance when the pixels are allocated, is reported as a
        // picture too large, not as a damaged file.
        throw EImageTropGrande(chemin + " : image trop grande pour la mémoire");
    }
}

} // namespace platform
