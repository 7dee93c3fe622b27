// The text tool (mode 11), the free texts and the component fields in the
// generic move, delete, modify and information tools, on the small board.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include "EditionCarte.h"
#include "layout/editor/Dial105.h"
#include "layout/editor/Dial112.h"
#include "layout/model/Bordure.h"
#include "layout/model/TexteT.h"
#include "primitives/widgets/Dial_police.h"

namespace {

using namespace petite;

// Drives the text tools through a real window with synthetic mouse events and checks the outcome
// in the document, in the status line and in the questions recorded by the sink. Tests that need
// existing texts put them on a board first, then hand that board to Carte. From then on objects
// are read through Doc() and Txt(), since the window works on its own copy. Dialogs are answered
// by the ExecuterDialogue hook, which has to be set before the click or command that opens them.
class Texte : public Edition {
protected:
    // A text of the document, horizontal unless angle.
    static TTexteT* NouveauTexte(TTypon& t, TPoint pos, const std::string& texte, int32_t align = 0,
                                 int32_t angle = 0, TSetFace face = sfCu)
    {
        auto* x = new TTexteT;
        x->Pos = pos;
        x->Text = texte;
        x->Align = align;
        x->Police.Haut = 300;
        x->Police.Angle = angle;
        x->Face = face;
        x->Transp = true;
        t.LTexte.Add(x);
        return x;
    }
    // Looked up again on each call. A pointer returned by NouveauTexte belongs to the board given
    // to Carte, not to the document the window edits.
    TTexteT* Txt(int i) { return Doc().LTexte.Objet<TTexteT>(i); }
    // A screen point a few pixels inside the text's rectangle from its anchor.
    QPoint Dans(const TTexteT& t, int dx = 3, int dy = 3)
    {
        // The offset is added after the conversion to screen, so it is in pixels whatever the
        // zoom. Right and down falls inside only for a left-aligned horizontal text; other
        // alignments and angles need other signs.
        const QPoint e = Ecran(t.Pos);
        return {e.x() + dx, e.y() + dy};
    }
    // Answers the next text dialog: the function fills it, then OK.
    void RepondreTexte(std::function<void(TDlg105&)> remplir)
    {
        // The function is captured by value because the hook outlives this call and stays in place
        // until another replaces it. Any dialog other than the text one makes the reference cast
        // throw, which fails the test.
        fenetre->ExecuterDialogue = [this, remplir](QDialog& d) {
            auto& t = dynamic_cast<TDlg105&>(d);
            legendes.push_back(t.windowTitle().toStdString());
            remplir(t);
            t.OK();
            // Not simply Accepted: OK can refuse the input, for example when no face is ticked,
            // and the window must then see the dialog's real result.
            return d.result();
        };
    }
    std::vector<std::string> legendes;
};

TEST_F(Texte, PlacerDesCopiesDuTexte)
{
    TChild& w = Carte();
    RepondreTexte([](TDlg105& d) {
        d.Edit1->setText("ABC");
        d.CB10->setChecked(true);
        d.CB12->setChecked(true);
    });
    w.Btn_Texte();
    EXPECT_EQ(legendes, std::vector<std::string>{"Placer un texte"});
    EXPECT_EQ(w.Mode(), 11);
    EXPECT_TRUE(w.OperationOuverte());
    // No ghost until the mouse moves over the drawing area.
    EXPECT_FALSE(w.SB->FantomeAffiche());
    Aller({6096, 5080});
    EXPECT_TRUE(w.SB->FantomeAffiche());
    // One answer to the dialog serves both clicks: the tool stays active and each left click adds
    // a copy.
    Cliquer({6096, 5080});
    Cliquer({7112, 5588});
    ASSERT_EQ(Doc().LTexte.Count(), 2);
    EXPECT_EQ(Txt(0)->Pos, (TPoint{6096, 5080}));
    EXPECT_EQ(Txt(1)->Pos, (TPoint{7112, 5588}));
    // Copper and silkscreen: the silkscreen's colour.
    EXPECT_EQ(Txt(0)->Police.Color, Option.ncolor[9]);
    EXPECT_EQ(Txt(0)->Face, sfCu | sfIm);
    // The two records differ only by their position.
    std::string l0 = Txt(0)->EcrireFichier(), l1 = Txt(1)->EcrireFichier();
    // Comparing from the text onward skips the position, which comes earlier in the record. If
    // "ABC" were missing, substr would throw rather than let the check pass.
    EXPECT_EQ(l0.substr(l0.find("ABC")), l1.substr(l1.find("ABC")));
    Sauver();
    // A separate document reads the saved file, so the records compared below have really gone
    // through the disk.
    TTypon relu;
    relu.NomFichier = Doc().NomFichier;
    relu.LireFichier();
    ASSERT_EQ(relu.LTexte.Count(), 2);
    EXPECT_EQ(relu.LTexte.Objet<TTexteT>(0)->EcrireFichier(), l0);
    EXPECT_EQ(relu.LTexte.Objet<TTexteT>(1)->EcrireFichier(), l1);
    // Any other press ends the tool.
    Cliquer({6096, 6096}, Qt::RightButton);
    EXPECT_EQ(w.Mode(), 0);
    EXPECT_FALSE(w.SB->FantomeAffiche());
    EXPECT_EQ(Doc().LTexte.Count(), 2);
}

TEST_F(Texte, DialogueSansFaceInverserEtAnnuler)
{
    TChild& w = Carte();
    TDlg105 d;
    TTexteT t;
    t.Text = "abc";
    t.Face = sfCo;
    t.Align = 2;
    d.Charger(t);
    EXPECT_EQ(d.CBo2->currentIndex(), 2);
    EXPECT_FALSE(d.CB10->isChecked());
    EXPECT_TRUE(d.CB11->isChecked());
    // The button reverses the characters, so pressing it twice gives back the start: abc, cba,
    // abc.
    d.SpeedButton1->click();
    EXPECT_EQ(d.Edit1->text(), "cba");
    d.SpeedButton1->click();
    EXPECT_EQ(d.Edit1->text(), "abc");
    // Unticks the only face left. OK must then show the message, leave the dialog unaccepted and
    // not write the empty face into the text.
    d.CB11->setChecked(false);
    d.OK();
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte,
              "Le texte doit être placé au moins sur le côté cuivre, le côté composant ou sur l'implantation.");
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(t.Face, sfCo);
    // Cancel of the placing dialog ends the tool.
    w.ExecuterDialogue = [](QDialog&) { return int(QDialog::Rejected); };
    // Another tool is chosen first, so mode 0 below shows that cancelling does not fall back to
    // it.
    w.BtnSB(600, 21);
    w.Btn_Texte();
    EXPECT_EQ(w.Mode(), 0);
}

