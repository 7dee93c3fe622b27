// The customizing drag: an item of a bar or menu, or a command of the customizing
// form, follows the mouse with an insertion marker in the bar under the cursor and
// is dropped there (moved, or copied with Ctrl), dropped off the bars (deleted), or
// nudged on itself (its group start switched). The loop holds the mouse and the
// keys on the customizing form (the form's window without it), so that Ctrl changes
// the cursor at once and a release outside every window still reaches the loop.
#include "toolbar/zbBarDragDrop.h"

#include <algorithm>
#include <cstdlib>

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarCustForm.h"
#include "toolbar/zbBarFenetres.h"
#include "toolbar/zbBarGrabLoop.h"
#include "toolbar/zbBarItem.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarSubMenu.h"
#include "toolbar/zbBarToolbar.h"
#include "toolbar/zbBarUnit.h"
#include "toolbar/zbBarWindow.h"

namespace toolbar {

namespace {

int g_cursorId = 0;

// The arrow the drag cursors share, with the dragged button's outline under it.
QPixmap ArrowPixmap()
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QPoint fleche[] = {{0, 0}, {0, 15}, {4, 11}, {7, 17}, {9, 16}, {6, 10}, {11, 10}};
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(fleche, 7);
    return pm;
}

QCursor MakeCursor(int id)
{
    if (id == zbBarEditSizingCursor) {
        // Two arrows apart from a double bar: the edge moves left or right.
        QPixmap pm(32, 32);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setPen(Qt::black);
        p.setBrush(Qt::black);
        p.drawRect(14, 8, 1, 16);
        p.drawRect(17, 8, 1, 16);
        const QPoint g[] = {{5, 16}, {10, 11}, {10, 21}};
        const QPoint d[] = {{26, 16}, {21, 11}, {21, 21}};
        p.drawPolygon(g, 3);
        p.drawPolygon(d, 3);
        p.drawLine(10, 16, 13, 16);
        p.drawLine(18, 16, 21, 16);
        p.end();
        return QCursor(pm, 16, 16);
    }
    QPixmap pm = ArrowPixmap();
    QPainter p(&pm);
    p.setPen(Qt::black);
    if (id == zbBarDragNoDropCursor) {
        // A circle crossed out.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 2));
        p.drawEllipse(QRect(12, 14, 14, 14));
        p.drawLine(15, 25, 23, 17);
    } else {
        p.setBrush(Qt::white);
        p.drawRect(QRect(10, 19, 12, 9));
        if (id == zbBarDragCopyCursor) {
            p.setBrush(Qt::white);
            p.drawRect(QRect(20, 12, 9, 9));
            p.drawLine(22, 16, 26, 16);
            p.drawLine(24, 14, 24, 18);
        }
    }
    p.end();
    return QCursor(pm, 0, 0);
}

void SetDragCursor(int id)
{
    if (id == g_cursorId)
        return;
    if (!g_cursorId)
        QApplication::setOverrideCursor(MakeCursor(id));
    else
        QApplication::changeOverrideCursor(MakeCursor(id));
    g_cursorId = id;
}

void RestoreCursor()
{
    if (!g_cursorId)
        return;
    QApplication::restoreOverrideCursor();
    g_cursorId = 0;
}

// Where the cursor stands in a target bar.
struct TzbDragPosition {
    TzbBarItemControl* control = nullptr;
    bool inGroupArea = false;
    bool vertical = false;
    bool before = false;
    bool operator==(const TzbDragPosition&) const = default;
};

// The bar or menu window under a screen point: open menus first, the most recent on top.
TCustomzbBarWindow* BarWindowAt(const QPoint& global)
{
    auto menus = TzbBarSubMenuControl::LiveMenus();
    for (auto it = menus.rbegin(); it != menus.rend(); ++it)
        if (BarWindowExists(*it) && (*it)->isVisible() && (*it)->geometry().contains(global))
            return *it;
    for (QWidget* w = WindowFromPointEx(global); w; w = w->parentWidget())
        if (auto* b = dynamic_cast<TCustomzbBarWindow*>(w))
            return BarWindowExists(b) ? b : nullptr;
    return nullptr;
}

// The item under a client point, with the side of it and whether the point lies in
// the group separator in front of it.
TzbDragPosition ItemAtPosEx(TCustomzbBarWindow* w, const QPoint& p)
{
    TzbDragPosition r;
    r.vertical = !w->IsToolbar() || w->IsVertical();
    TzbBarItemLinks* links = w->ItemLinks();
    if (!links)
        return r;
    if (!w->IsToolbar() && !w->ItemAtPosEx(p) && w->ItemAtPos(p))
        return r; // the menu's scroll arrows or mark cover the item
    for (int i = 0; i < links->VisibleItemCount(); ++i) {
        TzbBarItemLink* l = links->VisibleItems(i);
        TzbBarItemControl* c = l->Control();
        if (!c || !c->CanCustomize())
            continue;
        QRect R = w->GetFullItemRect(c);
        if (R.isEmpty())
            continue;
        QRect groupe;
        if (l->BeginGroup() && i > 0) {
            TzbBarItemView* v = TCustomzbBarWindow::View(c);
            groupe = v ? v->m_beginGroupRect : QRect();
            if (groupe.isEmpty()) {
                const int g = w->GetBeginGroupSize();
                groupe = r.vertical ? QRect(R.left(), R.top() - g, R.width(), g) : QRect(R.left() - g, R.top(), g, R.height());
            }
        }
        if (!R.contains(p) && !groupe.contains(p))
            continue;
        r.control = c;
        r.inGroupArea = !R.contains(p);
        if (r.inGroupArea) {
            if (p.y() < R.top())
                r.vertical = true;
            R = groupe;
        }
        r.before = r.vertical ? p.y() - R.top() < R.bottom() + 1 - p.y() : p.x() - R.left() < R.right() + 1 - p.x();
        return r;
    }
    return r;
}

TzbBarItemControl* NextVisibleControl(TzbBarItemControl* c, int delta)
{
    TzbBarItemLinks* links = c->ItemLink()->OwnerValue();
    TzbBarItemLink* l = links->VisibleItems(c->ItemLink()->VisibleIndex() + delta);
    return l ? l->Control() : nullptr;
}

// The six segments of the marker before or after a control, along or across the bar.
std::vector<QLine> DraggingLine(TCustomzbBarWindow* w, TzbBarItemControl* c, bool inGroupArea, bool vertical, bool before)
{
    bool avant = before;
    if (inGroupArea) {
        if (before) {
            if (TzbBarItemControl* prec = NextVisibleControl(c, -1)) {
                c = prec;
                avant = false;
            }
        } else {
            avant = true;
        }
    } else if (!before) {
        // After a control followed on its row by a link without a group start: before that link.
        TzbBarItemControl* suiv = NextVisibleControl(c, 1);
        if (suiv && !suiv->ItemLink()->BeginGroup()) {
            const QRect a = w->GetItemRect(c), b = w->GetItemRect(suiv);
            const bool memeRangee = vertical ? a.left() == b.left() : a.top() == b.top();
            if (memeRangee) {
                c = suiv;
                avant = true;
            }
        }
    }
    const QRect R = w->GetItemRect(c);
    const int L = R.left(), T = R.top(), Rt = R.right() + 1, B = R.bottom() + 1;
    if (vertical) {
        const int y = avant ? T : B - 6;
        return {QLine(L, y, L, y + 5), QLine(L + 1, y + 1, L + 1, y + 4), QLine(L + 2, y + 2, Rt - 3, y + 2),
                QLine(L + 2, y + 3, Rt - 3, y + 3), QLine(Rt - 2, y + 1, Rt - 2, y + 4), QLine(Rt - 1, y, Rt - 1, y + 5)};
    }
    const int x = avant ? L : Rt - 6;
    return {QLine(x, T, x + 5, T), QLine(x + 1, T + 1, x + 4, T + 1), QLine(x + 2, T + 2, x + 2, B - 3),
            QLine(x + 3, T + 2, x + 3, B - 3), QLine(x + 1, B - 2, x + 4, B - 2), QLine(x, B - 1, x + 5, B - 1)};
}

class TzbBarDragLoop : public TzbBarGrabLoop {
public:
    TzbBarDragLoop(TzbBarManager* m, TzbBarItem* item, TzbBarItemLink* link, QWidget* capture)
        : TzbBarGrabLoop(capture), m_manager(m), m_item(item), m_link(link)
    {
        m_ctrl = QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
        m_last = QCursor::pos();
        if (link)
            if (auto* w = dynamic_cast<TCustomzbBarWindow*>(link->BarControl())) {
                m_linkParent = w;
                // Measured from the press, so that a nudge counts the pixels the user moved.
                m_startPoint = w->DragPoint() - w->GetItemRect(link->Control()).topLeft();
            }
    }

