/*
 * Keeps the registry of a frame's items, bars, groups, popup menus and dock sites, and carries
 * changes of state from the manager to them. Construction ties the manager to one form and
 * registers it; loading then applies the designed values, an optional stored layout and the
 * category visibilities, in that order. Bulk changes run under the update lock, which holds back
 * bars and dock sites and refreshes them when it is released. Design changes pass through
 * DesignerModified, which ignores those made while loading or being destroyed. The Do methods are
 * the points where the program's event handlers are called. The first part is plain arithmetic for
 * sizes and colours that needs no manager.
 */
#include "toolbar/zbBarManager.h"

#include <algorithm>
#include <cstdlib>

#include <QApplication>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarControl.h"
#include "toolbar/zbBarGroup.h"
#include "toolbar/zbBarImages.h"
#include "toolbar/zbBarItem.h"
#include "toolbar/zbBarItemControl.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarListe.h"
#include "toolbar/zbBarPopupMenu.h"
#include "toolbar/zbBarPopupMenuLink.h"
#include "toolbar/zbBarPropriete.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarToolbar.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

// ---- Pure computations ----

int zbBarMulDiv(int a, int b, int c)
{
    // A zero divisor gives -1 instead of a division fault, so -1 can be either a real quotient or
    // this case.
    if (c == 0)
        return -1;
    // The product is formed in 64 bits, because two large int factors would overflow before the
    // division brings the value back down.
    long long num = static_cast<long long>(a) * b;
    long long den = c;
    bool negatif = (num < 0) != (den < 0);
    long long an = std::llabs(num), ad = std::llabs(den);
    // Rounding works on absolute values and the sign returns afterwards, which sends halves away
    // from zero. For -5 * 1 / 2: an = 5, ad = 2, q = (5 + 1) / 2 = 3, and the result is -3.
    long long q = (an + ad / 2) / ad;
    return static_cast<int>(negatif ? -q : q);
}

int zbBarMostRecentlyUsedUseCount(int percents)
{
    // At 100 percent the factor below is zero and the loop would never end, so this test must stay
    // in front of it.
    if (percents >= 100)
        return 0;
    // Integer division makes the count jump: at 95 percent, n * 5 / 100 stays 0 up to n = 19 and
    // reaches 1 at n = 20, which is returned.
    for (int n = 1;; ++n)
        if (n * (100 - percents) / 100 > 0)
            return n;
}

int zbBarRealButtonArrowWidth(int buttonArrowWidth, bool largeIcons, bool flat)
{
    int w = buttonArrowWidth * (largeIcons ? 2 : 1);
    // The width is made odd first and the flat style then takes one off, so flat widths end up
    // even. A width of 11 gives 11, or 10 when flat; with large icons 22 becomes 23, or 22 when
    // flat.
    if (w % 2 == 0)
        ++w;
    if (flat)
        --w;
    return w;
}

namespace {
// Red sits in the lowest byte of a TColor and blue in the third; Rgb below packs them in the same
// order.
int R(TColor c) { return static_cast<int>(c & 0xFF); }
int G(TColor c) { return static_cast<int>((c >> 8) & 0xFF); }
int B(TColor c) { return static_cast<int>((c >> 16) & 0xFF); }
TColor Rgb(int r, int g, int b)
{
    // Clamping is needed because the weighted sums can leave the byte range, and an excess would
    // spill into the neighbouring channel.
    auto o = [](int v) { return static_cast<TColor>(std::clamp(v, 0, 255)); };
    return o(r) | (o(g) << 8) | (o(b) << 16);
}
// Mixes the three colours channel by channel with percentage weights. The weights need not add up
// to 100 and may be negative.
TColor Clair(TColor face, TColor hl, TColor win, int p1, int p2, int p3)
{
    // A pure black or pure white face is not mixed at all: the highlight colour is returned as it
    // is. The mask leaves the top byte out of the comparison.
    if ((face & 0xFFFFFF) == 0 || (face & 0xFFFFFF) == 0xFFFFFF)
        return hl;
    auto mix = [&](int f, int h, int w) {
        // Each term is rounded on its own before the sum. With weights -2, 30, 72 and channel
        // values 0, 255, 255 this gives 0 + 77 + 184 = 261, which Rgb cuts to 255.
        return zbBarMulDiv(f, p1, 100) + zbBarMulDiv(h, p2, 100) + zbBarMulDiv(w, p3, 100);
    };
    return Rgb(mix(R(face), R(hl), R(win)), mix(G(face), G(hl), G(win)), mix(B(face), B(hl), B(win)));
}
} // namespace

