/*
 * Places an item in a collection of links and keeps that placement in step with the item, its
 * control and the recent-use order. A link enters the collection's lists when constructed and
 * leaves them when destroyed. The user's own caption, glyph, paint style and width count only
 * while their flag is in m_userDefine; otherwise the item's value or a default is read. Most
 * setters store the value, tell the control if there is one, then report through ItemLinkChanged.
 * Changes of visibility or recent position also refresh the collection's visibility lists, on
 * which the index queries depend.
 */
#include "toolbar/zbBarItemLinks.h"

#include <algorithm>

#include <QString>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarControl.h"
#include "toolbar/zbBarItemControl.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPopupMenu.h"
#include "toolbar/zbBarPropriete.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

namespace {

bool ManagerLoading(const TzbBarManager* m)
{
    return m && m->IsLoading();
}

bool ManagerDestroying(const TzbBarManager* m)
{
    return m && m->IsDestroying();
}

// Lowercasing can turn one character into several code points; only the first is kept.
char32_t Minuscule(char32_t c)
{
    QString s = QString::fromUcs4(&c, 1).toLower();
    auto u = s.toUcs4();
    return u.isEmpty() ? c : u.front();
}
} // namespace

// ============================================================================
// TzbBarItemLink
// ============================================================================

TzbBarItemLink::TzbBarItemLink(TzbBarItemLinks* collection) : m_collection(collection)
{
    // The link joins the end of both the display and the recent order before OnItemLinkAdd runs,
    // so the handler finds it in the collection but still without an item.
    TzbBarManager* m = collection->BarManager();
    m_useCount = m ? m->MostRecentlyUsedUseCount() : 0;
    collection->m_links.push_back(this);
    collection->m_recentItems.push_back(this);
    if (m && !m->IsLoading() && m->OnItemLinkAdd)
        m->OnItemLinkAdd(m, this);
}

TzbBarItemLink::~TzbBarItemLink()
{
    TzbBarItemLinks* c = m_collection;
    TzbBarManager* m = c->BarManager();
    // A manager being destroyed gets no delete event and no group start is moved; the lists and
    // pointers below are cleaned up all the same.
    const bool managerGoes = ManagerDestroying(m);
    if (!managerGoes && m && m->OnItemLinkDelete)
        m->OnItemLinkDelete(m, this);

    // A group start of a dragged link moves to the next link, and a new first
    // link loses its separator.
    TzbBarItemLink* suivant = nullptr;
    if (!managerGoes && m && m->DraggingItemLink() == this) {
        int i = CanVisibleIndex();
        int n = c->CanVisibleItemCount();
        if (i >= 0 && i < n - 1) {
            TzbBarItemLink* N = c->CanVisibleItems(i + 1);
            if ((i == 0 && N->BeginGroup()) || (BeginGroup() && !N->BeginGroup()))
                suivant = N;
        }
    }
    if (m && m->DraggingItemLink() == this)
        m->SetDraggingItemLink(nullptr);

    // The window and the manager may both hold this control as selected. They must let go of it
    // before it is deleted, or they would keep a dangling pointer.
    if (m_control) {
        TCustomzbBarControl* w = c->BarControl();
        if (w && w->SelectedControl() == m_control) {
            if (m)
                m->ClearSelectedItem();
            w->SetSelectedControl(nullptr);
        } else if (m && m->SelectedItem() == m_control) {
            m->ClearSelectedItem();
        }
        DestroyControl();
    }

    if (m_item)
        m_item->RemoveLink(this);
    m_userGlyph.OnChange = nullptr;
    auto oter = [this](std::vector<TzbBarItemLink*>& v) { v.erase(std::remove(v.begin(), v.end(), this), v.end()); };
    oter(c->m_recentItems);
    oter(c->m_links);
    oter(c->m_available);
    oter(c->m_canVisible);
    oter(c->m_visibleItems);
    // Links of this collection that refer to this one as their original would otherwise point to
    // freed memory.
    for (TzbBarItemLink* l : c->m_links)
        if (l->m_originalItemLink == this)
            l->m_originalItemLink = nullptr;

    // Flipped only now that this link is out of the lists, so the neighbour's control and the
    // manager's event see the collection without it.
    if (suivant)
        suivant->SetBeginGroup(!suivant->m_beginGroup);

    // A collection that is itself being destroyed needs neither an update nor a repaint.
    if (!c->m_destroying) {
        c->Update();
        TCustomzbBarControl* w = c->BarControl();
        if (w && w->HandleAllocated() && !w->IsDestroying())
            w->RepaintBar();
    }
}

