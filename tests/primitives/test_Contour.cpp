#include <gtest/gtest.h>

#include "OutilsPrimitives.h"
#include "platform/Erreurs.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"

using platform::EConvertError;
using platform::EInvalidCast;
using platform::EIntOverflow;
using platform::ERangeError;

TEST(Contour, RecordLinesRoundTrip)
{
    struct Cas {
        std::string lue;
        std::string ecrite; // empty: the same as the line read
    };
    const Cas cas[] = {
        {Ligne("0|0|100|200|20|0|16711680|0|0|"), ""},
        {Ligne("-500|-700|-1|10000000|35|5|255|0|0|"), ""},
        // Gr is written but never read back.
        {Ligne("1|2|3|4|20|1|0|99|0|"), Ligne("1|2|3|4|20|1|0|0|0|")},
        // Seven fields are enough: no Gr, no closing field.
        {Ligne("1|2|3|4|50|2|32768|"), Ligne("1|2|3|4|50|2|32768|0|0|")},
        {Ligne("1|2|3|4|50|2|32768"), Ligne("1|2|3|4|50|2|32768|0|0|")},
    };
    for (const Cas& c : cas) {
        const TContour contour(c.lue);
        EXPECT_EQ(contour.EcrireFichier(), c.ecrite.empty() ? c.lue : c.ecrite);
        EXPECT_EQ(TContour(contour.EcrireFichier()).EcrireFichier(), contour.EcrireFichier());
    }
    EXPECT_THROW(TContour(Ligne("1|2|3|4|50|2|")), ERangeError); // six fields
    EXPECT_THROW(TContour(Ligne("1|2|3|x|50|2|0|")), EConvertError);
    EXPECT_THROW(TContour(Ligne("1|2|3|4|50|256|0|")), ERangeError); // a style is one byte
    EXPECT_THROW(TContour(Ligne("1|2|3|99999999999|50|2|0|")), ERangeError);
    // Beyond the readers' bounds: a coordinate, a width.
    EXPECT_THROW(TContour(Ligne("1|2|3|2147483647|50|2|0|")), ERangeError);
    EXPECT_THROW(TContour(Ligne("1|2|3|4|1000001|2|0|")), ERangeError);
}

TEST(Contour, DefaultsCopiesAndInfo)
{
    const TContour c({0, 0}, {150, 0});
    EXPECT_EQ(c.Width, 20);
    EXPECT_EQ(c.Style, pSolid);
    EXPECT_EQ(c.Color, 0xFF0000);
    EXPECT_EQ(TContour({0, 0}, {1, 1}, 255).Color, 255);

    TContour source({1, 2}, {3, 4});
    source.Width = 45;
    source.Style = pDashDot;
    source.Color = 7;
    source.Gr = 12;
    TContour copie({0, 0}, {0, 0});
    copie.Assign(source);
    EXPECT_EQ(copie.EcrireFichier(), Ligne("1|2|3|4|45|5|7|0|0|")); // not Gr
    std::unique_ptr<TAncetre> d(source.Dupliquer());
    EXPECT_EQ(dynamic_cast<TContour&>(*d).EcrireFichier(), copie.EcrireFichier());
    EXPECT_THROW(copie.Assign(TArc()), EInvalidCast);

    EXPECT_EQ(source.TexteInfo(), "[1,2], [3,4], épaisseur=0.45mm, Pointillé axe (largeur 1 pixel)");
    EXPECT_EQ(c.TexteInfo(), "[0,0], [150,0], épaisseur=0.2mm, Continu");
}

TEST(CustomA1A2, GeometryOfBothEnds)
{
    TContour c({10, 20}, {30, 40});
    c.Deplacer({1, -1});
    EXPECT_EQ(c.A1, TPoint(11, 19));
    c.Miroir({0, 0}, true);
    EXPECT_EQ(c.A2, TPoint(-31, 39));
    c.Tourner({0, 0}, 90);
    EXPECT_EQ(c.A1, TPoint(-19, -11));
    EXPECT_EQ(c.A2, TPoint(-39, -31));
    c.Permutter();
    EXPECT_EQ(c.A1, TPoint(-39, -31));
    c.Agrandir(false);
    EXPECT_EQ(c.A1, TPoint(-19, -15)); // halves toward zero

    // An overflow on the second end leaves both ends as they were.
    TContour bord({0, 0}, {1100000000, 0});
    EXPECT_THROW(bord.Agrandir(true), EIntOverflow);
    EXPECT_EQ(bord.A1, TPoint(0, 0));
    EXPECT_EQ(bord.A2, TPoint(1100000000, 0));

    const TContour s({0, 0}, {100, 0});
    EXPECT_TRUE(s.DansRectangle({90, -5}, {200, 5}));
    EXPECT_FALSE(s.ToutDansRectangle({90, -5}, {200, 5}));
    EXPECT_TRUE(s.ToutDansRectangle({100, 5}, {0, -5})); // corners in any order, border included
    EXPECT_FALSE(s.DansRectangle({10, -5}, {90, 5}));
    EXPECT_DOUBLE_EQ(s.Longueur(), 100);
    EXPECT_EQ(TContour({3, 3}, {3, 3}).Longueur(), 0.0);
    EXPECT_TRUE(s.SurLesPoints({100, 0}, {0, 0}));
    EXPECT_TRUE(s.IdentiqueA(TContour({100, 0}, {0, 0})));
    EXPECT_FALSE(s.IdentiqueA(TContour({100, 0}, {0, 1})));
    EXPECT_TRUE(s.IsHorizontal());
    EXPECT_FALSE(s.IsVertical());
    EXPECT_EQ(TContour({5, 0}, {5, 9}).CoefDir(), 1.7e308);
    EXPECT_DOUBLE_EQ(TContour({0, 10}, {10, 0}).CoefDir(), -1);
}

