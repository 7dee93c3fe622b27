// The sheet commands of the window, driven through their dialogs: objects
// follow their sheet when sheets are inserted, deleted or sorted, the
// selector refuses what the command cannot do, and new sheets copy what was
// asked of the visible sheet.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "../model/ConstructionReseau.h"
#include "Support.h"
#include "schematic/editor/Dial101.h"
#include "schematic/editor/Dial112.h"
#include "schematic/editor/Dial115.h"
#include "schematic/editor/Dial123.h"
#include "schematic/editor/Dial126.h"
#include "schematic/editor/Dial127.h"
#include "schematic/editor/DialObjet.h"
#include "schematic/editor/dial124.h"
#include "primitives/widgets/SaisieNombre.h"
#include "schematic/model/VRE.h"
#include "support/ComparaisonImages.h"

using namespace essai_dr;
using platform::ReponseMessage;

namespace {

// Each test builds a document with Document, opens it in the window, runs one sheet command
// through its dialog, then reads the model back. Placement, Noms and FoliosFils turn the result
// into short values that one comparison can check in full. Sheet indices count from 0 in the
// model, while the names F1, R1 and T1 count from 1, so "R2@1" means the second resistor is still
// on its own sheet.
class Feuilles : public TestFenetre {
protected:
    // n sheets named F1... ; on each sheet i a resistor "R<i+1>" and a wire;
    // each sheet's title block holds the text "T<i+1>".
    TChild& Document(int n, int32_t visible = 0)
    {
        TSchema s;
        reseau::Feuilles(s, n);
        for (int i = 0; i < n; ++i) {
            s.Folio(i)->Modele = 3; // rulers on the top and left edges
            reseau::Dipole(s, "R" + std::to_string(i + 1), {4000, 4000}, i);
            // The wires all end on the same point but start 100 lower on each sheet, so no two are
            // alike: sheet 0 starts at (2000, 4000), sheet 2 at (2000, 4200).
            reseau::Fil(s, {2000, 4000 + 100 * i}, {4000, 4000}, i);
            s.Folio(i)->LCartoucheTex.Add(
                new TTexte(i, {1000, 1000}, "T" + std::to_string(i + 1), "Titre", 0, TPolice{}));
        }
        s.CalculerDimFolio();
        s.CalculerCadreRepere();
        s.Dive.FActif = visible;
        s.FileName = (env.home / "feuilles.dr5").string();
        // The schematic goes through a file, so the tests work on the objects the window has read,
        // and the local one can die at the return. Several tests expect Modifie() to be false
        // after a cancelled command, so nothing here may mark the document.
        s.EcrireFichier();
        TChild& c = Ouvrir(s.FileName);
        c.ChangerFolio(visible);
        return c;
    }

    // Where each resistor now lies: "R1@0 R2@1 ...", in list order.
    static std::string Placement(const TChild& c)
    {
        std::string r;
        for (int i = 0; i < c.Sch().ListS.Count(); ++i) {
            const TSymbole* s = c.Sch().ListS.Symbole(i);
            // Folio is written as the raw 0-based index. List order is part of the string, so an
            // object that is removed and put back shows up at another place in it.
            r += (r.empty() ? "" : " ") + s->Champ[1].Text + "@" + std::to_string(s->Folio);
        }
        return r;
    }
    // The sheet names in order, joined by spaces. A name may itself hold a space: "Feuille 5 F1"
    // is two sheets, not three.
    static std::string Noms(const TChild& c)
    {
        std::string r;
        for (int i = 0; i < c.Sch().ListFo.Count(); ++i)
            r += (r.empty() ? "" : " ") + c.Sch().ListFo.Folio(i)->Nom;
        return r;
    }
    // Each wire's sheet, in list order.
    static std::vector<int32_t> FoliosFils(const TChild& c)
    {
        std::vector<int32_t> r;
        for (int i = 0; i < c.Sch().ListF.Count(); ++i)
            r.push_back(c.Sch().ListF.Fil(i)->Folio);
        return r;
    }