TEST_F(Texte, TrouveSelonAlignementEtAngle)
{
    auto t = Construire();
    NouveauTexte(*t, {6096, 5080}, "DROITE", 2);
    NouveauTexte(*t, {7620, 3556}, "VERTICAL", 0, 90);
    // The window reads its own copy of the board.
    TChild& w = Carte(std::move(t));
    // The probes sit 4 pixels either side of each anchor, so a hit on one side and a miss on the
    // other tells which way the text extends.
    const QPoint d = Ecran(Txt(0)->Pos), v = Ecran(Txt(1)->Pos);
    // Right-aligned: the text lies left of its anchor.
    EXPECT_EQ(w.ChercherTexte(d.x() - 4, d.y() + 4), Txt(0));
    EXPECT_EQ(w.ChercherTexte(d.x() + 4, d.y() + 4), nullptr);
    // Vertical and left-aligned: it rises above its anchor.
    EXPECT_EQ(w.ChercherTexte(v.x() + 4, v.y() - 4), Txt(1));
    EXPECT_EQ(w.ChercherTexte(v.x() + 4, v.y() + 4), nullptr);
    // Hidden with its face, it is not found.
    w.CV.Face = sfCo;
    EXPECT_EQ(w.ChercherTexte(d.x() - 4, d.y() + 4), nullptr);
}

