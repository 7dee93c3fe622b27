#include "primitives/Recouvrement.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

namespace {

// Past this many cells (a large sheet at a fine resolution) the cells grow:
// the bits stay within half a megabyte.
constexpr int64_t CellulesMax = int64_t{1} << 22;

// At most two parts [g, d] of a line or a band of lines.
struct TPortees {
    int n = 0;
    double g[2] = {}, d[2] = {};
    void Ajouter(double gauche, double droite)
    {
        if (gauche <= droite) {
            g[n] = gauche;
            d[n] = droite;
            ++n;
        }
    }
};

// The bits of word m that columns c0 to c1 take.
uint64_t Masque(int64_t m, int64_t c0, int64_t c1)
{
    uint64_t masque = ~uint64_t{0};
    if (m == c0 / 64)
        masque &= ~uint64_t{0} << (c0 % 64);
    if (m == c1 / 64 && c1 % 64 != 63)
        masque &= (uint64_t{1} << (c1 % 64 + 1)) - 1;
    return masque;
}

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

// Where the axis a-b, widened by rx on either side and ry above and below,
// meets the band of lines y0..y1: a box of what a track along it may paint
// there.
TPortees EtendueAxe(double ax, double ay, double bx, double by, double rx, double ry, double y0, double y1)
{
    TPortees p;
    y0 -= ry;
    y1 += ry;
    double t0 = 0, t1 = 1;
    if (ay == by) {
        if (ay < y0 || ay > y1)
            return p;
    } else {
        t0 = (y0 - ay) / (by - ay);
        t1 = (y1 - ay) / (by - ay);
        if (t0 > t1)
            std::swap(t0, t1);
        t0 = std::max(t0, 0.0);
        t1 = std::min(t1, 1.0);
        if (t0 > t1)
            return p;
    }
    const double xa = ax + (bx - ax) * t0, xb = ax + (bx - ax) * t1;
    p.Ajouter(std::min(xa, xb) - rx, std::max(xa, xb) + rx);
    return p;
}

// Every point of f on the band of lines y0..y1 lies in one of the parts.
TPortees Etendue(const TFormeRecouvrement& f, double y0, double y1)
{
    using G = TFormeRecouvrement::TGenre;
    TPortees p;
    switch (f.Genre) {
    case G::Pave:
        if (y1 >= f.Y0 && y0 <= f.Y1)
            p.Ajouter(f.X0, f.X1);
        break;
    case G::Piste:
        return EtendueAxe(f.X0, f.Y0, f.X1, f.Y1, f.R, f.R, y0, y1);
    case G::Anneau: {
        // The band's nearest and farthest lines from the centre.
        const double proche = y0 > f.Y0 ? y0 - f.Y0 : y1 < f.Y0 ? f.Y0 - y1 : 0;
        const double loin = std::max(std::abs(y0 - f.Y0), std::abs(y1 - f.Y0));
        if (proche > f.R)
            break;
        const double ext = std::sqrt(f.R * f.R - proche * proche);
        // The hole, where it spans the whole band.
        if (f.RInt > loin) {
            const double in = std::sqrt(f.RInt * f.RInt - loin * loin);
            p.Ajouter(f.X0 - ext, f.X0 - in);
            p.Ajouter(f.X0 + in, f.X0 + ext);
        } else {
            p.Ajouter(f.X0 - ext, f.X0 + ext);
        }
        break;
    }
    }
    return p;
}

// Every point of the band of lines y0..y1 that lies in one of the parts
// belongs to f.
TPortees Dedans(const TFormeRecouvrement& f, double y0, double y1)
{
    using G = TFormeRecouvrement::TGenre;
    TPortees p;
    switch (f.Genre) {
    case G::Pave:
        if (y0 >= f.Y0 && y1 <= f.Y1)
            p.Ajouter(f.X0, f.X1);
        break;
    case G::Piste: {
        // The track is convex: what both lines hold, the band holds.
        double g0, d0, g1, d1;
        if (LigneDansPiste(f.X0, f.Y0, f.X1, f.Y1, f.R, y0, g0, d0)
            && LigneDansPiste(f.X0, f.Y0, f.X1, f.Y1, f.R, y1, g1, d1))
            p.Ajouter(std::max(g0, g1), std::min(d0, d1));
        break;
    }
    case G::Anneau: {
        const double proche = y0 > f.Y0 ? y0 - f.Y0 : y1 < f.Y0 ? f.Y0 - y1 : 0;
        const double loin = std::max(std::abs(y0 - f.Y0), std::abs(y1 - f.Y0));
        if (loin > f.R)
            break;
        const double ext = std::sqrt(f.R * f.R - loin * loin);
        // Off the hole on every line of the band.
        if (f.RInt > proche) {
            const double in = std::sqrt(f.RInt * f.RInt - proche * proche);
            p.Ajouter(f.X0 - ext, f.X0 - in);
            p.Ajouter(f.X0 + in, f.X0 + ext);
        } else {
            p.Ajouter(f.X0 - ext, f.X0 + ext);
        }
        break;
    }
    }
    return p;
}

// The lines f spans.
std::pair<double, double> Hauteurs(const TFormeRecouvrement& f)
{
    using G = TFormeRecouvrement::TGenre;
    switch (f.Genre) {
    case G::Pave: return {f.Y0, f.Y1};
    case G::Anneau: return {f.Y0 - f.R, f.Y0 + f.R};
    case G::Piste: break;
    }
    return {std::min(f.Y0, f.Y1) - f.R, std::max(f.Y0, f.Y1) + f.R};
}

// Its narrowest width: a shape narrower than a cell and its margins holds none.
double Epaisseur(const TFormeRecouvrement& f)
{
    using G = TFormeRecouvrement::TGenre;
    switch (f.Genre) {
    case G::Pave: return std::min(f.X1 - f.X0, f.Y1 - f.Y0);
    case G::Anneau: return f.RInt > 0 ? f.R - f.RInt : 2 * f.R;
    case G::Piste: break;
    }
    return 2 * f.R;
}

} // namespace

