// The suite's real programs started twice, under Xvfb with openbox: a second
// start hands its document to the running copy of its own display, which opens
// it; a running copy that does not answer (stopped) is said to be so instead of
// a long silent wait; what the command line names but cannot be opened gets
// the program's message; a session manager's SIGTERM then SIGHUP leave the
// question about a modified document on the screen; a netlist handed over for
// a board that is open is imported into its window, and a board cut short
// stays without a name after its update; the schematic program's transfer
// for a board already saved updates that board. Skipped when Xvfb or openbox
// cannot be started here.
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <set>

#include "BureauXvfb.h"
#include "foundation/Associations.h"
#include "foundation/Journal.h"
#include "foundation/OptionDossier.h"
#include "layout/model/Composant.h"
#include "layout/model/ImportNetlist.h"
#include "layout/model/Segment.h"
#include "layout/model/TexteT.h"
#include "schematic/model/Schema.h"
#include "schematic/model/VRE.h"
#include "layout/model/Typon.h"
#include "support/EnvironnementTemporaire.h"

namespace fs = std::filesystem;

namespace second_demarrage {

struct Programme {
    const char* nom;
    const char* titre;
    const char* extension;
    const char* document; // a fixture of its kind
};

const Programme Programmes[] = {
    {"plavirex", "PLAVIREX", "pv5", "layout/carte_essai.pv5"},
    {"dravenel", "DRAVENEL", "dr5", "schematic/vre_exemple.dr5"},
    {"kolmerig", "KOLMERIG", "kmg", "symbol/Essai/croix.kmg"},
    {"riroreraz", "RIRORERAZ", "cps", "footprint/essai.cps"},
};

QString Executable(const Programme& prg)
{
    const fs::path exe = fs::path(SUITE_BIN_DIR) / prg.nom;
    // No association question at the start.
    AssocierExtension(prg.extension, fs::canonical(exe).string());
    return QString::fromStdString(exe.string());
}

// The program's frame on that desktop: its managed window owned by none, 0 when none.
unsigned long AttendreCadre(const essai::TBureauXvfb& x, const Programme& prg)
{
    unsigned long id = 0;
    essai::AttendreQue([&] { return (id = x.Cadre(prg.titre)) != 0; }, 20000);
    return id;
}

// A managed window other than those given, 0 when none.
unsigned long AutreFenetre(const essai::TBureauXvfb& x, const std::set<unsigned long>& connues)
{
    for (unsigned long id : x.Pile())
        if (!connues.count(id))
            return id;
    return 0;
}

// The frame names the document shown in it: "TITLE - [name]".
bool MontreLeDocument(const essai::TBureauXvfb& x, unsigned long cadre, const std::string& nom, int ms = 15000)
{
    return essai::AttendreQue([&] { return x.Titre(cadre).find("[" + nom + "]") != std::string::npos; }, ms);
}

fs::path Copie(const essai::EnvironnementTemporaire& env, const Programme& prg, const std::string& nom)
{
    const fs::path p = env.home / "documents" / nom;
    fs::create_directories(p.parent_path());
    fs::copy_file(fs::path(SUITE_TEST_DATA) / prg.document, p, fs::copy_options::overwrite_existing);
    return p;
}

bool Terminer(QProcess* p)
{
    p->terminate();
    return p->waitForFinished(10000);
}

const std::string FixturesImport = std::string(SUITE_TEST_DATA) + "/layout/import/";

// The suite's folders for the layout program started in this home: boards in
// typon/, netlists in net/, backup copies in bak/, the import fixtures'
// footprints.
struct DossiersImport {
    fs::path typon, net, bak;
};

DossiersImport PreparerDossiersImport(const essai::EnvironnementTemporaire& env)
{
    const DossiersImport d{env.home / "typon", env.home / "net", env.home / "bak"};
    for (const fs::path& p : {d.typon, d.net, d.bak})
        fs::create_directories(p);
    essai::EcrireTout(env.home / ".config" / "caopvdr" / "aacaopvdr.ini",
                      "[Dossier_CAO]\ntypon=" + d.typon.string() + "/\nnetlist=" + d.net.string()
                          + "/\nriroreraz1=" + FixturesImport + "riroreraz1/\nriroreraz2=" + FixturesImport
                          + "riroreraz2/\npv-sauvegarde=" + d.bak.string() + "/\n");
    return d;
}

// The netlist `nom` in net/, as a transfer file and as a Calay pair whose
// packages are the footprints' own names (no correspondence file to give).
void NetlistsImport(const DossiersImport& d, const std::string& nom)
{
    fs::copy_file(FixturesImport + "essai.tra", d.net / (nom + ".tra"), fs::copy_options::overwrite_existing);
    fs::copy_file(FixturesImport + "essai.net", d.net / (nom + ".net"), fs::copy_options::overwrite_existing);
    std::string cmp = essai::LireTout(FixturesImport + "essai.cmp");
    for (const auto& [boitier, empreinte] : {std::pair<std::string, std::string>{"\tDIL14", "\tDIP14"}, {"\tRES", "\tR400"}})
        cmp.replace(cmp.find(boitier), boitier.size(), empreinte);
    essai::EcrireTout(d.net / (nom + ".cmp"), cmp);
}

// The board typon/`nom`.pv5 as the transfer file made it, its R1 changed to
// 1k since: an import updates it back to 10k. Empty when it could not be made.
std::string CarteImportee(const DossiersImport& d, const std::string& nom)
{
    const TOptionDossier dossiers = OptionDossier;
    OptionDossier.PV_RepEmp1 = FixturesImport + "riroreraz1";
    OptionDossier.PV_RepEmp2 = FixturesImport + "riroreraz2";
    TJournalEnregistreur journal;
    TJournalTemporaire journalT{journal};
    TTypon t;
    TImportNetlist imp;
    imp.Zoduv = &t;
    imp.Format = 1;
    imp.Fichier1 = (d.net / (nom + ".tra")).string();
    const bool importe = imp.Importer();
    OptionDossier = dossiers;
    TComposant* r1 = t.LCom.ChercherNom("R1");
    if (!importe || !r1)
        return {};
    r1->Champ(2).Text = "1k";
    t.NomFichier = (d.typon / (nom + ".pv5")).string();
    t.EcrireFichier();
    return t.NomFichier;
}

// The value of R1 in the board's file now, empty when it cannot be read.
std::string ValeurR1(const std::string& carte)
{
    try {
        const std::unique_ptr<TTypon> t = TTypon::Ouvrir(carte);
        const TComposant* r1 = t ? t->LCom.ChercherNom("R1") : nullptr;
        return r1 ? r1->Champ(2).Text : std::string();
    } catch (const std::exception&) {
        return {};
    }
}

// The import dialog on the handed-over file `nom` comes up and is answered
// with its default button, "Importer"; true once it is gone.
bool Importer(const essai::TBureauXvfb& x, const std::string& nom)
{
    const std::string titre = "PLAVIREX / Importer une netlist / " + nom;
    const unsigned long dialogue = x.AttendreFenetre(titre);
    if (!dialogue)
        return false;
    x.Activer(dialogue);
    QThread::msleep(300);
    x.Touches({"Return"});
    return essai::AttendreQue([&] { return x.Fenetre(titre) == 0; }, 20000);
}

} // namespace second_demarrage

