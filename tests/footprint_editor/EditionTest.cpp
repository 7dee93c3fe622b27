// Moving, modifying and deleting objects with the mouse, and the undo of
// deletions.
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "SourisSupport.h"
#include "support/ComparaisonImages.h"
#include "footprint_editor/Dial01.h"
#include "footprint_editor/Dial09.h"
#include "footprint_editor/Dial11.h"
#include "primitives/widgets/SaisieNombre.h"

using namespace essai;

namespace {

// Base fixture. Its helpers put objects straight into the lists of Com0(), past the drawing tools,
// so a test starts from exact coordinates. They go through fenetre, so Nouvelle() must run before
// the first of them.
class Edition : public TestSouris {
protected:
    // Starts from a copy of PastilleMem, so whatever is not set here comes from that pad: the
    // drill of 80 that later tests read back in DimTP.L, for instance. The pointer returned is the
    // one in the list, so a test can go on changing the pad through it.
    TPastille* Pad(TPoint p, int32_t numero, int32_t taille = 200)
    {
        auto* pa = fenetre->PastilleMem->Dupliquer();
        pa->Pos = p;
        pa->Numero = numero;
        // Both sides get the same round size. Sizes are stored in hundredths of what the dialogs
        // show: 1.5 typed in a dialog is 150 here.
        pa->DimCu = pa->DimCo = {taille, taille, fRonde};
        fenetre->Com0().LPa.Add(pa);
        return pa;
    }
    TContour* Seg(TPoint a, TPoint b)
    {
        auto* s = new TContour(a, b);
        fenetre->Com0().LCo.Add(s);
        return s;
    }
    // Angles are in degrees, 0 pointing right and 90 towards smaller Y. With centre (5080, 5080)
    // and radius 1270, angle 0 is at (6350, 5080) and 90 at (5080, 3810).
    TArc* NouvelArc(TPoint centre, int32_t rayon, int32_t debut, int32_t fin)
    {
        auto* a = new TArc;
        a->Pos = centre;
        a->Rayon = rayon;
        a->Debut = debut;
        a->Fin = fin;
        fenetre->Com0().LAr.Add(a);
        return a;
    }
    TZoneDessin* Carre(TPoint o, int32_t cote)
    {
        auto* z = new TZoneDessin;
        // The order of the corners matters, as tests read them by index: 0 is o, 1 lies cote
        // further along X, 2 is diagonally opposite and 3 lies below o.
        for (TPoint d : {TPoint{0, 0}, TPoint{cote, 0}, TPoint{cote, cote}, TPoint{0, cote}})
            z->LPt.Add(new TPointObjet(o.X + d.X, o.Y + d.Y));
        fenetre->Com0().LZo.Add(z);
        return z;
    }
    // The dialogs the window opens, in order.
    std::vector<std::string> dialogues;
};

// ---------------------------------------------------------------- move

struct CasDeplacement {
    const char* nom;
    // Builds the object, gives the grab point and the point the check reads.
    std::function<TPoint(Edition&, TComposant&)> preparer;
    // Called on the window's component before the drag and on the one from Sauve() after it, so it
    // has to look the object up by index and not keep a pointer.
    std::function<TPoint(TComposant&)> lire;
};

// The lambdas of the table receive an Edition&, through which the protected helpers cannot be
// called. These using declarations make them public, and the lambdas cast to this class to reach
// them.
class DeplacementTable : public Edition {
public:
    using Edition::Carre;
    using Edition::NouvelArc;
    using Edition::Pad;
    using Edition::Seg;
};

// Drags each kind of object by the same diagonal, once with Ctrl, which must keep Y, and once with
// Alt, which must keep X. Each row of the table gives the grab point that decides which part of
// the object is taken.
TEST_F(DeplacementTable, CtrlGardeYEtAltGardeXPourChaqueGenre)
{
    const TPoint O{5080, 5080};
    const std::vector<CasDeplacement> cas = {
        {"champ",
         [](Edition&, TComposant& c) {
             // The grab point is 25 units past Pos on both axes, so that it falls on the text
             // itself.
             c.Champ(1).Pos = {2540, 2540};
             c.Champ(1).Text = "Nom";
             return TPoint{2540 + 25, 2540 + 25};
         },
         [](TComposant& c) { return c.Champ(1).Pos; }},
        {"pastille", [&](Edition& e, TComposant&) { return static_cast<DeplacementTable&>(e).Pad(O, 1)->Pos; },
         [](TComposant& c) { return c.GetPastille(0)->Pos; }},
        {"corps d'arc",
         [&](Edition& e, TComposant&) {
             static_cast<DeplacementTable&>(e).NouvelArc(O, 1270, 0, 180);
             // This is the point at 90 degrees, halfway between the ends at 0 and 180. Nearer an
             // end, the drag would turn that end instead of moving the arc.
             return TPoint{5080, 3810};
         },
         [](TComposant& c) { return Arc(c, 0)->Pos; }},
        {"bout de segment",
         [&](Edition& e, TComposant&) { return static_cast<DeplacementTable&>(e).Seg(O, {7620, 7620})->A1; },
         [](TComposant& c) { return Segment(c, 0)->A1.X == 7620 ? Segment(c, 0)->A2 : Segment(c, 0)->A1; }},
        {"corps de segment",
         [&](Edition& e, TComposant&) {
             static_cast<DeplacementTable&>(e).Seg(O, {7620, 5080});
             // The middle of the segment, 1270 from both ends, so the body is taken and not an
             // end.
             return TPoint{6350, 5080};
         },
         [](TComposant& c) { return Segment(c, 0)->A1; }},
        {"angle de zone",
         [&](Edition& e, TComposant&) {
             static_cast<DeplacementTable&>(e).Carre(O, 2540);
             return O;
         },
         [](TComposant& c) { return Zone(c, 0)->GetPoint(0)->GetPoint(); }},
        {"côté de zone",
         [&](Edition& e, TComposant&) {
             static_cast<DeplacementTable&>(e).Carre(O, 2540);
             // The middle of the side between corners 0 and 1. The check reads corner 1, which has
             // to follow although it was not under the mouse.
             return TPoint{6350, 5080};
         },
         [](TComposant& c) { return Zone(c, 0)->GetPoint(1)->GetPoint(); }},
        {"intérieur de zone",
         [&](Edition& e, TComposant&) {
             static_cast<DeplacementTable&>(e).Carre(O, 2540);
             // The centre of the square, 1270 from its sides. The check reads corner 2, the one
             // opposite O, to show that the far corner follows too.
             return TPoint{6350, 6350};
         },
         [](TComposant& c) { return Zone(c, 0)->GetPoint(2)->GetPoint(); }},
    };
    // X and Y differ so that keeping the wrong axis cannot give the expected result: Ctrl must
    // yield (508, 0) and Alt (0, 762).
    const TPoint delta{508, 762};
    for (const auto& k : cas)
        for (const auto& [touche, attendu] :
             {std::pair{Qt::ControlModifier, TPoint{508, 0}}, std::pair{Qt::AltModifier, TPoint{0, 762}}}) {
            SCOPED_TRACE(std::string(k.nom) + (touche == Qt::ControlModifier ? " Ctrl" : " Alt"));
            // The previous window goes first, so each case starts with an empty component and
            // index 0 is the object just built.
            fenetre.reset();
            TChild& w = Nouvelle();
            const TPoint prise = k.preparer(*this, w.Com0());
            const TPoint avant = k.lire(w.Com0());
            // The pair 600 and 8 selects the move tool, 8 being the value Mode() then returns. In
            // the same way 601 and 5 select the delete tool, and 603 and 7 the modify tool.
            w.BtnSB(600, 8);
            Glisser(prise, {prise.X + delta.X, prise.Y + delta.Y}, touche);
            EXPECT_FALSE(w.OperationOuverte());
            const TPoint apres = k.lire(*Sauve());
            EXPECT_EQ(apres, (TPoint{avant.X + attendu.X, avant.Y + attendu.Y}));
        }
}

TEST_F(Edition, BoutDArcTourneSonAngle)
{
    TChild& w = Nouvelle();
    NouvelArc({5080, 5080}, 1270, 0, 90);
    w.BtnSB(600, 8);
    // The end at 90 degrees is dropped up and to the left, off the circle. Only the direction from
    // the centre counts: equal offsets of -1270 on both axes give 135.
    Glisser({5080, 3810}, {5080 - 1270, 5080 - 1270});
    // The start, at angle 0, is dropped straight below the centre, which is 270 since angles grow
    // towards smaller Y first.
    Glisser({6350, 5080}, {5080, 5080 + 1270});
    const auto c = Sauve();
    EXPECT_EQ(Arc(*c, 0)->Fin, 135);
    EXPECT_EQ(Arc(*c, 0)->Debut, 270);
    EXPECT_EQ(Arc(*c, 0)->Pos, (TPoint{5080, 5080}));
}

TEST_F(Edition, LeBoutCommunDeTroisSegmentsLesDeplaceTous)
{
    TChild& w = Nouvelle();
    const TPoint m{5080, 5080};
    Seg(m, {2540, 5080});
    // The common point is the second end here and the first end in the two neighbours, so the tool
    // has to compare both ends of a segment with the grabbed point.
    Seg({7620, 5080}, m);
    Seg(m, {5080, 2540});
    // This one shares no point with m and has to stay where it is.
    Seg({2540, 7620}, {7620, 7620});
    w.BtnSB(600, 8);
    const TPoint n{5588, 5842};
    Glisser(m, n);
    const auto c = Sauve();
    int touches = 0;
    // Either end may hold the new point, so both are tried and a segment counts once.
    for (int i = 0; i < 3; ++i)
        touches += Segment(*c, i)->A1 == n || Segment(*c, i)->A2 == n;
    EXPECT_EQ(touches, 3);
    EXPECT_EQ(Segment(*c, 3)->A1, (TPoint{2540, 7620}));
}

TEST_F(Edition, GlisserLeCorpsGardeLeContourRelie)
{
    TChild& w = Nouvelle();
    const TPoint a{2540, 2540}, b{5080, 2540}, c2{5080, 5080}, d{7620, 5080};
    Seg(a, b);
    Seg(b, c2);
    // Stored from d to c2, against the direction of the chain, so that joins are found whichever
    // end carries them.
    Seg(d, c2);
    w.BtnSB(600, 8);
    // Takes the upright middle segment by its centre and moves it 508 to the right. The ends it
    // shares with its neighbours must follow, while the outer ends a and d stay, so those
    // neighbours change length.
    Glisser({5080, 3810}, {5588, 3810});
    const auto c = Sauve();
    // The checks below accept the two ends of a segment in either order, since only the geometry
    // matters.
    auto a1 = [&](int i) { return Segment(*c, i)->A1; };
    auto a2 = [&](int i) { return Segment(*c, i)->A2; };
    const TPoint nb{5588, 2540}, nc{5588, 5080};
    EXPECT_TRUE((a1(1) == nb && a2(1) == nc) || (a1(1) == nc && a2(1) == nb));
    EXPECT_TRUE(a1(0) == nb || a2(0) == nb);
    EXPECT_TRUE(a1(0) == a || a2(0) == a);
    EXPECT_TRUE(a1(2) == nc || a2(2) == nc);
    EXPECT_TRUE(a1(2) == d || a2(2) == d);
}

TEST_F(Edition, UnChampSurUnePastilleSeDeplaceLePremier)
{
    TChild& w = Nouvelle();
    w.Com0().Champ(1).Pos = {2540, 2540};
    w.Com0().Champ(1).Text = "Nom";
    // The pad's centre is also a point of the text, so the press has two candidates and the field
    // must win.
    Pad({2540 + 254, 2540 + 254}, 1);
    w.BtnSB(600, 8);
    Glisser({2540 + 254, 2540 + 254}, {2540 + 254 + 508, 2540 + 254});
    const auto c = Sauve();
    // The field moves by the length of the drag and is not brought under the cursor: it was
    // grabbed 254 from Pos and keeps that distance.
    EXPECT_EQ(c->Champ(1).Pos, (TPoint{2540 + 508, 2540}));
    EXPECT_EQ(c->GetPastille(0)->Pos, (TPoint{2540 + 254, 2540 + 254}));
}

TEST_F(Edition, RienSousLaSourisEtEchapPendantUnGlisser)
{
    TChild& w = Nouvelle();
    Pad({5080, 5080}, 1);
    w.BtnSB(600, 8);
    Clic({2540, 2540});
    EXPECT_EQ(DernierStatut(), "il n'y a pas d'objet ici");
    // Press, move and release are sent one by one, where Glisser() would run the whole drag, so
    // that Escape can come while the button is down.
    Evenement(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {}, Px({5080, 5080}));
    Evenement(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {}, Px({5588, 5080}));
    QTest::keyClick(w.SB, Qt::Key_Escape);
    EXPECT_EQ(DernierStatut(), "Terminer l'opération en cours");
    EXPECT_EQ(w.Mode(), 8);
    // Escape has only put up a message: the drag is still running, follows this move and ends at
    // 6096 on release.
    Evenement(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {}, Px({6096, 5080}));
    Evenement(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {}, Px({6096, 5080}));
    EXPECT_EQ(w.Com0().GetPastille(0)->Pos, (TPoint{6096, 5080}));
}

TEST_F(Edition, IndicationsAuSurvol)
{
    TChild& w = Nouvelle();
    // The four objects stand well apart, so each point below meets a single one and the hint
    // depends only on the part under the mouse. The arc, for example, has its body at (7620, 6350)
    // and an end at (8890, 7620).
    Pad({2540, 2540}, 1);
    NouvelArc({7620, 7620}, 1270, 0, 180);
    Seg({2540, 10160}, {7620, 10160});
    Carre({12700, 2540}, 2540);
    w.BtnSB(600, 8);
    const std::vector<std::pair<TPoint, std::string>> cas = {
        {{2540, 2540}, "BG: Déplacer la pastille \\ ESC: Fin"},
        {{7620, 6350}, "BG: Deplacer l'arc \\ ESC: Fin"},
        {{8890, 7620}, "BG: Modifier l'arc \\ ESC: Fin"},
        {{5080, 10160}, "BG: Déplacer le contour \\ ESC: Fin"},
        {{2540, 10160}, "BG: Déplacer l'angle \\ ESC: Fin"},
        {{12700, 2540}, "BG: Déplacer l'angle \\ ESC: Fin"},
        {{13970, 2540}, "BG: Déplacer le côté \\ ESC: Fin"},
        // Inside, but near a side other than the first: the side is taken.
        {{15240 - 76, 3810}, "BG: Déplacer le côté \\ ESC: Fin"},
        {{13970, 3810}, "BG: Déplacer le contour fermé \\ ESC: Fin"},
    };
    for (const auto& [p, texte] : cas) {
        Bouger(p);
        EXPECT_EQ(DernierStatut(), texte);
    }
    // The pad and the arc are hovered again with other tools: the hint must follow the tool in
    // use, not just the object.
    w.BtnSB(601, 5);
    Bouger({2540, 2540});
    EXPECT_EQ(DernierStatut(), "BG: Supprimer la pastille \\ ESC: Fin");
    w.BtnSB(603, 7);
    Bouger({7620, 6350});
    EXPECT_EQ(DernierStatut(), "BG: Modifier l'épaisseur \\ BD: Modifier les dimensions \\ ESC: Fin");
}

// ---------------------------------------------------------------- delete and undo

TEST_F(Edition, OnzeSuppressionsPuisOnzeAnnulationsRendentLesDixDernieres)
{
    // One deletion more than the undo ring holds. The eleventh overwrites the record of the first,
    // so pad 1 is lost for good and ten come back.
    TChild& w = Nouvelle();
    for (int i = 0; i < 11; ++i)
        Pad({2540 + i * 508, 2540}, i + 1);
    w.BtnSB(601, 5);
    for (int i = 0; i < 11; ++i)
        Clic({2540 + i * 508, 2540});
    EXPECT_EQ(w.Com0().LPa.Count(), 0);
    EXPECT_TRUE(cadre.annuler);
    EXPECT_TRUE(w.MDIState.UndoEnabled);
    // Taken after the deletions, to show that undoing them leaves the modified mark as it was.
    const bool modifie = w.Modifie();
    // The last of these calls finds no record left and must do nothing.
    for (int i = 0; i < 11; ++i)
        w.Btn_Undo();
    EXPECT_EQ(w.Modifie(), modifie);
    ASSERT_EQ(w.Com0().LPa.Count(), 10);
    // The latest deletion comes back first and each restored pad goes to the end of the list:
    // index 0 holds number 11 and index 9 holds number 2.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(w.Com0().GetPastille(i)->Numero, 11 - i);
    EXPECT_FALSE(cadre.annuler);
    EXPECT_FALSE(w.MDIState.UndoEnabled);
}

TEST_F(Edition, ConfirmationNonNeSupprimeRienEtNEssaieAucunAutreObjet)
{
    TChild& w = Nouvelle();
    Option.ConfirmerDelete = true;
    Pad({5080, 2540}, 1);
    // The segment passes under the centre of the pad, so a click there has a second object to fall
    // back on.
    Seg({2540, 2540}, {7620, 2540});
    w.BtnSB(601, 5);
    // A No ends the click. Were the search to go on, a second question about the segment would
    // appear in the messages.
    boite.reponses = {platform::ReponseMessage::Non};
    Clic({5080, 2540});
    EXPECT_EQ(Messages(), std::vector<std::string>{"Supprimer la pastille ?"});
    EXPECT_EQ(w.Com0().LPa.Count(), 1);
    EXPECT_EQ(w.Com0().LCo.Count(), 1);
    boite.reponses = {platform::ReponseMessage::Oui};
    // 1270 from the pad's centre, far outside its radius of 100, so only the segment is found.
    Clic({6350, 2540});
    EXPECT_EQ(Messages().back(), "Supprimer le contour ?");
    EXPECT_EQ(w.Com0().LCo.Count(), 0);
    Clic({12700, 12700});
    EXPECT_EQ(DernierStatut(), "Pas d'objet ici");
}

// Mixes undo and fresh deletions: pad, arc and segment go, the segment comes back, the zone goes
// and comes back. The pad and the arc were deleted before the first undo and can no longer be
// restored.
TEST_F(Edition, AnnulerPuisNouvelleSuppressionSuitLAnneau)
{
    TChild& w = Nouvelle();
    Pad({2540, 2540}, 1);
    NouvelArc({7620, 2540}, 508, 0, 360);
    Seg({2540, 7620}, {7620, 7620});
    Carre({10160, 10160}, 1016);
    w.BtnSB(601, 5);
    Clic({2540, 2540});
    // A point on the circle, 7620 + 508. The centre of the arc would not hit its line.
    Clic({8128, 2540});
    Clic({5080, 7620});
    w.Btn_Undo();
    EXPECT_EQ(w.Com0().LCo.Count(), 1);
    EXPECT_TRUE(cadre.annuler);
    Clic({10668, 10668});
    EXPECT_EQ(w.Com0().LZo.Count(), 0);
    w.Btn_Undo();
    EXPECT_EQ(w.Com0().LZo.Count(), 1);
    // The record the first undo emptied now stands second: the older ones are out of reach.
    EXPECT_FALSE(cadre.annuler);
    // With undo switched off the call must change nothing, so the pad and the arc stay deleted.
    w.Btn_Undo();
    EXPECT_EQ(w.Com0().LPa.Count(), 0);
    EXPECT_EQ(w.Com0().LAr.Count(), 0);
}

TEST_F(Edition, FermerAvecUnAnneauPleinNeFuitRien)
{
    TChild& w = Nouvelle();
    // Twelve deletions overfill the ring of ten, so two records are replaced while it still holds
    // deleted objects.
    for (int i = 0; i < 12; ++i)
        Seg({2540, 2540 + i * 508}, {7620, 2540 + i * 508});
    w.BtnSB(601, 5);
    for (int i = 0; i < 12; ++i)
        Clic({5080, 2540 + i * 508});
    EXPECT_EQ(w.Com0().LCo.Count(), 0);
    // Destroys the window with the ring full. No check follows: an object freed twice or never
    // freed would show only as a crash or in a memory checker.
    fenetre.reset();
}

// ---------------------------------------------------------------- modify

TEST_F(Edition, UnClicSurUnePastilleSurUnSegmentNOuvreQueLeDialogueDePastille)
{
    TChild& w = Nouvelle();
    Pad({5080, 2540}, 1);
    Seg({2540, 2540}, {7620, 2540});
    // Stands in for running a dialog: it notes which one was asked for, then refuses it so that
    // nothing is modified.
    cadre.modal = [this](QDialog& d) {
        dialogues.push_back(d.objectName().toStdString());
        return int(QDialog::Rejected);
    };
    w.BtnSB(603, 7);
    Clic({5080, 2540});
    EXPECT_EQ(dialogues, std::vector<std::string>{"Dlg01"});
    // Still on the segment but clear of the pad. The left button opens the thickness dialog, while
    // the right one brings up a menu and no further dialog.
    Clic({3048, 2540});
    Clic({3048, 2540}, Qt::RightButton);
    EXPECT_EQ(dialogues, (std::vector<std::string>{"Dlg01", "Dlg11"}));
    EXPECT_EQ(cadre.menus, 1);
}

// Pads of several numbers, places, sides and Gerber properties.
class ModifierPastilles : public Edition {
protected:
    // Lays out pads numbered from premier to dernier, 508 apart in rows of 20. With premier at
    // 250, pad 270 has rank 20 and starts the second row. At least two pads are needed, since the
    // second one is changed below.
    void Preparer(int32_t premier, int32_t dernier)
    {
        Nouvelle();
        for (int32_t n = premier; n <= dernier; ++n) {
            TPastille* p = Pad({2540 + (n - premier) % 20 * 508, 2540 + (n - premier) / 20 * 508}, n, 127);
            p->Gerber = static_cast<uint8_t>(n % 3);
            p->DGerber = n;
        }
        // The second pad, numbered premier + 1, is put on the copper side alone as an exception
        // the tests can recognise. The face of the whole component is then worked out again,
        // because the pad was changed directly.
        fenetre->Com0().GetPastille(1)->Face = sfCu;
        fenetre->Com0().SetDiversFace();
        fenetre->BtnSB(603, 7);
    }
    // A click on the first pad; the dialog's OK runs through `regler`.
    void Modifier(const std::function<void(TDlg01&)>& regler)
    {
        // The handler is stored in cadre, so it takes its own copy of regler, which may be a
        // temporary of the caller. The cast is made to a reference and throws if another dialog
        // opens.
        cadre.modal = [regler](QDialog& d) {
            auto& dlg = dynamic_cast<TDlg01&>(d);
            regler(dlg);
            dlg.OKClick();
            return dlg.result();
        };
        Clic(fenetre->Com0().GetPastille(0)->Pos);
    }
    // Every "Modifier..." answered with the scope.
    static void Portee(TDlg01& dlg, int aQui, int32_t mini = 0, int32_t maxi = 0)
    {
        // The scope is asked by a second dialog, opened from a button of the first, so this hook
        // must be in place before the button is clicked. It copies its values because it runs
        // after Portee() has returned.
        dlg.Executer = [=](QDialog& d) {
            auto& s = dynamic_cast<TDlg09&>(d);
            (aQui == 1 ? s.RB11 : aQui == 2 ? s.RB12 : s.RB10)->setChecked(true);
            if (aQui == 2) {
                s.SN10->SetValeurI(mini);
                s.SN11->SetValeurI(maxi);
            }
            s.OKClick();
            return s.result();
        };
    }
};

TEST_F(ModifierPastilles, LaFormeATouteLesPastillesGardeNumerosPositionsFacesEtGerber)
{
    Preparer(1, 8);
    // Copies, not pointers: the dialog changes the pads in place, which would leave nothing to
    // compare with.
    std::vector<std::unique_ptr<TPastille>> avant;
    for (int i = 0; i < 8; ++i)
        avant.emplace_back(fenetre->Com0().GetPastille(i)->Dupliquer());
    Modifier([](TDlg01& dlg) {
        Portee(dlg, 1);
        dlg.Button1->click();
        dlg.CBox11->setCurrentIndex(fCarre);
        // Setting a widget from code does not send the signals of a user's click, so the handler
        // is called by hand.
        dlg.RBClick();
        dlg.SN1->SetValeurR(1.5);
    });
    const auto c = Sauve();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const TPastille& p = *c->GetPastille(i);
        EXPECT_EQ(p.DimCu.Forme, fCarre);
        EXPECT_EQ(p.DimCu.L, 150);
        EXPECT_EQ(p.Numero, avant[i]->Numero);
        EXPECT_EQ(p.Pos, avant[i]->Pos);
        EXPECT_EQ(p.Face, avant[i]->Face);
        EXPECT_EQ(p.Gerber, avant[i]->Gerber);
    }
}

