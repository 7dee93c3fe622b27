#pragma once
// A popup menu made of item links. Here is what the model needs of it (its links,
// its manager, its shortcuts); showing it belongs to the windows.
#include <functional>
#include <memory>

#include <QFont>
#include <QRect>

#include "toolbar/zbBarComponent.h"
#include "toolbar/zbBarFwd.h"
#include "toolbar/zbBarItemLinks.h"

class QPainter;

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

    // The menu's font: a copy of the manager's, unless set for this menu (which sets UseOwnFont).
    const QFont& Font() const { return m_font; }
    void SetFont(const QFont& font);
    bool UseOwnFont() const { return m_useOwnFont; }
    void SetUseOwnFont(bool value);
    // The manager's font changed: a menu without its own font takes it.
    void ManagerFontChanged();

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
    // Paints the side band (BarSize wide, at the menu's left) once the items are painted.
    std::function<void(TzbBarPopupMenu*, QPainter&, const QRect&)> OnPaintBar;
    virtual void DoPaintBar(QPainter& canvas, const QRect& r);
    std::function<void(TzbBarPopupMenu*)> OnPopup;
    std::function<void(TzbBarPopupMenu*)> OnCloseUp;
    // The menu is open as the drop-down of this button (nullptr otherwise).
    TzbBarButton* DropDownButton() const { return m_dropDownButton; }
    void SetDropDownButton(TzbBarButton* button) { m_dropDownButton = button; }

private:
    TzbBarManager* m_manager = nullptr;
    std::unique_ptr<TzbBarItemLinks> m_itemLinks;
    int m_barSize = 0;
    QFont m_font;
    bool m_useOwnFont = false;
    TzbBarButton* m_dropDownButton = nullptr;
    QRect m_ownerBounds;
    int m_ownerWidth = 0;
    int m_ownerHeight = 0;
    bool m_showAnimation = true;
    bool m_popupMenuVisible = false;
    friend class TzbBarPopupMenuWindows;
};

} // namespace toolbar
