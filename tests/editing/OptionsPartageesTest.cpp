// What the programs' options share beyond the dialog's frame: the record's
// walk through its file, the backup page and the folder groups, the entries
// checked on OK, and the library editors' common pages and fields.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "editing/ControlesOption.h"
#include "editing/DialogueOptions.h"
#include "editing/DialogueOptionsBibliotheque.h"
#include "editing/FichierOptions.h"
#include "foundation/OptionDossier.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/SaisieNombre.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"

namespace {

// ---- The record's walk

struct RecordEssai {
    // The default 3 lies apart from both bounds of BornerEssai, 0 and 7, so a test can tell a
    // reset value from a clamped one.
    int32_t Zoom = 3;
    bool Hint = true;
};

// Tells a return to the defaults (1) from a file that was read (0). It outlives a test, so SetUp
// puts it back to zero.
int razEssai = 0;

// One walk serves both directions: LireOptionsRecord and EcrireOptionsRecord receive this same
// function, so a key cannot be written under one name and read under another. The defaults come
// from a fresh record, not from the values r holds.
void ParcourirEssai(TAccesIni& a, RecordEssai& r)
{
    const RecordEssai d;
    a.I("Preference", "zoomI", r.Zoom, d.Zoom);
    a.B("Preference", "hint", r.Hint, d.Hint);
}
// Runs on what was read: 42 in the file comes out as 7.
void BornerEssai(RecordEssai& r)
{
    BornerValeur(r.Zoom, 0, 7);
}
void RAZEssai(RecordEssai& r)
{
    ++razEssai;
    r = RecordEssai{};
}
// Stands at namespace scope because EcrireEssai takes no argument and must still reach the record
// that LireEssai fills.
RecordEssai recordEssai;
void EcrireEssai()
{
    EcrireOptionsRecord(recordEssai, ParcourirEssai);
}
// When the file is absent, RAZEssai restores the record and EcrireEssai then creates the file from
// it. Both must therefore act on the same object, recordEssai.
void LireEssai()
{
    LireOptionsRecord(recordEssai, ParcourirEssai, BornerEssai, RAZEssai, EcrireEssai);
}

class OptionsPartagees : public ::testing::Test {
protected:
    void SetUp() override
    {
        // OptionDossier is a global, so it is saved here and put back by TearDown; otherwise a
        // folder changed by one test would reach the next.
        m_dossiers = OptionDossier;
        // The folder must exist before a test writes its own file there, and the file must not, so
        // that each test starts without options. Removing an absent file is no error.
        std::filesystem::create_directories(std::filesystem::path(GetFichierIni(FichierIniOptions)).parent_path());
        std::filesystem::remove(GetFichierIni(FichierIniOptions));
        razEssai = 0;
        recordEssai = RecordEssai{};
    }
    void TearDown() override { OptionDossier = m_dossiers; }
    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;

private:
    TOptionDossier m_dossiers;
};

TEST_F(OptionsPartagees, SansFichierLeRecordRepartDesDefautsEtLeFichierEstEcrit)
{
    // Differs from the default 3, so finding 3 after the read proves that the reset took place.
    recordEssai.Zoom = 6;
    LireEssai();
    EXPECT_EQ(razEssai, 1);
    EXPECT_EQ(recordEssai.Zoom, 3);
    const std::string texte = essai::LireTout(GetFichierIni(FichierIniOptions));
    EXPECT_NE(texte.find("zoomI=3"), std::string::npos) << texte;
}

TEST_F(OptionsPartagees, LeFichierEstLuParLeMemeParcoursPuisBorne)
{
    // A hand-edited value out of range, and a section of another owner.
    std::ofstream(GetFichierIni(FichierIniOptions)) << "[Preference]\nzoomI=42\nhint=0\n[zbBar]\nx=3\n";
    LireEssai();
    EXPECT_EQ(razEssai, 0);
    EXPECT_EQ(recordEssai.Zoom, 7);
    EXPECT_FALSE(recordEssai.Hint);
    recordEssai.Zoom = 5;
    EcrireEssai();
    // Back to the defaults between writing and reading: the 5 found below can then come only from
    // the file. The last check makes sure that the rewrite kept the other owner's section.
    recordEssai = RecordEssai{};
    LireEssai();
    EXPECT_EQ(recordEssai.Zoom, 5);
    EXPECT_NE(essai::LireTout(GetFichierIni(FichierIniOptions)).find("x=3"), std::string::npos);
}

// ---- The dialog's pieces

int remisesProgramme = 0, ecrituresProgramme = 0;

// A program's dialog with a folder group and the backup page; its record's
// reset and writing go through plain functions, as the programs' do.
class DialogueEssai : public TDialogueOptions {
public:
    DialogueEssai()
        : TDialogueOptions(nullptr, {[] { ++remisesProgramme; }, [] { ++ecrituresProgramme; }})
    {
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        // The helper receives the addresses of the members and fills them in. The second row
        // passes nullptr for its button, which a test must then find by its object name, B2.
        Grille = GroupeDossiers(page, v, "Symboles", {{&L1, "L1", &B1, "B1"}, {&L2, "L2", nullptr, "B2"}});
        Pages->addTab(page, QStringLiteral("Dossiers"));
        AjouterPageSauvegarde({"CBAuto", "SNMinute", "CBSAuto", "CBCreer", "SNNombre", "CBUseRep", "ButtonBak"},
                              {&Auto, &Minute, &SAuto, &Creer, &Nombre, &UseRep, &Bak, &Parcourir});
        // Names and addresses go by position: the second name, BitBtn2, lands on Annuler and the
        // third, BitBtn3, on Aide.
        BoutonsBas({"BitBtn1", "BitBtn2", "BitBtn3", "Button7"}, {&OK, &Annuler, &Aide, &Initialiser});
        connect(OK, &QPushButton::clicked, this, [this] { Enregistrer(false); });
    }
    void FormShow() override {}
    void BitBtn3Click() override {}
    void Montrer(const TValeursSauvegarde& v) { MontrerSauvegarde(m_sauvegarde, v); }

