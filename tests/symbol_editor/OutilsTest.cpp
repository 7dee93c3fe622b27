// The tools that create objects, driven by mouse sequences on a window
// without a frame's bars; each result is read from the file the window writes.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>

#include "SourisSupport.h"
#include "primitives/widgets/SaisieNombre.h"
#include "symbol_editor/Dial01.h"
#include "symbol_editor/Dial03.h"
#include "symbol_editor/dial05.h"
#include "symbol_editor/dial06.h"

using namespace essai;

namespace {

// Plays the creation tools of a symbol window with simulated presses, moves and keys, then checks
// the objects they leave. A test opens a window and picks a tool, either by BtnSB, whose second
// argument is the mode, or by a Btn_ method whose dialog is answered by cadre.modal. That answer
// stays installed until replaced, so it must be set before the call that opens the dialog. Clicks
// are given as document points, with A to D the corners of a square of side 1200. Results come
// from the live symbol, Sym(), or from the saved one, Sauve(), and the two can differ.
const TPoint A{1200, 1200}, B{2400, 1200}, C{2400, 2400}, D{1200, 2400};

class Outils : public TestSouris {};

TEST_F(Outils, ChaineDeContoursFinieParLeBoutonDroit)
{
    TChild& w = Nouvelle();
    w.BtnSB(400, 1);
    // Each left click ends one segment and starts the next at the same point, so clicks at A, B
    // and C give A-B and B-C. The piece from C towards D is only pending when the right button
    // comes, and it is dropped.
    Clic(A);
    Bouger(B);
    Clic(B);
    Bouger(C);
    Clic(C);
    Bouger(D);
    Clic(D, Qt::RightButton);
    // The right press that ends the chain is used up by it: no popup opens and the tool stays
    // selected, ready for another chain.
    EXPECT_EQ(cadre.menus, 0);
    EXPECT_EQ(w.Mode(), 1);
    // With no chain under way the right button opens the action popup.
    Clic(D, Qt::RightButton);
    EXPECT_EQ(cadre.menus, 1);
    const auto s = Sauve();
    ASSERT_EQ(s->LCo.Count(), 2);
    EXPECT_EQ(Segment(*s, 0)->A1, A);
    EXPECT_EQ(Segment(*s, 0)->A2, B);
    EXPECT_EQ(Segment(*s, 1)->A1, B);
    EXPECT_EQ(Segment(*s, 1)->A2, C);
    EXPECT_EQ(Segment(*s, 1)->Color, Option.Couleur[coContour]);
}

TEST_F(Outils, DeuxClicsAuMemeEndroitDonnentUnSegmentNulQueLaSauvegardeRetire)
{
    TChild& w = Nouvelle();
    w.BtnSB(400, 1);
    Clic(A);
    Clic(A);
    // The live symbol does hold the null segment A-A; only the saved form lacks it, which is why
    // both are counted.
    EXPECT_EQ(w.Sym().LCo.Count(), 1);
    const auto s = Sauve();
    EXPECT_EQ(s->LCo.Count(), 0);
}

TEST_F(Outils, ContourFermeSurSonPremierAngleEtToucheF)
{
    TChild& w = Nouvelle();
    w.BtnSB(402, 2);
    // The second click on A repeats the last corner and is refused. After B, a click on A would
    // close a zone of two corners, so it is refused too but leaves the contour open. Only after C
    // does A close it.
    Clic(A);
    Clic(A);
    EXPECT_EQ(DernierStatut(), "Les angles sont confondus");
    Clic(B);
    Clic(A);
    EXPECT_EQ(DernierStatut(), "Une zone se compose de 3 points minimum");
    EXPECT_TRUE(w.OperationOuverte());
    Clic(C);
    Clic(A);
    EXPECT_FALSE(w.OperationOuverte());
    // Key F closes the next one.
    Clic(D);
    Clic({D.X + 800, D.Y});
    Clic({D.X + 800, D.Y + 800});
    // F closes without going back to the first corner, so the three clicked corners are the whole
    // zone.
    QTest::keyClick(w.SB, Qt::Key_F);
    EXPECT_FALSE(w.OperationOuverte());
    // A right press abandons a contour under way.
    Clic(A);
    Clic(B);
    Clic(C, Qt::RightButton);
    EXPECT_FALSE(w.OperationOuverte());
    const auto s = Sauve();
    // Two zones, not three: the abandoned contour leaves nothing.
    ASSERT_EQ(s->LZo.Count(), 2);
    // Neither the refused clicks nor the closing click add a corner, so six clicks give three.
    EXPECT_EQ(Zone(*s, 0)->Count(), 3);
    EXPECT_EQ(Zone(*s, 1)->Count(), 3);
}

TEST_F(Outils, LeCentUniemeClicFermeLeContourAvecUnAvertissement)
{
    TChild& w = Nouvelle();
    w.BtnSB(402, 2);
    // The points form ten columns, with odd columns 100 lower: i = 0 gives (400,400), i = 1
    // (600,500), i = 11 (600,700). No two coincide, so no click is refused as a repeat or closes
    // the contour early.
    for (int i = 0; i < 100; ++i)
        Clic({400 + (i % 10) * 200, 400 + (i / 10) * 200 + (i % 2) * 100});
    EXPECT_TRUE(w.OperationOuverte());
    EXPECT_TRUE(Messages().empty());
    // The hundredth corner is still accepted silently. This click closes the zone instead of
    // adding a corner, so (4000,4000) is not in it and the saved count stays 100.
    Clic({4000, 4000});
    EXPECT_FALSE(w.OperationOuverte());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "La zone comporte trop d'angles(100) max.");
    const auto s = Sauve();
    ASSERT_EQ(s->LZo.Count(), 1);
    EXPECT_EQ(Zone(*s, 0)->Count(), 100);
}

