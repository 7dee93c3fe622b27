// The view of a footprint window: the conversions, the pitch texts, the zoom
// steps and limits, the zoom window, the fit and the remembered views.
#include <QTest>

#include "Support.h"
#include "editing/Accrochage.h"
#include "editing/GrilleRegles.h"
#include "editing/PasZoom.h"
#include "platform/Conversions.h"
#include "primitives/widgets/Regle.h"

namespace {

class Vue : public essai::TestFenetreRZ {};

TEST_F(Vue, ConversionsALEchelleDuCircuit)
{
    TChild& w = Ouvrir("Riroreraz 0", mcNouveau);
    ASSERT_EQ(w.Zoom(), 1);
    EXPECT_EQ(w.Pas(), 10);
    w.ChangerAccro(1);
    ASSERT_EQ(w.Accro, 127);
    // 26 pixels are 660.4 units, or 5.2 steps of 127, giving 5 * 127 = 635. 30 pixels are exactly
    // 6 steps, 762.
    EXPECT_EQ(w.Grille(26, 0).X, 635);
    EXPECT_EQ(w.Grille(30, 0).X, 762);
    // The negative side is not the mirror of the positive one. -26 pixels are -5.2 steps; adding a
    // half and dropping the fraction gives -4, hence -508. In the same way -30 pixels give -5
    // steps, -635.
    EXPECT_EQ(w.Grille(-26, -30).X, -508) << "truncated toward zero";
    EXPECT_EQ(w.Grille(-26, -30).Y, -635);
    // With a third argument of 3 the current step of 127 does not apply: 660.4 becomes 660 instead
    // of 635.
    EXPECT_EQ(w.Grille(26, 30, 3), (TPoint{660, 762}));
    EXPECT_EQ(w.GrilleToScreen({254, 508}), (TPoint{10, 20}));
    // 200 * 10 / 254 = 7.87, rounded to 8. At zoom 8 the same length is 200 * 80 / 254 = 62.99,
    // rounded to 63.
    EXPECT_EQ(w.Conversion_100mm_ecran(200), 8);
    ASSERT_TRUE(w.ChangerZoom(8, false, false));
    EXPECT_EQ(w.Pas(), 80);
    EXPECT_EQ(w.Conversion_100mm_ecran(200), 63);
}

TEST_F(Vue, TextesEnPas)
{
    struct Cas {
        int32_t v;
        double accro;
        const char* texte;
    };
    // The snap step sets the denominator. 381 is one pitch plus 127: with a step of 127 that is
    // 1/2, while a step of 10 gives 254 / 10, about 25 parts, of which 12.7 round to 13. A
    // negative value carries its sign on both parts, and a zero fraction is left out.
    for (const Cas& c : {Cas{381, 127, "1+1/2 pas"}, Cas{-381, 127, "-1-1/2 pas"}, Cas{381, 10, "1+13/25 pas"},
                         Cas{254, 127, "1 pas"}, Cas{0, 254, "0 pas"}})
        EXPECT_EQ(TextePas(c.v, c.accro), c.texte) << c.v << " / " << c.accro;
}

TEST_F(Vue, EcartDeLaGrilleEtCroix)
{
    TChild& w = Ouvrir("Riroreraz 0", mcNouveau);
    w.ChangerGrille(6);
    const TGrilleRegles fine{w.Vue, w.PasGrille, w.Accro, 6, 800, 600, w.Unite, w.Origine};
    // A 64th of a pitch is 10 / 64 = 0.16 pixel, too fine to draw, so the minimum spacing takes
    // over.
    EXPECT_EQ(EcartGrille(fine), 2) << "1/64 pitch at zoom 1: the minimum of 2 pixels";
    ASSERT_TRUE(w.ChangerZoom(4, false, false));
    w.ChangerGrille(0);
    const TGrilleRegles grosse{w.Vue, w.PasGrille, w.Accro, 0, 800, 600, w.Unite, w.Origine};
    EXPECT_EQ(EcartGrille(grosse), 40);
    // From 30 pixels apart each node is a cross of four pixels without its centre.
    w.SB->SetPositionH(0);
    // With both scroll positions at 0, nodes fall on multiples of 40 pixels, so (40, 40) is a node
    // and its neighbours are arms of the cross.
    w.SB->SetPositionV(0);
    const QImage image = Rendu();
    const QRgb grille = qRgb(0x80, 0x80, 0x80), fond = qRgb(0xC0, 0xC0, 0xC0);
    EXPECT_EQ(image.pixel(41, 40), grille);
    EXPECT_EQ(image.pixel(40, 41), grille);
    EXPECT_EQ(image.pixel(40, 40), fond);
}

TEST_F(Vue, LegendesDeZoomEtLimites)
{
    EXPECT_EQ(TexteZoom(0.2), "x 0.2");
    EXPECT_EQ(TexteZoom(1), "x 1");
    EXPECT_EQ(TexteZoom(12), "x 12");
    TChild& w = Ouvrir("Riroreraz 0", mcNouveau);
    w.PositionSouris = [] { return QPoint(100, 100); };
    ASSERT_TRUE(w.ChangerZoom(8, true, true));
    // 8 is the last step for '+' and 0.2 the last for '-'. At either end the key leaves the zoom
    // alone and reports it in the status.
    w.FormKeyPress('+');
    EXPECT_EQ(w.Zoom(), 8);
    EXPECT_EQ(DernierStatut(), "Pas de zoom supérieur");
    ASSERT_TRUE(w.ChangerZoom(0.2, true, true));
    w.FormKeyPress('-');
    EXPECT_EQ(w.Zoom(), 0.2);
    EXPECT_EQ(DernierStatut(), "Pas de zoom inférieur");
    // The wheel goes on past the table, up to 300 and down to 0.1.
    Option.Souris.KZoom = 2;
    for (int i = 0; i < 12; ++i)
        w.FormMouseWheel(120, 100, 100);
    EXPECT_LE(w.Zoom(), 300);
    // The bounds fit a factor of 2 a notch: 0.2 doubled ten times is 204.8, and the next step
    // would pass 300. A refused step leaves the zoom as it is instead of clamping it to 300.
    EXPECT_GT(w.Zoom(), 150);
    EXPECT_EQ(DernierStatut(), "Limite de zoom atteinte");
    // The same status text ends both directions, so the upward one is cleared before the wheel
    // turns back.
    sink.appels.clear();
    for (int i = 0; i < 20; ++i)
        w.FormMouseWheel(-120, 100, 100);
    EXPECT_GE(w.Zoom(), 0.1);
    EXPECT_LT(w.Zoom(), 0.2);
    EXPECT_EQ(DernierStatut(), "Limite de zoom atteinte");
    EXPECT_EQ(cadre.zoom, w.Zoom()) << "the frame's caption follows";
}

TEST_F(Vue, UnClicDeLaFenetreDeZoomGrossitDe165EtCentre)
{
    TChild& w = Ouvrir(Copie("essai.cps"), mcOuvrir);
    ASSERT_TRUE(w.ChangerZoom(1, true, false));
    // Unscrolled at zoom 1, a viewport pixel converts to units by 254 / 10 alone, which the
    // computation of clic below relies on.
    w.SB->SetPositionH(0);
    w.SB->SetPositionV(0);
    w.BtnSB(301, 9);
    QTest::mouseClick(w.SB->viewport(), Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_NEAR(w.Zoom(), 1.65, 1e-9);
    const TPoint clic{platform::Round(400 * 254 / 10.0), platform::Round(300 * 254 / 10.0)};
    // The clicked point, (10160, 7620) in units, is converted back at the new zoom and must land
    // in the middle of the window. One pixel of tolerance covers the rounding.
    const TPoint centre = w.GrilleToScreen(clic);
    EXPECT_NEAR(centre.X, w.SB->ClientLargeur() / 2, 1);
    EXPECT_NEAR(centre.Y, w.SB->ClientHauteur() / 2, 1);
    EXPECT_EQ(w.Mode(), 9) << "the tool stays";
    // The current entry of the remembered views must follow the zoom, so a later return starts
    // from the right view.
    EXPECT_EQ(w.Vue.VP0.Zoom, w.Zoom());
}

TEST_F(Vue, UnRectangleDeZoomRemplitLaFenetre)
{
    TChild& w = Ouvrir(Copie("essai.cps"), mcOuvrir);
    ASSERT_TRUE(w.ChangerZoom(1, true, false));
    w.SB->SetPositionH(0);
    w.SB->SetPositionV(0);
    w.BtnSB(301, 9);
    QTest::mousePress(w.SB->viewport(), Qt::LeftButton, {}, QPoint(100, 100));
    QTest::mouseMove(w.SB->viewport(), QPoint(300, 250));
    // The drag refuses Esc: the rectangle ends with the release only.
    w.FormKeyDown(Qt::Key_Escape);
    EXPECT_EQ(w.Mode(), 9);
    // Esc during the drag gives a status message and keeps mode 9, so the release below still
    // completes the rectangle.
    EXPECT_EQ(DernierStatut(), "Terminer l'opération en cours");
    QTest::mouseRelease(w.SB->viewport(), Qt::LeftButton, {}, QPoint(300, 250));
    // The rectangle is 200 pixels wide, and its width sets the zoom here: the window's width
    // divided by 200.
    EXPECT_NEAR(w.Zoom(), w.SB->ClientLargeur() / 200.0, 1e-9);
    // The left edge, 100 pixels at zoom 1, is 2540 units. At the new zoom it must sit at the left
    // of the window, so the scroll position is that edge in pixels.
    EXPECT_EQ(w.SB->PositionH(), platform::Round(2540 * w.Zoom() * 10 / 254));
}

TEST_F(Vue, AjusterUneEmpreinteVideBipe)
{
    TChild& w = Ouvrir("Riroreraz 0", mcNouveau);
    // With nothing to measure there is no rectangle to fit, so the zoom stays at 1 and the status
    // says why.
    w.Btn_VueEntier();
    EXPECT_EQ(DernierStatut(), "Impossible de centrer le circuit");
    EXPECT_EQ(w.Zoom(), 1);
}

TEST_F(Vue, TroisRetoursApresUnAjustement)
{
    TChild& w = Ouvrir(Copie("essai.cps"), mcOuvrir);
    w.Btn_VueEntier();
    const double ajuste = w.Zoom();
    EXPECT_GT(ajuste, 4);
    w.Btn_VuePr();
    EXPECT_EQ(w.Zoom(), 1) << "the view of the window's creation";
    // The second return reaches another remembered view, also at zoom 1. The third finds none, and
    // the index stays at 2 instead of running on.
    w.Btn_VuePr();
    EXPECT_EQ(w.Zoom(), 1);
    sink.appels.clear();
    w.Btn_VuePr();
    EXPECT_EQ(DernierStatut(), "Plus de vue précédente");
    EXPECT_EQ(w.Vue.IndexVP, 2);
}

TEST_F(Vue, UniteEtPosition)
{
    TChild& w = Ouvrir("Riroreraz 0", mcNouveau);
    // Positions are shown relative to the origin, here (1016, 1016), so the offsets alone are
    // tested: 381 is one and a half pitches, -254 one pitch back.
    w.AfficherPosition({1016 + 381, 1016 - 254});
    EXPECT_EQ(cadre.posX, "1 pas") << "the fraction counts in snap steps: half a pitch of 254 rounds to none";
    w.ChangerAccro(1);
    w.AfficherPosition({1016 + 381, 1016 - 254});
    EXPECT_EQ(cadre.posX, "1+1/2 pas");
    EXPECT_EQ(cadre.posY, "-1 pas");
    w.ClickPPmenuRegle(1);
    w.AfficherPosition({1016 + 381, 1016});
    // 100 units make a millimetre, so 381 reads 3.81 mm; in centimetres 0.381 is cut to two
    // decimals.
    EXPECT_EQ(cadre.posX, "3.81 mm");
    w.ClickPPmenuRegle(2);
    w.AfficherPosition({1016 + 381, 1016});
    EXPECT_EQ(cadre.posX, "0.38 cm");
    w.ClickPPmenuRegle(4);
    EXPECT_FALSE(w.ReglesVisibles());
    // Choice 4 of the ruler menu hid the rulers, and the key 'r' brings them back.
    w.FormKeyPress('r');
    EXPECT_TRUE(w.ReglesVisibles());
}

} // namespace

namespace {

class Regles : public essai::TestFenetreRZ {};

// The labels a ruler shows, the empty ones left out.
std::vector<std::string> Etiquettes(const TCustomRegle& r)
{
    std::vector<std::string> e;
    for (const std::string& t : r.Texte)
        if (!t.empty())
            e.push_back(t);
    return e;
}

// The ruler cursors point where a click would place: the snapped point.
TEST_F(Regles, LesCurseursSuiventLePointAccroche)
{
    TChild& w = Ouvrir("Riroreraz 0", mcNouveau);
    // 'r' switches the rulers over, so it is pressed only when they are hidden.
    if (!w.ReglesVisibles()) w.FormKeyPress('r');
    ASSERT_TRUE(w.ReglesVisibles());
    w.SB->SetPositionH(0);
    w.SB->SetPositionV(0);
    w.ChangerAccro(1);
    ASSERT_EQ(w.Accro, 127);
    w.SBMouseMove(0, 126, 130);
    // 126 pixels are 3200.4 units, snapped to 25 * 127 = 3175, which is pixel 125. 130 pixels are
    // already on a step.
    const TPoint e = w.GrilleToScreen(w.Grille(126, 130));
    ASSERT_NE(e.X, 126) << "the mouse is off the snap grid";
    // The horizontal ruler also spans the vertical one, so its cursor is offset by that ruler's
    // width; the vertical cursor needs no offset.
    EXPECT_EQ(w.RH->Position(), e.X + w.RV->width());
    EXPECT_EQ(w.RV->Position(), e.Y);
}

TEST_F(Regles, EtiquettesSerreesUneSurSeizeOuUneSurHuit)
{
    TChild& w = Ouvrir("Riroreraz 0", mcNouveau, 400, 300);
    w.SB->SetPositionH(0);
    w.SB->SetPositionV(0);
    w.DessinerGrille(false, true);
    // Marks 10 pixels apart: only those 16 hundredths-multiples of a pitch from
    // the origin on the pitch (1016), every 8 pitches.
    EXPECT_EQ(Etiquettes(*w.RH), (std::vector<std::string>{"0", "8", "16", "24", "32"}));
    // The origin off the pitch: every 8th mark from the window's anchor.
    w.Origine = {1000, 1000};
    w.DessinerGrille(false, true);
    // The left edge is 1000 / 254 = 3.94 pitches before the origin, and each label is 8 pitches
    // further on.
    EXPECT_EQ(Etiquettes(*w.RH), (std::vector<std::string>{"-3.94", "4.06", "12.06", "20.06", "28.06", "36.06"}));
    // Marks more than 20 pixels apart are all labelled, here in mm.
    ASSERT_TRUE(w.ChangerZoom(4, false, false));
    w.SB->SetPositionH(0);
    w.ClickPPmenuRegle(1);
    const auto toutes = Etiquettes(*w.RH);
    ASSERT_GE(toutes.size(), 8u);
    // The origin at 1000 units is 10 mm from the left edge. The next mark is one pitch, 2.54 mm,
    // further: -7.46.
    EXPECT_EQ(toutes[0], "-10");
    EXPECT_EQ(toutes[1], "-7.46");
}

} // namespace
