/*
 * Builds, sizes, places and closes the window of a menu opened by a sub-item, a popup menu or a
 * drop-down button. Show runs OnPopup, creates the item views, sizes the window around the anchor
 * kept by SetPosition, then lays the rows out at the final height. RepaintBar repeats the create,
 * size and layout steps on a shown menu. Hide frees the window, and BeforeFree unties it from its
 * child, button, parent and container item. CreateControls and DestroyControls pair up: the first
 * inserts the entries of containers among the menu's links, the second takes them out.
 */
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

namespace {
std::vector<TzbBarSubMenuControl*>& Menus()
{
    static std::vector<TzbBarSubMenuControl*> v;
    return v;
}
QWidget* ParentFenetre(TzbBarManager* m)
{
    return m && m->MainForm() ? m->MainForm()->Window() : nullptr;
}
bool EstConteneurCache(TzbBarItemLink* l, bool customizing)
{
    auto* c = l && l->Item() ? dynamic_cast<TCustomzbBarContainerItem*>(l->Item()) : nullptr;
    return c && !customizing && c->HideWhenRun();
}
} // namespace

std::vector<TzbBarSubMenuControl*> TzbBarSubMenuControl::LiveMenus()
{
    // Returned as a copy: a destroyed menu erases itself from the registry, and a caller closing
    // menus while walking the list must not lose its place.
    return Menus();
}

TzbBarSubMenuControl::TzbBarSubMenuControl(TzbBarManager* manager, TzbBarItemLinks* links)
    : TCustomzbBarWindow(manager, links, ParentFenetre(manager),
                         // A tool-tip window never takes the activation, on any platform.
                         Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus
                             | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint | Qt::NoDropShadowWindowHint)
{
    setAttribute(Qt::WA_X11NetWmWindowTypePopupMenu);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Menus().push_back(this);
    m_scrollTimer.SetOnTimer([this] { ScrollTick(m_scrollUp); });
    m_expandTimer.SetOnTimer([this] { ExpandTick(m_expandTimerId); });
    m_animTimer.SetOnTimer([this] { AnimationTick(); });
    setFont(BarFont());
    CalcDrawingConsts();
}

QFont TzbBarSubMenuControl::BarFont() const
{
    if (TCustomzbBarWindow* parent = m_parentBar.data())
        return parent->font();
    if (auto* popup = m_itemLinks ? dynamic_cast<TzbBarPopupMenu*>(m_itemLinks->Owner()) : nullptr)
        return popup->Font();
    return TCustomzbBarWindow::BarFont();
}

