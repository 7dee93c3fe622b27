// The simulator-commands dialog with its ".chx" files, and the rules-check and
// transfer parameters dialog, driven through the window's commands.
#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "Support.h"
#include "platform/StringList.h"
#include "schematic/editor/Dial116.h"
#include "schematic/editor/Dial132.h"
#include "schematic/editor/PorteeFeuilles.h"
#include "schematic/model/VRE.h"
#include "support/ComparaisonImages.h"

using namespace essai_dr;

namespace {

class Commandes : public TestFenetre {
protected:
    Commandes() : m_param(ParamVRE) {}
    ~Commandes() override { ParamVRE = m_param; }

    // A saved two-sheet schematic; commands "a1", "a2" on sheet 1 and "b1" on sheet 2.
    TChild& Document()
    {
        TSchema s;
        s.ListFo.Add(new TFolio("Un", 0, 0));
        s.ListFo.Add(new TFolio("Deux", 1, 0));
        for (auto [folio, texte] : {std::pair{0, "a1"}, {1, "b1"}, {0, "a2"}}) {
            auto* c = new THestrunCommand(folio);
            c->Text = texte;
            s.ListWc.Add(c);
        }
        s.FileName = (env.home / "cmd.dr5").string();
        s.EcrireFichier();
        return Ouvrir(s.FileName);
    }
    std::string Chx() const { return (env.home / "cmd.chx").string(); }

    std::vector<std::string> Stockees(const TChild& c) const
    {
        std::vector<std::string> r;
        for (int i = 0; i < c.Sch().ListWc.Count(); ++i) {
            const auto* h = c.Sch().ListWc.Objet<THestrunCommand>(i);
            r.push_back(std::to_string(h->Folio + 1) + ":" + h->Text);
        }
        return r;
    }

    // Runs the window's command 411 with the user's actions on the shown dialog.
    int Dialogue(TChild& c, const std::function<void(TDlg132&)>& agir)
    {
        return AvecDialogue<TDlg132>(c, &TChild::MenuCommandHestrun, agir);
    }

private:
    TParamVRE m_param;
};

// A click on a radio button or a check box lands on its box, not in the
// empty width the layout gives it.
void Cliquer(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

void Ecrire(const std::string& chemin, const std::string& octets)
{
    std::ofstream(chemin, std::ios::binary) << octets;
}

} // namespace

// Insert mode edits the visible sheet's commands only; an empty box removes them.
TEST_F(Commandes, ModeInsertionRemplaceLaFeuilleVisible)
{
    TChild& c = Document();
    c.ChangerFolio(1);
    Dialogue(c, [](TDlg132& d) {
        EXPECT_EQ(d.Memo->toPlainText(), "b1");
        EXPECT_EQ(d.Label1->text(), "( Feuille 2 )");
        EXPECT_FALSE(d.SB11->isEnabled()) << "file buttons wait for the file mode";
        d.Memo->setPlainText(".tran 1u 1m\n.print tran v(mid)\n");
        QTest::mouseClick(d.findChild<QPushButton*>("OK"), Qt::LeftButton);
    });
    EXPECT_EQ(Stockees(c), (std::vector<std::string>{"1:a1", "1:a2", "2:.tran 1u 1m", "2:.print tran v(mid)"}));
    EXPECT_TRUE(c.Modifie());

    c.ChangerFolio(0);
    Dialogue(c, [](TDlg132& d) {
        EXPECT_EQ(d.Memo->toPlainText(), "a1\na2");
        QTest::mouseClick(d.SB5, Qt::LeftButton);
        d.OKClick();
    });
    EXPECT_EQ(Stockees(c), (std::vector<std::string>{"2:.tran 1u 1m", "2:.print tran v(mid)"}));
}

// The file mode: OK removes the sheet's stored commands and turns the option
// on; with nothing edited it asks nothing.
TEST_F(Commandes, ModeFichier)
{
    Option.CIR_UseCHX = false;
    TChild& c = Document();
    const int r = Dialogue(c, [](TDlg132& d) {
        Cliquer(d.RB2);
        EXPECT_TRUE(d.SB11->isEnabled());
        d.OKClick();
    });
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_TRUE(Option.CIR_UseCHX);
    EXPECT_EQ(Stockees(c), (std::vector<std::string>{"2:b1"}));
    EXPECT_TRUE(c.Modifie());
    EXPECT_TRUE(boite.messages.empty()) << "nothing edited: no save question";
    EXPECT_FALSE(std::filesystem::exists(Chx()));
}

TEST_F(Commandes, FichierCHXAbsentOuIllisible)
{
    Option.CIR_UseCHX = true;
    TChild& c = Document();
    Dialogue(c, [](TDlg132& d) { EXPECT_TRUE(d.Memo->toPlainText().isEmpty()); });
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte, Chx() + ": Fichier non trouvé");
    EXPECT_FALSE(c.Modifie()) << "Cancel with nothing removed";

