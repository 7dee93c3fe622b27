// The all-symbols table through the window's command: the write-back of the
// grid, the grouped parts list and its text and rich-text files.
#include <QCheckBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include "Support.h"
#include "schematic/editor/Dial118.h"
#include "schematic/model/ConstructionReseau.h"
#include "support/ComparaisonImages.h"

using namespace essai_dr;

namespace {

// Drives the table dialog from end to end: a test builds a schematic in memory, Sauver writes it
// and reopens it in a window, and Table runs the menu command with a hook that acts on the dialog
// in place of the user. What the tests check afterwards is the window's own document, c.Sch(), and
// not the local schematic, which only served to make the file. Pieces reduces the list tab to its
// part lines so that groupings compare as plain strings.
class TableSymboles : public TestFenetre {
protected:
    TChild& Sauver(TSchema& s, const std::string& nom)
    {
        // The path has to be set before writing: EcrireFichier takes no argument, and the same
        // name is then opened. The window returned belongs to the fixture and lasts until the next
        // Ouvrir.
        s.FileName = (env.home / nom).string();
        s.EcrireFichier();
        return Ouvrir(s.FileName);
    }
    // Unlike AvecDialogue, it fixes the date and rebuilds the list before the dialog shows, so the
    // heading is the same on every run. A dialog left open by agir is rejected; the result stays
    // -1 if the command shows none.
    int Table(TChild& c, const std::function<void(TDlg118&)>& agir)
    {
        int r = -1;
        // The hook holds this call's r and agir by reference, hence a new one for each run,
        // installed before the command.
        c.ExecuterDialogue = [&](QDialog& d) {
            auto& dlg = dynamic_cast<TDlg118&>(d);
            dlg.Date = [] { return std::string("Date de création: 01/02/2026 à 10:20:30"); };
            dlg.AfficherListeOnglet2();
            dlg.show();
            agir(dlg);
            if (dlg.isVisible())
                dlg.reject();
            r = dlg.result();
            return r;
        };
        c.MenuEditerSymbole();
        return r;
    }
    static std::vector<std::string> Pieces(const TDlg118& d)
    {
        std::vector<std::string> r;
        // The first eight lines are the heading, with the file name in bold at index 5; a shorter
        // list gives an empty result.
        for (size_t i = 8; i < d.Lignes.size(); ++i)
            r.push_back(d.Lignes[i].Texte);
        return r;
    }
};

} // namespace

// R1, R2 of 10k and R3 of 1k grouped by value with tabs; four gates of U1
// count once; a one-pin symbol leaves the list while ignored; power symbols
// stay out of the table.
TEST_F(TableSymboles, ListeGroupee)
{
    TSchema s;
    reseau::Feuilles(s, 1);
    reseau::Dipole(s, "R1", {1000, 1000}, 0, "10k");
    reseau::Dipole(s, "R2", {1000, 2000}, 0, "10k");
    reseau::Dipole(s, "R3", {1000, 3000}, 0, "1k");
    reseau::Alim(s, "GND", {5000, 5000});
    // Four symbols bear the same name U1, each with four gates and a different active one: four
    // rows in the grid, but a single 7400 in the list.
    for (int g = 0; g < 4; ++g) {
        TSymbole* u = reseau::Symbole(s, "U1", {{"1", {8000, g * 1000}}, {"2", {9000, g * 1000}}}, 0, "7400", "DIL14");
        for (int k = 0; k < 4; ++k)
            u->LPo.Add(new TPorte);
        u->Divers.PorteActive = static_cast<uint8_t>(g);
    }
    reseau::Symbole(s, "TP1", {{"1", {12000, 1000}}}, 0, "test", "PAD");
    TChild& c = Sauver(s, "pieces.dr5");
    Table(c, [](TDlg118& d) {
        EXPECT_EQ(d.NombreLignesGrille(), 9) << "header, R1-R3, four U1, TP1; no GND";
        EXPECT_EQ(Pieces(d), (std::vector<std::string>{"", "R1, R2\t\t2 x 10k", "R3\t\t1 x 1k", "", "U1\t\t1 x 7400"}));
        EXPECT_EQ(d.Lignes[5].Texte, d.Sch->FileName);
        EXPECT_TRUE(d.Lignes[5].Gras);
        // This click lifts the exclusion of one-pin symbols: TP1 appears as a group of its own,
        // between the resistors and U1.
        d.CB3->click();
        EXPECT_EQ(Pieces(d), (std::vector<std::string>{"", "R1, R2\t\t2 x 10k", "R3\t\t1 x 1k", "", "TP1\t\t1 x test",
                                                       "", "U1\t\t1 x 7400"}));
        // With both boxes clicked, the tabs give way to ": " and the blank lines between groups
        // go.
        d.CB1->click();
        d.CB2->click();
        EXPECT_EQ(Pieces(d), (std::vector<std::string>{"R1, R2: 2 x 10k", "R3: 1 x 1k", "TP1: 1 x test",
                                                       "U1: 1 x 7400"}));
        d.Jpp->setCurrentIndex(1);
        d.grab().save(essai::DossierSortie("schematic_editor") + "/dlg118_liste.png");
    });
}

