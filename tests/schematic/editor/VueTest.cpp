// The view of the schematic window: snapping and conversion tables, the grid
// at three zooms, the ruler labels in millimetres and in reference cells, the
// secondary divisions, zoom captions and limits, the view memory, keys,
// sheets, the wheel and the position read-out.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWheelEvent>

#include "Support.h"
#include "editing/PasZoom.h"
#include "platform/BoiteMessage.h"
#include "primitives/Contour.h"
#include "primitives/widgets/Regle.h"

using namespace essai_dr;

namespace {

class Vue : public TestFenetre {
protected:
    TChild& Vide() { return Ouvrir("Schéma 0", mcNouveau); }
    void ZoomExact(TChild& w, double z, int32_t h = 0, int32_t v = 0)
    {
        ASSERT_TRUE(w.ChangerZoom(false, false, z));
        w.SB->SetPositionH(h);
        w.SB->SetPositionV(v);
        w.CalculerDimPageEcran();
    }
};

} // namespace

TEST_F(Vue, GrilleParGenre)
{
    TChild& w = Vide();
    ZoomExact(w, 1);
    // At zoom 1 a pixel is 20 units: pixel 10 is 200 units.
    struct Cas {
        int genre;
        int accro;
        int32_t x;
        int32_t attendu;
    };
    const Cas cas[] = {
        {0, 1, 10, 200}, {0, 1, 14, 200}, {0, 1, 15, 400}, {1, 1, 10, 400}, {1, 1, 9, 0}, {2, 1, 1, 0},
        {3, 1, 1, 20},   {0, 0, 9, 0},    {0, 0, 10, 400}, {9, 2, 3, 100},
    };
    for (const Cas& c : cas) {
        w.ChangerAccro(c.accro, false);
        EXPECT_EQ(w.Grille(c.x, 0, c.genre).X, c.attendu) << "genre " << c.genre << " x " << c.x;
    }
}

TEST_F(Vue, GrilleAuPas50ArrondiEtTroncature)
{
    TChild& w = Vide();
    // Zoom 5: a pixel is exactly 4 units; 0.1 unit steps through the scroll.
    ZoomExact(w, 50, 0, 0);
    w.ChangerAccro(3, false);
    // 1000 units is pixel 2500; 24.9 past 1000 stays, 25 goes up.
    ASSERT_DOUBLE_EQ(w.PasReal(), 250);
    EXPECT_EQ(w.Grille(2562, 0, 0).X, 1000); // 1024.8
    EXPECT_EQ(w.Grille(2563, 0, 0).X, 1050); // 1025.2
    // Left of the origin: the quotient is truncated toward zero before the
    // multiplication, so -24 goes to 0 and -26 too (trunc(-1/50 + ...)).
    w.SB->SetScroller(100000, 100000, 1);
    EXPECT_EQ(w.Grille(-60, 0, 0).X, 0);  // -24
    EXPECT_EQ(w.Grille(-70, 0, 0).X, 0);  // -28: trunc(-0.06) = 0
    EXPECT_EQ(w.Grille(-200, 0, 0).X, -50); // -80: trunc(-1.1) = -1
}

TEST_F(Vue, ConversionsEcran)
{
    TChild& w = Vide();
    ZoomExact(w, 1);
    EXPECT_EQ(w.Conversion_100mm_ecran(100), 5);
    EXPECT_EQ(w.Conversion_100mm_ecran(30), 2); // 1.5 -> 2 (half to even)
    EXPECT_EQ(w.Conversion_100mm_ecran(50), 2); // 2.5 -> 2
    EXPECT_EQ(w.Conversion_100mm_ecran(70), 4); // 3.5 -> 4
    EXPECT_EQ(w.GrilleToScreen({400, 800}), (TPoint{20, 40}));
    ZoomExact(w, 2, 30, 10);
    EXPECT_EQ(w.GrilleToScreen({400, 800}), (TPoint{10, 70}));
    EXPECT_EQ(w.Pas(), 10);
}

TEST_F(Vue, CaptionsEtLimitesDeZoom)
{
    EXPECT_EQ(TexteZoom(1), "x 1");
    EXPECT_EQ(TexteZoom(0.5), "x 0.5");
    EXPECT_EQ(TexteZoom(12.3), "x 12");
    TChild& w = Vide();
    ZoomExact(w, 1);
    for (double z : {0.09, 300.5}) {
        EXPECT_FALSE(w.ChangerZoom(true, false, z));
        EXPECT_DOUBLE_EQ(w.Zoom(), 1);
    }
    EXPECT_TRUE(StatutContient("Limite de zoom atteinte"));
    EXPECT_TRUE(w.ChangerZoom(true, false, 0.1));
    EXPECT_TRUE(w.ChangerZoom(true, false, 300));
}

