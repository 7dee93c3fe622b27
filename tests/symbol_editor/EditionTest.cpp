// The move, modify and delete tools on objects placed in the symbol, with the
// undo of deletions; each result is read from the symbol or the saved file.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "SourisSupport.h"
#include "primitives/widgets/SaisieNombre.h"
#include "symbol_editor/Dial01.h"

using namespace essai;

namespace {

// Corners of a 1200-unit square, listed in order round it, so that {A, B, C, D} makes a closed
// contour. Y grows downwards: A and B form the upper side.
const TPoint A{1200, 1200}, B{2400, 1200}, C{2400, 2400}, D{1200, 2400};

// Puts objects straight into the symbol's lists, without the placing tools, so each test starts
// from exact coordinates and then works through mouse events. The helpers return the pointer they
// added, which lets a test follow one object while its index in the list changes.
class Edition : public TestSouris {
protected:
    // The pin gets a length of 400 and the orientation gauche, so its body runs from p toward +x.
    // The two Replacer calls come last, once position, length and texts are set; tests that drag
    // the labels read PosNom and PosNum right after this.
    TBroche* Broche(TChild& w, TPoint p, const char* num = "1", const char* nom = "N")
    {
        auto* b = new TBroche;
        b->Sens = gauche;
        b->Long = 400;
        b->Pos = p;
        b->Num = num;
        b->Nom = nom;
        b->ReplacerNom();
        b->ReplacerNum();
        w.Sym().LBr.Add(b);
        return b;
    }
    TContour* Segment(TChild& w, TPoint a, TPoint b)
    {
        auto* s = new TContour(a, b);
        w.Sym().LCo.Add(s);
        return s;
    }
    // Builds a half circle from 0 to 180 degrees, going over the top of the centre. With centre
    // {1200, 3200} and radius 400 it starts at {1600, 3200} and passes through {1200, 2800}, which
    // is where a test has to grab it.
    TArc* UnArc(TChild& w, TPoint c, int32_t r)
    {
        auto* a = new TArc;
        a->Pos = c;
        a->Rayon = r;
        a->Debut = 0;
        a->Fin = 180;
        w.Sym().LAr.Add(a);
        return a;
    }
    // Each corner becomes its own TPointObjet. The first corner isn't repeated at the end: the
    // side from the last point back to the first is implied.
    TZoneDessin* UneZone(TChild& w, std::initializer_list<TPoint> pts)
    {
        auto* z = new TZoneDessin;
        for (TPoint p : pts)
            z->LPt.Add(new TPointObjet(p.X, p.Y));
        w.Sym().LZo.Add(z);
        return z;
    }
    // The position is the corner with the smallest x and y, and the drawing covers 400 by 400 from
    // there. A click at p plus {200, 200} therefore falls in its middle.
    TMiniDessin* UnMini(TChild& w, TPoint p)
    {
        auto* m = new TMiniDessin;
        m->Dessin = mdTrigger;
        m->Pos = p;
        m->Taille = {400, 400};
        w.Sym().LMd.Add(m);
        return m;
    }
};

// Eleven deletions against ten undos fix the depth of the undo store: the oldest deletion, s[0],
// is dropped when the eleventh arrives and can't be brought back.
TEST_F(Edition, OnzeSuppressionsPuisDixAnnulations)
{
    TChild& w = Nouvelle();
    std::vector<TContour*> s;
    // The segments lie 400 apart and run from x 800 to 2000, so each click at x 1400 below lands
    // on the middle of one of them and far from its neighbours.
    for (int i = 0; i < 11; ++i)
        s.push_back(Segment(w, {800, 400 + 400 * i}, {2000, 400 + 400 * i}));
    w.BtnSB(801, 3);
    for (int i = 0; i < 11; ++i)
        Clic({1400, 400 + 400 * i});
    EXPECT_EQ(w.Sym().LCo.Count(), 0);
    EXPECT_TRUE(cadre.annuler);
    for (int i = 0; i < 10; ++i) {
        w.Btn_Undo();
        // Each undo appends one segment to the list, so index i holds the one restored in this
        // pass: s[10] for i = 0, down to s[1] for i = 9.
        ASSERT_EQ(w.Sym().LCo.Count(), i + 1);
        // The latest deletion comes back first.
        EXPECT_EQ(w.Sym().LCo.Objet<TContour>(i), s[static_cast<size_t>(10 - i)]);
    }
    EXPECT_FALSE(cadre.annuler);
    EXPECT_FALSE(w.UndoEnabled);
    // An undo with nothing left to restore has no effect: the count stays at 10.
    w.Btn_Undo();
    EXPECT_EQ(w.Sym().LCo.Count(), 10);
}

// Undo adds the pin at the end instead of putting it back at its old index. Pin 7 was at index 0;
// once it is deleted pin 8 takes that place, and pin 7 returns at index 1. The order is read from
// the saved file, so it is also the order written.
TEST_F(Edition, UneBrocheSupprimeeRevientEnFinDeListe)
{
    TChild& w = Nouvelle();
    Broche(w, A, "7", "CLK");
    Broche(w, B, "8", "RST");
    w.BtnSB(801, 3);
    Clic(A);
    ASSERT_EQ(w.Sym().LBr.Count(), 1);
    w.Btn_Undo();
    const auto s = Sauve();
    ASSERT_EQ(s->LBr.Count(), 2);
    EXPECT_EQ(s->Broche(1)->Num, "7");
    EXPECT_EQ(s->Broche(1)->Nom, "CLK");
    EXPECT_EQ(s->Broche(1)->Pos, A);
}

// The point {1800, 1800} is both inside the square and on the pin. Refusing the first candidate
// doesn't end the click: the tool goes on to the next object under the mouse.
TEST_F(Edition, NonSurLeContourFermeDemandePourLaBroche)
{
    TChild& w = Nouvelle();
    // With this option on, each deletion asks first, which is what makes the order of the
    // candidates visible in the messages.
    Option.ConfirmerDelete = true;
    UneZone(w, {A, B, C, D});
    Broche(w, {1800, 1800});
    w.BtnSB(801, 3);
    // The answers are used in the order of the questions: Non spares the closed contour, Oui
    // deletes the pin.
    boite.reponses = {platform::ReponseMessage::Non, platform::ReponseMessage::Oui};
    Clic({1800, 1800});
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0], "Supprimer le contour fermé ?");
    EXPECT_EQ(Messages()[1], "Supprimer la broche ?");
    EXPECT_EQ(w.Sym().LZo.Count(), 1);
    EXPECT_EQ(w.Sym().LBr.Count(), 0);
    // Every answer No: a beep.
    boite.reponses = {platform::ReponseMessage::Non};
    boite.reponseParDefaut = platform::ReponseMessage::Non;
    // Only the closed contour is left under the mouse. Once it is refused there is no further
    // candidate, and the click ends as if it had met nothing.
    Clic({1800, 1800});
    EXPECT_EQ(DernierStatut(), "Pas d'objet ici");
    Option.ConfirmerDelete = false;
}

