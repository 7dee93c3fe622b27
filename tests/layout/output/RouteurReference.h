#pragma once
// The maze router as it was when every pad repainted the whole grid: the
// reference the incremental router must match track for track.
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "foundation/Progression.h"
#include "layout/output/RouteurGrille.h"

namespace routeur_reference {

class TRouteurAvant {
public:
    TRouteurAvant(std::vector<TPast>& Pastilles, std::vector<TSeg>& Segments, double LargeurPiste,
                   double DemiIsolement, bool Permettre45);
    // False when the grid is refused (too large, no memory).
    bool Allouer(int32_t ColonneMax, int32_t LigneMax);

    void InitialiserGrille();
    void FermerGrille();
    void PeindreDisque(int32_t i, int32_t j, uint8_t Code, double r);
    void PeindreRectangle(int32_t i, int32_t j, uint8_t Code, double hx, double hy);
    void PeindreRectangleExcentre(int32_t i, int32_t j, uint8_t Code, double Gauche, double Droite, double Haut,
                                  double Bas);
    void PeindrePastille(int32_t i, int32_t j, uint8_t Forme, uint8_t Code, double B, double A);
    void PeindreSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, double r, uint8_t Code);

    enum TPeinture { pOk, pDejaRelie, pHorsGrille };
    TPeinture PeindreObstacles(size_t P);

    bool ChercherSources();
    // Number of wave steps, -1 when the start cell was not met.
    int32_t LancerOnde();
    void RouterUnePastille(size_t P);
    void RouterPastilles(bool AfficherProgression);

    bool DansGrille(int64_t x, int64_t y) const { return x >= 0 && y >= 0 && x < ncols && y < nrows; }
    uint8_t& Cellule(int32_t x, int32_t y) { return Grille[size_t(y) * size_t(ncols) + size_t(x)]; }
    uint8_t Cellule(int32_t x, int32_t y) const { return Grille[size_t(y) * size_t(ncols) + size_t(x)]; }

    // Bytes held by the grid and the frontiers (the benchmark reports them).
    size_t OctetsAlloues() const;

    int32_t ncols = 0, nrows = 0;

private:
    struct TBranche {
        int32_t x, y, Direction, Longueur;
    };
    using TPoint2 = std::pair<int32_t, int32_t>;
    bool PropagerOnde(const std::vector<int32_t>& DeX, const std::vector<int32_t>& DeY, std::vector<int32_t>& VersX,
                      std::vector<int32_t>& VersY, uint8_t Etiquette);
    bool ChercherBranche(int32_t x0, int32_t y0, bool Premiere, TBranche& Branche);
    bool PasPermis(int32_t x, int32_t y, int32_t d) const;
    bool SegmentSur(TPoint2 a, TPoint2 b) const;
    bool CheminSur() const;
    bool CouperCoin(int32_t Cx, int32_t Cy, int32_t Entree, int32_t Sortie, int32_t n, int32_t& Longueur) const;
    // Fills Chemin from Branches.
    void CompacterChemin();
    void PeindreCellules(int64_t x0, int64_t x1, int64_t y0, int64_t y1, uint8_t Code);

    std::vector<TPast>& Pastilles;
    std::vector<TSeg>& Segments;
    double Largeur, DemiIso;
    bool Avec45;
    std::vector<uint8_t> Grille;
    std::vector<int32_t> FrontAX, FrontAY, FrontBX, FrontBY;
    int32_t DepartX = 0, DepartY = 0;
    uint8_t EtiquetteRencontre = 0; // label of the front that met the start cell
    // Work lists of one path, kept from pad to pad so that a run allocates
    // only once.
    std::vector<TBranche> Branches, Emis, Retour, Parcourues;
    std::vector<TPoint2> Chemin;
};

// Directions 1..8 (index 0 unused).
constexpr int32_t DXAvant[9] = {0, 1, -1, 0, 0, 1, 1, -1, -1};
constexpr int32_t DYAvant[9] = {0, 0, 0, -1, 1, 1, -1, 1, -1};

