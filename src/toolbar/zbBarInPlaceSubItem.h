#pragma once
// The in-place sub-item: in a menu, a header entry with an arrow that shows or
// hides its own entries right below it, in the same menu; on a toolbar, an
// ordinary sub-item.
#include <functional>
#include <map>

#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarListItem.h"

namespace toolbar {

class TzbBarInPlaceSubItem;
using TzbBarInPlaceSubItemEvent = std::function<void(TzbBarInPlaceSubItem* sender, TzbBarItemLink* link)>;

class TzbBarInPlaceSubItem : public TzbBarContainerItem {
public:
    using TzbBarContainerItem::TzbBarContainerItem;

    bool Expanded() const { return m_expanded; }
    // Open menus showing the item rebuild themselves at once.
    void SetExpanded(bool value);
    // The entry after the expanded block shows a group start while expanded.
    bool KeepBeginGroupWhileExpanded() const { return m_keepBeginGroup; }
    void SetKeepBeginGroupWhileExpanded(bool value) { m_keepBeginGroup = value; }

    TzbBarInPlaceSubItemEvent OnAfterExpand;
    TzbBarInPlaceSubItemEvent OnBeforeCollapse;

    void AddListedItemLinks(TzbBarItemLinks* links, int index, TzbBarItemLink* link, bool firstLink) override;
    void DeleteListedItemLinks(TzbBarItemLinks* links, int index) override;
    bool HideWhenRun() const override { return false; }

    virtual void AfterExpand(TzbBarItemLink* link);
    virtual void BeforeCollapse(TzbBarItemLink* link);

private:
    void GroupMark(TzbBarItemLink* link, bool value);

    bool m_expanded = false;
    bool m_keepBeginGroup = false;
    bool m_changing = false;
    // The group start each following link had before the block opened above it.
    std::map<TzbBarItemLink*, bool> m_groupStarts;
};

class TzbBarInPlaceSubItemControl : public TzbBarContainerItemControl {
public:
    using TzbBarContainerItemControl::TzbBarContainerItemControl;
    TzbBarInPlaceSubItem* InPlaceSubItem() const;

    void ControlClick(bool byMouse) override;
    void DblClick() override;
    bool WantsDblClick() const override;
    void KeyDown(uint16_t key) override;
    bool WantsKey(uint16_t key) const override;
    bool IsExpandable() const override;
    bool HasSubMenu() const override;
    int GetHeight() const override;
    int GetWidth() const override;
    void Paint(QPainter& p, const QRect& r, TzbBarPaintType pt) override;
};

} // namespace toolbar
