#include "editing/ArretPropre.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "primitives/widgets/PompeMessages.h"

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_paire[2] = {-1, -1};
QPointer<QWidget> g_cadre;
bool g_arretDemande = false;

// A signal handler may only write to a descriptor; the Qt side reads it in the
// event loop.
void Signal(int)
{
    const char c = 1;
    [[maybe_unused]] auto n = ::write(g_paire[0], &c, 1);
}

// A request that arrives while the program is still starting (a document
// being read lets the wait window paint) is answered once the main loop runs:
// a quit asked before the loop would be lost, and the program would stay.
// A request that arrives during a long operation (a handed-over document
// being read) waits for its end: the operation drops window closes, and the
// stop would be lost with the program left running.
void Fermer()
{
    if (QThread::currentThread()->loopLevel() == 0) {
        QTimer::singleShot(0, [] { Fermer(); });
        return;
    }
    if (MessagesCalculEnCours()) {
        QTimer::singleShot(20, [] { Fermer(); });
        return;
    }
    if (g_cadre) {
        g_cadre->close();
        return;
    }
    // Before the frame exists the only loop is a question of the start-up
    // (the file association): it is closed as Esc would, and the start-up
    // asks ArretDemande before it builds the frame. A quit asked here would
    // be lost: the application's own loop does not run yet.
    g_arretDemande = true;
    if (QWidget* question = QApplication::activeModalWidget())
        question->close();
    QCoreApplication::quit();
}

} // namespace

bool ArretDemande()
{
    return g_arretDemande;
}

void InstallerArretPropre(QWidget* cadre)
{
    g_cadre = cadre;
    if (g_paire[0] >= 0)
        return;
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_paire) != 0)
        return;
    auto* lecteur = new QSocketNotifier(g_paire[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(lecteur, &QSocketNotifier::activated, [] {
        char c;
        [[maybe_unused]] auto n = ::read(g_paire[1], &c, 1);
        Fermer();
    });
    struct sigaction sa {};
    sa.sa_handler = Signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
}