TEST_F(ModifierPastilles, PlacementCMSSurUnePlageDevientMixte)
{
    Preparer(1, 8);
    Modifier([](TDlg01& dlg) {
        Portee(dlg, 2, 3, 5);
        dlg.Button2->click();
        dlg.RB102->setChecked(true);
        dlg.RBClick();
    });
    const auto c = Sauve();
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        const int32_t n = c->GetPastille(i)->Numero;
        // Pads 3 to 5 take the chosen side, pad 2 keeps the copper side given by Preparer(), and
        // the others keep both sides.
        const TSetFace attendu = n >= 3 && n <= 5 ? sfCo : n == 2 ? sfCu : sfCuCo;
        EXPECT_EQ(c->GetPastille(i)->Face, attendu);
    }
    EXPECT_EQ(c->Divers.Face, fMixte);
}

// Pad numbers held in eight bits would wrap, 260 becoming 4. The range 260 to 280 inside 250 to
// 300 shows that the bounds keep their full value.
TEST_F(ModifierPastilles, UnePlageAuDelaDe255SurLesTroisPages)
{
    Preparer(250, 300);
    Modifier([](TDlg01& dlg) {
        Portee(dlg, 2, 260, 280);
        // Each page has its own scope button. The three must be clicked, or a page would not apply
        // its choice to the range.
        for (QPushButton* b : {dlg.Button1, dlg.Button2, dlg.Button3})
            b->click();
        EXPECT_EQ(dlg.Label2->text().toStdString(), "De la pastille 260 à la pastille 280.");
        dlg.CBox11->setCurrentIndex(fOcto);
        dlg.RB101->setChecked(true);
        dlg.RB202->setChecked(true);
        dlg.RBClick();
    });
    const auto c = Sauve();
    for (int i = 0; i < c->LPa.Count(); ++i) {
        const TPastille& p = *c->GetPastille(i);
        SCOPED_TRACE(p.Numero);
        const bool dans = p.Numero >= 260 && p.Numero <= 280;
        EXPECT_EQ(p.DimCu.Forme == fOcto, dans);
        // Pad 251 is the exception set by Preparer(), on the copper side though outside the range.
        // Likewise, numbers with a remainder of 2 by 3 had that Gerber value from the start.
        EXPECT_EQ(p.Face == sfCu, dans || p.Numero == 251);
        EXPECT_EQ(p.Gerber == gFreinT2, dans || p.Numero % 3 == 2);
    }
}

