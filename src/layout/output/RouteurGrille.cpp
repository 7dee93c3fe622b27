#include "layout/output/RouteurGrille.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "foundation/Progression.h"

namespace {

// Directions 1..8 (index 0 unused).
constexpr int32_t DX[9] = {0, 1, -1, 0, 0, 1, 1, -1, -1};
constexpr int32_t DY[9] = {0, 0, 0, -1, 1, 1, -1, 1, -1};

// The straight direction between two perpendicular diagonals, else 0.
int32_t Bissectrice(int32_t a, int32_t b)
{
    static constexpr int32_t T[9][9] = {
        {0}, {0}, {0}, {0}, {0},
        {0, 0, 0, 0, 0, 0, 1, 4, 0}, // 5
        {0, 0, 0, 0, 0, 1, 0, 0, 3}, // 6
        {0, 0, 0, 0, 0, 4, 0, 0, 2}, // 7
        {0, 0, 0, 0, 0, 0, 3, 2, 0}, // 8
    };
    if (a < 0 || a > 8 || b < 0 || b > 8) return 0;
    return T[a][b];
}

bool Diagonale(int32_t d) { return d >= 5 && d <= 8; }

int64_t Tronc(double v) { return int64_t(std::trunc(v)); }

// The label reached one wave step before this one.
uint8_t Precedente(uint8_t v) { return v == cPremiereEtiquette ? 255 : uint8_t(v - 1); }

constexpr int MaxBranches = 45;

} // namespace

TRouteurGrille::TRouteurGrille(std::vector<TPast>& Pastilles, std::vector<TSeg>& Segments, double LargeurPiste,
                               double DemiIsolement, bool Permettre45)
    : Pastilles(Pastilles), Segments(Segments), Largeur(LargeurPiste), DemiIso(DemiIsolement), Avec45(Permettre45)
{
}

bool TRouteurGrille::Allouer(int32_t ColonneMax, int32_t LigneMax)
{
    const int64_t c = int64_t(ColonneMax) + 1, r = int64_t(LigneMax) + 1;
    if (c < 3 || r < 3 || c * r > CellulesMaxRoutage) return false;
    try {
        Grille.assign(size_t(c * r), cLibre);
        // The wave list starts at the size a wave normally needs and grows
        // past it.
        Onde.clear();
        Onde.reserve(size_t(32 * std::max(c, r)));
        OndeSuivante.clear();
        OndeSuivante.reserve(Onde.capacity());
        Etiquetees.Vider();
        TuilesX = int32_t((c + TailleTuile - 1) / TailleTuile);
        TuilesY = int32_t((r + TailleTuile - 1) / TailleTuile);
        SegmentsTuile.assign(size_t(TuilesX) * size_t(TuilesY), {});
        MarqueTuile.assign(SegmentsTuile.size(), 0);
        DebutPastilles.clear();
        PastillesTuile.clear();
        TuilesDuReseau.clear();
        // The start side's flood has its marks allocated when first needed.
        VuInverse = {};
        for (auto* v : {&Branches, &Emis, &Retour, &Parcourues}) v->reserve(2 * MaxBranches + 8);
        Chemin.reserve(2 * MaxBranches + 8);
    } catch (const std::bad_alloc&) {
        Grille = {};
        SegmentsTuile = {};
        MarqueTuile = {};
        throw;
    }
    ncols = int32_t(c);
    nrows = int32_t(r);
    // The integer bounds of demi <= i <= ncols - 1 - demi, as the test is
    // written in InitialiserGrille.
    const double demi = Largeur / 2;
    auto premier = [](double v, int32_t n) { return v <= 0 ? 0 : !(v < n) ? n : int32_t(std::ceil(v)); };
    auto dernier = [](double v, int32_t n) { return !(v >= 0) ? -1 : v >= n - 1 ? n - 1 : int32_t(std::floor(v)); };
    LibreX0 = premier(demi, ncols);
    LibreX1 = dernier(ncols - 1 - demi, ncols);
    LibreY0 = premier(demi, nrows);
    LibreY1 = dernier(nrows - 1 - demi, nrows);
    Prete = false;
    ClipComplet();
    return true;
}

size_t TRouteurGrille::OctetsAlloues() const
{
    return Grille.capacity() +
           (Onde.capacity() + OndeSuivante.capacity() + Etiquetees.Cellules.capacity() + Inverse.capacity() +
            MarquesInverse_.Cellules.capacity()) *
               sizeof(uint32_t) +
           SegmentsTuile.capacity() * sizeof(std::vector<uint32_t>) +
           (MarqueTuile.capacity() + DebutPastilles.capacity() + PastillesTuile.capacity()) * sizeof(uint32_t) +
           VuInverse.capacity() * sizeof(uint64_t);
}

void TRouteurGrille::ClipComplet()
{
    ClipX0 = 0;
    ClipY0 = 0;
    ClipX1 = ncols - 1;
    ClipY1 = nrows - 1;
}

void TRouteurGrille::InitialiserLigne(int32_t j, int32_t x0, int32_t x1)
{
    if (x0 > x1) return;
    uint8_t* ligne = &Grille[size_t(j) * size_t(ncols)];
    if (j < LibreY0 || j > LibreY1 || LibreX0 > LibreX1) {
        std::memset(ligne + x0, cBloque, size_t(x1 - x0 + 1));
        return;
    }
    const int32_t a = std::clamp(LibreX0, x0, x1 + 1), b = std::clamp(LibreX1, x0 - 1, x1);
    if (a > x0) std::memset(ligne + x0, cBloque, size_t(a - x0));
    if (b >= a) std::memset(ligne + a, cLibre, size_t(b - a + 1));
    const int32_t c = std::max(a, b + 1);
    if (c <= x1) std::memset(ligne + c, cBloque, size_t(x1 - c + 1));
}