TEST_F(Outils, ArcsPlacesTournesEtAnnules)
{
    TChild& w = Nouvelle();
    cadre.modal = [](QDialog& d) {
        // The cast to a reference throws if another dialog is opened, so a wrong dialog is never
        // answered by mistake.
        auto& dlg = dynamic_cast<TDlg03&>(d);
        dlg.SN2->SetValeurI(90);
        dlg.OKClick();
        return d.result();
    };
    w.Btn_Arc();
    EXPECT_EQ(w.Mode(), 10);
    Bouger(A);
    Clic(A);
    // Turns the ghost that follows the mouse, not the arc already placed: the first arc keeps 0 to
    // 90 and only the second is turned. A second arc on the same point is accepted, unlike a pin.
    Clic(A, Qt::RightButton);
    Clic(A);
    // Refusing the dialog also leaves the tool, taking the mode from 10 to 0.
    cadre.modal = [](QDialog&) { return int(QDialog::Rejected); };
    w.Btn_Arc();
    EXPECT_EQ(w.Mode(), 0);
    const auto s = Sauve();
    ASSERT_EQ(s->LAr.Count(), 2);
    EXPECT_EQ(Arc(*s, 0)->Pos, A);
    EXPECT_EQ(Arc(*s, 0)->Rayon, 500);
    EXPECT_EQ(Arc(*s, 0)->Debut, 0);
    EXPECT_EQ(Arc(*s, 0)->Fin, 90);
    // A quarter turn clockwise on screen.
    EXPECT_EQ(Arc(*s, 1)->Debut, 270);
    // The end is kept above the start: 90 less a quarter turn is 0, stored as 360 to go with the
    // start at 270.
    EXPECT_EQ(Arc(*s, 1)->Fin, 360);
}

class Broches : public TestSouris {
protected:
    // The pin dialog answered OK after `regler`.
    void Placer(TChild& w, std::function<void(TDlg01&)> regler = {})
    {
        // `regler` is captured by value because the lambda stays in cadre.modal after Placer has
        // returned.
        cadre.modal = [regler](QDialog& d) {
            auto& dlg = dynamic_cast<TDlg01&>(d);
            if (regler)
                regler(dlg);
            // OK comes after the adjustments, so the dialog reads the changed fields; without
            // `regler` its own defaults are taken.
            dlg.OKClick();
            return d.result();
        };
        w.Btn_Broche();
    }
};