TEST_F(ModifierPastilles, UneTailleInvalideGardeLeDialogueEtNeChangeRien)
{
    Preparer(1, 3);
    // Starts at true so that the test fails if the dialog never opens.
    bool accepte = true;
    cadre.modal = [&](QDialog& d) {
        auto& dlg = dynamic_cast<TDlg01&>(d);
        // Written into the edit itself, as if typed, so that the refusal comes from the check made
        // by OK.
        dlg.SN1->E->setText("300");
        dlg.OKClick();
        accepte = dlg.result() == QDialog::Accepted;
        return int(QDialog::Rejected);
    };
    Clic(fenetre->Com0().GetPastille(0)->Pos);
    EXPECT_FALSE(accepte);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("Diamètre"), std::string::npos);
    EXPECT_EQ(fenetre->Com0().GetPastille(0)->DimCu.L, 127);
}

TEST_F(ModifierPastilles, SeuleLaProprieteGerberChangeeGardeLaTailleExacte)
{
    Preparer(1, 3);
    Modifier([](TDlg01& dlg) {
        // 127 shows as 1.3, rounded to one decimal. Storing the text back would give 130, so an
        // entry nobody touched must leave the size alone.
        EXPECT_EQ(dlg.SN1->E->text().toStdString(), "1.3");
        dlg.RB201->setChecked(true);
        dlg.RBClick();
    });
    const TPastille& p = *fenetre->Com0().GetPastille(0);
    EXPECT_EQ(p.Gerber, gFreinT1);
    EXPECT_EQ(p.DimCu.L, 127);
    EXPECT_EQ(p.DimCo.L, 127);
    EXPECT_EQ(p.DimTP.L, 80);
}