    // Runs the loop; afterwards the marker, the cursor and the closed menu are gone.
    void Loop();
    // The drop, once the manager's drag flag is cleared.
    void Finish();

protected:
    void MouseMove(QMouseEvent* e) override
    {
        m_ctrl = e->modifiers().testFlag(Qt::ControlModifier);
        m_last = e->globalPosition().toPoint();
        Move(false);
    }

    void MouseRelease() override
    {
        m_dropped = !m_cancelled;
        Quit();
    }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Close || e->type() == QEvent::Quit) {
            // The form's close too (the loop holds the mouse on the customizing form): as Escape.
            QWidget* forme = m_manager->MainForm() && m_manager->MainForm()->Window()
                ? m_manager->MainForm()->Window()->window()
                : nullptr;
            if (o == qApp || o == forme || (m_capture && (o == m_capture || o == m_capture->window()))) {
                m_cancelled = true;
                Quit();
            }
            return false;
        }
        if (m_cancelled && Running()) {
            switch (e->type()) {
            case QEvent::MouseMove:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
                return true;
            default:
                return false;
            }
        }
        return TzbBarGrabLoop::eventFilter(o, e);
    }

    void Key(QKeyEvent* k) override
    {
        if (k->key() == Qt::Key_Control) {
            const bool c = k->type() == QEvent::KeyPress;
            const bool change = c != m_ctrl;
            m_ctrl = c;
            Move(change);
        } else if (k->key() == Qt::Key_Escape && k->type() == QEvent::KeyPress) {
            m_cancelled = true;
            Quit();
        }
    }

