// Isolation-milling geometry: bands, crossings, outlines of a face.
#include <gtest/gtest.h>

#include <algorithm>

#include "CartesUsinage.h"
#include "layout/model/GenerateurCarte.h"
#include "layout/output/Detourage.h"
#include "primitives/Contour.h"
#include "ReferenceDetourage.h"

namespace {

using Possede = ::Possede<TListSegDroite>;

struct Boite {
    int32_t x1, y1, x2, y2;
    friend bool operator==(const Boite&, const Boite&) = default;
};

// Scans both ends of each segment for the extremes. An empty list leaves the inverted starting
// box, which matches none of the boxes expected below, so an empty result fails the comparison.
Boite BoiteDe(const TListSegDroite& l)
{
    Boite b{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
    for (int i = 0; i < l.Count(); ++i)
        for (TPoint p : {l.Segment(i)->A1, l.Segment(i)->A2}) {
            b.x1 = std::min(b.x1, p.X);
            b.y1 = std::min(b.y1, p.Y);
            b.x2 = std::max(b.x2, p.X);
            b.y2 = std::max(b.y2, p.Y);
        }
    return b;
}

// One closed chain: every segment starts where the previous one ended, the
// last ends where the first starts, all numbered 1.
void AttendreBoucleFermee(const TListSegDroite& l)
{
    // ASSERT_GT returns from this helper only. The calling test carries on, so its own checks
    // still run on the list.
    ASSERT_GT(l.Count(), 2);
    for (int i = 0; i < l.Count(); ++i) {
        EXPECT_EQ(l.Segment(i)->Numero, 1) << i;
        // The modulo pairs the last segment with the first: with 4 segments, index 3 is compared
        // with index 0.
        EXPECT_EQ(l.Segment(i)->A2, l.Segment((i + 1) % l.Count())->A1) << i;
    }
}

TEST(Detourage, PastilleRondeCarreFerme)
{
    TTypon t;
    t.LCom.Add(NouveauComposant(1, "R1", {{1000, 1000}}));
    Possede r;
    CalculerDetourage(t, 0, r, 0.8, 0);
    ASSERT_EQ(r.Count(), 4);
    AttendreBoucleFermee(r);
    // The round pad comes out as a square reaching 80 to each side of its centre: 1000 - 80 = 920
    // and 1000 + 80 = 1080.
    EXPECT_EQ(BoiteDe(r), (Boite{920, 920, 1080, 1080}));
}

TEST(Detourage, PastillesQuiSeChevauchentUnSeulContour)
{
    TTypon t;
    t.LCom.Add(NouveauComposant(1, "R1", {{0, 0}, {100, 0}}));
    Possede r;
    CalculerDetourage(t, 0, r, 0.8, 0);
    AttendreBoucleFermee(r);
    // The pads reach 80 from centres 100 apart, so they overlap between x = 20 and x = 80, and the
    // union runs from -80 to 180.
    EXPECT_EQ(BoiteDe(r), (Boite{-80, -80, 180, 80}));
    EXPECT_EQ(r.Count(), 4) << "the sides of both pads are joined";
    // The box alone would not reveal leftovers: the pads' inner sides, at x = 20 and x = 80, lie
    // inside it.
    for (int i = 0; i < r.Count(); ++i)
        EXPECT_FALSE(r.Segment(i)->A1.X > -80 && r.Segment(i)->A1.X < 180 && r.Segment(i)->IsVertical())
            << "no edge inside the other pad";
}

TEST(Detourage, Bandes)
{
    std::array<TPoint, 4> c;
    // A vertical band is lengthened by half its width at both ends: 20 off the axis, and y from
    // -20 to 1020.
    ASSERT_TRUE(RectangleSegment({0, 0}, {0, 1000}, 40, c));
    EXPECT_EQ(c, (std::array<TPoint, 4>{TPoint{-20, 1020}, {-20, -20}, {20, -20}, {20, 1020}}));
    // The odd width 41 gives a half of 20, not 21, so y runs from 5 - 20 to 5 + 20. The ends are
    // given right to left, yet the corners still start from the left.
    ASSERT_TRUE(RectangleSegment({1000, 5}, {0, 5}, 41, c));
    EXPECT_EQ(c, (std::array<TPoint, 4>{TPoint{-20, -15}, {1020, -15}, {1020, 25}, {-20, 25}}));
    // Oblique: half the width off the axis, not extended beyond the ends.
    ASSERT_TRUE(RectangleSegment({0, 0}, {1000, 1000}, 40, c));
    // Half the width, 20, split equally over both axes is 20 / 1.414 = 14.1, rounded to 14.
    EXPECT_EQ(c, (std::array<TPoint, 4>{TPoint{14, -14}, {-14, 14}, {986, 1014}, {1014, 986}}));
    // A segment of zero length has no direction to build a band on, so the call reports false.
    EXPECT_FALSE(RectangleSegment({5, 5}, {5, 5}, 40, c));
}

// A vertical segment meets the other one at its abscissa whichever of the two
// comes first; two verticals, or segments out of each other's reach, do not
// cross.
TEST(Detourage, CroisementsAvecUneVerticale)
{
    const TSegDroite v({100, -500}, {100, 500});
    const TSegDroite h({-300, 40}, {300, 40});
    // The slope is 1/2, so at the vertical's x = 100 this segment is at y = 50.
    const TSegDroite o({0, 0}, {400, 200});
    struct Cas {
        const TSegDroite& S1;
        const TSegDroite& S2;
        TPoint Attendu;
    };
    for (const Cas& c : {Cas{v, h, {100, 40}}, Cas{h, v, {100, 40}}, Cas{v, o, {100, 50}}, Cas{o, v, {100, 50}}}) {
        TPoint p;
        ASSERT_TRUE(Intersection(c.S1, c.S2, p));
        EXPECT_EQ(p, c.Attendu);
    }
    TPoint p;
    EXPECT_FALSE(Intersection(v, TSegDroite({300, -500}, {300, 500}), p));
    // Extended to x = 100, this line would cross v at y = -50, within its height. Only the
    // segment's start at x = 200 prevents the crossing.
    EXPECT_FALSE(Intersection(TSegDroite({200, 0}, {600, 200}), v, p));
}

TEST(Detourage, Pistes)
{
    TTypon t;
    t.LSeg.Add(NouveauSegment({0, 0}, {0, 1000}, 0, fCu, 40));
    t.LSeg.Add(NouveauSegment({5000, 5000}, {5000, 5000}, 1, fCu, 40)); // zero length
    t.LSeg.Add(NouveauSegment({-3000, 0}, {-3000, 500}, 2, fCo, 40));  // other face
    Possede r;
    CalculerDetourage(t, 0, r, 0.8, 0);
    AttendreBoucleFermee(r);
    // Four sides for the first track alone: the zero-length one and the one on the other face add
    // nothing.
    EXPECT_EQ(r.Count(), 4);
    EXPECT_EQ(BoiteDe(r), (Boite{-20, -20, 20, 1020}));

    TTypon o;
    o.LSeg.Add(NouveauSegment({0, 0}, {1000, 1000}, 0, fCu, 40));
    Possede ro;
    CalculerDetourage(o, 0, ro, 0.8, 0);
    AttendreBoucleFermee(ro);
    EXPECT_EQ(BoiteDe(ro), (Boite{-14, -14, 1014, 1014}));
}

// With the tool's diameter as B the copper grows by its radius on every
// side, tracks as pads.
TEST(Detourage, CuivreEloigneDuRayonDeLOutil)
{
    Possede pad, piste;
    TTypon seul;
    seul.LCom.Add(NouveauComposant(1, "R1", {{1000, 1000}}));
    CalculerDetourage(seul, 0, pad, 0.8, 0.8);
    AttendreBoucleFermee(pad);
    // A tool of 0.8 mm has a radius of 40 units, so the pad's reach grows from 80 to 120: 1000 -
    // 120 = 880.
    EXPECT_EQ(BoiteDe(pad), (Boite{880, 880, 1120, 1120}));
    TTypon p;
    p.LSeg.Add(NouveauSegment({5000, 0}, {5000, 1000}, 0, fCu, 60));
    CalculerDetourage(p, 0, piste, 0.8, 1.6);
    AttendreBoucleFermee(piste);
    // Half the width 30 plus the radius 80, beyond the ends too.
    EXPECT_EQ(BoiteDe(piste), (Boite{4890, -110, 5110, 1110}));
}

TEST(Detourage, ContourDeSerigraphie)
{
    TTypon t;
    auto* c = NouveauComposant(1, "R1", {});
    c->LCo.Add(new TContour({0, 0}, {1000, 0}));
    t.LCom.Add(c);
    Possede r;
    // Thickness 1 mm, tool 0.8 mm: the band is 1 mm + the tool's radius wide.
    CalculerDetourage(t, 2, r, 1.0, 0.8);
    AttendreBoucleFermee(r);
    // Half the band is (100 + 40) / 2 = 70 units, applied around the stroke and beyond its ends.
    EXPECT_EQ(BoiteDe(r), (Boite{-70, -70, 1070, 70}));
}

TEST(Detourage, PastillesExcentreesDecalees)
{
    TTypon t;
    auto* c = NouveauComposant(1, "R1", {{0, 0}, {1000, 0}});
    c->GetPastille(0)->DimCu = {200, 100, fExcReG};
    c->GetPastille(1)->DimCu = {200, 100, fExcRaG};
    t.LCom.Add(c);
    Possede r;
    CalculerDetourage(t, 0, r, 0.8, 0);
    // Both moved right by round(200/2 - 200/10) = 80.
    EXPECT_EQ(BoiteDe(r), (Boite{-20, -50, 1180, 50}));
}

TEST(Detourage, IndexeCommeLaReferenceSurDesCartesAleatoires)
{
    for (uint32_t graine = 1; graine <= 12; ++graine) {
        TTypon t;
        TGenerateurCarte g(graine);
        g.Cote = 3000;
        g.Generer(40, 30, false, t.LSeg, t.LCom, t.LPlanM);
        // Some silkscreen strokes and a zone on the first component.
        auto* c = t.LCom.GetComposant(0);
        // These strokes give face 2 something to outline; the check that the result is not empty
        // covers that face too.
        c->LCo.Add(new TContour({100, 100}, {900, 100}));
        c->LCo.Add(new TContour({900, 100}, {600, 700}));
        for (int f = 0; f < 3; ++f) {
            Possede a, b;
            CalculerDetourage(t, f, a, 0.8, f == 2 ? 0.8 : 0);
            DetourageReference(t, f, b, 0.8, f == 2 ? 0.8 : 0);
            // The counts must agree before the loop, which indexes both lists with a's count.
            ASSERT_EQ(a.Count(), b.Count()) << graine << " face " << f;
            // Two empty lists would compare equal and prove nothing.
            ASSERT_GT(a.Count(), 0);
            for (int i = 0; i < a.Count(); ++i) {
                // Segments are compared index by index, so order and direction must match the
                // reference, not just the shape.
                ASSERT_EQ(a.Segment(i)->A1, b.Segment(i)->A1) << graine << " " << f << " " << i;
                ASSERT_EQ(a.Segment(i)->A2, b.Segment(i)->A2) << graine << " " << f << " " << i;
                ASSERT_EQ(a.Segment(i)->Numero, b.Segment(i)->Numero) << graine << " " << f << " " << i;
            }
        }
    }
}

TEST(Detourage, JointureIndexeeCommeLaReference)
{
    // Many collinear pieces sharing ends, in a shuffled order, with nulls.
    for (uint32_t graine = 1; graine <= 30; ++graine) {
        Possede a, b;
        uint32_t e = graine;
        // A linear congruential generator, wrapping modulo 2^32, makes each seed repeatable. The
        // low 8 bits are dropped because they have short periods, and the remaining 24 bits fit an
        // int.
        auto tirer = [&](int n) {
            e = e * 1664525u + 1013904223u;
            return int((e >> 8) % uint32_t(n));
        };
        for (int i = 0; i < 60; ++i) {
            // Braces fix the evaluation order, so x is drawn before y. Starts fall on a 6 by 6
            // grid from 0 to 50, which makes shared ends and duplicates frequent among 60 pieces.
            TPoint p{10 * tirer(6), 10 * tirer(6)};
            TPoint q = p;
            switch (tirer(4)) {
            case 0: q.X += 10; break;
            case 1: q.Y += 10; break;
            case 2: q.X += 10, q.Y += 10; break;
            default: q.X -= 10, q.Y += 10; break;
            }
            // About half the pieces are reversed, so joining also meets ends that face each other
            // the wrong way.
            if (tirer(2)) std::swap(q, p);
            // Each list receives its own objects, so joining the pieces of one cannot alter the
            // input of the other.
            a.Add(new TSegDroite(p, q));
            b.Add(new TSegDroite(p, q));
        }
        a.OptimiserAngle();
        OptimiserAngleReference(b);
        ASSERT_EQ(a.Count(), b.Count()) << graine;
        for (int i = 0; i < a.Count(); ++i) {
            ASSERT_EQ(a.Segment(i)->A1, b.Segment(i)->A1) << graine << " " << i;
            ASSERT_EQ(a.Segment(i)->A2, b.Segment(i)->A2) << graine << " " << i;
        }
    }
}

} // namespace