// The grid's cells go back into the symbols at OK; a price that is no number
// becomes 0.
TEST_F(TableSymboles, EcritureDeLaGrille)
{
    TSchema s;
    reseau::Feuilles(s, 1);
    reseau::Dipole(s, "R1", {1000, 1000}, 0, "10k");
    TChild& c = Sauver(s, "grille.dr5");
    const int r = Table(c, [](TDlg118& d) {
        // Cells are addressed column first, then row, row 0 being the header.
        EXPECT_EQ(d.Cellule(0, 1), "F01: R1");
        EXPECT_EQ(d.Cellule(11, 1), "1");
        d.SetCellule(3, 1, "22k");
        // Column 4 is the visibility of the value in column 3; both end in Champ[2].
        d.SetCoche(4, 1, false);
        d.SetCellule(11, 1, "abc");
        d.SetCellule(12, 1, "à vérifier");
        d.grab().save(essai::DossierSortie("schematic_editor") + "/dlg118.png");
        d.OKClick();
    });
    EXPECT_EQ(r, QDialog::Accepted);
    const TSymbole* r1 = c.Sch().ListS.Symbole(0);
    EXPECT_EQ(r1->Champ[2].Text, "22k");
    EXPECT_FALSE(r1->Champ[2].Visible);
    EXPECT_EQ(r1->Divers.Prix, 0);
    EXPECT_EQ(r1->Divers.Commentaire, "à vérifier");
    EXPECT_TRUE(c.Modifie());

    Table(c, [](TDlg118& d) {
        d.SetCellule(11, 1, "12.345");
        d.OKClick();
    });
    // The price is kept in hundredths and the third decimal is lost: 12.345 gives 1234.
    EXPECT_EQ(c.Sch().ListS.Symbole(0)->Divers.Prix, 1234);
}

// Opening the "Liste" tab writes the grid into the symbols: Cancel then
// keeps the change, so the document is marked.
TEST_F(TableSymboles, AnnulerApresLongletListe)
{
    TSchema s;
    reseau::Feuilles(s, 1);
    reseau::Dipole(s, "R1", {1000, 1000}, 0, "10k");
    TChild& c = Sauver(s, "annuler.dr5");
    // The action never calls OKClick, so Table rejects the dialog; the new value can only have
    // come through the tab change.
    const int r = Table(c, [](TDlg118& d) {
        d.SetCellule(3, 1, "47k");
        d.Jpp->setCurrentIndex(1);
        EXPECT_EQ(Pieces(d).back(), "R1\t\t1 x 47k");
    });
    EXPECT_EQ(r, QDialog::Rejected);
    EXPECT_EQ(c.Sch().ListS.Symbole(0)->Champ[2].Text, "47k");
    EXPECT_TRUE(c.Modifie());
}

TEST_F(TableSymboles, BoutonsDesColonnesDEmpreinte)
{
    TSchema s;
    reseau::Feuilles(s, 1);
    reseau::Dipole(s, "R1", {1000, 1000}, 0, "10k");
    TChild& c = Sauver(s, "boutons.dr5");
    Table(c, [](TDlg118& d) {
        for (int col = 0; col < 13; ++col) {
            // Here the row comes first, the reverse of Cellule and SetCellule.
            d.ChoisirCellule(1, col);
            const bool attendu = col == 5 || col == 7;
            EXPECT_EQ(d.SB3->isEnabled(), attendu) << col;
            EXPECT_EQ(d.SB1->isEnabled(), attendu) << col;
        }
        // The loop ended on column 12, where the buttons are disabled; a footprint column must be
        // selected again before the click.
        d.ChoisirCellule(1, 7);
        // Stands in for the footprint picker: it receives the cell's present text, and what it
        // returns is written to the cell.
        d.ChoisirEmpreinte = [](const std::string& actuel) {
            EXPECT_EQ(actuel, "R0805_CMS");
            return std::string("SOT23");
        };
        d.SB3->click();
        EXPECT_EQ(d.Cellule(7, 1), "SOT23");
    });
}

TEST_F(TableSymboles, SansSymboleUneInformation)
{
    TSchema s;
    reseau::Feuilles(s, 1);
    TChild& c = Sauver(s, "rien.dr5");
    bool ouvert = false;
    // A hook that only notes the opening, since no dialog is expected.
    c.ExecuterDialogue = [&](QDialog&) {
        ouvert = true;
        return 0;
    };
    c.MenuEditerSymbole();
    EXPECT_FALSE(ouvert);
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte, "Aucun symbole à éditer");
}

// The text file, read by a person in an editor: UTF-8 with CRLF; a file that
// cannot be written gives the warning and no exception.
TEST_F(TableSymboles, SauverTexte)
{
    TSchema s;
    reseau::Feuilles(s, 1);
    reseau::Dipole(s, "R1", {1000, 1000}, 0, "4,7 µF");
    TChild& c = Sauver(s, "texte.dr5");
    Table(c, [&](TDlg118& d) {
        d.ChoisirFichier = [](const std::string& filtre, const std::string& propose) {
            EXPECT_EQ(filtre, "Fichier texte TXT (*.txt)");
            // Accepting the proposed path shows what it is: the schematic's own with a txt
            // extension, read back below as texte.txt.
            return propose;
        };
        EXPECT_TRUE(d.SauverRichEdit(false));
        // The folder "absent" is never created, so the file cannot be opened for writing.
        d.ChoisirFichier = [&](const std::string&, const std::string&) { return (env.home / "absent" / "x.txt").string(); };
        EXPECT_FALSE(d.SauverRichEdit(false));
    });
    const std::string texte = Lire((env.home / "texte.txt").string());
    // The literal is cut after \xA9 because a hex escape takes every hex digit that follows, and
    // the "a" of "ation" is one; the same goes for the "F" after \xB5.
    EXPECT_TRUE(texte.starts_with("DRAVENEL\r\nListe des symboles\r\nDate de cr\xC3\xA9" "ation: 01/02/2026")) << texte;
    EXPECT_TRUE(texte.ends_with("\r\nR1\t\t1 x 4,7 \xC2\xB5" "F\r\n")) << texte;
    // One message for two saves: the successful one shows none.
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_TRUE(boite.messages[0].texte.starts_with("Erreur lors de l'écriture du fichier\n")) << boite.messages[0].texte;
}
