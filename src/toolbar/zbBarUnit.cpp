/*
 * Keeps the state that the toolbar framework shares in one process-wide record and reaches it
 * through free functions. Registering a manager starts the unit on demand, so the two basic item
 * kinds exist before the first manager joins the list. Bar windows enter and leave a list of bare
 * pointers, which lets callers ask whether a pointer is still listed. The hooks towards the
 * application (errors, confirmation, beep, colours) use an installed function first and fall back
 * to Qt when none is set. Nothing here takes a lock, so calls belong on a single thread.
 */
#include "toolbar/zbBarUnit.h"

#include <algorithm>

#include <QApplication>
#include <QMessageBox>
#include <QPalette>

#include "platform/BoiteMessage.h"
#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarControl.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarItemControl.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarSubItem.h"

namespace toolbar {

namespace {

// The pointers kept here are not owned: taking one off a list does not delete the object.
// ClearInternalItemList is the exception, as it deletes temporary items itself.
struct Unite {
    std::vector<TzbBarItemKind> kinds;
    TzbBarManagerList managers;
    std::vector<TCustomzbBarControl*> barControls;
    TCustomzbBarControl* activeBarControl = nullptr;
    std::vector<TzbBarItem*> internalItems;
    TzbBarWindowFactory* factory = nullptr;
    TzbBarExceptionHandler exceptionHandler;
    TzbBarConfirmation confirmation;
    TzbBarErrorBox errorBox;
    std::function<void()> beep;
    TzbBar* temporaryBar = nullptr;
    TzbBarSysColors sysColors;
    TzbBarMetrics metrics;
    bool readingResource = false;
    TCustomForm* resettingForm = nullptr;
    // Start-up calls since the last shutdown; only the step from 0 to 1 registers kinds.
    int startCount = 0;
};

// The record is built on first use, so a static initializer elsewhere can call the unit whatever
// order the files are initialized in.
Unite& U()
{
    static Unite unite;
    return unite;
}

std::string Titre()
{
    QString t = QGuiApplication::applicationDisplayName();
    return t.toStdString();
}

// Red goes into the low byte: red 0x11, green 0x22, blue 0x33 give 0x00332211. The alpha of the Qt
// colour is dropped.
TColor VersTColor(const QColor& c)
{
    return static_cast<TColor>(c.red()) | (static_cast<TColor>(c.green()) << 8)
        | (static_cast<TColor>(c.blue()) << 16);
}

} // namespace

// ---- Registry ----

void zbBarRegisterItem(std::type_index itemClass, std::string className, TzbBarItemFactory createItem,
                       TzbBarItemControlFactory createControl, bool visibleInCustomizing)
{
    // Duplicates are not refused. The lookups answer with the first record, so a second record for
    // a class is not found by them until the first has been removed.
    U().kinds.push_back(
        {itemClass, std::move(className), std::move(createItem), std::move(createControl), visibleInCustomizing});
}

void zbBarUnregisterItem(std::type_index itemClass)
{
    auto& k = U().kinds;
    auto it = std::find_if(k.begin(), k.end(), [&](const TzbBarItemKind& r) { return r.itemClass == itemClass; });
    if (it != k.end())
        k.erase(it);
}

int zbBarVisibleItemCount()
{
    const auto& k = U().kinds;
    return static_cast<int>(std::count_if(k.begin(), k.end(), [](const auto& r) { return r.visibleInCustomizing; }));
}

std::string zbBarVisibleItemClass(int index)
{
    if (index < 0)
        return {};
    // The index drops only on visible kinds, because the left side of the test is checked first.
    // With visible, hidden, visible and index 1, the first kind lowers it to 0, the hidden one
    // leaves it alone and the third answers.
    for (const auto& r : U().kinds)
        if (r.visibleInCustomizing && index-- == 0)
            return r.className;
    return {};
}

// The answer points into the vector, so a later registration or removal can invalidate it. Use it
// at once rather than keeping it.
const TzbBarItemKind* zbBarFindItemKind(std::type_index itemClass)
{
    for (const auto& r : U().kinds)
        if (r.itemClass == itemClass)
            return &r;
    return nullptr;
}

const TzbBarItemKind* zbBarFindItemKind(std::string_view className)
{
    for (const auto& r : U().kinds)
        if (zbBarSameText(r.className, className))
            return &r;
    return nullptr;
}

const std::vector<TzbBarItemKind>& zbBarItemKinds()
{
    return U().kinds;
}

void zbBarUnitStartUp()
{
    // RegisterzbBarManager comes through here for each manager, so the count keeps rising while
    // the kinds are registered once.
    if (U().startCount++ > 0)
        return;
    // The windows' side adds its own kinds (edits, combos, list and container
    // items, the framework's temporary items) when it starts.
    zbBarRegisterItem<TzbBarButton, TzbBarButtonControl>("TzbBarButton", true);
    zbBarRegisterItem<TzbBarSubItem, TzbBarSubItemControl>("TzbBarSubItem", true);
}

// One call undoes any number of start-ups, since the count goes straight to 0 instead of down by
// one; the next start-up then registers the kinds again. Kinds added by others and the manager
// list stay as they are.
void zbBarUnitShutDown()
{
    auto& u = U();
    if (u.startCount == 0)
        return;
    u.startCount = 0;
    zbBarUnregisterItem(typeid(TzbBarSubItem));
    zbBarUnregisterItem(typeid(TzbBarButton));
    u.barControls.clear();
    u.activeBarControl = nullptr;
}

// ---- Managers ----

TzbBarManager* TzbBarManagerList::BarManagers(int index) const
{
    if (index < 0 || index >= Count())
        return nullptr;
    return m_list[static_cast<size_t>(index)];
}

TzbBarManager* TzbBarManagerList::CustomizingBarManager() const
{
    for (TzbBarManager* m : m_list)
        if (m->IsCustomizing())
            return m;
    return nullptr;
}

void TzbBarManagerList::Remove(TzbBarManager* m)
{
    m_list.erase(std::remove(m_list.begin(), m_list.end(), m), m_list.end());
}

TzbBarManagerList& zbBarManagerList()
{
    return U().managers;
}

void RegisterzbBarManager(TzbBarManager* manager)
{
    // Start-up comes first and the list entry second, so a factory that looks up kinds or managers
    // from ManagerAdded finds both.
    zbBarUnitStartUp();
    U().managers.Add(manager);
    if (U().factory)
        U().factory->ManagerAdded(*manager);
}

void UnregisterzbBarManager(TzbBarManager* manager)
{
    // Taken off the list before the notice, so lookups made from ManagerRemoved no longer find
    // this manager.
    U().managers.Remove(manager);
    if (U().factory)
        U().factory->ManagerRemoved(*manager);
}

TzbBarManager* GetBarManagerByForm(const TCustomForm* form)
{
    if (!form)
        return nullptr;
    const auto& l = U().managers;
    // When two managers share a form, the one registered first is found.
    for (int i = 0; i < l.Count(); ++i)
        if (l.BarManagers(i)->MainForm() == form)
            return l.BarManagers(i);
    return nullptr;
}

// ---- Windows ----

void AddBarControl(TCustomzbBarControl* control)
{
    if (control)
        U().barControls.push_back(control);
}

// Also clears the active window when it is the one leaving, so that ActiveBarControl does not go
// on answering with it. A control that is not listed changes nothing in the list.
void RemoveBarControl(TCustomzbBarControl* control)
{
    auto& l = U().barControls;
    l.erase(std::remove(l.begin(), l.end(), control), l.end());
    if (U().activeBarControl == control)
        U().activeBarControl = nullptr;
}

// Compares addresses without reading the control, so it can be asked about a window that may
// already be gone.
bool BarControlExists(const TCustomzbBarControl* control)
{
    if (!control)
        return false;
    const auto& l = U().barControls;
    return std::find(l.begin(), l.end(), control) != l.end();
}

std::vector<TCustomzbBarControl*> BarControls()
{
    return U().barControls;
}

TCustomzbBarControl* ActiveBarControl()
{
    return U().activeBarControl;
}

void SetActiveBarControl(TCustomzbBarControl* control)
{
    U().activeBarControl = control;
}

// The factory is not owned. It gets no ManagerAdded for managers registered before it was
// installed, so it should be set before the first of them.
void zbBarSetWindowFactory(TzbBarWindowFactory* factory)
{
    U().factory = factory;
}

TzbBarWindowFactory* zbBarWindowFactory()
{
    return U().factory;
}

// At each step the parent bar is preferred to the window of the owning item. The climb ends at a
// window that has neither, at one being destroyed, which is returned as it is, or after 64 steps.
TCustomzbBarControl* GetParentBarOrSubMenuForBar(TCustomzbBarControl* control)
{
    TCustomzbBarControl* c = control;
    // A guard against a window chain that loops (it never should).
    for (int garde = 0; c && !c->IsDestroying() && garde < 64; ++garde) {
        TCustomzbBarControl* suivant = c->ParentBar();
        if (!suivant)
            suivant = c->OwnerItemWindow();
        if (!suivant)
            break;
        c = suivant;
    }
    return c;
}

TCustomzbBarControl* GetParentBarForBar(TCustomzbBarControl* control)
{
    TCustomzbBarControl* c = GetParentBarOrSubMenuForBar(control);
    return c && c->IsToolbar() ? c : nullptr;
}

TCustomzbBarControl* GetParentBarOrSubMenuForControl(TzbBarItemControl* control)
{
    return control ? GetParentBarOrSubMenuForBar(control->Parent()) : nullptr;
}

TCustomzbBarControl* GetParentBarForControl(TzbBarItemControl* control)
{
    return control ? GetParentBarForBar(control->Parent()) : nullptr;
}

bool IsRealVertical(const TCustomzbBarControl* control)
{
    return control && control->IsToolbar()
        && (control->DockingStyle() == dsLeft || control->DockingStyle() == dsRight);
}

bool IsVertical(const TCustomzbBarControl* control)
{
    if (!IsRealVertical(control))
        return false;
    // A window without links, or whose links have no owner bar, counts as not turned even when it
    // is docked at a side.
    TzbBarItemLinks* liens = control->ItemLinks();
    TzbBar* bar = liens ? liens->OwnerBar() : nullptr;
    return bar && bar->RotateWhenVertical();
}

int SMCaptionY()
{
    return U().metrics.cySmCaption;
}

// ---- Temporary items ----

void zbBarAddInternalItem(TzbBarItem* item)
{
    // Each item is listed once, so that ClearInternalItemList cannot meet the same pointer twice.
    if (item && !zbBarIsInternalItem(item))
        U().internalItems.push_back(item);
}

void zbBarRemoveInternalItem(TzbBarItem* item)
{
    auto& l = U().internalItems;
    l.erase(std::remove(l.begin(), l.end(), item), l.end());
}

bool zbBarIsInternalItem(const TzbBarItem* item)
{
    const auto& l = U().internalItems;
    return std::find(l.begin(), l.end(), item) != l.end();
}

void ClearInternalItemList()
{
    auto& l = U().internalItems;
    // Going backwards, a deletion shifts only positions already passed. The size test covers a
    // deletion that takes several entries with it: with i at 4 and 3 entries left, the loop steps
    // down to 2 before it reads again. Items that still have controls wait for a later call.
    for (int i = static_cast<int>(l.size()) - 1; i >= 0; --i) {
        if (i >= static_cast<int>(l.size()))
            continue;
        TzbBarItem* item = l[static_cast<size_t>(i)];
        if (!item->HasControls())
            delete item; // leaves the list itself
    }
}

// ---- Text ----

std::string GetTextOf(std::string_view s)
{
    // After an erase the next character moves into position i and the loop steps past it, so the
    // second of two ampersands survives: "&Open" gives "Open" and "A && B" gives "A & B".
    std::string r(s);
    // Positions 1 .. length - 1: a final "&" is never removed.
    for (size_t i = 0; i + 1 < r.size(); ++i)
        if (r[i] == '&')
            r.erase(i, 1);
    return r;
}

char32_t GetAccelOf(std::string_view caption)
{
    std::u32string t;
    // Decode UTF-8 by hand: the caption is short and this keeps the unit free of platform helpers.
    for (size_t i = 0; i < caption.size();) {
        // The lead byte gives the length and the top bits, and each following byte adds six more.
        // C3 A9 starts with 3, then (3 << 6) | 0x29 makes 0xE9. A byte that can start no sequence
        // becomes U+FFFD.
        unsigned char c = static_cast<unsigned char>(caption[i]);
        char32_t cp;
        size_t n;
        if (c < 0x80) { cp = c; n = 1; }
        else if ((c >> 5) == 6) { cp = c & 0x1F; n = 2; }
        else if ((c >> 4) == 14) { cp = c & 0x0F; n = 3; }
        else if ((c >> 3) == 30) { cp = c & 0x07; n = 4; }
        else { cp = 0xFFFD; n = 1; }
        // A sequence cut short by the end of the caption becomes U+FFFD and advances by one byte,
        // which keeps the loop below from reading past the end.
        if (i + n > caption.size()) { cp = 0xFFFD; n = 1; }
        for (size_t k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(caption[i + k]) & 0x3F);
        t.push_back(cp);
        i += n;
    }
    char32_t accel = 0;
    // A doubled "&" is a literal one; a "&" in the last position has no accelerator.
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i] != U'&')
            continue;
        if (t[i + 1] == U'&') {
            ++i;
            continue;
        }
        // The search goes on after a hit, so the last one wins: "&Save &As" answers 'A'. The
        // character is returned in the case it has in the caption.
        accel = t[i + 1];
    }
    return accel;
}