// The text starts at {1200, 1200} with a height of 400, so it covers the pin's point {1600, 1400}.
// The field wins: it moves by the mouse's {800, 800} to {2000, 2000}, and the pin under it doesn't
// move.
TEST_F(Edition, UneBrocheDansLeTexteDUnChampSeDeplaceCommeLeChamp)
{
    TChild& w = Nouvelle();
    TChamp& f = w.Sym().Champ[1];
    f.Visible = true;
    f.Text = "RESISTANCE";
    f.Pos = {1200, 1200};
    f.Police.Haut = 400;
    f.Align = 0;
    TBroche* b = Broche(w, {1600, 1400});
    w.BtnSB(800, 15);
    Glisser({1600, 1400}, {2400, 2200});
    EXPECT_EQ(f.Pos, (TPoint{2000, 2000}));
    EXPECT_EQ(b->Pos, (TPoint{1600, 1400}));
}

// Where two objects of one kind overlap, the search order decides which one is moved. Each row
// grabs a point both objects share, then checks that one moved by d and the other not at all.
TEST_F(Edition, ObjetsSuperposesLeDernierArcEtSegmentLePremierDesAutres)
{
    TChild& w = Nouvelle();
    TArc* a1 = UnArc(w, {1200, 3200}, 400);
    TArc* a2 = UnArc(w, {1200, 3200}, 400);
    TContour* s1 = Segment(w, {2400, 400}, {3600, 400});
    TContour* s2 = Segment(w, {2800, 400}, {3200, 400});
    TBroche* b1 = Broche(w, A);
    TBroche* b2 = Broche(w, A);
    TMiniDessin* m1 = UnMini(w, {3200, 2400});
    TMiniDessin* m2 = UnMini(w, {3200, 2400});
    TZoneDessin* z1 = UneZone(w, {{400, 4000}, {1600, 4000}, {1600, 5200}});
    TZoneDessin* z2 = UneZone(w, {{400, 4000}, {1600, 4000}, {1600, 5200}});
    w.BtnSB(800, 15);
    const TPoint d{400, 0};
    // One row for each kind: the point to grab, the object that must move, and the one that must
    // stay. The rows lie far enough apart for a drag not to disturb the next one.
    struct Cas {
        TPoint de;
        TAncetre* bouge;
        TAncetre* reste;
    } cas[] = {
        {{1200, 2800}, a2, a1},        // the arc's top
        {{3000, 400}, s2, s1},         // inside the segment
        {A, b1, b2},                   // pins: the first
        {{3400, 2600}, m1, m2},        // mini drawings: the first
        {{1300, 4300}, z1, z2},        // zones: the first, inside
    };
    for (const auto& c : cas) {
        // Gives one reference point for any kind in the table; for a zone its first corner stands
        // for the whole. The last line casts without a check, so a new kind in the table needs its
        // own branch before it.
        auto pos = [](TAncetre* o) {
            if (auto* a = dynamic_cast<TArc*>(o))
                return a->Pos;
            if (auto* s = dynamic_cast<TContour*>(o))
                return s->A1;
            if (auto* b = dynamic_cast<TBroche*>(o))
                return b->Pos;
            if (auto* m = dynamic_cast<TMiniDessin*>(o))
                return m->Pos;
            return static_cast<TZoneDessin*>(o)->GetPoint(0)->GetPoint();
        };
        const TPoint avantB = pos(c.bouge), avantR = pos(c.reste);
        Glisser(c.de, {c.de.X + d.X, c.de.Y + d.Y});
        EXPECT_EQ(pos(c.bouge), (TPoint{avantB.X + d.X, avantB.Y + d.Y})) << c.de.X << "," << c.de.Y;
        EXPECT_EQ(pos(c.reste), avantR);
        // Releasing the button must close the operation, or the next row would start in the middle
        // of a drag.
        EXPECT_FALSE(w.OperationOuverte());
    }
}

