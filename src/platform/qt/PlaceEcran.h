#pragma once
// A window put back where the user left it (a palette, a floating bar, the
// wait window) may come back on a screen that has since become smaller or
// gone: it is then brought inside the work area of the screen it lands on,
// so that it can still be seen and grabbed. A place that is on a screen is
// left exactly as it was.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

// A stored place as read from a file, kept within what the window system
// holds (a damaged file may give any number): far beyond every screen still,
// and brought back by RamenerDansEcran like any other place off the screens.
QPoint PositionBornee(int x, int y);

// The window's outer rectangle (its frame included) once inside the zone:
// unchanged when it is inside already. Otherwise, with `redimensionner`, it
// is first made no larger than the zone (but not below `tailleMin`), then
// moved in; when it is still larger than the zone, its top-left corner shows
// (the caption, by which it is moved).
QRect CadreDansZone(QRect cadre, const QRect& zone, bool redimensionner, const QSize& tailleMin = QSize());

// The work area (screen without panels) of the screen a window of this outer
// rectangle lands on: the one holding its centre, else the one it covers most,
// else the nearest one. Empty without a screen.
QRect ZoneEcranDe(const QRect& cadre);

// The frame the window manager puts around the window: its own once known,
// before its first showing its owner's (framed by the same window manager),
// none for a window without frame.
QMargins MargesCadre(const QWidget* fenetre);

// Where the window's client area goes for its frame's top-left corner to be
// at `coin`: Qt places a window it has made but the window manager has not
// framed yet (during its first showing) by its client area, the frame then
// growing around it, up and left; any other by its frame. `encadree`: the
// window manager has framed it, or Qt has not made it yet.
QPoint PositionPourCadre(QPoint coin, const QMargins& marges, bool encadree);

// Whether the whole outer rectangle lies on the screens' work areas taken
// together (a window across two screens side by side is on the screen).
bool SurLesEcrans(const QRect& cadre);

// Puts the window so that its frame's top-left corner (the window manager's
// title bar included) is at `coin`, shown or about to be.
void PlacerCadre(QWidget* fenetre, QPoint coin);

// Puts a top-level window, shown or about to be, with its frame's corner at
// `coin` (a stored place), brought inside the work area of its screen
// (CadreDansZone, its frame included) when that place is not on the screens;
// its size shrinks only with `redimensionner` and never below its minimum.
void PlacerDansEcran(QWidget* fenetre, QPoint coin, bool redimensionner = true);

// The same from where the window stands: nothing changes when it is inside
// already.
void RamenerDansEcran(QWidget* fenetre, bool redimensionner = true);

} // namespace platform
