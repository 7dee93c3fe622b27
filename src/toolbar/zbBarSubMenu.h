#pragma once
// The pop-up window of every menu: a main-menu entry's drop-down, a cascading
// sub-menu, a drop-down button's menu and a popup menu. A frameless top-level
// window shown without activation; it lays out its items in one column, places
// itself on the screen (flipping to the other side of its owner when there is
// more room there), scrolls when taller than the work area, shows the rarely used
// items on demand, and hands keys along the chain of open menus.
#include <cstdint>
#include <functional>

#include <QImage>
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
    QFont BarFont() const override;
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
    void WMLButtonUp(const QPoint& client) override;
    void WMLButtonDblClk(const QPoint& client, Qt::KeyboardModifiers mods) override;
    void WMMouseMove(const QPoint& client) override;
    void WMRButtonDown(const QPoint& client) override;
    void WMRButtonUp(const QPoint& client) override;

    // ---- Painting ----
    void PaintItem(QPainter& p, TzbBarItemControl* c) override;

    // Every live menu window, most recent last (tests look at them).
    static std::vector<TzbBarSubMenuControl*> LiveMenus();
    // The menu scrolls while the cursor rests on one of its arrows.
    bool Scrolling() const { return m_scrollTimer.Active(); }

    // ---- Detach caption ----
    // Opened by a sub-item whose menu can be torn off into a floating bar.
    bool Detachable() const;
    int GetDetachCaptionSize() const;
    int DetachCaptionAreaSize() const;
    // The caption above the first item, in widget coordinates (empty when not detachable).
    QRect DetachCaptionRect() const;
    bool DetachCaptionSelected() const { return m_detachCaptionSelected; }
    void SetDetachCaptionSelected(bool value);
    // Tears the menu off while the mouse drags its caption (returns when the drag ends).
    void DoDetachMenu();
    void WMMouseLeave() override;

    // ---- Opening animation ----
    // The menu grows to its place step by step (the window shows the final picture's part).
    bool Animating() const { return m_animating; }
    int AnimationStep() const { return m_animK; }
    int AnimationStepCount() const { return m_animN; }
    bool HasShadow() const override;
    // The menu that animates (at most one at a time), or nullptr.
    static TzbBarSubMenuControl* AnimatingMenu();
    // Ends this menu's animation: final place and normal painting at once.
    void TerminateAnimation();

protected:
    void PaintWindow(QPainter& p) override;
    void BeforeFree() override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    bool SetSizeAndCheckBounds();
    bool PrepareAnimation();
    void AnimationTick();
    void DoOneStepOfAnimation(int k);
    void PaintFrame(QPainter& p);
    void PaintDetachCaption(QPainter& p);
    void PaintAnimationFrame(QPainter& p);
    // A point of the client area taken before an animation ended, where it lies now.
    QPoint AfterAnimation(const QPoint& client);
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
    // Where the placement put the menu on the other side of its owner.
    bool m_flippedH = false, m_flippedV = false;
    bool m_detachCaptionSelected = false;
    // Shown whole, the menu puts other items under a pointer that did not move
    // (the mark's press, its delay, Ctrl+Down). A press made at that place before
    // the user could see them is no click on them: one that waited in the queue
    // while the menu was laid out, or that came within the double-click interval
    // after it, or after another such press (the rest of a double or triple click
    // on the mark). It is swallowed with its release. After a press on the mark
    // the hand is clicking, and such a press is swallowed wherever it lands.
    // Times are the events' own, on the window system's clock, not the moments
    // this window gets to them.
    struct TRelais {
        bool actif = false;
        bool partout = false;
        int64_t depuis = 0;
        QPoint ou;
    };
    TRelais m_relais;
    void Relayer();
    // True when the press is one of these (it is then swallowed).
    bool AvaleAppuiDuRelais(QMouseEvent& e);
    // Animation: the final window rectangle, client size and picture, the way it grows.
    bool m_animating = false;
    TzbBarTimer m_animTimer;
    QRect m_animFinal;
    QSize m_animClient, m_animBorder, m_animFrame;
    QImage m_animImage;
    bool m_growLeft = false, m_growUp = false;
    TzbBarMenuAnimations m_animKind = maNone;
    int m_animDiff = 0, m_animTotal = 0, m_animStepPx = 0, m_animK = 0, m_animN = 0;
};

// Seeds the random source of maRandom (tests choose their sequence).
void zbBarSeedAnimationRandom(uint32_t seed);

} // namespace toolbar
