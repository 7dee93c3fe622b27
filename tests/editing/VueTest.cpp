// The view mathematics the four editors share: snapping and conversions at
// both scales, the pitch read-out, the zoom limits, keeping the centre, the
// fit and the remembered views.
#include <gtest/gtest.h>

#include "editing/Accrochage.h"
#include "editing/Vue.h"
#include "platform/Conversions.h"

namespace {

// Checks how TVue turns window pixels into document units and back, and how the pitch and
// coordinate texts are built. Surface stands in for the window: plain fields hold the scroll
// position and an 800 x 600 client area. A view is built on a Surface and reads it live, so a test
// may change s.h after building v and see the effect. Units are hundredths of a millimetre; at
// zoom 1 the layout scale puts 10 pixels on 254 units.
struct Surface : ISurfaceVue {
    int32_t h = 0, v = 0, l = 800, ht = 600;
    int32_t PositionH() const override { return h; }
    int32_t PositionV() const override { return v; }
    void SetPositionH(int32_t p) override { h = p; }
    void SetPositionV(int32_t p) override { v = p; }
    int32_t ClientLargeur() const override { return l; }
    int32_t ClientHauteur() const override { return ht; }
};

// hs is the scroll position and pixel the client coordinate, both in pixels; pas and attendu are
// in document units.
struct CasGrille {
    double zoom;
    int32_t hs;
    int32_t pixel;
    double pas;
    int32_t attendu;
};

TEST(Vue, GrilleAuxPasDuLayout)
{
    const CasGrille cas[] = {
        {1, 0, 26, 127, 635},       // 660.4 units, half a step short of 762
        {1, 0, 30, 127, 762},
        {1, 0, 0, 254, 0},
        {1, 0, 5, 254, 254},        // 127 units: the half goes up
        {1, 0, 4, 254, 0},
        {10, 0, 25, 63.5, 64},      // 63.5 rounds to the even 64
        {10, 0, 50, 63.5, 127},
        {10, 0, 75, 63.5, 190},     // 190.5 rounds to the even 190
        {10, 0, 100, 63.5, 254},
        {1, 100, 0, 254, 2540},     // the scroll position counts
        {2, 0, 13, 3.96875, 167},   // 165.1 units: 42 finest pitch steps, 166.6875
        {0.2, 0, 7, 1000, 1000},    // 889 units on the 10 mm step
        {1, 0, 7, 1, 178},          // no snapping: 177.8 rounded
        {300, 0, 1, 1, 0},          // 0.0847 units
    };
    for (const auto& c : cas) {
        Surface s;
        // Both axes get the same scroll and pixel, so one expected number checks X and Y alike.
        s.h = s.v = c.hs;
        TVue v(EchelleLayout, s);
        v.Zoom = c.zoom;
        EXPECT_EQ(v.Grille(c.pixel, c.pixel, c.pas), (TPoint{c.attendu, c.attendu}))
            << "zoom " << c.zoom << " pixel " << c.pixel << " pas " << c.pas;
    }
}

// Half a step is added, then the fraction is cut towards zero, so negatives do not mirror
// positives: -16 pixels is -160 units, -1.6 + 0.5 = -1.1, giving -100, while 16 gives 2.1 and 200.
TEST(Vue, GrilleNegativeTronqueVersZeroEchelleSchema)
{
    Surface s;
    TVue v(EchelleSchema, s);
    v.Zoom = 2; // 10 pixels per millimetre
    EXPECT_EQ(v.Grille(-7, -16, 100), (TPoint{0, -100}));
    EXPECT_EQ(v.Grille(7, 16, 100), (TPoint{100, 200}));
    EXPECT_EQ(v.GrilleToScreen({100, 410}), (TPoint{10, 41}));
}

TEST(Vue, GrilleToScreenEtLongueurs)
{
    Surface s;
    TVue v(EchelleLayout, s);
    v.Zoom = 1;
    EXPECT_EQ(v.GrilleToScreen({254, 508}), (TPoint{10, 20}));
    s.h = 5;
    s.v = 3;
    // The scroll is subtracted after scaling: 10 - 5 and 20 - 3.
    EXPECT_EQ(v.GrilleToScreen({254, 508}), (TPoint{5, 17}));
    v.Zoom = 0.15;
    s.h = s.v = 0;
    EXPECT_EQ(v.GrilleToScreen({254, 127}), (TPoint{2, 1})); // 1.5 and 0.75
    v.CalculerPas();
    EXPECT_EQ(v.Pas, 1);
    v.Zoom = 8;
    v.CalculerPas();
    // The step expected here is ten times the zoom: 80 at zoom 8, while 1.5 at zoom 0.15 gives 1.
    EXPECT_EQ(v.Pas, 80);
    // A 1.2 mm pad's number: 100 units at zoom 8.
    EXPECT_EQ(v.Conversion_100mm_ecran(120 / 1.2), 31);
    // 100 * 8 / 25.4 = 31.5 less a hair (31.496), hence 31.
    EXPECT_EQ(v.ConversionPas(200 / 2.0), 31);
}

// A whole pitch is 254 units whatever the step; the step only sets the fraction. With 381 and step
// 10, the remainder 127 is 12.7 steps, shown as 13, out of 25.4, shown as 25. Fractions are not
// reduced (2/4), and a negative value under one pitch keeps its sign in the fraction.
TEST(Vue, TextePas)
{
    const struct {
        int32_t v;
        double pas;
        const char* texte;
    } cas[] = {
        {381, 127, "1+1/2 pas"},   {-381, 127, "-1-1/2 pas"}, {254, 127, "1 pas"},
        {254, 3.96875, "1 pas"},   {0, 63.5, "0 pas"},        {381, 10, "1+13/25 pas"},
        {127, 63.5, "0+2/4 pas"},  {-127, 127, "0-1/2 pas"},  {2540, 254, "10 pas"},
    };
    for (const auto& c : cas)
        EXPECT_EQ(TextePas(c.v, c.pas), c.texte) << c.v << " / " << c.pas;
}

TEST(Vue, TexteCoordonnee)
{
    EXPECT_EQ(TexteCoordonnee(12345, uMm, 254), "123.45 mm");
    EXPECT_EQ(TexteCoordonnee(-1000, uMm, 254), "-10 mm");
    EXPECT_EQ(TexteCoordonnee(12340, uCm, 254), "12.34 cm");
    EXPECT_EQ(TexteCoordonnee(381, uPas, 127), "1+1/2 pas");
    EXPECT_EQ(TexteCoordonnee(381, uRe, 127), "");
}

// The last two rows of each table return the caller's own two values, passed as 111 and 222 to
// tell them apart; they sit at 14 and 15 for snapping but at 13 and 14 for the grid.
TEST(Vue, TablesDesPas)
{
    EXPECT_EQ(PasAccroLigne(0, 1, 2), 254);
    EXPECT_EQ(PasAccroLigne(13, 1, 2), 1);
    EXPECT_EQ(PasAccroLigne(14, 111, 222), 111);
    EXPECT_EQ(PasAccroLigne(15, 111, 222), 222);
    EXPECT_EQ(PasGrilleLigne(12, 1, 2), 10);
    EXPECT_EQ(PasGrilleLigne(13, 111, 222), 111);
    EXPECT_EQ(PasGrilleLigne(14, 111, 222), 222);
    EXPECT_EQ(PasGrilleLigne(6, 1, 2), 3.96875);
}

TEST(Vue, LimitesDuZoom)
{
    Surface s;
    TVue v(EchelleLayout, s);
    v.Zoom = 1;
    int32_t h = 0, w = 0;
    // A refused zoom must leave the current one untouched; the bounds 0.1 and 300 themselves are
    // accepted below.
    for (double z : {0.0999, 300.01, 0.0, -1.0}) {
        EXPECT_FALSE(v.ChangerZoom(z, true, 254, h, w)) << z;
        EXPECT_EQ(v.Zoom, 1);
    }
    EXPECT_TRUE(v.ChangerZoom(0.1, false, 254, h, w));
    EXPECT_EQ(v.Pas, 1);
    EXPECT_TRUE(v.ChangerZoom(300, false, 254, h, w));
    EXPECT_EQ(v.Pas, 3000);
}

TEST(Vue, LeCentreResteAuCentre)
{
    Surface s; // 800 x 600
    TVue v(EchelleLayout, s);
    v.Zoom = 1;
    int32_t h = 0, w = 0;
    // The centre pixel (400, 300) is the document point (10160, 7620), 40 and 30 pitches.
    ASSERT_TRUE(v.ChangerZoom(2, true, 254, h, w));
    EXPECT_EQ(h, 400);
    EXPECT_EQ(w, 300);
    // ChangerZoom hands back the new scroll position, which the test applies itself: 10160 units
    // are 800 pixels at zoom 2, less half the width, 400.
    s.h = h;
    s.v = w;
    EXPECT_EQ(v.Grille(400, 300, 254), (TPoint{10160, 7620}));
}

TEST(Vue, AjusterCentreLeRectangle)
{
    Surface s; // 800 x 600
    TVue v(EchelleLayout, s);
    v.Zoom = 1;
    TVue::TAjustement a;
    // 10 x 5 cm board: the width decides.
    ASSERT_TRUE(v.Ajuster({1000, 1000, 11000, 6000}, 508, a));
    // The margin of 508 is added to each dimension: 10508 wide allows zoom 1.93, 5508 high would
    // allow 2.77, and the smaller wins.
    EXPECT_DOUBLE_EQ(a.Zoom, 800 * 254.0 / (10508 * 10));
    const double p = a.Zoom * 10 / 254;
    // The left edge in pixels less half the spare width: 76.1 - 19.3, rounded to 57.
    EXPECT_EQ(a.H, platform::Round(1000 * p - (800 - 10000 * p) / 2));
    // The box of an empty document, and a flat one.
    EXPECT_FALSE(v.Ajuster({2147483647, 2147483647, 0, 0}, 508, a));
    // Width -508 plus the margin is 0, which is refused; one unit more is enough.
    EXPECT_FALSE(v.Ajuster({1000, 1000, 492, 5000}, 508, a));
    EXPECT_TRUE(v.Ajuster({1000, 1000, 493, 5000}, 508, a));
}

TEST(Vue, VuesMemorisees)
{
    Surface s;
    TVue v(EchelleLayout, s);
    v.Zoom = 1;
    v.InitialiserVues();
    const TVueMemo depart{0, 0, 1};
    s.h = 10;
    v.Zoom = 2;
    v.MemoriserVue();
    s.h = 20;
    v.Zoom = 4;
    v.MemoriserVue();
    TVueMemo m;
    // The newest stored view is the current one, so the walk back starts at the one before it.
    ASSERT_TRUE(v.VuePrecedente(m));
    EXPECT_EQ(m, (TVueMemo{10, 0, 2}));
    ASSERT_TRUE(v.VuePrecedente(m));
    EXPECT_EQ(m, depart);
    EXPECT_FALSE(v.VuePrecedente(m));
    EXPECT_FALSE(v.VuePrecedente(m));
    // Refused calls do not move the index past the oldest view.
    EXPECT_EQ(v.IndexVP, 2);
    // A new view starts the walk again.
    v.MemoriserVue();
    // The walk back removed nothing: the view before the new one is still the second one stored.
    ASSERT_TRUE(v.VuePrecedente(m));
    EXPECT_EQ(m, (TVueMemo{20, 0, 4}));
}

} // namespace
