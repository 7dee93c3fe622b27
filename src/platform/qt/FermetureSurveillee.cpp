#include "platform/qt/FermetureSurveillee.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QInputEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// Named before Xlib defines KeyPress as a number of its own.
namespace {
constexpr QEvent::Type ToucheQt = QEvent::KeyPress;
}

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <set>
#include <thread>

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/XI2proto.h>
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

// The server time of the last key or wheel notch the event loop took, -1
// before the first: the watch tells by it whether the input it sees still
// waits behind the paint under way, or was applied before it began.
std::atomic<int64_t> g_tempsEntreePrise{-1};

// Sees the close reach a window, which may come before or after the word of
// the watching thread (FermetureVue): both are queued for the event loop.
// Sees too the keys and wheel notches the event loop takes.
class TGuetteurFermeture : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* cible, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::Close:
            if (FermetureDemandee() && cible->isWindowType())
                Suite().Vue();
            break;
        case QEvent::ShortcutOverride:
        case ToucheQt:
        case QEvent::Wheel:
            Prise(static_cast<QInputEvent*>(e)->timestamp());
            EntreePrise();
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The time only grows: an event made by the program itself has none.
    static void Prise(quint64 temps)
    {
        const int64_t avant = g_tempsEntreePrise.load(std::memory_order_relaxed);
        if (temps != 0 && (avant < 0 || static_cast<int32_t>(static_cast<uint32_t>(temps) - uint32_t(avant)) > 0))
            g_tempsEntreePrise.store(static_cast<uint32_t>(temps), std::memory_order_relaxed);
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
// The input extension's events (the pointer's, wheel included, as Qt asks
// for them) and the keys that change no view (Shift, Ctrl ...).
int g_entreeX = -1;
std::set<unsigned> g_modificateurs;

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

// A key or a wheel notch the event loop has not taken yet: it waits in the
// queue behind the paint under way, which gives up to be begun again at the
// view the input makes. Input the loop took already (the watch may see it
// late, once the paint it asked began) is left alone, so are the other
// buttons, the releases and the modifier keys, which change no view.
bool EntreeEnAttente(const unsigned char* donnees, size_t taille)
{
    const int type = donnees[0] & 0x7f;
    bool touche = false, cran = false;
    uint32_t temps = 0;
    if (type == KeyPress || type == ButtonPress) {
        xEvent e;
        std::memcpy(&e, donnees, sizeof e);
        touche = type == KeyPress;
        cran = type == ButtonPress && e.u.u.detail >= 4 && e.u.u.detail <= 7;
        if (touche && g_modificateurs.count(e.u.u.detail))
            return false;
        temps = e.u.keyButtonPointer.time;
    } else if (type == GenericEvent && g_entreeX >= 0 && donnees[1] == g_entreeX) {
        // Its first 32 bytes, all that is read here, are always sent.
        xXIDeviceEvent e{};
        std::memcpy(&e, donnees, std::min(taille, sizeof e));
        touche = e.evtype == XI_KeyPress;
        cran = e.evtype == XI_ButtonPress && e.detail >= 4 && e.detail <= 7;
        if (touche && g_modificateurs.count(e.detail))
            return false;
        temps = e.time;
    }
    if (!touche && !cran)
        return false;
    const int64_t prise = g_tempsEntreePrise.load(std::memory_order_relaxed);
    return prise < 0 || static_cast<int32_t>(temps - uint32_t(prise)) > 0;
}

// From the watching thread: what the server handed to this program.
void Intercepte(XPointer, XRecordInterceptData* d)
{
    if (d->category == XRecordFromServer && !d->client_swapped && d->data_len * 4 >= sizeof(xEvent) &&
        !g_fin.load()) {
        xEvent e;
        std::memcpy(&e, d->data, sizeof e);
        // A close seen between a paint given up for input and the paint
        // asked again behind that input counts as one seen during a paint:
        // the event loop may begin the paint before it delivers the close.
        if ((e.u.u.type & 0x7f) == ClientMessage && e.u.clientMessage.u.l.type == g_protocoles &&
            static_cast<Atom>(e.u.clientMessage.u.l.longs0) == g_suppression && PeintureEnCoursOuReprise()) {
            DemanderFermeture();
            if (QCoreApplication* app = QCoreApplication::instance())
                QMetaObject::invokeMethod(app, &FermetureVue, Qt::QueuedConnection);
        } else if (PeintureEnCours() && EntreeEnAttente(d->data, d->data_len * 4)) {
            DemanderReprise();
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
            int evenement = 0, erreur = 0;
            if (!XQueryExtension(controle, "XInputExtension", &g_entreeX, &evenement, &erreur))
                g_entreeX = -1;
            if (XModifierKeymap* m = XGetModifierMapping(controle)) {
                for (int i = 0; i < 8 * m->max_keypermod; ++i)
                    if (m->modifiermap[i])
                        g_modificateurs.insert(m->modifiermap[i]);
                XFreeModifiermap(m);
            }
            // One range from the keys to the input extension's events: the
            // server (Xvfb 21.1) given a second range for the close requests
            // recorded the keys and not the closes. What else comes between
            // is passed over in Intercepte.
            if (XRecordRange* r = XRecordAllocRange()) {
                r->delivered_events.first = KeyPress;
                r->delivered_events.last = GenericEvent;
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
