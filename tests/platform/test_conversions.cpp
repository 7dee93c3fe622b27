/*
 * Pins down how text becomes numbers and back, how doubles are rounded to 32-bit integers, how
 * integer overflow is reported, and how French text is case-folded. Most cases are rows of literal
 * inputs and expected results run through one loop, with the input or a trace added to many
 * failure reports. Two tests instead draw pseudo-random inputs from fixed seeds and compare the
 * result with an independent reading, so a failure can be reproduced. The locale test changes
 * process-wide state and puts it back before checking its results.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "platform/Conversions.h"
#include "platform/Erreurs.h"

using namespace platform;

TEST(Conversions, StrToIntAcceptsToolkitForms)
{
    // Both hexadecimal prefixes are covered: "$1F" is 1*16 + 15 = 31. Leading blanks pass, whereas
    // a trailing blank is refused in the next test.
    struct Cas { const char* texte; int32_t attendu; };
    const Cas cas[] = {{"12", 12}, {"-5", -5}, {"+7", 7}, {"  42", 42}, {"$1F", 31}, {"0x10", 16},
                       {"2147483647", 2147483647}, {"-2147483648", std::numeric_limits<int32_t>::min()},
                       {"007", 7}};
    for (const auto& c : cas) EXPECT_EQ(StrToInt(c.texte), c.attendu) << c.texte;
}

TEST(Conversions, StrToIntRejectsMalformedAndOutOfRange)
{
    for (const char* t : {"", " ", "12a", "1.5", "-", "abc", "12 ", "1 2", "$", "--1"}) {
        try {
            StrToInt(t);
            // This failure is not fatal, so the remaining texts are still tried.
            ADD_FAILURE() << "accepted '" << t << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + t + "' n'est pas une valeur entière correcte");
        }
    }
    EXPECT_THROW(StrToInt("2147483648"), ERangeError);
    EXPECT_THROW(StrToInt("-2147483649"), ERangeError);
    // Too large even for 64 bits, so the range error cannot depend on first reading the value into
    // an int64_t.
    EXPECT_THROW(StrToInt("99999999999999999999999"), ERangeError);
    EXPECT_EQ(StrToIntDef("x", -3), -3);
}

// A damaged file may hold a field of megabytes where a number belongs: each
// message that quotes the field keeps its first hundred characters and "…",
// cut between two characters, and quotes a short field whole.
TEST(Conversions, MessagesQuoteAtMostAHundredCharactersOfTheField)
{
    // The three endings begin with the closing quote; the check below adds the opening one before
    // the quoted part.
    const std::string entier = "' n'est pas une valeur enti\u00E8re correcte";
    const std::string reel = "' n'est pas une valeur en virgule flottante correcte";
    const std::string hors = "' est hors de l'intervalle des entiers autoris\u00E9s";
    using Lecture = std::function<void(const std::string&)>;
    const Lecture en32 = [](const std::string& t) { StrToInt(t); };
    const Lecture en64 = [](const std::string& t) { StrToInt64(t); };
    const Lecture enReel = [](const std::string& t) { StrToFloat(t); };
    const std::string cent(LongueurCitation, 'x');
    const std::string enorme(1'000'000, 'B');
    const std::string marque = "\u2026";
    struct Cas {
        Lecture lire;
        std::string champ, cite, suite;
    };
    // The limit counts characters, not bytes: 98 x, "é" and "€" make 100 characters in 103 bytes
    // and are quoted whole. A minus sign counts too, hence "-" followed by only 99 nines.
    const Cas cas[] = {
        {en32, "12a", "12a", entier},
        {en32, enorme + "\u00B72032\u00B7", std::string(100, 'B') + marque, entier},
        {en64, enorme, std::string(100, 'B') + marque, entier},
        {enReel, enorme, std::string(100, 'B') + marque, reel},
        {enReel, "1,5", "1,5", reel},
        // Digits that do not fit: the range error quotes them the same way.
        {en32, "2147483648", "2147483648", hors},
        {en32, std::string(2'000'000, '9'), std::string(100, '9') + marque, hors},
        {en64, "-" + std::string(500'000, '9'), "-" + std::string(99, '9') + marque, hors},
        // Exactly a hundred characters: whole, without the mark.
        {en32, cent, cent, entier},
        {en32, cent + "x", cent + marque, entier},
        // A character of two or three bytes across the cut stays whole.
        {en32, std::string(99, 'x') + "\u00E9\u00E9\u00E9", std::string(99, 'x') + "\u00E9" + marque, entier},
        {en32, std::string(98, 'x') + "\u00E9\u20AC", std::string(98, 'x') + "\u00E9\u20AC", entier},
        {enReel, std::string(99, 'x') + "\u20AC" + enorme, std::string(99, 'x') + "\u20AC" + marque, reel},
    };
    for (const Cas& c : cas) {
        // Cut short so that a failure does not print a field of up to two million characters.
        SCOPED_TRACE(c.champ.substr(0, 120));
        try {
            c.lire(c.champ);
            ADD_FAILURE() << "accepted";
        } catch (const Exception& e) {
            // The catch takes the common base class, so the wording alone tells a malformed number
            // from one out of range here.
            EXPECT_EQ(e.Message(), "'" + c.cite + c.suite);
        }
    }
    EXPECT_EQ(CiterChamp(""), "");
    EXPECT_EQ(CiterChamp("\u00E9t\u00E9"), "\u00E9t\u00E9");
}

TEST(Conversions, StrToIntGivesTheSameForEveryLengthOfDigits)
{
    // Short decimal fields take a quick path; every other text the full
    // parser. Both must agree with the 64-bit reading on value and error.
    uint32_t graine = 99;
    for (int k = 0; k < 20000; ++k) {
        // Unsigned arithmetic wraps, which makes the sequence the same on each run.
        graine = graine * 1103515245u + 12345u;
        std::string t = (graine >> 28) % 3 == 0 ? "-" : "";
        // Lengths run from 0 to 12. Zero gives "" or "-", both malformed; twelve digits can leave
        // int32 but always fit in 64 bits, so StrToInt64 can serve as the reference without a
        // range error of its own.
        const int chiffres = int((graine >> 8) % 13);
        for (int i = 0; i < chiffres; ++i) {
            graine = graine * 1103515245u + 12345u;
            // About one character in fifty is an x, so malformed texts of varied lengths turn up
            // among the numbers.
            t += (graine >> 20) % 50 == 0 ? 'x' : char('0' + (graine >> 16) % 10);
        }
        int64_t large = 0;
        bool entier = true;
        try {
            large = StrToInt64(t);
        } catch (const EConvertError&) {
            entier = false;
        }
        int32_t court = 0;
        // The reading sorts each text into one of three outcomes: fits in int32, a number too
        // large for it, or not a number.
        const bool dans32 = entier && large >= INT32_MIN && large <= INT32_MAX;
        EXPECT_EQ(TryStrToInt(t, court), dans32) << t;
        if (dans32) {
            EXPECT_EQ(court, large) << t;
            EXPECT_EQ(StrToInt(t), large) << t;
        } else if (entier) {
            EXPECT_THROW(StrToInt(t), ERangeError) << t;
        } else {
            EXPECT_THROW(StrToInt(t), EConvertError) << t;
        }
    }
    // Nine digits is the longest run that fits in int32 whatever the digits are. Ten characters
    // may still hold a small value, as the zero-padded 12 shows.
    EXPECT_EQ(StrToInt("999999999"), 999999999);
    EXPECT_EQ(StrToInt("-999999999"), -999999999);
    EXPECT_EQ(StrToInt("0000000012"), 12);
    EXPECT_EQ(StrToInt("-0"), 0);
}

TEST(Conversions, StrToFloatUsesDotWhateverTheLocale)
{
    EXPECT_DOUBLE_EQ(StrToFloat("2.5"), 2.5);
    EXPECT_DOUBLE_EQ(StrToFloat("-.5"), -0.5);
    EXPECT_DOUBLE_EQ(StrToFloat("5."), 5.0);
    // Unlike StrToInt, blanks are accepted on both sides.
    EXPECT_DOUBLE_EQ(StrToFloat(" 1e3 "), 1000.0);
    // The C library's strtod would take "inf", "nan" and "0x10"; here they are errors, as is an
    // exponent or a dot without its digits.
    for (const char* t : {"2,5", "", "inf", "nan", "1e", "e5", ".", "0x10", "1.2.3"}) {
        EXPECT_THROW(StrToFloat(t), EConvertError) << t;
    }
}

TEST(Conversions, FloatToStrIsShortAndLocaleFree)
{
    struct Cas { double v; const char* texte; };
    // One third shows the limit of fifteen significant digits. The exponent has neither plus sign
    // nor padding, it appears at 1e-5 but not at 0.0001, and negative zero loses its sign.
    const Cas cas[] = {{2.5, "2.5"}, {0.1, "0.1"}, {-3, "-3"}, {1e20, "1E20"}, {1e-5, "1E-5"},
                       {0.0001, "0.0001"}, {1.0 / 3, "0.333333333333333"}, {-0.0, "0"}};
    for (const auto& c : cas) EXPECT_EQ(FloatToStr(c.v), c.texte);
    EXPECT_EQ(FormatFloatFixe(2.345, 2), "2.35"); // 2.345 is stored a little above
    // 0.125 is exact in binary, so this is a true tie and goes to the even digit.
    EXPECT_EQ(FormatFloatFixe(0.125, 2), "0.12");
    EXPECT_EQ(FormatFloatFixe(-0.001, 2), "0.00");
}

TEST(Conversions, RoundTiesToEven)
{
    struct Cas { double v; int32_t r; };
    const Cas cas[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
                       {2.4999, 2}, {2.5001, 3}, {127.0, 127}};
    for (const auto& c : cas) EXPECT_EQ(Round(c.v), c.r) << c.v;
    EXPECT_THROW(Round(3e9), EIntOverflow);
    EXPECT_THROW(Round(std::numeric_limits<double>::quiet_NaN()), EIntOverflow);
    EXPECT_EQ(Trunc(-2.7), -2);
    // Near and past the edge of the quick range, and at the int32 limits.
    for (double v : {999999999.5, 1000000000.5, -999999999.5, -1000000000.5, 0.49999999999999994,
                     -0.49999999999999994, 2147483647.4, -2147483648.4, 1e-300, -0.0})
        EXPECT_EQ(Round(v), static_cast<int32_t>(std::nearbyint(v))) << v;
    // A tie between 2147483647 and 2147483648 goes to the even one, which no longer fits.
    EXPECT_THROW(Round(2147483647.5), EIntOverflow);
    // Whole, half and arbitrary values over the screen's range, as nearbyint.
    uint64_t graine = 12345;
    for (int i = 0; i < 100000; ++i) {
        graine = graine * 6364136223846793005u + 1442695040888963407u;
        // The top 53 bits give a fraction in [0, 1), shifted to be centred on zero. Odd turns span
        // about ±2e9, even turns ±1e4, where fractions matter more.
        const double v = (static_cast<double>(graine >> 11) / 9007199254740992.0 - 0.5) * (i % 2 ? 4e9 : 2e4);
        // Every third value is moved to the nearest half, since random doubles would hardly ever
        // be ties: 3.3 doubles to 6.6, rounds to 7 and becomes 3.5.
        const double w = i % 3 ? v : std::round(v * 2) / 2;
        if (std::fabs(w) < 2147483647.0) {
            ASSERT_EQ(Round(w), static_cast<int32_t>(std::nearbyint(w))) << w;
        }
    }
}

TEST(Conversions, CheckedArithmetic)
{
    const int32_t max = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(AjouterVerifie(max - 1, 1), max);
    EXPECT_THROW(AjouterVerifie(max, 1), EIntOverflow);
    EXPECT_THROW(SoustraireVerifie(std::numeric_limits<int32_t>::min(), 1), EIntOverflow);
    // The product is 2^31, one more than the largest int32_t.
    EXPECT_THROW(MultiplierVerifie(65536, 32768), EIntOverflow);
    EXPECT_THROW(NegationVerifiee(std::numeric_limits<int32_t>::min()), EIntOverflow);
    EXPECT_THROW(VersInt32(int64_t(max) + 1), EIntOverflow);
    // 46340 is the largest integer whose square fits, so this product must pass without a false
    // alarm.
    EXPECT_EQ(MultiplierVerifie(-46340, 46340), -2147395600);
}

TEST(Conversions, CaseFoldingCoversFrenchLetters)
{
    EXPECT_EQ(MajusculesTexte("#fin"), "#FIN");
    // These accented letters take two bytes each in UTF-8, so folding byte by byte as ASCII would
    // leave them unchanged.
    EXPECT_EQ(MajusculesTexte("éléphant œuf"), "ÉLÉPHANT ŒUF");
    EXPECT_EQ(MinusculesTexte("ÇA"), "ça");
    EXPECT_TRUE(EgalSansCasse("Dossier_CAO", "dossier_cao"));
    EXPECT_TRUE(EgalSansCasse("Préférence", "PRÉFÉRENCE"));
    EXPECT_FALSE(EgalSansCasse("a", "ab"));
    EXPECT_EQ(Trim("  x y \t"), "x y");
}

TEST(Conversions, NumbersKeepTheDotUnderAFrenchLocale)
{
    // Qt sets the C locale from the environment: nothing written may follow it.
    const char* avant = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because a later setlocale call may overwrite the string it returned.
    const std::string garde = avant ? avant : "C";
    // A null result leaves the locale as it was, so skipping here needs no restoring.
    if (!std::setlocale(LC_ALL, "fr_FR.UTF-8")) GTEST_SKIP() << "pas de locale française ici";
    const std::string court = FloatToStr(2.5), fixe = FormatFloatFixe(0.125, 3), exp = FloatToStr(1e-5);
    double lu = 0;
    const bool ok = TryStrToFloat("2.5", lu);
    // The locale belongs to the whole process; restoring it before the checks keeps the French one
    // out of later tests.
    std::setlocale(LC_ALL, garde.c_str());
    EXPECT_EQ(court, "2.5");
    EXPECT_EQ(fixe, "0.125");
    EXPECT_EQ(exp, "1E-5");
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(lu, 2.5);
}
