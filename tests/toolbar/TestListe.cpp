// The ordered lists' index helpers: moving an element within its list and finding it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolbar/zbBarListe.h"

namespace {

struct CasDeplacement {
    int de, vers;
    bool deplace;
    std::string resultat; // the list "abcd" afterwards
};

TEST(Liste, DeplacementDansLaListe)
{
    const CasDeplacement cas[] = {
        {0, 3, true, "bcda"},   // forwards: the others close up
        {3, 0, true, "dabc"},   // backwards
        {1, 2, true, "acbd"},   // next neighbour
        {2, 2, true, "abcd"},   // onto itself: nothing moves
        {-1, 2, false, "abcd"}, // either index out of range: untouched
        {0, 4, false, "abcd"},
        {4, 0, false, "abcd"},
        {1, -1, false, "abcd"},
    };
    for (const CasDeplacement& c : cas) {
        std::vector<char> v{'a', 'b', 'c', 'd'};
        EXPECT_EQ(toolbar::zbBarMoveElement(v, c.de, c.vers), c.deplace) << c.de << " -> " << c.vers;
        EXPECT_EQ(std::string(v.begin(), v.end()), c.resultat) << c.de << " -> " << c.vers;
    }
    std::vector<char> vide;
    EXPECT_FALSE(toolbar::zbBarMoveElement(vide, 0, 0));
}

TEST(Liste, PositionDansLaListe)
{
    const std::vector<std::string> v{"x", "y", "x"};
    EXPECT_EQ(toolbar::zbBarIndexOf(v, std::string("x")), 0); // the first one
    EXPECT_EQ(toolbar::zbBarIndexOf(v, std::string("y")), 1);
    EXPECT_EQ(toolbar::zbBarIndexOf(v, std::string("z")), -1);
    EXPECT_EQ(toolbar::zbBarIndexOf(std::vector<int>{}, 0), -1);
}

} // namespace
