/*
 * Gives bar and menu windows their common behaviour: it ties a QWidget to its links and manager
 * and turns Qt's mouse and paint events into calls in client coordinates. Selection by mouse or
 * key first deactivates the old item, then passes through SetSelectedItem, which tells the manager
 * and repaints. Active windows form a chain in which each remembers the one before it, so closing
 * a menu can return to the window below. Calls into items or the manager can end a window, so the
 * code asks the bar control registry whether it is still listed before going on.
 */
#include "toolbar/zbBarWindow.h"

#include "toolbar/zbBarEditView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarHint.h"
#include "toolbar/zbBarItem.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPropriete.h"
#include "toolbar/zbBarShadow.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarSubMenu.h"
#include "toolbar/zbBarUnit.h"
#include "toolbar/zbBarWindows.h"
#include "toolbar/zbBarQuickCust.h"

namespace toolbar {

// One flag for all windows, handed out by reference. SetIsActive sets it afresh when a window
// becomes active while no other is.
bool& zbBarMenusExpanded()
{
    static bool expanded = false;
    return expanded;
}

// Also nullptr when the active control is not a window of this class.
TCustomzbBarWindow* ActiveBarWindow()
{
    return dynamic_cast<TCustomzbBarWindow*>(ActiveBarControl());
}

bool BarWindowExists(const TCustomzbBarWindow* w)
{
    return w && BarControlExists(w);
}

TzbBarItemView* TCustomzbBarWindow::View(TzbBarItemControl* c)
{
    return dynamic_cast<TzbBarItemView*>(c);
}

// Makes the link's control on demand. The answer can still be nullptr, when the control is not a
// view.
TzbBarItemView* TCustomzbBarWindow::VueDuLien(TzbBarItemLink* l)
{
    if (!l->Control())
        l->CreateControl();
    return View(l->Control());
}

TCustomzbBarWindow::TCustomzbBarWindow(TzbBarManager* manager, TzbBarItemLinks* links, QWidget* parent,
                                       Qt::WindowFlags flags)
    : QWidget(parent, flags), m_manager(manager), m_itemLinks(links)
{
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    setFont(manager ? manager->Font() : zbBarFont());
    // Registered before the links learn of the window, so code reached through SetBarControl
    // already finds it with BarControlExists. The drawing constants come last, as they need the
    // font set above and the manager's style.
    AddBarControl(this);
    if (m_itemLinks)
        m_itemLinks->SetBarControl(this);
    m_bkBrush = QBrush(SysColor(sc::BtnFace));
    CalcDrawingConsts();
}

QFont TCustomzbBarWindow::BarFont() const
{
    return m_manager ? m_manager->Font() : zbBarFont();
}

// Answers true only when the font really changed; an equal font keeps the constants already
// computed.
bool TCustomzbBarWindow::ApplyBarFont()
{
    const QFont f = BarFont();
    if (f == font())
        return false;
    setFont(f);
    CalcDrawingConsts();
    return true;
}

void TCustomzbBarWindow::FontChanged()
{
    ApplyBarFont();
    RepaintBar();
}

TCustomzbBarWindow::~TCustomzbBarWindow()
{
    // A window deleted directly, for instance by its Qt parent, has not been through Free, so the
    // clean-up runs here. The derived parts are already gone by now, hence the call to this
    // class's own version.
    if (!m_freed) {
        m_freed = true;
        TCustomzbBarWindow::BeforeFree();
    }
    m_shadow.reset();
}

// Later calls do nothing. The clean-up happens at once but the deletion waits for the event loop,
// so a handler of this window that is still running can return into a live object.
void TCustomzbBarWindow::Free()
{
    if (m_freed)
        return;
    m_freed = true;
    // The window of a dragged link runs the drag loop from its own mouse handler: the
    // loop lets it go once it is over.
    TzbBarItemLink* glisse = m_manager && m_manager->Dragging() ? m_manager->DraggingItemLink() : nullptr;
    const bool garder = glisse && m_itemLinks && glisse->OwnerValue() == m_itemLinks;
    BeforeFree();
    hide();
    if (!garder)
        deleteLater();
}

// The order counts. m_destroying goes first and stops RepaintItem. The window then leaves the
// active chain while it is still registered, because HideAll climbs to the parent only from a
// listed window. The manager's selection is cleared while the links can still name their controls,
// and the registry entry goes after the controls are destroyed.
void TCustomzbBarWindow::BeforeFree()
{
    m_destroying = true;
    if (IsToolbar())
        HideAll();
    else
        SetIsActive(false);
    if (m_manager && m_manager->SelectedItem() && m_itemLinks) {
        for (int i = 0; i < m_itemLinks->Count(); ++i)
            if (m_itemLinks->Items(i)->Control() == m_manager->SelectedItem())
                m_manager->ClearSelectedItem();
    }
    // Links that another window has taken over in the meantime keep their controls and their
    // window.
    if (m_itemLinks && m_itemLinks->BarControl() == this) {
        DestroyControls();
        m_itemLinks->SetBarControl(nullptr);
    }
    m_selectedItem = nullptr;
    m_clickedControl = nullptr;
    if (ActiveBarControl() == this)
        SetActiveBarControl(nullptr);
    RemoveBarControl(this);
    m_shadow.reset();
}

// ---- Shadow ----

bool TCustomzbBarWindow::HasShadow() const
{
    // Only an undocked top-level window in the flat style qualifies. The m_freed test keeps a
    // window that is being released from qualifying again.
    return !m_freed && Flat() && m_dockingStyle == dsNone && isWindow();
}

void TCustomzbBarWindow::ResizeShadow()
{
    // The owner's bounds are passed on only while the two windows touch; otherwise the shadow gets
    // an empty rectangle.
    if (m_shadow)
        m_shadow->SetOwnerBounds(IsLinkedToOwner() ? m_ownerBounds : QRect(), geometry());
}

// The shadow is made when first needed and afterwards only hidden, so showing the window again
// reuses it.
void TCustomzbBarWindow::UpdateShadow()
{
    if (!GetIsShadowVisible()) {
        if (m_shadow)
            m_shadow->SetVisible(false);
        return;
    }
    if (!m_shadow)
        m_shadow = std::make_unique<TzbBarShadow>(this);
    ResizeShadow();
    m_shadow->SetVisible(true);
}

void TCustomzbBarWindow::RefreshShadow()
{
    m_shadow.reset();
    UpdateShadow();
}

bool TCustomzbBarWindow::IsCustomizing() const
{
    return m_manager && m_manager->IsCustomizing();
}

bool TCustomzbBarWindow::Flat() const
{
    return m_manager && m_manager->Flat();
}

// Client coordinates start at the top left of ClientArea, not of the widget. If ClientArea starts
// at (3, 20), the widget point (10, 25) is the client point (7, 5). Item rectangles and the mouse
// handlers use client coordinates.
QRect TCustomzbBarWindow::ClientRect() const
{
    return QRect(QPoint(0, 0), ClientArea().size());
}

bool TCustomzbBarWindow::InClient(const QPoint& client) const
{
    return ClientRect().contains(client);
}

void TCustomzbBarWindow::RepaintItem(TzbBarItemControl* c)
{
    if (m_destroying || !c)
        return;
    QRect r = GetItemRect(c);
    if (r.isEmpty())
        return;
    // The item rectangle is in client coordinates while update() expects widget coordinates.
    update(r.translated(ClientArea().topLeft()));
}

// ---- Geometry ----

QRect TCustomzbBarWindow::GetItemRect(const TzbBarItemControl* c) const
{
    if (!c || !c->ItemLink())
        return QRect();
    return c->ItemLink()->ItemRect();
}

// The flag makes no difference in this class.
QRect TCustomzbBarWindow::GetItemRectEx(const TzbBarItemControl* c, bool) const
{
    return GetItemRect(c);
}

QRect TCustomzbBarWindow::GetItemScreenRect(const TzbBarItemControl* c) const
{
    QRect r = GetItemRect(c);
    if (r.isEmpty())
        return r;
    return QRect(ClientToGlobal(r.topLeft()), r.size());
}

TzbBarItemControl* TCustomzbBarWindow::ItemAtPos(const QPoint& client) const
{
    // During customizing, a window answers only if its CanCustomizing is true, and the base
    // version is false.
    if (!m_itemLinks || (IsCustomizing() && !CanCustomizing()))
        return nullptr;
    for (int i = 0; i < m_itemLinks->VisibleItemCount(); ++i) {
        TzbBarItemLink* l = m_itemLinks->VisibleItems(i);
        if (l->Control() && l->ItemRect().contains(client))
            return l->Control();
    }
    return nullptr;
}

// Compares pointers without following c, so it can be asked about a control that may already be
// destroyed.
bool TCustomzbBarWindow::ItemExists(const TzbBarItemControl* c) const
{
    if (!c || !m_itemLinks)
        return false;
    for (int i = 0; i < m_itemLinks->Count(); ++i)
        if (m_itemLinks->Items(i)->Control() == c)
            return true;
    return false;
}

// The climb starts at the parent, so a window is not a child of itself.
bool TCustomzbBarWindow::IsChildBar(const TCustomzbBarWindow* w) const
{
    for (const TCustomzbBarWindow* p = w ? w->ParentWindow() : nullptr; p; p = p->ParentWindow())
        if (p == this)
            return true;
    return false;
}

// Climbs to the first window of the chain. A parent window is preferred; a menu without one leads
// to the window of the item that opened it, which is its sub-item or, failing that, its drop-down
// button. A window that is unlisted or being destroyed ends the climb and is returned.
TCustomzbBarWindow* TCustomzbBarWindow::RootWindow()
{
    TCustomzbBarWindow* w = this;
    while (BarWindowExists(w) && !w->m_destroying) {
        if (w->ParentWindow()) {
            w = w->ParentWindow();
            continue;
        }
        auto* menu = dynamic_cast<TzbBarSubMenuControl*>(w);
        TzbBarItemView* ouvrant = nullptr;
        if (menu)
            ouvrant = menu->m_subItem ? static_cast<TzbBarItemView*>(menu->m_subItem)
                                      : static_cast<TzbBarItemView*>(menu->m_dropDownButton);
        // The last test stops an opener that lies in this same window from making the loop
        // endless.
        if (ouvrant && ouvrant->Window() && ouvrant->Window() != w) {
            w = ouvrant->Window();
            continue;
        }
        break;
    }
    return w;
}

// ---- Controls ----

void TCustomzbBarWindow::CreateControls()
{
    if (!m_itemLinks)
        return;
    for (int i = 0; i < m_itemLinks->Count(); ++i) {
        TzbBarItemLink* l = m_itemLinks->Items(i);
        // Links that cannot be visible are passed over, so other walks must accept a null
        // Control(), as ItemAtPos does.
        if (l->CanVisible())
            l->CreateControl();
    }
}

void TCustomzbBarWindow::DestroyControls()
{
    if (!m_itemLinks)
        return;
    bool avant = m_destroyFlag;
    // Keeps PaintSelectedItem quiet while the controls disappear. The old value is put back at the
    // end, so a nested call does not lift the flag too early.
    m_destroyFlag = true;
    // Goes through all links, not just the visible ones, because a link hidden since may still
    // have its control.
    for (int i = 0; i < m_itemLinks->Count(); ++i)
        m_itemLinks->Items(i)->DestroyControl();
    m_selectedItem = nullptr;
    m_clickedControl = nullptr;
    m_destroyFlag = avant;
}

// Derives the sizes from the font. With a height of 16, the text size is 22, the arrow height
// max(22 / 5, 4) = 4 and the edit size 22, or 23 in the flat style. A digit 7 pixels wide gives an
// arrow width of 13. It must run again after a change of font or style.
void TCustomzbBarWindow::CalcDrawingConsts()
{
    QFontMetrics fm(font());
    m_textSize = fm.height() + 6;
    m_menuArrowHeight = std::max(m_textSize / 5, 4);
    m_editTextSize = (Flat() ? 1 : 0) + fm.height() + 6;
    m_comboBoxArrowWidth = 2 * fm.horizontalAdvance(QLatin1Char('0')) - 1;
}

bool TCustomzbBarWindow::CanCustomizing() const
{
    return false;
}

// ---- Brushes ----

QBrush TCustomzbBarWindow::GetToolbarBrush() const
{
    // Flat() is false without a manager, so m_manager can be used in this branch; the three
    // brushes below rely on the same rule.
    if (Flat())
        return QBrush(zbBarColor(m_manager->FlatToolbarsColor()));
    return QBrush(SysColor(sc::BtnFace));
}

QBrush TCustomzbBarWindow::GetToolbarDownedBrush() const
{
    if (Flat())
        return QBrush(zbBarColor(m_manager->FlatToolbarsDownedColor()));
    return CheckPatternBrush();
}

QBrush TCustomzbBarWindow::GetToolbarDownedSelBrush() const
{
    if (Flat())
        return QBrush(zbBarColor(m_manager->FlatToolbarsDownedSelColor()));
    return QBrush(SysColor(sc::BtnFace));
}

QBrush TCustomzbBarWindow::GetToolbarSelBrush() const
{
    if (Flat())
        return QBrush(zbBarColor(m_manager->FlatToolbarsSelColor()));
    return QBrush(SysColor(sc::Highlight));
}

QBrush TCustomzbBarWindow::GetBarControlOwnerBrush() const
{
    return QBrush(zbBarColor(m_manager ? m_manager->FlatToolbarsColor() : 0xC0C0C0));
}

// ---- Active chain and selection ----

void TCustomzbBarWindow::SetIsActive(bool value)
{
    zbBarHintActivate(m_manager, false, std::string());
    if (!zbBarChanger(m_isActive, value))
        return;
    if (value) {
        // Only the first window of a new chain resets the flag; a menu opened from an active
        // window leaves it as the user set it.
        if (!ActiveBarControl())
            zbBarMenusExpanded() = IsCustomizing();
        // Must be read before this window takes the active place, or it would remember itself.
        m_prevActiveBarControl = ActiveBarWindow();
        SetActiveBarControl(this);
        if (!IsCustomizing() && m_itemLinks)
            m_itemLinks->InitiateActions();
    } else {
        // In customizing the selection is simply dropped; otherwise SetKeySelectedItem also
        // deactivates the selected item.
        if (IsCustomizing())
            m_selectedItem = nullptr;
        else
            SetKeySelectedItem(nullptr);
        // A window opened later may hold the active place, and then it keeps it. Otherwise the
        // place goes back to the remembered window, provided that it is still listed and active.
        if (ActiveBarControl() == this) {
            TCustomzbBarWindow* prev = m_prevActiveBarControl.data();
            if (BarWindowExists(prev) && prev->IsActive())
                SetActiveBarControl(prev);
            else
                SetActiveBarControl(nullptr);
        }
    }
}

// Deactivates this window and then its parents one after another; the recursion ends when there is
// no listed parent.
void TCustomzbBarWindow::HideAll()
{
    SetIsActive(false);
    TCustomzbBarWindow* parent = m_parentBar.data();
    if (BarWindowExists(this) && BarWindowExists(parent))
        parent->HideAll();
}

void TCustomzbBarWindow::SetSelectedItem(TzbBarItemControl* value)
{
    if (m_selectedItem == value)
        return;
    if (value)
        StartHideQuickCustBar(this);
    TzbBarItemControl* avant = m_selectedItem;
    m_selectedItem = value;
    if (m_manager) {
        if (IsCustomizing()) {
            // Telling the manager can end this window during customizing, so the registry is asked
            // before any further step.
            m_manager->SetSelectedItem(value);
            if (!BarWindowExists(this))
                return;
        } else {
            m_manager->SetSelectedItem(value);
        }
    }
    PaintSelectedItem(avant);
    // Remembered for NotHandleMouseMove: a mouse that has not moved since must not undo a
    // selection just made by key.
    m_lastMousePos = QCursor::pos();
    // The call is left out in one case: the selection of a toolbar is cleared while its mark is in
    // a state other than msNone.
    if (value || !IsToolbar() || m_markState == msNone)
        zbBarHintActivate(m_manager, true, std::string());
}

void TCustomzbBarWindow::PaintSelectedItem(TzbBarItemControl* prev)
{
    if (m_destroyFlag)
        return;
    // The previous control may have been destroyed in the meantime, so it is looked up among the
    // links before it is used.
    if (prev && ItemExists(prev))
        RepaintItem(prev);
    if (m_selectedItem)
        RepaintItem(m_selectedItem);
}

void TCustomzbBarWindow::SetMouseSelectedItem(TzbBarItemControl* value)
{
    if (value == m_selectedItem)
        return;
    // The mouse does not take the selection from an edit the user types in.
    if (TzbBarWinControl* ec = zbBarEditingControl(this); ec && ec == m_selectedItem)
        return;
    // The old item is deactivated before the new one is selected. That may close this window,
    // which is why the registry is asked next, and again after the selection changes.
    if (TzbBarItemView* s = View(m_selectedItem); s && s->Self()->Active())
        s->ControlInactivate(false);
    if (!BarWindowExists(this))
        return;
    if (TzbBarItemView* v = View(value))
        v->m_selectedByMouse = true;
    SetSelectedItem(value);
    if (!BarWindowExists(this))
        return;
    // Read again from m_selectedItem, since the selection may no longer be the value passed in.
    if (TzbBarItemView* s = View(m_selectedItem)) {
        if (s->IsSubItemControl()) {
            // A menu that cannot take the dragged item stays closed.
            auto* sub = dynamic_cast<TCustomzbBarSubItem*>(m_selectedItem->Item());
            if (sub && m_manager && m_manager->Dragging() && !sub->CanContainItem(m_manager->DraggingItem()))
                return;
            s->m_showAnimation = true;
        }
        // The mouse activates the item it reaches, while SetKeySelectedItem only selects it.
        s->ControlActivate(false);
    }
}

// Selects without activating. It also turns off the animation of a sub-item and marks the item as
// not chosen by the mouse, so both flags fit the last way of selecting.
void TCustomzbBarWindow::SetKeySelectedItem(TzbBarItemControl* value)
{
    if (value == m_selectedItem)
        return;
    if (TzbBarItemView* s = View(m_selectedItem); s && s->Self()->Active())
        s->ControlInactivate(true);
    if (!BarWindowExists(this))
        return;
    if (TzbBarItemView* v = View(value)) {
        if (v->IsSubItemControl())
            v->m_showAnimation = false;
        v->m_selectedByMouse = false;
    }
    SetSelectedItem(value);
}

// True means the selected item has used the key and the caller must not handle it again. A
// disabled item does not get it.
bool TCustomzbBarWindow::SelectedItemWantsKey(uint16_t key)
{
    TzbBarItemView* s = View(m_selectedItem);
    if (s && s->GetEnabled() && s->WantsKey(key)) {
        s->KeyDown(key);
        return true;
    }
    return false;
}

// An expandable item does not get the double click itself: if its open menu has a mark, the mark
// is set to msPressed instead.
void TCustomzbBarWindow::DblClickOnItem(TzbBarItemControl* c)
{
    TzbBarItemView* v = View(c);
    if (!v)
        return;
    if (!v->IsExpandable()) {
        v->DblClick();
        return;
    }
    if (auto* menu = dynamic_cast<TzbBarSubMenuControl*>(v->GetOwnedBarControl()))
        if (menu->MarkExists())
            menu->SetMarkState(msPressed);
}

bool TCustomzbBarWindow::NotHandleMouseMove(const QPoint& client) const
{
    // Both positions are in screen coordinates, so a window that appears or moves under a resting
    // mouse does not count as a mouse movement.
    return IsCustomizing() || ClientToGlobal(client) == m_lastMousePos;
}

// ---- Owner link (flat style) ----

bool TCustomzbBarWindow::IsLinkedToOwner() const
{
    // Linked means that one edge of the owner meets the opposite edge of the window exactly and
    // that the two overlap along it. A gap of one pixel, or contact at a corner only, does not
    // count.
    if (m_ownerBounds.isEmpty())
        return false;
    const QRect w = geometry();
    const QRect& o = m_ownerBounds;
    bool horiz = (RBas(o) == w.top() || o.top() == RBas(w)) && o.left() < RDroite(w) && w.left() < RDroite(o);
    bool vert = (RDroite(o) == w.left() || o.left() == RDroite(w)) && o.top() < RBas(w) && w.top() < RBas(o);
    return horiz || vert;
}

// The one-pixel strip along the shared edge: inside this window in its own coordinates, or just
// outside it, on the owner's side, in screen coordinates. Empty when the two do not touch.
QRect TCustomzbBarWindow::GetOwnerLinkBounds(bool outsideOnScreen) const
{
    if (!IsLinkedToOwner())
        return QRect();
    const QRect w = geometry();
    QRect r(0, 0, w.width(), w.height());
    QRect o = m_ownerBounds.translated(-w.topLeft());
    const bool horizontal = RBas(m_ownerBounds) == w.top() || m_ownerBounds.top() == RBas(w);
    auto echanger = [](QRect& x) { x = QRect(x.y(), x.x(), x.height(), x.width()); };
    // For owners at the left or right, x and y are swapped so that the same computation serves
    // both directions; the result is swapped back at the end.
    if (!horizontal) {
        echanger(r);
        echanger(o);
    }
    int l, t, ri, b;
    if (r.top() == RBas(o)) {
        t = r.top();
        b = t + 1;
        if (outsideOnScreen) {
            --t;
            --b;
        }
    } else {
        b = RBas(r);
        t = b - 1;
        if (outsideOnScreen) {
            ++t;
            ++b;
        }
    }
    // The strip is one pixel shorter at each end of the overlap, which leaves the border corners
    // in place. If the window runs from 0 to 80 and the owner from 0 to 40, l is 1 and ri is 39.
    l = std::max(r.left(), o.left()) + 1;
    ri = std::min(RDroite(r), RDroite(o)) - 1;
    QRect res = RectLTRB(l, t, ri, b);
    if (!horizontal)
        echanger(res);
    if (outsideOnScreen)
        res.translate(w.topLeft());
    return res;
}

void TCustomzbBarWindow::DrawBarControlOwnerBorder(QPainter& p, const QRect& r)
{
    FrameRect(p, r, QBrush(zbBarColor(m_manager->FlatToolbarsBorderColor())));
    // The open menu's edge that touches this item takes the item's colour.
    TCustomzbBarWindow* ouvert = nullptr;
    if (TzbBarItemView* s = View(m_selectedItem))
        ouvert = s->GetOwnedBarControl();
    if (!ouvert)
        return;
    QRect bande = ouvert->GetOwnerLinkBounds(true);
    if (bande.isEmpty())
        return;
    // The strip arrives in screen coordinates and is moved into this window's client coordinates
    // before it is cut to the item's rectangle.
    QPoint origine = ClientToGlobal(QPoint(0, 0));
    bande.translate(-origine);
    FillRect(p, bande.intersected(r), GetBarControlOwnerBrush());
}

void TCustomzbBarWindow::DrawBarControlOwner(QPainter& p, const QRect& r)
{
    DrawBarControlOwnerBorder(p, r);
    // Filled one pixel inside the rectangle, so the border drawn before it stays.
    FillRect(p, r.adjusted(1, 1, -1, -1), GetBarControlOwnerBrush());
}

// ---- Painting ----

void TCustomzbBarWindow::PaintItem(QPainter& p, TzbBarItemControl* c)
{
    // Taken afresh for each item, so a change of style or colour shows at the next paint.
    m_bkBrush = GetToolbarBrush();
    TzbBarItemView* v = View(c);
    if (!v)
        return;
    QRect r = GetItemRect(c);
    if (r.isEmpty())
        return;
    p.save();
    // Intersecting keeps the clip already set on the painter and also stops the item from drawing
    // over its neighbours.
    p.setClipRect(r, Qt::IntersectClip);
    v->Paint(p, r, IsToolbar() ? (IsVertical() ? ptVert : ptHorz) : ptMenu);
    DrawSelectedItem(p, c);
    p.restore();
}

void TCustomzbBarWindow::DrawSelectedItem(QPainter& p, TzbBarItemControl* c)
{
    if (!IsCustomizing() || !m_manager || !c)
        return;
    TzbBarItemLink* tire = m_manager->DraggingItemLink();
    // During a drag only the dragged link counts. Otherwise the control must be the selection of
    // both this window and the manager, so a stale local selection is not marked.
    const bool montrer = tire ? c->ItemLink() == tire : c == m_selectedItem && m_manager->SelectedItem() == c;
    if (!montrer)
        return;
    QRect r = GetItemRect(c);
    TzbBarItemView* v = View(c);
    if (v && v->IsSubItemControl() && !IsToolbar()) {
        // A menu entry that opens a menu: its outline inverted, so that it shows on any colour.
        r.setWidth(r.width() - 1);
        r.setHeight(r.height() - 1);
        p.save();
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        p.setPen(QPen(Qt::black, 0));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.drawRect(r.adjusted(1, 1, -2, -2));
        p.restore();
        return;
    }
    FrameRect(p, r, SysColor(sc::WindowText));
    FrameRect(p, r.adjusted(1, 1, -1, -1), SysColor(sc::WindowText));
}

void TCustomzbBarWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    PaintWindow(p);
    if (!IsCustomizing())
        return;
    p.save();
    // From here on the painter works in client coordinates, the ones used by item rectangles and
    // drag lines.
    p.translate(ClientArea().topLeft());
    DrawSelectedItem(p);
    if (!m_dragLine.empty()) {
        // Inverted, as the marker crosses items of every colour.
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        p.setPen(QPen(Qt::black, 1));
        for (const QLine& l : m_dragLine)
            p.drawLine(l);
    }
    p.restore();
}

