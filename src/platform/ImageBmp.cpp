#include "platform/ImageBmp.h"

#include <algorithm>
#include <array>
#include <cstdint>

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

// Little-endian reads that never go past the end of the bytes.
class Lecteur {
public:
    explicit Lecteur(std::string_view o) : m_o(o) {}
    size_t Taille() const { return m_o.size(); }
    bool Contient(uint64_t debut, uint64_t longueur) const
    {
        return debut <= m_o.size() && longueur <= m_o.size() - debut;
    }
    uint8_t U8(uint64_t p) const
    {
        if (!Contient(p, 1)) Invalide("fichier tronqué");
        return static_cast<uint8_t>(m_o[p]);
    }
    uint16_t U16(uint64_t p) const { return static_cast<uint16_t>(U8(p) | (U8(p + 1) << 8)); }
    uint32_t U32(uint64_t p) const
    {
        return uint32_t{U8(p)} | (uint32_t{U8(p + 1)} << 8) | (uint32_t{U8(p + 2)} << 16)
               | (uint32_t{U8(p + 3)} << 24);
    }
    int32_t I32(uint64_t p) const { return static_cast<int32_t>(U32(p)); }
    const uint8_t* Octets(uint64_t p) const { return reinterpret_cast<const uint8_t*>(m_o.data()) + p; }

private:
    std::string_view m_o;
};

// One colour channel described by a bit mask of the pixel value.
struct Canal {
    uint32_t masque = 0;
    int decalage = 0;
    uint32_t maximum = 0;

    explicit Canal(uint32_t m = 0) : masque(m)
    {
        if (m == 0) return;
        while (((m >> decalage) & 1u) == 0) ++decalage;
        maximum = m >> decalage;
    }
    uint32_t Valeur(uint32_t pixel) const
    {
        if (maximum == 0) return 0;
        const uint64_t v = (pixel & masque) >> decalage;
        return static_cast<uint32_t>((v * 255 + maximum / 2) / maximum);
    }
};

uint32_t Argb(uint32_t r, uint32_t g, uint32_t b)
{
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

} // namespace

TImage DecoderBmp(std::string_view octets, int64_t pixelsMax)
{
    const Lecteur f(octets);
    if (f.Taille() < 26 || octets[0] != 'B' || octets[1] != 'M') Invalide("en-tête absent");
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

    const bool deHautEnBas = hauteur < 0;
    if (deHautEnBas) hauteur = -hauteur;
    if (largeur <= 0 || hauteur <= 0) Invalide("dimensions nulles ou négatives");
    if (largeur * hauteur > std::min(pixelsMax, PixelsImageMax)) Invalide("dimensions trop grandes");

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
            const uint64_t place = (uint64_t{debutPixels} - debutPalette) / tailleCouleur;
            if (place < nbCouleurs) nbCouleurs = static_cast<uint32_t>(place);
        }
        if (!f.Contient(debutPalette, uint64_t{nbCouleurs} * tailleCouleur)) Invalide("palette tronquée");
        for (uint32_t i = 0; i < nbCouleurs; ++i) {
            const uint64_t p = debutPalette + uint64_t{i} * tailleCouleur;
            palette[i] = Argb(f.U8(p + 2), f.U8(p + 1), f.U8(p));
        }
    }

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

    const uint64_t pas = ((static_cast<uint64_t>(largeur) * bits + 31) / 32) * 4;
    if (!f.Contient(debutPixels, pas * static_cast<uint64_t>(hauteur))) Invalide("points tronqués");

    TImage image(static_cast<int32_t>(largeur), static_cast<int32_t>(hauteur));
    for (int64_t r = 0; r < hauteur; ++r) {
        const uint8_t* ligne = f.Octets(debutPixels + pas * static_cast<uint64_t>(r));
        const int32_t y = static_cast<int32_t>(deHautEnBas ? r : hauteur - 1 - r);
        for (int64_t x = 0; x < largeur; ++x) {
            uint32_t argb = 0;
            switch (bits) {
            case 1:
            case 4:
            case 8: {
                const uint64_t bit = static_cast<uint64_t>(x) * bits;
                const uint32_t octet = ligne[bit / 8];
                const uint32_t indice = (octet >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
                argb = indice < nbCouleurs ? palette[indice] : 0xFF000000u;
                break;
            }
            case 16: {
                const uint32_t v = ligne[2 * x] | (uint32_t{ligne[2 * x + 1]} << 8);
                argb = Argb(rouge.Valeur(v), vert.Valeur(v), bleu.Valeur(v));
                break;
            }
            case 24:
                argb = Argb(ligne[3 * x + 2], ligne[3 * x + 1], ligne[3 * x]);
                break;
            default: {
                const uint8_t* p = ligne + 4 * x;
                const uint32_t v = p[0] | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
                argb = Argb(rouge.Valeur(v), vert.Valeur(v), bleu.Valeur(v));
                break;
            }
            }
            image.SetPixel(static_cast<int32_t>(x), y, argb);
        }
    }
    return image;
}

TImage LireBmp(const std::string& chemin, int64_t pixelsMax)
{
    const std::string octets = LireFichierEntier(chemin);
    try {
        return DecoderBmp(octets, pixelsMax);
    } catch (const EFileError& e) {
        throw EFileError(chemin + " : " + e.Message());
    }
}

} // namespace platform
