// Mouse and keys on a bar or menu window: selection, clicks and accelerators.
#include "toolbar/zbBarWindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarCustomizingPopup.h"
#include "toolbar/zbBarEditView.h"
#include "toolbar/zbBarHint.h"
#include "toolbar/zbBarItem.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarSubMenu.h"
#include "toolbar/zbBarUnit.h"
#include "toolbar/zbBarWindows.h"

namespace toolbar {

// ---- Mouse ----

bool TCustomzbBarWindow::ItemPresse(const QPoint& client, TzbBarItemControl*& c)
{
    // c is filled in even when the result is false, and it is null for a press outside the client
    // area, so a caller must test both.
    c = InClient(client) ? ItemAtPos(client) : nullptr;
    if (TzbBarWinControl* ec = zbBarEditingControl(this); ec && c == ec) {
        ec->BarMouseDown(client);
        return false;
    }
    return true;
}

// In customizing mode a press selects the item and arms a drag. Otherwise it selects the item and
// clicks it. The calls made on the way can free the window or its items, hence the repeated
// existence tests before either is touched again.
void TCustomzbBarWindow::WMLButtonDown(const QPoint& client, Qt::KeyboardModifiers)
{
    if (m_ignoreMouseClick || !m_itemLinks || m_itemLinks->VisibleItemCount() == 0)
        return;
    TzbBarItemControl* c = nullptr;
    if (!ItemPresse(client, c))
        return;
    TzbBarItemView* v = View(c);
    if (IsCustomizing()) {
        if (c && !c->CanCustomize())
            return;
        if (v && v == View(m_selectedItem)) {
            // A press on the selected item opens or closes its menu.
            if (c->Active())
                v->ControlInactivate(true);
            else
                v->ControlActivate(true);
            if (!BarWindowExists(this) || !ItemExists(c))
                return;
            if (m_manager)
                m_manager->SetSelectedItem(c);
            RepaintItem(c);
        } else {
            SetMouseSelectedItem(c);
        }
        // A press on empty space still goes through the selection above, but arms no drag.
        if (c && BarWindowExists(this) && ItemExists(c)) {
            // A drag starts once the mouse leaves the press's small rectangle.
            m_dragPoint = client;
            m_dragDown = true;
        }
        return;
    }
    // A disabled item, or one that takes no mouse, counts as empty space: the press leaves the
    // selection alone.
    if (v && (!v->GetEnabled() || !v->WantMouse()))
        v = nullptr;
    if (!v)
        return;
    SetKeySelectedItem(c);
    if (!BarWindowExists(this) || !ItemExists(c))
        return;
    // Taken before the click, because v cannot be asked once it is gone; ItemExists answers for
    // the control, not for its view.
    auto vivant = v->Alive();
    if (v->IsButtonControl() || v->IsSubItemControl())
        v->m_showAnimation = true;
    v->ControlClick(true);
    if (!*vivant || !BarWindowExists(this) || !ItemExists(c))
        return;
    if (v->IsButtonControl())
        v->m_showAnimation = false;
    // The selection is read again instead of using c, since the click may have moved it. The
    // control held here is the one WMLButtonUp lets go.
    if (IsToolbar() && m_selectedItem) {
        TzbBarItemView* s = View(m_selectedItem);
        if (s && s->NeedCaptureMouse()) {
            m_clickedControl = m_selectedItem;
            m_mouseOverClickedControl = true;
            m_capture = true;
            RepaintItem(m_selectedItem);
        }
    }
}

void TCustomzbBarWindow::WMLButtonUp(const QPoint& client)
{
    // The flag lasts for one click: WMLButtonDown drops the press while it is set, and the release
    // clears it.
    if (m_ignoreMouseClick) {
        m_ignoreMouseClick = false;
        return;
    }
    // The button came up before the mouse left the drag rectangle, so this was a plain customizing
    // click and nothing is dragged.
    if (m_dragDown) {
        m_dragDown = false;
        return;
    }
    // Kept in a local because the field is cleared before any item code runs, and the end of the
    // method still needs the answer.
    const bool avaitCapture = m_clickedControl != nullptr;
    m_capture = false;
    m_clickedControl = nullptr;
    if (InClient(client) && m_isActive && !IsCustomizing()) {
        TzbBarItemControl* c = ItemAtPos(client);
        TzbBarItemView* v = View(c);
        if (v && v->WantMouse()) {
            // Only a release over the selected item completes the click. Press A, slide to B and
            // release: B is not selected, so nothing is clicked, and the end of the method closes
            // everything if A held the mouse.
            if (v->GetEnabled() && c == m_selectedItem) {
                v->ControlUnclick(true);
            } else if (IsToolbar() && !v->GetEnabled() && c != m_selectedItem) {
                TzbBarItemView* s = View(m_selectedItem);
                if (!(s && s->IsButtonControl() && s->DroppedDown()))
                    HideAll();
            }
        }
    }
    if (avaitCapture && BarWindowExists(this))
        HideAll();
}

void TCustomzbBarWindow::WMLButtonDblClk(const QPoint& client, Qt::KeyboardModifiers mods)
{
    if (!m_selectedItem || !InClient(client) || ItemAtPos(client) != m_selectedItem)
        return;
    TzbBarItemView* v = View(m_selectedItem);
    // Qt delivers the second press of a quick pair as a double click, so an item with no use for
    // one gets it as an ordinary press; otherwise fast clicking would lose every other press.
    if (v && v->WantsDblClick())
        DblClickOnItem(m_selectedItem);
    else
        WMLButtonDown(client, mods);
}

void TCustomzbBarWindow::WMMouseMove(const QPoint& client)
{
    if (m_destroyFlag)
        return;
    if (m_dragDown) {
        // The drag rectangle of the system: 4 x 4 pixels centred on the press.
        const QRect r(m_dragPoint.x() - 2, m_dragPoint.y() - 2, 4, 4);
        // For a press at (100, 50) the rectangle covers x 98 to 101 and y 48 to 51, so a move to x
        // = 102 starts the drag while x = 98 does not.
        if (r.contains(client))
            return;
        m_dragDown = false;
        // The item is looked up at the press point, as the pointer may already be over a
        // neighbour.
        TzbBarItemControl* c = ItemAtPos(m_dragPoint);
        if (!c || !m_manager)
            return;
        // A sub-item keeps its menu open: the user sees where its commands stand.
        if (TzbBarItemView* v = View(c); v && !v->IsSubItemControl())
            v->ControlInactivate(true);
        if (BarWindowExists(this) && ItemExists(c))
            m_manager->DragAndDrop(c->Item(), c->ItemLink());
        return;
    }
    // Done before the client test below, so that a held button is also updated when the pointer
    // leaves the client area. It is repainted only when the pointer crosses its edge.
    if (m_clickedControl) {
        bool dessus = ItemAtPos(client) == m_clickedControl;
        if (dessus != m_mouseOverClickedControl) {
            m_mouseOverClickedControl = dessus;
            RepaintItem(m_clickedControl);
        }
    }
    if (!InClient(client))
        return;
    if (NotHandleMouseMove(client))
        return;
    m_lastMousePos = ClientToGlobal(client);
    if (!m_tracking)
        m_tracking = true;
    TzbBarItemControl* c = ItemAtPos(client);
    if (TzbBarItemView* v = View(c); v && !v->CanMouseSelect())
        c = nullptr;
    // An active toolbar keeps its selection while the pointer crosses a gap or an item the mouse
    // cannot select.
    if (IsToolbar() && m_isActive && !c)
        return;
    if (m_clickedControl || zbBarEditingControl(this))
        return;
    if (!c) {
        auto* s = dynamic_cast<TzbBarSubItemView*>(View(m_selectedItem));
        if (s && s->GetSubMenuControl())
            return;
    }
    SetMouseSelectedItem(c);
}

void TCustomzbBarWindow::WMRButtonDown(const QPoint& client)
{
    if (!IsCustomizing())
        return;
    if (m_selectedItem && m_selectedItem->Active())
        if (TzbBarItemView* s = View(m_selectedItem))
            s->ControlInactivate(true);
    TzbBarItemControl* c = InClient(client) ? ItemAtPos(client) : nullptr;
    if (!c || !BarWindowExists(this))
        return;
    if (c == m_selectedItem) {
        m_manager->SetSelectedItem(c);
        RepaintItem(c);
    }
    SetKeySelectedItem(c);
    if (BarWindowExists(this) && ItemExists(c))
        zbBarShowCustomizingPopup(m_manager, c, ClientToGlobal(client));
}

void TCustomzbBarWindow::WMMouseLeave()
{
    m_tracking = false;
    // Only the hover mark goes; a pressed mark outlives the pointer.
    if (m_markState == msSelected)
        SetMarkState(msNone);
    if (m_childBar || IsCustomizing())
        return;
    // A selected control whose drop-down is open (a button's menu, a combo's list,
    // calendar or tree) keeps it open while the pointer goes over to it.
    TzbBarItemView* s = View(m_selectedItem);
    if (s && s->DroppedDown())
        return;
    SetMouseSelectedItem(nullptr);
}

// ---- Keys ----

void TCustomzbBarWindow::WMKeyDown(uint16_t& key, TShiftState shift)
{
    if (!ActiveBarControl() || !m_itemLinks)
        return;
    const bool menu = !IsToolbar();
    // On a side-docked toolbar the arrows swap axes: Down becomes Right and so moves to the next
    // item. key itself is changed, so the caller sees the new value.
    if (IsToolbar() && DockingStyle() != dsNone && (DockingStyle() == dsLeft || DockingStyle() == dsRight)) {
        switch (key) {
        case vk::Left: key = vk::Up; break;
        case vk::Up: key = vk::Left; break;
        case vk::Right: key = vk::Down; break;
        case vk::Down: key = vk::Right; break;
        default: break;
        }
    }
    uint16_t k = key;
    // Here only the local k is mapped: Up and Down walk the menu, while Left and Right become 0
    // and leave with key untouched.
    if (menu) {
        if (k == vk::Left || k == vk::Right)
            k = 0;
        else if (k == vk::Up)
            k = vk::Left;
        else if (k == vk::Down)
            k = vk::Right;
    }
    // Comes after the menu mapping, so that Tab moves through menus too instead of being dropped
    // as a Right.
    const bool tab = k == vk::Tab;
    if (tab)
        k = shift.Contains(ssShift) ? vk::Left : vk::Right;
    TzbBarItemLink* courant = m_selectedItem ? m_selectedItem->ItemLink() : nullptr;
    switch (k) {
    case 0:
        return;
    case vk::Left:
    case vk::Right: {
        if (SelectedItemWantsKey(key))
            return;
        // With nothing selected, both directions start at the first link.
        TzbBarItemLink* l = k == vk::Left ? (courant ? m_itemLinks->Prev(courant) : m_itemLinks->First())
                                           : (courant ? m_itemLinks->Next(courant) : m_itemLinks->First());
        if (l && l->Control())
            SetKeySelectedItem(l->Control());
        return;
    }
    case vk::Home:
    case vk::End: {
        TzbBarItemLink* l = k == vk::Home ? m_itemLinks->First() : m_itemLinks->Last();
        if (l && l->Control())
            SetKeySelectedItem(l->Control());
        return;
    }
    case vk::Menu:
        // Zero tells the caller that the key was used up.
        key = 0;
        HideAll();
        return;
    case vk::F10:
        if (m_manager && m_manager->UseF10ForMenu()) {
            key = 0;
            HideAll();
        }
        return;
    default:
        break;
    }
    // Accelerators: letters and digits only.
    const bool lettre = (k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9');
    if (!lettre)
        return;
    TzbBarItemLink* trouve = m_itemLinks->FindItemWithAccel(k, shift, courant);
    if (!trouve || !trouve->Item() || !trouve->Item()->GetEnabled())
        return;
    bool plusieurs = false, cache = false;
    TzbBarItemLink* l = trouve;
    // Steps from match to match until the search comes back to the first. With A, B and C sharing
    // a letter it visits B, then C, and stops at A. A hidden link ends it early, and the count
    // bounds it if the search never returns to the start.
    for (int garde = 0; garde < m_itemLinks->Count() + 1; ++garde) {
        TzbBarItemLink* suivant = m_itemLinks->FindItemWithAccel(k, shift, l);
        if (!suivant || suivant == trouve)
            break;
        l = suivant;
        plusieurs = true;
        if (l->VisibleIndex() < 0) {
            cache = true;
            break;
        }
    }
    if (trouve->VisibleIndex() < 0)
        cache = true;
    if (menu && m_manager && m_manager->Style() != bmsStandard) {
        TzbBarItemView* tv = View(trouve->Control());
        // The menu expands when a hidden link is among several matches, or is the only match and
        // does not close the menu on click.
        if ((plusieurs && cache) || (!plusieurs && cache && !(tv && tv->IsDestroyOnClick())))
            SetMarkState(msPressed);
    }
    if (!BarWindowExists(this) || !trouve->Control())
        return;
    SetKeySelectedItem(trouve->Control());
    // A single match is also entered, through the virtual call, so a descendant's override can act
    // on Return; this class ignores that key. Several matches are only selected in turn, as each
    // search starts from the current link.
    if (!plusieurs && BarWindowExists(this)) {
        uint16_t entree = vk::Return;
        WMKeyDown(entree, TShiftState{});
    }
}

} // namespace toolbar
