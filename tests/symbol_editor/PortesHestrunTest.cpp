// The simulator parameters and the gates dialogs: what they refuse, what
// they store, and the saved symbol that other programs read back.
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "Support.h"
#include "support/ComparaisonImages.h"
#include "schematic/model/ElementsSymbole.h"
#include "symbol_editor/Dial13.h"
#include "symbol_editor/GrilleTexte.h"
#include "symbol_editor/dial14.h"

namespace essai {
namespace {

// Checks the parameter dialog TDlg13 and the gate dialog TDlg14, which both edit a TSymbole
// through a grid. The tests call the dialogs' click methods directly and write cells by column,
// then row. OKClick checks the grid before storing it, and when it returns false the symbol is as
// it was, with the reason among the texts collected by boite. The last test goes through a window
// and a saved file, to check that the gates survive being read back.
class PortesHestrun : public TestFenetreKG {
protected:
    // n pins numbered 1..n named A, B, ...; the second negated; one power pin.
    static void Broches(TSymbole& s, int n)
    {
        // For i = 1 this gives pin "2" named "B", negated, at x = 1500. Names are one letter
        // counted from 'A', so n must not exceed 26.
        for (int i = 0; i < n; ++i) {
            auto* b = new TBroche;
            b->Num = std::to_string(i + 1);
            b->Nom = std::string(1, static_cast<char>('A' + i));
            b->Genre = i == 1 ? static_cast<uint8_t>(TGenreBroche::negat) : 0;
            b->Pos = {1000 + 500 * i, 1000};
            s.LBr.Add(b);
        }
        // Comes last, so the pins before it keep the indexes 0 to n-1 used by the gate tables. Its
        // number 14 stays unique as long as n is below 14.
        auto* alim = new TBroche;
        alim->Num = "14";
        alim->Nom = "VCC";
        alim->Genre = static_cast<uint8_t>(TGenreBroche::alim);
        s.LBr.Add(alim);
    }
    static std::string Cellule(const TDlg14& d, int c, int r) { return TexteCellule(*d.ST, c, r); }
};

TEST_F(PortesHestrun, UnParametreAbsentDeLaChaineEstRefuseEtRienNeChange)
{
    TSymbole s;
    s.ChaineHestrun = "R %r";
    TDlg13 dlg(s);
    dlg.Button1Click();
    dlg.Button1Click();
    // One heading row and the two rows added; column 0 holds the row's number.
    ASSERT_EQ(dlg.ST->rowCount(), 3);
    EXPECT_EQ(TexteCellule(*dlg.ST, 0, 2), "2");
    DefinirCellule(*dlg.ST, 1, 1, "%r", false);
    DefinirCellule(*dlg.ST, 2, 1, "résistance", false);
    DefinirCellule(*dlg.ST, 3, 1, "1k", false);
    DefinirCellule(*dlg.ST, 1, 2, "%c", false);
    // %r is in the string but %c is not, so the second row is refused. The reverse is allowed: %x
    // has no row, yet the same string is accepted once the %c row is gone.
    dlg.Edit1->setText("R %r %x");
    EXPECT_FALSE(dlg.OKClick());
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"Le paramètre %c est défini dans la liste des paramètres,\n mais "
                                                        "est absent dans la chaîne à ajouter."}));
    EXPECT_EQ(s.ChaineHestrun, "R %r");
    // Even the valid first row is not stored: it is all or nothing.
    EXPECT_EQ(s.LHe.Count(), 0);
    // The last row removed: the rest is taken.
    dlg.Button2Click();
    EXPECT_TRUE(dlg.OKClick());
    EXPECT_EQ(s.ChaineHestrun, "R %r %x");
    ASSERT_EQ(s.LHe.Count(), 1);
    EXPECT_EQ(s.Hestrun(0)->Chaine, "%r");
    EXPECT_EQ(s.Hestrun(0)->Nom, "résistance");
    EXPECT_EQ(s.Hestrun(0)->Valeur, "1k");
}

// A parameter whose placeholder is "|" is a line of the netlist, not a part
// of the model text: the dialog takes it as the symbol carries it.
TEST_F(PortesHestrun, UneLigneDeModeleNEstPasChercheeDansLaChaine)
{
    TSymbole s;
    TDlg13 dlg(s);
    dlg.Button1Click();
    DefinirCellule(*dlg.ST, 1, 1, "|", false);
    DefinirCellule(*dlg.ST, 2, 1, "Modèle de simulation", false);
    DefinirCellule(*dlg.ST, 3, 1, ".model QNPN NPN(BF=200)", false);
    // The model text holds no "|", which for an ordinary placeholder would be a refusal.
    dlg.Edit1->setText("QNPN");
    EXPECT_TRUE(dlg.OKClick());
    EXPECT_TRUE(boite.Textes().empty());
    EXPECT_EQ(s.LignesModele(), (std::vector<std::string>{".model QNPN NPN(BF=200)"}));
}

