#pragma once
// Popup-menu links: a framework popup menu attached to a widget of the manager's
// form, opened by a right click on it, by Shift+F10 or the Apps key while it has
// the focus, and whose shortcuts run while it has the focus. The framework's event
// filter calls into the manager's collection.
#include <functional>
#include <memory>
#include <vector>

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include "toolbar/zbBarFwd.h"
#include "toolbar/zbBarTypes.h"

namespace toolbar {

class TzbBarPopupMenuLinks;

class TzbBarPopupMenuLink {
public:
    explicit TzbBarPopupMenuLink(TzbBarPopupMenuLinks* collection) : m_collection(collection) {}

    // Only a widget of the manager's form is taken; any other is stored as nullptr.
    QWidget* Control() const { return m_control.data(); }
    void SetControl(QWidget* value);
    TzbBarPopupMenu* PopupMenu() const { return m_popupMenu; }
    void SetPopupMenu(TzbBarPopupMenu* value) { m_popupMenu = value; }
    // Copies the control and the menu, not the event.
    void Assign(const TzbBarPopupMenuLink& source);
    int Index() const;

    // Lets the form move the menu's point (in the control's coordinates) or refuse the menu.
    std::function<void(TzbBarPopupMenuLink* sender, int& x, int& y, bool clickedByMouse, bool& allowPopup)> OnAction;

    // Opens the menu for a click at a screen point, or for a key when point is (-1, -1)
    // (the menu then opens at the caret of wnd, else at its top-left corner).
    // True when the event is used (the menu opened or the control kept the event).
    bool DoAction(QWidget* wnd, const QPoint& point);
    bool IsShortCut(TShortCut key);

private:
    TzbBarPopupMenuLinks* m_collection;
    QPointer<QWidget> m_control;
    TzbBarPopupMenu* m_popupMenu = nullptr;
};

class TzbBarPopupMenuLinks {
public:
    explicit TzbBarPopupMenuLinks(TzbBarManager* manager) : m_manager(manager) {}
    ~TzbBarPopupMenuLinks();
    TzbBarPopupMenuLinks(const TzbBarPopupMenuLinks&) = delete;
    TzbBarPopupMenuLinks& operator=(const TzbBarPopupMenuLinks&) = delete;

    TzbBarManager* BarManager() const { return m_manager; }
    TzbBarPopupMenuLink* Add();
    void Delete(int index);
    int Count() const { return static_cast<int>(m_links.size()); }
    TzbBarPopupMenuLink* Items(int index) const;
    int IndexOf(const TzbBarPopupMenuLink* link) const;
    // Some link is attached to exactly this widget.
    bool HasControl(const QWidget* control) const;

    // The first link of control that knows the shortcut says so.
    bool IsShortCut(QWidget* control, TShortCut key);
    // Asks the links of exactly this control, in order, until one acts.
    bool DoAction(QWidget* control, QWidget* wnd, const QPoint& point);
    // A popup menu goes: the links that show it forget it.
    void MenuRemoved(const TzbBarPopupMenu* menu);

private:
    TzbBarManager* m_manager;
    std::vector<std::unique_ptr<TzbBarPopupMenuLink>> m_links;
};

// The links of the manager whose form holds a widget (nullptr when none).
TzbBarPopupMenuLinks* zbBarPopupMenuLinksFor(QWidget* w);
// True while the framework itself hands a control its context-menu event.
bool zbBarSendingContextMenu();

} // namespace toolbar
