// The tools that place texts, zones, drawings and pictures, driven by the
// mouse with their dialogs answered, and the dialogs' own refusals.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <algorithm>

#include "OutilsSupport.h"

#include "primitives/widgets/SaisieNombre.h"
#include "schematic/editor/Dial105.h"
#include "schematic/editor/Dial106.h"
#include "schematic/editor/Dial125.h"
#include "schematic/editor/Dial129.h"
#include "schematic/editor/Dial108.h"
#include "schematic/editor/Dial131.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/editor/dial103.h"

using namespace essai_dr;

namespace {

class OutilsDessin : public TestOutils {
protected:
    // AvecCartouche is a global that the text and picture dialogs can set; clearing it after each
    // test keeps one test's choice from sending the next one's objects to the title block.
    ~OutilsDessin() override { AvecCartouche = false; }
};

} // namespace

TEST_F(OutilsDessin, DeuxClicsDeuxTextes)
{
    TChild& w = FenetreVide();
    // Ensuite prepares the answer to the dialog of that name: the function fills its fields, then
    // returns true for OK or false for cancel.
    Ensuite("Dlg105", [](QDialog& d) {
        static_cast<TDlg105&>(d).Edit1->setText(QStringLiteral("Alimentation"));
        return true;
    });
    w.Btn_Texte();
    // The mode is checked after the dialog, since the tool starts only once the text has been
    // accepted.
    ASSERT_EQ(w.Mode(), 7);
    Bouger({1000, 1000});
    Bouger({2000, 1000});
    Clic({2000, 1000});
    Clic({4000, 3000});
    // One dialog answer gives two texts: the tool stays active after a click and places the same
    // wording again.
    ASSERT_EQ(w.Sch().ListT.Count(), 2);
    EXPECT_EQ(w.Sch().ListT.Texte(0)->Text[0], "Alimentation");
    EXPECT_EQ(w.Sch().ListT.Texte(1)->Text[0], "Alimentation");
    EXPECT_EQ(w.Sch().ListT.Texte(0)->Pos, (TPoint{2000, 1000}));
    EXPECT_EQ(w.Sch().ListT.Texte(1)->Pos, (TPoint{4000, 3000}));
    // The right button ends the tool and takes the frame off.
    Clic({4000, 3000}, Qt::RightButton);
    EXPECT_EQ(w.Mode(), 0);
    TamponCommeRepeint();
}

// The text dialog made at start-up serves every window: a face picked and
// then cancelled in one window is still shown in another for a text whose
// face the screen lacks, and OK there stores it.
TEST_F(OutilsDessin, LeDialogueDeTexteGardeSonEtatEntreLesFenetres)
{
    TDlg105 demarrage(nullptr);
    // Constructing the dialog without a text registers it in the global Dlg105, which the windows
    // then use instead of making their own.
    ASSERT_EQ(Dlg105, &demarrage);
    TChild& w = FenetreVide();
    TChild autre(&cadre, false, "", "Schéma 1", mcNouveau);
    // The second window borrows the first one's dialog hook, so answers prepared with Ensuite
    // reach it too.
    autre.ExecuterDialogue = w.ExecuterDialogue;
    for (TChild* c : {&w, &autre}) {
        c->T1 = std::make_unique<TTexte>(0);
        c->T1->Text[0] = "Nouveau texte";
        c->T1->Police.Nom = "police absente";
    }
    // At least two faces are needed for the last one to differ from the first, otherwise a list
    // that had been reset would pass unnoticed.
    ASSERT_GT(demarrage.ComboBox1->count(), 1);
    const int derniere = demarrage.ComboBox1->count() - 1;
    // This keeps the address of the dialog that was shown, to prove that both windows opened the
    // start-up one.
    const QDialog* vu = nullptr;
    Ensuite("Dlg105", [&](QDialog& d) {
        vu = &d;
        static_cast<TDlg105&>(d).ComboBox1->setCurrentIndex(derniere);
        return false;
    });
    w.Btn_Texte();
    EXPECT_EQ(vu, &demarrage);
    // Cancelling leaves the tool off, while the face picked in the list stays selected for the
    // next window.
    EXPECT_EQ(w.Mode(), 0);
    Ensuite("Dlg105", [&](QDialog& d) {
        vu = &d;
        EXPECT_EQ(static_cast<TDlg105&>(d).ComboBox1->currentIndex(), derniere);
        return true;
    });
    autre.Btn_Texte();
    EXPECT_EQ(vu, &demarrage);
    EXPECT_EQ(autre.T1->Police.Nom, demarrage.ComboBox1->itemText(derniere).toStdString());
    // The accepted dialog left the text tool running in this window, so it is ended before the
    // window is destroyed.
    autre.TerminerMode(true);
}