    // Adds check marks and removes none: rows the dialog had already checked stay checked. A row
    // number is the 0-based sheet index.
    static void Cocher(TDlg115& d, std::initializer_list<int> lignes)
    {
        for (int i : lignes)
            d.CLB->item(i)->setCheckState(Qt::Checked);
    }
    // Clears the selection first, so that a following click on an add button moves this one row
    // and no other.
    static void Choisir(QListWidget* l, int ligne)
    {
        l->clearSelection();
        l->item(ligne)->setSelected(true);
    }
};

TEST_F(Feuilles, InsererDecaleLesFeuillesSuivantesEtConstruitLeCadre)
{
    // Sheet 0 is visible, so the copied layout and title block must come from F1, even though the
    // new sheet goes in beside F2.
    TChild& c = Document(3);
    const int r = AvecDialogue<TDlg126>(c, &TChild::MenuInsererFolio, [](TDlg126& d) {
        // The proposed name is the sheet count plus one: three sheets give "Feuille 4", wherever
        // the sheet is inserted.
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("Feuille 4"));
        EXPECT_EQ(d.CBox->count(), 3);
        EXPECT_EQ(d.CBox->currentIndex(), 0);
        // Entry 1 stands for F2, and the new sheet takes that index. Sheets from there on move up
        // by one: F2 goes from 1 to 2 and F3 from 2 to 3, while F1 stays at 0.
        d.CBox->setCurrentIndex(1);
        d.Edit1->setText(QStringLiteral("Nouvelle"));
        d.OKClick();
    });
    ASSERT_EQ(r, QDialog::Accepted);
    EXPECT_EQ(Noms(c), "F1 Nouvelle F2 F3");
    EXPECT_EQ(Placement(c), "R1@0 R2@2 R3@3");
    EXPECT_EQ(FoliosFils(c), (std::vector<int32_t>{0, 2, 3}));
    EXPECT_EQ(c.Sch().Dive.FActif, 1);
    // A sheet counts as empty although its title block holds a text, as the next checks show.
    EXPECT_TRUE(c.Sch().FolioVide(1));
    const TFolio& nouvelle = *c.Sch().Folio(1);
    EXPECT_EQ(nouvelle.Modele, 3);
    // "T1" is the text of the visible sheet; "T2" would mean the copy was taken from the sheet at
    // the insertion point.
    EXPECT_EQ(nouvelle.LCartoucheTex.Objet<TTexte>(0)->Text[0], "T1");
    EXPECT_GT(nouvelle.CH.LDst.Count(), 0) << "the frame is built before the sheet is shown";
    EXPECT_GT(nouvelle.CG.LTex.Count(), 0);
    // The title blocks went with their sheets.
    EXPECT_EQ(c.Sch().Folio(2)->LCartoucheTex.Objet<TTexte>(0)->Folio, 2);
    EXPECT_TRUE(c.Modifie());
}

TEST_F(Feuilles, InsererAvantLaFeuilleVisibleCopieSonCartouche)
{
    // The visible sheet lies after the insertion point, so the source of the copy moves from index
    // 2 to 3 during the command. Reading index 2 after the insertion would find F2 and copy "T2"
    // instead of "T3".
    TChild& c = Document(3, 2);
    AvecDialogue<TDlg126>(c, &TChild::MenuInsererFolio, [](TDlg126& d) {
        EXPECT_EQ(d.Label1->text(), QString::fromStdString("( " + d.Sch->Folio(2)->TextePublic() + " )"));
        d.CBox->setCurrentIndex(0);
        d.OKClick();
    });
    const TFolio& nouvelle = *c.Sch().Folio(0);
    ASSERT_EQ(nouvelle.LCartoucheTex.Count(), 1);
    EXPECT_EQ(nouvelle.LCartoucheTex.Objet<TTexte>(0)->Text[0], "T3");
    // The copied text must carry the index of its new sheet, not the 2 of the sheet it was copied
    // from.
    EXPECT_EQ(nouvelle.LCartoucheTex.Objet<TTexte>(0)->Folio, 0);
    EXPECT_EQ(Placement(c), "R1@1 R2@2 R3@3");
    EXPECT_EQ(c.Sch().Dive.FActif, 0);
}