TEST_F(Texte, DeplacerAvecAltOuCtrl)
{
    auto t = Construire();
    NouveauTexte(*t, {6096, 5080}, "TEXTE");
    TChild& w = Carte(std::move(t));
    w.BtnSB(600, 21);
    const QPoint de = Dans(*Txt(0));
    Souris(QEvent::MouseMove, de, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(w.NumeroCurseur, 16);
    EXPECT_NE(DernierStatut().find("Déplacer le texte"), std::string::npos);
    const QPoint d{de.x() + 40, de.y() + 30};
    Glisser(de, d, Qt::AltModifier);
    EXPECT_EQ(Txt(0)->Pos.X, 6096);
    EXPECT_NE(Txt(0)->Pos.Y, 5080);
    // Read back rather than computed, since the drop position may have been rounded to the grid.
    const int32_t y = Txt(0)->Pos.Y;
    // Alt held X; Ctrl holds Y. The grab point is computed again because the text has just moved.
    Glisser(Dans(*Txt(0)), {Dans(*Txt(0)).x() + 50, Dans(*Txt(0)).y() + 50}, Qt::ControlModifier);
    EXPECT_EQ(Txt(0)->Pos.Y, y);
    EXPECT_NE(Txt(0)->Pos.X, 6096);
    const TPoint avant = Txt(0)->Pos;
    const QPoint e = Dans(*Txt(0));
    Glisser(e, {e.x() + 20, e.y() + 20});
    // The anchor moves by the drag's 20 pixels and is then snapped. The 3 pixels between anchor
    // and grab point must not leak into the result.
    EXPECT_EQ(Txt(0)->Pos, w.Grille(Ecran(avant).x() + 20, Ecran(avant).y() + 20));
    EXPECT_FALSE(w.OperationOuverte());
    EXPECT_FALSE(w.SB->FantomeAffiche());
}

TEST_F(Texte, ModifierSupprimerEtAnnuler)
{
    auto t = Construire();
    NouveauTexte(*t, {6096, 5080}, "AVANT");
    TChild& w = Carte(std::move(t));
    const std::string origine = Txt(0)->EcrireFichier();
    w.BtnSB(603, 27);
    RepondreTexte([](TDlg105& d) { d.Edit1->setText("APRES"); });
    CliquerEcran(Dans(*Txt(0)));
    EXPECT_EQ(legendes, std::vector<std::string>{"Modifier un texte"});
    EXPECT_EQ(Txt(0)->Text, "APRES");
    // Cancel after a new font keeps the font, seen and saved.
    w.ExecuterDialogue = [](QDialog& d) {
        auto& t = dynamic_cast<TDlg105&>(d);
        // The text dialog opens the font dialog through its own hook, so the nested dialog is
        // answered here and not by the window's.
        t.Executer = [](QDialog& p) {
            auto& f = dynamic_cast<TDlgPolice&>(p);
            f.Police.Haut = 700;
            return int(QDialog::Accepted);
        };
        t.Button1Click();
        t.Edit1->setText("ignoré");
        return int(QDialog::Rejected);
    };
    // Clears the modified flag, so that Modifie() below can only come from the font change.
    w.FichierPropre();
    CliquerEcran(Dans(*Txt(0)));
    EXPECT_EQ(Txt(0)->Police.Haut, 700);
    EXPECT_EQ(Txt(0)->Text, "APRES");
    EXPECT_TRUE(w.Modifie());

    // Delete asks; No keeps it, Yes deletes it; undo brings it back.
    w.BtnSB(601, 28);
    sink.reponse = false;
    CliquerEcran(Dans(*Txt(0)));
    EXPECT_EQ(Doc().LTexte.Count(), 1);
    sink.reponse = true;
    CliquerEcran(Dans(*Txt(0)));
    EXPECT_EQ(Doc().LTexte.Count(), 0);
    EXPECT_EQ(Questions(), (std::vector<std::string>{"Supprimer le texte ?", "Supprimer le texte ?"}));
    w.Btn_Undo();
    ASSERT_EQ(Doc().LTexte.Count(), 1);
    EXPECT_EQ(Txt(0)->Text, "APRES");
    (void)origine;
}

TEST_F(Texte, NonAuTexteDemandeLaBordureDessous)
{
    auto t = Construire();
    NouveauTexte(*t, {6096, 5080}, "SUR BORDURE");
    TChild& w0 = Carte(std::move(t));
    const TTexteT* x = Txt(0);
    // A border through the text's rectangle.
    const auto r = w0.RectangleEcranTexte(x->Pos, x->Text, x->Police, x->Align);
    // The border runs 30 pixels past the text on both sides at mid-height. Converting to board
    // coordinates may shift that height, so the click below uses the border's own Y converted
    // back.
    const TPoint a = w0.Grille(r.L - 30, (r.T + r.B) / 2, 3), b = w0.Grille(r.R + 30, (r.T + r.B) / 2, 3);
    Doc().LBor.Add(new TBordure({a.X, a.Y}, {b.X, a.Y}));
    w0.BtnSB(601, 28);
    sink.reponse = false;
    CliquerEcran({(r.L + r.R) / 2, w0.GrilleToScreen(a).Y});
    // Refusing the text passes the question on to the border under the same point, in that order.
    EXPECT_EQ(Questions(), (std::vector<std::string>{"Supprimer le texte ?", "Supprimer la bordure ?"}));
    EXPECT_EQ(Doc().LBor.Count(), 1);
    EXPECT_EQ(Doc().LTexte.Count(), 1);
}

TEST_F(Texte, TexteSurPastilleShiftEtChamps)
{
    auto t = Construire();
    NouveauTexte(*t, {3556, 4064}, "SUR R2");
    // Gives the field a known place before the window takes its copy.
    t->LCom.GetComposant(0)->Champ(1).Pos = {2540, 1524};
    TChild& w = Carte(std::move(t));
    w.CV.Champ = true;
    w.BtnSB(600, 21);
    // Pads win for a left press without Shift.
    const QPoint pad = Ecran(R2_2);
    CliquerEcran({pad.x() + 2, pad.y() + 2});
    EXPECT_EQ(w.GenreDeplace, 1);
    // The second click at the same point puts the object down where it was, before the tool is
    // ended and chosen again.
    CliquerEcran({pad.x() + 2, pad.y() + 2});
    w.TerminerMode(true);
    w.BtnSB(600, 21);
    const TPoint texteAvant = Txt(0)->Pos;
    // With Shift the pad no longer wins, and the same starting point takes the text.
    Glisser({pad.x() + 2, pad.y() + 2}, {pad.x() + 42, pad.y() + 2}, Qt::ShiftModifier);
    EXPECT_NE(Txt(0)->Pos, texteAvant);

    // A component field moves; with the fields layer hidden it is not there.
    TComposant* r1 = Doc().LCom.GetComposant(0);
    const QPoint champ = Ecran(r1->Champ(1).Pos);
    Souris(QEvent::MouseMove, {champ.x() + 3, champ.y() + 3}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(w.NumeroCurseur, 18);
    Glisser({champ.x() + 3, champ.y() + 3}, {champ.x() + 3 + 60, champ.y() + 3});
    const TPoint nouveau = r1->Champ(1).Pos;
    // The drag is purely horizontal, so only X may change.
    EXPECT_EQ(nouveau.Y, 1524);
    EXPECT_GT(nouveau.X, 2540);
    w.CV.Champ = false;
    const QPoint ici = Ecran(nouveau);
    Glisser({ici.x() + 3, ici.y() + 3}, {ici.x() + 60, ici.y() + 3});
    // The same kind of drag from the field's new place now finds nothing: the field stays put and
    // the beep is reported.
    EXPECT_EQ(r1->Champ(1).Pos, nouveau);
    EXPECT_TRUE(ABipe("il n'y a pas d'objet ici"));

    // Information over a field and over a text.
    w.CV.Champ = true;
    w.BtnSB(1100, 20);
    Souris(QEvent::MouseMove, {ici.x() + 3, ici.y() + 3}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(DernierStatut(), "Composant: R1, ( id=" + std::to_string(r1->Divers.ID) + " )");
    const QPoint tx = Dans(*Txt(0));
    Souris(QEvent::MouseMove, tx, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(DernierStatut(), "Texte: " + Txt(0)->TexteInfo());
}

TEST_F(Texte, TitreNouvellePoliceEtAnnuler)
{
    TChild& w = Carte();
    // A copy, so the comparison after the dialog is against the old title.
    const std::string titre = Doc().Div->Feuille->Titre.Text;
    w.ExecuterDialogue = [](QDialog& d) {
        auto& t = dynamic_cast<TDlg112&>(d);
        t.Executer = [](QDialog& p) {
            auto& f = dynamic_cast<TDlgPolice&>(p);
            f.Police.Haut = 900;
            return int(QDialog::Accepted);
        };
        // As with the text dialog, the font is kept although the dialog is then refused, while the
        // typed title is dropped.
        t.Button1Click();
        t.Edit1->setText("Nouveau titre");
        return int(QDialog::Rejected);
    };
    w.FichierPropre();
    w.MenuTitre();
    EXPECT_EQ(Doc().Div->Feuille->Titre.Police.Haut, 900);
    EXPECT_EQ(Doc().Div->Feuille->Titre.Text, titre);
    EXPECT_TRUE(w.Modifie());
}

} // namespace
