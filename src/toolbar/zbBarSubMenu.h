#pragma once
// The pop-up window of every menu: a main-menu entry's drop-down, a cascading
// sub-menu, a drop-down button's menu and a popup menu. A frameless top-level
// window shown without activation; it lays out its items in one column, places
// itself on the screen (flipping to the other side of its owner when there is
// more room there), scrolls when taller than the work area, shows the rarely used
// items on demand, and hands keys along the chain of open menus.
#include <functional>
#include <vector>

#include "toolbar/zbBarTimer.h"
#include "toolbar/zbBarWindow.h"

namespace toolbar {

class TzbBarSubItemView;
class TzbBarButtonView;
class TCustomzbBarContainerItem;

enum TzbBarXDirection : uint8_t { xdLeft, xdRight };
enum TzbBarYDirection : uint8_t { ydTop, ydBottom };

class TzbBarSubMenuControl : public TCustomzbBarWindow {
    Q_OBJECT
public:
    TzbBarSubMenuControl(TzbBarManager* manager, TzbBarItemLinks* links);
    ~TzbBarSubMenuControl() override;

    bool IsToolbar() const override { return false; }
    TCustomzbBarControl* OwnerItemWindow() const override;
    void RepaintBar() override;
    void HideAll() override;

    // ---- Owner parameters, set before Show ----
    void SetPosition(const QPoint& screen);
    int OwnerWidth = 0;
    int OwnerHeight = 0;
    TzbBarXDirection XDirection = xdRight;
    TzbBarYDirection YDirection = ydBottom;
    bool m_animate = false;
    // Opened by a click or by the mouse moving over its entry, not by a key.
    bool m_ouvertParSouris = false;
    std::function<void()> OnPopup;
    std::function<void()> OnCloseUp;
    // The sub-item control that opened the menu / the button whose drop-down it is.
    TzbBarSubItemView* m_subItem = nullptr;
    TzbBarButtonView* m_dropDownButton = nullptr;
    // A toolbar drop-down of a container item: the item whose entries it shows.
    TCustomzbBarContainerItem* m_containerItem = nullptr;

    // Creates the window's contents and shows it at its position.
    void Show();
    // Closes this menu (and its child menus) and frees it.
    void Hide();

    // ---- Layout and queries ----
    int GetBorderSize() const { return Flat() ? 2 : 3; }
    int GetBarSize() const;
    int NormalItemHeight() const { return m_normalItemHeight; }
    bool GetIsContextMenu() const;
    bool MarkExists() const override;
    QRect MarkRect() const;
    int MarkArrowSize() const;
    int GetMaxVisibleCount() const;
    bool UpArrowExists() const { return m_topIndex > 0; }
    bool DownArrowExists() const;
    int TopIndex() const { return m_topIndex; }
    void SetTopIndex(int value);
    QRect UpArrowRect() const;
    QRect DownArrowRect() const;
    void CalcControlsPositions(bool measure, QSize* size = nullptr);
    int GetBeginGroupSize() const override { return Flat() ? 5 : 10; }
    QRect GetItemRectEx(const TzbBarItemControl* c, bool withBeginGroup) const override;
    TzbBarItemControl* ItemAtPosEx(const QPoint& client) const override;
    QRect ClientArea() const override;
    void CalcDrawingConsts() override;
    void CreateControls() override;
    void DestroyControls() override;
    bool ChildrenHaveShadows() const override { return false; }
    bool HideOnClick() const override { return true; }
    bool CanCustomizing() const override;
    void SetIsActive(bool value) override;
    void SetSelectedItem(TzbBarItemControl* value) override;
    void SetMarkState(TzbBarMarkState value) override;
    void ExpandMenu();

    // ---- Input ----
    void WMKeyDown(uint16_t& key, TShiftState shift) override;
    void WMLButtonDown(const QPoint& client, Qt::KeyboardModifiers mods) override;
    void WMMouseMove(const QPoint& client) override;
    void WMRButtonDown(const QPoint& client) override;
    void WMRButtonUp(const QPoint& client) override;

    // ---- Painting ----
    void PaintItem(QPainter& p, TzbBarItemControl* c) override;

    // Every live menu window, most recent last (tests look at them).
    static std::vector<TzbBarSubMenuControl*> LiveMenus();

protected:
    void PaintWindow(QPainter& p) override;
    void BeforeFree() override;

private:
    bool SetSizeAndCheckBounds();
    void ScrollTick(bool up);
    void EndScrolling();
    void ExpandTick(int which);
    QBrush LightBrush() const;
    void PaintArrows(QPainter& p);

    int m_topIndex = -1;
    int m_normalItemHeight = 20;
    int m_markSize = 12;
    QPoint m_onShow;
    bool m_expandingMenu = false;
    bool m_shown = false;
    int m_lastVisibleShown = -1;
    int m_downArrowTop = 0;
    // Container items replaced by their entries while the menu is open.
    struct LienSauve {
        TzbBarItemLink* link;
        int index;
        bool hidden;
    };
    std::vector<LienSauve> m_savedItemLinks;
    bool m_destroyingControls = false;
    TzbBarTimer m_scrollTimer;
    bool m_scrollUp = false;
    QPoint m_lastScrollPos{-1, -1};
    // Where the mouse last moved over the menu (scrolling goes on while it rests on an arrow).
    QPoint m_curseur{-1, -1};
    TzbBarTimer m_expandTimer;
    int m_expandTimerId = 0;
};

} // namespace toolbar
