// The ground-plane tool (mode 7) and the border tool (mode 8), and both
// kinds in the generic move, delete and modify tools, on the small board.
#include <QRadioButton>

#include "EditionCarte.h"
#include "layout/editor/Dial130.h"
#include "layout/model/Bordure.h"
#include "layout/model/LogoPV.h"
#include "layout/model/TexteT.h"
#include "layout/model/PlanMasse.h"
#include "support/ComparaisonImages.h"

namespace {

using namespace petite;

// Planes and borders are reached by their index in the document's lists. The planes are kept in
// type order, so PM(0) can name another plane once a type has changed; tests that need one given
// plane keep its pointer.
class Plan : public Edition {
protected:
    TPlanMasse* PM(int i) { return Doc().LPlanM.GetPlan(i); }
    // The corners come back in stored order, so comparing with a list also checks the order of
    // entry, not just the set of points.
    static std::vector<TPoint> Coins(const TPlanMasse& p)
    {
        std::vector<TPoint> r;
        for (int i = 0; i < p.Zone->Count(); ++i)
            r.push_back(p.Zone->LPt.GetPoint(i));
        return r;
    }
    // a and b are opposite corners. The corners are stored as a, (b.X, a.Y), b, (a.X, b.Y), so
    // with a above and left of b, indexes 2 and 3 are the ends of the bottom edge. The drag test
    // relies on this numbering.
    static TPlanMasse* Rectangle(TTypon& t, TPoint a, TPoint b, int32_t type, TSetFace face = sfCu)
    {
        auto* p = new TPlanMasse;
        for (TPoint q : {a, TPoint{b.X, a.Y}, b, TPoint{a.X, b.Y}})
            p->Zone->LPt.AddPoint(q);
        p->Type = type;
        p->Face = face;
        t.LPlanM.Add(p);
        return p;
    }
    TBordure* Bord(int i) { return Doc().LBor.Bordure(i); }
};

TEST_F(Plan, SaisieCoinParCoin)
{
    TChild& w = Carte();
    w.BtnSB(340, 7);
    const TPoint a{6096, 1524}, b{7620, 1524}, c{7620, 3048};
    Cliquer(a);
    EXPECT_TRUE(w.OperationOuverte());
    // The same point twice in a row would give an edge of no length: it is refused with a message
    // and the entry goes on.
    Cliquer(a);
    EXPECT_TRUE(ABipe("Les angles sont confondus"));
    Cliquer(b);
    // A click on the first corner asks to close the outline. With only a and b entered this is
    // refused, and both corners stay, since c alone completes the plane below.
    Cliquer(a);
    EXPECT_TRUE(ABipe("Un plan de masse se compose de 3 points minimum"));
    EXPECT_TRUE(w.OperationOuverte());
    EXPECT_EQ(Doc().LPlanM.Count(), 0);
    Aller({7366, 2540});
    EXPECT_TRUE(w.SB->FantomeAffiche());
    Cliquer(c);
    // With three corners the click on the first one closes the plane. That click adds no fourth
    // corner: the list is a, b, c.
    Cliquer(a);
    EXPECT_FALSE(w.OperationOuverte());
    ASSERT_EQ(Doc().LPlanM.Count(), 1);
    EXPECT_EQ(Coins(*PM(0)), (std::vector<TPoint>{a, b, c}));
    EXPECT_EQ(PM(0)->Type, 1);
    EXPECT_EQ(PM(0)->Face, sfCu);
    // A press of another button cancels an entry.
    Cliquer(a);
    Cliquer(b);
    Cliquer(c, Qt::RightButton);
    EXPECT_FALSE(w.OperationOuverte());
    EXPECT_EQ(Doc().LPlanM.Count(), 1);
    // On the component face with Ctrl: the plane's dialog opens on it.
    w.SetFace(1);
    std::vector<std::string> ouverts;
    // Takes the place of running the dialog: it notes the title, picks the second type and
    // confirms. The cast to a reference throws if another kind of dialog is opened.
    w.ExecuterDialogue = [&](QDialog& d) {
        ouverts.push_back(d.windowTitle().toStdString());
        dynamic_cast<TDlg130&>(d).RB2->setChecked(true);
        dynamic_cast<TDlg130&>(d).OK();
        return d.result();
    };
    w.BtnSB(340, 7);
    for (TPoint p : {a, b, c})
        Cliquer(p);
    // Ctrl matters on the closing click here; the three corners before it are entered without it.
    Cliquer(a, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(ouverts, std::vector<std::string>{"Modifier un plan de masse"});
    ASSERT_EQ(Doc().LPlanM.Count(), 2);
    // In type order: the full one, then the empty one.
    EXPECT_EQ(PM(0)->Type, 1);
    EXPECT_EQ(PM(1)->Type, 2);
    EXPECT_EQ(PM(1)->Face, sfCo);
}

TEST_F(Plan, CentAnglesAuPlus)
{
    TChild& w = Carte();
    w.BtnSB(340, 7);
    std::vector<TPoint> points;
    // Ten columns 508 apart and ten rows 254 apart: i = 9 gives (5334, 762), i = 10 gives (762,
    // 1016), i = 99 gives (5334, 3048). No point repeats, so no click is refused as a double or
    // taken as a return to the first corner.
    for (int i = 0; i < 100; ++i)
        points.push_back({762 + (i % 10) * 254 * 2, 762 + (i / 10) * 254});
    for (TPoint p : points)
        Cliquer(p);
    // The hundredth corner is still accepted without ending the entry; the limit acts on the click
    // after it.
    EXPECT_TRUE(w.OperationOuverte());
    // X is 762 + 5334 = 6096, right of the last column. This extra corner is dropped, and the
    // plane is closed with the hundred already entered.
    Cliquer({762 + 254 * 21, 762});
    EXPECT_EQ(Avertissements(), std::vector<std::string>{"Le plan de masse comporte trop d'angles ( 100 max )"});
    ASSERT_EQ(Doc().LPlanM.Count(), 1);
    EXPECT_EQ(Coins(*PM(0)), points);
}

TEST_F(Plan, DansUnAutrePlanEnCouleursComplementaires)
{
    auto t = Construire();
    // The outer plane surrounds all three points clicked below, so the new outline is drawn
    // entirely over its fill.
    Rectangle(*t, {5588, 3556}, {8636, 5588}, 1);
    TChild& w = Carte(std::move(t));
    w.BtnSB(340, 7);
    const TPoint a{6096, 4064}, b{8128, 4064}, c{8128, 5080};
    Cliquer(a);
    Cliquer(b);
    Aller(c);
    // The complement also flips the top byte, so the mask keeps the 24 colour bits: 0x00FF00 gives
    // 0xFF00FF instead of a negative number.
    const int32_t complement = ~Option.ncolor[13] & 0xFFFFFF;
    // (7112, 4064) is the middle of the edge from a to b, which is already entered while c is only
    // hovered.
    EXPECT_EQ(Pixel(Ecran({7112, 4064})), complement);
    essai::ComparerImage(w.SB->Tampon(), essai::Donnees("outils/plan_dans_plan.png"), "layout_editor");
}

TEST_F(Plan, GlisserAngleBordEtInterieur)
{
    auto t = Construire();
    Rectangle(*t, {6096, 1524}, {8128, 3048}, 1);
    TChild& w = Carte(std::move(t));
    w.BtnSB(600, 21);
    // Hover names the part.
    Aller({6096, 1524});
    EXPECT_EQ(w.NumeroCurseur, 14);
    Aller({7112, 1524});
    EXPECT_EQ(w.NumeroCurseur, 15);
    Aller({7112, 2286});
    EXPECT_EQ(w.NumeroCurseur, 13);
    // A corner with Alt keeps its X.
    GlisserDoc({6096, 1524}, {5588, 1016}, Qt::AltModifier);
    // The drag is (-508, -508), but only Y follows: 1524 becomes 1016 and X stays 6096.
    EXPECT_EQ(Coins(*PM(0))[0], (TPoint{6096, 1016}));
    // An edge moves its two corners; Ctrl keeps them on their line.
    GlisserDoc({7112, 3048}, {7620, 3556});
    // The bottom edge moved by (508, 508): corner 2 goes from (8128, 3048) to (8636, 3556), and
    // corner 3 from (6096, 3048) to (6604, 3556).
    EXPECT_EQ(Coins(*PM(0))[2], (TPoint{8636, 3556}));
    EXPECT_EQ(Coins(*PM(0))[3], (TPoint{6604, 3556}));
    GlisserDoc({7112, 3556}, {7620, 4064}, Qt::ControlModifier);
    // The same drag with Ctrl loses its Y part, since the edge is horizontal: X goes from 8636 to
    // 9144, Y stays 3556.
    EXPECT_EQ(Coins(*PM(0))[2], (TPoint{9144, 3556}));
    // Inside: the whole plane.
    GlisserDoc({7366, 2540}, {7620, 2794});
    // Corner 1 had not moved in the earlier drags, so it shows the shift of (254, 254) alone, from
    // (8128, 1524).
    EXPECT_EQ(Coins(*PM(0))[1], (TPoint{8382, 1778}));
    EXPECT_FALSE(w.OperationOuverte());
    EXPECT_FALSE(w.SB->FantomeAffiche());
}

TEST_F(Plan, ModifierSupprimerEtAnnuler)
{
    auto t = Construire();
    Rectangle(*t, {6096, 1524}, {8128, 3048}, 1);
    Rectangle(*t, {6096, 4064}, {8128, 5588}, 2);
    TChild& w = Carte(std::move(t));
    // The pointers identify the planes across sorting, deletion and undo, where indexes change.
    TPlanMasse* plein = PM(0);
    TPlanMasse* vide = PM(1);
    // Left: the type dialog; the planes are sorted again.
    w.BtnSB(603, 27);
    w.ExecuterDialogue = [](QDialog& d) {
        auto& m = dynamic_cast<TDlg130&>(d);
        m.RB2->setChecked(true);
        m.OK();
        return d.result();
    };
    Cliquer({7112, 2286});
    EXPECT_EQ(plein->Type, 2);
    // Right: computed.
    Cliquer({7112, 5080}, Qt::RightButton);
    EXPECT_TRUE(w.Modifie());
    // Delete and undo: back in type order.
    plein->Type = 1;
    // Both planes are of type 2 by now. Writing the field does not reorder the list, so it is
    // sorted by hand to put this plane first again before the deletion.
    Doc().LPlanM.TrierSelonType();
    w.BtnSB(601, 28);
    sink.reponse = true;
    Cliquer({7112, 2286});
    EXPECT_EQ(Questions().back(), "Supprimer le plan de masse ?");
    ASSERT_EQ(Doc().LPlanM.Count(), 1);
    EXPECT_EQ(PM(0), vide);
    w.Btn_Undo();
    ASSERT_EQ(Doc().LPlanM.Count(), 2);
    // This compares addresses: undo must put back the same object, not an equal copy, so the
    // deletion may not destroy it.
    EXPECT_EQ(PM(0), plein);
    EXPECT_EQ(PM(1), vide);
}

// After the type dialog, the board is drawn as a whole again: the plane is
// not painted over the pads and tracks that lie on it.
TEST_F(Plan, ApresLeDialogueLaCarteEntiereEstRedessinee)
{
    auto t = Construire();
    Rectangle(*t, {0, 0}, {12700, 7620}, 0);
    TChild& w = Carte(std::move(t));
    // The plane is computed before the reference image is taken, and directly on the document,
    // which leaves the window unmodified.
    Doc().LPlanM.GetPlan(0)->Calculer(Doc().LSeg, Doc().LCom);
    const QImage avant = Rendu();
    ASSERT_FALSE(w.Modifie());
    w.BtnSB(603, 27);
    // Cancelled first: even a dialog that changes nothing must leave the picture identical, pixel
    // for pixel.
    w.ExecuterDialogue = [](QDialog& d) {
        d.reject();
        return d.result();
    };
    Cliquer({1016, 6604});
    EXPECT_TRUE(w.SB->Tampon() == avant) << "the plane was painted over the board";
    // Confirmed: the computed plane is drawn under the pads as before.
    w.ExecuterDialogue = [](QDialog& d) {
        dynamic_cast<TDlg130&>(d).OK();
        return d.result();
    };
    Cliquer({1016, 6604});
    EXPECT_TRUE(w.SB->Tampon() == avant) << "the plane was painted over the board";
}

TEST_F(Plan, ChaineDeBorduresA45Degres)
{
    Option.bordure45 = true;
    TChild& w = Carte();
    w.BtnSB(330, 8);
    Cliquer({6096, 1524});
    // The steps asked for, 1270 by 762 then 762 by 1778, are neither straight nor diagonal, so the
    // tool has to split them into pieces that are.
    Aller({7366, 2286});
    Cliquer({7366, 2286});
    Aller({8128, 4064});
    Cliquer({8128, 4064});
    Cliquer({8128, 4064}, Qt::RightButton);
    EXPECT_FALSE(w.OperationOuverte());
    // The number of pieces is left open; what counts is that each has an allowed direction and
    // starts where the one before it ends.
    ASSERT_GE(Doc().LBor.Count(), 2);
    for (int i = 0; i < Doc().LBor.Count(); ++i) {
        const TBordure& b = *Bord(i);
        const int32_t dx = std::abs(b.A2.X - b.A1.X), dy = std::abs(b.A2.Y - b.A1.Y);
        EXPECT_TRUE(dx == 0 || dy == 0 || dx == dy) << i << ": " << dx << " " << dy;
        if (i > 0) {
            EXPECT_EQ(b.A1, Bord(i - 1)->A2);
        }
    }
}

TEST_F(Plan, ChaineFermeeSurUneBordureEtGlisser)
{
    // Set here because the previous test turns the option on. Without it each click gives one
    // border, so the indexes 0 to 3 follow the sides of the outline.
    Option.bordure45 = false;
    TChild& w = Carte();
    w.BtnSB(330, 8);
    const TPoint a{6096, 1524}, b{8128, 1524}, c{8128, 3048}, d{6096, 3048};
    for (TPoint p : {a, b, c, d})
        Cliquer(p);
    // Four clicks have made three borders; the fourth side is still missing.
    EXPECT_TRUE(w.OperationOuverte());
    // Back on the first border's end: the outline closes by itself.
    Cliquer(a);
    EXPECT_FALSE(w.OperationOuverte());
    ASSERT_EQ(Doc().LBor.Count(), 4);
    EXPECT_EQ(Bord(3)->A2, a);

    w.BtnSB(600, 21);
    Aller(b);
    EXPECT_EQ(w.NumeroCurseur, 10);
    Aller({7112, 1524});
    EXPECT_EQ(w.NumeroCurseur, 11);
    // A corner carries both borders that meet there.
    GlisserDoc(b, {8636, 1016});
    EXPECT_EQ(Bord(0)->A2, (TPoint{8636, 1016}));
    // Either end is accepted for the second border; only its meeting the first one at the new
    // corner matters.
    EXPECT_TRUE(Bord(1)->A1 == (TPoint{8636, 1016}) || Bord(1)->A2 == (TPoint{8636, 1016}));
    // The body of the bottom border with Ctrl moves only sideways: it stays put.
    GlisserDoc({7112, 3048}, {7620, 3556}, Qt::ControlModifier);
    EXPECT_EQ(Bord(2)->A1.Y, 3048);
    // The left end was at 6096 and follows the 508 of the drag, while the 508 downwards is
    // ignored.
    EXPECT_EQ(std::min(Bord(2)->A1.X, Bord(2)->A2.X), 6096 + 508);
    // Attached ends follow.
    int touche = 0;
    // Counts the border ends at the moved corner: one of the dragged border and one of the left
    // side. An end left behind at (6096, 3048) would give 1.
    for (int i = 0; i < 4; ++i)
        for (TPoint p : {Bord(i)->A1, Bord(i)->A2})
            touche += p == TPoint{6604, 3048};
    EXPECT_EQ(touche, 2);

    // Delete and undo.
    w.BtnSB(601, 28);
    sink.reponse = true;
    // The top border now slopes from (6096, 1524) to (8636, 1016) and passes near Y = 1321 at this
    // X, so the click is about 50 units off it and must still find it.
    Cliquer({7112, 1270});
    EXPECT_EQ(Questions().back(), "Supprimer la bordure ?");
    EXPECT_EQ(Doc().LBor.Count(), 3);
    w.Btn_Undo();
    EXPECT_EQ(Doc().LBor.Count(), 4);
}

TEST_F(Plan, SeulesLesImagesAvecLeFiltreImage)
{
    auto t = Construire();
    Rectangle(*t, {6096, 1524}, {8128, 3048}, 1);
    TChild& w = Carte(std::move(t));
    // Only images can be detected, so the click in the middle of the plane finds nothing.
    for (int k = 0; k < TDetection::Nombre; ++k)
        w.Detection[k] = k == TDetection::Image;
    w.BtnSB(600, 21);
    Cliquer({7112, 2286});
    EXPECT_TRUE(ABipe("il n'y a pas d'objet ici"));
    EXPECT_FALSE(ToutDetecte(w.Detection));
}

} // namespace

namespace {

using namespace petite;

// The cursor and the hint of each generic tool over each kind of object.
TEST_F(Plan, SurvolsDesOutilsGeneriques)
{
    auto t = Construire();
    Rectangle(*t, {6096, 3556}, {8128, 5080}, 1);
    t->LBor.Add(new TBordure({6096, 1016}, {8128, 1016}));
    auto* l = new TLogoPV;
    l->Fichier = "absent.bmp";
    l->Pos = {9144, 1524};
    l->L = 1524;
    l->H = 1016;
    l->Face = sfCu;
    t->LLogo.Add(l);
    auto* x = new TTexteT;
    x->Text = "TEXTE";
    x->Pos = {6096, 6096};
    x->Face = sfCu;
    t->LTexte.Add(x);
    // The window reads its own copy of the board: t is gone from here on.
    TChild& w = Carte(std::move(t));
    // The tag and mode go to BtnSB; the expected hint also labels a failure on the cursor.
    struct Cas {
        int tag, mode;
        TPoint p;
        int curseur;
        std::string statut;
    };
    const TPoint texte{6350, 6223}, bord{7112, 1016}, coin{6096, 1016}, plan{7112, 4318}, image{9652, 2032};
    // Built after the window is open, because the last two rows read their text from its document.
    const Cas cas[] = {
        {600, 21, texte, 16, "BG: Déplacer le texte \\ ESC: Fin"},
        {600, 21, bord, 11, "BG: Déplacer la bordure"},
        {600, 21, coin, 10, "BG: Déplacer l'angle"},
        {600, 21, plan, 13, "BG: Déplacer le plan de masse"},
        {600, 21, image, 20, "BG: Déplacerl'image \\ ESC: Fin"},
        {601, 28, texte, 16, "BG: Supprimer le texte \\ ESC: Fin"},
        {601, 28, bord, 9, "BG: Supprimer la bordure \\ ESC: Fin"},
        {601, 28, plan, 13, "BG: Supprimer le plan de masse \\ ESC: Fin"},
        {601, 28, image, 20, "BG: Supprimer l'image \\ ESC: Fin"},
        {603, 27, texte, 16, "BG: Modifier le texte \\ ESC: Fin"},
        {603, 27, plan, 13, "BG: Modifier le plan de masse \\ BD: Recalculer \\ ESC: Fin"},
        {603, 27, image, 20, "BG: Modifier l'image \\ ESC: Fin"},
        {1100, 20, plan, 13, "Plan de masse: " + Doc().LPlanM.GetPlan(0)->TexteInfo()},
        {1100, 20, texte, 16, "Texte: " + Doc().LTexte.Objet<TTexteT>(0)->TexteInfo()},
    };
    for (const Cas& c : cas) {
        w.BtnSB(c.tag, c.mode);
        // Leaving the object first makes each row a new arrival, so a cursor or hint kept from the
        // row before does not count.
        Aller({0, 0});
        Aller(c.p);
        EXPECT_EQ(w.NumeroCurseur, c.curseur) << c.statut;
        EXPECT_EQ(DernierStatut(), c.statut);
    }
}

} // namespace
