// The tools that create objects, driven by mouse sequences on a window
// without a frame's bars; each result is read from the file the window writes.
#include <QScrollBar>

#include "SourisSupport.h"
#include "footprint_editor/Dial04.h"
#include "primitives/widgets/SaisieNombre.h"

using namespace essai;

namespace {

// Corners of a square 2540 on a side, in turn, so neighbours share a coordinate and A to C is the
// diagonal.
const TPoint A{2540, 2540}, B{5080, 2540}, C{5080, 5080}, D{2540, 5080};

class Outils : public TestSouris {};

// Each left click after the first closes one segment and starts the next from the same point: A,
// B, C give A-B and B-C. The stretch from C to the cursor at D is still pending when the right
// button comes and is dropped, hence two segments and not three.
TEST_F(Outils, ChaineDeContoursFinieParLeBoutonDroitGardeSonDernierSegment)
{
    TChild& w = Nouvelle();
    w.BtnSB(401, 1);
    Clic(A);
    Bouger(B);
    Clic(B);
    Bouger(C);
    Clic(C);
    Bouger(D);
    Clic(D, Qt::RightButton);
    // The click that ends the chain is used up by it and must not open the popup as well.
    EXPECT_EQ(cadre.menus, 0);
    // With no chain under way the right button opens the action popup.
    Clic(D, Qt::RightButton);
    EXPECT_EQ(cadre.menus, 1);
    const auto c = Sauve();
    ASSERT_EQ(c->LCo.Count(), 2);
    EXPECT_EQ(Segment(*c, 0)->A1, A);
    EXPECT_EQ(Segment(*c, 0)->A2, B);
    EXPECT_EQ(Segment(*c, 1)->A1, B);
    EXPECT_EQ(Segment(*c, 1)->A2, C);
    EXPECT_EQ(Segment(*c, 1)->Width, 20);
    EXPECT_EQ(Segment(*c, 1)->Style, pSolid);
}

// Ctrl clicks leave no chain open and no segment in the list, yet the document counts as modified.
// The flag is checked beforehand, so only the clicks can have set it.
TEST_F(Outils, ClicGaucheAvecCtrlNAjouteRienMaisModifieLeDocument)
{
    TChild& w = Nouvelle();
    w.BtnSB(401, 1);
    ASSERT_FALSE(w.Modifie());
    Clic(A, Qt::LeftButton, Qt::ControlModifier);
    Clic(B, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(w.Modifie());
    EXPECT_FALSE(w.OperationOuverte());
    EXPECT_EQ(w.Com0().LCo.Count(), 0);
}

// The corner count goes 1 (A), 1 (A again, refused), 2 (B), 2 (A, refused), 3 (C). F leaves the
// zone open at two corners and closes it at three, adding no corner of its own.
TEST_F(Outils, ContourFermeAnglesConfondusTroisPointsMinimumEtToucheF)
{
    TChild& w = Nouvelle();
    w.BtnSB(403, 4);
    Clic(A);
    Clic(A);
    EXPECT_EQ(DernierStatut(), "Les angles sont confondus");
    Clic(B);
    // Back on the first corner with two corners: the zone stays open.
    Clic(A);
    EXPECT_EQ(DernierStatut(), "Une zone se compose de 3 points minimum");
    EXPECT_TRUE(w.OperationOuverte());
    EXPECT_EQ(w.Com0().LZo.Count(), 0);
    QTest::keyClick(w.SB, Qt::Key_F);
    EXPECT_TRUE(w.OperationOuverte());
    Clic(C);
    QTest::keyClick(w.SB, Qt::Key_F);
    EXPECT_FALSE(w.OperationOuverte());
    // Elsewhere F does nothing, not even a beep.
    w.BtnSB(401, 1);
    const int bips = Bips();
    QTest::keyClick(w.SB, Qt::Key_F);
    EXPECT_EQ(Bips(), bips);
    const auto c = Sauve();
    ASSERT_EQ(c->LZo.Count(), 1);
    ASSERT_EQ(Zone(*c, 0)->Count(), 3);
    EXPECT_EQ(Zone(*c, 0)->GetPoint(2)->GetPoint(), C);
    EXPECT_EQ(Zone(*c, 0)->Color, 5);
}

TEST_F(Outils, LeCent_UniemeClicFermeUneZoneDeCentAnglesApresLAvertissement)
{
    TChild& w = Nouvelle();
    w.BtnSB(403, 4);
    // Ten rows of ten corners 254 apart, so no two coincide: i = 37 gives x = 2540 + 7 * 254 =
    // 4318 and y = 2540 + 3 * 254 = 3302.
    for (int i = 0; i < 100; ++i)
        Clic({2540 + (i % 10) * 254, 2540 + (i / 10) * 254});
    EXPECT_TRUE(w.OperationOuverte());
    // This 101st point lies off the grid, so a return to the first corner cannot explain the
    // closing. The point itself is not stored: the saved zone has 100.
    Clic({7620, 7620});
    EXPECT_FALSE(w.OperationOuverte());
    EXPECT_EQ(Messages(), std::vector<std::string>{"La zone comporte trop d'angles(100) max."});
    const auto c = Sauve();
    ASSERT_EQ(c->LZo.Count(), 1);
    EXPECT_EQ(Zone(*c, 0)->Count(), 100);
}

TEST_F(Outils, UnAutreBoutonAbandonneLaZone)
{
    TChild& w = Nouvelle();
    w.BtnSB(403, 4);
    Clic(A);
    Clic(B);
    Clic(C);
    // Three corners are enough to close a zone, but the right button throws them away, where it
    // would keep the finished segments of a contour chain.
    Clic(D, Qt::RightButton);
    EXPECT_FALSE(w.OperationOuverte());
    EXPECT_EQ(w.Com0().LZo.Count(), 0);
}

TEST_F(Outils, LArcPlaceTroisCopiesEtLeBoutonDroitTourneLaSuivante)
{
    TChild& w = Nouvelle();
    // Set before Btn_Arc, which runs the dialog: the fake frame rejects a dialog when there is no
    // handler.
    cadre.modal = [](QDialog& d) {
        auto& dlg = dynamic_cast<TDlg03&>(d);
        dlg.SN2->SetValeurI(90);
        dlg.OKClick();
        return dlg.result();
    };
    w.Btn_Arc();
    ASSERT_EQ(w.Mode(), 12);
    Bouger(A);
    Clic(A);
    Bouger(B);
    Clic(B);
    Clic(B, Qt::RightButton);
    Bouger(C);
    Clic(C);
    const auto c = Sauve();
    ASSERT_EQ(c->LAr.Count(), 3);
    EXPECT_EQ(Arc(*c, 0)->Pos, A);
    EXPECT_EQ(Arc(*c, 1)->Pos, B);
    EXPECT_EQ(Arc(*c, 2)->Pos, C);
    EXPECT_EQ(Arc(*c, 0)->Rayon, 1270);
    EXPECT_EQ(Arc(*c, 1)->Debut, 0);
    EXPECT_EQ(Arc(*c, 1)->Fin, 90);
    // The right click between B and C turned the arc by a quarter and placed nothing: 0 to 90
    // became 270 to 360, the end reading 360 and not 0. The copies already placed keep their
    // angles.
    EXPECT_EQ(Arc(*c, 2)->Debut, 270);
    EXPECT_EQ(Arc(*c, 2)->Fin, 360);
}

TEST_F(Outils, ArcAnnuleQuitteLOutil)
{
    TChild& w = Nouvelle();
    w.Btn_Arc();
    EXPECT_EQ(w.Mode(), 0);
    EXPECT_EQ(w.Com0().LAr.Count(), 0);
}

TEST_F(Outils, PastilleSurUnPointOccupeAvertitNAjouteRienEtLeNumeroNAvancePas)
{
    TChild& w = Nouvelle();
    w.Btn_PastillePrecedente();
    ASSERT_EQ(w.Mode(), 2);
    Bouger(A);
    Clic(A);
    Clic(A);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Il y a déjà une pastille ici !"});
    Bouger(B);
    Clic(B, Qt::RightButton);
    Clic(B);
    // NetPMax is the next number to give. The refused click on A used none up and the right click
    // at B placed no pad, so 1 and 2 are taken.
    EXPECT_EQ(w.NetPMax, 3);
    const auto c = Sauve();
    ASSERT_EQ(c->LPa.Count(), 2);
    EXPECT_EQ(c->GetPastille(0)->Numero, 1);
    EXPECT_EQ(c->GetPastille(1)->Numero, 2);
    EXPECT_EQ(c->GetPastille(1)->Pos, B);
    EXPECT_EQ(c->GetPastille(1)->DimCu.L, 200);
    EXPECT_EQ(c->GetPastille(1)->DimTP.L, 80);
}

TEST_F(Outils, RenumeroterDepuisLeNumeroDuDialogueEtRecommencerAuBoutonDroit)
{
    TChild& w = Nouvelle();
    for (TPoint p : {A, B, C}) {
        auto* pa = w.PastilleMem->Dupliquer();
        pa->Pos = p;
        w.Com0().LPa.Add(pa);
    }
    w.MDIState.NumP = false;
    cadre.modal = [](QDialog& d) {
        dynamic_cast<TDlg04&>(d).SN1->SetValeurI(7);
        return int(QDialog::Accepted);
    };
    w.BtnSB(604, 13);
    EXPECT_TRUE(w.MDIState.NumP);
    // Numbers follow the clicks and not the list: C takes 7, A takes 8. The right click leaves A
    // at 8 and sets the count back to 7 for B, so two pads may end with the same number.
    Clic(C);
    Clic(A);
    Clic(A, Qt::RightButton);
    Clic(B);
    Clic(D);
    EXPECT_EQ(DernierStatut(), "il n'y a pas de pastille ici");
    auto c = Sauve();
    EXPECT_EQ(c->GetPastille(0)->Numero, 8);
    EXPECT_EQ(c->GetPastille(1)->Numero, 7);
    EXPECT_EQ(c->GetPastille(2)->Numero, 7);

    // A cancelled dialog starts at 1.
    cadre.modal = nullptr;
    w.BtnSB(604, 13);
    Clic(B);
    Clic(C);
    c = Sauve();
    EXPECT_EQ(c->GetPastille(1)->Numero, 1);
    EXPECT_EQ(c->GetPastille(2)->Numero, 2);
}

TEST_F(Outils, InsertionDAngleCoupeLeSegmentEtTireLeNouvelAngle)
{
    TChild& w = Nouvelle();
    w.Com0().LCo.Add(new TContour(A, {7620, 2540}));
    w.BtnSB(404, 6);
    Clic(C);
    EXPECT_EQ(DernierStatut(), "il n'y a pas de contour ici");
    // B is the middle of the segment. Pressing there cuts it, and the drag carries the new corner
    // to C. The second half runs from the old end back to that corner, so both halves have C as
    // A2.
    Glisser(B, C);
    EXPECT_FALSE(w.OperationOuverte());
    const auto c = Sauve();
    ASSERT_EQ(c->LCo.Count(), 2);
    EXPECT_EQ(Segment(*c, 0)->A1, A);
    EXPECT_EQ(Segment(*c, 0)->A2, C);
    EXPECT_EQ(Segment(*c, 1)->A2, C);
    EXPECT_EQ(Segment(*c, 1)->A1, (TPoint{7620, 2540}));
}

// The footprint's origin and the window's are separate. After BtnSB(504, 10) the left button
// places the first and the right button the second; after BtnSB(501, 11) they swap.
TEST_F(Outils, LesDeuxOriginesSelonLeModeEtLeBouton)
{
    TChild& w = Nouvelle();
    w.BtnSB(504, 10);
    Clic(A);
    Clic(B, Qt::RightButton);
    EXPECT_EQ(w.Com0().Origine, A);
    EXPECT_EQ(w.Origine, B);
    w.BtnSB(501, 11);
    Clic(C);
    Clic(D, Qt::RightButton);
    EXPECT_EQ(w.Origine, C);
    EXPECT_EQ(Sauve()->Origine, D);
}

TEST_F(Outils, LaMainFaitDefilerSelonLeMouvementDeLaSouris)
{
    TChild& w = Nouvelle();
    w.BtnSB(305, 14);
    w.SB->SetPositionH(100);
    w.SB->SetPositionV(100);
    // The fourth argument stays empty in all three events, so the scroll follows the fifth. The
    // mouse goes 40 left and 20 down: 100 + 40 = 140 across, 100 - 20 = 80 down.
    Evenement(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {}, {300, 300});
    Evenement(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {}, {260, 320});
    Evenement(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {}, {260, 320});
    EXPECT_EQ(w.SB->PositionH(), 140);
    EXPECT_EQ(w.SB->PositionV(), 80);
}

TEST_F(Outils, IndicationsDesModes)
{
    TChild& w = Nouvelle();
    w.BtnSB(401, 1);
    EXPECT_EQ(DernierStatut(), "BG: Nouvel angle \\ BD: Terminer \\ ESC: Fin");
    w.Btn_PastillePrecedente();
    EXPECT_EQ(DernierStatut(), "BG: Placer \\ BD: Tourner de 90° \\ ESC: Fin");
    w.BtnSB(404, 6);
    EXPECT_EQ(DernierStatut(), "BG: Insérer \\ ESC: Fin");
    w.BtnSB(504, 10);
    EXPECT_EQ(DernierStatut(), "BG: Placer l'origine du composant \\ ESC: Fin");
    w.BtnSB(305, 14);
    EXPECT_EQ(DernierStatut(), "BG: Glisser \\ ESC: Fin");
    w.BtnSB(0, 0);
    Clic(A);
    EXPECT_EQ(DernierStatut(), "Bouton non actif actuellement");
}

TEST_F(Outils, MenuActionDecaleOuAuCurseur)
{
    TChild& w = Nouvelle();
    Option.Souris.Relacher = false;
    w.AfficherMenuPopup();
    EXPECT_FALSE(cadre.menuCurseur);
    EXPECT_EQ(cadre.menuPos, QCursor::pos() + QPoint(-50, -20));
    Option.Souris.Relacher = true;
    w.AfficherMenuPopup();
    EXPECT_TRUE(cadre.menuCurseur);
}

} // namespace

namespace {

// A ghost is drawn with an inverting pen: once the tool ends, the drawing
// area is as it was, and a pad placed for good shows where the ghost stood.
// With the holes shown, the ghost's hole is inverted like the rest of it,
// not painted over what lies beneath.
TEST_F(Outils, LeFantomeDeLaPastilleDisparaitSansTrace)
{
    for (const bool trous : {false, true}) {
        SCOPED_TRACE(trous ? "trous affichés" : "sans trous");
        TChild& w = Nouvelle();
        w.MDIState.TrouP = trous;
        w.Com0().LCo.Add(new TContour(A, C));
        const QImage avant = Rendu();
        w.Btn_PastillePrecedente();
        Bouger(A);
        Bouger(B);
        // Without this check a ghost that was never drawn would pass the comparison after Escape.
        EXPECT_NE(w.SB->Tampon(), avant);
        QTest::keyClick(w.SB, Qt::Key_Escape);
        EXPECT_EQ(w.Mode(), 0);
        EXPECT_EQ(w.SB->Tampon(), avant);
        w.BtnSB(401, 1);
        Clic(D);
        // The pending segment from D to B crosses the contour A-C at (3810, 3810), so removing it
        // must also bring back the pixels where they meet.
        Bouger(B);
        Bouger(C);
        QTest::keyClick(w.SB, Qt::Key_Escape);
        EXPECT_EQ(w.SB->Tampon(), avant);
    }
}

} // namespace
