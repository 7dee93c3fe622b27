#pragma once
// An item group: a named set of items and other groups, enabled, disabled, shown
// or hidden together with one assignment.
#include <string>
#include <vector>

#include "toolbar/zbBarComponent.h"
#include "toolbar/zbBarFwd.h"

namespace toolbar {

class TzbBarGroup : public TComponent {
public:
    explicit TzbBarGroup(TComponent* owner);
    ~TzbBarGroup() override;

    TzbBarManager* BarManager() const { return m_manager; }
    // Attaches the group to a manager (the toolkit's SetParentComponent).
    void SetBarManager(TzbBarManager* manager);

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool value);
    TzbBarItemVisible Visible() const { return m_visible; }
    void SetVisible(TzbBarItemVisible value);

    // Appends an item or a group; raises EzbBarError (39012) for a group that would contain itself.
    void Add(TComponent* component);
    void Remove(TComponent* component);
    int IndexOf(const TComponent* component) const;
    void Move(int curIndex, int newIndex);
    int Count() const { return static_cast<int>(m_items.size()); }
    TComponent* Items(int index) const;
    // Whether this group holds the group at any depth.
    bool Contains(const TzbBarGroup* group) const;

    // Member names read while loading, resolved by Loaded among the form's components.
    void AddPendingName(const std::string& name) { m_pendingNames.push_back(name); }
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    // Hands a group-wide change to every member item and nested group, under the
    // manager's redraw lock; a member may leave the group meanwhile.
    template <typename Appliquer>
    void AppliquerAuxMembres(Appliquer appliquer);

    TzbBarManager* m_manager = nullptr;
    bool m_enabled = true;
    TzbBarItemVisible m_visible = ivAlways;
    std::vector<TComponent*> m_items;
    std::vector<std::string> m_pendingNames;
};

} // namespace toolbar
