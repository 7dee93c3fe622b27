// Tearing a menu off: a menu opened by a detachable sub-item shows a caption
// above its items; dragging that caption out of its zone closes the menu and
// shows the sub-item's detaching bar floating under the cursor, which follows
// the mouse until the release; coming back into the zone re-opens the menu.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarGrabLoop.h"
#include "toolbar/zbBarHint.h"
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarSubMenu.h"
#include "toolbar/zbBarToolbar.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

namespace {
// How far the cursor may leave the caption before the menu tears off.
constexpr int kMargeZone = 15;

// The bar as it was before the drag, to put it back on Escape.
struct EtatBarre {
    bool visible;
    TzbBarDockingStyle style;
    int floatLeft, floatTop;

    explicit EtatBarre(TzbBar* b)
        : visible(b->Visible()), style(b->DockingStyle()), floatLeft(b->FloatLeft()), floatTop(b->FloatTop())
    {
    }
    void Retablir(TzbBar* b) const
    {
        b->SetVisible(false);
        b->SetFloatLeft(floatLeft);
        b->SetFloatTop(floatTop);
        b->SetDockingStyle(style);
        if (visible)
            b->SetVisible(true);
    }
};

class TzbBarDetachLoop : public TzbBarGrabLoop {
public:
    TzbBarDetachLoop(TzbBar* bar, TzbBarSubItemView* subItem, QWidget* capture, const QRect& zone)
        : TzbBarGrabLoop(capture), m_bar(bar), m_subItem(subItem), m_alive(subItem->Alive()), m_zone(zone),
          m_etat(bar)
    {
    }

    void Run()
    {
        m_last = QCursor::pos();
        Exec();
        if (!m_detached)
            return;
        TzbBarManager* m = m_bar->BarManager();
        if (m_drop) {
            if (m)
                m->HideAll();
            if (auto* w = dynamic_cast<TzbBarControl*>(m_bar->Control()))
                w->SavePos();
        } else {
            m_etat.Retablir(m_bar);
        }
    }

protected:
    void MouseMove(QMouseEvent*) override
    {
        // Where the cursor is, not where the event says: closing the menu and
        // showing the bar make moves of their own at other places.
        const QPoint p = QCursor::pos();
        if (p != m_last) {
            m_last = p;
            Bouger(p);
        }
    }

    void MouseRelease() override
    {
        m_drop = true;
        Quit();
    }

    void Key(QKeyEvent* k) override
    {
        if (k->type() == QEvent::KeyPress && k->key() == Qt::Key_Escape) {
            ReouvrirMenu();
            Quit();
        }
    }

private:
    void ReouvrirMenu()
    {
        if (*m_alive && m_subItem->Window())
            m_subItem->ControlActivate(true);
    }

    void Bouger(const QPoint& p)
    {
        const int legende = SMCaptionY() / 2;
        if (!m_detached) {
            if (m_zone.contains(p))
                return;
            m_detached = true;
            if (*m_alive)
                m_subItem->ControlInactivate(true);
            if (m_bar->Visible() && m_bar->DockingStyle() != dsNone) {
                m_bar->SetVisible(false);
                m_bar->SetDockingStyle(dsNone);
            }
            if (!m_bar->Visible()) {
                m_bar->SetDockingStyle(dsNone);
                m_bar->SetFloatLeft(p.x() - 100);
                m_bar->SetFloatTop(p.y() - legende);
                m_bar->SetVisible(true);
            }
            return;
        }
        if (m_zone.contains(p)) {
            // Back over the caption: the menu again, the bar as it was.
            m_detached = false;
            m_etat.Retablir(m_bar);
            ReouvrirMenu();
            Quit();
            return;
        }
        if (auto* w = dynamic_cast<TzbBarControl*>(m_bar->Control()))
            w->MoveFloating(QPoint(p.x() - w->width() / 2, p.y() - legende), p);
    }

    TzbBar* m_bar;
    TzbBarSubItemView* m_subItem;
    std::shared_ptr<bool> m_alive;
    QRect m_zone;
    EtatBarre m_etat;
    QPoint m_last;
    bool m_detached = false;
    bool m_drop = false;
};
} // namespace

