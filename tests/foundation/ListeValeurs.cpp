/*
 * Checks the parts list that groups component names under their value. Adding a name looks for its
 * value, creates a record if there is none, and joins the name to it; the text then gives the
 * names, their number and the value.
 */
#include "foundation/ListeValeurs.h"

#include <gtest/gtest.h>

namespace {

// Frees the records whatever the test's outcome, as the list's owner must.
struct ListeTest : TListEnr {
    ~ListeTest() override { FreeObjetPointe(); }
};

TEST(ListeValeurs, GroupsNamesUnderValuesInOrderOfFirstAppearance)
{
    ListeTest l;
    l.AddNewSimple("R1", "10k");
    l.AddNewSimple("R2", "4k7");
    l.AddNewSimple("R3", "10k");
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.Text(0, false), "R1, R3: 2 x 10k");
    EXPECT_EQ(l.Text(1, false), "R2: 1 x 4k7");
    EXPECT_EQ(l.Text(0, true), "R1, R3\t\t2 x 10k");
    EXPECT_EQ(l.ValeurExiste("4k7"), l.Enr(1));
    // The look-up respects case: 4K7 is another value than 4k7.
    EXPECT_EQ(l.ValeurExiste("4K7"), nullptr);
}

TEST(ListeValeurs, ValuesAreExactNamesCaseInsensitiveOnlyForGates)
{
    ListeTest l;
    l.AddNewSimple("R1", "10k");
    l.AddNewSimple("R2", "10K");
    l.AddNewSimple("r1", "10k");
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l.Text(0, false), "R1, r1: 2 x 10k");
    EXPECT_EQ(l.Text(1, false), "R2: 1 x 10K");

    ListeTest portes;
    portes.AddNewCIPorte("U1", "4011");
    // The gates of one chip share its name, so a repeated name counts once per value.
    portes.AddNewCIPorte("U1", "4011");
    portes.AddNewCIPorte("u1", "4011");
    portes.AddNewCIPorte("U2", "4011");
    portes.AddNewCIPorte("U1", "4013");
    ASSERT_EQ(portes.Count(), 2);
    EXPECT_EQ(portes.Text(0, false), "U1, U2: 2 x 4011");
    EXPECT_EQ(portes.Text(1, false), "U1: 1 x 4013");
}

TEST(ListeValeurs, EmptyValueAndNamesWithAccents)
{
    ListeTest l;
    l.AddNewCIPorte("Élément", "");
    l.AddNewCIPorte("élément", "");
    ASSERT_EQ(l.Count(), 1);
    // An empty value still forms a group, and case folding covers accented letters.
    EXPECT_EQ(l.Text(0, false), "Élément: 1 x ");
}

} // namespace
