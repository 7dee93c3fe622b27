#pragma once
// The toolbars list item: a sub-item whose menu, built afresh each time it
// opens, holds one check entry per toolbar of its bar manager (and the entry
// that opens the customizing form), like the toolbars popup of a dock site.
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarSubItem.h"

namespace toolbar {

class TzbBarToolbarsListItem : public TCustomzbBarSubItem {
public:
    using TCustomzbBarSubItem::TCustomzbBarSubItem;
    // Its entries are made when its menu opens; a layout never stores them.
    bool HasDesignTimeLinks() const override { return false; }
};

class TzbBarToolbarsListItemControl : public TzbBarSubItemView {
public:
    using TzbBarSubItemView::TzbBarSubItemView;
    // Nothing while customizing; otherwise the entries are made again, then the menu.
    TzbBarSubMenuControl* CreateSubMenuControl() override;
};

} // namespace toolbar
