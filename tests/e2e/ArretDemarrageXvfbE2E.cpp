// A stop request (SIGTERM, the session ending) while the start-up document's
// read shows a message box ends the program: no window and no process left, so
// that a new start shows its own frame instead of handing over to a copy that
// has none. Under Xvfb with openbox; skipped when they cannot be started here.
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

#include "BureauXvfb.h"
#include "foundation/Associations.h"
#include "support/EnvironnementTemporaire.h"

namespace fs = std::filesystem;

namespace {

struct DocumentCoupe {
    const char* nom;
    const char* extension;
    const char* document; // a fixture, cut short so that its read shows a message box
    size_t garde;         // the bytes kept; 0: all but the last line, the end mark
};

// A managed window other than the frame: the box the read shows.
unsigned long AutreFenetre(const essai::TBureauXvfb& x, unsigned long cadre)
{
    for (unsigned long id : x.Pile())
        if (id != cadre)
            return id;
    return 0;
}

// The frame: a managed window owned by none. Its title may name the last
// document instead of the program.
unsigned long Cadre(const essai::TBureauXvfb& x)
{
    for (unsigned long id : x.Pile())
        if (x.Proprietaire(id) == 0)
            return id;
    return 0;
}

} // namespace

TEST(E2EDemarrage, UnArretPendantUneBoiteDuDocumentDeDemarrageFinitLeProgramme)
{
    essai::EnvironnementTemporaire env;
    essai::TBureauXvfb x;
    if (const std::string raison = x.Demarrer(env.racine / "pixels"); !raison.empty())
        GTEST_SKIP() << raison;

    for (const DocumentCoupe& prg : {DocumentCoupe{"kolmerig", "kmg", "symbol/Essai/croix.kmg", 0},
                                     DocumentCoupe{"kolmerig", "kmg", "symbol/Essai/croix.kmg", 500},
                                     DocumentCoupe{"riroreraz", "cps", "footprint/essai.cps", 500},
                                     DocumentCoupe{"dravenel", "dr5", "schematic/vre_exemple.dr5", 0},
                                     DocumentCoupe{"plavirex", "pv5", "layout/carte_essai.pv5", 0}}) {
        SCOPED_TRACE(prg.nom);
        const fs::path exe = fs::path(SUITE_BIN_DIR) / prg.nom;
        ASSERT_TRUE(fs::exists(exe));
        // No association question at the start.
        AssocierExtension(prg.extension, fs::canonical(exe).string());
        const std::string entier = essai::LireTout(fs::path(SUITE_TEST_DATA) / prg.document);
        // Without its end mark it reads as incomplete; cut elsewhere it fails to read.
        const size_t garde = prg.garde ? prg.garde : entier.rfind('\n', entier.size() - 2) + 1;
        ASSERT_LT(garde, entier.size());
        const fs::path coupe = env.home / (std::string("coupe.") + prg.extension);
        essai::EcrireTout(coupe, entier.substr(0, garde));

        SCOPED_TRACE(garde);
        QProcess* p = x.Lancer(QString::fromStdString(exe.string()), {QString::fromStdString(coupe.string())});
        unsigned long cadre = 0, boite = 0;
        ASSERT_TRUE(essai::AttendreQue([&] { return (cadre = Cadre(x)) != 0; }, 20000)) << "no frame";
        ASSERT_TRUE(essai::AttendreQue([&] { return (boite = AutreFenetre(x, cadre)) != 0; }, 20000))
            << "no message box about the cut document";
        QThread::msleep(300);

        p->terminate();
        ASSERT_TRUE(p->waitForFinished(5000)) << "still running after the stop request";
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0);
        EXPECT_TRUE(essai::AttendreQue([&] { return x.Pile().empty(); }, 5000)) << "a window stayed";

        // A new start is not handed to a copy without a frame: it shows its own.
        QProcess* second = x.Lancer(QString::fromStdString(exe.string()), {});
        ASSERT_TRUE(second->waitForStarted(5000));
        EXPECT_TRUE(essai::AttendreQue([&] { return Cadre(x) != 0; }, 20000)) << "the second start shows no frame";
        EXPECT_EQ(second->state(), QProcess::Running);
        second->terminate();
        EXPECT_TRUE(second->waitForFinished(10000));
        EXPECT_TRUE(essai::AttendreQue([&] { return x.Pile().empty(); }, 5000));
    }
}

// Later, with the frame running: a stop request while a modal box waits (the
// open dialog of Ctrl+O) closes the box as cancelled and ends the program.
TEST(E2EDemarrage, UnArretPendantUneBoiteModaleFinitLeProgramme)
{
    essai::EnvironnementTemporaire env;
    essai::TBureauXvfb x;
    if (const std::string raison = x.Demarrer(env.racine / "pixels"); !raison.empty())
        GTEST_SKIP() << raison;

    struct Cas {
        const char* nom;
        const char* extension;
        int signal;
    };
    for (const Cas& prg : {Cas{"dravenel", "dr5", SIGTERM}, Cas{"kolmerig", "kmg", SIGHUP},
                           Cas{"plavirex", "pv5", SIGINT}, Cas{"riroreraz", "cps", SIGTERM}}) {
        SCOPED_TRACE(prg.nom);
        const fs::path exe = fs::path(SUITE_BIN_DIR) / prg.nom;
        ASSERT_TRUE(fs::exists(exe));
        AssocierExtension(prg.extension, fs::canonical(exe).string());
        QProcess* p = x.Lancer(QString::fromStdString(exe.string()), {});
        unsigned long cadre = 0, boite = 0;
        ASSERT_TRUE(essai::AttendreQue([&] { return (cadre = Cadre(x)) != 0; }, 20000)) << "no frame";
        QThread::msleep(500);
        x.Activer(cadre);
        QThread::msleep(300);
        x.Touches({"ctrl+o"});
        ASSERT_TRUE(essai::AttendreQue([&] { return (boite = AutreFenetre(x, cadre)) != 0; }, 20000))
            << "no open dialog";
        QThread::msleep(300);

        ::kill(static_cast<pid_t>(p->processId()), prg.signal);
        ASSERT_TRUE(p->waitForFinished(5000)) << "still running after the stop request";
        EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p->exitCode(), 0);
        EXPECT_TRUE(essai::AttendreQue([&] { return x.Pile().empty(); }, 5000)) << "a window stayed";
    }
}
