#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/SectionTexte.h"
#include "primitives/Champs.h"
#include "support/ResultatLecture.h"

// Reading fields where they stand gives the values and the errors of
// splitting the line into ListeData and converting its fields, whatever the
// line and in whatever order the fields are taken.
TEST(ChampsEnPlace, CommeSeparerData)
{
    const std::vector<std::string> lignes = {
        "12\u00B7-5\u00B7abc\u00B7", "", "\u00B7", "a\u00B7\u00B7b\u00B7", "1\u00B72", "999999999\u00B7",
        "1234567890\u00B7", "-2147483648\u00B7", "2147483648\u00B7-0\u00B7", "+5\u00B7 7\u00B7$1F\u00B70x10\u00B7",
        "12abc\u00B7256\u00B7255\u00B7-1\u00B7", "-\u00B7--1\u00B7\u00C2\u00B7", "7\u00C2\u00B79\u00B7",
        "1\u00B72\u00B73\u00B74\u00B75\u00B76\u00B7", "\u00B7\u00B7\u00B7", "99999999999999999999\u00B7x",
        // Fields long enough to be read eight bytes at a time, and the bytes
        // that border the digits.
        "1234567\u00B7xxxxxxxx\u00B7", "12345678\u00B7-7654321\u00B7abcdefgh", "0000042\u00B73\u00B7\u00B7\u00B7",
        "9/\u00B7123:4567\u00B7", "12\xFA\xFB\xFC\xFF\u00B71\u00B7", "123456789\u00B712345678901\u00B7", "5 \u00B7abcdefgh",
        "-0000000\u00B7255\u00B7256\u00B7xyzxyzxyz", "7\u00A4\u00B7\u00B7xxxxxx", "2147483647\u00B7yyyyyyyy",
    };
    using Lecture = std::function<std::string(TChampsEnPlace&, int)>;
    const std::vector<std::pair<const char*, Lecture>> lectures = {
        {"Entier", [](TChampsEnPlace& c, int i) { return std::to_string(c.Entier(i)); }},
        {"Octet", [](TChampsEnPlace& c, int i) { return std::to_string(c.Octet(i)); }},
        {"Booleen", [](TChampsEnPlace& c, int i) { return std::to_string(c.Booleen(i)); }},
        {"Texte", [](TChampsEnPlace& c, int i) { return c.Texte(i); }},
    };
    const std::vector<std::pair<const char*, std::function<std::string(int)>>> reference = {
        {"Entier", [](int i) { return std::to_string(ChampEntier(i)); }},
        {"Octet", [](int i) { return std::to_string(ChampOctet(i)); }},
        {"Booleen", [](int i) { return std::to_string(ChampBooleen(i)); }},
        {"Texte", [](int i) { return ChampTexte(i); }},
    };
    // Forward, backward and skipping, as readers may.
    const std::vector<std::vector<int>> ordres = {{0, 1, 2, 3, 4, 5, 6}, {6, 5, 4, 3, 2, 1, 0, -1}, {2, 0, 5, 1}};
    for (const std::string& ligne : lignes)
        for (size_t k = 0; k < lectures.size(); ++k)
            for (const auto& ordre : ordres) {
                TChampsEnPlace c(ligne);
                for (int i : ordre) {
                    SeparerData(ligne);
                    const std::string attendu = ResultatLecture([&] { return reference[k].second(i); });
                    EXPECT_EQ(ResultatLecture([&] { return lectures[k].second(c, i); }), attendu)
                        << lectures[k].first << "(" << i << ") de \"" << ligne << "\"";
                }
                SeparerData(ligne);
                EXPECT_EQ(c.Count(), NombreChamps()) << ligne;
            }
}

TEST(ChampsEnPlace, PointEtPolice)
{
    const std::string ligne = "10\u00B7-20\u00B7arial\u00B7300\u00B790\u00B7255\u00B71\u00B7";
    TChampsEnPlace c(ligne);
    EXPECT_EQ(c.Point(0), (TPoint{10, -20}));
    const TPolice p = c.Police(2);
    SeparerData(ligne);
    EXPECT_EQ(p, ChampPolice(2));
    EXPECT_EQ(c.Count(), 7);
}