// Three segments meet at B, two ending there and one starting there. Dragging the corner must
// carry all three ends along and leave the far ends in place.
TEST_F(Edition, LeBoutDUneChaineEntraineChaqueSegmentDeCetAngle)
{
    TChild& w = Nouvelle();
    TContour* s1 = Segment(w, A, B);
    TContour* s2 = Segment(w, B, C);
    TContour* s3 = Segment(w, D, B);
    w.BtnSB(800, 15);
    Bouger(B);
    EXPECT_EQ(DernierStatut(), "BG: Déplacer l'angle \\ ESC: Fin");
    Glisser(B, {3200, 800});
    EXPECT_EQ(s1->A2, (TPoint{3200, 800}));
    // s2 was built from B to C, yet its A2 is the end found at the new corner: taking hold of the
    // corner exchanges the ends of a segment that starts there.
    EXPECT_EQ(s2->A2, (TPoint{3200, 800}));
    EXPECT_EQ(s3->A2, (TPoint{3200, 800}));
    EXPECT_EQ(s1->A1, A);
    // The body of a segment drags the ends of the segments touching it.
    Glisser({2000, 1000}, {2000, 1400});
    // At x 2000 the segment from {1200, 1200} to {3200, 800} passes at y 1040, so the press at y
    // 1000 is close enough to take its body. Both ends go down by 400, and s2 follows at the
    // shared corner, from y 800 to 1200.
    EXPECT_EQ(s1->A1, (TPoint{1200, 1600}));
    EXPECT_EQ(s2->A2, (TPoint{3200, 1200}));
}