TEST_F(OutilsDessin, DessinsAvecTexte)
{
    TChild& w = FenetreVide();
    TSchema& s = w.Sch();
    // A cancelled "Saisir..." still places the function block, with F.
    Ensuite("Dlg106", [](QDialog&) { return false; });
    w.BtnSB(905, 15);
    Clic({1000, 1000});
    Bouger({3000, 2000});
    Clic({3000, 2000});
    ASSERT_EQ(s.ListDat.Count(), 1);
    const auto* f = s.ListDat.Objet<TDessinDaT>(0);
    EXPECT_EQ(f->Text, "F");
    // The text starts 100 to the right of the first corner: 1000 + 100 gives 1100, at the same
    // height.
    EXPECT_EQ(f->PosT, (TPoint{1100, 1000}));

    // A vertical voltage arrow: the text 1 mm right of its middle.
    w.BtnSB(906, 16);
    Clic({2000, 3000});
    Bouger({2000, 4000});
    Clic({2000, 4000});
    const auto* u = s.ListDat.Objet<TDessinDaT>(1);
    EXPECT_EQ(u->Text, "U");
    // The arrow's middle is (2000, 3500) and 1 mm is 100 units, hence X = 2100.
    EXPECT_EQ(u->PosT, (TPoint{2100, 3500}));

    // A current arrow is 200 long whatever the distance.
    w.BtnSB(907, 17);
    struct Cas {
        TPoint fin, attendu;
    };
    // The larger distance picks the axis. Towards (5000, 3400) it is 1000 across against 400 down,
    // so the arrow ends at (4200, 3000); towards (3800, 1000) it is 200 across against 2000 up, so
    // it ends at (4000, 2800).
    for (const Cas& c : {Cas{{5000, 3400}, {4200, 3000}}, Cas{{3800, 1000}, {4000, 2800}}}) {
        Clic({4000, 3000});
        Bouger(c.fin);
        Clic(c.fin);
        const auto* i = s.ListDat.Objet<TDessinDaT>(s.ListDat.Count() - 1);
        EXPECT_EQ(i->A1, (TPoint{4000, 3000}));
        EXPECT_EQ(i->A2, c.attendu);
        // A vertical arrow carries its text 100 to the right of its tip, a horizontal one right at
        // its tip.
        const TPoint texte = i->A2.X == i->A1.X ? TPoint{i->A2.X + 100, i->A2.Y} : i->A2;
        EXPECT_EQ(i->PosT, texte);
    }
    // An arrow begun and then dropped with Escape must leave no trace in the picture checked next.
    Clic({4000, 3000});
    Echap();
    TamponCommeRepeint();
}

TEST_F(OutilsDessin, RectangleDessineAReculons)
{
    TChild& w = FenetreVide();
    w.BtnSB(903, 13);
    Clic({4000, 4000});
    Bouger({3000, 3000});
    Bouger({2000, 2000});
    Clic({2000, 2000});
    ASSERT_EQ(w.Sch().ListDst.Count(), 1);
    const auto* r = w.Sch().ListDst.Objet<TDessinDsT>(0);
    // The corners are put in order when the rectangle is stored: drawn from (4000, 4000) to (2000,
    // 2000), it keeps the smaller coordinates in A1 and the larger in A2.
    EXPECT_EQ(r->A1, (TPoint{2000, 2000}));
    EXPECT_EQ(r->A2, (TPoint{4000, 4000}));
    EXPECT_EQ(r->Tipe, ::rect);
    EXPECT_EQ(r->Style, w.TraitActuel);
    // A line keeps its direction; the right button abandons a drawing.
    w.BtnSB(902, 12);
    Clic({4000, 4000});
    Bouger({2000, 2000});
    Clic({2000, 2000});
    EXPECT_EQ(w.Sch().ListDst.Objet<TDessinDsT>(1)->A1, (TPoint{4000, 4000}));
    Clic({1000, 1000});
    Bouger({1400, 1400});
    Clic({1400, 1400}, Qt::RightButton);
    // The count stays at the rectangle and the line, so the right press did not store the third
    // drawing, and Valide tells that none is pending.
    EXPECT_EQ(w.Sch().ListDst.Count(), 2);
    EXPECT_FALSE(w.Valide());
    TamponCommeRepeint();
}

