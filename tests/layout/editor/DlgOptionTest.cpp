// The options dialog: the enabling rules between its controls, OK, "Défaut"
// and "Initialiser"; and pictures of its pages, of the frame and of the about box.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "EssaiPV.h"
#include "editing/OutilsCadre.h"
#include "layout/editor/Child.h"
#include "layout/editor/DlgOption.h"
#include "platform/IniFile.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"
#include "primitives/widgets/dialinfo.h"

using namespace essai_pv;

namespace {

// Drives the options dialog through its own widgets, then checks the controls, the globals Option
// and OptionDossier, and the ini files written to disk. DialogueOuvert gives a test its own Monde
// with the options loaded and the dialog already shown. A test then clicks or types, and ends with
// BitBtn1 to accept or BitBtn2 to cancel where the outcome matters. Question and ChoisirDossier
// are replaced by lambdas, so no test waits for a person. The last test builds the frame and
// dialogs itself and saves pictures.
struct DialogueOuvert : Monde {
    DialogueOuvert()
    {
        // Both sets of options are read before the dialog is built, since its controls are filled
        // from these globals.
        LireOptionDossier(true);
        LireOptionPerso();
        dlg = std::make_unique<TDlgOption>();
        dlg->show();
        Traiter();
    }
    // As a member of the derived struct it is destroyed before the Monde base, so the dialog never
    // outlives the environment it was opened in.
    std::unique_ptr<TDlgOption> dlg;
};

} // namespace

TEST(DlgOption, LesReglesDActivationEntreLesControles)
{
    DialogueOuvert d;
    TDlgOption& dlg = *d.dlg;
    // Shown from the defaults.
    EXPECT_FALSE(dlg.CB600->isChecked());
    EXPECT_FALSE(dlg.SN600->Enabled());
    EXPECT_FALSE(dlg.CB610->isEnabled());
    EXPECT_TRUE(dlg.SN620->Enabled());
    EXPECT_FALSE(dlg.LBak->isEnabled());
    EXPECT_TRUE(dlg.CB305->isEnabled());
    EXPECT_TRUE(dlg.CB305->isChecked());
    EXPECT_TRUE(dlg.SNZoom->Enabled());

    dlg.CB600->click();
    EXPECT_TRUE(dlg.SN600->Enabled());
    EXPECT_TRUE(dlg.CB610->isEnabled());
    // CB620 acts in the opposite sense to CB600: this click greys its number box instead of
    // enabling it.
    dlg.CB620->click();
    EXPECT_FALSE(dlg.SN620->Enabled());
    dlg.CB630->click();
    EXPECT_TRUE(dlg.LBak->isEnabled());
    EXPECT_TRUE(dlg.Button600->isEnabled());

    // The wire-frame tracks uncheck and grey the corner mark; back, it comes back unchecked.
    dlg.CB300->click();
    EXPECT_FALSE(dlg.CB305->isChecked());
    EXPECT_FALSE(dlg.CB305->isEnabled());
    dlg.CB300->click();
    EXPECT_TRUE(dlg.CB305->isEnabled());
    EXPECT_FALSE(dlg.CB305->isChecked());

    // One box governs two others: CV3 greys CV5 and CV6 with the first click, and the second click
    // gives CV5 back.
    dlg.CV3->click();
    EXPECT_FALSE(dlg.CV5->isEnabled());
    EXPECT_FALSE(dlg.CV6->isEnabled());
    dlg.CV3->click();
    EXPECT_TRUE(dlg.CV5->isEnabled());

    // CV13 stays enabled while at least one of CV11 and CV12 is checked. Dropping CV11 leaves
    // CV12, dropping both greys it, and checking CV11 again is enough to bring it back.
    dlg.CV11->click();
    EXPECT_TRUE(dlg.CV13->isEnabled()) << "CV12 still checked";
    dlg.CV12->click();
    EXPECT_FALSE(dlg.CV13->isEnabled());
    dlg.CV11->click();
    EXPECT_TRUE(dlg.CV13->isEnabled());

    // The zoom box follows the radio buttons: it is usable with RBWheel1 and greyed with RBWheel2.
    dlg.RBWheel2->click();
    EXPECT_FALSE(dlg.SNZoom->Enabled());
    dlg.RBWheel1->click();
    EXPECT_TRUE(dlg.SNZoom->Enabled());
}

