// The menu window's painting: frame, rows, separators, rarely used items, arrows and mark.
#include "toolbar/zbBarSubMenu.h"

#include <algorithm>

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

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
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarToolbar.h"
#include "toolbar/zbBarUnit.h"
#include "toolbar/zbBarWindows.h"

namespace toolbar {

// ---- Painting ----

QBrush TzbBarSubMenuControl::LightBrush() const
{
    // Each channel is raised by 20 and capped at 255: 212 becomes 232, and 240 becomes 255. The
    // brush serves the rarely used rows and, when not flat, the selected mark.
    QColor f = SysColor(sc::BtnFace);
    return QBrush(QColor(std::min(255, f.red() + 20), std::min(255, f.green() + 20), std::min(255, f.blue() + 20)));
}

void TzbBarSubMenuControl::PaintItem(QPainter& p, TzbBarItemControl* c)
{
    if (m_destroying)
        return;
    TCustomzbBarWindow::PaintItem(p, c);
    TzbBarItemView* v = View(c);
    if (!v)
        return;
    const QRect r = GetItemRect(c);
    // An item without a rectangle is not on show; its old separator rectangle is cleared with it,
    // so no stale area remains.
    if (r.isEmpty()) {
        v->m_beginGroupRect = QRect();
        return;
    }
    const bool flat = Flat();
    QBrush rangee = v->m_nonRecent ? LightBrush() : (flat ? QBrush(SysColor(sc::WindowColor)) : GetToolbarBrush());
    m_bkBrush = rangee;
    TzbBarItemLink* l = c->ItemLink();
    // A separator is left out at the top of the list. m_topIndex is -1 until set, hence the
    // maximum with 0. Scrolled to 3, both row 3 and row 4 count as first.
    const bool premierMontre = l->VisibleIndex() == std::max(0, m_topIndex) || (UpArrowExists() && l->VisibleIndex() == m_topIndex + 1);
    if (l->BeginGroup() && !premierMontre) {
        // The separator strip lies above the item's own rectangle. For a row at 60 it starts at 55
        // when flat (size 5) with the line at 57, and at 50 otherwise (size 10) with the etched
        // line at 54.
        const int S = GetBeginGroupSize();
        QRect z(r.left(), r.top() - S, r.width(), S);
        v->m_beginGroupRect = z;
        const int indent = m_manager ? m_manager->SubMenuBeginGroupIndent() : 8;
        if (flat) {
            // The flat look carries the toolbar-coloured column through the strip, and the line
            // starts past it, after the indent.
            const int col = v->GetTextAreaOffset();
            FillRect(p, QRect(z.left(), z.top(), col, S), QBrush(zbBarColor(m_manager->FlatToolbarsColor())));
            FillRect(p, RectLTRB(z.left() + col, z.top(), RDroite(z), RBas(z)), rangee);
            FillRect(p, RectLTRB(z.left() + col + indent, z.top() + S / 2, RDroite(z) + 1, z.top() + S / 2 + 1),
                     SysColor(sc::BtnShadow));
        } else {
            FillRect(p, z, rangee);
            QRect trait = RectLTRB(z.left() + indent, z.top() + 4, RDroite(z) - indent, RBas(z) - 4);
            DrawEdge(p, trait, edge::Etched, edge::Top);
        }
    } else {
        v->m_beginGroupRect = QRect();
    }
    p.save();
    // The view is confined to its row, within the clip that PaintWindow already set.
    p.setClipRect(r, Qt::IntersectClip);
    v->Paint(p, r, ptMenu);
    p.restore();
}

void TzbBarSubMenuControl::PaintArrows(QPainter& p)
{
    const QRect c = ClientRect();
    auto triangle = [&](const QRect& zone, bool haut) {
        FillRect(p, zone, Flat() ? QBrush(SysColor(sc::WindowColor)) : GetToolbarBrush());
        // For a text size of 24, w is 6 and h is 7. The up arrow has its base at 14 and its tip at
        // 8 below the zone's top, the down arrow the reverse. The lower limit of 1 keeps a small
        // font from giving a zero or negative width.
        const int w = std::max(1, m_textSize / 3 - 2);
        const int h = m_textSize / 3 - 1;
        // Centred in what the side band leaves free: for a client width of 200 and a band of 20, x
        // is 110.
        const int cx = (c.width() - GetBarSize()) / 2 + GetBarSize();
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(SysColor(sc::BtnText), 0));
        p.setBrush(SysColor(sc::BtnText));
        QPolygon t;
        if (haut) {
            int base = zone.top() + (m_textSize - h) / 2 + h - 1;
            t << QPoint(cx - w, base) << QPoint(cx + w, base) << QPoint(cx, base - w);
        } else {
            int base = zone.top() + (m_textSize - h) / 2;
            t << QPoint(cx - w, base) << QPoint(cx + w, base) << QPoint(cx, base + w);
        }
        p.drawPolygon(t);
        p.restore();
    };
    if (UpArrowExists())
        triangle(UpArrowRect(), true);
    if (DownArrowExists())
        triangle(DownArrowRect(), false);
}

