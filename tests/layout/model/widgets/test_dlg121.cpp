#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <filesystem>
#include <fstream>

#include "foundation/Journal.h"
#include "foundation/OptionDossier.h"
#include "foundation/Progression.h"
#include "layout/model/Typon.h"
#include "layout/model/widgets/Dlg121.h"
#include "primitives/widgets/SaisieNombre.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"

namespace fs = std::filesystem;

namespace {

const std::string Donnees = std::string(SUITE_TEST_DATA) + "/layout/";

TComposant* Composant(int32_t id, const std::string& nom, TPoint pos)
{
    auto* c = new TComposant;
    c->Divers.ID = id;
    c->Champ(1).Text = nom;
    c->Champ(4).Text = "R400.cps";
    auto* p = new TPastille;
    p->Numero = 1;
    p->Pos = pos;
    p->Face = sfCuCo;
    p->FaceIdem = true;
    p->DimCu = p->DimCo = {100, 100, fRonde};
    p->DimTP = {40, 40, fRonde};
    c->LPa.Add(p);
    return c;
}

void Cliquer(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

} // namespace

TEST(Dialogue121, RapportsComparaisonEtDRC)
{
    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;
    TJournalEnregistreur jou;
    TJournalTemporaire jouT(jou);
    TProgressionEnregistreur pro;
    TProgressionTemporaire proT(pro);
    const TOptionDossier dossiers = OptionDossier;
    OptionDossier.PV_RepNet = (env.racine / "netlist").string() + "/";
    fs::create_directories(env.racine / "netlist");

    TTypon t;
    t.NomFichier = (env.racine / "essai.pv5").string();
    // A pad 49 from the edge of a track of another net.
    t.LCom.Add(Composant(1, "R1", {500, 10 + 50 + 49}));
    t.LSeg.Add(new TSegment({0, 0}, {1000, 0}, 0, 0, fCu, 20));
    TListObjet pads, segs;
    TDlg121 dlg(t, pads, segs);
    std::vector<std::string> edites;
    dlg.Editer = [&](const std::string& c) { edites.push_back(c); };
    dlg.show();
    const std::string base = (env.racine / "essai").string();
    EXPECT_EQ(dlg.L_RAP->text().toStdString(), base + ".rap");
    EXPECT_EQ(dlg.L_TRC->text().toStdString(), OptionDossier.PV_RepNet + "essai.trc");
    EXPECT_EQ(dlg.Edit_TRA->text().toStdString(), OptionDossier.PV_RepNet + "essai.tra");
    EXPECT_EQ(dlg.Edit_TRC->text().toStdString(), OptionDossier.PV_RepNet + "essai.trc");
    for (int i = 0; i < 3; ++i) {
        dlg.Onglets->setCurrentIndex(i);
        const QString d = QString(SUITE_BIN_DIR) + "/../sorties_tests/layout";
        QDir().mkpath(d);
        dlg.grab().save(d + QString("/dlg121_%1.png").arg(i));
    }

    // The report, written under the wait window and opened.
    dlg.Onglets->setCurrentIndex(0);
    Cliquer(dlg.SB1);
    EXPECT_TRUE(fs::exists(base + ".rap"));
    EXPECT_EQ(edites, std::vector<std::string>{base + ".rap"});
    EXPECT_EQ(pro.Caption, "Calculs en cours...");
    EXPECT_FALSE(pro.Visible);
    Cliquer(dlg.SB2);
    EXPECT_TRUE(fs::exists(OptionDossier.PV_RepNet + "essai.trc"));
    Cliquer(dlg.SB03);
    EXPECT_EQ(edites.back(), OptionDossier.PV_RepNet + "essai.trc");

    // The comparison with a transfer file chosen in the netlist folder.
    dlg.Onglets->setCurrentIndex(1);
    dlg.ChoisirFichier = [&](const std::string& dossier, const std::string& filtre) {
        EXPECT_EQ(dossier, OptionDossier.PV_RepNet);
        EXPECT_EQ(filtre, "Fichier transfert|*.TRA");
        return Donnees + "comparaison/schema.tra";
    };
    Cliquer(dlg.Button3);
    Cliquer(dlg.SB15);
    EXPECT_TRUE(fs::exists(base + ".cop"));
    EXPECT_EQ(edites.back(), base + ".cop");

    // The clearance check at 0.5 mm finds the pad; the lists get it.
    dlg.Onglets->setCurrentIndex(2);
    Cliquer(dlg.SpeedButton3);
    EXPECT_TRUE(dlg.ResultatDRC);
    EXPECT_EQ(pads.Count(), 1);
    EXPECT_EQ(segs.Count(), 1);
    // At 0.49 mm it does not.
    dlg.SN1->SetValeurR(0.49);
    Cliquer(dlg.SpeedButton3);
    EXPECT_FALSE(dlg.ResultatDRC);
    EXPECT_EQ(pads.Count() + segs.Count(), 0);
    // A gap that is no number: the entry says so, no check.
    dlg.SN1->E->setText("");
    jou.Lignes.clear();
    Cliquer(dlg.SpeedButton3);
    EXPECT_EQ(boite.messages.size(), 1u);
    EXPECT_TRUE(jou.Lignes.empty());
    OptionDossier = dossiers;
}

// The DRC page keeps the gap last used, as every dialog keeps its entries;
// the file entries still follow the document.
TEST(Dialogue121, LEcartDuDRCEstGardeDUneOuvertureALAutre)
{
    essai::EnvironnementTemporaire env;
    TTypon t;
    t.NomFichier = (env.racine / "un.pv5").string();
    TListObjet pads, segs;
    {
        TDlg121 dlg(t, pads, segs);
        EXPECT_EQ(dlg.SN1->GetValeurR(), 0.5);
        dlg.SN1->E->selectAll();
        QTest::keyClicks(dlg.SN1->E, "0.3");
        EXPECT_EQ(dlg.SN1->GetValeurR(), 0.3);
    }
    TTypon autre;
    autre.NomFichier = (env.racine / "deux.pv5").string();
    TDlg121 dlg(autre, pads, segs);
    EXPECT_EQ(dlg.SN1->GetValeurR(), 0.3);
    EXPECT_EQ(dlg.L_RAP->text().toStdString(), (env.racine / "deux.rap").string());
}

// The report's "Durée du calcul" is the time the report took, not the time
// of day the clock of an earlier operation (or none) would give.
TEST(Dialogue121, LaDureeDuRapportEstCelleDuCalcul)
{
    essai::EnvironnementTemporaire env;
    TJournalEnregistreur jou;
    TJournalTemporaire jouT(jou);
    TProgressionEnregistreur pro;
    TProgressionTemporaire proT(pro);
    // 12h13mn34s on some day, then 65 seconds more at each reading.
    double maintenant = 45000 + (12 * 3600 + 13 * 60 + 34) / 86400.0;
    pro.Horloge = [&] {
        const double r = maintenant;
        maintenant += 65 / 86400.0;
        return r;
    };
    TTypon t;
    t.NomFichier = (env.racine / "duree.pv5").string();
    t.LCom.Add(Composant(1, "R1", {500, 500}));
    TListObjet pads, segs;
    TDlg121 dlg(t, pads, segs);
    dlg.Editer = [](const std::string&) {};
    dlg.show();
    for (int fois = 0; fois < 2; ++fois) {
        Cliquer(dlg.SB1);
        std::ifstream f(env.racine / "duree.rap");
        std::vector<std::string> lignes;
        for (std::string l; std::getline(f, l);) lignes.push_back(l.substr(0, l.find('\r')));
        ASSERT_GT(lignes.size(), 4u);
        EXPECT_EQ(lignes[4], "Durée du calcul: 00h01mn05s") << fois;
    }
}
