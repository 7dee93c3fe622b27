// The keys of a footprint window and its whole-footprint commands.
#include <QTest>

#include "Support.h"
#include "footprint_editor/Dial12.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "primitives/widgets/SaisieNombre.h"

namespace {

using platform::ReponseMessage;

// Each test works on its own opened copy of essai.cps, so moves and deletions in one test cannot
// reach the next.
class Touche : public essai::TestFenetreRZ {
protected:
    TChild& Essai()
    {
        TChild& w = Ouvrir(Copie("essai.cps"));
        // The mouse position is fixed, because keys such as 'a' and 'o' act at the mouse point and
        // the real pointer would make the results vary.
        w.PositionSouris = [] { return QPoint(53, 27); };
        return w;
    }
};

TEST_F(Touche, LesFlechesDeplacentLEmpreinteDUnPas)
{
    TChild& w = Essai();
    const TPoint avant = w.Com0().GetPastille(0)->Pos;
    struct Cas {
        Qt::Key touche;
        TPoint delta;
    };
    // The expected position adds up over the keys, so each case starts where the previous one
    // ended. Y grows downward: Up takes 254 off, the first Down restores it and the second leaves
    // the pad one pitch lower.
    TPoint attendu = avant;
    for (const Cas& c : {Cas{Qt::Key_Left, {-254, 0}}, Cas{Qt::Key_Up, {0, -254}}, Cas{Qt::Key_Right, {254, 0}},
                         Cas{Qt::Key_Down, {0, 254}}, Cas{Qt::Key_Down, {0, 254}}}) {
        QTest::keyClick(w.SB, c.touche);
        attendu = {attendu.X + c.delta.X, attendu.Y + c.delta.Y};
        EXPECT_EQ(w.Com0().GetPastille(0)->Pos, attendu);
    }
    EXPECT_TRUE(w.Modifie());
    // The edit must also reach the frame, through its sauver flag, besides marking the document as
    // modified.
    EXPECT_TRUE(cadre.sauver);
}

TEST_F(Touche, LesLettresMinusculesAgissentCommeLesCapitales)
{
    TChild& w = Essai();
    // "a": the footprint's origin on the snapped mouse point (53, 27 pixels at zoom 1, snap 1 pitch).
    QTest::keyClick(w.SB, 'a');
    // At zoom 1 a pitch of 254 units takes 10 pixels. 53 pixels are 5.3 pitches, snapped to 5 *
    // 254 = 1270; 27 pixels are 2.7 pitches, snapped to 3 * 254 = 762.
    EXPECT_EQ(w.Com0().Origine, (TPoint{1270, 762}));
    EXPECT_TRUE(w.Modifie());
    QTest::keyClick(w.SB, 'o');
    // 'o' sets the window's reference origin, a different value from the footprint's own Origine
    // that 'a' sets.
    EXPECT_EQ(w.Origine, (TPoint{1270, 762}));
    // "n": field 1 takes the file name without its extension.
    QTest::keyClick(w.SB, 'n');
    EXPECT_EQ(w.Com0().Champ(1).Text, "essai");
    // "p": fields 2 to 4 stacked under field 1.
    w.Com0().Champ(1).Pos = {500, 500};
    // Field 1 is first put at a known place, so the column can be checked against it: same X, and
    // a Y that grows from field to field.
    QTest::keyClick(w.SB, 'p');
    EXPECT_EQ(w.Com0().Champ(2).Pos.X, 500);
    EXPECT_GT(w.Com0().Champ(2).Pos.Y, 500);
    EXPECT_GT(w.Com0().Champ(3).Pos.Y, w.Com0().Champ(2).Pos.Y);
    EXPECT_GT(w.Com0().Champ(4).Pos.Y, w.Com0().Champ(3).Pos.Y);
    // "t": 45 degrees about the reference origin.
    const TPoint pad = w.Com0().GetPastille(1)->Pos;
    // The turn is about the origin that 'o' set above. The test checks that the pad has moved, not
    // where the rounded 45 degree position falls.
    QTest::keyClick(w.SB, 't');
    EXPECT_NE(w.Com0().GetPastille(1)->Pos, pad);
}

TEST_F(Touche, LesRangeesDeGrilleEtDAccrochageAuClavier)
{
    TChild& w = Essai();
    // The steps below count from row 0, so another starting row would make them meaningless.
    ASSERT_EQ(w.MDIState.Index.Grille, 0);
    QTest::keyClick(w.SB, '5');
    EXPECT_EQ(w.MDIState.Index.Grille, 0) << "key 5 on \"1 pas\" does nothing";
    QTest::keyClick(w.SB, '4');
    EXPECT_EQ(w.MDIState.Index.Grille, 1);
    // Row 1 is half a pitch: 254 / 2 = 127 units.
    EXPECT_EQ(w.PasGrille, 127);
    QTest::keyClick(w.SB, '7');
    EXPECT_EQ(w.MDIState.Index.Accro, 1);
    QTest::keyClick(w.SB, '8');
    EXPECT_EQ(w.MDIState.Index.Accro, 1) << "key 8 on \"1/2 pas\" does nothing";
    EXPECT_EQ(cadre.accro, 1);
    EXPECT_EQ(cadre.grille, 1);
    // The recorded calls are emptied first, so the status read next can only come from the key
    // 'z'.
    sink.appels.clear();
    QTest::keyClick(w.SB, 'z');
    EXPECT_EQ(DernierStatut(), "Touche non active");
    EXPECT_FALSE(w.Modifie()) << "view keys change nothing of the document";
}

TEST_F(Touche, RotationAvecEtSansQuestion)
{
    TChild& w = Essai();
    const TPoint avant = w.Com0().GetPastille(1)->Pos; // (1778, 1016), origin (1016, 1016)
    // With the answer Non the pad must stay where it was, which the comparison with avant checks.
    boite.reponses = {ReponseMessage::Non};
    w.MenuRotation(90, true);
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte,
              "L'riroreraz va effectuer une rotation de 90°,\ndans le sens horaire, par rapport à l'origine du "
              "repère.\n  ( Rappel: touche O pour changer cette origine )\n\n Continuer ?");
    EXPECT_EQ(w.Com0().GetPastille(1)->Pos, avant);
    boite.reponses = {ReponseMessage::Oui};
    w.MenuRotation(90, true);
    // The pad lies (762, 0) from the origin (1016, 1016). With Y downward, a clockwise quarter
    // turn makes that offset (0, 762), hence (1016, 1016 + 762).
    EXPECT_EQ(w.Com0().GetPastille(1)->Pos, (TPoint{1016, 1778})) << "a quarter turn clockwise on screen";
    EXPECT_TRUE(w.Modifie());