private:
    TzbBarItemLink* Link() const { return m_manager->DraggingItemLink(); }
    TCustomzbBarWindow* Target() const { return m_target && BarWindowExists(m_target) ? m_target.data() : nullptr; }
    bool DropRefused(TCustomzbBarWindow* t) const;
    bool NeedDragLineVisible() const;
    void ShowLine(bool show);
    void Move(bool ctrlChanged);
    void Select(TCustomzbBarWindow* t, TzbBarItemControl* c);
    void Drop();

    TzbBarManager* m_manager;
    TzbBarItem* m_item;
    TzbBarItemLink* m_link;
    QPointer<TCustomzbBarWindow> m_linkParent;
    QPoint m_startPoint;
    QPoint m_last;
    bool m_ctrl = false;
    bool m_moved = false;
    bool m_dropped = false;
    // Escape or a close request: what follows until the loop returns is dropped.
    bool m_cancelled = false;
    // The window under the cursor is a menu that cannot take the item (it would contain itself).
    bool m_refused = false;
    QPointer<TCustomzbBarWindow> m_target;
    QPointer<TCustomzbBarWindow> m_lineWindow;
    TzbDragPosition m_pos;
};

// A menu that would come to contain itself refuses the drop like a bar that cannot be customized.
bool TzbBarDragLoop::DropRefused(TCustomzbBarWindow* t) const
{
    if (!t->CanCustomizing())
        return true;
    if (auto* sub = dynamic_cast<TCustomzbBarSubItem*>(t->ItemLinks() ? t->ItemLinks()->Owner() : nullptr))
        return !sub->CanContainItem(m_item);
    return false;
}

bool TzbBarDragLoop::NeedDragLineVisible() const
{
    TzbBarItemControl* c = m_pos.control;
    if (!c)
        return false;
    TzbBarItemLink* l = Link();
    if (!l || m_ctrl)
        return true;
    const bool gb = m_pos.inGroupArea && m_pos.before;
    if (c == l->Control())
        return gb;
    TzbBarItemLinks* links = c->ItemLink()->OwnerValue();
    if (l->OwnerValue() != links)
        return true;
    const int P = l->VisibleIndex();
    if (P > 0 && links->VisibleItems(P - 1) == c->ItemLink() && !l->BeginGroup() && !m_pos.inGroupArea && !m_pos.before)
        return false;
    if (P == links->VisibleItemCount() - 1)
        return true;
    TzbBarItemLink* suivant = P >= 0 ? links->VisibleItems(P + 1) : nullptr;
    if (suivant && suivant == c->ItemLink() && (gb || (!suivant->BeginGroup() && m_pos.before)))
        return false;
    return true;
}