// The straight direction between two perpendicular diagonals, else 0.
inline int32_t Bissectrice(int32_t a, int32_t b)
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

inline bool Diagonale(int32_t d) { return d >= 5 && d <= 8; }

inline int64_t Tronc(double v) { return int64_t(std::trunc(v)); }

// The label reached one wave step before this one.
inline uint8_t Precedente(uint8_t v) { return v == cPremiereEtiquette ? 255 : uint8_t(v - 1); }

constexpr int MaxBranchesAvant = 45;

inline TRouteurAvant::TRouteurAvant(std::vector<TPast>& Pastilles, std::vector<TSeg>& Segments, double LargeurPiste,
                               double DemiIsolement, bool Permettre45)
    : Pastilles(Pastilles), Segments(Segments), Largeur(LargeurPiste), DemiIso(DemiIsolement), Avec45(Permettre45)
{
}

inline bool TRouteurAvant::Allouer(int32_t ColonneMax, int32_t LigneMax)
{
    const int64_t c = int64_t(ColonneMax) + 1, r = int64_t(LigneMax) + 1;
    if (c < 3 || r < 3 || c * r > CellulesMaxRoutage) return false;
    try {
        Grille.assign(size_t(c * r), cLibre);
        // Fronts start at the size a wave normally needs and grow past it.
        const size_t f = size_t(32 * std::max(c, r));
        for (auto* v : {&FrontAX, &FrontAY, &FrontBX, &FrontBY}) {
            v->clear();
            v->reserve(f);
        }
        for (auto* v : {&Branches, &Emis, &Retour, &Parcourues}) v->reserve(2 * MaxBranchesAvant + 8);
        Chemin.reserve(2 * MaxBranchesAvant + 8);
    } catch (const std::bad_alloc&) {
        Grille = {};
        return false;
    }
    ncols = int32_t(c);
    nrows = int32_t(r);
    return true;
}

inline size_t TRouteurAvant::OctetsAlloues() const
{
    return Grille.capacity() +
           (FrontAX.capacity() + FrontAY.capacity() + FrontBX.capacity() + FrontBY.capacity()) * sizeof(int32_t);
}

inline void TRouteurAvant::InitialiserGrille()
{
    const double demi = Largeur / 2;
    for (int32_t j = 0; j < nrows; ++j) {
        const bool ligneLibre = demi <= j && j <= nrows - 1 - demi;
        uint8_t* ligne = &Grille[size_t(j) * size_t(ncols)];
        for (int32_t i = 0; i < ncols; ++i)
            ligne[i] = (ligneLibre && demi <= i && i <= ncols - 1 - demi) ? cLibre : cBloque;
    }
}

inline void TRouteurAvant::FermerGrille()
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

inline void TRouteurAvant::PeindreCellules(int64_t x0, int64_t x1, int64_t y0, int64_t y1, uint8_t Code)
{
    x0 = std::max<int64_t>(x0, 1);
    y0 = std::max<int64_t>(y0, 1);
    x1 = std::min<int64_t>(x1, ncols - 2);
    y1 = std::min<int64_t>(y1, nrows - 2);
    for (int64_t y = y0; y <= y1; ++y)
        for (int64_t x = x0; x <= x1; ++x) Cellule(int32_t(x), int32_t(y)) = Code;
}

inline void TRouteurAvant::PeindreDisque(int32_t i, int32_t j, uint8_t Code, double r)
{
    if (DansGrille(i, j)) Cellule(i, j) = Code;
    const int64_t R = std::max<int64_t>(0, Tronc(r));
    if (R == 0) return;
    const int64_t x0 = std::max<int64_t>(i - R, 1), x1 = std::min<int64_t>(i + R, ncols - 2);
    const int64_t y0 = std::max<int64_t>(j - R, 1), y1 = std::min<int64_t>(j + R, nrows - 2);
    const double r2 = r * r;
    for (int64_t y = y0; y <= y1; ++y)
        for (int64_t x = x0; x <= x1; ++x) {
            const double dx = double(x - i), dy = double(y - j);
            if (dx * dx + dy * dy < r2) Cellule(int32_t(x), int32_t(y)) = Code;
        }
}