TEST_F(Broches, NumerosSuivantsBrocheRefuseeEtNumeroNonEntier)
{
    TChild& w = Nouvelle();
    Placer(w);
    EXPECT_EQ(w.Mode(), 9);
    Bouger(A);
    Clic(A);
    Bouger(B);
    Clic(B);
    // On an existing connection point.
    Clic(A);
    // The refused click adds no pin and uses up no number: the next pin placed is numbered 3, not
    // 4.
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Il y a déjà une broche ici !");
    EXPECT_EQ(w.Sym().LBr.Count(), 2);
    // A number that is no integer keeps the counter.
    Placer(w, [](TDlg01& d) { d.Num.Edit->setText("X"); });
    Clic(C);
    // A number that is one sets it.
    Placer(w, [](TDlg01& d) { d.Num.Edit->setText("10"); });
    Clic(D);
    const auto s = Sauve();
    ASSERT_EQ(s->LBr.Count(), 4);
    EXPECT_EQ(s->Broche(0)->Num, "1");
    EXPECT_EQ(s->Broche(1)->Num, "2");
    // "X" is not carried to the pin either, which takes the counter's next value.
    EXPECT_EQ(s->Broche(2)->Num, "3");
    EXPECT_EQ(s->Broche(3)->Num, "10");
    EXPECT_EQ(s->Broche(0)->Sens, gauche);
    EXPECT_EQ(s->Broche(0)->Long, 400);
    EXPECT_EQ(s->Broche(0)->Nom, "Nom");
    EXPECT_EQ(s->Broche(0)->PoliceNum.Color, Option.Couleur[coNumBroche]);
}

TEST_F(Broches, QuatreClicsDroitsRamenentLeFantome)
{
    TChild& w = Nouvelle();
    Placer(w);
    Bouger(A);
    // Taken with the ghost at A before any turn, as the picture that four quarter turns must give
    // back.
    const QImage avant = Rendu();
    uint8_t sens[4];
    for (int i = 0; i < 4; ++i) {
        Clic(A, Qt::RightButton);
        // Broche1 is the pin shown as the ghost; its direction is read after each click to check
        // the order of the turns as well as their end.
        sens[i] = w.Broche1->Sens;
    }
    EXPECT_EQ(sens[0], haut);
    EXPECT_EQ(sens[1], droite);
    EXPECT_EQ(sens[2], bas);
    EXPECT_EQ(sens[3], gauche);
    // The whole picture is compared, so the pin's texts must come back to their places along with
    // its direction.
    EXPECT_EQ(Rendu(), avant);
    // A pin placed under its ghost is drawn as it is once the ghost leaves.
    Clic(A);
    Bouger(B);
    Bouger(C);
    // Two moves were made, so the ghost has left the placed pin and has then been redrawn
    // elsewhere. The copy keeps this state apart from the drawing that Rendu() makes next.
    const QImage place = w.SB->Tampon().copy();
    EXPECT_EQ(Rendu(), place);
    cadre.modal = [](QDialog&) { return int(QDialog::Rejected); };
    w.Btn_Broche();
    EXPECT_EQ(w.Mode(), 0);
}

TEST_F(Broches, AppliquerLesPolicesAToutesLesBroches)
{
    TChild& w = Nouvelle();
    Placer(w);
    Clic(A);
    Clic(B);
    // No click follows this dialog: its OK alone changes the two pins already placed. The height
    // typed as 2.5 is stored as 250.
    Placer(w, [](TDlg01& d) {
        d.Nom.SN->SetValeurR(2.5);
        d.CB_Nom->setChecked(true);
    });
    const auto s = Sauve();
    ASSERT_EQ(s->LBr.Count(), 2);
    EXPECT_EQ(s->Broche(0)->PoliceNom.Haut, 250);
    EXPECT_EQ(s->Broche(1)->PoliceNom.Haut, 250);
    // Only the box for names was ticked, so the fonts of the numbers must not follow.
    EXPECT_NE(s->Broche(1)->PoliceNum.Haut, 250);
}