TEST(DlgOption, LesListesDeLOngletOuverture)
{
    DialogueOuvert d;
    TDlgOption& dlg = *d.dlg;
    ASSERT_EQ(dlg.CBZ->count(), 8);
    EXPECT_EQ(dlg.CBZ->itemText(0), "x 0.2");
    EXPECT_EQ(dlg.CBZ->itemText(3), "x 1");
    ASSERT_EQ(dlg.CBL->count(), 24);
    EXPECT_EQ(dlg.CBL->itemText(8), "1 mm");
    EXPECT_EQ(dlg.CBL->itemText(18), "2.5 mm");
    ASSERT_EQ(dlg.CBA->count(), 14);
    EXPECT_EQ(dlg.CBA->itemText(13), "0.01 mm");
    ASSERT_EQ(dlg.CBG->count(), 13);
    EXPECT_EQ(dlg.CBG->itemText(12), "0.1 mm");
    // The selected entries are ones read above: index 3 is "x 1" and index 8 is "1 mm".
    EXPECT_EQ(dlg.CBZ->currentIndex(), 3);
    EXPECT_EQ(dlg.CBL->currentIndex(), 8);
    EXPECT_EQ(dlg.Ltyp->text().toStdString(), OptionDossier.PV_RepTyp);
    // Pages 2 and 3 lead to tabs 1 and 2, any other number tried here to tab 0. Trying 7 right
    // after 3 shows that an unknown page goes back to the first tab rather than leaving the
    // current one.
    for (int page : {1, 2, 3, 7, 0}) {
        dlg.SetPage(page);
        EXPECT_EQ(dlg.Pages->currentIndex(), page == 2 ? 1 : page == 3 ? 2 : 0) << page;
    }
}

TEST(DlgOption, UneEntreeInvalideGardeLeDialogueOuvert)
{
    DialogueOuvert d;
    TDlgOption& dlg = *d.dlg;
    dlg.CB600->click();
    // The box is enabled by the click above, so its empty text counts as an invalid entry.
    dlg.SN600->E->setText("");
    // A valid change made alongside the bad one: it must not reach Option while another entry is
    // refused.
    dlg.SN1->SetValeurR(1.5);
    dlg.BitBtn1->click();
    EXPECT_TRUE(dlg.isVisible());
    // 0 is also QDialog::Rejected, so it is the visible window that shows the dialog was not
    // closed.
    EXPECT_EQ(dlg.result(), 0);
    ASSERT_EQ(d.boite.Textes().size(), 1u);
    // rfind with position 0 can match only at the start, so this tests the beginning of the
    // message.
    EXPECT_EQ(d.boite.Textes()[0].rfind("La valeur", 0), 0u);
    EXPECT_EQ(Option.largeur2, 50) << "nothing stored";

    // Greyed again, the empty entry no longer counts and keeps its field.
    dlg.CB600->click();
    dlg.SNG1->E->setText("0.05"); // below the 0.1 mm that the grid allows
    dlg.BitBtn1->click();
    EXPECT_TRUE(dlg.isVisible());
    dlg.SNG1->SetValeurR(0.5);
    dlg.BitBtn1->click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // The box was left empty but greyed, so OK skipped it and the field kept its 5.
    EXPECT_EQ(Option.bak_min, 5);
    // Lengths are typed in millimetres and stored in hundredths: 1.5 gives 150, and 0.5 for the
    // grid gives 50.
    EXPECT_EQ(Option.largeur2, 150);
    EXPECT_EQ(Option.grille1, 50);
}

