/*
 * Keeps an ordered list of items and nested groups and passes changes of the enabled and visible
 * states down to them. The group does not own its members: free notifications tell it when one is
 * destroyed. Add refuses cycles, which is what lets the recursive walks end. Names collected while
 * loading become members in Loaded, once the form's components can be found.
 */
#include "toolbar/zbBarGroup.h"

#include <algorithm>

#include "toolbar/zbBarItem.h"
#include "toolbar/zbBarListe.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPropriete.h"
#include "toolbar/zbBarStrings.h"

namespace toolbar {

TzbBarGroup::TzbBarGroup(TComponent* owner) : TComponent(owner) {}

TzbBarGroup::~TzbBarGroup()
{
    Destroying();
    if (m_manager)
        m_manager->RemoveGroup(this);
    // Cancels the notifications, so that no member that outlives the group reports to it later.
    for (TComponent* c : m_items)
        RemoveFreeNotification(c);
    m_items.clear();
}

void TzbBarGroup::SetBarManager(TzbBarManager* manager)
{
    zbBarRattacher(m_manager, manager, [this](TzbBarManager* m) { m->RemoveGroup(this); },
                   [this](TzbBarManager* m) { m->AddGroup(this); });
}

// Searches depth first; a group does not count as containing itself, so Add tests that case
// separately.
bool TzbBarGroup::Contains(const TzbBarGroup* group) const
{
    for (TComponent* c : m_items)
        if (auto* g = dynamic_cast<const TzbBarGroup*>(c))
            if (g == group || g->Contains(group))
                return true;
    return false;
}

// Null, a member already present and a component that is neither item nor group are ignored
// without an error.
void TzbBarGroup::Add(TComponent* component)
{
    if (!component || IndexOf(component) >= 0)
        return;
    auto* groupe = dynamic_cast<TzbBarGroup*>(component);
    if (!groupe && !dynamic_cast<TzbBarItem*>(component))
        return;
    // If B already holds A, adding B to A would close a ring, so it throws. The test comes before
    // the list is changed, which leaves the group as it was.
    if (groupe && (groupe == this || groupe->Contains(this)))
        throw EzbBarError(res::GroupeRecursif);
    m_items.push_back(component);
    FreeNotification(component);
}

void TzbBarGroup::Remove(TComponent* component)
{
    auto it = std::find(m_items.begin(), m_items.end(), component);
    if (it == m_items.end())
        return;
    m_items.erase(it);
    RemoveFreeNotification(component);
}

int TzbBarGroup::IndexOf(const TComponent* component) const
{
    return zbBarIndexOf(m_items, component);
}

void TzbBarGroup::Move(int curIndex, int newIndex)
{
    zbBarMoveElement(m_items, curIndex, newIndex);
}

TComponent* TzbBarGroup::Items(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return m_items[static_cast<size_t>(index)];
}

namespace {
// Holds the manager's redraw lock for the scope and puts the old value back, also on an exception.
struct Verrou {
    // Restoring the old value rather than false makes the lock nest: a nested group finds it
    // already taken and puts true back, and the outermost one lifts it.
    TzbBarManager* m;
    bool avant;
    Verrou(TzbBarManager* manager, bool prendre) : m(manager), avant(manager ? manager->LockUpdate() : false)
    {
        if (m && prendre)
            m->SetLockUpdate(true);
    }
    ~Verrou()
    {
        if (m)
            m->SetLockUpdate(avant);
    }
};
} // namespace

template <typename Appliquer>
void TzbBarGroup::AppliquerAuxMembres(Appliquer appliquer)
{
    // While the group loads or is being destroyed the lock is left as it is.
    Verrou verrou(m_manager, !IsLoading() && !IsDestroying());
    // A member's setter may change m_items, which would invalidate a loop over the list itself, so
    // the walk uses a copy.
    auto membres = m_items;
    for (TComponent* c : membres) {
        if (auto* item = dynamic_cast<TzbBarItem*>(c))
            appliquer(item);
        else if (auto* g = dynamic_cast<TzbBarGroup*>(c))
            appliquer(g);
    }
}

// Only a change of the group's own value reaches the members. Add does not pass the state on, so
// an item added to a disabled group keeps its own setting until the next change.
void TzbBarGroup::SetEnabled(bool value)
{
    if (zbBarChanger(m_enabled, value))
        AppliquerAuxMembres([value](auto* membre) { membre->SetEnabled(value); });
}

void TzbBarGroup::SetVisible(TzbBarItemVisible value)
{
    if (zbBarChanger(m_visible, value))
        AppliquerAuxMembres([value](auto* membre) { membre->SetVisible(value); });
}

void TzbBarGroup::Loaded()
{
    TComponent::Loaded();
    TComponent* form = m_manager ? static_cast<TComponent*>(m_manager->MainForm()) : Owner();
    // The names are taken out first, so a second Loaded does not resolve them again. A name not
    // found in the form is dropped.
    auto noms = std::move(m_pendingNames);
    m_pendingNames.clear();
    for (const auto& nom : noms)
        if (TComponent* c = form ? form->FindComponent(nom) : nullptr)
            Add(c);
}

void TzbBarGroup::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    // Called for components that are not members too; for those the erase removes nothing.
    if (operation == opRemove)
        m_items.erase(std::remove(m_items.begin(), m_items.end(), component), m_items.end());
}

} // namespace toolbar
