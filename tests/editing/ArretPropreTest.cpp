// An end request from outside (SIGTERM) that arrives while a long operation
// lets the interface breathe closes the frame once the operation is over; the
// operation drops window closes, so the request used to be lost.
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>
#include <csignal>
#include <filesystem>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "editing/ArretPropre.h"
#include "platform/BoiteMessage.h"
#include "primitives/widgets/PompeMessages.h"

namespace {

class Cadre : public QWidget {
public:
    int fermetures = 0;
    // A document whose question was answered Cancel: the frame stays.
    bool refuser = false;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        ++fermetures;
        if (refuser)
            e->ignore();
        else
            e->accept();
    }
};

// A request is acted upon from an event loop, as in the program.
void Traiter(int ms)
{
    QEventLoop boucle;
    QTimer::singleShot(ms, &boucle, &QEventLoop::quit);
    boucle.exec();
}

} // namespace

TEST(ArretPropre, UnArretPendantUneOperationLongueFermeLeCadreEnsuite)
{
    Cadre cadre;
    cadre.show();
    InstallerArretPropre(&cadre);
    int pendant = -1;
    QEventLoop boucle;
    QTimer::singleShot(0, [&] {
        std::raise(SIGTERM);
        // The operation runs for a while, letting its events through.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 200)
            TraiterMessagesCalcul();
        pendant = cadre.fermetures;
    });
    QTimer garde;
    QObject::connect(&garde, &QTimer::timeout, &boucle, &QEventLoop::quit);
    garde.start(5000);
    QTimer sonde;
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        if (cadre.fermetures > 0) boucle.quit();
    });
    sonde.start(10);
    boucle.exec();
    EXPECT_EQ(pendant, 0) << "the operation's own events must not close the frame under it";
    EXPECT_EQ(cadre.fermetures, 1);
    EXPECT_FALSE(cadre.isVisible());
    InstallerArretPropre(nullptr);
}

// A session manager's SIGTERM then SIGHUP are one request; a request repeated
// more than two seconds later is one of its own.
TEST(ArretPropre, DesSignauxRapprochesSontUneSeuleDemande)
{
    Cadre cadre;
    cadre.refuser = true;
    cadre.show();
    InstallerArretPropre(&cadre);
    std::raise(SIGTERM);
    std::raise(SIGHUP);
    Traiter(300);
    EXPECT_EQ(cadre.fermetures, 1);
    // Still within two seconds of the last one: the same request.
    std::raise(SIGINT);
    Traiter(300);
    EXPECT_EQ(cadre.fermetures, 1);
    Traiter(2100);
    std::raise(SIGTERM);
    Traiter(300);
    EXPECT_EQ(cadre.fermetures, 2);
    InstallerArretPropre(nullptr);
}

// The handler interrupts any code: it leaves errno as it found it, and never
// waits, even on requests nobody has read yet; no program the suite starts
// inherits its descriptors.
TEST(ArretPropre, LeGestionnaireNeToucheNiErrnoNiLesProgrammesLances)
{
    Cadre cadre;
    cadre.show();
    InstallerArretPropre(&cadre);
    int sockets = 0;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
        const int fd = std::stoi(e.path().filename().string());
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode))
            continue;
        // Only this process's own pairs, not what the test runner handed down.
        ucred pair {};
        socklen_t taille = sizeof pair;
        if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &pair, &taille) != 0 || pair.pid != ::getpid())
            continue;
        ++sockets;
        SCOPED_TRACE(fd);
        EXPECT_TRUE(::fcntl(fd, F_GETFD) & FD_CLOEXEC) << "handed to every program started";
        EXPECT_TRUE(::fcntl(fd, F_GETFL) & O_NONBLOCK);
    }
    EXPECT_GE(sockets, 2);

    // Far more requests than the pair holds: the handler's writes end up failing.
    for (int i = 0; i < 20000; ++i) {
        errno = EDOM;
        std::raise(SIGTERM);
        ASSERT_EQ(errno, EDOM) << "after " << i << " requests";
    }
    // They came together: one request.
    Traiter(300);
    EXPECT_EQ(cadre.fermetures, 1);
    InstallerArretPropre(nullptr);
}

namespace {

// The program's box, as a window that waits for a click; here it notes.
struct BoiteNotee : platform::IBoiteMessage {
    std::vector<std::string> textes;
    platform::ReponseMessage Afficher(const std::string&, const std::string& texte, platform::IconeMessage,
                                      platform::BoutonsMessage) override
    {
        textes.push_back(texte);
        return platform::ReponseMessage::Ok;
    }
    bool Saisir(const std::string&, const std::string&, std::string&) override { return false; }
};

} // namespace

TEST(ArretPropre, ApresLeCadreFermeParUneDemandeLaFinNeMontrePlusDeBoite)
{
    // The frame's destruction writes the options; a settings file that
    // cannot be written back showed a box there, which nobody answers once
    // a stop was asked: the program never ended. A close cancelled by a
    // question keeps the program's box, the program going on.
    BoiteNotee boite;
    for (bool refuser : {true, false}) {
        platform::DefinirBoiteMessage(&boite);
        boite.textes.clear();
        Cadre cadre;
        cadre.refuser = refuser;
        cadre.show();
        InstallerArretPropre(&cadre);
        std::raise(SIGTERM);
        Traiter(100);
        EXPECT_EQ(cadre.fermetures, 1);
        platform::MessageAvertissement("fin");
        EXPECT_EQ(boite.textes.size(), refuser ? 1u : 0u) << refuser;
    }
    InstallerArretPropre(nullptr);
    platform::DefinirBoiteMessage(nullptr);
}

TEST(ArretPropre, UneDemandePendantLaConstructionDuCadreLeFermeEnsuite)
{
    // The frame's start-up showed a box (a settings file too large); the
    // request closed it before the frame was installed, and the program
    // stayed with its window open.
    InstallerArretPropre(nullptr);
    std::raise(SIGTERM);
    Traiter(100);
    EXPECT_TRUE(ArretDemande());
    Cadre cadre;
    cadre.show();
    InstallerArretPropre(&cadre);
    Traiter(100);
    EXPECT_EQ(cadre.fermetures, 1);
    InstallerArretPropre(nullptr);
    platform::DefinirBoiteMessage(nullptr);
}
