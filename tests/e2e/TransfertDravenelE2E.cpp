// The schematic window's hand-offs with real processes: the transfer file to
// a running layout program over its socket, or to one started from the
// program folder; the simulator started with the netlist or the command file;
// and the SPICE netlist with typed simulator commands run through ngspice.
#include <QDeadlineTimer>
#include <QPlainTextEdit>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>

#include "Ngspice.h"
#include "foundation/Journal.h"
#include "foundation/OptionDossier.h"
#include "foundation/Progression.h"
#include "platform/ProgrammeCourant.h"
#include "platform/qt/CanvasQt.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/Dial132.h"
#include "schematic/editor/DialOption.h"
#include "schematic/model/Schema.h"
#include "schematic/model/VRE.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"

namespace {

std::string LireTout(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

class TransfertE2E : public ::testing::Test {
protected:
    TransfertE2E() : m_exe(platform::CheminExecutable()), m_journal(journal), m_param(ParamVRE)
    {
        platform::InstallerFabriqueBitmapQt();
        RAZOptionPerso(Option);
        Option.CIR_Editeur = false;
        RAZOptionDossier(OptionDossierDefaut, true);
        OptionDossier = OptionDossierDefaut;
        OptionDossier.DR_RepSch = env.home.string() + "/";
        OptionDossier.PV_RepNet = (env.home / "net").string() + "/";
        OptionDossier.PV_RepBak = (env.home / "bak").string();
        ParamVRE = TParamVRE{};
        prog = env.racine / "prog";
        std::filesystem::create_directories(prog);
        platform::DefinirCheminExecutable((prog / "dravenel").string());
        DefinirProgression(&progression);
    }
    ~TransfertE2E() override
    {
        fenetre.reset();
        DefinirProgression(nullptr);
        ParamVRE = m_param;
        platform::DefinirCheminExecutable(m_exe);
    }

    TChild& Ouvrir(const std::string& fixture, const std::string& nom)
    {
        const auto chemin = env.home / nom;
        std::filesystem::copy_file(SUITE_TEST_DATA "/schematic/" + fixture, chemin);
        fenetre = std::make_unique<TChild>(nullptr, false, "", chemin.string(), mcOuvrir);
        fenetre->resize(800, 600);
        fenetre->show();
        return *fenetre;
    }

    // A stand-in program of the program folder: it writes its argument count
    // and arguments, one a line, into NAME.args.
    std::filesystem::path Remplacant(const std::string& nom)
    {
        const auto p = prog / nom;
        std::ofstream(p) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.args.tmp\" && mv \"$0.args.tmp\" \"$0.args\"\n";
        ::chmod(p.c_str(), 0755);
        return p.string() + ".args";
    }

    static std::string Attendre(const std::filesystem::path& fichier)
    {
        const QDeadlineTimer limite(10000);
        while (!std::filesystem::exists(fichier) && !limite.hasExpired())
            QThread::msleep(20);
        return LireTout(fichier);
    }

    bool JournalContient(const std::string& ligne) const
    {
        for (const auto& l : journal.Lignes)
            if (l.Texte == ligne)
                return true;
        return false;
    }

    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;
    TProgressionEnregistreur progression;
    TJournalEnregistreur journal;
    std::filesystem::path prog;
    std::unique_ptr<TChild> fenetre;

private:
    std::string m_exe;
    TJournalTemporaire m_journal;
    TParamVRE m_param;
};

QString LigneSuivante(QProcess& p)
{
    while (!p.canReadLine())
        if (!p.waitForReadyRead(10000))
            return {};
    return QString::fromUtf8(p.readLine()).trimmed();
}

} // namespace

// A running layout program gets exactly one message, the transfer file's
// path; nothing is started.
TEST_F(TransfertE2E, PlavirexEnCoursRecoitLeChemin)
{
    const auto args = Remplacant("plavirex");
    QProcess plavirex;
    plavirex.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    plavirex.start(QStringLiteral(SUITE_BIN_DIR "/essai_instance"), {"PLAVIREX"});
    ASSERT_EQ(LigneSuivante(plavirex), "pret");

    TChild& c = Ouvrir("reseaux_exemple.dr5", "exemple.dr5");
    c.MenuTransfertPV(true);
    const std::string tra = OptionDossier.PV_RepNet + "exemple.tra";
    ASSERT_TRUE(std::filesystem::exists(tra));
    // The stand-in ends after the first document: one message, the path.
    EXPECT_EQ(LigneSuivante(plavirex).toStdString(), "fichier " + tra);
    ASSERT_TRUE(plavirex.waitForFinished(10000));
    EXPECT_TRUE(plavirex.readAll().isEmpty());
    EXPECT_TRUE(JournalContient("PLAVIREX est déjà activé"));
    EXPECT_TRUE(JournalContient("Envoi du nouveau fichier TRA"));
    EXPECT_FALSE(std::filesystem::exists(args)) << "no second layout program";
}

// No layout program running: the one of the program folder is started with
// the transfer file as its one argument.
TEST_F(TransfertE2E, SansPlavirexLeProgrammeDuDossierDemarre)
{
    const auto args = Remplacant("plavirex");
    TChild& c = Ouvrir("reseaux_exemple.dr5", "exemple.dr5");
    c.MenuTransfertPV(true);
    const std::string tra = OptionDossier.PV_RepNet + "exemple.tra";
    EXPECT_EQ(Attendre(args), "1\n" + tra + "\n");
    EXPECT_TRUE(JournalContient("Activation de PLAVIREX:"));
    EXPECT_TRUE(JournalContient((prog / "plavirex").string() + " \"" + tra + "\""));
    EXPECT_FALSE(JournalContient("Erreur: Exécution impossible"));
}

TEST_F(TransfertE2E, SansProgrammeExecutionImpossible)
{
    TChild& c = Ouvrir("reseaux_exemple.dr5", "exemple.dr5");
    const int affichages = journal.Affichages;
    c.MenuTransfertPV(true);
    const std::string programme = (prog / "plavirex").string();
    ASSERT_GE(journal.Lignes.size(), 5u);
    std::vector<std::string> fin;
    for (size_t i = journal.Lignes.size() - 5; i < journal.Lignes.size(); ++i)
        fin.push_back(journal.Lignes[i].Texte);
    EXPECT_EQ(fin, (std::vector<std::string>{"Erreur: Exécution impossible", "", programme + ": Fichier non trouvé",
                                             "A priori, Plavirex n'est pas installé dans le MEME dossier que Dravenel",
                                             "(c:\\varnosti\\ par défaut)"}));
    EXPECT_EQ(journal.Lignes[journal.Lignes.size() - 5].Style, fsBold);
    EXPECT_EQ(journal.Lignes[journal.Lignes.size() - 5].Couleur, 255);
    EXPECT_GT(journal.Affichages, affichages);
    EXPECT_GT(journal.AffichagesFin, 0);
}

// With the command-file option the simulator gets the ".chx" path while the
// ".cir" is written beside the document.
TEST_F(TransfertE2E, HestrunRecoitLeFichierDeCommande)
{
    const auto args = Remplacant("hestrun");
    Option.CIR_UseCHX = true;
    TChild& c = Ouvrir("reseaux_diviseur.dr5", "diviseur.dr5");
    c.MenuTransfertHestrun();
    EXPECT_EQ(Attendre(args), "1\n" + (env.home / "diviseur.chx").string() + "\n");
    EXPECT_TRUE(std::filesystem::exists(env.home / "diviseur.cir"));
    EXPECT_TRUE(JournalContient("Activation de Hestrun"));
}

// The divider's netlist through the window, with commands typed for two
// sheets: ngspice runs it and finds half the supply at the middle node.
TEST_F(TransfertE2E, NetlistSpiceAvecCommandesTapees)
{
    if (std::system("command -v ngspice > /dev/null 2>&1") != 0)
        FAIL() << "ngspice manque (scripts/packages.txt l'installe)";
    Option.CIR_ForHestrun = false;
    TChild& c = Ouvrir("reseaux_diviseur.dr5", "diviseur.dr5");
    c.Sch().InsererUnFolio(1, "Deux");
    const std::pair<int, const char*> commandes[] = {{0, ".options temp=30"}, {1, ".options tnom=30"}};
    for (const auto& [folio, texte] : commandes) {
        c.ChangerFolio(folio);
        c.ExecuterDialogue = [t = texte](QDialog& d) {
            auto& dlg = dynamic_cast<TDlg132&>(d);
            dlg.show();
            dlg.Memo->setPlainText(QString::fromUtf8(t));
            dlg.OKClick();
            return dlg.result();
        };
        c.MenuCommandHestrun();
    }
    c.ChangerFolio(0);
    c.MenuCreerCIR();
    const std::string cir = (env.home / "diviseur.cir").string();
    std::string lignes;
    for (const auto& l : journal.Lignes)
        lignes += l.Texte + "\n";
    ASSERT_TRUE(std::filesystem::exists(cir)) << lignes;
    const std::string texte = LireTout(cir);
    EXPECT_NE(texte.find("* Commande Hestrun\r\n.options temp=30\r\n.options tnom=30\r\n.end"), std::string::npos)
        << texte;
    const Simulation r = LancerNgspice(cir);
    ASSERT_EQ(r.code, 0) << r.sortie;
    ASSERT_TRUE(r.tensions.contains("mid")) << r.sortie;
    EXPECT_NEAR(r.tensions.at("mid"), 2.5, 1e-6);
}