    // A folder where the file should be: a warning naming it, no exception.
    std::filesystem::create_directories(Chx());
    boite.messages.clear();
    Dialogue(c, [](TDlg132&) {});
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_TRUE(boite.messages[0].texte.starts_with("Impossible de lire le fichier " + Chx())) << boite.messages[0].texte;
}

// A file opened from elsewhere is only read: saving writes the default file.
TEST_F(Commandes, OuvrirPuisEnregistrerEcritLeFichierParDefaut)
{
    Option.CIR_UseCHX = true;
    TChild& c = Document();
    Ecrire(Chx(), ".op\r\n");
    const std::string autre = (env.home / "autre.chx").string();
    Ecrire(autre, ".tran 1u 1m\r\n\r\n.print tran v(mid)\r\n");
    Dialogue(c, [&](TDlg132& d) {
        EXPECT_EQ(d.Memo->toPlainText(), ".op");
        EXPECT_FALSE(d.FichierSale) << "filling the box at show is no change";
        d.ChoisirFichierOuvrir = [&](const std::string&) { return autre; };
        QTest::mouseClick(d.SB10, Qt::LeftButton);
        QTest::mouseClick(d.SB11, Qt::LeftButton);
        d.OKClick();
    });
    EXPECT_EQ(Lire(Chx()), ".tran 1u 1m\r\n\r\n.print tran v(mid)\r\n");
    EXPECT_EQ(Lire(autre), ".tran 1u 1m\r\n\r\n.print tran v(mid)\r\n");
    EXPECT_TRUE(boite.messages.empty());
}

// An edit in file mode asks to save: Yes writes the file (Windows-1252,
// CRLF), No ends with Cancel, Cancel keeps the dialog open.
TEST_F(Commandes, QuestionDeSauvegarde)
{
    Option.CIR_UseCHX = true;
    TChild& c = Document();
    Ecrire(Chx(), ".op\r\n");
    boite.reponses = {platform::ReponseMessage::Annuler, platform::ReponseMessage::Oui};
    const int r = Dialogue(c, [](TDlg132& d) {
        d.Memo->setPlainText(".op\n* écart");
        d.OKClick();
        EXPECT_TRUE(d.isVisible()) << "Cancel keeps the dialog";
        d.OKClick();
    });
    EXPECT_EQ(r, QDialog::Accepted);
    ASSERT_EQ(boite.messages.size(), 2u);
    EXPECT_EQ(boite.messages[0].texte, "Le fichier " + Chx() + " a été modifié, mais pas sauvé.\n\nSauver ce fichier ?");
    EXPECT_EQ(Lire(Chx()), ".op\r\n* \xE9" "cart\r\n");

    // No: Cancel, but the removed commands of the sheet still mark the document.
    boite.reponses = {platform::ReponseMessage::Non};
    const int r2 = Dialogue(c, [](TDlg132& d) {
        d.Memo->setPlainText("x");
        d.OKClick();
    });
    EXPECT_EQ(r2, QDialog::Rejected);
    EXPECT_EQ(Lire(Chx()), ".op\r\n* \xE9" "cart\r\n");
}

// The save dialog proposes the ".chx" extension.
TEST_F(Commandes, DialogueEnregistrerSousProposeCHX)
{
    Option.CIR_UseCHX = true;
    TChild& c = Document();
    Ecrire(Chx(), ".op\r\n");
    QString suffixe = "?";
    Dialogue(c, [&](TDlg132& d) {
        QTimer::singleShot(0, [&] {
            if (auto* f = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                suffixe = f->defaultSuffix();
                f->reject();
            }
        });
        QTest::mouseClick(d.SB12, Qt::LeftButton);
    });
    EXPECT_EQ(suffixe, "chx");
}

TEST_F(Commandes, CaptureDuDialogue)
{
    TChild& c = Document();
    Dialogue(c, [&](TDlg132& d) {
        d.Memo->setPlainText(".tran 1u 1m\n.print tran v(mid)");
        d.grab().save(essai::DossierSortie("schematic_editor") + "/dlg132.png");
    });
}

// ---------------------------------------------------------------- TDlg116

