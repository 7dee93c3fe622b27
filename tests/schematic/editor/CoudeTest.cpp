// The rubber-band elbows of the wire, bus and arrow tools, whose remembered
// direction carries from one pointer position to the next.
#include <gtest/gtest.h>

#include <vector>

#include "layout/model/UnitesPV.h"
#include "schematic/editor/DeclareDR.h"

namespace {

struct Pas {
    TPoint B;
    TPoint E;
};

class Coude : public ::testing::Test {
protected:
    void SetUp() override { EtatCoude() = TEtatLigne45{}; }
    void TearDown() override { EtatCoude() = TEtatLigne45{}; }
};

// The memory makes the elbow depend on the path the pointer took: a pointer
// that left horizontally keeps the horizontal first leg past the diagonal.
TEST_F(Coude, Ligne90SuitLeCheminDuPointeur)
{
    const std::vector<std::vector<Pas>> chemins = {
        {{{0, 0}, {0, 0}}, {{10, 0}, {10, 0}}, {{10, 30}, {10, 0}}},
        {{{0, 0}, {0, 0}}, {{0, 10}, {0, 10}}, {{30, 10}, {0, 10}}, {{30, 40}, {30, 0}}},
        // Signs follow the pointer; a negative dx gives a negative x leg.
        {{{0, 0}, {0, 0}}, {{-10, 0}, {-10, 0}}, {{-10, -30}, {-10, 0}}},
    };
    for (size_t c = 0; c < chemins.size(); ++c) {
        EtatCoude() = TEtatLigne45{};
        for (size_t i = 0; i < chemins[c].size(); ++i) {
            TPoint e{-1, -1};
            Ligne90({0, 0}, chemins[c][i].B, e);
            EXPECT_EQ(e, chemins[c][i].E) << "chemin " << c << " pas " << i;
        }
    }
}

TEST_F(Coude, Ligne90PartDuPointDeDepart)
{
    EtatCoude() = TEtatLigne45{};
    TPoint e;
    Ligne90({1000, 2000}, {1000 + 50, 2000 + 300}, e);
    EXPECT_EQ(e, (TPoint{1000, 2300}));
}

TEST_F(Coude, Ligne45BusDroitPuisDiagonale)
{
    TPoint e;
    Ligne45({0, 0}, {1000, 400}, e);
    EXPECT_EQ(e, (TPoint{400, 400}));
    EtatCoude() = TEtatLigne45{true, false};
    Ligne45({0, 0}, {1000, 400}, e);
    EXPECT_EQ(e, (TPoint{600, 0}));
}

// The wire and bus tools share one memory: a bus drawn after a wire starts
// the way the wire left.
TEST_F(Coude, FilEtBusPartagentLaMemoire)
{
    TPoint e;
    Ligne90({0, 0}, {0, 0}, e); // an untouched start sets the flat flag
    Ligne45({0, 0}, {1000, 400}, e);
    EXPECT_EQ(e, (TPoint{600, 0}));
}

TEST_F(Coude, Ligne90FPremiereBrancheFixe)
{
    const std::vector<Pas> cas = {
        {{-50, 300}, {0, 200}},
        {{300, 50}, {200, 0}},
        {{-300, 50}, {-200, 0}},
        {{50, -300}, {0, -200}},
        {{100, 100}, {200, 0}}, // a diagonal counts as horizontal
    };
    const TEtatLigne45 avant = EtatCoude();
    for (const Pas& p : cas) {
        TPoint e;
        Ligne90F({0, 0}, p.B, e);
        EXPECT_EQ(e, p.E) << p.B.X << "," << p.B.Y;
    }
    EXPECT_EQ(EtatCoude().H, avant.H);
    EXPECT_EQ(EtatCoude().V, avant.V);
}

TEST_F(Coude, GrandesCoordonneesSansDebordement)
{
    TPoint e;
    Ligne90({-2000000000, 0}, {2000000000, 10}, e);
    EXPECT_EQ(e.Y, 10);
}

} // namespace