// The same distance of 100 from a side gives two results: inside the contour the whole shape
// moves, outside only that side does.
TEST_F(Edition, DansUnContourFermePresDeSonSecondCoteToutLeContourBouge)
{
    TChild& w = Nouvelle();
    TZoneDessin* z = UneZone(w, {A, B, C, D});
    w.BtnSB(800, 15);
    // Inside, 100 from the second side (B to C), far from the first.
    Bouger({2300, 1800});
    EXPECT_EQ(DernierStatut(), "BG: Déplacer le contour fermé \\ ESC: Fin");
    Glisser({2300, 1800}, {2700, 1800});
    // Two opposite corners shifted by the same 400 show that the whole contour moved, not just the
    // side near the mouse.
    EXPECT_EQ(z->GetPoint(0)->GetPoint(), (TPoint{1600, 1200}));
    EXPECT_EQ(z->GetPoint(2)->GetPoint(), (TPoint{2800, 2400}));
    // A vertex, then a side from outside.
    Glisser({2800, 2400}, {3200, 2800});
    EXPECT_EQ(z->GetPoint(2)->GetPoint(), (TPoint{3200, 2800}));
    // The neighbouring corner stays where the previous drag left it, so a grab on a vertex moves
    // that vertex alone.
    EXPECT_EQ(z->GetPoint(1)->GetPoint(), (TPoint{2800, 1200}));
    Glisser({2000, 1100}, {2000, 700});
    // The press at y 1100 is 100 above the first side, now at y 1200, and outside the contour.
    // Points 0 and 1 rise by 400 to y 800, while point 2 stays.
    EXPECT_EQ(z->GetPoint(0)->GetPoint(), (TPoint{1600, 800}));
    EXPECT_EQ(z->GetPoint(1)->GetPoint(), (TPoint{2800, 800}));
    EXPECT_EQ(z->GetPoint(2)->GetPoint(), (TPoint{3200, 2800}));
}