// Half a track along the edge is blocked: cell (i, j) is free when
// demi <= i <= ncols - 1 - demi and likewise for j.
void TRouteurGrille::InitialiserGrille()
{
    // The shared obstacle grid is gone: a later search builds it again.
    Prete = false;
    for (int32_t j = 0; j < nrows; ++j) InitialiserLigne(j, 0, ncols - 1);
}

void TRouteurGrille::FermerGrille()
{
    for (int32_t i = 0; i < ncols; ++i) {
        Cellule(i, 0) = cBloque;
        Cellule(i, nrows - 1) = cBloque;
    }
    for (int32_t j = 0; j < nrows; ++j) {
        Cellule(0, j) = cBloque;
        Cellule(ncols - 1, j) = cBloque;
    }
}

void TRouteurGrille::PeindreCellules(int64_t x0, int64_t x1, int64_t y0, int64_t y1, uint8_t Code)
{
    x0 = std::max<int64_t>({x0, 1, ClipX0});
    y0 = std::max<int64_t>({y0, 1, ClipY0});
    x1 = std::min<int64_t>({x1, ncols - 2, ClipX1});
    y1 = std::min<int64_t>({y1, nrows - 2, ClipY1});
    for (int64_t y = y0; y <= y1; ++y)
        for (int64_t x = x0; x <= x1; ++x) Cellule(int32_t(x), int32_t(y)) = Code;
}

void TRouteurGrille::PeindreDisque(int32_t i, int32_t j, uint8_t Code, double r)
{
    if (DansGrille(i, j) && DansClip(i, j)) Cellule(i, j) = Code;
    const int64_t R = std::max<int64_t>(0, Tronc(r));
    if (R == 0) return;
    const int64_t x0 = std::max<int64_t>({i - R, 1, ClipX0}), x1 = std::min<int64_t>({i + R, ncols - 2, ClipX1});
    const int64_t y0 = std::max<int64_t>({j - R, 1, ClipY0}), y1 = std::min<int64_t>({j + R, nrows - 2, ClipY1});
    const double r2 = r * r;
    for (int64_t y = y0; y <= y1; ++y)
        for (int64_t x = x0; x <= x1; ++x) {
            const double dx = double(x - i), dy = double(y - j);
            if (dx * dx + dy * dy < r2) Cellule(int32_t(x), int32_t(y)) = Code;
        }
}

void TRouteurGrille::PeindreRectangle(int32_t i, int32_t j, uint8_t Code, double hx, double hy)
{
    if (DansGrille(i, j) && DansClip(i, j)) Cellule(i, j) = Code;
    const int64_t ex = std::max<int64_t>(0, Tronc(hx - 0.01)), ey = std::max<int64_t>(0, Tronc(hy - 0.01));
    PeindreCellules(i - ex, i + ex, j - ey, j + ey, Code);
}

void TRouteurGrille::PeindreRectangleExcentre(int32_t i, int32_t j, uint8_t Code, double Gauche, double Droite,
                                              double Haut, double Bas)
{
    if (DansGrille(i, j) && DansClip(i, j)) Cellule(i, j) = Code;
    auto e = [](double v) { return std::max<int64_t>(0, Tronc(v - 0.01)); };
    PeindreCellules(i - e(Gauche), i + e(Droite), j - e(Haut), j + e(Bas), Code);
}

void TRouteurGrille::PeindrePastille(int32_t i, int32_t j, uint8_t Forme, uint8_t Code, double B, double A)
{
    switch (Forme) {
    case 0: PeindreDisque(i, j, Code, B); break;
    case 1: PeindreRectangle(i, j, Code, B, A); break;
    // Off-centre pads: the copper centre lies four fifths of the half size
    // from the reference point.
    case 7: PeindreRectangleExcentre(i, j, Code, B / 5, 9 * B / 5, A, A); break;
    case 8: PeindreRectangleExcentre(i, j, Code, 9 * B / 5, B / 5, A, A); break;
    case 9: PeindreRectangleExcentre(i, j, Code, B, B, 9 * A / 5, A / 5); break;
    case 10: PeindreRectangleExcentre(i, j, Code, B, B, A / 5, 9 * A / 5); break;
    default: break;
    }
}

void TRouteurGrille::PeindreSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, double r, uint8_t Code)
{
    // Minimum radii keep a blocking segment, even a one-cell diagonal, from
    // letting the wave slip between its cells.
    if (Code == cBloque && std::abs(int64_t(x1) - x2) == 1 && std::abs(int64_t(y1) - y2) == 1 && r < 1.1) r = 1.1;
    if (Code == cBloque && r < 0.8) r = 0.8;
    PeindreDisque(x1, y1, Code, r);
    PeindreDisque(x2, y2, Code, r);
    if (r < 0.2) r = 0.2;
    const int64_t k = Tronc(r) + 1;
    const double ddx = double(x2) - x1, ddy = double(y2) - y1;
    const double T = std::sqrt(ddx * ddx + ddy * ddy) * r - 0.01;
    auto proche = [&](int64_t x, int64_t y) {
        return std::abs(double(x - x1) * ddy - double(y - y1) * ddx) < T;
    };
    // Along the segment's main axis only the cells between its ends (the end
    // discs hold the ends), across it k cells on each side.
    const bool vertical = std::abs(ddy) > std::abs(ddx);
    const int64_t mx = vertical ? k : -1, my = vertical ? -1 : k;
    const int64_t xa = std::max<int64_t>({int64_t(std::min(x1, x2)) - mx, 1, ClipX0});
    const int64_t xb = std::min<int64_t>({int64_t(std::max(x1, x2)) + mx, ncols - 2, ClipX1});
    const int64_t ya = std::max<int64_t>({int64_t(std::min(y1, y2)) - my, 1, ClipY0});
    const int64_t yb = std::min<int64_t>({int64_t(std::max(y1, y2)) + my, nrows - 2, ClipY1});
    for (int64_t y = ya; y <= yb; ++y)
        for (int64_t x = xa; x <= xb; ++x)
            if (proche(x, y)) Cellule(int32_t(x), int32_t(y)) = Code;
}

