#pragma once
// Container items: an entry of a menu that stands, while the menu is open, for
// other links inserted in its place. TzbBarContainerItem inserts the links of its
// own collection; TzbBarListItem turns each line of a string list into a
// temporary check button (the frames' grid, snap, zoom and window lists).
#include <map>
#include <string>
#include <vector>

#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarSubItem.h"

namespace toolbar {

class TCustomzbBarContainerItem : public TCustomzbBarSubItem {
public:
    using TCustomzbBarSubItem::TCustomzbBarSubItem;

    // The program fills the entries here, when a menu showing the item opens.
    TzbBarItemEvent OnGetData;

    // Inserts the entries into Links at Index for the container's Link.
    virtual void AddListedItemLinks(TzbBarItemLinks* links, int index, TzbBarItemLink* link, bool firstLink);
    // Frees the entries inserted at Index.
    virtual void DeleteListedItemLinks(TzbBarItemLinks* links, int index);
    virtual void ClearItemList() { m_needClear = false; }
    // The container's own entry disappears while its entries show.
    virtual bool HideWhenRun() const { return true; }
    void NeedClearItemList() { m_needClear = true; }
    // False while the item, its manager or the form that owns its entries is
    // being freed: the entries then going must not be made again.
    bool CanListItems() const;
    bool HasDesignTimeLinks() const override { return false; }

protected:
    // The form that owns the entries made for the menus: the manager's form.
    TComponent* EntriesOwner() const;

    bool m_needClear = false;
};

class TzbBarListItem : public TCustomzbBarContainerItem {
public:
    explicit TzbBarListItem(TComponent* owner);
    ~TzbBarListItem() override;

    const std::vector<std::string>& Items() const { return m_items; }
    void SetItems(const std::vector<std::string>& items) { m_items = items; }
    int ItemIndex() const { return m_itemIndex; }
    void SetItemIndex(int value) { m_itemIndex = value; }
    // The index of the chosen line counted among the entries (separators "-" left out).
    int DataIndex() const;
    void SetDataIndex(int value);
    bool ShowCheck() const { return m_showCheck; }
    void SetShowCheck(bool value) { m_showCheck = value; }
    bool ShowNumbers() const { return m_showNumbers; }
    void SetShowNumbers(bool value) { m_showNumbers = value; }

    virtual std::string GetDisplayText(int index) const;
    // The handler of every generated button.
    void ClickItem(TzbBarItem* sender);
    void DirectClick() override;

    void AddListedItemLinks(TzbBarItemLinks* links, int index, TzbBarItemLink* link, bool firstLink) override;
    void DeleteListedItemLinks(TzbBarItemLinks* links, int index) override;
    void ClearItemList() override;
    // A generated button freed by its form leaves the list.
    void Notification(TComponent* component, TOperation operation) override;
    // The generated buttons (one per entry), empty while no menu shows them.
    const std::vector<TzbBarButton*>& Buttons() const { return m_buttons; }

private:
    std::vector<std::string> m_items;
    int m_itemIndex = -1;
    bool m_showCheck = false;
    bool m_showNumbers = true;
    std::vector<TzbBarButton*> m_buttons;
};

class TzbBarContainerItem : public TCustomzbBarContainerItem {
public:
    using TCustomzbBarContainerItem::TCustomzbBarContainerItem;
    bool HasDesignTimeLinks() const override { return true; }
    void AddListedItemLinks(TzbBarItemLinks* links, int index, TzbBarItemLink* link, bool firstLink) override;
    void DeleteListedItemLinks(TzbBarItemLinks* links, int index) override;

private:
    std::map<TzbBarItemLinks*, int> m_inserted;
};

} // namespace toolbar