void zbBarFlatColors(TColor face, TColor shadow, TColor highlight, TColor window, TColor out[5])
{
    out[0] = Rgb(zbBarMulDiv(R(shadow), 8, 10), zbBarMulDiv(G(shadow), 8, 10), zbBarMulDiv(B(shadow), 8, 10));
    // Moves a channel 16 percent of the way to 255, rounding down: 192 becomes 192 + 63 * 16 / 100
    // = 202. A channel at 255 stays there.
    auto leve = [](int c) { return c + (255 - c) * 16 / 100; };
    out[1] = Rgb(leve(R(face)), leve(G(face)), leve(B(face)));
    out[2] = Clair(face, highlight, window, 11, 9, 73);
    out[3] = Clair(face, highlight, window, 14, 44, 40);
    out[4] = Clair(face, highlight, window, -2, 30, 72);
}

// ---- Construction ----

TzbBarManager::TzbBarManager(TComponent* owner) : TComponent(owner ? owner : TCustomForm::MainForm())
{
    // With no owner given, the base class receives the application's main form, so Owner() can
    // still be null here when there is none. Null and an owner that is not a form both end in the
    // same exception.
    m_mainForm = dynamic_cast<TCustomForm*>(Owner());
    if (!m_mainForm)
        throw EzbBarError(res::ManagerSansFiche);
    // The lookup must come before the registration below, or the manager would find itself and
    // refuse its own form.
    if (GetBarManagerByForm(m_mainForm))
        throw EzbBarError(res::DeuxManagers);
    RegisterzbBarManager(this);
    m_registered = true;
    m_categories = std::make_unique<TzbBarManagerCategories>(this);
    m_bars = std::make_unique<TzbBars>(this);
    m_popupMenuLinks = std::make_unique<TzbBarPopupMenuLinks>(this);
    CalcMostRecentlyUsedUseCount();
    CalcButtonsConsts();
    // The field already starts as bmsEnhanced, so it is first moved to another value: the setter
    // then sees a real change and applies the style. The font option below is handled the same
    // way.
    m_style = bmsStandard;
    SetStyle(bmsEnhanced);
    m_useSystemFont = false;
    SetUseSystemFont(true);
    CreateFlatToolbarsBrushes();
}

TzbBarManager::~TzbBarManager()
{
    zbBarForgetFormWatchers(this);
    if (!m_registered)
        return;
    // Never a customizing form left on a freed manager.
    if (TzbBarWindowFactory* f = zbBarWindowFactory(); f && m_isCustomizing)
        f->ShowCustomizingForm(*this, false);
    // From here on IsDestroying() guards such as the one in DesignerModified take effect, so the
    // teardown does not mark the design modified.
    Destroying();
    m_isCustomizing = false;
    // The links go before the menus they refer to. RemovePopupMenu tests this pointer, so it can
    // still be called while the menus are deleted.
    m_popupMenuLinks.reset();
    while (!m_popupMenus.empty()) {
        TzbBarPopupMenu* p = m_popupMenus.back();
        // The pointer leaves the list before the object is deleted, so the loop advances whatever
        // the destructor does and the list never holds a freed menu. Groups and items are emptied
        // the same way.
        m_popupMenus.pop_back();
        delete p;
    }
    SetImages(nullptr);
    SetLargeImages(nullptr);
    SetHotImages(nullptr);
    while (!m_groups.empty()) {
        TzbBarGroup* g = m_groups.back();
        m_groups.pop_back();
        delete g;
    }
    m_selectedItem = nullptr;
    // Bars go while the items still exist. reset() clears the pointer before deleting the old
    // object, so Bars() already reads null while the bars are being destroyed.
    m_bars.reset();
    // Dock sites are only detached, not deleted: the manager lists them without owning them.
    for (TzbDockSite* d : m_dockControls)
        d->DetachManager();
    m_dockControls.clear();
    while (!m_items.empty()) {
        TzbBarItem* item = m_items.back();
        m_items.pop_back();
        delete item;
    }
    UnregisterzbBarManager(this);
    m_categories.reset();
}