TEST_F(Feuilles, NouvelleFeuilleAvecLaSeuleMiseEnPage)
{
    TChild& c = Document(2, 1);
    TFolio& visible = *c.Sch().Folio(1);
    // The page type and orientation are set before AffecterDimPage, and the margin before
    // CalculerDimTravail, so that each computation sees the new values. The odd margin 1234 cannot
    // be mistaken for a default when it is found again on the new sheet.
    visible.DimType = ftA3;
    visible.Orient = poLandscape;
    visible.AffecterDimPage();
    visible.MargeG = 1234;
    visible.CalculerDimTravail();
    const int r = AvecDialogue<TDlg112>(c, &TChild::MenuNouveauFolio, [](TDlg112& d) {
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("Feuille 3"));
        EXPECT_TRUE(d.RB2->isChecked());
        d.CB1->setChecked(false);
        d.CB2->setChecked(false);
        // RB1 disables CB1 and RB2 enables it again. The round trip must leave CB1 unchecked,
        // since the second dialog below expects to find it so.
        d.RB1->setChecked(true);
        EXPECT_FALSE(d.CB1->isEnabled());
        d.RB2->setChecked(true);
        EXPECT_TRUE(d.CB1->isEnabled());
        d.OKClick();
    });
    ASSERT_EQ(r, QDialog::Accepted);
    ASSERT_EQ(c.Sch().ListFo.Count(), 3);
    const TFolio& f = *c.Sch().Folio(2);
    EXPECT_EQ(f.Nom, "Feuille 3");
    EXPECT_EQ(f.DimPage.X, visible.DimPage.X);
    EXPECT_EQ(f.DimPage.Y, visible.DimPage.Y);
    EXPECT_EQ(f.MargeG, 1234);
    // With CB1 and CB2 unchecked, the page size and margin are copied but the title block text
    // "T2" is not.
    EXPECT_EQ(f.LCartoucheTex.Count(), 0);
    EXPECT_EQ(f.Indice(), 2);
    EXPECT_EQ(c.Sch().Dive.FActif, 2);
    EXPECT_EQ(cadre.folio, 2);
    // The check boxes are kept for the next use; the name is not.
    AvecDialogue<TDlg112>(c, &TChild::MenuNouveauFolio, [](TDlg112& d) {
        EXPECT_FALSE(d.CB1->isChecked());
        EXPECT_TRUE(d.CB3->isChecked());
        EXPECT_EQ(d.Edit1->text(), QStringLiteral("Feuille 4"));
    });
    // The second dialog was left without OK, so no fourth sheet was made.
    EXPECT_EQ(c.Sch().ListFo.Count(), 3);
}

TEST_F(Feuilles, SupprimerLesFeuilles2Et4SurCinq)
{
    // F4, at index 3, is both the visible sheet and one of the two to delete, so the window has to
    // pick another sheet to show.
    TChild& c = Document(5, 3);
    c.ListVRE.Add(new TVRE(1, "sur F2", aver, {0, 0}));
    c.ListVRE.Add(new TVRE(4, "sur F5", aver, {0, 0}));
    // R1 lies on F1, which is kept. The list must still end up empty, so deleting sheets clears it
    // entirely, unlike erasing their contents, which drops only the symbols concerned.
    c.LSymBrille.Add(c.Sch().ListS.Symbole(0));
    boite.reponses = {ReponseMessage::Oui};
    const int r = AvecDialogue<TDlg115>(c, &TChild::MenuSupprimerFolio, [](TDlg115& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Supprimer une feuille"));
        Cocher(d, {1, 3});
        d.OKClick();
    });
    ASSERT_EQ(r, QDialog::Accepted);
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte, "Toutes les feuilles suivantes: \n\n" + std::string("02 - F2") +
                                           "\n04 - F4\n\nvont être supprimées.\n\nPoursuivre  ?")
        << boite.messages[0].texte;
    EXPECT_EQ(Noms(c), "F1 F3 F5");
    // Each survivor moves down by the number of deleted sheets before it: R3 by one, from 2 to 1,
    // and R5 by two, from 4 to 2.
    EXPECT_EQ(Placement(c), "R1@0 R3@1 R5@2");
    EXPECT_EQ(FoliosFils(c), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(c.Sch().Dive.FActif, 0);
    // The finding of a deleted sheet goes; the other follows its sheet.
    ASSERT_EQ(c.ListVRE.Count(), 1);
    // The finding was on index 4; two sheets before it are gone, which leaves 2.
    EXPECT_EQ(c.ListVRE.Objet<TVRE>(0)->Folio, 2);
    EXPECT_EQ(c.LSymBrille.Count(), 0);
    EXPECT_TRUE(c.Modifie());
}

