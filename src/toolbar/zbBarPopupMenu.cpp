#include "toolbar/zbBarPopupMenu.h"

#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

namespace {
TzbBarManager* ManagerPour(TComponent* owner)
{
    if (zbBarManagerList().Count() == 0)
        throw EzbBarError(res::AucunManager);
    TzbBarManager* m = nullptr;
    if (auto* form = dynamic_cast<TCustomForm*>(owner))
        m = GetBarManagerByForm(form);
    return m ? m : zbBarManagerList().BarManagers(0);
}
} // namespace

TzbBarPopupMenu::TzbBarPopupMenu(TComponent* owner) : TComponent(owner)
{
    m_manager = ManagerPour(owner);
    m_itemLinks = std::make_unique<TzbBarItemLinks>(m_manager, this);
    m_itemLinks->SetUseRecentItems(false);
    m_manager->AddPopupMenu(this);
}

TzbBarPopupMenu::~TzbBarPopupMenu()
{
    Destroying();
    m_itemLinks.reset();
    if (m_manager)
        m_manager->RemovePopupMenu(this);
}

void TzbBarPopupMenu::SetBarManager(TzbBarManager* manager)
{
    if (manager == m_manager || (!manager && !IsDestroying()))
        return;
    if (m_manager)
        m_manager->RemovePopupMenu(this);
    m_manager = manager;
    m_itemLinks->SetBarManager(manager);
    if (m_manager)
        m_manager->AddPopupMenu(this);
}

void TzbBarPopupMenu::SetItemLinks(const TzbBarItemLinks& links)
{
    m_itemLinks->Assign(links);
}

bool TzbBarPopupMenu::IsShortCut(TShortCut shortCut)
{
    return m_itemLinks->IsShortCut(shortCut);
}

} // namespace toolbar
