/*
 * Drives one toolbar's window: building and rebuilding its item controls, docking it or letting it
 * float, framing it and turning mouse and keys into actions. The TzbBar holds the lasting
 * settings; the window reads them and writes its position back through SavePos. A press is sorted
 * by hit code and may set a tracking state (close button, edge, MDI button) that later moves and
 * the release consult before the base class. BarGetFocus and BarLostFocus enter and leave the
 * keyboard mode together with SetIsActive. Closing menus or hiding the bar can free the window,
 * hence the BarWindowExists tests after such calls.
 */
#include "toolbar/zbBarToolbar.h"

#include "toolbar/zbBarEditView.h"

#include <algorithm>

#include <QApplication>
#include <QMdiSubWindow>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarDock.h"
#include "toolbar/zbBarHint.h"
#include "toolbar/zbBarHooks.h"
#include "toolbar/zbBarItem.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarMDI.h"
#include "toolbar/zbBarMoving.h"
#include "toolbar/zbBarPaint.h"
#include "toolbar/zbBarPopupMenuWindows.h"
#include "toolbar/zbBarQuickCust.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarSubMenu.h"
#include "toolbar/zbBarUnit.h"
#include "toolbar/zbBarWindows.h"

namespace toolbar {

TzbBarControl::TzbBarControl(TzbBarManager* manager, TzbBar* bar)
    : TCustomzbBarWindow(manager, bar->ItemLinks(),
                         manager && manager->MainForm() ? manager->MainForm()->Window() : nullptr, Qt::Widget),
      m_bar(bar)
{
    m_dockingStyle = bar->DockingStyle();
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(BarFont());
    hide();
    m_rebuildTimer.SetOnTimer([this] {
        // The timer repeats by itself, so it is stopped first to give one rebuild for each start.
        m_rebuildTimer.Stop();
        RepaintBar();
    });
    CreateControls();
    CalcDrawingConsts();
}

bool TzbBarControl::AtBottomEdge() const
{
    // Climbs to the top-level window and gives up at the first ancestor whose bottom is not its
    // parent's. In a parent 600 high, a child at y 580 and 20 high has bottom 599, which equals
    // the parent's rect().bottom().
    for (const QWidget* w = this; !w->isWindow() && w->parentWidget(); w = w->parentWidget())
        if (w->geometry().bottom() != w->parentWidget()->rect().bottom())
            return false;
    return true;
}

QFont TzbBarControl::BarFont() const
{
    return m_bar->Font();
}

TzbBarControl::~TzbBarControl()
{
    // Set before the teardown and tested here, so that a window already marked as freed does not
    // leave its dock and release its state a second time.
    if (!m_freed) {
        m_freed = true;
        TzbBarControl::BeforeFreeToolbar();
    }
}

void TzbBarControl::BeforeFreeToolbar()
{
    // The derived state goes first, while the window is still whole: a held edit edge, then the
    // pressed MDI button, whose flag is shared by the application and would otherwise stay set
    // after this window has gone.
    EditSizingCaptureLost();
    if (m_mdiPressed) {
        m_mdiPressed = false;
        zbBarSetMDIButtonPressed(false);
    }
    zbBarCloseQuickCustomization(this);
    if (m_dockControl)
        m_dockControl->DeleteBarControl(this, nullptr, true);
    m_dockControl = nullptr;
    TCustomzbBarWindow::BeforeFree();
}

void TzbBarControl::BeforeFree()
{
    BeforeFreeToolbar();
}

bool TzbBarControl::IsVertical() const
{
    // Being docked on a side is not enough: the bar must also agree to rotate. Code that needs the
    // side alone uses GetVertical.
    return GetVertical() && m_bar->RotateWhenVertical();
}

bool TzbBarControl::GetMultiLine() const
{
    return m_dockingStyle == dsNone || m_bar->MultiLine();
}

bool TzbBarControl::IsMainMenu() const
{
    return m_bar->IsMainMenu();
}

void TzbBarControl::SetDockingStyle(TzbBarDockingStyle style)
{
    if (m_dockingStyle == style)
        return;
    m_truncated = false;
    m_dockingStyle = style;
    CalcDrawingConsts();
}

// ---- The model's calls ----

void TzbBarControl::RepaintBar()
{
    if (m_destroyFlag || m_destroying || m_bar->LockUpdate())
        return;
    // The selection is remembered by its link, because DestroyControls does away with the item
    // control itself. After CreateControls the same link leads to the new control, if it has one.
    TzbBarItemLink* garde = nullptr;
    if (IsCustomizing() && m_selectedItem)
        garde = m_selectedItem->ItemLink();
    DestroyControls();
    CreateControls();
    if (garde && garde->Control())
        SetKeySelectedItem(garde->Control());
    // A docked bar gets its place from the dock's layout, a floating one sizes its own window.
    // Either must come before CalcControlsPositions, which places the items in the resulting size.
    if (m_dockControl)
        m_dockControl->UpdateDock();
    else if (m_dockingStyle == dsNone)
        ApplyFloatingSize();
    CalcControlsPositions();
    update();
}

void TzbBarControl::PostRebuild()
{
    QPointer<TzbBarControl> moi(this);
    // Runs from the event loop, so the caller can finish with the present item controls before
    // RepaintBar destroys them. The window may go in the meantime, so it is tested again on
    // arrival.
    QTimer::singleShot(0, this, [moi] {
        if (moi && BarWindowExists(moi))
            moi->RepaintBar();
    });
}

void TzbBarControl::SavePos()
{
    if (!m_bar->Visible() || (m_manager && m_manager->IsDestroying()))
        return;
    if (m_dockingStyle == dsNone) {
        m_bar->SetFloatLeft(x());
        m_bar->SetFloatTop(y());
        m_bar->SetFloatClientWidth(ClientRect().width());
        m_bar->SetFloatClientHeight(ClientRect().height());
        return;
    }
    m_bar->SetDockedDockingStyle(m_dockingStyle);
    // A main dock is stored as null; just the other docks are remembered by pointer.
    m_bar->SetDockedDockControl(m_dockControl && !m_dockControl->IsMain() ? m_dockControl : nullptr);
    m_bar->SetRow(GetRow());
    if (TzbDockCol* col = GetDockCol()) {
        m_bar->SetOneOnRow(col->DockRow()->ColCount() == 1);
        m_bar->SetDockedLeft(x());
        m_bar->SetDockedTop(y());
    }
}

void TzbBarControl::ShowDocked()
{
    auto* dock = dynamic_cast<TzbDockControl*>(m_bar->RealDockControl());
    if (!dock)
        return;
    m_dockControl = dock;
    SetDockingStyle(m_bar->DockingStyle());
    setParent(dock);
    CalcDrawingConsts();
    show();
    // AddBarControl runs with the internal lock held, so GetInternallyLocked tells the layout that
    // the program, not the mouse, is placing the bar. The stored position is relative to the dock
    // and is passed on in global coordinates.
    BeginInternal();
    dock->AddBarControl(this, dock->mapToGlobal(QPoint(m_bar->DockedLeft(), m_bar->DockedTop())), true);
    EndInternal();
}

void TzbBarControl::SetLockUpdate(bool lock)
{
    // Taking the lock needs no work here. On release, RepaintBar makes up for the rebuilds it
    // refused while the bar was locked.
    if (!lock)
        RepaintBar();
}

void TzbBarControl::BarManagerStyleChanged()
{
    if (m_dockingStyle == dsNone) {
        // The floating frame changes with the style: the window is made again
        // (hiding the bar frees this window).
        TzbBar* bar = m_bar;
        bar->SetVisible(false);
        bar->SetVisible(true);
        return;
    }
    CalcDrawingConsts();
    RepaintBar();
}

// ---- Frame ----

QMargins TzbBarControl::NCMargins() const
{
    if (m_dockingStyle == dsNone) {
        // With no manager, a caption of 18 and a style that is not flat, the margins are 4+4 left,
        // 4+18+2 top, 4+4 right and 4+1 bottom: 8, 24, 8, 5.
        const int bx = m_manager ? m_manager->BorderSizeX() : 4, by = m_manager ? m_manager->BorderSizeY() : 4;
        QMargins m(bx, by + m_bar->CaptionHeight(), bx, by);
        if (!Flat())
            m += QMargins(4, 2, 4, 1);
        return m;
    }
    if (m_bar->BorderStyle() == bbsSingle) {
        // The grip takes its room at the start of the bar: on the left when horizontal, on top
        // otherwise. A grip of 6 gives a margin of 8 there and 2 on the other sides.
        int f = m_manager ? m_manager->FingersSize() : 6;
        if (GetHorizontal())
            return QMargins(2 + f, 2, 2, 2);
        return QMargins(2, 2 + f, 2, 2);
    }
    QMargins m;
    if (m_bar->IsStatusBar()) {
        m.setTop(2);
        // Recorded even though the method is const, so that HadSizeGrip can tell what the frame
        // was last measured with.
        m_hadSizeGrip = m_bar->HasSizeGrip();
        if (m_hadSizeGrip)
            m.setRight(zbBarMetrics().cxHScroll);
    }
    return m;
}

QRect TzbBarControl::ClientArea() const
{
    return InterieurCadre(rect(), NCMargins());
}

QBrush TzbBarControl::GetToolbarBrush() const
{
    if (Flat() && (IsMainMenu() || m_bar->IsStatusBar()))
        return QBrush(SysColor(sc::BtnFace));
    return TCustomzbBarWindow::GetToolbarBrush();
}

bool TzbBarControl::CanCustomizing() const
{
    return m_bar && m_bar->AllowCustomizing();
}

int TzbBarControl::GetBeginGroupSize() const
{
    return Flat() ? 5 : 6;
}

bool TzbBarControl::CanAlignControl(const TzbBarItemControl* c) const
{
    if (!c || !m_itemLinks || m_itemLinks->CanVisibleItemCount() == 0)
        return false;
    // Holds for the last link that can be visible and for no other.
    return m_itemLinks->CanVisibleItems(m_itemLinks->CanVisibleItemCount() - 1) == c->ItemLink();
}

QRect TzbBarControl::GetFullItemRect(const TzbBarItemControl* c) const
{
    QRect r = GetItemRect(c);
    if (r.isEmpty() || !c->ItemLink())
        return r;
    // The item is stretched to the row height about its own centre. In a row of 24, an item 20
    // high at top 10 becomes 24 high at top 8; on a vertical bar the same is done to left and
    // width.
    int rh = c->ItemLink()->RowHeight();
    if (GetVertical())
        return QRect(r.left() - (rh - r.width()) / 2, r.top(), rh, r.height());
    return QRect(r.left(), r.top() - (rh - r.height()) / 2, r.width(), rh);
}


// ---- Keyboard-menu mode ----

void TzbBarControl::BarGetFocus(TzbBarItemControl* c)
{
    // Without a given item, the first visible link that has a control is taken; c stays null if
    // there is none.
    if (!c)
        for (int i = 0; i < m_itemLinks->VisibleItemCount() && !c; ++i)
            c = m_itemLinks->VisibleItems(i)->Control();
    SetKeySelectedItem(c);
    if (!BarWindowExists(this))
        return;
    SetIsActive(true);
    if (TzbBarManagerState* st = zbBarState(m_manager))
        st->focusedBarControl = this;
}

void TzbBarControl::BarLostFocus()
{
    TzbBarManagerState* st = zbBarState(m_manager);
    if (!st || st->focusedBarControl != this)
        return;
    // Cleared before SetIsActive(false), which calls BarLostFocus again while this bar is still
    // the focused one; the test above then ends that second call.
    st->focusedBarControl = nullptr;
    SetKeySelectedItem(nullptr);
    SetIsActive(false);
    m_lastMousePos = QPoint(-1, -1);
}

void TzbBarControl::SetIsActive(bool value)
{
    if (!value) {
        if (IsCustomizing())
            SetMouseSelectedItem(nullptr);
        if (TzbBarItemView* s = View(m_selectedItem); s && s->IsButtonControl() && s->DroppedDown())
            s->ControlInactivate(true);
        if (m_isDowned) {
            // Reset before BarLostFocus, since that comes back into this method and would
            // otherwise find the flag still set.
            m_isDowned = false;
            if (!IsCustomizing())
                BarLostFocus();
        }
        if (TzbBarManagerState* st = zbBarState(m_manager); st && st->focusedBarControl == this && !IsCustomizing())
            BarLostFocus();
    }
    TCustomzbBarWindow::SetIsActive(value);
}

void TzbBarControl::HideAll()
{
    BarLostFocus();
    TCustomzbBarWindow::HideAll();
}

void TzbBarControl::SetKeySelectedItem(TzbBarItemControl* value)
{
    TCustomzbBarWindow::SetKeySelectedItem(value);
    // The base class may have settled on another item, so only a value that really became the
    // selection is opened. Customizing selects without opening.
    if (IsCustomizing() || !value || value != m_selectedItem)
        return;
    TzbBarItemView* v = View(value);
    if (!v || value->Active())
        return;
    if (v->IsSubItemControl())
        v->ControlClick(false);
    else
        v->ControlActivate(true);
}

// ---- Input ----

bool TzbBarControl::NotHandleMouseMove(const QPoint& client) const
{
    if (TCustomzbBarWindow::NotHandleMouseMove(client))
        return true;
    if (m_dockingStyle == dsNone)
        return false;
    // A docked bar ignores the mouse while another window of the application is active, unless the
    // active bar window belongs to the same manager, as an open menu of this bar does.
    QWidget* actif = QApplication::activeWindow();
    if (!actif || actif == window())
        return false;
    TCustomzbBarWindow* a = ActiveBarWindow();
    return !(a && a->BarManager() == m_manager);
}

void TzbBarControl::WMLButtonDown(const QPoint& client, Qt::KeyboardModifiers mods)
{
    if (m_ignoreMouseClick)
        return;
    if (EditSizingPress(client))
        return;
    // Hit codes are worked out in widget coordinates, frame included, so the client point is
    // shifted by the client area's origin.
    HitTest(client + ClientArea().topLeft());
    if (m_hitTest == ht::Caption) {
        // The grip, the caption or empty space: the bar follows the mouse until the release.
        HideAll();
        if (BarWindowExists(this))
            zbBarMoving(this, ClientToGlobal(client));
        return;
    }
    if (m_dockingStyle == dsNone) {
        const int code = m_hitTest;
        if (code != ht::Client && code != ht::Nowhere) {
            // A press on the frame first closes the menus of the bar.
            HideAll();
            if (!BarWindowExists(this))
                return;
            m_pressGlobal = ClientToGlobal(client);
            m_pressGeometry = geometry();
            if (code == ht::Close) {
                m_closeTracking = true;
                SetCloseButtonState(msPressed);
            } else if (code >= ht::Left && code <= ht::BottomRight) {
                m_sizingEdge = code;
            }
            return;
        }
        if (!InClient(client)) {
            CheckMarkState(client);
            return;
        }
    }
    TzbBarItemControl* c = nullptr;
    if (!ItemPresse(client, c))
        return;
    TzbBarItemView* v = View(c);
    // Outside customizing, a disabled item or one that does not want the mouse counts as no item,
    // and the press then ends the active state below.
    if (v && (!v->GetEnabled() || !v->WantMouse()) && !IsCustomizing())
        v = nullptr;
    if (v) {
        if (IsCustomizing()) {
            if (!m_isActive)
                BarGetFocus(c);
        } else {
            // On an active bar, a press on another item moves the selection there, and a second
            // press on the same item closes it unless it is a button control. On an inactive bar
            // the press starts the keyboard mode.
            if (m_isActive && c != m_selectedItem) {
                m_isDowned = false;
                SetKeySelectedItem(c);
            } else if (!m_isActive) {
                BarGetFocus(c);
            } else if (m_isDowned && !v->IsButtonControl()) {
                BarLostFocus();
            }
            if (m_isActive && BarWindowExists(this))
                m_isDowned = true;
        }
    } else if (BarWindowExists(this)) {
        SetIsActive(false);
    }
    if (!BarWindowExists(this))
        return;
    TCustomzbBarWindow::WMLButtonDown(client, mods);
    if (!BarWindowExists(this) || IsCustomizing())
        return;
    if (MDIButtonsOnBar()) {
        for (TzbBarMDIButton b : {mdibMinimize, mdibRestore, mdibClose}) {
            // Unless the real MDI buttons are on the bar, only the close button answers.
            if (!RealMDIButtonsOnBar() && b != mdibClose)
                continue;
            if (MDIButtonEnabled(b) && RectMDI(b).contains(client)) {
                m_mdiPressed = true;
                zbBarSetMDIButtonPressed(true);
                m_mdiMouseOver = true;
                m_mdiButton = b;
                m_capture = true;
                update(RectMDI(b).translated(ClientArea().topLeft()));
                return;
            }
        }
    }
    CheckMarkState(client);
}

void TzbBarControl::WMLButtonUp(const QPoint& client)
{
    if (m_closeTracking) {
        m_closeTracking = false;
        // WMMouseMove turns the state to msSelected when the mouse leaves the button, so a release
        // elsewhere closes nothing.
        const bool clic = m_closeButtonState == msPressed;
        SetCloseButtonState(msNone);
        if (clic) {
            // Hiding the bar frees this window: only the bar and the manager are used from here on.
            TzbBar* bar = m_bar;
            TzbBarManager* m = m_manager;
            bar->SetVisible(false);
            if (m)
                m->DoBarClose(bar);
        }
        return;
    }
    if (m_sizingEdge) {
        m_sizingEdge = 0;
        SavePos();
        return;
    }
    if (EditSizingRelease())
        return;
    if (m_mdiPressed) {
        m_mdiPressed = false;
        zbBarSetMDIButtonPressed(false);
        m_capture = false;
        // The command is sent last, after the press has been cleared and from a copy of the
        // button, and only if the release falls on the button that was pressed.
        const TzbBarMDIButton b = m_mdiButton;
        update();
        if (RectMDI(b).contains(client))
            SendMDICommand(b);
        return;
    }
    TCustomzbBarWindow::WMLButtonUp(client);
}

void TzbBarControl::WMLButtonDblClk(const QPoint& client, Qt::KeyboardModifiers mods)
{
    CheckMarkState(client);
    HitTest(client + ClientArea().topLeft());
    if (m_hitTest == ht::Caption) {
        ToggleDocking();
        return;
    }
    TCustomzbBarWindow::WMLButtonDblClk(client, mods);
}

void TzbBarControl::WMMouseMove(const QPoint& client)
{
    if (EditSizingMove(client))
        return;
    if (m_dockingStyle == dsNone) {
        const QPoint w = client + ClientArea().topLeft();
        // Measured from the press, not from the last move, so limits applied by SizingRect do not
        // add up. Pressed at x 500 and now at 530, a right edge of 620 is proposed at 650.
        const QPoint d = ClientToGlobal(client) - m_pressGlobal;
        if (m_closeTracking) {
            SetCloseButtonState(CloseButtonRectNC().contains(w) ? msPressed : msSelected);
            return;
        }
        if (m_sizingEdge) {
            QRect r = m_pressGeometry;
            switch (m_sizingEdge) {
            case ht::Left: r.setLeft(r.left() + d.x()); break;
            case ht::Right: r.setRight(r.right() + d.x()); break;
            case ht::Top: r.setTop(r.top() + d.y()); break;
            case ht::Bottom: r.setBottom(r.bottom() + d.y()); break;
            default: break;
            }
            setGeometry(SizingRect(m_sizingEdge, r));
            return;
        }
        if (Flat() && m_bar->CanClose())
            SetCloseButtonState(CloseButtonRectNC().contains(w) ? msSelected : msNone);
    }
    if (m_mdiPressed) {
        bool dessus = RectMDI(m_mdiButton).contains(client);
        if (dessus != m_mdiMouseOver) {
            m_mdiMouseOver = dessus;
            update(RectMDI(m_mdiButton).translated(ClientArea().topLeft()));
        }
        return;
    }
    const bool traiter = !NotHandleMouseMove(client) && !ActiveBarControl();
    bool surMarque = false;
    // The mark is lit before the base class handles the move and put out after it, when the window
    // may already have gone. A pressed mark is left alone.
    if (traiter && m_manager && m_manager->Style() != bmsStandard && MarkExists() && m_markState != msPressed) {
        surMarque = MarkRect().contains(client);
        if (surMarque)
            SetMarkState(msSelected);
    }
    TCustomzbBarWindow::WMMouseMove(client);
    if (traiter && !surMarque && m_markState == msSelected && BarWindowExists(this))
        SetMarkState(msNone);
}

void TzbBarControl::WMRButtonDown(const QPoint& client)
{
    m_capture = false;
    if (IsCustomizing())
        SetIsActive(false);
    TCustomzbBarWindow::WMRButtonDown(client);
    if (!IsCustomizing() && BarWindowExists(this))
        zbBarShowToolbarsPopup(m_manager, ClientToGlobal(client));
}

void TzbBarControl::WMMouseLeave()
{
    // While the close button is held, its state belongs to WMMouseMove and WMLButtonUp, so leaving
    // the window does not reset it.
    if (!m_closeTracking)
        SetCloseButtonState(msNone);
    if (m_isActive) {
        if (TzbBarItemView* s = View(m_selectedItem); s && s->IsButtonControl())
            RepaintItem(m_selectedItem);
        return;
    }
    TCustomzbBarWindow::WMMouseLeave();
}

void TzbBarControl::WMKeyDown(uint16_t& key, TShiftState shift)
{
    TCustomzbBarWindow::WMKeyDown(key, shift);
    if (!ActiveBarControl() || !BarWindowExists(this) || !m_isActive)
        return;
    // A key of 0 has already been used up by the base class; a key the selected item wants is left
    // to it as well.
    if (key == 0 || SelectedItemWantsKey(key))
        return;
    TzbBarItemView* s = View(m_selectedItem);
    if (key == vk::Escape) {
        key = 0;
        HideAll();
        return;
    }
    if (!s)
        return;
    // Return, Up and Down open an enabled sub-menu item, with m_isDowned set first so that the bar
    // counts as open during the click. For other items only Return clicks.
    if ((key == vk::Return || key == vk::Up || key == vk::Down) && s->IsSubItemControl() && s->GetEnabled()) {
        m_isDowned = true;
        s->Click(false);
    } else if (key == vk::Return) {
        s->Click(false);
    }
}

} // namespace toolbar
