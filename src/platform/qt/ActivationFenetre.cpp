#include "platform/qt/ActivationFenetre.h"

#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

namespace platform {

namespace {

// Qt's X11 support takes DESKTOP_STARTUP_ID out of the environment when the
// application starts: it is read before main.
const std::string IdDemarrageLanceur = [] {
    const char* id = std::getenv("DESKTOP_STARTUP_ID");
    return std::string(id ? id : "");
}();

xcb_atom_t AtomeActivation(xcb_connection_t* c)
{
    static const char nom[] = "_NET_ACTIVE_WINDOW";
    xcb_intern_atom_reply_t* r =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof(nom) - 1, nom), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}

// The server's time: an empty append to a property of a window of our own
// comes back as a property event stamped by the server. A connection of its
// own, so Qt's event reader does not take the event.
uint32_t HeureServeurX11()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return 0;
    int numeroEcran = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &numeroEcran);
    if (!c || xcb_connection_has_error(c)) {
        if (c)
            xcb_disconnect(c);
        return 0;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < numeroEcran && it.rem; ++i)
        xcb_screen_next(&it);
    uint32_t heure = 0;
    if (it.rem) {
        const xcb_window_t w = xcb_generate_id(c);
        const uint32_t masque = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, w, it.data->root, -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &masque);
        xcb_change_property(c, XCB_PROP_MODE_APPEND, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(c);
        while (xcb_generic_event_t* e = xcb_wait_for_event(c)) {
            const bool trouve = (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY;
            if (trouve)
                heure = reinterpret_cast<xcb_property_notify_event_t*>(e)->time;
            std::free(e);
            if (trouve)
                break;
        }
        xcb_destroy_window(c, w);
    }
    xcb_disconnect(c);
    return heure;
}

} // namespace

uint32_t HeureDepuisIdDemarrage(const std::string& id)
{
    const size_t p = id.rfind("_TIME");
    if (p == std::string::npos)
        return 0;
    const std::string chiffres = id.substr(p + 5);
    if (chiffres.empty() || chiffres.size() > 10 || chiffres.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    const unsigned long long v = std::strtoull(chiffres.c_str(), nullptr, 10);
    return v <= 0xFFFFFFFFull ? static_cast<uint32_t>(v) : 0;
}

uint32_t HeureUtilisateurDemarrage()
{
    const char* id = std::getenv("DESKTOP_STARTUP_ID");
    if (const uint32_t h = HeureDepuisIdDemarrage(id ? std::string(id) : IdDemarrageLanceur))
        return h;
    return HeureServeurX11();
}

void ActiverFenetre(QWidget* fenetre, uint32_t heure)
{
    if (!fenetre)
        return;
    if (fenetre->isMinimized())
        fenetre->showNormal();
    fenetre->raise();
    fenetre->activateWindow();
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    const xcb_atom_t atome = AtomeActivation(c);
    if (atome == XCB_ATOM_NONE)
        return;
    // Qt opens one X screen, the display's default: its root takes the request.
    xcb_screen_t* ecran = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const QWidget* haut = fenetre->window();
    xcb_client_message_event_t ev;
    std::memset(&ev, 0, sizeof ev);
    ev.response_type = XCB_CLIENT_MESSAGE;
    ev.format = 32;
    ev.window = static_cast<xcb_window_t>(haut->winId());
    ev.type = atome;
    ev.data.data32[0] = 1; // from an application
    ev.data.data32[1] = heure;
    ev.data.data32[2] = XCB_WINDOW_NONE;
    xcb_send_event(c, 0, ecran->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ev));
    xcb_flush(c);
}

} // namespace platform
