#pragma once
// The framework's ordered lists (bars, items, links, group members, combo
// lines) are plain vectors addressed by index, as their collections' callers
// number them.
#include <algorithm>
#include <utility>
#include <vector>

namespace toolbar {

// Where x stands in v; -1 when it is not there.
template <typename T, typename U>
int zbBarIndexOf(const std::vector<T>& v, const U& x)
{
    auto it = std::find(v.begin(), v.end(), x);
    return it == v.end() ? -1 : static_cast<int>(it - v.begin());
}

// Takes the element at curIndex out and puts it back at newIndex, the others
// closing up; false, with v untouched, when either index is out of range.
template <typename T>
bool zbBarMoveElement(std::vector<T>& v, int curIndex, int newIndex)
{
    const int n = static_cast<int>(v.size());
    if (curIndex < 0 || curIndex >= n || newIndex < 0 || newIndex >= n)
        return false;
    T e = std::move(v[static_cast<size_t>(curIndex)]);
    v.erase(v.begin() + curIndex);
    v.insert(v.begin() + newIndex, std::move(e));
    return true;
}

} // namespace toolbar
