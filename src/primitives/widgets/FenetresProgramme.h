#pragma once
// A program's main frame and its secondary windows (help, journal, wait
// window, palettes, browsers, modeless dialogs). Every secondary window is
// owned by the frame (transient for it, in the window manager's words): the
// window manager keeps it above its own frame, and only above it, so it never
// hides behind the frame nor covers the other programs. The frame alone keeps
// the program running: once it has closed, the program ends whatever
// secondary windows are still open.
#include <QPoint>
#include <QRect>
#include <Qt>
#include <functional>

#include "platform/qt/DeclarationsQt.h"

// The kind of a sizeable secondary window (help, journal): a dialog for the
// window system, since only dialogs and tool windows are told their owner,
// with the buttons of an ordinary window.
inline constexpr Qt::WindowFlags GenreFenetreSecondaire = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                                          | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;

// The frame of this program, shown from now on. Every top-level window shown
// later without an owner of its own is given the frame as owner. When the
// frame closes, `aLaFin` runs (the program stops answering second starts),
// the secondary windows are hidden and the event loop ends.
void DefinirCadreProgramme(QWidget* cadre, std::function<void()> aLaFin = {});
// The frame given above (none in a test without one).
QWidget* CadreProgramme();
// The window a secondary window belongs to: the program's frame, else the
// largest window shown other than `sauf` (a test's own frame), else none.
QWidget* CadreDe(const QWidget* sauf);

// The work area of the frame in global coordinates: its MDI area when it has
// one shown, else the frame itself. Empty without a frame.
QRect ZoneTravailCadre(const QWidget* sauf);

// Shows a secondary window and brings it to the front of its program, above
// the frame; with `activer` it also takes the keyboard.
void AfficherDevant(QWidget* fenetre, bool activer = false);

// The first place of a tool window that has none stored: along the right
// edge of the frame's work area, at its bottom or above the program's windows
// already there, inside the area; where it stands when there is no frame.
QPoint PlaceOutilDansCadre(const QWidget* fenetre);

// The width a dialog needs for the window manager to write its caption whole
// in its title bar: the caption in bold at the application's font, and room
// for the bar's icon, three buttons and paddings.
int LargeurPourTitre(const QWidget* fenetre);

// From now on, every dialog shown is at least as wide as its caption needs
// (one rule for all, instead of a width per dialog); `false` takes the rule
// away again (tests).
void GarderTitresEntiers(bool garder = true);