TEST_F(Feuilles, SupprimerRefuseToutesLesFeuillesEtNonLaisseTout)
{
    TChild& c = Document(3);
    AvecDialogue<TDlg115>(c, &TChild::MenuSupprimerFolio, [](TDlg115& d) {
        // Button2 checks every row. The refusal comes before any confirmation question and leaves
        // the dialog open, so the user can correct the choice.
        d.Button2->click();
        d.OKClick();
        EXPECT_TRUE(d.isVisible());
    });
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"Il n'est pas possible de sélectionner toutes les feuilles."});
    boite.messages.clear();
    // Here the selection is valid and the question is asked; answering No must leave both the
    // sheets and the modified mark untouched.
    boite.reponses = {ReponseMessage::Non};
    AvecDialogue<TDlg115>(c, &TChild::MenuSupprimerFolio, [](TDlg115& d) {
        Cocher(d, {0});
        d.OKClick();
    });
    EXPECT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(Noms(c), "F1 F2 F3");
    EXPECT_FALSE(c.Modifie());
}

TEST_F(Feuilles, SelecteurRefuseCeQueLaCommandeNePeutFaire)
{
    TChild& c = Document(3);
    struct Cas {
        bool tous, unique;
        std::vector<int> lignes;
        const char* message; // nullptr: accepted
    };
    // Each row gives the two flags, the checked rows and the expected message. Checking all three
    // sheets is refused or accepted by the first flag alone, as the second and last rows show.
    const Cas cas[] = {
        {true, false, {}, "Il faut sélectionner au moins 1 feuille."},
        {false, false, {0, 1, 2}, "Il n'est pas possible de sélectionner toutes les feuilles."},
        {true, true, {0, 2}, "Il faut sélectionner une seule feuille."},
        {true, true, {2}, nullptr},
        {true, false, {0, 1, 2}, nullptr},
    };
    for (const Cas& k : cas) {
        boite.messages.clear();
        // The selector is built directly, without a window command, so that the flags can be
        // combined freely. The flags and the initial set are given before show(), and the set {1}
        // must appear as a check on row 1.
        TDlg115 d(&c, c.Sch());
        d.AutoriserSelectionTous = k.tous;
        d.InterdireMultiSelection = k.unique;
        d.SetFolio = TSetFolio{1};
        d.show();
        QApplication::processEvents();
        EXPECT_EQ(d.CLB->item(1)->checkState(), Qt::Checked);
        // Button1 removes the initial check on row 1. Without it the first case would have one
        // sheet selected and would not be refused.
        d.Button1->click();
        for (int i : k.lignes)
            d.CLB->item(i)->setCheckState(Qt::Checked);
        d.OKClick();
        if (k.message) {
            EXPECT_EQ(boite.Textes(), std::vector<std::string>{k.message});
            EXPECT_TRUE(d.isVisible());
        } else {
            EXPECT_TRUE(boite.messages.empty());
            EXPECT_EQ(d.result(), QDialog::Accepted);
            // Folio holds the last checked row, here the same as the last of the list because the
            // rows are given in ascending order: {0, 1, 2} gives 2. SetFolio holds the whole
            // choice.
            EXPECT_EQ(d.Folio, k.lignes.back());
            EXPECT_EQ(NombreElement(d.SetFolio), static_cast<int32_t>(k.lignes.size()));
        }
    }
}