// The repeat key after two pins of orientation `sens` with these numbers and names.
struct CasRepetition {
    const char* num1;
    const char* nom1;
    const char* num2;
    const char* nom2;
    bool possible;
    // What the two pins added by two presses of R must carry, in order; left empty when the repeat
    // is refused.
    std::vector<std::string> nums, noms;
};

TEST_F(Broches, ToucheRRepeteLaDerniereBroche)
{
    // The step between the two pins is carried on: A1 then A3 gives A5 and A7, and D0 then D1
    // gives D2 and D3. Names without a number, such as CLK and RST, repeat the last one. Numbers 1
    // and B2 have different prefixes, so no step can be found and the key is refused.
    const CasRepetition cas[] = {
        {"A1", "D0", "A3", "D1", true, {"A5", "A7"}, {"D2", "D3"}},
        {"1", "CLK", "3", "RST", true, {"5", "7"}, {"RST", "RST"}},
        {"1", "X", "B2", "Y", false, {}, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.num2);
        TChild& w = Nouvelle();
        for (auto [num, nom, y] : {std::tuple{c.num1, c.nom1, 400}, std::tuple{c.num2, c.nom2, 800}}) {
            auto* b = new TBroche;
            b->Sens = droite;
            b->Long = 400;
            b->Pos = {2000, y};
            b->Num = num;
            b->Nom = nom;
            w.Sym().LBr.Add(b);
            // The pins are put in the list by hand, so the window has to be told of each one, in
            // order; R goes on from the last two.
            w.BrochePlacee(*b);
        }
        // Beeps are counted from here, so that the two refused presses show up as a difference of
        // two.
        const int bips = Bips();
        // A fixed mouse position keeps the result independent of where the real pointer is.
        w.PositionSouris = [] { return QPoint(0, 0); };
        QTest::keyClick(w.SB, Qt::Key_R);
        QTest::keyClick(w.SB, Qt::Key_R);
        if (!c.possible) {
            EXPECT_EQ(DernierStatut(), "Placement automatique impossible");
            EXPECT_EQ(Bips(), bips + 2);
            EXPECT_EQ(w.Sym().LBr.Count(), 2);
            // The expected lists are empty in this case, so indexing them below would run past
            // their end.
            continue;
        }
        ASSERT_EQ(w.Sym().LBr.Count(), 4);
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(w.Sym().Broche(2 + i)->Num, c.nums[i]);
            EXPECT_EQ(w.Sym().Broche(2 + i)->Nom, c.noms[i]);
            // The distance is repeated as well: from y = 400 and 800 the next pins fall at 1200
            // and 1600, with x unchanged.
            EXPECT_EQ(w.Sym().Broche(2 + i)->Pos, (TPoint{2000, 1200 + 400 * i}));
        }
    }
}

TEST_F(Outils, MiniDessinsTexteEtPictogramme)
{
    TChild& w = Nouvelle();
    cadre.modal = [](QDialog& d) {
        auto& dlg = dynamic_cast<TDlg05&>(d);
        dlg.Edit1->setText("Hz");
        dlg.OKClick();
        return d.result();
    };
    w.Btn_MiniD();
    EXPECT_EQ(w.Mode(), 16);
    Bouger(A);
    Clic(A);
    // A right press ends the tool without releasing the button.
    const int releves = cadre.releves;
    // This ends the tool itself, so no third drawing is placed and the count in the file stays at
    // two.
    Clic(A, Qt::RightButton);
    EXPECT_EQ(w.Mode(), 0);
    EXPECT_EQ(cadre.releves, releves);
    cadre.modal = [](QDialog& d) {
        auto& dlg = dynamic_cast<TDlg05&>(d);
        // Chooses a pictogram instead of a text; entry 8 of the list is the one stored as
        // mdInfini.
        dlg.RB1->setChecked(true);
        dlg.CB1->setCurrentIndex(8);
        dlg.SN1->SetValeurI(5);
        dlg.OKClick();
        return d.result();
    };
    w.Btn_MiniD();
    Bouger(B);
    Clic(B);
    const auto s = Sauve();
    ASSERT_EQ(s->LMd.Count(), 2);
    EXPECT_EQ(Mini(*s, 0)->Dessin, mdTexte);
    EXPECT_EQ(Mini(*s, 0)->Text, "Hz");
    EXPECT_EQ(Mini(*s, 0)->Pos, A);
    EXPECT_EQ(Mini(*s, 0)->Taille.Y, 400);
    // The width of a text depends on the font, so it is only required to be positive, whereas the
    // pictogram's size is checked exactly.
    EXPECT_GT(Mini(*s, 0)->Taille.X, 0);
    EXPECT_EQ(Mini(*s, 1)->Dessin, mdInfini);
    EXPECT_EQ(Mini(*s, 1)->Taille, (TPoint{1600, 500}));
    EXPECT_EQ(Mini(*s, 1)->Pos, B);
}

