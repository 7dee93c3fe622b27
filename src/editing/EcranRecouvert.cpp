#include "EcranRecouvert.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/qt/CentresPixels.h"

namespace {

constexpr double Infini = std::numeric_limits<double>::infinity();

std::atomic<uint64_t> rangeesTravaillees{0};

// On the row of height yc, the x of the points at most r across the line
// from a (unit direction u) and from debut to fin along it: [g, d], or g > d
// for none.
void Bande(double ax, double ay, double ux, double uy, double debut, double fin, double r, double yc, double& g,
           double& d)
{
    g = -Infini;
    d = Infini;
    // coef x + constante within [bas, haut].
    auto borner = [&](double coef, double constante, double bas, double haut) {
        if (std::abs(coef) < 1e-12) {
            if (constante < bas || constante > haut)
                d = -Infini;
            return;
        }
        double e = (bas - constante) / coef, f = (haut - constante) / coef;
        if (e > f)
            std::swap(e, f);
        g = std::max(g, e);
        d = std::min(d, f);
    };
    borner(ux, (yc - ay) * uy - ax * ux, debut, fin);
    borner(-uy, (yc - ay) * ux + ax * uy, -r, r);
}

// The same within r of the segment [a, b] (of length l and unit direction
// u), round ends included.
void Capsule(double ax, double ay, double ux, double uy, double l, double r, double yc, double& g, double& d)
{
    g = Infini;
    d = -Infini;
    if (l > 0)
        Bande(ax, ay, ux, uy, 0, l, r, yc, g, d);
    for (const auto& [cx, cy] : {std::pair{ax, ay}, std::pair{ax + ux * l, ay + uy * l}}) {
        const double h2 = r * r - (yc - cy) * (yc - cy);
        if (h2 < 0)
            continue;
        const double h = std::sqrt(h2);
        if (g > d) {
            g = cx - h;
            d = cx + h;
        } else {
            g = std::min(g, cx - h);
            d = std::max(d, cx + h);
        }
    }
}

} // namespace

TEcranRecouvert::TEcranRecouvert(int largeur, int hauteur)
    : m_largeur(std::max(largeur, 0)),
      m_hauteur(std::max(hauteur, 0)),
      m_cellulesL((m_largeur + Cote - 1) / Cote),
      m_cellulesH((m_hauteur + Cote - 1) / Cote),
      m_suivants(static_cast<size_t>(m_largeur + 1) * static_cast<size_t>(m_hauteur)),
      m_precedents(static_cast<size_t>(m_largeur + 1) * static_cast<size_t>(m_hauteur)),
      m_suivantsCellules(static_cast<size_t>(m_cellulesL + 1) * static_cast<size_t>(m_cellulesH)),
      m_suivantesColonnes(static_cast<size_t>(m_cellulesH + 1) * static_cast<size_t>(m_cellulesL)),
      m_restantsCellule(static_cast<size_t>(m_cellulesL) * static_cast<size_t>(m_cellulesH)),
      m_restants(int64_t{m_cellulesL} * m_cellulesH)
{
    for (size_t y = 0; y < static_cast<size_t>(m_hauteur); ++y)
        for (int x = 0; x <= m_largeur; ++x) {
            m_suivants[y * static_cast<size_t>(m_largeur + 1) + static_cast<size_t>(x)] = x;
            m_precedents[y * static_cast<size_t>(m_largeur + 1) + static_cast<size_t>(x)] = x;
        }
    for (int cx = 0; cx < m_cellulesL; ++cx)
        for (int cy = 0; cy <= m_cellulesH; ++cy)
            m_suivantesColonnes[static_cast<size_t>(cx) * static_cast<size_t>(m_cellulesH + 1) + static_cast<size_t>(cy)] = cy;
    for (int cy = 0; cy < m_cellulesH; ++cy) {
        for (int cx = 0; cx <= m_cellulesL; ++cx)
            m_suivantsCellules[static_cast<size_t>(cy) * static_cast<size_t>(m_cellulesL + 1) + static_cast<size_t>(cx)] = cx;
        for (int cx = 0; cx < m_cellulesL; ++cx) {
            const int l = std::min(Cote, m_largeur - cx * Cote), h = std::min(Cote, m_hauteur - cy * Cote);
            m_restantsCellule[static_cast<size_t>(cy) * static_cast<size_t>(m_cellulesL) + static_cast<size_t>(cx)] =
                static_cast<uint16_t>(l * h);
        }
    }
}

