// The mode machine of the schematic window: hints, the middle button, the
// refusing modes, commands that end a tool first, the view tools, and the
// keys that change the document without a press.
#include "OutilsSupport.h"

#include "editing/Curseurs.h"
#include "platform/Conversions.h"
#include "schematic/editor/CadreMDI.h"
#include "schematic/editor/CurseursDR.h"

using namespace essai_dr;

namespace {

class Modes : public TestOutils {};

} // namespace

TEST_F(Modes, InfoModeLaisseDeCoteLesPartiesVides)
{
    FenetreVide();
    InfoMode("Nouvel angle", "Nouveau fil", "Fin");
    EXPECT_EQ(Statuts().back(), "BG: Nouvel angle \\ BD: Nouveau fil \\ ESC: Fin");
    InfoMode("Placer", "", "Fin");
    EXPECT_EQ(Statuts().back(), "BG: Placer \\ ESC: Fin");
    struct Cas {
        int tag, mode;
        const char* hint;
    };
    const Cas cas[] = {
        {402, 2, "BG: Placer \\ ESC: Fin"},
        {405, 4, "BG: Nouvel angle \\ BD: Nouveau bus \\ ESC: Fin"},
        {902, 12, "BG: Débuter/Terminer \\ BD: Annuler \\ ESC: Fin"},
        {201, 9, "BG: Zoomer \\ ESC: Fin"},
        {1102, 19, "BG: Placer l'origine \\ ESC: Fin"},
    };
    for (const Cas& c : cas) {
        fenetre->BtnSB(c.tag, c.mode);
        EXPECT_EQ(Statuts().back(), c.hint) << c.tag;
        EXPECT_EQ(fenetre->MDIStateTag(), c.tag);
    }
    ChargerCurseursDR();
    fenetre->BtnSB(201, 9);
    EXPECT_EQ(fenetre->SB->viewport()->cursor().shape(), Qt::BitmapCursor);
    fenetre->BtnSB(-1, 0);
    EXPECT_EQ(fenetre->SB->viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Modes, LeBoutonDuMilieuNeModifiePasLeDocument)
{
    TChild& w = FenetreResistance();
    for (int mode : {0, 1, 2, 26}) {
        w.BtnSB(-1, mode);
        const bool axe = TChild::AxeRouletteHorizontal;
        PresserPix(Pix({3000, 3000}), Qt::MiddleButton);
        RelacherPix(Pix({3000, 3000}), Qt::MiddleButton);
        EXPECT_FALSE(w.Modifie()) << mode;
        EXPECT_NE(TChild::AxeRouletteHorizontal, axe);
        EXPECT_EQ(w.Sch().ListJ.Count(), 0);
    }
    // With no tool the left press is refused and the right one opens the
    // popup: neither changes the document.
    w.BtnSB(-1, 0);
    PresserPix(Pix({3000, 3000}));
    EXPECT_EQ(Statuts().back(), "Bouton non actif actuellement");
    PresserPix(Pix({3000, 3000}), Qt::RightButton);
    EXPECT_EQ(cadre.menus, 1);
    // The info mode answers the same way.
    w.BtnSB(1100, 26);
    PresserPix(Pix({3000, 3000}), Qt::RightButton);
    EXPECT_EQ(cadre.menus, 2);
    EXPECT_FALSE(w.Modifie());
    // A press of a tool that edits the schematic marks it.
    w.BtnSB(400, 1);
    PresserPix(Pix({3000, 3000}));
    EXPECT_TRUE(w.Modifie());
}

TEST_F(Modes, RectangleDeZoomEnCoursRefuseLesCommandes)
{
    TChild& w = FenetreResistance();
    int polices = 0;
    w.ChoisirPolice = [&polices](TPolice&, const std::string&) {
        ++polices;
        return false;
    };
    w.BtnSB(201, 9);
    PresserPix({100, 100});
    BougerPix({200, 150}, Qt::LeftButton);
    Echap();
    EXPECT_EQ(Statuts().back(), "Terminer l'opération en cours");
    EXPECT_EQ(w.Mode(), 9);
    w.MenuModifierStyleChamp(1);
    EXPECT_EQ(polices, 0);
    EXPECT_EQ(Statuts().back(), "Terminer l'opération en cours");
    RelacherPix({200, 150});

    // A wire in progress is abandoned first, then the dialog opens.
    w.BtnSB(400, 1);
    Clic({1000, 4000});
    Bouger({1200, 4000});
    Bouger({3000, 4400});
    ASSERT_TRUE(w.SB->FantomeAffiche());
    w.MenuModifierStyleChamp(1);
    EXPECT_EQ(polices, 1);
    EXPECT_EQ(w.Mode(), 0);
    TamponCommeRepeint();
}

TEST_F(Modes, ZoomSurUneZone)
{
    TChild& w = FenetreResistance();
    Option.Souris.KZoom = 1.2;
    w.BtnSB(201, 9);
    // A click: zoom by KZoom x 1.5 around it.
    PresserPix({400, 300});
    RelacherPix({400, 300});
    EXPECT_NEAR(w.Zoom(), 2 * 1.2 * 1.5, 1e-9);
    EXPECT_EQ(w.Mode(), 9);

    // At zoom 2 a millimetre is 10 pixels: 40 pixels is a click, 50 zooms
    // onto the rectangle.
    Zoom2();
    PresserPix({100, 100});
    BougerPix({140, 200}, Qt::LeftButton);
    RelacherPix({140, 200});
    EXPECT_NEAR(w.Zoom(), 2 * 1.2 * 1.5, 1e-9);
    Zoom2();
    PresserPix({100, 100});
    BougerPix({150, 200}, Qt::LeftButton);
    RelacherPix({150, 200});
    EXPECT_NEAR(w.Zoom(), 2.0 * w.SB->ClientLargeur() / 50, 1e-9);
    TamponCommeRepeint();

    // Dragged upward the rectangle keeps the area's proportions.
    Zoom2();
    PresserPix({400, 400});
    BougerPix({600, 500}, Qt::LeftButton);
    BougerPix({600, 200}, Qt::LeftButton);
    const double rapport = double(w.SB->ClientHauteur()) / w.SB->ClientLargeur();
    EXPECT_EQ(w.ZoomB.X, 600);
    EXPECT_EQ(w.ZoomB.Y, 400 - platform::Round(200 * rapport));
    RelacherPix({600, 200});
    TamponCommeRepeint();
}

TEST_F(Modes, MainEtInformations)
{
    ChargerCurseursDR();
    TChild& w = FenetreResistance();
    w.SB->SetPositionH(200);
    w.BtnSB(205, 10);
    PresserPix({300, 300});
    EXPECT_EQ(w.SB->viewport()->cursor().shape(), Qt::OpenHandCursor);
    RelacherPix({300, 300});
    EXPECT_EQ(w.SB->viewport()->cursor().shape(), Qt::ArrowCursor);
    PresserPix({300, 300});
    BougerPix({250, 300}, Qt::LeftButton);
    RelacherPix({250, 300});
    EXPECT_EQ(w.SB->PositionH(), 250);

    Zoom2();
    Option.Sym.DetectS = false;
    w.BtnSB(1100, 26);
    // A pin's stroke inside the body's rectangle is told as a pin.
    Bouger({1800, 2000});
    EXPECT_EQ(Statuts().back().rfind("Broche: ", 0), 0u) << Statuts().back();
    Bouger({2000, 2000});
    EXPECT_EQ(Statuts().back().rfind("Symbole: R1", 0), 0u) << Statuts().back();
    Bouger({6000, 5000});
    EXPECT_EQ(Statuts().back(), "");
}

TEST_F(Modes, ToucheXSurligneLeReseauAuTraversDesFeuilles)
{
    TChild& w = FenetreVide();
    TSchema& s = w.Sch();
    s.ListF.Add(new TFilBus({1000, 1000}, {3000, 1000}, fil, 0));
    s.ListF.Add(new TFilBus({3000, 1000}, {3000, 3000}, fil, 0));
    s.ListF.Add(new TFilBus({5000, 5000}, {6000, 5000}, fil, 0));
    s.ListLa.Add(new TLabele({1000, 1000}, "N1", la_sim, 300));
    s.InsererUnFolio(1, "Feuille 2");
    s.ListF.Add(new TFilBus({1000, 2000}, {2000, 2000}, fil, 1));
    auto* l = new TLabele({2000, 2000}, "N1", la_sim, 300);
    l->Folio = 1;
    s.ListLa.Add(l);
    Touche(Qt::Key_X, QStringLiteral("x"), {2000, 1000});
    std::vector<TObject*> brille;
    for (int i = 0; i < w.LFilBrille.Count(); ++i)
        brille.push_back(w.LFilBrille.Items(i));
    EXPECT_EQ(brille, (std::vector<TObject*>{s.ListF.Fil(0), s.ListF.Fil(1), s.ListF.Fil(3)}));
    Touche(Qt::Key_B, QStringLiteral("b"), {2000, 1000});
    EXPECT_EQ(w.LFilBrille.Count(), 0);
}

TEST_F(Modes, ToucheJEtOMarquentLeDocument)
{
    TChild& w = FenetreResistance();
    w.Sch().ParamT.VerifOK = true;
    Touche(Qt::Key_J, QStringLiteral("j"), {5000, 5000});
    EXPECT_EQ(w.Sch().ListJ.Count(), 1);
    EXPECT_TRUE(w.Modifie());
    EXPECT_FALSE(w.Sch().ParamT.VerifOK);
    // A refused junction changes nothing.
    w.FichierPropre();
    Touche(Qt::Key_J, QStringLiteral("j"), {5000, 5000});
    EXPECT_FALSE(w.Modifie());
    Touche(Qt::Key_O, QStringLiteral("o"), {3000, 4000});
    EXPECT_EQ(w.Sch().Dive.Origine, (TPoint{3000, 4000}));
    EXPECT_TRUE(w.Modifie());
}
