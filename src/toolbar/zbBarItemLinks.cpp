/*
 * Holds the links of one bar, sub-menu or popup menu and works out which of them are shown.
 * Changes to the collection end in Update, which rebuilds three nested lists (available, may be
 * shown, shown) and then notifies the owner through OnChange. A separate list keeps the links in
 * order of recent use and decides which ones stay when rarely used commands are hidden. Keyboard
 * search and navigation read the derived lists, so they are as current as the last
 * RefreshVisibilityLists.
 */
#include "toolbar/zbBarItemLinks.h"

#include <algorithm>

#include <QString>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarControl.h"
#include "toolbar/zbBarItemControl.h"
#include "toolbar/zbBarListe.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPopupMenu.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

namespace {

// Drop-down menus may hold the button that opens them: the shortcut walk stops at this depth.
thread_local int g_profondeurRaccourci = 0;

} // namespace

// ============================================================================
// TzbBarItemLinks
// ============================================================================

TzbBarItemLinks::TzbBarItemLinks(TzbBarManager* manager, TzbBar* bar) : m_manager(manager), m_bar(bar) {}

// m_bar stays null here, which later makes CreateBarControl ask the factory for a sub-menu window
// and CanUseRecentItems look at the owner.
TzbBarItemLinks::TzbBarItemLinks(TzbBarManager* manager, TComponent* owner, bool designTime)
    : m_manager(manager), m_owner(owner), m_designTime(designTime)
{
}

TzbBarItemLinks::~TzbBarItemLinks()
{
    // Set first, so that an Update reached while the links are being deleted returns at once and
    // OnChange is not called on a dying collection.
    m_destroying = true;
    // The window goes before the links, because DestroyControl is called through links that must
    // still exist.
    FreeBarControl();
    // The loop ends because a link's destructor takes the link out of m_links; nothing is popped
    // here.
    while (!m_links.empty())
        delete m_links.back();
}

int TzbBarItemLinks::Pos(const std::vector<TzbBarItemLink*>& v, const TzbBarItemLink* l)
{
    return zbBarIndexOf(v, l);
}

TzbBarItemLink* TzbBarItemLinks::Add()
{
    // The link's constructor appends it to m_links, so pushing it here as well would enter it
    // twice.
    auto* l = new TzbBarItemLink(this);
    Update();
    return l;
}

TzbBarItemLink* TzbBarItemLinks::Items(int index) const
{
    return At(m_links, index);
}

int TzbBarItemLinks::IndexOf(const TzbBarItemLink* link) const
{
    return Pos(m_links, link);
}

void TzbBarItemLinks::Move(int curIndex, int newIndex)
{
    if (curIndex != newIndex && zbBarMoveElement(m_links, curIndex, newIndex))
        Update();
}

void TzbBarItemLinks::Clear()
{
    // The former flag is put back rather than set to false, so a Clear inside a larger batch does
    // not end that batch early.
    bool avant = m_updating;
    m_updating = true;
    while (!m_links.empty())
        delete m_links.back();
    m_updating = avant;
    Update();
}

void TzbBarItemLinks::MoveInRecent(TzbBarItemLink* link, int newIndex)
{
    auto it = std::find(m_recentItems.begin(), m_recentItems.end(), link);
    if (it == m_recentItems.end())
        return;
    // newIndex is the position after removal, clamped to the shortened list. With A B C D, moving
    // A to 2 gives B C A D. The visible lists are not rebuilt here.
    m_recentItems.erase(it);
    newIndex = std::clamp(newIndex, 0, static_cast<int>(m_recentItems.size()));
    m_recentItems.insert(m_recentItems.begin() + newIndex, link);
}

void TzbBarItemLinks::Assign(const TzbBarItemLinks& source)
{
    // Assigning to itself would delete the links about to be copied.
    if (&source == this)
        return;
    // The destructor does the closing work, so the flags are restored and the lists rebuilt even
    // if copying a link throws. The loaded visibility is applied last, once m_updating has its
    // former value.
    struct Fin {
        TzbBarItemLinks& c;
        bool avant;
        ~Fin()
        {
            c.m_assigning = false;
            c.m_updating = avant;
            c.Update();
            for (int i = c.Count() - 1; i >= 0; --i)
                if (TzbBarItemLink* l = c.Items(i))
                    l->SetVisible(l->m_loadedVisible);
        }
    } fin{*this, m_updating};
    m_assigning = true;
    m_updating = true;
    while (!m_links.empty())
        delete m_links.back();
    for (TzbBarItemLink* src : source.m_links)
        Add()->Assign(*src);
}

