// The isolation-milling dialog: file names, settings and generated files.
#include <gtest/gtest.h>

#include <algorithm>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>

#include "foundation/Journal.h"
#include "foundation/OptionDossier.h"
#include "foundation/Progression.h"
#include "layout/model/AidesTypon.h"
#include "layout/model/Bordure.h"
#include "layout/model/Typon.h"
#include "layout/output/widgets/Dlg125.h"
#include "platform/StringList.h"
#include "primitives/widgets/SaisieNombre.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"

namespace fs = std::filesystem;

namespace {

// Opens the isolation-milling dialog on a small board with one component, one track and a 30 by 20
// mm border, and checks the proposed names, the settings stored by OK and the ISO and HPGL files
// generated. The fixture redirects the output folder to a temporary one and records messages,
// journal lines and progress. Settings travel through the option structure and are written back by
// OK only, while the tick boxes are remembered from one dialog to the next even after Cancel.
std::string S(const QString& q) { return q.toStdString(); }

class Dialogue125 : public ::testing::Test {
protected:
    Dialogue125()
    {
        dossiers = OptionDossier;
        fao = (env.racine / "fao").string() + "/";
        fs::create_directories(fao);
        OptionDossier.PV_RepFAO = fao;
        magasin = MagasinDefaut();
        // The board's folder differs from the output folder, so the proposed names show which one
        // is used.
        typon.NomFichier = (env.racine / "typon" / "carte.pv5").string();
        typon.LCom.Add(NouveauComposant(1, "R1", {{1000, 1000}, {2000, 1000}}));
        typon.LSeg.Add(NouveauSegment({1000, 1000}, {2000, 1000}, 0, fCu, 40));
        CreerRectangleBordure({0, 0}, {3000, 2000}, typon.LBor);
    }
    ~Dialogue125() override { OptionDossier = dossiers; }

    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;
    TJournalEnregistreur journal;
    // Declared after the recorder it is built on: members are destroyed in reverse order, so the
    // recorder outlives it.
    TJournalTemporaire journalT{journal};
    TProgressionEnregistreur progression;
    TProgressionTemporaire progressionT{progression};
    TOptionDossier dossiers;
    std::string fao;
    TMagasin magasin;
    TOptionDetourage option;
    TTypon typon;
};

TEST_F(Dialogue125, NomsEtReglages)
{
    // Set before the dialog is built and different from the default of 40, so the entry must take
    // it from the options.
    option.fao_d_Pas = 100;
    TDlg125 d(typon, option, magasin);
    d.show();
    EXPECT_EQ(S(d.windowTitle()), "Détourage des pistes du circuit");
    // Index i goes with file number i + 1, so EditHpgl[2] proposes carte3.
    EXPECT_EQ(S(d.EditIso[0]->text()), fao + "carte1.iso");
    EXPECT_EQ(S(d.EditHpgl[2]->text()), fao + "carte3.hgl");
    EXPECT_EQ(d.SNPas->GetValeurI(), 100);
    EXPECT_EQ(d.SNDoutil->GetValeurR(), 0.8);
    for (int i = 0; i < 3; ++i) {
        d.PageControl1->setCurrentIndex(i);
        const QImage ecran = d.grab().toImage();
        EXPECT_FALSE(ecran.isNull());
        if (const char* sortie = std::getenv("SUITE_ECRANS"))
            ecran.save(QString::fromStdString(std::string(sortie) + "/dlg125_" + std::to_string(i) + ".png"));
    }
    d.SNPas->SetValeurI(40);
    d.CBArr->setChecked(false);
    QTest::mouseClick(d.BitBtn1, Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(option.fao_d_Pas, 40);
    EXPECT_FALSE(option.fao_d_Arr);
}

TEST_F(Dialogue125, GenererIsoEtHpgl)
{
    // The border's bottom left corner as origin: the files measure from it.
    typon.Div->Origine = {0, 2000};
    TDlg125 d(typon, option, magasin);
    d.show();
    // Leaves out the third ISO file only; carte3.hgl is still written further on.
    d.CBIso[2]->setChecked(false);
    d.CBBordIso->setChecked(true);
    platform::TStringList avant, apres;
    // The whole board is written out before and after, so any change made by the generation would
    // show.
    typon.Ecrire(avant);
    QTest::mouseClick(d.BtnISO, Qt::LeftButton);
    EXPECT_TRUE(boite.messages.empty());
    EXPECT_TRUE(fs::exists(fao + "carte1.iso"));
    EXPECT_TRUE(fs::exists(fao + "carte2.iso"));
    EXPECT_FALSE(fs::exists(fao + "carte3.iso"));
    typon.Ecrire(apres);
    EXPECT_EQ(avant.Octets(), apres.Octets()) << "the borders are not rebuilt";
    platform::TStringList l;
    l.LoadFromFile(fao + "carte1.iso");
    EXPECT_EQ(l[0], "G00 G90 T1");
    EXPECT_EQ(l[1], "F100");
    EXPECT_EQ(l[l.Count() - 1], "M5M2");
    // The border, last in every file, runs from the origin along y = 0 mm
    // and y = 20 mm.
    const auto lignes = l.Lignes();
    EXPECT_NE(std::find(lignes.begin(), lignes.end(), "X30 Y20"), lignes.end());
    EXPECT_NE(std::find(lignes.begin(), lignes.end(), "X30 Y0"), lignes.end());
    EXPECT_EQ(std::find(lignes.begin(), lignes.end(), "X30 Y-20"), lignes.end());
    bool annonce = false;
    // The creation is announced in the journal, not in a message box, hence the empty message list
    // checked above.
    for (const auto& j : journal.Lignes) annonce |= j.Texte == "Création du fichier: " + fao + "carte1.iso";
    EXPECT_TRUE(annonce);
    EXPECT_GT(journal.Affichages, 0);

    QTest::mouseClick(d.BtnHPGL, Qt::LeftButton);
    l.LoadFromFile(fao + "carte3.hgl");
    EXPECT_EQ(l[0], "IN;SP1");
    EXPECT_EQ(l[l.Count() - 1], "SP;");

    // Tool 1 at speed 0: no ISO file.
    magasin.p_O_vite[0] = 0;
    // Removes the file of the first run, whose presence would hide whether a new one was made.
    fs::remove(fao + "carte1.iso");
    QTest::mouseClick(d.BtnISO, Qt::LeftButton);
    EXPECT_EQ(boite.Textes(), std::vector<std::string>{"La vitesse de l'outil T1 est nulle.\nLe fichier n'est pas créé."});
    EXPECT_FALSE(fs::exists(fao + "carte1.iso"));
}

TEST_F(Dialogue125, CasesRetenuesEntreDeuxOuvertures)
{
    {
        // The inner scope destroys the first dialog before the second is built, so nothing can be
        // kept in its widgets.
        TDlg125 d(typon, option, magasin);
        d.CBIso[1]->setChecked(false);
        d.CBBordHpgl->setChecked(true);
        d.CBPercage->setChecked(true);
        d.SNPas->SetValeurI(55); // not kept: Cancel
        QTest::mouseClick(d.BitBtn2, Qt::LeftButton);
    }
    TDlg125 d(typon, option, magasin);
    EXPECT_FALSE(d.CBIso[1]->isChecked());
    // A box left alone stays ticked, so the state is remembered box by box.
    EXPECT_TRUE(d.CBIso[0]->isChecked());
    EXPECT_TRUE(d.CBBordHpgl->isChecked());
    EXPECT_TRUE(d.CBPercage->isChecked());
    EXPECT_EQ(d.SNPas->GetValeurI(), 40) << "the settings come from the options";
    EXPECT_EQ(option.fao_d_Pas, 40);
}

} // namespace
