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

namespace {
constexpr int kMarque = 11;
// One MDI child button: SM_CXMENUSIZE - 2 by SM_CYMENUSIZE - 4.
constexpr int kBoutonMDIL = 17;
constexpr int kBoutonMDIH = 15;
} // namespace

TzbBarControl::TzbBarControl(TzbBarManager* manager, TzbBar* bar)
    : TCustomzbBarWindow(manager, bar->ItemLinks(),
                         manager && manager->MainForm() ? manager->MainForm()->Window() : nullptr, Qt::Widget),
      m_bar(bar)
{
    m_dockingStyle = bar->DockingStyle();
    setAttribute(Qt::WA_OpaquePaintEvent);
    hide();
    m_rebuildTimer.SetOnTimer([this] {
        m_rebuildTimer.Stop();
        RepaintBar();
    });
    CreateControls();
    CalcDrawingConsts();
}

TzbBarControl::~TzbBarControl()
{
    if (!m_freed) {
        m_freed = true;
        TzbBarControl::BeforeFreeToolbar();
    }
}

void TzbBarControl::BeforeFreeToolbar()
{
    if (m_dockControl)
        m_dockControl->DeleteBarControl(this, nullptr, true);
    m_dockControl = nullptr;
    TCustomzbBarWindow::BeforeFree();
}

void TzbBarControl::BeforeFree()
{
    BeforeFreeToolbar();
}

bool TzbBarControl::IsVertical() const
{
    return GetVertical() && m_bar->RotateWhenVertical();
}

bool TzbBarControl::GetMultiLine() const
{
    return m_dockingStyle == dsNone || m_bar->MultiLine();
}

bool TzbBarControl::IsMainMenu() const
{
    return m_bar->IsMainMenu();
}

void TzbBarControl::SetDockingStyle(TzbBarDockingStyle style)
{
    if (m_dockingStyle == style)
        return;
    m_truncated = false;
    m_dockingStyle = style;
    CalcDrawingConsts();
}

// ---- The model's calls ----

void TzbBarControl::RepaintBar()
{
    if (m_destroyFlag || m_destroying || m_bar->LockUpdate())
        return;
    TzbBarItemLink* garde = nullptr;
    if (IsCustomizing() && m_selectedItem)
        garde = m_selectedItem->ItemLink();
    DestroyControls();
    CreateControls();
    if (garde && garde->Control())
        SetKeySelectedItem(garde->Control());
    if (m_dockControl)
        m_dockControl->UpdateDock();
    CalcControlsPositions();
    update();
}

void TzbBarControl::PostRebuild()
{
    QPointer<TzbBarControl> moi(this);
    QTimer::singleShot(0, this, [moi] {
        if (moi && BarWindowExists(moi))
            moi->RepaintBar();
    });
}

void TzbBarControl::SavePos()
{
    if (!m_bar->Visible() || (m_manager && m_manager->IsDestroying()))
        return;
    if (m_dockingStyle == dsNone) {
        m_bar->SetFloatLeft(x());
        m_bar->SetFloatTop(y());
        m_bar->SetFloatClientWidth(ClientRect().width());
        m_bar->SetFloatClientHeight(ClientRect().height());
        return;
    }
    m_bar->SetDockedDockingStyle(m_dockingStyle);
    m_bar->SetDockedDockControl(m_dockControl && !m_dockControl->IsMain() ? m_dockControl : nullptr);
    m_bar->SetRow(GetRow());
    if (TzbDockCol* col = GetDockCol()) {
        m_bar->SetOneOnRow(col->DockRow()->ColCount() == 1);
        m_bar->SetDockedLeft(x());
        m_bar->SetDockedTop(y());
    }
}

void TzbBarControl::ShowDocked()
{
    auto* dock = dynamic_cast<TzbDockControl*>(m_bar->RealDockControl());
    if (!dock)
        return;
    m_dockControl = dock;
    SetDockingStyle(m_bar->DockingStyle());
    setParent(dock);
    CalcDrawingConsts();
    show();
    dock->AddBarControl(this, dock->mapToGlobal(QPoint(m_bar->DockedLeft(), m_bar->DockedTop())), true);
}

void TzbBarControl::ShowFloating(bool)
{
    // Floating bars come with a later part of the framework; the bar keeps no window meanwhile.
}

void TzbBarControl::SetLockUpdate(bool lock)
{
    if (!lock)
        RepaintBar();
}