namespace sd = second_demarrage;

// Each program: the file given to a second start opens in the running copy,
// and the second start ends without a window of its own.
TEST(E2ESecondDemarrage, LeFichierDUnSecondDemarrageSOuvreDansLaCopieEnCours)
{
    essai::EnvironnementTemporaire env;
    essai::TBureauXvfb x;
    if (const std::string raison = x.Demarrer(env.racine / "pixels"); !raison.empty())
        GTEST_SKIP() << raison;
    for (const sd::Programme& prg : sd::Programmes) {
        SCOPED_TRACE(prg.nom);
        const QString exe = sd::Executable(prg);
        const fs::path doc = sd::Copie(env, prg, std::string("remis.") + prg.extension);
        QProcess* premier = x.Lancer(exe, {});
        const unsigned long cadre = sd::AttendreCadre(x, prg);
        ASSERT_NE(cadre, 0u) << "no frame";
        QThread::msleep(500);

        QElapsedTimer duree;
        duree.start();
        QProcess* second = x.Lancer(exe, {QString::fromStdString(doc.string())});
        ASSERT_TRUE(second->waitForFinished(10000)) << "the second start stayed";
        EXPECT_EQ(second->exitCode(), 0);
        EXPECT_LT(duree.elapsed(), 5000);
        EXPECT_TRUE(sd::MontreLeDocument(x, cadre, doc.filename().string())) << x.Titre(cadre);
        EXPECT_FALSE(premier->waitForFinished(200));
        for (unsigned long id : x.Pile())
            EXPECT_TRUE(id == cadre || x.Proprietaire(id) == cadre) << "a window of the second start: " << x.Titre(id);
        ASSERT_TRUE(sd::Terminer(premier));
        EXPECT_TRUE(essai::AttendreQue([&] { return x.Pile().empty(); }, 5000));
    }
}

