/*
 * Keeps the main menu bar in step with the active child of an MDI area. A watcher on the area
 * queues a call to zbBarMainFormClientWndProc, which compares the active child and its maximised
 * state with those stored in the manager's state, then adds or removes a system-menu entry at the
 * head of the bar. That entry draws the child's icon and, on each click, rebuilds its links from
 * the child's own system menu. zbBarSetMDIClient has to be called first, as it records the area
 * and starts the watcher.
 */
#include "toolbar/zbBarMDI.h"

#include <QAction>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPointer>
#include <QStyle>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarHooks.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarToolbar.h"
#include "toolbar/zbBarUnit.h"
#include "toolbar/zbBarWindow.h"
#include "toolbar/zbBarWindows.h"

namespace toolbar {

namespace {
// Watches the MDI area: activation of a child and its window-state changes.
class Surveillant : public QObject {
public:
    // The area is the parent, so the watcher is freed along with it.
    Surveillant(TzbBarManager* m, QMdiArea* zone) : QObject(zone), m_manager(m)
    {
        // The look at the active child waits until the current event is done: a command of
        // the child's menu (Close) must not free its own temporary items while it runs.
        // The child may be closed and freed before that: it is held by a guard, not by its address.
        QObject::connect(zone, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
            QMetaObject::invokeMethod(
                this,
                [this, enfant = QPointer<QMdiSubWindow>(w)] {
                    // A child is watched from its first activation on. Installing the same filter
                    // again does not double it, as Qt keeps a single entry per filter object.
                    if (enfant)
                        enfant->installEventFilter(this);
                    zbBarMainFormClientWndProc(m_manager);
                },
                Qt::QueuedConnection);
        });
        // Children already in the area are watched at once, without waiting for an activation.
        for (QMdiSubWindow* w : zone->subWindowList())
            w->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        // The filter sees these events before the child handles them, so the look is queued to
        // find the state that results. The event itself is always passed on.
        if (e->type() == QEvent::WindowStateChange || e->type() == QEvent::Close || e->type() == QEvent::Hide)
            QMetaObject::invokeMethod(this, [this] { zbBarMainFormClientWndProc(m_manager); }, Qt::QueuedConnection);
        return false;
    }
    TzbBarManager* m_manager;
};

// Only the first combination of a sequence is kept: Ctrl+K, Ctrl+B becomes Ctrl+K. An empty
// sequence, or a key without a virtual key code, gives 0, meaning no shortcut.
TShortCut RaccourciDe(const QKeySequence& s)
{
    if (s.isEmpty())
        return 0;
    const QKeyCombination c = s[0];
    uint16_t cle = zbBarVirtualKey(c.key());
    if (!cle)
        return 0;
    return ShortCut(cle, zbBarShiftState(c.keyboardModifiers()));
}

// Removes the system-menu entry if it stands first on the bar; otherwise nothing is touched. The
// bar is left locked, and zbBarMainFormClientWndProc puts the lock back as it was.
void DetruireMenuSysteme(TzbBarManager* m)
{
    TzbBar* menu = m->MainMenuBar();
    if (!menu || menu->ItemLinks()->Count() == 0)
        return;
    TzbBarItemLink* premier = menu->ItemLinks()->Items(0);
    if (!dynamic_cast<TSystemMenuSubItem*>(premier->Item()))
        return;
    menu->SetLockUpdate(true);
    // The link goes before the internal items are cleared, so that the bar no longer refers to the
    // entry.
    delete premier;
    ClearInternalItemList();
}

void CreerMenuSysteme(TzbBarManager* m, QMdiSubWindow* enfant)
{
    TzbBar* menu = m->MainMenuBar();
    if (!menu || !enfant->systemMenu())
        return;
    // Any earlier entry is removed first, so the bar holds one at most. That call returns early
    // when there is none, hence the lock and the clearing repeated below.
    DetruireMenuSysteme(m);
    menu->SetLockUpdate(true);
    ClearInternalItemList();
    auto* item = new TSystemMenuSubItem(m->MainForm(), enfant);
    zbBarAddInternalItem(item);
    TzbBarItemLink* l = menu->ItemLinks()->Add();
    l->SetItem(item);
    // The entry has to stand at position 0, since DetruireMenuSysteme looks for it only there.
    menu->ItemLinks()->Move(menu->ItemLinks()->IndexOf(l), 0);
}

// Activating builds the entry only for a maximised child and otherwise leaves the bar alone;
// deactivating removes the entry whichever child is passed.
void RefreshMainMenu(TzbBarManager* m, QMdiSubWindow* enfant, bool activer)
{
    if (!m->MainMenuBar())
        return;
    if (activer && enfant && enfant->isMaximized())
        CreerMenuSysteme(m, enfant);
    else if (!activer)
        DetruireMenuSysteme(m);
}
} // namespace