TEST_F(Edition, GlisserUneBrocheSonNumeroSonNomUnMiniDessinEtUnBoutDArc)
{
    TChild& w = Nouvelle();
    TBroche* b = Broche(w, A, "12", "HORLOGE");
    // Copies taken before any drag, since the members change with the pin. They give the offset of
    // each label that a move of the whole pin has to keep.
    const TPoint nom = b->PosNom, num = b->PosNum;
    TMiniDessin* m = UnMini(w, {3200, 3200});
    TArc* a = UnArc(w, {1200, 4400}, 800);
    w.BtnSB(800, 15);
    Bouger(A);
    EXPECT_EQ(DernierStatut(), "BG: Déplacer la broche \\ ESC: Fin");
    Glisser(A, {A.X, A.Y + 400});
    EXPECT_EQ(b->Pos, (TPoint{A.X, A.Y + 400}));
    EXPECT_EQ(b->PosNom, (TPoint{nom.X, nom.Y + 400}));
    EXPECT_EQ(b->PosNum, (TPoint{num.X, num.Y + 400}));
    // The number, grabbed away from its anchor, keeps the grab offset.
    const TPoint n0 = b->PosNum;
    // A point inside the number's text but 60 away from its anchor on both axes. If the anchor
    // jumped to the mouse, the result would be off by those 60.
    const TPoint prise{n0.X + 60, n0.Y + 60};
    Bouger(prise);
    EXPECT_EQ(DernierStatut(), "BG: Déplacer le numéro de la broche \\ ESC: Fin");
    Glisser(prise, {prise.X + 800, prise.Y});
    EXPECT_EQ(b->PosNum, (TPoint{n0.X + 800, n0.Y}));
    EXPECT_EQ(b->Pos, (TPoint{A.X, A.Y + 400}));
    const TPoint nm = b->PosNom;
    const TPoint priseNom{nm.X + 200, nm.Y + 60};
    Bouger(priseNom);
    EXPECT_EQ(DernierStatut(), "BG: Déplacer le nom de la broche \\ ESC: Fin");
    Glisser(priseNom, {priseNom.X + 400, priseNom.Y + 400});
    // The anchor is snapped: within half a snap step of the mouse's move.
    EXPECT_LE(std::abs(b->PosNom.X - (nm.X + 400)), w.Accro / 2);
    EXPECT_LE(std::abs(b->PosNom.Y - (nm.Y + 400)), w.Accro / 2);
    Glisser({3400, 3400}, {3800, 3000});
    // Grabbed at its middle {3400, 3400} and dragged by {400, -400}, so the corner goes from
    // {3200, 3200} to {3600, 2800}.
    EXPECT_EQ(m->Pos, (TPoint{3600, 2800}));
    // The arc's start end turns to the mouse's direction.
    Bouger({2000, 4400});
    EXPECT_EQ(DernierStatut(), "BG: Modifier l'arc \\ ESC: Fin");
    Glisser({2000, 4400}, {1200, 3600});
    // The start end was at angle 0, at {2000, 4400}. The mouse stops straight above the centre
    // {1200, 4400}, which is 90 degrees; the centre must not move.
    EXPECT_EQ(a->Debut, 90);
    EXPECT_EQ(a->Pos, (TPoint{1200, 4400}));
}

// Escape doesn't cancel a drag: the object stays where the mouse had brought it, the operation
// closes, the ghost image goes and the mode returns to 0.
TEST_F(Edition, EchapPendantUnGlisserLeTermineCommeLeRelachement)
{
    TChild& w = Nouvelle();
    TMiniDessin* m = UnMini(w, {2000, 2000});
    w.BtnSB(800, 15);
    // Press and move are sent separately, with no release, because Glisser would finish the drag
    // before the key could be pressed.
    Evenement(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {}, Px({2200, 2200}));
    Evenement(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {}, Px({2600, 2200}));
    ASSERT_TRUE(w.OperationOuverte());
    QTest::keyClick(w.SB, Qt::Key_Escape);
    EXPECT_EQ(w.Mode(), 0);
    EXPECT_FALSE(w.OperationOuverte());
    EXPECT_FALSE(w.SB->FantomeAffiche());
    EXPECT_EQ(m->Pos, (TPoint{2400, 2000}));
}

TEST_F(Edition, InsererUnAngleCoupeLeSegmentEtLeFaitGlisser)
{
    TChild& w = Nouvelle();
    TContour* s = Segment(w, A, B);
    w.BtnSB(403, 4);
    // This point is 800 away from the segment, so no cut is made and only the status line answers.
    Clic({1200, 2000});
    EXPECT_EQ(DernierStatut(), "il n'y a pas de contour ici");
    Glisser({1800, 1200}, {1800, 800});
    ASSERT_EQ(w.Sym().LCo.Count(), 2);
    EXPECT_EQ(s->A1, A);
    EXPECT_EQ(s->A2, (TPoint{1800, 800}));
    // Both segments end on the dragged vertex.
    EXPECT_EQ(w.Sym().LCo.Objet<TContour>(1)->A1, B);
    EXPECT_EQ(w.Sym().LCo.Objet<TContour>(1)->A2, (TPoint{1800, 800}));
}

