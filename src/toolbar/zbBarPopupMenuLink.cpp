/*
 * Decides whether a right click, a context-menu key or a shortcut on a widget belongs to a popup
 * menu attached to it. zbBarPopupMenuLinksFor finds the collection through the widget's top-level
 * window; the collection then asks the links of that exact widget in order until one answers true.
 * A link offers the event to the control first, then lets OnAction move or refuse the menu, and
 * only then opens it. Popup can run a nested event loop, so links may disappear before DoAction
 * returns.
 */
#include "toolbar/zbBarPopupMenuLink.h"

#include <algorithm>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QVariant>

#include "toolbar/zbBarComponent.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPopupMenu.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

namespace {
bool& EnvoiEnCours()
{
    static bool b = false;
    return b;
}

QWidget* FenetreDeLaForme(const TzbBarManager* m)
{
    return m && m->MainForm() && m->MainForm()->Window() ? m->MainForm()->Window()->window() : nullptr;
}

// Where a caret shows in a widget (its top-left), when the widget edits text.
bool PositionCurseur(QWidget* w, QPoint& p)
{
    if (!w->testAttribute(Qt::WA_InputMethodEnabled))
        return false;
    const QVariant v = w->inputMethodQuery(Qt::ImCursorRectangle);
    if (!v.isValid())
        return false;
    const QRect r = v.toRect();
    // A caret rectangle of width 0 and height 15 is not valid for Qt but still gives a position,
    // so only a rectangle null in both directions is refused.
    if (!r.isValid() && r.isNull())
        return false;
    p = r.topLeft();
    return true;
}
} // namespace

bool zbBarSendingContextMenu()
{
    return EnvoiEnCours();
}

// ---- Link ----

void TzbBarPopupMenuLink::SetControl(QWidget* value)
{
    QWidget* forme = m_collection ? FenetreDeLaForme(m_collection->BarManager()) : nullptr;
    // While the manager has no form window every widget is refused, so the form must be known
    // before controls are set.
    m_control = value && forme && value->window() == forme ? value : nullptr;
}

void TzbBarPopupMenuLink::Assign(const TzbBarPopupMenuLink& source)
{
    // Going through SetControl checks the widget against this link's own manager: a copy into
    // another form's collection ends with no control.
    SetControl(source.Control());
    SetPopupMenu(source.PopupMenu());
}

int TzbBarPopupMenuLink::Index() const
{
    return m_collection ? m_collection->IndexOf(this) : -1;
}

bool TzbBarPopupMenuLink::DoAction(QWidget* wnd, const QPoint& point)
{
    QWidget* control = Control();
    if (!wnd || !control)
        return false;
    const bool parSouris = point.x() != -1;
    QPoint pointWnd;
    QPoint mousePos;
    if (parSouris) {
        pointWnd = wnd->mapFromGlobal(point);
        mousePos = control->mapFromGlobal(point);
    } else {
        mousePos = point;
        if (!PositionCurseur(wnd, pointWnd))
            pointWnd = QPoint(0, 0);
    }
    // The control's own context menu comes first: a control that accepts the event keeps it.
    {
        const QPoint global = parSouris ? point : wnd->mapToGlobal(pointWnd);
        QContextMenuEvent ev(parSouris ? QContextMenuEvent::Mouse : QContextMenuEvent::Keyboard,
                             control->mapFromGlobal(global), global);
        // Refused in advance, so that an accepted event afterwards means that a handler took it.
        ev.ignore();
        // The flag is up only during this synchronous send, which lets code reached from it tell
        // this event from the user's own.
        EnvoiEnCours() = true;
        const bool recu = QCoreApplication::sendEvent(control, &ev);
        EnvoiEnCours() = false;
        if (recu && ev.isAccepted())
            return true;
    }
    bool allowPopup = m_popupMenu != nullptr;
    if (OnAction) {
        // The handler works in the control's coordinates. With wnd at (10, 20) inside the control,
        // a point (5, 5) is passed as (15, 25); if the handler answers (15, 45), the menu opens at
        // (5, 25) of wnd.
        const QPoint p = control->mapFromGlobal(wnd->mapToGlobal(pointWnd));
        int x = p.x(), y = p.y();
        OnAction(this, x, y, parSouris, allowPopup);
        pointWnd = wnd->mapFromGlobal(control->mapToGlobal(QPoint(x, y)));
    }
    if (allowPopup && m_popupMenu) {
        if (wnd->isEnabled())
            wnd->setFocus(Qt::PopupFocusReason);
        const QPoint ecran = wnd->mapToGlobal(pointWnd);
        m_popupMenu->Popup(ecran.x(), ecran.y());
    }
    // Only a local is read here, since the link may be gone once Popup returns. A handler that
    // sets allowPopup without a menu attached opens nothing but still marks the event as used.
    return allowPopup;
}

