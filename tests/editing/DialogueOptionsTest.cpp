// The options dialog every program builds on, and its options file: the
// reset, the storing on OK, the folder chooser and the reading at start-up.
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "editing/DialogueOptions.h"
#include "editing/FichierOptions.h"
#include "foundation/OptionDossier.h"
#include "platform/IniFile.h"
#include "primitives/widgets/PanelControl.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"

namespace {

// A program's dialog reduced to what the shared part asks of it: it counts
// the calls and may fail to write its file.
class DialogueOptionsEssai : public TDialogueOptions {
public:
    // The buttons must exist before OK is connected. The lambda reads dossiers when OK is clicked,
    // so a test can still change it after the dialog is built.
    DialogueOptionsEssai() : TDialogueOptions(nullptr)
    {
        Dossier = new QLabel(QStringLiteral("/depart/"), this);
        Pages->addTab(new QWidget, QStringLiteral("Préférences"));
        // The object names are given by position: OK, cancel, help, then reset.
        Boutons = BoutonsBas({"BitBtn1", "BitBtn2", "BitBtn3", "Button7"});
        connect(Boutons.OK, &QPushButton::clicked, this, [this] { Enregistrer(dossiers); });
    }
    void FormShow() override { ++montres; }
    void BitBtn3Click() override {}

