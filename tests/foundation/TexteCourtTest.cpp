/*
 * Checks TTexteCourt, a string held in one 8-byte word, with std::string as the reference for what
 * each operation must give. The sample texts in Cas go through construction, assignment, moves,
 * comparison and joining, and Verifier compares the result with the expected string after each
 * change of content. Texts of at most MaxEnPlace bytes must lie in the object and longer ones
 * outside it, so loops over pairs of samples cross that limit in both directions.
 */
#include "foundation/TexteCourt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// Lengths on both sides of the word's limit, and bytes of UTF-8 and NUL.
const std::vector<std::string> Cas = {
    "",
    "R",
    "Abr.",
    "DIL8.c",                       // 6 bytes: the longest kept in the word
    "DIL8.cp",                      // 7: the first kept in a block
    "é",                            // 2 bytes
    "Résist",                       // 6 bytes, 5 characters
    "Résista",                      // 7 bytes
    std::string(100, 'x'),
    std::string("a\0b", 3),         // an embedded NUL is a byte like another
    "C:\\Composants\\Résistances\\R04.cps",
};

// Reads t through its size, views, conversions and raw pointers, which must all agree with s. A
// null c_str() ends only this function, before the pointer is read; the calling test goes on.
void Verifier(const TTexteCourt& t, const std::string& s)
{
    EXPECT_EQ(t.size(), s.size()) << s;
    EXPECT_EQ(t.empty(), s.empty()) << s;
    EXPECT_EQ(std::string_view(t), s);
    EXPECT_EQ(t.str(), s);
    EXPECT_EQ(std::string(t), s);
    ASSERT_NE(t.c_str(), nullptr);
    // The terminator is looked for at s.size(), not at the first NUL: for "a\0b" that is index 3.
    EXPECT_EQ(t.c_str()[s.size()], '\0') << s;
    EXPECT_EQ(std::memcmp(t.data(), s.data(), s.size()), 0) << s;
    EXPECT_EQ(t.data(), t.c_str());
}

TEST(TexteCourt, HoldsTheTextInOneWord)
{
    static_assert(sizeof(TTexteCourt) == 8);
    static_assert(std::is_nothrow_move_constructible_v<TTexteCourt>);
    static_assert(std::is_nothrow_move_assignable_v<TTexteCourt>);
    for (const std::string& s : Cas) {
        Verifier(TTexteCourt(s), s);
        Verifier(TTexteCourt(std::string_view(s)), s);
        // A const char* ends at its first NUL, so "a\0b" would arrive as "a" and is left out here.
        if (s.find('\0') == std::string::npos) Verifier(TTexteCourt(s.c_str()), s);
        TTexteCourt t;
        Verifier(t, "");
        t.assign(s);
        Verifier(t, s);
        t.clear();
        Verifier(t, "");
    }
}

TEST(TexteCourt, ShortTextsLiveInTheObject)
{
    // c_str() of a short text points into the object itself: no allocation.
    for (const std::string& s : Cas) {
        TTexteCourt t(s);
        // The addresses are compared as integers because ordering pointers into unrelated objects
        // has no specified result in C++.
        const auto debut = reinterpret_cast<std::uintptr_t>(&t), texte = reinterpret_cast<std::uintptr_t>(t.c_str());
        const bool dedans = texte >= debut && texte < debut + sizeof t;
        EXPECT_EQ(dedans, s.size() <= TTexteCourt::MaxEnPlace) << s;
    }
}

TEST(TexteCourt, CopiesMovesAndAssignmentsBetweenEveryPairOfLengths)
{
    for (const std::string& a : Cas)
        for (const std::string& b : Cas) {
            TTexteCourt x(a), y(b);
            x = y;                           // deep copy
            Verifier(x, b);
            Verifier(y, b);
            // Only texts with bytes must have storage of their own; two empty ones may give the
            // same address.
            if (!b.empty()) {
                EXPECT_NE(x.data(), y.data());
            }

            // z starts with a, so the move has to replace a text already held, in place or in a
            // block.
            TTexteCourt z(a);
            z = std::move(x);
            Verifier(z, b);
            Verifier(x, "");                 // a moved-from text is empty and usable
            x = a;
            Verifier(x, a);

            TTexteCourt c(z);
            Verifier(c, b);
            TTexteCourt m(std::move(c));
            Verifier(m, b);
            Verifier(c, "");

            z = std::string(a);
            Verifier(z, a);
            z = std::string_view(b);
            Verifier(z, b);
        }
}

