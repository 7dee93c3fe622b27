#pragma once
// The manager's category list: the named groups the command items are sorted into.
// Items keep their category as an index, so every change of the list's order
// renumbers the items.
#include <optional>
#include <string>
#include <vector>

#include "toolbar/zbBarFwd.h"
#include "toolbar/zbBarTypes.h"

namespace toolbar {

class TzbBarManagerCategories {
public:
    // Adds the default category "Defaut" unless the manager is loading.
    explicit TzbBarManagerCategories(TzbBarManager* manager);

    int Count() const { return static_cast<int>(m_entries.size()); }
    const std::string& Strings(int index) const;
    const std::string& operator[](int index) const { return Strings(index); }
    int IndexOf(const std::string& name) const;
    int Add(const std::string& name);
    void Insert(int index, const std::string& name);
    // Frees the category's items and renumbers the later ones; never leaves the list empty.
    void Delete(int index);
    void Exchange(int index1, int index2);
    void Move(int curIndex, int newIndex);
    // Every item of category oldIndex takes newIndex (field only).
    void ChangeCategory(int oldIndex, int newIndex);
    void Clear();
    // Replaces the names; the items keep their indexes (the category's place).
    void Assign(const std::vector<std::string>& names);

    // The per-category record: created on demand with items-visible 2 and visible true.
    struct Record {
        TzbBarItemVisible itemsVisible = ivAlways;
        TzbBarItemVisible loadedItemsVisible = ivAlways;
        bool visible = true;
    };
    bool HasRecord(int index) const;
    Record& RecordOf(int index);
    const Record* FindRecord(int index) const;

private:
    struct Entry {
        std::string name;
        std::optional<Record> record;
    };
    void Changed();

    TzbBarManager* m_manager;
    std::vector<Entry> m_entries;
    bool m_moving = false;
};

} // namespace toolbar
