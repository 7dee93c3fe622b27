/*
 * Checks how a text object is measured, turned, enlarged and carried through its file line, and
 * how a zone of several lines makes the same round trip. An object is built from a line and
 * compared with it, so reader and writer are held to one field order. Expected sizes and points
 * follow from character count and font height and can be worked out by hand. SeparerData leaves
 * its fields in the shared ListeData, which is therefore read right after the call.
 */
#include <gtest/gtest.h>

#include "schematic/model/OutilsSchema.h"
#include "schematic/model/TexteSchema.h"

// The tests measure text on the recording canvas: a character is half the
// font height wide, so a text of n characters is n x height / 2 long.
TEST(Texte, NewTextAndFieldPlaceholders)
{
    const TTexte t(3);
    EXPECT_EQ(t.Text[0], "Varnosti");
    EXPECT_EQ(t.Police.Haut, 400);
    EXPECT_EQ(t.Police.Nom, "arial");
    EXPECT_EQ(t.Align, 0);
    EXPECT_EQ(t.IsChamp, -1);
    EXPECT_EQ(t.Folio, 3);
    TTexte c(0);
    c.IsChamp = 1;
    EXPECT_EQ(c.TexteChamp(), "{Feuille: Numéro de feuille (sur 2 chiffres)}");
    EXPECT_EQ(DescriptionChamp(16), "Date: Date de création ( aaaa )");
    EXPECT_EQ(DescriptionChamp(17), "");
}

TEST(Texte, LengthAndRectangle)
{
    TTexte t(0);
    t.Text[0] = "";
    EXPECT_EQ(t.TailleX(), 0);
    t.Text[0] = "Abcd";
    EXPECT_EQ(t.TailleX(), 800);
    t.Pos = {100, 200};
    TTaille r;
    t.CalculerTaille(r);
    EXPECT_EQ(r, (TTaille{100, 200, 900, 600}));
    t.Police.Angle = 90;
    t.CalculerTaille(r);
    // At 90 degrees the sides swap: X grows by the height, 100 + 400, and Y by the length, 200 +
    // 800.
    EXPECT_EQ(r, (TTaille{100, 200, 500, 1000}));
}

TEST(Texte, TurningAlternatesBetweenHorizontalAndVertical)
{
    TTexte t(0);
    t.Text[0] = "Abcd"; // 800 long
    t.Pos = {1000, 0};
    t.Tourner({0, 0}, 90);
    EXPECT_EQ(t.Police.Angle, 90);
    EXPECT_EQ(t.Pos, (TPoint{0 - 400, 1000 + 800}));
    t.Tourner({0, 0}, 90);
    EXPECT_EQ(t.Police.Angle, 0);
    // The turn takes (x, y) to (-y, x), so (-400, 1800) lands on (-1800, -400).
    EXPECT_EQ(t.Pos, (TPoint{-1800, -400})); // turned, no correction
    TTexte d(0);
    d.Text[0] = "Abcd";
    d.Align = 2;
    d.Tourner({0, 0}, 90);
    EXPECT_EQ(d.Pos, (TPoint{-400, -800}));
    TTexte c(0);
    c.Align = 6;
    c.Tourner({0, 0}, 90);
    // The default text is kept here, yet with this alignment its length does not enter the Y
    // correction.
    EXPECT_EQ(c.Pos, (TPoint{-400, 0}));
}

TEST(Texte, LinesInfoAndTitleBlockCopies)
{
    const std::string ligne = Ligne("2000|4000|Filtre||1|6|arial|400|0|255|1|-1|0");
    TTexte t{std::string_view(ligne)};
    EXPECT_EQ(t.EcrireFichier(), ligne);
    EXPECT_EQ(t.TexteInfo(), "F=2, " + TextePolice(t.Police) + ", centré, isC=-1, \"Filtre\"");
    TListTexte l;
    l.Add(&t);
    t.Text[1] = "ancien";
    l.ConvertirTexteEnCartouche();
    EXPECT_EQ(t.Text[1], "Filtre");
    // The tail is 19 characters: comma and space, two quoted words of 8, and the space between
    // them.
    EXPECT_EQ(t.TexteInfo().substr(t.TexteInfo().size() - 19), ", \"Filtre\" \"Filtre\"");
    t.Agrandir(true);
    EXPECT_EQ(t.Police.Haut, 800);
    EXPECT_EQ(t.Pos, (TPoint{4000, 8000}));
}

TEST(ZoneTexte, LinesFollowTheFixedFields)
{
    TZoneTexte z(1);
    z.Line = {"A", "B"};
    const std::string ligne = z.EcrireFichier();
    SeparerData(ligne);
    EXPECT_EQ(ListeData[10], "A");
    EXPECT_EQ(ListeData[11], "B");
    const TZoneTexte lue{std::string_view(ligne)};
    EXPECT_EQ(lue.Line, z.Line);
    EXPECT_EQ(lue.Folio, 1);
    EXPECT_EQ(lue.TexteInfo(), "F=2, " + TextePolice(lue.Police) + ", gauche, \"A, B, \"");
    // A zone line cut after the "0" field is a zone without lines.
    const TZoneTexte vide{std::string_view(Ligne("0|0|0|0|arial|400|0|0|0|0"))};
    EXPECT_TRUE(vide.Line.empty());
    std::unique_ptr<TZoneTexte> copie(static_cast<TZoneTexte*>(z.Dupliquer()));
    EXPECT_EQ(copie->Line, z.Line);
}
