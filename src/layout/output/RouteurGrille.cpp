#include "layout/output/RouteurGrille.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <new>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
        // The start side's flood and the squares of a long wave have their
        // bits allocated when first needed.
        Carres = {};
        CarresEtiquetes.clear();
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
    size_t carres = Carres.capacity() * sizeof(TBitsCarre) + CarresEtiquetes.capacity() * sizeof(uint32_t) +
                    CarresAtteints.capacity() * sizeof(TCarre);
    for (const auto* v : {&FrontCarres, &FrontCarresSuivant, &FrontInverse, &FrontInverseSuivant})
        carres += v->capacity() * sizeof(TCarreFront);
    return Grille.capacity() +
           (Onde.capacity() + OndeSuivante.capacity() + Etiquetees.Cellules.capacity()) * sizeof(uint32_t) +
           SegmentsTuile.capacity() * sizeof(std::vector<uint32_t>) +
           (MarqueTuile.capacity() + DebutPastilles.capacity() + PastillesTuile.capacity()) * sizeof(uint32_t) +
           carres;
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

namespace {

// The 3 x 3 cells around a cell, read as four bytes of each of its three rows
// (x - 1 to x + 2, the row below from x - 2 and moved into place): bit
// 4 * row + column, the row above first. A cell of the wave is never on the
// grid's blocked ring, so the reads stay in the grid.
struct TVoisinage {
    uint32_t Libre, Bloque, Depart;
};

inline uint32_t Lire4(const uint8_t* p)
{
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline TVoisinage LireVoisinage(const uint8_t* g, int64_t c, int64_t n)
{
    TVoisinage r;
#if defined(__SSE2__)
    const __m128i v = _mm_setr_epi32(int(Lire4(g + c - n - 1)), int(Lire4(g + c - 1)), int(Lire4(g + c + n - 2)), 0);
    auto placer = [](int m) { return (uint32_t(m) & 0xff) | (uint32_t(m) >> 1 & 0x700); };
    r.Libre = placer(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(char(cLibre)))));
    r.Bloque = placer(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(char(cBloque)))));
    r.Depart = placer(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(char(cDepart)))));
#else
    r = {0, 0, 0};
    for (int ligne = 0; ligne < 3; ++ligne)
        for (int colonne = 0; colonne < (ligne == 2 ? 3 : 4); ++colonne) {
            const uint8_t b = g[c + (ligne - 1) * n + colonne - 1];
            const uint32_t bit = uint32_t(1) << (4 * ligne + colonne);
            r.Libre |= b == cLibre ? bit : 0;
            r.Bloque |= b == cBloque ? bit : 0;
            r.Depart |= b == cDepart ? bit : 0;
        }
#endif
    return r;
}

// The bits of the neighbours a step may reach: the four straight ones, and
// with Avec45 each diagonal whose two cells beside it are not blocked (a
// diagonal step may not graze a blocked corner).
inline uint32_t Permis(uint32_t Bloque, bool Avec45)
{
    constexpr uint32_t droits = (1u << 1) | (1u << 4) | (1u << 6) | (1u << 9);
    if (!Avec45) return droits;
    const uint32_t ouvert = ~Bloque;
    const uint32_t haut = ouvert >> 1 & 1, gauche = ouvert >> 4 & 1, droite = ouvert >> 6 & 1, bas = ouvert >> 9 & 1;
    return droits | (gauche & haut) << 0 | (droite & haut) << 2 | (gauche & bas) << 8 | (droite & bas) << 10;
}

// The offset of each neighbour bit from the centre cell, for a row of N.
struct TDecalages {
    int64_t d[12];
    explicit TDecalages(int64_t n)
    {
        for (int b = 0; b < 12; ++b) d[b] = (b / 4 - 1) * n + (b % 4 - 1);
    }
};

} // namespace

void TRouteurGrille::TMarques::NoterTout(const uint32_t* c, size_t N)
{
    if (N == 0) return;
    const auto [a, b] = std::minmax_element(c, c + N);
    Min = std::min(Min, *a);
    Max = std::max(Max, *b);
    if (Deborde) return;
    if (N > MarquesListeesMax - Cellules.size()) {
        Deborde = true;
        return;
    }
    if (Cellules.size() + N > Cellules.capacity())
        Cellules.reserve(std::min(MarquesListeesMax, std::max(2 * Cellules.capacity(), Cellules.size() + N)));
    Cellules.insert(Cellules.end(), c, c + N);
}

