// The footprint editor's options: the file of a first start, reading a
// hand-edited file, and the options dialog.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "Support.h"
#include "footprint_editor/DlgOption.h"
#include "platform/ProgrammeCourant.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"
#include "support/ComparaisonImages.h"

namespace {

// The options under test are global variables, so the constructor resets them before each test.
// The executable path is process-wide as well: it is pointed into the temporary environment and
// put back by the destructor, whose body runs while env still exists.
class Options : public ::testing::Test {
protected:
    Options()
    {
        ancienExe = platform::CheminExecutable();
        platform::DefinirCheminExecutable((env.racine / "programmes" / "riroreraz").string());
        RAZOptionPerso(Option);
        // The default folders are built first, because the working copy on the next line is taken
        // from them.
        RAZOptionDossier(OptionDossierDefaut, true);
        OptionDossier = OptionDossierDefaut;
    }
    ~Options() override { platform::DefinirCheminExecutable(ancienExe); }
    void Ecrire(const std::string& texte)
    {
        // Opening a file for writing does not create its folder. The unnamed stream below closes
        // at the end of its statement, so the text is on disk before a test reads it.
        std::filesystem::create_directories(std::filesystem::path(Fichier()).parent_path());
        std::ofstream(Fichier()) << texte;
    }
    std::string Fichier() const { return GetFichierIni(FichierIniOptions); }

    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;
    std::string ancienExe;
};

TEST_F(Options, UnPremierLancementEcritChaqueCleParDefaut)
{
    // Set to the opposite of the default, so that the true value found afterwards can have come
    // from the reading alone.
    Option.Hint = false;
    LireOptionPerso();
    EXPECT_TRUE(Option.Hint);
    ASSERT_TRUE(std::filesystem::exists(Fichier()));
    if (essai::Approuver())
        std::filesystem::copy_file(Fichier(), essai::Donnees("option_defaut.ini"),
                                   std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(essai::Lire(Fichier()), essai::Lire(essai::Donnees("option_defaut.ini")));
}

TEST_F(Options, UnFichierRetoucheEstRameneDansLesBornes)
{
    Ecrire("[Couleur]\nncolor0=255\nncolor1=-5\n[Old_Fichier]\nancien1=/x/Un.cps\n[Preference]\nhint=0\n"
           "zoomI=9\naccro=20\ngrille=13\nSou_Aw=7\nSou_Kz=40\nedition4=0\naccro1=0\naccro2=5000\ngrille1=abc\n");
    LireOptionPerso();
    EXPECT_EQ(Option.Couleur[0], 255);
    EXPECT_EQ(Option.Couleur[1], 0xFF00FF) << "not a colour: the default";
    EXPECT_EQ(Option.Couleur[5], 0x808080) << "missing: the default";
    EXPECT_EQ(Option.Liste[0], "/x/Un.cps");
    EXPECT_FALSE(Option.Hint);
    EXPECT_TRUE(Option.Regle);
    // Numbers beyond a limit move to the nearest bound: zoomI 9 becomes 7, accro 20 becomes 13,
    // Sou_Kz 40 becomes 10, and accro1 0 rises to 10. Text that is not a number, as in
    // grille1=abc, gives the default 127 instead.
    EXPECT_EQ(Option.Demare.Zoom, 7);
    EXPECT_EQ(Option.Demare.Acro, 13);
    EXPECT_EQ(Option.Demare.Grille, 12);
    EXPECT_EQ(Option.Souris.ActionWheel, 2);
    EXPECT_EQ(Option.Souris.KZoom, 10);
    EXPECT_EQ(Option.Edition.CoefMulTrait, 1);
    EXPECT_EQ(Option.AGPerso.Accro1, 10);
    EXPECT_EQ(Option.AGPerso.Accro2, 1000);
    EXPECT_EQ(Option.AGPerso.Grille1, 127);
}

TEST_F(Options, SansPreferenceLesCouleursEtRecentsRestent)
{
    Ecrire("[Couleur]\nncolor0=1234\n[Old_Fichier]\nancien2=/y/Deux.cps\n[Dlg12]\nSN1=30\n");
    Option.Hint = false;
    LireOptionPerso();
    EXPECT_EQ(Option.Couleur[0], 1234);
    EXPECT_EQ(Option.Liste[1], "/y/Deux.cps");
    // The file has no Preference section, so this value falls back to its default while the
    // colours and recent files are still read.
    EXPECT_TRUE(Option.Hint);
    EcrireOptionPerso();
    EXPECT_NE(essai::Lire(Fichier()).find("SN1=30"), std::string::npos) << "other sections are kept";
}

TEST_F(Options, LeDialogueEtSesSeptPages)
{
    OptionDossier.PV_RepEmp1 = "/home/moi/CAO/riroreraz/";
    OptionDossier.PV_RepEmp2 = "/home/moi/CAO/Empreintes Perso/";
    TDlgOption dlg;
    // Must hold before the loop, which uses seven names and seven reference pictures, numbered
    // from 1.
    ASSERT_EQ(dlg.Pages->count(), 7);
    const char* noms[7] = {"Préférences", "Dossier", "Couleurs", "Ouverture", "Souris", "Menu Edition", "Avancé"};
    dlg.resize(520, 420);
    dlg.show();
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(dlg.Pages->tabText(i).toStdString(), noms[i]);
        dlg.Pages->setCurrentIndex(i);
        QApplication::processEvents();
        essai::ComparerImage(dlg.grab().toImage(), essai::Donnees("option_page" + std::to_string(i + 1) + ".png"),
                             "footprint_editor");
    }
    // The zoom factor is offered for the zoom wheel only.
    dlg.RBWheel[2]->setChecked(true);
    EXPECT_FALSE(dlg.SNKZoom->isEnabled());
    dlg.RBWheel[1]->setChecked(true);
    EXPECT_TRUE(dlg.SNKZoom->isEnabled());
    // The lists match the bounds applied when reading: indexes 0 to 12 for the grid and 0 to 13
    // for the snap.
    EXPECT_EQ(dlg.CBoxGrille->count(), 13);
    EXPECT_EQ(dlg.CBoxAccro->count(), 14);
    EXPECT_EQ(dlg.CBoxZoom->itemText(7).toStdString(), "x 8.0");
    // OK stores the controls: a user step in mm becomes hundredths.
    dlg.SNAccro1->SetValeurR(0.5);
    dlg.ColorPanel[0]->SetColor(0x102030);
    // Confirming updates the global options and also writes the file, so both are checked: 0.5 mm
    // is stored as 50.
    dlg.OKClick();
    EXPECT_EQ(Option.AGPerso.Accro1, 50);
    EXPECT_EQ(Option.Couleur[0], 0x102030);
    EXPECT_NE(essai::Lire(Fichier()).find("accro1=50"), std::string::npos);
}

TEST_F(Options, InitialiserRemetAussiLesDossiersDeLaSuite)
{
    OptionDossier.PV_RepEmp1 = "/ailleurs/Empreintes/";
    Option.Hint = false;
    TDlgOption dlg;
    EXPECT_EQ(dlg.LEmp1->text().toStdString(), "/ailleurs/Empreintes/") << "the case is kept";
    // Replaces the confirmation box, checks its wording and answers yes, so the reset goes ahead
    // without a user.
    dlg.Question = [](const std::string& q) {
        EXPECT_EQ(q, "Initialiser TOUTES les options ?");
        return true;
    };
    dlg.Button7Click();
    EXPECT_EQ(OptionDossier.PV_RepEmp1, OptionDossierDefaut.PV_RepEmp1);
    EXPECT_TRUE(Option.Hint);
    // The open dialog must show the reset values too, otherwise a later OK would store the old
    // ones again.
    EXPECT_TRUE(dlg.CBHint->isChecked());
    EXPECT_TRUE(std::filesystem::exists(GetFichierIni(FichierIniSuite)));
}

} // namespace
