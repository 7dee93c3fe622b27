// The real layout program started under a file-size limit (prlimit --fsize)
// smaller than its document: Ctrl+S fails as on a full disk, told in a box,
// and the program goes on instead of being ended by the system (SIGXFSZ); the
// document stays whole with its permissions and no temporary file is left
// beside it. Under Xvfb with openbox; skipped when they cannot be started.
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "BureauXvfb.h"
#include "foundation/Associations.h"
#include "support/EnvironnementTemporaire.h"

namespace fs = std::filesystem;

namespace {

// A managed window other than the frame, 0 when none.
unsigned long FenetreLimite(const essai::TBureauXvfb& x, unsigned long cadre)
{
    for (unsigned long id : x.Pile())
        if (id != cadre)
            return id;
    return 0;
}

} // namespace

TEST(E2ELimiteTaille, CtrlSAuDelaDeLaTailleMaximaleEchoueSansFinirLeProgramme)
{
    if (QStandardPaths::findExecutable(QStringLiteral("prlimit")).isEmpty())
        GTEST_SKIP() << "prlimit is not installed";
    essai::EnvironnementTemporaire env;
    essai::TBureauXvfb x;
    if (const std::string raison = x.Demarrer(env.racine / "pixels"); !raison.empty())
        GTEST_SKIP() << raison;
    const fs::path exe = fs::path(SUITE_BIN_DIR) / "plavirex";
    ASSERT_TRUE(fs::exists(exe));
    AssocierExtension("pv5", fs::canonical(exe).string());
    const fs::path doc = env.home / "documents" / "limite.pv5";
    fs::create_directories(doc.parent_path());
    fs::copy_file(fs::path(SUITE_TEST_DATA) / "layout/carte_essai.pv5", doc);
    ASSERT_EQ(::chmod(doc.c_str(), 0600), 0);
    const std::string avant = essai::LireTout(doc);
    // Above what the program writes at its start (options, bars), below the document.
    const size_t limite = 3500;
    ASSERT_GT(avant.size(), limite);

    QProcess* p = x.Lancer(QStringLiteral("prlimit"), {QStringLiteral("--fsize=%1").arg(limite),
                                                       QString::fromStdString(exe.string()),
                                                       QString::fromStdString(doc.string())});
    unsigned long cadre = 0;
    ASSERT_TRUE(essai::AttendreQue([&] { return (cadre = x.Cadre("PLAVIREX")) != 0; }, 20000)) << "no frame";
    ASSERT_TRUE(essai::AttendreQue([&] { return x.Titre(cadre).find("[limite.pv5]") != std::string::npos; }, 15000))
        << x.Titre(cadre);
    ASSERT_EQ(FenetreLimite(x, cadre), 0u) << "a box at the start: " << x.Titre(FenetreLimite(x, cadre));
    QThread::msleep(500);
    ASSERT_TRUE(x.ModifierCarte(cadre)) << "the layout was not modified";
    QThread::msleep(300);

    x.Touches({"ctrl+s"});
    unsigned long boite = 0;
    EXPECT_TRUE(essai::AttendreQue([&] { return (boite = FenetreLimite(x, cadre)) != 0 || p->waitForFinished(1); },
                                   10000))
        << "no box about the failed save";
    EXPECT_FALSE(p->waitForFinished(1000)) << "the program ended: status " << p->exitCode();
    EXPECT_NE(boite, 0u);
    EXPECT_EQ(essai::LireTout(doc), avant);
    struct stat st {};
    ASSERT_EQ(::stat(doc.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    std::vector<std::string> noms;
    for (const auto& e : fs::directory_iterator(doc.parent_path())) noms.push_back(e.path().filename().string());
    EXPECT_EQ(noms, std::vector<std::string>{"limite.pv5"});
    p->kill();
    p->waitForFinished(5000);
}
