// The suite's real programs started twice, under Xvfb with openbox: a second
// start hands its document to the running copy of its own display, which opens
// it; a running copy that does not answer (stopped) is said to be so instead of
// a long silent wait; what the command line names but cannot be opened gets
// the program's message; a session manager's SIGTERM then SIGHUP leave the
// question about a modified document on the screen. Skipped when Xvfb or
// openbox cannot be started here.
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
