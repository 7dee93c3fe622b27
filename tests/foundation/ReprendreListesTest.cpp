// A document read apart handed over: the targets get the sources' objects
// after their own, in order, the sources end empty, and the plain fields are
// taken over before any object moves.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/ReprendreListes.h"

namespace {

class TObjetRepris : public TObject {};

} // namespace

TEST(ReprendreListes, SourcesVideesApresLesChampsCiblesPleinesOuVides)
{
    TObjetRepris a, b, c, d;
    TListObjet pleine, vide, source1, source2;
    pleine.Add(&a);
    source1.Add(&b);
    source1.Add(&c);
    source2.Add(&d);
    std::vector<size_t> pendantLesChamps;
    ReprendreListes({{&pleine, &source1}, {&vide, &source2}}, [&] {
        pendantLesChamps = {pleine.Elements().size(), vide.Elements().size(), source1.Elements().size(),
                            source2.Elements().size()};
    });
    EXPECT_EQ(pendantLesChamps, (std::vector<size_t>{1, 0, 2, 1}));
    EXPECT_EQ(pleine.Elements(), (std::vector<TObject*>{&a, &b, &c}));
    EXPECT_EQ(vide.Elements(), (std::vector<TObject*>{&d}));
    EXPECT_EQ(source1.Count(), 0);
    EXPECT_EQ(source2.Count(), 0);
}
