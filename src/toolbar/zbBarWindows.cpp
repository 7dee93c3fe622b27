/*
 * Connects the toolbar model to its windows: it creates the bars, menus and dock sites the model
 * asks for, chooses the control classes that draw the item kinds, and keeps one state record per
 * manager. The constructor registers the window kinds and installs the object as the factory; the
 * destructor takes both back. In between, ManagerAdded and ManagerRemoved create and erase the
 * records that zbBarState looks up. The hooks, the hint window and the pending timer of
 * TzbBarSubItemView are shared between managers, so they go with the last manager or with the
 * factory.
 */
#include "toolbar/zbBarWindows.h"

#include <map>
#include <memory>

#include <QGuiApplication>
#include <QWidget>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarComboView.h"
#include "toolbar/zbBarCustForm.h"
#include "toolbar/zbBarDock.h"
#include "toolbar/zbBarEditView.h"
#include "toolbar/zbBarExtItems.h"
#include "toolbar/zbBarFenetres.h"
#include "toolbar/zbBarHint.h"
#include "toolbar/zbBarHooks.h"
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarListItem.h"
#include "toolbar/zbBarMDI.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPopupMenuWindows.h"
#include "toolbar/zbBarQuickCust.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarSubMenu.h"
#include "toolbar/zbBarToolbar.h"