inline void TRouteurAvant::PeindreRectangle(int32_t i, int32_t j, uint8_t Code, double hx, double hy)
{
    if (DansGrille(i, j)) Cellule(i, j) = Code;
    const int64_t ex = std::max<int64_t>(0, Tronc(hx - 0.01)), ey = std::max<int64_t>(0, Tronc(hy - 0.01));
    PeindreCellules(i - ex, i + ex, j - ey, j + ey, Code);
}

inline void TRouteurAvant::PeindreRectangleExcentre(int32_t i, int32_t j, uint8_t Code, double Gauche, double Droite,
                                              double Haut, double Bas)
{
    if (DansGrille(i, j)) Cellule(i, j) = Code;
    auto e = [](double v) { return std::max<int64_t>(0, Tronc(v - 0.01)); };
    PeindreCellules(i - e(Gauche), i + e(Droite), j - e(Haut), j + e(Bas), Code);
}

inline void TRouteurAvant::PeindrePastille(int32_t i, int32_t j, uint8_t Forme, uint8_t Code, double B, double A)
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

inline void TRouteurAvant::PeindreSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2, double r, uint8_t Code)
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
    if (std::abs(ddy) > std::abs(ddx)) {
        const int64_t ya = std::max<int64_t>(std::min(y1, y2) + 1, 1);
        const int64_t yb = std::min<int64_t>(std::max(y1, y2) - 1, nrows - 2);
        const int64_t xa = std::max<int64_t>(int64_t(std::min(x1, x2)) - k, 1);
        const int64_t xb = std::min<int64_t>(int64_t(std::max(x1, x2)) + k, ncols - 2);
        for (int64_t y = ya; y <= yb; ++y)
            for (int64_t x = xa; x <= xb; ++x)
                if (proche(x, y)) Cellule(int32_t(x), int32_t(y)) = Code;
    } else {
        const int64_t xa = std::max<int64_t>(std::min(x1, x2) + 1, 1);
        const int64_t xb = std::min<int64_t>(std::max(x1, x2) - 1, ncols - 2);
        const int64_t ya = std::max<int64_t>(int64_t(std::min(y1, y2)) - k, 1);
        const int64_t yb = std::min<int64_t>(int64_t(std::max(y1, y2)) + k, nrows - 2);
        for (int64_t x = xa; x <= xb; ++x)
            for (int64_t y = ya; y <= yb; ++y)
                if (proche(x, y)) Cellule(int32_t(x), int32_t(y)) = Code;
    }
}

