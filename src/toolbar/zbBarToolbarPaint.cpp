// The toolbar window's more-buttons mark and its painting.
#include "toolbar/zbBarToolbar.h"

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
#include "toolbar/zbBarPopupMenuWindows.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarSubMenu.h"
#include "toolbar/zbBarUnit.h"
#include "toolbar/zbBarWindows.h"
#include "toolbar/zbBarQuickCust.h"

namespace toolbar {

// ---- Mark ----

bool TzbBarControl::MarkExists() const
{
    // ShowMark is the master switch. Beyond that, a truncated bar has the mark in any style, while
    // an untruncated one has it just for quick customizing, outside the standard style.
    if (!m_bar->ShowMark())
        return false;
    return m_truncated || (m_manager && m_manager->Style() != bmsStandard && m_bar->AllowQuickCustomizing());
}

QRect TzbBarControl::MarkRect() const
{
    const QRect c = ClientRect();
    const bool standard = m_manager && m_manager->Style() == bmsStandard;
    if (m_dockingStyle == dsNone) {
        // In the caption: client coordinates lie above the client area.
        QRect cap = GetCaptionNCRect().translated(-ClientArea().topLeft());
        if (!Flat())
            return QRect(cap.left(), cap.top(), 13, cap.height());
        // A square at the caption's right end, moved left by its width and one pixel when the bar
        // can be closed. With a caption from 0 to 200 and 16 high, left is 184, or 167 beside a
        // close button. On a very narrow caption it stops at the left edge.
        QRect r(RDroite(cap) - cap.height(), cap.top(), cap.height(), cap.height());
        if (m_bar->CanClose())
            r.translate(-(cap.height() + 1), 0);
        if (r.left() < cap.left())
            r.moveLeft(cap.left());
        return r;
    }
    // Docked, the mark sits in the last kMarque pixels along the bar, the room
    // CalcControlsPositions keeps free. The standard style uses just 9 pixels across, at the right
    // or the top.
    if (GetVertical()) {
        int l = standard ? c.width() - 9 : 0;
        return RectLTRB(l, c.height() - kMarque, c.width(), c.height());
    }
    int l = c.width() - kMarque;
    return RectLTRB(l, 0, l + kMarque, standard ? 9 : c.height());
}

void TzbBarControl::SetMarkState(TzbBarMarkState value)
{
    // While customizing the mark opens nothing; a drop-down still open may close.
    if (m_markState == value || (IsCustomizing() && value == msPressed))
        return;
    const TzbBarMarkState avant = m_markState;
    // Stored before the calls below, so code they trigger already sees the new state; avant keeps
    // the old one to tell whether a drop-down needs closing.
    m_markState = value;
    if (value == msPressed) {
        zbBarOpenQuickCustomization(this);
        // The bar may be gone once the drop-down call returns, so no member may be touched before
        // this check.
        if (!BarWindowExists(this))
            return;
        zbBarPlaySound(0);
    } else {
        if (avant == msPressed)
            zbBarCloseQuickCustomization(this);
        // With an item selected the hint is left alone, so moving from the mark to an item does
        // not switch it off here.
        if (value == msSelected)
            zbBarHintActivate(m_manager, true, zbBarLoadStr(res::PlusDeBoutons));
        else if (!m_selectedItem)
            zbBarHintActivate(m_manager, false, std::string());
    }
    update(MarkRect().translated(ClientArea().topLeft()));
}


void TzbBarControl::CheckMarkState(const QPoint& client)
{
    if (!m_manager || m_manager->Style() == bmsStandard || !MarkExists())
        return;
    if (!MarkRect().contains(client))
        return;
    // A hit toggles: none or selected opens the drop-down, pressed goes back to selected, which
    // closes it. SetMarkState refuses to open while customizing.
    SetMarkState(m_markState == msPressed ? msSelected : msPressed);
}


// ---- Painting ----

void TzbBarControl::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (!m_destroying)
        CalcControlsPositions();
}

