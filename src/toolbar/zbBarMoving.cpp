#include "toolbar/zbBarMoving.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarDock.h"
#include "toolbar/zbBarGrabLoop.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarTimer.h"
#include "toolbar/zbBarToolbar.h"

namespace toolbar {

namespace {

class TzbBarMovingLoop : public TzbBarGrabLoop {
public:
    TzbBarMovingLoop(TzbBar* bar, QWidget* capture, const QPoint& cursor, const QRect& geometry)
        : TzbBarGrabLoop(capture), m_bar(bar), m_last(cursor), m_styleDepart(bar->DockingStyle())
    {
        // Where the mouse holds the window, as fractions of its size.
        m_rx = QPoint(cursor.x() - geometry.left(), std::max(1, geometry.width()));
        m_ry = QPoint(cursor.y() - geometry.top(), std::max(1, geometry.height()));
        m_dockTimer.SetOnTimer([this] { DockTimerProc(); });
    }

    // A docked bar leaves its dock for the move, and is put back where it
    // stands; the moving offset then carries the cursor onto the bar's row, so
    // that the row search keeps the bar on its row until the mouse leaves it.
    void Prepare(const QPoint& cursor)
    {
        TzbBarControl* w = Window();
        TzbDockControl* dock = w ? w->DockControl() : nullptr;
        if (!dock)
            return;
        TzbDockCol* col = w->GetDockCol();
        if (!col)
            return;
        const int rang = w->GetRow();
        const bool seule = col->DockRow()->ColCount() == 1;
        m_bar->SetRow(rang);
        m_bar->SetOneOnRow(seule);
        const QPoint coin = w->mapToGlobal(QPoint(0, 0));
        dock->DeleteBarControl(w, nullptr, false);
        QPoint q = cursor;
        dock->GetPosForRow(rang, seule, q);
        m_movingOffset = dock->GetVertical() ? QPoint(q.x() - cursor.x(), 0) : QPoint(0, q.y() - cursor.y());
        w->BeginInternal();
        dock->AddBarControl(w, coin, false);
        w->EndInternal();
        m_staticOffset = cursor - coin;
    }

    void Run()
    {
        Exec();
        m_dockTimer.Stop();
        if (auto* w = Window()) {
            if (auto* d = w->DockControl())
                d->AssignPositions();
            w->SavePos();
        }
    }

    TzbBar* Bar() const { return m_bar; }
    QPoint MovingOffset() const { return m_movingOffset; }

    QPoint DragPointOffset(TzbBarControl* w, TzbBarDockingStyle style)
    {
        if (style != dsNone && w == Window() && style == m_styleDepart) {
            if (style == dsLeft || style == dsRight)
                return QPoint(-m_movingOffset.x(), m_staticOffset.y());
            return QPoint(m_staticOffset.x(), -m_movingOffset.y());
        }
        return DragOffset(w->GetTrackSize(style));
    }

protected:
    void MouseMove(QMouseEvent* e) override
    {
        const QPoint p = e->globalPosition().toPoint();
        m_ctrl = e->modifiers().testFlag(Qt::ControlModifier);
        if (p != m_last) {
            m_last = p;
            ChangeBarControlPos(p + m_movingOffset, false);
        }
    }

    void Key(QKeyEvent* k) override
    {
        if (k->key() == Qt::Key_Control) {
            // Ctrl switches between docking and floating without a mouse move.
            m_ctrl = k->type() == QEvent::KeyPress;
            ChangeBarControlPos(m_last + m_movingOffset, false);
        } else if (k->key() == Qt::Key_Escape && k->type() == QEvent::KeyPress) {
            Quit();
        }
    }

private:
    TzbBarControl* Window() const { return dynamic_cast<TzbBarControl*>(m_bar->Control()); }

    void DockTimerProc()
    {
        m_dockTimer.Stop();
        m_docking = true;
        ChangeBarControlPos(m_last + m_movingOffset, true);
        m_docking = false;
    }

    QPoint DragOffset(const QSize& s) const
    {
        return QPoint(s.width() * m_rx.x() / m_rx.y(), s.height() * m_ry.x() / m_ry.y());
    }