    QGridLayout* Grille;
    // These null values are set before the constructor's body runs, so the pointers the page
    // helpers store there are kept.
    QLabel *L1 = nullptr, *L2 = nullptr, *Bak = nullptr;
    QPushButton *B1 = nullptr, *Parcourir = nullptr, *OK = nullptr, *Annuler = nullptr, *Aide = nullptr,
                *Initialiser = nullptr;
    QCheckBox *Auto = nullptr, *SAuto = nullptr, *Creer = nullptr, *UseRep = nullptr;
    TSaisieNombre *Minute = nullptr, *Nombre = nullptr;
};

TEST_F(OptionsPartagees, LeProgrammeRemetEtEcritSonRecordParSesFonctions)
{
    // SetUp does not touch these two counters, so the test clears them itself.
    remisesProgramme = ecrituresProgramme = 0;
    DialogueEssai d;
    // Answers yes in place of a message box. Initialiser then resets once and writes once; OK
    // brings the writes to 2.
    d.Question = [](const std::string&) { return true; };
    d.Initialiser->click();
    EXPECT_EQ(remisesProgramme, 1);
    EXPECT_EQ(ecrituresProgramme, 1);
    d.OK->click();
    EXPECT_EQ(ecrituresProgramme, 2);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Annuler->objectName().toStdString(), "BitBtn2");
    EXPECT_EQ(d.Aide->objectName().toStdString(), "BitBtn3");
}

TEST_F(OptionsPartagees, ChaqueParcourirChangeSaPropreLigne)
{
    DialogueEssai d;
    ASSERT_TRUE(d.L1 && d.L2 && d.B1);
    EXPECT_EQ(d.L2->objectName().toStdString(), "L2");
    d.L1->setText(QStringLiteral("/un/"));
    d.L2->setText(QStringLiteral("/deux/"));
    d.Bak->setText(QStringLiteral("/bak/"));
    std::string depart;
    // Stands in for the folder dialog: it notes the folder offered as a start and returns a fixed
    // choice, which shows both which line was read and which was changed.
    d.ChoisirDossier = [&](const std::string& p) {
        depart = p;
        return std::string("/Choisi/");
    };
    d.findChild<QPushButton*>(QStringLiteral("B2"))->click();
    EXPECT_EQ(depart, "/deux/");
    EXPECT_EQ(d.L2->text().toStdString(), "/Choisi/");
    EXPECT_EQ(d.L1->text().toStdString(), "/un/");
    d.Parcourir->click();
    EXPECT_EQ(depart, "/bak/");
    EXPECT_EQ(d.Bak->text().toStdString(), "/Choisi/");
}