// Records reaching outside the grid are painted clipped to it; only the pad
// being routed must lie inside, as the wave has to meet it.
TRouteurGrille::TPeinture TRouteurGrille::PeindreObstacles(size_t P)
{
    Prete = false;
    const double w = Largeur, c = DemiIso;
    const int32_t N = Pastilles[P].Reseau;
    for (const TSeg& s : Segments) {
        if (s.Reseau != N)
            PeindreSegment(s.x1, s.y1, s.x2, s.y2, s.DemiLargeur + c + w / 2, cBloque);
        else
            PeindreSegment(s.x1, s.y1, s.x2, s.y2, s.DemiLargeur - w / 2, cCible);
    }
    TPeinture resultat = pOk;
    for (size_t k = 0; k < Pastilles.size(); ++k) {
        const TPast& p = Pastilles[k];
        if (k == P) {
            if (!DansGrille(p.x, p.y)) return pHorsGrille;
            if (Cellule(p.x, p.y) == cCible) resultat = pDejaRelie;
            else Cellule(p.x, p.y) = cDepart;
        } else if (p.Reseau != N) {
            PeindrePastille(p.x, p.y, p.Forme, cBloque, p.DemiX + c + w / 2, p.DemiY + c + w / 2);
        } else if ((p.Etat == 1 || p.Etat == 255) && DansGrille(p.x, p.y)) {
            Cellule(p.x, p.y) = cCible;
        }
        if (resultat == pDejaRelie) return resultat;
    }
    FermerGrille();
    return pOk;
}

// A diagonal step passes half a cell from both cells beside it: with either
// of them blocked the track would graze the corner of the obstacle there.
bool TRouteurGrille::PasPermis(int32_t x, int32_t y, int32_t d) const
{
    if (!Diagonale(d)) return true;
    return Cellule(x + DX[d], y) != cBloque && Cellule(x, y + DY[d]) != cBloque;
}

// Every cell a straight or diagonal segment runs over is open, and none of its
// diagonal steps cuts a blocked corner.
bool TRouteurGrille::SegmentSur(TPoint2 a, TPoint2 b) const
{
    const int32_t ux = b.first - a.first, uy = b.second - a.second;
    const int32_t n = std::max(std::abs(ux), std::abs(uy));
    if (n == 0) return true;
    // Other slopes keep the old behaviour: they are not grid moves.
    if (ux != 0 && uy != 0 && std::abs(ux) != std::abs(uy)) return true;
    const int32_t sx = (ux > 0) - (ux < 0), sy = (uy > 0) - (uy < 0);
    int32_t d = 0;
    for (int32_t k = 1; k <= 8; ++k)
        if (DX[k] == sx && DY[k] == sy) d = k;
    int32_t x = a.first, y = a.second;
    for (int32_t k = 0; k < n; ++k) {
        if (!DansGrille(x, y) || !DansGrille(x + sx, y + sy)) return false;
        if (Cellule(x, y) == cBloque || !PasPermis(x, y, d)) return false;
        x += sx;
        y += sy;
    }
    return Cellule(x, y) != cBloque;
}

bool TRouteurGrille::CheminSur() const
{
    for (size_t k = 0; k + 1 < Chemin.size(); ++k)
        if (!SegmentSur(Chemin[k], Chemin[k + 1])) return false;
    return true;
}

bool TRouteurGrille::ChercherSources()
{
    Onde.clear();
    Depart = -1;
    bool depart = false;
    for (int32_t j = 1; j <= nrows - 2; ++j) {
        const size_t base = size_t(j) * size_t(ncols);
        const uint8_t* ligne = &Grille[base];
        for (int32_t i = 1; i <= ncols - 2; ++i) {
            if (ligne[i] == cCible) Onde.push_back(uint32_t(base + size_t(i)));
            else if (ligne[i] == cDepart && !depart) {
                depart = true;
                Depart = int64_t(base + size_t(i));
            }
        }
    }
    FinSources = Onde.size();
    return depart && !Onde.empty();
}

// The labels a wave writes do not depend on the order of its cells: a cell
// takes the label of the first step that reaches it. So the sources may be
// gathered in any order.
bool TRouteurGrille::PropagerOnde(uint8_t Etiquette)
{
    const int32_t nd = Avec45 ? 8 : 4;
    const int64_t n = ncols;
    const int64_t decalage[9] = {0,          DX[1] + DY[1] * n, DX[2] + DY[2] * n, DX[3] + DY[3] * n,
                                 DX[4] + DY[4] * n, DX[5] + DY[5] * n, DX[6] + DY[6] * n, DX[7] + DY[7] * n,
                                 DX[8] + DY[8] * n};
    uint8_t* g = Grille.data();
    bool rencontre = false;
    for (const uint32_t f : Onde) {
        const int64_t c = f;
        for (int32_t d = 1; d <= nd; ++d) {
            // A diagonal step may not graze a blocked corner.
            if (d >= 5 && (g[c + DX[d]] == cBloque || g[c + DY[d] * n] == cBloque)) continue;
            const int64_t v = c + decalage[d];
            if (g[v] == cDepart) {
                rencontre = true;
            } else if (g[v] == cLibre) {
                g[v] = Etiquette;
                OndeSuivante.push_back(uint32_t(v));
                Etiquetees.Noter(uint32_t(v));
            }
        }
    }
    return rencontre;
}

