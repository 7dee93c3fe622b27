/*
 * Checks that a dialog's control values survive in an ini file, in a section named after the
 * dialog's objectName with one key per stored control. LireDlgControle puts stored values over the
 * design values, EcrireDlgControle writes them, and ExisteDlgControle tells whether the section is
 * there. Most tests use a sample dialog that reads at the end of its constructor and writes in its
 * destructor, so closing a block is what saves. The others write the ini text by hand or call the
 * functions on small forms, to check clicks, unreadable values, shared names, failed writes and
 * nested controls.
 */
#include "foundation/OptionDossier.h"
#include "platform/IniFile.h"
#include "platform/ProgrammeCourant.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/dlg_sauve.h"
#include "support/EnvironnementTemporaire.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A dialog that remembers its entries the way the programs' dialogs do:
// restored when it is created, stored when it is destroyed.
class TDlgEssai : public QDialog {
public:
    // The two optional arguments build a changed form of the same dialog, with one more control or
    // a tighter bound, to be read against values stored by the earlier form.
    explicit TDlgEssai(const std::string& fichier, bool avecNouveau = false, double maxSNR = 100)
        : m_fichier(fichier)
    {
        setObjectName("DlgEssai");
        // Returns the plain QWidget, hence the casts below; each one goes back to the type just
        // created.
        auto nomme = [](QWidget* w, const char* nom) {
            w->setObjectName(nom);
            return w;
        };
        CB = static_cast<QCheckBox*>(nomme(new QCheckBox("Coché", this), "CB"));
        auto* groupe = new QGroupBox("Orientation", this);
        groupe->setObjectName("GroupBox1");
        // The radio buttons are children of the group box, not of the dialog, so saving and
        // restoring must look below the direct children.
        RB1 = static_cast<QRadioButton*>(nomme(new QRadioButton("Horizontale", groupe), "RB1"));
        RB2 = static_cast<QRadioButton*>(nomme(new QRadioButton("Verticale", groupe), "RB2"));
        RB1->setChecked(true);
        Combo = static_cast<QComboBox*>(nomme(new QComboBox(this), "Combo"));
        Combo->addItems({"un", "deux", "trois"});
        Liste = static_cast<QListWidget*>(nomme(new QListWidget(this), "Liste"));
        Liste->addItems({"a", "b", "c"});
        SNI = static_cast<TSaisieNombre*>(nomme(new TSaisieNombre(this), "SNI"));
        SNI->SetMax(50);
        SNI->SetValeurI(5);
        SNR = static_cast<TSaisieNombre*>(nomme(new TSaisieNombre(this), "SNR"));
        SNR->SetMode(mReal);
        SNR->SetMax(maxSNR);
        SNR->SetValeurR(1.5);
        Edit = static_cast<QLineEdit*>(nomme(new QLineEdit("design", this), "Edit"));
        Couleur = static_cast<TColorPanel*>(nomme(new TColorPanel(this), "Couleur"));
        Couleur->SetColor(0x00FF00);
        // Neither this nameless edit nor the named spin box after it gets a key; the list of keys
        // in the first test depends on that.
        new QLineEdit("sans nom", this);
        nomme(new QSpinBox(this), "Spin");
        if (avecNouveau) {
            Nouveau = static_cast<QCheckBox*>(nomme(new QCheckBox("Nouveau", this), "Nouveau"));
            Nouveau->setChecked(true);
        }
        // Must come last: the controls need their names, bounds and design values before stored
        // values are laid over them.
        LireDlgControle(this, m_fichier);
    }
    // The children are still alive here, since QWidget deletes them only in its own destructor,
    // after this body has run.
    ~TDlgEssai() override { EcrireDlgControle(this, m_fichier); }

    QCheckBox* CB;
    QRadioButton* RB1;
    QRadioButton* RB2;
    QComboBox* Combo;
    QListWidget* Liste;
    TSaisieNombre* SNI;
    TSaisieNombre* SNR;
    QLineEdit* Edit;
    TColorPanel* Couleur;
    // Stays null unless avecNouveau was passed.
    QCheckBox* Nouveau = nullptr;

private:
    std::string m_fichier;
};

// Declare it before any dialog in a test: dialogs write to fichier when destroyed, so the
// temporary folders must outlive them.
struct Environnement {
    Environnement()
    {
        // The ini name comes from the program's name, so the path is set before GetFichierIni is
        // called: "plavirex" gives plavirex_option.ini.
        platform::DefinirCheminExecutable((env.racine / "bin" / "plavirex").string());
        fichier = GetFichierIni(FichierIniOptions);
    }
    essai::EnvironnementTemporaire env;
    std::string fichier;
};

} // namespace