TEST_F(OutilsDessin, ImageDansLeCartouche)
{
    TChild& w = FenetreVide();
    const std::string fichier = Donnees("logo_essai.bmp");
    Ensuite("Dlg129", [fichier](QDialog& d) {
        auto& dlg = static_cast<TDlg129&>(d);
        dlg.Edit1->setText(QString::fromStdString(fichier));
        dlg.CBCartouche->setChecked(true);
        return true;
    });
    w.Btn_Logo();
    ASSERT_EQ(w.Mode(), 18);
    EXPECT_TRUE(AvecCartouche);
    Bouger({2000, 2000});
    Clic({2000, 2000});
    ASSERT_EQ(w.Sch().FolioActif()->LCartoucheLog.Count(), 1);
    EXPECT_EQ(w.Sch().ListLo.Count(), 0);
    // A point 100 by 50 inside the picture, turned into pixels because the searches take screen
    // positions.
    const QPoint dedans = Pix({2000 + 100, 2000 + 50});
    // Each search looks at its own list: the one for the sheet's pictures must miss a picture that
    // belongs to the title block, and the other must return that very object.
    EXPECT_EQ(w.ChercherLogo({dedans.x(), dedans.y()}), nullptr);
    EXPECT_EQ(w.ChercherLogoCartouche({dedans.x(), dedans.y()}), w.Sch().FolioActif()->LCartoucheLog.LogoDR(0));
    Echap();
    TamponCommeRepeint();
}

// A text placed while its dialog sends it to the title block lands in the
// visible sheet's title-block texts, converted, and not in the document's.
TEST_F(OutilsDessin, TexteDansLeCartouche)
{
    TChild& w = FenetreVide();
    Ensuite("Dlg105", [](QDialog& d) {
        auto& dlg = static_cast<TDlg105&>(d);
        dlg.Edit1->setText(QStringLiteral("Révision"));
        dlg.CBCartouche->setChecked(true);
        return true;
    });
    w.Btn_Texte();
    ASSERT_EQ(w.Mode(), 7);
    EXPECT_TRUE(AvecCartouche);
    Bouger({3000, 2000});
    Clic({3000, 2000});
    EXPECT_EQ(w.Sch().ListT.Count(), 0);
    ASSERT_EQ(w.Sch().FolioActif()->LCartoucheTex.Count(), 1);
    const TTexte* t = w.Sch().FolioActif()->LCartoucheTex.Texte(0);
    EXPECT_EQ(t->Pos, (TPoint{3000, 2000}));
    EXPECT_EQ(t->Text[0], "Révision");
    // Text[1] is what a text says in the title block; placing it there copies the wording of
    // Text[0] into it.
    EXPECT_EQ(t->Text[1], "Révision");
    Echap();
}

TEST_F(OutilsDessin, ZoneDeTexte)
{
    TChild& w = FenetreVide();
    Ensuite("Dlg131", [](QDialog& d) {
        static_cast<TDlg131&>(d).Memo->setPlainText(QStringLiteral("ligne 1\nligne 2"));
        return true;
    });
    w.Btn_ZoneT();
    Bouger({3000, 3000});
    Clic({3000, 3000});
    ASSERT_EQ(w.Sch().ListZt.Count(), 1);
    // The memo's text is cut at its line breaks, one string for each line, without the break
    // itself.
    EXPECT_EQ(w.Sch().ListZt.Zone(0)->Line, (std::vector<std::string>{"ligne 1", "ligne 2"}));
    Clic({3000, 3000}, Qt::RightButton);
    TamponCommeRepeint();
}

// ---------------------------------------------------------------- dialogs