TzbBarSubMenuControl::~TzbBarSubMenuControl()
{
    // Destroyed without having been freed, the menu still has to untie itself; m_freed keeps this
    // from being done twice.
    if (!m_freed) {
        m_freed = true;
        TzbBarSubMenuControl::BeforeFree();
    }
    auto& v = Menus();
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void TzbBarSubMenuControl::BeforeFree()
{
    TerminateAnimation();
    m_scrollTimer.Stop();
    m_expandTimer.Stop();
    if (TCustomzbBarWindow* enfant = m_childBar.data(); BarWindowExists(enfant))
        if (auto* m = dynamic_cast<TzbBarSubMenuControl*>(enfant))
            m->Hide();
    if (!m_expandingMenu) {
        SetIsActive(false);
        // Taken out of the member first, so that whatever DoCloseUp sets off finds the menu
        // already untied from its button.
        TzbBarButtonView* bouton = m_dropDownButton;
        m_dropDownButton = nullptr;
        if (bouton) {
            TCustomzbBarWindow* fb = bouton->Window();
            auto vivant = bouton->Alive();
            bouton->DoCloseUp();
            bouton->Repaint();
            if (*vivant && BarWindowExists(fb)) {
                // The menu may be closing under a press on its own button. On the arrow part the
                // window is told to ignore that click, so that it does not act on the button
                // again.
                const bool pressionSurBouton = zbBarLeftButtonPressed()
                    && fb->GetItemScreenRect(bouton).contains(QCursor::pos());
                if (pressionSurBouton) {
                    if (bouton->MouseOverArrow())
                        fb->SetIgnoreMouseClick(true);
                    if (fb->IsToolbar())
                        fb->HideAll();
                } else {
                    fb->HideAll();
                }
            }
        }
    }
    // The parent may already hold another child, so its pointer is cleared only when it still
    // names this menu.
    if (TCustomzbBarWindow* parent = m_parentBar.data(); BarWindowExists(parent) && parent->ChildBar() == this)
        parent->SetChildBar(nullptr);
    TCustomzbBarWindow::BeforeFree();
    // Undoes the listing at index 0 made when a container opens from a toolbar; entries listed
    // inline in a menu are removed by DestroyControls.
    if (m_containerItem && m_itemLinks) {
        m_containerItem->DeleteListedItemLinks(m_itemLinks, 0);
        m_containerItem->NeedClearItemList();
        m_containerItem = nullptr;
    }
    // Copied to a local and cleared first: the handler cannot run twice, and it stays valid even
    // if it brings about the end of this menu.
    if (OnCloseUp) {
        auto f = OnCloseUp;
        OnCloseUp = nullptr;
        f();
    }
}

TCustomzbBarControl* TzbBarSubMenuControl::OwnerItemWindow() const
{
    TzbBarItemView* ouvrant = m_subItem ? static_cast<TzbBarItemView*>(m_subItem)
                                        : static_cast<TzbBarItemView*>(m_dropDownButton);
    return ouvrant ? ouvrant->Window() : nullptr;
}

void TzbBarSubMenuControl::SetPosition(const QPoint& screen)
{
    // The wanted position is kept apart from the real one: each RepaintBar places the menu afresh
    // from it, so flips and shifts do not add up.
    m_onShow = screen;
    move(screen);
}

int TzbBarSubMenuControl::GetBarSize() const
{
    if (!m_itemLinks)
        return 0;
    if (auto* p = dynamic_cast<TzbBarPopupMenu*>(m_itemLinks->Owner()))
        return p->BarSize();
    if (auto* s = dynamic_cast<TCustomzbBarSubItem*>(m_itemLinks->Owner()))
        return s->BarSize();
    return 0;
}

bool TzbBarSubMenuControl::GetIsContextMenu() const
{
    // A menu opened from an item has one of the two owner sizes set; without either it stands at a
    // free point. A cascade has an owner width, so it asks its parent menu.
    if (OwnerWidth == 0 && OwnerHeight == 0)
        return true;
    auto* p = dynamic_cast<TzbBarSubMenuControl*>(m_parentBar.data());
    return p && p->GetIsContextMenu();
}

bool TzbBarSubMenuControl::CanCustomizing() const
{
    if (!m_itemLinks)
        return false;
    if (auto* s = dynamic_cast<TzbBarSubItem*>(m_itemLinks->Owner()))
        return s->AllowCustomizing();
    return dynamic_cast<TzbBarPopupMenu*>(m_itemLinks->Owner()) != nullptr;
}

bool TzbBarSubMenuControl::MarkExists() const
{
    if (!m_manager || !m_manager->ShowRecentItemsFirst() || !m_itemLinks)
        return false;
    return m_itemLinks->VisibleItemCount() < m_itemLinks->CanVisibleItemCount();
}

int TzbBarSubMenuControl::MarkArrowSize() const
{
    return Flat() ? (m_markSize - 4) / 2 : (m_markSize - 6) / 2;
}

QRect TzbBarSubMenuControl::MarkRect() const
{
    const QRect c = ClientRect();
    const int marge = Flat() ? 1 : 2;
    return RectLTRB(GetBarSize() + marge, RBas(c) - marge - m_markSize, RDroite(c) - marge, RBas(c) - marge);
}

int TzbBarSubMenuControl::GetMaxVisibleCount() const
{
    return m_lastVisibleShown;
}

bool TzbBarSubMenuControl::DownArrowExists() const
{
    if (!m_itemLinks)
        return false;
    // Compares the rows laid out with those left from the top index: 12 visible items, top index 3
    // and 6 laid out give 6 < 9, so the arrow is needed.
    return m_lastVisibleShown < m_itemLinks->VisibleItemCount() - std::max(0, m_topIndex);
}

void TzbBarSubMenuControl::SetTopIndex(int value)
{
    value = std::max(0, value);
    if (value == m_topIndex)
        return;
    m_topIndex = value;
    CalcControlsPositions(false);
    update();
}

QRect TzbBarSubMenuControl::ClientArea() const
{
    return rect().adjusted(1, 1 + DetachCaptionAreaSize(), -1, -1);
}

void TzbBarSubMenuControl::CalcDrawingConsts()
{
    TCustomzbBarWindow::CalcDrawingConsts();
    if (Flat())
        ++m_textSize;
    m_menuArrowWidth = m_textSize / 4 * 3 + 1;
    QFontMetrics fm(font());
    m_markSize = fm.height() + (Flat() ? -1 : 1);
    // An odd arrow size resets the mark from it. In the standard style a font height of 16 gives a
    // mark of 17 and an arrow of (17 - 6) / 2 = 5, so the mark becomes 14 and the arrow 4.
    if (MarkArrowSize() % 2 != 0)
        m_markSize = 2 * MarkArrowSize() + 4;
    m_normalItemHeight = Flat() ? 20 : 19;
}

QRect TzbBarSubMenuControl::UpArrowRect() const
{
    if (!UpArrowExists() || !m_itemLinks)
        return QRect();
    const QRect c = ClientRect();
    const int haut = Flat() ? 1 : 2;
    return QRect(0, haut, c.width(), m_textSize);
}

QRect TzbBarSubMenuControl::DownArrowRect() const
{
    if (!DownArrowExists())
        return QRect();
    const QRect c = ClientRect();
    int bas = c.height() - 2 - (MarkExists() ? m_textSize : 0);
    // The arrow takes the place of the row that CalcControlsPositions gave up, down to the bottom
    // limit, and is at least m_textSize high.
    return RectLTRB(0, std::min(m_downArrowTop, bas - m_textSize), c.width(), bas);
}

void TzbBarSubMenuControl::CalcControlsPositions(bool measure, QSize* size)
{
    TzbBarItemLinks* L = m_itemLinks;
    if (!L)
        return;
    // Emptied first, so that items scrolled out or past the bottom keep no rectangle from an
    // earlier layout.
    L->EmptyItemRects();
    const bool flat = Flat();
    const bool customizing = IsCustomizing();
    int recent = L->MostRecentItemCount();
    if (recent < 0)
        recent = L->CanVisibleItemCount();
    const bool etendu = m_manager && m_manager->ShowRecentItemsFirst() && zbBarMenusExpanded();
    const QRect c = ClientRect();
    const int bar = GetBarSize();
    const int x0 = bar + (flat ? 1 : 2);
    const int x1 = c.width() - (flat ? 1 : 2);
    // A detachable menu's caption lies above, with the standard frame's top.
    int y = flat ? 1 : (Detachable() ? 0 : 2);
    const bool marque = MarkExists();
    // When measuring, the limit is out of reach and every row is counted; otherwise rows stop at
    // the client bottom, less the expand mark's place.
    const int limite = measure ? (1 << 30) : c.height() - (flat ? 1 : 2) - (marque ? m_textSize : 0);
    int large = 0, compte = 0;
    bool premier = true, rareAvant = false;
    const int debut = std::max(0, m_topIndex);
    const bool flecheHaut = !measure && debut > 0;
    if (flecheHaut)
        y += m_textSize;
    for (int i = debut; i < L->VisibleItemCount(); ++i) {
        TzbBarItemLink* l = L->VisibleItems(i);
        TzbBarItemView* v = VueDuLien(l);
        if (!v)
            continue;
        // A hidden container takes no row but is still counted; without that DownArrowExists would
        // see an item missing and show an arrow for nothing.
        if (EstConteneurCache(l, customizing)) {
            ++compte;
            continue;
        }
        // Only an expanded menu tells rare items from recent ones. Each passage between the two
        // groups is flagged on the view, and adds one pixel in the standard style.
        const bool rare = etendu && l->RecentIndex() >= recent;
        const bool changement = etendu && !premier && rare != rareAvant;
        v->m_nonRecent = rare;
        v->m_changeRecentGroup = changement;
        if (!flat && changement)
            y += 1;
        if (l->BeginGroup() && !premier)
            y += GetBeginGroupSize();
        const int h = v->GetRealHeight();
        if (y + h > limite)
            break;
        l->SetItemRect(QRect(x0, y, std::max(0, x1 - x0), h));
        y += h;
        large = std::max(large, v->GetRealWidth());
        ++compte;
        premier = false;
        rareAvant = rare;
    }
    m_lastVisibleShown = compte;
    if (!measure && DownArrowExists() && compte > 0) {
        // The last shown row gives its place to the down arrow.
        for (int i = debut + compte - 1; i >= debut; --i) {
            TzbBarItemLink* l = L->VisibleItems(i);
            if (!l->ItemRect().isEmpty()) {
                m_downArrowTop = l->ItemRect().top();
                l->SetItemRect(QRect());
                break;
            }
        }
    }
    if (size) {
        // A widest row of 123 without side band gives 127 when flat and 129 otherwise; a menu
        // without rows is 100 wide. One text line is added for an empty menu or for the expand
        // mark.
        int w = large > 0 ? large + bar + (flat ? 4 : 6) : 100;
        int h = y;
        if (y < 3 || marque)
            h += m_textSize;
        h += flat ? 3 : 4;
        h += DetachCaptionAreaSize();
        *size = QSize(w, h);
    }
}

QRect TzbBarSubMenuControl::GetItemRectEx(const TzbBarItemControl* c, bool withBeginGroup) const
{
    QRect r = GetItemRect(c);
    if (r.isEmpty() || !withBeginGroup || !c->ItemLink()->BeginGroup())
        return r;
    return r.adjusted(0, -GetBeginGroupSize(), 0, 0);
}

TzbBarItemControl* TzbBarSubMenuControl::ItemAtPosEx(const QPoint& client) const
{
    if (UpArrowRect().contains(client) || DownArrowRect().contains(client) || (MarkExists() && MarkRect().contains(client)))
        return nullptr;
    return ItemAtPos(client);
}

bool TzbBarSubMenuControl::SetSizeAndCheckBounds()
{
    QSize s;
    const int haut = m_topIndex;
    // Scrolled-out items count in the size too, so the measure starts from the first item and the
    // scroll position is put back afterwards.
    m_topIndex = 0;
    CalcControlsPositions(true, &s);
    m_topIndex = haut;
    const QRect wa = GetWorkArea(m_onShow);
    int L = m_onShow.x(), T = m_onShow.y(), W = s.width(), H = s.height();
    bool retourneH = false, retourneV = false;
    const int waD = RDroite(wa), waB = RBas(wa);
    if (L + W > waD) {
        if (OwnerWidth) {
            // Flips to the other side of the owner when there is more room there. With an area
            // from 0 to 1000, L 900, W 200 and an owner 150 wide, 100 on the right is less than
            // 750 on the left, so L becomes 550 and the menu ends at the owner's left edge.
            if (waD - L < (L - OwnerWidth) - wa.left()) {
                L = L - OwnerWidth - W;
                retourneH = true;
            }
        } else {
            L = waD - W;
        }
    }
    if (L < wa.left()) {
        if (!OwnerWidth)
            L = wa.left();
        else if (XDirection == xdLeft && (L + W) - wa.left() < waD - (L + W + OwnerWidth)) {
            L = L + W + OwnerWidth;
            retourneH = true;
        }
    }
    // The right edge is corrected before the left one, so a menu wider than the area keeps its
    // left side in view.
    if (L + W > waD)
        L = waD - W;
    if (L < wa.left())
        L = wa.left();
    m_flippedH = retourneH;
    if (T + H > waB) {
        // Below an owner the menu flips above it if there is more room, or else is shortened and
        // scrolls. With a bottom at 1000, T 900, H 400 and an owner 30 high, T becomes 470. Beside
        // an owner it only slides up.
        if (OwnerHeight) {
            if (waB - T < (T - OwnerHeight) - wa.top()) {
                T = T - OwnerHeight - H;
                retourneV = true;
            } else {
                H = waB - T;
            }
        } else if (OwnerWidth) {
            T = waB - H;
        } else if (T - H >= wa.top()) {
            T = T - H;
            retourneV = true;
        } else {
            T = waB - H;
        }
    }
    if (T < wa.top()) {
        if (YDirection == ydBottom) {
            // A menu flipped above its owner loses height at the top, so its bottom still touches
            // the owner: T -50 and H 400 in an area starting at 0 become 0 and 350.
            if (retourneV && OwnerHeight) {
                H -= wa.top() - T;
                T = wa.top();
            } else {
                T = wa.top();
                H = std::min(H, wa.height());
            }
        } else if (OwnerHeight && T + H - wa.top() < waB - (T + H + OwnerHeight)) {
            T = T + H + OwnerHeight;
            H = std::min(H, waB - T);
            retourneV = true;
        }
    }
    setGeometry(L, T, W, H);
    m_flippedV = retourneV;
    return retourneH || retourneV;
}

// ---- Life ----

void TzbBarSubMenuControl::CreateControls()
{
    TCustomzbBarWindow::CreateControls();
    if (!m_itemLinks || IsCustomizing())
        return;
    // Containers are gathered before anything is inserted, as the insertions change the list being
    // walked. The second base call below then creates the views with the inserted links present.
    std::vector<std::pair<TzbBarItemLink*, TCustomzbBarContainerItem*>> conteneurs;
    for (int i = 0; i < m_itemLinks->Count(); ++i) {
        TzbBarItemLink* l = m_itemLinks->Items(i);
        if (!l->CanVisible())
            continue;
        // A container being freed inserts nothing: its entries are going.
        if (auto* c = dynamic_cast<TCustomzbBarContainerItem*>(l->Item()); c && c->CanListItems())
            conteneurs.emplace_back(l, c);
    }
    // Goes from the last container to the first, so that entries inserted after one do not move
    // those still to be handled. The inner loop looks at the earlier links: premier holds for the
    // first link to a given container.
    for (auto it = conteneurs.rbegin(); it != conteneurs.rend(); ++it) {
        TzbBarItemLink* l = it->first;
        TCustomzbBarContainerItem* c = it->second;
        bool premier = true;
        for (auto jt = it + 1; jt != conteneurs.rend(); ++jt)
            if (jt->second == c)
                premier = false;
        const int index = m_itemLinks->IndexOf(l);
        c->AddListedItemLinks(m_itemLinks, index + 1, l, premier);
        m_savedItemLinks.push_back({l, index, c->HideWhenRun()});
    }
    TCustomzbBarWindow::CreateControls();
}

void TzbBarSubMenuControl::DestroyControls()
{
    const bool avant = m_destroyingControls;
    // RepaintBar does nothing while this flag is set, so removing links cannot start a rebuild
    // halfway. The former value is put back at the end, which keeps nested calls right.
    m_destroyingControls = true;
    TCustomzbBarWindow::DestroyControls();
    auto sauves = m_savedItemLinks;
    m_savedItemLinks.clear();
    for (auto it = sauves.begin(); it != sauves.end(); ++it) {
        auto* c = it->link && it->link->Item() ? dynamic_cast<TCustomzbBarContainerItem*>(it->link->Item()) : nullptr;
        if (!c || !m_itemLinks)
            continue;
        // The position is looked up again, because the index saved in CreateControls was taken
        // before the entries of earlier containers were inserted.
        const int index = m_itemLinks->IndexOf(it->link);
        if (index >= 0)
            c->DeleteListedItemLinks(m_itemLinks, index + 1);
        c->NeedClearItemList();
    }
    m_destroyingControls = avant;
}

void TzbBarSubMenuControl::Show()
{
    if (m_shown || m_freed)
        return;
    if (OnPopup)
        OnPopup();
    // OnPopup may have closed the menu, in which case nothing must be built.
    if (m_freed)
        return;
    CalcDrawingConsts();
    CreateControls();
    SetIsActive(true);
    if (m_itemLinks) {
        // The recent limit applies only while menus are not expanded; -1 is passed when there is
        // none.
        const bool recent = m_manager && m_manager->ShowRecentItemsFirst() && !zbBarMenusExpanded();
        m_itemLinks->SetRecentItemCount(recent ? m_itemLinks->MostRecentItemCount() : -1);
    }
    m_topIndex = 0;
    // The window gets its final size first, since the layout that follows stops at the client
    // height and decides whether a down arrow is needed.
    SetSizeAndCheckBounds();
    CalcControlsPositions(false);
    m_shown = true;
    // An animating menu shows itself with the first step.
    if (!PrepareAnimation()) {
        show();
        zbBarRaise(this);
    }
    zbBarPlaySound(0);
}

void TzbBarSubMenuControl::Hide()
{
    if (m_freed)
        return;
    Free();
}

void TzbBarSubMenuControl::HideAll()
{
    // With a parent, the base class closes the chain; a menu without one is its top and closes
    // itself.
    if (m_parentBar) {
        TCustomzbBarWindow::HideAll();
        return;
    }
    SetIsActive(false);
    Hide();
}

void TzbBarSubMenuControl::RepaintBar()
{
    if (m_destroying || m_destroyingControls || !m_shown || m_freed)
        return;
    // The picture being unrolled no longer shows the items.
    TerminateAnimation();
    // The link is remembered rather than the view: the views are destroyed and rebuilt below, and
    // the link leads to the new one.
    TzbBarItemLink* garde = IsCustomizing() && m_selectedItem ? m_selectedItem->ItemLink() : nullptr;
    DestroyControls();
    CreateControls();
    if (m_itemLinks) {
        const bool recent = m_manager && m_manager->ShowRecentItemsFirst() && !zbBarMenusExpanded();
        m_itemLinks->SetRecentItemCount(recent ? m_itemLinks->MostRecentItemCount() : -1);
    }
    SetSizeAndCheckBounds();
    CalcControlsPositions(false);
    // After items have gone, the menu may be scrolled further than needed. It scrolls back one
    // item at a time while all the rest fits; if going from 3 to 2 brings the down arrow, 3 is
    // restored and the loop ends.
    while (UpArrowExists() && !DownArrowExists()) {
        const int avant = m_topIndex;
        m_topIndex = avant - 1;
        CalcControlsPositions(false);
        if (DownArrowExists()) {
            m_topIndex = avant;
            CalcControlsPositions(false);
            break;
        }
    }
    if (garde && garde->Control())
        SetKeySelectedItem(garde->Control());
    update();
}

} // namespace toolbar
