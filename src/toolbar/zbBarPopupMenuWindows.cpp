/*
 * Opens popup menus as windows and builds the popup that shows or hides the manager's bars.
 * TzbBarPopupMenu::Popup creates a submenu window from its links, then by default waits in a
 * nested loop that the window's OnCloseUp ends. The toolbars popup does not wait: its links stay
 * in a static holder until the next opening or until its manager is removed, and each entry's tag
 * tells the click handler what to do.
 */
#include "toolbar/zbBarPopupMenuWindows.h"

#include <memory>

#include <QCursor>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPopupMenu.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarSubMenu.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

// ---- Popup menu ----

TCustomzbBarControl* TzbBarPopupMenu::SubMenuControl() const
{
    return m_itemLinks ? m_itemLinks->BarControl() : nullptr;
}

void TzbBarPopupMenu::Popup(int x, int y)
{
    // A menu that is already open stays where it is; a second call does nothing.
    if (SubMenuControl() || !m_itemLinks)
        return;
    // A mouse grab held elsewhere would keep the menu from getting the mouse.
    if (QWidget* g = QWidget::mouseGrabber())
        g->releaseMouse();
    auto* menu = dynamic_cast<TzbBarSubMenuControl*>(m_itemLinks->CreateBarControl());
    if (!menu)
        return;
    menu->SetPosition(QPoint(x, y));
    if (!m_ownerBounds.isEmpty())
        menu->SetOwnerBounds(m_ownerBounds);
    menu->OwnerWidth = m_ownerWidth;
    menu->OwnerHeight = m_ownerHeight;
    menu->m_animate = m_showAnimation;
    // Both handlers are set before Show, because the menu may open and even close during that
    // call.
    menu->OnPopup = [this] {
        m_popupMenuVisible = true;
        if (OnPopup)
            OnPopup(this);
    };
    // The caller waits in this loop until the menu has closed: a chosen command has run by then.
    QEventLoop boucle;
    // With DontUseMessageLoop the loop is destroyed while the menu is still open; the guarded
    // pointer keeps a later OnCloseUp from touching it.
    QPointer<QEventLoop> gardeBoucle(&boucle);
    menu->OnCloseUp = [this, gardeBoucle] {
        m_popupMenuVisible = false;
        if (OnCloseUp)
            OnCloseUp(this);
        if (gardeBoucle)
            gardeBoucle->quit();
    };
    menu->Show();
    // A menu that closed during Show has already called quit, and a loop started now would have
    // nothing left to end it.
    if (DontUseMessageLoop || !BarWindowExists(menu))
        return;
    // A loop that runs (not one that only processes events) also ends when the
    // program is asked to end; the menu then closes so that the program can go.
    boucle.exec();
    if (BarWindowExists(menu))
        menu->HideAll();
}

void TzbBarPopupMenu::PopupEx(int x, int y, int ownerWidth, int ownerHeight, bool showAnimation,
                              const QRect& ownerBounds)
{
    m_ownerWidth = ownerWidth;
    m_ownerHeight = ownerHeight;
    m_showAnimation = showAnimation;
    m_ownerBounds = ownerBounds;
    Popup(x, y);
    // Popup has handed these values to the window by now, so they are put back for a later plain
    // Popup, which must not inherit this owner.
    m_ownerWidth = 0;
    m_ownerHeight = 0;
    m_showAnimation = true;
    m_ownerBounds = QRect();
}

void TzbBarPopupMenu::PopupFromCursorPos()
{
    const QPoint p = QCursor::pos();
    Popup(p.x(), p.y());
}

// ---- Toolbars list ----

namespace {
void ToolbarsPopupClick(TzbBarManager* m, TzbBarItem* sender)
{
    if (!m || !sender)
        return;
    // Tag 1000 marks the customizing entry; any other tag is a bar's index, looked up at the
    // click, so the order of bars must hold while the popup is open.
    if (sender->Tag() == 1000) {
        m->Customizing(true);
        return;
    }
    if (TzbBar* b = m->Bars()->GetItem(sender->Tag()))
        b->SetVisible(!b->Visible());
}
std::unique_ptr<TzbBarItemLinks>& LiensBarres()
{
    // Static because zbBarShowToolbarsPopup returns while the window still uses these links.
    static std::unique_ptr<TzbBarItemLinks> l;
    return l;
}
} // namespace

void zbBarCreateToolbarsPopupList(TzbBarManager* manager, TzbBarItemLinks* links)
{
    if (!manager || !links)
        return;
    TzbBars* barres = manager->Bars();
    for (int i = 0; i < barres->Count(); ++i) {
        TzbBar* b = barres->GetItem(i);
        if (!b->CanClose() || b->Hidden())
            continue;
        auto* bouton = new TzbBarButton(nullptr);
        zbBarAddInternalItem(bouton);
        bouton->SetBarManager(manager);
        bouton->SetCaption(b->Caption());
        // The index in Bars(), not the row number: when bar 1 is skipped, the rows for bars 0 and
        // 2 carry tags 0 and 2.
        bouton->SetTag(i);
        bouton->SetButtonStyle(bsChecked);
        bouton->SetDown(b->Visible());
        bouton->OnClick = [manager](TzbBarItem* s) { ToolbarsPopupClick(manager, s); };
        links->Add()->SetItem(bouton);
    }
    // Called between the two parts, so entries added to the links here stand after the bars and
    // before the customizing entry.
    manager->DoShowToolbarsPopup(links);
    if (manager->CanCustomize()) {
        auto* bouton = new TzbBarButton(nullptr);
        zbBarAddInternalItem(bouton);
        bouton->SetBarManager(manager);
        bouton->SetCaption(zbBarLoadStr(res::Personnaliser));
        bouton->SetEnabled(!(zbBarWindowFactory() && zbBarWindowFactory()->CustomizingFormExists()));
        bouton->SetTag(1000);
        bouton->OnClick = [manager](TzbBarItem* s) { ToolbarsPopupClick(manager, s); };
        TzbBarItemLink* l = links->Add();
        l->SetItem(bouton);
        l->SetBeginGroup(true);
    }
}

void zbBarShowToolbarsPopup(TzbBarManager* manager, const QPoint& screen)
{
    if (!manager || !zbBarWindowFactory())
        return;
    manager->HideAll();
    auto& liens = LiensBarres();
    // The old window goes before the links it shows, and both go before the internal items are
    // cleared.
    if (liens) {
        liens->FreeBarControl();
        liens.reset();
    }
    ClearInternalItemList();
    liens = std::make_unique<TzbBarItemLinks>(manager, nullptr, false);
    liens->SetUseRecentItems(false);
    zbBarCreateToolbarsPopupList(manager, liens.get());
    if (liens->Count() == 0)
        return;
    auto* menu = dynamic_cast<TzbBarSubMenuControl*>(liens->CreateBarControl());
    if (!menu)
        return;
    menu->SetPosition(screen);
    menu->m_animate = true;
    menu->Show();
}

void zbBarToolbarsPopupManagerRemoved(TzbBarManager* manager)
{
    auto& liens = LiensBarres();
    // Another manager's popup is left alone.
    if (liens && liens->BarManager() == manager) {
        liens->FreeBarControl();
        liens.reset();
    }
}

} // namespace toolbar