TEST_F(OutilsDessin, RefusDesDialogues)
{
    // The window returned is not needed here, but the call also sets the fenetre member whose
    // document the dialogs below receive.
    FenetreVide();
    {
        TTexte t;
        TDlg105 d(t, fenetre->Sch(), 0);
        d.Edit1->clear();
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(boite.Textes().back(), "Un texte ne peut être vide.");
        EXPECT_EQ(d.result(), 0);
        // A refused OK leaves the text object as it was built, though the edit field had been
        // emptied.
        EXPECT_EQ(t.Text[0], "Varnosti");
        // 2.54 mm is stored as 254.
        d.Edit1->setText(QStringLiteral("x"));
        d.SN1->SetValeurR(2.54);
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(t.Police.Haut, 254);
    }
    {
        // A face the screen lacks: OK stores the face the list shows.
        TTexte t;
        t.Police.Nom = "police absente";
        TDlg105 d(t, fenetre->Sch(), 0);
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        EXPECT_NE(t.Police.Nom, "police absente");
        EXPECT_EQ(t.Police.Nom, d.ComboBox1->currentText().toStdString());
    }
    {
        // The thickness is typed for solid outlines only.
        TTraitStyle style{0, 20, 0, 2, 1, 0};
        TDlg108 d(style, fenetre->Sch(), nullptr, 0);
        EXPECT_FALSE(d.SN1->Enabled());
        d.RB1->setChecked(true);
        EXPECT_TRUE(d.SN1->Enabled());
        d.SN1->SetValeurR(0.35);
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        // The thickness is typed in millimetres and stored in hundredths, so 0.35 becomes 35.
        EXPECT_EQ(style.Width, 35);
        EXPECT_EQ(style.StyleR, 0);
    }
    {
        TZoneTexte z;
        TDlg131 d(z);
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(boite.Textes().back(), "Une zone de texte ne peut être vide.");
        // The refusal comes before anything is stored, so the zone does not even gain an empty
        // line.
        EXPECT_TRUE(z.Line.empty());
    }
    {
        TLogoDR l;
        TDlg129 d(l, fenetre->Sch(), 0);
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(boite.Textes().back(), "Il faut sélectionner un fichier");
        EXPECT_EQ(d.result(), 0);
    }
    {
        // An index of -1 means that no field is chosen. A refused OK keeps it, and only an OK with
        // a row selected replaces it.
        int32_t index = -1;
        TDlg125 d(index, fenetre->Sch());
        EXPECT_EQ(d.Panel1->text(), QStringLiteral("Varnosti"));
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(boite.Textes().back(), "Aucun champ sélectionné.");
        EXPECT_EQ(index, -1);
        d.LB->setCurrentRow(0);
        EXPECT_EQ(d.Panel1->text(), QStringLiteral("1"));
        d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        EXPECT_EQ(index, 0);
    }
}

TEST_F(OutilsDessin, ChampAutomatiqueDuTexte)
{
    FenetreVide();
    fenetre->Sch().InsererUnFolio(1, "Feuille 2");
    // The second sheet is made the active one, so the field in row 0 gives "2" and cannot be
    // confused with the "1" of a single-sheet document.
    fenetre->ChangerFolio(1);
    TTexte t;
    TDlg105 d(t, fenetre->Sch(), 0);
    // Executer replaces the modal run of the inner field dialog: it selects row 0, presses the
    // real OK button and hands back the result as a modal run would.
    d.Executer = [](QDialog& c) {
        static_cast<TDlg125&>(c).LB->setCurrentRow(0);
        c.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        return c.result();
    };
    d.CBChamp->click();
    d.BtnChamp->click();
    // The chosen field is stored in the text as soon as the inner dialog closes, before OK in the
    // outer one.
    EXPECT_EQ(t.IsChamp, 0);
    EXPECT_EQ(d.Edit1->text(), QStringLiteral("2"));
    d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(t.IsChamp, 0);
    // Unticking the box makes it a plain text again.
    TDlg105 e(t, fenetre->Sch(), 1);
    EXPECT_TRUE(e.CBChamp->isChecked());
    // While a field supplies the wording, typing is disabled; unticking the box sets IsChamp back
    // to -1 at once and empties the edit.
    EXPECT_FALSE(e.Edit1->isEnabled());
    e.CBChamp->click();
    EXPECT_EQ(t.IsChamp, -1);
    EXPECT_TRUE(e.Edit1->text().isEmpty());
}

TEST_F(OutilsDessin, ProportionsDeLImage)
{
    FenetreVide();
    TLogoDR l;
    l.L = 300;
    l.H = 100;
    // The ratio kept is this one and not that of the current size, which is 300 / 100 = 3. A width
    // of 100 therefore gives 100 / 2 = 50, and a height of 10 gives back 10 * 2 = 20.
    l.Prop_Ori = 2;
    l.Prop_Garder = true;
    TDlg129 d(l, fenetre->Sch(), 0);
    d.SN1->SetValeurR(100);
    EXPECT_DOUBLE_EQ(d.SN2->GetValeurR(), 50);
    d.SN2->SetValeurR(10);
    EXPECT_DOUBLE_EQ(d.SN1->GetValeurR(), 20);
}

