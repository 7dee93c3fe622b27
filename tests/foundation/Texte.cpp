/*
 * Fixes the exact text that the formatting helpers give for numbers, fonts, line styles, colours,
 * columns and dates, and how labels are split into prefix and number. Most checks pass literal
 * values and need no set-up. Two touch shared state: SeparerData leaves its fields in the global
 * ListeData, and the date test changes the process time zone, then restores it.
 */
#include "foundation/Texte.h"

#include <gtest/gtest.h>

#include "foundation/SectionTexte.h"

#include <cstdlib>
#include <ctime>

namespace {

TEST(RealToStr, FixedDecimalsWithoutTrailingZeros)
{
    struct Cas { uint8_t n; double x; const char* attendu; };
    // The first value is the largest number of decimals. 0.125 and 0.375 are exact in binary, so
    // both are true ties and go to the even digit: 0.12 and 0.38.
    const Cas cas[] = {
        {2, 2.5, "2.5"},
        {2, 100, "100"},
        {3, 0.0004, "0"},
        {3, -0.0004, "0"},     // never "-0"
        {2, -2.5, "-2.5"},
        {0, 2.5, "2"},         // ties to even
        {0, 3.5, "4"},
        {0, -2.5, "-2"},
        {2, 0.125, "0.12"},    // an exact tie in binary
        {2, 0.375, "0.38"},
        {2, 2.675, "2.67"},    // 2.675 is 2.67499... in binary
        {3, 10, "10"},
        {3, 1000, "1000"},     // zeros before the point stay
        {0, 1000, "1000"},
        {3, 1.05, "1.05"},
        {2, 0.999, "1"},
        {3, -12.3456, "-12.346"},
        {2, 1e15, "1000000000000000"},
    };
    for (const Cas& c : cas) EXPECT_EQ(RealToStr(c.n, c.x), c.attendu) << c.n << " " << c.x;
}

TEST(RecordLines, FontAndLineStyle)
{
    TPolice p;
    EXPECT_EQ(EcrirePolice(p), "arial·300·0·0·0·");
    // Colour and style are written as decimal numbers: 0x0000FF gives 255, bold with italic gives
    // 3.
    p = {"Courier New", 250, 90, 0x0000FF, fsBold | fsItalic};
    EXPECT_EQ(EcrirePolice(p), "Courier New·250·90·255·3·");
    // A separator in the face name would add a field: the line keeps five.
    p.Nom = "a·b\r\nc";
    SeparerData(EcrirePolice(p));
    // The closing separator does not make a sixth field, and the name's own separator must not
    // shift the height away from index 1.
    ASSERT_EQ(ListeData.Count(), 5);
    EXPECT_EQ(ListeData[0].find('\n'), std::string::npos);
    EXPECT_EQ(ListeData[1], "250");
    EXPECT_EQ(ListeData[4], "3");

    TTraitStyle t{0x808080, 25, pDashDot, 3, 1, 0xFFFFFF};
    EXPECT_EQ(EcrireTraitStyle(t), "8421504·25·5·3·1·16777215·");
}

TEST(InfoTexts, FontStyleAndPoint)
{
    // Heights are in hundredths of a millimetre: 250 reads 2.5 mm and 333 reads 3.33 mm. Red sits
    // in the low byte of a colour.
    TPolice p{"arial", 250, 90, 0x0000FF, fsBold};
    EXPECT_EQ(TextePolice(p), "arial, 2.5 mm, 90°, Rouge, gras");
    EXPECT_EQ(TextePoliceInfo(p), "[ arial, 2.5 mm, 90°, Rouge, gras ]");
    p.Haut = 333;
    p.Color = 12345;
    p.Style = 0;
    // A colour without a name falls back to its decimal value, and an empty style still leaves its
    // comma and space.
    EXPECT_EQ(TextePolice(p), "arial, 3.33 mm, 90°, 12345, ");

    TTraitStyle t{0xFF, 30, pPoint2, 2, 0, 0};
    EXPECT_EQ(TexteTraitStyle(t), "Couleur=255, Epaisseur=30, styleL=Pointillé long, styleR=pointillé");
    t.StyleR = 1;
    EXPECT_EQ(TexteTraitStyle(t), "Couleur=255, Epaisseur=30, styleL=Pointillé long, styleR=");

    EXPECT_EQ(TextePoint(TPoint(-12, 340)), "[-12,340]");
}

TEST(ValueNames, Tables)
{
    // The high bit is ignored in these style and pin codes: 0x80 | 1 reads as 1, and 0x83 as 3. A
    // code without a name gives an empty text.
    EXPECT_EQ(TexteStyloStyle(0), "Continu");
    EXPECT_EQ(TexteStyloStyle(5), "Pointillé axe (largeur 1 pixel)");
    EXPECT_EQ(TexteStyloStyle(0x80 | 1), "Pointillé fin");
    EXPECT_EQ(TexteStyloStyle(6), "");
    EXPECT_EQ(TextePenStyle(0), "continu");
    EXPECT_EQ(TextePenStyle(1), "");
    EXPECT_EQ(TextePenStyle(0x83), "axe");
    EXPECT_EQ(TexteBrushStyle(7), "Quadrillage D");
    EXPECT_EQ(TexteBrushStyle(0x81), "Vide");
    EXPECT_EQ(TexteBrushStyle(8), "");
    EXPECT_EQ(TexteGenreBroche(3), "Horloge+négation");
    EXPECT_EQ(TexteGenreBroche(0x84), "alimentation");
    EXPECT_EQ(TexteGenreBroche(5), "");
    EXPECT_EQ(TexteAlign(0), "gauche");
    EXPECT_EQ(TexteAlign(2), "droit");
    EXPECT_EQ(TexteAlign(6), "centré");
    EXPECT_EQ(TexteAlign(1), "");
    // The second argument picks the pair of words: 1 for vrai and faux, 2 for O and N. With 3 the
    // text is empty.
    EXPECT_EQ(TexteBoolean(true, 1), "vrai");
    EXPECT_EQ(TexteBoolean(false, 1), "faux");
    EXPECT_EQ(TexteBoolean(true, 2), "O");
    EXPECT_EQ(TexteBoolean(false, 2), "N");
    EXPECT_EQ(TexteBoolean(true, 3), "");

    EXPECT_EQ(TexteFontStyles(fsBold | fsUnderline), "gras+souligné");
    EXPECT_EQ(TexteFontStyles(fsBold | fsItalic), "gras+italique");
    EXPECT_EQ(TexteFontStyles(fsBold | fsItalic | fsUnderline | fsStrikeOut), "gras+italique+souligné");
    // Strike-out has no name, so alone it gives nothing and beside other styles it is left out.
    EXPECT_EQ(TexteFontStyles(fsStrikeOut), "");
    EXPECT_EQ(TexteFontStyles(0), "");

    // Names need an exact match: 0x0000FE is one below red and comes out as a number.
    EXPECT_EQ(TexteColor(0x0000FE), "254");
    EXPECT_EQ(TexteColor(0), "Noir");
    EXPECT_EQ(TexteColor(0xF0CAA6), "Bleu ciel");
    EXPECT_EQ(TexteColor(0xF0FBFF), "Crème");
    EXPECT_EQ(TexteColor(0xFFFFFF), "Blanc");
    EXPECT_EQ(TexteColor(-1), "-1");
}

TEST(Numbers, PaddedDigitsAndLabels)
{
    EXPECT_EQ(Texte2Chiffre(7), "07");
    EXPECT_EQ(Texte2Chiffre(42), "42");
    // Zeros go in front of the finished text according to the value, not its length: -5 is below
    // 10, so it gets one zero here and two in Texte3Chiffre.
    EXPECT_EQ(Texte2Chiffre(-5), "0-5");
    EXPECT_EQ(Texte3Chiffre(7), "007");
    EXPECT_EQ(Texte3Chiffre(42), "042");
    EXPECT_EQ(Texte3Chiffre(123), "123");
    EXPECT_EQ(Texte3Chiffre(-5), "00-5");
    EXPECT_EQ(TexteValeurNonNul(3, "Trous"), "Trous:3");
    EXPECT_EQ(TexteValeurNonNul(0, "Trous"), "");
    EXPECT_EQ(TextePtr(nullptr), "00000000");
    EXPECT_EQ(TextePtr(reinterpret_cast<const void*>(0xABCD)), "0000ABCD");
}

TEST(Texts, ColumnsAndCharacters)
{
    // The text is padded to the width, then one more space follows: width 5 gives six characters.
    // A text longer than the width is neither cut nor padded.
    EXPECT_EQ(StringL("abc", 5), "abc   ");
    EXPECT_EQ(StringL("abc", 3), "abc ");
    EXPECT_EQ(StringL("abc", 2), "abc");
    EXPECT_EQ(StringL("", 0), " ");
    // Widths count characters: "é" is one.
    EXPECT_EQ(StringL("né", 3), "né  ");

    EXPECT_EQ(DernierChar(""), " ");
    EXPECT_EQ(DernierChar("abc"), "c");
    EXPECT_EQ(DernierChar("café"), "é");
    // Positions count from 1, so 0 can mean not found. They count characters, not bytes: the last
    // point of "é.é.z" is at 4.
    EXPECT_EQ(LastChar(U'\\', "c:\\a\\b.txt"), 5);
    EXPECT_EQ(LastChar(U'x', "abc"), 0);
    EXPECT_EQ(LastChar(U'.', "é.é.z"), 4);

    // Capitals and spaces are kept. Without a capital, the first character is returned in upper
    // case, accents included.
    EXPECT_EQ(GetMajuscule("Résistance Carbone"), "R C");
    EXPECT_EQ(GetMajuscule("xyz"), "X");
    EXPECT_EQ(GetMajuscule("éte"), "É");
    EXPECT_EQ(GetMajuscule(""), "");

    EXPECT_EQ(GarderChiffre("R-12,5.3kΩ x"), "-12,5.3");
    EXPECT_EQ(GarderChiffre("abc"), "");
}

TEST(Texts, DecomposeAndIncrement)
{
    struct Cas { const char* texte; bool ok; const char* prefixe; int32_t n; };
    // The prefix stops at the first digit or minus sign, and all the rest must be a number that
    // fits 32 bits. On failure n keeps its value, here -99, but the prefix is still written:
    // "IC2-4" leaves "IC".
    const Cas cas[] = {
        {"R12", true, "R", 12},
        {"C9", true, "C", 9},
        {"R-3", true, "R", -3},
        {"R1a", false, "R", -99},
        {"ABC", false, "", -99},
        {"12", true, "", 12},
        {"U-", false, "U", -99},
        {"R1 ", false, "R", -99},
        {"R99999999999", false, "R", -99},
        {"IC2-4", false, "IC", -99},
    };
    for (const Cas& c : cas) {
        std::string prefixe = "x";
        int32_t n = -99;
        EXPECT_EQ(DecomposeString(c.texte, prefixe, n), c.ok) << c.texte;
        EXPECT_EQ(prefixe, c.prefixe) << c.texte;
        EXPECT_EQ(n, c.n) << c.texte;
    }
    std::string prefixe = "x";
    int32_t n = -99;
    // An empty text is the exception: neither output is touched.
    EXPECT_FALSE(DecomposeString("", prefixe, n));
    EXPECT_EQ(prefixe, "x");
    EXPECT_EQ(n, -99);

    struct Inc { const char* texte; const char* attendu; };
    // A text that does not split comes back unchanged. The sign belongs to the number, so R-3 goes
    // up to R-2. The sum must be wider than 32 bits, or 2147483647 would not reach 2147483648.
    const Inc incs[] = {
        {"R12", "R13"}, {"C9", "C10"}, {"R-3", "R-2"}, {"D-1", "D0"}, {"R1a", "R1a"},
        {"", ""}, {"ABC", "ABC"}, {"R2147483647", "R2147483648"}, {"C09", "C10"},
    };
    for (const Inc& i : incs) EXPECT_EQ(IncrementeString(i.texte), i.attendu) << i.texte;
}

TEST(Texts, SymbolEditorHelpers)
{
    EXPECT_EQ(MaxS("b", "a"), "b");
    EXPECT_EQ(MaxS("a", "b"), "b");
    EXPECT_EQ(MinS("a", "b"), "a");
    EXPECT_EQ(MinS("b", "a"), "a");
    EXPECT_EQ(MaxS("A", "a"), "a");  // byte order

    std::string avant = "x", apres = "y";
    // The cut is at the first backslash, which is dropped; later ones stay in the second part.
    // Without a backslash both outputs are emptied.
    EXPECT_TRUE(DecomposeStringASlash("lib\\sous\\R.kmg", avant, apres));
    EXPECT_EQ(avant, "lib");
    EXPECT_EQ(apres, "sous\\R.kmg");
    EXPECT_FALSE(DecomposeStringASlash("sans", avant, apres));
    EXPECT_EQ(avant, "");
    EXPECT_EQ(apres, "");
}

TEST(Dates, DateAndTimeInFrenchForm)
{
    const char* ancien = std::getenv("TZ");
    // Copied because setenv may invalidate the text that getenv returned.
    const std::string sauve = ancien ? ancien : "";
    setenv("TZ", "UTC", 1);
    tzset();
    // 2024-12-25 14:05:09 UTC
    EXPECT_EQ(Maintenant(1735135509), "25/12/2024 à 14:05:09");
    // An unset variable is removed again, since an empty TZ is not the same as none. The pointer
    // serves only as a test here.
    if (ancien) setenv("TZ", sauve.c_str(), 1); else unsetenv("TZ");
    tzset();
    // This text depends on the current time, so only its fixed parts are checked.
    EXPECT_TRUE(DateDeCreation().starts_with("Date de création: "));
    EXPECT_NE(DateDeCreation().find(" à "), std::string::npos);
}

} // namespace
