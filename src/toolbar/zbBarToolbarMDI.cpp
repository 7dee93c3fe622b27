// The MDI child buttons that a main menu bar shows while the active child is maximised.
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

// ---- MDI buttons ----

bool TzbBarControl::RealMDIButtonsOnBar() const
{
    // True while the three child buttons are due: this needs a main menu bar, the manager's
    // maximised flag and an active child.
    if (!IsMainMenu())
        return false;
    TzbBarManagerState* st = zbBarState(m_manager);
    return st && st->isMDIMaximized && zbBarActiveMDIChild(m_manager);
}

bool TzbBarControl::MDIButtonsOnBar() const
{
    return RealMDIButtonsOnBar() || (IsMainMenu() && m_manager && m_manager->ShowCloseButton());
}

int TzbBarControl::GetMDIWidth() const
{
    // Three buttons plus the 2 pixel gap that RectMDI leaves before close. The result is nonzero
    // even when no button is shown, so test MDIButtonsOnBar before using it.
    return RealMDIButtonsOnBar() && !IsRealVertical() ? 3 * kBoutonMDIL + 2 : kBoutonMDIL;
}

int TzbBarControl::GetMDIHeight() const
{
    return RealMDIButtonsOnBar() && IsRealVertical() ? 3 * kBoutonMDIH + 2 : kBoutonMDIH;
}

QRect TzbBarControl::RectMDI(TzbBarMDIButton button) const
{
    const QRect c = ClientRect();
    const bool vertical = GetVertical();
    // From here on L and W run along the bar and C and H across it, so one calculation serves both
    // orientations; the rect is turned back at the end.
    int L = vertical ? c.height() : c.width();
    if (m_dockingStyle != dsNone && MarkExists())
        L -= kMarque;
    const int C = vertical ? c.width() : c.height();
    const int W = vertical ? kBoutonMDIH : kBoutonMDIL;
    const int H = vertical ? kBoutonMDIL : kBoutonMDIH;
    int travers;
    if (!GetMultiLine()) {
        travers = (C - H) / 2;
    } else {
        TzbBarItemLink* dernier = nullptr;
        for (int i = m_itemLinks->VisibleItemCount() - 1; i >= 0 && !dernier; --i)
            if (!m_itemLinks->VisibleItems(i)->ItemRect().isEmpty())
                dernier = m_itemLinks->VisibleItems(i);
        if (!dernier) {
            travers = (C - H) / 2;
        } else {
            bool rangPropre = true;
            // If no item reaches into the last H pixels across the bar, the buttons have that
            // strip to themselves. Otherwise they are centred in the last row: on a horizontal bar
            // with C 50, H 18 and a last row 22 high, the top is 50 - 2 - 18 = 30.
            for (int i = 0; i < m_itemLinks->VisibleItemCount(); ++i) {
                QRect r = m_itemLinks->VisibleItems(i)->ItemRect();
                if (r.isEmpty())
                    continue;
                int bas = vertical ? RDroite(r) : RBas(r);
                if (bas > C - H)
                    rangPropre = false;
            }
            travers = rangPropre ? C - H : C - (dernier->RowHeight() - H) / 2 - H;
        }
    }
    int le;
    if (RealMDIButtonsOnBar()) {
        // Counts back from the end of the line with button as the index, so the enum's order
        // matters. With L 300 and W 16 the group starts at 250; a close value of 2 gives 250 + 32
        // + 2 = 284, ending at 300.
        le = L - (3 * W + 2) + static_cast<int>(button) * W;
        if (button == mdibClose)
            le += 2;
    } else {
        le = L - W;
    }
    QRect r(le, travers, W, H);
    if (vertical)
        r = QRect(travers, le, H, W);
    return r;
}