// Tells whether a separator is due before the link as it is shown now. A link not in the visible
// list gives its stored flag, and the first visible one never has a separator, whatever its flag
// says.
bool TzbBarItemLink::BeginGroup() const
{
    int vi = VisibleIndex();
    if (vi < 0)
        return m_beginGroup;
    if (vi == 0)
        return false;
    if (m_beginGroup)
        return true;
    // A group start carried by a link hidden by the recent-items restriction moves here.
    const TzbBarItemLink* precedent = m_collection->VisibleItems(vi - 1);
    int debut = precedent->Index();
    int fin = Index();
    // With links 0 and 2 visible and link 1 held back with its flag set, debut is 0 and fin is 2,
    // so link 1 lies between them and link 2 starts the group. The recursive call ends at once,
    // since a link that is not visible returns its stored flag.
    for (TzbBarItemLink* l : m_collection->m_available) {
        int k = l->Index();
        if (k > debut && k < fin && l->BeginGroup())
            return true;
    }
    return false;
}

void TzbBarItemLink::SetBeginGroup(bool value)
{
    if (!zbBarChanger(m_beginGroup, value))
        return;
    if (m_control)
        m_control->BeginGroupChanged();
    ItemLinkChanged();
}

void TzbBarItemLink::SetItem(TzbBarItem* value)
{
    if (value == m_item)
        return;
    if (m_item)
        m_item->RemoveLink(this);
    // Cleared before the delete below so that the destructor does not remove the link from the old
    // item a second time.
    m_item = nullptr;
    // Giving a link no item deletes it; the caller must not touch the link afterwards.
    if (!value) {
        delete this;
        return;
    }
    if (auto* sub = dynamic_cast<TCustomzbBarSubItem*>(m_collection->Owner()))
        if (!sub->CanContainItem(value)) {
            // On refusal the link has already left its old item and stays in the collection
            // without one, so the lists are refreshed before the exception leaves.
            m_collection->RefreshVisibilityLists();
            throw EzbBarError(res::SousMenuRecursif);
        }
    m_item = value;
    value->AddLink(this);
    m_collection->RefreshVisibilityLists();
    if (TComponent* owner = m_collection->Owner())
        if (!owner->IsLoading())
            CheckMostRecentlyUsed();
    ItemLinkChanged();
}

void TzbBarItemLink::InitiateAction()
{
    if (m_item && m_item->ActionLink())
        m_item->ActionLink()->Update();
}

void TzbBarItemLink::SetMostRecentlyUsed(bool value)
{
    if (!zbBarChanger(m_mostRecentlyUsed, value))
        return;
    CheckMostRecentlyUsed();
    if (TCustomzbBarControl* w = BarControl())
        w->RepaintBar();
    ItemLinkChanged();
}

void TzbBarItemLink::SetUserCaption(const std::string& value)
{
    // Text equal to the item's caption is still recorded when the flag was not set: it pins the
    // caption, and later changes of the item's caption no longer show on this link.
    if (m_userCaption == value && m_userDefine.Contains(udCaption))
        return;
    m_userCaption = value;
    m_userDefine.Include(udCaption);
    if (m_control)
        m_control->CaptionChanged();
    ItemLinkChanged();
}

