#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "foundation/SectionTexte.h"
#include "primitives/BornesDessin.h"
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

namespace {

// The plain decimal fields of a line by their definition: at most nine
// digits (or chiffresMax) after an optional "-", then "\u00B7" or the end
// of the line.
int EntiersParDefinition(std::string_view l, int n, std::vector<int32_t>& v, size_t& lu, size_t chiffresMax = 9)
{
    size_t i = 0;
    while (static_cast<int>(v.size()) < n && i < l.size()) {
        const bool negatif = l[i] == '-';
        const size_t debut = i + negatif;
        size_t fin = debut;
        while (fin < l.size() && std::isdigit(static_cast<unsigned char>(l[fin]))) ++fin;
        if (fin == debut || fin - debut > chiffresMax) break;
        if (fin != l.size() && l.substr(fin, 2) != "\u00B7") break;
        const auto x = static_cast<int32_t>(std::stol(std::string(l.substr(debut, fin - debut))));
        v.push_back(negatif ? -x : x);
        i = fin == l.size() ? fin : fin + 2;
    }
    lu = i;
    return static_cast<int>(v.size());
}

using TLecteurEntiers = int (*)(const char*&, const char*, int32_t*, int);

// The readers of runs of plain fields: the plain loop, and the run reader
// on the processor's wide registers (where it has them) and without them.
std::vector<std::pair<std::string, TLecteurEntiers>> LecteursEntiers()
{
    std::vector<std::pair<std::string, TLecteurEntiers>> l = {
        {"EntiersSimples", [](const char*& p, const char* fin, int32_t* v, int n) { return EntiersSimples(p, fin, v, n); }},
        {"EntiersEnSuite sans registres larges", [](const char*& p, const char* fin, int32_t* v, int n) {
             AutoriserEntiersLarges(false);
             const int k = EntiersEnSuite(p, fin, v, n);
             AutoriserEntiersLarges(true);
             return k;
         }}};
    if (AutoriserEntiersLarges(true)) {
        l.emplace_back("EntiersEnSuite", [](const char*& p, const char* fin, int32_t* v, int n) {
            return EntiersEnSuite(p, fin, v, n);
        });
        // The window itself, which EntiersEnSuite leaves a few fields to the loop.
        l.emplace_back("EntiersLarges", [](const char*& p, const char* fin, int32_t* v, int n) {
            return champs_detail::EntiersLarges(p, fin, v, n);
        });
    }
    return l;
}

// The same readers held to fewer digits a field, as the pads' and tracks'
// fast readings use them to keep their values within bounds.
template <int chiffresMax>
std::vector<std::pair<std::string, TLecteurEntiers>> LecteursEntiersCourts()
{
    std::vector<std::pair<std::string, TLecteurEntiers>> l = {
        {"EntiersSimples", [](const char*& p, const char* fin, int32_t* v, int n) {
             return EntiersSimples<chiffresMax>(p, fin, v, n);
         }},
        {"EntiersEnSuite sans registres larges", [](const char*& p, const char* fin, int32_t* v, int n) {
             AutoriserEntiersLarges(false);
             const int k = EntiersEnSuite<chiffresMax>(p, fin, v, n);
             AutoriserEntiersLarges(true);
             return k;
         }}};
    if (AutoriserEntiersLarges(true))
        l.emplace_back("EntiersLarges", [](const char*& p, const char* fin, int32_t* v, int n) {
            return champs_detail::EntiersLarges(p, fin, v, n, chiffresMax);
        });
    return l;
}

} // namespace

