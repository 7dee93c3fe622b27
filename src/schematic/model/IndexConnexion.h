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
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "foundation/Types.h"

class TFilBus;
class TListJon;

// A point of one sheet.
struct TPointFolio {
    int32_t Folio = 0;
    TPoint P;
    friend bool operator==(const TPointFolio&, const TPointFolio&) = default;
};

struct THachagePointFolio {
    size_t operator()(const TPointFolio& p) const noexcept;
};

// Items registered over rectangles, found back by the square cells they touch.
class TGrilleFolio {
public:
    // Registers item i over the rectangle of the two corners, given in any order.
    void Ajouter(int32_t Folio, TPoint A, TPoint B, int32_t i);
    // Appends every item registered in a cell the rectangle touches; an item may
    // come several times and items of nearby cells come too: the caller checks.
    void Chercher(int32_t Folio, TPoint A, TPoint B, std::vector<int32_t>& Sortie) const;

private:
    // Cells of 1024 x 1024 (about a centimetre).
    static constexpr int Decalage = 10;
    // A rectangle over more cells than this goes to its sheet's list of large
    // items, which every search of that sheet looks through.
    static constexpr int64_t CasesMax = 256;

    static uint64_t Cle(int32_t Folio, int32_t cx, int32_t cy);

    std::unordered_map<uint64_t, std::vector<int32_t>> m_cases;
    std::unordered_map<int32_t, std::vector<int32_t>> m_grands;
};

// Items standing at points of sheets.
class TIndexPoints {
public:
    void Ajouter(int32_t Folio, TPoint P, int32_t i);
    // The items at exactly that point, in the order they were added; null when none.
    const std::vector<int32_t>* Au(int32_t Folio, TPoint P) const;
    int32_t NombreAu(int32_t Folio, TPoint P) const;
    bool Present(int32_t Folio, TPoint P) const { return Au(Folio, P) != nullptr; }
    // The items whose point lies on the wire (at an end or inside, as
    // TFilBus::PointSurHV says), in increasing item order, each once.
    void SurFil(const TFilBus& Fil, std::vector<int32_t>& Sortie) const;

private:
    struct TEntree {
        TPointFolio Point;
        int32_t Item;
    };
    std::unordered_map<TPointFolio, std::vector<int32_t>, THachagePointFolio> m_points;
    std::vector<TEntree> m_entrees; // an item may stand at several points
    TGrilleFolio m_grille;          // holds entry numbers
};

// The junctions of a list, by point.
class TIndexJonctions {
public:
    explicit TIndexJonctions(const TListJon& Jonctions);
    bool Present(int32_t Folio, TPoint P) const { return m_points.Present(Folio, P); }
    // The positions of the junctions lying on the wire, each once.
    void SurFil(const TFilBus& Fil, std::vector<TPoint>& Sortie) const;

private:
    TIndexPoints m_points;
    std::vector<TPoint> m_position;
};

// Wires and buses of a list, by their ends and by the ground they cover.
class TIndexFils {
public:
    // The elements, in list order; the index keeps the pointers.
    explicit TIndexFils(std::vector<TFilBus*> Fils);

    int Count() const { return static_cast<int>(m_fils.size()); }
    TFilBus* Fil(int i) const { return m_fils[static_cast<size_t>(i)]; }

    // Elements of the sheet with an end at P, in list order.
    void AuBout(int32_t Folio, TPoint P, std::vector<int32_t>& Sortie) const;
    int32_t NombreAuBout(int32_t Folio, TPoint P) const { return m_bouts.NombreAu(Folio, P); }
    // Elements of the sheet on which P lies (PointSurHV), in list order.
    void Sur(int32_t Folio, TPoint P, std::vector<int32_t>& Sortie) const;
    // Elements with an end lying on element i (i itself included), in list order.
    void BoutsSur(int i, std::vector<int32_t>& Sortie) const;
    // Every element that may share an end with element i or meet it in a T or
    // in line: those on which one of its ends lies and those with an end on it.
    // Sortie is then sorted, each element once, i included.
    void Voisins(int i, std::vector<int32_t>& Sortie) const;

private:
    std::vector<TFilBus*> m_fils;
    TIndexPoints m_bouts;
    TGrilleFolio m_corps;
};

// Sorts the numbers and drops repeats.
void TrierUnique(std::vector<int32_t>& v);

// Whether two elements are well connected (TFilBus::BienRelieA) without
// turning their ends around: on one sheet, and sharing an end, or meeting in a
// T at a junction, or crossing at right angles at a junction lying on both.
bool FilsBienRelies(const TFilBus& a, const TFilBus& b, const TIndexJonctions& Jonctions);
