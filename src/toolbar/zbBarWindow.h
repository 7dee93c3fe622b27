#pragma once
// The base of every bar window: the toolbar window (TzbBarControl) and the menu
// window (TzbBarSubMenuControl). A Qt widget that shows the links of one item-link
// collection through one item control per link, keeps the selected item, turns
// mouse and keys into selection and clicks, supplies the brushes and text
// metrics its descendants paint with, and takes part in the chain of active bar
// windows. Bar windows never take the focus nor the activation: keys reach them
// from the framework's application-wide event filter.
#include <memory>
#include <vector>

#include <QBrush>
#include <QLine>
#include <QPointer>
#include <QWidget>

#include "toolbar/zbBarControl.h"
#include "toolbar/zbBarPaint.h"
#include "toolbar/zbBarTypes.h"

namespace toolbar {

enum TzbBarMarkState : uint8_t { msNone, msSelected, msPressed };

class TzbBarItemView;
class TzbDockControl;
class TzbBarShadow;

class TCustomzbBarWindow : public QWidget, public TCustomzbBarControl {
    Q_OBJECT
public:
    TCustomzbBarWindow(TzbBarManager* manager, TzbBarItemLinks* links, QWidget* parent, Qt::WindowFlags flags);
    ~TCustomzbBarWindow() override;

    // ---- The model's view of the window ----
    void Free() override;
    TzbBarItemLinks* ItemLinks() const override { return m_itemLinks; }
    bool IsCustomizing() const override;
    TCustomzbBarControl* ParentBar() const override { return m_parentBar.data(); }
    bool IsDestroying() const override { return m_destroying; }
    QRect ClientRect() const override;
    TzbBarItemControl* SelectedControl() const override { return m_selectedItem; }
    void SetSelectedControl(TzbBarItemControl* c) override { m_selectedItem = c; }
    // An item control goes: the window keeps no reference to it.
    void ForgetControl(const TzbBarItemControl* c)
    {
        if (m_selectedItem == c)
            m_selectedItem = nullptr;
        if (m_clickedControl == c)
            m_clickedControl = nullptr;
    }
    void RepaintItem(TzbBarItemControl* c) override;
    void HideAll() override;

    TzbBarManager* BarManager() const { return m_manager; }
    bool Flat() const;
    // A toolbar docked at the left or right that paints its items rotated.
    virtual bool IsVertical() const { return false; }
    TCustomzbBarWindow* ParentWindow() const { return m_parentBar.data(); }
    void SetParentWindow(TCustomzbBarWindow* w)
    {
        m_parentBar = w;
        ApplyBarFont();
    }
    // The font the window draws with: its bar's, its menu's or its manager's.
    virtual QFont BarFont() const;
    // Takes BarFont again and measures with it; true when it changed.
    bool ApplyBarFont();
    // The bar's or menu's font changed.
    void FontChanged() override;
    TCustomzbBarWindow* ChildBar() const { return m_childBar.data(); }
    void SetChildBar(TCustomzbBarWindow* w) { m_childBar = w; }
    bool IsActive() const { return m_isActive; }
    TzbBarMarkState MarkState() const { return m_markState; }
    bool DestroyFlag() const { return m_destroyFlag; }
    QRect OwnerBounds() const { return m_ownerBounds; }
    void SetOwnerBounds(const QRect& r) { m_ownerBounds = r; }
    void SetIgnoreMouseClick(bool v) { m_ignoreMouseClick = v; }
    bool IgnoreMouseClick() const { return m_ignoreMouseClick; }
    // The window keeps the mouse while a button is held (a pressed toolbar button).
    bool HoldsCapture() const { return m_capture; }
    TzbBarItemControl* ClickedControl() const { return m_clickedControl; }
    bool MouseOverClickedControl() const { return m_mouseOverClickedControl; }
    // Lets the mouse go, a customizing press waiting for a drag included.
    void ReleaseCapture()
    {
        m_capture = false;
        m_dragDown = false;
    }