void TzbBarControl::PaintNC(QPainter& p)
{
    // Paints the frame around the client area in widget coordinates, so PaintWindow calls it
    // before moving the origin.
    const QRect w = rect();
    const QRect client = ClientArea();
    const QBrush fond = GetToolbarBrush();
    const bool flat = Flat();
    if (m_dockingStyle == dsNone) {
        PaintNCFloating(p);
        return;
    }
    if (m_bar->BorderStyle() == bbsNone) {
        FillRect(p, w, fond);
        if (m_bar->IsStatusBar())
            FillRect(p, QRect(0, 0, w.width(), 2), SysColor(sc::BtnFace));
        return;
    }
    FillRect(p, w, fond);
    QRect r = w;
    if (flat) {
        // Flat frames are two pixels deep: an outer line, then just the four corner pixels of the
        // next ring. r ends up inside both, so the grips start further in than with the one pixel
        // raised edge.
        FrameRect(p, r, SysColor(sc::BtnFace));
        r.adjust(1, 1, -1, -1);
        const QColor face = SysColor(sc::BtnFace);
        p.fillRect(QRect(r.left(), r.top(), 1, 1), face);
        p.fillRect(QRect(RDroite(r) - 1, r.top(), 1, 1), face);
        p.fillRect(QRect(r.left(), RBas(r) - 1, 1, 1), face);
        p.fillRect(QRect(RDroite(r) - 1, RBas(r) - 1, 1, 1), face);
        r.adjust(1, 1, -1, -1);
    } else {
        DrawEdge(p, r, edge::RaisedInner, edge::Rect);
        r.adjust(1, 1, -1, -1);
    }
    const int avant = m_manager ? m_manager->BeforeFingersSize() : 1;
    const int raccourci = flat ? 3 : (m_manager && m_manager->Style() == bmsEnhanced ? 1 : 0);
    // Draws one grip, 3 pixels thick, near the start of the bar and shortened at both ends by
    // raccourci. decalage shifts it along the bar, so a second grip at 3 touches the first.
    auto poignee = [&](int decalage) {
        QRect g;
        if (GetHorizontal())
            g = RectLTRB(r.left() + avant + decalage, r.top() + raccourci, r.left() + avant + decalage + 3,
                         RBas(r) - raccourci);
        else
            g = RectLTRB(r.left() + raccourci, r.top() + avant + decalage, RDroite(r) - raccourci,
                         r.top() + avant + decalage + 3);
        if (flat) {
            const QColor ombre = SysColor(sc::BtnShadow);
            if (GetHorizontal()) {
                // Alternate lines in shadow and background give the ribbed look: offsets 0, 2 and
                // 4 are dark.
                for (int y = g.top(); y < RBas(g); ++y)
                    FillRect(p, QRect(g.left(), y, g.width(), 1), ((y - g.top()) % 2 == 0) ? QBrush(ombre) : fond);
            } else {
                for (int x = g.left(); x < RDroite(g); ++x)
                    FillRect(p, QRect(x, g.top(), 1, g.height()), ((x - g.left()) % 2 == 0) ? QBrush(ombre) : fond);
            }
        } else {
            FillRect(p, g, SysColor(sc::BtnFace));
            DrawEdge(p, g, edge::RaisedInner, edge::Rect);
        }
    };
    poignee(0);
    if (m_manager && m_manager->Style() == bmsStandard)
        poignee(3);
    (void)client;
}