void zbBarSetMDIClient(TzbBarManager* manager, QMdiArea* area)
{
    TzbBarManagerState* st = zbBarState(manager);
    if (!st || !area)
        return;
    st->mdiArea = area;
    // The main menu shows a maximised child's icon and buttons: the child draws no title bar then.
    if (QWidget* fenetre = area->window())
        fenetre->setAttribute(Qt::WA_CanHostQMdiSubWindowTitleBar);
    new Surveillant(manager, area);
    // Takes in a child that is already active and maximised, for which no activation signal would
    // come.
    zbBarMainFormClientWndProc(manager);
}

// currentSubWindow still names the child when another application is in front, so the entry does
// not vanish then. A hidden child counts as none.
QMdiSubWindow* zbBarActiveMDIChild(const TzbBarManager* manager)
{
    TzbBarManagerState* st = zbBarState(manager);
    if (!st || !st->mdiArea)
        return nullptr;
    QMdiSubWindow* w = st->mdiArea->currentSubWindow();
    return w && w->isVisible() ? w : nullptr;
}

// Brings the main menu in line with the active child and stores the result for the next
// comparison. Calling it when nothing has changed leaves the entry alone.
void zbBarMainFormClientWndProc(TzbBarManager* m)
{
    TzbBarManagerState* st = zbBarState(m);
    if (!st || !m || m->IsDestroying())
        return;
    QMdiSubWindow* A = zbBarActiveMDIChild(m);
    const bool avant = st->isMDIMaximized;
    st->isMDIMaximized = A && A->isMaximized();
    TzbBar* menu = m->MainMenuBar();
    // The helpers lock the bar without unlocking it, so the state found here is restored once the
    // entry is settled.
    const bool verrou = menu ? menu->LockUpdate() : false;
    // The stored child is a guarded pointer and reads as null once freed. If the last child was
    // maximised and is gone, both sides are null, the maximised flag falls from true to false, and
    // the entry is removed here.
    if (A == st->prevActiveMDIChild.data()) {
        if (avant != st->isMDIMaximized)
            RefreshMainMenu(m, A, st->isMDIMaximized);
    } else {
        // The former child's entry goes first, because activating a child that is not maximised
        // removes nothing.
        RefreshMainMenu(m, st->prevActiveMDIChild.data(), false);
        RefreshMainMenu(m, A, true);
    }
    if (menu)
        menu->SetLockUpdate(verrou);
    if (avant != st->isMDIMaximized && menu && menu->Control())
        menu->Control()->RepaintBar();
    st->prevActiveMDIChild = A;
}

// ---- System-menu entry ----

TSystemMenuSubItem::TSystemMenuSubItem(TComponent* owner, QMdiSubWindow* child)
    : TCustomzbBarSubItem(owner), m_child(new QPointer<QMdiSubWindow>(child))
{
}

// m_child holds a QPointer made on the heap by the constructor; the cast gives back its type so
// that its destructor runs.
TSystemMenuSubItem::~TSystemMenuSubItem()
{
    delete static_cast<QPointer<QMdiSubWindow>*>(m_child);
}

// Null once the child has been freed, so callers test it each time.
QMdiSubWindow* TSystemMenuSubItem::Child() const
{
    return static_cast<QPointer<QMdiSubWindow>*>(m_child)->data();
}

// Tries the child window's icon, then that of the widget inside it, then the style's title-bar
// menu icon. The image is null if the child is gone or none of them gives a picture.
QImage TSystemMenuSubItem::Icon() const
{
    QMdiSubWindow* c = Child();
    if (!c)
        return QImage();
    QIcon icone = c->windowIcon();
    if (icone.isNull() && c->widget())
        icone = c->widget()->windowIcon();
    if (icone.isNull())
        icone = c->style()->standardIcon(QStyle::SP_TitleBarMenuButton, nullptr, c);
    return icone.pixmap(16, 16).toImage();
}

