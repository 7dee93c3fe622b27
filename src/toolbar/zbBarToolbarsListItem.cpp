#include "toolbar/zbBarToolbarsListItem.h"

#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPopupMenuWindows.h"
#include "toolbar/zbBarSubMenu.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

TzbBarSubMenuControl* TzbBarToolbarsListItemControl::CreateSubMenuControl()
{
    TCustomzbBarSubItem* s = SubItem();
    TzbBarManager* m = Manager();
    if (!s || !m || m->IsCustomizing())
        return nullptr;
    // The entries of the previous opening are freed before new ones are made.
    s->ItemLinks()->Clear();
    ClearInternalItemList();
    zbBarCreateToolbarsPopupList(m, s->ItemLinks());
    return TzbBarSubItemView::CreateSubMenuControl();
}

} // namespace toolbar