TEcranRecouvert::~TEcranRecouvert()
{
    rangeesTravaillees.fetch_add(m_rangees, std::memory_order_relaxed);
}

uint64_t TEcranRecouvert::RangeesTravaillees()
{
    return rangeesTravaillees.load(std::memory_order_relaxed);
}

int TEcranRecouvert::Suivant(int32_t* s, int x)
{
    while (s[x] != x) {
        s[x] = s[s[x]];
        x = s[x];
    }
    return x;
}

int TEcranRecouvert::Precedent(int32_t* p, int x)
{
    int i = x + 1;
    while (p[i] != i) {
        p[i] = p[p[i]];
        i = p[i];
    }
    return i - 1;
}

TEcranRecouvert::TBoite TEcranRecouvert::NonRecouverts(double ax, double ay, double bx, double by, double portee,
                                                       bool& hors)
{
    TBoite boite{m_largeur, m_hauteur, -1, -1};
    hors = std::max(ax, bx) + portee < 0 || std::min(ax, bx) - portee > m_largeur - 1
           || std::max(ay, by) + portee < 0 || std::min(ay, by) - portee > m_hauteur - 1;
    if (hors || m_restants == 0)
        return {};
    const int y0 = static_cast<int>(std::max<double>(0, std::floor(std::min(ay, by) - portee)));
    const int y1 = static_cast<int>(std::min<double>(m_hauteur - 1, std::ceil(std::max(ay, by) + portee)));
    // A look at the cells of the segment's box grown by portee first, by
    // their columns or their rows, whichever are fewer: a side of a
    // rectangle under cells painted over whole costs a look or two,
    // whatever its length.
    {
        const int cx0 = static_cast<int>(std::max<double>(0, std::floor(std::min(ax, bx) - portee - 1))) / Cote;
        const int cx1 = static_cast<int>(std::min<double>(m_largeur - 1, std::ceil(std::max(ax, bx) + portee + 1))) / Cote;
        const int cy0 = y0 / Cote, cy1 = y1 / Cote;
        constexpr int RegardsMax = 4;
        if (std::min(cx1 - cx0, cy1 - cy0) < RegardsMax) {
            bool couvertes = true;
            if (cx1 - cx0 <= cy1 - cy0) {
                for (int cx = cx0; cx <= cx1 && couvertes; ++cx)
                    couvertes = Suivant(m_suivantesColonnes.data()
                                            + static_cast<size_t>(cx) * static_cast<size_t>(m_cellulesH + 1),
                                        cy0)
                                > cy1;
            } else {
                for (int cy = cy0; cy <= cy1 && couvertes; ++cy)
                    couvertes = Suivant(m_suivantsCellules.data()
                                            + static_cast<size_t>(cy) * static_cast<size_t>(m_cellulesL + 1),
                                        cx0)
                                > cx1;
            }
            if (couvertes)
                return boite;
        }
    }
    const double l = std::hypot(bx - ax, by - ay);
    const double ux = l > 0 ? (bx - ax) / l : 1, uy = l > 0 ? (by - ay) / l : 0;
    for (int cy = y0 / Cote; cy <= y1 / Cote; ++cy) {
        const int ya = std::max(y0, cy * Cote), yb = std::min(y1, cy * Cote + Cote - 1);
        // Within the band, the segment's box grown by portee (from the
        // centres, and an edge pixel): a look at its cells first.
        double t0 = 0, t1 = 1;
        const double h0 = ya - portee - 1, h1 = yb + portee + 1;
        if (ay != by) {
            double u0 = (h0 - ay) / (by - ay), u1 = (h1 - ay) / (by - ay);
            if (u0 > u1)
                std::swap(u0, u1);
            t0 = std::max(u0, 0.0);
            t1 = std::min(u1, 1.0);
        } else if (ay < h0 || ay > h1) {
            continue;
        }
        if (t0 > t1)
            continue;
        const double xa = ax + (bx - ax) * t0, xb = ax + (bx - ax) * t1;
        const int x0 = static_cast<int>(std::max<double>(0, std::floor(std::min(xa, xb) - portee - 1)));
        const int x1 = static_cast<int>(std::min<double>(m_largeur - 1, std::ceil(std::max(xa, xb) + portee + 1)));
        int32_t* cellules = m_suivantsCellules.data() + static_cast<size_t>(cy) * static_cast<size_t>(m_cellulesL + 1);
        if (x0 > x1 || Suivant(cellules, x0 / Cote) > x1 / Cote)
            continue;
        for (int y = ya; y <= yb; ++y) {
            ++m_rangees;
            const size_t ligne = static_cast<size_t>(y) * static_cast<size_t>(m_largeur + 1);
            int32_t* suivants = m_suivants.data() + ligne;
            // A look at the box's row, then at the shape's own.
            if (Suivant(suivants, x0) > x1)
                continue;
            double g, d;
            Capsule(ax, ay, ux, uy, l, portee, y + 0.5, g, d);
            if (g > d)
                continue;
            const int g0 = static_cast<int>(std::max<double>(x0, std::ceil(g - 0.5)));
            const int d0 = static_cast<int>(std::min<double>(x1, std::floor(d - 0.5)));
            if (g0 > d0)
                continue;
            const int premier = Suivant(suivants, g0);
            if (premier > d0)
                continue;
            boite.l = std::min(boite.l, premier);
            boite.r = std::max(boite.r, Precedent(m_precedents.data() + ligne, d0));
            boite.t = std::min(boite.t, y);
            boite.b = std::max(boite.b, y);
        }
    }
    return boite;
}

