/*
 * Checks the plane geometry on integer points: rotation, checked arithmetic, distances,
 * rectangles, grid snapping and zoom steps. Many of the functions write their result into a
 * reference argument, so the tests copy the input or preset the output before a call and look at
 * it afterwards. Tables cover the regular cases, while separate checks cover the 32-bit limits,
 * where a result that does not fit must raise an exception instead of wrapping. Several checks
 * also confirm that a failed call leaves its argument as it was.
 */
#include "foundation/Geometrie.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numbers>

#include "platform/Erreurs.h"

namespace {

// The angle is in whole degrees and may be negative or above 360; a positive one turns +X towards
// +Y.
struct CasRotation {
    TPoint p;
    TPoint centre;
    int32_t angle;
    TPoint attendu;
};

TEST(TournerPoint, QuarterTurnsAreExactAndOtherAnglesRoundTiesToEven)
{
    // A quarter turn maps the offset (dx, dy) to (-dy, dx). For (150, 70) about (100, 50) the
    // offset (50, 20) becomes (-20, 50), which gives (80, 100) once the centre is added back.
    const CasRotation cas[] = {
        {{10, 0}, {0, 0}, 90, {0, 10}},
        {{10, 0}, {0, 0}, 180, {-10, 0}},
        {{0, 10}, {0, 0}, 270, {10, 0}},
        {{10000, 80}, {0, 0}, 90, {-80, 10000}},
        // The point's own direction is not rounded to a whole degree first.
        {{10000, 80}, {0, 0}, 180, {-10000, -80}},
        {{10000, 80}, {0, 0}, 270, {80, -10000}},
        {{10000, 80}, {0, 0}, 360, {10000, 80}},
        {{10000, 80}, {0, 0}, -90, {80, -10000}},
        {{10000, 80}, {0, 0}, 450, {-80, 10000}},
        {{150, 70}, {100, 50}, 90, {80, 100}},
        {{150, 70}, {100, 50}, 180, {50, 30}},
        // A general angle: (1000, 0) by 45 is (707.1.., 707.1..).
        {{1000, 0}, {0, 0}, 45, {707, 707}},
        {{0, 0}, {0, 0}, 37, {0, 0}},
        {{2000, 1000}, {1000, 1000}, 30, {1866, 1500}},
        // Large coordinates keep full precision (no float narrowing).
        {{2000000000, 0}, {0, 0}, 90, {0, 2000000000}},
    };
    for (const CasRotation& c : cas) {
        // TournerPoint overwrites its argument, so a copy is turned and the row keeps the starting
        // point for the failure message.
        TPoint p = c.p;
        TournerPoint(p, c.centre, c.angle);
        EXPECT_EQ(p, c.attendu) << "(" << c.p.X << "," << c.p.Y << ") by " << c.angle;
    }
}

TEST(TournerPoint, FourQuarterTurnsComeBackExactly)
{
    TPoint p(123457, -98765);
    const TPoint c(-3333, 7777);
    // Any rounding in a single turn would add up over the four and show in the exact comparison.
    for (int i = 0; i < 4; ++i) TournerPoint(p, c, 90);
    EXPECT_EQ(p, TPoint(123457, -98765));
}

TEST(TournerPoint, OverflowAndOutOfRangeResultsRaise)
{
    TPoint p(INT32_MAX, 0);
    // The offset from the centre is 2147483647 + 10, already too large for 32 bits.
    EXPECT_THROW(TournerPoint(p, TPoint(-10, 0), 90), platform::EIntOverflow);
    TPoint q(2000000000, 2000000000);
    // Here the offset fits but the result does not: Y would be about 2.83 billion. This case
    // raises ERangeError, not EIntOverflow, and q must keep its value.
    EXPECT_THROW(TournerPoint(q, TPoint(0, 0), 45), platform::ERangeError);
    EXPECT_EQ(q, TPoint(2000000000, 2000000000));
}

TEST(Points, ArithmeticIsCheckedAndHalvesTowardZero)
{
    int32_t v = -5;
    // The flag selects the operation: false halves, true doubles. Halving truncates, so -5 gives
    // -2, where an arithmetic right shift would give -3.
    DivInteger(v, false);
    EXPECT_EQ(v, -2);
    v = 5;
    DivInteger(v, false);
    EXPECT_EQ(v, 2);
    // The 32-bit range is not symmetric: doubling 2^30 passes the maximum by one, while doubling
    // -2^30 lands exactly on INT32_MIN.
    v = 1 << 30;
    EXPECT_THROW(DivInteger(v, true), platform::EIntOverflow);
    v = -(1 << 30);
    DivInteger(v, true);
    EXPECT_EQ(v, INT32_MIN);

    TPoint p(7, -7);
    DivPoint(p, false);
    EXPECT_EQ(p, TPoint(3, -3));

    TPoint m;
    MilieuDe2Point(TPoint(-5, 4), TPoint(0, 1), m);
    // The sums are -5 and 5; their halves, -2.5 and 2.5, both lose the fraction towards zero.
    EXPECT_EQ(m, TPoint(-2, 2));
    // The middle of two far points fits even though their sum does not.
    MilieuDe2Point(TPoint(INT32_MAX, INT32_MIN), TPoint(INT32_MAX - 2, INT32_MIN + 2), m);
    EXPECT_EQ(m, TPoint(INT32_MAX - 1, INT32_MIN + 1));

    TPoint q(INT32_MAX, 0);
    EXPECT_THROW(DeplacerPoint(q, TPoint(1, 0)), platform::EIntOverflow);
    EXPECT_EQ(DeplacerPoint(q, TPoint(-7, 3)), TPoint(INT32_MAX - 7, 3));

    TPoint d;
    CalculerDep(TPoint(10, 20), TPoint(15, 5), d);
    EXPECT_EQ(d, TPoint(5, -15));
    // The first lock cancels the X displacement and the second the Y displacement.
    CalculerDep(TPoint(10, 20), TPoint(15, 5), TVerrous{true, false}, d);
    EXPECT_EQ(d, TPoint(0, -15));
    CalculerDep(TPoint(10, 20), TPoint(15, 5), TVerrous{false, true}, d);
    EXPECT_EQ(d, TPoint(5, 0));
    EXPECT_THROW(CalculerDep(TPoint(-10, 0), TPoint(INT32_MAX, 0), d), platform::EIntOverflow);

    TPoint l(1, 2);
    // On the locked axis the coordinate is replaced by that of the second point: Y goes from 2 to
    // 9, and X, not locked, stays 1.
    LimiterDep(l, TPoint(8, 9), TVerrous{false, true});
    EXPECT_EQ(l, TPoint(1, 9));

    TPoint r(30, 40);
    // With true, X is reflected about the centre: 2 x 10 - 30 = -10. The point is changed in
    // place, so the next call starts from (-10, 40) and reflects Y: 2 x 10 - 40 = -20.
    EXPECT_EQ(MiroirPoint(r, TPoint(10, 10), true), TPoint(-10, 40));
    EXPECT_EQ(MiroirPoint(r, TPoint(10, 10), false), TPoint(-10, -20));
    TPoint loin(INT32_MIN, 0);
    // The mirror of INT32_MIN about 0 would be 2^31, one more than the maximum.
    EXPECT_THROW(MiroirPoint(loin, TPoint(0, 0), true), platform::EIntOverflow);
}

TEST(Distances, EuclideanAndDirection)
{
    EXPECT_DOUBLE_EQ(DistanceEntrePoint(TPoint(0, 0), TPoint(3, 4)), 5);
    // Far points give their true distance, not an overflow.
    EXPECT_DOUBLE_EQ(DistanceEntrePoint(TPoint(INT32_MIN, 0), TPoint(INT32_MAX, 0)), 4294967295.0);
    EXPECT_DOUBLE_EQ(DistanceEntrePointR(0.5, 0, 0.5, -2.5), 2.5);

    // Coincident points have no direction, and the answer is defined as 0. Otherwise the angle is
    // in radians, measured from the first point to the second, with straight left giving +pi
    // rather than -pi.
    EXPECT_EQ(GetAlpha(TPoint(5, 5), TPoint(5, 5)), 0);
    EXPECT_DOUBLE_EQ(GetAlpha(TPoint(0, 0), TPoint(10, 0)), 0);
    EXPECT_DOUBLE_EQ(GetAlpha(TPoint(0, 0), TPoint(0, 10)), std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(GetAlpha(TPoint(0, 0), TPoint(0, -10)), -std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(GetAlpha(TPoint(0, 0), TPoint(-10, 0)), std::numbers::pi);
}

// The distance works both ways: it enters as the greatest one accepted and leaves as the one
// found, or unchanged when nothing is near enough.
struct CasSegment {
    const char* nom;
    TPoint a, b, p;
    double bestEntree;
    bool resultat;
    TPositionSD code;
    double bestSortie;
};

TEST(DistanceSegPoint, EndsTakePrecedenceOverTheBody)
{
    // The ends are compared with the entry limit and with each other, not with the distance to the
    // body. In "pres de A", A is about 29.7 away and the body 10, yet A is reported with 10. In
    // "egalite" both ends are 50 away, so the second one wins although the body is at 0. The limit
    // itself is accepted, and a segment of zero length is refused even for a point lying on it.
    const CasSegment cas[] = {
        // 30 from A, 10 from the interior: the end is reported, at the body's distance.
        {"pres de A", {0, 0}, {1000, 0}, {28, 10}, 50, true, pBout1, 10},
        {"pres de B", {0, 0}, {1000, 0}, {1000, 20}, 50, true, pBout2, 20},
        {"milieu", {0, 0}, {1000, 0}, {500, 30}, 50, true, pEntre, 30},
        {"trop loin", {0, 0}, {1000, 0}, {500, 60}, 50, false, pNul, 50},
        {"au-dela du bout", {0, 0}, {1000, 0}, {1040, 0}, 50, true, pBout2, 40},
        {"longueur nulle", {5, 5}, {5, 5}, {5, 5}, 50, false, pNul, 50},
        // Ties count: the later test wins.
        {"egalite", {0, 0}, {100, 0}, {50, 0}, 50, true, pBout2, 0},
        {"limite", {0, 0}, {1000, 0}, {500, 50}, 50, true, pEntre, 50},
        {"oblique", {0, 0}, {300, 400}, {400, -300}, 1e9, true, pBout1, 500},
        {"oblique corps", {0, 0}, {3000, 4000}, {1500 + 400, 2000 - 300}, 600, true, pEntre, 500},
    };
    for (const CasSegment& c : cas) {
        double best = c.bestEntree;
        // No row expects angle3, so the failing rows prove that pNul is really written.
        TPositionSD code = angle3;
        EXPECT_EQ(DistanceSegPoint(c.a, c.b, c.p, best, code), c.resultat) << c.nom;
        EXPECT_EQ(code, c.code) << c.nom;
        EXPECT_NEAR(best, c.bestSortie, 1e-9) << c.nom;
    }
}

TEST(DistanceSegPointR, VerticalHorizontalAndOblique)
{
    EXPECT_DOUBLE_EQ(DistanceSegPointR(TPoint(0, 0), TPoint(0, 100), TPoint(7, 100)), 7);
    // The point lies past the end, so the distance runs to that end: offsets 3 and 4 give 5.
    EXPECT_DOUBLE_EQ(DistanceSegPointR(TPoint(0, 0), TPoint(0, 100), TPoint(3, 104)), 5);
    EXPECT_DOUBLE_EQ(DistanceSegPointR(TPoint(0, 0), TPoint(100, 0), TPoint(50, -9)), 9);
    EXPECT_DOUBLE_EQ(DistanceSegPointR(TPoint(0, 0), TPoint(300, 400), TPoint(400, -300)), 500);
    // (40, -30) is perpendicular to the segment and starts from its middle, so its length, 50, is
    // the distance.
    EXPECT_NEAR(DistanceSegPointR(TPoint(0, 0), TPoint(300, 400), TPoint(150 + 40, 200 - 30)), 50, 1e-9);
    // Unlike DistanceSegPoint, a segment of zero length is accepted here and treated as a point.
    EXPECT_DOUBLE_EQ(DistanceSegPointR(TPoint(2, 2), TPoint(2, 2), TPoint(5, 6)), 5);
}

TEST(Rectangles, CornersSidesAndOverlap)
{
    struct Cas { TPoint p; bool resultat; TPositionSD code; };
    // A corner takes precedence over the two sides that meet there. Numbering starts at (0, 0) and
    // goes by (0, 10), (10, 10) and (10, 0); cote1 is the side X = 0. A point inside is not on the
    // rectangle.
    const Cas cas[] = {
        {{0, 5}, true, cote1},   {{0, 0}, true, angle1},   {{0, 10}, true, angle2},
        {{10, 10}, true, angle3}, {{10, 0}, true, angle4}, {{5, 10}, true, cote2},
        {{10, 5}, true, cote3},  {{5, 0}, true, cote4},    {{5, 5}, false, ptext},
        {{11, 5}, false, ptext},
    };
    for (const Cas& c : cas) {
        TPositionSD code = ptext;
        EXPECT_EQ(PointSurRectangle(c.p, TPoint(0, 0), TPoint(10, 10), code), c.resultat)
            << c.p.X << "," << c.p.Y;
        EXPECT_EQ(code, c.code) << c.p.X << "," << c.p.Y;
    }

    // The two corners may come in any order, and the border counts as inside.
    EXPECT_TRUE(PointDansRectangleHV(TPoint(10, 0), TPoint(10, 10), TPoint(0, 0)));
    EXPECT_TRUE(PointDansRectangleHV(TPoint(5, 5), TPoint(10, 0), TPoint(0, 10)));
    EXPECT_FALSE(PointDansRectangleHV(TPoint(11, 5), TPoint(10, 0), TPoint(0, 10)));

    // The line's height is taken from the first end: the second end's Y of 99 has no effect. The
    // vertical version likewise ignores the second end's X.
    EXPECT_TRUE(PointSurSegmentH(TPoint(5, 3), TPoint(10, 3), TPoint(0, 99)));
    EXPECT_FALSE(PointSurSegmentH(TPoint(11, 3), TPoint(10, 3), TPoint(0, 3)));
    EXPECT_TRUE(PointSurSegmentV(TPoint(3, 0), TPoint(3, 0), TPoint(-7, 10)));
    EXPECT_FALSE(PointSurSegmentV(TPoint(4, 5), TPoint(3, 0), TPoint(3, 10)));

    TTaille u;
    TailleMinMax(TTaille{0, 5, 10, 20}, TTaille{-3, 7, 8, 30}, u);
    EXPECT_EQ(u, (TTaille{-3, 5, 10, 30}));

    // A cross of two bars holds no corner of the other: not counted as overlapping.
    const TTaille horizontale{0, 40, 100, 60}, verticale{40, 0, 60, 100};
    EXPECT_FALSE(TaillesSeCoupent(horizontale, verticale));
    const TTaille dedans{10, 10, 20, 20}, autour{0, 0, 100, 100};
    // The test looks for corners of the first rectangle in the second, so the order matters.
    // TaillesSeCoupent finds the overlap in this same order, and counts rectangles that share a
    // single corner.
    EXPECT_FALSE(CoinDansTaille(autour, dedans));
    EXPECT_TRUE(TaillesSeCoupent(autour, dedans));
    EXPECT_TRUE(TaillesSeCoupent(TTaille{0, 0, 10, 10}, TTaille{10, 10, 20, 20}));

    TTaille g{0, 0, 10, 10};
    AgrandirTaille(g, 5);
    EXPECT_EQ(g, (TTaille{-5, -5, 15, 15}));
    TTaille bord{INT32_MIN, 0, 0, 0};
    EXPECT_THROW(AgrandirTaille(bord, 1), platform::EIntOverflow);
    // The first side cannot go below INT32_MIN, and the failed call must leave no side moved.
    EXPECT_EQ(bord, (TTaille{INT32_MIN, 0, 0, 0}));
}

TEST(Grille, SnappingPullsTowardZero)
{
    struct Cas { TPoint p; double pas; TPoint attendu; };
    // The quotient is truncated before it is multiplied back: -130 / 100 gives -1, hence -100, and
    // 190 / 63.5 gives 2, hence 127.
    const Cas cas[] = {
        {{-130, 199}, 100, {-100, 100}},
        {{254, -254}, 254, {254, -254}},
        {{253, -253}, 254, {0, 0}},
        {{1000, 999}, 63.5, {952, 952}},   // 15 x 63.5 = 952.5, ties to even
        {{127, 190}, 63.5, {127, 127}},
        {{1015, 0}, 25.4, {991, 0}},       // Int(39.96) = 39: 39 x 25.4 = 990.6
        {{1016, 0}, 25.4, {1016, 0}},      // 40 x 25.4, reached although 25.4 is inexact
        {{77, -77}, 0, {77, -77}},         // no grid
    };
    for (const Cas& c : cas) {
        TPoint p = c.p;
        ForcerPointAuPas(p, c.pas);
        EXPECT_EQ(p, c.attendu) << c.p.X << "," << c.p.Y << " pas " << c.pas;
    }

    EXPECT_TRUE(IntegerAuPas(762, 254));
    EXPECT_FALSE(IntegerAuPas(763, 254));
    EXPECT_TRUE(IntegerAuPas(-508, 254));
    // 127 is exactly 2 x 63.5, so a fractional step can still match an integer. A step of 0
    // matches nothing, not even 0.
    EXPECT_TRUE(IntegerAuPas(127, 63.5));
    EXPECT_FALSE(IntegerAuPas(64, 63.5));
    EXPECT_FALSE(IntegerAuPas(5, 0));
    EXPECT_FALSE(IntegerAuPas(0, 0));
    // 63.5: within 1 of the grid counts (odd multiples fall on half hundredths).
    EXPECT_TRUE(IntegerAuPasR(64, 63.5));
    EXPECT_TRUE(IntegerAuPasR(190, 63.5));
    EXPECT_TRUE(IntegerAuPasR(191, 63.5));
    // 193 is 2.5 away from 190.5, the nearest multiple.
    EXPECT_FALSE(IntegerAuPasR(193, 63.5));
    // 64 is 0.4 from 63.6 and still refused: the tolerance does not extend to this step.
    EXPECT_FALSE(IntegerAuPasR(64, 63.6));
    EXPECT_TRUE(IntegerAuPasR(508, 127));
}

TEST(Nombres, MinMaxAndIntervals)
{
    EXPECT_EQ(Max(-3, 2), 2);
    EXPECT_EQ(Min(-3, 2), -3);
    EXPECT_EQ(MaxR(1.5, 2.5), 2.5);
    EXPECT_EQ(MinR(1.5, 2.5), 1.5);
    // MinR keeps the first on equality, MaxR the first unless the second is greater.
    EXPECT_TRUE(std::signbit(MinR(-0.0, 0.0)));
    EXPECT_TRUE(std::signbit(MaxR(-0.0, 0.0)));
    EXPECT_TRUE(DansIntervalleI(5, 5, 10));
    EXPECT_TRUE(DansIntervalleI(10, 5, 10));
    EXPECT_FALSE(DansIntervalleI(11, 5, 10));
    EXPECT_TRUE(DansIntervalleR(0.5, 0.5, 0.5));
    EXPECT_FALSE(DansIntervalleR(0.6, 0, 0.5));
    int32_t a = 1, b = 2;
    PermutterInteger(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    TPoint p(1, 2), q(3, 4);
    PermutterPoint(p, q);
    EXPECT_EQ(p, TPoint(3, 4));
    EXPECT_EQ(q, TPoint(1, 2));
}

TEST(Zoom, StepsUpAndDown)
{
    // A current value need not be a step: 0.79 goes up to 0.8 and down to 0.5, and 9, above the
    // last step, has nothing higher but goes down to 8.
    struct Cas { double courant; bool suivant; double zs; bool precedent; double zp; };
    const Cas cas[] = {
        {0.8, true, 1, true, 0.5},
        {8, false, -1, true, 6},
        {0.1, true, 0.2, false, -1},
        {1, true, 2, true, 0.8},
        {0.2, true, 0.5, false, -1},
        {3, true, 4, true, 2},
        {9, false, -1, true, 8},
        {0.79, true, 0.8, true, 0.5},
    };
    for (const Cas& c : cas) {
        // The preset -1 is no zoom value; finding it again shows that a refused call leaves the
        // output alone.
        double z = -1;
        EXPECT_EQ(GetZoomSuivant(z, c.courant), c.suivant) << c.courant;
        EXPECT_EQ(z, c.zs) << c.courant;
        z = -1;
        EXPECT_EQ(GetZoomPrecedent(z, c.courant), c.precedent) << c.courant;
        EXPECT_EQ(z, c.zp) << c.courant;
    }
}

} // namespace
