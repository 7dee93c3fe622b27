#pragma once
// The framework's view of every key and mouse click of the application: one
// application-wide event filter, installed with the first manager and removed
// with the last. It sees a key before the focused widget does: keys go to the
// open menu or the bar in keyboard mode, Alt and F10 open the main menu,
// accelerators and item shortcuts run from any widget of the form; and a click
// outside the open menus closes them.
#include <cstdint>
#include <functional>
#include <string>

#include <QEvent>
#include <QObject>
#include <QPoint>

class QInputEvent;

#include "toolbar/zbBarTypes.h"
#include "toolbar/zbBarFwd.h"

#include "platform/qt/DeclarationsQt.h"

namespace toolbar {

class TzbBarEventFilter : public QObject {
    Q_OBJECT
public:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The keyboard hook: true when the key is swallowed.
    bool KeyboardHook(QWidget* target, uint16_t key, bool release, TShiftState shift);
    // The mouse hook for a press, double click or release: true when the click is swallowed.
    bool MouseHook(QWidget* target, QEvent::Type type, Qt::MouseButton button, const QPoint& global);
    // The release of Alt that an in-bar edit passes on counts as Alt pressed and released alone.
    void MarkAltPressed();
};

// Drop-down windows (combo lists, calendars, trees, month lists) belong to the
// menu system: a click in one does not close the open menus, and its keys are its own.
void zbBarMarkDropDownWindow(QWidget* w);
// The widget or one of its parents is a visible drop-down window.
bool zbBarInDropDownWindow(const QWidget* w);

void zbBarInstallHooks();
void zbBarRemoveHooks();
bool zbBarHooksInstalled();
TzbBarEventFilter* zbBarEventFilter();

// The Windows virtual key of a Qt key (0 for a key the framework does not know).
uint16_t zbBarVirtualKey(int qtKey);
TShiftState zbBarShiftState(Qt::KeyboardModifiers mods);
// The manager whose bars take the keys typed in a widget (its form, or the main form's).
TzbBarManager* zbBarManagerForWidget(QWidget* w);
// The text of a shortcut ("Ctrl+N", "Maj+F10") and back; 0 for a text that names no shortcut.
std::string ShortCutToText(TShortCut shortCut);
TShortCut TextToShortCut(const std::string& text);
// The left mouse button is held (as the framework saw it go down).
bool zbBarLeftButtonPressed();
// The program's help, asked for a help context by F1 over a bar item.
using TzbBarHelpHandler = std::function<void(TzbBarManager* manager, int helpContext)>;
void zbBarSetHelpHandler(TzbBarHelpHandler handler);
// Asks the program's help for a context (nothing without a handler or for context 0).
void zbBarShowHelp(TzbBarManager* manager, int helpContext);
// F1: the help context of the selected item of the open menus or keyboard mode, else of
// the item under the mouse. True when an item with a help context was found (its help is asked).
bool zbBarHelp();
// Runs a key press for a manager: shortcuts, then Alt + accelerator. True when used.
bool zbBarHandleKey(TzbBarManager* manager, uint16_t key, TShiftState shift);
// Input events carry the moment the user made them on the window system's clock
// (the X server's), and may wait in the queue while the program lays out or
// paints. That clock is told from ours by the keys, clicks and wheel turns the
// filter sees: the smallest gap between an event's time and the moment it is
// handled is the gap between the clocks (an event handled at once).
void zbBarNoteEventTime(quint64 timestamp);
// Now, on the input events' clock.
int64_t zbBarEventClockNow();
// When the user made this event, on that clock (one that the program made itself,
// without a time, is taken as made now).
int64_t zbBarEventTime(const QInputEvent& e);
// Set while the mouse holds down an MDI child button of a main menu: every key is swallowed meanwhile.
void zbBarSetMDIButtonPressed(bool value);
bool zbBarMDIButtonPressed();

} // namespace toolbar
