#include <gtest/gtest.h>

#include "AidesTest.h"
#include "layout/model/CoinPiste.h"
#include "platform/Erreurs.h"

namespace {

struct CasCoin {
    const char* nom;
    TPoint A1, A2;
    int32_t largeur;
    TCoinsPiste attendu;
};

// The corners keep their names whatever the direction: C1 and C4 at the first
// end, C1-C2 and C4-C3 along the track.
const CasCoin Cas[] = {
    {"vertical montant", {100, 0}, {100, 500}, 40, {{80, 0}, {80, 500}, {120, 500}, {120, 0}}},
    {"vertical descendant", {100, 500}, {100, 0}, 40, {{80, 0}, {80, 500}, {120, 500}, {120, 0}}},
    {"horizontal", {500, 7}, {0, 7}, 41, {{0, 27}, {500, 27}, {500, -13}, {0, -13}}},
    // 0.707 is used as it is: the exact sine would give 3536.
    {"45 degres", {0, 0}, {100, 100}, 10000, {{3535, -3535}, {3635, -3435}, {-3435, 3635}, {-3535, 3535}}},
    {"-45 degres", {0, 0}, {100, -100}, 10000, {{-3535, -3535}, {-3435, -3635}, {3635, 3435}, {3535, 3535}}},
    // tan 30 degrees: offsets round(50 sin 30) = 25 and round(50 cos 30) = 43.
    {"30 degres", {0, 0}, {1000, 577}, 100, {{25, -43}, {1025, 534}, {975, 620}, {-25, 43}}},
};

} // namespace

TEST(CalculerCoinPiste, CoinsNommes)
{
    for (const auto& c : Cas) {
        SCOPED_TRACE(c.nom);
        auto r = CalculerCoinPiste(c.A1, c.A2, c.largeur);
        ASSERT_TRUE(r.has_value());
        EXPECT_EQ(r->C1, c.attendu.C1);
        EXPECT_EQ(r->C2, c.attendu.C2);
        EXPECT_EQ(r->C3, c.attendu.C3);
        EXPECT_EQ(r->C4, c.attendu.C4);
    }
}

TEST(CalculerCoinPiste, PisteNulleSansCoin)
{
    EXPECT_FALSE(CalculerCoinPiste({5, 5}, {5, 5}, 100).has_value());
}

TEST(CalculerCoinPiste, DepassementSignale)
{
    EXPECT_THROW(CalculerCoinPiste({2147483640, 0}, {2147483640, 10}, 100), platform::EIntOverflow);
    EXPECT_THROW(CalculerCoinPiste({0, -2147483640}, {10, -2147483600}, 200), platform::EIntOverflow);
}