TEST_F(Vue, GrilleDePointsATroisZooms)
{
    Option.Couleur[coGrille] = 0x0000FF;
    Option.Couleur[coFond] = 0xFFFFFF;
    TChild& w = Vide();
    w.AppliquerCouleurFond();
    auto rouge = [](const QImage& im, int x, int y) { return im.pixel(x, y) == qRgb(255, 0, 0); };

    // Zoom 1: single pixels every 20 pixels from the document origin.
    ZoomExact(w, 1, 0, 0);
    QImage im = Rendu();
    EXPECT_TRUE(rouge(im, 100, 100));
    EXPECT_TRUE(rouge(im, 120, 100));
    EXPECT_FALSE(rouge(im, 101, 100));
    EXPECT_FALSE(rouge(im, 110, 100));

    // Zoom 8: crosses without their centre every 160 pixels.
    ZoomExact(w, 8, 0, 0);
    im = Rendu();
    EXPECT_TRUE(rouge(im, 319, 480));
    EXPECT_TRUE(rouge(im, 321, 480));
    EXPECT_TRUE(rouge(im, 320, 479));
    EXPECT_FALSE(rouge(im, 320, 480));

    // Zoom 0.1: a spacing of 2 pixels (Pas is 0).
    ZoomExact(w, 0.1, 0, 0);
    EXPECT_EQ(w.Pas(), 0);
    im = Rendu();
    EXPECT_TRUE(rouge(im, 50, 50));
    EXPECT_TRUE(rouge(im, 52, 50));
    EXPECT_FALSE(rouge(im, 51, 50));
    // The grid covers the page and 8 mm, not the whole drawing area.
    EXPECT_FALSE(rouge(im, 600, 500));
}

TEST_F(Vue, ReglesEnMillimetresEtDivisions)
{
    Option.Regle = true;
    TChild& w = Vide();
    ZoomExact(w, 1, 0, 0);
    w.DessinerGrille(false, true);
    // e = 20 pixels: a label every fourth graduation, every 16 mm from the
    // origin (400); the first graduation is the document's 0, -4 mm.
    ASSERT_GE(w.RH->Texte.size(), 10u);
    EXPECT_EQ(w.RH->Texte[0], "");
    EXPECT_EQ(w.RH->Texte[1], "0");
    EXPECT_EQ(w.RH->Texte[4], "");
    EXPECT_EQ(w.RH->Texte[5], "16");
    EXPECT_EQ(w.RH->Texte[9], "32");
    EXPECT_EQ(w.RH->TexteZoneLibre(), "mm");
    const int divisions[4] = {1, 2, 4, 8};
    for (int i : {0, 1, 2, 3}) {
        w.ChangerAccro(i, true);
        EXPECT_EQ(w.RH->NbDivSec(), divisions[i]);
    }
    // Zoom 2: e = 40 > 20, every graduation labelled, in centimetres.
    ZoomExact(w, 2, 0, 0);
    w.ChangerUnite(uCm);
    EXPECT_EQ(w.RH->TexteZoneLibre(), "cm");
    EXPECT_EQ(w.RH->Texte[0], "-0.4");
    EXPECT_EQ(w.RH->Texte[1], "0");
    EXPECT_EQ(w.RH->Texte[2], "0.4");
}

TEST_F(Vue, ReglesEnCellulesDuCadre)
{
    Option.Regle = true;
    TChild& w = Vide();
    const TFolio& f = *w.Sch().FolioActif();
    ASSERT_GT(f.CH.DimA, 0);
    // The frame starts inside the view: cell 1 at the frame edge.
    ZoomExact(w, 1, 0, 0);
    w.ChangerUnite(uRe);
    ASSERT_FALSE(w.RH->Texte.empty());
    EXPECT_EQ(w.RH->Texte[0], f.CH.Repere == tLettre ? "A" : "1");
    EXPECT_EQ(w.RH->Decalage(), w.RV->width() + w.PageEcran.CadreHG.X);

    // Scrolled inside the frame by two and a half cells: the first whole cell shown is the fourth.
    const double k = f.CH.DimA * w.PasReal() / 100;
    const int32_t cadre = w.PageEcran.CadreHG.X;
    ZoomExact(w, 1, cadre + static_cast<int32_t>(2.5 * k), 0);
    w.DessinerGrille(false, true);
    ASSERT_FALSE(w.RH->Texte.empty());
    EXPECT_EQ(w.RH->Texte[0], f.CH.Repere == tLettre ? "D" : "4");

    // A ruler without cells has no labels.
    w.Sch().FolioActif()->CH.DimA = 0;
    w.DessinerGrille(false, true);
    EXPECT_TRUE(w.RH->Texte.empty());
}

