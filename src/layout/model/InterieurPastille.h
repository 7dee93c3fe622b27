#pragma once
// The pixels a pad's shape surely fills about its centre, and those its
// shapes may write, for a paint that leaves out what later pads cover.
#include <algorithm>
#include <cstdint>

#include "layout/model/Pastille.h"

// A rectangle within each shape, a pixel short of its edges, as [l, r] x
// [t, b] on the screen; vide when the shape is too small to count.
struct TInterieurPastille {
    int32_t l = 0, t = 0, r = -1, b = -1;
    bool Vide() const { return r < l || b < t; }
};

// k: pixels per hundredth of a millimetre.
inline TInterieurPastille InterieurPastilleEchelle(const TDimPastille& d, TPoint centre, double k)
{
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

// At a view's scale pas (its pixels per 2.54 mm).
inline TInterieurPastille InterieurPastille(const TDimPastille& d, TPoint centre, int32_t pas)
{
    return InterieurPastilleEchelle(d, centre, pas / 254.0);
}

// Every pixel the pad's shapes (copper and component faces) and its hole
// may write, as [l, r] x [t, b] about its centre at k pixels per hundredth
// of a millimetre: an off-centre shape reaches nine tenths of its length on
// one side; a few pixels are added for the pen and each size's rounding.
struct TBoitePastille {
    int64_t l = 0, t = 0, r = -1, b = -1;
};

inline TBoitePastille BoitePastille(const TPastille& p, TPoint centre, double k)
{
    double l = 0, t = 0, r = 0, b = 0;
    for (const TDimPastille* d : {&p.DimCu, &p.DimCo, &p.DimTP}) {
        const double hw = d->L * k / 2, hh = (FormeUneTaille(d->Forme) ? d->L : d->H) * k / 2;
        const double tw = d->L * k / 10, th = d->H * k / 10;
        double dl = -hw, dt = -hh, dr = hw, db = hh;
        switch (d->Forme) {
        case fExcReG:
        case fExcRaG: dl = -tw, dr = 9 * tw; break;
        case fExcReD:
        case fExcRaD: dl = -9 * tw, dr = tw; break;
        case fExcReB:
        case fExcRaB: dt = -9 * th, db = th; break;
        case fExcReH:
        case fExcRaH: dt = -th, db = 9 * th; break;
        default: break;
        }
        l = std::min(l, dl);
        t = std::min(t, dt);
        r = std::max(r, dr);
        b = std::max(b, db);
    }
    // Nine sizes rounded to a pixel each, the pen's pixel, and some more.
    constexpr double Marge = 12;
    auto borne = [](double v) { return static_cast<int64_t>(std::clamp(v, -1e15, 1e15)); };
    return {borne(centre.X + l - Marge), borne(centre.Y + t - Marge), borne(centre.X + r + Marge),
            borne(centre.Y + b + Marge)};
}