// ---- Items ----

TzbBarItem* TzbBarManager::Items(int index) const
{
    if (index < 0 || index >= ItemCount())
        return nullptr;
    return m_items[static_cast<size_t>(index)];
}

int TzbBarManager::IndexOfItem(const TzbBarItem* item) const
{
    return zbBarIndexOf(m_items, item);
}

void TzbBarManager::AddItem(TzbBarItem* item)
{
    // An item already in the list is not added again, so an item has one position and RemoveItem
    // leaves no second entry behind.
    if (IndexOfItem(item) < 0)
        m_items.push_back(item);
}

void TzbBarManager::RemoveItem(TzbBarItem* item)
{
    m_items.erase(std::remove(m_items.begin(), m_items.end(), item), m_items.end());
}

TzbBarItem* TzbBarManager::GetItemByName(const std::string& name) const
{
    for (TzbBarItem* item : m_items)
        if (zbBarSameText(item->Name(), name))
            return item;
    return nullptr;
}

int TzbBarManager::GetAllItemsByCategory(int category, std::vector<TzbBarItem*>& list) const
{
    // The list is emptied even for an unknown category, so a caller never sees the entries of an
    // earlier call.
    list.clear();
    if (category >= 0 && category < m_categories->Count())
        for (TzbBarItem* item : m_items)
            if (item->Category() == category)
                list.push_back(item);
    return static_cast<int>(list.size());
}

int TzbBarManager::GetItemsByCategory(int category, std::vector<TzbBarItem*>& list) const
{
    // Filters the full category list in place, dropping items that are not actually visible or are
    // hidden; the remaining ones keep the manager's order.
    GetAllItemsByCategory(category, list);
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](TzbBarItem* i) { return !i->ActuallyVisible() || i->GetHidden(); }),
               list.end());
    return static_cast<int>(list.size());
}

void TzbBarManager::MoveItem(int curIndex, int newIndex)
{
    if (zbBarMoveElement(m_items, curIndex, newIndex))
        DesignerModified();
}

void TzbBarManager::ExchangeItems(int index1, int index2)
{
    if (index1 < 0 || index1 >= ItemCount() || index2 < 0 || index2 >= ItemCount())
        return;
    std::swap(m_items[static_cast<size_t>(index1)], m_items[static_cast<size_t>(index2)]);
    DesignerModified();
}

TzbBar* TzbBarManager::BarByCaption(const std::string& caption) const
{
    // The comparison is exact, case included, and the first bar with this caption wins when
    // several share it.
    for (int i = 0; i < m_bars->Count(); ++i)
        if (m_bars->GetItem(i)->Caption() == caption)
            return m_bars->GetItem(i);
    return nullptr;
}

TzbBar* TzbBarManager::BarByName(const std::string& name) const
{
    for (int i = 0; i < m_bars->Count(); ++i)
        if (m_bars->GetItem(i)->Name() == name)
            return m_bars->GetItem(i);
    return nullptr;
}

// ---- Groups, popup menus, dock sites ----

TzbBarGroup* TzbBarManager::CreateGroup()
{
    // The main form becomes the group's owner, while AddGroup puts it in the list from which the
    // destructor deletes it.
    auto* g = new TzbBarGroup(m_mainForm);
    AddGroup(g);
    return g;
}

