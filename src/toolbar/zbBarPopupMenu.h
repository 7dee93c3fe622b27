#pragma once
// A popup menu made of item links. Here is what the model needs of it (its links,
// its manager, its shortcuts); showing it belongs to the windows.
#include <functional>
#include <memory>

#include <QRect>

#include "toolbar/zbBarComponent.h"
#include "toolbar/zbBarFwd.h"
#include "toolbar/zbBarItemLinks.h"

namespace toolbar {

class TzbBarPopupMenu : public TComponent {
public:
    // Raises EzbBarError (39005) when no manager exists in the process.
    explicit TzbBarPopupMenu(TComponent* owner);
    ~TzbBarPopupMenu() override;

    TzbBarManager* BarManager() const { return m_manager; }
    void SetBarManager(TzbBarManager* manager);
    TzbBarItemLinks* ItemLinks() const { return m_itemLinks.get(); }
    void SetItemLinks(const TzbBarItemLinks& links);
    bool UseRecentItems() const { return m_itemLinks->UseRecentItems(); }
    void SetUseRecentItems(bool value) { m_itemLinks->SetUseRecentItems(value); }
    int BarSize() const { return m_barSize; }
    void SetBarSize(int value) { m_barSize = value < 0 ? 0 : value; }

    bool IsShortCut(TShortCut shortCut);

    // Showing the menu (the windows' side). Popup opens it at a screen point and
    // returns only once it has closed, so a chosen command has run by then; with
    // DontUseMessageLoop it returns at once.
    void Popup(int x, int y);
    // Popup from an owner element of that size, keeping the menu off OwnerBounds (when not empty).
    void PopupEx(int x, int y, int ownerWidth, int ownerHeight, bool showAnimation, const QRect& ownerBounds);
    void PopupFromCursorPos();
    // The open menu window, nullptr when closed.
    TCustomzbBarControl* SubMenuControl() const;
    bool PopupMenuVisible() const { return m_popupMenuVisible; }
    bool DontUseMessageLoop = false;
    std::function<void(TzbBarPopupMenu*)> OnPopup;
    std::function<void(TzbBarPopupMenu*)> OnCloseUp;
    // The menu is open as the drop-down of this button (nullptr otherwise).
    TzbBarButton* DropDownButton() const { return m_dropDownButton; }
    void SetDropDownButton(TzbBarButton* button) { m_dropDownButton = button; }

private:
    TzbBarManager* m_manager = nullptr;
    std::unique_ptr<TzbBarItemLinks> m_itemLinks;
    int m_barSize = 0;
    TzbBarButton* m_dropDownButton = nullptr;
    QRect m_ownerBounds;
    int m_ownerWidth = 0;
    int m_ownerHeight = 0;
    bool m_showAnimation = true;
    bool m_popupMenuVisible = false;
    friend class TzbBarPopupMenuWindows;
};

} // namespace toolbar
