// The keyboard of a layout window, driven by key events on the drawing area:
// every one-letter command with its effect or its refusal, the net search of
// W and X with its status text and journal, the whole board moved by
// Shift+arrow, Esc and the stop flag, and the commands refused while a route
// is open.
#include <QImage>

#include "PetiteCarte.h"
#include "editing/Accrochage.h"
#include "foundation/Journal.h"
#include "layout/editor/Dial100.h"
#include "layout/editor/Dial131.h"
#include "layout/model/Composant.h"
#include "layout/model/Guide.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/TexteT.h"
#include "primitives/widgets/Regle.h"

namespace {

using namespace petite;

// Track 0 on copper from R1.2 to J1.1 in two segments, crossing the edges of
// a solid copper plane; track 1 a wide copper segment beside the pads of R2:
// its sides touch them, its centre line does not. J1.2 is a power pad.
inline constexpr TPoint Milieu0{4318, 2540};
// A point on the centre line of the wide segment. With a width of 200 the copper spans Y 4114 to
// 4314, and that half width of 100 is what separates the results of W and X.
inline constexpr TPoint Large{3048, 4214};

// The tests refer to these objects by index: segments 0 and 1 are track 0, segment 2 is track 1,
// and the plane is item 0 of LPlanM. Adding or reordering objects here shifts the counts and
// indexes they expect.
std::unique_ptr<TTypon> CarteClavier()
{
    auto t = Construire();
    TTypon& d = *t;
    d.LSeg.Add(new TSegment(R1_2, Milieu0, 0, 0, 0, 60));
    d.LSeg.Add(new TSegment(Milieu0, J1_1, 0, 0, 0, 60));
    d.LSeg.Add(new TSegment({R2_1.X, Large.Y}, {R2_2.X, Large.Y}, 0, 1, 0, 200));
    auto* plein = new TPlanMasse();
    plein->Type = 1;
    plein->Face = sfCu;
    // The rectangle is centred on Milieu0, (4064 + 4572) / 2 = 4318 and (2032 + 3048) / 2 = 2540,
    // so both segments of track 0 end inside it and cross its edge on their way to the pads.
    carte::Zone(*plein->Zone, {{4064, 2032}, {4572, 2032}, {4572, 3048}, {4064, 3048}});
    d.LPlanM.Add(plein);
    // Indexes start at 0 here while component IDs and pad numbers start at 1: component 2, pad 1
    // is J1.2, which the connections below name as ID 3, number 2.
    d.LCom.GetComposant(2)->GetPastille(1)->Genre = TGenreBroche::alim;
    return t;
}

class Clavier : public Outils {
protected:
    void Lettre(char c, Qt::KeyboardModifiers mod = Qt::NoModifier) { QTest::keyClick(fenetre->SB, c, mod); }
    std::vector<std::string> LignesJournal() const
    {
        std::vector<std::string> r;
        for (const auto& l : journal.Lignes)
            r.push_back(l.Texte);
        return r;
    }
    // The journal must stay declared before the object that installs it: members are destroyed in
    // reverse order, so the installation ends while the journal still exists.
    TJournalEnregistreur journal;
    TJournalTemporaire journalInstalle{journal};
};

// One row of the key table: avant prepares the window, the keys are typed, then verifier looks at
// the result. The defaults describe a key that neither beeps nor modifies the document, so a row
// spells out only what differs.
struct Cas {
    using Action = std::function<void(TChild&)>;
    Cas(std::string t, Action a, Action v, std::string b = {}, bool m = false)
        : touches(std::move(t)), avant(std::move(a)), verifier(std::move(v)), bip(std::move(b)), modifie(m)
    {
    }
    std::string touches; // typed in order
    Action avant, verifier;
    std::string bip;     // the only beep expected, empty: none
    bool modifie;        // the document is marked modified
};

// The rows run in order on one window and one document, so what a row leaves behind is the next
// one's starting point. The second r row, for example, expects the rulers back because the first
// one hid them.
TEST_F(Clavier, ChaqueLettreEtSonEffet)
{
    TChild& w = Carte(CarteClavier());
    const double zoom0 = w.Zoom();
    TDlg100 navigateur;
    int detections = 0;
    // Stands in for running the detection dialog: it counts the call and answers Rejected at once,
    // so the d row does not wait for a user.
    w.ExecuterDetection = [&](QDialog&) {
        ++detections;
        return int(QDialog::Rejected);
    };
    // A real image file for the second i row. The first i row runs with no file named by the test
    // and expects the background to stay hidden.
    const std::string fond = (env.home / "fond.png").string();
    QImage(8, 8, QImage::Format_RGB32).save(QString::fromStdString(fond));
    // These helpers return an action that runs later from the table, which is why the inner lambda
    // copies its argument instead of referring to it.
    auto zoom = [](double z) { return [z](TChild& f) { f.ChangerZoom(true, false, z); }; };
    auto largeur = [](int i) { return [i](TChild& f) { EXPECT_EQ(f.IndexLargeur, i); }; };
    auto grille = [](int i) { return [i](TChild& f) { EXPECT_EQ(f.IndexGrille, i); }; };
    auto accro = [](int i) { return [i](TChild& f) { EXPECT_EQ(f.IndexAccro, i); }; };
    auto zoomVaut = [](double z) { return [z](TChild& f) { EXPECT_EQ(f.Zoom(), z); }; };
    auto rien = [](TChild&) {};
    // The stepping keys are tried inside their range and at its ends: 1 takes width 5 to 4 but
    // leaves 0 alone, 2 takes 5 to 6 but leaves 23. Key 4 stops at grid 12, and key 5 leaves 13
    // where it is though it takes 3 to 2; 8 treats snap index 14 the same way. Only the zoom keys
    // beep at their limits.
    const std::vector<Cas> cas = {
        {" ", rien, rien},
        {"*", zoom(8), [](TChild& f) { EXPECT_LT(f.Zoom(), 8); }},
        {"+", zoom(8), zoomVaut(8), "Pas de zoom supérieur"},
        {"+", zoom(4), zoomVaut(6)},
        {"-", zoom(0.2), zoomVaut(0.2), "Pas de zoom inférieur"},
        {"-", zoom(1), zoomVaut(0.8)},
        {"1", [](TChild& f) { f.ChangerLargeur(0); }, largeur(0)},
        {"1", [](TChild& f) { f.ChangerLargeur(5); }, largeur(4)},
        {"2", [](TChild& f) { f.ChangerLargeur(23); }, largeur(23)},
        {"2", [](TChild& f) { f.ChangerLargeur(5); }, largeur(6)},
        {"4", [](TChild& f) { f.ChangerGrille(12); }, grille(12)},
        {"4", [](TChild& f) { f.ChangerGrille(3); }, grille(4)},
        {"5", [](TChild& f) { f.ChangerGrille(0); }, grille(0)},
        {"5", [](TChild& f) { f.ChangerGrille(13); }, grille(13)},
        {"5", [](TChild& f) { f.ChangerGrille(3); }, grille(2)},
        {"7", [](TChild& f) { f.ChangerAccro(13); }, accro(13)},
        {"7", [](TChild& f) { f.ChangerAccro(2); }, accro(3)},
        {"8", [](TChild& f) { f.ChangerAccro(0); }, accro(0)},
        {"8", [](TChild& f) { f.ChangerAccro(14); }, accro(14)},
        {"8", [](TChild& f) { f.ChangerAccro(2); }, accro(1)},
        {"a", rien,
         [this](TChild&) {
             // Only J1.2 was given the power kind in CarteClavier, so the neighbouring pad J1.1
             // serves as the counter-check.
             EXPECT_TRUE(CouleurPres(J1_2, Option.ncolor[15]));
             EXPECT_FALSE(CouleurPres(J1_1, Option.ncolor[15]));
         }},
        {"b",
         [](TChild& f) {
             // The three sets and their flags are filled by hand, so the row depends on no search
             // and shows that b empties all of them.
             f.BrilleSegment.Add(f.Zoduv().LSeg.GetSegment(0));
             f.BrillePastille.Add(f.Zoduv().LCom.GetComposant(0)->GetPastille(0));
             f.BrillePlan.Add(f.Zoduv().LPlanM.Items(0));
             f.BrilleSegmentOn = f.BrillePastilleOn = f.BrillePlanOn = true;
         },
         [](TChild& f) {
             EXPECT_EQ(f.BrilleSegment.Count() + f.BrillePastille.Count() + f.BrillePlan.Count(), 0);
             EXPECT_FALSE(f.BrilleSegmentOn || f.BrillePastilleOn || f.BrillePlanOn);
         }},
        {"c", rien, [](TChild& f) { EXPECT_EQ(f.Zoduv().LCom.Count(), 3); }},
        {"d", rien, [&](TChild&) { EXPECT_EQ(detections, 1); }},
        {"e",
         [this](TChild& f) {
             f.ChangerZoom(true, false, 4);
             Aller(J1_2);
         },
         [this](TChild& f) {
             // The screen position is worked out after the key, since the view has scrolled by
             // then; one pixel of tolerance absorbs the rounding.
             const QPoint e = Ecran(J1_2);
             EXPECT_NEAR(e.x(), f.SB->ClientLargeur() / 2, 1);
             EXPECT_NEAR(e.y(), f.SB->ClientHauteur() / 2, 1);
         }},
        {"i", rien, [](TChild& f) { EXPECT_FALSE(f.Zoduv().Div->BmpFond->Visible); }},
        {"i", [&](TChild& f) { f.Zoduv().Div->BmpFond->NomFichier = fond; },
         [](TChild& f) { EXPECT_TRUE(f.Zoduv().Div->BmpFond->Visible); }},
        {"k", rien, rien, "", true},
        {"k",
         [](TChild& f) {
             TPlanMasse& pm = *f.Zoduv().PlanMasse;
             pm.Face = sfCu;
             pm.Mode = 2;
             // No component of the board bears this name, so the computation must give up with a
             // warning and leave the document unmodified, unlike the k row before it.
             pm.NomComposant = "X9";
         },
         [this](TChild& f) {
             ASSERT_FALSE(sink.appels.empty());
             EXPECT_EQ(sink.appels[0].genre, TMessageSinkEnregistreur::Genre::Avertissement);
             EXPECT_EQ(sink.appels[0].texte, "Le composant X9 n'existe pas.");
             // The document is shared with the rows that follow, so the mode that needs a
             // component is not left on.
             f.Zoduv().PlanMasse->Mode = 1;
         }},
        {"lm", rien,
         [this](TChild& f) {
             // After l, the first m shows net 0 with its two segments. The next row types m alone
             // and expects net 1, so these two rows must keep their order.
             EXPECT_EQ(DernierStatut(), "net=0, nb=2");
             ASSERT_EQ(f.BrilleSegment.Count(), 2);
             EXPECT_EQ(f.BrilleSegment.Objet<TSegment>(1)->Piste, 0);
         }},
        {"m", rien,
         [this](TChild& f) {
             EXPECT_EQ(DernierStatut(), "net=1, nb=1");
             ASSERT_EQ(f.BrilleSegment.Count(), 1);
             EXPECT_EQ(f.BrilleSegment.Objet<TSegment>(0)->Piste, 1);
         }},
        {"n", rien,
         [&](TChild&) {
             EXPECT_TRUE(navigateur.isVisible());
             EXPECT_TRUE(navigateur.PlacerSurOK);
         }},
        {"o", [this](TChild&) { Aller({4318, 3302}); },
         [](TChild& f) { EXPECT_EQ(f.Zoduv().Div->Origine, (TPoint{4318, 3302})); }, "", true},
        {"p", rien, [this](TChild&) { EXPECT_EQ(journal.Affichages, 1); }},
        {"q", [this](TChild&) { Aller({2540, 3048}); },
         [](TChild& f) { EXPECT_EQ(f.Zoduv().Div->Origine2, (TPoint{2540, 3048})); }, "", true},
        {"r", [](TChild& f) { EXPECT_TRUE(f.ReglesVisibles()); },
         [](TChild& f) {
             EXPECT_TRUE(f.RH->isHidden());
             EXPECT_TRUE(f.RV->isHidden());
         }},
        {"r", rien, [](TChild& f) { EXPECT_FALSE(f.RH->isHidden() || f.RV->isHidden()); }},
        {"s", rien, [](TChild& f) { EXPECT_EQ(f.Zoduv().LCom.Count(), 3); }},
        {"t", rien, [](TChild& f) { EXPECT_EQ(f.Zoduv().LSeg.Count(), 3); }},
        {"w", [this](TChild&) { Aller({7620, 4572}); }, rien, "il n'y a pas d'objet ici"},
        {"x",
         [this](TChild& f) {
             // Drops what the m rows highlighted, so that the counts below come from this search
             // alone.
             f.MenuEffacerSurbrillance();
             Aller(R1_2);
         },
         [](TChild& f) {
             EXPECT_EQ(f.BrilleSegment.Count(), 2);
             EXPECT_EQ(f.BrillePastille.Count(), 2);
             EXPECT_EQ(f.BrillePlan.Count(), 1);
         }},
        {"f", [this](TChild&) { Aller(Milieu0); },
         [](TChild& f) {
             for (int i = 0; i < 3; ++i)
                 EXPECT_EQ(f.Zoduv().LSeg.GetSegment(i)->Face, i < 2 ? 1 : 0) << i;
         },
         "", true},
        {"f",
         [this](TChild& f) {
             // The row before moved track 0 to face 1, so the window is put on that face before
             // pointing at the track. The check sets face 0 again for the z row.
             f.SetFace(1);
             Aller(Milieu0);
         },
         [](TChild& f) {
             EXPECT_EQ(f.Zoduv().LSeg.GetSegment(0)->Face, 0);
             f.SetFace(0);
         },
         "", true},
        {"z",
         [](TChild& f) {
             // A triangle of connections over R1.2, J1.1 and J1.2: one is too many.
             TTypon& d = f.Zoduv();
             // The board already has one connection; with these two there are three between three
             // pads. Two are enough to join three pads, so z must remove one.
             auto* g = new TGuide(J1_1, J1_2);
             g->ID1 = g->ID2 = 3;
             g->Num1 = 1;
             g->Num2 = 2;
             d.LGui.Add(g);
             g = new TGuide(R1_2, J1_2);
             g->ID1 = 1;
             g->Num1 = 2;
             g->ID2 = 3;
             g->Num2 = 2;
             d.LGui.Add(g);
         },
         [](TChild& f) { EXPECT_EQ(f.Zoduv().LGui.Count(), 2); }, "", true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE("touches " + c.touches);
        w.ChangerZoom(true, false, zoom0);
        c.avant(w);
        // Cleared after avant, as is the list of recorded calls below: changes and beeps caused by
        // the preparation must not count as the key's. The zoom is reset before avant because some
        // rows choose their own.
        w.FichierPropre();
        sink.appels.clear();
        for (char t : c.touches)
            Lettre(t);
        c.verifier(w);
        // The whole list is compared, so a beep given twice fails as well. The warning of the k
        // row is not among the beeps.
        EXPECT_EQ(Bips(), c.bip.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.bip});
        EXPECT_EQ(w.Modifie(), c.modifie);
    }

    // Letters without a command, in either case.
    for (char t : std::string("GghjuvY9/&")) {
        sink.appels.clear();
        Lettre(t, t == 'G' ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(Bips(), std::vector<std::string>{"Touche non active"}) << t;
    }
    // Alt with a letter is left to the frame's menus.
    sink.appels.clear();
    // One letter without a command and one with: g would beep and b would clear the highlighting,
    // yet neither may leave a trace in the sink.
    Lettre('g', Qt::AltModifier);
    Lettre('b', Qt::AltModifier);
    EXPECT_TRUE(sink.appels.empty());
}

TEST_F(Clavier, RechercheDuReseauParLesLignesCentralesOuLesLargeurs)
{
    TChild& w = Carte(CarteClavier());

    // From a pad: its track, the plane its segments cross, the pad at the other end.
    Aller(R1_2);
    Lettre('w');
    EXPECT_EQ(DernierStatut(), "Segment: 2, Pastille: 2, Plan de masse: 1");
    const std::vector<std::string> lignes = LignesJournal();
    ASSERT_GE(lignes.size(), 4u);
    EXPECT_EQ(lignes[0], "PLAVIREX");
    EXPECT_EQ(lignes[1], "Recherche d'un reseau");
    ASSERT_GE(lignes.size(), 3u);
    // The report ends with the pad count followed by one line per pad, so with two pads the last
    // three lines are compared. The size check above keeps end() - 3 inside the list.
    EXPECT_EQ(std::vector<std::string>(lignes.end() - 3, lignes.end()),
              (std::vector<std::string>{"Pastille: 2", "Pastille 2 de R1", "Pastille 1 de J1"}));
    EXPECT_EQ(journal.Lignes[lignes.size() - 3].Style, fsBold);
    EXPECT_EQ(journal.Affichages, 1);
    EXPECT_TRUE(w.BrilleSegmentOn && w.BrillePastilleOn && w.BrillePlanOn);
    // The sets stay highlighted at the next paint.
    Rendu();
    EXPECT_TRUE(CouleurPres(Milieu0, Option.ncolor[13]));

    // From the wide segment: only its sides reach the pads of R2.
    w.MenuEffacerSurbrillance();
    // W follows centre lines, and this one passes beside the pads of R2, so it finds the segment
    // alone. X takes the width into account and reaches both pads from the same spot.
    Aller(Large);
    Lettre('w');
    EXPECT_EQ(DernierStatut(), "Segment: 1, Pastille: 0, Plan de masse: 0");
    EXPECT_EQ(LignesJournal().back(), "Pastille: 0");
    Lettre('x');
    EXPECT_EQ(DernierStatut(), "Segment: 1, Pastille: 2, Plan de masse: 0");
    // The journal still holds the reports of the earlier searches, so this one is read from the
    // end.
    const std::vector<std::string> x = LignesJournal();
    EXPECT_EQ(std::vector<std::string>(x.end() - 2, x.end()),
              (std::vector<std::string>{"Pastille 1 de R2", "Pastille 2 de R2"}));
    // The pads join the set once; the plane set holds the last search's planes.
    EXPECT_EQ(w.BrilleSegment.Count(), 1);
    EXPECT_EQ(w.BrillePastille.Count(), 2);
    EXPECT_EQ(w.BrillePlan.Count(), 0);
    EXPECT_FALSE(w.Modifie());
    EXPECT_TRUE(Bips().empty());
}

// The progress window lets the queued events run, as the program's does.
class ProgressionQuiPompe : public TProgressionEnregistreur {
public:
    // Events posted beforehand are delivered from inside this call, that is, while the search that
    // opened the window is still running.
    void ShowWithText(const std::string& caption, bool avecDuree) override
    {
        TProgressionEnregistreur::ShowWithText(caption, avecDuree);
        QApplication::processEvents();
    }
};

TEST_F(Clavier, PendantLaRechercheSeulEchapCompte)
{
    TChild& w = Carte(CarteClavier());
    ProgressionQuiPompe pompe;
    TProgressionTemporaire pompeInstallee{pompe};
    // A click of the delete tool on a segment, queued as well.
    Option.conf_delete = false;
    // With confirmation off, a click that got through would delete the segment at once, which the
    // segment count below would show.
    w.BtnSB(601, 28);
    ChoisirDansMenu("Segment");
    const QPoint large = Ecran(Large);
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QApplication::postEvent(Zone(), new QMouseEvent(t, large, Zone()->mapToGlobal(large), Qt::LeftButton,
                                                        t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                        Qt::NoModifier));
    Aller(R1_2);
    const TPoint r1 = Doc().LCom.GetComposant(0)->GetPastille(0)->Pos;
    // Keys typed while the search runs: a move of the board, a connection
    // clean-up, another search; then Esc.
    for (QKeyEvent* e : {new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::ShiftModifier),
                         new QKeyEvent(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, "z"),
                         new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x"),
                         new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier)})
        QApplication::postEvent(w.SB, e);
    // Cleared first, so that finding it set afterwards proves the queued Esc was heard during the
    // search.
    ArretCalcul = false;
    Lettre('w');
    EXPECT_EQ(Doc().LCom.GetComposant(0)->GetPastille(0)->Pos, r1);
    EXPECT_FALSE(w.Modifie());
    EXPECT_EQ(Doc().LGui.Count(), 1);
    EXPECT_EQ(NbSegments(), 3);
    EXPECT_TRUE(ArretCalcul);
    const std::vector<std::string> lignes = LignesJournal();
    // A search opens its report with this title, so a single one means the queued x started no
    // second search.
    EXPECT_EQ(std::count(lignes.begin(), lignes.end(), "PLAVIREX"), 1);
    // Once it is over the keys and the mouse work again.
    Touche(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_TRUE(w.Modifie());
    ChoisirDansMenu("Segment");
    // The board has just moved 254 to the right, so the wide segment is now looked for at X 3048 +
    // 254 = 3302. Its deletion takes the count from 3 to 2.
    Cliquer({Large.X + 254, Large.Y});
    EXPECT_EQ(NbSegments(), 2);
}

TEST_F(Clavier, DeplacementDuCircuitEntierAvecShift)
{
    TChild& w = Carte(CarteClavier());
    // Takes copies of the positions in a fixed order: segment ends, connection ends, pads, then
    // the first outline point of each plane in LPlanM. Two readings can thus be compared index by
    // index.
    auto releve = [&] {
        std::vector<TPoint> r;
        TTypon& d = Doc();
        for (int i = 0; i < d.LSeg.Count(); ++i)
            r.insert(r.end(), {d.LSeg.GetSegment(i)->A1, d.LSeg.GetSegment(i)->A2});
        for (int i = 0; i < d.LGui.Count(); ++i)
            r.insert(r.end(), {d.LGui.GetGuide(i)->A1, d.LGui.GetGuide(i)->A2});
        for (int i = 0; i < d.LCom.Count(); ++i)
            for (int j = 0; j < d.LCom.GetComposant(i)->LPa.Count(); ++j)
                r.push_back(d.LCom.GetComposant(i)->GetPastille(j)->Pos);
        for (int i = 0; i < d.LPlanM.Count(); ++i) {
            const auto* q = d.LPlanM.Objet<TPlanMasse>(i)->Zone->LPt.Objet<TPointObjet>(0);
            r.push_back({q->X, q->Y});
        }
        return r;
    };
    const std::vector<TPoint> a = releve();
    Touche(Qt::Key_Right, Qt::ShiftModifier);
    const std::vector<TPoint> b = releve();
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i)
        EXPECT_EQ(b[i], (TPoint{a[i].X + 254, a[i].Y})) << i;
    EXPECT_TRUE(w.Modifie());
    EXPECT_TRUE(cadre.sauver);
    EXPECT_TRUE(Bips().empty());