void TzbBarItemLinks::FreeBarControl()
{
    TCustomzbBarControl* w = m_barControl;
    if (!w)
        return;
    // Cleared before the controls are destroyed, so a nested call finds no window and returns. The
    // local pointer still serves to free it, unless the window is already on its way out.
    m_barControl = nullptr;
    for (TzbBarItemLink* l : m_links)
        l->DestroyControl();
    if (!w->IsDestroying()) {
        w->Free();
    }
}

int TzbBarItemLinks::RealVisibleItemCount() const
{
    if (!m_bar || !m_barControl)
        return VisibleItemCount();
    QRect client = m_barControl->ClientRect();
    int n = 0;
    // Counting stops at the first link that is not laid out or not wholly inside the window, so
    // the result is the length of a leading run. With a client 100 wide and links 40 wide side by
    // side, the third is cut off and the result is 2.
    for (TzbBarItemLink* l : m_visibleItems) {
        const QRect& r = l->ItemRect();
        if (r.isEmpty() || !client.contains(r))
            break;
        ++n;
    }
    return n;
}

void TzbBarItemLinks::SetRecentItemCount(int count)
{
    // One former value is kept: a second call before RestoreRecentItemCount replaces it. A count
    // of -1 means no limit.
    m_prevRecentItemCount = m_recentItemCount;
    m_recentItemCount = CanUseRecentItems() ? count : -1;
    RefreshVisibilityLists();
}

void TzbBarItemLinks::RestoreRecentItemCount()
{
    m_recentItemCount = m_prevRecentItemCount;
    RefreshVisibilityLists();
}

int TzbBarItemLinks::MostRecentItemCount() const
{
    if (!CanUseRecentItems())
        return -1;
    int n = CanVisibleItemCount();
    int mini = 0, maxi = 0;
    for (int i = 0; i < n; ++i) {
        int u = m_canVisible[static_cast<size_t>(i)]->m_useCount;
        if (i == 0 || u < mini)
            mini = u;
        if (i == 0 || u > maxi)
            maxi = u;
    }
    int pourcents = m_manager ? m_manager->MostRecentItemsPercents() : 95;
    // The threshold lies a share of the way from the lowest to the highest use count. With counts
    // from 0 to 20 and 95 percent it is 0 + 20 * 5 / 100 = 1.
    int seuil = mini + zbBarMulDiv(maxi - mini, 100 - pourcents, 100);
    int resultat = 0;
    // Searching from the end finds the last recent link that reaches the threshold, and less used
    // links before it are kept too. With a threshold of 1 and recent counts 20, 0, 3, 0, the
    // result is 3.
    for (int p = std::min(n, static_cast<int>(m_recentItems.size())) - 1; p >= 0; --p)
        if (m_recentItems[static_cast<size_t>(p)]->m_useCount >= seuil) {
            resultat = p + 1;
            break;
        }
    // Showing all of them is reported as -1, the value for no limit; an empty menu gives -1 as
    // well.
    return resultat == n ? -1 : resultat;
}

bool TzbBarItemLinks::CanUseRecentItems() const
{
    if (!m_manager || m_manager->Style() == bmsStandard)
        return false;
    if (m_bar || dynamic_cast<TzbBarPopupMenu*>(m_owner) || !dynamic_cast<TCustomzbBarSubItem*>(m_owner))
        return m_useRecentItems;
    // A sub-menu asks the bar or popup menu its menus were opened from.
    TCustomzbBarControl* w = m_barControl;
    if (!w)
        return m_useRecentItems;
    // Climbs to the outermost window, whose collection decides for the whole chain of open menus.
    while (w->ParentBar())
        w = w->ParentBar();
    TzbBarItemLinks* haut = w->ItemLinks();
    return haut ? haut->m_useRecentItems : m_useRecentItems;
}

void TzbBarItemLinks::RefreshVisibilityLists()
{
    m_available.clear();
    m_canVisible.clear();
    m_visibleItems.clear();
    for (TzbBarItemLink* l : m_links) {
        if (!l->m_item || !l->m_item->ActuallyVisible())
            continue;
        m_available.push_back(l);
        if (!l->m_visible)
            continue;
        m_canVisible.push_back(l);
        if (m_recentItemCount == -1)
            m_visibleItems.push_back(l);
    }
    // With -1 the visible list was already filled above; with 0 it stays empty.
    if (m_recentItemCount < 1)
        return;
    for (TzbBarItemLink* l : m_recentItems) {
        if (static_cast<int>(m_visibleItems.size()) >= m_recentItemCount)
            break;
        if (Pos(m_canVisible, l) >= 0)
            m_visibleItems.push_back(l);
    }
    // The links were picked in order of recent use and must go back to collection order. If the
    // recent order is D, A, C and the limit is 2, the menu shows A, then D.
    std::sort(m_visibleItems.begin(), m_visibleItems.end(),
              [this](TzbBarItemLink* a, TzbBarItemLink* b) { return Pos(m_canVisible, a) < Pos(m_canVisible, b); });
}

