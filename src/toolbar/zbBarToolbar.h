#pragma once
// The window of one toolbar (TzbBar): a child of its dock site while docked, a
// frameless tool window above the form while floating; the main menu bar when the bar is the manager's main menu. It places its
// item controls in rows, gives the dock site the sizes it asks for, paints its
// grip, border, separators and more-buttons mark, shows the MDI child buttons on
// the main menu, and runs the keyboard-menu mode.
#include <algorithm>
#include <memory>

#include <QRubberBand>

#include "toolbar/zbBarTimer.h"
#include "toolbar/zbBarWindow.h"

namespace toolbar {

class TzbDockCol;
class TzbBarSubMenuControl;

enum TzbBarMDIButton : uint8_t { mdibMinimize, mdibRestore, mdibClose };

// What a press at a point of a bar window means (the window system's hit codes).
namespace ht {
constexpr int Nowhere = 0, Client = 1, Caption = 2, Left = 10, Right = 11, Top = 12, TopLeft = 13, TopRight = 14,
              Bottom = 15, BottomLeft = 16, BottomRight = 17, Close = 20;
}

class TzbBarControl : public TCustomzbBarWindow {
    Q_OBJECT
public:
    TzbBarControl(TzbBarManager* manager, TzbBar* bar);
    ~TzbBarControl() override;

    TzbBar* Bar() const { return m_bar; }

    // ---- The model's view ----
    bool IsToolbar() const override { return true; }
    TzbBarDockingStyle DockingStyle() const override { return m_dockingStyle; }
    bool IsVertical() const override;
    // A bar takes part in customizing unless it refuses it.
    bool CanCustomizing() const override;
    void RepaintBar() override;
    void PostRebuild() override;
    void SavePos() override;
    void ShowDocked() override;
    void ShowFloating(bool showNow) override;
    void SetLockUpdate(bool lock) override;
    void BarManagerStyleChanged() override;
    void CaptionChanged() override { update(); }
    void HideAll() override;
    QFont BarFont() const override;
    bool HasCaption() const override { return m_hasCaption; }
    bool AtBottomEdge() const override;
    // The size grip as the frame was last measured with (a move of the dock may change it).
    bool HadSizeGrip() const { return m_hadSizeGrip; }

    bool IsRealVertical() const { return GetVertical(); }
    bool GetHorizontal() const { return m_dockingStyle == dsTop || m_dockingStyle == dsBottom; }
    bool GetVertical() const { return m_dockingStyle == dsLeft || m_dockingStyle == dsRight; }
    bool GetMultiLine() const;
    bool IsMainMenu() const;
    TzbDockControl* DockControl() const { return m_dockControl; }
    void SetDockControl(TzbDockControl* d) { m_dockControl = d; }
    void SetDockingStyle(TzbBarDockingStyle style);
    // Placed by the program rather than by the mouse while above zero (nests).
    void BeginInternal() { ++m_internalLockCount; }
    void EndInternal() { m_internalLockCount = std::max(0, m_internalLockCount - 1); }
    bool GetInternallyLocked() const { return m_internalLockCount > 0; }

    // ---- Layout ----
    void CalcControlsPositions();
    int GetMinWidth(TzbBarDockingStyle style);
    int GetMinHeight(TzbBarDockingStyle style);
    int GetMaxWidth(TzbBarDockingStyle style);
    int GetMaxHeight(TzbBarDockingStyle style);
    QSize GetSizeForWidth(TzbBarDockingStyle style, int width, QSize size);
    QSize GetSizeForHeight(TzbBarDockingStyle style, int height, QSize size);
    QSize GetMultiLineBarSize(TzbBarDockingStyle style, int width, QSize size);
    int GetRow() const;
    int GetCol() const;
    TzbDockCol* GetDockCol() const;
    int GetBeginGroupSize() const override;
    QRect GetFullItemRect(const TzbBarItemControl* c) const override;
    bool CanAlignControl(const TzbBarItemControl* c) const override;
    QRect ClientArea() const override;
    // The frame around the client area in a docking style: (left, top, right, bottom).
    QMargins NCMargins() const;
    // The whole window size (client and frame) in a docking style.
    QSize GetTrackSize(TzbBarDockingStyle style);

    // ---- Floating frame ----
    // The caption strip and its close button in widget coordinates.
    QRect GetCaptionNCRect() const;
    QRect CloseButtonRectNC() const;
    TzbBarMarkState CloseButtonState() const { return m_closeButtonState; }
    void SetCloseButtonState(TzbBarMarkState value);
    // What a press at a widget point means; also recorded as the last hit code.
    int HitTest(const QPoint& widgetPos);
    int LastHitTest() const { return m_hitTest; }
    // Docks a floating bar on its remembered side or floats a docked one (a double click on the caption or grip).
    void ToggleDocking();
    // Moves a floating window to a position, kept inside the work area of the screen
    // nearest to zonePoint (the window's centre when placed by code, the cursor while the user moves it).
    void MoveFloating(const QPoint& topLeft);
    void MoveFloating(const QPoint& topLeft, const QPoint& zonePoint);

    // ---- More-buttons mark ----
    bool MarkExists() const override;
    QRect MarkRect() const;
    void SetMarkState(TzbBarMarkState value) override;
    bool Truncated() const { return m_truncated; }

    // ---- MDI child buttons ----
    bool MDIButtonsOnBar() const;
    bool RealMDIButtonsOnBar() const;
    int GetMDIWidth() const;
    int GetMDIHeight() const;
    QRect RectMDI(TzbBarMDIButton button) const;
    bool MDIButtonEnabled(TzbBarMDIButton button) const;

