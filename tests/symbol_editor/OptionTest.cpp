// The symbol editor's options: the file of a first start, reading a
// hand-edited file, the symbol folders and the options dialog.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

#include "Support.h"
#include "foundation/NomsFichiers.h"
#include "platform/IniFile.h"
#include "platform/ProgrammeCourant.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"
#include "support/ComparaisonImages.h"
#include "symbol_editor/DlgOption.h"

namespace {

// Checks the options held in the global variables Option and OptionDossier against the ini files
// that they are read from and written to. A test writes or omits a file, calls LireOptionPerso or
// works through TDlgOption, and then looks at both the globals and the file. The globals and the
// program's path outlive a test, so the constructor resets them and the destructor puts the former
// path back. The path leads into a temporary folder, where a test can place a neighbouring
// program.
class Options : public ::testing::Test {
protected:
    Options()
    {
        // The old path is saved before it is replaced, as the destructor needs it.
        ancienExe = platform::CheminExecutable();
        std::filesystem::create_directories(env.racine / "programmes");
        platform::DefinirCheminExecutable((env.racine / "programmes" / "kolmerig").string());
        RAZOptionPerso(Option);
        RAZOptionDossier(OptionDossierDefaut, false);
        OptionDossier = OptionDossierDefaut;
    }
    ~Options() override { platform::DefinirCheminExecutable(ancienExe); }
    void Ecrire(const std::string& texte)
    {
        // An output stream creates a file but not its folder. The stream below is a temporary,
        // closed at the end of its statement, so the text is on disk before the options are read.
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
    // Set to the opposite of its default, so that the check for true below proves that reading
    // without a file assigns it.
    Option.Hint = false;
    LireOptionPerso();
    EXPECT_EQ(Option.Demare.Zoom, 4) << "x 2";
    EXPECT_EQ(Option.Demare.Acro, 2) << "1 mm";
    EXPECT_FALSE(Option.Regle);
    EXPECT_FALSE(Option.ConfirmerDelete);
    EXPECT_TRUE(Option.Hint);
    ASSERT_TRUE(std::filesystem::exists(Fichier()));
    if (essai::Approuver())
        std::filesystem::copy_file(Fichier(), essai::Donnees("option_defaut.ini"),
                                   std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(essai::Lire(Fichier()), essai::Lire(essai::Donnees("option_defaut.ini")));
}

TEST_F(Options, UnFichierRetoucheEstRameneDansLesBornes)
{
    // Out-of-range values are brought to the nearest bound: zoomI 9 becomes 7, accro 20 becomes 5,
    // Sou_Aw 7 becomes 2, Sou_Kz 40 becomes 10 and edition4 0 becomes 1. Colour 5 is absent and
    // takes its default.
    Ecrire("[Couleur]\nncolor0=255\nncolor7=4660\n[Preference]\nhint=0\nzoomI=9\naccro=20\nSou_Aw=7\nSou_Kz=40\n"
           "edition4=0\n[Dlg09]\nSN1=3\n");
    LireOptionPerso();
    EXPECT_EQ(Option.Couleur[0], 255);
    EXPECT_EQ(Option.Couleur[5], 128) << "missing: the default";
    EXPECT_EQ(Option.Couleur[7], 4660);
    EXPECT_FALSE(Option.Hint);
    EXPECT_EQ(Option.Demare.Zoom, 7);
    EXPECT_EQ(Option.Demare.Acro, 5);
    EXPECT_EQ(Option.Souris.ActionWheel, 2);
    EXPECT_EQ(Option.Souris.KZoom, 10);
    EXPECT_EQ(Option.Edition.CoefMulTrait, 1);
    // The dialog never changes colour 7, and writing keeps the other sections.
    TDlgOption d;
    d.ColorPanel[0]->SetColor(0x00FF00);
    d.OKClick();
    EXPECT_EQ(Option.Couleur[7], 4660);
    // A separate reader opens the file after OK, so these values come from disk and not from the
    // globals.
    platform::TMemIniFile ini(Fichier());
    EXPECT_EQ(ini.ReadInteger("Couleur", "ncolor7", 0), 4660);
    EXPECT_EQ(ini.ReadInteger("Couleur", "ncolor0", 0), 0x00FF00);
    EXPECT_EQ(ini.ReadInteger("Dlg09", "SN1", 0), 3);
}

TEST_F(Options, LesDossiersDeSymboles)
{
    RAZOptionDossier(OptionDossierDefaut, DravenelPresent());
    // The final slash is cut off first; with it, the file name part would be empty.
    EXPECT_EQ(ExtractFileName(OptionDossierDefaut.RepSym1.substr(0, OptionDossierDefaut.RepSym1.size() - 1)),
              "sym_electrotech");
    // An empty file next to the program is enough for DravenelPresent, and the default folder then
    // changes to the electronic symbols.
    std::ofstream(env.racine / "programmes" / "dravenel") << "";
    ASSERT_TRUE(DravenelPresent());
    RAZOptionDossier(OptionDossierDefaut, DravenelPresent());
    const std::string premier = OptionDossierDefaut.RepSym1;
    // The 15 characters are the length of "sym_electronic/", slash included.
    EXPECT_EQ(premier.substr(premier.size() - 15), "sym_electronic/");

    // Swapping then Cancel changes nothing; folders with capitals stay as they are.
    OptionDossier.RepSym1 = "/Symboles/Logique/";
    OptionDossier.RepSym2 = "/Symboles/Relais/";
    {
        TDlgOption d;
        // The swap shows only in the dialog's labels; the global options are not touched until OK.
        d.Button2Click();
        EXPECT_EQ(d.LSym1->text().toStdString(), "/Symboles/Relais/");
        d.reject();
    }
    EXPECT_EQ(OptionDossier.RepSym1, "/Symboles/Logique/");
    TDlgOption d;
    EXPECT_EQ(d.LSym1->text().toStdString(), "/Symboles/Logique/");
    // Stands in for the folder dialog and checks that it would open on the folder currently shown
    // for that line.
    d.ChoisirDossier = [](const std::string& depart) {
        EXPECT_EQ(depart, "/Symboles/Relais/");
        return std::string("/Symboles/Moteurs/");
    };
    d.Parcourir(d.LSym2);
    d.OKClick();
    EXPECT_EQ(OptionDossier.RepSym1, "/Symboles/Logique/");
    EXPECT_EQ(OptionDossier.RepSym2, "/Symboles/Moteurs/");
    // The folders are kept in a different ini file from the one used for the other options.
    platform::TMemIniFile suite(GetFichierIni(FichierIniSuite));
    EXPECT_EQ(suite.ReadString("Dossier_CAO", "symbole2", ""), "/Symboles/Moteurs/");
}

TEST_F(Options, LesSixPages)
{
    // Fixed paths, because they appear in the compared pictures and a temporary folder's name
    // would vary.
    OptionDossier.RepSym1 = "/caopvdr/sym_electrotech/";
    OptionDossier.RepSym2 = "/caopvdr/Sym_Electrotech1/";
    TDlgOption d;
    d.resize(560, 380);
    d.show();
    ASSERT_EQ(d.Pages->count(), 6);
    for (int i = 0; i < d.Pages->count(); ++i) {
        d.Pages->setCurrentIndex(i);
        QApplication::processEvents();
        essai::ComparerImage(d.grab().toImage(), essai::Donnees("option_page" + std::to_string(i + 1) + ".png"),
                             "symbol_editor");
    }
    // "Facteur de zoom" follows the wheel's zoom choice.
    d.RBWheel[0]->setChecked(true);
    // Either the whole control or its inner edit field may be the disabled one; both count as not
    // usable.
    EXPECT_FALSE(d.SNKZoom->isEnabled() && d.SNKZoom->E->isEnabled());
    d.RBWheel[1]->setChecked(true);
    EXPECT_TRUE(d.SNKZoom->E->isEnabled());
}

} // namespace