TEST_F(OptionsPartagees, LaPageSauvegardeGriseSelonSesCases)
{
    DialogueEssai d;
    // Automatic saving is on with 12 minutes, the copies are off with 4, and the separate folder
    // is off. Minute and SAuto thus start free, while Nombre, Bak and Parcourir start greyed; the
    // three clicks below turn all five round.
    d.Montrer({true, 12, true, false, 4, false});
    EXPECT_TRUE(d.Auto->isChecked());
    EXPECT_EQ(d.Minute->GetValeurI(), 12);
    EXPECT_EQ(d.Nombre->GetValeurI(), 4);
    EXPECT_TRUE(d.Minute->isEnabled());
    EXPECT_TRUE(d.SAuto->isEnabled());
    EXPECT_FALSE(d.Nombre->isEnabled());
    EXPECT_FALSE(d.Bak->isEnabled());
    EXPECT_FALSE(d.Parcourir->isEnabled());
    // A click on each box greys or frees what depends on it.
    d.Auto->click();
    d.Creer->click();
    d.UseRep->click();
    EXPECT_FALSE(d.Minute->isEnabled());
    EXPECT_FALSE(d.SAuto->isEnabled());
    EXPECT_TRUE(d.Nombre->isEnabled());
    EXPECT_TRUE(d.Bak->isEnabled());
    EXPECT_TRUE(d.Parcourir->isEnabled());
}

TEST_F(OptionsPartagees, LaPremiereSaisieHorsBornesArreteLeOK)
{
    DialogueEssai d;
    d.Minute->SetTexte1("Minutes");
    d.Nombre->SetTexte1("Nb");
    // Typed straight into the inner field, since the test needs text such as "abc" that
    // SetValeurI, which takes a number, could not put there.
    d.Minute->E->setText(QStringLiteral("99"));
    d.Nombre->E->setText(QStringLiteral("abc"));
    // A null entry is skipped and counts as valid.
    EXPECT_TRUE(SaisiesValides({nullptr}));
    EXPECT_FALSE(SaisiesValides({nullptr, d.Minute, d.Nombre}));
    ASSERT_EQ(boite.messages.size(), 1u) << "only the first invalid entry is reported";
    EXPECT_EQ(boite.messages[0].texte.rfind("La valeur \"Minutes\"", 0), 0u) << boite.messages[0].texte;
    // With Minute mended, the check goes on to Nombre, still "abc", and fails there; it passes
    // once both are right.
    d.Minute->SetValeurI(30);
    EXPECT_FALSE(SaisiesValides({d.Minute, d.Nombre}));
    d.Nombre->SetValeurI(3);
    EXPECT_TRUE(SaisiesValides({d.Minute, d.Nombre}));
}

// ---- The library editors' dialog

struct RecordBibliotheque {
    // MontrerCommun and LireCommun reach this record's fields by name, so renaming one here breaks
    // the build.
    std::array<int32_t, 4> Couleur{1, 2, 3, 4};
    bool ConfirmerDelete = false;
    bool Hint = true;
    bool Regle = true;
    struct {
        uint8_t Zoom = 3;
        uint8_t Acro = 1;
    } Demare;
    TOptionSouris Souris;
    TOptionEdition Edition;
};

class DialogueBibliothequeEssai : public TDialogueOptionsBibliotheque {
public:
    // The order of these calls is the order of the tabs, which the test compares. The lists and
    // the box fill inherited members, through which the common fields are shown and read.
    DialogueBibliothequeEssai() : TDialogueOptionsBibliotheque(nullptr, {})
    {
        AjouterPagePreferences();
        // Three panels: the record's last colour is not in the dialog.
        AjouterPageCouleurs({"Fond", "Contour", "Grille"});
        auto* page = new QWidget;
        auto* v = new QVBoxLayout(page);
        CBoxZoom = ListeDeroulante(page, "CBoxZoom", {"x 0.2", "x 0.5", "x 0.8", "x 1", "x 2"});
        CBoxAccro = ListeDeroulante(page, "CBoxAccro", {"a", "b"});
        CBRegle = Coche(page, "CBRegle", "Afficher les règles", v);
        Pages->addTab(page, QStringLiteral("Ouverture"));
        AjouterPageSouris();
        AjouterPageEdition("Note");
    }
    void FormShow() override {}
    void BitBtn3Click() override {}
    void Montrer(const RecordBibliotheque& r) { MontrerCommun(r); }
    void Lire(RecordBibliotheque& r) const { LireCommun(r); }
};

