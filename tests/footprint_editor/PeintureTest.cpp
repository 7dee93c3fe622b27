// The painting of a footprint window: what each drawing routine asks of the
// canvas, and the hand-made fixture of every kind of object at fit, zoom 1
// and zoom 8 against reference images.
//
// A deliberate change of the drawing is approved by running the tests with
// SUITE_APPROUVER_REFERENCES=1: the renders then replace the references.
#include "Support.h"
#include "layout/model/Pastille.h"
#include "platform/CanvasEnregistreur.h"
#include "primitives/Contour.h"
#include "support/CanvasInterrompu.h"
#include "support/CanvasCompteQt.h"
#include "support/ComparaisonImages.h"

namespace {

using platform::TCanvasEnregistreur;

class Peinture : public essai::TestFenetreRZ {
protected:
    // What the routine records at zoom 1 without scrolling.
    std::vector<platform::TAppelCanvas> Enregistrer(const std::function<void(TChild&)>& dessin)
    {
        TChild& w = *fenetre;
        TCanvasEnregistreur c;
        w.DessinerSur(c, [&] { dessin(w); });
        return c.Appels();
    }
    void Comparer(const QImage& rendu, const std::string& nom)
    {
        essai::ComparerImage(rendu, essai::Donnees(nom), "footprint_editor");
    }
};

TPastille Pastille(TPoint pos, uint8_t face, bool idem, TDimPastille cu, TDimPastille co, TDimPastille trou = {80, 80, 0})
{
    TPastille p;
    p.Pos = pos;
    p.Numero = 7;
    p.Face = face;
    p.FaceIdem = idem;
    p.DimCu = cu;
    p.DimCo = co;
    p.DimTP = trou;
    return p;
}

TEST_F(Peinture, CeQueChaqueRoutineDemandeAuCanvas)
{
    Ouvrir("Riroreraz 0", mcNouveau);
    // A round pad of 200 at zoom 1 is 8 pixels across.
    const TPastille ronde = Pastille({2540, 2540}, sfCuCo, true, {200, 200, fRonde}, {200, 200, fRonde});
    auto appels = Enregistrer([&](TChild& w) { w.DessinerPastille(ronde, mdNormal, false); });
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_EQ(appels[0].Decrire(), "RoundRect(96,96,104,104,8,8)");
    EXPECT_EQ(appels[0].Brush.Color, Option.Couleur[coPastille]);

    // Different shapes per face: the green copper shape, then the red component one over it.
    const TPastille deux = Pastille({2540, 2540}, sfCuCo, false, {200, 200, fCarre}, {300, 150, fEli});
    appels = Enregistrer([&](TChild& w) { w.DessinerPastille(deux, mdNormal, false); });
    ASSERT_EQ(appels.size(), 2u);
    EXPECT_EQ(appels[0].Nom, "Rectangle");
    EXPECT_EQ(appels[0].Brush.Color, 0x008000);
    EXPECT_EQ(appels[1].Nom, "Ellipse");
    EXPECT_EQ(appels[1].Brush.Color, 0x0000FF);

    // A shape-7 pad shows its hole at half size, at the pad's position.
    fenetre->MDIState.TrouP = true;
    const TPastille excentree = Pastille({2540, 2540}, sfCuCo, true, {500, 200, fExcReG}, {500, 200, fExcReG});
    appels = Enregistrer([&](TChild& w) { w.DessinerPastille(excentree, mdNormal, false); });
    ASSERT_EQ(appels.size(), 2u);
    EXPECT_EQ(appels[0].Decrire(), "Rectangle(98,96,118,104)") << "a tenth of the width left of the hole";
    EXPECT_EQ(appels[1].Decrire(), "RoundRect(99,99,101,101,2,2)");
    EXPECT_EQ(appels[1].Brush.Color, Option.Couleur[coFond]);

    // The window draws pad shapes through the one routine of the model.
    for (uint8_t forme = 0; forme <= 16; ++forme) {
        const TDimPastille d{254, 127, forme};
        const TPastille p = Pastille({1270, 1270}, sfCu, false, d, {});
        fenetre->MDIState.TrouP = false;
        const auto fenetreAppels = Enregistrer([&](TChild& w) { w.DessinerPastille(p, mdNormal, false); });
        TCanvasEnregistreur modele;
        DessinerFormePastille(modele, d, {50, 50}, 10);
        ASSERT_EQ(fenetreAppels.size(), modele.Appels().size()) << int(forme);
        for (size_t i = 0; i < modele.Appels().size(); ++i)
            EXPECT_EQ(fenetreAppels[i].Decrire(), modele.Appels()[i].Decrire()) << int(forme);
    }

    // A segment of style 6 is not drawn (it is still saved and hit).
    TContour s({0, 0}, {2540, 0});
    s.Style = static_cast<TStyloStyle>(6);
    appels = Enregistrer([&](TChild& w) { w.DessinerContour(s, mdNormal); });
    EXPECT_TRUE(appels.empty());
    s.Style = pSolid;
    appels = Enregistrer([&](TChild& w) { w.DessinerContour(s, mdNormal); });
    ASSERT_EQ(appels.size(), 1u);
    EXPECT_EQ(appels[0].Decrire(), "LineTo(0,0,100,0)");
}

TEST_F(Peinture, ToutesLesFormesCommeLesReferences)
{
    TChild& w = Ouvrir(Copie("toutes_formes.cps"), mcOuvrir, 800, 600);
    // The reference origin moved too.
    w.Origine = {762, 508};
    w.Btn_VueEntier();
    Comparer(Rendu(), "toutes_formes_ajuste.png");

    ASSERT_TRUE(w.ChangerZoom(1, true, false));
    w.SB->SetPositionH(0);
    w.SB->SetPositionV(0);
    w.MDIState.TrouP = true;
    Comparer(Rendu(), "toutes_formes_zoom1.png");

    ASSERT_TRUE(w.ChangerZoom(8, true, false));
    w.ZoomerSurCentre({1800, 1500});
    w.MDIState.NumP = false;
    w.ClickPPmenuRegle(1);
    Comparer(Rendu(), "toutes_formes_zoom8.png");
}

// In number a pad that later ones cover whole is left out, but a number
// wider than its pad still shows past the pad over it: it is written alone,
// and the picture is the one every pad and number drawn gives.
TEST_F(Peinture, EnNombreUnNumeroPlusLargeQueSaPastilleSeVoitPasseLaPastilleDessus)
{
    TChild& w = Ouvrir("Riroreraz 0", mcNouveau);
    w.MDIState.NumP = true;
    // At zoom 1 a round pad of 63 pixels whose number is some 170 wide,
    // under a square of 110 pixels.
    TPastille dessous = Pastille({5080, 5080}, sfCuCo, true, {1600, 1600, fRonde}, {1600, 1600, fRonde});
    dessous.Numero = 1234567;
    TPastille dessus = Pastille({5080, 5080}, sfCuCo, true, {2800, 2800, fCarre}, {2800, 2800, fCarre});
    dessus.Numero = 8;
    const std::vector<const TPastille*> pastilles{&dessous, &dessus};
    QImage image = essai::ImageBlanche(800, 600);
    essai::TCanvasCompteQt c(image);
    w.DessinerSur(c, [&] { w.DessinerPastilles(2, [&](int i) { return pastilles[static_cast<size_t>(i)]; }, mdNormal, true); });
    c.Finir();
    EXPECT_EQ(c.arrondis, 0);
    EXPECT_EQ(c.rectangles, 1);
    for (const char* chiffre : {"1", "2", "3", "4", "5", "6", "7", "8"})
        EXPECT_EQ(c.textes[chiffre], 1) << chiffre;

    QImage tout = essai::ImageBlanche(800, 600);
    essai::TCanvasCompteQt r(tout);
    w.DessinerSur(r, [&] {
        for (const TPastille* p : pastilles)
            w.DessinerPastille(*p, mdNormal, true);
    });
    r.Finir();
    EXPECT_EQ(r.arrondis, 1);
    EXPECT_EQ(image, tout);
}

TEST_F(Peinture, LaGrilleEnLignesEtLesReglesEnMm)
{
    TChild& w = Ouvrir(Copie("essai.cps"), mcOuvrir, 640, 480);
    w.Btn_VueEntier();
    w.MDIState.GrilleL = true;
    w.ChangerGrille(9);
    w.ClickPPmenuRegle(1);
    w.ClickPPmenuRegle(3);
    Comparer(w.grab().toImage(), "essai_lignes_mm.png");
}

} // namespace

