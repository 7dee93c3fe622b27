#pragma once
// The bar-moving loop: a press on a toolbar's grip or caption lets the bar follow
// the mouse, dock on a side of the form when the cursor enters its dock zone
// (a floating bar only after the cursor rests there for the manager's docking
// delay) and float elsewhere. The loop holds the mouse and keys on the form's
// window, which stays put while the bar's window changes between docked and
// floating, and ends on release, Esc or the loss of that grab.
#include <QPoint>

#include "toolbar/zbBarTypes.h"

namespace toolbar {

class TzbBar;
class TzbBarControl;
class TzbDockSite;

// Runs the loop for a bar window pressed at a screen point; returns once the move is over.
void zbBarMoving(TzbBarControl* w, const QPoint& cursor);
// The docking style (and dock site) the bar takes at a screen point; dsNone with Ctrl held.
TzbBarDockingStyle zbBarGetDockingStyleAtPos(TzbBar* bar, const QPoint& p, bool ctrl, TzbDockSite*& dock);
// A loop is running (the bar being moved, else nullptr).
TzbBar* zbBarMovingBar();
// The window of the bar being moved, else nullptr.
TzbBarControl* zbBarMovingWindow();
// Added to the cursor during a move so that a docked bar stays on its row (zero when no move runs).
QPoint zbBarMovingOffset();
// Where the mouse holds a window of the moving bar in a docking style: the
// recorded grab in the style the move started in, else the window's size in
// that style scaled by where it was grabbed (zero when no move runs).
QPoint zbBarDragPointOffset(TzbBarControl* w, TzbBarDockingStyle style);

} // namespace toolbar
