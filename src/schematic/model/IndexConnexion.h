#pragma once
// Indexes of points and segments by sheet, so that net building and the rules
// check look only at the objects near a point instead of scanning every list:
// a schematic of long wire chains would otherwise cost time growing with the
// square of its size.
//
// The indexes hold item numbers (positions in the caller's list) and answer
// in increasing item order, the order the callers' lists would be scanned in.
// They keep no reference to the objects: an index describes the lists as they
// were when it was built.
//
// Entries are kept in flat arrays sorted once, on the first search after
// additions: a schematic of a hundred thousand objects then costs a few large
// allocations instead of one small allocation per point.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/Types.h"
#include "platform/HachageCle.h"

class TFilBus;
class TListJon;

// A point of one sheet.
struct TPointFolio {
    int32_t Folio = 0;
    TPoint P;
    friend bool operator==(const TPointFolio&, const TPointFolio&) = default;
    friend bool operator<(const TPointFolio& a, const TPointFolio& b)
    {
        if (a.Folio != b.Folio) return a.Folio < b.Folio;
        if (a.P.X != b.P.X) return a.P.X < b.P.X;
        return a.P.Y < b.P.Y;
    }
};

// A hash of the keys of TTableCles: the points and names come from the
// file, so they hash with the per-process key.
inline uint64_t HacherCle(const TPointFolio& p)
{
    return platform::HacherEntiers(uint64_t(uint32_t(p.Folio)),
                                   uint64_t(uint32_t(p.P.X)) << 32 | uint32_t(p.P.Y));
}
inline uint64_t HacherCle(const std::string& s)
{
    return platform::HacherOctets(s);
}

// Sorts entries of points by sheet, x then y, the entries of one point in
// their order: sixteen bits at a time from the last, each pass a stable
// sort by counting, and the passes whose digit is one for all skipped (the
// high halves of the coordinates of a sheet, the sheets of a one-sheet
// schematic). Millions of ends sort so in a few passes over them.
template <class E>
void TrierPoints(std::vector<E>& v)
{
    const auto avant = [](const E& a, const E& b) { return a.C < b.C; };
    if (v.size() < 4096) {
        std::stable_sort(v.begin(), v.end(), avant);
        return;
    }
    const auto chiffre = [](const E& e, int k) -> size_t {
        const int32_t n = k < 2 ? e.C.P.Y : k < 4 ? e.C.P.X : e.C.Folio;
        const uint32_t u = static_cast<uint32_t>(n) ^ 0x80000000u; // in the order of the signed numbers
        return (k % 2 ? u >> 16 : u) & 0xFFFF;
    };
    std::vector<E> tampon;
    std::vector<size_t> place(65536);
    for (int k = 0; k < 6; ++k) {
        std::fill(place.begin(), place.end(), 0);
        for (const E& e : v) ++place[chiffre(e, k)];
        if (place[chiffre(v.front(), k)] == v.size()) continue;
        size_t debut = 0;
        for (size_t& p : place) debut += std::exchange(p, debut);
        tampon.resize(v.size());
        for (const E& e : v) tampon[place[chiffre(e, k)]++] = e;
        v.swap(tampon);
    }
}

// Items filed under keys; the items of one key come back in the order they
// were added. The entries are sorted once, after the additions, and a hash
// of the distinct keys then finds a key's entries in one step.
template <class Cle>
class TTableCles {
public:
    struct TEntree {
        Cle C;
        int32_t Item;
    };

    void Ajouter(const Cle& c, int32_t item)
    {
        m_entrees.push_back({c, item});
        m_triee = false;
    }
    void Reserver(size_t n) { m_entrees.reserve(n); }
    void Vider()
    {
        m_entrees.clear();
        m_cases.clear();
        m_filtre.clear();
        m_triee = true;
    }
    size_t Taille() const { return m_entrees.size(); }
    // The first entry in key order: an entry's distance from it numbers it.
    const TEntree* Debut() const
    {
        Trier();
        return m_entrees.data();
    }