TEST_F(Feuilles, ClasserEnTroisUnDeuxDeplaceLesObjets)
{
    TChild& c = Document(3, 1);
    const int r = AvecDialogue<TDlg127>(c, &TChild::MenuClasserFolio, [this](TDlg127& d) {
        // Adding a row takes it out of the current order. Once F3 has gone, row 0 is F1, and the
        // last button moves the one that remains, F2, giving F3 F1 F2.
        Choisir(d.LBAct, 2);
        d.SBAdd->click();
        d.OKClick();
        EXPECT_TRUE(d.isVisible()) << "incomplete future order";
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{"La colonne \" Ordre actuel \" doit être vide."});
        // The number is the future rank, not the former one: F3 was third and now reads "01".
        EXPECT_EQ(d.LBFut->item(0)->text(), QStringLiteral("01 - F3"));
        Choisir(d.LBAct, 0);
        d.SBAdd->click();
        d.SBAddTout->click();
        EXPECT_EQ(d.LBAct->count(), 0);
        d.OKClick();
    });
    ASSERT_EQ(r, QDialog::Accepted);
    EXPECT_EQ(Noms(c), "F3 F1 F2");
    // Objects take the new index of their sheet: F1 goes from 0 to 1, F2 from 1 to 2 and F3 from 2
    // to 0. The objects keep their own list order.
    EXPECT_EQ(Placement(c), "R1@1 R2@2 R3@0");
    EXPECT_EQ(FoliosFils(c), (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(c.Sch().Folio(0)->LCartoucheTex.Objet<TTexte>(0)->Folio, 0);
    EXPECT_EQ(c.Sch().Folio(0)->Indice(), 0);
    EXPECT_TRUE(c.Modifie());
}

TEST_F(Feuilles, ClasserParOrdreAlphabetiqueSansCasse)
{
    TChild& c = Document(2);
    // A plain byte comparison puts capital "B" before small "a" and would leave this order as it
    // is, so only a sort that ignores case passes.
    c.Sch().Folio(0)->Nom = "Beta";
    c.Sch().Folio(1)->Nom = "alpha";
    AvecDialogue<TDlg127>(c, &TChild::MenuClasserFolio, [](TDlg127& d) {
        d.SBAddTout->click();
        d.SB4->click();
        EXPECT_EQ(d.LBFut->item(0)->text(), QStringLiteral("01 - alpha"));
        d.OKClick();
    });
    EXPECT_EQ(Noms(c), "alpha Beta");
    EXPECT_EQ(Placement(c), "R1@1 R2@0");
}

TEST_F(Feuilles, DupliquerSurElleMemeEtSurDesFeuillesPleines)
{
    TChild& c = Document(3, 0);
    // Emptying F3 gives one empty and one occupied target. It is done on the model, not through
    // the window, so the document is not yet marked as modified.
    c.Sch().EffacerUnFolio(2);
    // The visible sheet is taken out; sheet 2 is not empty: No stops.
    boite.reponses = {ReponseMessage::Ok, ReponseMessage::Non};
    AvecDialogue<TDlg115>(c, &TChild::MenuDupliquerFolio, [](TDlg115& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Dupliquer cette feuille sur: "));
        EXPECT_EQ(d.Label1->text(), QStringLiteral("Feuille(s) cible(s): "));
        for (int i = 0; i < d.CLB->count(); ++i)
            EXPECT_EQ(d.CLB->item(i)->checkState(), Qt::Unchecked);
        Cocher(d, {0, 1, 2});
        d.OKClick();
    });
    ASSERT_EQ(boite.messages.size(), 2u);
    EXPECT_EQ(boite.messages[0].texte, "Une feuille ne peut être dupliquée sur elle même.\nLa feuille " +
                                           c.Sch().Folio(0)->TextePublic() + " est retirée de la sélection.");
    // Only sheet 2 is named: sheet 1 was just taken out as the source and sheet 3 is empty.
    EXPECT_EQ(boite.messages[1].texte, "Certaines feuilles cibles ( 2.  )\nne sont pas vides.\n\nPoursuivre  ?");
    EXPECT_EQ(Placement(c), "R1@0 R2@1");
    EXPECT_FALSE(c.Modifie());

    boite.messages.clear();
    boite.reponses = {ReponseMessage::Ok, ReponseMessage::Oui};
    AvecDialogue<TDlg115>(c, &TChild::MenuDupliquerFolio, [](TDlg115& d) {
        Cocher(d, {0, 1, 2});
        d.OKClick();
    });
    // Duplicating adds to what a target already holds: R2 stays on F2 beside the copy of R1. The
    // copies come at the end of the list, one for each target.
    EXPECT_EQ(Placement(c), "R1@0 R2@1 R1@1 R1@2");
    EXPECT_TRUE(c.Modifie());
}

TEST_F(Feuilles, EffacerDemandePuisVideLesFeuilles)
{
    TChild& c = Document(3);
    // One highlighted symbol is on a sheet to be erased and one is not. R1 has to leave the list
    // along with its sheet's contents, while R2 has to stay.
    c.LSymBrille.Add(c.Sch().ListS.Symbole(0));
    c.LSymBrille.Add(c.Sch().ListS.Symbole(1));
    boite.reponses = {ReponseMessage::Oui};
    AvecDialogue<TDlg115>(c, &TChild::MenuEffacerFolio, [](TDlg115& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Effacer une feuille"));
        Cocher(d, {0, 2});
        d.OKClick();
    });
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte,
              "Tous les objets des feuilles: \n01 - F1\n03 - F3\nvont être éffacés.\n\nPoursuivre  ?");
    EXPECT_EQ(Placement(c), "R2@1");
    EXPECT_EQ(Noms(c), "F1 F2 F3");
    ASSERT_EQ(c.LSymBrille.Count(), 1);
    // The pointers are compared: the remaining entry must be the very object R2, which is now
    // first in the symbol list.
    EXPECT_EQ(c.LSymBrille.Items(0), c.Sch().ListS.Symbole(0));
    EXPECT_TRUE(c.Modifie());
}