TEST_F(Vue, VuesPrecedentesPuisPlusDeVue)
{
    TChild& w = Vide();
    TFolio& f = *w.Sch().FolioActif();
    // Three views remembered by three zooms of the frame's list.
    for (double z : {2.0, 4.0, 8.0})
        w.ChoisirZoom(z);
    EXPECT_DOUBLE_EQ(f.Vue.Act.Zoom, 8);
    std::vector<double> vus;
    for (int i = 0; i < 3; ++i) {
        w.Btn_VuePr();
        vus.push_back(w.Zoom());
    }
    EXPECT_EQ(vus, (std::vector<double>{4, 2, 1}));
    EXPECT_FALSE(StatutContient("Plus de vue précédente"));
    w.Btn_VuePr();
    EXPECT_TRUE(StatutContient("Plus de vue précédente"));
    EXPECT_EQ(f.Vue.Index, 3);
}

TEST_F(Vue, ZoomRefuseNeChangeNiLaVueNiLaMemoire)
{
    TChild& w = Vide();
    ZoomExact(w, 1, 40, 50);
    const TVueFolio avant = w.Sch().FolioActif()->Vue.Act;
    w.Zoomer(0, 1, 0, 1, 0); // a 1-unit box needs a zoom above 300
    EXPECT_DOUBLE_EQ(w.Zoom(), 1);
    EXPECT_EQ(w.SB->PositionH(), 40);
    EXPECT_EQ(w.Sch().FolioActif()->Vue.Act.Zoom, avant.Zoom);
    EXPECT_TRUE(StatutContient("Limite de zoom atteinte"));
}

TEST_F(Vue, TouchesEtFeuilles)
{
    const std::string chemin = Copie("plusieurs_folios.dr5");
    TChild& w = Ouvrir(chemin);
    const int n = w.Sch().ListFo.Count();
    ASSERT_EQ(n, 3);
    QTest::keyClick(w.SB, Qt::Key_9, Qt::NoModifier, '9');
    ASSERT_FALSE(boite.messages.empty());
    EXPECT_EQ(boite.messages.back().texte, "Ce folio n'existe pas.");
    QTest::keyClick(w.SB, Qt::Key_2);
    EXPECT_EQ(w.Sch().Dive.FActif, 1);
    EXPECT_EQ(cadre.folio, 1);
    // Pan2: left goes forward, right back, both wrapping round.
    w.Panel2Click(Qt::LeftButton);
    w.Panel2Click(Qt::LeftButton);
    EXPECT_EQ(w.Sch().Dive.FActif, 0);
    w.Panel2Click(Qt::RightButton);
    EXPECT_EQ(w.Sch().Dive.FActif, n - 1);
    QTest::keyClick(w.SB, Qt::Key_Q);
    EXPECT_TRUE(StatutContient("Touche non active"));
    // The arrows scroll by 5 mm.
    ZoomExact(w, 1, 100, 100);
    QTest::keyClick(w.SB, Qt::Key_Right);
    EXPECT_EQ(w.SB->PositionH(), 125);
    QTest::keyClick(w.SB, Qt::Key_Up);
    EXPECT_EQ(w.SB->PositionV(), 75);
}

TEST_F(Vue, LaLecturePositionSuitLaCelluleDAccrochage)
{
    TChild& w = Vide();
    ZoomExact(w, 1);
    w.SBMouseMove(0, 100, 100);
    const int avant = cadre.positions;
    // Pixel 100 is 2000 units, 16 mm from the origin at 400.
    EXPECT_EQ(cadre.posX, "16 mm");
    // Within the same 2 mm cell: neither the read-out nor the cursors move.
    const int32_t rh = w.RH->Position();
    w.SBMouseMove(0, 102, 101);
    EXPECT_EQ(cadre.positions, avant);
    EXPECT_EQ(w.RH->Position(), rh);
    w.SBMouseMove(0, 110, 100);
    EXPECT_EQ(cadre.positions, avant + 1);
    EXPECT_EQ(cadre.posX, "18 mm");
}

