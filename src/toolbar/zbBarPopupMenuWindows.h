#pragma once
// The popup menus' windows: the list of the manager's bars with check marks (the
// toolbars popup of a right click on a dock site or a bar) and its entries.
#include <QPoint>

#include "toolbar/zbBarFwd.h"

namespace toolbar {

// Fills Links with one check entry per bar that can be closed and is not hidden,
// then, when the manager allows customizing, "&Personnaliser..." in a new group.
void zbBarCreateToolbarsPopupList(TzbBarManager* manager, TzbBarItemLinks* links);
// Opens the toolbars popup at a screen point (returns at once).
void zbBarShowToolbarsPopup(TzbBarManager* manager, const QPoint& screen);
// The manager goes: its toolbars popup goes with it.
void zbBarToolbarsPopupManagerRemoved(TzbBarManager* manager);

} // namespace toolbar