TEST_F(Feuilles, ChangerLesNoms)
{
    TChild& c = Document(2);
    const int r = AvecDialogue<TDlg101>(c, &TChild::MenuChangerNomFolio, [](TDlg101& d) {
        EXPECT_EQ(d.SG->horizontalHeaderItem(0)->text(), QStringLiteral("ancien nom"));
        EXPECT_EQ(d.SG->item(1, 0)->text(), QStringLiteral("F2"));
        // Column 0 shows the old name and cannot be edited; the new name is typed in column 1, on
        // the row of its sheet.
        EXPECT_FALSE(d.SG->item(1, 0)->flags() & Qt::ItemIsEditable);
        d.SG->item(0, 1)->setText(QStringLiteral("Alimentation"));
        // An empty name is accepted and stored as it is; it does not mean that the old name is
        // kept.
        d.SG->item(1, 1)->setText(QString());
        d.OKClick();
    });
    ASSERT_EQ(r, QDialog::Accepted);
    EXPECT_EQ(c.Sch().Folio(0)->Nom, "Alimentation");
    EXPECT_EQ(c.Sch().Folio(1)->Nom, "");
    EXPECT_TRUE(c.Modifie());
}

TEST_F(Feuilles, EditerLeCartoucheDeLaFeuilleVisible)
{
    TChild& c = Document(2, 1);
    AvecDialogue<TDlg123>(c, &TChild::MenuCartoucheEditer, [](TDlg123& d) {
        // This first dialog is left without OK, so the typed text must not reach the title block.
        d.ST->item(0, 1)->setText(QStringLiteral("Annulé"));
    });
    EXPECT_EQ(c.Sch().Folio(1)->LCartoucheTex.Texte(0)->Text[0], "T2");
    EXPECT_FALSE(c.Modifie());
    const int r = AvecDialogue<TDlg123>(c, &TChild::MenuCartoucheEditer, [](TDlg123& d) {
        EXPECT_EQ(d.ST->horizontalHeaderItem(0)->text(), QStringLiteral("Elément"));
        EXPECT_EQ(d.ST->item(0, 0)->text(), QStringLiteral("Titre"));
        EXPECT_EQ(d.ST->item(0, 1)->text(), QStringLiteral("T2"));
        d.ST->item(0, 1)->setText(QStringLiteral("Alimentation 5 V"));
        d.OKClick();
    });
    ASSERT_EQ(r, QDialog::Accepted);
    EXPECT_EQ(c.Sch().Folio(1)->LCartoucheTex.Texte(0)->Text[0], "Alimentation 5 V");
    // Text[0] is the value edited in column 1, and Text[1] is the label shown in column 0, which
    // the dialog leaves alone.
    EXPECT_EQ(c.Sch().Folio(1)->LCartoucheTex.Texte(0)->Text[1], "Titre");
    EXPECT_EQ(c.Sch().Folio(0)->LCartoucheTex.Texte(0)->Text[0], "T1");
    EXPECT_TRUE(c.Modifie());
}