TEST_F(OutilsDessin, LaPoliceDUnLabelResteMemeAnnule)
{
    FenetreVide();
    // The font editor is a global hook, so the old one is saved and put back for the tests that
    // follow.
    auto ancien = EditerPoliceObjet;
    EditerPoliceObjet = [](QWidget*, TPolice& p, bool, bool, const std::string&) {
        p.Nom = "courier";
        p.Haut = 500;
        return true;
    };
    TLabele l({0, 0}, "A", la_sim, 400);
    {
        TDlg103 d(l);
        d.BtnPolice->click();
        d.reject();
    }
    EditerPoliceObjet = ancien;
    // The font button writes straight into the label, and cancelling the dialog does not take that
    // back; the wording, which waits for OK, is unchanged.
    EXPECT_EQ(l.Police.Nom, "courier");
    EXPECT_EQ(l.Police.Haut, 500);
    EXPECT_EQ(l.Text, "A");
}

TEST_F(OutilsDessin, AnnulerLaModificationRemetLImage)
{
    FenetreVide();
    const std::string avant = Donnees("logo_essai.bmp");
    TLogoDR l;
    l.Fichier = avant;
    l.ChargerFichier();
    // The size is set after the file is loaded and has unusual numbers, so finding them again
    // proves that they were restored and not worked out from the file.
    l.L = 1234;
    l.H = 567;
    const std::string autre = (env.home / "autre.bmp").string();
    // The second picture is a copy under another name: only the path tells which one is in use.
    std::filesystem::copy_file(avant, autre);
    TDlg129 d(l, fenetre->Sch(), 1);
    d.ChoisirFichier = [autre] { return autre; };
    d.SpeedButton1->click();
    // The picked file takes effect in the picture object before OK, which is why cancelling has to
    // restore the file and both dimensions.
    EXPECT_EQ(l.Fichier, autre);
    d.reject();
    EXPECT_EQ(l.Fichier, avant);
    EXPECT_EQ(l.L, 1234);
    EXPECT_EQ(l.H, 567);
}

// ---------------------------------------------------------------- looks

#include "support/ComparaisonImages.h"

#include "schematic/editor/Dial117.h"

namespace {

void Comparer(QWidget& w, const std::string& nom)
{
    w.show();
    // Pending events are handled before the grab so that the layout and the first paint are done
    // when the picture is taken.
    QApplication::processEvents();
    essai::ComparerImage(w.grab().toImage(), Donnees("references/" + nom), "schematic_editor");
}

} // namespace

TEST_F(OutilsDessin, LesHuitDialogues)
{
    FenetreVide();
    TSchema& s = fenetre->Sch();
    // The dialogs keep references to the objects they edit, so each object is declared before its
    // dialog and outlives it.
    TLabele l({0, 0}, "Label1", la_sim, 400);
    TDlg103 d103(l);
    Comparer(d103, "dlg103.png");
    TEntreBus e({0, 0}, {0, 400}, "D0", 4);
    TDlg117 d117(e);
    Comparer(d117, "dlg117.png");
    TTexte t;
    t.Text[0] = "Nouveau texte";
    TDlg105 d105(t, s, 0);
    Comparer(d105, "dlg105.png");
    TDessinDaT dat;
    dat.Text = "F";
    TDlg106 d106(dat, "Nom de la fonction:");
    Comparer(d106, "dlg106.png");
    int32_t index = 6;
    TDlg125 d125(index, s);
    Comparer(d125, "dlg125.png");
    // The outline dialog has three forms, each with its own reference picture, dlg108_0.png to
    // dlg108_2.png.
    for (int mode = 0; mode < 3; ++mode) {
        TTraitStyle style{0, 20, 0, 0, 1, 0};
        TDlg108 d108(style, s, nullptr, mode);
        d108.ShowInterieur = mode == 0;
        // FormShow follows the change of ShowInterieur so that the controls reflect it before the
        // grab; only mode 0 shows the interior part.
        d108.FormShow();
        Comparer(d108, "dlg108_" + std::to_string(mode) + ".png");
    }
    TLogoDR logo;
    logo.L = 300;
    logo.H = 100;
    logo.Prop_Garder = true;
    TDlg129 d129(logo, s, 0);
    Comparer(d129, "dlg129.png");
    TZoneTexte z;
    z.Line = {"Première ligne", "Deuxième ligne"};
    TDlg131 d131(z);
    Comparer(d131, "dlg131.png");
}