    // ---- Keyboard-menu mode ----
    void BarGetFocus(TzbBarItemControl* c);
    void BarLostFocus();
    void SetIsActive(bool value) override;
    void SetKeySelectedItem(TzbBarItemControl* value) override;
    bool IsDowned() const { return m_isDowned; }

    // ---- Input ----
    void WMLButtonDown(const QPoint& client, Qt::KeyboardModifiers mods) override;
    void WMLButtonUp(const QPoint& client) override;
    void WMLButtonDblClk(const QPoint& client, Qt::KeyboardModifiers mods) override;
    void WMMouseMove(const QPoint& client) override;
    void WMRButtonDown(const QPoint& client) override;
    void WMMouseLeave() override;
    void WMKeyDown(uint16_t& key, TShiftState shift) override;
    bool NotHandleMouseMove(const QPoint& client) const override;

    // Working values of the dock site's layout.
    int m_minSize = 0, m_maxSize = 0;
    int NewLeft = 0, NewTop = 0, NewWidth = 0, NewHeight = 0;
    bool m_truncated = false;

protected:
    void PaintWindow(QPainter& p) override;
    void BeforeFree() override;
    QBrush GetToolbarBrush() const override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void BeforeFreeToolbar();
    void PaintNC(QPainter& p);
    void PaintNCFloating(QPainter& p);
    void PaintCaptionElement(QPainter& p, const QRect& r, TzbBarMarkState state);
    QColor GetCaptionBkColor() const;
    void ApplyFloatingSize();
    // A floating bar's edge sizing: the window's new rectangle for a dragged edge.
    QRect SizingRect(int edge, const QRect& proposed);
    void PaintMark(QPainter& p);
    void PaintBeginGroup(QPainter& p, TzbBarItemControl* c);
    void DrawMDIButton(QPainter& p, TzbBarMDIButton button, bool pressed);
    void CheckMarkState(const QPoint& client);
    void SendMDICommand(TzbBarMDIButton button);
    // Sum of sizes of the visible links in a row-less measurement.
    bool MeasureLinks(bool vertical, int limit, int& along, int& across);
    // A single-line bar's size for an extent along it (its width, or its height when
    // vertical): as many recent items as fit, then the mark and the MDI buttons.
    QSize SizeForExtent(TzbBarDockingStyle style, bool vertical, int extent);
    int MinExtent(TzbBarDockingStyle style, bool width);
    int MaxExtent(TzbBarDockingStyle style, bool width);

    // Room of the more-buttons mark along the bar; one MDI child button (SM_CXMENUSIZE - 2 by SM_CYMENUSIZE - 4).
    static constexpr int kMarque = 11;
    static constexpr int kBoutonMDIL = 17;
    static constexpr int kBoutonMDIH = 15;

    TzbBar* m_bar;
    TzbDockControl* m_dockControl = nullptr;
    int m_internalLockCount = 0;
    bool m_hasCaption = true;
    mutable bool m_hadSizeGrip = false;
    bool m_isDowned = false;
    bool m_layoutDirty = true;
    TzbBarTimer m_rebuildTimer;
    // Floating frame: last hit code, close button, and the press that moves or sizes the window.
    int m_hitTest = 0;
    TzbBarMarkState m_closeButtonState = msNone;
    bool m_closeTracking = false;
    int m_sizingEdge = 0;
    QPoint m_pressGlobal;
    QRect m_pressGeometry;
    // The pressed MDI button (one at a time for the whole application).
    bool m_mdiPressed = false;
    bool m_mdiMouseOver = false;
    TzbBarMDIButton m_mdiButton = mdibClose;
    // Customizing: sizing an edit item by its left or right edge (frame shown while the width changes).
    bool m_editSizingCursor = false;
    bool m_rightBorderSizing = false;
    bool m_editSizing = false;
    int m_editSizingWidth = 0;
    int m_editSizingOffset = 0;
    std::unique_ptr<QRubberBand> m_editSizingFrame;
    // Watches the application while an edge is held (a child of this window, installed only then).
    QObject* m_editSizingWatch = nullptr;

public:
    // The selected edit item of a customized bar, whose edges size it.
    TzbBarItemControl* EditSizingControl() const;
    // The frame shown while an edit item is sized (nullptr when none).
    QRubberBand* EditSizingFrame() const { return m_editSizingFrame.get(); }
    // The window lost the mouse while an edge was held: the sizing ends without a new width.
    void EditSizingCaptureLost();

private:
    // Edit sizing on the mouse (true: the event is used up).
    bool EditSizingMove(const QPoint& client);
    bool EditSizingPress(const QPoint& client);
    bool EditSizingRelease();
    // Lets the mouse go and stops watching for its loss.
    void EditSizingEnd();
};

// Shows (show) or hides the manager's floating bars as its form gains or loses the
// activation; they hide only with HideFloatingBarsWhenInactive or force, and stay while
// other (the window being activated) is one of the framework's own windows.
void zbBarShowToolbars(TzbBarManager* manager, bool show, bool force, QWidget* other);
// Brings the floating bars (shown or not) back into the work area of the form's screen.
void zbBarCheckToolbarsVisibility(TzbBarManager* manager);
// Watches the form's window for its manager (activation, minimising, screens); once per form.
void zbBarWatchForm(TzbBarManager* manager);
// Drops the watchers a manager put on its form (called as the manager goes).
void zbBarForgetFormWatchers(TzbBarManager* manager);

} // namespace toolbar
