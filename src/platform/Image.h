#pragma once
// A picture in memory: 32-bit pixels 0xFFRRGGBB, rows from the top. The BMP and
// JPEG readers fill it; canvases stretch it. The layout matches Qt's RGB32 image
// so the screen canvas wraps it without copying.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Erreurs.h"

namespace platform {

struct TImage {
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
    std::vector<uint32_t> Pixels; // Largeur x Hauteur, row after row

    // Whether every pixel is black or white (a one-bit picture).
    bool Monochrome = false;
    // Whether every pixel is grey (a greyscale picture).
    bool NiveauxDeGris = false;
    // The picture's size in its file when it was decoded smaller (a large
    // JPEG); 0 when it was decoded at its own size.
    int32_t LargeurFichier = 0;
    int32_t HauteurFichier = 0;

    TImage() = default;
    TImage(int32_t largeur, int32_t hauteur, uint32_t fond = 0xFFFFFFFFu);

    bool Vide() const { return Largeur <= 0 || Hauteur <= 0; }
    // The size in pixels that the picture's file gives it, however it was decoded.
    int32_t LargeurNominale() const { return LargeurFichier > 0 ? LargeurFichier : Largeur; }
    int32_t HauteurNominale() const { return HauteurFichier > 0 ? HauteurFichier : Hauteur; }
    uint32_t Pixel(int32_t x, int32_t y) const { return Pixels[static_cast<size_t>(y) * Largeur + x]; }
    void SetPixel(int32_t x, int32_t y, uint32_t argb) { Pixels[static_cast<size_t>(y) * Largeur + x] = argb; }

    // A copy turned to grey (luminance 0.299 R + 0.587 G + 0.114 B).
    TImage EnNiveauxDeGris() const;
    // A copy turned to black and white (grey level below 128 is black).
    TImage EnMonochrome() const;
};

// A good picture the program cannot show (beyond what a decoder or the
// memory takes), told apart from a damaged file: its message says why.
class EImageTropGrande : public EFileError {
public:
    using EFileError::EFileError;
};

// The size a picture is drawn at, in pixels; 0 stands for its file's own.
struct TTailleUtile {
    int32_t Largeur = 0;
    int32_t Hauteur = 0;
};

// The size in pixels that a picture of largeur x hauteur is decoded at for a
// use of the given size within pixelsMax pixels: no larger than the file nor
// than its use on either side, shrunk in proportion beyond pixelsMax.
TTailleUtile TailleDecodee(int64_t largeur, int64_t hauteur, TTailleUtile utile, int64_t pixelsMax);

// The source row or column that position i of n takes when n are sampled
// from `source` (n <= source): the one under the middle of its span.
inline int64_t PositionEchantillon(int64_t i, int64_t n, int64_t source)
{
    return (2 * i + 1) * source / (2 * n);
}

// 0xFFRRGGBB <-> Windows colour 0x00BBGGRR.
constexpr uint32_t CouleurVersArgb(int32_t c)
{
    const uint32_t u = static_cast<uint32_t>(c);
    return 0xFF000000u | ((u & 0xFFu) << 16) | (u & 0xFF00u) | ((u >> 16) & 0xFFu);
}
constexpr int32_t ArgbVersCouleur(uint32_t argb)
{
    return static_cast<int32_t>(((argb & 0xFFu) << 16) | (argb & 0xFF00u) | ((argb >> 16) & 0xFFu));
}

} // namespace platform