    QLabel* Dossier;
    TBoutonsOption Boutons{};
    bool dossiers = true;
    bool echecEcriture = false;
    int montres = 0, remises = 0, ecritures = 0;

protected:
    void RAZOptionsProgramme() override { ++remises; }
    // The call is counted before the failure is thrown, so an attempt that fails counts as well.
    void EcrireOptionsProgramme() override
    {
        ++ecritures;
        if (echecEcriture)
            throw std::runtime_error("Ecriture impossible");
    }
    // The answer decides which default folders a reset restores; the reset test compares with
    // RAZOptionDossier called with the same false.
    bool SymbolesElectroniquesDAbord() const override { return false; }
};

class DialogueOptions : public ::testing::Test {
protected:
    // OptionDossier is a global that the tests change, so the copy taken in SetUp is put back
    // after each one.
    void TearDown() override { OptionDossier = m_dossiers; }
    void SetUp() override
    {
        m_dossiers = OptionDossier;
        std::filesystem::create_directories(std::filesystem::path(GetFichierIni(FichierIniOptions)).parent_path());
        // Both files start with a section the program never writes. Finding [Ancien] later means
        // the file was left alone; its absence means the file was deleted or written anew. Each
        // temporary stream closes, and so writes its text, at the end of its statement.
        for (int genre : {FichierIniOptions, FichierIniSuite})
            std::ofstream(GetFichierIni(genre)) << "[Ancien]\ncle=1\n";
    }
    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;

private:
    TOptionDossier m_dossiers;
};

TEST_F(DialogueOptions, LaFenetreSesBoutonsEtLeurNoms)
{
    DialogueOptionsEssai d;
    EXPECT_EQ(d.objectName().toStdString(), "DlgOption");
    EXPECT_EQ(d.windowTitle().toStdString(), "Options");
    const std::pair<QPushButton*, const char*> attendus[] = {
        {d.Boutons.OK, "OK"}, {d.Boutons.Annuler, "Annuler"}, {d.Boutons.Aide, "Aide"},
        {d.Boutons.Initialiser, "Initialiser"}};
    for (const auto& [bouton, texte] : attendus)
        EXPECT_EQ(bouton->text().toStdString(), texte);
    EXPECT_EQ(d.Boutons.OK->objectName().toStdString(), "BitBtn1");
    EXPECT_EQ(d.Boutons.Initialiser->objectName().toStdString(), "Button7");
    // Being the default button, OK also answers the Enter key.
    EXPECT_TRUE(d.Boutons.OK->isDefault());
}

TEST_F(DialogueOptions, InitialiserRefuseNeToucheARien)
{
    DialogueOptionsEssai d;
    // After a "no", neither the defaults nor the refilling of the controls may run, and the old
    // section must still be in the file.
    d.Question = [](const std::string&) { return false; };
    d.Boutons.Initialiser->click();
    EXPECT_EQ(d.remises, 0);
    EXPECT_EQ(d.montres, 0);
    EXPECT_NE(essai::LireTout(GetFichierIni(FichierIniOptions)).find("[Ancien]"), std::string::npos);
}

TEST_F(DialogueOptions, InitialiserAccepteRepartDeZeroDansLesDeuxFichiers)
{
    DialogueOptionsEssai d;
    std::string question;
    d.Question = [&](const std::string& q) {
        question = q;
        return true;
    };
    // A folder that differs from the default, so that the reset has something to undo.
    OptionDossier.RepSym1 = "/ailleurs/";
    d.Boutons.Initialiser->click();
    EXPECT_EQ(question, "Initialiser TOUTES les options ?");
    EXPECT_EQ(d.remises, 1);
    // The program's write was asked for once, yet its file is absent below: the dialog of this
    // test just counts the call and writes no key.
    EXPECT_EQ(d.ecritures, 1);
    EXPECT_EQ(d.montres, 1) << "the controls are filled anew";
    // The program's file was deleted (the program writes its own keys), the
    // suite-wide file written again from the defaults.
    EXPECT_FALSE(std::filesystem::exists(GetFichierIni(FichierIniOptions)));
    const std::string suite = essai::LireTout(GetFichierIni(FichierIniSuite));
    EXPECT_EQ(suite.find("[Ancien]"), std::string::npos);
    // The expected folders are computed on a separate copy, so the global being checked plays no
    // part in its own comparison.
    TOptionDossier attendu;
    RAZOptionDossier(attendu, false);
    EXPECT_EQ(OptionDossier.RepSym1, attendu.RepSym1) << "the program chose the electrotechnical folders first";
}

TEST_F(DialogueOptions, OKEcritEtFermeMemeQuandLEcritureEchoue)
{
    struct Cas {
        bool dossiers, echec;
        int avertissements;
    };
    // The cases are a normal OK, a dialog that does not edit the folders, and a failing write with
    // folders to store. The last must give one warning and skip the suite-wide file.
    for (const Cas c : {Cas{true, false, 0}, Cas{false, false, 0}, Cas{true, true, 1}}) {
        SCOPED_TRACE(testing::Message() << "dossiers " << c.dossiers << " echec " << c.echec);
        boite.messages.clear();
        // SetUp created this file; it is removed so that its presence after the click proves that
        // this OK wrote it.
        std::filesystem::remove(GetFichierIni(FichierIniSuite));
        DialogueOptionsEssai d;
        d.dossiers = c.dossiers;
        d.echecEcriture = c.echec;
        d.Boutons.OK->click();
        // The dialog closes as accepted even in the failing case: the error is shown to the user
        // but does not hold the window open.
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(d.ecritures, 1);
        EXPECT_EQ(static_cast<int>(boite.messages.size()), c.avertissements);
        if (c.echec) {
            // The text of the exception is passed on unchanged as the message.
            EXPECT_EQ(boite.messages[0].texte, "Ecriture impossible");
        }
        // The suite folders are written only by a dialog that edits them,
        // and not after the program's own file failed.
        EXPECT_EQ(std::filesystem::exists(GetFichierIni(FichierIniSuite)), c.dossiers && !c.echec);
    }
}

TEST_F(DialogueOptions, ParcourirPartDuDossierMontreEtGardeLeDossierSiAnnule)
{
    DialogueOptionsEssai d;
    std::string depart;
    // Returning no folder stands for a cancelled chooser. The label must keep "/depart/", which
    // was also the folder the chooser was opened on.
    d.ChoisirDossier = [&](const std::string& p) {
        depart = p;
        return std::string();
    };
    d.ParcourirDossier(d.Dossier);
    EXPECT_EQ(depart, "/depart/");
    EXPECT_EQ(d.Dossier->text().toStdString(), "/depart/");
    d.ChoisirDossier = [](const std::string&) { return std::string("/Choisi/Ici/"); };
    d.ParcourirDossier(d.Dossier);
    EXPECT_EQ(d.Dossier->text().toStdString(), "/Choisi/Ici/") << "the case is kept";
}

TEST_F(DialogueOptions, LeFichierDOptionsAbsentEstCreeParLesDefauts)
{
    std::filesystem::remove(GetFichierIni(FichierIniOptions));
    int lus = 0, defauts = 0;
    // Just one of the two functions runs: the reader when the file exists, the defaults when it
    // does not.
    LireFichierOptions([&](platform::TMemIniFile&) { ++lus; }, [&] { ++defauts; });
    EXPECT_EQ(lus, 0);
    EXPECT_EQ(defauts, 1);
    // Written through the walk, then read back; another section is kept.
    std::ofstream(GetFichierIni(FichierIniOptions)) << "[zbBar]\nx=3\n";
    // The write changes its own key in the existing file, so the [zbBar] section put there
    // beforehand must survive it.
    EcrireFichierOptions([](platform::TMemIniFile& ini) { ini.WriteInteger("Preference", "zoomI", 4); });
    int32_t zoom = 0;
    // The file exists now, so the reader runs and the count of defaults stays at 1.
    LireFichierOptions([&](platform::TMemIniFile& ini) { zoom = ini.ReadInteger("Preference", "zoomI", 0); },
                       [&] { ++defauts; });
    EXPECT_EQ(zoom, 4);
    EXPECT_EQ(defauts, 1);
    EXPECT_NE(essai::LireTout(GetFichierIni(FichierIniOptions)).find("x=3"), std::string::npos);
}

TEST(BornerOptions, CouleursEtValeursHorsBornes)
{
    // The two middle values are the ends of the accepted range and are kept. A colour outside it
    // is not brought to the nearest end but takes the default of its own position: -1 becomes 1
    // and 0x1000000 becomes 4.
    std::array<int32_t, 4> couleurs{-1, 0, 0xFFFFFF, 0x1000000};
    BornerCouleurs(couleurs, {1, 2, 3, 4});
    EXPECT_EQ(couleurs, (std::array<int32_t, 4>{1, 0, 0xFFFFFF, 4}));
    double k = 0;
    // Values, unlike colours, go to the nearest bound: 0 rises to 0.1, and below 200 falls to 7.
    BornerValeur(k, 0.1, 10.0);
    EXPECT_EQ(k, 0.1);
    uint8_t zoom = 200;
    // The type is written out because the bounds 0 and 7 are int literals while the value is a
    // uint8_t.
    BornerValeur<uint8_t>(zoom, 0, 7);
    EXPECT_EQ(zoom, 7);
}

} // namespace