TEST(DlgOption, OKRangeChaqueControleDansSonChampEtEcritLesFichiers)
{
    DialogueOuvert d;
    TDlgOption& dlg = *d.dlg;
    dlg.CB200->setChecked(false);
    dlg.Edit1->setText("/usr/bin/mousepad");
    dlg.SN1->SetValeurR(0.25);
    dlg.SN2->SetValeurR(0.125);
    dlg.CV1->setChecked(false);
    // For these lists the index itself is stored: 5 ends up in dem7 and 13 in dem8.
    dlg.CBZ->setCurrentIndex(5);
    dlg.CBA->setCurrentIndex(13);
    dlg.SN40->SetValeurR(1.6);
    dlg.SN43->SetValeurR(0.45);
    dlg.RBWheel2->setChecked(true);
    dlg.SNZoom->SetValeurR(1.5);
    dlg.RB3->setChecked(true);
    // 0.333 mm becomes 33.3 hundredths; unlike the widths, this field is a floating-point number
    // and keeps the fraction.
    dlg.SNA1->E->setText("0.333");
    dlg.CB620->click();
    dlg.ColorPanel[0]->SetColor(0x123456);
    dlg.Ltyp->setText("/home/moi/Mes Typons/");
    dlg.BitBtn1->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(Option.piste45);
    EXPECT_EQ(Option.editeur, "/usr/bin/mousepad");
    EXPECT_EQ(Option.largeur2, 25);
    EXPECT_EQ(Option.largeur1, 12) << "round(12.5) to even";
    EXPECT_EQ(Option.dem1, 2);
    EXPECT_EQ(Option.dem7, 5);
    EXPECT_EQ(Option.dem8, 13);
    EXPECT_EQ(Option.strap_dia, 160);
    EXPECT_EQ(Option.tra_dtp, 45);
    EXPECT_EQ(Option.Sou_Aw, 2);
    EXPECT_EQ(Option.methv, 3);
    EXPECT_DOUBLE_EQ(Option.accro1, 33.3) << "kept unrounded";
    EXPECT_FALSE(Option.bak_creer);
    EXPECT_EQ(Option.ncolor[0], 0x123456);
    EXPECT_EQ(OptionDossier.PV_RepTyp, "/home/moi/Mes Typons/");
    // The files are opened afresh, so these checks see what OK wrote and not the globals in
    // memory.
    platform::TMemIniFile options(d.FichierOptions());
    EXPECT_EQ(options.ReadString("Preference", "largeur2", ""), "25");
    // Colours are written in decimal: 0x123456 is stored as 1193046.
    EXPECT_EQ(options.ReadString("Couleur", "ncolor0", ""), std::to_string(0x123456));
    // The folder is kept in a different ini file from the preferences and colours.
    platform::TMemIniFile suite(GetFichierIni(FichierIniSuite));
    EXPECT_EQ(suite.ReadString("Dossier_CAO", "typon", ""), "/home/moi/Mes Typons/");
}

TEST(DlgOption, DefautPuisAnnulerGardeLesCouleursParDefaut)
{
    DialogueOuvert d;
    Option.ncolor[2] = 0x00AA00;
    // FormShow() fills the controls from Option again, so the changed colour appears without
    // opening another dialog.
    d.dlg->FormShow();
    EXPECT_EQ(d.dlg->ColorPanel[2]->Color(), 0x00AA00);
    // The default colours go straight into Option and not just into the panels, which is why
    // cancelling below cannot bring 0x00AA00 back.
    d.dlg->Button1->click();
    EXPECT_EQ(d.dlg->ColorPanel[2]->Color(), 0x0000FF);
    d.dlg->BitBtn2->click();
    EXPECT_EQ(d.dlg->result(), QDialog::Rejected);
    EXPECT_EQ(Option.ncolor[2], 0x0000FF) << "reset in memory, not undone";
}