namespace toolbar {

namespace {
// The records are owned here, keyed by the manager's address. Being a local static, the map is
// built on the first call, not at program load.
std::map<const TzbBarManager*, std::unique_ptr<TzbBarManagerState>>& Etats()
{
    static std::map<const TzbBarManager*, std::unique_ptr<TzbBarManagerState>> e;
    return e;
}
QFont& Police()
{
    static QFont f = [] {
        QFont p(QStringLiteral("DejaVu Sans"));
        p.setPixelSize(11);
        return p;
    }();
    return f;
}
int g_sons[2] = {0, 0};

// Works in both directions: the eight kinds are dropped first, whichever set was registered, then
// one set is added. With fenetres false this function adds back just the button and the submenu,
// with their Control classes instead of the View ones.
void EnregistrerGenres(bool fenetres)
{
    zbBarUnregisterItem(typeid(TzbBarEdit));
    zbBarUnregisterItem(typeid(TCustomzbBarCombo));
    zbBarUnregisterItem(typeid(TzbBarCombo));
    zbBarUnregisterItem(typeid(TzbBarButton));
    zbBarUnregisterItem(typeid(TzbBarSubItem));
    zbBarUnregisterItem(typeid(TzbBarListItem));
    zbBarUnregisterItem(typeid(TzbBarContainerItem));
    zbBarUnregisterItem(typeid(TSystemMenuSubItem));
    zbBarRegisterQuickCustomizingKinds(fenetres);
    if (!fenetres) {
        zbBarRegisterItem<TzbBarButton, TzbBarButtonControl>("TzbBarButton", true);
        zbBarRegisterItem<TzbBarSubItem, TzbBarSubItemControl>("TzbBarSubItem", true);
        return;
    }
    zbBarRegisterItem<TzbBarButton, TzbBarButtonView>("TzbBarButton", true);
    zbBarRegisterItem<TzbBarSubItem, TzbBarSubItemView>("TzbBarSubItem", true);
    zbBarRegisterItem<TzbBarListItem, TzbBarContainerItemControl>("TzbBarListItem", true);
    zbBarRegisterItem<TzbBarContainerItem, TzbBarContainerItemControl>("TzbBarContainerItem", true);
    // The item creator returns null, so no item of this kind comes from its registration; only the
    // control for an existing link is built.
    zbBarRegisterItem(
        typeid(TSystemMenuSubItem), "TSystemMenuSubItem", [](TComponent*) -> TzbBarItem* { return nullptr; },
        [](TzbBarItemLink* l) -> TzbBarItemControl* { return new TSystemMenuSubItemControl(l); }, false);
    zbBarRegisterWindowItem<TzbBarEdit, TzbBarEditControl>("TzbBarEdit");
    zbBarRegisterWindowItem<TCustomzbBarCombo, TCustomzbBarComboControl>("TCustomzbBarCombo");
    zbBarRegisterWindowItem<TzbBarCombo, TzbBarComboControl>("TzbBarCombo");
}
} // namespace

// Looks up without inserting, so a manager that was not added or is already removed gives null.
// The pointer dies with the record in ManagerRemoved or in the destructor of TzbBarWindows.
TzbBarManagerState* zbBarState(const TzbBarManager* manager)
{
    auto& e = Etats();
    auto it = e.find(manager);
    return it == e.end() ? nullptr : it->second.get();
}

void zbBarRaise(QWidget* w)
{
    // The offscreen platform has no stacking order and says so on every call.
    if (w && QGuiApplication::platformName() != QLatin1String("offscreen"))
        w->raise();
}

QFont zbBarFont()
{
    return Police();
}

// zbBarFont hands out copies, so a new font reaches only the code that asks again after this call.
void zbBarSetFont(const QFont& font)
{
    Police() = font;
}

void zbBarPlaySound(int index)
{
    // The test keeps the index inside the two counters; any other value still goes to PlaySound,
    // uncounted.
    if (index == 0 || index == 1)
        ++g_sons[index];
    PlaySound(index);
}

int zbBarSoundCount(int index)
{
    return index == 0 || index == 1 ? g_sons[index] : 0;
}

TzbBarWindows::TzbBarWindows()
{
    zbBarUnitStartUp();
    EnregistrerGenres(true);
    zbBarExtItemsStartUp();
    zbBarSetWindowFactory(this);
    // Managers already listed when the factory is installed get their record here, as later ones
    // do through ManagerAdded.
    for (int i = 0; i < zbBarManagerList().Count(); ++i)
        ManagerAdded(*zbBarManagerList().BarManagers(i));
}

TzbBarWindows::~TzbBarWindows()
{
    zbBarRemoveHooks();
    zbBarFreeHintWindow();
    TzbBarSubItemView::FreePendingTimer();
    Etats().clear();
    // Another factory installed since then is left in place.
    if (zbBarWindowFactory() == this)
        zbBarSetWindowFactory(nullptr);
    EnregistrerGenres(false);
    zbBarExtItemsShutDown();
}

TCustomzbBarControl* TzbBarWindows::CreateBarControl(TzbBarManager& manager, TzbBar& bar)
{
    if (!manager.MainForm() || !manager.MainForm()->Window())
        return nullptr;
    return new TzbBarControl(&manager, &bar);
}

TCustomzbBarControl* TzbBarWindows::CreateSubMenuControl(TzbBarManager& manager, TzbBarItemLinks& links)
{
    return new TzbBarSubMenuControl(&manager, &links);
}

TzbDockSite* TzbBarWindows::CreateDockControl(TzbBarManager& manager, TzbBarDockingStyle style)
{
    QWidget* forme = manager.MainForm() ? manager.MainForm()->Window() : nullptr;
    if (!forme)
        return nullptr;
    // The form's activation counts from the start (the floating bars' captions show it).
    zbBarWatchForm(&manager);
    return new TzbDockControl(&manager, style, forme);
}

bool TzbBarWindows::ShowCustomizingForm(TzbBarManager& manager, bool show)
{
    return zbBarCustomizing(&manager, show);
}

bool TzbBarWindows::CustomizingFormExists() const
{
    return zbBarCustomizingForm() != nullptr;
}

void TzbBarWindows::ManagerAdded(TzbBarManager& manager)
{
    // Adding the same manager twice would replace its record and leave earlier pointers to it
    // dangling.
    Etats()[&manager] = std::make_unique<TzbBarManagerState>();
    zbBarInstallHooks();
    zbBarCreateHintWindow();
}

void TzbBarWindows::ManagerRemoved(TzbBarManager& manager)
{
    zbBarHintManagerRemoved(&manager);
    zbBarToolbarsPopupManagerRemoved(&manager);
    Etats().erase(&manager);
    // The count is read as it stands now, so the shared parts go only when the leaving manager is
    // already out of the list.
    if (zbBarManagerList().Count() == 0) {
        zbBarRemoveHooks();
        zbBarFreeHintWindow();
        TzbBarSubItemView::FreePendingTimer();
    }
}

} // namespace toolbar