void TzbBarControl::PaintBeginGroup(QPainter& p, TzbBarItemControl* c)
{
    TzbBarItemView* v = View(c);
    TzbBarItemLink* l = c->ItemLink();
    if (!v)
        return;
    const QRect R = l->ItemRect();
    // Clears the stored rect too, so one from an earlier layout does not linger.
    if (R.isEmpty() || !l->BeginGroup() || l->VisibleIndex() <= 0) {
        v->m_beginGroupRect = QRect();
        return;
    }
    const int S = GetBeginGroupSize();
    const bool flat = Flat();
    const int trait = flat ? 1 : 2;
    // Splits the gap into margin, line and margin. With S 6 a flat line of 1 gets 2 before and 3
    // after; an edge of 2 gets 2 on both sides.
    const int m = (S - trait) / 2;
    const int RH = l->RowHeight();
    const QRect cl = ClientRect();
    const int reserve = m_dockingStyle != dsNone && MarkExists() ? kMarque : 0;
    QRect s;
    bool horizontalSep;
    // The group opens a new row, so its line spans the bar up to the mark, in the gap
    // CalcControlsPositions left between the rows. The item was centred in its row, so half the
    // spare height is taken off to find the row's top: an 18 high item at 30 in a 22 high row
    // gives 28, and with S 6 the band starts at 22.
    if (!GetVertical() && R.left() == 0 && R.top() > 0) {
        s = QRect(0, R.top() - (RH - R.height()) / 2 - S, cl.width() - reserve, S);
        horizontalSep = true;
    } else if (GetVertical() && R.top() > 0) {
        s = QRect(R.left() - (RH - R.width()) / 2, R.top() - S, RH, S);
        horizontalSep = true;
    } else if (!GetVertical()) {
        s = QRect(R.left() - S, R.top() - (RH - R.height()) / 2, S, RH);
        horizontalSep = false;
    } else {
        // The group opens a new column. Columns run from right to left, so the gap lies on its
        // right.
        s = QRect(RDroite(R) + (RH - R.width()) / 2, 0, S, cl.height() - reserve);
        horizontalSep = false;
    }
    v->m_beginGroupRect = s;
    const QBrush fond = m_bkBrush;
    if (horizontalSep) {
        FillRect(p, QRect(s.left(), s.top(), s.width(), m), fond);
        FillRect(p, RectLTRB(s.left(), s.top() + m + trait, RDroite(s), RBas(s)), fond);
        QRect milieu(s.left(), s.top() + m, s.width(), trait);
        if (flat) {
            FillRect(p, milieu, GetToolbarBrush());
            FillRect(p, QRect(milieu.left() + 2, milieu.top(), std::max(0, milieu.width() - 4), 1),
                     SysColor(sc::BtnShadow));
        } else {
            DrawEdge(p, milieu.adjusted(2, 0, -2, 0), edge::Etched, edge::Top);
        }
    } else {
        FillRect(p, QRect(s.left(), s.top(), m, s.height()), fond);
        FillRect(p, RectLTRB(s.left() + m + trait, s.top(), RDroite(s), RBas(s)), fond);
        QRect milieu(s.left() + m, s.top(), trait, s.height());
        if (flat) {
            FillRect(p, milieu, GetToolbarBrush());
            FillRect(p, QRect(milieu.left(), milieu.top() + 2, 1, std::max(0, milieu.height() - 4)),
                     SysColor(sc::BtnShadow));
        } else {
            DrawEdge(p, milieu.adjusted(0, 2, 0, -2), edge::Etched, edge::Left);
        }
    }
}