// A deletion kept for undo follows its sheet across the sheet commands, as
// the document's objects do; what lay on a deleted sheet is freed (the
// sanitizer build sees the frees) and never comes back on another sheet.
TEST_F(Feuilles, AnnulerApresInsertionEtSuppressionDeFeuilles)
{
    TChild& c = Document(4, 2);
    auto supprimer = [&c](int32_t folio) {
        TUndo sel;
        // The symbols are found by their sheet, not by list position, because each deletion
        // shortens the list: once R2 is gone, R3 is at position 1.
        for (int i = 0; i < c.Sch().ListS.Count(); ++i)
            if (c.Sch().ListS.Symbole(i)->Folio == folio)
                sel.ListS.Add(c.Sch().ListS.Symbole(i));
        sel.LCartTex.Add(c.Sch().Folio(folio)->LCartoucheTex.Items(0));
        // A failed assertion here leaves the lambda only, not the test.
        ASSERT_TRUE(c.SupprimerDansUndo(sel));
    };
    // Undo takes the latest deletion first, so the one from the sheet that survives is made last
    // and is the first to come back.
    supprimer(1); // R2 and T2, on the sheet deleted below
    supprimer(2); // R3 and T3
    AvecDialogue<TDlg126>(c, &TChild::MenuInsererFolio, [](TDlg126& d) {
        // Inserting at the front moves the kept deletions too: that of F2 from sheet 1 to 2, that
        // of F3 from 2 to 3.
        d.CBox->setCurrentIndex(0);
        d.OKClick();
    });
    boite.reponses = {ReponseMessage::Oui};
    AvecDialogue<TDlg115>(c, &TChild::MenuSupprimerFolio, [](TDlg115& d) {
        Cocher(d, {2}); // F2, now third
        d.OKClick();
    });
    ASSERT_EQ(Noms(c), "Feuille 5 F1 F3 F4");
    EXPECT_EQ(Placement(c), "R1@1 R4@3");
    c.Btn_Undo();
    // R3 comes last because a restored object is added at the end of the list, not at its old
    // position.
    EXPECT_EQ(Placement(c), "R1@1 R4@3 R3@2") << "back on F3, which moved from index 2 to 3 and back to 2";
    ASSERT_EQ(c.Sch().Folio(2)->LCartoucheTex.Count(), 1);
    EXPECT_EQ(c.Sch().Folio(2)->LCartoucheTex.Objet<TTexte>(0)->Text[0], "T3");
    EXPECT_EQ(c.Sch().Folio(2)->LCartoucheTex.Objet<TTexte>(0)->Folio, 2);
    // The deletion on the deleted sheet was freed with it: nothing comes back.
    c.Btn_Undo();
    EXPECT_EQ(Placement(c), "R1@1 R4@3 R3@2");
    for (int i = 0; i < c.Sch().ListFo.Count(); ++i)
        for (int k = 0; k < c.Sch().Folio(i)->LCartoucheTex.Count(); ++k)
            EXPECT_NE(c.Sch().Folio(i)->LCartoucheTex.Objet<TTexte>(k)->Text[0], "T2");
}

TEST_F(Feuilles, AnnulerApresInsertionAvantLaFeuille)
{
    TChild& c = Document(3, 2);
    TUndo sel;
    sel.ListS.Add(c.Sch().ListS.Symbole(2));
    ASSERT_TRUE(c.SupprimerDansUndo(sel));
    AvecDialogue<TDlg126>(c, &TChild::MenuInsererFolio, [](TDlg126& d) {
        d.CBox->setCurrentIndex(1);
        d.OKClick();
    });
    c.Btn_Undo();
    // R3 was deleted from index 2 and the insertion at 1 moved its sheet to 3. Coming back at 2
    // would put it on F2.
    EXPECT_EQ(Placement(c), "R1@0 R2@2 R3@3") << "sheet 3 is now sheet 4";
}