void TzbBarItemLinks::EmptyItemRects()
{
    for (TzbBarItemLink* l : m_links)
        l->m_itemRect = QRect();
}

void TzbBarItemLinks::Loaded(bool applyVisible)
{
    for (int i = Count() - 1; i >= 0; --i)
        if (m_links[static_cast<size_t>(i)]->m_item)
            m_links[static_cast<size_t>(i)]->CheckMostRecentlyUsed();
    if (applyVisible)
        for (int i = Count() - 1; i >= 0; --i) {
            TzbBarItemLink* l = m_links[static_cast<size_t>(i)];
            l->SetVisible(l->m_loadedVisible);
        }
    // Saved positions are restored in ascending order, so the links meant for lower positions are
    // placed before the next one is inserted. Resetting the saved index to -1 keeps a later Loaded
    // from applying it again.
    for (int i = 0; i < Count(); ++i)
        for (TzbBarItemLink* l : std::vector<TzbBarItemLink*>(m_links))
            if (l->m_loadedRecentIndex == i) {
                l->m_useCount = l->m_loadedUseCount;
                l->SetRecentIndex(i);
                l->m_loadedRecentIndex = -1;
            }
    RefreshVisibilityLists();
}

void TzbBarItemLinks::CheckVisibleIntegrity()
{
    int p = -1;
    for (int i = 0; i < static_cast<int>(m_recentItems.size()); ++i)
        if (!m_recentItems[static_cast<size_t>(i)]->CanVisible()) {
            p = i;
            break;
        }
    if (p < 0)
        return;
    // p marks the first link that cannot be shown; later ones that can are moved in front of it,
    // keeping their order. With x and y not showable, A x B y C becomes A B x y C, then A B C x y.
    for (int i = p + 1; i < static_cast<int>(m_recentItems.size()); ++i) {
        TzbBarItemLink* l = m_recentItems[static_cast<size_t>(i)];
        if (l->CanVisible())
            MoveInRecent(l, p++);
    }
    RefreshVisibilityLists();
}

void TzbBarItemLinks::AssignUsageData(const TzbBarItemLinks& source)
{
    // Links are paired by position and surplus ones on either side are left alone. The
    // most-recently-used flag is copied, not the use counts.
    int n = std::min(Count(), source.Count());
    for (int i = 0; i < n; ++i)
        m_links[static_cast<size_t>(i)]->m_mostRecentlyUsed = source.m_links[static_cast<size_t>(i)]->m_mostRecentlyUsed;
    Loaded(false);
    CheckVisibleIntegrity();
}

void TzbBarItemLinks::InitiateActions()
{
    for (TzbBarItemLink* l : m_links)
        l->InitiateAction();
}

bool TzbBarItemLinks::IsShortCut(TShortCut shortCut)
{
    // Zero stands for no shortcut and must not match items that have none.
    if (shortCut == 0 || g_profondeurRaccourci > 16)
        return false;
    struct Profondeur {
        Profondeur() { ++g_profondeurRaccourci; }
        ~Profondeur() { --g_profondeurRaccourci; }
    } profondeur;
    // Actions refresh their items first, so the enabled state and shortcut tested below are up to
    // date.
    InitiateActions();
    // A click may change the collection: walk a copy and skip links that went away.
    auto liens = m_available;
    for (TzbBarItemLink* l : liens) {
        if (Pos(m_links, l) < 0)
            continue;
        TzbBarItem* item = l->Item();
        if (!item || !item->GetEnabled())
            continue;
        // A sub-item is judged by its own search alone; its shortcut is not compared here.
        if (auto* sub = dynamic_cast<TCustomzbBarSubItem*>(item)) {
            if (sub->IsShortCut(shortCut))
                return true;
            continue;
        }
        if (item->CanClicked() && item->ShortCut() == shortCut) {
            item->Click();
            return true;
        }
        if (auto* b = dynamic_cast<TzbBarButton*>(item))
            if (b->ButtonStyle() == bsDropDown && b->DropDownMenu() && b->DropDownMenu()->IsShortCut(shortCut))
                return true;
    }
    return false;
}

