/*
 * Draws pads, fields and whole footprints on a recording canvas and compares the calls it kept:
 * names, device coordinates, pens, brushes and fonts. The drawing functions take their scale,
 * colours and choice of faces from the globals ParamExtCAO and ParamExtPV, which the fixture
 * resets before each test, so a test changes just what it studies. The recorder accumulates calls,
 * hence the Effacer before a second drawing. The tests climb from a bare shape to a pad, a
 * component's pads, then a component layer by layer, and end with a field alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout/model/Composant.h"
#include "layout/model/canvasExt_PV0.h"
#include "platform/CanvasEnregistreur.h"
#include "primitives/Contour.h"
#include "primitives/canvasExt_CAO.h"

using namespace platform;

namespace {

// 10 device units per millimetre, no offset, colours kept.
class DessinEmpreinte : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both globals outlive a test, so they are rebuilt from their defaults first; a setting
        // left on by another test, such as NB, would change the colours found here.
        ParamExtCAO = TParamExtCAO{};
        ParamExtCAO.Pas = 10;
        ParamExtCAO.Trait = 1;
        ParamExtPV = TParamExtPV{};
        ParamExtPV.Face = sfCuCo | sfIm;
        ParamExtPV.Champ = true;
        ParamExtPV.Pastille.ColorNo = 0x111111;
        ParamExtPV.Pastille.ColorCu = 0x222222;
        ParamExtPV.Pastille.ColorCo = 0x333333;
        ParamExtPV.Pastille.ColorTr = 0x444444;
        ParamExtPV.Pastille.ColorNu = 0x555555;
        ParamExtPV.Contour.FaceCu = 0x0000AA;
        ParamExtPV.Contour.FaceCo = 0x00AA00;
    }

    // The caller owns the pad: a test keeps it in a unique_ptr or hands it to a component's list.
    // FaceIdem is false, so the copper and component shapes stay distinct until a test says
    // otherwise.
    static TPastille* Pad(TPoint pos, TSetFace face, TDimPastille cu, TDimPastille co = {160, 160, fRonde})
    {
        auto* p = new TPastille;
        p->Numero = 1;
        p->Pos = pos;
        p->Face = face;
        p->FaceIdem = false;
        p->DimCu = cu;
        p->DimCo = co;
        p->DimTP = {80, 80, fRonde};
        return p;
    }

    TCanvasEnregistreur c;
};

} // namespace

TEST_F(DessinEmpreinte, FormesAuxBonnesDimensions)
{
    struct Cas {
        TDimPastille d;
        // Empty when the shape draws nothing.
        std::string attendu;
    };
    // Centre (1000, 2000) 1/100 mm is the device point (100, 200).
    const std::vector<Cas> cas = {
        {{160, 160, fRonde}, "RoundRect(92,192,108,208,16,16)"},
        {{200, 100, fRect}, "Rectangle(90,195,110,205)"},
        {{200, 100, fRA}, "RoundRect(90,195,110,205,10,5)"},
        {{200, 100, fCarre}, "Rectangle(90,190,110,210)"},
        {{200, 100, fEli}, "RoundRect(90,195,110,205,20,10)"},
        {{200, 100, fExcReG}, "Rectangle(98,195,118,205)"},
        {{200, 100, fExcReD}, "Rectangle(82,195,102,205)"},
        {{100, 200, fExcReB}, "Rectangle(95,182,105,202)"},
        {{100, 200, fExcReH}, "Rectangle(95,198,105,218)"},
        {{200, 100, fExcRaG}, "RoundRect(98,195,118,205,4,10)"},
        {{200, 100, fExcRaD}, "RoundRect(82,195,102,205,4,10)"},
        {{100, 200, fExcRaB}, "RoundRect(95,182,105,202,10,4)"},
        {{100, 200, fExcRaH}, "RoundRect(95,198,105,218,10,4)"},
        {{200, 200, fHexa}, "Polygon(90,200,95,209,105,209,110,200,105,191,95,191)"},
        {{200, 200, fFreinT1}, ""},
    };
    for (const Cas& k : cas) {
        c.Effacer();
        DessinerForme(c, TPoint(100, 200), 0x123456, k.d);
        const auto d = c.Descriptions();
        if (k.attendu.empty()) {
            EXPECT_TRUE(d.empty()) << int(k.d.Forme);
            continue;
        }
        // Leaves the test on a wrong count, since d[0] and Appels()[0] below need an entry.
        ASSERT_EQ(d.size(), 1u) << int(k.d.Forme);
        EXPECT_EQ(d[0], k.attendu) << int(k.d.Forme);
        const TAppelCanvas& a = c.Appels()[0];
        EXPECT_EQ(a.Pen.Color, 0x123456);
        EXPECT_EQ(a.Pen.Width, 1);
        EXPECT_EQ(a.Brush.Color, 0x123456);
        EXPECT_EQ(a.Brush.Style, bsSolid);
    }
}

TEST_F(DessinEmpreinte, CouleursSelonLesFaces)
{
    // Round on copper, square on the component side: the name of the call tells which shape was
    // drawn.
    std::unique_ptr<TPastille> p(Pad({1000, 1000}, sfCu, {160, 160, fRonde}, {200, 200, fCarre}));
    DessinerPastilleExt(c, *p);
    ASSERT_EQ(c.Appels().size(), 1u);
    EXPECT_EQ(c.Appels()[0].Brush.Color, 0x222222);

    c.Effacer();
    p->Face = sfCo;
    DessinerPastilleExt(c, *p);
    ASSERT_EQ(c.Appels().size(), 1u);
    EXPECT_EQ(c.Appels()[0].Nom, "Rectangle");
    EXPECT_EQ(c.Appels()[0].Brush.Color, 0x333333);

    // Both faces, distinct shapes: both drawn in the component colour.
    c.Effacer();
    p->Face = sfCuCo;
    DessinerPastilleExt(c, *p);
    ASSERT_EQ(c.Appels().size(), 2u);
    EXPECT_EQ(c.Appels()[0].Nom, "RoundRect");
    EXPECT_EQ(c.Appels()[0].Brush.Color, 0x333333);
    EXPECT_EQ(c.Appels()[1].Nom, "Rectangle");
    EXPECT_EQ(c.Appels()[1].Brush.Color, 0x333333);

    // Only the faces asked for.
    c.Effacer();
    // The pad still lies on both faces; this setting alone drops its copper shape.
    ParamExtPV.Face = sfCo;
    DessinerPastilleExt(c, *p);
    ASSERT_EQ(c.Appels().size(), 1u);
    EXPECT_EQ(c.Appels()[0].Nom, "Rectangle");

    // One shape for both faces.
    c.Effacer();
    // ParamExtPV.Face still asks for the component side, yet the copper shape is the one used, in
    // the common colour.
    p->FaceIdem = true;
    DessinerPastilleExt(c, *p);
    ASSERT_EQ(c.Appels().size(), 1u);
    EXPECT_EQ(c.Appels()[0].Nom, "RoundRect");
    EXPECT_EQ(c.Appels()[0].Brush.Color, 0x111111);

    // A pad on no copper face has no shape.
    c.Effacer();
    p->Face = sfIm;
    DessinerPastilleExt(c, *p);
    EXPECT_TRUE(c.Appels().empty());
}

TEST_F(DessinEmpreinte, TrouEtNumero)
{
    ParamExtPV.Pastille.Trou = true;
    ParamExtPV.Pastille.Numero = true;
    ParamExtCAO.NB = true;
    // Four calls are expected in this order: copper shape, component shape, hole, number. Later
    // calls paint over earlier ones, so the hole and the number have to follow the shapes.
    std::unique_ptr<TPastille> p(Pad({1000, 1000}, sfCuCo, {240, 240, fRonde}, {120, 300, fRect}));
    p->Numero = 7;
    DessinerPastilleExt(c, *p);
    const auto& a = c.Appels();
    ASSERT_EQ(a.size(), 4u);
    // Black and white: shapes black, the hole keeps its colour.
    EXPECT_EQ(a[0].Brush.Color, 0);
    EXPECT_EQ(c.Descriptions()[2], "RoundRect(96,96,104,104,8,8)");
    EXPECT_EQ(a[2].Brush.Color, 0x444444);
    // The number's size comes from the component-side shape of a pad on the
    // copper face: min(120, 300) / 1.2 = 100, that is 10 units.
    EXPECT_EQ(c.Descriptions()[3], "TextOut(100,95,\"7\")");
    // The text is placed half this height above the pad's centre: 100 - 10 / 2 gives the 95 above.
    EXPECT_EQ(a[3].Font.Height, 10);
    EXPECT_EQ(a[3].Font.Name, "arial");
    EXPECT_EQ(a[3].Font.Style, platform::fsBold);
    EXPECT_EQ(a[3].Font.Color, 0);
    EXPECT_EQ(a[3].TextAlign, 6);
    EXPECT_EQ(a[3].Brush.Style, bsClear);

    // An eccentric shape halves the hole.
    c.Effacer();
    ParamExtPV.Pastille.Numero = false;
    // The hole of 80 becomes 40, so 98 to 102, and stays on the pad's position while the shape
    // extends to one side. FaceIdem leaves a single shape, which makes two calls with the hole.
    p->DimCu = {200, 100, fExcReG};
    p->FaceIdem = true;
    DessinerPastilleExt(c, *p);
    ASSERT_EQ(c.Appels().size(), 2u);
    EXPECT_EQ(c.Descriptions()[0], "Rectangle(98,95,118,105)");
    EXPECT_EQ(c.Descriptions()[1], "RoundRect(98,98,102,102,4,4)");
}

TEST_F(DessinEmpreinte, PastillesSelonLePlacement)
{
    TComposant comp;
    comp.LPa.Add(Pad({0, 0}, sfCu, {100, 100, fRonde}));
    comp.LPa.Add(Pad({500, 0}, sfCo, {100, 100, fRonde}, {100, 100, fRonde}));
    // Clears, draws and counts; the recorder keeps that last drawing for the checks that follow a
    // call.
    auto nb = [&] {
        c.Effacer();
        DessinerComposantPastilleExt(c, comp);
        return c.Appels().size();
    };
    // A normal component: all its pads, unless no face is drawn.
    comp.Divers.Face = fCuCo;
    ParamExtPV.Face = sfCo;
    // The copper-side pad is drawn as well: here the component's placement decides, not the pad's
    // own face.
    EXPECT_EQ(nb(), 2u);
    ParamExtPV.Face = 0;
    EXPECT_EQ(nb(), 0u);
    // A mixed one: pad by pad.
    comp.Divers.Face = fMixte;
    ParamExtPV.Face = sfCo;
    EXPECT_EQ(nb(), 1u);
    // The pad kept is the second: its X of 500 is 50 units, less a radius of 5.
    EXPECT_EQ(c.Appels()[0].Args[0], 45);
    // A copper-side one: when the copper face is drawn.
    comp.Divers.Face = fCu;
    // ParamExtPV.Face is still the component side, left from the mixed case.
    EXPECT_EQ(nb(), 0u);
    ParamExtPV.Face = sfCu;
    EXPECT_EQ(nb(), 2u);
}

TEST_F(DessinEmpreinte, ComposantParCouche)
{
    TComposant comp;
    comp.LCo.Add(new TContour({0, 0}, {1000, 0}));
    comp.LPa.Add(Pad({0, 0}, sfCu, {100, 100, fRonde}));
    comp.Divers.Face = fCu;
    comp.Champ(1).Text = "R1";
    // One field stays visible, so a drawing has at most one TextOut.
    comp.Champ(2).Visible = false;
    comp.Champ(3).Visible = false;
    comp.Champ(4).Visible = false;
    // Lets the face colours of ParamExtPV.Contour apply to the outline.
    ParamExtCAO.UseColorDuContour = false;
    auto noms = [&](bool tout, uint8_t couche) {
        c.Effacer();
        DessinerComposantExt(c, comp, tout, couche);
        std::string s;
        for (const auto& a : c.Appels()) s += a.Nom + " ";
        return s;
    };
    // The string keeps the order of the calls, so a pad drawn before the outline fails as surely
    // as a missing one.
    EXPECT_EQ(noms(true, 0), "LineTo RoundRect TextOut ");
    // The outline of a copper-side component takes the copper outline colour.
    EXPECT_EQ(c.Appels()[0].Pen.Color, 0x0000AA);
    EXPECT_EQ(noms(false, 0), "RoundRect ");
    EXPECT_EQ(noms(false, 1), "RoundRect ");
    // Silkscreen: a copper-side SMD component only when its placement is asked for.
    EXPECT_EQ(noms(false, 2), "");
    ParamExtPV.FaceCMS = sfCu;
    EXPECT_EQ(noms(false, 2), "LineTo TextOut ");
    EXPECT_EQ(noms(false, 3), "");
    // A component on both faces gets its silkscreen without FaceCMS, and its outline switches to
    // the component colour.
    comp.Divers.Face = fCuCo;
    ParamExtPV.FaceCMS = 0;
    EXPECT_EQ(noms(false, 2), "LineTo TextOut ");
    EXPECT_EQ(c.Appels()[0].Pen.Color, 0x00AA00);
    // Fields off.
    ParamExtPV.Champ = false;
    EXPECT_EQ(noms(false, 2), "LineTo ");
}

TEST_F(DessinEmpreinte, Champs)
{
    TChamp f;
    f.Text = "C12";
    f.Pos = {1000, 500};
    // 2 mm high, which makes 20 device units.
    f.Police.Haut = 200;
    f.Police.Color = 0x0000FF;
    f.Align = 2;
    DessinerChampExt(c, f);
    ASSERT_EQ(c.Appels().size(), 1u);
    const TAppelCanvas& a = c.Appels()[0];
    EXPECT_EQ(a.Decrire(), "TextOut(100,50,\"C12\")");
    EXPECT_EQ(a.Font.Height, 20);
    EXPECT_EQ(a.Font.Color, 0x0000FF);
    EXPECT_EQ(a.TextAlign, 2);
    EXPECT_EQ(a.Brush.Style, bsClear);

    // Turned a quarter: its own text, written upwards.
    c.Effacer();
    f.Police.Angle = 90;
    DessinerChampExt(c, f);
    ASSERT_FALSE(c.Appels().empty());
    // How many calls a turned text takes is left open; the text itself has to be the last.
    const TAppelCanvas& v = c.Appels().back();
    EXPECT_EQ(v.Texte, "C12");
    // Escapement counts tenths of a degree, so 90 degrees is 900.
    EXPECT_EQ(v.Font.Escapement, 900);
}