    std::span<const TEntree> Chercher(const Cle& c) const
    {
        Trier();
        if (m_cases.empty()) return {};
        const uint64_t h = HacherCle(c);
        // Most keys looked for are absent: a bit per hash, in a table small
        // enough to stay in the cache, turns them away before the cases.
        const uint64_t b = BitFiltre(h);
        if (!(m_filtre[b >> 6] >> (b & 63) & 1)) return {};
        const size_t masque = m_cases.size() - 1;
        for (size_t k = h & masque;; k = (k + 1) & masque) {
            const TCase& d = m_cases[k];
            if (d.Debut < 0) return {};
            if (m_entrees[static_cast<size_t>(d.Debut)].C == c) return {m_entrees.data() + d.Debut, m_entrees.data() + d.Fin};
        }
    }

private:
    static bool Avant(const TEntree& a, const TEntree& b) { return a.C < b.C; }
    // The filter's bit of a hash: its high bits once mixed again, apart
    // from the low bits that place the key among the cases.
    uint64_t BitFiltre(uint64_t h) const { return (h * 0x9E3779B97F4A7C15ull) >> m_decalageFiltre; }
    void Trier() const
    {
        if (m_triee) return;
        if constexpr (std::is_same_v<Cle, TPointFolio>)
            TrierPoints(m_entrees);
        else
            std::stable_sort(m_entrees.begin(), m_entrees.end(), Avant);
        size_t distinctes = 0;
        for (size_t i = 0; i < m_entrees.size(); ++i) distinctes += i == 0 || !(m_entrees[i].C == m_entrees[i - 1].C);
        // Filled to at most four fifths: the filter turns most absent keys
        // away before they probe.
        size_t n = 16;
        while (n < distinctes + distinctes / 4) n *= 2;
        m_cases.assign(n, TCase{});
        // About eight bits per key.
        size_t bits = 64;
        m_decalageFiltre = 58;
        while (bits < 8 * distinctes) {
            bits *= 2;
            --m_decalageFiltre;
        }
        m_filtre.assign(bits / 64, 0);
        for (size_t i = 0; i < m_entrees.size();) {
            size_t f = i + 1;
            while (f < m_entrees.size() && m_entrees[f].C == m_entrees[i].C) ++f;
            const uint64_t h = HacherCle(m_entrees[i].C);
            const uint64_t b = BitFiltre(h);
            m_filtre[b >> 6] |= uint64_t(1) << (b & 63);
            size_t k = h & (n - 1);
            while (m_cases[k].Debut >= 0) k = (k + 1) & (n - 1);
            m_cases[k] = {static_cast<int32_t>(i), static_cast<int32_t>(f)};
            i = f;
        }
        m_triee = true;
    }

    mutable std::vector<TEntree> m_entrees;
    // Open addressing: the first entry of each key and the end of its
    // entries, read together; Debut -1 when free.
    struct TCase {
        int32_t Debut = -1, Fin = -1;
    };
    mutable std::vector<TCase> m_cases;
    mutable std::vector<uint64_t> m_filtre;
    mutable int m_decalageFiltre = 58;
    mutable bool m_triee = true;
};

// Items registered over segments (a point is a segment of no length), found
// back by the square cells a searched segment crosses. Each sheet's cells are
// sized from its items' extent and count, and from their length: the table
// holds about as many cells as items, and each segment is filed in the few
// cells it crosses, not in every cell of its box, so that the table stays
// within a small multiple of the items whatever their shape.
class TGrilleFolio {
public:
    // Registers item i over the segment AB.
    void Ajouter(int32_t Folio, TPoint A, TPoint B, int32_t i);
    void Reserver(size_t n) { m_ajouts.reserve(n); }
    // At most about this many cells filed in all (four per item by default):
    // the cells widen for long segments rather than the table grow.
    void Limiter(size_t n) { m_limite = n; }
    size_t Taille() const { return m_ajouts.size(); }
    // Appends every item filed in a cell the segment AB crosses: an item may
    // come several times and items merely near come too: the caller checks.
    void Chercher(int32_t Folio, TPoint A, TPoint B, std::vector<int32_t>& Sortie) const;

private:
    struct TAjout {
        int32_t Folio;
        TPoint A, B;
        int32_t Item;
    };
    struct TFeuille {
        int64_t x0 = 0, y0 = 0, Pas = 1; // the first cell's corner, the side of a cell
        int64_t l = 0, h = 0;            // the cells covered
        std::vector<int32_t> Debut;      // by cell: where its items start
        std::vector<int32_t> Items;
    };

    const TFeuille* Feuille(int32_t Folio) const;
    void Ranger() const;
    // Calls visite(cell) for each cell of f the segment AB may cross.
    template <class F>
    static void Cases(const TFeuille& f, TPoint A, TPoint B, F&& visite);

    std::vector<TAjout> m_ajouts;
    size_t m_limite = 0;
    mutable bool m_range = true;
    mutable std::vector<int32_t> m_folios; // the sheets in m_feuilles' order, increasing
    mutable std::vector<TFeuille> m_feuilles;
};

// Items standing at points of sheets.
class TIndexPoints {
public:
    using TEntree = TTableCles<TPointFolio>::TEntree;

    void Ajouter(int32_t Folio, TPoint P, int32_t i);
    // Room for n points, when their number is known beforehand.
    void Reserver(size_t n);
    // The items at exactly that point (their Item), in the order they were added.
    std::span<const TEntree> Au(int32_t Folio, TPoint P) const { return m_points.Chercher({Folio, P}); }
    int32_t NombreAu(int32_t Folio, TPoint P) const { return static_cast<int32_t>(Au(Folio, P).size()); }
    bool Present(int32_t Folio, TPoint P) const { return !Au(Folio, P).empty(); }
    // Every entry, sorted by sheet, x then y (the items of a point in the
    // order they were added).
    std::span<const TEntree> Entrees() const { return {m_points.Debut(), m_points.Taille()}; }
    // The items whose point lies on the wire (at an end or inside, as
    // TFilBus::PointSurHV says), in increasing item order, each once, appended.
    void SurFil(const TFilBus& Fil, std::vector<int32_t>& Sortie) const;

private:
    TTableCles<TPointFolio> m_points;
    // Built at the first search that needs them, of the entries' places in
    // m_points (sorted by sheet, column then row): those places by sheet,
    // row then column (a horizontal wire reads its row), and the grid that
    // an oblique wire holding many points of the lattice reads.
    mutable std::vector<int32_t> m_parLigne;
    mutable TGrilleFolio m_grille;
    mutable bool m_ligneFaite = false, m_grilleFaite = false;
};