void CheckEditWidth(int& width)
{
    if (width < 20)
        width = 20;
}

// ---- The application ----

void zbBarSetExceptionHandler(TzbBarExceptionHandler handler)
{
    U().exceptionHandler = std::move(handler);
}

void zbBarHandleException(const std::string& message)
{
    if (U().exceptionHandler) {
        U().exceptionHandler(message);
        return;
    }
    // Without a handler the message still passes through an error box hook if one is installed.
    zbBarErrorBox(message);
}

void zbBarSetErrorBox(TzbBarErrorBox box)
{
    U().errorBox = std::move(box);
}

void zbBarErrorBox(const std::string& text)
{
    if (U().errorBox) {
        U().errorBox(text);
        return;
    }
    // Widgets need a QApplication; without one the message is dropped. A missing application
    // object is covered too, as qobject_cast turns null into null.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        platform::BoiteMessage().Afficher(Titre(), text, platform::IconeMessage::Erreur, platform::BoutonsMessage::Ok);
}

void zbBarSetBeep(std::function<void()> beep)
{
    U().beep = std::move(beep);
}

void zbBarBeep()
{
    if (U().beep)
        U().beep();
    else if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
}

void zbBarSetConfirmation(TzbBarConfirmation confirmation)
{
    U().confirmation = std::move(confirmation);
}

