#include "editing/ArretPropre.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include "editing/CadreBase.h"
#include "editing/FenetreDocument.h"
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
//
// A request that arrives while a modal box waits (a file dialog, an error
// box) closes the boxes as cancelled, then closes the frame as any request
// does: a modified document still gets its question. A request repeated
// while the question of an earlier one waits finds nobody at the program:
// the documents close without a question, their unsaved changes dropped
// rather than written where nobody said yes, and the program ends.
bool g_sansQuestion = false;
// Boxes were closed: the loops they ran unwind before the frame closes.
bool g_boitesAnnulees = false;
// The frame's close asked by a request is under way (its questions wait).
bool g_fermetureEnCours = false;

// Closes the open modal boxes as Esc would; false when none was open.
bool AnnulerBoites()
{
    bool vu = false;
    for (int garde = 0; garde < 16; ++garde) {
        QWidget* boite = QApplication::activeModalWidget();
        if (!boite)
            break;
        vu = true;
        if (auto* d = qobject_cast<QDialog*>(boite))
            d->reject();
        else
            boite->close();
        if (QApplication::activeModalWidget() == boite)
            boite->hide();
    }
    return vu;
}

void Fermer()
{
    if (QThread::currentThread()->loopLevel() == 0) {
        QTimer::singleShot(0, [] { Fermer(); });
        return;
    }
    if (g_cadre && AnnulerBoites()) {
        // The boxes' loops unwind first; what asked them may show another one.
        if (g_fermetureEnCours)
            g_sansQuestion = true;
        g_boitesAnnulees = true;
        QTimer::singleShot(0, [] { Fermer(); });
        return;
    }
    // A cancelled box's loop has to give the hand back first: the frame's close
    // that asked it is still running until then, and a close inside it is lost.
    if (MessagesCalculEnCours() || (g_boitesAnnulees && QThread::currentThread()->loopLevel() > 1)) {
        QTimer::singleShot(20, [] { Fermer(); });
        return;
    }
    g_boitesAnnulees = false;
    if (g_cadre) {
        if (g_sansQuestion)
            if (auto* cadre = qobject_cast<TCadreMDI*>(g_cadre.data()))
                for (TFenetreDocument* d : cadre->Documents())
                    d->FermerSansQuestion();
        g_fermetureEnCours = true;
        g_cadre->close();
        g_fermetureEnCours = false;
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
    // A new frame starts with no request under way.
    g_sansQuestion = g_boitesAnnulees = g_fermetureEnCours = false;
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
    ::sigaction(SIGHUP, &sa, nullptr);
}
