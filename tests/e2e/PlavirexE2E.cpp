// Two real starts of the layout program: the second, given a layout, hands it
// to the first and ends without a window; the first opens it.
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/Associations.h"
#include "platform/IniFile.h"
#include "platform/ProgrammesEnCours.h"
#include "support/EnvironnementTemporaire.h"

namespace {

const std::string Programme = SUITE_BIN_DIR "/plavirex";

std::filesystem::path FichierOptions(const essai::EnvironnementTemporaire& env)
{
    return env.home / ".config" / "caopvdr" / "plavirex_option.ini";
}

struct Plavirex {
    explicit Plavirex(const QStringList& args, const std::filesystem::path& dossier = {})
    {
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        if (!dossier.empty())
            p.setWorkingDirectory(QString::fromStdString(dossier.string()));
        p.start(QString::fromStdString(Programme), args);
        p.waitForStarted(5000);
    }
    ~Plavirex()
    {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
        }
    }
    // Ends it as the session does: the frame closes and writes its options.
    bool Terminer()
    {
        p.terminate();
        return p.waitForFinished(10000);
    }
    QProcess p;
};

// The first start is ready once it holds its lock and has written its options.
bool Pret(const essai::EnvironnementTemporaire& env)
{
    for (int i = 0; i < 500; ++i) {
        if (platform::ProgrammeEnCours("PLAVIREX") && std::filesystem::exists(FichierOptions(env)))
            return true;
        QThread::msleep(20);
    }
    return false;
}

std::string Recent(const essai::EnvironnementTemporaire& env, int n)
{
    platform::TMemIniFile ini(FichierOptions(env).string());
    return ini.ReadString("Old_Fichier", "ancien" + std::to_string(n), "?");
}

struct E2E : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(std::filesystem::exists(Programme));
        // Already associated: the start-up asks nothing.
        AssocierExtension("pv5", std::filesystem::canonical(Programme).string());
        premier = (env.racine / "cartes" / "alim 12V.pv5").string();
        second = (env.racine / "cartes" / "Ampli é.pv5").string();
        essai::EcrireTout(premier, essai::CarteMinimale);
        essai::EcrireTout(second, essai::CarteMinimale);
    }
    essai::EnvironnementTemporaire env;
    std::string premier, second;
};

} // namespace

TEST_F(E2E, LeSecondDemarrageTransmetSaCarteAuPremier)
{
    Plavirex un({QString::fromStdString(premier)});
    ASSERT_TRUE(Pret(env));
    const std::string optionsAvant = essai::LireTout(FichierOptions(env));

    Plavirex deux({QString::fromStdString(second)});
    ASSERT_TRUE(deux.p.waitForFinished(10000));
    EXPECT_EQ(deux.p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(deux.p.exitCode(), 0);
    EXPECT_EQ(essai::LireTout(FichierOptions(env)), optionsAvant) << "the second start writes no settings";
    EXPECT_EQ(un.p.state(), QProcess::Running);

    ASSERT_TRUE(un.Terminer());
    EXPECT_EQ(un.p.exitCode(), 0);
    // Both layouts were opened by the first, the handed one last.
    EXPECT_EQ(Recent(env, 1), second);
    EXPECT_EQ(Recent(env, 2), premier);
    EXPECT_EQ(Recent(env, 3), "");
}

TEST_F(E2E, UnSecondDemarrageSansDocumentNeFaitQueLeMontrer)
{
    Plavirex un({});
    ASSERT_TRUE(Pret(env));
    // A name the program cannot open gets its message (the Xvfb test of the
    // second starts answers it); with no name at all nothing is opened.
    Plavirex deux({});
    ASSERT_TRUE(deux.p.waitForFinished(10000));
    EXPECT_EQ(deux.p.exitCode(), 0);
    ASSERT_TRUE(un.Terminer());
    EXPECT_EQ(Recent(env, 1), "");
    // The next start runs by itself.
    std::filesystem::remove(FichierOptions(env));
    Plavirex trois({QString::fromStdString(premier)});
    ASSERT_TRUE(Pret(env));
    ASSERT_TRUE(trois.Terminer());
    EXPECT_EQ(Recent(env, 1), premier);
}

TEST_F(E2E, UnNomRelatifDonneDansUnAutreDossierArriveAuPremier)
{
    // The first runs in one folder; the second is started in the folder of
    // the layout with its bare name, blanks and accents included.
    const auto ailleurs = env.racine / "ailleurs";
    std::filesystem::create_directories(ailleurs);
    Plavirex un({}, ailleurs);
    ASSERT_TRUE(Pret(env));
    Plavirex deux({QStringLiteral("Ampli é.pv5")}, env.racine / "cartes");
    ASSERT_TRUE(deux.p.waitForFinished(10000));
    EXPECT_EQ(deux.p.exitCode(), 0);
    // A name relative to the first's folder is not taken for one relative to
    // the second's.
    essai::EcrireTout(ailleurs / "alim 12V.pv5", "x");
    Plavirex trois({QStringLiteral("../cartes/alim 12V.pv5")}, env.racine / "cartes");
    ASSERT_TRUE(trois.p.waitForFinished(10000));
    ASSERT_TRUE(un.Terminer());
    EXPECT_EQ(Recent(env, 1), premier);
    EXPECT_EQ(Recent(env, 2), second);
}

TEST(E2EDemarrage, UnArretPendantLaQuestionDuDemarrageFinitSansCadre)
{
    essai::EnvironnementTemporaire env;
    ASSERT_TRUE(std::filesystem::exists(Programme));
    // Not associated: the start-up asks its question and waits for the user.
    Plavirex un({});
    ASSERT_TRUE(un.p.waitForStarted(5000));
    bool tenu = false;
    for (int i = 0; i < 500 && !tenu; ++i) {
        tenu = platform::ProgrammeEnCours("PLAVIREX");
        if (!tenu)
            QThread::msleep(20);
    }
    ASSERT_TRUE(tenu);
    ASSERT_TRUE(un.Terminer());
    EXPECT_EQ(un.p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(un.p.exitCode(), 0);
    // No frame: it would have written its options and its bar layout.
    EXPECT_FALSE(std::filesystem::exists(FichierOptions(env)));
    EXPECT_EQ(LireExtensionAssocie("pv5"), "") << "the question was not answered yes";
}
