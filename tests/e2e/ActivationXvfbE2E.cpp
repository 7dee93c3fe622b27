// A second start of each program brings the running one to the front through
// the window manager: on an X server (Xvfb) where this test plays the window
// manager, the running program asks for _NET_ACTIVE_WINDOW on its frame with
// the user time of the second start (the one its startup id carries). Skipped
// when Xvfb cannot be started here.
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <set>

#include <xcb/xcb.h>

#include "BureauXvfb.h"
#include "foundation/Associations.h"
#include "platform/ProgrammesEnCours.h"
#include "support/EnvironnementTemporaire.h"

namespace fs = std::filesystem;

namespace {

// This test's connection to the X server, selecting what a window manager selects.
struct ServeurXActivation {
    ~ServeurXActivation()
    {
        if (c)
            xcb_disconnect(c);
    }
    bool Demarrer(const QString& ecran)
    {
        // Up to 100 tries, 50 ms apart, give a server that is still starting about five seconds. A
        // failed xcb_connect still returns an object that must be disconnected; c is then set to
        // null so that the destructor does not release it twice.
        for (int t = 0; t < 100; ++t) {
            c = xcb_connect(ecran.toLatin1().constData(), nullptr);
            if (!xcb_connection_has_error(c))
                break;
            xcb_disconnect(c);
            c = nullptr;
            QThread::msleep(50);
        }
        if (!c)
            return false;
        racine = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        // What a window manager selects: map and configure requests come here.
        const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        // Only one client at a time may select substructure redirection on a root window. The
        // checked request waits for the server's answer, so a refusal because another window
        // manager is there shows up as an error.
        xcb_generic_error_t* e =
            xcb_request_check(c, xcb_change_window_attributes_checked(c, racine, XCB_CW_EVENT_MASK, &masque));
        std::free(e);
        static const char nom[] = "_NET_ACTIVE_WINDOW";
        // The length leaves out the closing zero: 19 bytes in the array, 18 in the name. The 0
        // before it asks the server to create the atom if no client has named it yet.
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof(nom) - 1, nom), nullptr);
        activation = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return e == nullptr && activation != XCB_ATOM_NONE;
    }
    // Handles what reaches the window manager for up to ms milliseconds, or
    // until fin says so.
    template <typename F>
    bool Traiter(F fin, int ms = 30000)
    {
        // Each pass sends the replies queued by the previous one, empties the event queue, then
        // asks fin. Only the 10 ms sleeps are counted, so the default of 30000 means 3000 passes
        // and lasts longer when fin itself waits.
        for (int t = 0; t < ms; t += 10) {
            xcb_flush(c);
            while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
                Evenement(e);
                std::free(e);
            }
            if (fin())
                return true;
            QThread::msleep(10);
        }
        return fin();
    }
    void Evenement(xcb_generic_event_t* e)
    {
        // The top bit marks an event sent by another client, as client messages are: 33 arrives as
        // 161, and the mask brings it back to 33.
        switch (e->response_type & 0x7f) {
        case XCB_MAP_REQUEST: {
            auto* m = reinterpret_cast<xcb_map_request_event_t*>(e);
            // Under redirection a window stays hidden until the window manager maps it, so without
            // this call no frame would show.
            xcb_map_window(c, m->window);
            fenetres.insert(m->window);
            break;
        }
        case XCB_CONFIGURE_REQUEST: {
            auto* r = reinterpret_cast<xcb_configure_request_event_t*>(e);
            uint32_t valeurs[7];
            int i = 0;
            uint16_t masque = 0;
            // xcb_configure_window expects the values packed in the order of the mask bits, with
            // no gap for the absent ones. A request for x (bit 1) and width (bit 4) gives masque 5
            // and two values, x then width. Stacking requests are dropped.
            auto ajouter = [&](uint16_t bit, uint32_t v) {
                if (r->value_mask & bit) {
                    masque |= bit;
                    valeurs[i++] = v;
                }
            };
            ajouter(XCB_CONFIG_WINDOW_X, uint32_t(r->x));
            ajouter(XCB_CONFIG_WINDOW_Y, uint32_t(r->y));
            ajouter(XCB_CONFIG_WINDOW_WIDTH, r->width);
            ajouter(XCB_CONFIG_WINDOW_HEIGHT, r->height);
            ajouter(XCB_CONFIG_WINDOW_BORDER_WIDTH, r->border_width);
            xcb_configure_window(c, r->window, masque, valeurs);
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            auto* m = reinterpret_cast<xcb_client_message_event_t*>(e);
            // Format 32 means the data is read as 32-bit words: the first is the source of the
            // request, the second its user time.
            if (m->type == activation && m->format == 32)
                demandes.push_back({m->window, m->data.data32[0], m->data.data32[1]});
            break;
        }
        default:
            break;
        }
    }
    struct Demande {
        xcb_window_t fenetre;
        uint32_t source, heure;
    };
    xcb_connection_t* c = nullptr;
    xcb_window_t racine = 0;
    xcb_atom_t activation = XCB_ATOM_NONE;
    // Windows mapped since the last clear; one that is closed later stays in the set.
    std::set<xcb_window_t> fenetres;
    std::vector<Demande> demandes;
};