void TzbBarControl::PaintMark(QPainter& p)
{
    const QRect M = MarkRect();
    const bool standard = m_manager && m_manager->Style() == bmsStandard;
    const bool flat = Flat();
    const QBrush fond = GetToolbarBrush();
    // The standard style has no frame or triangle, so its mark stays blank unless the bar is
    // truncated.
    if (standard) {
        FillRect(p, M, fond);
    } else {
        if (m_markState == msNone)
            FrameRect(p, M, fond);
        else if (flat)
            FrameFlatSelRect(p, M);
        else
            DrawEdge(p, M, m_markState == msSelected ? edge::RaisedInner : edge::SunkenOuter, edge::Rect);
        FillRect(p, M.adjusted(1, 1, -1, -1),
                 flat && m_markState != msNone ? GetToolbarSelBrush() : fond);
    }
    const bool petit = M.height() < 17;
    const QColor texte = SysColor(sc::BtnText);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(texte, 0));
    p.setBrush(texte);
    if (!standard) {
        QPolygon t;
        if (!GetVertical()) {
            int x = M.left() + 3, y = RBas(M) - 7 + (petit ? 1 : 0);
            t << QPoint(x, y) << QPoint(x + 4, y) << QPoint(x + 2, y + 2);
        } else {
            int x = M.left() + 5, y = M.top() + 3;
            t << QPoint(x, y) << QPoint(x, y + 4) << QPoint(x - 2, y + 2);
        }
        p.drawPolygon(t);
    }
    if (m_truncated) {
        const int W = ClientRect().width();
        // Each chevron is drawn twice, one pixel apart, to thicken it. The caller gives the
        // position along the bar, while the place across is fixed from the client's top or right
        // edge.
        auto chevron = [&](int pos) {
            if (!GetVertical()) {
                int y0 = petit ? 3 : 4;
                p.drawPolyline(QPolygon({QPoint(pos, y0), QPoint(pos + 2, y0 + 2), QPoint(pos - 1, y0 + 5)}));
                p.drawPolyline(QPolygon({QPoint(pos + 1, y0), QPoint(pos + 3, y0 + 2), QPoint(pos, y0 + 5)}));
            } else {
                p.drawPolyline(QPolygon({QPoint(W - 8, pos), QPoint(W - 6, pos + 2), QPoint(W - 3, pos - 1)}));
                p.drawPolyline(QPolygon({QPoint(W - 8, pos + 1), QPoint(W - 6, pos + 3), QPoint(W - 3, pos)}));
            }
        };
        if (!GetVertical()) {
            chevron(M.left() + 2);
            chevron(M.left() + 6);
        } else {
            chevron(RBas(M) - 9);
            chevron(RBas(M) - 5);
        }
    }
    p.restore();
}

void TzbBarControl::PaintWindow(QPainter& p)
{
    if (m_destroyFlag)
        return;
    // Setting the flag is enough to request a layout; it is caught up here, before the item rects
    // are read.
    if (m_layoutDirty)
        CalcControlsPositions();
    PaintNC(p);
    const QRect client = ClientArea();
    p.save();
    p.translate(client.topLeft());
    // From here on drawing is in client coordinates and clipped to the client area, which keeps
    // items off the frame and grips.
    p.setClipRect(QRect(QPoint(0, 0), client.size()));
    FillRect(p, QRect(QPoint(0, 0), client.size()), GetToolbarBrush());
    for (int i = 0; i < m_itemLinks->VisibleItemCount(); ++i) {
        TzbBarItemLink* l = m_itemLinks->VisibleItems(i);
        TzbBarItemControl* c = l->Control();
        if (!c)
            continue;
        if (l->ItemRect().isEmpty()) {
            // An item without room has no separator either, so the rect of an earlier paint is
            // cleared.
            if (TzbBarItemView* v = View(c))
                v->m_beginGroupRect = QRect();
            continue;
        }
        PaintItem(p, c);
        PaintBeginGroup(p, c);
    }
    if (MDIButtonsOnBar()) {
        for (TzbBarMDIButton b : {mdibMinimize, mdibRestore, mdibClose}) {
            // RectMDI gives all three buttons the same place when there is no maximised child, so
            // the other two must be skipped.
            if (!RealMDIButtonsOnBar() && b != mdibClose)
                continue;
            DrawMDIButton(p, b, m_mdiPressed && m_mdiButton == b && m_mdiMouseOver);
        }
    }
    if (m_dockingStyle != dsNone && MarkExists())
        PaintMark(p);
    p.restore();
}

} // namespace toolbar