TEST_F(Outils, LesTroisOriginesParBoutonEtMode)
{
    TChild& w = Nouvelle();
    w.BtnSB(603, 6);
    Clic(A);
    Clic(B, Qt::RightButton);
    // In mode 6 the left button sets the window's origin and the right one the symbol's. Mode 7
    // swaps the two, and in mode 8 the right button only opens the popup, leaving the table where
    // it was.
    EXPECT_EQ(w.Origine, A);
    EXPECT_EQ(w.Sym().Origine, B);
    w.BtnSB(602, 7);
    Clic(C);
    Clic(D, Qt::RightButton);
    EXPECT_EQ(w.Sym().Origine, C);
    EXPECT_EQ(w.Origine, D);
    EXPECT_EQ(w.Mode(), 7);
    w.BtnSB(604, 8);
    Clic(B);
    EXPECT_EQ(w.Sym().RefCroise.Tableau.Pos, B);
    Clic(A, Qt::RightButton);
    EXPECT_EQ(cadre.menus, 1);
    EXPECT_EQ(w.Sym().RefCroise.Tableau.Pos, B);
}

TEST_F(Outils, RenumerotationMonteDescendEtRepart)
{
    TChild& w = Nouvelle();
    // All pins start at "0", a number the tool does not give here, so a pin it has missed would
    // show.
    for (TPoint p : {A, B, C}) {
        auto* b = new TBroche;
        b->Sens = gauche;
        b->Long = 400;
        b->Pos = p;
        b->Num = "0";
        w.Sym().LBr.Add(b);
    }
    cadre.modal = [](QDialog& d) {
        auto& dlg = dynamic_cast<TDlg06&>(d);
        dlg.SN1->SetValeurI(5);
        dlg.OKClick();
        return d.result();
    };
    w.BtnSB(810, 11);
    // Trace from 5: A takes 5 and B takes 6. The right click on the third pin gives it 7 and then
    // counts down, so the next right click gives A 6.
    Clic(A);
    Clic(B);
    EXPECT_EQ(w.Sym().Broche(0)->Num, "5");
    EXPECT_EQ(w.Sym().Broche(1)->Num, "6");
    // On the body of the third pin, the right button numbers and goes down.
    Clic({C.X + 200, C.Y}, Qt::RightButton);
    EXPECT_EQ(w.Sym().Broche(2)->Num, "7");
    Clic(A, Qt::RightButton);
    EXPECT_EQ(w.Sym().Broche(0)->Num, "6");
    // Away from any pin: a beep, and the right button starts again.
    Clic(D);
    EXPECT_EQ(DernierStatut(), "il n'y a pas de broche ici");
    Clic(D, Qt::RightButton);
    Clic(B);
    EXPECT_EQ(w.Sym().Broche(1)->Num, "5");
    // Cancelled, the start number is 1.
    cadre.modal = [](QDialog&) { return int(QDialog::Rejected); };
    // Cancelling does not prevent the tool from starting: the click on C still numbers its pin.
    w.BtnSB(810, 11);
    Clic(C);
    EXPECT_EQ(w.Sym().Broche(2)->Num, "1");
}