void TCustomzbBarWindow::SetDragLine(std::vector<QLine> lines)
{
    auto zone = [this](const std::vector<QLine>& v) {
        QRect r;
        // One pixel is added on each side, as a line has no thickness of its own: from (10, 0) to
        // (10, 20) the area covers x 9 to 11 and y -1 to 21.
        for (const QLine& l : v)
            r |= QRect(l.p1(), l.p2()).normalized().adjusted(-1, -1, 1, 1);
        return r.translated(ClientArea().topLeft());
    };
    // Measured before the lines are replaced, so that the update also erases the old marker. An
    // empty list gives a null rectangle, which adds nothing to the union.
    const QRect avant = zone(m_dragLine);
    m_dragLine = std::move(lines);
    update(avant | zone(m_dragLine));
}

void TCustomzbBarWindow::DrawSelectedItem(QPainter& p)
{
    if (!m_manager || !m_itemLinks)
        return;
    TzbBarItemControl* c = nullptr;
    if (m_manager->Dragging()) {
        // Several windows can be open during a drag; only the one whose links own the dragged link
        // marks it.
        if (TzbBarItemLink* l = m_manager->DraggingItemLink(); l && l->OwnerValue() == m_itemLinks)
            c = l->Control();
    } else if (m_selectedItem && m_manager->SelectedItem() == m_selectedItem) {
        c = m_selectedItem;
    }
    // With nothing to mark, c is still null, and GetItemRect answers that with an empty rectangle.
    QRect r = GetItemRect(c);
    if (r.isEmpty())
        return;
    TzbBarItemView* v = View(c);
    if (!IsToolbar() && v && v->IsSubItemControl()) {
        // A sub-item of a menu: a thin inverted outline, as its open menu touches it.
        r.adjust(0, 0, -1, -1);
        p.save();
        p.setCompositionMode(QPainter::RasterOp_NotDestination);
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        p.drawRect(r.adjusted(1, 1, -2, -2));
        p.restore();
        return;
    }
    const QBrush b(SysColor(sc::WindowText));
    FrameRect(p, r, b);
    FrameRect(p, r.adjusted(1, 1, -1, -1), b);
}