TEST_F(OptionsPartagees, LesChampsCommunsDesEditeursDeBibliothequeAllerRetour)
{
    DialogueBibliothequeEssai d;
    QStringList onglets;
    for (int i = 0; i < d.Pages->count(); ++i)
        onglets << d.Pages->tabText(i);
    EXPECT_EQ(onglets.join(',').toStdString(), "Préférences,Couleurs,Ouverture,Souris,Menu Edition");
    ASSERT_EQ(d.ColorPanel.size(), 3u);
    EXPECT_EQ(d.ColorPanel[2]->objectName().toStdString(), "ColorPanel2");

    RecordBibliotheque r;
    // Values unlike the defaults, so that finding them in the fresh record lu proves they passed
    // through the widgets.
    r.ConfirmerDelete = true;
    r.Hint = false;
    r.Demare.Zoom = 4;
    r.Souris.ActionWheel = 2;
    r.Souris.KZoom = 2.5;
    r.Edition.NoirBlanc = true;
    d.Montrer(r);
    EXPECT_TRUE(d.CBConfirmer->isChecked());
    EXPECT_FALSE(d.CBHint->isChecked());
    EXPECT_EQ(d.CBoxZoom->currentIndex(), 4);
    EXPECT_FALSE(d.SNKZoom->isEnabled()) << "the factor serves only a zooming wheel";
    d.RBWheel[1]->click();
    EXPECT_TRUE(d.SNKZoom->isEnabled());

    d.ColorPanel[0]->SetColor(0x102030);
    d.CBoxAccro->setCurrentIndex(0);
    d.CBRegle->setChecked(false);
    RecordBibliotheque lu;
    // The page has three panels for four colours: 77 marks the one that LireCommun must leave
    // alone.
    lu.Couleur[3] = 77;
    d.Lire(lu);
    EXPECT_EQ(lu.Couleur, (std::array<int32_t, 4>{0x102030, 2, 3, 77})) << "a colour out of the page keeps its value";
    EXPECT_TRUE(lu.ConfirmerDelete);
    EXPECT_FALSE(lu.Hint);
    EXPECT_FALSE(lu.Regle);
    EXPECT_EQ(lu.Demare.Zoom, 4);
    EXPECT_EQ(lu.Demare.Acro, 0);
    EXPECT_EQ(lu.Souris.ActionWheel, 1);
    EXPECT_DOUBLE_EQ(lu.Souris.KZoom, 2.5);
    EXPECT_TRUE(lu.Edition.NoirBlanc);
}

// The dialogs store a choice among radio buttons as its index.
TEST(ChoixParmiRadios, LIndexAllerRetourEtLeDernierQuandRienNEstCoche)
{
    // The buttons share this parent, which deletes them and makes them exclusive: checking one
    // unchecks the others.
    QWidget page;
    auto* a = new QRadioButton(&page);
    auto* b = new QRadioButton(&page);
    auto* c = new QRadioButton(&page);
    // With nothing checked the answer is the last index, 2, the same as if c were checked.
    EXPECT_EQ(ChoixUnParmi({a, b, c}), 2);
    CocherUnParmi({a, b, c}, 1);
    EXPECT_TRUE(b->isChecked());
    EXPECT_EQ(ChoixUnParmi({a, b, c}), 1);
    // An index none of the buttons has leaves the choice as it was.
    CocherUnParmi({a, b, c}, 3);
    EXPECT_EQ(ChoixUnParmi({a, b, c}), 1);
    CocherUnParmi({a, b, c}, 0);
    EXPECT_TRUE(a->isChecked());
    EXPECT_FALSE(b->isChecked());
    EXPECT_EQ(ChoixUnParmi({a, b, c}), 0);
}

} // namespace