// Pin and segment both lie under A, but one click must open one dialog, the pin's. A right click
// on a field hides it, and on an empty place it opens the menu.
TEST_F(Edition, ModifierUnClicOuvreUnSeulDialogueEtLeClicDroitCacheLeChamp)
{
    TChild& w = Nouvelle();
    TChamp& f = w.Sym().Champ[2];
    f.Visible = true;
    f.Text = "VALEUR";
    f.Pos = {2400, 2400};
    f.Police.Haut = 400;
    Broche(w, A);
    Segment(w, {A.X - 400, A.Y}, {A.X + 800, A.Y});
    std::vector<std::string> dialogues;
    // Stands in for the modal loop: it notes which dialog was asked for and answers Rejected, so
    // the test doesn't block and the object isn't changed.
    cadre.modal = [&](QDialog& d) {
        dialogues.push_back(d.objectName().toStdString());
        return int(QDialog::Rejected);
    };
    w.BtnSB(805, 17);
    Clic(A);
    ASSERT_EQ(dialogues.size(), 1u);
    EXPECT_EQ(dialogues[0], "Dlg01");
    Clic({2500, 2500}, Qt::RightButton);
    EXPECT_FALSE(f.Visible);
    Clic({4000, 4000}, Qt::RightButton);
    // A count of one after two right clicks shows that the click which hid the field opened no
    // menu.
    EXPECT_EQ(cadre.menus, 1);
}

// The pin dialog in its modifying state, on a pin that is then saved.
class DialogueBroche : public Edition {
protected:
    // Clicks the pin at A with the modify tool, lets regler fill in the dialog, presses OK, then
    // saves and returns the file's text. A pin must be at A. The handler stays in cadre.modal
    // after the return, so it holds regler by copy; accepte must outlive any later dialog.
    std::string Modifier(std::function<void(TDlg01&)> regler, bool* accepte = nullptr)
    {
        cadre.modal = [regler, accepte](QDialog& d) {
            auto& dlg = dynamic_cast<TDlg01&>(d);
            regler(dlg);
            dlg.OKClick();
            if (accepte)
                *accepte = d.result() == QDialog::Accepted;
            return d.result();
        };
        fenetre->BtnSB(805, 17);
        Clic(A);
        Sauve();
        return Lire(chemin);
    }
};

TEST_F(DialogueBroche, UneTailleInvalideLaisseLaBrocheIntacte)
{
    TChild& w = Nouvelle();
    Broche(w, A);
    Sauve();
    const std::string avant = SansVersion(Lire(chemin));
    // Starts as true, so that the check for false also proves that the dialog was opened and OK
    // pressed.
    bool accepte = true;
    const size_t n = Messages().size();
    const std::string apres = Modifier(
        [](TDlg01& d) {
            d.RB1->setChecked(true);
            d.Nom.Edit->setText("AUTRE");
            // Only the number's size is out of range, yet the orientation and name set just before
            // must be dropped with it: the dialog applies everything or nothing.
            d.Num.SN->E->setText("0.5");
        },
        &accepte);
    EXPECT_FALSE(accepte);
    ASSERT_GT(Messages().size(), n);
    EXPECT_NE(Messages()[n].find("Taille"), std::string::npos) << Messages()[n];
    EXPECT_EQ(SansVersion(apres), avant);
}