TEST(DlgSauve, LesValeursSurviventALaFermetureEtALaReouverture)
{
    Environnement e;
    EXPECT_EQ(e.fichier, (e.env.home / ".config/caopvdr/plavirex_option.ini").string());
    {
        TDlgEssai dlg(e.fichier);
        // The constructor has only read, so no section exists until this block ends.
        EXPECT_FALSE(ExisteDlgControle(&dlg, e.fichier));
        dlg.show();
        QTest::mouseClick(dlg.CB, Qt::LeftButton, {}, QPoint(5, dlg.CB->height() / 2));
        QTest::mouseClick(dlg.RB2, Qt::LeftButton, {}, QPoint(5, dlg.RB2->height() / 2));
        dlg.Combo->setCurrentIndex(2);
        dlg.Liste->setCurrentRow(1);
        dlg.SNI->E->clear();
        QTest::keyClicks(dlg.SNI->E, "42");
        dlg.SNR->E->clear();
        QTest::keyClicks(dlg.SNR->E, "2.75");
        dlg.Edit->setText("Résistance");
        dlg.Couleur->SetColor(0x123456);
    }
    {
        TDlgEssai dlg(e.fichier);
        EXPECT_TRUE(ExisteDlgControle(&dlg, e.fichier));
        EXPECT_TRUE(dlg.CB->isChecked());
        EXPECT_TRUE(dlg.RB2->isChecked());
        EXPECT_FALSE(dlg.RB1->isChecked());
        EXPECT_EQ(dlg.Combo->currentIndex(), 2);
        EXPECT_EQ(dlg.Liste->currentRow(), 1);
        EXPECT_EQ(dlg.SNI->GetValeurI(), 42);
        EXPECT_DOUBLE_EQ(dlg.SNR->GetValeurR(), 2.75);
        EXPECT_EQ(dlg.Edit->text().toStdString(), "Résistance");
        EXPECT_EQ(dlg.Couleur->Color(), 0x123456);
    }
    // One key per named control, nothing for the inner parts.
    platform::TMemIniFile ini(e.fichier);
    platform::TStringList cles;
    ini.ReadSection("DlgEssai", cles);
    std::vector<std::string> v;
    for (int i = 0; i < cles.Count(); ++i)
        v.push_back(cles[i]);
    // Keys follow creation order, with the group's buttons in the group's place. The group box
    // itself has a name but no key.
    EXPECT_EQ(v, (std::vector<std::string>{"CB", "RB1", "RB2", "Combo", "Liste", "SNI", "SNR", "Edit", "Couleur"}));
    EXPECT_EQ(ini.ReadString("DlgEssai", "RB2", ""), "1");
    EXPECT_EQ(ini.ReadString("DlgEssai", "SNR", ""), "2.75");
}

TEST(DlgSauve, LaRestaurationLanceLesClicsDesCases)
{
    Environnement e;
    // RB1 has no key here, so it can change only through its neighbour RB2.
    essai::EcrireTout(e.fichier, "[Dlg101]\r\nCB1=1\r\nCB2=1\r\nRB2=1\r\n");
    QDialog d;
    d.setObjectName("Dlg101");
    auto* cb1 = new QCheckBox(&d);
    cb1->setObjectName("CB1");
    auto* cb2 = new QCheckBox(&d);
    cb2->setObjectName("CB2");
    cb2->setChecked(true);
    // QAbstractButton::click() does nothing on a disabled button, so a plain click() would not be
    // enough to restore this box.
    cb1->setEnabled(false);
    auto* rb1 = new QRadioButton(&d);
    rb1->setObjectName("RB1");
    rb1->setChecked(true);
    auto* rb2 = new QRadioButton(&d);
    rb2->setObjectName("RB2");
    std::vector<std::string> clics;
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{cb1, cb2, rb1, rb2})
        QObject::connect(b, &QAbstractButton::clicked, [&clics, b] { clics.push_back(b->objectName().toStdString()); });
    LireDlgControle(&d, e.fichier);
    // Only the changes click, a disabled box too; the radio button unchecked
    // by its neighbour does not.
    EXPECT_EQ(clics, (std::vector<std::string>{"CB1", "RB2"}));
    EXPECT_TRUE(cb1->isChecked());
    EXPECT_TRUE(rb2->isChecked());
    EXPECT_FALSE(rb1->isChecked());
}

TEST(DlgSauve, SansFichierNiSectionLeDialogueResteCommeCree)
{
    Environnement e;
    {
        TDlgEssai dlg(e.fichier);
        EXPECT_EQ(dlg.SNI->GetValeurI(), 5);
        EXPECT_EQ(dlg.Edit->text(), "design");
        dlg.Edit->setText("x");
        // The destructor then writes [AutreNom], so the second dialog finds a file without its
        // section, where the first found no file at all.
        dlg.setObjectName("AutreNom"); // stored under another section
    }
    TDlgEssai dlg(e.fichier);
    EXPECT_FALSE(ExisteDlgControle(&dlg, e.fichier));
    EXPECT_EQ(dlg.Edit->text(), "design");
    EXPECT_EQ(dlg.Couleur->Color(), 0x00FF00);
}