// A line's plain fields read at once are what their definition gives, and no
// byte past the line's end is looked at (each line lies in a block of its own
// size, where the address sanitizer sees a read beyond it), whether the line
// ends right after a field or ten bytes later: fields of nine and ten digits,
// a separator cut in two, a sign alone, eight digits (a machine word of
// them), the bytes just below '0' and above '9'.
TEST(ChampsEnPlace, EntiersSimplesJusquALaFinDeLigne)
{
    const std::vector<std::string> champs = {"0",         "-0",          "7",           "-3",  "42",  "123456789",
                                             "-123456789", "1234567890", "-1234567890", "12345678901", "",
                                             "-",         "x",           "1x",          "12\xC2", "--1", "007",
                                             "12345678",  "-1234567",    "99999999",    "0000000000"};
    const std::vector<std::string> suites = {"", "\u00B7", "\xC2", "\u00B75", "\u00B7-5\u00B7", "x", "\u00B7\u00B7",
                                             "/", ":", "\xFF"};
    for (const std::string& champ : champs)
        for (const std::string& suite : suites)
            for (size_t bourrage = 0; bourrage <= 12; ++bourrage)
                for (const bool sepFinal : {false, true}) {
                    const std::string ligne =
                        champ + suite + std::string(bourrage, '8') + (sepFinal ? "\u00B7" : "");
                    const auto octets = std::make_unique<char[]>(ligne.size());
                    std::memcpy(octets.get(), ligne.data(), ligne.size());
                    for (int n = 1; n <= 3; ++n) {
                        std::vector<int32_t> attendu;
                        size_t luAttendu = 0;
                        const int kAttendu = EntiersParDefinition(ligne, n, attendu, luAttendu);
                        for (const auto& [nom, lire] : LecteursEntiers()) {
                            int32_t v[3] = {};
                            const char* p = octets.get();
                            const int k = lire(p, p + ligne.size(), v, n);
                            ASSERT_EQ(k, kAttendu) << nom << " \"" << ligne << "\" n=" << n;
                            EXPECT_EQ(std::vector<int32_t>(v, v + k), attendu) << nom << " \"" << ligne << "\"";
                            EXPECT_EQ(static_cast<size_t>(p - octets.get()), luAttendu) << nom << " \"" << ligne << "\"";
                        }
                    }
                }
}

// Lines of many fields, crossing the run reader's windows of 64 bytes and
// its eight fields at a time: mostly fields as documents hold them, with now
// and then one of nine or ten digits, a lone sign, a cut or doubled
// separator, a stray byte. Every reader gives what the definition gives,
// each line in a block of its own size.
TEST(ChampsEnPlace, EntiersEnSuiteSurLignesLongues)
{
    const std::vector<std::string> bons = {"0", "-0", "7", "-3", "42", "1234", "-98765", "12345678", "-12345678",
                                           "99999999", "00000000", "16711680", "-100", "762"};
    const std::vector<std::string> autres = {"123456789", "-123456789", "1234567890", "", "-", "x", "\xC2",
                                             "\xB7", "--1", "\xFF", "/", ":", "\u00B7", "9-"};
    const std::vector<std::string> separateurs = {"", "\xC2", "\u00B7\u00B7", "x", "\xC2\xC2\xB7"};
    std::mt19937 alea(20261214);
    auto tirer = [&alea](const std::vector<std::string>& l) { return l[alea() % l.size()]; };
    for (int essai = 0; essai < 20000; ++essai) {
        std::string ligne;
        const int champs = static_cast<int>(alea() % 48);
        for (int i = 0; i < champs; ++i) {
            ligne += alea() % 16 ? tirer(bons) : tirer(autres);
            ligne += alea() % 24 ? std::string("\u00B7") : tirer(separateurs);
        }
        if (alea() % 2 && !ligne.empty()) ligne.pop_back(); // ends on a cut separator, or a digit
        const auto octets = std::make_unique<char[]>(ligne.size());
        std::memcpy(octets.get(), ligne.data(), ligne.size());
        for (const int n : {1, 5, 8, 9, 16, 21, 64}) {
            std::vector<int32_t> attendu;
            size_t luAttendu = 0;
            const int kAttendu = EntiersParDefinition(ligne, n, attendu, luAttendu);
            for (const auto& [nom, lire] : LecteursEntiers()) {
                std::vector<int32_t> v(static_cast<size_t>(n), 0x5A5A5A5A);
                const char* p = octets.get();
                const int k = lire(p, p + ligne.size(), v.data(), n);
                ASSERT_EQ(k, kAttendu) << nom << " \"" << ligne << "\" n=" << n;
                ASSERT_EQ(std::vector<int32_t>(v.begin(), v.begin() + k), attendu) << nom << " \"" << ligne << "\"";
                ASSERT_EQ(static_cast<size_t>(p - octets.get()), luAttendu) << nom << " \"" << ligne << "\"";
                // Nothing is written past the fields read.
                for (int i = k; i < n; ++i) ASSERT_EQ(v[static_cast<size_t>(i)], 0x5A5A5A5A) << nom << " \"" << ligne << "\"";
            }
        }
    }
}