int32_t TRouteurGrille::LancerOnde()
{
    if (!ChercherSources()) return -1;
    return LancerOndeDepuisSources();
}

namespace {

// Wave cells before the start side's flood begins: a wave that meets its start
// soon never pays for it.
constexpr size_t SeuilFloodDepart = 8192;

} // namespace

// Walks Budget cells (at least a few) of the start side's flood. The moves are
// the wave's, and they are symmetric: a diagonal step is refused for the same
// two cells beside it both ways. So the wave can meet the start exactly when
// the flood from the start reaches a cell next to a target.
TRouteurGrille::TInverse TRouteurGrille::AvancerInverse(size_t Budget)
{
    const int32_t nd = Avec45 ? 8 : 4;
    const int64_t n = ncols;
    const uint8_t* g = Grille.data();
    Budget = std::max<size_t>(Budget, 64);
    // The flood's queue keeps only the cells still to walk: the marks are
    // listed apart.
    if (InverseLu >= 65536 && 2 * InverseLu >= Inverse.size()) {
        Inverse.erase(Inverse.begin(), Inverse.begin() + std::ptrdiff_t(InverseLu));
        InverseLu = 0;
    }
    for (; Budget > 0 && InverseLu < Inverse.size(); --Budget) {
        const int64_t c = Inverse[InverseLu++];
        for (int32_t d = 1; d <= nd; ++d) {
            if (d >= 5 && (g[c + DX[d]] == cBloque || g[c + DY[d] * n] == cBloque)) continue;
            const int64_t v = c + DX[d] + DY[d] * n;
            const uint8_t val = g[v];
            if (val == cCible) return iRelie;
            // Free before the wave: cells it has labelled since count too.
            if (val != cLibre && val < cPremiereEtiquette) continue;
            uint64_t& mot = VuInverse[size_t(v) / 64];
            const uint64_t bit = uint64_t(1) << (size_t(v) % 64);
            if (mot & bit) continue;
            mot |= bit;
            Inverse.push_back(uint32_t(v));
            MarquesInverse_.Noter(uint32_t(v));
        }
    }
    return InverseLu == Inverse.size() ? iIsole : iEnCours;
}