TFormeRecouvrement TFormeRecouvrement::Pave(double x0, double y0, double x1, double y1)
{
    TFormeRecouvrement f;
    f.Genre = TGenre::Pave;
    f.X0 = std::min(x0, x1);
    f.X1 = std::max(x0, x1);
    f.Y0 = std::min(y0, y1);
    f.Y1 = std::max(y0, y1);
    return f;
}

TFormeRecouvrement TFormeRecouvrement::Anneau(double cx, double cy, double rInt, double r)
{
    TFormeRecouvrement f;
    f.Genre = TGenre::Anneau;
    f.X0 = f.X1 = cx;
    f.Y0 = f.Y1 = cy;
    f.RInt = rInt;
    f.R = r;
    return f;
}

TFormeRecouvrement TFormeRecouvrement::Piste(double ax, double ay, double bx, double by, double r)
{
    TFormeRecouvrement f;
    f.Genre = TGenre::Piste;
    f.X0 = ax;
    f.Y0 = ay;
    f.X1 = bx;
    f.Y1 = by;
    f.R = r;
    return f;
}

TFormeRecouvrement TFormeRecouvrement::Elargie(double d) const
{
    TFormeRecouvrement f = *this;
    switch (Genre) {
    case TGenre::Pave:
        f.X0 -= d;
        f.Y0 -= d;
        f.X1 += d;
        f.Y1 += d;
        break;
    case TGenre::Anneau:
        f.RInt -= d;
        f.R += d;
        break;
    case TGenre::Piste: f.R += d; break;
    }
    return f;
}

bool TFormeRecouvrement::Vide() const
{
    switch (Genre) {
    case TGenre::Pave: return X0 > X1 || Y0 > Y1;
    case TGenre::Anneau: return R < 0 || RInt > R;
    case TGenre::Piste: break;
    }
    return R < 0;
}

TRecouvrement::TRecouvrement(TPoint Coin, int32_t Largeur, int32_t Hauteur, int32_t Resolution, int32_t ResolutionVue)
{
    const int32_t dpi = std::max(Resolution, 1), vue = std::max(ResolutionVue, 1);
    m_resolution = dpi;
    m_resolutionVue = vue;
    // A cell of an eighth of a millimetre at 600 dpi for pictures of 100
    // dpi; a margin that puts a pixel of such a picture, wherever it lies on
    // the cell, inside the cell widened (its diagonal, a square root of two
    // of its side).
    m_cellule = std::max({1, 800 / vue, dpi * 4 / (3 * vue)});
    m_marge = static_cast<int32_t>(std::ceil(static_cast<double>(dpi) / vue * std::numbers::sqrt2));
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
    m_couvertes.assign(static_cast<size_t>(m_rangees), 0);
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
    Couvrir(TFormeRecouvrement::Piste(ax, ay, bx, by, demi - 1.5));
    return true;
}

int64_t TRecouvrement::PremiereRangee(double y) const
{
    return std::max<int64_t>(0, static_cast<int64_t>(std::floor((y - m_y0) / m_cellule)));
}

int64_t TRecouvrement::DerniereRangee(double y) const
{
    return std::min<int64_t>(m_rangees - 1, static_cast<int64_t>(std::floor((y - m_y0) / m_cellule)));
}

bool TRecouvrement::Plein(int64_t r, int64_t c0, int64_t c1) const
{
    c0 = std::max<int64_t>(c0, 0);
    c1 = std::min<int64_t>(c1, m_colonnes - 1);
    if (c0 > c1)
        return true;
    const uint64_t* ligne = m_bits.data() + static_cast<size_t>(r) * m_mots;
    for (int64_t m = c0 / 64; m <= c1 / 64; ++m) {
        const uint64_t masque = Masque(m, c0, c1);
        if ((ligne[m] & masque) != masque)
            return false;
    }
    return true;
}

