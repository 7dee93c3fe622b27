// The X server going away under each program open on a document (a session
// ending, a server restarted or crashed), under Xvfb with openbox: the
// program ends as an X program does when its display goes, status 1, never
// by an abort, whichever of its threads sees the loss first. The server is
// ended twice per program since the threads race. Skipped when Xvfb or
// openbox cannot start.
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/types.h>
#include <vector>

#include "BureauXvfb.h"
#include "foundation/Associations.h"
#include "support/EnvironnementTemporaire.h"

namespace fs = std::filesystem;

// Named apart: the end-to-end tests are built in batches.
namespace perte_ecran {

// The X server that keeps its screen in that folder (its -fbdir), 0 when none.
pid_t ServeurX(const fs::path& pixels)
{
    std::error_code ec;
    for (const auto& e : fs::directory_iterator("/proc", ec)) {
        std::ifstream f(e.path() / "cmdline", std::ios::binary);
        std::vector<std::string> args;
        for (std::string a; std::getline(f, a, '\0');)
            args.push_back(a);
        for (size_t i = 1; i + 1 < args.size(); ++i)
            if (args[0].find("Xvfb") != std::string::npos && args[i] == "-fbdir" && fs::path(args[i + 1]) == pixels)
                return pid_t(std::stol(e.path().filename().string()));
    }
    return 0;
}

struct ProgrammeOuvert {
    const char* nom;
    const char* titre;
    const char* document; // a fixture of the test data
};

} // namespace perte_ecran

TEST(E2EPerteEcran, LeServeurXPerduFinitChaqueProgrammeSansAbandon)
{
    using perte_ecran::ProgrammeOuvert;
    essai::EnvironnementTemporaire env;
    // The threads race for the loss, and a killed server lets the watching
    // thread see it first more often than one ended by SIGTERM (which closes
    // its clients in turn): both, with a kill first.
#if defined(__SANITIZE_ADDRESS__)
    // Unoptimised under the sanitizer a start takes seconds: the kill only
    // there, for the memory checks on the way out.
    constexpr int Essais = 1;
#else
    constexpr int Essais = 2;
#endif
    for (const ProgrammeOuvert& prg : {ProgrammeOuvert{"plavirex", "PLAVIREX", "layout/carte_essai.pv5"},
                                       ProgrammeOuvert{"dravenel", "DRAVENEL", "schematic/vre_exemple.dr5"},
                                       ProgrammeOuvert{"riroreraz", "RIRORERAZ", "footprint/essai.cps"},
                                       ProgrammeOuvert{"kolmerig", "KOLMERIG", "symbol/Essai/croix.kmg"}}) {
        const fs::path exe = fs::path(SUITE_BIN_DIR) / prg.nom;
        ASSERT_TRUE(fs::exists(exe));
        const fs::path doc = env.home / fs::path(prg.document).filename();
        fs::copy_file(fs::path(SUITE_TEST_DATA) / prg.document, doc, fs::copy_options::overwrite_existing);
        // No association question at the start.
        AssocierExtension(doc.extension().string().substr(1), fs::canonical(exe).string());
        for (int essai = 0; essai < Essais; ++essai) {
            // A crashed server, or one ended as a session's end ends it.
            const int signal = essai % 2 ? SIGTERM : SIGKILL;
            SCOPED_TRACE(std::string(prg.nom) + ", server ended by " + (signal == SIGKILL ? "SIGKILL" : "SIGTERM"));
            essai::TBureauXvfb x;
            // A folder of its own: the server of the run before is gone.
            const fs::path pixels = env.racine / ("pixels-" + std::string(prg.nom) + std::to_string(essai));
            if (const std::string raison = x.Demarrer(pixels); !raison.empty())
                GTEST_SKIP() << raison;
            const pid_t serveur = perte_ecran::ServeurX(pixels);
            ASSERT_NE(serveur, 0) << "no server for " << x.ecran.toStdString();
            QProcess* p = x.Lancer(QString::fromStdString(exe.string()), {QString::fromStdString(doc.string())},
                                   QProcess::ForwardedOutputChannel);
            ASSERT_TRUE(p->waitForStarted(5000));
            ASSERT_NE(x.AttendreFenetre(prg.titre, 30000), 0u) << "no frame";
            // A moment for the watch of window closes to open its own connections.
            QThread::msleep(300);
            ASSERT_EQ(p->state(), QProcess::Running);
            ::kill(serveur, signal);
            EXPECT_TRUE(p->waitForFinished(30000)) << "still running once its display went";
            const std::string erreurs = p->readAllStandardError().toStdString();
            EXPECT_EQ(p->exitStatus(), QProcess::NormalExit) << erreurs;
            EXPECT_EQ(p->exitCode(), 1) << erreurs;
            EXPECT_EQ(erreurs.find("terminate called"), std::string::npos) << erreurs;
            EXPECT_EQ(erreurs.find("another thread"), std::string::npos) << erreurs;
            // The sanitizer build's reports end a program with status 1 too.
            for (const char* rapport : {"Sanitizer", "runtime error"})
                EXPECT_EQ(erreurs.find(rapport), std::string::npos) << erreurs;
        }
    }
}