void TzbBarManager::AddGroup(TzbBarGroup* group)
{
    if (!group || std::find(m_groups.begin(), m_groups.end(), group) != m_groups.end())
        return;
    // The group is listed before it learns its manager, so a call back into AddGroup for the same
    // group stops at the check above.
    m_groups.push_back(group);
    group->SetBarManager(this);
}

void TzbBarManager::RemoveGroup(TzbBarGroup* group)
{
    m_groups.erase(std::remove(m_groups.begin(), m_groups.end(), group), m_groups.end());
}

TzbBarGroup* TzbBarManager::Groups(int index) const
{
    if (index < 0 || index >= GroupCount())
        return nullptr;
    return m_groups[static_cast<size_t>(index)];
}

void TzbBarManager::AddPopupMenu(TzbBarPopupMenu* menu)
{
    if (menu && std::find(m_popupMenus.begin(), m_popupMenus.end(), menu) == m_popupMenus.end())
        m_popupMenus.push_back(menu);
}

void TzbBarManager::RemovePopupMenu(TzbBarPopupMenu* menu)
{
    // The links are told first, while the menu is still listed. The pointer is null once the
    // destructor has dropped the links.
    if (m_popupMenuLinks)
        m_popupMenuLinks->MenuRemoved(menu);
    m_popupMenus.erase(std::remove(m_popupMenus.begin(), m_popupMenus.end(), menu), m_popupMenus.end());
}

TzbBarPopupMenu* TzbBarManager::PopupMenus(int index) const
{
    if (index < 0 || index >= PopupMenuCount())
        return nullptr;
    return m_popupMenus[static_cast<size_t>(index)];
}

TzbDockSite* TzbBarManager::DockControls(int index) const
{
    if (index < 0 || index >= DockControlCount())
        return nullptr;
    return m_dockControls[static_cast<size_t>(index)];
}

void TzbBarManager::AddDockControl(TzbDockSite* control)
{
    if (control && std::find(m_dockControls.begin(), m_dockControls.end(), control) == m_dockControls.end())
        m_dockControls.push_back(control);
}

void TzbBarManager::RemoveDockControl(TzbDockSite* control)
{
    // A bar can refer to the site in three ways, and each is cleared so that none outlives it. A
    // bar really standing on the site is hidden first. During destruction the bars are left alone.
    // The control itself must not be null.
    if (m_bars && !IsDestroying())
        for (int i = 0; i < m_bars->Count(); ++i) {
            TzbBar* b = m_bars->GetItem(i);
            if (b->RealDockControl() == control)
                b->SetVisible(false);
            if (b->DockControl() == control)
                b->SetDockControl(nullptr);
            if (b->DockedDockControl() == control)
                b->SetDockedDockControl(nullptr);
        }
    m_dockControls.erase(std::remove(m_dockControls.begin(), m_dockControls.end(), control), m_dockControls.end());
    if (control->IsMain() && m_bars)
        m_bars->ClearDockControl(control);
}

TzbDockSite* TzbBarManager::FindDockControl(const std::string& path) const
{
    if (path.empty())
        return nullptr;
    const TComponent* base = m_mainForm;
    std::string reste = path;
    auto point = path.find('.');
    // A path with a dot starts at a global form, one without is looked up under the main form.
    // "F.P.D" takes form F, then its component P, then D inside P; a name that is not found makes
    // base null and ends the walk.
    if (point != std::string::npos) {
        base = TCustomForm::FindGlobalForm(path.substr(0, point));
        reste = path.substr(point + 1);
    }
    while (base && !reste.empty()) {
        auto p = reste.find('.');
        std::string nom = reste.substr(0, p);
        base = base->FindComponent(nom);
        reste = p == std::string::npos ? std::string() : reste.substr(p + 1);
    }
    auto* d = dynamic_cast<TzbDockSite*>(const_cast<TComponent*>(base));
    // A component of another class, or a site that belongs to another manager, counts as not
    // found.
    return d && d->BarManager() == this ? d : nullptr;
}

// ---- State ----

void TzbBarManager::DesignerModified()
{
    if (!IsLoading() && !IsDestroying())
        m_modified = true;
}