void TzbBarDragLoop::ShowLine(bool show)
{
    if (TCustomzbBarWindow* w = m_lineWindow.data(); w && BarWindowExists(w))
        w->SetDragLine({});
    m_lineWindow = nullptr;
    TCustomzbBarWindow* t = Target();
    if (show && t && m_pos.control) {
        t->SetDragLine(DraggingLine(t, m_pos.control, m_pos.inGroupArea, m_pos.vertical, m_pos.before));
        m_lineWindow = t;
    }
}

void TzbBarDragLoop::Select(TCustomzbBarWindow* t, TzbBarItemControl* c)
{
    TzbBarItemView* v = TCustomzbBarWindow::View(c);
    TzbBarItemView* s = TCustomzbBarWindow::View(t->SelectedControl());
    if ((v && v->IsSubItemControl()) || (s && s->IsSubItemControl())) {
        t->SetMouseSelectedItem(c);
    } else {
        m_manager->SetSelectedItem(c);
        t->SetSelectedControl(c);
        if (c)
            c->Repaint();
    }
}

void TzbBarDragLoop::Move(bool ctrlChanged)
{
    m_moved = true;
    TCustomzbBarWindow* t = BarWindowAt(m_last);
    if (t && t->BarManager() != m_manager)
        t = nullptr;
    m_refused = t && t->CanCustomizing() && DropRefused(t);
    if (t && DropRefused(t))
        t = nullptr;
    if (t != Target()) {
        ShowLine(false);
        m_pos = TzbDragPosition();
    }
    m_target = t;
    if (!t) {
        SetDragCursor(zbBarDragNoDropCursor);
        return;
    }
    const QPoint client = t->GlobalToClient(m_last);
    TzbDragPosition pos = ItemAtPosEx(t, client);
    const bool vide = !t->ItemLinks() || t->ItemLinks()->VisibleItemCount() == 0;
    if (!pos.control && !vide)
        SetDragCursor(zbBarDragNoDropCursor);
    else
        SetDragCursor(!m_ctrl && Link() ? zbBarDragCursor : zbBarDragCopyCursor);
    auto* menu = dynamic_cast<TzbBarSubMenuControl*>(t);
    if (!(menu && menu->Scrolling()) && (!(pos == m_pos) || ctrlChanged)) {
        const bool autre = pos.control != m_pos.control;
        ShowLine(false);
        if (autre && pos.control)
            Select(t, pos.control);
        if (!BarWindowExists(t))
            return;
        m_pos = pos;
        ShowLine(NeedDragLineVisible());
    }
    if (menu) {
        // The menu opens its sub-menus and scrolls as under a plain mouse move.
        menu->WMMouseMove(client);
        if (BarWindowExists(menu) && menu->Scrolling())
            ShowLine(false);
    }
}

void TzbBarDragLoop::Loop()
{
    if (m_linkParent)
        m_linkParent->update();
    Exec();
    ShowLine(false);
    RestoreCursor();
    // A menu that held the dragged link and closed meanwhile goes now.
    if (TCustomzbBarWindow* w = m_linkParent.data(); w && !BarWindowExists(w))
        w->deleteLater();
}

void TzbBarDragLoop::Finish()
{
    if (m_moved && m_dropped && !m_refused && !m_cancelled)
        Drop();
}