// The labels a wave writes do not depend on the order of its cells: a cell
// takes the label of the first step that reaches it. So the sources may be
// gathered in any order, and the neighbours of a cell taken in any order.
bool TRouteurGrille::PropagerOnde(uint8_t Etiquette)
{
    const TDecalages decalage(ncols);
    uint8_t* g = Grille.data();
    uint32_t rencontre = 0;
    Travail_.Cellules += Onde.size();
    for (const uint32_t f : Onde) {
        const int64_t c = f;
        const TVoisinage v = LireVoisinage(g, c, ncols);
        const uint32_t permis = Permis(v.Bloque, Avec45);
        rencontre |= permis & v.Depart;
        for (uint32_t nouveaux = permis & v.Libre; nouveaux != 0; nouveaux &= nouveaux - 1) {
            const int64_t w = c + decalage.d[std::countr_zero(nouveaux)];
            g[w] = Etiquette;
            OndeSuivante.push_back(uint32_t(w));
        }
    }
    Etiquetees.NoterTout(OndeSuivante.data(), OndeSuivante.size());
    return rencontre != 0;
}

namespace {

constexpr uint64_t Colonne0 = 0x0101010101010101ull, Colonne7 = 0x8080808080808080ull;

// Eight bits to eight bytes, each 0xff where its bit is set.
struct TOctetsDeBits {
    uint64_t v[256];
    constexpr TOctetsDeBits() : v()
    {
        for (int m = 0; m < 256; ++m)
            for (int b = 0; b < 8; ++b)
                if (m >> b & 1) v[m] |= uint64_t(0xff) << (8 * b);
    }
};
constexpr TOctetsDeBits OctetsDeBits;

// The bits of a row of eight bytes equal to b.
inline uint32_t BitsEgaux(uint64_t ligne, uint8_t b)
{
    const uint64_t x = ligne ^ (uint64_t(b) * 0x0101010101010101ull);
    // High bit of each byte set when the byte is zero, without carries.
    const uint64_t z = ~(((x & 0x7f7f7f7f7f7f7f7full) + 0x7f7f7f7f7f7f7f7full) | x) & 0x8080808080808080ull;
    return uint32_t((z >> 7) * 0x0102040810204080ull >> 56);
}

// The set bits of v (std::popcount is a library call without the
// instruction set that has it).
inline uint32_t Compter(uint64_t v)
{
    v = v - ((v >> 1) & 0x5555555555555555ull);
    v = (v & 0x3333333333333333ull) + ((v >> 2) & 0x3333333333333333ull);
    v = (v + (v >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return uint32_t((v * 0x0101010101010101ull) >> 56);
}

} // namespace

bool TRouteurGrille::PreparerCarres()
{
    if (!Carres.empty()) return true;
    try {
        CarresX = (ncols + 7) / 8;
        CarresY = (nrows + 7) / 8;
        const size_t n = size_t(CarresX) * size_t(CarresY);
        Carres.assign(n, TBitsCarre{});
    } catch (const std::bad_alloc&) {
        Carres = {};
        return false;
    }
    GenerationCarres = 0;
    return true;
}

void TRouteurGrille::ChargerCarre(uint32_t k)
{
    Carres[k].Lu = GenerationCarres;
    const int32_t x0 = int32_t(k % uint32_t(CarresX)) * 8, y0 = int32_t(k / uint32_t(CarresX)) * 8;
    const int32_t largeur = std::min(8, ncols - x0);
    const uint32_t valides = (1u << largeur) - 1;
    uint64_t ouvert = 0, libre = 0, cible = 0;
    for (int32_t r = 0; r < 8 && y0 + r < nrows; ++r) {
        // A square at the right edge reads only its own columns.
        uint64_t ligne = 0;
        const uint8_t* p = &Grille[size_t(y0 + r) * size_t(ncols) + size_t(x0)];
        if (largeur == 8) std::memcpy(&ligne, p, 8);
        else std::memcpy(&ligne, p, size_t(largeur));
        ouvert |= uint64_t(~BitsEgaux(ligne, cBloque) & valides) << (8 * r);
        libre |= uint64_t(BitsEgaux(ligne, cLibre) & valides) << (8 * r);
        cible |= uint64_t(BitsEgaux(ligne, cCible) & valides) << (8 * r);
    }
    Carres[k].Ouvert = ouvert;
    Carres[k].Libre = libre;
    Carres[k].Cible = cible;
    Carres[k].VuInverse = 0;
}

// The wave's front, cell by cell until now, as squares.
void TRouteurGrille::PasserEnCarres()
{
    if (++GenerationCarres == 0) {
        for (TBitsCarre& c : Carres) c.Lu = c.Etiquete = 0;
        GenerationCarres = 1;
    }
    FrontCarres.clear();
    CarresAtteints.clear();
    for (const uint32_t c : Onde) {
        const uint32_t x = c % uint32_t(ncols), y = c / uint32_t(ncols);
        const TCarre q{(y / 8) * uint32_t(CarresX) + x / 8, x / 8, y / 8};
        if (Carres[q.k].Atteint == 0) CarresAtteints.push_back(q);
        Carres[q.k].Atteint |= uint64_t(1) << ((y % 8) * 8 + x % 8);
    }
    for (const TCarre& q : CarresAtteints) {
        FrontCarres.push_back({q, Carres[q.k].Atteint});
        Carres[q.k].Atteint = 0;
    }
    CarresAtteints.clear();
    if (Depart >= 0) {
        const uint32_t x = uint32_t(Depart % ncols), y = uint32_t(Depart / ncols);
        CarreDepart = {(y / 8) * uint32_t(CarresX) + x / 8, x / 8, y / 8};
        BitDepart = uint64_t(1) << ((y % 8) * 8 + x % 8);
    } else {
        BitDepart = 0;
    }
}

void TRouteurGrille::Etaler(const std::vector<TCarreFront>& Front)
{
    const uint32_t X = uint32_t(CarresX), Y = uint32_t(CarresY);
    Travail_.Carres += Front.size();
    auto ouvert = [&](uint32_t tx, uint32_t ty) -> uint64_t {
        if (tx >= X || ty >= Y) return 0; // also below 0, wrapped
        const uint32_t k = ty * X + tx;
        if (Carres[k].Lu != GenerationCarres) ChargerCarre(k);
        return Carres[k].Ouvert;
    };
    for (const TCarreFront& q : Front) {
        const uint32_t tx = q.c.tx, ty = q.c.ty;
        const uint64_t f = q.Bits;
        // The cells reached in the square itself and in those around it
        // (n north, s south, e east, w west).
        uint64_t ici = ((f & ~Colonne7) << 1) | ((f & ~Colonne0) >> 1) | (f << 8) | (f >> 8);
        uint64_t e = (f & Colonne7) >> 7, w = (f & Colonne0) << 7, s = f >> 56, n = f << 56;
        uint64_t se = 0, ne = 0, sw = 0, nw = 0;
        if (Avec45) {
            // The cells whose neighbour on that side is not blocked: a
            // diagonal step may not graze a blocked corner.
            // A square beside is read only when the front has cells on its
            // edge.
            const uint64_t o = ouvert(tx, ty);
            const uint64_t oe = ((o >> 1) & ~Colonne7) | ((f & Colonne7) ? (ouvert(tx + 1, ty) & Colonne0) << 7 : 0);
            const uint64_t ow = ((o << 1) & ~Colonne0) | ((f & Colonne0) ? (ouvert(tx - 1, ty) & Colonne7) >> 7 : 0);
            const uint64_t os = (o >> 8) | ((f >> 56) ? ouvert(tx, ty + 1) << 56 : 0);
            const uint64_t on = (o << 8) | ((f & 0xff) ? ouvert(tx, ty - 1) >> 56 : 0);
            const uint64_t vse = f & oe & os, vne = f & oe & on, vsw = f & ow & os, vnw = f & ow & on;
            // Down right: +9 within the square; column 7 to the east, row 7
            // to the south, the corner cell to the south-east.
            ici |= (vse & ~Colonne7) << 9 | (vne & ~Colonne7) >> 7 | (vsw & ~Colonne0) << 7 | (vnw & ~Colonne0) >> 9;
            e |= (vse & Colonne7) << 1 | (vne & Colonne7) >> 15;
            w |= (vsw & Colonne0) << 15 | (vnw & Colonne0) >> 1;
            s |= (vse & ~Colonne7) >> 55 | (vsw & ~Colonne0) >> 57;
            n |= (vne & ~Colonne7) << 57 | (vnw & ~Colonne0) << 55;
            se = vse >> 63;
            sw = (vsw >> 56 & 1) << 7;
            ne = (vne >> 7 & 1) << 56;
            nw = (vnw & 1) << 63;
        }
        const uint64_t acc[3][3] = {{nw, n, ne}, {w, ici, e}, {sw, s, se}};
        for (uint32_t dy = 0; dy < 3; ++dy)
            for (uint32_t dx = 0; dx < 3; ++dx) {
                const uint64_t bits = acc[dy][dx];
                const uint32_t x = tx + dx - 1, y = ty + dy - 1;
                if (bits == 0 || x >= X || y >= Y) continue;
                const uint32_t k = y * X + x;
                if (Carres[k].Atteint == 0) CarresAtteints.push_back({k, x, y});
                Carres[k].Atteint |= bits;
            }
    }
}

// One step of the wave over the squares: the cells its front reaches by the
// moves PropagerOnde allows, those still free labelled.
bool TRouteurGrille::PropagerCarres(uint8_t Etiquette, size_t& Nouveaux)
{
    Etaler(FrontCarres);
    bool rencontre = false;
    size_t nouveaux = 0;
    FrontCarresSuivant.clear();
    const uint64_t etiquettes = uint64_t(Etiquette) * 0x0101010101010101ull;
    for (const TCarre& q : CarresAtteints) {
        const uint32_t k = q.k;
        const uint64_t a = Carres[k].Atteint;
        Carres[k].Atteint = 0;
        if (Carres[k].Lu != GenerationCarres) ChargerCarre(k);
        if (k == CarreDepart.k && (a & BitDepart)) rencontre = true;
        const uint64_t n = a & Carres[k].Libre;
        if (n == 0) continue;
        Carres[k].Libre &= ~n;
        const size_t x0 = size_t(q.tx) * 8, y0 = size_t(q.ty) * 8;
        for (size_t r = 0; r < 8; ++r) {
            const uint32_t m = uint32_t(n >> (8 * r)) & 0xff;
            if (m == 0) continue;
            uint8_t* p = &Grille[(y0 + r) * size_t(ncols) + x0];
            if (std::endian::native == std::endian::little && x0 + 8 <= size_t(ncols)) {
                uint64_t ligne;
                std::memcpy(&ligne, p, sizeof ligne);
                const uint64_t masque = OctetsDeBits.v[m];
                ligne = (ligne & ~masque) | (etiquettes & masque);
                std::memcpy(p, &ligne, sizeof ligne);
            } else {
                for (int b = 0; b < 8; ++b)
                    if (m >> b & 1) p[b] = Etiquette;
            }
        }
        if (Carres[k].Etiquete != GenerationCarres) {
            Carres[k].Etiquete = GenerationCarres;
            CarresEtiquetes.push_back(k);
        }
        FrontCarresSuivant.push_back({q, n});
        nouveaux += size_t(Compter(n));
    }
    CarresAtteints.clear();
    std::swap(FrontCarres, FrontCarresSuivant);
    Nouveaux = nouveaux;
    return rencontre;
}

void TRouteurGrille::LancerInverse()
{
    FrontInverse.clear();
    const uint32_t k = CarreDepart.k;
    if (Carres[k].Lu != GenerationCarres) ChargerCarre(k);
    Carres[k].VuInverse |= BitDepart;
    FrontInverse.push_back({CarreDepart, BitDepart});
    CreditInverse = 64;
}

// Walks the steps of the start side's flood that Budget cells pay for, the
// cells left over kept for the next call: the flood walks a quarter of the
// wave's cells, whatever the sizes of its steps. The moves are the wave's,
// and they are symmetric: a diagonal step is refused for the same two cells
// beside it both ways. So the wave can meet the start exactly when the flood
// from the start reaches a target.
TRouteurGrille::TInverse TRouteurGrille::AvancerInverse(size_t Budget)
{
    CreditInverse += Budget;
    while (!FrontInverse.empty()) {
        size_t cellules = 0;
        for (const TCarreFront& q : FrontInverse) cellules += size_t(Compter(q.Bits));
        if (cellules > CreditInverse) break;
        CreditInverse -= cellules;
        Etaler(FrontInverse);
        bool relie = false;
        FrontInverseSuivant.clear();
        for (const TCarre& q : CarresAtteints) {
            const uint32_t k = q.k;
            const uint64_t a = Carres[k].Atteint;
            Carres[k].Atteint = 0;
            if (Carres[k].Lu != GenerationCarres) ChargerCarre(k);
            relie = relie || (a & Carres[k].Cible) != 0;
            // Free before the wave: cells it has labelled since count too.
            const uint64_t n = a & Carres[k].Ouvert & ~Carres[k].Cible & ~Carres[k].VuInverse;
            if (n == 0) continue;
            Carres[k].VuInverse |= n;
            FrontInverseSuivant.push_back({q, n});
        }
        CarresAtteints.clear();
        std::swap(FrontInverse, FrontInverseSuivant);
        if (relie) return iRelie;
    }
    return FrontInverse.empty() ? iIsole : iEnCours;
}

int32_t TRouteurGrille::LancerOnde()
{
    if (!ChercherSources()) return -1;
    return LancerOndeDepuisSources();
}

namespace {

// Labelled cells past which a wave goes on over squares of cells and the
// start side's flood begins: a wave that meets its start soon never pays for
// either.
constexpr size_t SeuilCarres = 8192;

} // namespace

void TRouteurGrille::EffacerEtiquettes()
{
    TMarques& m = Etiquetees;
    uint8_t* g = Grille.data();
    static_assert(cPremiereEtiquette == 4 && cLibre < 4);
    for (const uint32_t k : CarresEtiquetes) {
        const int32_t x0 = int32_t(k % uint32_t(CarresX)) * 8, y0 = int32_t(k / uint32_t(CarresX)) * 8;
        const int32_t x1 = std::min(x0 + 8, ncols);
        for (int32_t y = y0; y < std::min(y0 + 8, nrows); ++y) {
            uint8_t* c = g + size_t(y) * size_t(ncols) + size_t(x0);
            if (x1 - x0 == 8) {
                // The eight cells at once: a byte of 4 and more (a label)
                // is a free cell again.
                uint64_t ligne;
                std::memcpy(&ligne, c, sizeof ligne);
                const uint64_t haut = ligne & 0xfcfcfcfcfcfcfcfcull;
                const uint64_t nonNul =
                    (((haut & 0x7f7f7f7f7f7f7f7full) + 0x7f7f7f7f7f7f7f7full) | haut) & 0x8080808080808080ull;
                const uint64_t masque = (nonNul >> 7) * 0xff;
                ligne = (ligne & ~masque) | (uint64_t(cLibre) * 0x0101010101010101ull & masque);
                std::memcpy(c, &ligne, sizeof ligne);
            } else {
                for (uint8_t* fin = c + (x1 - x0); c != fin; ++c) *c = *c >= cPremiereEtiquette ? cLibre : *c;
            }
        }
    }
    CarresEtiquetes.clear();
    if (!m.Deborde) {
        for (uint32_t c : m.Cellules) g[c] = cLibre;
    } else {
        // Nothing else on the grid holds a label.
        if (m.Min <= m.Max)
            for (uint8_t *c = g + m.Min, *fin = g + size_t(m.Max) + 1; c != fin; ++c)
                *c = *c >= cPremiereEtiquette ? cLibre : *c;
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
    bool carres = false, inverse = false;
    Etiquetees.Vider();
    CarresEtiquetes.clear();
    auto finir = [&](int32_t resultat) {
        FrontCarres.clear();
        FrontInverse.clear();
        return resultat;
    };
    for (;;) {
        etiquette = etiquette >= 255 ? cPremiereEtiquette : uint8_t(etiquette + 1);
        bool rencontre;
        size_t taille;
        if (carres) {
            rencontre = PropagerCarres(etiquette, taille);
        } else {
            OndeSuivante.clear();
            rencontre = PropagerOnde(etiquette);
            std::swap(Onde, OndeSuivante);
            taille = Onde.size();
        }
        if (rencontre) break;
        if (taille == 0) return finir(-1);
        ++pas;
        precedente = etiquette;
        etiquetees += taille;
        // A wave over a large grid runs for seconds: the window paints, and
        // Esc stops it, between its steps.
        if (m_arret && (*m_arret)() && m_arretable) {
            m_arreteOnde = true;
            return finir(-1);
        }
        if (!carres && etiquetees > SeuilCarres && PreparerCarres()) {
            PasserEnCarres();
            carres = true;
            if (Depart >= 0) {
                LancerInverse();
                inverse = true;
            }
        }
        if (inverse) {
            // A quarter of the wave's last step: the flood costs little when
            // the wave does meet its start, and a walled-off start is known
            // after a few steps.
            const TInverse r = AvancerInverse(taille / 4);
            if (r == iIsole) return finir(-1);
            if (r == iRelie) inverse = false;
        }
    }
    EtiquetteRencontre = precedente;
    return finir(pas);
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
        if (AfficherProgression && k % PastillesParPas == 0) Progression().Inc();
        // The window paints, and Esc comes through, once per interval of the
        // clock: the events of a window for each of a hundred thousand pads
        // cost more than their searches. Once Esc is down (a trial of a
        // series runs whole) the window is kept painted at each pad.
        if (ArretCalcul) Progression().TraiterMessages();
        else arret();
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
