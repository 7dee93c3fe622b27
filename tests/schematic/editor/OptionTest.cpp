// The options of the schematic program: the first file with every key, a
// hand-edited file, a value kept across a restart, the dialog's folders and
// "Initialiser".
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include <gtest/gtest.h>

#include "EssaiDR.h"
#include "Support.h"
#include "platform/BoiteMessage.h"
#include "primitives/widgets/PanelControl.h"
#include "primitives/widgets/SaisieNombre.h"
#include "schematic/model/VRE.h"

using namespace essai_dr;

namespace {

// The parent folder is made first because an ofstream creates a file but no directory. Binary mode
// writes each "\n" as one byte on any platform, and opening the stream this way replaces what the
// file held before.
void EcrireOption(const std::string& chemin, const std::string& contenu)
{
    std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
    std::ofstream(chemin, std::ios::binary) << contenu;
}

} // namespace

TEST(OptionDR, UnPremierDemarrageEcritChaqueCleAvecSonDefaut)
{
    Monde monde;
    {
        // The inner scope destroys the Cadre before the options file is read, so anything written
        // up to its end is part of the text compared.
        Cadre cadre(false);
    }
    const std::string lu = Lire(monde.FichierOptions());
    // Re-approved with SUITE_APPROUVER_REFERENCES=1 after a deliberate change.
    if (std::getenv("SUITE_APPROUVER_REFERENCES"))
        std::ofstream(Donnees("options_defaut.ini"), std::ios::binary) << lu;
    // The comparison covers the whole text, so a key added, dropped or reordered fails here. With
    // the variable set, the reference has just been replaced by this same text.
    EXPECT_EQ(lu, Lire(Donnees("options_defaut.ini")));
}

TEST(OptionDR, UnFichierRetoucheEstBorneEtComplete)
{
    Monde monde;
    TOption d;
    // A second TOption filled with the defaults gives the expected colours, so the test need not
    // repeat their values.
    RAZOptionPerso(d);
    // The text mixes values inside and outside their ranges, leaves many keys out and adds a
    // section that the options do not use.
    EcrireOption(monde.FichierOptions(), "[Couleur]\nncolor0=255\nncolor1=-5\n[Demarrage]\ndem1=12\ndem2=9\n"
                                   "[Preference]\ntaille_sym=7\nmethv=0\nSou_Aw=5\nSou_Aa=-1\nSou_Kz=0\n"
                                   "edition4=99\nbak_min=0\nbak_nom=50\nvre1=1\nvre3=1\n[Autre]\ncle=garde\n");
    LireOptionPerso();
    EXPECT_EQ(Option.Couleur[0], 255);
    // A negative colour is expected to give the default and not a bound; colour 5, absent from the
    // file, gets its default too.
    EXPECT_EQ(Option.Couleur[1], d.Couleur[1]);
    EXPECT_EQ(Option.Couleur[5], d.Couleur[5]);
    EXPECT_EQ(Option.Demare.Zoom, 7);
    EXPECT_EQ(Option.Demare.Acro, 3);
    // Numbers out of range come back inside it: taille_sym=7 is expected as 3, methv=0 as 1,
    // Sou_Kz=0 as 0.1, edition4=99 as 10 and bak_nom=50 as 10.
    EXPECT_EQ(Option.TailleSymbole, 3);
    EXPECT_EQ(Option.MethodeV, 1);
    EXPECT_EQ(Option.Souris.ActionWheel, 2);
    EXPECT_EQ(Option.Souris.ActionAvertir, 0);
    EXPECT_DOUBLE_EQ(Option.Souris.KZoom, 0.1);
    EXPECT_DOUBLE_EQ(Option.Edition.CoefMulTrait, 10);
    EXPECT_EQ(Option.Bak.Minute, 1);
    EXPECT_EQ(Option.Bak.Nombre, 10);
    // From here to the editor, the file gave no key, so these are the values that complete a
    // partial file.
    EXPECT_TRUE(Option.Bak.Creer);
    EXPECT_TRUE(Option.AfficherStatus);
    EXPECT_EQ(Option.Btn[0].Abr, "R");
    EXPECT_EQ(Option.Editeur, "xdg-open");
    // The same read also fills ParamVRE, a global that stands apart from Option.
    EXPECT_EQ(ParamVRE.Action, 1);
    EXPECT_TRUE(ParamVRE.IgnorerSortieNonRelie);
    EXPECT_FALSE(ParamVRE.IgnorerBrocheNonRelie);
    // The other sections of the file are kept when it is written again.
    EcrireOptionPerso();
    EXPECT_NE(Lire(monde.FichierOptions()).find("cle=garde"), std::string::npos);
}

TEST(OptionDR, CIR_UseCHXSurvitAUnRedemarrage)
{
    Monde monde;
    {
        Cadre cadre(false);
        Option.CIR_UseCHX = true;
        cadre.Fermer();
    }
    // The global is wiped between the two runs, so the true expected at the end has to come from
    // the file and not from what the first run left in memory.
    Option = TOption{};
    Cadre cadre(false);
    EXPECT_TRUE(Option.CIR_UseCHX);
}