// Records reaching outside the grid are painted clipped to it; only the pad
// being routed must lie inside, as the wave has to meet it.
inline TRouteurAvant::TPeinture TRouteurAvant::PeindreObstacles(size_t P)
{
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
inline bool TRouteurAvant::PasPermis(int32_t x, int32_t y, int32_t d) const
{
    if (!Diagonale(d)) return true;
    return Cellule(x + DXAvant[d], y) != cBloque && Cellule(x, y + DYAvant[d]) != cBloque;
}

// Every cell a straight or diagonal segment runs over is open, and none of its
// diagonal steps cuts a blocked corner.
inline bool TRouteurAvant::SegmentSur(TPoint2 a, TPoint2 b) const
{
    const int32_t ux = b.first - a.first, uy = b.second - a.second;
    const int32_t n = std::max(std::abs(ux), std::abs(uy));
    if (n == 0) return true;
    // Other slopes keep the old behaviour: they are not grid moves.
    if (ux != 0 && uy != 0 && std::abs(ux) != std::abs(uy)) return true;
    const int32_t sx = (ux > 0) - (ux < 0), sy = (uy > 0) - (uy < 0);
    int32_t d = 0;
    for (int32_t k = 1; k <= 8; ++k)
        if (DXAvant[k] == sx && DYAvant[k] == sy) d = k;
    int32_t x = a.first, y = a.second;
    for (int32_t k = 0; k < n; ++k) {
        if (!DansGrille(x, y) || !DansGrille(x + sx, y + sy)) return false;
        if (Cellule(x, y) == cBloque || !PasPermis(x, y, d)) return false;
        x += sx;
        y += sy;
    }
    return Cellule(x, y) != cBloque;
}

inline bool TRouteurAvant::CheminSur() const
{
    for (size_t k = 0; k + 1 < Chemin.size(); ++k)
        if (!SegmentSur(Chemin[k], Chemin[k + 1])) return false;
    return true;
}

inline bool TRouteurAvant::ChercherSources()
{
    FrontAX.clear();
    FrontAY.clear();
    bool depart = false;
    for (int32_t j = 1; j <= nrows - 2; ++j) {
        const uint8_t* ligne = &Grille[size_t(j) * size_t(ncols)];
        for (int32_t i = 1; i <= ncols - 2; ++i) {
            if (ligne[i] == cCible) {
                FrontAX.push_back(i);
                FrontAY.push_back(j);
            } else if (ligne[i] == cDepart) {
                depart = true;
            }
        }
    }
    return depart && !FrontAX.empty();
}

inline bool TRouteurAvant::PropagerOnde(const std::vector<int32_t>& DeX, const std::vector<int32_t>& DeY,
                                  std::vector<int32_t>& VersX, std::vector<int32_t>& VersY, uint8_t Etiquette)
{
    VersX.clear();
    VersY.clear();
    const int32_t nd = Avec45 ? 8 : 4;
    bool rencontre = false;
    for (size_t f = 0; f < DeX.size(); ++f) {
        for (int32_t d = 1; d <= nd; ++d) {
            if (!PasPermis(DeX[f], DeY[f], d)) continue;
            const int32_t x = DeX[f] + DXAvant[d], y = DeY[f] + DYAvant[d];
            uint8_t& v = Cellule(x, y);
            if (v == cDepart) {
                rencontre = true;
            } else if (v == cLibre) {
                v = Etiquette;
                VersX.push_back(x);
                VersY.push_back(y);
            }
        }
    }
    return rencontre;
}

inline int32_t TRouteurAvant::LancerOnde()
{
    if (!ChercherSources()) return -1;
    uint8_t etiquette = cLibre;
    int32_t pas = 0;
    auto suivante = [&] { etiquette = etiquette >= 255 ? cPremiereEtiquette : uint8_t(etiquette + 1); };
    // The front that meets the start cell carries the label before the one
    // being written; the targets count as that label on the first step.
    uint8_t precedente = cCible;
    for (;;) {
        suivante();
        if (PropagerOnde(FrontAX, FrontAY, FrontBX, FrontBY, etiquette)) break;
        if (FrontBX.empty()) return -1;
        ++pas;
        precedente = etiquette;
        suivante();
        if (PropagerOnde(FrontBX, FrontBY, FrontAX, FrontAY, etiquette)) break;
        if (FrontAX.empty()) return -1;
        ++pas;
        precedente = etiquette;
    }
    EtiquetteRencontre = precedente;
    return pas;
}

// One straight leg of the backtrace. The walk only steps to the label one wave
// step earlier, so a leg crossing the label wrap never turns away from the
// targets; the first step goes to the front that met the start cell, so the
// path is as short as the wave.
inline bool TRouteurAvant::ChercherBranche(int32_t x0, int32_t y0, bool Premiere, TBranche& Branche)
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
            x += DXAvant[d];
            y += DYAvant[d];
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
    Branche = {x0 + DXAvant[choix] * compte[choix], y0 + DYAvant[choix] * compte[choix], choix, compte[choix]};
    return cible;
}

