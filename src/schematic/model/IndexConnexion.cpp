/*
 * Answers which wires, ends and junctions meet at a point or along a wire without comparing every
 * pair. TGrilleFolio files segments in square cells per sheet and returns rough candidates;
 * TIndexPoints finds points on a wire and uses that grid only for long oblique wires. TIndexFils
 * combines sorted intervals for horizontal and vertical wires, stored points for short obliques
 * and the grid for long ones, then confirms candidates with an exact test. Several structures are
 * built or cached inside const methods, on first use. Coordinates are copied when an index is
 * filled, so wires or junctions moved later call for a new index.
 */
#include "schematic/model/IndexConnexion.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <tuple>

#include "foundation/Geometrie.h"
#include "schematic/model/FilBus.h"

// The sort must come first, as std::unique only drops equal neighbours.
void TrierUnique(std::vector<int32_t>& v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

// ---------------------------------------------------------------- TGrilleFolio

namespace {

// Division rounded down, where C++ rounds towards zero: DivBas(-1, 10) is -1, not 0. Without this,
// a segment lying just left of the grid would be taken for one in column 0.
int64_t DivBas(int64_t a, int64_t b)
{
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

int64_t RacineEntiere(int64_t v)
{
    // The double square root can be off by one for large values, so the loops below settle r as
    // the largest integer whose square does not exceed v: 10 gives 3.
    if (v <= 0) return 0;
    int64_t r = static_cast<int64_t>(std::sqrt(static_cast<double>(v)));
    while (r > 0 && r * r > v) --r;
    while ((r + 1) * (r + 1) <= v) ++r;
    return r;
}

} // namespace

void TGrilleFolio::Ajouter(int32_t Folio, TPoint A, TPoint B, int32_t i)
{
    // Nothing is filed yet; the next search rebuilds the whole grid from m_ajouts, so adding and
    // searching by turns costs a rebuild each time.
    m_range = false;
    m_ajouts.push_back({Folio, A, B, i});
}

// Calls visite once for each cell the segment may touch, column by column, clipped to the grid.
// Filing and searching both go through here, which is why a point on a filed segment is found
// again in its cell.
template <class F>
void TGrilleFolio::Cases(const TFeuille& f, TPoint A, TPoint B, F&& visite)
{
    // The column loop and the slope formula below need A to be the left end.
    if (A.X > B.X) std::swap(A, B);
    const int64_t dx = int64_t(B.X) - A.X, dy = int64_t(B.Y) - A.Y;
    const int64_t c0 = std::max<int64_t>(0, DivBas(A.X - f.x0, f.Pas));
    const int64_t c1 = std::min<int64_t>(f.l - 1, DivBas(B.X - f.x0, f.Pas));
    for (int64_t cx = c0; cx <= c1; ++cx) {
        // The part of the segment over this column, its y rounded outwards.
        int64_t ybas, yhaut;
        if (dx == 0) {
            ybas = std::min(A.Y, B.Y);
            yhaut = std::max(A.Y, B.Y);
        } else {
            const int64_t xa = std::max<int64_t>(A.X, f.x0 + cx * f.Pas);
            // Columns are cut at their last whole coordinate. With cells of 10 from origin 0 and a
            // segment from (0, 0) to (30, 15), column 1 covers x 10 to 19 and y 5 to 9.5, widened
            // to 4 and 11, so rows 0 and 1 are visited.
            const int64_t xb = std::min<int64_t>(B.X, f.x0 + (cx + 1) * f.Pas - 1);
            const double ya = A.Y + double(xa - A.X) * double(dy) / double(dx);
            const double yb = A.Y + double(xb - A.X) * double(dy) / double(dx);
            ybas = static_cast<int64_t>(std::floor(std::min(ya, yb))) - 1;
            yhaut = static_cast<int64_t>(std::ceil(std::max(ya, yb))) + 1;
        }
        const int64_t r0 = std::max<int64_t>(0, DivBas(ybas - f.y0, f.Pas));
        const int64_t r1 = std::min<int64_t>(f.h - 1, DivBas(yhaut - f.y0, f.Pas));
        for (int64_t cy = r0; cy <= r1; ++cy) visite(static_cast<size_t>(cy * f.l + cx));
    }
}

// Builds the grid in two passes over the same segments: the first counts the items of each cell,
// the second puts them in one array per sheet. It does nothing until something has been added
// since the last build.
void TGrilleFolio::Ranger() const
{
    if (m_range) return;
    m_range = true;
    m_folios.clear();
    m_feuilles.clear();
    for (const TAjout& a : m_ajouts) m_folios.push_back(a.Folio);
    std::sort(m_folios.begin(), m_folios.end());
    m_folios.erase(std::unique(m_folios.begin(), m_folios.end()), m_folios.end());
    m_feuilles.resize(m_folios.size());
    auto rang = [&](int32_t folio) {
        return static_cast<size_t>(std::lower_bound(m_folios.begin(), m_folios.end(), folio) - m_folios.begin());
    };
    // Each sheet's extent, count and total length.
    struct TMesure {
        int64_t x0 = INT64_MAX, y0 = INT64_MAX, x1 = INT64_MIN, y1 = INT64_MIN, n = 0, longueur = 0;
    };
    // A sheet is listed only if it has an item, so n is at least 1 in each measure, and the
    // divisions by part and by 2 * n below are never by zero.
    std::vector<TMesure> mesure(m_feuilles.size());
    for (const TAjout& a : m_ajouts) {
        TMesure& m = mesure[rang(a.Folio)];
        m.x0 = std::min<int64_t>({m.x0, a.A.X, a.B.X});
        m.y0 = std::min<int64_t>({m.y0, a.A.Y, a.B.Y});
        m.x1 = std::max<int64_t>({m.x1, a.A.X, a.B.X});
        m.y1 = std::max<int64_t>({m.y1, a.A.Y, a.B.Y});
        ++m.n;
        m.longueur += std::abs(int64_t(a.B.X) - a.A.X) + std::abs(int64_t(a.B.Y) - a.A.Y);
    }
    // Cells as small as the limit allows: no more cells on a sheet than its
    // share of the limit (shared by length and count), wide enough that the
    // cells the segments cross stay within that share too, and no more than
    // a few per item along a sheet whose items stand in a line.
    int64_t poids = 0;
    for (const TMesure& m : mesure) poids += m.longueur + m.n;
    const int64_t limite = std::max<int64_t>(m_limite ? int64_t(m_limite) : 4 * int64_t(m_ajouts.size()), 1);
    for (size_t k = 0; k < m_feuilles.size(); ++k) {
        TFeuille& f = m_feuilles[k];
        const TMesure& m = mesure[k];
        const int64_t l = m.x1 - m.x0 + 1, h = m.y1 - m.y0 + 1;
        // The product of two 32-bit extents can exceed 64 bits, so it is formed in double and
        // capped before the conversion.
        const int64_t surface = static_cast<int64_t>(std::min(double(l) * double(h), 9.0e18));
        // Take 100 single points over 1000 by 1000 on one sheet, with the default limit of 400:
        // part is 400, the root of 1000000 / 400 is 50, and Pas becomes 51. That gives 20 columns
        // by 20 rows, 400 cells.
        const int64_t part = std::max<int64_t>(
            m.n, static_cast<int64_t>(double(limite) * double(m.longueur + m.n) / double(std::max<int64_t>(poids, 1))));
        // A segment is filed in about three cells per cell of its length.
        f.Pas = std::max<int64_t>({1, RacineEntiere(surface / part) + 1, 3 * m.longueur / part + 1,
                                   std::max(l, h) / (2 * m.n) + 1});
        f.x0 = m.x0;
        f.y0 = m.y0;
        // Rounded up so that the last, partly used column has its cells too.
        f.l = (l + f.Pas - 1) / f.Pas;
        f.h = (h + f.Pas - 1) / f.Pas;
        // One entry more than there are cells: the items of cell c lie from Debut[c] up to Debut[c
        // + 1], the last cell included.
        f.Debut.assign(static_cast<size_t>(f.l * f.h) + 1, 0);
    }
    for (const TAjout& a : m_ajouts) {
        TFeuille& f = m_feuilles[rang(a.Folio)];
        // Counted one place further on, so that the running sum below turns the counts into
        // starts: counts 2, 0, 3 are held as 0, 2, 0, 3 and become 0, 2, 2, 5.
        Cases(f, a.A, a.B, [&](size_t c) { ++f.Debut[c + 1]; });
    }
    for (TFeuille& f : m_feuilles) {
        for (size_t c = 1; c < f.Debut.size(); ++c) f.Debut[c] += f.Debut[c - 1];
        f.Items.resize(static_cast<size_t>(f.Debut.back()));
    }
    // Write positions are a copy of the starts, since searches still need Debut unchanged.
    std::vector<std::vector<int32_t>> place(m_feuilles.size());
    for (size_t k = 0; k < m_feuilles.size(); ++k) place[k].assign(m_feuilles[k].Debut.begin(), m_feuilles[k].Debut.end() - 1);
    for (const TAjout& a : m_ajouts) {
        const size_t k = rang(a.Folio);
        TFeuille& f = m_feuilles[k];
        // This pass has to visit exactly the cells counted above, or a cell's items would run into
        // the next one's.
        Cases(f, a.A, a.B, [&](size_t c) { f.Items[static_cast<size_t>(place[k][c]++)] = a.Item; });
    }
}

const TGrilleFolio::TFeuille* TGrilleFolio::Feuille(int32_t Folio) const
{
    // Brings the grid up to date first; the pointer returned is good until the next rebuild. A
    // sheet without items gives nullptr, and Chercher then adds nothing.
    Ranger();
    auto it = std::lower_bound(m_folios.begin(), m_folios.end(), Folio);
    if (it == m_folios.end() || *it != Folio) return nullptr;
    return &m_feuilles[static_cast<size_t>(it - m_folios.begin())];
}

// Appends the items of every cell the segment crosses. These are only candidates: an item filed in
// several of the cells comes several times, and may not touch the segment at all, so callers test
// and remove duplicates.
void TGrilleFolio::Chercher(int32_t Folio, TPoint A, TPoint B, std::vector<int32_t>& Sortie) const
{
    const TFeuille* f = Feuille(Folio);
    if (!f) return;
    Cases(*f, A, B, [&](size_t c) {
        Sortie.insert(Sortie.end(), f->Items.begin() + f->Debut[c], f->Items.begin() + f->Debut[c + 1]);
    });
}

// ---------------------------------------------------------------- TIndexPoints

namespace {

// For a segment with whole coordinates, this is the number of equal steps between its whole
// points: (6, 4) gives 2, so three points with the ends. With one argument zero, the result is the
// other's absolute value.
int64_t Pgcd(int64_t a, int64_t b)
{
    a = std::abs(a);
    b = std::abs(b);
    while (b) {
        const int64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// Past this many points of the lattice, an oblique wire's points are looked
// for in the grid rather than one by one: a point looked for costs a bit of
// the filter when absent, a cell of the grid costs more, and a long wire
// crosses thousands.
constexpr int64_t PointsObliqueMax = 1024;

} // namespace

void TIndexPoints::Ajouter(int32_t Folio, TPoint P, int32_t i)
{
    m_points.Ajouter({Folio, P}, i);
    // The row order and the grid both hold positions in the entry array, which a new point can
    // shift, so both are dropped and rebuilt on demand.
    m_ligneFaite = m_grilleFaite = false;
}

void TIndexPoints::Reserver(size_t n)
{
    m_points.Reserver(n);
}

// Appends the items whose point lies on the wire, ends included, by one of four ways chosen from
// the wire's direction and its number of whole points.
void TIndexPoints::SurFil(const TFilBus& Fil, std::vector<int32_t>& Sortie) const
{
    const size_t debut = Sortie.size();
    const TPoint A = Fil.A1, B = Fil.A2;
    const int64_t dx = int64_t(B.X) - A.X, dy = int64_t(B.Y) - A.Y;
    const TEntree* entrees = m_points.Debut();
    const size_t nombre = m_points.Taille();
    if (dx == 0) {
        // A column (or a point): a run of the entries sorted by sheet, x then y.
        auto it = std::lower_bound(entrees, entrees + nombre, TPointFolio{Fil.Folio, {A.X, std::min(A.Y, B.Y)}},
                                   [](const TEntree& x, const TPointFolio& c) { return x.C < c; });
        for (; it != entrees + nombre && it->C.Folio == Fil.Folio && it->C.P.X == A.X && it->C.P.Y <= std::max(A.Y, B.Y); ++it)
            Sortie.push_back(it->Item);
    } else if (dy == 0) {
        // Orders positions by sheet, y, then x, the order in which a horizontal wire's points
        // follow one another; equal points fall back on their position.
        auto avant = [entrees](int32_t a, int32_t b) {
            const TPointFolio& x = entrees[a].C;
            const TPointFolio& y = entrees[b].C;
            if (x.Folio != y.Folio) return x.Folio < y.Folio;
            if (x.P.Y != y.P.Y) return x.P.Y < y.P.Y;
            if (x.P.X != y.P.X) return x.P.X < y.P.X;
            return a < b;
        };
        if (!m_ligneFaite) {
            m_parLigne.resize(nombre);
            for (size_t k = 0; k < nombre; ++k) m_parLigne[k] = static_cast<int32_t>(k);
            std::sort(m_parLigne.begin(), m_parLigne.end(), avant);
            m_ligneFaite = true;
        }
        const int32_t x0 = std::min(A.X, B.X), x1 = std::max(A.X, B.X);
        // The 0 is a placeholder: the comparison ignores its second argument and tests against the
        // captured sheet, row and left end.
        auto it = std::lower_bound(m_parLigne.begin(), m_parLigne.end(), 0, [&](int32_t e, int) {
            const TPointFolio& x = entrees[e].C;
            return std::make_tuple(x.Folio, x.P.Y, x.P.X) < std::make_tuple(Fil.Folio, A.Y, x0);
        });
        for (; it != m_parLigne.end(); ++it) {
            const TPointFolio& x = entrees[*it].C;
            if (x.Folio != Fil.Folio || x.P.Y != A.Y || x.P.X > x1) break;
            Sortie.push_back(entrees[*it].Item);
        }
    } else if (const int64_t g = Pgcd(dx, dy); g <= PointsObliqueMax) {
        // The wire holds only the points of the lattice on its segment.
        for (int64_t k = 0; k <= g; ++k) {
            // Both divisions are exact because g divides dx and dy. A wire from (0, 0) to (6, 4)
            // has g = 2 and looks up (0, 0), (3, 2) and (6, 4).
            const TPoint P(static_cast<int32_t>(A.X + k * (dx / g)), static_cast<int32_t>(A.Y + k * (dy / g)));
            for (const TEntree& e : Au(Fil.Folio, P)) Sortie.push_back(e.Item);
        }
    } else {
        if (!m_grilleFaite) {
            m_grille = TGrilleFolio();
            m_grille.Reserver(nombre);
            // Each point is filed as a segment of no length, under its position in the entries, so
            // that its coordinates can be read back for the test below.
            for (size_t k = 0; k < nombre; ++k) m_grille.Ajouter(entrees[k].C.Folio, entrees[k].C.P, entrees[k].C.P, static_cast<int32_t>(k));
            m_grilleFaite = true;
        }
        std::vector<int32_t> candidats;
        m_grille.Chercher(Fil.Folio, A, B, candidats);
        TPositionSD pos;
        for (int32_t e : candidats) {
            const TEntree& entree = entrees[e];
            // The grid returns whole cells, so each candidate must still be tested on the wire
            // itself.
            if (entree.C.Folio == Fil.Folio && Fil.PointSurHV(entree.C.P, pos)) Sortie.push_back(entree.Item);
        }
    }
    // Only the part appended here is sorted and freed of duplicates; what the caller already had
    // in Sortie stays as it was.
    std::sort(Sortie.begin() + static_cast<std::ptrdiff_t>(debut), Sortie.end());
    Sortie.erase(std::unique(Sortie.begin() + static_cast<std::ptrdiff_t>(debut), Sortie.end()), Sortie.end());
}

// ---------------------------------------------------------------- TIndexJonctions

TIndexJonctions::TIndexJonctions(const TListJon& Jonctions)
{
    m_points.Reserver(static_cast<size_t>(Jonctions.Count()));
    m_position.reserve(static_cast<size_t>(Jonctions.Count()));
    for (int i = 0; i < Jonctions.Count(); ++i) {
        const TJonction* j = Jonctions.Jonction(i);
        // The number given to the point index is also the position in m_position, so both must be
        // filled in the same order.
        m_points.Ajouter(j->Folio, j->GetPosition(), i);
        m_position.push_back(j->GetPosition());
    }
}

void TIndexJonctions::SurFil(const TFilBus& Fil, std::vector<TPoint>& Sortie) const
{
    m_items.clear();
    m_points.SurFil(Fil, m_items);
    for (int32_t i : m_items) {
        const TPoint p = m_position[static_cast<size_t>(i)];
        // Compares positions, not junctions: two junctions on one point give one result, and a
        // point already in Sortie is not added again.
        if (std::find(Sortie.begin(), Sortie.end(), p) == Sortie.end()) Sortie.push_back(p);
    }
}

// ---------------------------------------------------------------- TIndexFils

void TIndexFils::TAxes::Ranger()
{
    // Brings the intervals of one line (same sheet, same axis) together by rising start; Chercher
    // needs this order, so Ranger has to run after the last interval is added.
    std::sort(Intervalles.begin(), Intervalles.end(), [](const TIntervalle& a, const TIntervalle& b) {
        if (a.Folio != b.Folio) return a.Folio < b.Folio;
        if (a.Axe != b.Axe) return a.Axe < b.Axe;
        if (a.Debut != b.Debut) return a.Debut < b.Debut;
        return a.Item < b.Item;
    });
    FinMax.resize(Intervalles.size());
    for (size_t k = 0; k < Intervalles.size(); ++k) {
        const bool suite = k > 0 && Intervalles[k - 1].Folio == Intervalles[k].Folio && Intervalles[k - 1].Axe == Intervalles[k].Axe;
        // The furthest end reached so far on the same line, begun afresh on each new line.
        // Intervals 0-100, 10-20 and 30-40 give 100, 100, 100.
        FinMax[k] = suite ? std::max(FinMax[k - 1], Intervalles[k].Fin) : Intervalles[k].Fin;
    }
}

void TIndexFils::TAxes::Chercher(int32_t Folio, int32_t Axe, int32_t Position, std::vector<int32_t>& Sortie) const
{
    // The first interval of the line past the position's start.
    const auto it = std::upper_bound(Intervalles.begin(), Intervalles.end(), std::make_tuple(Folio, Axe, Position),
                                     [](const std::tuple<int32_t, int32_t, int32_t>& c, const TIntervalle& v) {
                                         return c < std::make_tuple(v.Folio, v.Axe, v.Debut);
                                     });
    // Walks back from the last interval starting at or before the position. For 35 among 0-100,
    // 10-20 and 30-40, it keeps the third, passes over the second and keeps the first.
    for (size_t k = static_cast<size_t>(it - Intervalles.begin()); k-- > 0;) {
        const TIntervalle& v = Intervalles[k];
        // FinMax never falls along a line, so once it is short of the position no earlier interval
        // can reach it. For 25 among 0-5, 10-20 and 30-40, the walk stops at once on 20.
        if (v.Folio != Folio || v.Axe != Axe || FinMax[k] < Position) break;
        if (v.Fin >= Position) Sortie.push_back(v.Item);
    }
}

// Sorts each wire into the structure that suits its direction, with its ends in m_bouts in all
// cases. The pointers are kept, so the wires must outlive the index.
TIndexFils::TIndexFils(std::vector<TFilBus*> Fils) : m_fils(std::move(Fils))
{
    m_bouts.Reserver(2 * m_fils.size());
    struct TOblique {
        int64_t Points;
        int32_t Item;
    };
    std::vector<TOblique> obliques;
    for (int i = 0; i < Count(); ++i) {
        const TFilBus& f = *Fil(i);
        m_bouts.Ajouter(f.Folio, f.A1, i);
        // A wire of no length has its single point entered once.
        if (!MemePoint(f.A1, f.A2)) m_bouts.Ajouter(f.Folio, f.A2, i);
        if (MemePoint(f.A1, f.A2)) continue; // its one point is an end
        else if (f.A1.Y == f.A2.Y)
            m_lignes.Intervalles.push_back({f.Folio, f.A1.Y, std::min(f.A1.X, f.A2.X), std::max(f.A1.X, f.A2.X), i});
        else if (f.A1.X == f.A2.X)
            m_colonnes.Intervalles.push_back({f.Folio, f.A1.X, std::min(f.A1.Y, f.A2.Y), std::max(f.A1.Y, f.A2.Y), i});
        else
            obliques.push_back({Pgcd(int64_t(f.A2.X) - f.A1.X, int64_t(f.A2.Y) - f.A1.Y) - 1, i});
    }
    m_lignes.Ranger();
    m_colonnes.Ranger();
    // The points inside the oblique elements holding the fewest (their ends
    // are in m_bouts), within a few per element; the rest (long ones at 45
    // degrees and the like) go to the grid.
    std::stable_sort(obliques.begin(), obliques.end(), [](const TOblique& a, const TOblique& b) { return a.Points < b.Points; });
    m_points.Reserver(m_fils.size());
    // For 1000 elements the allowance is 3000 + 65536 = 68536 points. As the obliques come by
    // rising point count, once one does not fit, all those after it go to the grid as well.
    int64_t reste = 3 * int64_t(m_fils.size()) + (int64_t(1) << 16);
    for (const TOblique& o : obliques) {
        const TFilBus& f = *Fil(o.Item);
        if (o.Points <= reste) {
            reste -= o.Points;
            const int64_t g = o.Points + 1;
            const int64_t px = (int64_t(f.A2.X) - f.A1.X) / g, py = (int64_t(f.A2.Y) - f.A1.Y) / g;
            for (int64_t k = 1; k < g; ++k)
                m_points.Ajouter({f.Folio, {static_cast<int32_t>(f.A1.X + k * px), static_cast<int32_t>(f.A1.Y + k * py)}}, o.Item);
        } else {
            // The grid holds the position in m_longs, not the wire's number; Traversant translates
            // it back.
            m_obliques.Ajouter(f.Folio, f.A1, f.A2, static_cast<int32_t>(m_longs.size()));
            m_longs.push_back({f.Folio, f.A1, f.A2, o.Item});
        }
    }
    // The grid's cells widen with the length of what it holds, within a few
    // cells per element of the whole list.
    m_obliques.Limiter(8 * m_fils.size());
}

// Gives candidates, not a full answer: the ends of short obliques and wires of no length are found
// only through m_bouts, which the caller reads itself. Points is false when the caller also
// supplies the points inside short obliques.
void TIndexFils::Traversant(int32_t Folio, TPoint P, std::vector<int32_t>& Sortie, bool Points) const
{
    // A horizontal wire's line is its y and its interval runs along x; for vertical ones the two
    // are exchanged.
    m_lignes.Chercher(Folio, P.Y, P.X, Sortie);
    m_colonnes.Chercher(Folio, P.X, P.Y, Sortie);
    if (Points)
        for (const auto& e : m_points.Chercher({Folio, P})) Sortie.push_back(e.Item);
    if (!m_longs.empty()) {
        // Many come from the grid's cell, few hold the point.
        const size_t debut = Sortie.size();
        m_obliques.Chercher(Folio, P, P, Sortie);
        size_t garde = debut;
        for (size_t k = debut; k < Sortie.size(); ++k) {
            const TLong& g = m_longs[static_cast<size_t>(Sortie[k])];
            // Zero when P is in line with the wire. From (0, 0) to (6, 4), P = (3, 2) gives 6 * 2
            // - 4 * 3 = 0; (9, 6) gives 0 too but lies past the end, hence the rectangle test.
            const int64_t croix = (int64_t(g.A2.X) - g.A1.X) * (int64_t(P.Y) - g.A1.Y) - (int64_t(g.A2.Y) - g.A1.Y) * (int64_t(P.X) - g.A1.X);
            // Filters in place: garde never passes k, so no unread entry is overwritten, and the
            // m_longs position is replaced by the wire's number.
            if (g.Folio == Folio && croix == 0 && PointDansRectangleHV(P, g.A1, g.A2)) Sortie[garde++] = g.Item;
        }
        Sortie.resize(garde);
    }
}

void TIndexFils::Sur(int32_t Folio, TPoint P, std::vector<int32_t>& Sortie) const
{
    // A shared working list, cleared on each call; Sortie must be another vector.
    m_candidats.clear();
    Traversant(Folio, P, m_candidats, true);
    for (const auto& e : m_bouts.Au(Folio, P)) m_candidats.push_back(e.Item);
    TrierUnique(m_candidats);
    TPositionSD pos;
    for (int32_t i : m_candidats) {
        const TFilBus& f = *Fil(i);
        // Appended in rising order, each wire once per call, but two calls on one Sortie can
        // repeat a wire.
        if (f.Folio == Folio && f.PointSurHV(P, pos)) Sortie.push_back(i);
    }
}

void TIndexFils::BoutsSur(int i, std::vector<int32_t>& Sortie) const
{
    // The wire itself is among the results, since its own ends lie on it.
    m_bouts.SurFil(*Fil(i), Sortie);
}

void TIndexFils::Voisins(int i, std::vector<int32_t>& Sortie) const
{
    const std::span<const int32_t> v = Voisins(i);
    Sortie.insert(Sortie.end(), v.begin(), v.end());
    // Sorts the whole of Sortie, including what the caller had put there.
    TrierUnique(Sortie);
}

// The neighbours of a wire are those passing through one of its ends and those with an end on it,
// itself included. Two wires that merely cross, with no end at the crossing, are not neighbours.
std::span<const int32_t> TIndexFils::Voisins(int i) const
{
    if (!m_debutVoisins.empty()) {
        // A filled table answers directly; otherwise the list is worked out on demand.
        const size_t k = static_cast<size_t>(i);
        return {m_voisins.data() + m_debutVoisins[k], m_voisins.data() + m_debutVoisins[k + 1]};
    }
    // The T and the in-line checks of one wire ask one after the other.
    std::vector<int32_t>& v = m_tamponVoisins;
    // The span returned points into this buffer, so it is good only until the list of another wire
    // is asked for.
    if (m_tamponDe == i) return v;
    m_tamponDe = i;
    v.clear();
    const TFilBus& f = *Fil(i);
    Sur(f.Folio, f.A1, v);
    Sur(f.Folio, f.A2, v);
    BoutsSur(i, v);
    TrierUnique(v);
    return v;
}

void TIndexFils::PreparerVoisins() const
{
    if (m_voisinsEssayes) return;
    // Set before the work, so an attempt given up at the bound is not repeated; Voisins then goes
    // on working out each list on demand.
    m_voisinsEssayes = true;
    const size_t n = m_fils.size();
    // Each meeting once in each direction: an end of a lying on b. A point
    // where k ends stand gives k² of them: past the bound the table is left
    // undone rather than let it grow with their square.
    const size_t borne = 6 * n + (size_t(1) << 20);
    std::vector<std::pair<int32_t, int32_t>> paires;
    std::vector<int32_t> traversants;
    const std::span<const TIndexPoints::TEntree> bouts = m_bouts.Entrees();
    // The points inside oblique elements, in the ends' order: read along
    // with them rather than looked up.
    const TTableCles<TPointFolio>::TEntree* interieur = m_points.Debut();
    const TTableCles<TPointFolio>::TEntree* const finInterieur = interieur + m_points.Taille();
    TPositionSD pos;
    // Each turn handles the run of ends standing on one point, which relies on the entries being
    // sorted by sheet and point.
    for (size_t k = 0; k < bouts.size();) {
        const TPointFolio& P = bouts[k].C;
        size_t fin = k + 1;
        while (fin < bouts.size() && bouts[fin].C == P) ++fin;
        traversants.clear();
        // Points is false because the loop below reads the inside points from interieur, which
        // only moves forward alongside the ends.
        Traversant(P.Folio, P.P, traversants, false);
        while (interieur != finInterieur && interieur->C < P) ++interieur;
        for (const auto* e = interieur; e != finInterieur && e->C == P; ++e) traversants.push_back(e->Item);
        TrierUnique(traversants);
        size_t garde = 0;
        for (int32_t b : traversants) {
            const TFilBus& f = *Fil(b);
            if (f.Folio == P.Folio && f.PointSurHV(P.P, pos)) traversants[garde++] = b;
        }
        traversants.resize(garde);
        const size_t r = fin - k;
        // Three ends and two passing wires give 3 * 2 + 2 * 3 * 2 = 18 pairs. The test comes
        // before they are added, and returning here leaves the table empty.
        if (paires.size() + r * (r - 1) + 2 * r * traversants.size() > borne) return;
        for (size_t a = k; a < fin; ++a) {
            for (size_t b = k; b < fin; ++b)
                if (a != b) paires.emplace_back(bouts[a].Item, bouts[b].Item);
            for (int32_t b : traversants) {
                // Both directions are needed, as each wire must find the other in its own list. A
                // wire ending here can also be among those passing, so repeated pairs and pairs
                // with itself occur; the final sort removes them.
                paires.emplace_back(bouts[a].Item, b);
                paires.emplace_back(b, bouts[a].Item);
            }
        }
        k = fin;
    }
    // Element after element, itself first, then sorted and each once.
    std::vector<size_t> debut(n + 1, 0);
    for (const auto& [a, b] : paires) ++debut[static_cast<size_t>(a) + 1];
    // The + 1 keeps a place for the element itself: with 2 and 0 pairs, the starts are 0, 3 and 4.
    for (size_t i = 0; i < n; ++i) debut[i + 1] += debut[i] + 1;
    std::vector<int32_t> voisins(debut[n]);
    {
        std::vector<size_t> place(debut.begin(), debut.end() - 1);
        for (size_t i = 0; i < n; ++i) voisins[place[i]++] = static_cast<int32_t>(i);
        for (const auto& [a, b] : paires) voisins[place[static_cast<size_t>(a)]++] = b;
    }
    paires = {};
    size_t ecrit = 0;
    for (size_t i = 0; i < n; ++i) {
        const auto d = voisins.begin() + static_cast<std::ptrdiff_t>(debut[i]);
        // Read before the next turn overwrites debut[i + 1] with its packed start.
        const auto f = voisins.begin() + static_cast<std::ptrdiff_t>(debut[i + 1]);
        std::sort(d, f);
        const auto u = std::unique(d, f);
        debut[i] = ecrit;
        // Packs the lists towards the front: duplicates only shorten them, so ecrit never passes
        // the start of the list being copied.
        ecrit = static_cast<size_t>(std::copy(d, u, voisins.begin() + static_cast<std::ptrdiff_t>(ecrit)) - voisins.begin());
    }
    debut[n] = ecrit;
    voisins.resize(ecrit);
    voisins.shrink_to_fit();
    m_voisins = std::move(voisins);
    // A filled m_debutVoisins is what tells Voisins to use the table, so it is stored last, once
    // everything is complete.
    m_debutVoisins = std::move(debut);
}

// ---------------------------------------------------------------- joins

namespace {

bool ExtremiteCommune(const TFilBus& a, const TFilBus& b)
{
    return MemePoint(a.A1, b.A1) || MemePoint(a.A1, b.A2) || MemePoint(a.A2, b.A1) || MemePoint(a.A2, b.A2);
}

} // namespace

bool FilsBienRelies(const TFilBus& a, const TFilBus& b, const TIndexJonctions& Jonctions)
{
    if (a.Folio != b.Folio) return false;
    // Wires sharing an end are joined without any junction; the T and the crossing below both need
    // one at the meeting point.
    if (ExtremiteCommune(a, b)) return true;
    TPoint P;
    if (a.CoupantEnTAvec(b, P) && Jonctions.Present(a.Folio, P)) return true;
    // A right-angle crossing: the point is the vertical one's x on the horizontal one's y.
    const TFilBus* h;
    const TFilBus* v;
    if (a.IsHorizontal() && b.IsVertical()) {
        h = &a;
        v = &b;
    } else if (a.IsVertical() && b.IsHorizontal()) {
        h = &b;
        v = &a;
    } else {
        // Other pairs, such as two parallel wires or one with an oblique, have no case left that
        // joins them.
        return false;
    }
    P = {v->A1.X, h->A1.Y};
    TPositionSD pos;
    // P comes from the two lines extended without limit, so it must be checked on both wires: a
    // vertical at x = 50 and a horizontal at y = 20 ending at x = 40 give (50, 20), which the
    // horizontal does not reach.
    return Jonctions.Present(a.Folio, P) && a.PointSurHV(P, pos) && b.PointSurHV(P, pos);
}