TEST(DlgSauve, NouveauControleEtBornesChangees)
{
    Environnement e;
    {
        TDlgEssai dlg(e.fichier);
        // 80 is allowed under the first maximum of 100 but not under the 50 given below, so the
        // reopened dialog keeps 1.5.
        dlg.SNR->SetValeurR(80);
    }
    // A control added since keeps its default; a stored value outside the new
    // bounds leaves the design value.
    TDlgEssai dlg(e.fichier, true, 50);
    EXPECT_TRUE(dlg.Nouveau->isChecked());
    EXPECT_DOUBLE_EQ(dlg.SNR->GetValeurR(), 1.5);
}

TEST(DlgSauve, TexteIllisibleLuCommeLaValeurParDefaut)
{
    Environnement e;
    essai::EcrireTout(e.fichier, "[DlgEssai]\r\nSNI=abc\r\nSNR=2,5\r\nCombo=x\r\nCB=oui\r\n");
    TDlgEssai dlg(e.fichier);
    // Unreadable text counts as 0 and does not leave the design value, which was 5 here and 1.5
    // for SNR. The comma in "2,5" makes the whole number unreadable; it is not cut to 2.
    EXPECT_EQ(dlg.SNI->GetValeurI(), 0);
    EXPECT_DOUBLE_EQ(dlg.SNR->GetValeurR(), 0.0);
    EXPECT_EQ(dlg.Combo->currentIndex(), 0);
    EXPECT_FALSE(dlg.CB->isChecked());
}

TEST(DlgSauve, DeuxFormesDeMemeNomPartagentLaSection)
{
    Environnement e;
    {
        QDialog a;
        a.setObjectName("Dlg101");
        auto* cb = new QCheckBox(&a);
        cb->setObjectName("CB1");
        cb->setChecked(true);
        EXPECT_TRUE(EcrireDlgControle(&a, e.fichier));
    }
    // A plain QWidget this time: the section depends on the object name, not on the class of the
    // form.
    QWidget b;
    b.setObjectName("Dlg101");
    auto* cb = new QCheckBox(&b);
    cb->setObjectName("CB1");
    LireDlgControle(&b, e.fichier);
    EXPECT_TRUE(cb->isChecked());
}

TEST(DlgSauve, FichierImpossibleAEcrire)
{
    Environnement e;
    QDialog a;
    a.setObjectName("Dlg101");
    auto* cb = new QCheckBox(&a);
    cb->setObjectName("CB1");
    // The folder "absent" does not exist, so the write fails and is reported by the return value.
    EXPECT_FALSE(EcrireDlgControle(&a, (e.env.racine / "absent" / "x.ini").string()));
}

TEST(DlgSauve, LesControlesDesOngletsEtDesZonesDeDefilementSontGardes)
{
    // Tab pages and scroll-area contents sit under Qt's own inner widgets.
    Environnement e;
    // addTab and setWidget take over the page and the contents, so deleting the returned dialog
    // frees everything. The two reference arguments receive pointers to controls that live only as
    // long as that dialog.
    auto creer = [](QCheckBox*& dansOnglet, QLineEdit*& dansDefilement) {
        auto* dlg = new QDialog;
        dlg->setObjectName("DlgOnglets");
        auto* onglets = new QTabWidget(dlg);
        auto* page = new QWidget;
        dansOnglet = new QCheckBox("Option", page);
        dansOnglet->setObjectName("CBPage");
        onglets->addTab(page, "Page");
        auto* defilement = new QScrollArea(dlg);
        auto* contenu = new QWidget;
        dansDefilement = new QLineEdit(contenu);
        dansDefilement->setObjectName("EditDefile");
        defilement->setWidget(contenu);
        return dlg;
    };
    QCheckBox* cb = nullptr;
    QLineEdit* edit = nullptr;
    {
        std::unique_ptr<QDialog> dlg(creer(cb, edit));
        cb->setChecked(true);
        edit->setText("gardé");
        ASSERT_TRUE(EcrireDlgControle(dlg.get(), e.fichier));
    }
    // After the block above, cb and edit point to deleted controls until creer sets them again.
    std::unique_ptr<QDialog> dlg(creer(cb, edit));
    LireDlgControle(dlg.get(), e.fichier);
    EXPECT_TRUE(cb->isChecked());
    EXPECT_EQ(edit->text().toStdString(), "gardé");
    platform::TMemIniFile ini(e.fichier);
    platform::TStringList cles;
    ini.ReadSection("DlgOnglets", cles);
    // Qt names some of its inner widgets itself, yet only the two controls named here may have
    // keys.
    EXPECT_EQ(cles.Count(), 2);
}
