#pragma once
// The windows' side of the toolbar framework: the factory that gives the model
// its bar windows, menu windows and dock sites, the item kinds drawn by the
// windows, and what the windows keep per manager. A program creates one
// TzbBarWindows before its first manager and keeps it for its whole life.
#include <functional>
#include <string>

#include <QFont>
#include <QPointer>

#include "toolbar/zbBarUnit.h"

#include "platform/qt/DeclarationsQt.h"

namespace toolbar {

class TzbBarControl;

// What the windows keep per manager.
struct TzbBarManagerState {
    // The bar window in keyboard-menu mode (FFocusedBarControl).
    QPointer<TzbBarControl> focusedBarControl;
    // The MDI client of the form and the state of its active child.
    QPointer<QMdiArea> mdiArea;
    QPointer<QMdiSubWindow> prevActiveMDIChild;
    bool isMDIMaximized = false;
    // The lone close button of the main menu (ShowCloseButton) was clicked.
    std::function<void(TzbBarManager*)> OnCloseButtonClick;
};
TzbBarManagerState* zbBarState(const TzbBarManager* manager);

class TzbBarWindows : public TzbBarWindowFactory {
public:
    // Installs the factory and the windows' item kinds.
    TzbBarWindows();
    // Puts the model's kinds back and removes the factory.
    ~TzbBarWindows() override;
    TzbBarWindows(const TzbBarWindows&) = delete;
    TzbBarWindows& operator=(const TzbBarWindows&) = delete;

    TCustomzbBarControl* CreateBarControl(TzbBarManager& manager, TzbBar& bar) override;
    TCustomzbBarControl* CreateSubMenuControl(TzbBarManager& manager, TzbBarItemLinks& links) override;
    TzbDockSite* CreateDockControl(TzbBarManager& manager, TzbBarDockingStyle style) override;
    // The customizing form (zbBarCustForm) opens and closes with the manager's mode.
    bool ShowCustomizingForm(TzbBarManager& manager, bool show) override;
    bool CustomizingFormExists() const override;
    void ManagerAdded(TzbBarManager& manager) override;
    void ManagerRemoved(TzbBarManager& manager) override;
};

// Brings a top-level window of the framework to the front (where the platform can).
void zbBarRaise(QWidget* w);

// The font of bars and menus (the system menu font on Windows).
QFont zbBarFont();
void zbBarSetFont(const QFont& font);

// The two menu sounds: 0 "MenuPopup", 1 "MenuCommand". There is no sound scheme to
// play them through here; the framework counts them so that their moments can be checked.
void zbBarPlaySound(int index);
int zbBarSoundCount(int index);

} // namespace toolbar
