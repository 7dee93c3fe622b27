/*
 * Checks a single movable point and the list that holds such points. The point tests chain moves,
 * mirrors and a rotation, so each expected position starts from the result of the step before. The
 * list tests fill a list through Remplir and read it back by value through Points, while Point(i)
 * gives the stored pointer where identity matters. Sorting must keep the same objects, whereas
 * duplicating must create new ones.
 */
#include <gtest/gtest.h>

#include "OutilsPrimitives.h"
#include "platform/Erreurs.h"
#include "primitives/PointObjet.h"

using platform::EIntOverflow;

namespace {

void Remplir(TListPoint& l, std::initializer_list<TPoint> points)
{
    for (TPoint p : points) l.AddPoint(p);
}

std::vector<TPoint> Points(const TListPoint& l)
{
    std::vector<TPoint> r;
    for (int i = 0; i < l.Count(); ++i) r.push_back(l.GetPoint(i));
    return r;
}

} // namespace

TEST(PointObjet, MovesTurnsMirrorsAndWritesItsLine)
{
    TPointObjet p(10, -20);
    EXPECT_EQ(p.EcrireFichier(), Ligne("10|-20|"));
    p.Deplacer({5, 5});
    EXPECT_EQ(p.GetPoint(), TPoint(15, -15));
    // With true the x coordinate is mirrored about the centre, 15 becoming -15; with false it is
    // y, so -15 about -10 becomes 2 * -10 + 15 = -5.
    p.Miroir({0, 0}, true);
    EXPECT_EQ(p.GetPoint(), TPoint(-15, -15));
    p.Miroir({0, -10}, false);
    EXPECT_EQ(p.GetPoint(), TPoint(-15, -5));
    p.SetPoint({10, 0});
    p.Tourner({0, 0}, 90);
    EXPECT_EQ(p.GetPoint(), TPoint(0, 10));

    // An overflowing move raises and leaves the point where it was.
    TPointObjet bord(2147483600, 0);
    // 2147483600 + 100 is 53 beyond the largest 32-bit value.
    EXPECT_THROW(bord.Deplacer({100, 0}), EIntOverflow);
    EXPECT_EQ(bord.GetPoint(), TPoint(2147483600, 0));

    std::unique_ptr<TAncetre> copie(p.Dupliquer());
    EXPECT_EQ(dynamic_cast<TPointObjet&>(*copie).GetPoint(), p.GetPoint());
    TPointObjet q;
    q.Assign(p);
    EXPECT_EQ(q.GetPoint(), p.GetPoint());
}

TEST(ListPoint, LooksUpAddsAndFindsExtremes)
{
    ListeProprietaire<TListPoint> l;
    EXPECT_EQ(l.Xmin(), 2147483647);
    EXPECT_EQ(l.Ymin(), 2147483647);
    EXPECT_EQ(l.PointLePlusProche({0, 0}), -1);
    EXPECT_EQ(l.PointGravite(), TPoint(0, 0)); // an empty list has its centre at the origin

    Remplir(l, {{5, 1}, {2, 9}, {5, 0}, {2, 3}});
    // An index outside the list gives the origin instead of raising, so a caller cannot tell it
    // from a real point at (0,0).
    EXPECT_EQ(l.GetPoint(5), TPoint(0, 0));
    EXPECT_EQ(l.GetPoint(-1), TPoint(0, 0));
    EXPECT_EQ(l.GetPoint(1), TPoint(2, 9));
    // Xmin and Ymin return an index, not a coordinate: x = 2 occurs at 1 and 3, and the lowest y
    // is at 2. On the empty list above the result was 2147483647.
    EXPECT_EQ(l.Xmin(), 1); // the first of equal keys
    EXPECT_EQ(l.Ymin(), 2);

    l.AddIfNew({2, 9});
    EXPECT_EQ(l.Count(), 4);
    l.AddIfNew({9, 9});
    EXPECT_EQ(l.Count(), 5);
    EXPECT_TRUE(l.PointExiste({9, 9}));
    EXPECT_FALSE(l.PointExiste({9, 8}));
}

TEST(ListPoint, SortsStablyWithoutCopyingPoints)
{
    ListeProprietaire<TListPoint> l;
    Remplir(l, {{5, 1}, {2, 9}, {5, 0}, {2, 3}});
    TPointObjet* premier = l.Point(0);
    // True sorts on x alone: (2,9) stays ahead of (2,3) because it was added first. False sorts on
    // y.
    l.Trier(true);
    EXPECT_EQ(Points(l), (std::vector<TPoint>{{2, 9}, {2, 3}, {5, 1}, {5, 0}}));
    EXPECT_EQ(l.Point(2), premier);
    l.Trier(false);
    EXPECT_EQ(Points(l), (std::vector<TPoint>{{5, 0}, {5, 1}, {2, 3}, {2, 9}}));
}

TEST(ListPoint, CentreAndNearestPoint)
{
    struct Cas {
        std::vector<TPoint> points;
        TPoint centre;
    };
    const Cas cas[] = {
        {{{0, 0}, {1, 1}}, {0, 0}},  // 0.5 rounds to the even 0
        {{{1, 1}, {2, 2}}, {2, 2}},  // 1.5 rounds to the even 2
        {{{-1, -1}, {-2, -2}}, {-2, -2}},
        // Far-away points: the sums leave 32 bits, the centre does not.
        {{{2147483647, -2147483647}, {2147483645, -2147483645}}, {2147483646, -2147483646}},
    };
    for (const Cas& c : cas) {
        ListeProprietaire<TListPoint> l;
        for (TPoint p : c.points) l.AddPoint(p);
        EXPECT_EQ(l.PointGravite(), c.centre);
    }

    ListeProprietaire<TListPoint> l;
    Remplir(l, {{0, 0}, {3, 4}, {-3, 4}});
    EXPECT_EQ(l.PointLePlusProche({0, 0}), 1); // P itself is skipped, the first of equals wins
    ListeProprietaire<TListPoint> memes;
    Remplir(memes, {{7, 7}, {7, 7}});
    // Both points coincide with the one searched from, so no candidate is left.
    EXPECT_EQ(memes.PointLePlusProche({7, 7}), -1);
}

TEST(ListPoint, AssignSharesNothingAndDupliquerCopiesPoints)
{
    ListeProprietaire<TListPoint> a, b;
    Remplir(a, {{1, 2}, {3, 4}});
    // Assign brings over no points at all; Dupliquer is the call that fills the other list.
    b.Assign(a);
    EXPECT_EQ(b.Count(), 0);

    a.Dupliquer(b);
    ASSERT_EQ(b.Count(), 2);
    EXPECT_NE(b.Point(0), a.Point(0));
    EXPECT_EQ(Points(b), Points(a));
}