TEST(OptionDR, LeDialogueGardeLaCasseDesDossiersEtInitialise)
{
    Monde monde;
    Cadre cadre(false);
    // Capitals and an accent in the folder names make a change of case or encoding visible in the
    // comparisons below.
    OptionDossier.DR_RepSch = "/Maison/Mes Schémas/";
    OptionDossier.RepSym1 = "/Sym/Un/";
    OptionDossier.RepSym2 = "/Sym/Deux/";
    OptionDossier.PV_RepBak = "/Sauve/BAK/";
    TDlgOption dlg;
    dlg.FormShow();
    EXPECT_EQ(dlg.LSch->text().toStdString(), "/Maison/Mes Schémas/");
    // The button exchanges the two symbol folders in the dialog: "/Sym/Un/" and "/Sym/Deux/"
    // change places, and RepSym1 holds the second one after OK.
    dlg.BoutonEchange->click();
    dlg.Grille->item(0, 0)->setText("Rx");
    dlg.BitBtn1Click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(OptionDossier.DR_RepSch, "/Maison/Mes Schémas/");
    EXPECT_EQ(OptionDossier.RepSym1, "/Sym/Deux/");
    EXPECT_EQ(OptionDossier.PV_RepBak, "/Sauve/BAK/");
    EXPECT_EQ(Option.Btn[0].Abr, "Rx");
    // One OK writes two files: the folders go to the suite's ini file, the button abbreviations to
    // the options file under abr1 and its like.
    EXPECT_NE(Lire(GetFichierIni(FichierIniSuite)).find("/Maison/Mes Schémas/"), std::string::npos);
    EXPECT_NE(Lire(monde.FichierOptions()).find("abr1=Rx"), std::string::npos);

    // "Initialiser": both files with their defaults again.
    TDlgOption dlg2;
    // Question stands in for the confirmation box; returning true answers yes, and the text is
    // checked on the way.
    dlg2.Question = [](const std::string& q) {
        EXPECT_EQ(q, "Initialiser TOUTES les options ?");
        return true;
    };
    dlg2.Button7Click();
    EXPECT_EQ(Option.Btn[0].Abr, "R");
    EXPECT_EQ(OptionDossier.DR_RepSch, OptionDossierDefaut.DR_RepSch);
    EXPECT_EQ(Lire(monde.FichierOptions()).find("abr1=Rx"), std::string::npos);
    EXPECT_EQ(Lire(GetFichierIni(FichierIniSuite)).find("Mes Schémas"), std::string::npos);
    // The dialog still open must show the defaults as well, or a later OK would write the old
    // folders back.
    EXPECT_EQ(dlg2.LSch->text().toStdString(), OptionDossierDefaut.DR_RepSch);
}

TEST(OptionDR, ActivationDesControlesEtNombresRefuses)
{
    Monde monde;
    Cadre cadre(false);
    TDlgOption dlg;
    dlg.CBAuto->setChecked(false);
    dlg.ActiverControles();
    EXPECT_FALSE(dlg.SNMinute->isEnabled());
    EXPECT_FALSE(dlg.CBSAuto->isEnabled());
    dlg.RBWheel2->setChecked(true);
    dlg.ActiverControles();
    EXPECT_FALSE(dlg.SNZoom->isEnabled());
    dlg.CBAvertir->setChecked(false);
    dlg.ActiverControles();
    EXPECT_FALSE(dlg.RBAv0->isEnabled());
    EXPECT_FALSE(dlg.CBRouge->isEnabled());
    // A line factor out of its range keeps the dialog open with nothing written.
    dlg.SNTrait->E->setText("50");
    // Earlier messages are dropped so that the last check can only be met by this OK. The 50 typed
    // is above the 10 that the hand-edited file is brought back to.
    monde.boite.messages.clear();
    dlg.BitBtn1Click();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_FALSE(monde.boite.messages.empty());
}

TEST(OptionDR, LesPagesParNumero)
{
    Monde monde;
    Cadre cadre(false);
    TDlgOption dlg;
    // Numbers 0 and 1 both lead to the first title, and 42, which matches no page, falls back to
    // it.
    const std::pair<int, const char*> pages[] = {{0, "Préférences"}, {1, "Préférences"}, {2, "Dossiers"},
                                                 {3, "Couleurs"},    {4, "Ouverture"},   {5, "Menu Edition"},
                                                 {6, "Affichage"},   {7, "Symbole"},     {8, "Avancée"},
                                                 {42, "Préférences"}};
    for (const auto& [n, titre] : pages) {
        dlg.SetPage(n);
        EXPECT_EQ(dlg.Pages->tabText(dlg.Pages->currentIndex()).toStdString(), titre) << n;
    }
    EXPECT_EQ(dlg.Pages->count(), 10);
}

TEST(OptionDR, LeBoutonParcourirLaisseLaLargeurAuDossier)
{
    Monde monde;
    Cadre cadre(false);
    TDlgOption dlg;
    // The tab is found by its title and made current, since a page that is not shown does not get
    // its final layout and the widths measured below would mean nothing.
    for (int i = 0; i < dlg.Pages->count(); ++i) {
        if (dlg.Pages->tabText(i) == QStringLiteral("Sauvegarde"))
            dlg.Pages->setCurrentIndex(i);
    }
    dlg.resize(1100, 600);
    dlg.show();
    QCoreApplication::processEvents();
    // A wide dialog widens the backup folder line; the button keeps its own size.
    EXPECT_EQ(dlg.ButtonBak->width(), dlg.ButtonBak->sizeHint().width());
    EXPECT_GT(dlg.LBak->width(), 3 * dlg.ButtonBak->width());
}