    // Ctrl and Alt move it too, each way.
    Touche(Qt::Key_Up, Qt::ControlModifier);
    // With the move to the right above, these three close a loop: right and left cancel out, up
    // and down too. Equality with the first reading therefore shows that opposite steps have the
    // same length.
    Touche(Qt::Key_Left, Qt::AltModifier);
    Touche(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(releve(), a);

    // Not while a track is being drawn: its rubber band holds the old points.
    w.BtnSB(400, 1);
    Cliquer(R2_1);
    ASSERT_TRUE(w.OperationOuverte());
    // The moves above marked the document, so the mark is removed to see whether the refused key
    // sets it again.
    w.FichierPropre();
    Touche(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(releve(), a);
    EXPECT_EQ(Bips(), std::vector<std::string>{"Terminer l'opération en cours"});
    EXPECT_FALSE(w.Modifie());
}

TEST_F(Clavier, FlechesEtEchapSansCommandeDeLettre)
{
    TChild& w = Carte(CarteClavier());
    w.ChangerZoom(true, false, 4);
    for (int k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up})
        for (Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)})
            Touche(k, m);
    EXPECT_TRUE(Bips().empty());

    // Esc asks a running computation to stop, even when the mode refuses to end.
    ArretCalcul = false;
    Touche(Qt::Key_Escape);
    EXPECT_TRUE(ArretCalcul);
    EXPECT_TRUE(Bips().empty());
}