// ---- Qt events ----

void TCustomzbBarWindow::mousePressEvent(QMouseEvent* e)
{
    // The handlers expect client coordinates, so the offset of ClientArea is taken off first.
    const QPoint c = e->position().toPoint() - ClientArea().topLeft();
    if (e->button() == Qt::LeftButton)
        WMLButtonDown(c, e->modifiers());
    else if (e->button() == Qt::RightButton)
        WMRButtonDown(c);
    // Accepted for other buttons too, so that no press travels on to the parent widget.
    e->accept();
}

void TCustomzbBarWindow::mouseReleaseEvent(QMouseEvent* e)
{
    const QPoint c = e->position().toPoint() - ClientArea().topLeft();
    if (e->button() == Qt::LeftButton)
        WMLButtonUp(c);
    else if (e->button() == Qt::RightButton)
        WMRButtonUp(c);
    e->accept();
}

void TCustomzbBarWindow::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QPoint c = e->position().toPoint() - ClientArea().topLeft();
    // Only the left button has a double click here; with the others it is accepted without effect.
    if (e->button() == Qt::LeftButton)
        WMLButtonDblClk(c, e->modifiers());
    e->accept();
}

void TCustomzbBarWindow::mouseMoveEvent(QMouseEvent* e)
{
    WMMouseMove(e->position().toPoint() - ClientArea().topLeft());
    e->accept();
}

void TCustomzbBarWindow::leaveEvent(QEvent*)
{
    WMMouseLeave();
}

bool TCustomzbBarWindow::event(QEvent* e)
{
    // Bar windows never take the focus or the activation.
    if (e->type() == QEvent::FocusIn || e->type() == QEvent::WindowActivate)
        return true;
    // The base class handles the event first; the shadow then follows any change of position, size
    // or visibility.
    const bool r = QWidget::event(e);
    switch (e->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        UpdateShadow();
        break;
    default:
        break;
    }
    return r;
}

void TCustomzbBarWindow::changeEvent(QEvent* e)
{
    // The sizes depend on the font, so they are computed again however the font came to change.
    if (e->type() == QEvent::FontChange)
        CalcDrawingConsts();
    QWidget::changeEvent(e);
}

} // namespace toolbar