class Parametres : public Commandes {
protected:
    int Dialogue116(TChild& c, const std::function<void(TDlg116&)>& agir)
    {
        int resultat = -1;
        c.ExecuterDialogue = [&](QDialog& d) {
            auto& dlg = dynamic_cast<TDlg116&>(d);
            dlg.show();
            QApplication::processEvents();
            agir(dlg);
            if (dlg.isVisible())
                dlg.reject();
            resultat = dlg.result();
            return resultat;
        };
        c.MenuParamTransfert();
        return resultat;
    }
};

TEST_F(Parametres, BrochesNonRelieesForceLesSorties)
{
    TChild& c = Document();
    Dialogue116(c, [](TDlg116& d) {
        EXPECT_TRUE(d.VRE_CB2->isEnabled());
        Cliquer(d.VRE_CB1);
        EXPECT_TRUE(d.VRE_CB2->isChecked());
        EXPECT_FALSE(d.VRE_CB2->isEnabled());
        QTest::mouseClick(d.findChild<QPushButton*>("OK"), Qt::LeftButton);
    });
    EXPECT_TRUE(ParamVRE.IgnorerBrocheNonRelie);
    EXPECT_TRUE(ParamVRE.IgnorerSortieNonRelie);
    EXPECT_TRUE(c.Modifie());
}

// The scope buttons store the sheet set at once, Cancel or not; the last
// check then no longer counts and the document is marked.
TEST_F(Parametres, ToutesLesFeuillesPuisAnnuler)
{
    TChild& c = Document();
    c.Sch().ParamT.VerifOK = true;
    const int r = Dialogue116(c, [](TDlg116& d) {
        d.Onglets->setCurrentIndex(3);
        EXPECT_TRUE(d.Portee->RB100->isChecked());
        EXPECT_EQ(d.Portee->RB110->text(), "Toutes les feuilles, comme un seul schéma ( 2 )");
        Cliquer(d.Portee->RB110);
        d.grab().save(essai::DossierSortie("schematic_editor") + "/dlg116.png");
    });
    EXPECT_EQ(r, QDialog::Rejected);
    EXPECT_EQ(c.Sch().ParamT.SetF, (TSetFolio{0, 1}));
    EXPECT_FALSE(c.Sch().ParamT.VerifOK);
    EXPECT_TRUE(c.Modifie());
}

TEST_F(Parametres, UnEnsembleDeToutesLesFeuillesResteAuOK)
{
    TChild& c = Document();
    c.Sch().ParamT.FUnique = false;
    c.Sch().ParamT.SetF = TSetFolio{0, 1};
    Dialogue116(c, [](TDlg116& d) {
        EXPECT_TRUE(d.Portee->RB110->isChecked());
        d.OKClick();
    });
    EXPECT_FALSE(c.Sch().ParamT.FUnique);
    EXPECT_EQ(c.Sch().ParamT.SetF, (TSetFolio{0, 1}));

    // A chosen set other than every sheet shows as "Plusieurs feuilles".
    TSchema& s = c.Sch();
    s.ListFo.Add(new TFolio("Trois", 2, 0));
    Dialogue116(c, [](TDlg116& d) {
        EXPECT_TRUE(d.Portee->RB120->isChecked());
        EXPECT_EQ(d.Portee->Label120->text(), "( " + QString::fromStdString(TexteSetFolio(TSetFolio{0, 1})) + " )");
        d.Portee->ChoisirFeuilles = [](TSetFolio& set) {
            set = TSetFolio{2};
            return true;
        };
        QTest::mouseClick(d.Portee->Btn120, Qt::LeftButton);
        d.OKClick();
    });
    EXPECT_EQ(c.Sch().ParamT.SetF, (TSetFolio{2}));
}

TEST_F(Parametres, HestrunExclutLesOptionsSpice)
{
    TChild& c = Document();
    Option.CIR_ForHestrun = false;
    Option.CIR_notN = true;
    Dialogue116(c, [](TDlg116& d) {
        d.Onglets->setCurrentIndex(2);
        EXPECT_TRUE(d.CB600->isChecked());
        Cliquer(d.CB601);
        EXPECT_FALSE(d.CB600->isChecked());
        EXPECT_FALSE(d.CB600->isEnabled());
        EXPECT_FALSE(d.CB603->isEnabled());
        d.Onglets->setCurrentIndex(1);
        Cliquer(d.PV_RB4);
        d.OKClick();
    });
    EXPECT_TRUE(Option.CIR_ForHestrun);
    EXPECT_FALSE(Option.CIR_notN);
    EXPECT_TRUE(c.Sch().ParamT.EmpCMS);
}
