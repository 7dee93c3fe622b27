// The cross-reference dialog: the grid of linked files and the references it
// gives, the rows it refuses without touching the symbol, the browser that
// chooses a file, the presentation page and the contacts.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "Support.h"
#include "platform/StringList.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"
#include "schematic/model/ElementsSymbole.h"
#include "support/ComparaisonImages.h"
#include "symbol_editor/Dial100.h"
#include "symbol_editor/Dial15.h"
#include "symbol_editor/Dial16.h"
#include "symbol_editor/GrilleTexte.h"

namespace essai {
namespace {

namespace fs = std::filesystem;

// Writes a real symbol file, relais/contact.kmg with pins 13 and 14, into the temporary library;
// bobine and the other names used for links have no file there. Lier fills the symbol's links and
// Lignes the dialog's grid, while Grille and Refs read the two sides back for comparison.
class RefCroisee : public TestFenetreKG {
protected:
    RefCroisee()
    {
        fs::create_directories(env.home / "relais");
        TSymbole contact;
        for (const char* n : {"13", "14"}) {
            auto* b = new TBroche;
            b->Num = n;
            contact.LBr.Add(b);
        }
        contact.EcrireFichier((env.home / "relais" / "contact.kmg").string(), TVersion{});
    }

    // Adds n separate reference objects, since the symbol stores no count: n = 2 gives two entries
    // of LRe that the dialog must fold into one row.
    static void Lier(TSymbole& s, const std::string& path, const std::string& name, int n = 1)
    {
        for (int i = 0; i < n; ++i) {
            auto* r = new TRefCroise;
            r->Fichier = {path, name};
            s.LRe.Add(r);
        }
    }
    // Row 0 is the header, so reading starts at 1. TexteCellule takes the column before the row,
    // the reverse of QTableWidget's own item(row, column).
    static std::vector<std::pair<std::string, std::string>> Grille(const TDlg15& d)
    {
        std::vector<std::pair<std::string, std::string>> r;
        for (int i = 1; i < d.ST->rowCount(); ++i)
            r.emplace_back(TexteCellule(*d.ST, 0, i), TexteCellule(*d.ST, 1, i));
        return r;
    }
    // Cutting the grid to one row drops what the dialog loaded but keeps the header; the given
    // rows then follow from row 1.
    static void Lignes(TDlg15& d, const std::vector<std::pair<std::string, std::string>>& lignes)
    {
        d.ST->setRowCount(1);
        for (const auto& [f, n] : lignes) {
            const int r = d.ST->rowCount();
            d.ST->setRowCount(r + 1);
            DefinirCellule(*d.ST, 0, r, f, false);
            DefinirCellule(*d.ST, 1, r, n, false);
        }
    }
    static std::vector<std::string> Refs(const TSymbole& s)
    {
        std::vector<std::string> r;
        for (int i = 0; i < s.LRe.Count(); ++i)
            r.push_back(s.Ref(i)->PathName());
        return r;
    }
    // The symbol as it would be written to a file, so one string comparison covers everything that
    // is saved.
    static std::string Texte(const TSymbole& s)
    {
        platform::TStringList l;
        s.Ecrire(l);
        return l.Text();
    }
};

TEST_F(RefCroisee, LesReferencesDUnMemeFichierSeComptentSurUneLigne)
{
    TSymbole s;
    Lier(s, "relais", "contact", 2);
    Lier(s, "relais", "bobine");
    Lier(s, "RELAIS", "CONTACT");
    TDlg15 d(s);
    // The names compare without regard to case: 2 + 1 in capitals = 3. The row keeps the first
    // spelling met, and rows follow the order of first appearance.
    EXPECT_EQ(Grille(d), (std::vector<std::pair<std::string, std::string>>{{"relais\\contact", "3"},
                                                                           {"relais\\bobine", "1"}}));
    EXPECT_EQ(TexteCellule(*d.ST, 0, 0), "Nom du fichier symbole");
    EXPECT_EQ(TexteCellule(*d.ST, 1, 0), "Nombre");
}

TEST_F(RefCroisee, LaGrilleDonneLesReferences)
{
    struct Cas {
        std::vector<std::pair<std::string, std::string>> lignes;
        std::vector<std::string> refs;
        uint8_t nature;
    };
    // Counts become repeated references in row order. 1000 is accepted, as is a leading space, and
    // the "x" beside an empty file cell raises no error because that row is skipped. The nature
    // follows the result: nMaitre with at least one reference, nNone with none.
    const Cas cas[] = {
        {{{"relais\\contact", "2"}, {"relais\\bobine", "1"}},
         {"relais\\contact", "relais\\contact", "relais\\bobine"},
         nMaitre},
        // A count of 0 removes that file's references; an empty file cell is no row.
        {{{"relais\\contact", "0"}, {"", "x"}, {"relais\\bobine", " 1"}}, {"relais\\bobine"}, nMaitre},
        {{{"relais\\contact", "0"}}, {}, nNone},
        {{{"a\\b\\c", "1000"}}, std::vector<std::string>(1000, "a\\b\\c"), nMaitre},
    };
    for (const Cas& c : cas) {
        TSymbole s;
        // This link is in none of the grids, so it must vanish: OK replaces the list and does not
        // add to it.
        Lier(s, "vieux", "lien");
        TDlg15 d(s);
        Lignes(d, c.lignes);
        EXPECT_TRUE(d.OKClick());
        EXPECT_EQ(Refs(s), c.refs);
        EXPECT_EQ(s.RefCroise.Nature, c.nature);
        EXPECT_TRUE(boite.messages.empty());
    }
}

TEST_F(RefCroisee, UneLigneRefuseeLaisseLeSymboleIntact)
{
    struct Cas {
        std::string fichier, nombre, message;
        int colonne;
    };
    // The count must be a number from 0 to 1000, and the file needs a folder before its name. The
    // last field is the column of the cell at fault: 1 for the count, 0 for the file.
    const Cas cas[] = {
        {"relais\\bobine", "x", "Le nombre de symbole relais\\bobine est invalide", 1},
        {"relais\\bobine", "1001", "Le nombre de symbole relais\\bobine est invalide", 1},
        {"relais\\bobine", "-1", "Le nombre de symbole relais\\bobine est invalide", 1},
        {"bobine", "1", "Erreur: Chemin du fichier KMG non valide\n( bobine )", 0},
    };
    for (const Cas& c : cas) {
        TSymbole s;
        Lier(s, "relais", "contact", 2);
        s.RefCroise.Nature = nMaitre;
        const std::string avant = Texte(s);
        TDlg15 d(s);
        // The first row is valid and lowers the count from 2 to 1. Had OKClick applied rows as it
        // read them, this change would remain in the symbol after the second row is refused.
        Lignes(d, {{"relais\\contact", "1"}, {c.fichier, c.nombre}});
        // The presentation is changed as well, so the refusal must hold it back too.
        d.RB2->setChecked(true);
        d.SN1->SetValeurR(2);
        boite.messages.clear();
        EXPECT_FALSE(d.OKClick()) << c.nombre;
        EXPECT_EQ(boite.Textes(), std::vector<std::string>{c.message});
        // The cursor goes to the faulty cell; the bad row is the second under the header.
        EXPECT_EQ(d.ST->currentRow(), 2);
        EXPECT_EQ(d.ST->currentColumn(), c.colonne);
        EXPECT_EQ(Texte(s), avant) << c.fichier << " " << c.nombre;
    }
}

TEST_F(RefCroisee, SupprimerEnleveLaDerniereLigneJamaisLEnTete)
{
    TSymbole s;
    Lier(s, "relais", "contact");
    TDlg15 d(s);
    EXPECT_NE(d.ST->editTriggers(), QAbstractItemView::NoEditTriggers);
    d.Button2->click();
    EXPECT_EQ(d.ST->rowCount(), 1);
    // With only the header left, editing is switched off, since a cell of row 0 could otherwise be
    // typed over.
    EXPECT_EQ(d.ST->editTriggers(), QAbstractItemView::NoEditTriggers);
    d.Button2->click();
    EXPECT_EQ(d.ST->rowCount(), 1);
    EXPECT_EQ(TexteCellule(*d.ST, 0, 0), "Nom du fichier symbole");
    // An empty grid is a valid answer: it removes the links and sets the nature back to nNone.
    EXPECT_TRUE(d.OKClick());
    EXPECT_EQ(s.LRe.Count(), 0);
    EXPECT_EQ(s.RefCroise.Nature, nNone);
}

TEST_F(RefCroisee, LeNavigateurChoisitLeFichierEtAnnulerNeChangeRien)
{
    TSymbole s;
    TDlg15 d(s);
    std::string vu;
    bool accepter = true;
    // Stands in for the modal run of the browser: it notes the path and name the browser opened
    // with, makes the choice, and returns the result. It captures vu and accepter by reference, so
    // the later clicks reuse it with other settings.
    d.ExecuterDialogue = [&](QDialog& q) {
        auto* b = qobject_cast<TDlg100*>(&q);
        EXPECT_NE(b, nullptr);
        // EXPECT_NE does not stop the function, and an ASSERT cannot be used in a lambda that
        // returns a value, hence the explicit way out.
        if (!b) return int(QDialog::Rejected);
        vu = b->Path + "|" + b->Name;
        b->show();
        const QList<QListWidgetItem*> dossiers = b->LBDir->findItems("relais", Qt::MatchExactly);
        EXPECT_EQ(dossiers.size(), 1);
        b->LBDir->setCurrentItem(dossiers.first());
        b->FLB->setCurrentRow(0);
        // The file is already selected at this point, so the cancelled run shows that a selection
        // alone changes nothing.
        if (!accepter) return int(QDialog::Rejected);
        b->BtnOK->click();
        return b->result();
    };
    d.Button1->click();
    EXPECT_EQ(vu, "|");
    EXPECT_EQ(Grille(d), (std::vector<std::pair<std::string, std::string>>{{"relais\\contact", "1"}}));
    EXPECT_EQ(d.OldPath, "relais");
    // A click in the file cell opens the browser there.
    d.ST->item(1, 0)->setText("autre\\chose");
    accepter = false;
    d.STMouseDown(1, 0);
    // The cell's text is cut at the backslash: autre is the folder and chose the name.
    EXPECT_EQ(vu, "autre|chose");
    EXPECT_EQ(TexteCellule(*d.ST, 0, 1), "autre\\chose");
    accepter = true;
    d.STMouseDown(1, 0);
    EXPECT_EQ(TexteCellule(*d.ST, 0, 1), "relais\\contact");
    // The count cell is edited in place.
    d.STMouseDown(1, 1);
    // The cell now holds relais\contact, so a browser opened by this click would have changed vu;
    // the old value shows that none was.
    EXPECT_EQ(vu, "autre|chose");

    EXPECT_TRUE(d.OKClick());
    ASSERT_EQ(s.LRe.Count(), 1);
    // The linked file gave its pin numbers.
    EXPECT_EQ(s.Ref(0)->Esclave.Position, "13-14");
    EXPECT_TRUE(s.Ref(0)->Libre);
    EXPECT_EQ(s.RefCroise.Nature, nMaitre);
}

TEST_F(RefCroisee, PresentationPoliceEtTrait)
{
    TSymbole s;
    s.RefCroise.Affichage = aListe;
    // Widths are stored in hundredths of the unit shown: 50 reads as 0.5 in the dialog, and 1.25
    // comes back as 125.
    s.RefCroise.Tableau.Trait.Width = 50;
    s.RefCroise.Tableau.Trait.StyleL = 2;
    TDlg15 d(s);
    EXPECT_TRUE(d.RB3->isChecked());
    EXPECT_DOUBLE_EQ(d.SN1->GetValeurR(), 0.5);
    EXPECT_EQ(d.CoB1->currentIndex(), 2);
    d.RB2->setChecked(true);
    d.SN1->SetValeurR(1.25);
    d.ColorPanel1->SetColor(0x0000FF);
    d.CoB1->setCurrentIndex(1);
    d.Police.Haut = 350;
    EXPECT_TRUE(d.OKClick());
    EXPECT_EQ(s.RefCroise.Affichage, aTableau);
    EXPECT_EQ(s.RefCroise.Tableau.Trait.Width, 125);
    EXPECT_EQ(s.RefCroise.Tableau.Trait.ColorT, 0x0000FF);
    EXPECT_EQ(s.RefCroise.Tableau.Trait.StyleL, 1);
    EXPECT_EQ(s.RefCroise.Tableau.Police.Haut, 350);

    // A thickness out of range keeps the dialog open.
    TDlg15 e(s);
    // Typed straight into the edit field, so the range check is left to OKClick; the width stays
    // at the 125 stored by the first dialog.
    e.SN1->E->setText("25");
    EXPECT_FALSE(e.OKClick());
    EXPECT_EQ(s.RefCroise.Tableau.Trait.Width, 125);
}

TEST_F(RefCroisee, LesContactsAgissentToutDeSuiteEtSontSauves)
{
    TChild& w = Ouvrir(Copie("Essai/croix.kmg"));
    // Counts the openings of the contact dialog: 1 adds 13-14, 2 is cancelled, 3 adds 31-32, and 4
    // changes the first contact to 21-22. The second contact is then deleted, which leaves 21-22
    // alone.
    int etape = 0;
    cadre.modal = [&](QDialog& q) {
        auto* d = qobject_cast<TDlg15*>(&q);
        EXPECT_NE(d, nullptr);
        if (!d) return int(QDialog::Rejected);
        d->RB20->click();
        EXPECT_TRUE(d->LBc->isEnabled());
        EXPECT_FALSE(d->CBox2->isEnabled());
        // No contact is selected yet, so there is nothing to modify; selecting a row enables the
        // button further down.
        EXPECT_FALSE(d->Btn2->isEnabled());
        d->ExecuterDialogue = [&](QDialog& c) {
            auto* dc = qobject_cast<TDlg16*>(&c);
            EXPECT_NE(dc, nullptr);
            if (!dc) return int(QDialog::Rejected);
            ++etape;
            EXPECT_EQ(dc->windowTitle().toStdString(), etape == 4 ? "Modifier un contact" : "Ajouter un contact");
            if (etape == 2) return int(QDialog::Rejected);
            dc->CBox2->setCurrentIndex(etape == 4 ? pNC : pNO);
            dc->Edit1->setText(etape == 4 ? "21-22" : etape == 3 ? "31-32" : "13-14");
            dc->OKClick();
            return dc->result();
        };
        d->Btn1->click();
        d->Btn1->click(); // cancelled
        EXPECT_EQ(d->LBc->count(), 1);
        d->Btn1->click();
        EXPECT_EQ(d->LBc->count(), 2);
        d->LBc->setCurrentRow(0);
        EXPECT_TRUE(d->Btn2->isEnabled());
        d->Btn2->click();
        EXPECT_EQ(d->LBc->item(0)->text().toStdString(), "NO/NC=Contact N.C., Type=Néant - (  ), Borne=21-22, Pos=");
        d->LBc->setCurrentRow(1);
        d->Btn3->click();
        EXPECT_EQ(d->LBc->count(), 1);
        // Cancel: the contacts stay as they were changed.
        return int(QDialog::Rejected);
    };
    w.Btn_RefCroisee();
    TSymbole& s = w.Sym();
    ASSERT_EQ(s.LCt.Count(), 1);
    EXPECT_EQ(s.LCt.Objet<TContact>(0)->Borne, "21-22");
    EXPECT_FALSE(s.RefCroise.Contact.Plusieur);
    // Answers yes to whatever the save asks, so that it goes through to the file.
    boite.reponseParDefaut = platform::ReponseMessage::Oui;
    ASSERT_TRUE(w.MenuFichierSauver());
    const std::string fichier = Lire(w.Chemin());
    EXPECT_NE(fichier.find("21-22"), std::string::npos);
    // 13-14 was overwritten and 31-32 deleted, so neither may reach the file.
    EXPECT_EQ(fichier.find("13-14"), std::string::npos);
    EXPECT_EQ(fichier.find("31-32"), std::string::npos);
}

TEST_F(RefCroisee, UnMemeFichierDeuxFoisDonneLaQuestionDeSauvegarde)
{
    TChild& w = Ouvrir(Copie("Essai/croix.kmg"));
    // Both dialogs come through this one function: the click on Button1 inside the cross-reference
    // dialog calls it again with the browser, so the type of the dialog decides what is done.
    cadre.modal = [&](QDialog& q) {
        if (auto* b = qobject_cast<TDlg100*>(&q)) {
            b->show();
            b->LBDir->setCurrentItem(b->LBDir->findItems("relais", Qt::MatchExactly).value(0));
            b->FLB->setCurrentRow(0);
            b->BtnOK->click();
            return b->result();
        }
        auto* d = qobject_cast<TDlg15*>(&q);
        EXPECT_NE(d, nullptr);
        if (!d) return int(QDialog::Rejected);
        // The two files croix.kmg links to are removed first.
        EXPECT_EQ(d->ST->rowCount(), 3);
        d->Button2->click();
        d->Button2->click();
        // Choosing the same file twice gives two rows: header + 2 = 3. Equal files are folded when
        // the dialog loads, not when one is added, and the symbol ends up with two references.
        d->Button1->click();
        d->Button1->click();
        EXPECT_EQ(d->ST->rowCount(), 3);
        d->OKClick();
        return d->result();
    };
    w.Btn_RefCroisee();
    EXPECT_EQ(w.Sym().LRe.Count(), 2);
    EXPECT_EQ(w.Sym().RefCroise.Nature, nMaitre);
    boite.reponseParDefaut = platform::ReponseMessage::Oui;
    // Messages from the dialog are dropped, so the question searched for below must come from the
    // save.
    boite.messages.clear();
    EXPECT_TRUE(w.MenuFichierSauver());
    bool vue = false;
    // rfind from position 0 tests the beginning of the text only, so what follows the question's
    // first words is free to change.
    for (const std::string& t : boite.Textes())
        vue = vue || t.rfind("Ce symbole comporte des symboles liés,\ndont certains sont identiques", 0) == 0;
    EXPECT_TRUE(vue);
}

TEST_F(RefCroisee, Apparence)
{
    TSymbole s;
    Lier(s, "relais", "contact", 2);
    Lier(s, "relais", "bobine");
    auto* c = new TContact;
    c->TypNoNc = pNO;
    c->Borne = "13-14";
    s.LCt.Add(c);
    TDlg15 d(s);
    ComparerImage(ImageDialogue(d), Donnees("dial15_page1.png"), "symbol_editor");
    d.Pages->setCurrentIndex(1);
    ComparerImage(ImageDialogue(d), Donnees("dial15_page2.png"), "symbol_editor");
    d.Pages->setCurrentIndex(2);
    // Puts the page in the state where the contact list is enabled before its picture is taken.
    d.RB20->click();
    ComparerImage(ImageDialogue(d), Donnees("dial15_page3.png"), "symbol_editor");
}

} // namespace
} // namespace essai