// The junctions of a list, by point.
class TIndexJonctions {
public:
    explicit TIndexJonctions(const TListJon& Jonctions);
    bool Present(int32_t Folio, TPoint P) const { return m_points.Present(Folio, P); }
    // The positions of the junctions lying on the wire, each once, appended.
    void SurFil(const TFilBus& Fil, std::vector<TPoint>& Sortie) const;

private:
    TIndexPoints m_points;
    std::vector<TPoint> m_position;
    mutable std::vector<int32_t> m_items;
};

// Wires and buses of a list, by their ends and by the points they hold.
class TIndexFils {
public:
    // The elements, in list order; the index keeps the pointers.
    explicit TIndexFils(std::vector<TFilBus*> Fils);

    int Count() const { return static_cast<int>(m_fils.size()); }
    TFilBus* Fil(int i) const { return m_fils[static_cast<size_t>(i)]; }

    // Elements of the sheet with an end at P, in list order.
    std::span<const TIndexPoints::TEntree> AuBout(int32_t Folio, TPoint P) const { return m_bouts.Au(Folio, P); }
    // Elements of the sheet on which P lies (PointSurHV), in list order, appended.
    void Sur(int32_t Folio, TPoint P, std::vector<int32_t>& Sortie) const;
    // Elements with an end lying on element i (i itself included), appended.
    void BoutsSur(int i, std::vector<int32_t>& Sortie) const;
    // Every element that may share an end with element i or meet it in a T or
    // in line: those on which one of its ends lies and those with an end on it.
    // Sortie is then sorted, each element once, i included.
    void Voisins(int i, std::vector<int32_t>& Sortie) const;
    // The same elements, sorted, each once, i included: read from the table
    // PreparerVoisins made, else worked out in a list of the index's own that
    // the next call reuses.
    std::span<const int32_t> Voisins(int i) const;
    // Works out the neighbours of every element at once, so that the callers
    // asking for each element's, several times over (the rules check, then
    // the net search), pay for them once: one look at each point where ends
    // stand, however many ends stand there, and none along the elements
    // (an end on an element is the element's neighbour and the other way
    // round). Left undone when the table would pass a few entries per
    // element (many ends at one point): Voisins then works them out each time.
    void PreparerVoisins() const;

private:
    // A horizontal element on its row (Axe = y, from Debut to Fin in x) or a
    // vertical one on its column (Axe = x, along y).
    struct TIntervalle {
        int32_t Folio, Axe, Debut, Fin, Item;
    };
    // The intervals sorted by sheet, axis then start, and for each the
    // largest end of its line up to it: a search walks back from the last
    // start before the point while that end still reaches it.
    struct TAxes {
        std::vector<TIntervalle> Intervalles;
        std::vector<int32_t> FinMax;
        void Ranger();
        void Chercher(int32_t Folio, int32_t Axe, int32_t Position, std::vector<int32_t>& Sortie) const;
    };

    std::vector<TFilBus*> m_fils;
    TIndexPoints m_bouts;
    TAxes m_lignes, m_colonnes;
    // Each point inside an oblique element, when there are few (an oblique
    // wire holds only the points of the lattice on its segment).
    TTableCles<TPointFolio> m_points;
    // The oblique elements holding too many points to list them, in a grid
    // of their numbers in m_longs: few, their ends read there without
    // fetching each element.
    struct TLong {
        int32_t Folio;
        TPoint A1, A2;
        int32_t Item;
    };
    std::vector<TLong> m_longs;
    TGrilleFolio m_obliques;
    mutable std::vector<int32_t> m_candidats;
    // The elements on which P lies, apart from those with an end there,
    // unsorted and maybe repeated: the lines, columns and oblique elements
    // through P (those holding P among their listed points when Points).
    void Traversant(int32_t Folio, TPoint P, std::vector<int32_t>& Sortie, bool Points) const;
    // The neighbours of every element, element after element (PreparerVoisins).
    mutable bool m_voisinsEssayes = false;
    mutable std::vector<size_t> m_debutVoisins; // empty when not made
    mutable std::vector<int32_t> m_voisins;
    mutable std::vector<int32_t> m_tamponVoisins;
    mutable int m_tamponDe = -1; // the element m_tamponVoisins belongs to
};

// Sorts the numbers and drops repeats.
void TrierUnique(std::vector<int32_t>& v);

// Whether two elements are well connected (TFilBus::BienRelieA) without
// turning their ends around: on one sheet, and sharing an end, or meeting in a
// T at a junction, or crossing at right angles at a junction lying on both.
bool FilsBienRelies(const TFilBus& a, const TFilBus& b, const TIndexJonctions& Jonctions);