TEST_F(DialogueBroche, PoliceAbsenteLongueursEtStyle)
{
    TChild& w = Nouvelle();
    TBroche* b = Broche(w, A);
    b->PoliceNom.Nom = "Police Inexistante";
    b->PoliceNom.Style = 1 | 2 | 4;
    b->Long = 800;
    Modifier([](TDlg01& d) {
        // A font missing from the system has no entry in the list, so no row is selected. OK must
        // then leave the stored name alone, not replace it with an empty or default one.
        EXPECT_EQ(d.Nom.CBox->currentIndex(), -1);
        EXPECT_TRUE(d.RBLong[6]->isChecked());
        d.RBLong[4]->setChecked(true);
        d.Nom.Gras->setChecked(false);
        d.Nom.Italique->setChecked(false);
    });
    EXPECT_EQ(b->PoliceNom.Nom, "Police Inexistante");
    EXPECT_EQ(b->PoliceNom.Style, 0);
    // A shorter pin is cut from its outer end. From x 1200 with length 800 the inner end is at
    // 2000; with length 400, Pos has to become 1600 to keep it there.
    EXPECT_EQ(b->Long, 400);
    // Orientation gauche: the body runs toward +x, the inner end stays at 2000.
    EXPECT_EQ(b->Pos, (TPoint{A.X + 400, A.Y}));
    // A length none of the seven is kept.
    b->Long = 500;
    // The first change moved the pin, and Modifier clicks at A, so the pin has to be put back
    // there before the second pass.
    b->Pos = A;
    Modifier([](TDlg01& d) {
        for (QRadioButton* r : d.RBLong)
            EXPECT_FALSE(r->isChecked());
    });
    EXPECT_EQ(b->Long, 500);
    EXPECT_EQ(b->Pos, A);
}

} // namespace

namespace {

// A full ring of every kind of object, two of them given back, then the
// window closed: what the ring still holds goes with it (checked under the
// sanitizer build).
TEST_F(Edition, FermerAvecUnAnneauPleinNeLaisseRien)
{
    TChild& w = Nouvelle();
    w.BtnSB(801, 3);
    // Three rounds of five deletions make 15, more than the ten that undo keeps, so the first five
    // are pushed out while the window is still open. Both ways of freeing an object are thus
    // exercised.
    for (int i = 0; i < 3; ++i) {
        const int32_t y = 400 + 1200 * i;
        Segment(w, {400, y}, {1200, y});
        UnArc(w, {2000, y + 400}, 300);
        Broche(w, {3200, y});
        UnMini(w, {3600, y});
        UneZone(w, {{400, y + 400}, {1200, y + 400}, {1200, y + 800}});
        Clic({800, y});
        Clic({2000, y + 100});
        Clic({3200, y});
        Clic({3800, y + 200});
        Clic({1100, y + 500});
    }
    EXPECT_EQ(w.Sym().LCo.Count() + w.Sym().LAr.Count() + w.Sym().LBr.Count() + w.Sym().LMd.Count()
                  + w.Sym().LZo.Count(),
              0);
    w.Btn_Undo();
    w.Btn_Undo();
    // The last round deleted the mini drawing and then the zone, so two undos bring back one of
    // each.
    EXPECT_EQ(w.Sym().LZo.Count() + w.Sym().LMd.Count(), 2);
    // Eight deleted objects remain in the undo store and two are back in the symbol; closing must
    // free each of them exactly once. The reference w is dead from here on.
    fenetre.reset();
}

} // namespace

#include <QComboBox>

#include "primitives/widgets/MaColorDialog.h"
#include "symbol_editor/Dial09.h"
#include "symbol_editor/Dial11.h"