void TzbBarControl::BarManagerStyleChanged()
{
    CalcDrawingConsts();
    RepaintBar();
}

// ---- Frame ----

QMargins TzbBarControl::NCMargins() const
{
    if (m_dockingStyle == dsNone)
        return QMargins();
    if (m_bar->BorderStyle() == bbsSingle) {
        int f = m_manager ? m_manager->FingersSize() : 6;
        if (GetHorizontal())
            return QMargins(2 + f, 2, 2, 2);
        return QMargins(2, 2 + f, 2, 2);
    }
    QMargins m;
    if (m_bar->IsStatusBar()) {
        m.setTop(2);
        if (m_bar->HasSizeGrip())
            m.setRight(zbBarMetrics().cxHScroll);
    }
    return m;
}

QRect TzbBarControl::ClientArea() const
{
    QRect r = rect().marginsRemoved(NCMargins());
    if (r.width() < 0)
        r.setWidth(0);
    if (r.height() < 0)
        r.setHeight(0);
    return r;
}

QBrush TzbBarControl::GetToolbarBrush() const
{
    if (Flat() && (IsMainMenu() || m_bar->IsStatusBar()))
        return QBrush(SysColor(sc::BtnFace));
    return TCustomzbBarWindow::GetToolbarBrush();
}

int TzbBarControl::GetBeginGroupSize() const
{
    return Flat() ? 5 : 6;
}

bool TzbBarControl::CanAlignControl(const TzbBarItemControl* c) const
{
    if (!c || !m_itemLinks || m_itemLinks->CanVisibleItemCount() == 0)
        return false;
    return m_itemLinks->CanVisibleItems(m_itemLinks->CanVisibleItemCount() - 1) == c->ItemLink();
}

QRect TzbBarControl::GetFullItemRect(const TzbBarItemControl* c) const
{
    QRect r = GetItemRect(c);
    if (r.isEmpty() || !c->ItemLink())
        return r;
    int rh = c->ItemLink()->RowHeight();
    if (GetVertical())
        return QRect(r.left() - (rh - r.width()) / 2, r.top(), rh, r.height());
    return QRect(r.left(), r.top() - (rh - r.height()) / 2, r.width(), rh);
}

// ---- Layout ----