TEST_F(Vue, AvertissementsDeLaPosition)
{
    Option.Souris.Avertir = true;
    Option.Souris.Rouge = true;
    TChild& w = Vide();
    ZoomExact(w, 1);
    for (int zone : {0, 1, 2}) {
        Option.Souris.ActionAvertir = zone;
        // Left of the page on x, inside on y.
        w.AfficherPosition({0, 5000}, 2, true, w.PageEcran.A1.Y + 300);
        EXPECT_EQ(cadre.niveauX, 3) << zone;
        EXPECT_EQ(cadre.niveauY, 1) << zone;
    }
    // Between the page edge and the frame: each area gives its own answer;
    // an unknown area counts as inside.
    const TPageEcran& pe = w.PageEcran;
    ASSERT_LT(pe.A1.X + 1, pe.CadreHG.X);
    struct Cas {
        int zone;
        int32_t x;
        int niveau;
    };
    const int32_t y = pe.CadreHG.Y + 10;
    for (const Cas& c : {Cas{0, pe.A1.X + 1, 1}, Cas{2, pe.A1.X + 1, 3}, Cas{2, pe.CadreHG.X + 1, 1},
                         Cas{0, pe.A2.X + 1, 3}, Cas{3, 2, 1}}) {
        Option.Souris.ActionAvertir = c.zone;
        w.AfficherPosition({0, 0}, c.x, true, y);
        EXPECT_EQ(cadre.niveauX, c.niveau) << "zone " << c.zone << " x " << c.x;
        EXPECT_EQ(cadre.niveauY, 1) << "zone " << c.zone;
    }
    Option.Souris.ActionAvertir = 0;
    Option.Souris.Rouge = false;
    w.AfficherPosition({0, 0}, 2, true, 2);
    EXPECT_EQ(cadre.niveauX, 2);
    Option.Souris.Avertir = false;
    w.AfficherPosition({0, 0}, 2, true, 2);
    EXPECT_EQ(cadre.niveauX, 1);
}

TEST_F(Vue, RouletteZoomeAutourDeLaSourisOuDuCentre)
{
    TChild& w = Vide();
    ZoomExact(w, 1);
    Option.Souris.ActionWheel = 1;
    Option.Souris.KZoom = 2;
    Option.Souris.Zoom = false;
    w.FormMouseWheel(120, 10, 10);
    EXPECT_DOUBLE_EQ(w.Zoom(), 2);
    w.FormMouseWheel(-120, 10, 10);
    EXPECT_DOUBLE_EQ(w.Zoom(), 1);
    // Centred on the mouse: the point under the mouse goes to the centre.
    Option.Souris.Zoom = true;
    const TPoint p = w.Grille(300, 200, 2);
    w.FormMouseWheel(120, 300, 200);
    EXPECT_DOUBLE_EQ(w.Zoom(), 2);
    const TPoint c = w.GrilleToScreen(p);
    EXPECT_NEAR(c.X, w.SB->ClientLargeur() / 2, 1);
    EXPECT_NEAR(c.Y, w.SB->ClientHauteur() / 2, 1);
    Option.Souris.ActionWheel = 0;
    w.FormMouseWheel(120, 300, 200);
    EXPECT_DOUBLE_EQ(w.Zoom(), 2);
}

