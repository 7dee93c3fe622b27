#pragma once
// The MDI side of a frame's manager: while the active document window of the
// frame's MDI area is maximised, the main menu shows the child's icon as its first
// entry (a menu of the child's system commands) and the child's minimise, restore
// and close buttons at its end.
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarSubItem.h"

#include "platform/qt/DeclarationsQt.h"

namespace toolbar {

// Tells the manager which MDI area holds the frame's document windows.
void zbBarSetMDIClient(TzbBarManager* manager, QMdiArea* area);
// The frame's active document window, or nullptr.
QMdiSubWindow* zbBarActiveMDIChild(const TzbBarManager* manager);
// Looks at the active child again (activation, maximising) and updates the main menu.
void zbBarMainFormClientWndProc(TzbBarManager* manager);

// The temporary entry standing for a maximised child's system menu.
class TSystemMenuSubItem : public TCustomzbBarSubItem {
public:
    TSystemMenuSubItem(TComponent* owner, QMdiSubWindow* child);
    ~TSystemMenuSubItem() override;
    QMdiSubWindow* Child() const;
    QImage Icon() const;
    // Builds the entries from the child's system menu, then opens it.
    void DirectClick() override;
    void BuildMenu();
    // Runs the child's default system command (a double click on the icon).
    void DefaultCommand();

private:
    void* m_child; // a QPointer, kept out of this header
};

class TSystemMenuSubItemControl : public TzbBarSubItemView {
public:
    using TzbBarSubItemView::TzbBarSubItemView;
    bool CanCustomize() const override { return false; }
    bool CanSelect() const override;
    int GetWidth() const override;
    int GetHeight() const override;
    bool HasShadow() const override { return false; }
    bool IsExpandable() const override { return false; }
    bool WantsDblClick() const override { return true; }
    void Paint(QPainter& p, const QRect& r, TzbBarPaintType pt) override;
    void DblClick() override;
};

} // namespace toolbar
