// The board outline dialog through its command, and the ground-plane dialogs
// in main plane and plane modes, on the small board.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "EditionCarte.h"
#include "layout/editor/Dial108.h"
#include "layout/editor/Dial122.h"
#include "layout/editor/Dial130.h"
#include "layout/model/Bordure.h"
#include "layout/model/PlanMasse.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"

namespace {

using namespace petite;

using TSegments = std::vector<std::pair<TPoint, TPoint>>;

// Checks the outline and ground-plane dialogs by what they leave in the document: borders, origin,
// planes and the modified mark. In most tests a menu command runs with ExecuterDialogue replaced
// by a function that sets the controls and calls OK(), so no modal window waits for a user. The
// plane fixture builds on the outline one and adds a board already closed by borders, which the
// main plane command requires. Planes are compared whole through the text lines they write.
std::vector<std::string> Bloc(const TPlanMasse& p)
{
    platform::TStringList l;
    p.Ecrire(l);
    std::vector<std::string> r;
    for (int i = 0; i < l.Count(); ++i)
        r.push_back(l[i]);
    return r;
}

class Contour : public Edition {
protected:
    // Copies the end points in list order, so comparisons check the direction and sequence of the
    // borders as well as their places.
    TSegments Bordures()
    {
        TSegments r;
        for (int i = 0; i < Doc().LBor.Count(); ++i)
            r.push_back({Doc().LBor.Bordure(i)->A1, Doc().LBor.Bordure(i)->A2});
        return r;
    }
    // Runs the outline command; remplir sets the dialog, then OK.
    int Contourner(const std::function<void(TDlg108&)>& remplir)
    {
        // Neither Accepted nor Rejected, so a command that never opens the dialog can be told
        // apart.
        int resultat = -1;
        fenetre->ExecuterDialogue = [&](QDialog& d) {
            // A cast to a reference throws if the command opens some other dialog.
            auto& c = dynamic_cast<TDlg108&>(d);
            remplir(c);
            c.OK();
            // OK() may refuse the entries, so the result is read back from the dialog instead of
            // being taken as Accepted.
            resultat = d.result();
            return resultat;
        };
        fenetre->MenuContourCarte();
        return resultat;
    }
};

TEST_F(Contour, RectangleFixeEnHautAGauche)
{
    TChild& w = Carte();
    Doc().Div->Feuille->MargeG = 500;
    Doc().Div->Feuille->MargeH = 500;
    EXPECT_EQ(Contourner([](TDlg108& d) {
                  // There is no border yet to replace, so the choice is disabled. It becomes
                  // available on the second run.
                  EXPECT_FALSE(d.CB1->isEnabled());
                  d.RB100->setChecked(true);
                  d.RBc->setChecked(true);
                  d.SN1->SetValeurR(5);
                  d.SN2->SetValeurR(5);
                  d.RB3->setChecked(true);
              }),
              QDialog::Accepted);
    // The margins of 500 come out as 1270, and a side of 5 as 5000, hence 1270 to 6270. Each
    // border starts where the previous one ends, and the last returns to the first corner.
    EXPECT_EQ(Bordures(), (TSegments{{{1270, 1270}, {6270, 1270}},
                                     {{6270, 1270}, {6270, 6270}},
                                     {{6270, 6270}, {1270, 6270}},
                                     {{1270, 6270}, {1270, 1270}}}));
    EXPECT_EQ(Doc().Div->Origine, (TPoint{1270, 1270}));
    EXPECT_TRUE(w.Modifie());
    // A width of 0: four borders from (0, 0); without CB1 they are added.
    Contourner([](TDlg108& d) {
        EXPECT_TRUE(d.CB1->isEnabled());
        d.SN1->SetValeurR(0);
        d.SN2->SetValeurR(5);
        d.CB1->setChecked(false);
    });
    // The four earlier borders stay and the new ones follow them, at indexes 4 to 7.
    ASSERT_EQ(Doc().LBor.Count(), 8);
    for (int i = 4; i < 8; ++i)
        EXPECT_EQ(Doc().LBor.Bordure(i)->A1.X, 0);
    EXPECT_EQ(Doc().LBor.Bordure(4)->A1, (TPoint{0, 0}));
    EXPECT_EQ(Doc().Div->Origine, (TPoint{1270, 1270}));
    // CB1 frees the old ones; RB4 starts at the origin; pitches as unit.
    Contourner([](TDlg108& d) {
        d.CB1->setChecked(true);
        d.RBp->setChecked(true);
        d.SN1->SetValeurR(10);
        d.SN2->SetValeurR(4);
        d.RB4->setChecked(true);
    });
    EXPECT_EQ(Bordures().size(), 4u);
    // A pitch is 254, so 10 and 4 pitches give 2540 and 1016. The second border ends at the corner
    // opposite the origin, (3810, 2286).
    EXPECT_EQ(Bordures()[1].second, (TPoint{1270 + 2540, 1270 + 1016}));
}

TEST_F(Contour, RectangleAutomatiqueEtCercle)
{
    TChild& w = Carte();
    Contourner([](TDlg108& d) {
        EXPECT_TRUE(d.RB101->isEnabled());
        d.RB101->setChecked(true);
        // Choosing the button also turns to its page. The circle below checks the other direction,
        // from page to button.
        EXPECT_EQ(d.Pages->currentIndex(), 1);
        d.SN3->SetValeurI(2);
    });
    // Pads from (2540, 2540) to (5080, 4064), a margin of 2 pitches.
    EXPECT_EQ(Bordures().front().first, (TPoint{2032, 2032}));
    // 2 pitches are 508: 2540 - 508 = 2032 for the first corner, 5080 + 508 = 5588 and 4064 + 508
    // = 4572 for the opposite one.
    EXPECT_EQ(Bordures()[1].second, (TPoint{5588, 4572}));
    // The automatic rectangle puts the origin at its smallest X and largest Y, unlike the fixed
    // one, which used its first corner.
    EXPECT_EQ(Doc().Div->Origine, (TPoint{2032, 4572}));

    // A round origin makes the circle easy to check: centre (10000, 10000), radius 5000.
    w.ChangerOrigine({10000, 10000}, 1);
    Contourner([](TDlg108& d) {
        d.CB1->setChecked(true);
        d.Pages->setCurrentIndex(2);
        EXPECT_TRUE(d.RB102->isChecked());
        d.RB31->setChecked(true);
        d.SN30->SetValeurR(5);
        d.SN31->SetValeurI(20);
    });
    const TSegments c = Bordures();
    ASSERT_EQ(c.size(), 20u);
    EXPECT_EQ(c.front().first, (TPoint{15000, 10000}));
    // 20 segments are 18 degrees each, so the first five cover a quarter turn.
    EXPECT_EQ(c[4].second, (TPoint{10000, 15000}));
    // Neighbouring ends must be equal to the unit, and the modulo checks the last against the
    // first. Rounding that left a gap would give an open outline.
    for (size_t i = 0; i < c.size(); ++i)
        EXPECT_EQ(c[i].second, c[(i + 1) % c.size()].first);
    EXPECT_EQ(Doc().Div->Origine, (TPoint{10000, 10000}));
    // One segment: one border of zero length.
    Contourner([](TDlg108& d) {
        d.CB1->setChecked(true);
        d.RB102->setChecked(true);
        d.SN31->SetValeurI(1);
    });
    // A single segment spans the full turn, so its start at 0 degrees and its end at 360 are the
    // same point.
    EXPECT_EQ(Bordures(), (TSegments{{{15000, 10000}, {15000, 10000}}}));
}

TEST_F(Contour, EntreeInvalideEtAnnuler)
{
    TChild& w = Carte();
    // A refused number leaves the dialog unaccepted, shows a message and adds no border.
    EXPECT_NE(Contourner([](TDlg108& d) { d.SN1->E->setText("abc"); }), QDialog::Accepted);
    EXPECT_EQ(Doc().LBor.Count(), 0);
    EXPECT_FALSE(boite.messages.empty());
    // A tool is chosen first to show that the command returns to mode 0 even when its dialog is
    // cancelled.
    w.BtnSB(600, 21);
    w.ExecuterDialogue = [](QDialog&) { return int(QDialog::Rejected); };
    w.MenuContourCarte();
    EXPECT_EQ(w.Mode(), 0);
    // A layout without components or tracks cannot have the automatic rectangle.
    TTypon vide;
    TDlg108 d(vide);
    EXPECT_FALSE(d.RB101->isEnabled());
    EXPECT_FALSE(d.Pages->isTabVisible(1));
}

// The automatic rectangle encloses pads and tracks: a layout whose only
// components have no pad has nothing to enclose and refuses it as an empty
// one does, instead of an outline from the far end of the coordinates and an
// origin moved there.
TEST_F(Contour, RectangleAutomatiqueSansPastilleNiPisteRefuse)
{
    auto t = std::make_unique<TTypon>();
    carte::Composant(*t, "LOGO1", "", 3, {2540, 2540}); // an outline and texts, no pad
    TChild& w = Carte(std::move(t));
    const TPoint origine = Doc().Div->Origine;
    // Both start as true, so the checks below also fail if the dialog was never run.
    bool visible = true, actif = true;
    EXPECT_EQ(Contourner([&](TDlg108& d) {
                  visible = d.Pages->isTabVisible(1);
                  actif = d.RB101->isEnabled();
                  // A click on the disabled button changes nothing.
                  d.show();
                  // setChecked would check even a disabled button, so only a real mouse click on
                  // the shown dialog can test the refusal.
                  QTest::mouseClick(d.RB101, Qt::LeftButton);
                  EXPECT_FALSE(d.RB101->isChecked());
                  EXPECT_TRUE(d.RB100->isChecked());
                  d.SN1->SetValeurR(5);
                  d.SN2->SetValeurR(5);
                  d.RB4->setChecked(true);
              }),
              QDialog::Accepted);
    EXPECT_FALSE(visible);
    EXPECT_FALSE(actif);
    // The fixed rectangle was made instead, at the origin, which stays.
    EXPECT_EQ(Bordures().front().first, origine);
    EXPECT_EQ(Doc().Div->Origine, origine);
    (void)w;

    // One pad, or one track alone, is enough.
    TTypon unePastille;
    petite::Piece(unePastille, "R1", {R1_1});
    EXPECT_TRUE(TDlg108(unePastille).RB101->isEnabled());
    TTypon unePiste;
    unePiste.LSeg.Add(new TSegment({0, 0}, {2540, 0}, 0, 1, 0, 100));
    EXPECT_TRUE(TDlg108(unePiste).RB101->isEnabled());
}

class PlanPrincipal : public Contour {
protected:
    // The board closed by a rectangle of borders.
    TChild& CarteFermee()
    {
        auto t = Construire();
        // Leaves 1016 round the pads, which span (2540, 2540) to (5080, 4064).
        CreerRectangleBordure({1524, 1524}, {6096, 5080}, t->LBor);
        return Carte(std::move(t));
    }
    // Returns how many times the dialog was run, so 0 means the command stopped before opening it.
    // The value given by action is what the command receives as the dialog's result.
    int Ouvrir122(const std::function<int(TDlg122&)>& action)
    {
        int n = 0;
        fenetre->ExecuterDialogue = [&](QDialog& d) {
            ++n;
            return action(dynamic_cast<TDlg122&>(d));
        };
        fenetre->MenuPlanMassePrincipal();
        return n;
    }
};

TEST_F(PlanPrincipal, ContourOuvertRefuse)
{
    TChild& w = Carte();
    // A single border cannot close on itself, so the command must warn and open no dialog.
    Doc().LBor.Add(new TBordure({0, 0}, {1000, 0}));
    EXPECT_EQ(Ouvrir122([](TDlg122&) { return int(QDialog::Accepted); }), 0);
    EXPECT_EQ(Avertissements(), std::vector<std::string>{"Contour de carte non valide: \n(Contour non fermé sur lui "
                                                         "même\nou Nombre de côté trop important)"});
    (void)w;
}

TEST_F(PlanPrincipal, CalculSansQuestionPuisAvecQuestion)
{
    TChild& w = CarteFermee();
    std::string legende;
    bool avance = false;
    // An empty main plane is computed without the question.
    Ouvrir122([&](TDlg122& d) {
        legende = d.windowTitle().toStdString();
        avance = d.Pages->isTabVisible(3);
        d.RB2->setChecked(true);
        d.CB1->setChecked(true);
        d.OK();
        return d.result();
    });
    EXPECT_EQ(legende, "Plan de masse principal");
    EXPECT_TRUE(avance);
    EXPECT_TRUE(boite.messages.empty());
    EXPECT_EQ(Doc().PlanMasse->Face, sfCu);
    // One zone point for each of the four borders of the closed board.
    EXPECT_EQ(Doc().PlanMasse->Zone->Count(), 4);
    EXPECT_TRUE(w.Modifie());
    // Not empty now: the question; No keeps the dialog open.
    boite.reponses.push_back(platform::ReponseMessage::Non);
    int resultat = -1;
    Ouvrir122([&](TDlg122& d) {
        d.OK();
        resultat = d.result();
        // After the answer No the dialog is still open, so the handler ends it as Cancel would.
        return int(QDialog::Rejected);
    });
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte, "Recalculer le plan de masse ?");
    EXPECT_NE(resultat, QDialog::Accepted);
}

