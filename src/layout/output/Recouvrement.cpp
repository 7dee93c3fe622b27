#include "layout/output/Recouvrement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Past this many cells (a large sheet at a fine resolution) the cells grow:
// the bits stay within half a megabyte.
constexpr int64_t CellulesMax = int64_t{1} << 22;

// The part of the horizontal line y within r of the segment ab (the track's
// two discs and its body): [xl, xr], false when the line misses it.
bool LigneDansPiste(double ax, double ay, double bx, double by, double r, double y, double& xl, double& xr)
{
    bool touche = false;
    auto prendre = [&](double g, double d) {
        xl = touche ? std::min(xl, g) : g;
        xr = touche ? std::max(xr, d) : d;
        touche = true;
    };
    for (const auto& [cx, cy] : {std::pair{ax, ay}, std::pair{bx, by}}) {
        const double dy = y - cy;
        if (std::abs(dy) <= r) {
            const double dx = std::sqrt(r * r - dy * dy);
            prendre(cx - dx, cx + dx);
        }
    }
    const double lx = bx - ax, ly = by - ay, l = std::hypot(lx, ly);
    if (l > 0) {
        // The body: a rectangle whose sides run r off the axis.
        const double nx = -ly / l * r, ny = lx / l * r;
        const double px[4] = {ax + nx, bx + nx, bx - nx, ax - nx};
        const double py[4] = {ay + ny, by + ny, by - ny, ay - ny};
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            const double y0 = py[i], y1 = py[j];
            if (y < std::min(y0, y1) || y > std::max(y0, y1))
                continue;
            if (y0 == y1) {
                prendre(std::min(px[i], px[j]), std::max(px[i], px[j]));
            } else {
                const double x = px[i] + (px[j] - px[i]) * (y - y0) / (y1 - y0);
                prendre(x, x);
            }
        }
    }
    return touche;
}

} // namespace

TRecouvrement::TRecouvrement(TPoint Coin, int32_t Largeur, int32_t Hauteur, int32_t Resolution)
{
    const int32_t dpi = std::max(Resolution, 1);
    // A cell of an eighth of a millimetre at 600 dpi; a margin that puts a
    // pixel of a picture of 100 dpi, wherever it lies on the cell, inside
    // the cell widened (its diagonal, a square root of two of its side).
    m_cellule = std::max(8, dpi / 75);
    m_marge = static_cast<int32_t>(std::ceil(dpi / 100.0 * std::numbers::sqrt2));
    // The sheet with a band of a margin around it: the printer's own
    // offsets may move the page by a few dots, and no cell is lost at its edge.
    const int64_t l = std::max<int64_t>(Largeur, 0) + 2 * int64_t{m_marge};
    const int64_t h = std::max<int64_t>(Hauteur, 0) + 2 * int64_t{m_marge};
    while ((l / m_cellule + 1) * (h / m_cellule + 1) > CellulesMax)
        m_cellule *= 2;
    m_x0 = Coin.X - m_marge;
    m_y0 = Coin.Y - m_marge;
    m_colonnes = static_cast<int32_t>((l + m_cellule - 1) / m_cellule);
    m_rangees = static_cast<int32_t>((h + m_cellule - 1) / m_cellule);
    m_mots = (static_cast<size_t>(m_colonnes) + 63) / 64;
    m_bits.assign(m_mots * static_cast<size_t>(m_rangees), 0);
}

bool TRecouvrement::Montrer(TPoint A, TPoint B, int32_t Largeur, bool Arrondie)
{
    const double ax = A.X, ay = A.Y, bx = B.X, by = B.Y;
    const double demi = Arrondie ? Largeur / 2 : Largeur / 2.0;
    // Everything it may paint: its pen's half dot beyond the outline, and
    // the rounding of the body's corners and of the curves. Square ends
    // reach half the width beyond each end: the axis lengthened by as much,
    // widened across it only.
    double ex = 1, ey = 0;
    if (A != B) {
        const double l = std::hypot(bx - ax, by - ay);
        ex = (bx - ax) / l;
        ey = (by - ay) / l;
    }
    const bool couvert = Arrondie ? Couvert(ax, ay, bx, by, demi + 2, demi + 2)
                                  : Couvert(ax - demi * ex, ay - demi * ey, bx + demi * ex, by + demi * ey,
                                            demi * std::abs(ey) + 2, demi * std::abs(ex) + 2);
    if (couvert)
        return false;
    // What it surely paints: its discs, or the body, a dot and a half within.
    Couvrir(ax, ay, bx, by, demi - 1.5);
    return true;
}

