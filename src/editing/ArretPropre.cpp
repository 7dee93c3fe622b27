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
#include "platform/BoiteMessage.h"
#include "platform/Interruption.h"
#include "platform/qt/FermetureSurveillee.h"
#include "primitives/widgets/ScrollBoxPaint.h"
#include "primitives/widgets/PompeMessages.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_paire[2] = {-1, -1};
QPointer<QWidget> g_cadre;
bool g_arretDemande = false;

// A session manager ending the session sends SIGTERM then SIGHUP back to back,
// and a user may press Ctrl+C twice: signals that come this close to the one
// before them are one request, not a repeated one.
constexpr int64_t EcartMemeDemande = 2000; // milliseconds

// When the signal came, in milliseconds of the monotonic clock: the event loop
// may read it much later, after a long operation.
int64_t Maintenant()
{
    timespec t {};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return int64_t(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// A signal handler may only write to a descriptor; the Qt side reads it in the
// event loop. The write must leave errno as the interrupted code had it, and
// never block: a full pair (requests nobody read yet) drops this one.
void Signal(int)
{
    const int errnoAvant = errno;
    const int64_t heure = Maintenant();
    // A paint of a heavy document under way gives up at its next object, so
    // that the event loop reads the request.
    platform::DemanderInterruption();
    [[maybe_unused]] auto n = ::write(g_paire[0], &heure, sizeof heure);
    errno = errnoAvant;
}

// The times read so far; a record may arrive in pieces.
std::string g_recu;
// The last signal read, when one was.
bool g_signalRecu = false;
int64_t g_dernierSignal = 0;

// True when at least one of the signals read is a request of its own.
bool LireDemandes()
{
    char tampon[256];
    for (;;) {
        const auto n = ::read(g_paire[1], tampon, sizeof tampon);
        if (n > 0) {
            g_recu.append(tampon, size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    bool nouvelle = false;
    size_t pos = 0;
    for (; pos + sizeof(int64_t) <= g_recu.size(); pos += sizeof(int64_t)) {
        int64_t heure;
        std::memcpy(&heure, g_recu.data() + pos, sizeof heure);
        // Each signal of a burst moves the window on: a burst is one request
        // however long it lasts, as long as its signals follow closely.
        if (!g_signalRecu || heure - g_dernierSignal > EcartMemeDemande)
            nouvelle = true;
        g_signalRecu = true;
        g_dernierSignal = heure;
    }
    g_recu.erase(0, pos);
    return nouvelle;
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
// does: a modified document still gets its question. Signals that follow
// one another closely are one request (see EcartMemeDemande). A request
// repeated later, while the question of an earlier one waits, finds nobody at
// the program:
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

// The request was answered: the program goes on (a question was cancelled),
// so the paints given up are made whole again.
void FinInterruption()
{
    if (!platform::InterruptionDemandee())
        return;
    platform::AnnulerInterruption();
    for (QWidget* w : QApplication::allWidgets())
        if (auto* zone = dynamic_cast<TScrollBoxPaint*>(w))
            zone->Invalider();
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
        // The frame closed: the program ends, and what its end still has to
        // say (a settings file that cannot be written back) goes to the error
        // stream. A box there would wait for nobody and hold the end forever.
        if (!g_cadre || !g_cadre->isVisible())
            platform::DefinirBoiteMessage(nullptr);
        FinInterruption();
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
    g_sansQuestion = g_boitesAnnulees = g_fermetureEnCours = g_signalRecu = false;
    // A request that came while the frame was being built (it closed a box
    // of the frame's start-up, a settings file said too large) would be lost:
    // the start-up asked ArretDemande before. The frame closes once the loop runs.
    // A close of the frame by the window manager during a heavy paint is
    // seen at once too.
    if (cadre)
        platform::SurveillerFermetures();
    if (cadre && g_arretDemande) {
        g_arretDemande = false;
        QTimer::singleShot(0, [] { Fermer(); });
    }
    if (g_paire[0] >= 0)
        return;
    // Neither end is handed to the programs the suite starts; a handler
    // never waits on a full pair, and the reader empties it without waiting.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, g_paire) != 0)
        return;
    auto* lecteur = new QSocketNotifier(g_paire[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(lecteur, &QSocketNotifier::activated, [] {
        if (LireDemandes())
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