bool TzbBarControl::MDIButtonEnabled(TzbBarMDIButton button) const
{
    if (button == mdibRestore)
        return true;
    // Of the other two buttons, only close can act without a maximised child.
    if (!RealMDIButtonsOnBar())
        return button == mdibClose;
    QMdiSubWindow* enfant = zbBarActiveMDIChild(m_manager);
    if (!enfant)
        return false;
    // Without CustomizeWindowHint Qt gives the child its default title bar buttons, so a missing
    // minimise hint counts only when that flag is set.
    if (button == mdibMinimize)
        return enfant->windowFlags().testFlag(Qt::WindowMinimizeButtonHint)
            || !enfant->windowFlags().testFlag(Qt::CustomizeWindowHint);
    return true;
}

void TzbBarControl::DrawMDIButton(QPainter& p, TzbBarMDIButton button, bool pressed)
{
    QRect r = RectMDI(button);
    if (r.isEmpty())
        return;
    const bool flat = Flat();
    FillRect(p, r, GetToolbarBrush());
    if (flat)
        FrameRect(p, r, pressed ? QBrush(SysColor(sc::Highlight)) : GetToolbarBrush());
    else
        DrawEdge(p, r, pressed ? edge::SunkenOuter : edge::RaisedInner, edge::Rect);
    const QColor c = MDIButtonEnabled(button) ? SysColor(sc::BtnText) : SysColor(sc::GrayText);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // The glyph moves a pixel with the sunken edge; flat buttons show the press by their frame
    // alone.
    const QRect g = r.adjusted(4, 3, -4, -3).translated(pressed && !flat ? 1 : 0, pressed && !flat ? 1 : 0);
    p.setPen(QPen(c, 0));
    switch (button) {
    case mdibMinimize:
        FillRect(p, QRect(g.left() + 1, RBas(g) - 2, std::max(1, g.width() - 3), 2), c);
        break;
    case mdibRestore: {
        QRect arriere(g.left() + 3, g.top(), std::max(2, g.width() - 3), std::max(2, g.height() - 3));
        QRect avant(g.left(), g.top() + 3, std::max(2, g.width() - 3), std::max(2, g.height() - 3));
        FrameRect(p, arriere, c);
        FillRect(p, QRect(arriere.left(), arriere.top(), arriere.width(), 2), c);
        // Covers the part of the back window that the front one hides, so the back has to be drawn
        // first.
        FillRect(p, avant, SysColor(sc::BtnFace));
        FrameRect(p, avant, c);
        FillRect(p, QRect(avant.left(), avant.top(), avant.width(), 2), c);
        break;
    }
    case mdibClose: {
        int cote = std::min(g.width(), g.height());
        QRect q(g.left() + (g.width() - cote) / 2, g.top() + (g.height() - cote) / 2, cote, cote);
        // Two lines side by side give each stroke of the cross a thickness of 2.
        for (int d = 0; d < 2; ++d) {
            p.drawLine(q.left() + d, q.top(), RDroite(q) - 2 + d, RBas(q) - 1);
            p.drawLine(q.left() + d, RBas(q) - 1, RDroite(q) - 2 + d, q.top());
        }
        break;
    }
    }
    p.restore();
}

void TzbBarControl::SendMDICommand(TzbBarMDIButton button)
{
    // The lone close button calls the manager's handler and leaves any child alone.
    if (!RealMDIButtonsOnBar()) {
        if (button == mdibClose)
            if (TzbBarManagerState* st = zbBarState(m_manager); st && st->OnCloseButtonClick)
                st->OnCloseButtonClick(m_manager);
        return;
    }
    QMdiSubWindow* enfant = zbBarActiveMDIChild(m_manager);
    if (!enfant)
        return;
    switch (button) {
    case mdibMinimize: enfant->showMinimized(); break;
    case mdibRestore: enfant->showNormal(); break;
    case mdibClose: enfant->close(); break;
    }
    // Runs after the child has changed state. Do not use enfant here: close() deletes a window
    // that has WA_DeleteOnClose.
    zbBarMainFormClientWndProc(m_manager);
}

} // namespace toolbar