// A running copy that does not answer (stopped): the second start says so
// within seconds and ends; the copy, woken up, does not open later what the
// second start said was not opened, and serves the next start.
TEST(E2ESecondDemarrage, UneCopieArreteeNeFaitPasAttendreEnSilence)
{
    essai::EnvironnementTemporaire env;
    essai::TBureauXvfb x;
    if (const std::string raison = x.Demarrer(env.racine / "pixels"); !raison.empty())
        GTEST_SKIP() << raison;
    const sd::Programme& prg = sd::Programmes[1];
    const QString exe = sd::Executable(prg);
    const fs::path doc = sd::Copie(env, prg, "pendant.dr5");
    QProcess* premier = x.Lancer(exe, {});
    const unsigned long cadre = sd::AttendreCadre(x, prg);
    ASSERT_NE(cadre, 0u);
    QThread::msleep(500);
    const pid_t pid = static_cast<pid_t>(premier->processId());
    ::kill(pid, SIGSTOP);

    QElapsedTimer duree;
    duree.start();
    QProcess* second = x.Lancer(exe, {QString::fromStdString(doc.string())});
    unsigned long boite = 0;
    const bool vue = essai::AttendreQue([&] { return (boite = sd::AutreFenetre(x, {cadre})) != 0; }, 12000);
    const qint64 attente = duree.elapsed();
    ::kill(pid, SIGCONT);
    ASSERT_TRUE(vue) << "no message from the second start";
    EXPECT_LT(attente, 8000);
    EXPECT_FALSE(second->waitForFinished(200)) << "the message waits for the user";
    x.Activer(boite);
    QThread::msleep(300);
    x.Touches({"Return"});
    ASSERT_TRUE(second->waitForFinished(5000));

    // Woken up, the copy runs on and opens nothing of it.
    QThread::msleep(1500);
    EXPECT_FALSE(premier->waitForFinished(200));
    EXPECT_EQ(x.Titre(cadre).find("pendant"), std::string::npos) << x.Titre(cadre);
    QProcess* troisieme = x.Lancer(exe, {QString::fromStdString(doc.string())});
    ASSERT_TRUE(troisieme->waitForFinished(10000));
    EXPECT_TRUE(sd::MontreLeDocument(x, cadre, "pendant.dr5")) << x.Titre(cadre);
    ASSERT_TRUE(sd::Terminer(premier));
}