TEST(DlgOption, InitialiserToutesLesOptions)
{
    DialogueOuvert d;
    TDlgOption& dlg = *d.dlg;
    // Values other than the defaults are put in memory and also written to the files, so the reset
    // has something to change in both.
    Option.bak_auto = true;
    Option.ancien[0] = "/a.pv5";
    OptionDossier.PV_RepTyp = "/ailleurs/";
    EcrireOptionPerso();
    EcrireOptionDossier();
    dlg.FormShow();
    std::vector<std::string> questions;
    bool reponse = false;
    // The answer is captured by reference: setting reponse to true later changes the reply without
    // installing a new function.
    dlg.Question = [&](const std::string& q) {
        questions.push_back(q);
        return reponse;
    };
    dlg.Button7->click();
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "Initialiser TOUTES les options ?");
    EXPECT_TRUE(Option.bak_auto) << "No: nothing changes";
    EXPECT_TRUE(dlg.CB600->isChecked());

    reponse = true;
    dlg.Button7->click();
    EXPECT_FALSE(Option.bak_auto);
    EXPECT_FALSE(dlg.CB600->isChecked()) << "the controls show the defaults again";
    EXPECT_EQ(dlg.Ltyp->text().toStdString(), OptionDossierDefaut.PV_RepTyp);
    dlg.BitBtn2->click();
    // Cancel does not take it back: the files already hold the defaults.
    platform::TMemIniFile options(d.FichierOptions());
    EXPECT_EQ(options.ReadString("Preference", "bak_auto", ""), "0");
    // "x" would come back if the key were absent, so an empty result shows it was written empty.
    // The key counts from 1 where the array counts from 0: ancien[0] is "ancien1".
    EXPECT_EQ(options.ReadString("Old_Fichier", "ancien1", "x"), "");
    platform::TMemIniFile suite(GetFichierIni(FichierIniSuite));
    EXPECT_EQ(suite.ReadString("Dossier_CAO", "typon", ""), OptionDossierDefaut.PV_RepTyp);
}

TEST(DlgOption, UnDossierChoisiOuAnnule)
{
    DialogueOuvert d;
    TDlgOption& dlg = *d.dlg;
    std::string propose;
    // Stands in for the folder chooser: it receives the current folder as its proposal and returns
    // the one chosen.
    dlg.ChoisirDossier = [&](const std::string& p) {
        propose = p;
        return std::string("/nouveau/dossier/");
    };
    dlg.Button130->click();
    EXPECT_EQ(propose, OptionDossier.PV_RepNet);
    EXPECT_EQ(dlg.LNet->text(), "/nouveau/dossier/");
    // Cancelling is played by returning the proposal itself, so the label must still show the
    // folder it had.
    dlg.ChoisirDossier = [](const std::string& p) { return p; };
    dlg.Button140->click();
    EXPECT_EQ(dlg.LFao->text().toStdString(), OptionDossier.PV_RepFAO);
}

// Pictures of the frame, of every page of the options dialog and of the about
// box, for the eye.
TEST(Captures, CadreOptionsEtAPropos)
{
    // Chosen before the throw-away home takes over the temporary folder.
    const std::string dossier = DossierCaptures();
    Monde monde;
    Cadre cadre(false);
    TMDI& mdi = *cadre.mdi;
    mdi.resize(1280, 760);
    mdi.show();
    QApplication::setActiveWindow(&mdi);
    Traiter();
    mdi.grab().save(QString::fromStdString(dossier + "/plavirex_vide.png"));
    mdi.ChildMenu(1);
    mdi.ChildMenu(1);
    Traiter();
    mdi.grab().save(QString::fromStdString(dossier + "/plavirex_documents.png"));
    mdi.MenuFenetreClick(4200);
    Traiter();
    mdi.grab().save(QString::fromStdString(dossier + "/plavirex_mosaique.png"));

    TDlgOption dlg(&mdi);
    dlg.show();
    Traiter();
    // Goes by the tab count, so a page added later gets its picture too. Events are processed
    // after each switch to let the page be laid out before it is grabbed.
    for (int i = 0; i < dlg.Pages->count(); ++i) {
        dlg.Pages->setCurrentIndex(i);
        Traiter();
        const QImage image = dlg.grab().toImage();
        // The only check made on the pictures; it catches a grab that came out empty or far too
        // narrow.
        EXPECT_GT(image.width(), 300);
        image.save(QString::fromStdString(dossier + "/options_" + std::to_string(i + 1) + ".png"));
    }
    dlg.close();

    TDlgInfo info(&mdi, VersionProgramme, "PLAVIREX");
    info.show();
    Traiter();
    info.grab().save(QString::fromStdString(dossier + "/apropos.png"));
    // The Tools menu's about box opens modal and closes with its button.
    QTimer::singleShot(0, [] {
        if (auto* d = qobject_cast<TDlgInfo*>(QApplication::activeModalWidget()))
            d->BtnOK->click();
    });
    // This call blocks until the modal box closes, so the timer has to be set before it: it fires
    // inside the box's own event loop and clicks the button.
    mdi.MenuOutilsClick(5200);
}
