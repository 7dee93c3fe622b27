/*
 * Draws the pins, fields, small drawings and cross-reference table of a symbol on a canvas that
 * records its calls, and compares the record with exact coordinates, texts, fonts and pens. Every
 * test first sets the global drawing parameters, then builds its objects and draws them. Calls
 * pile up on a canvas in drawing order until it is cleared, so the expected lists check the order
 * of the strokes as well as their places. Model lengths are hundredths of a millimetre, so at ten
 * units per millimetre 1000 becomes 100.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/CanvasEnregistreur.h"
#include "primitives/canvasExt_CAO.h"
#include "schematic/model/CanvasExt_QB_DR0.h"
#include "schematic/model/OutilsSchema.h"
#include "schematic/model/SymboleEssai.h"

using platform::TAppelCanvas;
using platform::TCanvasEnregistreur;

namespace {

// Ten canvas units per millimetre, lines at their width, colours kept.
void Parametres(bool nb = false)
{
    // These parameters are globals and outlive a test, which is why each test starts here.
    // ParamExtCAO is rebuilt whole, but ParamExtQBDR only in the three fields below: a test that
    // changes another of its fields has to put it back.
    ParamExtCAO = TParamExtCAO{};
    ParamExtCAO.Pas = 10;
    ParamExtCAO.Trait = 1;
    ParamExtCAO.NB = nb;
    ParamExtCAO.UseColorDuContour = true;
    ParamExtQBDR.Mini_Color = 0x0000C0;
    ParamExtQBDR.Broche.Color = 0xC00000;
    ParamExtQBDR.Broche.Carre = false;
}

std::vector<std::string> Dessiner(const TSymbole& s, const TBroche& b)
{
    // A new canvas for each call keeps the strokes of one pin out of the next one's list.
    TCanvasEnregistreur c;
    DessinerBrocheExt(c, b, s);
    return c.Descriptions();
}

} // namespace

// The pin of that number in the test symbol.
const TBroche& BrocheNumero(const TSymbole& s, const std::string& num)
{
    const TBroche* b = s.BrocheExiste(num);
    EXPECT_NE(b, nullptr) << num;
    return *b;
}

// Pins 5 to 8 are the inverted pins: left input, right output, top and bottom
// inputs with vertical names. Their strokes, marks, names, overbars and numbers.
TEST(DessinSymbole, InvertedPinsWithNamesNumbersAndOverbars)
{
    Parametres();
    const auto s = essai::SymboleToutesBroches();
    // The stroke runs from the tip at x 140 to the body at 200. The name starts 10 units inside
    // the body, at 210, and half its height of 25 above the stroke: 320 - 12 = 308. The number
    // stands 10 units from the tip and its full height of 20 higher, at 300.
    EXPECT_EQ(Dessiner(*s, BrocheNumero(*s, "5")),
              (std::vector<std::string>{"LineTo(140,320,200,320)", "LineTo(200,320,180,300)", "LineTo(180,300,180,320)",
                                        "TextOut(210,308,\"RST\")", "LineTo(210,308,246,308)", "TextOut(150,300,\"5\")"}));
    // An output has one slanted negation stroke where an input has two. The name is right-aligned
    // at 590, so its overbar runs left, to 554.
    EXPECT_EQ(Dessiner(*s, BrocheNumero(*s, "6")),
              (std::vector<std::string>{"LineTo(660,320,600,320)", "LineTo(600,300,620,320)", "TextOut(590,308,\"RST\")",
                                        "LineTo(590,308,554,308)", "TextOut(610,300,\"6\")"}));
    // The name reads upwards and ends at y 210, so the overbar starts at the far end, 246.
    EXPECT_EQ(Dessiner(*s, BrocheNumero(*s, "7")),
              (std::vector<std::string>{"LineTo(340,140,340,200)", "LineTo(340,180,360,180)", "LineTo(360,180,340,200)",
                                        "TextOut(328,210,\"RST\")", "LineTo(328,246,328,210)", "TextOut(345,150,\"7\")"}));
    // Here the name starts at y 590 and climbs away from the pin, so the overbar covers 554 to
    // 590.
    EXPECT_EQ(Dessiner(*s, BrocheNumero(*s, "8")),
              (std::vector<std::string>{"LineTo(340,660,340,600)", "LineTo(340,620,320,620)", "LineTo(320,620,340,600)",
                                        "TextOut(328,590,\"RST\")", "LineTo(328,554,328,590)", "TextOut(345,630,\"8\")"}));
}

TEST(DessinSymbole, TextAlignmentsFontsAndPens)
{
    Parametres();
    const auto s = essai::SymboleToutesBroches();
    TCanvasEnregistreur c;
    for (const char* n : {"1", "2", "3", "4"}) DessinerBrocheExt(c, BrocheNumero(*s, n), *s);
    const auto textes = c.AppelsNommes("TextOut");
    ASSERT_EQ(textes.size(), 8u);
    // Names: left of a left pin, right-aligned for a right pin, vertical above
    // and below; numbers always left-aligned.
    const std::pair<int32_t, int32_t> attendu[] = {{0, 0}, {0, 0}, {2, 0}, {0, 0}, {2, 900}, {0, 0}, {0, 900}, {0, 0}};
    // Each pin records its name, then its number, so even indexes are names: index 4 is the name
    // of pin 3, right-aligned (2) and turned by 900 tenths of a degree.
    for (size_t i = 0; i < textes.size(); ++i) {
        EXPECT_EQ(textes[i].TextAlign, attendu[i].first) << i;
        EXPECT_EQ(textes[i].Font.Escapement, attendu[i].second) << i;
        EXPECT_EQ(textes[i].Brush.Style, platform::bsClear) << i;
    }
    EXPECT_EQ(textes[0].Font.Height, 25);
    EXPECT_EQ(textes[0].Font.Color, 0x800000);
    EXPECT_EQ(textes[1].Font.Height, 20);
    EXPECT_EQ(textes[1].Font.Color, 0x000080);
    const TAppelCanvas trait = c.AppelsNommes("LineTo")[0];
    EXPECT_EQ(trait.Pen.Width, 2); // a quarter of a millimetre at 10 units per millimetre, rounded to even
    EXPECT_EQ(trait.Pen.Color, 0xC00000);
    EXPECT_EQ(trait.Pen.Style, platform::psSolid);
}

TEST(DessinSymbole, ClockAndInvertedClockOutput)
{
    Parametres();
    const auto s = essai::SymboleToutesBroches();
    // The clock wedge points 15 units into the body. CLK has no overbar, as this pin is not
    // inverted.
    EXPECT_EQ(Dessiner(*s, BrocheNumero(*s, "9")),
              (std::vector<std::string>{"LineTo(140,400,200,400)", "LineTo(200,385,215,400)", "LineTo(215,400,200,415)",
                                        "TextOut(210,388,\"CLK\")", "TextOut(150,380,\"9\")"}));
    // Slanted negation stroke, clock wedge and overbar.
    EXPECT_EQ(Dessiner(*s, BrocheNumero(*s, "14")),
              (std::vector<std::string>{"LineTo(660,480,600,480)", "LineTo(600,460,620,480)", "LineTo(600,495,585,480)",
                                        "LineTo(585,480,600,465)", "TextOut(590,468,\"CLR\")", "LineTo(590,468,554,468)",
                                        "TextOut(610,460,\"14\")"}));
    EXPECT_EQ(Dessiner(*s, BrocheNumero(*s, "16")),
              (std::vector<std::string>{"LineTo(460,660,460,600)", "LineTo(460,620,440,620)", "LineTo(440,620,460,600)",
                                        "LineTo(445,600,460,585)", "LineTo(460,585,475,600)", "TextOut(448,590,\"CLR\")",
                                        "LineTo(448,554,448,590)", "TextOut(465,630,\"16\")"}));
}

TEST(DessinSymbole, HiddenPowerPinsNamesAndNumbers)
{
    Parametres();
    auto s = essai::SymboleToutesBroches();
    s->Divers.AfficherAlim = false;
    EXPECT_TRUE(Dessiner(*s, BrocheNumero(*s, "17")).empty());
    s->Divers.AfficherAlim = true;
    // One stroke, the name and the number.
    EXPECT_EQ(Dessiner(*s, BrocheNumero(*s, "17")).size(), 3u);
    // No name, hence no overbar; no number.
    s->Divers.AfficherNomBroche = false;
    s->Divers.AfficherNumeroBroche = false;
    EXPECT_EQ(Dessiner(*s, BrocheNumero(*s, "5")),
              (std::vector<std::string>{"LineTo(140,320,200,320)", "LineTo(200,320,180,300)", "LineTo(180,300,180,320)"}));
    // The tip square.
    ParamExtQBDR.Broche.Carre = true;
    // The square comes before the stroke and reaches 5 units to each side of the tip at (140,240).
    EXPECT_EQ(Dessiner(*s, BrocheNumero(*s, "1"))[0], "Rectangle(135,235,145,245)");
}

TEST(DessinSymbole, SmallDrawingsIgnoreTheirWidth)
{
    Parametres();
    TMiniDessin m;
    m.Dessin = mdTriangle1;
    m.Pos = {1000, 2000};
    m.Taille = {12345, 1000};
    TCanvasEnregistreur c;
    DessinerMiniDessinExt(c, m);
    // The height of 1000 gives 100 units both ways: x stops at 200, where the width of 12345 would
    // have taken it past 1300.
    EXPECT_EQ(c.Descriptions(), (std::vector<std::string>{"LineTo(100,200,200,250)", "LineTo(200,250,100,300)",
                                                          "LineTo(100,300,100,200)"}));
    EXPECT_EQ(c.Appels()[0].Pen.Color, 0x0000C0);
    m.Dessin = mdTexte;
    m.Text = "R£";
    // Without this, the first recorded call would still be a side of the triangle.
    c.Effacer();
    DessinerMiniDessinExt(c, m);
    EXPECT_EQ(c.Appels()[0].Font.Name, "varnosti cao");
    EXPECT_EQ(c.Appels()[0].Font.Height, 100);
}

TEST(DessinSymbole, FieldOneShowsTheActiveGate)
{
    Parametres();
    auto s = essai::SymboleToutesBroches();
    TCanvasEnregistreur c;
    // The canvas is not cleared between the three draws, so the list below shows the three states
    // in turn: gate index 0 as A, index 1 as B, then no gate suffix.
    DessinerChampExt(c, *s, 1);
    s->ChangerPorte(1);
    DessinerChampExt(c, *s, 1);
    s->LPo.FreeObjetPointe();
    DessinerChampExt(c, *s, 1);
    EXPECT_EQ(c.Descriptions(), (std::vector<std::string>{"TextOut(630,30,\"U1[A]\")", "TextOut(630,30,\"U1[B]\")",
                                                          "TextOut(630,30,\"U1\")"}));
}

TEST(DessinSymbole, CrossReferenceTable)
{
    Parametres();
    auto s = essai::SymboleToutesBroches();
    TCanvasEnregistreur c;
    DessinerTabRefCroise(c, *s);
    // Rows are 20 units high, with the headers at y 200. Two rows, headers included, take the
    // vertical line to 240.
    EXPECT_EQ(c.Descriptions(), (std::vector<std::string>{"TextOut(740,200,\"NO\")", "TextOut(760,200,\"NC\")",
                                                          "TextOut(740,220,\"2.3\")", "TextOut(760,220,\"2.4\")",
                                                          "LineTo(750,200,750,240)", "LineTo(650,220,850,220)"}));
    EXPECT_EQ(s->RefCroise.Tableau.nbY, 2);

    // Nothing placed: the terminals of every entry when asked, else nothing at all.
    s->Ref(0)->Libre = true;
    s->Ref(0)->Contact(0)->Borne = "13";
    c.Effacer();
    DessinerTabRefCroise(c, *s);
    EXPECT_TRUE(c.Appels().empty());
    s->RefCroise.Contact.Afficher = true;
    s->RefCroise.Affichage = aTableau;
    // The previous draw recorded nothing, so no clearing is needed. Three rows now reach y 260,
    // and the terminal 13 replaces the position 2.3.
    DessinerTabRefCroise(c, *s);
    EXPECT_EQ(c.Descriptions(), (std::vector<std::string>{"TextOut(740,200,\"NO\")", "TextOut(760,200,\"NC\")",
                                                          "TextOut(740,220,\"13\")", "TextOut(760,220,\"2.4\")",
                                                          "TextOut(740,240,\"libre\")", "LineTo(750,200,750,260)",
                                                          "LineTo(650,220,850,220)", "Rectangle(650,200,850,260)"}));
    // A list has no headers or lines: its single column at x 750 starts at y 200.
    s->RefCroise.Affichage = aListe;
    c.Effacer();
    DessinerTabRefCroise(c, *s);
    EXPECT_EQ(c.Descriptions(), (std::vector<std::string>{"TextOut(750,200,\"2.3\")", "TextOut(750,220,\"libre\")"}));
    // Only a master has a table.
    s->RefCroise.Nature = nEsclave;
    c.Effacer();
    DessinerSymboleExt(c, *s, false, true);
    const auto textes = c.AppelsNommes("TextOut");
    EXPECT_TRUE(std::none_of(textes.begin(), textes.end(), [](const TAppelCanvas& a) { return a.Texte == "NO"; }));
}

TEST(DessinSymbole, BlackAndWhiteDrawsEverythingInBlack)
{
    Parametres(true);
    const auto s = essai::SymboleToutesBroches();
    TCanvasEnregistreur c;
    DessinerSymboleExt(c, *s, true, true);
    // Keeps the loop below from passing on an empty or nearly empty drawing.
    ASSERT_GT(c.Appels().size(), 100u);
    for (const TAppelCanvas& a : c.Appels()) {
        // Text takes its colour from the font, every other call from the pen.
        if (a.Nom == "TextOut") EXPECT_EQ(a.Font.Color, 0) << a.Decrire();
        else EXPECT_EQ(a.Pen.Color, 0) << a.Decrire();
    }
}