void TzbBarControl::CalcControlsPositions()
{
    m_layoutDirty = false;
    TzbBarItemLinks* L = m_itemLinks;
    if (!L)
        return;
    L->EmptyItemRects();
    const bool vertical = GetVertical();
    const bool multi = GetMultiLine();
    const bool docked = m_dockingStyle != dsNone;
    const QRect cl = ClientRect();
    const bool marque = MarkExists();
    const bool mdi = MDIButtonsOnBar();
    int avail, other = cl.width(), rowCross;
    if (multi) {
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
        if (!l->Control())
            l->CreateControl();
        TzbBarItemView* v = View(l->Control());
        if (!v)
            continue;
        v->m_lastInRow = false;
        const int size = vertical ? v->GetRealHeight() : v->GetRealWidth();
        const int cross = vertical ? v->GetRealWidth() : v->GetRealHeight();
        int bg = l->BeginGroup() && x > 0 ? GetBeginGroupSize() : 0;
        const bool rupture = (x > 0 && x + bg + size > avail) || (multi && i > 0 && v->m_breakingRow);
        if (rupture && !multi)
            break;
        if (rupture) {
            if (precedent)
                precedent->m_lastInRow = true;
            arranger(rowStart, i - 1, rowCross);
            rowPos += rowCross + bg;
            x = 0;
            bg = 0;
            rowCross = 0;
            rowStart = i;
        }
        QRect r;
        if (multi && !vertical)
            r = QRect(x + bg, rowPos, size, cross);
        else if (multi)
            r = QRect(other - rowPos - cross, x + bg, cross, size);
        else if (vertical)
            r = QRect((rowCross - cross) / 2, x + bg, cross, size);
        else
            r = QRect(x + bg, (rowCross - cross) / 2, size, cross);
        const TzbBarItemAlign a = v->GetAlign();
        if (multi && a != iaLeft && mdi) {
            int loin = vertical ? RBas(r) : RDroite(r);
            int taille = vertical ? GetMDIHeight() : GetMDIWidth();
            if (loin + taille <= avail)
                avail -= taille;
        }
        const int loin = vertical ? RBas(r) : RDroite(r);
        auto deplacer = [&](int d) { r.translate(vertical ? 0 : d, vertical ? d : 0); };
        switch (a) {
        case iaLeft: break;
        case iaCenter: deplacer((avail - loin) / 2); break;
        case iaRight: deplacer(avail - loin); break;
        case iaClient: {
            int debut = vertical ? r.top() : r.left();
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
        if (!l->Control())
            l->CreateControl();
        TzbBarItemView* v = View(l->Control());
        if (!v)
            continue;
        if (l->BeginGroup())
            along += GetBeginGroupSize();
        along += vertical ? v->GetRealHeight() : v->GetRealWidth();
        across = std::max(across, vertical ? v->GetRealWidth() : v->GetRealHeight());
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
    if (StyleVertical(style) == width || GetMultiLine()) {
        bool un = false;
        for (int i = 0; i < m_itemLinks->CanVisibleItemCount(); ++i) {
            TzbBarItemLink* l = m_itemLinks->CanVisibleItems(i);
            if (!l->Control())
                l->CreateControl();
            if (TzbBarItemView* v = View(l->Control())) {
                r = std::max(r, taille(v));
                un = true;
            }
        }
        if (!un)
            r = bouton;
        if (MDIButtonsOnBar())
            r = std::max(r, mdi);
    } else {
        m_itemLinks->SetRecentItemCount(1);
        if (m_itemLinks->VisibleItemCount() > 0) {
            TzbBarItemLink* l = m_itemLinks->VisibleItems(0);
            if (!l->Control())
                l->CreateControl();
            if (TzbBarItemView* v = View(l->Control()))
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
        if (!l->Control())
            l->CreateControl();
        TzbBarItemView* v = View(l->Control());
        if (!v) {
            ++i;
            continue;
        }
        int bg = 0;
        if (l->BeginGroup() && X > 0) {
            bg = GetBeginGroupSize();
            debutGroupe = i;
            gX = X;
            gRowCross = rowCross;
        }
        const int sz = vertical ? v->GetRealHeight() : v->GetRealWidth();
        const int cr = vertical ? v->GetRealWidth() : v->GetRealHeight();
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
            if (!reessai) {
                i = debutGroupe;
                X = gX;
                rowCross = gRowCross;
                reessai = true;
                continue;
            }
            reessai = false;
        }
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
    CalcControlsPositions();
    return vertical ? QSize(acrossSize, along) : QSize(along, acrossSize);
}

QSize TzbBarControl::GetSizeForWidth(TzbBarDockingStyle style, int width, QSize size)
{
    m_itemLinks->SetRecentItemCount(-1);
    const bool multi = GetMultiLine();
    const bool vertical = StyleVertical(style);
    if (multi && !vertical)
        return GetMultiLineBarSize(style, width, QSize(GetMinWidth(style), GetMinHeight(style)));
    if (multi && vertical) {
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
    size = QSize(GetMinWidth(style), GetMinHeight(style));
    const bool mdi = MDIButtonsOnBar();
    int W = std::max(width, size.width()) - (mdi ? GetMDIWidth() : 0);
    if (m_itemLinks->CanVisibleItemCount() == 0)
        return size;
    const bool marque = MarkExists();
    if (marque)
        W -= kMarque;
    int along = 0, across = 0;
    if (!m_itemLinks->CanUseRecentItems() || IsCustomizing()) {
        m_itemLinks->SetRecentItemCount(-1);
        MeasureLinks(false, W, along, across);
    } else {
        const int total = m_itemLinks->CanVisibleItemCount();
        int meilleur = 1;
        for (int k = 1; k <= total; ++k) {
            m_itemLinks->SetRecentItemCount(k);
            if (MeasureLinks(false, W, along, across))
                break;
            meilleur = k;
        }
        m_itemLinks->SetRecentItemCount(meilleur >= total ? -1 : meilleur);
        MeasureLinks(false, W, along, across);
    }
    if (marque)
        along += kMarque;
    size.setWidth(std::max(size.width(), along));
    size.setHeight(across);
    if (mdi) {
        size.setWidth(size.width() + GetMDIWidth());
        size.setHeight(std::max(size.height(), GetMDIHeight()));
    }
    return size;
}

QSize TzbBarControl::GetSizeForHeight(TzbBarDockingStyle style, int height, QSize size)
{
    m_itemLinks->SetRecentItemCount(-1);
    const bool multi = GetMultiLine();
    const bool vertical = StyleVertical(style);
    if (multi && !vertical) {
        int w = GetMaxWidth(style);
        QSize s = GetMultiLineBarSize(style, w, QSize(GetMinWidth(style), GetMinHeight(style)));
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
    size = QSize(GetMinWidth(style), GetMinHeight(style));
    const bool mdi = MDIButtonsOnBar();
    int H = std::max(height, size.height()) - (mdi ? GetMDIHeight() : 0);
    if (m_itemLinks->CanVisibleItemCount() == 0)
        return size;
    const bool marque = MarkExists();
    if (marque)
        H -= kMarque;
    int along = 0, across = 0;
    if (!m_itemLinks->CanUseRecentItems() || IsCustomizing()) {
        MeasureLinks(true, H, along, across);
    } else {
        const int total = m_itemLinks->CanVisibleItemCount();
        int meilleur = 1;
        for (int k = 1; k <= total; ++k) {
            m_itemLinks->SetRecentItemCount(k);
            if (MeasureLinks(true, H, along, across))
                break;
            meilleur = k;
        }
        m_itemLinks->SetRecentItemCount(meilleur >= total ? -1 : meilleur);
        MeasureLinks(true, H, along, across);
    }
    if (marque)
        along += kMarque;
    size.setHeight(std::max(size.height(), along));
    size.setWidth(across);
    if (mdi) {
        size.setHeight(size.height() + GetMDIHeight());
        size.setWidth(std::max(size.width(), GetMDIWidth()));
    }
    return size;
}

int TzbBarControl::GetRow() const
{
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

// ---- Mark ----

bool TzbBarControl::MarkExists() const
{
    if (!m_bar->ShowMark())
        return false;
    return m_truncated || (m_manager && m_manager->Style() != bmsStandard && m_bar->AllowQuickCustomizing());
}

QRect TzbBarControl::MarkRect() const
{
    const QRect c = ClientRect();
    const bool standard = m_manager && m_manager->Style() == bmsStandard;
    if (GetVertical()) {
        int l = standard ? c.width() - 9 : 0;
        return RectLTRB(l, c.height() - kMarque, c.width(), c.height());
    }
    int l = c.width() - kMarque;
    return RectLTRB(l, 0, l + kMarque, standard ? 9 : c.height());
}

void TzbBarControl::SetMarkState(TzbBarMarkState value)
{
    if (IsCustomizing() || m_markState == value)
        return;
    m_markState = value;
    if (value == msPressed) {
        // The quick-customization drop-down comes with the customizing part of the framework.
        zbBarPlaySound(0);
    } else if (value == msSelected) {
        zbBarHintActivate(m_manager, true, zbBarLoadStr(res::PlusDeBoutons));
    } else if (!m_selectedItem) {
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
    SetMarkState(m_markState == msPressed ? msSelected : msPressed);
}

// ---- MDI buttons ----

bool TzbBarControl::RealMDIButtonsOnBar() const
{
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
    if (!RealMDIButtonsOnBar())
        return button == mdibClose;
    QMdiSubWindow* enfant = zbBarActiveMDIChild(m_manager);
    if (!enfant)
        return false;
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
        FillRect(p, avant, SysColor(sc::BtnFace));
        FrameRect(p, avant, c);
        FillRect(p, QRect(avant.left(), avant.top(), avant.width(), 2), c);
        break;
    }
    case mdibClose: {
        int cote = std::min(g.width(), g.height());
        QRect q(g.left() + (g.width() - cote) / 2, g.top() + (g.height() - cote) / 2, cote, cote);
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
    zbBarMainFormClientWndProc(m_manager);
}

// ---- Keyboard-menu mode ----

void TzbBarControl::BarGetFocus(TzbBarItemControl* c)
{
    if (!c)
        for (int i = 0; i < m_itemLinks->VisibleItemCount() && !c; ++i)
            c = m_itemLinks->VisibleItems(i)->Control();
    SetKeySelectedItem(c);
    if (!BarWindowExists(this))
        return;
    SetIsActive(true);
    if (TzbBarManagerState* st = zbBarState(m_manager))
        st->focusedBarControl = this;
}

void TzbBarControl::BarLostFocus()
{
    TzbBarManagerState* st = zbBarState(m_manager);
    if (!st || st->focusedBarControl != this)
        return;
    st->focusedBarControl = nullptr;
    SetKeySelectedItem(nullptr);
    SetIsActive(false);
    m_lastMousePos = QPoint(-1, -1);
}

void TzbBarControl::SetIsActive(bool value)
{
    if (!value) {
        if (IsCustomizing())
            SetMouseSelectedItem(nullptr);
        if (TzbBarItemView* s = View(m_selectedItem); s && s->IsButtonControl() && s->DroppedDown())
            s->ControlInactivate(true);
        if (m_isDowned) {
            m_isDowned = false;
            if (!IsCustomizing())
                BarLostFocus();
        }
        if (TzbBarManagerState* st = zbBarState(m_manager); st && st->focusedBarControl == this && !IsCustomizing())
            BarLostFocus();
    }
    TCustomzbBarWindow::SetIsActive(value);
}

void TzbBarControl::HideAll()
{
    BarLostFocus();
    TCustomzbBarWindow::HideAll();
}

void TzbBarControl::SetKeySelectedItem(TzbBarItemControl* value)
{
    TCustomzbBarWindow::SetKeySelectedItem(value);
    if (IsCustomizing() || !value || value != m_selectedItem)
        return;
    TzbBarItemView* v = View(value);
    if (!v || value->Active())
        return;
    if (v->IsSubItemControl())
        v->ControlClick(false);
    else
        v->ControlActivate(true);
}

// ---- Input ----

bool TzbBarControl::NotHandleMouseMove(const QPoint& client) const
{
    if (TCustomzbBarWindow::NotHandleMouseMove(client))
        return true;
    if (m_dockingStyle == dsNone)
        return false;
    QWidget* actif = QApplication::activeWindow();
    if (!actif || actif == window())
        return false;
    TCustomzbBarWindow* a = ActiveBarWindow();
    return !(a && a->BarManager() == m_manager);
}

void TzbBarControl::WMLButtonDown(const QPoint& client, Qt::KeyboardModifiers mods)
{
    if (m_ignoreMouseClick)
        return;
    TzbBarItemControl* c = InClient(client) ? ItemAtPos(client) : nullptr;
    TzbBarItemView* v = View(c);
    if (v && (!v->GetEnabled() || !v->WantMouse()) && !IsCustomizing())
        v = nullptr;
    if (v) {
        if (IsCustomizing()) {
            if (!m_isActive)
                BarGetFocus(c);
        } else {
            if (m_isActive && c != m_selectedItem) {
                m_isDowned = false;
                SetKeySelectedItem(c);
            } else if (!m_isActive) {
                BarGetFocus(c);
            } else if (m_isDowned && !v->IsButtonControl()) {
                BarLostFocus();
            }
            if (m_isActive && BarWindowExists(this))
                m_isDowned = true;
        }
    } else if (BarWindowExists(this)) {
        SetIsActive(false);
    }
    if (!BarWindowExists(this))
        return;
    TCustomzbBarWindow::WMLButtonDown(client, mods);
    if (!BarWindowExists(this) || IsCustomizing())
        return;
    if (MDIButtonsOnBar()) {
        for (TzbBarMDIButton b : {mdibMinimize, mdibRestore, mdibClose}) {
            if (!RealMDIButtonsOnBar() && b != mdibClose)
                continue;
            if (MDIButtonEnabled(b) && RectMDI(b).contains(client)) {
                m_mdiPressed = true;
                m_mdiMouseOver = true;
                m_mdiButton = b;
                m_capture = true;
                update(RectMDI(b).translated(ClientArea().topLeft()));
                return;
            }
        }
    }
    CheckMarkState(client);
}

void TzbBarControl::WMLButtonUp(const QPoint& client)
{
    if (m_mdiPressed) {
        m_mdiPressed = false;
        m_capture = false;
        const TzbBarMDIButton b = m_mdiButton;
        update();
        if (RectMDI(b).contains(client))
            SendMDICommand(b);
        return;
    }
    TCustomzbBarWindow::WMLButtonUp(client);
}

void TzbBarControl::WMLButtonDblClk(const QPoint& client, Qt::KeyboardModifiers mods)
{
    CheckMarkState(client);
    TCustomzbBarWindow::WMLButtonDblClk(client, mods);
}

void TzbBarControl::WMMouseMove(const QPoint& client)
{
    if (m_mdiPressed) {
        bool dessus = RectMDI(m_mdiButton).contains(client);
        if (dessus != m_mdiMouseOver) {
            m_mdiMouseOver = dessus;
            update(RectMDI(m_mdiButton).translated(ClientArea().topLeft()));
        }
        return;
    }
    const bool traiter = !NotHandleMouseMove(client) && !ActiveBarControl();
    bool surMarque = false;
    if (traiter && m_manager && m_manager->Style() != bmsStandard && MarkExists() && m_markState != msPressed) {
        surMarque = MarkRect().contains(client);
        if (surMarque)
            SetMarkState(msSelected);
    }
    TCustomzbBarWindow::WMMouseMove(client);
    if (traiter && !surMarque && m_markState == msSelected && BarWindowExists(this))
        SetMarkState(msNone);
}

void TzbBarControl::WMRButtonDown(const QPoint& client)
{
    m_capture = false;
    if (IsCustomizing())
        SetIsActive(false);
    TCustomzbBarWindow::WMRButtonDown(client);
    if (!IsCustomizing() && BarWindowExists(this))
        zbBarShowToolbarsPopup(m_manager, ClientToGlobal(client));
}

void TzbBarControl::WMMouseLeave()
{
    if (m_isActive) {
        if (TzbBarItemView* s = View(m_selectedItem); s && s->IsButtonControl())
            RepaintItem(m_selectedItem);
        return;
    }
    TCustomzbBarWindow::WMMouseLeave();
}

void TzbBarControl::WMKeyDown(uint16_t& key, TShiftState shift)
{
    TCustomzbBarWindow::WMKeyDown(key, shift);
    if (!ActiveBarControl() || !BarWindowExists(this) || !m_isActive)
        return;
    if (key == 0 || SelectedItemWantsKey(key))
        return;
    TzbBarItemView* s = View(m_selectedItem);
    if (key == vk::Escape) {
        key = 0;
        HideAll();
        return;
    }
    if (!s)
        return;
    if ((key == vk::Return || key == vk::Up || key == vk::Down) && s->IsSubItemControl() && s->GetEnabled()) {
        m_isDowned = true;
        s->Click(false);
    } else if (key == vk::Return) {
        s->Click(false);
    }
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
    const QRect w = rect();
    const QRect client = ClientArea();
    const QBrush fond = GetToolbarBrush();
    const bool flat = Flat();
    if (m_dockingStyle == dsNone)
        return;
    if (m_bar->BorderStyle() == bbsNone) {
        FillRect(p, w, fond);
        if (m_bar->IsStatusBar())
            FillRect(p, QRect(0, 0, w.width(), 2), SysColor(sc::BtnFace));
        return;
    }
    FillRect(p, w, fond);
    QRect r = w;
    if (flat) {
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
    if (R.isEmpty() || !l->BeginGroup() || l->VisibleIndex() <= 0) {
        v->m_beginGroupRect = QRect();
        return;
    }
    const int S = GetBeginGroupSize();
    const bool flat = Flat();
    const int trait = flat ? 1 : 2;
    const int m = (S - trait) / 2;
    const int RH = l->RowHeight();
    const QRect cl = ClientRect();
    const int reserve = m_dockingStyle != dsNone && MarkExists() ? kMarque : 0;
    QRect s;
    bool horizontalSep;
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
    if (m_layoutDirty)
        CalcControlsPositions();
    PaintNC(p);
    const QRect client = ClientArea();
    p.save();
    p.translate(client.topLeft());
    p.setClipRect(QRect(QPoint(0, 0), client.size()));
    FillRect(p, QRect(QPoint(0, 0), client.size()), GetToolbarBrush());
    for (int i = 0; i < m_itemLinks->VisibleItemCount(); ++i) {
        TzbBarItemLink* l = m_itemLinks->VisibleItems(i);
        TzbBarItemControl* c = l->Control();
        if (!c)
            continue;
        if (l->ItemRect().isEmpty()) {
            if (TzbBarItemView* v = View(c))
                v->m_beginGroupRect = QRect();
            continue;
        }
        PaintItem(p, c);
        PaintBeginGroup(p, c);
    }
    if (MDIButtonsOnBar()) {
        for (TzbBarMDIButton b : {mdibMinimize, mdibRestore, mdibClose}) {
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
