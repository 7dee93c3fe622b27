/*
 * Keeps the links of a sub-item's menu and the rules around them: what may be put inside, which
 * shortcuts they answer, and which bar the menu can be torn off into. The links are created with
 * the item, follow it when its manager changes, and go before the base destructor runs. The
 * detaching bar is not owned: the item registers for its removal and drops the pointer when
 * ObjectNotification reports it.
 */
#include "toolbar/zbBarSubItem.h"

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPopupMenu.h"
#include "toolbar/zbBarPropriete.h"

namespace toolbar {

TCustomzbBarSubItem::TCustomzbBarSubItem(TComponent* owner)
    : TzbBarItem(owner), m_itemLinks(std::make_unique<TzbBarItemLinks>(BarManager(), this))
{
}

TCustomzbBarSubItem::~TCustomzbBarSubItem()
{
    // Unregisters first, so that a bar outliving this item does not notify a destroyed one.
    if (m_detachingBar)
        m_detachingBar->RemoveFreeNotification(this);
    m_detachingBar = nullptr;
    Destroying();
    // The links of the menu go before the item's own links (the base destructor).
    m_itemLinks.reset();
}

void TCustomzbBarSubItem::SetItemLinks(const TzbBarItemLinks& links)
{
    m_itemLinks->Assign(links);
}

void TCustomzbBarSubItem::SetShowCaption(bool value)
{
    if (zbBarChanger(m_showCaption, value) && !IsLoading())
        UpdateEx();
}

bool TCustomzbBarSubItem::CanContainItem(const TzbBarItem* item) const
{
    if (!item)
        return true;
    if (item == this)
        return false;
    if (auto* sub = dynamic_cast<const TCustomzbBarSubItem*>(item))
        if (sub->ItemLinks()->HasItem(this))
            return false;
    if (auto* b = dynamic_cast<const TzbBarButton*>(item))
        if (b->DropDownMenu() && b->DropDownMenu()->ItemLinks()->HasItem(this))
            return false;
    return true;
}

bool TCustomzbBarSubItem::IsShortCut(TShortCut shortCut)
{
    return m_itemLinks->IsShortCut(shortCut);
}

void TCustomzbBarSubItem::SetDetachable(bool value)
{
    m_detachable = value;
}

int TCustomzbBarSubItem::DetachingBar() const
{
    return m_detachingBar ? m_detachingBar->Index() : -1;
}

void TCustomzbBarSubItem::SetDetachingBar(int index)
{
    // An index outside 0 to Count() - 1, or no manager, gives a null bar, which clears the
    // detaching bar: with three bars, both 3 and -1 do so.
    TzbBars* bars = BarManager() ? BarManager()->Bars() : nullptr;
    TzbBar* b = bars && index >= 0 && index < bars->Count() ? bars->GetItem(index) : nullptr;
    zbBarRattacher(m_detachingBar, b, [this](TzbBar* d) { d->RemoveFreeNotification(this); },
                   [this](TzbBar* d) { d->AddFreeNotification(this); });
}

void TCustomzbBarSubItem::ObjectNotification(TComponent* component, TOperation operation)
{
    // A bar going tells its sub-items without naming itself: it can only be the detaching bar.
    if (!component && operation == opRemove)
        m_detachingBar = nullptr;
    TzbBarItem::ObjectNotification(component, operation);
}

void TCustomzbBarSubItem::BarManagerChanged()
{
    m_itemLinks->SetBarManager(BarManager());
}

} // namespace toolbar