// Paints in widget coordinates, before PaintWindow moves the origin to the client area.
void TzbBarSubMenuControl::PaintFrame(QPainter& p)
{
    // The one-pixel non-client border.
    if (Flat()) {
        FrameRect(p, rect(), QBrush(zbBarColor(m_manager->FlatToolbarsBorderColor())));
        // Where the menu touches its owner the border just drawn is covered with the owner's
        // brush, so the two look joined; this has to follow FrameRect.
        QRect lien = GetOwnerLinkBounds(false);
        if (!lien.isEmpty())
            FillRect(p, lien, GetBarControlOwnerBrush());
    } else {
        FillRect(p, QRect(0, 0, width(), 1), SysColor(sc::BtnFace));
        FillRect(p, QRect(0, 0, 1, height()), SysColor(sc::BtnFace));
        DrawEdge(p, rect(), edge::RaisedOuter, edge::Right | edge::Bottom);
    }
    PaintDetachCaption(p);
}

void TzbBarSubMenuControl::PaintWindow(QPainter& p)
{
    if (m_destroying)
        return;
    PaintFrame(p);
    // While the menu grows, the prepared picture stands in for the rows, so nothing below is
    // painted.
    if (m_animating) {
        PaintAnimationFrame(p);
        return;
    }
    const bool flat = Flat();
    const QRect client = ClientArea();
    p.save();
    // From here on the coordinates are those of the client area, as MarkRect, the arrows and the
    // item rectangles expect.
    p.translate(client.topLeft());
    const QRect c(QPoint(0, 0), client.size());
    p.setClipRect(c);
    const QBrush items = flat ? QBrush(SysColor(sc::WindowColor)) : QBrush(SysColor(sc::BtnFace));
    FillRect(p, c, items);
    if (flat) {
        // The flat look has a toolbar-coloured column at the left, wide enough for the side band
        // and the text size plus 3.
        const int col = m_textSize + 3 + GetBarSize();
        FillRect(p, QRect(0, 0, col, c.height()), QBrush(zbBarColor(m_manager->FlatToolbarsColor())));
        FrameRect(p, c, items);
        // The frame drawn just before also covered the column's left edge, so that pixel column is
        // painted again.
        FillRect(p, QRect(0, 0, 1, c.height()), QBrush(zbBarColor(m_manager->FlatToolbarsColor())));
    } else {
        DrawEdge(p, c, edge::RaisedInner, edge::Rect);
    }
    PaintArrows(p);
    if (MarkExists()) {
        const QRect M = MarkRect();
        if (m_markState == msSelected) {
            if (flat) {
                FrameFlatSelRect(p, M);
                FillRect(p, M.adjusted(1, 1, -1, -1), GetToolbarSelBrush());
            } else {
                DrawEdge(p, M, edge::RaisedInner, edge::Rect);
                FillRect(p, M.adjusted(1, 1, -1, -1), LightBrush());
            }
        }
        // The mark is two chevrons, each drawn as m neighbouring lines. With n at 4, m is 2 and
        // the lines start at y0, y0 + 1, y0 + 4 and y0 + 5; a mark size of 12 puts y0 two pixels
        // below the top.
        const int n = MarkArrowSize(), m = n / 2;
        const int x = (M.left() + RDroite(M) - n - 1) / 2;
        const int y0 = M.top() + (m_markSize - 2 * n) / 2;
        p.save();
        p.setPen(QPen(SysColor(sc::BtnText), 0));
        for (int i = 0; i < n; ++i) {
            int y = i < m ? y0 + i : y0 + i + m;
            p.drawPolyline(QPolygon({QPoint(x, y), QPoint(x + m, y + m), QPoint(x + n + 1, y - 1)}));
        }
        p.restore();
    }
    if (m_itemLinks)
        for (int i = 0; i < m_itemLinks->VisibleItemCount(); ++i) {
            TzbBarItemLink* l = m_itemLinks->VisibleItems(i);
            // Items without a control or scrolled out of view are passed over.
            if (l->Control() && !l->ItemRect().isEmpty())
                PaintItem(p, l->Control());
        }
    // The side band is its owner's, painted over everything else.
    if (const int bande = GetBarSize(); bande > 0 && m_itemLinks) {
        // The band runs the full client height, and the owner of the links paints it: a popup menu
        // or a sub-item. With another owner nothing is drawn.
        const QRect r(0, 0, bande, c.height());
        p.save();
        if (auto* popup = dynamic_cast<TzbBarPopupMenu*>(m_itemLinks->Owner()))
            popup->DoPaintBar(p, r);
        else if (auto* s = dynamic_cast<TCustomzbBarSubItem*>(m_itemLinks->Owner()))
            s->DoPaintBar(p, r);
        p.restore();
    }
    p.restore();
}

} // namespace toolbar