    // ---- Drawing constants ----
    int TextSize() const { return m_textSize; }
    int MenuArrowHeight() const { return m_menuArrowHeight; }
    int MenuArrowWidth() const { return m_menuArrowWidth; }
    int EditTextSize() const { return m_editTextSize; }
    int ComboBoxArrowWidth() const { return m_comboBoxArrowWidth; }
    const QBrush& BkBrush() const { return m_bkBrush; }
    void SetBkBrush(const QBrush& b) { m_bkBrush = b; }

    // ---- Geometry (client coordinates) ----
    // The client area inside the widget (the widget's frame, grip and caption lie around it).
    virtual QRect ClientArea() const { return rect(); }
    QPoint ClientToGlobal(const QPoint& p) const { return mapToGlobal(p + ClientArea().topLeft()); }
    QPoint GlobalToClient(const QPoint& p) const { return mapFromGlobal(p) - ClientArea().topLeft(); }
    QRect GetItemRect(const TzbBarItemControl* c) const;
    virtual QRect GetItemRectEx(const TzbBarItemControl* c, bool withBeginGroup) const;
    virtual QRect GetFullItemRect(const TzbBarItemControl* c) const { return GetItemRect(c); }
    QRect GetItemScreenRect(const TzbBarItemControl* c) const;
    TzbBarItemControl* ItemAtPos(const QPoint& client) const;
    virtual TzbBarItemControl* ItemAtPosEx(const QPoint& client) const { return ItemAtPos(client); }
    bool ItemExists(const TzbBarItemControl* c) const;
    bool IsChildBar(const TCustomzbBarWindow* w) const;

    // ---- Overridable behaviour ----
    virtual void CreateControls();
    virtual void DestroyControls();
    virtual void CalcDrawingConsts();
    virtual bool CanAlignControl(const TzbBarItemControl*) const { return false; }
    virtual bool CanCustomizing() const;
    virtual bool ChildrenHaveShadows() const { return Flat(); }
    // Floating bars and menus cast a shadow in the flat style.
    virtual bool HasShadow() const;
    bool GetIsShadowVisible() const { return HasShadow() && isVisible(); }
    TzbBarShadow* Shadow() const { return m_shadow.get(); }
    // Puts the shadow along the window (and the item it is joined to), shown while the window is.
    void ResizeShadow();
    void UpdateShadow();
    // Makes the shadow's parts again (the style or the colours changed).
    void RefreshShadow();
    virtual int GetBeginGroupSize() const = 0;
    virtual QBrush GetToolbarBrush() const;
    QBrush GetToolbarDownedBrush() const;
    QBrush GetToolbarDownedSelBrush() const;
    QBrush GetToolbarSelBrush() const;
    QBrush GetBarControlOwnerBrush() const;
    virtual bool HideOnClick() const { return false; }
    virtual bool MarkExists() const { return false; }
    virtual bool NotHandleMouseMove(const QPoint& client) const;
    virtual void SetIsActive(bool value);
    virtual void SetKeySelectedItem(TzbBarItemControl* value);
    virtual void SetMouseSelectedItem(TzbBarItemControl* value);
    virtual void SetSelectedItem(TzbBarItemControl* value);
    virtual void SetMarkState(TzbBarMarkState value) = 0;
    virtual void DblClickOnItem(TzbBarItemControl* c);
    // The window that opened this one, climbing through item controls (GetParentBarOrSubMenuForBar).
    TCustomzbBarWindow* RootWindow();

    // ---- Input ----
    virtual void WMLButtonDown(const QPoint& client, Qt::KeyboardModifiers mods);
    virtual void WMLButtonUp(const QPoint& client);
    virtual void WMLButtonDblClk(const QPoint& client, Qt::KeyboardModifiers mods);
    virtual void WMMouseMove(const QPoint& client);
    virtual void WMRButtonDown(const QPoint& client);
    virtual void WMRButtonUp(const QPoint& client) { (void)client; }
    virtual void WMMouseLeave();
    // A key sent by the framework's keyboard filter while the window is active (the key may be changed).
    virtual void WMKeyDown(uint16_t& key, TShiftState shift);
    bool SelectedItemWantsKey(uint16_t key);
    void PaintSelectedItem(TzbBarItemControl* prev);

