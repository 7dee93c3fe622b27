#pragma once
// The framework's unit-wide services: the item-kind registry, the lists of managers,
// windows and temporary items, lookups, text helpers, and the few points where the
// framework meets the application (exception handler, confirmations, system colours
// and metrics, the windows' factory). All of them run on the GUI thread.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "toolbar/zbBarFwd.h"
#include "toolbar/zbBarTypes.h"

namespace toolbar {

// ---- Item-kind registry -----------------------------------------------------
// A link's control is made by the factory registered for exactly its item's
// class. The factory of an in-place window item (edit, combo) answers with a
// button control when the link's window is vertical (IsVertical below).

using TzbBarItemFactory = std::function<TzbBarItem*(TComponent* owner)>;
using TzbBarItemControlFactory = std::function<TzbBarItemControl*(TzbBarItemLink* link)>;

struct TzbBarItemKind {
    std::type_index itemClass;
    std::string className;
    TzbBarItemFactory createItem;
    TzbBarItemControlFactory createControl;
    bool visibleInCustomizing;
};

// Appends a kind (and makes the class known by name to the builder).
void zbBarRegisterItem(std::type_index itemClass, std::string className, TzbBarItemFactory createItem,
                       TzbBarItemControlFactory createControl, bool visibleInCustomizing);
template <class Item, class Control>
void zbBarRegisterItem(std::string className, bool visibleInCustomizing)
{
    zbBarRegisterItem(
        typeid(Item), std::move(className), [](TComponent* owner) -> TzbBarItem* { return new Item(owner); },
        [](TzbBarItemLink* link) -> TzbBarItemControl* { return new Control(link); }, visibleInCustomizing);
}
// Removes the first record of that class; an unknown class is ignored.
void zbBarUnregisterItem(std::type_index itemClass);
int zbBarVisibleItemCount();
// The class name of the index-th kind offered in customizing; "" when out of range.
std::string zbBarVisibleItemClass(int index);
// The record registered for exactly that class, or nullptr.
const TzbBarItemKind* zbBarFindItemKind(std::type_index itemClass);
const TzbBarItemKind* zbBarFindItemKind(std::string_view className);
const std::vector<TzbBarItemKind>& zbBarItemKinds();

// ---- Unit start-up ----------------------------------------------------------

// Runs once (later calls do nothing): registers the framework's item kinds.
void zbBarUnitStartUp();
// Unregisters the kinds and empties the unit's lists (managers are freed by their forms).
void zbBarUnitShutDown();

// ---- Managers ---------------------------------------------------------------

class TzbBarManagerList {
public:
    int Count() const { return static_cast<int>(m_list.size()); }
    TzbBarManager* BarManagers(int index) const;
    TzbBarManager* CustomizingBarManager() const;
    void Add(TzbBarManager* m) { m_list.push_back(m); }
    void Remove(TzbBarManager* m);

private:
    std::vector<TzbBarManager*> m_list;
};
TzbBarManagerList& zbBarManagerList();
void RegisterzbBarManager(TzbBarManager* manager);
void UnregisterzbBarManager(TzbBarManager* manager);
TzbBarManager* GetBarManagerByForm(const TCustomForm* form);

// ---- Windows ----------------------------------------------------------------

void AddBarControl(TCustomzbBarControl* control);
void RemoveBarControl(TCustomzbBarControl* control);
bool BarControlExists(const TCustomzbBarControl* control);
// The bar controls alive, as a copy (a walk may free some).
std::vector<TCustomzbBarControl*> BarControls();
TCustomzbBarControl* ActiveBarControl();
void SetActiveBarControl(TCustomzbBarControl* control);

// The windows' side registers one factory; without it the model has no windows.
class TzbBarWindowFactory {
public:
    virtual ~TzbBarWindowFactory() = default;
    virtual TCustomzbBarControl* CreateBarControl(TzbBarManager& manager, TzbBar& bar) = 0;
    virtual TCustomzbBarControl* CreateSubMenuControl(TzbBarManager& manager, TzbBarItemLinks& links) = 0;
    // One of the four main dock sites of the manager's form.
    virtual TzbDockSite* CreateDockControl(TzbBarManager& manager, TzbBarDockingStyle style) = 0;
    // The customizing form opens (true) or closes (false); false when it could not open.
    virtual bool ShowCustomizingForm(TzbBarManager& manager, bool show) { (void)manager; (void)show; return false; }
    virtual bool CustomizingFormExists() const { return false; }
    // A manager joins or leaves the manager list (the windows' side keeps its per-manager state).
    virtual void ManagerAdded(TzbBarManager& manager) { (void)manager; }
    virtual void ManagerRemoved(TzbBarManager& manager) { (void)manager; }
};
void zbBarSetWindowFactory(TzbBarWindowFactory* factory);
TzbBarWindowFactory* zbBarWindowFactory();

// Climbs from a bar or menu window to the window that opened it, then further,
// up to a toolbar or a menu window opened by nothing; nullptr for nullptr.
TCustomzbBarControl* GetParentBarOrSubMenuForBar(TCustomzbBarControl* control);
// The same, but nullptr when the window reached is a menu window.
TCustomzbBarControl* GetParentBarForBar(TCustomzbBarControl* control);
TCustomzbBarControl* GetParentBarOrSubMenuForControl(TzbBarItemControl* control);
TCustomzbBarControl* GetParentBarForControl(TzbBarItemControl* control);
// A toolbar docked at the left or right.
bool IsRealVertical(const TCustomzbBarControl* control);
// IsRealVertical, and its bar turns its captions (RotateWhenVertical).
bool IsVertical(const TCustomzbBarControl* control);
// The caption height of floating bars and detached menus.
int SMCaptionY();

// ---- Temporary bar ----

// The hidden bar of the more-buttons drop-down while it is open: the layout file never keeps it.
void zbBarSetTemporaryBar(TzbBar* bar);
bool zbBarIsTemporaryBar(const TzbBar* bar);

// ---- Temporary items --------------------------------------------------------

void zbBarAddInternalItem(TzbBarItem* item);
void zbBarRemoveInternalItem(TzbBarItem* item);
bool zbBarIsInternalItem(const TzbBarItem* item);
// Frees, last first, every temporary item that no longer has controls.
void ClearInternalItemList();

// ---- Text -------------------------------------------------------------------

// The text without its accelerator ampersands ("&&" gives "&", a final "&" stays).
std::string GetTextOf(std::string_view s);
// The accelerator character of a caption (after the last single "&"), or 0.
char32_t GetAccelOf(std::string_view caption);
// Raises an edit width below 20 pixels to 20.
void CheckEditWidth(int& width);

// ---- The application --------------------------------------------------------

// Shows an exception raised by a command (the application's exception handler).
using TzbBarExceptionHandler = std::function<void(const std::string& message)>;
void zbBarSetExceptionHandler(TzbBarExceptionHandler handler);
void zbBarHandleException(const std::string& message);

// Asks the user to confirm (application title as caption, exclamation icon).
// okCancel: OK / Cancel buttons; otherwise Yes / No with No as default. True to go on.
using TzbBarConfirmation = std::function<bool(const std::string& text, bool okCancel)>;
void zbBarSetConfirmation(TzbBarConfirmation confirmation);
bool zbBarConfirm(const std::string& text, bool okCancel);
// Tells the user of a refused entry (application title, error icon).
using TzbBarErrorBox = std::function<void(const std::string& text)>;
void zbBarSetErrorBox(TzbBarErrorBox box);
void zbBarErrorBox(const std::string& text);

// The beep of a refused action; QApplication::beep until the program installs its own.
void zbBarSetBeep(std::function<void()> beep);
void zbBarBeep();

// System colours the flat style is computed from (Windows colour indexes).
enum class TzbSysColor { BtnFace, BtnShadow, BtnHighlight, BtnText, Highlight, HighlightText, Window };
using TzbBarSysColors = std::function<TColor(TzbSysColor)>;
void zbBarSetSysColors(TzbBarSysColors colors);
TColor zbBarSysColor(TzbSysColor index);

// System metrics the bar sizes use.
struct TzbBarMetrics {
    int cxFrame = 4;
    int cyFrame = 4;
    int cxHScroll = 17;
    // The width of a vertical scroll bar (the drop-down lists').
    int cxVScroll = 17;
    int cySmCaption = 15;
};
TzbBarMetrics& zbBarMetrics();

// ---- Flags of a reset -------------------------------------------------------

// Set while a designed copy of a form is built for a reset: its manager loads no layout.
bool zbBarReadingResource();
void zbBarSetReadingResource(bool value);
// The form whose items a link copied during a bar reset finds by name (nullptr outside a reset).
TCustomForm* zbBarResettingForm();
void zbBarSetResettingForm(TCustomForm* form);

} // namespace toolbar
