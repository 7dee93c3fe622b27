// Two real processes of a test program: the second start of a program hands its
// document to the first and ends; without a first, it runs.
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>

#include "platform/ProgrammesEnCours.h"
#include "support/EnvironnementTemporaire.h"

namespace {

const QString Programme = QStringLiteral(SUITE_BIN_DIR "/essai_instance");

// Reads the process's next output line, waiting for it (empty when it ends first).
QString LigneSuivante(QProcess& p)
{
    while (!p.canReadLine()) {
        if (!p.waitForReadyRead(10000))
            return {};
    }
    return QString::fromUtf8(p.readLine()).trimmed();
}

struct Processus {
    explicit Processus(QStringList args)
    {
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(Programme, args);
    }
    ~Processus()
    {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
        }
    }
    QProcess p;
};

} // namespace

TEST(InstanceUniqueE2E, LeSecondDemarrageTransmetSonDocumentAuPremier)
{
    essai::EnvironnementTemporaire env;
    Processus premier({"ESSAI"});
    ASSERT_EQ(LigneSuivante(premier.p), "pret");

    const QString document = QString::fromStdString((env.racine / "cartes/mon alim é.pv5").string());
    Processus second({"ESSAI", document});
    ASSERT_TRUE(second.p.waitForFinished(10000));
    EXPECT_EQ(second.p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.p.exitCode(), 3) << "the second start ends after handing over";

    EXPECT_EQ(LigneSuivante(premier.p), "activer");
    EXPECT_EQ(LigneSuivante(premier.p), "fichier " + document);
    ASSERT_TRUE(premier.p.waitForFinished(10000));
    EXPECT_EQ(premier.p.exitCode(), 0);
}

TEST(InstanceUniqueE2E, SansPremierLeSecondTourne)
{
    essai::EnvironnementTemporaire env;
    Processus seul({"ESSAI", "/cartes/a.pv5"});
    EXPECT_EQ(LigneSuivante(seul.p), "pret");
    EXPECT_EQ(LigneSuivante(seul.p), "ouvre /cartes/a.pv5");
    EXPECT_TRUE(platform::ProgrammeEnCours("ESSAI"));

    // A sibling of another title runs beside it.
    Processus frere({"FRERE"});
    EXPECT_EQ(LigneSuivante(frere.p), "pret");
}

TEST(InstanceUniqueE2E, UnPremierTueNeBloquePasLeSuivant)
{
    essai::EnvironnementTemporaire env;
    {
        Processus premier({"ESSAI"});
        ASSERT_EQ(LigneSuivante(premier.p), "pret");
        ::kill(static_cast<pid_t>(premier.p.processId()), SIGKILL);
        ASSERT_TRUE(premier.p.waitForFinished(10000));
    }
    // Its socket file is still there; its lock went with it.
    EXPECT_TRUE(std::filesystem::exists(platform::CheminCanalProgramme("ESSAI")));
    Processus suivant({"ESSAI"});
    ASSERT_EQ(LigneSuivante(suivant.p), "pret");
    Processus troisieme({"ESSAI", "/x.pv5"});
    ASSERT_TRUE(troisieme.p.waitForFinished(10000));
    EXPECT_EQ(troisieme.p.exitCode(), 3);
    EXPECT_EQ(LigneSuivante(suivant.p), "activer");
    EXPECT_EQ(LigneSuivante(suivant.p), "fichier /x.pv5");
}