void TRecouvrement::Poser(int64_t r, int64_t c0, int64_t c1)
{
    c0 = std::max<int64_t>(c0, 0);
    c1 = std::min<int64_t>(c1, m_colonnes - 1);
    if (c0 > c1)
        return;
    uint64_t* ligne = m_bits.data() + static_cast<size_t>(r) * m_mots;
    int32_t& n = m_couvertes[static_cast<size_t>(r)];
    const bool pleine = n == m_colonnes;
    for (int64_t m = c0 / 64; m <= c1 / 64; ++m) {
        const uint64_t masque = Masque(m, c0, c1);
        n += std::popcount(masque & ~ligne[m]);
        ligne[m] |= masque;
    }
    m_rangeesPleines += !pleine && n == m_colonnes;
}

void TRecouvrement::Oter(int64_t r, int64_t c0, int64_t c1)
{
    c0 = std::max<int64_t>(c0, 0);
    c1 = std::min<int64_t>(c1, m_colonnes - 1);
    if (c0 > c1)
        return;
    uint64_t* ligne = m_bits.data() + static_cast<size_t>(r) * m_mots;
    int32_t& n = m_couvertes[static_cast<size_t>(r)];
    m_rangeesPleines -= n == m_colonnes;
    for (int64_t m = c0 / 64; m <= c1 / 64; ++m) {
        const uint64_t masque = Masque(m, c0, c1);
        n -= std::popcount(masque & ligne[m]);
        ligne[m] &= ~masque;
    }
    m_rangeesPleines += n == m_colonnes;
}

bool TRecouvrement::Couvert(double ax, double ay, double bx, double by, double rx, double ry) const
{
    if (m_rangeesPleines == m_rangees)
        return true;
    const double c = m_cellule;
    const int64_t r0 = PremiereRangee(std::min(ay, by) - ry), r1 = DerniereRangee(std::max(ay, by) + ry);
    for (int64_t r = r0; r <= r1; ++r) {
        if (RangeePleine(r))
            continue;
        const TPortees p = EtendueAxe(ax, ay, bx, by, rx, ry, m_y0 + r * c, m_y0 + (r + 1) * c);
        for (int i = 0; i < p.n; ++i)
            if (!Plein(r, static_cast<int64_t>(std::floor((p.g[i] - m_x0) / c)),
                       static_cast<int64_t>(std::floor((p.d[i] - m_x0) / c))))
                return false;
    }
    return true;
}

bool TRecouvrement::Couvert(const TFormeRecouvrement& f) const
{
    if (f.Genre == TFormeRecouvrement::TGenre::Piste)
        return Couvert(f.X0, f.Y0, f.X1, f.Y1, f.R, f.R);
    if (m_rangeesPleines == m_rangees || f.Vide())
        return true;
    const double c = m_cellule;
    const auto [haut, bas] = Hauteurs(f);
    const int64_t r0 = PremiereRangee(haut), r1 = DerniereRangee(bas);
    for (int64_t r = r0; r <= r1; ++r) {
        if (RangeePleine(r))
            continue;
        const TPortees p = Etendue(f, m_y0 + r * c, m_y0 + (r + 1) * c);
        for (int i = 0; i < p.n; ++i)
            if (!Plein(r, static_cast<int64_t>(std::floor((p.g[i] - m_x0) / c)),
                       static_cast<int64_t>(std::floor((p.d[i] - m_x0) / c))))
                return false;
    }
    return true;
}

void TRecouvrement::Couvrir(const TFormeRecouvrement& f)
{
    if (f.Vide() || Epaisseur(f) < m_cellule + 2.0 * m_marge)
        return;
    const double c = m_cellule;
    const auto [haut, bas] = Hauteurs(f);
    const int64_t r0 = PremiereRangee(haut), r1 = DerniereRangee(bas);
    for (int64_t r = r0; r <= r1; ++r) {
        // The cells widened by the margin: every line of the band must hold
        // their whole width.
        const TPortees p = Dedans(f, m_y0 + r * c - m_marge, m_y0 + (r + 1) * c + m_marge);
        for (int i = 0; i < p.n; ++i)
            Poser(r, static_cast<int64_t>(std::ceil((p.g[i] + m_marge - m_x0) / c)),
                  static_cast<int64_t>(std::floor((p.d[i] - m_marge - m_x0) / c)) - 1);
    }
}

void TRecouvrement::Effacer(const TFormeRecouvrement& f)
{
    if (f.Vide())
        return;
    const double c = m_cellule;
    const auto [haut, bas] = Hauteurs(f);
    const int64_t r0 = PremiereRangee(haut), r1 = DerniereRangee(bas);
    for (int64_t r = r0; r <= r1; ++r) {
        if (m_couvertes[static_cast<size_t>(r)] == 0)
            continue;
        const TPortees p = Etendue(f, m_y0 + r * c, m_y0 + (r + 1) * c);
        for (int i = 0; i < p.n; ++i)
            Oter(r, static_cast<int64_t>(std::floor((p.g[i] - m_x0) / c)),
                 static_cast<int64_t>(std::floor((p.d[i] - m_x0) / c)));
    }
}