// Tries a straight cut of n (doubled units) across the corner C (doubled
// coordinates) between two perpendicular diagonals, largest first, over cells
// the wave reached. Returns the doubled length of the cut found.
inline bool TRouteurAvant::CouperCoin(int32_t Cx, int32_t Cy, int32_t Entree, int32_t Sortie, int32_t n,
                                int32_t& Longueur) const
{
    const int32_t s = Bissectrice(Entree, Sortie);
    if (s == 0) return false;
    if ((Cx + n) % 2 != 0) --n;
    for (; n > 0; n -= 2) {
        const int32_t sx = (Cx - DXAvant[Entree] * n) / 2, sy = (Cy - DYAvant[Entree] * n) / 2;
        bool libre = true;
        for (int32_t k = 1; k <= n && libre; ++k) {
            const int32_t x = sx + DXAvant[s] * k, y = sy + DYAvant[s] * k;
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
inline void TRouteurAvant::CompacterChemin()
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
            TEmis q{P[k - 1].x + DXAvant[d] * P[k].Longueur / 2, P[k - 1].y + DYAvant[d] * P[k].Longueur / 2, d, 0};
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
                F.push_back({E[j].x + DXAvant[sortie] * r, E[j].y + DYAvant[sortie] * r, sortie, 0});
            if (r != E[j].Longueur) {
                E[j].Longueur -= r;
                F.push_back({E[j].x - DXAvant[E[j].Direction] * r, E[j].y - DYAvant[E[j].Direction] * r, s, 0});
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

inline void TRouteurAvant::RouterUnePastille(size_t P)
{
    TPast& pad = Pastilles[P];
    InitialiserGrille();
    switch (PeindreObstacles(P)) {
    case pHorsGrille: pad.Etat = 255; return;
    case pDejaRelie: pad.Etat = 1; return;
    case pOk: break;
    }
    if (LancerOnde() < 0) {
        pad.Etat = 255;
        return;
    }
    std::vector<TBranche>& pts = Branches;
    pts.clear();
    pts.push_back({pad.x, pad.y, 0, 0});
    bool cible = false;
    for (int leg = 0; leg < MaxBranchesAvant && !cible; ++leg) {
        TBranche b{};
        cible = ChercherBranche(pts.back().x, pts.back().y, leg == 0, b);
        // A leg of length zero can only repeat itself.
        if (b.Longueur == 0) break;
        pts.push_back(b);
    }
    if (!cible) {
        pad.Etat = 255;
        return;
    }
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
    int32_t numero = 0;
    for (const TSeg& s : Segments) numero = std::max(numero, s.NumeroChemin);
    ++numero;
    for (size_t k = 0; k + 1 < chemin.size(); ++k)
        Segments.emplace_back(chemin[k].first, chemin[k + 1].first, chemin[k].second, chemin[k + 1].second,
                              Largeur / 2, pad.Reseau, 1, numero);
    pad.Etat = 1;
}

inline void TRouteurAvant::RouterPastilles(bool AfficherProgression)
{
    // Nets sorted once: a net with a single pad has nothing to join.
    std::vector<int32_t> reseaux;
    reseaux.reserve(Pastilles.size());
    for (const TPast& p : Pastilles) reseaux.push_back(p.Reseau);
    std::sort(reseaux.begin(), reseaux.end());
    auto seul = [&](int32_t n) {
        auto [a, b] = std::equal_range(reseaux.begin(), reseaux.end(), n);
        return b - a < 2;
    };
    for (size_t k = 0; k < Pastilles.size(); ++k) {
        if (AfficherProgression) Progression().Inc();
        Progression().TraiterMessages();
        TPast& p = Pastilles[k];
        if (p.Etat != 0 || p.Reseau == 0) continue;
        if (seul(p.Reseau)) p.Etat = 1;
        else RouterUnePastille(k);
    }
}

inline bool RouterGrilleAvant(int32_t ColonneMax, int32_t LigneMax, std::vector<TPast>& Pastilles, std::vector<TSeg>& Segments,
                  double LargeurPiste, double DemiIsolement, bool AfficherProgression, bool Permettre45)
{
    TRouteurAvant r(Pastilles, Segments, LargeurPiste, DemiIsolement, Permettre45);
    if (!r.Allouer(ColonneMax, LigneMax)) return false;
    r.RouterPastilles(AfficherProgression);
    return true;
}

} // namespace routeur_reference
