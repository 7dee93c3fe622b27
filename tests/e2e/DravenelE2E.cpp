// Two real starts of the schematic program: the second brings the first to
// the front and ends without a window and without passing its document on;
// the first keeps its windows.
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/Associations.h"
#include "platform/IniFile.h"
#include "platform/ProgrammesEnCours.h"
#include "support/EnvironnementTemporaire.h"

namespace {

const std::string Programme = SUITE_BIN_DIR "/dravenel";

std::filesystem::path FichierOptions(const essai::EnvironnementTemporaire& env)
{
    return env.home / ".config" / "caopvdr" / "dravenel_option.ini";
}

struct Dravenel {
    explicit Dravenel(const QStringList& args)
    {
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QString::fromStdString(Programme), args);
        p.waitForStarted(5000);
    }
    ~Dravenel()
    {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
        }
    }
    bool Terminer()
    {
        p.terminate();
        return p.waitForFinished(10000);
    }
    QProcess p;
};

bool Pret(const essai::EnvironnementTemporaire& env)
{
    for (int i = 0; i < 500; ++i) {
        if (platform::ProgrammeEnCours("DRAVENEL") && std::filesystem::exists(FichierOptions(env)))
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

} // namespace

TEST(DravenelE2E, LeSecondDemarrageSeTermineSansFenetreNiDocument)
{
    ASSERT_TRUE(std::filesystem::exists(Programme));
    essai::EnvironnementTemporaire env;
    AssocierExtension("dr5", std::filesystem::canonical(Programme).string());
    const auto dossier = env.racine / "schemas";
    std::filesystem::create_directories(dossier);
    const std::string premier = (dossier / "alim.dr5").string(), second = (dossier / "ampli.dr5").string();
    for (const std::string& p : {premier, second})
        std::filesystem::copy_file(SUITE_TEST_DATA "/schematic/un_folio.dr5", p);

    Dravenel un({QString::fromStdString(premier)});
    ASSERT_TRUE(Pret(env));
    const std::string optionsAvant = essai::LireTout(FichierOptions(env));

    Dravenel deux({QString::fromStdString(second)});
    ASSERT_TRUE(deux.p.waitForFinished(10000));
    EXPECT_EQ(deux.p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(deux.p.exitCode(), 0);
    EXPECT_EQ(essai::LireTout(FichierOptions(env)), optionsAvant) << "the second start writes no settings";
    EXPECT_EQ(un.p.state(), QProcess::Running);

    ASSERT_TRUE(un.Terminer());
    EXPECT_EQ(un.p.exitCode(), 0);
    // Only the first start's document was opened.
    EXPECT_EQ(Recent(env, 1), premier);
    EXPECT_EQ(Recent(env, 2), "");
}