// Held to six or seven digits, every reader stops at the first longer field
// as at a bad one, in a window or in the loop, wherever the field stands
// (first, in the middle of sixteen, last, alone at the line's end), and
// gives the same fields as the definition.
TEST(ChampsEnPlace, EntiersEnSuiteAuPlusNChiffres)
{
    const std::vector<std::string> champs = {"0",        "-7",        "999999",   "-999999", "1000000", "-1000000",
                                             "9999999",  "-9999999",  "10000000", "12345678", "123456789",
                                             "0000000",  "000000",    "762"};
    std::mt19937 alea(20261215);
    for (int essai = 0; essai < 4000; ++essai) {
        std::string ligne;
        const int nombre = 1 + static_cast<int>(alea() % 24);
        for (int i = 0; i < nombre; ++i) {
            ligne += alea() % 4 ? "762" : champs[alea() % champs.size()];
            if (i + 1 < nombre || alea() % 2) ligne += "\u00B7";
        }
        const auto octets = std::make_unique<char[]>(ligne.size());
        std::memcpy(octets.get(), ligne.data(), ligne.size());
        auto verifier = [&](size_t chiffresMax, const auto& lecteurs) {
            for (const int n : {1, 5, 8, 16, 24}) {
                std::vector<int32_t> attendu;
                size_t luAttendu = 0;
                const int kAttendu = EntiersParDefinition(ligne, n, attendu, luAttendu, chiffresMax);
                for (const auto& [nom, lire] : lecteurs) {
                    std::vector<int32_t> v(static_cast<size_t>(n), 0x5A5A5A5A);
                    const char* p = octets.get();
                    const int k = lire(p, p + ligne.size(), v.data(), n);
                    ASSERT_EQ(k, kAttendu) << nom << " " << chiffresMax << " \"" << ligne << "\" n=" << n;
                    ASSERT_EQ(std::vector<int32_t>(v.begin(), v.begin() + k), attendu) << nom << " \"" << ligne << "\"";
                    ASSERT_EQ(static_cast<size_t>(p - octets.get()), luAttendu) << nom << " \"" << ligne << "\"";
                    for (int i = k; i < n; ++i) ASSERT_EQ(v[static_cast<size_t>(i)], 0x5A5A5A5A) << nom;
                }
            }
        };
        verifier(6, LecteursEntiersCourts<6>());
        verifier(7, LecteursEntiersCourts<7>());
    }
}

// The characters of a text are counted eight bytes at a time: every length
// around a word's end, with characters of one to four bytes cut across it.
TEST(NombreCaracteres, CompteLesCaracteresQuelleQueSoitLaCoupureDesMots)
{
    const std::string_view morceaux[] = {"a", "\u00E9", "\u20AC", "\U0001D11E"};
    for (size_t depart = 0; depart < 4; ++depart)
        for (int n = 0; n <= 19; ++n) {
            std::string texte;
            for (int k = 0; k < n; ++k) texte += morceaux[(depart + size_t(k)) % 4];
            EXPECT_EQ(NombreCaracteres(texte), n) << depart << " " << n;
        }
    // Bytes past the text are never counted, whatever follows it in memory.
    const std::string s = "\u00E9\u00E9\u00E9\u00E9\u00E9";
    EXPECT_EQ(NombreCaracteres(std::string_view(s).substr(0, 5)), 3);
    EXPECT_EQ(NombreCaracteres(std::string_view(s).substr(1, 4)), 2);
}