bool TzbBarPopupMenuLink::IsShortCut(TShortCut key)
{
    bool allowed = m_popupMenu != nullptr;
    // The handler is asked for a shortcut too, with -1 for both coordinates; what it writes there
    // is dropped, only its permission counts.
    if (OnAction) {
        int x = -1, y = -1;
        OnAction(this, x, y, false, allowed);
    }
    return allowed && m_popupMenu && m_popupMenu->IsShortCut(key);
}

// ---- Collection ----

TzbBarPopupMenuLinks::~TzbBarPopupMenuLinks() = default;

TzbBarPopupMenuLink* TzbBarPopupMenuLinks::Add()
{
    // Each link is allocated on its own, so the returned pointer stays good when the vector grows,
    // until Delete or the collection's end.
    m_links.push_back(std::make_unique<TzbBarPopupMenuLink>(this));
    return m_links.back().get();
}

void TzbBarPopupMenuLinks::Delete(int index)
{
    if (index >= 0 && index < Count())
        m_links.erase(m_links.begin() + index);
}

TzbBarPopupMenuLink* TzbBarPopupMenuLinks::Items(int index) const
{
    return index >= 0 && index < Count() ? m_links[static_cast<size_t>(index)].get() : nullptr;
}

int TzbBarPopupMenuLinks::IndexOf(const TzbBarPopupMenuLink* link) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_links[static_cast<size_t>(i)].get() == link)
            return i;
    return -1;
}

bool TzbBarPopupMenuLinks::HasControl(const QWidget* control) const
{
    return control && std::any_of(m_links.begin(), m_links.end(),
                                  [control](const auto& l) { return l->Control() == control; });
}

bool TzbBarPopupMenuLinks::IsShortCut(QWidget* control, TShortCut key)
{
    if (!control)
        return false;
    for (int i = 0; i < Count(); ++i) {
        TzbBarPopupMenuLink* l = Items(i);
        if (l && l->Control() == control && l->IsShortCut(key))
            return true;
    }
    return false;
}

bool TzbBarPopupMenuLinks::DoAction(QWidget* control, QWidget* wnd, const QPoint& point)
{
    if (!control)
        return false;
    // A link may go while its menu is open: walk by index and look again each time.
    for (int i = 0; i < Count(); ++i) {
        TzbBarPopupMenuLink* l = Items(i);
        if (l && l->Control() == control && l->DoAction(wnd, point))
            return true;
    }
    return false;
}

void TzbBarPopupMenuLinks::MenuRemoved(const TzbBarPopupMenu* menu)
{
    // Links hold the menu by plain pointer, unlike the control, so this must run before the menu
    // is destroyed.
    for (auto& l : m_links)
        if (l->PopupMenu() == menu)
            l->SetPopupMenu(nullptr);
}

TzbBarPopupMenuLinks* zbBarPopupMenuLinksFor(QWidget* w)
{
    if (!w)
        return nullptr;
    QWidget* fenetre = w->window();
    for (int i = 0; i < zbBarManagerList().Count(); ++i) {
        TzbBarManager* m = zbBarManagerList().BarManagers(i);
        // When two managers share a window, the first in the list wins.
        if (m && FenetreDeLaForme(m) == fenetre)
            return m->PopupMenuLinks();
    }
    return nullptr;
}

} // namespace toolbar