// Two X displays of one user (a remote desktop beside the local one): each
// start stays on its own display with its own document.
TEST(E2ESecondDemarrage, DeuxEcransUneCopieChacun)
{
    essai::EnvironnementTemporaire env;
    essai::TBureauXvfb a;
    if (const std::string raison = a.Demarrer(env.racine / "pixelsA"); !raison.empty())
        GTEST_SKIP() << raison;
    // The second server takes the next free display number.
    essai::TBureauXvfb b;
    if (const std::string raison = b.Demarrer(env.racine / "pixelsB"); !raison.empty())
        GTEST_SKIP() << raison;
    ASSERT_NE(a.ecran, b.ecran);
    const sd::Programme& prg = sd::Programmes[0];
    const QString exe = sd::Executable(prg);
    const fs::path carteA = sd::Copie(env, prg, "carte_a.pv5"), carteB = sd::Copie(env, prg, "carte_b.pv5");
    QProcess* surA = a.Lancer(exe, {QString::fromStdString(carteA.string())});
    const unsigned long cadreA = sd::AttendreCadre(a, prg);
    ASSERT_NE(cadreA, 0u);
    ASSERT_TRUE(sd::MontreLeDocument(a, cadreA, "carte_a.pv5"));

    QProcess* surB = b.Lancer(exe, {QString::fromStdString(carteB.string())});
    const unsigned long cadreB = sd::AttendreCadre(b, prg);
    ASSERT_NE(cadreB, 0u) << "display B shows nothing";
    EXPECT_TRUE(sd::MontreLeDocument(b, cadreB, "carte_b.pv5")) << b.Titre(cadreB);
    EXPECT_FALSE(surB->waitForFinished(200));
    QThread::msleep(500);
    EXPECT_EQ(a.Titre(cadreA).find("carte_b"), std::string::npos) << "handed to the copy of display A";

    // A second start on B goes to B's copy.
    const fs::path autre = sd::Copie(env, prg, "carte_c.pv5");
    QProcess* secondB = b.Lancer(exe, {QString::fromStdString(autre.string())});
    ASSERT_TRUE(secondB->waitForFinished(10000));
    EXPECT_TRUE(sd::MontreLeDocument(b, cadreB, "carte_c.pv5")) << b.Titre(cadreB);
    EXPECT_EQ(a.Titre(cadreA).find("carte_c"), std::string::npos);
    EXPECT_TRUE(sd::Terminer(surB));
    EXPECT_TRUE(sd::Terminer(surA));
}

// What the command line names but the program cannot open gets its message.
TEST(E2ESecondDemarrage, UnFichierImpossibleAOuvrirEstSignale)
{
    essai::EnvironnementTemporaire env;
    essai::TBureauXvfb x;
    if (const std::string raison = x.Demarrer(env.racine / "pixels"); !raison.empty())
        GTEST_SKIP() << raison;
    fs::create_directories(env.home / "dossier.dr5");
    struct Cas {
        const sd::Programme& prg;
        std::string parametre;
    };
    const fs::path majuscules = sd::Copie(env, sd::Programmes[0], "MAJ.PV5");
    for (const Cas& c : {Cas{sd::Programmes[0], (env.home / "absent.pv5").string()}, Cas{sd::Programmes[0], majuscules.string()},
                         Cas{sd::Programmes[1], (env.home / "dossier.dr5").string()},
                         Cas{sd::Programmes[2], (env.home / "absent.kmg").string()},
                         Cas{sd::Programmes[3], (env.home / "absent.cps").string()}}) {
        SCOPED_TRACE(c.parametre);
        QProcess* p = x.Lancer(sd::Executable(c.prg), {QString::fromStdString(c.parametre)});
        const unsigned long cadre = sd::AttendreCadre(x, c.prg);
        ASSERT_NE(cadre, 0u);
        unsigned long boite = 0;
        ASSERT_TRUE(essai::AttendreQue([&] { return (boite = sd::AutreFenetre(x, {cadre})) != 0; }, 15000))
            << "no message";
        EXPECT_EQ(x.Proprietaire(boite), cadre);
        x.Activer(boite);
        QThread::msleep(300);
        x.Touches({"Return"});
        EXPECT_TRUE(essai::AttendreQue([&] { return sd::AutreFenetre(x, {cadre}) == 0; }, 5000));
        EXPECT_FALSE(p->waitForFinished(200));

        // The same given to a second start is said by that start.
        QProcess* second = x.Lancer(sd::Executable(c.prg), {QString::fromStdString(c.parametre)});
        ASSERT_TRUE(essai::AttendreQue([&] { return (boite = sd::AutreFenetre(x, {cadre})) != 0; }, 15000))
            << "no message from the second start";
        x.Activer(boite);
        QThread::msleep(300);
        x.Touches({"Return"});
        ASSERT_TRUE(second->waitForFinished(10000));
        ASSERT_TRUE(sd::Terminer(p));
        EXPECT_TRUE(essai::AttendreQue([&] { return x.Pile().empty(); }, 5000));
    }
}

