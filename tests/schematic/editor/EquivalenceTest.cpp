// The screen and the any-canvas procedures compute the same shapes: at zoom 1
// without scrolling, the window's routines in mode 2 and the outside-canvas
// procedures at 5 units per millimetre without offset record the same
// points, outlines and text positions (each side keeps its own pen widths).
// And any object drawn twice in mode 0 leaves the drawing area as it was.
#include "Support.h"
#include "ToutesSortes.h"
#include "platform/CanvasEnregistreur.h"
#include "primitives/canvasExt_CAO.h"
#include "schematic/editor/CanvasExt_DR.h"
#include "schematic/editor/u_objet_dessin.h"
#include "schematic/model/VRE.h"

using namespace essai_dr;
using platform::TAppelCanvas;
using platform::TCanvasEnregistreur;

namespace {

// What both sides must agree on: the call, its points, its text and alignment.
std::vector<std::string> Formes(const TCanvasEnregistreur& c)
{
    std::vector<std::string> r;
    for (const TAppelCanvas& a : c.Appels()) {
        std::string d = a.Decrire();
        if (a.Nom == "TextOut")
            d += " align " + std::to_string(a.TextAlign) + " h " + std::to_string(a.Font.Height);
        r.push_back(d);
    }
    return r;
}

class Equivalence : public TestFenetre {
protected:
    Equivalence()
    {
        ParamExtCAO = TParamExtCAO{};
        ParamExtCAO.Pas = 5;
        ParamExtCAO.Trait = 1;
        TChild& w = Ouvrir("Schéma 0", mcNouveau);
        EXPECT_TRUE(w.ChangerZoom(false, false, 1));
        w.SB->SetPositionH(0);
        w.SB->SetPositionV(0);
    }
    ~Equivalence() override { ParamExtCAO = TParamExtCAO{}; }
    template <class F>
    std::vector<std::string> Ecran(F f)
    {
        TCanvasEnregistreur c;
        fenetre->DessinerSur(c, f);
        return Formes(c);
    }
    template <class F>
    std::vector<std::string> Ext(F f)
    {
        TCanvasEnregistreur c;
        f(c);
        return Formes(c);
    }
};

} // namespace

TEST_F(Equivalence, LesNeufFormesDeLabel)
{
    for (uint8_t t = 0; t <= 8; ++t) {
        for (const char* texte : {"A", "NET_LONG", ""}) {
            TLabele l({2000, 3000}, texte, t, 300);
            const auto e = Ecran([&] { fenetre->DessinerLabel(l, mdNormal, false); });
            const auto x = Ext([&](platform::TCanvas& c) { DessinerLabelExt(c, l); });
            EXPECT_EQ(e, x) << "forme " << int(t) << " texte " << texte;
            EXPECT_FALSE(e.empty());
        }
    }
    // A shape above 8 draws nothing on either side.
    TLabele l({2000, 3000}, "X", 9, 300);
    EXPECT_TRUE(Ecran([&] { fenetre->DessinerLabel(l, mdNormal, false); }).empty());
    EXPECT_TRUE(Ext([&](platform::TCanvas& c) { DessinerLabelExt(c, l); }).empty());
}

TEST_F(Equivalence, LaFlecheDansToutesLesDirections)
{
    const std::pair<TPoint, TPoint> cas[] = {
        {{100, 100}, {100, 300}}, {{100, 300}, {100, 100}}, // vertical, both ways
        {{100, 100}, {300, 100}}, {{300, 100}, {100, 100}}, // horizontal, both ways
        {{100, 100}, {200, 200}}, {{200, 200}, {100, 100}}, // slope 1
        {{100, 200}, {200, 100}}, {{200, 100}, {100, 200}}, // slope -1
        {{100, 100}, {400, 200}}, {{400, 200}, {100, 100}}, // another slope
        {{100, 100}, {100, 100}},                           // equal points
    };
    for (const auto& [de, a] : cas) {
        const auto e = Ecran([&] { fenetre->DessinerFleche(de, a, 0xFF, mdNormal); });
        const auto x = Ext([&](platform::TCanvas& c) { DessinerFlecheExt(c, de, a, 0xFF); });
        EXPECT_EQ(e, x) << de.X << "," << de.Y << " -> " << a.X << "," << a.Y;
        EXPECT_EQ(e.empty(), de == a);
    }
    // The tip on the end point, 2 mm back, 1 mm to each side.
    const auto e = Ecran([&] { fenetre->DessinerFleche({100, 100}, {100, 300}, 0xFF, mdNormal); });
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0], "Polygon(100,300,95,290,105,290)");
}

TEST_F(Equivalence, LEntreeDeBusDansSesQuatreSens)
{
    struct Cas {
        TPoint a1, a2;
    };
    for (const Cas& k : {Cas{{2000, 2000}, {2000, 1400}}, Cas{{2000, 2000}, {2000, 2600}},
                         Cas{{2000, 2000}, {2600, 2000}}, Cas{{2000, 2000}, {1400, 2000}}}) {
        TEntreBus b(k.a1, k.a2, "D7", 2);
        b.Ajuster();
        const auto e = Ecran([&] { fenetre->DessinerEntreBus(b, mdNormal); });
        const auto x = Ext([&](platform::TCanvas& c) { DessinerEntreBusExt(c, b); });
        EXPECT_EQ(e, x) << int(b.Sens);
        ASSERT_EQ(e.size(), 2u);
    }
}