// The flood's marks, allocated by the first wave that needs them; without
// memory the wave simply runs alone.
bool TRouteurGrille::MarquesInverse()
{
    if (VuInverse.empty()) {
        try {
            VuInverse.assign((size_t(ncols) * size_t(nrows) + 63) / 64, 0);
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
    return true;
}

void TRouteurGrille::EffacerInverse()
{
    TMarques& m = MarquesInverse_;
    if (!m.Deborde) {
        for (uint32_t c : m.Cellules) VuInverse[c / 64] &= ~(uint64_t(1) << (c % 64));
    } else if (m.Min <= m.Max) {
        std::fill(VuInverse.begin() + std::ptrdiff_t(m.Min / 64), VuInverse.begin() + std::ptrdiff_t(m.Max / 64 + 1),
                  uint64_t(0));
    }
    m.Vider();
    Inverse.clear();
    InverseLu = 0;
}

void TRouteurGrille::EffacerEtiquettes()
{
    TMarques& m = Etiquetees;
    uint8_t* g = Grille.data();
    if (!m.Deborde) {
        for (uint32_t c : m.Cellules) g[c] = cLibre;
    } else {
        // Nothing else on the grid holds a label.
        for (size_t c = m.Min; c <= m.Max && m.Min <= m.Max; ++c)
            if (g[c] >= cPremiereEtiquette) g[c] = cLibre;
    }
    m.Vider();
}

int32_t TRouteurGrille::LancerOndeDepuisSources()
{
    uint8_t etiquette = cLibre;
    int32_t pas = 0;
    // The front that meets the start cell carries the label before the one
    // being written; the targets count as that label on the first step.
    uint8_t precedente = cCible;
    size_t etiquetees = 0;
    bool inverse = false, inverseLance = false;
    Etiquetees.Vider();
    EffacerInverse();
    for (;;) {
        etiquette = etiquette >= 255 ? cPremiereEtiquette : uint8_t(etiquette + 1);
        OndeSuivante.clear();
        const bool rencontre = PropagerOnde(etiquette);
        std::swap(Onde, OndeSuivante);
        if (rencontre) break;
        if (Onde.empty()) {
            EffacerInverse();
            return -1;
        }
        ++pas;
        precedente = etiquette;
        etiquetees += Onde.size();
        // A wave over a large grid runs for seconds: the window paints, and
        // Esc stops it, between its steps.
        if (m_arret && (*m_arret)() && m_arretable) {
            m_arreteOnde = true;
            EffacerInverse();
            return -1;
        }
        if (!inverseLance && Depart >= 0 && etiquetees > SeuilFloodDepart && MarquesInverse()) {
            inverse = inverseLance = true;
            VuInverse[size_t(Depart) / 64] |= uint64_t(1) << (size_t(Depart) % 64);
            Inverse.push_back(uint32_t(Depart));
            MarquesInverse_.Noter(uint32_t(Depart));
        }
        if (inverse) {
            // A quarter of the wave's last step: the flood costs little when
            // the wave does meet its start, and a walled-off start is known
            // after a few steps.
            const TInverse r = AvancerInverse(Onde.size() / 4);
            if (r == iIsole) {
                EffacerInverse();
                return -1;
            }
            if (r == iRelie) inverse = false;
        }
    }
    EffacerInverse();
    EtiquetteRencontre = precedente;
    return pas;
}

// One straight leg of the backtrace. The walk only steps to the label one wave
// step earlier, so a leg crossing the label wrap never turns away from the
// targets; the first step goes to the front that met the start cell, so the
// path is as short as the wave.
bool TRouteurGrille::ChercherBranche(int32_t x0, int32_t y0, bool Premiere, TBranche& Branche)
{
    const int32_t nd = Avec45 ? 8 : 4;
    int32_t compte[9] = {0};
    bool atteint[9] = {false};
    for (int32_t d = 1; d <= nd; ++d) {
        uint8_t cur = Cellule(x0, y0);
        uint8_t attendue = Premiere ? EtiquetteRencontre : Precedente(cur);
        int32_t x = x0, y = y0;
        for (;;) {
            if (!PasPermis(x, y, d)) break;
            x += DX[d];
            y += DY[d];
            const uint8_t v = Cellule(x, y);
            if (v == cCible) {
                atteint[d] = true;
                ++compte[d];
                break;
            }
            if (v < cPremiereEtiquette || v != attendue) break;
            ++compte[d];
            cur = v;
            attendue = Precedente(cur);
        }
    }
    int32_t choix = 0;
    for (int32_t d = 1; d <= nd; ++d)
        if (atteint[d] && (choix == 0 || compte[d] < compte[choix])) choix = d;
    const bool cible = choix != 0;
    if (!cible) {
        int32_t droit = 1;
        for (int32_t d = 2; d <= 4; ++d)
            if (compte[d] > compte[droit]) droit = d;
        choix = droit;
        if (Avec45) {
            int32_t diag = 5;
            for (int32_t d = 6; d <= 8; ++d)
                if (compte[d] > compte[diag]) diag = d;
            if (compte[diag] / 3.0 > compte[droit]) choix = diag;
        }
    }
    Branche = {x0 + DX[choix] * compte[choix], y0 + DY[choix] * compte[choix], choix, compte[choix]};
    return cible;
}

// Tries a straight cut of n (doubled units) across the corner C (doubled
// coordinates) between two perpendicular diagonals, largest first, over cells
// the wave reached. Returns the doubled length of the cut found.
bool TRouteurGrille::CouperCoin(int32_t Cx, int32_t Cy, int32_t Entree, int32_t Sortie, int32_t n,
                                int32_t& Longueur) const
{
    const int32_t s = Bissectrice(Entree, Sortie);
    if (s == 0) return false;
    if ((Cx + n) % 2 != 0) --n;
    for (; n > 0; n -= 2) {
        const int32_t sx = (Cx - DX[Entree] * n) / 2, sy = (Cy - DY[Entree] * n) / 2;
        bool libre = true;
        for (int32_t k = 1; k <= n && libre; ++k) {
            const int32_t x = sx + DX[s] * k, y = sy + DY[s] * k;
            if (!DansGrille(x, y)) libre = false;
            else {
                const uint8_t v = Cellule(x, y);
                libre = v == cDepart || v == cCible || v >= cPremiereEtiquette;
            }
        }
        if (libre) {
            Longueur = n;
            return true;
        }
    }
    return false;
}

// Points[0] is the start; Points[k] ends leg k with its direction and length.
// Returns the path's corners from the target end to the pad.
void TRouteurGrille::CompacterChemin()
{
    // Coordinates and lengths doubled, so that half cells can be held.
    using TEmis = TBranche;
    std::vector<TBranche>& P = Branches;
    const int32_t m = int32_t(P.size()) - 1;
    for (TBranche& b : P) b = {b.x * 2, b.y * 2, b.Direction, b.Longueur * 2};
    auto cheb = [](int32_t ax, int32_t ay, int32_t bx, int32_t by) {
        return std::max(std::abs(ax - bx), std::abs(ay - by));
    };

    // Diagonal, straight, diagonal with perpendicular diagonals: the two
    // diagonals meet at an apex instead.
    std::vector<TEmis>& E = Emis;
    E.clear();
    E.push_back(P[0]);
    int32_t k = 2;
    while (k < m) {
        if (Bissectrice(P[k - 1].Direction, P[k + 1].Direction) == P[k].Direction && P[k].Direction != 0) {
            const int32_t d = P[k - 1].Direction;
            TEmis q{P[k - 1].x + DX[d] * P[k].Longueur / 2, P[k - 1].y + DY[d] * P[k].Longueur / 2, d, 0};
            q.Longueur = cheb(q.x, q.y, E.back().x, E.back().y);
            E.push_back(q);
            P[k + 1].Longueur = cheb(q.x, q.y, P[k + 1].x, P[k + 1].y);
            k += 2;
        } else {
            E.push_back(P[k - 1]);
            k += 1;
        }
    }
    E.push_back(P[k - 1]);
    if (k == m) E.push_back(P[k]);

    // Corners between two diagonals are cut by a straight segment where the
    // wave reached; built backward from the target end.
    std::vector<TEmis>& F = Retour;
    F.clear();
    const int32_t n = int32_t(E.size()) - 1;
    F.push_back(E[n]);
    for (int32_t j = n - 1; j >= 0; --j) {
        const int32_t sortie = E[j + 1].Direction;
        int32_t r = 0;
        if (j != 0 && Diagonale(E[j].Direction) && Diagonale(sortie) &&
            CouperCoin(E[j].x, E[j].y, E[j].Direction, sortie, std::min(E[j].Longueur, E[j + 1].Longueur), r)) {
            const int32_t s = Bissectrice(E[j].Direction, sortie);
            if (r != E[j + 1].Longueur)
                F.push_back({E[j].x + DX[sortie] * r, E[j].y + DY[sortie] * r, sortie, 0});
            if (r != E[j].Longueur) {
                E[j].Longueur -= r;
                F.push_back({E[j].x - DX[E[j].Direction] * r, E[j].y - DY[E[j].Direction] * r, s, 0});
            } else {
                E[j].Direction = s; // the cut starts at the previous point
            }
        } else {
            F.push_back({E[j].x, E[j].y, sortie, 0});
        }
    }

    // Halved, without points in the middle of a straight run or repeated.
    std::vector<TPoint2>& R = Chemin;
    R.clear();
    for (const TEmis& e : F) {
        const std::pair<int32_t, int32_t> p{e.x / 2, e.y / 2};
        if (!R.empty() && R.back() == p) continue;
        if (R.size() >= 2) {
            const auto& a = R[R.size() - 2];
            const auto& b = R.back();
            const int64_t ux = b.first - a.first, uy = b.second - a.second;
            const int64_t vx = p.first - b.first, vy = p.second - b.second;
            if (ux * vy - uy * vx == 0 && ux * vx + uy * vy > 0) R.back() = p;
            else R.push_back(p);
        } else {
            R.push_back(p);
        }
    }
}

void TRouteurGrille::PeindreObstacleSegment(const TSeg& s)
{
    PeindreSegment(s.x1, s.y1, s.x2, s.y2, s.DemiLargeur + DemiIso + Largeur / 2, cBloque);
}

void TRouteurGrille::PeindreObstaclePastille(const TPast& p)
{
    const double e = DemiIso + Largeur / 2;
    PeindrePastille(p.x, p.y, p.Forme, cBloque, p.DemiX + e, p.DemiY + e);
}

namespace {

// The cells a record may paint lie within this many cells of its points
// (disc and band radii truncated, plus one, plus a margin).
int32_t PorteeRouteur(double r)
{
    if (!(r < 1e6)) return 1000000;
    return int32_t(std::max(0.0, std::trunc(r))) + 2;
}

} // namespace

void TRouteurGrille::AjouterTuile(uint32_t Tuile, int32_t Reseau)
{
    if (Reseau != 0) TuilesDuReseau[Reseau].push_back(Tuile);
}

void TRouteurGrille::EnregistrerSegment(size_t S)
{
    const TSeg& s = Segments[S];
    const double w = Largeur, c = DemiIso;
    const int32_t K = PorteeRouteur(std::max({s.DemiLargeur + c + w / 2, s.DemiLargeur - w / 2, 1.1}));
    const int64_t x0 = std::max<int64_t>(int64_t(std::min(s.x1, s.x2)) - K, 0);
    const int64_t x1 = std::min<int64_t>(int64_t(std::max(s.x1, s.x2)) + K, ncols - 1);
    const int64_t y0 = std::max<int64_t>(int64_t(std::min(s.y1, s.y2)) - K, 0);
    const int64_t y1 = std::min<int64_t>(int64_t(std::max(s.y1, s.y2)) + K, nrows - 1);
    if (x0 > x1 || y0 > y1) return;
    // A slanting record spans a box much larger than the band it paints: only
    // the tiles near its line are listed.
    const double ax = s.x1, ay = s.y1, ux = double(s.x2) - s.x1, uy = double(s.y2) - s.y1;
    const double l2 = ux * ux + uy * uy;
    const double portee = 2.0 * K + TailleTuile;
    for (int64_t ty = y0 / TailleTuile; ty <= y1 / TailleTuile; ++ty)
        for (int64_t tx = x0 / TailleTuile; tx <= x1 / TailleTuile; ++tx) {
            const double cx = double(tx * TailleTuile) + (TailleTuile - 1) / 2.0;
            const double cy = double(ty * TailleTuile) + (TailleTuile - 1) / 2.0;
            const double t = l2 > 0 ? std::clamp(((cx - ax) * ux + (cy - ay) * uy) / l2, 0.0, 1.0) : 0.0;
            const double dx = cx - (ax + t * ux), dy = cy - (ay + t * uy);
            if (dx * dx + dy * dy > portee * portee) continue;
            const uint32_t tuile = uint32_t(ty * TuilesX + tx);
            SegmentsTuile[tuile].push_back(uint32_t(S));
            AjouterTuile(tuile, s.Reseau);
        }
}

bool TRouteurGrille::TuilesDePastille(const TPast& p, int32_t& tx0, int32_t& tx1, int32_t& ty0, int32_t& ty1) const
{
    const double e = DemiIso + Largeur / 2;
    // Off-centre shapes reach nine fifths of the half size.
    const int32_t R = PorteeRouteur(std::max(p.DemiX + e, p.DemiY + e) * 9 / 5);
    const int64_t x0 = std::max<int64_t>(int64_t(p.x) - R, 0), x1 = std::min<int64_t>(int64_t(p.x) + R, ncols - 1);
    const int64_t y0 = std::max<int64_t>(int64_t(p.y) - R, 0), y1 = std::min<int64_t>(int64_t(p.y) + R, nrows - 1);
    if (x0 > x1 || y0 > y1) return false;
    tx0 = int32_t(x0 / TailleTuile);
    tx1 = int32_t(x1 / TailleTuile);
    ty0 = int32_t(y0 / TailleTuile);
    ty1 = int32_t(y1 / TailleTuile);
    return true;
}

void TRouteurGrille::Preparer()
{
    InitialiserGrille();
    ClipComplet();
    for (const TSeg& s : Segments) PeindreObstacleSegment(s);
    for (const TPast& p : Pastilles) PeindreObstaclePastille(p);
    FermerGrille();
    for (auto& t : SegmentsTuile) t.clear();
    TuilesDuReseau.clear();
    NumeroMax = 0;
    for (size_t k = 0; k < Segments.size(); ++k) {
        EnregistrerSegment(k);
        NumeroMax = std::max(NumeroMax, Segments[k].NumeroChemin);
    }
    // The pads' lists in one array: counted, then filled in pad order.
    DebutPastilles.assign(SegmentsTuile.size() + 1, 0);
    int32_t tx0 = 0, tx1 = 0, ty0 = 0, ty1 = 0;
    for (const TPast& p : Pastilles)
        if (TuilesDePastille(p, tx0, tx1, ty0, ty1))
            for (int32_t ty = ty0; ty <= ty1; ++ty)
                for (int32_t tx = tx0; tx <= tx1; ++tx) ++DebutPastilles[size_t(ty) * TuilesX + tx + 1];
    for (size_t t = 1; t < DebutPastilles.size(); ++t) DebutPastilles[t] += DebutPastilles[t - 1];
    PastillesTuile.resize(DebutPastilles.back());
    std::vector<uint32_t> suivant(DebutPastilles.begin(), DebutPastilles.end() - 1);
    for (size_t k = 0; k < Pastilles.size(); ++k)
        if (TuilesDePastille(Pastilles[k], tx0, tx1, ty0, ty1))
            for (int32_t ty = ty0; ty <= ty1; ++ty)
                for (int32_t tx = tx0; tx <= tx1; ++tx) {
                    const uint32_t tuile = uint32_t(ty * TuilesX + tx);
                    PastillesTuile[suivant[tuile]++] = uint32_t(k);
                    AjouterTuile(tuile, Pastilles[k].Reseau);
                }
    Prete = true;
}

// The tile is painted as a whole grid would be, in the same order, clipped
// to the tile: every record that reaches into it is listed there.
void TRouteurGrille::RejouerTuile(uint32_t Tuile, bool Commun, int32_t N, size_t P, bool& DejaRelie)
{
    const int32_t tx = int32_t(Tuile % uint32_t(TuilesX)), ty = int32_t(Tuile / uint32_t(TuilesX));
    ClipX0 = tx * TailleTuile;
    ClipY0 = ty * TailleTuile;
    ClipX1 = std::min(ClipX0 + TailleTuile, ncols) - 1;
    ClipY1 = std::min(ClipY0 + TailleTuile, nrows) - 1;
    for (int32_t j = ClipY0; j <= ClipY1; ++j) InitialiserLigne(j, ClipX0, ClipX1);
    const double w = Largeur, c = DemiIso;
    for (uint32_t k : SegmentsTuile[Tuile]) {
        const TSeg& s = Segments[k];
        if (Commun || s.Reseau != N) PeindreSegment(s.x1, s.y1, s.x2, s.y2, s.DemiLargeur + c + w / 2, cBloque);
        else PeindreSegment(s.x1, s.y1, s.x2, s.y2, s.DemiLargeur - w / 2, cCible);
    }
    for (uint32_t n = DebutPastilles[Tuile]; n < DebutPastilles[Tuile + 1]; ++n) {
        const uint32_t k = PastillesTuile[n];
        const TPast& p = Pastilles[k];
        if (!Commun && k == P) {
            if (DansClip(p.x, p.y)) {
                if (Cellule(p.x, p.y) == cCible) DejaRelie = true;
                else Cellule(p.x, p.y) = cDepart;
            }
        } else if (Commun || p.Reseau != N) {
            PeindreObstaclePastille(p);
        } else if ((p.Etat == 1 || p.Etat == 255) && DansGrille(p.x, p.y) && DansClip(p.x, p.y)) {
            Cellule(p.x, p.y) = cCible;
        }
    }
    // The outer ring, where the tile lies on it.
    for (int32_t j = ClipY0; j <= ClipY1; ++j)
        for (int32_t i = ClipX0; i <= ClipX1; ++i)
            if (i == 0 || j == 0 || i == ncols - 1 || j == nrows - 1) Cellule(i, j) = cBloque;
    ClipComplet();
}

// The shared grid holds every record as an obstacle. For one pad, only the
// tiles its net reaches into differ from it: they are repainted as the pad
// sees them, searched from, and repainted back, with the cells the wave
// labelled.
void TRouteurGrille::RouterUnePastille(size_t P)
{
    if (!Prete) Preparer();
    TPast& pad = Pastilles[P];
    if (!DansGrille(pad.x, pad.y)) {
        pad.Etat = 255;
        return;
    }
    const int32_t N = pad.Reseau;
    // The tiles of the net, once each.
    if (++Marque == 0) {
        std::fill(MarqueTuile.begin(), MarqueTuile.end(), 0);
        Marque = 1;
    }
    TuilesPastille.clear();
    if (auto it = TuilesDuReseau.find(N); it != TuilesDuReseau.end())
        for (uint32_t t : it->second)
            if (MarqueTuile[t] != Marque) {
                MarqueTuile[t] = Marque;
                TuilesPastille.push_back(t);
            }
    bool dejaRelie = false;
    for (uint32_t t : TuilesPastille) RejouerTuile(t, false, N, P, dejaRelie);

    bool cible = false;
    Onde.clear();
    FinSources = 0;
    if (!dejaRelie) {
        // The targets all lie in the net's tiles.
        for (uint32_t t : TuilesPastille) {
            const int32_t x0 = int32_t(t % uint32_t(TuilesX)) * TailleTuile;
            const int32_t y0 = int32_t(t / uint32_t(TuilesX)) * TailleTuile;
            const int32_t x1 = std::min(x0 + TailleTuile - 1, ncols - 2);
            const int32_t y1 = std::min(y0 + TailleTuile - 1, nrows - 2);
            for (int32_t j = std::max(y0, 1); j <= y1; ++j)
                for (int32_t i = std::max(x0, 1); i <= x1; ++i)
                    if (Cellule(i, j) == cCible) Onde.push_back(uint32_t(size_t(j) * size_t(ncols) + size_t(i)));
        }
        FinSources = Onde.size();
        Depart = int64_t(pad.y) * ncols + pad.x;
        if (!Onde.empty() && Cellule(pad.x, pad.y) == cDepart && LancerOndeDepuisSources() >= 0) cible = Tracer(P);
        // A wave stopped by Esc leaves its pad as it was.
        if (!m_arreteOnde) pad.Etat = cible ? 1 : 255;
    } else {
        pad.Etat = 1;
    }

    // Back to the shared grid: the labels outside the net's tiles were free
    // cells; the tiles are repainted, now with the new path.
    EffacerEtiquettes();
    Onde.clear();
    OndeSuivante.clear();
    const size_t avant = Segments.size();
    if (cible) {
        for (size_t k = 0; k + 1 < Chemin.size(); ++k)
            Segments.emplace_back(Chemin[k].first, Chemin[k + 1].first, Chemin[k].second, Chemin[k + 1].second,
                                  Largeur / 2, N, 1, NumeroMax + 1);
        if (Segments.size() > avant) ++NumeroMax;
        for (size_t k = avant; k < Segments.size(); ++k) EnregistrerSegment(k);
    }
    bool inutile = false;
    for (uint32_t t : TuilesPastille) RejouerTuile(t, true, 0, 0, inutile);
    for (size_t k = avant; k < Segments.size(); ++k) PeindreObstacleSegment(Segments[k]);
}

// The backtrace from the start cell and the path it gives, in Chemin.
// False when no leg reaches a target.
bool TRouteurGrille::Tracer(size_t P)
{
    const TPast& pad = Pastilles[P];
    std::vector<TBranche>& pts = Branches;
    pts.clear();
    pts.push_back({pad.x, pad.y, 0, 0});
    bool cible = false;
    for (int leg = 0; leg < MaxBranches && !cible; ++leg) {
        TBranche b{};
        cible = ChercherBranche(pts.back().x, pts.back().y, leg == 0, b);
        // A leg of length zero can only repeat itself.
        if (b.Longueur == 0) break;
        pts.push_back(b);
    }
    if (!cible) return false;
    std::vector<TPoint2>& chemin = Chemin;
    // The compaction moves diagonals off the cells the backtrace walked; when
    // that would bring a track too near an obstacle, the walked legs are kept.
    std::vector<TBranche>& legs = Parcourues;
    legs.assign(pts.begin(), pts.end());
    if (pts.size() > 2) CompacterChemin();
    if (pts.size() <= 2 || !CheminSur()) { // from the target end, like the compacted paths
        chemin.clear();
        for (size_t k = legs.size(); k-- > 0;) chemin.push_back({legs[k].x, legs[k].y});
    }
    return true;
}

bool TRouteurGrille::RouterPastilles(bool AfficherProgression, bool Arretable)
{
    if (!Prete) Preparer();
    // Nets sorted once: a net with a single pad has nothing to join.
    std::vector<int32_t> reseaux;
    reseaux.reserve(Pastilles.size());
    for (const TPast& p : Pastilles) reseaux.push_back(p.Reseau);
    std::sort(reseaux.begin(), reseaux.end());
    auto seul = [&](int32_t n) {
        auto [a, b] = std::equal_range(reseaux.begin(), reseaux.end(), n);
        return b - a < 2;
    };
    // A run that Esc may stop also looks at it within a long wave; a trial of
    // a series runs whole, as before.
    TArretPeriodique arret;
    m_arret = Arretable ? &arret : nullptr;
    m_arretable = Arretable;
    m_arreteOnde = false;
    bool arrete = false;
    for (size_t k = 0; k < Pastilles.size() && !arrete; ++k) {
        if (AfficherProgression) Progression().Inc();
        Progression().TraiterMessages();
        if (Arretable && ArretCalcul) {
            arrete = true;
            break;
        }
        TPast& p = Pastilles[k];
        if (p.Etat != 0 || p.Reseau == 0) continue;
        if (seul(p.Reseau)) p.Etat = 1;
        else RouterUnePastille(k);
        arrete = m_arreteOnde;
    }
    m_arret = nullptr;
    return !arrete;
}

bool RouterGrille(int32_t ColonneMax, int32_t LigneMax, std::vector<TPast>& Pastilles, std::vector<TSeg>& Segments,
                  double LargeurPiste, double DemiIsolement, bool AfficherProgression, bool Permettre45, bool* Arrete)
{
    if (Arrete) *Arrete = false;
    TRouteurGrille r(Pastilles, Segments, LargeurPiste, DemiIsolement, Permettre45);
    if (!r.Allouer(ColonneMax, LigneMax)) return false;
    if (!r.RouterPastilles(AfficherProgression, Arrete != nullptr)) *Arrete = true;
    return true;
}