TEST(CustomA1A2, TournerVersCommuneLeavesTheSharedEndInA2)
{
    const TContour piece({0, 0}, {100, 0});
    struct Cas {
        TPoint a1, a2;
        bool commune;
        TPoint attenduA1, attenduA2;
    };
    const Cas cas[] = {
        {{0, 0}, {0, 50}, true, {0, 50}, {0, 0}},         // its A1 on the piece's A1: turned
        {{100, 0}, {100, 50}, true, {100, 50}, {100, 0}}, // its A1 on the piece's A2: turned
        {{0, 50}, {100, 0}, true, {0, 50}, {100, 0}},     // already by its A2: left
        {{100, 0}, {0, 0}, true, {100, 0}, {0, 0}},       // both ends shared: left
        {{50, 0}, {50, 50}, false, {50, 0}, {50, 50}},    // touching the middle only: no end shared
    };
    for (const Cas& c : cas) {
        TContour o(c.a1, c.a2);
        EXPECT_EQ(o.TournerVersCommune(piece), c.commune);
        EXPECT_EQ(o.A1, c.attenduA1);
        EXPECT_EQ(o.A2, c.attenduA2);
    }
}

TEST(ListCustomA1A2, ChercherReturnsTheNearestAndTheLaterOfEquals)
{
    ListeProprietaire<TListCustomA1A2> l;
    auto* haut = new TContour({0, 10}, {100, 10});
    auto* bas = new TContour({0, -10}, {100, -10});
    auto* loin = new TContour({0, 50}, {100, 50});
    l.Add(haut);
    l.Add(bas);
    l.Add(loin);
    TPositionSD code = pBoutQ;
    EXPECT_EQ(l.Chercher({50, 0}, 127, code), bas); // both at 10: the later one
    EXPECT_EQ(code, pEntre);
    EXPECT_EQ(l.Chercher({50, 8}, 127, code), haut);
    EXPECT_EQ(l.Chercher({1, 49}, 127, code), loin);
    EXPECT_EQ(code, pBout1); // an end wins over the body
    EXPECT_EQ(l.Chercher({50, 200}, 127, code), nullptr);
    EXPECT_EQ(code, pNul);

    auto* double_ = new TContour({100, 10}, {0, 10});
    l.Add(double_);
    EXPECT_EQ(l.ChercherIdentiqueA(*haut), double_);
    EXPECT_EQ(l.ChercherIdentiqueA(*bas), nullptr);
}

namespace {

std::vector<std::pair<TPoint, TPoint>> Extremites(const TListCustomA1A2& l)
{
    std::vector<std::pair<TPoint, TPoint>> r;
    for (int i = 0; i < l.Count(); ++i) r.emplace_back(l.Element(i)->A1, l.Element(i)->A2);
    return r;
}

} // namespace

TEST(ListCustomA1A2, OptimiserMergesCollinearPiecesAndFreesTheRest)
{
    using Segments = std::vector<std::pair<TPoint, TPoint>>;
    struct Cas {
        Segments avant;
        Segments apres;
    };
    const Cas cas[] = {
        {{{{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}, {{20, 0}, {30, 10}}}, {{{0, 0}, {20, 0}}, {{20, 0}, {30, 10}}}},
        // Slope -1: A1 = (maxX, minY), A2 = (minX, maxY).
        {{{{0, 10}, {10, 0}}, {{10, 0}, {20, -10}}}, {{{20, -10}, {0, 10}}}},
        // Vertical pieces share the infinite slope.
        {{{{5, 0}, {5, 10}}, {{5, 20}, {5, 10}}}, {{{5, 0}, {5, 20}}}},
        // A chain collapses whatever the order of its pieces.
        {{{{0, 0}, {10, 10}}, {{30, 30}, {20, 20}}, {{10, 10}, {20, 20}}, {{40, 40}, {30, 30}}},
         {{{0, 0}, {40, 40}}}},
        // Points and repeated pieces go first.
        {{{{3, 3}, {3, 3}}, {{0, 0}, {0, 9}}, {{0, 9}, {0, 0}}, {{50, 0}, {60, 5}}},
         {{{0, 0}, {0, 9}}, {{50, 0}, {60, 5}}}},
        // Sharing an end is not enough: the slopes differ.
        {{{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}}, {{{0, 0}, {10, 0}}, {{10, 0}, {10, 10}}}},
    };
    for (const Cas& c : cas) {
        ListeProprietaire<TListCustomA1A2> l;
        for (auto [a, b] : c.avant) l.Add(new TContour(a, b));
        l.OptimiserAngle();
        EXPECT_EQ(Extremites(l), c.apres);
    }

    // The merged piece keeps the attributes of the later one.
    ListeProprietaire<TListCustomA1A2> l;
    auto* fin = new TContour({0, 0}, {10, 0});
    auto* epais = new TContour({10, 0}, {20, 0});
    epais->Width = 80;
    l.Add(fin);
    l.Add(epais);
    l.OptimiserAngle();
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l.Element(0), epais);
    EXPECT_EQ(epais->Width, 80);

    ListeProprietaire<TListCustomA1A2> s;
    auto* premier = new TContour({0, 0}, {1, 1});
    s.Add(premier);
    s.Add(new TContour({1, 1}, {0, 0}));
    s.Add(new TContour({2, 2}, {2, 2}));
    s.OptimiserSuperpose();
    EXPECT_EQ(s.Count(), 2);
    EXPECT_EQ(s.Element(0), premier);
    s.OptimiserNul();
    EXPECT_EQ(s.Count(), 1);
}