struct LanceActivation {
    LanceActivation(const QString& programme, const QStringList& args, const QProcessEnvironment& env)
    {
        // The environment must be set before start, which hands it to the new process.
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(programme, args);
    }
    ~LanceActivation()
    {
        // Reached with the program still running when an assertion leaves the test early; killing
        // it keeps it from outliving its turn of the loop.
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
        }
    }
    QProcess p;
};

} // namespace

TEST(ActivationXvfbE2E, LeSecondDemarrageDemandeLActivationAuGestionnaire)
{
    essai::EnvironnementTemporaire env;
    essai::TBureauXvfb bureau;
    if (const std::string raison = bureau.DemarrerServeur(env.racine / "pixels"); !raison.empty())
        GTEST_SKIP() << raison;
    // Declared after bureau, so the connection is closed before bureau is destroyed.
    ServeurXActivation x;
    if (!x.Demarrer(bureau.ecran))
        GTEST_SKIP() << "this test could not be the window manager on Xvfb";
    const QProcessEnvironment envX = bureau.env;
    // The programs' locks are named after their display.
    env.Definir("DISPLAY", bureau.ecran.toStdString());

    struct Programme {
        const char* nom;
        const char* titre;
        const char* extension;
    };
    // Raised before each second start, so the four programs carry 4243 to 4246 and a request left
    // from one cannot pass for the next.
    uint32_t heure = 4242;
    for (const Programme& prg : {Programme{"kolmerig", "KOLMERIG", "kmg"}, Programme{"riroreraz", "RIRORERAZ", "cps"},
                                 Programme{"dravenel", "DRAVENEL", "dr5"}, Programme{"plavirex", "PLAVIREX", "pv5"}}) {
        SCOPED_TRACE(prg.nom);
        const fs::path exe = fs::path(SUITE_BIN_DIR) / prg.nom;
        ASSERT_TRUE(fs::exists(exe));
        AssocierExtension(prg.extension, fs::canonical(exe).string());
        x.fenetres.clear();
        x.demandes.clear();
        LanceActivation premier(QString::fromStdString(exe.string()), {}, envX);
        // A mapped window alone is not enough: the program must also be found as running under its
        // title, since the second start needs a copy to hand over to.
        ASSERT_TRUE(x.Traiter([&] { return !x.fenetres.empty() && platform::ProgrammeEnCours(prg.titre); }));
        // Let it settle: the frame and its bars shown.
        x.Traiter([] { return false; }, 500);

        QProcessEnvironment envDeux = envX;
        ++heure;
        // Only the second start gets this variable; for the first program it reads
        // essai-kolmerig_TIME4243.
        envDeux.insert(QStringLiteral("DESKTOP_STARTUP_ID"), QStringLiteral("essai-%1_TIME%2").arg(prg.nom).arg(heure));
        LanceActivation second(QString::fromStdString(exe.string()), {}, envDeux);
        ASSERT_TRUE(x.Traiter([&] {
            for (const auto& d : x.demandes)
                if (d.heure == heure)
                    return true;
            return false;
        })) << "no activation request with the second start's time";
        // The wait accepts a match anywhere in the list, while this takes the latest request, so
        // the time is checked again below. The reference must not be used after the next Traiter,
        // which may grow the vector.
        const auto& d = x.demandes.back();
        EXPECT_EQ(d.heure, heure);
        EXPECT_EQ(d.source, 1u) << "an application's request";
        EXPECT_TRUE(x.fenetres.count(d.fenetre)) << "a window the program mapped";
        // The wait is cut into 5 ms slices so that the window manager's work goes on meanwhile.
        // waitForFinished returns false for a process that has already ended, hence the look at
        // the state.
        ASSERT_TRUE(x.Traiter([&] { return second.p.waitForFinished(5) || second.p.state() == QProcess::NotRunning; },
                              10000));
        EXPECT_EQ(second.p.exitCode(), 0);
        premier.p.terminate();
        // The result is not checked: a program that ignores the request for ten seconds is killed
        // by the destructor of premier.
        x.Traiter([&] { return premier.p.waitForFinished(5) || premier.p.state() == QProcess::NotRunning; }, 10000);
    }
}
