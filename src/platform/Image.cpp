#include "platform/Image.h"

namespace platform {

TImage::TImage(int32_t largeur, int32_t hauteur, uint32_t fond)
    : Largeur(largeur > 0 ? largeur : 0)
    , Hauteur(hauteur > 0 ? hauteur : 0)
    , Pixels(static_cast<size_t>(Largeur) * Hauteur, fond)
{
}

namespace {
uint32_t Gris(uint32_t p)
{
    const uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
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