TEST_F(PortesHestrun, SansPorteDeuxColonnesPuisAjouterEtSupprimer)
{
    TSymbole s;
    Broches(s, 3);
    TDlg14 dlg(s);
    EXPECT_EQ(dlg.ST->columnCount(), 2);
    EXPECT_EQ(dlg.ST->rowCount(), 4); // the power pin is no gate pin
    // Without a gate there is no column to type in, so the grid is read-only.
    EXPECT_EQ(dlg.ST->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(Cellule(dlg, 0, 2), "B not");
    // The first press makes two gates at once, the reference and P2. The reference takes the
    // column already there, so the grid only grows from two columns to three.
    dlg.Button1Click();
    EXPECT_EQ(dlg.ST->columnCount(), 3);
    EXPECT_EQ(Cellule(dlg, 1, 0), "P1 (ref)");
    EXPECT_EQ(Cellule(dlg, 2, 0), "P2");
    EXPECT_EQ(dlg.Label2->text(), "2");
    // Typed gate columns survive adding and removing a gate.
    DefinirCellule(*dlg.ST, 2, 1, "4", false);
    dlg.Button1Click();
    EXPECT_EQ(Cellule(dlg, 2, 1), "4");
    ComparerImage(ImageDialogue(dlg), Donnees("dial14.png"), "symbol_editor");
    // From three gates to two: P3 goes and the value typed under P2 stays.
    dlg.Button2Click();
    EXPECT_EQ(Cellule(dlg, 2, 1), "4");
    // With two gates, removing one leaves none: the reference alone is no gate.
    dlg.Button2Click();
    EXPECT_EQ(dlg.NBPorte, 0);
    EXPECT_EQ(dlg.ST->columnCount(), 2);
}

TEST_F(PortesHestrun, UneCaseInvalideLaisseLesPortes_EtLaPorteActiveSuitLeurNombre)
{
    TSymbole s;
    Broches(s, 2);
    for (int g = 0; g < 3; ++g) {
        auto* p = new TPorte;
        // The gates hold (1,2), (3,4) and (5,6). With headings in row 0 and column 0, cell (c, r)
        // is entry r-1 of gate c-1, so cell (3,2) shows 6.
        p->Table[0] = 1 + 2 * g;
        p->Table[1] = 2 + 2 * g;
        s.LPo.Add(p);
    }
    s.Divers.PorteActive = 2;
    TDlg14 dlg(s);
    EXPECT_EQ(Cellule(dlg, 3, 2), "6");
    DefinirCellule(*dlg.ST, 2, 2, "x", false);
    EXPECT_FALSE(dlg.OKClick());
    EXPECT_EQ(boite.Textes(), (std::vector<std::string>{"\"x\" n'est pas une valeur valide"}));
    // The refusal also moves the selection to the faulty cell.
    EXPECT_EQ(dlg.ST->currentRow(), 2);
    EXPECT_EQ(dlg.ST->currentColumn(), 2);
    EXPECT_EQ(s.LPo.Count(), 3);
    EXPECT_EQ(s.Porte(1)->Table[1], 4);
    DefinirCellule(*dlg.ST, 2, 2, "8", false);
    // Removes the third gate, the one PorteActive = 2 points to; OK then puts the active gate back
    // to 0.
    dlg.Button2Click();
    EXPECT_TRUE(dlg.OKClick());
    ASSERT_EQ(s.LPo.Count(), 2);
    EXPECT_EQ(s.Porte(1)->Table[1], 8);
    // Entries beyond the symbol's two gate pins are filled with -1.
    EXPECT_EQ(s.Porte(1)->Table[2], -1);
    EXPECT_EQ(s.Divers.PorteActive, 0);
}

TEST_F(PortesHestrun, LeSymboleSauveAvecSesPortesSeRelit)
{
    TChild& w = Ouvrir((env.home / "portes.kmg").string(), mcNouveau);
    Broches(w.Sym(), 2);
    w.Sym().Divers.PorteActive = 2;
    for (int g = 0; g < 3; ++g)
        w.Sym().LPo.Add(new TPorte);
    cadre.modal = [](QDialog& d) {
        auto& g = dynamic_cast<TDlg14&>(d);
        // The third gate is removed first; column 2, filled next, is the second gate, read back
        // below as Porte(1).
        g.Button2Click();
        DefinirCellule(*g.ST, 2, 1, "3", false);
        DefinirCellule(*g.ST, 2, 2, "4", false);
        // OKClick returns a bool, turned here into the dialog code that the window expects from a
        // modal run.
        return g.OKClick() ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
    EXPECT_TRUE(w.Btn_Porte());
    EXPECT_TRUE(w.Modifie());
    // Set before saving, so that a question asked on the way is answered yes.
    boite.reponseParDefaut = platform::ReponseMessage::Oui;
    ASSERT_TRUE(w.SauverFichier());
    // Read into a new symbol, so the values checked can only come from the file.
    TSymbole relu;
    relu.LireFichier(w.Chemin());
    ASSERT_EQ(relu.LPo.Count(), 2);
    EXPECT_EQ(relu.Porte(1)->Table[0], 3);
    EXPECT_EQ(relu.Porte(1)->Table[1], 4);
    EXPECT_EQ(relu.Divers.PorteActive, 0);
}

} // namespace
} // namespace essai