void TzbBarManager::SetSelectedItem(TzbBarItemControl* control)
{
    if (m_selectedItem == control)
        return;
    TzbBarItemControl* ancien = m_selectedItem;
    // The new selection is stored before the old control repaints, so that control no longer finds
    // itself selected. The newly selected one is not repainted here, and nothing is during a link
    // drag.
    m_selectedItem = control;
    if (ancien && !m_draggingItemLink)
        ancien->Repaint();
}

TCustomzbBarControl* TzbBarManager::HideAll()
{
    // Read before the hiding, since the return value is the control that was active when the call
    // began, or null.
    TCustomzbBarControl* actif = ActiveBarControl();
    if (actif)
        actif->HideAll();
    return actif;
}

void TzbBarManager::SetLockUpdate(bool value)
{
    // Because the lock is a flag, a nested true changes nothing and the first false releases it.
    // Code that may run under a caller's lock has to save and restore the old value, as
    // SetCategoryItemsVisible does.
    if (!zbBarChanger(m_lockUpdate, value))
        return;
    for (TzbDockSite* d : m_dockControls)
        if (d->Visible())
            d->SetLockUpdate(value);
    for (int i = 0; i < m_bars->Count(); ++i) {
        TzbBar* b = m_bars->GetItem(i);
        // Docked bars only get their field set, since their dock site carries the lock for them;
        // floating bars go through the full setter.
        if (b->DockingStyle() != dsNone)
            b->SetLockUpdateField(value);
        else
            b->SetLockUpdate(value);
    }
    if (value)
        return;
    // On release the sites lay themselves out first and the docked bars repaint afterwards, at
    // their new places.
    for (TzbDockSite* d : m_dockControls)
        if (d->Visible())
            d->UpdateDock();
    for (int i = 0; i < m_bars->Count(); ++i) {
        TzbBar* b = m_bars->GetItem(i);
        if (b->DockingStyle() != dsNone && b->Control())
            b->Control()->RepaintBar();
    }
}

void TzbBarManager::Customizing(bool value)
{
    if (m_isCustomizing == value)
        return;
    TzbBarWindowFactory* f = zbBarWindowFactory();
    // The mode is not entered while a customizing form already exists.
    if (value && f && f->CustomizingFormExists())
        return;
    HideAll();
    auto controlesDesBarres = [this](bool creer) {
        for (int i = 0; i < m_bars->Count(); ++i) {
            TzbBarItemLinks* liens = m_bars->GetItem(i)->ItemLinks();
            // Links of a bar without a control have nothing to destroy or rebuild.
            if (!liens->BarControl())
                continue;
            for (int k = 0; k < liens->Count(); ++k) {
                TzbBarItemLink* l = liens->Items(k);
                if (!creer)
                    l->DestroyControl();
                else if (liens->VisibleIndexOf(l) >= 0)
                    l->CreateControl();
            }
        }
    };
    // The order matters: controls are destroyed under the old mode, the flag flips, the visibility
    // lists are rebuilt for the new mode, and only then are controls created, for the links those
    // lists contain.
    auto changerMode = [&](bool mode) {
        controlesDesBarres(false);
        m_isCustomizing = mode;
        for (int i = 0; i < m_bars->Count(); ++i)
            m_bars->GetItem(i)->ItemLinks()->RefreshVisibilityLists();
        controlesDesBarres(true);
        for (TzbBarItem* item : m_items)
            if (auto* sub = dynamic_cast<TCustomzbBarSubItem*>(item))
                sub->ItemLinks()->RefreshVisibilityLists();
        for (TzbBarPopupMenu* p : m_popupMenus)
            p->ItemLinks()->RefreshVisibilityLists();
    };
    changerMode(value);
    // The customizing form is the only way out of the mode: without it, every click
    // would select its item instead of running the command, for good.
    if (f && !f->ShowCustomizingForm(*this, value) && value)
        changerMode(false);
    RepaintAllBars();
}

// ---- Categories ----

