// The toolbar window's item layout and its sizes in every docking style.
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

namespace toolbar {

// ---- Layout ----

void TzbBarControl::CalcControlsPositions()
{
    m_layoutDirty = false;
    TzbBarItemLinks* L = m_itemLinks;
    if (!L)
        return;
    // PaintWindow and RectMDI skip items whose rect is empty, so a link that the loop below does
    // not reach must not keep a rect from an earlier layout.
    L->EmptyItemRects();
    const bool vertical = GetVertical();
    const bool multi = GetMultiLine();
    const bool docked = m_dockingStyle != dsNone;
    const QRect cl = ClientRect();
    const bool marque = MarkExists();
    const bool mdi = MDIButtonsOnBar();
    int avail, other = cl.width(), rowCross;
    if (multi) {
        // A wrapped bar gives up mark room only while docked. Room for the MDI buttons is taken
        // later, beside an item that is not left-aligned.
        avail = vertical ? cl.height() : cl.width();
        if (marque && docked)
            avail -= kMarque;
        rowCross = 0;
    } else {
        avail = (vertical ? cl.height() : cl.width()) - (marque ? kMarque : 0)
            - (mdi ? (vertical ? GetMDIHeight() : GetMDIWidth()) : 0);
        rowCross = vertical ? cl.width() : cl.height();
    }
    int x = 0, rowPos = 0, rowStart = 0, dernier = -1;
    // Centres the items of a finished row across it, which has to wait until the thickest item is
    // known. An 18 high item in a 22 high row moves down 2; on a vertical bar items start flush
    // right and move left.
    auto arranger = [&](int debut, int fin, int cross) {
        for (int k = debut; k <= fin; ++k) {
            TzbBarItemLink* l = L->VisibleItems(k);
            QRect r = l->ItemRect();
            if (r.isEmpty())
                continue;
            if (vertical)
                r.translate((r.width() - cross) / 2, 0);
            else
                r.translate(0, (cross - r.height()) / 2);
            l->SetItemRect(r);
            l->SetRowHeight(cross);
        }
    };
    const int n = L->VisibleItemCount();
    TzbBarItemView* precedent = nullptr;
    for (int i = 0; i < n; ++i) {
        TzbBarItemLink* l = L->VisibleItems(i);
        TzbBarItemView* v = VueDuLien(l);
        if (!v)
            continue;
        v->m_lastInRow = false;
        const int size = vertical ? v->GetRealHeight() : v->GetRealWidth();
        const int cross = vertical ? v->GetRealWidth() : v->GetRealHeight();
        // The group gap is dropped at the start of a row, where x is 0.
        int bg = l->BeginGroup() && x > 0 ? GetBeginGroupSize() : 0;
        // Overflow needs x > 0, so an item too long for the bar is still placed when it opens a
        // row. Wrapped bars also break where GetMultiLineBarSize set m_breakingRow, which keeps
        // the rows in step with the size it returned.
        const bool rupture = (x > 0 && x + bg + size > avail) || (multi && i > 0 && v->m_breakingRow);
        if (rupture && !multi)
            break;
        if (rupture) {
            if (precedent)
                precedent->m_lastInRow = true;
            arranger(rowStart, i - 1, rowCross);
            // The gap now separates two rows instead of two neighbours: a 22 thick row and a gap
            // of 6 put the next row at 28. PaintBeginGroup draws in that gap; bg is zeroed so it
            // is not counted again along the row.
            rowPos += rowCross + bg;
            x = 0;
            bg = 0;
            rowCross = 0;
            rowStart = i;
        }
        QRect r;
        // On a wrapped vertical bar the rows are columns that fill from the right edge leftwards.
        if (multi && !vertical)
            r = QRect(x + bg, rowPos, size, cross);
        else if (multi)
            r = QRect(other - rowPos - cross, x + bg, cross, size);
        else if (vertical)
            r = QRect((rowCross - cross) / 2, x + bg, cross, size);
        else
            r = QRect(x + bg, (rowCross - cross) / 2, size, cross);
        const TzbBarItemAlign a = v->GetAlign();
        // Keeps room for the MDI buttons beside this item if both fit. This must come before the
        // alignment below, which measures against avail.
        if (multi && a != iaLeft && mdi) {
            int loin = vertical ? RBas(r) : RDroite(r);
            int taille = vertical ? GetMDIHeight() : GetMDIWidth();
            if (loin + taille <= avail)
                avail -= taille;
        }
        const int loin = vertical ? RBas(r) : RDroite(r);
        auto deplacer = [&](int d) { r.translate(vertical ? 0 : d, vertical ? d : 0); };
        // With avail 100 and the item's far edge at 60, centre moves it 20 and right moves it 40.
        switch (a) {
        case iaLeft: break;
        case iaCenter: deplacer((avail - loin) / 2); break;
        case iaRight: deplacer(avail - loin); break;
        case iaClient: {
            int debut = vertical ? r.top() : r.left();
            // Stretches to the end of the line but not below the minimum: starting at 150 with
            // avail 200 and a minimum of 80, it ends at 230.
            int fin = std::max(avail, debut + v->GetMinWidth());
            if (vertical)
                r.setHeight(fin - debut);
            else
                r.setWidth(fin - debut);
            break;
        }
        }
        l->SetItemRect(r);
        l->SetRowHeight(rowCross);
        if (a == iaLeft) {
            x += bg + size;
        } else {
            // An item that is not left-aligned uses up the line, so a following item of nonzero
            // size breaks the row or, on a single line, ends the layout. MarkExists reads
            // m_truncated.
            x = avail;
            if (i != n - 1)
                m_truncated = true;
        }
        rowCross = std::max(rowCross, cross);
        dernier = i;
        precedent = v;
    }
    if (dernier >= 0) {
        if (precedent)
            precedent->m_lastInRow = true;
        if (multi)
            arranger(rowStart, dernier, rowCross);
    }
}

bool TzbBarControl::MeasureLinks(bool vertical, int limit, int& along, int& across)
{
    along = 0;
    across = 0;
    bool depasse = false;
    for (int i = 0; i < m_itemLinks->VisibleItemCount(); ++i) {
        TzbBarItemLink* l = m_itemLinks->VisibleItems(i);
        TzbBarItemView* v = VueDuLien(l);
        if (!v)
            continue;
        if (l->BeginGroup())
            along += GetBeginGroupSize();
        along += vertical ? v->GetRealHeight() : v->GetRealWidth();
        across = std::max(across, vertical ? v->GetRealWidth() : v->GetRealHeight());
        // The first item alone does not count as overflow. With a limit of 100, items of 60, 30
        // and 20 reach 110 and give true, while a single item of 150 gives false.
        if (i > 0 && along > limit)
            depasse = true;
    }
    return depasse;
}

namespace {
bool StyleVertical(TzbBarDockingStyle s)
{
    return s == dsLeft || s == dsRight;
}

// The mark takes room along a docked bar: along x on top and bottom, along y at the sides.
bool MarqueLeLong(TzbBarDockingStyle s, bool width)
{
    return width ? (s == dsTop || s == dsBottom) : StyleVertical(s);
}
} // namespace

// The extents of the bar along x (width) or y (height) in a docking style. Across
// the bar, or wrapped, the largest item decides; along a single line, the smallest
// extent is the first item alone and the largest the whole line.
int TzbBarControl::MinExtent(TzbBarDockingStyle style, bool width)
{
    TzbBarManager* m = m_manager;
    auto taille = [width](TzbBarItemView* v) { return width ? v->GetRealWidth() : v->GetRealHeight(); };
    const int bouton = width ? (m ? m->ButtonWidth() : 23) : (m ? m->ButtonHeight() : 22);
    const int mdi = width ? GetMDIWidth() : GetMDIHeight();
    int r = 0;
    // True when the wanted extent runs across the bar: the width of a side bar or the height of a
    // horizontal one, floating included.
    if (StyleVertical(style) == width || GetMultiLine()) {
        bool un = false;
        for (int i = 0; i < m_itemLinks->CanVisibleItemCount(); ++i) {
            TzbBarItemLink* l = m_itemLinks->CanVisibleItems(i);
            if (TzbBarItemView* v = VueDuLien(l)) {
                r = std::max(r, taille(v));
                un = true;
            }
        }
        if (!un)
            r = bouton;
        if (MDIButtonsOnBar())
            r = std::max(r, mdi);
    } else {
        // Cuts the visible list down for the measurement; RestoreRecentItemCount must follow, or
        // the bar would keep the reduced list.
        m_itemLinks->SetRecentItemCount(1);
        if (m_itemLinks->VisibleItemCount() > 0) {
            TzbBarItemLink* l = m_itemLinks->VisibleItems(0);
            if (TzbBarItemView* v = VueDuLien(l))
                r = taille(v);
        } else {
            r = bouton;
        }
        m_itemLinks->RestoreRecentItemCount();
        if (MDIButtonsOnBar())
            r += mdi;
    }
    if (MarqueLeLong(style, width) && MarkExists())
        r += kMarque;
    return r;
}

int TzbBarControl::MaxExtent(TzbBarDockingStyle style, bool width)
{
    int r = 0;
    if (StyleVertical(style) != width || GetMultiLine()) {
        m_itemLinks->SetRecentItemCount(-1);
        int along, across;
        MeasureLinks(!width, 1 << 30, along, across);
        r = along;
        m_itemLinks->RestoreRecentItemCount();
        if (MDIButtonsOnBar())
            r += width ? GetMDIWidth() : GetMDIHeight();
        if (MarqueLeLong(style, width) && MarkExists())
            r += kMarque;
    } else {
        for (int i = 0; i < m_itemLinks->CanVisibleItemCount(); ++i) {
            TzbBarItemLink* l = m_itemLinks->CanVisibleItems(i);
            if (TzbBarItemView* v = View(l->Control()))
                r = std::max(r, width ? v->GetRealWidth() : v->GetRealHeight());
        }
        if (MDIButtonsOnBar())
            r = std::max(r, width ? GetMDIWidth() : GetMDIHeight());
    }
    // Keeps the maximum from falling under the minimum, for example on a bar without items, where
    // r can be 0 while MinExtent gives a button's size.
    return std::max(r, MinExtent(style, width));
}

int TzbBarControl::GetMinWidth(TzbBarDockingStyle style)
{
    return MinExtent(style, true);
}

int TzbBarControl::GetMinHeight(TzbBarDockingStyle style)
{
    return MinExtent(style, false);
}

int TzbBarControl::GetMaxWidth(TzbBarDockingStyle style)
{
    return MaxExtent(style, true);
}

int TzbBarControl::GetMaxHeight(TzbBarDockingStyle style)
{
    return MaxExtent(style, false);
}

QSize TzbBarControl::GetMultiLineBarSize(TzbBarDockingStyle style, int width, QSize size)
{
    // Works out where rows must break, stores it in m_breakingRow and returns the resulting size.
    // The width parameter is the length along the bar, so for side bars it is a height; a value
    // below the minimum in size is raised to it.
    const bool vertical = StyleVertical(style);
    int along = vertical ? size.height() : size.width();
    int acrossSize = vertical ? size.width() : size.height();
    int W = std::max(width, along);
    if (style != dsNone && MarkExists())
        W -= kMarque;
    int X = 0, rowCross = 0, total = 0, maxX = 0;
    int debutGroupe = -1, gX = 0, gRowCross = 0;
    bool reessai = false, coupeGroupe = true;
    const int n = m_itemLinks->VisibleItemCount();
    int i = 0;
    int garde = 0;
    while (i < n && garde++ < 100000) {
        TzbBarItemLink* l = m_itemLinks->VisibleItems(i);
        TzbBarItemView* v = VueDuLien(l);
        if (!v) {
            ++i;
            continue;
        }
        int bg = 0;
        if (l->BeginGroup() && X > 0) {
            // Remembers the row as it was before this group, so the group can be taken out again.
            bg = GetBeginGroupSize();
            debutGroupe = i;
            gX = X;
            gRowCross = rowCross;
        }
        const int sz = vertical ? v->GetRealHeight() : v->GetRealWidth();
        const int cr = vertical ? v->GetRealWidth() : v->GetRealHeight();
        // Two things force a break even if the item fits: the second pass over a group start, and
        // a new group after a row was split with no group start to go back to.
        if ((X == 0 || X + bg + sz <= W) && !reessai && (bg == 0 || coupeGroupe)) {
            v->m_breakingRow = false;
            X += bg + sz;
            rowCross = std::max(rowCross, cr);
            ++i;
            continue;
        }
        v->m_breakingRow = true;
        coupeGroupe = false;
        if (debutGroupe >= 0) {
            coupeGroupe = true;
            // First overflow with a group in the row: go back and break before the group, not
            // inside it. With W 100, an item of 40, a gap of 6 and a group of 30 and 40, the last
            // would end at 116; i returns to the 30, which opens the next row, and the 40 follows
            // it.
            if (!reessai) {
                i = debutGroupe;
                X = gX;
                rowCross = gRowCross;
                reessai = true;
                continue;
            }
            reessai = false;
        }
        // In that example, with rows 22 thick, total becomes 28 and the final thickness 50.
        total += bg + rowCross;
        debutGroupe = -1;
        maxX = std::max(maxX, X);
        X = sz;
        rowCross = std::max(cr, 0);
        ++i;
    }
    if (n > 0) {
        acrossSize = rowCross + total;
        if (MDIButtonsOnBar()) {
            const int mdiAlong = vertical ? GetMDIHeight() : GetMDIWidth();
            const int mdiAcross = vertical ? GetMDIWidth() : GetMDIHeight();
            if (X + mdiAlong > W)
                acrossSize += mdiAcross;
            else
                X += mdiAlong;
        }
        maxX = std::max(maxX, X);
        along = std::max(along, maxX);
    }
    // Applies the new break flags to the item rects, so asking for a size also changes the layout.
    // After several calls the flags of the last one hold.
    CalcControlsPositions();
    return vertical ? QSize(acrossSize, along) : QSize(along, acrossSize);
}

QSize TzbBarControl::SizeForExtent(TzbBarDockingStyle style, bool vertical, int extent)
{
    QSize size(GetMinWidth(style), GetMinHeight(style));
    const bool mdi = MDIButtonsOnBar();
    const int mdiAlong = vertical ? GetMDIHeight() : GetMDIWidth();
    const int mdiAcross = vertical ? GetMDIWidth() : GetMDIHeight();
    const int minAlong = vertical ? size.height() : size.width();
    int limite = std::max(extent, minAlong) - (mdi ? mdiAlong : 0);
    if (m_itemLinks->CanVisibleItemCount() == 0)
        return size;
    const bool marque = MarkExists();
    if (marque)
        limite -= kMarque;
    int along = 0, across = 0;
    if (!m_itemLinks->CanUseRecentItems() || IsCustomizing()) {
        m_itemLinks->SetRecentItemCount(-1);
        MeasureLinks(vertical, limite, along, across);
    } else {
        const int total = m_itemLinks->CanVisibleItemCount();
        // Looks for the highest recent-item count that still fits, starting from 1 because
        // MeasureLinks accepts a lone item of whatever length.
        int meilleur = 1;
        for (int k = 1; k <= total; ++k) {
            m_itemLinks->SetRecentItemCount(k);
            if (MeasureLinks(vertical, limite, along, across))
                break;
            meilleur = k;
        }
        // The chosen count stays set on the links, so the layout works with the items measured
        // here; -1 stands for all of them. Measuring again is needed because the loop may have
        // ended on a count that did not fit.
        m_itemLinks->SetRecentItemCount(meilleur >= total ? -1 : meilleur);
        MeasureLinks(vertical, limite, along, across);
    }
    if (marque)
        along += kMarque;
    along = std::max(minAlong, along);
    if (mdi) {
        along += mdiAlong;
        across = std::max(across, mdiAcross);
    }
    return vertical ? QSize(across, along) : QSize(along, across);
}

QSize TzbBarControl::GetSizeForWidth(TzbBarDockingStyle style, int width, QSize size)
{
    m_itemLinks->SetRecentItemCount(-1);
    const bool multi = GetMultiLine();
    const bool vertical = StyleVertical(style);
    if (multi && !vertical)
        return GetMultiLineBarSize(style, width, QSize(GetMinWidth(style), GetMinHeight(style)));
    if (multi && vertical) {
        // Width runs across a side bar, so it is reached by search: start with the tallest shape
        // and lower the height, which forces more columns. Each step goes on from the height
        // really obtained, and an unchanged height means it cannot shrink further.
        QSize s = GetSizeForHeight(style, GetMaxHeight(style), size);
        for (int garde = 0; s.width() < width && garde < 10000; ++garde) {
            QSize s2 = GetSizeForHeight(style, s.height() - 1, s);
            if (s2.height() == s.height())
                break;
            s = s2;
        }
        return s;
    }
    if (vertical)
        return QSize(GetMinWidth(style), GetMaxHeight(style));
    if (style == dsNone)
        return size;
    return SizeForExtent(style, false, width);
}

QSize TzbBarControl::GetSizeForHeight(TzbBarDockingStyle style, int height, QSize /*size*/)
{
    m_itemLinks->SetRecentItemCount(-1);
    const bool multi = GetMultiLine();
    const bool vertical = StyleVertical(style);
    if (multi && !vertical) {
        int w = GetMaxWidth(style);
        QSize s = GetMultiLineBarSize(style, w, QSize(GetMinWidth(style), GetMinHeight(style)));
        // The same search for a horizontal bar, narrowed a pixel at a time until enough rows stack
        // up. The break flags left behind are those of the size returned.
        for (int garde = 0; s.height() < height && w > 1 && garde < 10000; ++garde) {
            --w;
            QSize s2 = GetMultiLineBarSize(style, w, QSize(GetMinWidth(style), GetMinHeight(style)));
            s = s2;
        }
        return s;
    }
    if (multi && vertical)
        return GetMultiLineBarSize(style, height, QSize(GetMinWidth(style), GetMinHeight(style)));
    if (!vertical)
        return QSize(GetMaxWidth(style), GetMinHeight(style));
    return SizeForExtent(style, true, height);
}

int TzbBarControl::GetRow() const
{
    // 0 also means not docked or not found; GetDockCol returns null in those cases and so tells
    // them apart.
    if (!m_dockControl)
        return 0;
    for (int r = 0; r < m_dockControl->RowCount(); ++r)
        for (TzbDockCol* c : m_dockControl->Rows(r)->m_colList)
            if (c->BarControl() == this)
                return r;
    return 0;
}

int TzbBarControl::GetCol() const
{
    if (!m_dockControl)
        return 0;
    for (int r = 0; r < m_dockControl->RowCount(); ++r) {
        const auto& cols = m_dockControl->Rows(r)->m_colList;
        for (int c = 0; c < static_cast<int>(cols.size()); ++c)
            if (cols[static_cast<size_t>(c)]->BarControl() == this)
                return c;
    }
    return 0;
}

TzbDockCol* TzbBarControl::GetDockCol() const
{
    if (!m_dockControl)
        return nullptr;
    for (int r = 0; r < m_dockControl->RowCount(); ++r)
        for (TzbDockCol* c : m_dockControl->Rows(r)->m_colList)
            if (c->BarControl() == this)
                return c;
    return nullptr;
}

} // namespace toolbar