// Makes one temporary button per visible action of the child's system menu. The previous links and
// items are cleared first; with no child or no system menu the entry stays empty.
void TSystemMenuSubItem::BuildMenu()
{
    QMdiSubWindow* c = Child();
    ClearInternalItemList();
    ItemLinks()->Clear();
    ClearInternalItemList();
    if (!c || !c->systemMenu())
        return;
    bool debutGroupe = false;
    int n = 0;
    for (QAction* a : c->systemMenu()->actions()) {
        if (a->isSeparator()) {
            // A separator only marks the next visible action as the start of a group. The mark
            // outlives hidden actions in between.
            debutGroupe = true;
            continue;
        }
        if (!a->isVisible())
            continue;
        auto* b = new TzbBarButton(Owner());
        zbBarAddInternalItem(b);
        QString texte = a->text();
        int tab = texte.indexOf(QLatin1Char('\t'));
        TShortCut sc = RaccourciDe(a->shortcut());
        // A text such as "Close", a tab, then "Ctrl+F4" is split at the tab. The right part serves
        // as the shortcut only if the action has none of its own; the caption keeps just the left
        // part.
        if (tab >= 0) {
            if (!sc)
                sc = TextToShortCut(texte.mid(tab + 1).toStdString());
            texte = texte.left(tab);
        }
        b->SetCaption(texte.toStdString());
        b->SetShortCut(sc);
        b->SetTag(n++);
        b->SetEnabled(a->isEnabled());
        if (a->isCheckable() && a->isChecked()) {
            b->SetButtonStyle(bsChecked);
            b->SetDown(true);
        }
        // The child may free its menu before the click comes, so the button holds a guard rather
        // than the bare action.
        QPointer<QAction> action(a);
        b->OnClick = [action](TzbBarItem*) {
            if (action)
                action->trigger();
        };
        TzbBarItemLink* l = ItemLinks()->Add();
        l->SetItem(b);
        l->SetBeginGroup(debutGroupe);
        debutGroupe = false;
    }
}

void TSystemMenuSubItem::DirectClick()
{
    // Built anew at each click, so that enabled and checked states are those of the moment.
    BuildMenu();
    TCustomzbBarSubItem::DirectClick();
}

void TSystemMenuSubItem::DefaultCommand()
{
    if (QMdiSubWindow* c = Child())
        c->close();
}

bool TSystemMenuSubItemControl::CanSelect() const
{
    return !(BarManager() && BarManager()->IsCustomizing());
}

int TSystemMenuSubItemControl::GetWidth() const
{
    // A picture of 16 with 2 on each side, 20 in all.
    return 16 + 4;
}

int TSystemMenuSubItemControl::GetHeight() const
{
    return 16 + 2;
}

void TSystemMenuSubItemControl::Paint(QPainter& p, const QRect& r, TzbBarPaintType)
{
    TCustomzbBarWindow* w = Window();
    if (!w)
        return;
    FillRect(p, r, w->BkBrush());
    auto* s = dynamic_cast<TSystemMenuSubItem*>(SubItem());
    if (!s)
        return;
    QImage icone = s->Icon();
    if (icone.isNull()) {
        // A child without icon shows a small window.
        QRect f(r.left() + (r.width() - 14) / 2, r.top() + (r.height() - 12) / 2, 14, 12);
        FillRect(p, f, SysColor(sc::WindowColor));
        FrameRect(p, f, SysColor(sc::BtnText));
        FillRect(p, QRect(f.left(), f.top(), f.width(), 3), SysColor(sc::ActiveCaption));
        return;
    }
    // Centred by its real size, as a pixmap can come out smaller than asked for.
    p.drawImage(QPoint(r.left() + (r.width() - icone.width()) / 2, r.top() + (r.height() - icone.height()) / 2), icone);
}

void TSystemMenuSubItemControl::DblClick()
{
    TzbBarSubItemView::DblClick();
    // The item is fetched before HideAll, and nothing of this control is used afterwards. Closing
    // the child only queues the menu's update, so the entry is not removed while its command runs.
    auto* s = dynamic_cast<TSystemMenuSubItem*>(SubItem());
    if (TCustomzbBarWindow* w = Window())
        w->HideAll();
    if (s)
        s->DefaultCommand();
}

} // namespace toolbar