bool TzbBarManager::CategoryVisible(int index) const
{
    if (index < 0 || index >= m_categories->Count())
        return false;
    // A category without a record has the defaults: visible, with its items always visible.
    const auto* r = m_categories->FindRecord(index);
    return r ? r->visible : true;
}

void TzbBarManager::SetCategoryVisible(int index, bool value)
{
    if (index < 0 || index >= m_categories->Count())
        return;
    auto& r = m_categories->RecordOf(index);
    if (r.visible == value)
        return;
    r.visible = value;
    DesignerModified();
}

TzbBarItemVisible TzbBarManager::CategoryItemsVisible(int index) const
{
    if (index < 0 || index >= m_categories->Count())
        return ivNever;
    const auto* r = m_categories->FindRecord(index);
    return r ? r->itemsVisible : ivAlways;
}

void TzbBarManager::SetCategoryItemsVisible(int index, TzbBarItemVisible value)
{
    if (index < 0 || index >= m_categories->Count())
        return;
    // The old value is read before the record is changed, because it decides further down which
    // items follow the category.
    TzbBarItemVisible ancien = CategoryItemsVisible(index);
    auto& r = m_categories->RecordOf(index);
    // While loading, the value is only kept; Loaded() applies it once the items and bars are in
    // place.
    if (IsLoading()) {
        r.loadedItemsVisible = value;
        return;
    }
    r.itemsVisible = value;
    r.loadedItemsVisible = value;
    bool verrou = m_lockUpdate;
    std::vector<bool> avaientDesLiens;
    // Notes which bars had available items before the change, so that only bars emptied by this
    // call are hidden below, not those that were empty already.
    if (m_autoHideEmptyBars)
        for (int i = 0; i < m_bars->Count(); ++i)
            avaientDesLiens.push_back(m_bars->GetItem(i)->ItemLinks()->AvailableItemCount() > 0);
    SetLockUpdate(true);
    std::vector<TzbBarItem*> items;
    GetAllItemsByCategory(index, items);
    if (value == ivAlways)
        std::reverse(items.begin(), items.end());
    // Only items still at the category's old value follow it. When the category goes from ivAlways
    // to ivNever, an item that had been given a different visibility of its own keeps it.
    for (TzbBarItem* item : items)
        if (item->Visible() == ancien)
            item->SetVisible(value);
    if (m_autoHideEmptyBars)
        for (int i = 0; i < m_bars->Count() && i < static_cast<int>(avaientDesLiens.size()); ++i) {
            TzbBar* b = m_bars->GetItem(i);
            bool ont = b->ItemLinks()->AvailableItemCount() > 0;
            // A bar hidden here is marked as internally hidden, and only marked bars come back
            // when items return. A bar that was already hidden stays hidden.
            if (value == ivNever && !ont && avaientDesLiens[static_cast<size_t>(i)] && b->Visible()) {
                b->SetVisible(false);
                b->SetInternallyHidden(true);
            } else if (value == ivAlways && ont && b->InternallyHidden()) {
                b->SetVisible(true);
                b->SetInternallyHidden(false);
            }
        }
    // Puts back the caller's lock state: if updates were locked on entry they stay locked,
    // otherwise the refresh happens now.
    SetLockUpdate(verrou);
    if (value != ancien)
        DesignerModified();
}

int TzbBarManager::GetCategoryRealIndex(int index) const
{
    int n = -1;
    // Turns a position among the visible categories into an index among all of them. With
    // categories visible, hidden, visible, position 1 gives 2: the hidden one does not advance n,
    // as && skips the increment. A position beyond the last, or a negative one, gives -1.
    for (int i = 0; i < m_categories->Count(); ++i)
        if (CategoryVisible(i) && ++n == index)
            return i;
    return -1;
}

// ---- Dispatch ----

void TzbBarManager::DoClickItem(TzbBarItem* item)
{
    if (OnClickItem)
        OnClickItem(this, item);
}

