/*
 * Exercises polygon zones: their record lines, copying, hit tests, extents and transformations.
 * Vertices are point objects held in LPt, which the helpers fill directly, while RemplirTableau
 * returns them as plain values for comparison. Two rules recur: a failed read or transformation
 * leaves the zone as it was, and neither the vertex count nor far-apart coordinates may break a
 * computation.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "OutilsPrimitives.h"
#include "platform/Erreurs.h"
#include "primitives/Arc.h"
#include "primitives/ZoneDessin.h"

using platform::EConvertError;
using platform::EIntOverflow;
using platform::EInvalidCast;
using platform::ERangeError;

namespace {

void Remplir(TCustomZone& z, std::initializer_list<TPoint> points)
{
    for (TPoint p : points) z.LPt.AddPoint(p);
}

// A regular polygon of n vertices of radius r around (cx, cy).
void Polygone(TCustomZone& z, int n, int32_t r, int32_t cx = 0, int32_t cy = 0)
{
    for (int k = 0; k < n; ++k) {
        // Vertex 0 lies on the positive x axis; the coordinates are rounded to the nearest
        // integer, so the polygon is regular only to within a unit.
        const double a = 2 * std::numbers::pi * k / n;
        z.LPt.AddPoint({cx + static_cast<int32_t>(std::lround(r * std::cos(a))),
                        cy + static_cast<int32_t>(std::lround(r * std::sin(a)))});
    }
}

} // namespace

TEST(ZoneDessin, RecordLinesRoundTrip)
{
    const std::string lignes[] = {
        Ligne("0|1|0|3|0|0|0|0|100|0|100|100|0|"),
        Ligne("255|0|6|4|0|0|-10|-10|-5|-20|10000000|-10000000|7|7|0|"),
        Ligne("0|1|1|0|0|0|0|"),
    };
    // The fourth field is the vertex count; after two more fields come the x and y pairs, then a
    // closing 0. The last line has a count of 0 and therefore no pairs.
    for (const std::string& l : lignes) EXPECT_EQ(TZoneDessin(l).EcrireFichier(), l);

    // Gr and Fo are written, not read back.
    const TZoneDessin z(Ligne("12|0|2|2|5|6|1|2|3|4|0|"));
    EXPECT_EQ(z.Count(), 2);
    EXPECT_EQ(z.EcrireFichier(), Ligne("12|0|2|2|0|0|1|2|3|4|0|"));
    // A count smaller than the vertices present would lose the others at the
    // next save.
    try {
        // The count says 2, but the pairs (1,2), (3,4) and (5,6) are present.
        TZoneDessin(Ligne("12|0|2|2|5|6|1|2|3|4|5|6|0|"));
        ADD_FAILURE() << "a vertex beyond the count was read";
    } catch (const ERangeError& e) {
        EXPECT_EQ(e.Message(), "Nombre de sommets 2 inf\u00E9rieur aux 3 sommets de la ligne");
    }

    // 500 vertices: no limit on the size of a zone.
    TZoneDessin grande;
    Polygone(grande, 500, 100000);
    const TZoneDessin relue(grande.EcrireFichier());
    ASSERT_EQ(relue.Count(), 500);
    EXPECT_EQ(relue.EcrireFichier(), grande.EcrireFichier());
    EXPECT_EQ(relue.RemplirTableau(), grande.RemplirTableau());

    // Four vertices need eight coordinates, and only three pairs precede the closing 0.
    EXPECT_THROW(TZoneDessin(Ligne("0|1|0|4|0|0|0|0|100|0|100|100|0|")), ERangeError); // a vertex short
    // A huge count is checked against the fields present and raises the same error.
    EXPECT_THROW(TZoneDessin(Ligne("0|1|0|2147483647|0|0|0|0|")), ERangeError);
    // A vertex beyond the readers' bounds.
    EXPECT_THROW(TZoneDessin(Ligne("0|1|0|1|0|0|10000001|0|0|")), ERangeError);
    EXPECT_THROW(TZoneDessin(Ligne("0|1|0|1|0|0|0|y|0|")), EConvertError);
    EXPECT_THROW(TZoneDessin(Ligne("0|1|")), ERangeError);

    TZoneDessin lu;
    // The first vertex (5,5) is valid and the second fails on "x", yet neither may remain in the
    // zone.
    EXPECT_THROW(lu.Lire(Ligne("0|1|0|2|0|0|5|5|x|")), EConvertError);
    EXPECT_EQ(lu.Count(), 0); // a bad line adds no vertex
}

TEST(ZoneDessin, AssignCopiesAttributesOnlyAndDupliquerCopiesVertices)
{
    TZoneDessin a, b;
    Remplir(a, {{0, 0}, {10, 0}, {10, 10}});
    Remplir(b, {{5, 5}});
    a.Color = 255;
    a.ColorDef = false;
    a.Style = 6;
    // The vertex lists stay separate: b takes the colour and style of a but keeps its own single
    // vertex.
    b.Assign(a);
    EXPECT_EQ(b.Color, 255);
    EXPECT_FALSE(b.ColorDef);
    EXPECT_EQ(b.Style, 6);
    EXPECT_EQ(b.Count(), 1);
    EXPECT_EQ(a.Count(), 3);
    // Only a compatible zone can be assigned; another kind of object raises.
    EXPECT_THROW(b.Assign(TArc()), EInvalidCast);

    std::unique_ptr<TAncetre> d(a.Dupliquer());
    auto& c = dynamic_cast<TZoneDessin&>(*d);
    EXPECT_EQ(c.EcrireFichier(), a.EcrireFichier());
    EXPECT_NE(c.GetPoint(0), a.GetPoint(0));
    // Moving the copy proves that its vertices are separate objects, since the first vertex of a
    // stays at the origin.
    c.Deplacer({1, 1});
    EXPECT_EQ(a.GetPoint(0)->GetPoint(), TPoint(0, 0));

    b.DupliquerDans(c); // appends after the vertices already there
    EXPECT_EQ(c.Count(), 4);
    EXPECT_EQ(c.GetPoint(3)->GetPoint(), TPoint(5, 5));
    EXPECT_EQ(c.Color, 255);

    TCustomZone brute;
    Remplir(brute, {{1, 1}, {2, 2}});
    std::unique_ptr<TAncetre> e(brute.Dupliquer());
    EXPECT_EQ(dynamic_cast<TCustomZone&>(*e).RemplirTableau(), brute.RemplirTableau());
    brute.FreeObjetPointe();
    EXPECT_EQ(brute.Count(), 0);

    // With ColorDef false the colour is printed as a number; a newly built zone prints the word
    // for the default instead.
    EXPECT_EQ(a.TexteInfo(), "3 Pts, style=Quadrillage, couleur=255, [0,0], [10,0], [10,10]");
    EXPECT_EQ(TZoneDessin().TexteInfo(), "0 Pts, style=Solide, couleur=défaut");
}

TEST(CustomZone, PointInsideByTheEvenOddRule)
{
    TZoneDessin carre;
    Remplir(carre, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    EXPECT_TRUE(carre.PointDansZone({5, 5}));
    EXPECT_FALSE(carre.PointDansZone({20, 5}));
    // Left and top edges inside, right and bottom ones outside, as a region.
    EXPECT_TRUE(carre.PointDansZone({0, 5}));
    EXPECT_TRUE(carre.PointDansZone({5, 0}));
    EXPECT_FALSE(carre.PointDansZone({10, 5}));
    EXPECT_FALSE(carre.PointDansZone({5, 10}));

    // A concave U: the notch is outside.
    TZoneDessin u;
    Remplir(u, {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {10, 10}, {10, 30}, {0, 30}});
    EXPECT_TRUE(u.PointDansZone({5, 25}));
    EXPECT_TRUE(u.PointDansZone({25, 25}));
    EXPECT_TRUE(u.PointDansZone({15, 5}));
    // The notch spans x from 10 to 20 above y = 10, so (15,20) and (15,11) are outside while
    // (15,5) is in the base.
    EXPECT_FALSE(u.PointDansZone({15, 20}));
    EXPECT_FALSE(u.PointDansZone({15, 10 + 1}));
    EXPECT_FALSE(u.PointDansZone({-1, 5}));

    // A self-crossing star: its centre is covered twice, hence outside.
    TZoneDessin etoile;
    for (int k = 0; k < 5; ++k) {
        // Taking every second corner, in the order 0, 2, 4, 1, 3, makes the edges cross. The
        // quarter turn subtracted puts the first tip at (0,-100).
        const double a = 2 * std::numbers::pi * (2 * k % 5) / 5 - std::numbers::pi / 2;
        etoile.LPt.AddPoint({static_cast<int32_t>(std::lround(100 * std::cos(a))),
                             static_cast<int32_t>(std::lround(100 * std::sin(a)))});
    }
    EXPECT_FALSE(etoile.PointDansZone({0, 0}));
    EXPECT_TRUE(etoile.PointDansZone({0, -60})); // in a branch
    EXPECT_FALSE(etoile.PointDansZone({0, 200}));

    // 500 vertices and coordinates far apart: no size limit, no overflow.
    TZoneDessin grande;
    // Opposite vertices are 4000000000 apart, more than 32 bits hold, so differences and products
    // need a wider type. The point (1500000000, 1500000000) is about 2121000000 from the centre,
    // beyond the radius.
    Polygone(grande, 500, 2000000000);
    EXPECT_TRUE(grande.PointDansZone({0, 0}));
    EXPECT_TRUE(grande.PointDansZone({1999000000, 0}));
    EXPECT_FALSE(grande.PointDansZone({1500000000, 1500000000}));
    EXPECT_EQ(grande.RemplirTableau().size(), 500u);

    EXPECT_FALSE(TZoneDessin().PointDansZone({0, 0}));
}

TEST(CustomZone, ExtentsCornersAndNeighbours)
{
    struct Cas {
        std::vector<TPoint> sommets;
        TTaille taille;
    };
    const Cas cas[] = {
        {{{-10, -10}, {-5, -20}}, {-10, -20, -5, -10}}, // wholly negative: its own box
        {{{3, 4}, {10, -2}, {-1, 8}}, {-1, -2, 10, 8}},
        {{}, {2147483647, 2147483647, 0, 0}},
    };
    // An empty zone reports 2147483647 as both minima and 0 as both maxima, which is not a usable
    // box; callers have to allow for it.
    for (const Cas& c : cas) {
        TZoneDessin z;
        for (TPoint p : c.sommets) z.LPt.AddPoint(p);
        TTaille t;
        z.CalculerTaille(t);
        EXPECT_EQ(t, c.taille);
    }

    TZoneDessin z;
    Remplir(z, {{0, 0}, {100, 0}, {100, 49}, {0, 100}});
    int i = -1;
    EXPECT_TRUE(z.PointSurAngle({100, 49}, i));
    EXPECT_EQ(i, 2);
    // PointSurAngle wants the exact vertex; one unit away is already a miss.
    EXPECT_FALSE(z.PointSurAngle({100, 48}, i));
    EXPECT_TRUE(z.PointSurAngleProche({100, 0}, 100, i));
    EXPECT_EQ(i, 1);
    EXPECT_TRUE(z.PointSurAngleProche({49, 0}, 100, i)); // 49 from (0,0), 51 from (100,0)
    EXPECT_EQ(i, 0);
    EXPECT_FALSE(z.PointSurAngleProche({50, 0}, 100, i)); // 50 is not below 100 / 2
    // The distance is 25 to (100,0) and 24 to (100,49), so index 2 wins although index 1 also
    // qualifies.
    EXPECT_TRUE(z.PointSurAngleProche({100, 25}, 100, i)); // 24 and 25: the nearer
    EXPECT_EQ(i, 2);

    // Neighbours wrap around: after the last vertex comes the first, and before the first comes
    // the last.
    EXPECT_EQ(z.PointApres(3)->GetPoint(), TPoint(0, 0));
    EXPECT_EQ(z.PointApres(0)->GetPoint(), TPoint(100, 0));
    EXPECT_EQ(z.PointAvant(0)->GetPoint(), TPoint(0, 100));
    EXPECT_EQ(z.PointAvant(2)->GetPoint(), TPoint(100, 0));
    // Unlike the point list, which answers with the origin, a zone raises when the index equals
    // the count.
    EXPECT_THROW(z.GetPoint(4), ERangeError);
}

TEST(CustomZone, MovesEveryVertexOrNone)
{
    TZoneDessin z;
    Remplir(z, {{0, 0}, {10, 0}, {10, 20}});
    // The far corner is inclusive: the vertex (10,20) lies exactly on it, and lowering the limit
    // to 19 excludes the zone.
    EXPECT_TRUE(z.DansRectangle({-1, -1}, {10, 20}));
    EXPECT_FALSE(z.DansRectangle({-1, -1}, {10, 19}));
    // With no vertex to fall outside, an empty zone counts as within the rectangle.
    EXPECT_TRUE(TZoneDessin().DansRectangle({0, 0}, {1, 1}));

    z.Deplacer({5, 5});
    z.Miroir({0, 0}, false);
    z.Tourner({0, 0}, 90);
    // The last vertex goes from (10,20) to (15,25) by the move, to (15,-25) by the mirror and to
    // (25,15) by the quarter turn, which maps (x, y) to (-y, x).
    EXPECT_EQ(z.RemplirTableau(), (std::vector<TPoint>{{5, 5}, {5, 15}, {25, 15}}));
    z.Agrandir(true);
    EXPECT_EQ(z.RemplirTableau(), (std::vector<TPoint>{{10, 10}, {10, 30}, {50, 30}}));

    TZoneDessin bord;
    Remplir(bord, {{0, 0}, {1, 1}, {2000000000, 0}});
    // Agrandir(true) doubles the coordinates. The third vertex would reach 4000000000, and the
    // first two must not stay doubled when it fails.
    EXPECT_THROW(bord.Agrandir(true), EIntOverflow);
    EXPECT_EQ(bord.RemplirTableau(), (std::vector<TPoint>{{0, 0}, {1, 1}, {2000000000, 0}}));
}