void TEcranRecouvert::Peindre(double ax, double ay, double bx, double by, double largeur, TTraceur traceur)
{
    // The painter: two pixels inside every edge, since the painter's stroke
    // and the canvas's own filler differ by an edge pixel at most, and either
    // may take a pixel's corner or its centre. The filler: its own rule, a
    // hair inside every edge, so that a rounding of its sums and ours never
    // takes a pixel it leaves; ties between two pixels fall as it puts them,
    // the hair being less than its shift of the centres.
    const bool filler = traceur == TTraceur::Remplisseur;
    constexpr double Marge = 2, Cheveu = platform::centres::Decalage / 2;
    const double retrait = filler ? Cheveu : Marge;
    const double r = largeur / 2 - retrait;
    static_assert(LargeurPeinte / 2.0 - Marge >= 0.5);
    const double l = std::hypot(bx - ax, by - ay);
    if (largeur < LargeurComptee(traceur) || l <= 2 * retrait || m_restants == 0)
        return;
    const double ux = (bx - ax) / l, uy = (by - ay) / l;
    const int y0 = static_cast<int>(std::max<double>(0, std::floor(std::min(ay, by) - r - 1)));
    const int y1 = static_cast<int>(std::min<double>(m_hauteur - 1, std::ceil(std::max(ay, by) + r + 1)));
    for (int y = y0; y <= y1; ++y) {
        double g, d;
        Bande(ax, ay, ux, uy, retrait, l - retrait, r, filler ? platform::centres::CentreLigne(y) : y + 0.5, g, d);
        if (g > d)
            continue;
        int x0, x1;
        if (filler) {
            // Bounded before they are made integers: a line may run far off
            // the screen.
            platform::centres::PixelsDe(std::max(g + Cheveu, -2.0), std::min(d - Cheveu, m_largeur + 2.0), x0, x1);
            x0 = std::max(x0, 0);
            x1 = std::min(x1, m_largeur) - 1;
        } else {
            x0 = static_cast<int>(std::max<double>(0, std::ceil(g - 0.5)));
            x1 = static_cast<int>(std::min<double>(m_largeur - 1, std::floor(d - 0.5)));
        }
        if (x0 > x1)
            continue;
        ++m_rangees;
        const size_t ligne = static_cast<size_t>(y) * static_cast<size_t>(m_largeur + 1);
        int32_t* suivants = m_suivants.data() + ligne;
        int32_t* precedents = m_precedents.data() + ligne;
        const int cy = y / Cote;
        for (int x = Suivant(suivants, x0); x <= x1; x = Suivant(suivants, x + 1)) {
            suivants[x] = x + 1;
            precedents[x + 1] = x;
            const int cx = x / Cote;
            const size_t cellule = static_cast<size_t>(cy) * static_cast<size_t>(m_cellulesL) + static_cast<size_t>(cx);
            if (--m_restantsCellule[cellule] == 0) {
                m_suivantsCellules[static_cast<size_t>(cy) * static_cast<size_t>(m_cellulesL + 1) + static_cast<size_t>(cx)] =
                    cx + 1;
                m_suivantesColonnes[static_cast<size_t>(cx) * static_cast<size_t>(m_cellulesH + 1) + static_cast<size_t>(cy)] =
                    cy + 1;
                --m_restants;
            }
        }
    }
}
