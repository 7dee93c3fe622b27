#include "platform/qt/FermetureSurveillee.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/record.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "platform/Interruption.h"

namespace platform {

namespace {

// Once a close was seen: waits for it to be handled, then lets the paints be
// whole again and has the windows painted. A close of a modified document
// asks its question first: the paints stay given up while it waits (a heavy
// paint behind it would hold the question), and resume when it was answered
// "Annuler".
class TSuiteFermeture : public QObject {
public:
    // The application's own: it goes with it when the close ended the program.
    TSuiteFermeture() : QObject(qApp)
    {
        m_depuis.start();
        m_veille.setInterval(50);
        connect(&m_veille, &QTimer::timeout, this, [this] { Veiller(); });
        m_veille.start();
    }

    // The close reached a window.
    void Vue() { m_vue = true; }

private:
    void Veiller()
    {
        // A close the window system dropped (a window going away, or one
        // that a modal box blocks) is waited for a while only; a close seen
        // waits for the question it may ask.
        constexpr qint64 AttenteMax = 5000;
        if (!m_vue ? m_depuis.elapsed() < AttenteMax : QApplication::activeModalWidget() != nullptr)
            return;
        AnnulerFermeture();
        // Each widget: a parent's update leaves its opaque children as they are.
        for (QWidget* w : QApplication::allWidgets())
            if (w->isVisible())
                w->update();
        m_veille.stop();
        deleteLater();
    }

    QTimer m_veille;
    QElapsedTimer m_depuis;
    bool m_vue = false;
};

QPointer<TSuiteFermeture> g_suite;

TSuiteFermeture& Suite()
{
    if (!g_suite)
        g_suite = new TSuiteFermeture;
    return *g_suite;
}

// Sees the close reach a window, which may come before or after the word of
// the watching thread (FermetureVue): both are queued for the event loop.
class TGuetteurFermeture : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* cible, QEvent* e) override
    {
        if (e->type() == QEvent::Close && FermetureDemandee() && cible->isWindowType())
            Suite().Vue();
        return false;
    }
};

// In the GUI thread, after the paint under way gave up.
void FermetureVue()
{
    if (FermetureDemandee())
        Suite();
}

std::atomic<bool> g_fin{false};
Atom g_protocoles = None, g_suppression = None;

// Xlib answers a lost connection by ending the process from the thread that
// met it: its I/O error handler (Qt installs its own, which calls Xlib's
// default) calls exit(), and exit() run from this thread would destroy the
// program's statics under the main thread's feet. On the watching thread's
// own connections the loss only ends the watch; the main thread sees its own
// connection go and ends the program as any X program does.
thread_local bool t_filSurveillance = false;
XIOErrorHandler g_erreurESPrecedente = nullptr;

int ErreurES(Display* d)
{
    if (t_filSurveillance)
        return 0; // the display's exit handler (ConnexionPerdue) follows, and returns
    return g_erreurESPrecedente ? g_erreurESPrecedente(d) : 0;
}

void ConnexionPerdue(Display*, void* perdue)
{
    *static_cast<bool*>(perdue) = true;
}

// One of the watching thread's connections, whose loss sets perdue.
Display* OuvrirConnexion(bool& perdue)
{
    Display* d = XOpenDisplay(nullptr);
    if (d)
        XSetIOErrorExitHandler(d, ConnexionPerdue, &perdue);
    return d;
}

// From the watching thread: what the server handed to this program.
void Intercepte(XPointer, XRecordInterceptData* d)
{
    if (d->category == XRecordFromServer && d->data_len * 4 >= sizeof(xEvent)) {
        xEvent e;
        std::memcpy(&e, d->data, sizeof e);
        if ((e.u.u.type & 0x7f) == ClientMessage && e.u.clientMessage.u.l.type == g_protocoles &&
            static_cast<Atom>(e.u.clientMessage.u.l.longs0) == g_suppression && !g_fin.load() &&
            PeintureEnCours()) {
            DemanderFermeture();
            if (QCoreApplication* app = QCoreApplication::instance())
                QMetaObject::invokeMethod(app, &FermetureVue, Qt::QueuedConnection);
        }
    }
    XRecordFreeData(d);
}

