// The indexes of wires and points by sheet: the same answers as a look at
// every object, for wires of every shape, and a cost that grows with the
// number of wires, not with their square, however the wires cross.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <span>
#include <vector>

#include "../../support/CoutLineaire.h"
#include "schematic/model/FilBus.h"
#include "schematic/model/IndexConnexion.h"

namespace {

struct Fils {
    std::vector<std::unique_ptr<TFilBus>> Tenus;
    std::vector<TFilBus*> Liste() const
    {
        std::vector<TFilBus*> v;
        for (const auto& f : Tenus) v.push_back(f.get());
        return v;
    }
    void Ajouter(TPoint a, TPoint b, int32_t folio) { Tenus.push_back(std::make_unique<TFilBus>(a, b, fil, folio)); }
};

// Wires of every shape over a small area, so that they meet often: short and
// long, horizontal, vertical, points, oblique of few lattice points and at 45
// degrees (many points), on two sheets.
Fils Melange(std::mt19937& r, int n, int cote)
{
    Fils f;
    std::uniform_int_distribution<int> c(-cote, cote), forme(0, 5), folio(0, 1), court(-3, 3);
    for (int k = 0; k < n; ++k) {
        const TPoint a(c(r), c(r));
        TPoint b;
        switch (forme(r)) {
        case 0: b = {c(r), a.Y}; break;
        case 1: b = {a.X, c(r)}; break;
        case 2: b = a; break;
        case 3: {
            const int d = c(r);
            b = {a.X + d, a.Y + (k % 2 ? d : -d)};
            break;
        }
        case 4: b = {a.X + court(r), a.Y + court(r)}; break;
        default: b = {c(r), c(r)}; break;
        }
        f.Ajouter(a, b, folio(r));
    }
    return f;
}

std::vector<int32_t> SurParTous(const std::vector<TFilBus*>& v, int32_t folio, TPoint p)
{
    std::vector<int32_t> r;
    TPositionSD pos;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i]->Folio == folio && v[i]->PointSurHV(p, pos)) r.push_back(static_cast<int32_t>(i));
    return r;
}

} // namespace

TEST(IndexConnexion, WiresOnAPointAndPointsOnAWireAsEveryObjectSays)
{
    // The second case holds so many 45-degree wires that their points pass
    // what the index lists, and the grid takes them.
    for (const auto& [n, cote, seed] : {std::tuple{400, 40, 1u}, std::tuple{600, 3000, 2u}, std::tuple{1500, 20000, 3u}}) {
        std::mt19937 r(seed);
        Fils f = Melange(r, n, cote);
        if (seed == 3)
            for (int k = 0; k < 300; ++k) f.Ajouter({-20000 + k, -20000}, {20000 + k, 20000}, 0);
        const std::vector<TFilBus*> liste = f.Liste();
        const TIndexFils index(liste);
        std::vector<std::pair<int32_t, TPoint>> essais;
        for (const TFilBus* w : liste) {
            essais.push_back({w->Folio, w->A1});
            essais.push_back({w->Folio, w->A2});
            essais.push_back({w->Folio, w->PointMilieu()});
        }
        std::uniform_int_distribution<int> c(-cote, cote);
        for (int k = 0; k < 500; ++k) essais.push_back({k % 3, {c(r), c(r)}});
        for (const auto& [folio, p] : essais) {
            std::vector<int32_t> v;
            index.Sur(folio, p, v);
            ASSERT_EQ(v, SurParTous(liste, folio, p)) << n << " fils, point " << p.X << "," << p.Y;
        }
        for (int i = 0; i < index.Count(); ++i) {
            std::vector<int32_t> v;
            index.BoutsSur(i, v);
            std::vector<int32_t> attendu;
            TPositionSD pos;
            for (int j = 0; j < index.Count(); ++j)
                if (liste[size_t(j)]->Folio == liste[size_t(i)]->Folio
                    && (liste[size_t(i)]->PointSurHV(liste[size_t(j)]->A1, pos) || liste[size_t(i)]->PointSurHV(liste[size_t(j)]->A2, pos)))
                    attendu.push_back(j);
            ASSERT_EQ(v, attendu) << n << " fils, fil " << i;
        }
        // The neighbours worked out all at once are those worked out one
        // element at a time.
        const TIndexFils prepare(liste);
        prepare.PreparerVoisins();
        for (int i = 0; i < index.Count(); ++i) {
            const std::span<const int32_t> a = index.Voisins(i);
            const std::vector<int32_t> un(a.begin(), a.end());
            const std::span<const int32_t> b = prepare.Voisins(i);
            ASSERT_EQ(std::vector<int32_t>(b.begin(), b.end()), un) << n << " fils, fil " << i;
        }
    }
}

// Many ends at one point: the table of neighbours would grow with their
// square, so it is left undone and the answers stay right.
TEST(IndexConnexion, NeighboursOfAStarAreWorkedOutOneByOne)
{
    Fils f;
    for (int k = 0; k < 1500; ++k) f.Ajouter({0, 0}, {k + 1, 2 * k + 7}, 0);
    f.Ajouter({-5, 0}, {5, 0}, 0);
    const TIndexFils index(f.Liste());
    index.PreparerVoisins();
    const std::span<const int32_t> v = index.Voisins(3);
    ASSERT_EQ(v.size(), 1501u);
    EXPECT_EQ(v.front(), 0);
    EXPECT_EQ(v.back(), 1500);
}

TEST(IndexConnexion, CrossingWiresCostInProportionToTheirNumber)
{
    // Long random wires over one sheet: each crosses thousands of others, as
    // on a sheet filled to its bound. Ten times the wires, about ten times
    // the time.
    // Asked one element at a time, or worked out all at once first.
    auto essai = [](int n, bool prepare) {
        return [n, prepare] {
            std::mt19937 r(7);
            std::uniform_int_distribution<int> x(0, 21000), y(0, 29700);
            Fils f;
            for (int k = 0; k < n; ++k) f.Ajouter({x(r), y(r)}, {x(r), y(r)}, 1);
            const TIndexFils index(f.Liste());
            if (prepare) index.PreparerVoisins();
            std::vector<int32_t> v;
            for (int i = 0; i < index.Count(); ++i) {
                v.clear();
                index.Voisins(i, v);
            }
        };
    };
    EXPECT_LT(essai::RapportDurees(essai(2000, false), essai(20000, false)), 40.0);
    EXPECT_LT(essai::RapportDurees(essai(2000, true), essai(20000, true)), 40.0);
}
