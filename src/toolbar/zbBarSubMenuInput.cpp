// The menu window's selection, expansion, keys, mouse and scrolling.
#include "toolbar/zbBarSubMenu.h"

#include <algorithm>
#include <cstdlib>

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStyleHints>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarHint.h"
#include "toolbar/zbBarFenetres.h"
#include "toolbar/zbBarHooks.h"
#include "toolbar/zbBarItem.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarListItem.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPopupMenu.h"
#include "toolbar/zbBarPropriete.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarToolbar.h"
#include "toolbar/zbBarUnit.h"
#include "toolbar/zbBarWindows.h"

namespace toolbar {

// ---- Activity, selection, mark ----

void TzbBarSubMenuControl::SetIsActive(bool value)
{
    // With recent items first and a delay allowed, an activated menu that still has its mark
    // expands after four seconds: ExpandTick takes 3 as a press of the mark, while 2 would merely
    // select it.
    TCustomzbBarWindow::SetIsActive(value);
    if (value && m_manager && m_manager->ShowRecentItemsFirst() && !zbBarMenusExpanded()
        && m_manager->ShowFullMenusAfterDelay() && MarkExists()) {
        m_expandTimerId = 3;
        m_expandTimer.Start(4000);
    }
}

// Brings the item into view before the base class selects it, so that the selection falls on an
// item that has a rectangle, and restarts the wait for the full menu.
void TzbBarSubMenuControl::SetSelectedItem(TzbBarItemControl* value)
{
    if (m_markState == msNone && m_manager && m_manager->ShowRecentItemsFirst()) {
        // A new selection starts the wait again. Left alone, the menu selects its mark after 4
        // seconds (tick 2), which starts one more second (tick 3) before the menu expands.
        m_expandTimer.Stop();
        if (!zbBarMenusExpanded() && m_manager->ShowFullMenusAfterDelay() && MarkExists()) {
            m_expandTimerId = 2;
            m_expandTimer.Start(4000);
        }
    }
    if (value && value->ItemLink() && m_itemLinks) {
        // The visible index counts the rows as currently shown; a negative one means there is no
        // row to scroll to. With the top at 5, selecting row 2 makes row 2 the top.
        const int vi = value->ItemLink()->VisibleIndex();
        if (UpArrowExists() && vi >= 0 && vi < m_topIndex) {
            SetTopIndex(vi);
        } else if (vi >= 0) {
            // Below the window the number of steps depends on the rows' heights, so the top goes
            // down one row at a time and the layout is redone until the item gets a rectangle. The
            // loop ends when there is no down arrow left, and the counter bounds it should the
            // item never get one.
            for (int garde = 0; garde < 1000 && value->ItemLink()->ItemRect().isEmpty() && DownArrowExists(); ++garde) {
                if (vi < m_topIndex)
                    break;
                m_topIndex += 1;
                CalcControlsPositions(false);
            }
            update();
        }
    }
    TCustomzbBarWindow::SetSelectedItem(value);
}

// Moves the mark between its states. A press goes straight to ExpandMenu, and an unchanged state
// does nothing, so mouse moves within the mark do not restart its delay.
void TzbBarSubMenuControl::SetMarkState(TzbBarMarkState value)
{
    if (IsCustomizing())
        return;
    if (!zbBarChanger(m_markState, value))
        return;
    if (value == msPressed) {
        ExpandMenu();
        return;
    }
    // MarkRect is in client coordinates while update() takes widget coordinates, hence the shift
    // by the client area's corner.
    update(MarkRect().translated(ClientArea().topLeft()));
    // With the delay allowed, resting on the mark for a second expands the menu and leaving it
    // cancels that. Without it, the mark shows a hint instead and waits for a press.
    if (m_manager && m_manager->ShowFullMenusAfterDelay()) {
        m_expandTimer.Stop();
        if (value == msSelected) {
            m_expandTimerId = 3;
            m_expandTimer.Start(1000);
        }
    } else if (value == msSelected) {
        zbBarHintActivate(m_manager, true, zbBarLoadStr(39304));
    } else {
        zbBarHintActivate(m_manager, false, std::string());
    }
}

void TzbBarSubMenuControl::ExpandTick(int which)
{
    // Stopped before the state changes, because SetMarkState(msSelected) starts this same timer
    // again for the second stage; stopping it afterwards would cancel that stage.
    m_expandTimer.Stop();
    if (which == 2) {
        // While a child menu is open the mark stays as it is, so the menu does not rebuild itself
        // under its child.
        if (!m_childBar)
            SetMarkState(msSelected);
        return;
    }
    SetMarkState(msPressed);
}

// Rebuilds the menu with all its items. It does nothing when no visible item is held back, so a
// caller cannot assume that a layout took place.
void TzbBarSubMenuControl::ExpandMenu()
{
    if (!m_itemLinks || m_itemLinks->VisibleItemCount() >= m_itemLinks->CanVisibleItemCount())
        return;
    // The running animation shows a picture of the old contents, so it ends before the controls
    // are replaced.
    TerminateAnimation();
    // This flag is shared by the menus, not kept per window: once it is set, SetIsActive and
    // SetSelectedItem start no more delays.
    zbBarMenusExpanded() = true;
    m_expandingMenu = true;
    m_expandTimer.Stop();
    m_markState = msNone;
    DestroyControls();
    CreateControls();
    m_itemLinks->SetRecentItemCount(-1);
    // The window gets its new size and place first, then the items are laid out in it.
    SetSizeAndCheckBounds();
    CalcControlsPositions(false);
    m_expandingMenu = false;
    // Taken after the layout, so that presses queued while it ran carry an earlier time and are
    // recognised as such.
    Relayer();
    // Shown again at its place with every item, unrolling as a menu that opens
    // (when the manager animates menus at all).
    m_animate = true;
    if (!PrepareAnimation())
        update();
}

// Arms the filter at the pointer's present place. It also resets partout, which is why
// WMLButtonDown sets that flag after the expansion and not before.
void TzbBarSubMenuControl::Relayer()
{
    m_relais.actif = true;
    m_relais.partout = false;
    m_relais.depuis = zbBarEventClockNow();
    m_relais.ou = QCursor::pos();
}

// With an interval of 400 ms and a layout at 10000, a press stamped 9900 (difference -100) or
// 10300 is swallowed, and one at 10400 goes through. The place is compared on each axis
// separately.
bool TzbBarSubMenuControl::AvaleAppuiDuRelais(QMouseEvent& e)
{
    if (!m_relais.actif)
        return false;
    const QStyleHints* h = QGuiApplication::styleHints();
    const QPoint ou = e.globalPosition().toPoint();
    const int64_t t = zbBarEventTime(e);
    const int64_t ecart = t - m_relais.depuis;
    const bool memePlace = std::abs(ou.x() - m_relais.ou.x()) <= h->mouseDoubleClickDistance()
        && std::abs(ou.y() - m_relais.ou.y()) <= h->mouseDoubleClickDistance();
    // (A press of more than a minute before the layout is a clock that started again.)
    if ((!memePlace && !m_relais.partout) || ecart >= h->mouseDoubleClickInterval() || ecart < -60000) {
        // The first press that goes through disarms the filter until the next expansion.
        m_relais.actif = false;
        return false;
    }
    // A swallowed press extends the wait: after one at 10300, presses are held until 10700. The
    // maximum keeps a queued press with an older time from moving the start back.
    m_relais.depuis = std::max(m_relais.depuis, t);
    TerminateAnimation();
    // These two flags keep the matching release for this window; WMLButtonUp drops the capture
    // when it sees the first one.
    m_ignoreMouseClick = true;
    m_capture = true;
    e.accept();
    return true;
}

void TzbBarSubMenuControl::mousePressEvent(QMouseEvent* e)
{
    // In a context menu the right button works like the left one (see WMRButtonDown), so its
    // presses pass the same filter.
    const bool gauche = e->button() == Qt::LeftButton || (e->button() == Qt::RightButton && GetIsContextMenu());
    if (!gauche || !AvaleAppuiDuRelais(*e))
        TCustomzbBarWindow::mousePressEvent(e);
}

void TzbBarSubMenuControl::mouseDoubleClickEvent(QMouseEvent* e)
{
    // (The second press of a double click comes as this event alone.)
    if (e->button() != Qt::LeftButton || !AvaleAppuiDuRelais(*e))
        TCustomzbBarWindow::mouseDoubleClickEvent(e);
}

// ---- Keys ----

void TzbBarSubMenuControl::WMKeyDown(uint16_t& key, TShiftState shift)
{
    // Keys act on the final layout, not on a menu that is still growing.
    TerminateAnimation();
    if (MarkExists() && (key == vk::Tab || key == vk::Down)) {
        if (key == vk::Down && shift.Contains(ssCtrl)) {
            SetMarkState(msPressed);
            return;
        }
        // Going down past the last shown item reveals the others first; the key then goes on to
        // the base class, which works with the expanded list.
        if (shift.Empty() && m_selectedItem && m_itemLinks && m_selectedItem->ItemLink() == m_itemLinks->Last()) {
            ExpandMenu();
        }
    }
    // Handling the key may close and free this menu, so the guarded pointer is tested before any
    // member is touched. A key set to 0 has been used up.
    QPointer<TzbBarSubMenuControl> moi(this);
    TCustomzbBarWindow::WMKeyDown(key, shift);
    if (!moi || !BarWindowExists(this) || !ActiveBarControl() || key == 0)
        return;
    if (SelectedItemWantsKey(key))
        return;
    switch (key) {
    case vk::Return:
        if (TzbBarItemView* s = View(m_selectedItem))
            s->Click(false);
        return;
    case vk::Escape: {
        TCustomzbBarWindow* parent = m_parentBar.data();
        if (m_ouvertParSouris && BarWindowExists(parent) && parent->IsToolbar()) {
            // A menu the mouse opened from a bar: Esc gives the bar back as
            // it was before the click. Left in keyboard mode, the bar would
            // take the next click for a selection and swallow the shortcuts.
            parent->HideAll();
            return;
        }
        // Under a parent with a selected item, that item is inactivated rather than this window
        // hidden directly, so the parent's own state follows. Hide is for a menu without such a
        // parent.
        if (BarWindowExists(parent) && parent->SelectedControl()) {
            if (TzbBarItemView* s = View(parent->SelectedControl()))
                s->ControlInactivate(true);
        } else {
            Hide();
        }
        return;
    }
    case vk::Left: {
        TCustomzbBarWindow* parent = m_parentBar.data();
        // A button's drop-down may have no parent bar; the button's window then stands in for it.
        if (!parent && m_dropDownButton)
            parent = m_dropDownButton->Window();
        if (!BarWindowExists(parent) || !parent->SelectedControl())
            return;
        // Inside a cascade, Left goes back one menu. Directly under a bar it is handed to the root
        // bar, or treated as Escape when that bar is vertical.
        if (!parent->IsToolbar()) {
            if (TzbBarItemView* s = View(parent->SelectedControl()))
                s->ControlInactivate(true);
            return;
        }
        auto* racine = dynamic_cast<TzbBarControl*>(RootWindow());
        if (!racine)
            return;
        uint16_t k = racine->IsRealVertical() ? vk::Escape : vk::Left;
        if (k == vk::Escape) {
            WMKeyDown(k, TShiftState{});
        } else {
            racine->WMKeyDown(k, TShiftState{});
        }
        return;
    }
    case vk::Right: {
        // Passed to the root bar unless the root is this very window, which would call itself
        // without end. The key goes through a local copy because WMKeyDown takes it by reference
        // and may change it.
        if (auto* racine = dynamic_cast<TzbBarControl*>(RootWindow()); racine && racine != static_cast<void*>(this)) {
            uint16_t k = vk::Right;
            racine->WMKeyDown(k, TShiftState{});
        }
        return;
    }
    default:
        return;
    }
}

// ---- Mouse ----

void TzbBarSubMenuControl::WMLButtonDown(const QPoint& clientAvant, Qt::KeyboardModifiers mods)
{
    const QPoint client = AfterAnimation(clientAvant);
    if (m_scrollTimer.Active())
        return;
    QPointer<TzbBarSubMenuControl> moi(this);
    TCustomzbBarWindow::WMLButtonDown(client, mods);
    // The base class may have freed the menu, or marked the press as one to ignore; either way
    // there is nothing more to do here.
    if (!moi || !BarWindowExists(this) || m_ignoreMouseClick)
        return;
    // The caption lies outside the client area, so the point is converted to widget coordinates
    // before the test.
    if (m_detachCaptionSelected && DetachCaptionRect().contains(client + ClientArea().topLeft())) {
        DoDetachMenu();
        return;
    }
    if (MarkExists() && MarkRect().contains(client)) {
        // The press may show the rarely used items, and an item then stands where
        // the mark was: the release that ends this press is not a click on it, nor
        // on whatever bar window it ends over, so the window keeps it for itself.
        m_ignoreMouseClick = true;
        m_capture = true;
        if (m_markState == msSelected) {
            SetMarkState(msPressed);
            // Set after SetMarkState, since Relayer clears it during the expansion. Copying actif
            // leaves it false when no filter is armed.
            if (moi)
                m_relais.partout = m_relais.actif;
        } else {
            SetSelectedItem(nullptr);
            SetMarkState(msSelected);
        }
    }
}

void TzbBarSubMenuControl::WMLButtonDblClk(const QPoint& client, Qt::KeyboardModifiers mods)
{
    // On the mark (the first press only selected it) the second press is a press
    // on the mark like the first.
    const QPoint c = AfterAnimation(client);
    if (MarkExists() && MarkRect().contains(c)) {
        WMLButtonDown(c, mods);
        return;
    }
    TCustomzbBarWindow::WMLButtonDblClk(c, mods);
}

void TzbBarSubMenuControl::WMLButtonUp(const QPoint& client)
{
    // Ends the capture taken by a press on the mark or by a swallowed press; the base class then
    // gets the release with the ignore flag still set.
    if (m_ignoreMouseClick)
        m_capture = false;
    TCustomzbBarWindow::WMLButtonUp(AfterAnimation(client));
}

void TzbBarSubMenuControl::WMMouseMove(const QPoint& clientAvant)
{
    const QPoint client = AfterAnimation(clientAvant);
    if (NotHandleMouseMove(client) && !IsCustomizing())
        return;
    const QPoint global = ClientToGlobal(client);
    // On its way here the pointer may have crossed other entries of the parent; the entry that
    // opened this menu is selected there again.
    if (rect().contains(mapFromGlobal(global)) && m_subItem) {
        TCustomzbBarWindow* parent = m_subItem->Window();
        if (BarWindowExists(parent) && parent->SelectedControl() != m_subItem->Self())
            parent->SetMouseSelectedItem(m_subItem->Self());
    }
    if (Detachable())
        SetDetachCaptionSelected(DetachCaptionRect().contains(client + ClientArea().topLeft()));
    if (MarkExists())
        SetMarkState(MarkRect().contains(client) ? msSelected : msNone);
    const bool surHaut = UpArrowExists() && UpArrowRect().contains(client);
    const bool surBas = DownArrowExists() && DownArrowRect().contains(client);
    m_curseur = global;
    // Over an arrow the move stops here, so no item gets selected. The timer starts once and
    // scrolls one row each 80 ms, about twelve rows a second.
    if (surHaut || surBas) {
        if (!m_scrollTimer.Active() && global != m_lastScrollPos) {
            SetSelectedItem(nullptr);
            if (m_manager)
                m_manager->SetSelectedItem(nullptr);
            m_scrollUp = surHaut;
            m_scrollTimer.Start(80);
        }
        return;
    }
    if (m_scrollTimer.Active())
        m_scrollTimer.Stop();
    m_lastScrollPos = QPoint(-1, -1);
    TCustomzbBarWindow::WMMouseMove(client);
}

void TzbBarSubMenuControl::ScrollTick(bool up)
{
    // The pointer is kept in screen coordinates and converted at each tick. Scrolling ends when it
    // is off the arrow or when the arrow has gone because the end of the list was reached.
    const QPoint c = GlobalToClient(m_curseur);
    if (up && UpArrowExists() && UpArrowRect().contains(c)) {
        SetTopIndex(m_topIndex - 1);
        return;
    }
    if (!up && DownArrowExists() && DownArrowRect().contains(c)) {
        SetTopIndex(m_topIndex + 1);
        return;
    }
    EndScrolling();
}

void TzbBarSubMenuControl::EndScrolling()
{
    m_scrollTimer.Stop();
    m_lastScrollPos = QPoint(-1, -1);
    const QPoint c = GlobalToClient(m_curseur);
    // The last position is forgotten so that the move replayed below, at an unchanged place, is
    // handled as a new one and selects the item now under the pointer.
    m_lastMousePos = QPoint(-1, -1);
    WMMouseMove(c);
}

void TzbBarSubMenuControl::WMRButtonDown(const QPoint& clientAvant)
{
    const QPoint client = AfterAnimation(clientAvant);
    TCustomzbBarWindow::WMRButtonDown(client);
    if (GetIsContextMenu())
        WMLButtonDown(client, Qt::NoModifier);
}

void TzbBarSubMenuControl::WMRButtonUp(const QPoint& clientAvant)
{
    const QPoint client = AfterAnimation(clientAvant);
    TCustomzbBarWindow::WMRButtonUp(client);
    if (GetIsContextMenu() && BarWindowExists(this))
        WMLButtonUp(client);
}

} // namespace toolbar