bool TzbBarManager::DoDocking(TzbBar* bar, TzbBarDockingStyle style, TzbDockSite* dockControl)
{
    bool peut;
    // The bar's own prohibitions come first. With no site or a main site the manager's set
    // decides; another site is asked itself.
    if (bar->NotDocking().Contains(style))
        peut = false;
    else if (!dockControl || dockControl->IsMain())
        peut = !m_notDocking.Contains(style);
    else
        peut = dockControl->CanDocking(bar);
    // The handler receives the answer by reference and has the last word: it can allow a docking
    // refused above or refuse an allowed one.
    if (OnDocking)
        OnDocking(bar, style, dockControl, peut);
    return peut;
}

void TzbBarManager::DoBarAfterReset(TzbBar* bar)
{
    if (OnBarAfterReset)
        OnBarAfterReset(this, bar);
}

void TzbBarManager::DoBarBeforeReset(TzbBar* bar)
{
    if (OnBarBeforeReset)
        OnBarBeforeReset(this, bar);
}

void TzbBarManager::DoShowToolbarsPopup(TzbBarItemLinks* popupItemLinks)
{
    if (OnShowToolbarsPopup)
        OnShowToolbarsPopup(this, popupItemLinks);
}

void TzbBarManager::DoBarClose(TzbBar* bar)
{
    if (OnBarClose)
        OnBarClose(this, bar);
}

void TzbBarManager::DoBarDockingStyleChanged(TzbBar* bar)
{
    // Docking changes made while the bars load are not the user's, so they neither raise the event
    // nor mark the design modified.
    if (m_bars->Loading())
        return;
    if (OnBarDockingStyleChange)
        OnBarDockingStyleChange(this, bar);
    DesignerModified();
}

// ---- Loading ----

void TzbBarManager::Loaded()
{
    TComponent::Loaded();
    if (m_lockUpdate)
        return;
    m_bars->SetLoading(true);
    // Iterates over a copy, so that items added to or removed from the manager's list during these
    // calls do not invalidate the loop.
    auto items = m_items;
    for (TzbBarItem* item : items) {
        if (auto* sub = dynamic_cast<TCustomzbBarSubItem*>(item))
            sub->ItemLinks()->Loaded(true);
        item->SetVisible(item->LoadedVisible());
    }
    for (TzbBarPopupMenu* p : m_popupMenus)
        p->ItemLinks()->Loaded(true);
    for (int i = 0; i < m_bars->Count(); ++i) {
        TzbBar* b = m_bars->GetItem(i);
        b->SetPredefined(true);
        b->ItemLinks()->Loaded(true);
        // A loaded dock site takes precedence; the loaded docking style is applied only when there
        // is none.
        if (b->LoadedDockControl())
            b->SetDockControl(b->LoadedDockControl());
        else
            b->SetDockingStyle(b->LoadedDockingStyle());
        b->SetVisible(b->LoadedVisible());
    }
    // The stored layout is read after the designed values so that it can override them, and before
    // the loading flag is dropped so that its docking changes stay silent.
    if (!zbBarReadingResource() && m_storeInIniFile)
        LoadFromIniFile(m_iniFileName);
    m_bars->SetLoading(false);
    // Categories come last, since applying one changes items and may hide or show bars set up
    // above. Those without a record keep the defaults.
    for (int i = 0; i < m_categories->Count(); ++i)
        if (const auto* r = m_categories->FindRecord(i))
            SetCategoryItemsVisible(i, r->loadedItemsVisible);
    for (TzbDockSite* d : m_dockControls)
        d->UpdateDock();
}

void TzbBarManager::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation != opRemove)
        return;
    // The three tests are independent because one list may serve several sizes. Each pointer is
    // cleared before ImagesChanged runs, so the refresh does not reach the list being removed.
    if (component == m_images) {
        m_images = nullptr;
        ImagesChanged(0);
    }
    if (component == m_largeImages) {
        m_largeImages = nullptr;
        ImagesChanged(1);
    }
    if (component == m_hotImages) {
        m_hotImages = nullptr;
        ImagesChanged(2);
    }
}

} // namespace toolbar