TEST_F(Clavier, CommandesRefuseesPendantUneRoute)
{
    TChild& w = Carte(CarteClavier());
    w.BtnSB(406, 10);
    Cliquer({3810, 2540});
    ASSERT_TRUE(w.OperationOuverte());
    journal.Lignes.clear(); // the route's own report
    // Counted once the route is open, so that anything its start changes is not blamed on the
    // refused keys.
    const int guides = Doc().LGui.Count();
    const int segments = Doc().LSeg.Count();
    for (char t : std::string("zkwx")) {
        sink.appels.clear();
        // The pointer is put on a pad, where w and x would find a net; the beep is then the
        // refusal and not the one for an empty spot.
        Aller(R1_2);
        Lettre(t);
        EXPECT_EQ(Bips(), std::vector<std::string>{"Terminer l'opération en cours"}) << t;
    }
    EXPECT_TRUE(w.OperationOuverte());
    EXPECT_EQ(Doc().LGui.Count(), guides);
    EXPECT_EQ(Doc().LSeg.Count(), segments);
    EXPECT_TRUE(journal.Lignes.empty());

    // Esc ends the route; the stop flag is set all the same.
    ArretCalcul = false;
    Touche(Qt::Key_Escape);
    EXPECT_TRUE(ArretCalcul);
    EXPECT_FALSE(w.OperationOuverte());
}

} // namespace