void TzbBarDragLoop::Drop()
{
    TCustomzbBarWindow* t = Target();
    TzbBarItemLink* lien = Link();
    if (!t) {
        if (lien && !m_ctrl) {
            delete lien;
            m_manager->SetModified(true);
        }
        if (TzbBarItemControl* s = m_manager->SelectedItem()) {
            m_manager->SetSelectedItem(nullptr);
            s->RepaintBar();
        }
        return;
    }
    TzbBarItemControl* c = m_pos.control;
    const bool lineVisible = NeedDragLineVisible();
    const bool insertion = !c || !lien || (c != lien->Control() && lineVisible) || m_ctrl
        || (m_pos.inGroupArea && m_pos.before);
    if (insertion) {
        TzbBarItemLinks* links = t->ItemLinks();
        const bool vide = !links || links->VisibleItemCount() == 0;
        const bool surClient = t->ClientArea().contains(t->mapFromGlobal(m_last));
        if (!links || !(c || (vide && surClient))) {
            m_manager->SetSelectedItem(nullptr);
            t->SetSelectedControl(nullptr);
            t->update();
            return;
        }
        TzbBarItemLink* L = c ? c->ItemLink() : nullptr;
        TzbBarItemLink* n = links->Add();
        n->BringToTopInRecentList(true);
        if (lien)
            n->Assign(*lien);
        n->SetItem(m_item);
        if (lien)
            n->SetBeginGroup(false);
        if (L) {
            int index = links->IndexOf(L) + (!m_pos.inGroupArea && !m_pos.before ? 1 : 0);
            links->Move(links->IndexOf(n), std::min(index, links->Count() - 1));
            bool groupe = false;
            if (m_pos.inGroupArea && !m_pos.before)
                groupe = true;
            else if (m_pos.before && !m_pos.inGroupArea)
                groupe = L->BeginGroup();
            n->SetBeginGroup(groupe);
            if (groupe)
                L->SetBeginGroup(false);
        }
        const bool autreCollection = lien && lien->OwnerValue() != links;
        n->CreateControl();
        if (n->Control()) {
            m_manager->SetSelectedItem(n->Control());
            t->SetSelectedControl(n->Control());
        }
        if (lien && !m_ctrl)
            delete lien;
        if (autreCollection || m_ctrl || !lien)
            t->RepaintBar();
        m_manager->SetModified(true);
        // The keyboard selection follows the new command onto its bar.
        TCustomzbBarWindow* actif = ActiveBarWindow();
        auto* barre = dynamic_cast<TzbBarControl*>(t);
        if (actif && barre && actif != barre) {
            actif->HideAll();
            if (BarWindowExists(barre) && n->Control()) {
                // Closing the other chain let go of the manager's selection, not of the bar's.
                m_manager->SetSelectedItem(n->Control());
                barre->BarGetFocus(n->Control());
            }
        }
        return;
    }
    // Dropped on itself: a nudge along the bar switches the group start.
    if (!lien || !lien->Control())
        return;
    auto* w = dynamic_cast<TCustomzbBarWindow*>(lien->BarControl());
    if (!w)
        return;
    const bool vertical = !w->IsToolbar() || w->IsVertical();
    const QPoint p = w->GlobalToClient(m_last) - w->GetItemRect(lien->Control()).topLeft();
    const int D = vertical ? p.y() - m_startPoint.y() : p.x() - m_startPoint.x();
    if (std::abs(D) < 4)
        return;
    if (lien->BeginGroup() != (D > 0)) {
        m_manager->SetSelectedItem(lien->Control());
        w->SetSelectedControl(lien->Control());
        lien->SetBeginGroup(D > 0);
    } else {
        w->SetKeySelectedItem(lien->Control());
    }
}

QWidget* CaptureWindow(TzbBarManager* m)
{
    if (TzbBarCustomizingForm* f = zbBarCustomizingForm())
        return f;
    if (m->MainForm() && m->MainForm()->Window())
        return m->MainForm()->Window()->window();
    return nullptr;
}

} // namespace

int zbBarDragCursorId()
{
    return g_cursorId;
}

QCursor zbBarDragCursorShape(int id)
{
    return MakeCursor(id);
}

void TzbBarManager::DragAndDrop(TzbBarItem* item, TzbBarItemLink* link)
{
    if (m_dragging || !item)
        return;
    QWidget* capture = CaptureWindow(this);
    if (!capture)
        return;
    TzbBarDragLoop boucle(this, item, link, capture);
    m_draggingItem = item;
    m_draggingItemLink = link;
    m_dragging = true;
    boucle.Loop();
    m_dragging = false;
    boucle.Finish();
    m_draggingItem = nullptr;
    if (TzbBarItemLink* l = m_draggingItemLink) {
        m_draggingItemLink = nullptr;
        if (l->Control())
            l->Control()->Repaint();
    }
}

} // namespace toolbar
