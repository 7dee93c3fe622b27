// The gathering of a library editor's block from its document's lists.
#include <gtest/gtest.h>

#include "editing/BlocListes.h"
#include "primitives/Contour.h"

namespace {

// A block of two lists: outline segments first, then segments of another kind
// (taken by their own test, an end inside the rectangle).
class TBlocEssaiRassembler : public TBlocListes {
public:
    TListObjetV LCo, LAutres;
    TBlocEssaiRassembler() : TBlocListes({&LCo, &LAutres}) {}
    ~TBlocEssaiRassembler() { Vider(); }
    bool Creer(const TListObjetV& co, const TListObjetV& autres, TPoint p1, TPoint p2, double pas)
    {
        return Rassembler({&co, &autres}, p1, p2, pas);
    }
};

} // namespace

TEST(BlocRassembler, SegmentsMustLieWhollyInsideOtherKindsFollowTheirOwnTest)
{
    TListObjetV co, autres;
    auto* dedans = new TContour({100, 100}, {300, 300});
    auto* aCheval = new TContour({100, 100}, {2000, 100});
    auto* dehors = new TContour({3000, 3000}, {4000, 4000});
    co.Add(dedans);
    co.Add(aCheval);
    co.Add(dehors);
    auto* autreACheval = new TContour({200, 200}, {5000, 200});
    auto* autreDehors = new TContour({3000, 3000}, {4000, 4000});
    autres.Add(autreACheval);
    autres.Add(autreDehors);

    TBlocEssaiRassembler b;
    // Corners given in either order; the handle is the centre on the step.
    ASSERT_TRUE(b.Creer(co, autres, {1000, 1000}, {0, 0}, 100));
    EXPECT_TRUE(b.Valide);
    ASSERT_EQ(b.LCo.Count(), 1);
    EXPECT_EQ(b.LCo.Items(0), dedans);
    ASSERT_EQ(b.LAutres.Count(), 1);
    EXPECT_EQ(b.LAutres.Items(0), autreACheval);
    EXPECT_EQ(b.PMilieu, TPoint(500, 500));

    // A rectangle holding nothing leaves an invalid, empty block, and what the
    // block held before is gone.
    EXPECT_FALSE(b.Creer(co, autres, {10000, 10000}, {11000, 11000}, 100));
    EXPECT_FALSE(b.Valide);
    EXPECT_EQ(b.NombreObjets(), 0);

    co.FreeObjetPointe();
    autres.FreeObjetPointe();
}
