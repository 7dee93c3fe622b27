/*
 * Checks a font name type that keeps one shared copy of each distinct text. Building a name from
 * any kind of string finds or adds that copy, so equal names give the same address, while
 * comparison and conversion behave as for plain text. The last test does this from several threads
 * at once.
 */
#include "foundation/NomPolice.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "foundation/Texte.h"

namespace {

// Takes the name the way most callers do.
const std::string& Passe(const std::string& s) { return s; }

TEST(NomPolice, EqualNamesShareOneCopy)
{
    const std::string courier = "courier new";
    const TNomPolice a = courier;
    const TNomPolice b = std::string_view("courier new");
    const TNomPolice c = "courier new";
    TNomPolice d;
    d = std::string("courier") + " new";
    // On character pointers EXPECT_EQ compares addresses, so this proves sharing, not just equal
    // text.
    EXPECT_EQ(a.c_str(), b.c_str());
    EXPECT_EQ(a.c_str(), c.c_str());
    EXPECT_EQ(a.c_str(), d.c_str());
    // The conversion must yield a reference to the shared string; a temporary would have a
    // different address each time.
    EXPECT_EQ(&Passe(a), &Passe(d));
    EXPECT_EQ(a, d);

    // A name is compared by its characters, case included.
    const TNomPolice autre = "Courier New";
    EXPECT_NE(a, autre);
    EXPECT_NE(a.c_str(), autre.c_str());
    // Order follows the characters: 'C' comes before 'c'.
    EXPECT_LT(autre, a);
}

TEST(NomPolice, ComparesAndConvertsLikeItsText)
{
    const TNomPolice n = "arial";
    EXPECT_TRUE(n == "arial");
    EXPECT_TRUE("arial" == n);
    EXPECT_TRUE(n == std::string("arial"));
    EXPECT_TRUE(std::string("arial") == n);
    EXPECT_TRUE(n == std::string_view("arial"));
    EXPECT_TRUE(n != "Arial");
    EXPECT_TRUE(n != std::string("arial "));
    EXPECT_EQ(n.size(), 5u);
    EXPECT_EQ(std::string_view(n.data(), n.size()), "arial");
    EXPECT_STREQ(n.c_str(), "arial");
    const std::string& s = n;
    EXPECT_EQ(s, "arial");
    std::ostringstream os;
    os << n;
    EXPECT_EQ(os.str(), "arial");

    // A name with an embedded NUL keeps it.
    const TNomPolice nul = std::string_view("a\0b", 3);
    EXPECT_EQ(nul.size(), 3u);
    EXPECT_NE(nul, "a");
}

TEST(NomPolice, EmptyNameAndDefaultFont)
{
    const TNomPolice vide;
    EXPECT_TRUE(vide.empty());
    EXPECT_EQ(vide, "");
    EXPECT_EQ(vide.c_str(), TNomPolice(std::string()).c_str());
    EXPECT_EQ(vide.c_str(), TNomPolice("").c_str());
    EXPECT_STREQ(vide.c_str(), "");

    TPolice p, q;
    EXPECT_EQ(p.Nom, "arial");
    EXPECT_EQ(p, q);
    q.Nom = "courier";
    EXPECT_NE(p, q);
    q.Nom = std::string("ari") + "al";
    EXPECT_EQ(p, q);
}

TEST(NomPolice, ThreadsInternTheSameCopy)
{
    // Each thread alternates names so that its last-name shortcut misses.
    constexpr int nThreads = 4;
    // The outer vector has its full size beforehand and each thread fills its own element, so the
    // test needs no lock.
    std::vector<std::vector<const char*>> vus(nThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < nThreads; ++t)
        threads.emplace_back([&vus, t] {
            for (int i = 0; i < 200; ++i) {
                const TNomPolice n = "police " + std::to_string(i % 20);
                vus[t].push_back(n.c_str());
            }
        });
    for (auto& th : threads) th.join();
    for (int t = 1; t < nThreads; ++t) EXPECT_EQ(vus[t], vus[0]);
    // The pointers are read after the names that gave them are gone: the shared copies must
    // outlive them.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(std::string(vus[0][i]), "police " + std::to_string(i));
}

} // namespace
