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

// Brings a top-level window, shown or about to be, inside the work area of
// its screen (CadreDansZone, its frame included); its size shrinks only with
// `redimensionner` and never below its minimum. Nothing changes when it is
// inside already.
void RamenerDansEcran(QWidget* fenetre, bool redimensionner = true);

} // namespace platform
