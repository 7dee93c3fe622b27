#pragma once
// What the model needs of the windows that show it. The bar and menu windows and
// the dock sites are Qt widgets built on top of this model; they implement these
// classes, and the model reaches them only through the calls below, so the model
// runs and is tested without any window (a link collection without a window
// simply has no item controls).
#include <QRect>

#include "toolbar/zbBarComponent.h"
#include "toolbar/zbBarFwd.h"

namespace toolbar {

// A bar window (toolbar, menu bar, status bar) or a menu window showing one link collection.
class TCustomzbBarControl {
public:
    virtual ~TCustomzbBarControl() = default;

    // Frees the window (a widget may defer its deletion). A window that goes on
    // its own calls ItemLinks()->SetBarControl(nullptr) first.
    virtual void Free() { delete this; }

    virtual TzbBarItemLinks* ItemLinks() const = 0;
    // A toolbar window (TzbBarControl); false for a menu window.
    virtual bool IsToolbar() const = 0;
    // Where a toolbar window is docked; dsNone when floating and for menu windows.
    virtual TzbBarDockingStyle DockingStyle() const { return dsNone; }
    // The window is in customizing mode (the temporary customizing popups never are).
    virtual bool IsCustomizing() const = 0;
    // The window that opened this menu window, or nullptr.
    virtual TCustomzbBarControl* ParentBar() const { return nullptr; }
    // For a menu window opened from an item control, that control's window; otherwise nullptr.
    virtual TCustomzbBarControl* OwnerItemWindow() const { return nullptr; }
    // Closes every menu opened from this window and leaves keyboard mode.
    virtual void HideAll() {}
    virtual bool HandleAllocated() const { return true; }
    virtual bool IsDestroying() const { return false; }
    virtual QRect ClientRect() const { return QRect(); }

    virtual TzbBarItemControl* SelectedControl() const { return nullptr; }
    // Clears or sets the selection without repainting.
    virtual void SetSelectedControl(TzbBarItemControl*) {}

    // Repaints the whole window, measuring and arranging its items again.
    virtual void RepaintBar() {}
    // Repaints one item's rectangle.
    virtual void RepaintItem(TzbBarItemControl*) {}
    // Asks a toolbar window to rebuild itself once the current event is done,
    // so that it is never rebuilt under the code that asked.
    virtual void PostRebuild() {}

    // A toolbar window: saves its position into its bar before it is freed.
    virtual void SavePos() {}
    // A toolbar window: docks at the bar's real dock control and shows without taking the activation.
    virtual void ShowDocked() {}
    // A toolbar window: becomes a floating window at the bar's float position; shown
    // at once only when asked (otherwise when the form is activated).
    virtual void ShowFloating(bool showNow) { (void)showNow; }
    // The bar's redraw lock changed; unlocking repaints.
    virtual void SetLockUpdate(bool lock) { (void)lock; }
    // The manager's style changed: measure and lay out again.
    virtual void BarManagerStyleChanged() { RepaintBar(); }
    // The bar's caption changed.
    virtual void CaptionChanged() {}
    // The bar's font changed: measure again.
    virtual void FontChanged() { RepaintBar(); }
    // A toolbar window shows a caption when floating (a bar without one cannot be closed).
    virtual bool HasCaption() const { return true; }
    // The window's bottom is its parent's client bottom, and so on up to its top-level window.
    virtual bool AtBottomEdge() const { return true; }
};

// A dock site: one of the four edges of a form or a separate dock control.
class TzbDockSite : public TComponent {
public:
    TzbDockSite(TComponent* owner, TzbBarManager* manager, TzbBarDockingStyle style, bool isMain);
    ~TzbDockSite() override;

    TzbBarManager* BarManager() const { return m_manager; }
    // Registers the dock site with another manager (a placed dock control is given
    // its manager after it is made); BarManagerChanged follows.
    void SetBarManager(TzbBarManager* manager);
    // The manager goes first: the dock site forgets it.
    void DetachManager() { m_manager = nullptr; }
    TzbBarDockingStyle DockingStyle() const { return m_style; }
    bool IsMain() const { return m_isMain; }

    // Whether the bar may dock here (a separate dock control's own rule).
    virtual bool CanDocking(TzbBar* bar) { (void)bar; return true; }
    // Lays out the rows of docked bars again.
    virtual void UpdateDock() {}
    virtual void ColorChanged() {}
    virtual void SetLockUpdate(bool lock) { (void)lock; }
    // A window shown in this dock site is visible.
    virtual bool Visible() const { return true; }
    virtual void BarManagerChanged() {}

protected:
    // A placed dock control takes the side of its alignment.
    void SetDockingStyleField(TzbBarDockingStyle style) { m_style = style; }

private:
    TzbBarManager* m_manager;
    TzbBarDockingStyle m_style;
    bool m_isMain;
};

} // namespace toolbar