bool zbBarConfirm(const std::string& text, bool okCancel)
{
    if (U().confirmation)
        return U().confirmation(text, okCancel);
    // With no way to ask, the answer is no, so the caller does not go on.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    if (okCancel)
        return platform::BoiteMessage().Afficher(Titre(), text, platform::IconeMessage::Avertissement,
                                                 platform::BoutonsMessage::OkAnnuler)
               == platform::ReponseMessage::Ok;
    // No is the default here, which the shared box does not offer.
    QMessageBox box(QMessageBox::Warning, QString::fromStdString(Titre()), QString::fromStdString(text));
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void zbBarSetTemporaryBar(TzbBar* bar)
{
    U().temporaryBar = bar;
}

bool zbBarIsTemporaryBar(const TzbBar* bar)
{
    // The first test matters while no temporary bar is set: two null pointers would otherwise
    // compare equal.
    return bar && bar == U().temporaryBar;
}

void zbBarSetSysColors(TzbBarSysColors colors)
{
    U().sysColors = std::move(colors);
}

TColor zbBarSysColor(TzbSysColor index)
{
    if (U().sysColors)
        return U().sysColors(index);
    QPalette p = QGuiApplication::palette();
    switch (index) {
    case TzbSysColor::BtnFace: return VersTColor(p.color(QPalette::Button));
    case TzbSysColor::BtnShadow: return VersTColor(p.color(QPalette::Dark));
    case TzbSysColor::BtnHighlight: return VersTColor(p.color(QPalette::Light));
    case TzbSysColor::BtnText: return VersTColor(p.color(QPalette::ButtonText));
    case TzbSysColor::Highlight: return VersTColor(p.color(QPalette::Highlight));
    case TzbSysColor::HighlightText: return VersTColor(p.color(QPalette::HighlightedText));
    case TzbSysColor::Window: return VersTColor(p.color(QPalette::Base));
    }
    // Reached only by a value outside the enumeration; 0 is black.
    return 0;
}

// The reference is writable, and a change is seen by later readers such as SMCaptionY.
TzbBarMetrics& zbBarMetrics()
{
    return U().metrics;
}

bool zbBarReadingResource()
{
    return U().readingResource;
}

// A plain flag, not a counter: with nested uses, the first false ends them all.
void zbBarSetReadingResource(bool value)
{
    U().readingResource = value;
}

TCustomForm* zbBarResettingForm()
{
    return U().resettingForm;
}

// The form is neither owned nor watched, so this must go back to nullptr before the form can be
// freed.
void zbBarSetResettingForm(TCustomForm* form)
{
    U().resettingForm = form;
}

} // namespace toolbar
