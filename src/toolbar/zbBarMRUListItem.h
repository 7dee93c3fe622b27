#pragma once
// The recent-files list: a list item whose entries (usually file paths) show
// with long paths shortened in the middle, trimmed to a maximum count, and that
// can drop an entry when it is chosen.
#include <string>

#include <QFontMetrics>

#include "toolbar/zbBarListItem.h"

namespace toolbar {

class TzbBarMRUListItem : public TzbBarListItem {
public:
    explicit TzbBarMRUListItem(TComponent* owner) : TzbBarListItem(owner) {}

    // 0 is no limit; a negative value reads 0. A lower limit deletes entries from the end.
    int MaxItemCount() const { return m_maxItemCount; }
    void SetMaxItemCount(int value);
    bool RemoveItemOnClick() const { return m_removeItemOnClick; }
    void SetRemoveItemOnClick(bool value) { m_removeItemOnClick = value; }

    // Deletes the first entry equal to the text; nothing when none is.
    void RemoveItem(const std::string& text);
    // The entry, its middle replaced by "..." when it is wider than 300 pixels.
    std::string GetDisplayText(int index) const override;
    void DirectClick() override;

private:
    int m_maxItemCount = 5;
    bool m_removeItemOnClick = false;
};

// A path within the width: its beginning, "..." and its last part (from the
// last "/" or "\"), the beginning as long as fits; the path itself when it fits.
std::string zbBarShortenPath(const std::string& path, const QFontMetrics& metrics, int width);

} // namespace toolbar
