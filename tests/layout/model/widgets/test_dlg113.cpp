/*
 * Drives the import dialog as a user would, through clicks, keys and entry text, then checks its
 * widgets, its public fields and the board it fills. The fixture gives each test a temporary
 * environment, an empty board and recorders for message boxes and journal lines, and points the
 * global folder options at test folders. An import test hands over the board, shows the dialog,
 * names the files and presses the import button. File choice and program exit go through callbacks
 * that a test can replace.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "foundation/Journal.h"
#include "foundation/OptionDossier.h"
#include "layout/model/Typon.h"
#include "layout/model/widgets/Dlg113.h"
#include "primitives/widgets/SaisieNombre.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"

namespace {

const std::string Donnees = std::string(SUITE_TEST_DATA) + "/layout/import/";

QString Sortie()
{
    const QString d = QString(SUITE_BIN_DIR) + "/../sorties_tests/layout";
    QDir().mkpath(d);
    return d;
}

// A settings home of its own, the fixture footprint folders, the journal recorded.
class Dialogue113 : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder options are global, so they are copied here and put back in TearDown;
        // otherwise later tests would inherit these folders.
        m_dossiers = OptionDossier;
        OptionDossier.PV_RepEmp1 = Donnees + "riroreraz1";
        OptionDossier.PV_RepEmp2 = Donnees + "riroreraz2";
        // The trailing slash is needed because file names are appended directly, as in PV_RepNet +
        // "ampli.tra".
        OptionDossier.PV_RepNet = (env.racine / "netlist").string() + "/";
    }
    void TearDown() override { OptionDossier = m_dossiers; }

    bool Contient(const std::string& ligne) const
    {
        for (const auto& l : jou.Lignes)
            if (l.Texte == ligne) return true;
        return false;
    }
    // Near the left edge: a check box or radio button answers on its box and
    // its text only, not across its whole width.
    static void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }

    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;
    TJournalEnregistreur jou;
    // Has to follow jou: members are built in declaration order and destroyed in reverse, so this
    // object, built on jou, ends first.
    TJournalTemporaire jouT{jou};
    TTypon t;

private:
    TOptionDossier m_dossiers;
};

} // namespace

TEST_F(Dialogue113, TransfertSurUnNouveauTypon)
{
    TDlg113 dlg;
    dlg.Zoduv = &t;
    dlg.show();
    EXPECT_EQ(dlg.Combo1->currentIndex(), 0);
    EXPECT_EQ(dlg.L1->text().toStdString(), "Fichier TRA ( transfert )");
    EXPECT_EQ(dlg.L2->text().toStdString(), "Non utilisé");
    EXPECT_FALSE(dlg.Edit2->isEnabled());
    EXPECT_FALSE(dlg.CB1->isEnabled());
    EXPECT_TRUE(dlg.CB3->isEnabled());
    EXPECT_TRUE(dlg.Onglets->isTabVisible(2));
    EXPECT_TRUE(dlg.LNouveau->isEnabled());
    EXPECT_FALSE(dlg.CB11->isEnabled());
    EXPECT_TRUE(dlg.RB3->isChecked());
    EXPECT_TRUE(dlg.CB4->isChecked());
    EXPECT_EQ(dlg.Edit3->text().toStdString(), OptionDossier.PV_RepNet + "standart.cor");
    for (int i = 0; i < 3; ++i) {
        dlg.Onglets->setCurrentIndex(i);
        dlg.grab().save(Sortie() + QString("/dlg113_%1.png").arg(i));
    }

    // A file that is not there: the error in the journal, the dialog still open.
    dlg.Edit1->setText(QString::fromStdString(Donnees + "absent.tra"));
    Cliquer(dlg.Bimp);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(Contient("Fichier non trouvé"));
    EXPECT_EQ(t.LCom.Count(), 0);

    // The same dialog is used again after the failure. A successful import closes it with
    // Accepted, and the board, still without components until now, is filled.
    dlg.Edit1->setText(QString::fromStdString(Donnees + "essai.tra"));
    Cliquer(dlg.Bimp);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(t.LCom.Count(), 3);
    EXPECT_EQ(t.LGui.Count(), 3);
    EXPECT_EQ(t.LBor.Count(), 4);
}

TEST_F(Dialogue113, CalayEtParcourir)
{
    TDlg113 dlg;
    dlg.Zoduv = &t;
    std::vector<std::string> demandes;
    // Replaces the file chooser: it records the folder and filter asked for, and answers with the
    // fixture's component file whatever they are.
    dlg.ChoisirFichier = [&](const std::string& dossier, const std::string& filtre) {
        demandes.push_back(dossier + " " + filtre);
        return Donnees + "essai.cmp";
    };
    dlg.show();
    dlg.Combo1->setFocus();
    QTest::keyClick(dlg.Combo1, Qt::Key_Down);
    // Format is not the row of the combo box: one row below the first gives 0 here.
    EXPECT_EQ(dlg.Format, 0);
    EXPECT_EQ(dlg.L1->text().toStdString(), "Fichier CMP ( composant )");
    EXPECT_EQ(dlg.L2->text().toStdString(), "Fichier NET ( connexion )");
    EXPECT_TRUE(dlg.Edit2->isEnabled());
    EXPECT_FALSE(dlg.CB3->isEnabled());
    EXPECT_FALSE(dlg.Edit3->isEnabled());
    dlg.Onglets->setCurrentIndex(1);
    Cliquer(dlg.CB1);
    EXPECT_TRUE(dlg.Edit3->isEnabled());
    EXPECT_TRUE(dlg.B5->isEnabled());

    Cliquer(dlg.B1);
    ASSERT_EQ(demandes.size(), 1u);
    EXPECT_EQ(demandes[0], OptionDossier.PV_RepNet + " Fichier composant|*.CMP");
    EXPECT_EQ(dlg.Edit1->text().toStdString(), Donnees + "essai.cmp");
    // Choosing the component file also fills the second entry, with the same path and the
    // extension changed to .net.
    EXPECT_EQ(dlg.Edit2->text().toStdString(), Donnees + "essai.net");
    dlg.Edit3->setText(QString::fromStdString(Donnees + "standart.cor"));
    dlg.grab().save(Sortie() + "/dlg113_calay.png");
    Cliquer(dlg.Bimp);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(t.LCom.Count(), 3);
    EXPECT_EQ(t.LCom.GetComposant(0)->Champ(4).Text, "DIP14.CPS");
}

TEST_F(Dialogue113, PlacementEtSouvenirs)
{
    {
        TDlg113 dlg;
        dlg.Zoduv = &t;
        dlg.show();
        dlg.Onglets->setCurrentIndex(2);
        // Keeping the symbols' positions: only the automatic board remains.
        Cliquer(dlg.RB2);
        EXPECT_EQ(dlg.ModePlacement, 1);
        EXPECT_TRUE(dlg.SN1->Enabled());
        // Ticking CB3 overrides the choice just made: mode 1 becomes 2, RB3 is checked, and RB1,
        // RB2 and SN1 are locked. Unticking it makes RB2 available again.
        Cliquer(dlg.CB3);
        EXPECT_TRUE(dlg.RespecterPosition);
        EXPECT_TRUE(dlg.RB3->isChecked());
        EXPECT_EQ(dlg.ModePlacement, 2);
        EXPECT_FALSE(dlg.RB1->isEnabled());
        EXPECT_FALSE(dlg.RB2->isEnabled());
        EXPECT_FALSE(dlg.SN1->Enabled());
        Cliquer(dlg.CB3);
        EXPECT_TRUE(dlg.RB2->isEnabled());
        Cliquer(dlg.CB4);
        EXPECT_FALSE(dlg.PlacerBordure);
        // Cancelling still keeps the entries: the next dialog opens with CB4 unticked. The inner
        // block destroys this dialog before the next one is built.
        Cliquer(dlg.BAnnuler);
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
    }
    // The entries come back the next time.
    TDlg113 dlg;
    dlg.Zoduv = &t;
    dlg.show();
    EXPECT_FALSE(dlg.CB4->isChecked());
    EXPECT_FALSE(dlg.PlacerBordure);

    // A fixed board with a size that is no number: the entry complains, the
    // import does not start.
    dlg.Onglets->setCurrentIndex(2);
    // RB2 comes first so that SN1 is enabled and its empty entry counts; the valid file name below
    // leaves the size as the only obstacle.
    Cliquer(dlg.RB2);
    dlg.SN1->E->setText("");
    dlg.Edit1->setText(QString::fromStdString(Donnees + "essai.tra"));
    Cliquer(dlg.Bimp);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(t.LCom.Count(), 0);

    bool quitte = false;
    // Only sets a flag, so that the click on the exit button can be observed while the test
    // program keeps running.
    dlg.QuitterProgramme = [&] { quitte = true; };
    Cliquer(dlg.BtnExit);
    EXPECT_TRUE(quitte);
}

TEST_F(Dialogue113, Actualisation)
{
    t.NomFichier = (env.racine / "cartes" / "ampli.pv5").string();
    TDlg113 dlg;
    dlg.Zoduv = &t;
    // Set before show(), after which the page at index 2 is hidden and LNouveau and CB11 swap
    // their enabled states compared with a new board.
    dlg.Actualiser = 1;
    dlg.show();
    EXPECT_FALSE(dlg.Onglets->isTabVisible(2));
    EXPECT_FALSE(dlg.LNouveau->isEnabled());
    EXPECT_TRUE(dlg.CB11->isEnabled());
    // The proposed name joins the netlist folder, not the board's own "cartes" folder, with the
    // board's base name: ampli.pv5 gives ampli.tra, and changing the format changes the extension.
    EXPECT_EQ(dlg.Edit1->text().toStdString(), OptionDossier.PV_RepNet + "ampli.tra");
    dlg.Combo1->setFocus();
    QTest::keyClick(dlg.Combo1, Qt::Key_Down);
    EXPECT_EQ(dlg.Edit1->text().toStdString(), OptionDossier.PV_RepNet + "ampli.cmp");
    EXPECT_EQ(dlg.Edit2->text().toStdString(), OptionDossier.PV_RepNet + "ampli.net");
}

// Browsing for the netlist or the correspondence file: a cancelled choice
// keeps what the entry held, a chosen file replaces it.
TEST_F(Dialogue113, ParcourirAnnuleGardeLaSaisie)
{
    TDlg113 dlg;
    dlg.Zoduv = &t;
    std::string reponse;
    // reponse is captured by reference, so one callback serves both cases: an empty string means a
    // cancelled choice, a path means a chosen file.
    dlg.ChoisirFichier = [&](const std::string&, const std::string&) { return reponse; };
    for (const bool stf : {false, true}) {
        QLineEdit* entree = stf ? dlg.Edit3 : dlg.Edit2;
        auto parcourir = [&] { stf ? dlg.B5Click() : dlg.B3Click(); };
        entree->setText("avant");
        reponse.clear();
        parcourir();
        EXPECT_EQ(entree->text().toStdString(), "avant");
        reponse = Donnees + "choisi.net";
        parcourir();
        EXPECT_EQ(entree->text().toStdString(), reponse);
    }
}