// A session manager ends the session with SIGTERM then SIGHUP back to back:
// the modified document's question stays for the user. A request repeated
// later, while the question waits, still ends the program, the file untouched.
TEST(E2ESecondDemarrage, SigtermPuisSighupLaissentLaQuestion)
{
    essai::EnvironnementTemporaire env;
    essai::TBureauXvfb x;
    if (const std::string raison = x.Demarrer(env.racine / "pixels"); !raison.empty())
        GTEST_SKIP() << raison;
    const sd::Programme& prg = sd::Programmes[0];
    const fs::path doc = sd::Copie(env, prg, "modifiee.pv5");
    const std::string avant = essai::LireTout(doc);
    QProcess* p = x.Lancer(sd::Executable(prg), {QString::fromStdString(doc.string())});
    const unsigned long cadre = sd::AttendreCadre(x, prg);
    ASSERT_NE(cadre, 0u);
    ASSERT_TRUE(sd::MontreLeDocument(x, cadre, "modifiee.pv5"));
    QThread::msleep(500);
    ASSERT_TRUE(x.ModifierCarte(cadre)) << "the layout was not modified";
    QThread::msleep(300);

    const pid_t pid = static_cast<pid_t>(p->processId());
    ::kill(pid, SIGTERM);
    ::kill(pid, SIGHUP);
    unsigned long question = 0;
    ASSERT_TRUE(essai::AttendreQue([&] { return (question = sd::AutreFenetre(x, {cadre})) != 0; }, 10000))
        << "no question about the modified layout";
    QThread::msleep(1000);
    EXPECT_FALSE(p->waitForFinished(200)) << "the changes were dropped without the question";
    EXPECT_EQ(sd::AutreFenetre(x, {cadre}), question);

    QThread::msleep(1500);
    ::kill(pid, SIGTERM);
    ASSERT_TRUE(p->waitForFinished(5000)) << "a request repeated later no longer ends the program";
    EXPECT_EQ(p->exitCode(), 0);
    EXPECT_EQ(essai::LireTout(doc), avant);
}