TEST_F(PlanPrincipal, Retrograder)
{
    TChild& w = CarteFermee();
    Doc().PlanMasse->Face = sfCu;
    // Differs from the 100 expected at the end, which shows that the main plane was really reset
    // and not just emptied.
    Doc().PlanMasse->IsolPi = 250;
    Doc().CreerContourPlanPrincipal();
    // Taken before the command, because the main plane's contents move to an ordinary plane.
    const std::vector<std::string> avant = Bloc(*Doc().PlanMasse);
    const int plans = Doc().LPlanM.Count();
    Ouvrir122([](TDlg122& d) {
        d.CB20->setChecked(true);
        d.OK();
        return d.result();
    });
    ASSERT_EQ(Doc().LPlanM.Count(), plans + 1);
    // The demoted plane goes in at index 0, with every written line unchanged.
    EXPECT_EQ(Bloc(*Doc().LPlanM.GetPlan(0)), avant);
    EXPECT_TRUE(Doc().PlanMasse->EstVide());
    EXPECT_EQ(Doc().PlanMasse->IsolPi, 100);
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte, "Le plan de masse principal est rétrogradé.\n Il est devenu un plan de masse "
                                       "classique.\n\nIl n' y a donc plus de plan de masse principal.");
    (void)w;
}

TEST_F(PlanPrincipal, PlanLieAUnComposantDisparuEtParametresGardes)
{
    TChild& w = CarteFermee();
    auto* p = new TPlanMasse;
    for (TPoint q : {TPoint{1524, 1524}, TPoint{3048, 1524}, TPoint{3048, 3048}})
        p->Zone->LPt.AddPoint(q);
    p->Type = 0;
    p->Face = sfCu;
    p->Mode = 2;
    p->NomComposant = "U9";
    p->NumPastille = 3;
    Doc().LPlanM.Add(p);
    {
        TDlg122 d(Doc(), *p, true);
        EXPECT_EQ(d.windowTitle(), "Paramètres d'isolation");
        EXPECT_FALSE(d.Pages->isTabVisible(3));
        // "U9" is not on the board, so the list has no entry to select. OK then clears the name
        // instead of keeping a link to nothing.
        EXPECT_EQ(d.CBox1->currentIndex(), -1);
        EXPECT_TRUE(d.RB11->isChecked());
        d.OK();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(p->NomComposant, "");
    }
    // "Paramètres..." confirmed, then Cancel: kept, not computed, modified.
    w.FichierPropre();
    w.BtnSB(603, 27);
    // One handler serves two nested dialogs: Button1Click of the first opens the second, which
    // comes back here. The pointer cast gives null for the second and lets it through to the lines
    // below.
    w.ExecuterDialogue = [](QDialog& d) {
        if (auto* t = dynamic_cast<TDlg130*>(&d)) {
            EXPECT_TRUE(t->Button1->isEnabled());
            t->Button1Click();
            return int(QDialog::Rejected);
        }
        auto& q = dynamic_cast<TDlg122&>(d);
        q.SN1->SetValeurR(0.5);
        q.OK();
        return d.result();
    };
    // Inside the triangle: X 2794 is below 3048, Y 2032 is above 1524, and Y is less than X, the
    // side of the diagonal where the third corner lies.
    Cliquer({2794, 2032});
    // 0.5 is stored as 50. It stays although the outer dialog was rejected, because the inner OK
    // had already written it to the plane.
    EXPECT_EQ(p->IsolPi, 50);
    EXPECT_EQ(p->ListeSegment->Count() + p->ListePastille->Count(), 0);
    // FichierPropre() cleared the mark beforehand, so only the changed parameter can have set it
    // again.
    EXPECT_TRUE(w.Modifie());
}

} // namespace
