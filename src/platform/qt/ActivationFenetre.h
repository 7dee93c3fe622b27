#pragma once
// Bringing a program's window to the front across processes. Window managers
// that prevent focus stealing refuse a plain raise and activate from a program
// the user did not just touch; the freedesktop way is to ask the window
// manager with _NET_ACTIVE_WINDOW, carrying the time of the user's action (a
// second start of the program) so it can see the request is the user's own.
#include <cstdint>
#include <string>

class QWidget;

namespace platform {

// The user time of this start: the "_TIME" part of the startup notification
// id the launcher set (DESKTOP_STARTUP_ID), else the X server's time now; 0
// when neither is known (not on X11).
uint32_t HeureUtilisateurDemarrage();

// The time a startup notification id carries ("..._TIME1234"), 0 when none.
uint32_t HeureDepuisIdDemarrage(const std::string& id);

// Restores the window when minimised, raises and activates it, and under X11
// asks the window manager to activate it with that user time.
void ActiverFenetre(QWidget* fenetre, uint32_t heure);

} // namespace platform