    // p: the cursor plus the moving offset.
    void ChangeBarControlPos(QPoint p, bool fromTimer)
    {
        TzbBarManager* m = m_bar->BarManager();
        TzbDockSite* d = nullptr;
        TzbBarDockingStyle s = zbBarGetDockingStyleAtPos(m_bar, p, m_ctrl, d);
        if (s == dsNone && !m_ctrl && !m_movingOffset.isNull())
            s = zbBarGetDockingStyleAtPos(m_bar, p - m_movingOffset, m_ctrl, d);
        if (!m || !m->DoDocking(m_bar, s, d))
            return;
        if (!fromTimer && m_bar->DockingStyle() == dsNone && s != dsNone) {
            // A floating bar docks only once the cursor rests in the zone.
            m_dockTimer.Start(m->WaitForDockingTime());
            s = dsNone;
            d = nullptr;
        } else if (!fromTimer) {
            m_dockTimer.Stop();
        }
        TzbBarControl* w = Window();
        if (!w)
            return;
        if (s == dsNone)
            p -= m_movingOffset;
        if (!d && s != dsNone)
            d = m_bar->Bars()->DockControls(s);
        auto* dock = dynamic_cast<TzbDockControl*>(d);
        if (s == m_bar->DockingStyle() && (s == dsNone || dock == w->DockControl())) {
            if (s == dsNone)
                w->MoveFloating(p - DragOffset(w->size()), p);
            else if (dock)
                dock->MoveBarControl(w, p);
            return;
        }
        if (s == dsNone) {
            // The floating window at its floating size, held where the mouse held the bar.
            const QSize taille = w->GetTrackSize(dsNone);
            const QPoint coin = p - DragOffset(taille);
            m_bar->SetFloatLeft(coin.x());
            m_bar->SetFloatTop(coin.y());
            m_bar->ChangeDockingStyle(dsNone, nullptr);
            if (TzbBarControl* n = Window()) {
                n->MoveFloating(coin, p);
                n->show();
            }
            return;
        }
        m_bar->ChangeDockingStyle(s, dock && !dock->IsMain() ? dock : nullptr);
        if (TzbBarControl* n = Window(); n && n->DockControl())
            n->DockControl()->MoveBarControl(n, p);
    }

    TzbBar* m_bar;
    QPoint m_last;
    QPoint m_rx, m_ry;
    // Added to the cursor to keep a docked bar on its row; the cursor less the window's corner at the start.
    QPoint m_movingOffset;
    QPoint m_staticOffset;
    TzbBarDockingStyle m_styleDepart;
    bool m_ctrl = false;
    bool m_docking = false;
    TzbBarTimer m_dockTimer;
};

TzbBarMovingLoop* g_loop = nullptr;

} // namespace

TzbBar* zbBarMovingBar()
{
    return g_loop ? g_loop->Bar() : nullptr;
}

TzbBarControl* zbBarMovingWindow()
{
    return g_loop ? dynamic_cast<TzbBarControl*>(g_loop->Bar()->Control()) : nullptr;
}

QPoint zbBarMovingOffset()
{
    return g_loop ? g_loop->MovingOffset() : QPoint();
}

QPoint zbBarDragPointOffset(TzbBarControl* w, TzbBarDockingStyle style)
{
    return g_loop && w ? g_loop->DragPointOffset(w, style) : QPoint();
}

TzbBarDockingStyle zbBarGetDockingStyleAtPos(TzbBar* bar, const QPoint& p, bool ctrl, TzbDockSite*& dock)
{
    dock = nullptr;
    if (ctrl)
        return dsNone;
    TzbBarManager* m = bar->BarManager();
    if (!m)
        return dsNone;
    // The form's edges and the dock controls placed by the program, in the manager's order.
    for (TzbBarDockingStyle s : {dsLeft, dsRight, dsTop, dsBottom})
        for (int i = 0; i < m->DockControlCount(); ++i) {
            auto* d = dynamic_cast<TzbDockControl*>(m->DockControls(i));
            if (!d || d->DockingStyle() != s || !d->Visible() || !d->isEnabled())
                continue;
            // A placed dock on a page or in a panel that is hidden is out of reach.
            if (!d->IsMain() && !d->isVisible())
                continue;
            if (!m->DoDocking(bar, s, d))
                continue;
            if (d->GetDockZoneBounds().contains(p)) {
                dock = d;
                return s;
            }
        }
    return dsNone;
}

void zbBarMoving(TzbBarControl* w, const QPoint& cursor)
{
    TzbBar* bar = w->Bar();
    TzbBarManager* m = w->BarManager();
    if (g_loop || !m || !m->MainForm() || !m->MainForm()->Window())
        return;
    bool bloquee = true;
    for (TzbBarDockingStyle s : {dsNone, dsLeft, dsTop, dsRight, dsBottom})
        bloquee = bloquee && bar->NotDocking().Contains(s);
    if (bloquee)
        return;
    TzbBarMovingLoop boucle(bar, m->MainForm()->Window()->window(), cursor, w->geometry().translated(
        w->isWindow() ? QPoint(0, 0) : w->parentWidget()->mapToGlobal(QPoint(0, 0))));
    g_loop = &boucle;
    boucle.Prepare(cursor);
    boucle.Run();
    g_loop = nullptr;
}

} // namespace toolbar
