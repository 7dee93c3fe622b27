#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "foundation/ReserveCellules.h"
#include "foundation/u_objet.h"

namespace {

struct TPetit {
    RESERVE_CELLULES(TPetit)
    virtual ~TPetit() = default;
    int64_t valeur = 0;
    char remplissage[24] = {};
};
RESERVE_CELLULES_DEFINIR(TPetit)

// Larger than its base: the ordinary allocator serves it.
struct TPlusGrand : TPetit {
    char encore[100] = {};
};

// Over-aligned: its reserve must keep the alignment the class asks for.
struct alignas(32) TAligne {
    RESERVE_CELLULES(TAligne)
    char octets[40] = {};
};
RESERVE_CELLULES_DEFINIR(TAligne)

TEST(ReserveCellules, CellsTakeTheirSizeRoundedToTheirAlignmentOnly)
{
    struct Cas { size_t taille, alignement, pas, alignementVu; };
    const Cas cas[] = {
        {40, 8, 40, 8},     // an outline segment: no rounding to sixteen
        {120, 8, 120, 8},   // a pad
        {48, 16, 48, 16},
        {100, 32, 128, 32},
        {4, 4, 8, 8},       // a free cell holds a pointer
        {1, 1, 8, 8},
    };
    for (const Cas& c : cas) {
        TReserveCellules r(c.taille, c.alignement);
        std::vector<uintptr_t> adresses;
        for (int i = 0; i < 3000; ++i) adresses.push_back(reinterpret_cast<uintptr_t>(r.Prendre()));
        std::sort(adresses.begin(), adresses.end());
        size_t pasMin = SIZE_MAX;
        for (size_t i = 0; i < adresses.size(); ++i) {
            ASSERT_EQ(adresses[i] % c.alignementVu, 0u) << c.taille << "/" << c.alignement;
            if (i > 0) pasMin = std::min<size_t>(pasMin, adresses[i] - adresses[i - 1]);
        }
        // Cells of one slab follow each other with no gap.
        EXPECT_EQ(pasMin, c.pas) << c.taille << "/" << c.alignement;
        for (uintptr_t a : adresses) r.Rendre(reinterpret_cast<void*>(a));
    }

    std::vector<std::unique_ptr<TAligne>> objets;
    for (int i = 0; i < 500; ++i) {
        objets.push_back(std::make_unique<TAligne>());
        EXPECT_EQ(reinterpret_cast<uintptr_t>(objets.back().get()) % 32, 0u);
    }
}

TEST(ReserveCellules, CellsAreDistinctReusedAndSlabsGoBack)
{
    TReserveCellules r(40, 8);
    std::vector<void*> cellules;
    for (int i = 0; i < 5000; ++i) cellules.push_back(r.Prendre());
    // Distinct cells, aligned, never overlapping.
    std::vector<uintptr_t> adresses;
    for (void* p : cellules) adresses.push_back(reinterpret_cast<uintptr_t>(p));
    std::sort(adresses.begin(), adresses.end());
    for (size_t i = 0; i < adresses.size(); ++i) {
        EXPECT_EQ(adresses[i] % 8, 0u);
        if (i > 0) { ASSERT_GE(adresses[i] - adresses[i - 1], 40u); }
    }
    const size_t blocs = r.NombreBlocs();
    EXPECT_GE(blocs, 4u);
    // Given back in a shuffled order and taken again: the same slabs serve.
    std::mt19937 hasard(7);
    std::shuffle(cellules.begin(), cellules.end(), hasard);
    for (size_t i = 0; i < cellules.size() / 2; ++i) r.Rendre(cellules[i]);
    cellules.erase(cellules.begin(), cellules.begin() + long(cellules.size() / 2));
    for (int i = 0; i < 2500; ++i) cellules.push_back(r.Prendre());
    EXPECT_EQ(r.NombreBlocs(), blocs);
    std::set<void*> uniques(cellules.begin(), cellules.end());
    EXPECT_EQ(uniques.size(), cellules.size());
    // All given back: one slab stays for the next cells.
    for (void* p : cellules) r.Rendre(p);
    EXPECT_EQ(r.NombreBlocs(), 1u);
    r.Rendre(r.Prendre());
    EXPECT_EQ(r.NombreBlocs(), 1u);
}

// A document of one kind of object closed, then one of another kind opened,
// again and again: the second takes the slabs the first gave back, and the
// reserves ask the system for no more memory than the first one took.
TEST(ReserveCellules, SlabsGivenBackServeTheNextDocumentOfAnyKind)
{
    TReserveCellules segments(48, 8), pastilles(112, 8);
    std::vector<void*> cellules;
    for (int i = 0; i < 100000; ++i) cellules.push_back(segments.Prendre());
    const size_t regions = TReserveCellules::RegionsSysteme();
    EXPECT_GE(regions, 2u);
    for (int tour = 0; tour < 4; ++tour) {
        TReserveCellules& rendue = tour % 2 ? pastilles : segments;
        TReserveCellules& prise = tour % 2 ? segments : pastilles;
        for (void* p : cellules) rendue.Rendre(p);
        EXPECT_EQ(rendue.NombreBlocs(), 1u);
        EXPECT_EQ(TReserveCellules::RegionsSysteme(), regions);
        cellules.clear();
        // As many bytes in cells of the other size.
        const int n = tour % 2 ? 100000 : 100000 * 48 / 112;
        for (int i = 0; i < n; ++i) {
            cellules.push_back(prise.Prendre());
            std::memset(cellules.back(), 0xA5, tour % 2 ? 48 : 112);
        }
        EXPECT_LE(TReserveCellules::RegionsSysteme(), regions) << tour;
    }
    std::set<void*> uniques(cellules.begin(), cellules.end());
    EXPECT_EQ(uniques.size(), cellules.size());
    for (void* p : cellules) pastilles.Rendre(p);
}

TEST(ReserveCellules, ClassesKeepTheirValuesAndDerivedClassesTheirAllocator)
{
    std::vector<std::unique_ptr<TPetit>> objets;
    for (int i = 0; i < 3000; ++i) {
        objets.push_back(i % 3 ? std::make_unique<TPetit>() : std::unique_ptr<TPetit>(new TPlusGrand));
        objets.back()->valeur = i;
    }
    for (int i = 0; i < 3000; i += 2) objets[size_t(i)].reset();
    for (int i = 0; i < 3000; i += 2) {
        objets[size_t(i)] = std::make_unique<TPetit>();
        objets[size_t(i)]->valeur = -i;
    }
    for (int i = 0; i < 3000; ++i) EXPECT_EQ(objets[size_t(i)]->valeur, i % 2 ? i : -i);
}

// Pages brought in ahead keep their bytes, whatever the range's alignment
// (pages cut at either end are left alone); a list's room brought in keeps
// its items and still takes as many as Reserver promised, whatever n asks.
TEST(ReserveCellules, PagesBroughtInKeepTheirBytes)
{
    std::vector<unsigned char> octets(5 * 4096 + 123);
    for (size_t i = 0; i < octets.size(); ++i) octets[i] = static_cast<unsigned char>(i * 7 + 1);
    const std::vector<unsigned char> avant = octets;
    for (const size_t debut : {size_t(0), size_t(1), size_t(4095), size_t(4096)})
        for (const size_t n : {size_t(0), size_t(1), size_t(4096), size_t(3 * 4096 + 5), octets.size() - debut}) {
            AmenerPages(octets.data() + debut, std::min(n, octets.size() - debut));
            ASSERT_EQ(octets, avant) << debut << ' ' << n;
        }

    TListObjet liste;
    TObject a, b;
    liste.AmenerPlace(100); // no room reserved: nothing to bring in
    liste.Add(&a);
    liste.Reserver(20000);
    for (const int n : {-1, 0, 1, 512, 100000}) liste.AmenerPlace(n);
    const auto* donnees = liste.Elements().data();
    for (int i = 1; i < 20001; ++i) liste.Add(i % 2 ? &b : &a);
    EXPECT_EQ(liste.Elements().data(), donnees);
    ASSERT_EQ(liste.Count(), 20001);
    for (int i = 0; i < liste.Count(); ++i) ASSERT_EQ(liste[i], i % 2 ? &b : &a) << i;
}

} // namespace
