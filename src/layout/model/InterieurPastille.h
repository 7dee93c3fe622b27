#pragma once
// The pixels a pad's shape surely fills about its centre, for a paint that
// leaves out what later pads cover.
#include <algorithm>
#include <cstdint>

#include "layout/model/Pastille.h"

// A rectangle within each shape, a pixel short of its edges, as [l, r] x
// [t, b] on the screen; vide when the shape is too small to count.
struct TInterieurPastille {
    int32_t l = 0, t = 0, r = -1, b = -1;
    bool Vide() const { return r < l || b < t; }
};

inline TInterieurPastille InterieurPastille(const TDimPastille& d, TPoint centre, int32_t pas)
{
    const double k = pas / 254.0;
    double a = d.L * k / 2, b = (FormeUneTaille(d.Forme) ? d.L : d.H) * k / 2;
    switch (d.Forme) {
    case fRect:
    case fCarre:
        break;
    case fHexa:
    case fOcto:
    case fRonde:
    case fRA:
    case fEli:
        // Within a circle, an octagon or a hexagon of that radius, and the
        // ellipses at a rounded rectangle's corners.
        a *= 0.5;
        b *= 0.5;
        break;
    default:
        // An off-centre shape reaches a tenth of its length past the centre.
        a = d.L * k / 10;
        b = d.H * k / 10;
        break;
    }
    const double ra = std::min(a - 1.0, 1e9), rb = std::min(b - 1.0, 1e9);
    if (ra < 1 || rb < 1)
        return {};
    auto borne = [](double v) { return static_cast<int32_t>(std::clamp(v, -2e9, 2e9)); };
    return {borne(centre.X - ra), borne(centre.Y - rb), borne(centre.X + ra), borne(centre.Y + rb)};
}