// A netlist or a transfer file handed by a second start (as the schematic
// program's transfer does) while a window holds the board of its name: the
// import updates that window, which Ctrl+S saves; once it is closed no other
// window is left on the board.
TEST(E2ESecondDemarrage, UnImportSurUneCarteOuverteGardeUneFenetre)
{
    essai::EnvironnementTemporaire env;
    essai::TBureauXvfb x;
    if (const std::string raison = x.Demarrer(env.racine / "pixels"); !raison.empty())
        GTEST_SKIP() << raison;
    const sd::Programme& prg = sd::Programmes[0];
    const QString exe = sd::Executable(prg);
    const sd::DossiersImport d = sd::PreparerDossiersImport(env);
    for (const std::string recu : {"essai.net", "essai.tra"}) {
        SCOPED_TRACE(recu);
        // A first start each time: the frame left empty offers no recent
        // file under the last one's name.
        fs::remove(env.home / ".config" / "caopvdr" / "plavirex_option.ini");
        sd::NetlistsImport(d, "essai");
        const std::string carte = sd::CarteImportee(d, "essai");
        ASSERT_FALSE(carte.empty());
        ASSERT_EQ(sd::ValeurR1(carte), "1k");
        QProcess* p = x.Lancer(exe, {QString::fromStdString(carte)});
        const unsigned long cadre = sd::AttendreCadre(x, prg);
        ASSERT_NE(cadre, 0u) << "no frame";
        ASSERT_TRUE(sd::MontreLeDocument(x, cadre, "essai.pv5")) << x.Titre(cadre);
        QThread::msleep(500);

        QProcess* second = x.Lancer(exe, {QString::fromStdString((d.net / recu).string())});
        ASSERT_TRUE(sd::Importer(x, recu)) << "the import dialog did not come and go";
        EXPECT_TRUE(second->waitForFinished(10000));
        x.Activer(cadre);
        QThread::msleep(500);
        x.Touches({"ctrl+s"});
        EXPECT_TRUE(essai::AttendreQue([&] { return sd::ValeurR1(carte) == "10k"; }, 10000))
            << "the update is not in the board's file";
        EXPECT_TRUE(sd::MontreLeDocument(x, cadre, "essai.pv5")) << x.Titre(cadre);
        // "Fichier" > "Fermer": the frame is left without a document.
        x.Touches({"alt+f", "f"});
        EXPECT_TRUE(essai::AttendreQue([&] { return x.Titre(cadre) == prg.titre; }, 5000))
            << "a second window on the board: " << x.Titre(cadre);
        EXPECT_EQ(sd::ValeurR1(carte), "10k");
        ASSERT_TRUE(sd::Terminer(p));
        EXPECT_TRUE(essai::AttendreQue([&] { return x.Pile().empty(); }, 5000));
    }
}

// A board cut short, updated from a netlist handed by a second start: its
// warning said that saving it would ask for a name, and after a change Ctrl+S
// does ask; cancelled, the cut file stays as it was and gets no copy.
TEST(E2ESecondDemarrage, UneCarteCoupeeActualiseeDemandeUnNom)
{
    essai::EnvironnementTemporaire env;
    essai::TBureauXvfb x;
    if (const std::string raison = x.Demarrer(env.racine / "pixels"); !raison.empty())
        GTEST_SKIP() << raison;
    const sd::Programme& prg = sd::Programmes[0];
    const QString exe = sd::Executable(prg);
    const sd::DossiersImport d = sd::PreparerDossiersImport(env);
    sd::NetlistsImport(d, "montage");
    const std::string carte = sd::CarteImportee(d, "montage");
    ASSERT_FALSE(carte.empty());
    std::string coupe = essai::LireTout(carte);
    // Cut before its last line, the document's "#FIN".
    coupe.resize(coupe.rfind("\xA4#FIN\xA4"));
    essai::EcrireTout(carte, coupe);
    auto copies = [&] {
        std::vector<std::string> r;
        for (const fs::path& dossier : {d.typon, d.bak})
            for (const auto& e : fs::directory_iterator(dossier))
                if (e.path().filename() != "montage.pv5")
                    r.push_back(e.path().filename().string());
        return r;
    };

    QProcess* p = x.Lancer(exe, {});
    const unsigned long cadre = sd::AttendreCadre(x, prg);
    ASSERT_NE(cadre, 0u) << "no frame";
    QThread::msleep(500);
    QProcess* second = x.Lancer(exe, {QString::fromStdString((d.net / "montage.net").string())});
    // The warning about the cut file comes first.
    unsigned long avertissement = 0;
    ASSERT_TRUE(essai::AttendreQue([&] { return (avertissement = sd::AutreFenetre(x, {cadre})) != 0; }, 15000))
        << "no warning";
    EXPECT_EQ(x.Titre(avertissement).find("Importer"), std::string::npos) << x.Titre(avertissement);
    x.Activer(avertissement);
    QThread::msleep(300);
    x.Touches({"Return"});
    ASSERT_TRUE(sd::Importer(x, "montage.net")) << "the import dialog did not come and go";
    EXPECT_TRUE(second->waitForFinished(10000));
    ASSERT_TRUE(sd::MontreLeDocument(x, cadre, "montage.pv5")) << x.Titre(cadre);
    QThread::msleep(500);
    const std::vector<unsigned long> pile = x.Pile();
    const std::set<unsigned long> avant(pile.begin(), pile.end());
    ASSERT_TRUE(x.ModifierCarte(cadre)) << "the layout was not modified";
    x.Touches({"ctrl+s"});
    unsigned long nom = 0;
    EXPECT_TRUE(essai::AttendreQue([&] { return (nom = sd::AutreFenetre(x, avant)) != 0; }, 10000))
        << "Ctrl+S asked no name";
    QThread::msleep(500);
    EXPECT_TRUE(essai::LireTout(carte) == coupe) << "the cut file was written over";
    EXPECT_TRUE(copies().empty()) << copies().front();
    if (nom) {
        x.Activer(nom);
        QThread::msleep(300);
        x.Touches({"Escape"});
        EXPECT_TRUE(essai::AttendreQue([&] { return sd::AutreFenetre(x, avant) == 0; }, 5000));
    }
    QThread::msleep(500);
    EXPECT_TRUE(essai::LireTout(carte) == coupe) << "the cut file was written over";
    EXPECT_TRUE(copies().empty()) << copies().front();
    // The window keeps its change: the end asks about it, and is not waited for here.
    p->kill();
    p->waitForFinished(5000);
}