// The view and document keys, with the mouse over the drawing area where a
// key acts on its position.
TEST_F(Vue, TouchesDeVueEtDeDocument)
{
    TChild& w = Ouvrir(Copie("un_folio.dr5"));
    ASSERT_GT(w.Sch().ListS.Count(), 0);
    QWidget* v = w.SB->viewport();
    auto touche = [&](char c, QPoint souris = {100, 100}) {
        QCursor::setPos(v->mapToGlobal(souris));
        QTest::keyClick(v, c);
    };
    const int32_t lc = w.SB->ClientLargeur(), hc = w.SB->ClientHauteur();
    auto visible = [&](TPoint a, TPoint b) {
        const TPoint ea = w.GrilleToScreen(a), eb = w.GrilleToScreen(b);
        return ea.X >= 0 && ea.Y >= 0 && eb.X <= lc && eb.Y <= hc;
    };

    // + and -: the zoom steps, the centre kept without Souris.Zoom.
    Option.Souris.Zoom = false;
    ZoomExact(w, 1, 200, 200);
    const TPoint centre = w.Grille(lc / 2, hc / 2, 2);
    touche('+');
    EXPECT_DOUBLE_EQ(w.Zoom(), 2);
    EXPECT_NEAR(w.GrilleToScreen(centre).X, lc / 2, 3);
    EXPECT_NEAR(w.GrilleToScreen(centre).Y, hc / 2, 3);
    touche('-');
    EXPECT_DOUBLE_EQ(w.Zoom(), 1);
    // With Souris.Zoom the point under the mouse comes to the centre.
    Option.Souris.Zoom = true;
    const TPoint sous = w.Grille(100, 100, 2);
    touche('+');
    EXPECT_DOUBLE_EQ(w.Zoom(), 2);
    EXPECT_NEAR(w.GrilleToScreen(sous).X, lc / 2, 1);
    EXPECT_NEAR(w.GrilleToScreen(sous).Y, hc / 2, 1);
    // No step beyond the ends of the table.
    ZoomExact(w, 8);
    touche('+');
    EXPECT_DOUBLE_EQ(w.Zoom(), 8);
    EXPECT_TRUE(StatutContient("Pas de zoom supérieur"));
    ZoomExact(w, 0.2);
    touche('-');
    EXPECT_DOUBLE_EQ(w.Zoom(), 0.2);
    EXPECT_TRUE(StatutContient("Pas de zoom inférieur"));

    // / shows the whole page, * the whole drawing; both fill the window.
    ZoomExact(w, 8, 4000, 4000);
    touche('/');
    const TPageEcran& pe = w.PageEcran;
    EXPECT_TRUE(pe.A1.X >= 0 && pe.A1.Y >= 0 && pe.A2.X <= lc && pe.A2.Y <= hc);
    EXPECT_TRUE(w.PageEcran.Dim.X > lc * 3 / 4 || w.PageEcran.Dim.Y > hc * 3 / 4);
    ZoomExact(w, 8, 0, 0);
    touche('*');
    TTaille t;
    ASSERT_TRUE(w.Sch().CalculerTaille(t, Option.IgnorerD));
    EXPECT_TRUE(visible({t.Xmin, t.Ymin}, {t.Xmax, t.Ymax}));
    const TPoint a = w.GrilleToScreen({t.Xmin, t.Ymin}), b = w.GrilleToScreen({t.Xmax, t.Ymax});
    EXPECT_TRUE(b.X - a.X > lc * 3 / 4 || b.Y - a.Y > hc * 3 / 4);

    // E: the point under the mouse comes to the centre, the zoom stays.
    ZoomExact(w, 2, 1000, 1000);
    const TPoint e = w.Grille(150, 120, 2);
    touche('E', {150, 120});
    EXPECT_DOUBLE_EQ(w.Zoom(), 2);
    EXPECT_NEAR(w.GrilleToScreen(e).X, lc / 2, 1);
    EXPECT_NEAR(w.GrilleToScreen(e).Y, hc / 2, 1);

    // D: every symbol blue on Yes only, and the document marked.
    const TSymbole& s = *w.Sch().ListS.Symbole(0);
    ASSERT_GT(s.LCo.Count(), 0);
    const int32_t avant = s.LCo.Objet<TContour>(0)->Color;
    ASSERT_NE(avant, 8388608);
    boite.reponses = {platform::ReponseMessage::Non};
    touche('d');
    EXPECT_EQ(boite.messages.back().texte, "Modifier la couleur de TOUS les symboles ( bleu ) ?");
    EXPECT_EQ(s.LCo.Objet<TContour>(0)->Color, avant);
    EXPECT_FALSE(w.Modifie());
    boite.reponses = {platform::ReponseMessage::Oui};
    touche('D');
    EXPECT_EQ(s.LCo.Objet<TContour>(0)->Color, 8388608);
    EXPECT_TRUE(w.Modifie());

    // T: the counts of the whole document.
    touche('t');
    EXPECT_EQ(boite.messages.back().texte.rfind("Ce schéma contient:\n ( toutes les feuilles )\n\nSymbole: " +
                                                     std::to_string(w.Sch().ListS.Count()) + "\n",
                                                 0),
              0u)
        << boite.messages.back().texte;
}