TzbBarItemLink* TzbBarItemLinks::FindItemWithAccel(uint16_t key, TShiftState shift, TzbBarItemLink* current) const
{
    shift.Exclude(ssAlt);
    auto convient = [&](TzbBarItemLink* l) { return l->Item() && l->Item()->HasAccel(l) && l->IsAccel(key, shift); };
    if (m_barControl && m_barControl->IsToolbar()) {
        TzbBarItemLink* debut = current ? Next(current) : First();
        TzbBarItemLink* l = debut;
        while (l) {
            if (convient(l))
                return l;
            l = Next(l);
            // Next wraps around, so coming back to the starting link means every candidate was
            // tried.
            if (l == debut)
                break;
        }
        return nullptr;
    }
    int n = CanVisibleItemCount();
    if (n == 0)
        return nullptr;
    int debut = current ? CanVisibleIndexOf(current) : 0;
    if (debut < 0)
        debut = 0;
    int i = debut;
    // The search begins after the current link and tests that link last. From index 2 of 4 the
    // order is 3, 0, 1, 2.
    do {
        i = (i + 1) % n;
        TzbBarItemLink* l = m_canVisible[static_cast<size_t>(i)];
        if (convient(l))
            return l;
    } while (i != debut);
    return nullptr;
}

std::vector<TzbBarItemLink*> TzbBarItemLinks::Selectable() const
{
    std::vector<TzbBarItemLink*> r;
    // Links cut off by the edge of a bar cannot be selected from the keyboard.
    int n = std::min(RealVisibleItemCount(), VisibleItemCount());
    for (int i = 0; i < n; ++i) {
        TzbBarItemLink* l = m_visibleItems[static_cast<size_t>(i)];
        if (l->Control() && l->Control()->CanSelect())
            r.push_back(l);
    }
    return r;
}

TzbBarItemLink* TzbBarItemLinks::First() const
{
    auto s = Selectable();
    return s.empty() ? nullptr : s.front();
}

TzbBarItemLink* TzbBarItemLinks::Last() const
{
    auto s = Selectable();
    return s.empty() ? nullptr : s.back();
}

TzbBarItemLink* TzbBarItemLinks::Voisin(TzbBarItemLink* link, bool arriere) const
{
    auto s = Selectable();
    if (arriere)
        std::reverse(s.begin(), s.end());
    if (s.empty())
        return nullptr;
    const int vi = link ? VisibleIndexOf(link) : -1;
    if (vi < 0)
        return s.front();
    // Visible positions are compared, so link itself need not be selectable. With selectable links
    // at 0, 2 and 5, going forward from 3 gives 5.
    for (TzbBarItemLink* l : s)
        if (arriere ? VisibleIndexOf(l) < vi : VisibleIndexOf(l) > vi)
            return l;
    // Nothing lies further on, so the search wraps to the first candidate in the walking
    // direction: forward from 5 gives 0.
    for (TzbBarItemLink* l : s)
        if (l != link)
            return l;
    return nullptr;
}

TzbBarItemLink* TzbBarItemLinks::Next(TzbBarItemLink* link) const
{
    return Voisin(link, false);
}

TzbBarItemLink* TzbBarItemLinks::Prev(TzbBarItemLink* link) const
{
    return Voisin(link, true);
}

bool TzbBarItemLinks::HasItem(const TzbBarItem* item) const
{
    return std::any_of(m_links.begin(), m_links.end(), [item](const TzbBarItemLink* l) { return l->HasItem(item); });
}

TCustomzbBarControl* TzbBarItemLinks::CreateBarControl()
{
    if (m_barControl)
        return m_barControl;
    TzbBarWindowFactory* f = zbBarWindowFactory();
    if (!f || !m_manager)
        return nullptr;
    TCustomzbBarControl* w = m_bar ? f->CreateBarControl(*m_manager, *m_bar) : f->CreateSubMenuControl(*m_manager, *this);
    // Remembered so that a second call returns the same window.
    m_barControl = w;
    return w;
}

void TzbBarItemLinks::Update()
{
    // A suppressed call is not recorded, so code that sets m_updating has to call Update itself
    // after restoring it.
    if (m_updating || m_destroying)
        return;
    if (m_designTime && m_manager)
        m_manager->DesignerModified();
    // The lists are rebuilt before OnChange, so listeners read the new state.
    RefreshVisibilityLists();
    if (OnChange)
        OnChange();
}

} // namespace toolbar