TEST(TexteCourt, SelfAssignmentKeepsTheText)
{
    for (const std::string& s : Cas) {
        TTexteCourt t(s);
        TTexteCourt& meme = t;
        t = meme;
        Verifier(t, s);
        // Unlike a move to another object, which empties its source, a move onto itself must keep
        // the text.
        t = std::move(meme);
        Verifier(t, s);
        // From its own bytes, in place or in a block.
        t.assign(std::string_view(t));
        Verifier(t, s);
        // The source pointer is t's own storage, so the bytes must be read before that storage is
        // released. The text is also cut at its first NUL: "a\0b" becomes "a", and avantNul
        // follows it from here on.
        t = t.c_str();
        const std::string avantNul = s.substr(0, s.find('\0'));
        Verifier(t, avantNul);
        // From a part of itself.
        if (t.size() > 1) {
            // Source and destination overlap, and the length can cross the limit: "DIL8.cp" in a
            // block becomes "IL8.cp", 6 bytes, which fits in the word.
            t.assign(std::string_view(t).substr(1));
            Verifier(t, avantNul.substr(1));
        }
    }
}

TEST(TexteCourt, ComparesAsItsBytes)
{
    for (const std::string& a : Cas)
        for (const std::string& b : Cas) {
            const TTexteCourt x(a), y(b);
            const bool egal = a == b;
            EXPECT_EQ(x == y, egal) << a << " / " << b;
            EXPECT_EQ(x != y, !egal);
            EXPECT_EQ(x == b, egal);
            EXPECT_EQ(b == x, egal);
            EXPECT_EQ(x == std::string_view(b), egal);
            EXPECT_EQ(std::string_view(b) == x, egal);
            EXPECT_EQ(x != b, !egal);
            // std::string orders bytes as unsigned values, so "é", which begins with 0xC3, comes
            // after "R".
            EXPECT_EQ(x < y, a < b) << a << " / " << b;
            if (b.find('\0') == std::string::npos) {
                EXPECT_EQ(x == b.c_str(), egal);
                EXPECT_EQ(b.c_str() != x, !egal);
            }
        }
    // A text sorts and keys a map as its std::string would.
    std::vector<TTexteCourt> v(Cas.begin(), Cas.end());
    std::vector<std::string> attendu = Cas;
    std::sort(v.begin(), v.end());
    std::sort(attendu.begin(), attendu.end());
    for (std::size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i], attendu[i]);
    std::map<std::string, int> m;
    // The map's key is a std::string, so each TTexteCourt is converted, and both increments must
    // reach the same entry.
    ++m[TTexteCourt("R")];
    ++m[TTexteCourt("R")];
    EXPECT_EQ(m["R"], 2);
}

TEST(TexteCourt, JoinsAndPrintsAsAString)
{
    // One operand of each storage: "R" fits in the word, while "Résistance" takes 11 bytes of
    // UTF-8 and needs a block.
    const TTexteCourt court("R"), long_("Résistance");
    const std::string s = "x";
    EXPECT_EQ("( " + court + " )", "( R )");
    EXPECT_EQ(s + court + ", " + long_, "xR, Résistance");
    EXPECT_EQ(court + s, "Rx");
    EXPECT_EQ(court + long_, "RRésistance");
    EXPECT_EQ(std::string_view("a") + court, "aR");
    EXPECT_EQ(court + std::string_view("a"), "Ra");
    EXPECT_EQ(long_ + " " + court, "Résistance R");
    std::ostringstream flux;
    flux << court << '|' << long_ << '|' << TTexteCourt();
    EXPECT_EQ(flux.str(), "R|Résistance|");
    // Where a const std::string& is asked for.
    const auto longueur = [](const std::string& t) { return t.size(); };
    // The call converts long_ to a temporary std::string, which lives until the call is over.
    EXPECT_EQ(longueur(long_), std::string("Résistance").size());
}

} // namespace