TEST_F(ModifierPastilles, UnTrouTropGrandPoseLaQuestionEtNonGardeLeDialogue)
{
    Preparer(1, 3);
    boite.reponses = {platform::ReponseMessage::Non};
    bool accepte = true;
    cadre.modal = [&](QDialog& d) {
        auto& dlg = dynamic_cast<TDlg01&>(d);
        // 2.0 is stored as 200, more than the pad's 127. This is a question and not a plain
        // refusal, and the No must keep the dialog open with the drill still at 80.
        dlg.SN5->SetValeurR(2.0);
        dlg.OKClick();
        accepte = dlg.result() == QDialog::Accepted;
        return int(QDialog::Rejected);
    };
    Clic(fenetre->Com0().GetPastille(0)->Pos);
    EXPECT_FALSE(accepte);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Le diamètre du trou de perçage est égale ou supérieur aux "
                                                   "dimensions de la pastille.\n\nPoursuivre  ?"});
    EXPECT_EQ(fenetre->Com0().GetPastille(0)->DimTP.L, 80);
}

TEST_F(ModifierPastilles, UnePastilleCMSCoteComposantValideSesEntreesCoteComposant)
{
    Preparer(1, 2);
    TPastille& p = *fenetre->Com0().GetPastille(0);
    // The pad is on the component side only and its two sides have different sizes, so SN1 belongs
    // to the unused side and SN3 to the one in use.
    p.Face = sfCo;
    p.FaceIdem = false;
    p.DimCu = {300, 300, fRect};
    Modifier([](TDlg01& dlg) {
        EXPECT_FALSE(dlg.GB1->isEnabled());
        EXPECT_FALSE(dlg.CB10->isEnabled());
        // The unused copper side is neither checked nor stored.
        dlg.SN1->E->setText("999");
        dlg.SN3->SetValeurR(2.5);
    });
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(p.DimCo.L, 250);
    EXPECT_EQ(p.DimCu.L, 300);
}