void TzbBarItemLink::SetUserGlyph(const QImage& value)
{
    m_userGlyph.Assign(value);
    m_userDefine.Include(udGlyph);
    if (m_control)
        m_control->GlyphChanged();
    ItemLinkChanged();
}

void TzbBarItemLink::SetUserPaintStyle(TzbBarPaintStyle value)
{
    // The comparison is with the style in effect, so choosing what the item already gives is not
    // recorded as the user's choice and the link goes on following the item.
    if (value == PaintStyle())
        return;
    m_userPaintStyle = value;
    m_userDefine.Include(udPaintStyle);
    if (auto* b = dynamic_cast<TzbBarButtonControl*>(m_control))
        b->PaintStyleChanged();
    ItemLinkChanged();
}

void TzbBarItemLink::SetUserWidth(int value)
{
    CheckEditWidth(value);
    // Width() reads 0 while no user width is set, so passing 0 then changes nothing.
    if (value == Width())
        return;
    m_userWidth = value;
    m_userDefine.Include(udWidth);
    if (m_control)
        m_control->WidthChanged();
    ItemLinkChanged();
}

void TzbBarItemLink::SetUserDefine(TzbBarUserDefines value)
{
    if (!zbBarChanger(m_userDefine, value))
        return;
    // A value whose flag is gone is reset too, so that setting the flag again later cannot bring
    // the old value back.
    if (!value.Contains(udCaption))
        m_userCaption.clear();
    if (!value.Contains(udGlyph) && !m_userGlyph.Empty())
        m_userGlyph.Clear();
    if (!value.Contains(udPaintStyle))
        m_userPaintStyle = psStandard;
    if (!value.Contains(udWidth))
        m_userWidth = 0;
    if (m_control) {
        m_control->CaptionChanged();
        m_control->GlyphChanged();
    }
    ItemLinkChanged();
}

void TzbBarItemLink::SetVisible(bool value)
{
    TzbBarManager* m = BarManager();
    // While the manager loads or the collection is being assigned, the value is only parked in
    // m_loadedVisible; lists, recent order and controls stay untouched.
    if (ManagerLoading(m) || m_collection->m_assigning) {
        m_loadedVisible = value;
        return;
    }
    if (!zbBarChanger(m_visible, value))
        return;
    m_loadedVisible = value;
    // Must precede the calls below, which read or change positions in these lists.
    m_collection->RefreshVisibilityLists();
    if (value) {
        BringToTopInRecentList(false);
        if (m_collection->BarControl()) {
            CreateControl();
            if (m_control)
                m_control->VisibleChanged();
        }
    } else {
        SendToBottomInRecentList();
        if (m_control) {
            // The control is told while it still exists, since its repaint request reaches the
            // window through it; only then is it destroyed.
            m_control->VisibleChanged();
            DestroyControl();
        }
    }
    ItemLinkChanged();
}

std::string TzbBarItemLink::Caption() const
{
    if (m_userDefine.Contains(udCaption) || !m_item)
        return m_userCaption;
    return m_item->Caption();
}

const TzbBitmap& TzbBarItemLink::Glyph() const
{
    if (m_userDefine.Contains(udGlyph) || !m_item)
        return m_userGlyph;
    return m_item->Glyph();
}

TzbBarPaintStyle TzbBarItemLink::PaintStyle() const
{
    if (m_userDefine.Contains(udPaintStyle) || !m_item)
        return m_userPaintStyle;
    if (auto* b = dynamic_cast<const TzbBarButton*>(m_item))
        return b->PaintStyle();
    return psStandard;
}

int TzbBarItemLink::Width() const
{
    if (m_userDefine.Contains(udWidth))
        return m_userWidth;
    // Edit items (the windows' side) give their own width through a user width of 0 here.
    return 0;
}

int TzbBarItemLink::Index() const
{
    return m_collection->IndexOf(this);
}

int TzbBarItemLink::AvailableIndex() const
{
    return m_collection->AvailableIndexOf(this);
}