TEST_F(Outils, LaMainFaitGlisserLaVue)
{
    // A small window at zoom 8 leaves the drawing larger than the view, so that both scroll bars
    // have room to move.
    TChild& w = Ouvrir((env.home / "main.kmg").string(), mcNouveau, 300, 200);
    w.ChoisirZoom(8);
    w.SB->SetPositionH(200);
    w.SB->SetPositionV(200);
    w.BtnSB(305, 18);
    // These positions are pixels of the view, not document points. The drawing follows the hand,
    // so the scroll positions go the opposite way: moving by (-30,-40) takes them from (200,200)
    // to (230,240).
    Evenement(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {}, {100, 100});
    // As in Qt's own move events, no button caused the event, while the left one is reported as
    // held.
    Evenement(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {}, {70, 60});
    Evenement(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {}, {70, 60});
    EXPECT_EQ(w.SB->PositionH(), 230);
    EXPECT_EQ(w.SB->PositionV(), 240);
    Clic(A, Qt::RightButton);
    EXPECT_EQ(cadre.menus, 1);
}

// What each tool leaves in the drawing buffer, once its operation is over,
// is what a full repaint shows: no ghost left, nothing inverted.
TEST_F(Outils, LeTamponEgaleUnDessinCompletApresChaqueOutil)
{
    TChild& w = Nouvelle();
    auto verifier = [&](const char* quoi) {
        // Escape ends whatever the tool has under way, so its ghost must be erased before the
        // comparison.
        QTest::keyClick(w.SB, Qt::Key_Escape);
        // The screen as it stands (a pending repaint done), then from scratch.
        w.SB->viewport()->repaint();
        // Copied before Rendu() draws everything again, otherwise the two images could be the same
        // buffer.
        const QImage tampon = w.SB->Tampon().copy();
        EXPECT_EQ(Rendu(), tampon) << quoi;
    };
    w.BtnSB(400, 1);
    Clic(A);
    Bouger(B);
    Clic(B);
    Bouger(C);
    Clic(C);
    // Leaves a segment from C pending, so that Escape has a ghost to remove.
    Bouger(D);
    verifier("contour");
    w.BtnSB(402, 2);
    Clic({400, 3200});
    Bouger({1200, 3200});
    Clic({1200, 3200});
    Clic({1200, 4000});
    Clic({400, 3200});
    verifier("contour fermé");
    cadre.modal = [](QDialog& d) {
        dynamic_cast<TDlg03&>(d).OKClick();
        return d.result();
    };
    w.Btn_Arc();
    Bouger({3200, 3200});
    Clic({3200, 3200});
    // Moves the ghost off the arc just placed; a trace left at the old place would then differ
    // from the full drawing.
    Bouger({3600, 3600});
    verifier("arc");
    cadre.modal = [](QDialog& d) {
        dynamic_cast<TDlg05&>(d).OKClick();
        return d.result();
    };
    w.Btn_MiniD();
    Bouger({3200, 1200});
    Clic({3200, 1200});
    Bouger({3600, 800});
    verifier("mini dessin");
    w.BtnSB(800, 15);
    // The first drag starts at B, where two segments meet; the second at the middle of the closed
    // contour's side from (400,3200) to (1200,3200).
    Glisser(B, {2800, 800});
    Glisser({800, 3200}, {800, 2800});
    verifier("déplacer");
}

TEST_F(Outils, UnClicEnModeReposBipeSansModifierLeDocument)
{
    TChild& w = Nouvelle();
    ASSERT_FALSE(w.Modifie());
    Evenement(QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, {}, Px(A));
    EXPECT_FALSE(w.Modifie());
    // The middle press switches the wheel's axis, a static member and so shared by the windows,
    // without marking the document as modified.
    EXPECT_TRUE(TChild::AxeRouletteHorizontal);
    Clic(A);
    EXPECT_FALSE(w.Modifie());
    EXPECT_EQ(DernierStatut(), "Bouton non actif actuellement");
}

} // namespace