TEST_F(Equivalence, DessineDeuxFoisEnMode0RienNeChange)
{
    Copie("logo_essai.bmp");
    fenetre.reset();
    TChild& w = Ouvrir(Copie("toutes_sortes.dr5"), mcOuvrir, 700, 500);
    ASSERT_TRUE(w.ChangerZoom(false, false, 1));
    Rendu();
    const QImage avant = w.SB->Tampon().copy();
    const TSchema& s = w.Sch();
    auto deuxFois = [&](const char* quoi, const std::function<void()>& dessin) {
        for (int i = 0; i < 2; ++i)
            w.SB->Dessiner([&](platform::TCanvas&) { dessin(); });
        EXPECT_TRUE(w.SB->Tampon() == avant) << quoi;
    };
    for (int i = 0; i < s.ListS.Count(); ++i)
        deuxFois("symbole", [&] { w.DessinerSymbole(*s.ListS.Symbole(i), mdFantome); });
    for (int i = 0; i < s.ListF.Count(); ++i)
        deuxFois("fil", [&] { w.DessinerFilBus(*s.ListF.Fil(i), mdFantome); });
    for (int i = 0; i < s.ListE.Count(); ++i)
        deuxFois("entrée", [&] { w.DessinerEntreBus(*s.ListE.Entree(i), mdFantome); });
    for (int i = 0; i < s.ListJ.Count(); ++i)
        deuxFois("jonction", [&] { w.DessinerJonction(*s.ListJ.Jonction(i), mdFantome); });
    for (int i = 0; i < s.ListLa.Count(); ++i)
        deuxFois("label", [&] { w.DessinerLabel(*s.ListLa.Label(i), mdFantome, true); });
    for (int i = 0; i < s.ListT.Count(); ++i)
        deuxFois("texte", [&] { w.DessinerTexte(*s.ListT.Texte(i), mdFantome); });
    for (int i = 0; i < s.ListZt.Count(); ++i)
        deuxFois("zone", [&] { w.DessinerZoneTexte(*s.ListZt.Zone(i), mdFantome); });
    for (int i = 0; i < s.ListDst.Count(); ++i)
        deuxFois("dessin", [&] { w.DessinerDessinDst(*s.ListDst.Objet<TDessinDsT>(i), mdFantome); });
    for (int i = 0; i < s.ListDat.Count(); ++i)
        deuxFois("dessin avec texte", [&] { w.DessinerDessinDat(*s.ListDat.Objet<TDessinDaT>(i), mdFantome); });
    for (int i = 0; i < s.ListLo.Count(); ++i)
        deuxFois("image", [&] { w.DessinerLogo(*s.ListLo.LogoDR(i), mdFantome); });
}

TEST_F(Equivalence, RenduParMode)
{
    // A current arrow whose two points coincide draws nothing at all; a
    // voltage arrow still draws its zero-length line.
    TDessinDaT i(0);
    i.Tipe = flI;
    i.A1 = i.A2 = {1000, 1000};
    i.Text = "";
    auto e = Ecran([&] { fenetre->DessinerDessinDat(i, mdFantome); });
    EXPECT_TRUE(e.empty());
    i.Tipe = flV;
    e = Ecran([&] { fenetre->DessinerDessinDat(i, mdFantome); });
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].rfind("LineTo", 0), 0u);

    // A text turned by another angle than 0 or 90 keeps the canvas font.
    TTexte t(0, {1000, 1000}, "Biais", "", 0, TPolice{"courier", 500, 45, 0, 0});
    TCanvasEnregistreur c;
    c.Font.Name = "avant";
    c.Font.Height = 7;
    fenetre->DessinerSur(c, [&] { fenetre->DessinerTexte(t, mdNormal); });
    ASSERT_EQ(c.AppelsNommes("TextOut").size(), 1u);
    EXPECT_EQ(c.AppelsNommes("TextOut")[0].Font.Name, "avant");
    EXPECT_EQ(c.AppelsNommes("TextOut")[0].Font.Height, 7);

    // A field code shows the value for the visible sheet.
    TTexte champ(0, {1000, 1000}, "stocké", "", 0, TPolice{});
    champ.IsChamp = 0;
    TCanvasEnregistreur c2;
    fenetre->DessinerSur(c2, [&] { fenetre->DessinerTexte(champ, mdNormal); });
    ASSERT_EQ(c2.AppelsNommes("TextOut").size(), 1u);
    EXPECT_EQ(c2.AppelsNommes("TextOut")[0].Texte, "1");

    // Rules-check markers: green warnings, red errors, whatever the options.
    TVRE v(0, "Broche non reliée|U1", aver, {1000, 1000});
    TCanvasEnregistreur c3;
    fenetre->DessinerSur(c3, [&] { fenetre->DessinerVRE(v); });
    EXPECT_EQ(c3.AppelsNommes("Ellipse")[0].Pen.Color, 0x00FF00u);
    TVRE s(0, "Erreur", stop, {1000, 1000});
    TCanvasEnregistreur c4;
    fenetre->DessinerSur(c4, [&] { fenetre->DessinerVRE(s); });
    EXPECT_EQ(c4.AppelsNommes("Ellipse")[0].Pen.Color, 0x0000FFu);

    // At zoom 0.2 (Pas 1) wires and buses get pen width 0 and junctions radius 0.
    ASSERT_TRUE(fenetre->ChangerZoom(false, false, 0.2));
    TFilBus f({1000, 1000}, {2000, 1000}, fil, 0), b({1000, 1000}, {2000, 1000}, bus, 0);
    TCanvasEnregistreur c5;
    fenetre->DessinerSur(c5, [&] {
        fenetre->DessinerFilBus(f, mdNormal);
        fenetre->DessinerFilBus(b, mdNormal);
    });
    for (const auto& a : c5.AppelsNommes("LineTo"))
        EXPECT_EQ(a.Pen.Width, 0);
}
