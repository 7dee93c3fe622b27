/*
 * Keeps an ordered list of category names in step with the items, which refer to their category by
 * index. Insert, Delete and Move renumber the manager's items through ChangeCategory before they
 * alter m_entries, while Exchange goes through each item's own setter. Clear and Assign replace
 * the names and leave the items' indexes alone. Changes to the list end in Changed, which passes
 * the modification on to the manager if there is one.
 */
#include "toolbar/zbBarCategories.h"

#include <algorithm>

#include "toolbar/zbBarItem.h"
#include "toolbar/zbBarListe.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarStrings.h"

namespace toolbar {

namespace {
// Strings returns a reference, so an index outside the list needs an empty string that outlives
// the call.
const std::string& Vide()
{
    static const std::string vide;
    return vide;
}
} // namespace

TzbBarManagerCategories::TzbBarManagerCategories(TzbBarManager* manager) : m_manager(manager)
{
    // Without a manager the default category is added too; only a loading manager starts with an
    // empty list.
    if (!m_manager || !m_manager->IsLoading())
        m_entries.push_back({zbBarLoadStr(res::CategorieDefaut), std::nullopt});
}

void TzbBarManagerCategories::Changed()
{
    if (m_manager)
        m_manager->DesignerModified();
}

const std::string& TzbBarManagerCategories::Strings(int index) const
{
    if (index < 0 || index >= Count())
        return Vide();
    return m_entries[static_cast<size_t>(index)].name;
}

int TzbBarManagerCategories::IndexOf(const std::string& name) const
{
    for (int i = 0; i < Count(); ++i)
        if (zbBarSameText(m_entries[static_cast<size_t>(i)].name, name))
            return i;
    return -1;
}

int TzbBarManagerCategories::Add(const std::string& name)
{
    Insert(Count(), name);
    return Count() - 1;
}

void TzbBarManagerCategories::Insert(int index, const std::string& name)
{
    // An index below 0 inserts at the front and one past the end appends.
    index = std::clamp(index, 0, Count());
    // Runs from the last category down so that each target index is already vacated. Inserting at
    // 1 among three categories moves 2 to 3, then 1 to 2; in the other direction the items of 1
    // would be moved to 2 and then on to 3 with the rest.
    if (!m_moving && index < Count())
        for (int c = Count() - 1; c >= index; --c)
            ChangeCategory(c, c + 1);
    m_entries.insert(m_entries.begin() + index, Entry{name, std::nullopt});
    Changed();
}

void TzbBarManagerCategories::Delete(int index)
{
    if (index < 0 || index >= Count())
        return;
    if (!m_moving && m_manager) {
        std::vector<TzbBarItem*> items;
        // Collected into a local vector first, so the loop that frees the items does not walk the
        // manager's own list.
        m_manager->GetAllItemsByCategory(index, items);
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            delete *it;
        // Upwards here, for the same reason that Insert goes down: after deleting 1 of four, 2
        // becomes 1 and then 3 becomes 2.
        for (int c = index + 1; c < Count(); ++c)
            ChangeCategory(c, c - 1);
    }
    m_entries.erase(m_entries.begin() + index);
    if (!m_moving && m_entries.empty())
        m_entries.push_back({zbBarLoadStr(res::CategorieDefaut), std::nullopt});
    Changed();
}

void TzbBarManagerCategories::Exchange(int index1, int index2)
{
    if (index1 < 0 || index1 >= Count() || index2 < 0 || index2 >= Count() || index1 == index2 || !m_manager)
        return;
    std::vector<TzbBarItem*> un, deux;
    // Both groups are gathered before either is changed; otherwise the items just moved to index2
    // would be collected again and sent back.
    m_manager->GetAllItemsByCategory(index1, un);
    m_manager->GetAllItemsByCategory(index2, deux);
    for (TzbBarItem* i : un)
        i->SetCategory(index2);
    for (TzbBarItem* i : deux)
        i->SetCategory(index1);
    std::swap(m_entries[static_cast<size_t>(index1)], m_entries[static_cast<size_t>(index2)]);
    Changed();
}

void TzbBarManagerCategories::Move(int curIndex, int newIndex)
{
    if (curIndex < 0 || curIndex >= Count() || newIndex < 0 || newIndex >= Count() || curIndex == newIndex)
        return;
    // A parking index no category can have keeps the moved items apart while the others shift.
    // Moving 0 to 2 gives 0 to -1000, 1 to 0, 2 to 1, then -1000 to 2.
    constexpr int parque = -1000;
    ChangeCategory(curIndex, parque);
    if (curIndex < newIndex)
        for (int c = curIndex + 1; c <= newIndex; ++c)
            ChangeCategory(c, c - 1);
    else
        for (int c = curIndex - 1; c >= newIndex; --c)
            ChangeCategory(c, c + 1);
    ChangeCategory(parque, newIndex);
    m_moving = true;
    zbBarMoveElement(m_entries, curIndex, newIndex);
    m_moving = false;
    Changed();
}

void TzbBarManagerCategories::ChangeCategory(int oldIndex, int newIndex)
{
    if (!m_manager)
        return;
    // Field only: the items are renumbered without notification (the setter would refuse -1000).
    for (int i = 0; i < m_manager->ItemCount(); ++i) {
        TzbBarItem* item = m_manager->Items(i);
        if (item->Category() == oldIndex)
            item->SetCategoryField(newIndex);
    }
}

void TzbBarManagerCategories::Clear()
{
    m_entries.clear();
    Changed();
}

void TzbBarManagerCategories::Assign(const std::vector<std::string>& names)
{
    m_entries.clear();
    for (const auto& n : names)
        m_entries.push_back({n, std::nullopt});
    Changed();
}

bool TzbBarManagerCategories::HasRecord(int index) const
{
    return FindRecord(index) != nullptr;
}

TzbBarManagerCategories::Record& TzbBarManagerCategories::RecordOf(int index)
{
    // Unlike FindRecord, a bad index throws std::out_of_range here. The reference points into
    // m_entries, so it must not be kept across a change of the list.
    auto& e = m_entries.at(static_cast<size_t>(index));
    if (!e.record)
        e.record = Record{};
    return *e.record;
}

const TzbBarManagerCategories::Record* TzbBarManagerCategories::FindRecord(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    const auto& e = m_entries[static_cast<size_t>(index)];
    return e.record ? &*e.record : nullptr;
}

} // namespace toolbar