    // ---- Customizing ----
    // The insertion marker of a customizing drag, painted inverted over the items
    // (an empty list takes it away).
    void SetDragLine(std::vector<QLine> lines);
    bool DragLineShown() const { return !m_dragLine.empty(); }
    // The selection frame of customizing mode around the selected or dragged item.
    void DrawSelectedItem(QPainter& p);
    bool DragDown() const { return m_dragDown; }
    // The client point of the last press on an item in customizing mode.
    QPoint DragPoint() const { return m_dragPoint; }

    // ---- Painting ----
    // Paints one item control in its rectangle.
    virtual void PaintItem(QPainter& p, TzbBarItemControl* c);
    // Customizing: the 2-pixel frame of the selected item (or of the dragged link).
    void DrawSelectedItem(QPainter& p, TzbBarItemControl* c);
    // The flat style's owner link between an open menu and its item.
    QRect GetOwnerLinkBounds(bool outsideOnScreen) const;
    bool IsLinkedToOwner() const;
    void DrawBarControlOwnerBorder(QPainter& p, const QRect& r);
    void DrawBarControlOwner(QPainter& p, const QRect& r);

    // The view of an item control of this window (nullptr for a foreign one).
    static TzbBarItemView* View(TzbBarItemControl* c);
    // The view of a link's control, the control made first when the link has none yet.
    static TzbBarItemView* VueDuLien(TzbBarItemLink* l);

protected:
    // Frees the window now (the real work of Free; the widget itself goes later).
    virtual void BeforeFree();
    void paintEvent(QPaintEvent* e) override;
    virtual void PaintWindow(QPainter& p) = 0;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    bool event(QEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool InClient(const QPoint& client) const;
    // The item control under a left press, in c; false, with the press handed
    // over, when that control is the one being edited (a combo's edit box).
    bool ItemPresse(const QPoint& client, TzbBarItemControl*& c);

    TzbBarManager* m_manager;
    TzbBarItemLinks* m_itemLinks;
    QBrush m_bkBrush;
    QPointer<TCustomzbBarWindow> m_childBar;
    TzbBarItemControl* m_clickedControl = nullptr;
    bool m_destroyFlag = false;
    TzbBarDockingStyle m_dockingStyle = dsNone;
    bool m_ignoreMouseClick = false;
    bool m_isActive = false;
    TzbBarMarkState m_markState = msNone;
    bool m_mouseOverClickedControl = false;
    QRect m_ownerBounds;
    QPointer<TCustomzbBarWindow> m_parentBar;
    QPointer<TCustomzbBarWindow> m_prevActiveBarControl;
    TzbBarItemControl* m_selectedItem = nullptr;
    int m_textSize = 19;
    int m_editTextSize = 20;
    int m_menuArrowHeight = 4;
    int m_menuArrowWidth = 13;
    int m_comboBoxArrowWidth = 13;
    QPoint m_lastMousePos{-1, -1};
    bool m_capture = false;
    bool m_tracking = false;
    bool m_destroying = false;
    bool m_freed = false;
    std::unique_ptr<TzbBarShadow> m_shadow;
    // Customizing: the press on an item that a mouse move turns into a drag.
    bool m_dragDown = false;
    QPoint m_dragPoint;
    std::vector<QLine> m_dragLine;
};

// All menus show every item (rarely used ones included) until menu mode ends.
bool& zbBarMenusExpanded();
// The bar or menu window that holds keyboard or menu mode, as a widget.
TCustomzbBarWindow* ActiveBarWindow();
// Whether the window still exists as a bar window (not freed).
bool BarWindowExists(const TCustomzbBarWindow* w);

} // namespace toolbar
