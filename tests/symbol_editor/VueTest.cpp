// The view of a symbol window: snapping, the grid, the remembered views, the
// zoom window, the wheel at the limits and the labels of the rulers.
#include "Support.h"
#include "editing/PasZoom.h"
#include "editing/TamponDessin.h"
#include "platform/CanvasEnregistreur.h"
#include "primitives/widgets/Regle.h"

namespace {

class Vue : public essai::TestFenetreKG {
protected:
    TChild& Zoom(double z)
    {
        TChild& w = fenetre ? *fenetre : Ouvrir("Symbole 0", mcNouveau);
        EXPECT_TRUE(w.ChangerZoom(z, true, false));
        w.SB->SetPositionH(0);
        w.SB->SetPositionV(0);
        return w;
    }
};

TEST_F(Vue, AccrochageDesCoordonneesNegatives)
{
    TChild& w = Zoom(1);
    ASSERT_EQ(w.Accro, 100);
    // At zoom 1 a pixel is 0.2 mm: -0.7 mm is 3.5 pixels before the origin.
    struct Cas {
        double mm;
        int32_t attendu;
    };
    for (const Cas c : {Cas{-0.6, 0}, Cas{-1.6, -100}, Cas{0.4, 0}, Cas{0.6, 100}, Cas{1.6, 200}}) {
        const int32_t px = static_cast<int32_t>(c.mm * 5);
        EXPECT_EQ(w.Grille(px, 0).X, c.attendu) << c.mm;
    }
    // -0.7 mm and -1.6 mm exactly, at zoom 10 where a pixel is 0.02 mm.
    w.Vue.Zoom = 10;
    w.SB->SetPositionH(0);
    EXPECT_EQ(w.Grille(-35, 0).X, 0);
    EXPECT_EQ(w.Grille(-80, 0).X, -100);
    EXPECT_EQ(w.Grille(90, 0, 4).X, 0);
    EXPECT_EQ(w.Grille(110, 0, 4).X, 400);
}

TEST_F(Vue, LaGrilleDePointsPuisDeCroix)
{
    TChild& w = Zoom(0.1);
    auto pixels = [&] {
        platform::TCanvasEnregistreur c(800, 600);
        w.DessinerSur(c, [&] { w.DessinerGrille(true, false); });
        std::vector<int32_t> xs;
        for (const auto& a : c.Appels())
            if (a.Nom == "SetPixel" && a.Args[1] == c.Appels().front().Args[1])
                xs.push_back(a.Args[0]);
        return xs;
    };
    auto xs = pixels();
    ASSERT_GE(xs.size(), 3u);
    EXPECT_EQ(xs[1] - xs[0], 2) << "the grid pitch of 4 mm is 2 pixels at zoom 0.1 (at least 2)";
    Zoom(1.4);
    xs = pixels();
    EXPECT_EQ(xs[1] - xs[0], 28) << "single pixels below 30 pixels";
    Zoom(1.5);
    xs = pixels();
    // Crosses: the left and right pixels of each point share its row.
    ASSERT_GE(xs.size(), 4u);
    EXPECT_EQ(xs[1] - xs[0], 2);
    EXPECT_EQ(xs[2] - xs[0], 30);
}

TEST_F(Vue, TroisRetoursApresUnAjustement)
{
    TChild& w = Ouvrir(Copie("Essai/croix.kmg"));
    // The view before the fit: zoom x 2 at the corner. Then zoom 4, then the fit.
    w.ChoisirZoom(4);
    const double avant = w.Zoom();
    w.Btn_VueEntier();
    const double ajuste = w.Zoom();
    EXPECT_NE(ajuste, avant);
    w.Btn_VuePr();
    EXPECT_EQ(w.Zoom(), avant);
    w.Btn_VuePr();
    EXPECT_EQ(w.Zoom(), 2);
    sink.appels.clear();
    w.Btn_VuePr();
    EXPECT_EQ(DernierStatut(), "Plus de vue précédente");
    EXPECT_EQ(w.Zoom(), 2);
}

TEST_F(Vue, FenetreDeZoomEtRoulette)
{
    TChild& w = Zoom(1);
    Option.Souris.KZoom = 1.2;
    w.BtnSB(301, 5);
    // A window of 10 pixels (2 mm): the zoom times 1.5 x 1.2.
    w.Modes.SourisBas(ssGauche, 100, 100);
    w.Modes.SourisDeplacer(ssGauche, 110, 110);
    w.Modes.SourisHaut(ssGauche, 110, 110);
    EXPECT_DOUBLE_EQ(w.Zoom(), 1.8);
    EXPECT_EQ(w.Mode(), 5) << "the mode stays";
    // A window of 200 pixels at zoom 1.8: the client width over it.
    w.Modes.SourisBas(ssGauche, 0, 0);
    w.Modes.SourisDeplacer(ssGauche, 200, 150);
    w.Modes.SourisHaut(ssGauche, 200, 150);
    EXPECT_NEAR(w.Zoom(), 1.8 * w.SB->ClientLargeur() / 200.0, 1e-9);

    ASSERT_TRUE(w.ChangerZoom(300, true, false));
    sink.appels.clear();
    w.FormMouseWheel(120, 10, 10);
    EXPECT_EQ(w.Zoom(), 300);
    EXPECT_EQ(DernierStatut(), "Limite de zoom atteinte");
}

// Here the ruler cursors follow the mouse itself, snapped or not.
TEST_F(Vue, LesCurseursDesReglesSuiventLaSouris)
{
    TChild& w = Zoom(1);
    if (!w.ReglesVisibles()) w.AfficherCacherRegle();
    ASSERT_TRUE(w.ReglesVisibles());
    w.SBMouseMove(0, 126, 133);
    ASSERT_NE(w.GrilleToScreen(w.Grille(126, 133, 0)).X, 126) << "the mouse is off the snap grid";
    EXPECT_EQ(w.RH->Position(), 126 + w.RV->width());
    EXPECT_EQ(w.RV->Position(), 133);
}

TEST_F(Vue, EtiquettesDesRegles)
{
    TChild& w = Zoom(2);
    w.AfficherCacherRegle();
    auto etiquettes = [&] {
        w.DessinerGrille(false, true);
        return w.RH->Texte;
    };
    // At zoom 2 a 4 mm line is 40 pixels apart: every line labelled.
    auto t = etiquettes();
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[0], "-4");
    EXPECT_EQ(t[1], "0");
    EXPECT_EQ(t[2], "4");
    // At zoom 0.5, 10 pixels: the origin on the grid, every 16 mm from it.
    Zoom(0.5);
    t = etiquettes();
    EXPECT_EQ(t[0], "");
    EXPECT_EQ(t[1], "0");
    EXPECT_EQ(t[2], "");
    EXPECT_EQ(t[5], "16");
    // Off the grid: every fourth line from the first.
    w.Origine = {450, 400};
    t = etiquettes();
    EXPECT_EQ(t[0], "-4.5");
    EXPECT_EQ(t[1], "");
    EXPECT_EQ(t[4], "11.5");
    w.MPopupRegleClick(2);
    EXPECT_EQ(etiquettes()[0], "-0.45");
    w.ChangerUnite(0);
    w.AfficherPosition({1450, 400});
    EXPECT_EQ(cadre.posX, "10 mm");
    w.ChangerUnite(1);
    w.AfficherPosition({1460, 400});
    EXPECT_EQ(cadre.posX, "1.01 cm");
}

} // namespace
