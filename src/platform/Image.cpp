/*
 * Creates pictures, converts them to grey or to black and white, and works out the size a decoder
 * should produce. Both conversions start from a full copy, so the source stays untouched and the
 * recorded file size follows. They share one luminance formula.
 */
#include "platform/Image.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Negative sides become 0 before the product, which would otherwise turn into a huge size_t.
// Pixels relies on both sides being declared, hence initialised, before it.
TImage::TImage(int32_t largeur, int32_t hauteur, uint32_t fond)
    : Largeur(largeur > 0 ? largeur : 0)
    , Hauteur(hauteur > 0 ? hauteur : 0)
    , Pixels(static_cast<size_t>(Largeur) * Hauteur, fond)
{
}

TTailleUtile TailleDecodee(int64_t largeur, int64_t hauteur, TTailleUtile utile, int64_t pixelsMax)
{
    largeur = std::max<int64_t>(largeur, 1);
    hauteur = std::max<int64_t>(hauteur, 1);
    int64_t l = utile.Largeur > 0 ? std::min<int64_t>(largeur, utile.Largeur) : largeur;
    int64_t h = utile.Hauteur > 0 ? std::min<int64_t>(hauteur, utile.Hauteur) : hauteur;
    pixelsMax = std::max<int64_t>(pixelsMax, 1);
    if (l * h > pixelsMax) {
        // The square root spreads the cut over both sides: 4000 x 1000 within 1,000,000 pixels
        // gives f = 0.5, hence 2000 x 500.
        const double f = std::sqrt(static_cast<double>(pixelsMax) / (static_cast<double>(l) * h));
        l = std::max<int64_t>(1, static_cast<int64_t>(l * f));
        h = std::max<int64_t>(1, static_cast<int64_t>(h * f));
        // A side cut to one pixel leaves the other all the room.
        l = std::min(l, pixelsMax / h);
        h = std::min(h, pixelsMax / l);
    }
    return {static_cast<int32_t>(l), static_cast<int32_t>(h)};
}

namespace {
uint32_t Gris(uint32_t p)
{
    const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    // The weights add up to 1000 and the 500 rounds to nearest, so a grey pixel keeps its level
    // and white stays 255.
    return (r * 299 + g * 587 + b * 114 + 500) / 1000;
}
} // namespace

TImage TImage::EnNiveauxDeGris() const
{
    TImage r = *this;
    for (uint32_t& p : r.Pixels) {
        const uint32_t g = Gris(p);
        p = 0xFF000000u | (g << 16) | (g << 8) | g;
    }
    r.NiveauxDeGris = true;
    return r;
}

TImage TImage::EnMonochrome() const
{
    TImage r = *this;
    for (uint32_t& p : r.Pixels)
        p = Gris(p) < 128 ? 0xFF000000u : 0xFFFFFFFFu;
    r.Monochrome = true;
    r.NiveauxDeGris = true;
    return r;
}

} // namespace platform