// A request to end the program (a signal) that comes in the middle of the
// paint of a heavy footprint gives the paint up at its next object, whatever
// list it is drawing; with no request the whole footprint is drawn.
TEST_F(Peinture, UneDemandeDArretPendantLaPeintureLaLaisseAuProchainObjet)
{
    Ouvrir("Riroreraz 0", mcNouveau);
    platform::TCanvasEnregistreur vide;
    fenetre->SBPaint(vide);
    const size_t avant = vide.Appels().size();
    constexpr int n = 5000;
    TComposant& c = fenetre->Com0();
    for (int i = 0; i < n; ++i) {
        const TPoint a{100 * (i % 50), 100 * (i / 50 % 50)};
        c.LCo.Add(new TContour(a, {a.X + 200, a.Y + 300}));
        c.LPa.Add(new TPastille(Pastille(a, sfCuCo, true, {200, 200, fRonde}, {200, 200, fRonde})));
    }
    platform::TCanvasEnregistreur entier;
    fenetre->SBPaint(entier);
    ASSERT_GE(entier.Appels().size(), avant + 2 * n);
    // Stopped among the contours, then among the pads.
    for (const size_t apres : {avant + 100, avant + n + 100}) {
        SCOPED_TRACE(apres);
        essai::TCanvasInterrompu interrompu(apres);
        fenetre->SBPaint(interrompu);
        // The object under way is drawn whole: a pin is some twenty calls.
        EXPECT_LT(interrompu.Appels().size(), apres + 100);
    }
    EXPECT_FALSE(platform::InterruptionDemandee());
}
