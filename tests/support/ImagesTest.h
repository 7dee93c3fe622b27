#pragma once
// Pictures made in the tests: Windows bitmaps of every depth written byte by
// byte, and JPEGs compressed by libjpeg.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace images_test {

inline void Ajouter16(std::string& o, uint32_t v)
{
    o += static_cast<char>(v & 0xFF);
    o += static_cast<char>((v >> 8) & 0xFF);
}
inline void Ajouter32(std::string& o, uint32_t v)
{
    Ajouter16(o, v & 0xFFFF);
    Ajouter16(o, v >> 16);
}

// The colour the test pictures hold at (x, y), as 0xRRGGBB.
inline uint32_t CouleurMotif(int x, int y)
{
    return (static_cast<uint32_t>(x * 40 % 256) << 16) | (static_cast<uint32_t>(y * 70 % 256) << 8)
           | static_cast<uint32_t>((x + y) * 25 % 256);
}

// A bitmap of the given depth. Indexed depths get a palette of `nbCouleurs`
// entries (colour i = CouleurPalette(i)) and the pixel (x, y) takes index
// (x + 2y) mod nbCouleurs; the other depths hold CouleurMotif. A negative
// height in the header (deHautEnBas) stores the first row first.
inline uint32_t CouleurPalette(uint32_t i)
{
    return ((i * 37) % 256) << 16 | ((i * 91) % 256) << 8 | ((i * 53 + 7) % 256);
}
inline uint32_t IndiceMotif(int x, int y, uint32_t nbCouleurs)
{
    return static_cast<uint32_t>(x + 2 * y) % nbCouleurs;
}

inline std::string FaireBmp(int largeur, int hauteur, int bits, bool deHautEnBas, uint32_t nbCouleurs = 0)
{
    if (bits <= 8 && nbCouleurs == 0) nbCouleurs = 1u << bits;
    const uint32_t palette = bits <= 8 ? nbCouleurs * 4 : 0;
    const uint32_t pas = ((largeur * bits + 31) / 32) * 4;
    const uint32_t debut = 14 + 40 + palette;
    std::string o = "BM";
    Ajouter32(o, debut + pas * hauteur);
    Ajouter32(o, 0);
    Ajouter32(o, debut);
    Ajouter32(o, 40);
    Ajouter32(o, static_cast<uint32_t>(largeur));
    Ajouter32(o, static_cast<uint32_t>(deHautEnBas ? -hauteur : hauteur));
    Ajouter16(o, 1);
    Ajouter16(o, static_cast<uint32_t>(bits));
    Ajouter32(o, 0); // BI_RGB
    Ajouter32(o, pas * hauteur);
    Ajouter32(o, 2835);
    Ajouter32(o, 2835);
    Ajouter32(o, bits <= 8 ? nbCouleurs : 0);
    Ajouter32(o, 0);
    for (uint32_t i = 0; bits <= 8 && i < nbCouleurs; ++i) Ajouter32(o, CouleurPalette(i));
    for (int r = 0; r < hauteur; ++r) {
        const int y = deHautEnBas ? r : hauteur - 1 - r;
        std::string ligne(pas, '\0');
        for (int x = 0; x < largeur; ++x) {
            if (bits <= 8) {
                const uint32_t bit = static_cast<uint32_t>(x * bits);
                ligne[bit / 8] = static_cast<char>(static_cast<uint8_t>(ligne[bit / 8])
                                                   | (IndiceMotif(x, y, nbCouleurs) << (8 - bits - bit % 8)));
            } else {
                const uint32_t c = CouleurMotif(x, y);
                const int n = bits / 8;
                ligne[x * n] = static_cast<char>(c & 0xFF);
                ligne[x * n + 1] = static_cast<char>((c >> 8) & 0xFF);
                ligne[x * n + 2] = static_cast<char>((c >> 16) & 0xFF);
            }
        }
        o += ligne;
    }
    return o;
}