class TSurveillance {
public:
    // client: the resource base of the application's X connection, which
    // names this program to the server.
    bool Demarrer(uint32_t client)
    {
        if (::pipe2(m_reveil, O_CLOEXEC | O_NONBLOCK) != 0)
            return false;
        // The handler is the process's: set before the thread runs, once Qt
        // set its own, which keeps the other connections.
        g_erreurESPrecedente = XSetIOErrorHandler(ErreurES);
        m_fil = std::thread([this, client] {
            t_filSurveillance = true;
            Surveiller(client);
        });
        return true;
    }

    // Run by exit(), from whichever thread called it.
    ~TSurveillance() { Arreter(); }

    void Arreter()
    {
        g_fin = true;
        if (!m_fil.joinable())
            return;
        // A thread cannot wait for its own end.
        if (m_fil.get_id() == std::this_thread::get_id()) {
            m_fil.detach();
            return;
        }
        [[maybe_unused]] auto n = ::write(m_reveil[1], "x", 1);
        m_fil.join();
        ::close(m_reveil[0]);
        ::close(m_reveil[1]);
    }

private:
    // Both connections are this thread's own: Xlib is used by no other
    // thread of ours, and Qt's connection is left to Qt.
    void Surveiller(uint32_t client)
    {
        bool perdue = false;
        Display* controle = OuvrirConnexion(perdue);
        Display* donnees = controle ? OuvrirConnexion(perdue) : nullptr;
        int majeure = 0, mineure = 0;
        XRecordContext contexte = 0;
        if (donnees && XRecordQueryVersion(controle, &majeure, &mineure)) {
            g_protocoles = XInternAtom(controle, "WM_PROTOCOLS", False);
            g_suppression = XInternAtom(controle, "WM_DELETE_WINDOW", False);
            if (XRecordRange* r = XRecordAllocRange()) {
                r->delivered_events.first = ClientMessage;
                r->delivered_events.last = ClientMessage;
                XRecordClientSpec spec = client;
                contexte = XRecordCreateContext(controle, 0, &spec, 1, &r, 1);
                XFree(r);
            }
            XSync(controle, False);
        }
        if (contexte && !perdue && XRecordEnableContextAsync(donnees, contexte, Intercepte, nullptr)) {
            pollfd attente[2] = {{ConnectionNumber(donnees), POLLIN, 0}, {m_reveil[0], POLLIN, 0}};
            while (!g_fin.load()) {
                XRecordProcessReplies(donnees);
                if (perdue)
                    break;
                if (::poll(attente, 2, -1) < 0 && errno != EINTR)
                    break;
                if (attente[1].revents)
                    break;
                if (attente[0].revents & (POLLERR | POLLHUP))
                    break;
            }
            if (!perdue) {
                XRecordDisableContext(controle, contexte);
                XSync(controle, False);
            }
        }
        if (contexte && !perdue)
            XRecordFreeContext(controle, contexte);
        if (donnees)
            XCloseDisplay(donnees);
        if (controle)
            XCloseDisplay(controle);
    }

    int m_reveil[2] = {-1, -1};
    std::thread m_fil;
};

} // namespace

void SurveillerFermetures()
{
    static bool faite = false;
    if (faite || !qApp || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    faite = true;
    qApp->installEventFilter(new TGuetteurFermeture(qApp));
    static TSurveillance surveillance;
    if (!surveillance.Demarrer(xcb_get_setup(c)->resource_id_base))
        return;
    // Stopped before the application goes: what it would post has nowhere to go.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] { surveillance.Arreter(); });
}

} // namespace platform