namespace {

// The apply-to boxes of the outline and closed-contour dialogs, on a symbol
// of two segments, two arcs and two closed contours.
TEST_F(Edition, ModifierAppliqueAuxAutresObjetsSelonLesCases)
{
    struct Cas {
        const char* nom;
        std::function<void(TDlg09&)> regler;
        int32_t largeurs[3]; // segment 2, arc 1, arc 2 after a change of segment 1
        int styleSeg2;
        int32_t couleurs[3]; // segment 2, arc 1, zone
    };
    // A width of 20 and the colours 1, 2 and 3 are the starting values, so they mark objects left
    // alone; 50 and 9 come from the dialog. The boxes for width, colour and style act
    // independently: the last row passes on the style only.
    const Cas cas[] = {
        {"aucune", [](TDlg09&) {}, {20, 20, 20}, 0, {1, 2, 3}},
        {"symbole entier", [](TDlg09& d) { d.CBw1->setChecked(true); d.CBc1->setChecked(true); }, {50, 50, 50}, 0,
         {9, 9, 9}},
        {"arcs seulement", [](TDlg09& d) { d.CBw3->setChecked(true); d.CBc3->setChecked(true); }, {20, 50, 50}, 0,
         {1, 9, 3}},
        {"style", [](TDlg09& d) { d.CBs->setChecked(true); }, {20, 20, 20}, 3, {1, 2, 3}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        TChild& w = Nouvelle();
        TContour* s1 = Segment(w, A, B);
        TContour* s2 = Segment(w, C, D);
        s2->Color = 1;
        TArc* a1 = UnArc(w, {3600, 3600}, 400);
        a1->Color = 2;
        UnArc(w, {4000, 800}, 300);
        TZoneDessin* z = UneZone(w, {{400, 3600}, {1200, 3600}, {1200, 4400}});
        z->Color = 3;
        cadre.modal = [&c](QDialog& d) {
            auto& dlg = dynamic_cast<TDlg09&>(d);
            // The dialog's value is a hundredth of the stored one: 0.5 entered gives a Width of
            // 50.
            dlg.SN1->SetValeurR(0.5);
            dlg.CoB1->setCurrentIndex(3);
            dlg.ColorPanel->SetColor(9);
            c.regler(dlg);
            dlg.OKClick();
            return d.result();
        };
        w.BtnSB(805, 17);
        Clic({1800, 1200});
        // The clicked segment takes the new width in each row, whatever boxes are ticked; these
        // only decide about the other objects.
        EXPECT_EQ(s1->Width, 50);
        EXPECT_EQ(s2->Width, c.largeurs[0]);
        EXPECT_EQ(a1->Width, c.largeurs[1]);
        EXPECT_EQ(w.Sym().LAr.Objet<TArc>(1)->Width, c.largeurs[2]);
        EXPECT_EQ(s2->Style, c.styleSeg2);
        EXPECT_EQ(s2->Color, c.couleurs[0]);
        EXPECT_EQ(a1->Color, c.couleurs[1]);
        EXPECT_EQ(z->Color, c.couleurs[2]);
        EXPECT_TRUE(w.Modifie());
    }
}

TEST_F(Edition, ModifierUnContourFermeEtTousLesAutres)
{
    TChild& w = Nouvelle();
    TZoneDessin* z1 = UneZone(w, {A, B, C});
    TZoneDessin* z2 = UneZone(w, {{2800, 400}, {3600, 400}, {3600, 1200}});
    TContour* s = Segment(w, {400, 3600}, {2000, 3600});
    cadre.modal = [](QDialog& d) {
        auto& dlg = dynamic_cast<TDlg11&>(d);
        dlg.ColorPanel->SetColor(7);
        dlg.CB1->setCurrentIndex(1);
        dlg.CBc2->setChecked(true);
        dlg.CBs->setChecked(true);
        dlg.OKClick();
        return d.result();
    };
    w.BtnSB(805, 17);
    // Inside the triangle and 200 from its two nearest sides, so the click can only mean the
    // closed contour.
    Clic({2200, 1400});
    EXPECT_EQ(z1->Color, 7);
    EXPECT_EQ(z2->Color, 7);
    EXPECT_EQ(z2->Style, 1);
    // The boxes reach the other closed contours only; a plain segment keeps its colour.
    EXPECT_NE(s->Color, 7);
}

} // namespace