    // 52: the dialog's angle, without a question.
    boite.messages.clear();
    w.ExecuterDialogue = [](QDialog& d) {
        auto& dlg = dynamic_cast<TDlg12&>(d);
        dlg.SN1->SetValeurI(45);
        dlg.OKClick();
        return int(QDialog::Accepted);
    };
    w.MenuRotationAutre();
    EXPECT_TRUE(boite.messages.empty());
    EXPECT_NE(w.Com0().GetPastille(1)->Pos, (TPoint{1016, 1778}));
}

TEST_F(Touche, RetournementsEtSuppressions)
{
    TChild& w = Essai();
    // Confirmations are accepted by default; an answer put in reponses, as further down, is taken
    // before this default.
    boite.reponseParDefaut = ReponseMessage::Oui;
    w.MenuTourner(true);
    // A mirrored coordinate is twice the origin minus the old one: 2 * 1016 - 1778 = 254.
    EXPECT_EQ(w.Com0().GetPastille(1)->Pos, (TPoint{254, 1016})) << "x mirrored about the reference origin";
    EXPECT_EQ(boite.messages.back().texte, "L'riroreraz va effectuer un retournement\nhorizontal par rapport à "
                                           "l'origine.\n  ( Rappel: touche O pour changer l'origine )\n\n Continuer ?");
    w.MenuTourner(false);
    EXPECT_EQ(w.Com0().GetPastille(2)->Pos.Y, 2 * 1016 - 1270);

    // Three segments, one arc and two zones count six.
    TComposant& c = w.Com0();
    // The segments and arcs loaded from the document are dropped first, so that the number in the
    // question depends on what is added here.
    c.LCo.FreeObjetPointe();
    for (int i = 0; i < 3; ++i)
        c.LCo.Add(new TContour({0, i * 100}, {500, i * 100}));
    c.LAr.FreeObjetPointe();
    c.LAr.Add(new TArc);
    c.LZo.Add(new TZoneDessin);
    c.LZo.Add(new TZoneDessin);
    // The single refusal is used up by the menu call. The key 'c' after it gets the default Oui
    // and empties the three lists.
    boite.reponses = {ReponseMessage::Non};
    w.MenuSupContour();
    EXPECT_EQ(boite.messages.back().texte, "Supprimer TOUS les contours (6)  ?");
    EXPECT_EQ(c.LCo.Count(), 3);
    QTest::keyClick(w.SB, 'c');
    EXPECT_EQ(c.LCo.Count() + c.LAr.Count() + c.LZo.Count(), 0);

    // After deleting every pad the next pad is number 1.
    EXPECT_EQ(w.NetPMax, 13);
    QTest::keyClick(w.SB, 's');
    EXPECT_EQ(boite.messages.back().texte, "Supprimer TOUTES les pastilles (3)  ?");
    EXPECT_EQ(c.LPa.Count(), 0);
    EXPECT_EQ(w.NetPMax, 1);
}

TEST_F(Touche, EchapQuitteLeModeEtReleveLesBoutons)
{
    TChild& w = Essai();
    w.BtnSB(301, 9);
    EXPECT_EQ(w.Mode(), 9);
    // The counter is read after the tool was chosen, so that the rise below can only come from
    // Esc.
    const int releves = cadre.releves;
    QTest::keyClick(w.SB, Qt::Key_Escape);
    EXPECT_EQ(w.Mode(), 0);
    EXPECT_GT(cadre.releves, releves);
}

} // namespace
