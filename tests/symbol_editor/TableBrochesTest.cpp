// The pin table: codes read back into the pins, the order changed by the
// arrows, the text for a spreadsheet, and the window's command around it.
#include <QApplication>
#include <QClipboard>
#include <QLabel>

#include "Support.h"
#include "support/ComparaisonImages.h"
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include "symbol_editor/Dial10.h"

namespace essai {
namespace {

class TableBroches : public TestFenetreKG {
protected:
    // Two pins: "1" IN (left, 3 mm) and "2" OUT (right, input, 4 mm).
    static void DeuxBroches(TSymbole& s)
    {
        const struct {
            const char* num;
            const char* nom;
            uint8_t sens;
            int32_t x;
        } d[] = {{"1", "IN", gauche, 1000}, {"2", "OUT", droite, 3000}};
        for (const auto& e : d) {
            auto* b = new TBroche;
            b->Num = e.num;
            b->Nom = e.nom;
            b->Sens = e.sens;
            b->Pos = {e.x, 1000};
            b->Long = e.sens == gauche ? 300 : 400;
            s.LBr.Add(b);
        }
    }
};

TEST_F(TableBroches, LesCodesReconnusChangentLaBrocheLesAutresNon)
{
    TSymbole s;
    DeuxBroches(s);
    const TPoint pos = s.Broche(0)->Pos;
    struct Cas {
        int col;
        const char* texte;
        uint8_t genre, typeE;
        int32_t longueur;
    };
    const Cas cas[] = {
        {3, "hn", 3, eNone, 300}, // clock with negation
        {3, "x", 0, eNone, 300},  // no code: unchanged
        {5, "co", 0, 3, 300},
        {6, "5", 0, eNone, 300}, // not a length code
        {6, "8", 0, eNone, 800},
    };
    for (const Cas& c : cas) {
        TSymbole t;
        DeuxBroches(t);
        TDlg10 dlg(t);
        dlg.SetCells(c.col, 1, c.texte);
        dlg.OKClick();
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(t.Broche(0)->Genre, c.genre);
        EXPECT_EQ(t.Broche(0)->TypeE, c.typeE);
        EXPECT_EQ(t.Broche(0)->Long, c.longueur);
        // A changed length moves the tip; the body end stays.
        EXPECT_EQ(t.Broche(0)->Pos == pos, c.longueur == 300);
    }
}

TEST_F(TableBroches, MonterPuisAnnulerGardeLOrdreEtLesModificationsLues)
{
    TSymbole s;
    DeuxBroches(s);
    TDlg10 dlg(s);
    dlg.SetCells(1, 2, "SORTIE");
    dlg.ST->setCurrentCell(2, 1);
    dlg.SB1Click();
    EXPECT_EQ(dlg.ST->currentRow(), 1);
    dlg.SetCells(1, 1, "apres"); // typed after the move: lost on Cancel
    dlg.reject();
    EXPECT_EQ(s.Broche(0)->Num, "2");
    EXPECT_EQ(s.Broche(0)->Nom, "SORTIE");
    EXPECT_EQ(s.Broche(1)->Num, "1");
    EXPECT_TRUE(dlg.Deplace);
    // The last pin does not go further down; the first not further up.
    dlg.ST->setCurrentCell(2, 1);
    dlg.SB2Click();
    EXPECT_EQ(s.Broche(1)->Num, "1");
}

TEST_F(TableBroches, LeTexteDuTableurEstCeluiDuFixture)
{
    TSymbole s;
    DeuxBroches(s);
    TDlg10 dlg(s);
    dlg.SB3Click();
    const std::string attendu = Lire(Donnees("table_broches.txt"));
    EXPECT_EQ(dlg.TexteTableur(), attendu);
    EXPECT_EQ(QApplication::clipboard()->text().toStdString(), attendu);
    dlg.ST->cellClicked(1, 3);
    EXPECT_EQ(dlg.Label1->text().toStdString(),
              "Dessin: S: Simple   N: Négation   H: Horloge  HN: Horloge+négation   A: Alimentation");
    ComparerImage(ImageDialogue(dlg), Donnees("dial10.png"), "symbol_editor");
}

// The arrows and the copy button leave the focus in the cell being typed:
// what it holds must still reach the pins, the clipboard and the file.
TEST_F(TableBroches, UneCaseEnCoursDeSaisieSuitLaBrocheDeplaceeEtVaAuTableur)
{
    TChild& w = Ouvrir("Symbole 0", mcNouveau);
    DeuxBroches(w.Sym());
    const std::string chemin = (env.home / "saisie.kmg").string();
    w.ChoisirFichierSauvegarde = [&](const std::string&, const std::string&) { return chemin; };
    boite.reponseParDefaut = platform::ReponseMessage::Oui;
    std::string tableur;
    cadre.modal = [&](QDialog& d) {
        auto& t = dynamic_cast<TDlg10&>(d);
        t.show();
        auto taper = [&t](int row, int col, const char* texte) {
            const QModelIndex index = t.ST->model()->index(row, col);
            t.ST->setCurrentIndex(index);
            t.ST->edit(index);
            QWidget* editeur = t.ST->indexWidget(index);
            EXPECT_NE(editeur, nullptr);
            if (!editeur) return;
            QTest::keyClick(editeur, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(editeur, texte);
        };
        taper(2, 1, "SORTIE");
        QTest::mouseClick(t.SB1, Qt::LeftButton);
        taper(2, 3, "hn");
        QTest::mouseClick(t.SB3, Qt::LeftButton);
        tableur = QApplication::clipboard()->text().toStdString();
        t.OKClick();
        return int(QDialog::Accepted);
    };
    ASSERT_TRUE(w.Btn_EditerBr());
    EXPECT_NE(tableur.find("\n2\tSORTIE\t"), std::string::npos) << tableur;
    EXPECT_NE(tableur.find("\n1\tIN\tG\thn\t"), std::string::npos) << tableur;
    ASSERT_TRUE(w.MenuFichierSauver());
    TSymbole relu;
    relu.LireFichier(chemin);
    ASSERT_EQ(relu.LBr.Count(), 2);
    EXPECT_EQ(relu.Broche(0)->Num, "2");
    EXPECT_EQ(relu.Broche(0)->Nom, "SORTIE");
    EXPECT_EQ(relu.Broche(1)->Num, "1");
    EXPECT_EQ(relu.Broche(1)->Genre, 3);
}

TEST_F(TableBroches, LaCommandeDeLaFenetreMarqueLeSymboleModifie)
{
    TChild& w = Ouvrir("Symbole 0", mcNouveau);
    DeuxBroches(w.Sym());
    cadre.modal = [](QDialog& d) {
        auto& t = dynamic_cast<TDlg10&>(d);
        t.SetCells(2, 1, "b");
        t.OKClick();
        return int(QDialog::Accepted);
    };
    EXPECT_TRUE(w.Btn_EditerBr());
    EXPECT_EQ(w.Sym().Broche(0)->Sens, bas);
    EXPECT_TRUE(w.Modifie());
}

} // namespace
} // namespace essai