bool TRecouvrement::Couvert(double ax, double ay, double bx, double by, double rx, double ry) const
{
    const double c = m_cellule;
    const double haut = std::min(ay, by) - ry, bas = std::max(ay, by) + ry;
    const int64_t r0 = std::max<int64_t>(0, static_cast<int64_t>(std::floor((haut - m_y0) / c)));
    const int64_t r1 = std::min<int64_t>(m_rangees - 1, static_cast<int64_t>(std::floor((bas - m_y0) / c)));
    for (int64_t r = r0; r <= r1; ++r) {
        // The axis within ry of the row's band, widened by rx: a box of
        // what the track may paint in the band.
        const double y0 = m_y0 + r * c - ry, y1 = m_y0 + (r + 1) * c + ry;
        double t0 = 0, t1 = 1;
        if (ay == by) {
            if (ay < y0 || ay > y1)
                continue;
        } else {
            t0 = (y0 - ay) / (by - ay);
            t1 = (y1 - ay) / (by - ay);
            if (t0 > t1)
                std::swap(t0, t1);
            t0 = std::max(t0, 0.0);
            t1 = std::min(t1, 1.0);
            if (t0 > t1)
                continue;
        }
        const double xa = ax + (bx - ax) * t0, xb = ax + (bx - ax) * t1;
        const int64_t c0 =
            std::max<int64_t>(0, static_cast<int64_t>(std::floor((std::min(xa, xb) - rx - m_x0) / c)));
        const int64_t c1 = std::min<int64_t>(m_colonnes - 1,
                                             static_cast<int64_t>(std::floor((std::max(xa, xb) + rx - m_x0) / c)));
        if (c0 > c1)
            continue;
        const uint64_t* ligne = m_bits.data() + static_cast<size_t>(r) * m_mots;
        for (int64_t m = c0 / 64; m <= c1 / 64; ++m) {
            uint64_t masque = ~uint64_t{0};
            if (m == c0 / 64)
                masque &= ~uint64_t{0} << (c0 % 64);
            if (m == c1 / 64 && c1 % 64 != 63)
                masque &= (uint64_t{1} << (c1 % 64 + 1)) - 1;
            if ((ligne[m] & masque) != masque)
                return false;
        }
    }
    return true;
}

void TRecouvrement::Couvrir(double ax, double ay, double bx, double by, double rayon)
{
    if (rayon <= m_marge)
        return;
    const double c = m_cellule;
    const int64_t r0 =
        std::max<int64_t>(0, static_cast<int64_t>(std::floor((std::min(ay, by) - rayon - m_y0) / c)));
    const int64_t r1 =
        std::min<int64_t>(m_rangees - 1, static_cast<int64_t>(std::floor((std::max(ay, by) + rayon - m_y0) / c)));
    for (int64_t r = r0; r <= r1; ++r) {
        // The cells widened by the margin: their top and bottom lines must
        // both cross the track (which is convex) over their whole width.
        const double y0 = m_y0 + r * c - m_marge, y1 = m_y0 + (r + 1) * c + m_marge;
        double g0, d0, g1, d1;
        if (!LigneDansPiste(ax, ay, bx, by, rayon, y0, g0, d0) || !LigneDansPiste(ax, ay, bx, by, rayon, y1, g1, d1))
            continue;
        const double g = std::max(g0, g1) + m_marge, d = std::min(d0, d1) - m_marge;
        const int64_t c0 = std::max<int64_t>(0, static_cast<int64_t>(std::ceil((g - m_x0) / c)));
        const int64_t c1 = std::min<int64_t>(m_colonnes, static_cast<int64_t>(std::floor((d - m_x0) / c))) - 1;
        uint64_t* ligne = m_bits.data() + static_cast<size_t>(r) * m_mots;
        for (int64_t k = c0; k <= c1;) {
            if (k % 64 == 0 && k + 63 <= c1) {
                ligne[k / 64] = ~uint64_t{0};
                k += 64;
            } else {
                ligne[k / 64] |= uint64_t{1} << (k % 64);
                ++k;
            }
        }
    }
}