// The board typon/montage.pv5 saved and closed, routed and with a text on it;
// then a second "Transfert vers Plavirex" from the schematic program, which
// starts the layout program on the transfer file: the import updates that
// board, and Ctrl+S pressed right after it writes the update under its name,
// its track and text kept.
TEST(E2ETransfertPlavirex, UnSecondTransfertActualiseLaCarteSauvee)
{
    essai::EnvironnementTemporaire env;
    essai::TBureauXvfb x;
    if (const std::string raison = x.Demarrer(env.racine / "pixels"); !raison.empty())
        GTEST_SKIP() << raison;
    const sd::Programme& plavirex = sd::Programmes[0];
    const sd::Programme& dravenel = sd::Programmes[1];
    sd::Executable(plavirex);
    const sd::DossiersImport d = sd::PreparerDossiersImport(env);
    // The schematic of the transfer fixture, its footprints those of the
    // import fixtures' folders (DIP14 for DIL14, r0805 as it is).
    const auto remplacer = [](std::string texte) {
        for (size_t p = texte.find("DIL14"); p != std::string::npos; p = texte.find("DIL14", p))
            texte.replace(p, 5, "DIP14");
        return texte;
    };
    const fs::path schema = env.home / "dr-schema" / "montage.dr5";
    essai::EcrireTout(schema, remplacer(essai::LireTout(fs::path(SUITE_TEST_DATA) / "schematic" / "reseaux_exemple.dr5")));
    // The first transfer's board, R1 changed to 1k since, routed and titled.
    {
        const TParamVRE parametres = ParamVRE;
        ParamVRE = TParamVRE{};
        TJournalEnregistreur journal;
        const TJournalTemporaire journalT{journal};
        TSchema s;
        s.FileName = schema.string();
        s.LireFichier();
        ASSERT_TRUE(s.CreerTRA((d.net / "montage.tra").string()));
        ParamVRE = parametres;
    }
    const std::string carte = sd::CarteImportee(d, "montage");
    ASSERT_FALSE(carte.empty());
    {
        const std::unique_ptr<TTypon> t = TTypon::Ouvrir(carte);
        t->LSeg.Add(new TSegment({2540, 2540}, {7620, 2540}, 0, 0, fCu, 60));
        auto* texte = new TTexteT();
        texte->Pos = {2540, 5080};
        texte->Text = "MONTAGE";
        texte->Police.Haut = 300;
        t->LTexte.Add(texte);
        t->EcrireFichier();
    }
    const auto lue = [&carte](int& pistes, bool& texte) {
        pistes = -1;
        texte = false;
        try {
            const std::unique_ptr<TTypon> t = TTypon::Ouvrir(carte);
            pistes = t->LSeg.Count();
            for (int i = 0; i < t->LTexte.Count(); ++i)
                if (const auto* tt = dynamic_cast<const TTexteT*>(t->LTexte.Items(i)); tt && tt->Text == "MONTAGE")
                    texte = true;
        } catch (const std::exception&) {
        }
    };
    ASSERT_EQ(sd::ValeurR1(carte), "1k");

    QProcess* schematique = x.Lancer(sd::Executable(dravenel), {QString::fromStdString(schema.string())});
    const unsigned long cadreDr = sd::AttendreCadre(x, dravenel);
    ASSERT_NE(cadreDr, 0u) << "no schematic frame";
    ASSERT_TRUE(sd::MontreLeDocument(x, cadreDr, "montage.dr5")) << x.Titre(cadreDr);
    QThread::msleep(1000);
    // "Transfert" > "Transfert vers Plavirex", the eighth item.
    x.Activer(cadreDr);
    QThread::msleep(300);
    x.Touches({"alt+t", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Return"});

    // The layout program started on the transfer file: its import dialog.
    const std::string titre = "PLAVIREX / Importer une netlist / montage.tra";
    const unsigned long dialogue = x.AttendreFenetre(titre, 30000);
    ASSERT_NE(dialogue, 0u) << "no import dialog";
    const unsigned long cadrePv = sd::AttendreCadre(x, plavirex);
    ASSERT_NE(cadrePv, 0u) << "no layout frame";
    const std::string pid = x.Propriete(cadrePv, "_NET_WM_PID");
    const pid_t programme = pid.find('=') == std::string::npos ? 0 : std::atoi(pid.c_str() + pid.find('=') + 1);
    ASSERT_GT(programme, 0) << pid;
    QThread::msleep(1000);
    const QString sorties = QString(SUITE_BIN_DIR) + "/../sorties_tests/transfert";
    QDir().mkpath(sorties);
    x.Ecran().save(sorties + "/dialogue_import.png");
    ASSERT_TRUE(sd::Importer(x, "montage.tra")) << "the import dialog did not come and go";
    EXPECT_TRUE(sd::MontreLeDocument(x, cadrePv, "montage.pv5")) << x.Titre(cadrePv);
    EXPECT_EQ(sd::ValeurR1(carte), "1k") << "the import is the window's, not yet the file's";

    x.Activer(cadrePv);
    QThread::msleep(500);
    const std::vector<unsigned long> pile = x.Pile();
    const std::set<unsigned long> avant(pile.begin(), pile.end());
    // No change of the user's: the update alone is what the window holds.
    x.Touches({"ctrl+s"});
    EXPECT_TRUE(essai::AttendreQue([&] { return sd::ValeurR1(carte) == "10k"; }, 10000))
        << "the update is not in the board's file";
    EXPECT_EQ(sd::AutreFenetre(x, avant), 0u) << "a question: " << x.Titre(sd::AutreFenetre(x, avant));
    int pistes = 0;
    bool texte = false;
    lue(pistes, texte);
    EXPECT_EQ(pistes, 1) << "the routed track was lost";
    EXPECT_TRUE(texte) << "the text was lost";
    x.Ecran().save(sorties + "/carte_actualisee.png");

    ::kill(programme, SIGKILL);
    schematique->kill();
    schematique->waitForFinished(5000);
}
