#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "OutilsPrimitives.h"
#include "platform/Erreurs.h"
#include "primitives/Arc.h"

using platform::EConvertError;
using platform::ERangeError;

namespace {

TArc Arc(TPoint centre, int32_t rayon, int32_t debut, int32_t fin, TArcStyle style = asExt)
{
    TArc a;
    a.Pos = centre;
    a.Rayon = rayon;
    a.Debut = debut;
    a.Fin = fin;
    a.Style = style;
    return a;
}

// The point at `degres` on a circle of the arc's centre, in the arc's angle convention.
TPoint PointA(const TArc& a, double degres, double rayon)
{
    const double r = degres * std::numbers::pi / 180;
    return {static_cast<int32_t>(std::lround(a.Pos.X + rayon * std::cos(r))),
            static_cast<int32_t>(std::lround(a.Pos.Y - rayon * std::sin(r)))};
}

struct Touche {
    bool touche;
    TPositionSD code;
};

Touche Tester(const TArc& a, TPoint p, double tol = 20)
{
    TPositionSD code = pNul;
    const bool t = a.PointSur(p, code, tol);
    return {t, t ? code : pNul};
}

} // namespace

TEST(Arc, RecordLinesRoundTrip)
{
    const std::string lignes[] = {
        Ligne("100|200|500|0|90|20|0|16711680|0|0|"),
        Ligne("-100|-200|50|270|270|35|1|255|0|0|"), // a full circle turned
        Ligne("0|0|7|0|360|10|2|0|0|0|"),
    };
    for (const std::string& l : lignes) EXPECT_EQ(TArc(l).EcrireFichier(), l);
    // The eight read fields are enough; Gr is never read back.
    EXPECT_EQ(TArc(Ligne("1|2|3|4|5|6|1|8|")).EcrireFichier(), Ligne("1|2|3|4|5|6|1|8|0|0|"));
    EXPECT_EQ(TArc(Ligne("1|2|3|4|5|6|1|8|77|0|")).Gr, 0);
    EXPECT_THROW(TArc(Ligne("1|2|3|4|5|6|1|")), ERangeError);
    EXPECT_THROW(TArc(Ligne("1|2|3|4|5|6|1|8.5|")), EConvertError);

    const TArc a(Ligne("100|200|500|10|90|25|1|255|"));
    EXPECT_EQ(a.TexteInfo(), "[100,200], rayon=500, début=10°, fin=90°, épai.=0.25mm, style=Cam.");
}

TEST(Arc, CopiesAndScales)
{
    TArc a = Arc({10, -10}, 101, 30, 60, asPle);
    a.Width = 33;
    a.Color = 5;
    a.Gr = 9;
    std::unique_ptr<TAncetre> d(a.Dupliquer());
    const auto& b = dynamic_cast<TArc&>(*d);
    EXPECT_EQ(b.EcrireFichier(), Ligne("10|-10|101|30|60|33|2|5|0|0|"));
    a.Agrandir(false);
    EXPECT_EQ(a.Pos, TPoint(5, -5));
    EXPECT_EQ(a.Rayon, 50);
    EXPECT_EQ(a.Width, 33); // the stroke is not scaled
    a.Deplacer({1, 1});
    EXPECT_EQ(a.Pos, TPoint(6, -4));
}

TEST(Arc, TurnsAndMirrorsItsSweep)
{
    TArc a = Arc({0, 0}, 100, 0, 90);
    a.Anguler(90);
    EXPECT_EQ(a.Debut, 270);
    EXPECT_EQ(a.Fin, 360);

    TArc cercle = Arc({100, 0}, 50, 0, 360);
    cercle.Tourner({0, 0}, 90);
    EXPECT_EQ(cercle.Pos, TPoint(0, 100));
    EXPECT_EQ(cercle.Debut, 270);
    EXPECT_EQ(cercle.Fin, 270);
    TTaille t;
    cercle.CalculerTaille(t);
    EXPECT_EQ(t, (TTaille{-50, 50, 50, 150}));

    struct Cas {
        int32_t debut, fin;
        bool surX;
        int32_t debutMiroir, finMiroir;
    };
    const Cas cas[] = {
        {30, 120, true, 60, 150},
        {30, 120, false, 240, 330},
        {90, 270, true, 270, 90},   // the left half becomes the right half, through 0°
        {200, 300, true, 240, 340}, // would be -120 to -20 without bringing the angles back
        {0, 360, true, 180, 180},   // still a full circle
        {0, 360, false, 0, 360},
    };
    for (const Cas& c : cas) {
        TArc m = Arc({0, 0}, 10, c.debut, c.fin);
        m.Miroir({0, 0}, c.surX);
        EXPECT_EQ(m.Debut, c.debutMiroir) << c.debut << ".." << c.fin;
        EXPECT_EQ(m.Fin, c.finMiroir) << c.debut << ".." << c.fin;
    }
    TArc v = Arc({5, 5}, 10, 0, 0);
    v.Valider();
    EXPECT_EQ(v.Debut, 0);
    EXPECT_EQ(v.Fin, 360);
}