TEST_F(Edition, EpaisseurAppliqueeATousLesArcs)
{
    TChild& w = Nouvelle();
    Seg({2540, 2540}, {7620, 2540});
    NouvelArc({5080, 7620}, 508, 0, 360);
    NouvelArc({10160, 7620}, 508, 0, 90);
    cadre.modal = [](QDialog& d) {
        auto& dlg = dynamic_cast<TDlg11&>(d);
        dlg.SN1->SetValeurR(0.5);
        // Only CB2 is ticked, which extends the thickness to the arcs. The clicked segment
        // receives it as well.
        dlg.CB1->setChecked(false);
        dlg.CB2->setChecked(true);
        dlg.CB3->setChecked(false);
        dlg.OKClick();
        return dlg.result();
    };
    w.BtnSB(603, 7);
    Clic({5080, 2540});
    const auto c = Sauve();
    EXPECT_EQ(Segment(*c, 0)->Width, 50);
    EXPECT_EQ(Arc(*c, 0)->Width, 50);
    EXPECT_EQ(Arc(*c, 1)->Width, 50);
}

TEST_F(Edition, SeulsLesAnglesDUnArcChangesGardentSonRayon)
{
    TChild& w = Nouvelle();
    NouvelArc({5080, 5080}, 1000, 0, 90);
    cadre.modal = [](QDialog& d) {
        auto& dlg = dynamic_cast<TDlg03&>(d);
        EXPECT_EQ(dlg.windowTitle().toStdString(), "Modifier un arc");
        // The radius shows in steps of 254: 1000 / 254 is 3.937, cut to 3.9. Written back, that
        // would be about 991, so changing an angle must not touch the radius.
        EXPECT_EQ(dlg.SN3->E->text().toStdString(), "3.9");
        dlg.SN1->SetValeurI(45);
        dlg.OKClick();
        return dlg.result();
    };
    w.BtnSB(603, 7);
    // A point at 1000 from the centre, where the arc starts. On an arc the right button opens the
    // dimensions.
    Clic({6080, 5080}, Qt::RightButton);
    const auto c = Sauve();
    EXPECT_EQ(Arc(*c, 0)->Debut, 45);
    EXPECT_EQ(Arc(*c, 0)->Rayon, 1000);
}

} // namespace

namespace {

// The rubber sides of a zone corner held by the move tool, on the fixture
// of every object kind.
TEST_F(Edition, AngleDeZoneTireEnElastique)
{
    TChild& w = Ouvrir(Copie("toutes_formes.cps"), mcOuvrir, 800, 600);
    w.ChangerZoom(2, false, false);
    w.ZoomerSurCentre({3000, 3800});
    Rendu();
    w.BtnSB(600, 8);
    Evenement(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {}, Px({2600, 4000}));
    Evenement(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {}, Px({2600 + 762, 4000 + 508}));
    // The image is taken between the move and the release, as the rubber sides exist only while
    // the corner is held.
    ComparerImage(w.SB->Tampon(), Donnees("deplacer_angle_zone.png"), "footprint_editor");
    Evenement(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, {}, Px({2600 + 762, 4000 + 508}));
    const QPoint px = Px({2600 + 762, 4000 + 508});
    // The target is turned into a pixel and back, then put on the grid, so the corner is compared
    // with what Grille() gives for that pixel and not with the exact sum.
    EXPECT_EQ(Zone(w.Com0(), 0)->GetPoint(0)->GetPoint(), w.Grille(px.x(), px.y()));
}

} // namespace