// A one-bit bitmap, stored bottom-up, of a checkerboard of squares of `cote`
// pixels, black at (0, 0) (DamierNoir), written row by row: a scan of tens of
// millions of pixels costs some megabytes and little time.
inline bool DamierNoir(int64_t x, int64_t y, int cote) { return (x / cote + y / cote) % 2 == 0; }
inline std::string FaireBmpDamier(int largeur, int hauteur, int cote)
{
    std::string o = FaireBmp(8, 1, 1, false).substr(0, 14 + 40 + 8);
    const uint32_t pas = ((static_cast<uint32_t>(largeur) + 31) / 32) * 4;
    auto poser32 = [&](size_t p, uint32_t v) {
        for (int i = 0; i < 4; ++i) o[p + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    poser32(2, static_cast<uint32_t>(o.size() + size_t{pas} * hauteur));
    poser32(18, static_cast<uint32_t>(largeur));
    poser32(22, static_cast<uint32_t>(hauteur));
    poser32(34, pas * hauteur);
    poser32(54, 0x000000); // index 0 black
    poser32(58, 0xFFFFFF); // index 1 white
    o.reserve(o.size() + size_t{pas} * hauteur);
    std::string ligne(pas, '\0');
    for (int r = 0; r < hauteur; ++r) {
        const int y = hauteur - 1 - r;
        std::fill(ligne.begin(), ligne.end(), '\0');
        for (int x = 0; x < largeur; ++x)
            if (!DamierNoir(x, y, cote))
                ligne[x / 8] = static_cast<char>(static_cast<uint8_t>(ligne[x / 8]) | (0x80 >> (x % 8)));
        o += ligne;
    }
    return o;
}

// A JPEG compressed by libjpeg from a function giving 0xRRGGBB at (x, y).
template <class F>
std::string FaireJpeg(int largeur, int hauteur, F couleur, int qualite = 95)
{
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* tampon = nullptr;
    unsigned long taille = 0;
    jpeg_mem_dest(&c, &tampon, &taille);
    c.image_width = static_cast<JDIMENSION>(largeur);
    c.image_height = static_cast<JDIMENSION>(hauteur);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, qualite, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<JSAMPLE> ligne(static_cast<size_t>(largeur) * 3);
    while (c.next_scanline < c.image_height) {
        for (int x = 0; x < largeur; ++x) {
            const uint32_t v = couleur(x, static_cast<int>(c.next_scanline));
            ligne[x * 3] = static_cast<JSAMPLE>((v >> 16) & 0xFF);
            ligne[x * 3 + 1] = static_cast<JSAMPLE>((v >> 8) & 0xFF);
            ligne[x * 3 + 2] = static_cast<JSAMPLE>(v & 0xFF);
        }
        JSAMPROW r = ligne.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::string o(reinterpret_cast<const char*>(tampon), taille);
    std::free(tampon);
    return o;
}

// A JPEG of one colour (0xRRGGBB; grey from its blue with gris), its row
// made once: large pictures cost libjpeg's compression only.
inline std::string FaireJpegUni(int largeur, int hauteur, uint32_t couleur, bool gris = false, int qualite = 75)
{
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* tampon = nullptr;
    unsigned long taille = 0;
    jpeg_mem_dest(&c, &tampon, &taille);
    c.image_width = static_cast<JDIMENSION>(largeur);
    c.image_height = static_cast<JDIMENSION>(hauteur);
    c.input_components = gris ? 1 : 3;
    c.in_color_space = gris ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, qualite, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<JSAMPLE> ligne(static_cast<size_t>(largeur) * c.input_components);
    for (int x = 0; x < largeur; ++x) {
        if (gris) {
            ligne[x] = static_cast<JSAMPLE>(couleur & 0xFF);
            continue;
        }
        ligne[x * 3] = static_cast<JSAMPLE>((couleur >> 16) & 0xFF);
        ligne[x * 3 + 1] = static_cast<JSAMPLE>((couleur >> 8) & 0xFF);
        ligne[x * 3 + 2] = static_cast<JSAMPLE>(couleur & 0xFF);
    }
    while (c.next_scanline < c.image_height) {
        JSAMPROW r = ligne.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::string o(reinterpret_cast<const char*>(tampon), taille);
    std::free(tampon);
    return o;
}

// The 200 x 100 test JPEG: red left half, blue right half, a green band below y = 50.
inline uint32_t CouleurJpegTest(int x, int y)
{
    if (y >= 50) return 0x00C000;
    return x < 100 ? 0xE00000 : 0x0000E0;
}

} // namespace images_test
