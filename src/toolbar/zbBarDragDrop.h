#pragma once
// The customizing drag of items (TzbBarManager::DragAndDrop) and its cursors, drawn in code.
#include <QCursor>

namespace toolbar {

constexpr int zbBarDragCursor = 1041;
constexpr int zbBarDragCopyCursor = 1042;
constexpr int zbBarDragNoDropCursor = 1043;
constexpr int zbBarEditSizingCursor = 1044;

// The cursor a running drag shows (0 when none).
int zbBarDragCursorId();
// The cursor of one of the ids above.
QCursor zbBarDragCursorShape(int id);

} // namespace toolbar
