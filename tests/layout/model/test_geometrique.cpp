/*
 * Checks the layout's plane geometry on integer points: side and contact tests of segments,
 * circles and turned rectangles, then the merging and chaining of segment lists. Single shapes are
 * compared with values worked out by hand, and contact tests yield both a verdict and a distance
 * through an output argument. The list tests build small lists of heap segments, run one operation
 * that changes the list in place, then read back the order, ends and numbers. The last one
 * rebuilds the expected chain with a plain search and compares it entry by entry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "AidesTest.h"
#include "layout/model/Geometrique.h"
#include "platform/Erreurs.h"

namespace {

// One pair of segments with the verdict and distance expected of it. The name becomes the suffix
// of the generated test, so it must be unique and hold only letters, digits and underscores.
struct CasContact {
    const char* nom;
    TPoint a1, a2, b1, b2;
    bool contact;
    double distance;
};

class ContactSegments : public ::testing::TestWithParam<CasContact> {};

} // namespace

TEST_P(ContactSegments, ContactEtDistanceDansLesDeuxSens)
{
    const CasContact& c = GetParam();
    const TSegDroite a(c.a1, c.a2), b(c.b1, c.b2);
    // No case expects -1, so a call that leaves the distance unwritten fails. It is set again
    // before the reversed call, which would otherwise pass on the first call's result.
    double d = -1;
    EXPECT_EQ(a.Contact(b, d), c.contact);
    EXPECT_DOUBLE_EQ(d, c.distance);
    d = -1;
    EXPECT_EQ(b.Contact(a, d), c.contact);
    EXPECT_DOUBLE_EQ(d, c.distance);
}

INSTANTIATE_TEST_SUITE_P(
    Noyau, ContactSegments,
    ::testing::Values(
        CasContact{"bout_a_bout", {0, 0}, {10, 0}, {10, 0}, {10, 10}, true, 0},
        CasContact{"croisement", {0, 0}, {10, 10}, {0, 10}, {10, 0}, true, 0},
        CasContact{"bout_sur_le_corps", {0, 0}, {20, 0}, {10, 0}, {10, 7}, true, 0},
        CasContact{"colineaires_ecart", {0, 0}, {10, 0}, {15, 0}, {20, 0}, false, 5},
        CasContact{"colineaires_recouvrement", {0, 0}, {10, 0}, {5, 0}, {20, 0}, true, 0},
        CasContact{"colineaires_bout_a_bout_vertical", {3, 0}, {3, 10}, {3, 10}, {3, 30}, true, 0},
        CasContact{"paralleles", {0, 0}, {10, 0}, {0, 4}, {10, 4}, false, 4},
        CasContact{"d_un_meme_cote", {0, 0}, {10, 0}, {12, 3}, {20, 9}, false, std::hypot(2.0, 3.0)},
        CasContact{"point_sur_le_segment", {0, 0}, {10, 10}, {4, 4}, {4, 4}, true, 0},
        CasContact{"point_dans_l_alignement", {0, 0}, {10, 10}, {14, 14}, {14, 14}, false, std::hypot(4.0, 4.0)},
        // Beyond 463 mm the products of the side test leave 32 bits.
        CasContact{"grande_carte", {-2000000000, 0}, {2000000000, 1}, {0, -2000000000}, {1, 2000000000}, true, 0},
        CasContact{"grande_carte_separes", {-2000000000, 0}, {2000000000, 0}, {-2000000000, 7}, {2000000000, 7},
                   false, 7}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Noyau, CoteEtCodesDeChevauchement)
{
    const TSegDroite s({0, 0}, {10, 0});
    // The side is the sign of the cross product of the segment and the vector from A1 to the
    // point: here 10*5 - 0*5 = 50, hence 1.
    EXPECT_EQ(s.Cote({5, 5}), 1);
    EXPECT_EQ(s.Cote({5, -5}), -1);
    EXPECT_EQ(s.Cote({50, 0}), 0);
    // Three answers are told apart: -1 when both ends lie strictly on one side, 1 when they lie on
    // opposite sides or just one touches the line, 0 when both are on the line, even beyond the
    // segment as in the last case.
    EXPECT_EQ(s.CoteSegment(TSegDroite({0, 1}, {5, 3})), -1);
    EXPECT_EQ(s.CoteSegment(TSegDroite({0, 1}, {5, -3})), 1);
    EXPECT_EQ(s.CoteSegment(TSegDroite({0, 0}, {5, 3})), 1);
    EXPECT_EQ(s.CoteSegment(TSegDroite({20, 0}, {30, 0})), 0);
    // A zero-length segment puts every point on its line.
    EXPECT_EQ(TSegDroite({4, 4}, {4, 4}).Cote({100, -7}), 0);
    // Across the whole coordinate range the products need more than 64
    // bits; just inside 31 bits of difference they still fit.
    constexpr int32_t bas = INT32_MIN, haut = INT32_MAX;
    // Each difference is 2^32 - 1, call it D. For the first point the products are D*(D-1) and
    // D*D, so only their exact difference, -D, gives the right sign.
    const TSegDroite diagonale({bas, bas}, {haut, haut});
    EXPECT_EQ(diagonale.Cote({haut, haut - 1}), -1);
    EXPECT_EQ(diagonale.Cote({haut - 1, haut}), 1);
    EXPECT_EQ(diagonale.Cote({0, 0}), 0);
    const TSegDroite limite({0, 0}, {haut, haut - 1});
    // With H = INT32_MAX the products are H*(H-2) and (H-1)*(H-1), which differ by 1 near 2^62. A
    // double would round that difference away.
    EXPECT_EQ(limite.Cote({haut - 1, haut - 2}), -1);
    EXPECT_EQ(limite.Cote({haut - 1, haut - 1}), 1);
}

TEST(Noyau, PenteEtEquation)
{
    double a = 0, b = 0;
    TSegDroite({5, 0}, {5, 10}).CalculerEquation(a, b);
    // A vertical segment has no equation, so fixed values stand for it. CoefDir marks the same
    // case with a different one, 1.7e308, so the two results cannot be compared with each other.
    EXPECT_EQ(a, 2147483647.0);
    EXPECT_EQ(b, -2147483647.0);
    EXPECT_EQ(TSegDroite({5, 0}, {5, 10}).CoefDir(), 1.7e308);
    TSegDroite({0, 1}, {2, 5}).CalculerEquation(a, b);
    EXPECT_DOUBLE_EQ(a, 2);
    EXPECT_DOUBLE_EQ(b, 1);
}

TEST(Noyau, CercleContreSegmentEtCercle)
{
    const TSegDroite s({-10, 0}, {10, 0});
    double d = -1;
    // The distance runs from the circle's edge: 10 - 10 = 0, and a tangent counts as contact. With
    // the centre at 11 it is 1.
    EXPECT_TRUE(TCercle({0, 10}, 10).ContactSegDroite(s, d));
    EXPECT_EQ(d, 0);
    EXPECT_FALSE(TCercle({0, 11}, 10).ContactSegDroite(s, d));
    EXPECT_DOUBLE_EQ(d, 1);
    EXPECT_FALSE(s.ContactCercle(TCercle({0, 11}, 10), d));
    EXPECT_DOUBLE_EQ(d, 1);

    EXPECT_TRUE(TCercle({0, 0}, 10).Contact(TCercle({20, 0}, 10), d));
    EXPECT_DOUBLE_EQ(d, 0);
    EXPECT_TRUE(TCercle({0, 0}, 10).Contact(TCercle({15, 0}, 10), d));
    // Between two circles the distance is not held at zero: 15 - 10 - 10 = -5 is the depth of the
    // overlap.
    EXPECT_DOUBLE_EQ(d, -5);
    EXPECT_FALSE(TCercle({0, 0}, 10).Contact(TCercle({0, 21}, 10), d));
    EXPECT_DOUBLE_EQ(d, 1);
    EXPECT_TRUE(TCercle({3, 3}, 0).Contact(TCercle({3, 3}, 0), d));
    EXPECT_EQ(d, 0);
}

TEST(Noyau, RectangleStrictementInterieur)
{
    // Turned 45 degrees: P2 and P4 are the corners next to P1.
    const TRectangle r({0, 0}, {10, 10}, {0, 20}, {-10, 10});
    EXPECT_TRUE(r.Contient({0, 10}));
    EXPECT_FALSE(r.Contient({5, 5}));   // on an edge
    EXPECT_FALSE(r.Contient({0, 0}));   // a corner
    EXPECT_FALSE(r.Contient({20, 10})); // outside
    // A segment lying on an edge is not in it; one end or the middle inside is.
    EXPECT_FALSE(TSegDroite({0, 0}, {10, 10}).DansRectangle(r));
    // Both ends lie on edges, which are outside by the strict rule, while the middle (0, 10) is
    // the rectangle's centre.
    EXPECT_TRUE(TSegDroite({-5, 5}, {5, 15}).DansRectangle(r)); // only its middle
    EXPECT_TRUE(TSegDroite({0, 10}, {50, 50}).DansRectangle(r));

    TListObjet liste;
    TRectangle loin({100, 100}, {110, 100}, {110, 110}, {100, 110});
    liste.Add(&loin);
    EXPECT_FALSE(TSegDroite({0, 10}, {1, 10}).DansListeRectangle(liste));
    // Add takes a non-const pointer. The list holds the address of a local, so it must not free
    // its objects here.
    liste.Add(const_cast<TRectangle*>(&r));
    EXPECT_TRUE(TSegDroite({0, 10}, {1, 10}).DansListeRectangle(liste));
}

TEST(Noyau, Textes)
{
    EXPECT_EQ(TSegDroite({1, 2}, {3, -4}).TexteInfo(), "Droite, [1,2], [3,-4]");
    EXPECT_EQ(TCercle({5, 6}, 80).TexteInfo(), "Cercle, [5,6], rayon: 80");
    EXPECT_THROW(TRectangle({}, {}, {}, {}).TexteInfo(), platform::EAbstractError);
}

namespace {

// A list that frees its segments, as the milling output owns them.
struct ListeSegDroite : TListSegDroite {
    // The base list does not free what it points to, so without this the segments made by Ajout
    // would leak.
    ~ListeSegDroite() override { FreeObjetPointe(); }
    void Ajout(TPoint a, TPoint b) { Add(new TSegDroite(a, b)); }
};

} // namespace

TEST(Noyau, SegmentExisteDansLesDeuxSens)
{
    ListeSegDroite l;
    l.Ajout({0, 0}, {5, 5});
    // The same ends in reverse order count as the same segment; the next check shows that one unit
    // of difference is enough to miss.
    EXPECT_TRUE(l.SegmentExiste(TSegDroite({5, 5}, {0, 0})));
    EXPECT_FALSE(l.SegmentExiste(TSegDroite({5, 5}, {0, 1})));
}

TEST(Noyau, OptimiserAngleJointLesVoisinsColineaires)
{
    ListeSegDroite l;
    l.Ajout({0, 0}, {10, 0});
    l.Ajout({10, 0}, {20, 0});
    l.OptimiserAngle();
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l.Segment(0)->A1, TPoint(0, 0));
    EXPECT_EQ(l.Segment(0)->A2, TPoint(20, 0));

    ListeSegDroite m;
    m.Ajout({10, 0}, {0, 10});  // slope -1
    m.Ajout({10, 0}, {20, -10});
    m.Ajout({50, 50}, {60, 50}); // not touching
    // The merged ends come from the extremes of both segments, so the original direction is not
    // kept: both started at (10, 0), which is now inside the result.
    m.OptimiserAngle();
    ASSERT_EQ(m.Count(), 2);
    EXPECT_EQ(m.Segment(0)->A1, TPoint(20, -10)); // (xmax, ymin)
    EXPECT_EQ(m.Segment(0)->A2, TPoint(0, 10));   // (xmin, ymax)

    // A chain of three collapses when the partner stands before: the merged
    // segment moves down and is looked at again.
    ListeSegDroite n;
    n.Ajout({0, 0}, {0, 5});
    n.Ajout({0, 5}, {0, 9});
    n.Ajout({0, 9}, {0, 12});
    n.OptimiserAngle();
    ASSERT_EQ(n.Count(), 1);
    EXPECT_EQ(n.Segment(0)->A1, TPoint(0, 0));
    EXPECT_EQ(n.Segment(0)->A2, TPoint(0, 12));
}

TEST(Noyau, ChainerRetourneEtNumerote)
{
    ListeSegDroite l;
    l.Ajout({0, 0}, {1, 0});
    l.Ajout({5, 5}, {6, 6});
    l.Ajout({2, 0}, {1, 0});
    // The third segment touches the first by its A2, so it is turned round and moved up to second
    // place. The isolated one goes last and opens chain number 2.
    l.Chainer();
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l.Segment(0)->A1, TPoint(0, 0));
    EXPECT_EQ(l.Segment(1)->A1, TPoint(1, 0));
    EXPECT_EQ(l.Segment(1)->A2, TPoint(2, 0));
    EXPECT_EQ(l.Segment(2)->A1, TPoint(5, 5));
    EXPECT_EQ(l.Segment(0)->Numero, 1);
    EXPECT_EQ(l.Segment(1)->Numero, 1);
    EXPECT_EQ(l.Segment(2)->Numero, 2);
}

TEST(Noyau, ChainerSuitLaPremiereSuiteEnOrdreDeListe)
{
    // A closed square plus a branch: the chain takes, at each point, the
    // first unused segment of the list and ends where none is left.
    ListeSegDroite l;
    l.Ajout({0, 0}, {10, 0});
    l.Ajout({10, 10}, {0, 10});
    l.Ajout({10, 0}, {10, 10});
    l.Ajout({0, 10}, {0, 0});
    l.Ajout({10, 0}, {20, 0});
    // The same walk done with the plain search on a copy.
    ListeSegDroite ref;
    // Copied before Chainer runs, since that reorders the list and may turn its segments.
    for (int i = 0; i < l.Count(); ++i) ref.Ajout(l.Segment(i)->A1, l.Segment(i)->A2);
    TListSegDroite attendu;
    int32_t n = 1;
    while (ref.Count() > 0) {
        TSegDroite* s = ref.Segment(0);
        s->Numero = n;
        for (;;) {
            // The successor is looked up before s leaves the list. At (10, 0) the side to (10, 10)
            // comes before the branch, so the square closes as chain 1 and the branch is left
            // alone as chain 2.
            TSegDroite* t = ref.SegmentSuivant(*s);
            ref.Remove(s);
            // Remove only detaches the segment, and attendu becomes its holder. As a plain
            // TListSegDroite it needs the explicit freeing at the end.
            attendu.Add(s);
            if (!t) break;
            t->Numero = n;
            s = t;
        }
        ++n;
    }
    l.Chainer();
    ASSERT_EQ(l.Count(), attendu.Count());
    for (int i = 0; i < l.Count(); ++i) {
        EXPECT_EQ(l.Segment(i)->A1, attendu.Objet<TSegDroite>(i)->A1) << i;
        EXPECT_EQ(l.Segment(i)->A2, attendu.Objet<TSegDroite>(i)->A2) << i;
        EXPECT_EQ(l.Segment(i)->Numero, attendu.Objet<TSegDroite>(i)->Numero) << i;
    }
    attendu.FreeObjetPointe();
}