bool TzbBarSubMenuControl::Detachable() const
{
    TCustomzbBarSubItem* s = m_subItem ? m_subItem->SubItem() : nullptr;
    return s && s->Detachable();
}

int TzbBarSubMenuControl::GetDetachCaptionSize() const
{
    int h = QFontMetrics(font()).height() / 2;
    if (h % 2 == 0)
        ++h;
    return h;
}

int TzbBarSubMenuControl::DetachCaptionAreaSize() const
{
    if (!Detachable())
        return 0;
    return GetDetachCaptionSize() + (Flat() ? 1 : 3);
}

QRect TzbBarSubMenuControl::DetachCaptionRect() const
{
    if (!Detachable())
        return QRect();
    const int B = GetBorderSize();
    return QRect(B, B, width() - 2 * B, GetDetachCaptionSize());
}

void TzbBarSubMenuControl::SetDetachCaptionSelected(bool value)
{
    if (value == m_detachCaptionSelected || IsCustomizing())
        return;
    if (QWidget* g = QWidget::mouseGrabber(); g && g != this && value)
        return;
    m_detachCaptionSelected = value;
    update(DetachCaptionRect());
    if (value) {
        setCursor(Qt::SizeAllCursor);
        zbBarHintActivate(m_manager, true, zbBarLoadStr(39305));
    } else {
        unsetCursor();
        if (!m_selectedItem)
            zbBarHintActivate(m_manager, false, std::string());
    }
}

void TzbBarSubMenuControl::WMMouseLeave()
{
    SetDetachCaptionSelected(false);
    TCustomzbBarWindow::WMMouseLeave();
}

void TzbBarSubMenuControl::PaintDetachCaption(QPainter& p)
{
    const QRect r = DetachCaptionRect();
    if (r.isEmpty())
        return;
    const bool sel = m_detachCaptionSelected;
    if (Flat()) {
        FillRect(p, RectLTRB(1, 1, width() - 1, 1 + DetachCaptionAreaSize()), SysColor(sc::WindowColor));
        if (sel) {
            FrameFlatSelRect(p, r);
            FillRect(p, r.adjusted(1, 1, -1, -1), GetToolbarSelBrush());
        } else {
            FillRect(p, r, QBrush(zbBarColor(m_manager->FlatToolbarsColor())));
        }
        const int x = r.left() + (r.width() - 33) / 2;
        const QColor trait = SysColor(sel ? sc::BtnText : sc::BtnShadow);
        for (int y = r.top() + 1; y < RBas(r) - 1; y += 2)
            p.fillRect(QRect(x, y, 33, 1), trait);
    } else {
        FillRect(p, RectLTRB(1, 1, width() - 1, 1 + DetachCaptionAreaSize()), SysColor(sc::BtnFace));
        FillRect(p, r, SysColor(sel ? sc::ActiveCaption : sc::InactiveCaption));
    }
}

void TzbBarSubMenuControl::DoDetachMenu()
{
    TzbBarSubItemView* sub = m_subItem;
    TCustomzbBarSubItem* item = sub ? sub->SubItem() : nullptr;
    if (!item || !m_manager)
        return;
    item->DoDetaching();
    if (!BarWindowExists(this) || m_subItem != sub)
        return;
    TzbBar* bar = item->DetachingBarObject();
    TCustomzbBarWindow* parent = sub->Window();
    // The bar that holds the menu's chain cannot be torn off from it.
    if (!Detachable() || !bar || !parent || (bar->Control() && bar->Control() == RootWindow()))
        return;
    const QRect zone = QRect(mapToGlobal(DetachCaptionRect().topLeft()), DetachCaptionRect().size())
                           .adjusted(-kMargeZone, -kMargeZone, kMargeZone, kMargeZone);
    SetDetachCaptionSelected(false);
    // The menu may go during the loop: only locals from here on.
    TzbBarManager* m = m_manager;
    m->SetDetachingSubMenu(true);
    {
        TzbBarDetachLoop boucle(bar, sub, parent, zone);
        boucle.Run();
    }
    m->SetDetachingSubMenu(false);
}

} // namespace toolbar