// 901 edits only a frame made from a custom template; a ruler font changed by
// the dialog's button stays on Cancel and shows in the frame at once.
TEST_F(Feuilles, CadreRepere)
{
    TChild& c = Document(2);
    c.MenuCadreRepere();
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte, "Pour modifier le cadre repère,\nil faut utiliser un modèle personnalisé.\n\n"
                                       "(Menu Fichier-Mise en page / Onglet Modèle)");
    EXPECT_FALSE(c.Modifie());

    TFolio& f = *c.Sch().Folio(0);
    // This is the only condition the message asked for, so the same command now opens the dialog.
    f.Perso = true;
    auto ancien = EditerPoliceObjet;
    EditerPoliceObjet = [](QWidget*, TPolice& p, bool, bool, const std::string&) {
        p.Nom = "DejaVu Serif";
        p.Haut = 450;
        return true;
    };
    const int r = AvecDialogue<TDlg124>(c, &TChild::MenuCadreRepere, [](TDlg124& d) {
        // The box shows the stored value divided by 100: 500 in the sheet reads as 5.
        EXPECT_EQ(d.SNH->GetValeurI(), d.F->AutourHaut / 100);
        EXPECT_EQ(d.CH.Lettre->isChecked(), d.F->CH.Repere == tLettre);
        d.CH.BtnPolice->click();
        d.grab().save(essai::DossierSortie("schematic_editor") + "/dlg124.png");
        // Typed but not confirmed, so the sheet must still hold 500 afterwards, while the font
        // chosen just before is kept.
        d.SNH->SetValeurI(30);
    });
    EditerPoliceObjet = ancien;
    EXPECT_EQ(r, QDialog::Rejected);
    EXPECT_EQ(f.AutourHaut, 500) << "Cancel writes nothing else";
    EXPECT_EQ(f.CH.Police.Nom, "DejaVu Serif");
    ASSERT_GT(f.CH.LTex.Count(), 0);
    EXPECT_EQ(f.CH.LTex.Objet<TTexte>(0)->Police.Nom, "DejaVu Serif") << "the frame is rebuilt at once";
    EXPECT_TRUE(c.Modifie()) << "the close question is asked";

    // OK writes the values, in hundredths, and rebuilds the frame.
    AvecDialogue<TDlg124>(c, &TChild::MenuCadreRepere, [](TDlg124& d) {
        d.SNH->SetValeurI(30);
        d.CH.Chiffre->setChecked(true);
        d.OKClick();
    });
    // The 30 typed in the box is stored as 30 × 100 = 3000.
    EXPECT_EQ(f.AutourHaut, 3000);
    EXPECT_EQ(f.CH.Repere, tChiffre);
    // With digits chosen, the first mark of the top ruler reads "1", which shows that the frame
    // texts were made again and not just the setting changed.
    EXPECT_EQ(f.CH.LTex.Objet<TTexte>(0)->Text[0], "1");
}

TEST_F(Feuilles, LesDialoguesSeVoient)
{
    // Each dialog is only pictured and then left without OK, so the same document serves them all.
    // The last two checks make sure that opening and handling them changed nothing.
    TChild& c = Document(3, 1);
    const QString dossier = essai::DossierSortie("schematic_editor");
    AvecDialogue<TDlg126>(c, &TChild::MenuInsererFolio, [&](TDlg126& d) { d.grab().save(dossier + "/dlg126.png"); });
    AvecDialogue<TDlg112>(c, &TChild::MenuNouveauFolio, [&](TDlg112& d) { d.grab().save(dossier + "/dlg112.png"); });
    AvecDialogue<TDlg127>(c, &TChild::MenuClasserFolio, [&](TDlg127& d) {
        Choisir(d.LBAct, 1);
        d.SBAdd->click();
        d.grab().save(dossier + "/dlg127.png");
    });
    AvecDialogue<TDlg115>(c, &TChild::MenuSupprimerFolio, [&](TDlg115& d) {
        Cocher(d, {1});
        d.grab().save(dossier + "/dlg115.png");
    });
    AvecDialogue<TDlg101>(c, &TChild::MenuChangerNomFolio, [&](TDlg101& d) { d.grab().save(dossier + "/dlg101.png"); });
    EXPECT_EQ(c.Sch().ListFo.Count(), 3);
    EXPECT_FALSE(c.Modifie());
}

} // namespace