TEST(Arc, BoundingRectangles)
{
    struct Cas {
        TArc arc;
        TTaille taille;
    };
    const Cas cas[] = {
        {Arc({0, 0}, 100, 0, 90), {0, -100, 100, 0}},
        {Arc({0, 0}, 100, 90, 180), {-100, -100, 0, 0}},
        {Arc({0, 0}, 100, 270, 90), {0, -100, 100, 100}}, // through 0°
        {Arc({0, 0}, 100, 45, 135), {-71, -100, 71, -71}},
        {Arc({-500, -500}, 100, 0, 360), {-600, -600, -400, -400}},
        {Arc({-500, -500}, 100, 30, 30), {-600, -600, -400, -400}},
        {Arc({0, 0}, 100, 10, 20), {94, -34, 98, -17}},
    };
    for (const Cas& c : cas) {
        TTaille t;
        c.arc.CalculerTaille(t);
        EXPECT_EQ(t, c.taille) << c.arc.TexteInfo();
    }
}

TEST(Arc, HitTests)
{
    const TArc quart = Arc({0, 0}, 1000, 0, 90);
    EXPECT_EQ(Tester(quart, PointA(quart, 45, 1005)).code, pEntre);
    EXPECT_EQ(Tester(quart, PointA(quart, 3, 1000)).code, pBout1);
    EXPECT_EQ(Tester(quart, PointA(quart, 85, 990)).code, pBout2);
    EXPECT_FALSE(Tester(quart, PointA(quart, 180, 1000)).touche);
    EXPECT_FALSE(Tester(quart, PointA(quart, 45, 1030)).touche);
    EXPECT_FALSE(Tester(quart, {0, -1020}).touche); // at the tolerance: no hit
    EXPECT_EQ(Tester(quart, {0, -1019}).code, pBout2);
    EXPECT_FALSE(Tester(quart, PointA(quart, 45, 500)).touche);
    // The start at 0° is next to 359°.
    EXPECT_EQ(Tester(quart, PointA(quart, 355, 1000)).code, pBout1);

    // A pie is hit on its curve only.
    const TArc part = Arc({0, 0}, 1000, 0, 90, asCam);
    EXPECT_FALSE(Tester(part, PointA(part, 45, 500)).touche);
    EXPECT_EQ(Tester(part, PointA(part, 45, 1000)).code, pEntre);

    // A disc is hit anywhere up to its radius plus the tolerance.
    const TArc disque = Arc({0, 0}, 1000, 0, 90, asPle);
    double tol = 20;
    TPositionSD code = pNul;
    EXPECT_TRUE(disque.PointSur({-500, 300}, code, tol));
    EXPECT_EQ(code, pEntre);
    EXPECT_NEAR(tol, 1020 - std::hypot(500, 300), 1e-9);
    EXPECT_TRUE(Tester(disque, {1020, 0}).touche);
    EXPECT_FALSE(Tester(disque, {1021, 0}).touche);

    // The tolerance becomes the distance found, so a later test must be nearer.
    tol = 20;
    EXPECT_TRUE(quart.PointSur(PointA(quart, 45, 1005), code, tol));
    EXPECT_NEAR(tol, 5, 0.6);

    // A turned full circle is hit all round, like 0 to 360.
    const TArc tourne = Arc({0, 0}, 1000, 270, 270);
    const TArc plein = Arc({0, 0}, 1000, 0, 360);
    for (int angle = 0; angle < 360; angle += 15) {
        EXPECT_EQ(Tester(tourne, PointA(tourne, angle, 1000)).code, pEntre) << angle;
        EXPECT_EQ(Tester(plein, PointA(plein, angle, 1000)).code, pEntre) << angle;
    }
}

TEST(Arc, MirroredArcsAreHitAllAlong)
{
    // The left half mirrored about a vertical line becomes the right half,
    // running through 0°: every part of it must stay reachable.
    TArc a = Arc({0, 0}, 1000, 90, 270);
    a.Miroir({0, 0}, true);
    for (int angle : {300, 330, 0, 30, 60}) EXPECT_EQ(Tester(a, PointA(a, angle, 1000)).code, pEntre) << angle;
    EXPECT_EQ(Tester(a, PointA(a, 272, 1000)).code, pBout1);
    EXPECT_EQ(Tester(a, PointA(a, 88, 1000)).code, pBout2);
    for (int angle : {120, 180, 240}) EXPECT_FALSE(Tester(a, PointA(a, angle, 1000)).touche) << angle;

    TArc b = Arc({0, 0}, 1000, 200, 300);
    b.Miroir({0, 0}, true); // 240 to 340
    EXPECT_EQ(Tester(b, PointA(b, 290, 1000)).code, pEntre);
    EXPECT_FALSE(Tester(b, PointA(b, 220, 1000)).touche);
    TTaille t;
    b.CalculerTaille(t);
    EXPECT_EQ(t, (TTaille{-500, 342, 940, 1000}));
}

TEST(Arc, MouseAnglesInFiveDegreeSteps)
{
    const TArc a = Arc({100, 100}, 50, 0, 90);
    EXPECT_EQ(a.GetAlpha({200, 100}), 0);
    EXPECT_EQ(a.GetAlpha({100, 0}), 90);   // up on screen
    EXPECT_EQ(a.GetAlpha({0, 100}), 180);
    EXPECT_EQ(a.GetAlpha({100, 200}), 270);
    EXPECT_EQ(a.GetAlpha(PointA(a, 7, 50)), 5);
    EXPECT_EQ(a.GetAlpha(PointA(a, 8, 50)), 10);
    EXPECT_EQ(a.GetAlpha(PointA(a, 358, 500)), 360);
    EXPECT_EQ(a.GetAlpha(a.Pos), 0);
}
