/*
 * Draws contours, arcs, zones, logos and turned text onto a recording canvas, then checks the
 * calls it received along with the pen, brush and font in force at each one. The drawing functions
 * read the shared ParamExtCAO for scale, offset, colours and black and white mode, so each fixture
 * test sets it before drawing. Model lengths become device units as value * Pas / 100, which at
 * the fixture's Pas of 10 means a tenth. The last test calls the dash routine directly with device
 * coordinates.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/CanvasEnregistreur.h"
#include "platform/Erreurs.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/CustomLogo.h"
#include "primitives/DessinCanvas.h"
#include "primitives/ZoneDessin.h"
#include "primitives/canvasExt_CAO.h"

using namespace platform;

namespace {

class CanvasExt : public ::testing::Test {
protected:
    // ParamExtCAO is global and the tests modify it, so it is rebuilt before each one; otherwise a
    // changed scale or black and white mode would leak into the next test.
    void SetUp() override
    {
        ParamExtCAO = TParamExtCAO{};
        ParamExtCAO.Pas = 10;
        ParamExtCAO.Trait = 1.0;
        ParamExtCAO.MethodeV = 1;
        ParamExtCAO.Fond_Color = 0xC0C0C0;
        ParamExtCAO.Contour.Couleur = 0x123456;
        ParamExtCAO.Contour.Largeur = 20;
    }
    TCanvasEnregistreur c;
};

// At Pas 10 this arc has its centre at (100,100), a radius of 50 and a pen of 3, hence the box
// 50,50,150,150 in the expected calls.
TArc UnArc(int32_t debut, int32_t fin, TArcStyle style)
{
    TArc a;
    a.Pos = TPoint(1000, 1000);
    a.Rayon = 500;
    a.Debut = debut;
    a.Fin = fin;
    a.Style = style;
    a.Width = 30;
    a.Color = 0x0000FF;
    return a;
}

} // namespace

TEST_F(CanvasExt, ConversionsRoundTiesToEvenAndAddTheOffset)
{
    ParamExtCAO.Decal = TPoint(5, 7);
    // 254 scales to 25.4, rounded to 25, plus 5 gives 30; 100 scales to 10, plus 7 gives 17.
    // Conversion_100mm_Ext scales a length and leaves the offset out.
    EXPECT_EQ(GrilleExt(TPoint(254, 100)), TPoint(30, 17));
    EXPECT_EQ(Conversion_100mm_Ext(254), 25);
    EXPECT_EQ(Conversion_100mm_Ext(25), 2);  // 2.5
    EXPECT_EQ(Conversion_100mm_Ext(35), 4);  // 3.5
    EXPECT_EQ(Conversion_100mm_Ext(-25), -2);
    ParamExtCAO.Pas = 1e6;
    // 1e7 * 1e6 / 100 is 1e11, far beyond 32 bits.
    EXPECT_THROW(Conversion_100mm_Ext(1e7), EIntOverflow);
    ParamExtCAO.Pas = 100;
    ParamExtCAO.Decal = TPoint(2147483000, 0);
    // The scaled value 1000 fits by itself; it is adding the offset 2147483000 that passes
    // 2147483647.
    EXPECT_THROW(GrilleExt(TPoint(1000, 0)), EIntOverflow);
}

TEST_F(CanvasExt, ContourStyles)
{
    TContour k(TPoint(0, 0), TPoint(1000, 0), 0x00FF00);
    k.Width = 50;
    ParamExtCAO.UseColorDuContour = true;

    k.Style = pSolid;
    DessinerContourExt(c, k);
    ASSERT_EQ(c.Appels().size(), 1u);
    EXPECT_EQ(c.Appels()[0].Decrire(), "LineTo(0,0,100,0)");
    EXPECT_EQ(c.Appels()[0].Pen.Width, 5);
    EXPECT_EQ(c.Appels()[0].Pen.Color, 0x00FF00);

    // A dotted pen is one unit wide whatever the width, its gaps in Fond_Color.
    c.Effacer();
    // Starting from a clear brush shows that the drawing itself makes it solid.
    c.Brush.Style = bsClear;
    k.Style = pDot;
    DessinerContourExt(c, k);
    ASSERT_EQ(c.Appels().size(), 1u);
    EXPECT_EQ(c.Appels()[0].Pen.Width, 1);
    EXPECT_EQ(c.Appels()[0].Pen.Style, psDot);
    EXPECT_EQ(c.Appels()[0].Brush.Color, 0xC0C0C0);
    EXPECT_EQ(c.Appels()[0].Brush.Style, bsSolid);

    c.Effacer();
    k.Style = pDashDot;
    DessinerContourExt(c, k);
    EXPECT_EQ(c.Appels()[0].Pen.Style, psDashDot);

    // Dash factor 4 with a 5-unit pen: dashes of 20 every 40 units.
    c.Effacer();
    k.Style = pPoint1;
    DessinerContourExt(c, k);
    ASSERT_EQ(c.Appels().size(), 2u); // round(100 / 40) = 2.5 -> 2
    EXPECT_EQ(c.Appels()[1].Decrire(), "LineTo(40,0,60,0)");

    c.Effacer();
    // A style value with no drawing case produces no call and no error.
    k.Style = static_cast<TStyloStyle>(6);
    DessinerContourExt(c, k);
    EXPECT_TRUE(c.Appels().empty());
}

// The dotted styles' gaps after a text left the brush clear: painted on
// paper (the brush turns solid), left to the brush's style on screen.
TEST_F(CanvasExt, DottedGapsPaintedOnlyWhenAsked)
{
    for (const TStyloStyle style : {pDot, pDashDot})
        for (const bool peint : {false, true}) {
            c.Effacer();
            // A width other than 1 beforehand shows that the dotted styles force it.
            c.Pen.Width = 7;
            c.Brush.Style = bsClear;
            DessinerTraitStyle(c, style, TPoint(0, 0), TPoint(100, 0), 0x445566, peint);
            ASSERT_EQ(c.Appels().size(), 1u);
            const TAppelCanvas& a = c.Appels()[0];
            EXPECT_EQ(a.Pen.Width, 1);
            EXPECT_EQ(a.Pen.Style, style == pDot ? psDot : psDashDot);
            EXPECT_EQ(a.Brush.Color, 0x445566);
            EXPECT_EQ(a.Brush.Style, peint ? bsSolid : bsClear) << int(style);
        }
}

TEST_F(CanvasExt, ColourPolicyAndBlackAndWhite)
{
    TContour k(TPoint(0, 0), TPoint(100, 0), 0x00FF00);
    // UseColorDuContour is off here, so the contour's own green is ignored in favour of
    // ParamExtCAO.Contour.Couleur.
    DessinerContourExt(c, k);
    EXPECT_EQ(c.Appels().back().Pen.Color, 0x123456); // the default colour

    TZoneDessin z;
    z.Color = 0x0000FF;
    z.LPt.AddPoint(TPoint(0, 0));
    z.LPt.AddPoint(TPoint(100, 0));
    z.LPt.AddPoint(TPoint(100, 100));
    struct Cas { bool colorDef, useColor; int32_t attendu; };
    // The general colour applies only when the zone is marked ColorDef and UseColorDuContour is
    // off; in the other three cases the zone's own colour is used, for both fill and outline.
    for (Cas cas : {Cas{true, false, 0x123456}, Cas{true, true, 0x0000FF}, Cas{false, false, 0x0000FF},
                    Cas{false, true, 0x0000FF}}) {
        z.ColorDef = cas.colorDef;
        ParamExtCAO.UseColorDuContour = cas.useColor;
        DessinerZoneDessinExt(c, z);
        EXPECT_EQ(c.Appels().back().Brush.Color, cas.attendu);
        EXPECT_EQ(c.Appels().back().Pen.Color, cas.attendu);
    }

    // Black and white mode overrides the objects' own colours, even with UseColorDuContour on, and
    // also the text colour.
    ParamExtCAO.NB = true;
    ParamExtCAO.UseColorDuContour = true;
    c.Effacer();
    DessinerContourExt(c, k);
    DessinerArcExt(c, UnArc(0, 90, asPle));
    DessinerZoneDessinExt(c, z);
    TPolice police;
    police.Color = 0x00FFFF;
    AffecterPoliceHoriExt(c, police);
    for (const auto& a : c.Appels())
        EXPECT_EQ(a.Pen.Color, 0) << a.Nom;
    EXPECT_EQ(c.Font.Color, 0);
}

TEST_F(CanvasExt, ArcCasesPinTheirDevicePoints)
{
    ParamExtCAO.UseColorDuContour = true;
    // 0 to 90 degrees: from the right end of the horizontal radius to the top.
    DessinerArcExt(c, UnArc(0, 90, asExt));
    // After the box come the start and end points. Device y grows downwards, so 90 degrees is at
    // (100,50), above the centre.
    EXPECT_EQ(c.Appels().back().Decrire(), "Arc(50,50,150,150,150,100,100,50)");
    EXPECT_EQ(c.Appels().back().Brush.Style, bsClear);
    EXPECT_EQ(c.Appels().back().Pen.Width, 3);

    c.Effacer();
    DessinerArcExt(c, UnArc(90, 180, asCam));
    // This style adds the two radii as separate lines, from the start of the arc to the centre and
    // on to its end.
    EXPECT_EQ(c.Descriptions(), (std::vector<std::string>{"Arc(50,50,150,150,100,50,50,100)",
                                                          "LineTo(100,50,100,100)", "LineTo(100,100,50,100)"}));

    c.Effacer();
    DessinerArcExt(c, UnArc(270, 45, asPle));
    // The arc passes through 0 degrees. Its end at 45 degrees is 100 + 35.36 and 100 - 35.36,
    // rounded to (135,65).
    EXPECT_EQ(c.Appels().back().Decrire(), "Pie(50,50,150,150,100,150,135,65)");
    EXPECT_EQ(c.Appels().back().Brush.Style, bsSolid);
    EXPECT_EQ(c.Appels().back().Brush.Color, 0x0000FF);

    c.Effacer();
    DessinerArcExt(c, UnArc(0, 90, static_cast<TArcStyle>(3)));
    EXPECT_TRUE(c.Appels().empty());
}

TEST_F(CanvasExt, ZoneDrawsEveryVertexAndNothingWhenEmpty)
{
    TZoneDessin z;
    z.Style = bsDiagCross;
    DessinerZoneDessinExt(c, z);
    EXPECT_TRUE(c.Appels().empty());
    for (int i = 0; i < 150; ++i)
        z.LPt.AddPoint(TPoint(i * 10, (i % 2) * 100));
    DessinerZoneDessinExt(c, z);
    ASSERT_EQ(c.Appels().size(), 1u);
    // All 150 vertices go out in one call, two coordinates each.
    EXPECT_EQ(c.Appels()[0].Args.size(), 300u);
    EXPECT_EQ(c.Appels()[0].Brush.Style, bsDiagCross);
    // The outline takes its width from ParamExtCAO.Contour.Largeur: 20 scales to 2.
    EXPECT_EQ(c.Appels()[0].Pen.Width, 2);
}

TEST_F(CanvasExt, LogoDrawsACopyOnlyWhenLoaded)
{
    TCustomLogo logo;
    logo.Pos = TPoint(100, 200);
    logo.L = 1000;
    logo.H = 500;
    logo.Gra = std::make_unique<TGraphique>(TGraphique::TGenre::Bitmap, std::make_shared<TImage>(2, 2, 0xFFFF0000u));
    // A picture is present, so this shows that the flag alone prevents the drawing.
    logo.FichierValide = false;
    DessinerLogoExt(c, logo);
    EXPECT_TRUE(c.Appels().empty());

    logo.FichierValide = true;
    ParamExtCAO.NB = true;
    DessinerLogoExt(c, logo);
    // The position scales to (10,20) and the size to 100 by 50, giving the right and bottom edges
    // 110 and 70; the final 2,2 is the size of the image.
    EXPECT_EQ(c.Descriptions(), (std::vector<std::string>{"StretchDraw(10,20,110,70,2,2)"}));
    // The black and white conversion must work on a copy, or the logo would lose its colours for
    // later drawings.
    EXPECT_EQ(logo.Gra->Image().Pixel(0, 0), 0xFFFF0000u);
}

TEST_F(CanvasExt, MonochromeBitmapAndGreyJpeg)
{
    // Keeps the image handed to the canvas so that its pixels can be examined, then lets the base
    // class record the call as usual.
    struct Capteur : TCanvasEnregistreur {
        TImage derniere;
        void StretchDraw(const TRectCanvas& r, const TImage& im) override
        {
            derniere = im;
            TCanvasEnregistreur::StretchDraw(r, im);
        }
    } capteur;
    auto pixels = std::make_shared<TImage>(1, 2, 0xFFC08040u);
    pixels->SetPixel(0, 1, 0xFF202020u);
    TGraphique bmp(TGraphique::TGenre::Bitmap, pixels);
    CAO_DessinerLogo(capteur, {0, 0, 10, 10}, bmp, true);
    EXPECT_TRUE(capteur.derniere.Monochrome);
    // A bitmap is reduced to two colours: the light pixel turns white and the dark one black.
    EXPECT_EQ(capteur.derniere.Pixel(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(capteur.derniere.Pixel(0, 1), 0xFF000000u);
    TGraphique jpg(TGraphique::TGenre::Jpeg, std::make_shared<TImage>(1, 1, 0xFFC08040u));
    CAO_DessinerLogo(capteur, {0, 0, 10, 10}, jpg, true);
    const uint32_t p = capteur.derniere.Pixel(0, 0);
    // A JPEG becomes grey instead, which shows as three equal colour channels.
    EXPECT_EQ((p >> 16) & 0xFF, p & 0xFF);
    EXPECT_EQ((p >> 8) & 0xFF, p & 0xFF);
    EXPECT_EQ(jpg.Image().Pixel(0, 0), 0xFFC08040u);
    CAO_DessinerLogo(capteur, {0, 0, 10, 10}, jpg, false);
    EXPECT_EQ(capteur.derniere.Pixel(0, 0), 0xFFC08040u);
}

TEST_F(CanvasExt, TurnedTextMethodFollowsTheTarget)
{
    c.Font.Color = 0x00AA00;
    c.Font.Name = "arial";
    c.Font.Height = 13;
    // The 300 is a height that scales to 30, and the 0xFF is a colour that method 1 ignores.
    DessinerTexteVerticalExt(c, TPoint(40, 50), "R1", "varnosti cao", platform::fsBold, 300, 0xFF, AlignCentre);
    ASSERT_EQ(c.Appels().size(), 1u);
    const auto& a = c.Appels()[0];
    EXPECT_EQ(a.Decrire(), "TextOut(40,50,\"R1\")");
    // Escapement is in tenths of a degree, so 900 is a quarter turn.
    EXPECT_EQ(a.Font.Escapement, 900);
    EXPECT_EQ(a.Font.Height, 30);
    EXPECT_EQ(a.Font.Name, "varnosti cao");
    EXPECT_EQ(a.Font.Style, platform::fsBold);
    EXPECT_EQ(a.Font.Color, 0x00AA00); // method 1 keeps the canvas's text colour
    EXPECT_EQ(a.TextAlign, AlignCentre);
    EXPECT_EQ(a.Brush.Style, bsClear);
    // The turned font serves for this one text only; leaving it selected would tilt whatever is
    // written next.
    EXPECT_EQ(c.Font.Name, "arial"); // the previous font is back
    EXPECT_EQ(c.Font.Escapement, 0);

    ParamExtCAO.CVdest = cvIM;
    // With this target, method 7 draws nothing and raises nothing, whereas 256 is refused as out
    // of range.
    ParamExtCAO.MethodeV = 7;
    c.Effacer();
    DessinerTexteVerticalExt(c, TPoint(0, 0), "R1", "arial", 0, 300, 0, 0);
    EXPECT_TRUE(c.Appels().empty());
    ParamExtCAO.MethodeV = 256;
    EXPECT_THROW(DessinerTexteVerticalExt(c, TPoint(0, 0), "R1", "arial", 0, 300, 0, 0), ERangeError);
}

TEST(DessinerPointille, DashesFollowThePenWidth)
{
    TCanvasEnregistreur c;
    c.Pen.Width = 1;
    c.Pen.Style = psDot;
    // The dash is the pen width times the last argument, here 10, with a gap of the same length. A
    // period of 20 over a length of 100 gives five dashes.
    DessinerPointille(c, TPoint(0, 0), TPoint(100, 0), 10);
    EXPECT_EQ(c.Descriptions(), (std::vector<std::string>{"LineTo(0,0,10,0)", "LineTo(20,0,30,0)", "LineTo(40,0,50,0)",
                                                          "LineTo(60,0,70,0)", "LineTo(80,0,90,0)"}));
    // The dashes are drawn as separate solid strokes, and the pen is left solid rather than put
    // back to psDot.
    EXPECT_EQ(c.Pen.Style, psSolid);

    c.Effacer();
    c.Pen.Width = 0; // a dash of 0 becomes 1
    // The period is 2, so a length of 4 gives two dashes, running towards negative y.
    DessinerPointille(c, TPoint(0, 0), TPoint(0, -4), 10);
    EXPECT_EQ(c.Descriptions(), (std::vector<std::string>{"LineTo(0,0,0,-1)", "LineTo(0,-2,0,-3)"}));

    c.Effacer();
    c.Pen.Width = 3;
    // A line much shorter than one period disappears entirely: no minimum of one dash is applied.
    DessinerPointille(c, TPoint(0, 0), TPoint(10, 0), 10); // round(10 / 60) = 0
    EXPECT_TRUE(c.Appels().empty());
    c.Pen.Width = 1 << 30;
    // A dash of ten times 2^30 does not fit in 32 bits, and that raises instead of wrapping.
    EXPECT_THROW(DessinerPointille(c, TPoint(0, 0), TPoint(10, 0), 10), EIntOverflow);
}