// A wire being drawn and a symbol in hand, as the user sees them.
TEST_F(OutilsDessin, FantomesALEcran)
{
    TChild& w = FenetreResistance();
    w.BtnSB(400, 1);
    Clic({800, 4000});
    Bouger({1000, 4000});
    Bouger({3400, 5000});
    // repaint works at once, unlike update, so the buffer is current when it is compared.
    fenetre->SB->viewport()->repaint();
    essai::ComparerImage(fenetre->SB->Tampon(), Donnees("references/fil_en_cours.png"), "schematic_editor");
    Echap();
    Ensuite("Dlg103", [](QDialog&) { return true; });
    // This enters the tool as if the symbol dialog had just closed on this resistor, which leaves
    // the symbol following the mouse.
    w.FermetureDlg100(*Resistance(), 0);
    Bouger({4000, 2000});
    Bouger({5000, 3000});
    fenetre->SB->viewport()->repaint();
    essai::ComparerImage(fenetre->SB->Tampon(), Donnees("references/symbole_en_main.png"), "schematic_editor");
}

// OK with the title-block box checked: a text or a drawing opened from the
// sheet enters the visible sheet's title block (a text there says the same),
// one opened from the title block goes back onto the sheet, and one no longer
// in the list it was opened from stays where it is.
TEST_F(OutilsDessin, OKRangeSelonLeCartouche)
{
    FenetreVide();
    TSchema& s = fenetre->Sch();
    TFolio& f = *s.FolioActif();
    struct Cas {
        int mode;
        bool surLaFeuille;   // where the object is when the dialog opens
        bool dansCartouche;  // where it is after OK
        const char* cartouche; // what the text says in the title block
    };
    // Mode 1 opens an object from the sheet and mode 2 from the title block. The first two rows
    // match where the object really is, so it changes sides; in the last two it is not in the list
    // the mode names, so it stays.
    const Cas cas[] = {{1, true, true, "Titre"}, {2, false, false, ""}, {1, false, true, ""}, {2, true, false, ""}};
    for (const Cas& c : cas) {
        // The trace number tells the rows apart: 11, 20, 10 and 21, the tens being the mode and
        // the units the starting place.
        SCOPED_TRACE(c.mode * 10 + c.surLaFeuille);
        auto* t = new TTexte(s.Dive.FActif);
        t->Text[0] = "Titre";
        auto* d = new TDessinDsT(s.Dive.FActif);
        (c.surLaFeuille ? static_cast<TListObjet&>(s.ListT) : f.LCartoucheTex).Add(t);
        (c.surLaFeuille ? static_cast<TListObjet&>(s.ListDst) : f.LCartoucheDst).Add(d);
        TTraitStyle style{0, 20, 0, 0, 1, 0};
        {
            TDlg105 d105(*t, s, c.mode);
            // The box is ticked in each row, also when the object comes from the title block:
            // there the tick asks for the way back to the sheet.
            d105.CBCartouche->setChecked(true);
            d105.BitBtn1Click();
            TDlg108 d108(style, s, d, c.mode);
            d108.CBCartouche->setChecked(true);
            d108.BitBtn1Click();
        }
        EXPECT_EQ(f.LCartoucheTex.IndexOf(t) >= 0, c.dansCartouche);
        EXPECT_EQ(s.ListT.IndexOf(t) >= 0, !c.dansCartouche);
        EXPECT_EQ(f.LCartoucheDst.IndexOf(d) >= 0, c.dansCartouche);
        EXPECT_EQ(s.ListDst.IndexOf(d) >= 0, !c.dansCartouche);
        EXPECT_EQ(t->Text[1], c.cartouche);
        // Each stands in one list, once.
        auto fois = [](const TListObjet& l, const TObject* o) { return std::ranges::count(l.Elements(), o); };
        // The sum over both lists catches an object added to the new list without leaving the old
        // one (2) as well as one lost on the way (0).
        EXPECT_EQ(fois(s.ListT, t) + fois(f.LCartoucheTex, t), 1);
        EXPECT_EQ(fois(s.ListDst, d) + fois(f.LCartoucheDst, d), 1);
    }
}
