// The whole-schematic changes and the export of the symbols to ".kmg" files,
// through the dialog of command 344.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>

#include "../model/ConstructionReseau.h"
#include "Support.h"
#include "foundation/Journal.h"
#include "platform/StringList.h"
#include "schematic/editor/Dial122.h"
#include "support/ComparaisonImages.h"

using namespace essai_dr;
using platform::ReponseMessage;

namespace {

class ModifierSchema : public TestFenetre {
protected:
    ModifierSchema() { DefinirJournal(&journal); }
    ~ModifierSchema() override { DefinirJournal(nullptr); }

    // Two resistors R1 and R1 (10k and 22k), a third with no name, all of
    // library name "resistance" but the second ("", its index); a wire.
    TChild& Document()
    {
        TSchema s;
        reseau::Feuilles(s, 1);
        reseau::Dipole(s, "R1", {4000, 4000}, 0, "10k")->Divers.Name = "resistance";
        reseau::Dipole(s, "R1", {8000, 4000}, 0, "22k")->Divers.Name = "";
        reseau::Dipole(s, "", {12000, 4000}, 0, "4.7k")->Divers.Name = "resistance";
        reseau::Fil(s, {2000, 2000}, {3000, 2000});
        s.FileName = (env.home / "modifier.dr5").string();
        s.EcrireFichier();
        return Ouvrir(s.FileName);
    }

    TJournalEnregistreur journal;
};

TEST_F(ModifierSchema, SansCaseRienNeChange)
{
    TChild& c = Document();
    const int r = AvecDialogue<TDlg122>(c, &TChild::MenuModifierSchema, [](TDlg122& d) { d.OKClick(); });
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_TRUE(boite.messages.empty());
    EXPECT_FALSE(c.Modifie());
}

TEST_F(ModifierSchema, LesDeuxTaillesDoublentEtLaLimiteAvertit)
{
    TChild& c = Document();
    boite.reponses = {ReponseMessage::Oui};
    AvecDialogue<TDlg122>(c, &TChild::MenuModifierSchema, [](TDlg122& d) {
        d.CB1->setChecked(true);
        d.CB2->setChecked(true);
        d.OKClick();
    });
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte,
              "Le schéma va subir les opérations demandées:\n\n - Multiplier la taille par 2\n\n\nPoursuivre  ?");
    const TFilBus& f = *c.Sch().ListF.Fil(0);
    EXPECT_EQ(f.A2.X - f.A1.X, 2000);
    EXPECT_TRUE(c.Modifie());

    // A symbol at a size that cannot double: the warning, nothing scaled;
    // the rotation still applies.
    c.Sch().ListS.Symbole(0)->Divers.Taille = 3;
    boite.reponses = {ReponseMessage::Oui, ReponseMessage::Ok};
    const TPoint a1 = f.A1;
    AvecDialogue<TDlg122>(c, &TChild::MenuModifierSchema, [](TDlg122& d) {
        d.CB1->setChecked(false);
        d.CB2->setChecked(true);
        d.CB3->setChecked(true);
        d.OKClick();
    });
    ASSERT_EQ(boite.messages.size(), 3u);
    EXPECT_EQ(boite.messages[2].texte,
              "La taille de ce schéma ne peut être modifiée:\nCertains symboles sont à leur taille limite.");
    const TFilBus& g = *c.Sch().ListF.Fil(0);
    EXPECT_EQ(std::abs(g.A2.Y - g.A1.Y), 2000) << "turned, not scaled again";
    EXPECT_NE(g.A1, a1);
}

TEST_F(ModifierSchema, ExporterLesSymboles)
{
    TChild& c = Document();
    const std::filesystem::path dossier = env.home / "symboles";
    AvecDialogue<TDlg122>(c, &TChild::MenuModifierSchema, [&](TDlg122& d) {
        d.Edit1->setText(QString::fromStdString((env.home / "absent").string()));
        d.Button1Click();
        d.grab().save(essai::DossierSortie("schematic_editor") + "/dlg122.png");
        d.reject();
    });
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte, (env.home / "absent").string() + "/: Ce dossier n'existe pas");

    std::filesystem::create_directories(dossier);
    auto exporter = [&](QRadioButton* TDlg122::*choix) {
        AvecDialogue<TDlg122>(c, &TChild::MenuModifierSchema, [&](TDlg122& d) {
            d.Edit1->setText(QString::fromStdString(dossier.string()));
            (d.*choix)->setChecked(true);
            d.Button1Click();
        });
    };
    exporter(&TDlg122::RB1);
    // The later R1 overwrote the first; the one without a name took its index.
    EXPECT_TRUE(std::filesystem::exists(dossier / "R1.kmg"));
    EXPECT_TRUE(std::filesystem::exists(dossier / "2.kmg"));
    TSymbole lu;
    lu.LireFichier((dossier / "R1.kmg").string());
    EXPECT_EQ(lu.Champ[2].Text, "22k");
    // What was written reads back to a symbol that writes the same bytes.
    for (const char* nom : {"R1.kmg", "2.kmg"}) {
        const std::string chemin = (dossier / nom).string(), ecrit = Lire(chemin);
        TSymbole relu;
        relu.LireFichier(chemin);
        relu.EcrireFichier(chemin, VersionProgramme);
        EXPECT_EQ(Lire(chemin), ecrit) << nom;
    }
    // By the value: "4.7k" gets the extension after the whole name.
    exporter(&TDlg122::RB2);
    EXPECT_TRUE(std::filesystem::exists(dossier / "4.7k.kmg"));
    // By the library name, the index when there is none.
    exporter(&TDlg122::RB3);
    EXPECT_TRUE(std::filesystem::exists(dossier / "resistance.kmg"));
    EXPECT_TRUE(std::filesystem::exists(dossier / "1.kmg"));
    EXPECT_FALSE(c.Modifie());
    bool titre = false;
    for (const auto& l : journal.Lignes)
        titre = titre || l.Texte.find("Sauvegarde des symboles") != std::string::npos;
    EXPECT_TRUE(titre);
}

TEST_F(ModifierSchema, UnFichierQuiNePeutEtreEcritEstCompte)
{
    TChild& c = Document();
    const std::filesystem::path dossier = env.home / "symboles";
    std::filesystem::create_directories(dossier / "R1.kmg"); // a folder in the way
    AvecDialogue<TDlg122>(c, &TChild::MenuModifierSchema, [&](TDlg122& d) {
        d.Edit1->setText(QString::fromStdString(dossier.string()));
        d.RB1->setChecked(true);
        d.Button1Click();
    });
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte.rfind("Impossible d'écrire le fichier " + (dossier / "R1.kmg").string(), 0), 0u)
        << boite.messages[0].texte;
    ASSERT_FALSE(journal.Lignes.empty());
    EXPECT_EQ(journal.Lignes.back().Texte, "2 fichier(s) non créé(s)");
    EXPECT_TRUE(std::filesystem::exists(dossier / "2.kmg"));
}

} // namespace