int TzbBarItemLink::CanVisibleIndex() const
{
    return m_collection->CanVisibleIndexOf(this);
}

int TzbBarItemLink::VisibleIndex() const
{
    return m_collection->VisibleIndexOf(this);
}

int TzbBarItemLink::RecentIndex() const
{
    return m_collection->RecentIndexOf(this);
}

TCustomzbBarControl* TzbBarItemLink::BarControl() const
{
    return m_collection->BarControl();
}

TzbBarManager* TzbBarItemLink::BarManager() const
{
    return m_collection->BarManager();
}

bool TzbBarItemLink::CanVisible() const
{
    return m_item && m_item->ActuallyVisible() && m_visible;
}

// Searches nested sub-menus as well: a link to a sub-menu counts as having each item found at any
// depth below it.
bool TzbBarItemLink::HasItem(const TzbBarItem* item) const
{
    if (!m_item || !item)
        return false;
    if (m_item == item)
        return true;
    if (auto* sub = dynamic_cast<const TCustomzbBarSubItem*>(m_item))
        return sub->ItemLinks()->HasItem(item);
    return false;
}

// Tells whether a key press matches the accelerator in the caption shown, the user's own caption
// included.
bool TzbBarItemLink::IsAccel(uint16_t key, TShiftState shift) const
{
    char32_t accel = GetAccelOf(Caption());
    if (!accel)
        return false;
    // If lowercasing alters the accelerator, as with F and f, Shift is ignored, so the key works
    // with or without it.
    char32_t bas = Minuscule(accel);
    if (bas != accel)
        shift.Exclude(ssShift);
    // Digits are compared by character code and accept no modifier; other characters go through
    // the keyboard layout, which gives both the key and the modifiers it needs.
    if (bas >= U'0' && bas <= U'9')
        return key == static_cast<uint16_t>(bas) && shift.Empty();
    uint16_t code = 0;
    TShiftState etat;
    if (!VkKeyScan(bas, code, etat))
        return false;
    return key == code && shift == etat;
}

void TzbBarItemLink::CreateControl()
{
    // Calling this twice is harmless, and without an item or a window nothing is created.
    if (m_control || !m_item || !m_collection->BarControl())
        return;
    // The kind is looked up by the item's run-time class. If none is registered m_control stays
    // null, so callers test it even after this call.
    const TzbBarItemKind* kind = zbBarFindItemKind(typeid(*m_item));
    if (kind && kind->createControl)
        m_control = kind->createControl(this);
}

void TzbBarItemLink::DestroyControl()
{
    TzbBarItemControl* c = m_control;
    // Cleared first, so that code reached from the control's destructor finds no control on the
    // link.
    m_control = nullptr;
    delete c;
}

void TzbBarItemLink::ItemLinkChanged()
{
    TzbBarManager* m = BarManager();
    if (!m)
        return;
    TCustomzbBarControl* w = BarControl();
    // The form counts as modified only when the change comes while its window is being customized;
    // the event goes out in either case, except during loading.
    if (w && w->IsCustomizing())
        m->DesignerModified();
    if (!m->IsLoading() && m->OnItemLinkChange)
        m->OnItemLinkChange(m, this);
}

void TzbBarItemLink::Synchronize(TzbBarItemLink* link)
{
    if (!link)
        return;
    // Takes over the other link's use count and recent position; the position is clamped if this
    // collection is shorter.
    m_useCount = link->m_useCount;
    SetRecentIndex(link->RecentIndex());
}

void TzbBarItemLink::SetRecentIndex(int newIndex)
{
    auto& r = m_collection->m_recentItems;
    if (r.empty())
        return;
    int last = static_cast<int>(r.size()) - 1;
    // Out-of-range positions are clamped: with 5 links, 9 becomes 4 and -1 becomes 0.
    if (newIndex > last)
        newIndex = last;
    if (newIndex < 0)
        newIndex = 0;
    m_collection->MoveInRecent(this, newIndex);
    m_collection->RefreshVisibilityLists();
}

void TzbBarItemLink::InternalBringToTopInRecentList(bool incUseCount)
{
    SetRecentIndex(0);
    if (incUseCount)
        ++m_useCount;
}

void TzbBarItemLink::BringToTopInRecentList(bool incUseCount)
{
    if (!CanVisible())
        return;
    // Read before the move, because moving the link refreshes the visibility lists. A docked
    // toolbar needs a rebuild only if the link was not showing before.
    bool etaitVisible = VisibleIndex() >= 0;
    InternalBringToTopInRecentList(incUseCount);
    TzbBarManager* m = BarManager();
    TCustomzbBarControl* w = BarControl();
    if (w && w->IsToolbar() && w->DockingStyle() != dsNone && !etaitVisible && m && m->Style() != bmsStandard)
        w->PostRebuild();
    // A command used in a sub-menu also bumps the sub-menu's entry in its parent menu.
    TzbBarItem* parent = dynamic_cast<TCustomzbBarSubItem*>(m_collection->Owner());
    if (!parent)
        if (auto* popup = dynamic_cast<TzbBarPopupMenu*>(m_collection->Owner()))
            parent = popup->DropDownButton();
    // The call climbs one level at a time: a command in a sub-menu raises that sub-menu's entry,
    // then the entry of the menu holding it. It stops where the owner is no sub-menu or
    // dropped-down popup, or where no link of the parent item is active.
    if (parent)
        if (TzbBarItemLink* cur = parent->CurItemLink())
            cur->RealItemLink()->BringToTopInRecentList(incUseCount);
}

void TzbBarItemLink::SendToBottomInRecentList()
{
    bool etaitVisible = VisibleIndex() >= 0;
    SetRecentIndex(static_cast<int>(m_collection->m_recentItems.size()) - 1);
    TzbBarManager* m = BarManager();
    TCustomzbBarControl* w = BarControl();
    if (w && w->IsToolbar() && etaitVisible && m && m->Style() != bmsStandard)
        w->PostRebuild();
}

// Puts count and position in line with m_mostRecentlyUsed: the manager's threshold count and the
// front of the recent list, or zero and the end. The internal call is used so that a link that
// cannot show is moved too and parent menus are not affected.
void TzbBarItemLink::CheckMostRecentlyUsed()
{
    TzbBarManager* m = BarManager();
    if (m_mostRecentlyUsed) {
        m_useCount = m ? m->MostRecentlyUsedUseCount() : 0;
        InternalBringToTopInRecentList(false);
    } else {
        m_useCount = 0;
        SetRecentIndex(static_cast<int>(m_collection->m_recentItems.size()) - 1);
    }
}

void TzbBarItemLink::Assign(const TzbBarItemLink& source)
{
    m_data = source.m_data;
    m_userCaption = source.m_userCaption;
    m_userGlyph.Assign(source.m_userGlyph);
    m_userPaintStyle = source.m_userPaintStyle;
    m_userWidth = source.m_userWidth;
    TzbBarItem* item = source.m_item;
    // While a form is being reset, the source's item is replaced by the component of the same name
    // in that form; the result is null if there is none or it is no bar item.
    if (TCustomForm* form = zbBarResettingForm(); form && item)
        item = dynamic_cast<TzbBarItem*>(form->FindComponent(item->Name()));
    m_userDefine = source.m_userDefine;
    if (item) {
        SetItem(item);
    } else if (m_item) {
        // SetItem(nullptr) would delete this link, so the item is detached by hand and the link
        // survives empty.
        m_item->RemoveLink(this);
        m_item = nullptr;
    }
    m_userDefine = source.m_userDefine;
    // The group start is copied as displayed, so one that the source shows on behalf of a
    // held-back link becomes this link's own flag.
    SetBeginGroup(source.BeginGroup());
    SetVisible(source.m_visible);
}

} // namespace toolbar
