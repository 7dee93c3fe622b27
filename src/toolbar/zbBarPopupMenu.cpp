/*
 * Ties a popup menu to a bar manager and keeps its item links, font and registration in step with
 * it. The constructor finds a manager, creates the links and registers the menu; SetBarManager
 * moves the registration, and the destructor ends it. The font follows the manager's until SetFont
 * gives the menu its own.
 */
#include "toolbar/zbBarPopupMenu.h"

#include "toolbar/zbBarControl.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPropriete.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

namespace {
TzbBarManager* ManagerPour(TComponent* owner)
{
    // Checked first because the fallback below takes the manager at index 0. That fallback serves
    // owners that are not forms and forms without a manager.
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
    m_font = m_manager->Font();
    m_manager->AddPopupMenu(this);
}

void TzbBarPopupMenu::DoPaintBar(QPainter& canvas, const QRect& r)
{
    if (OnPaintBar)
        OnPaintBar(this, canvas, r);
}

void TzbBarPopupMenu::SetFont(const QFont& font)
{
    m_font = font;
    // From here ManagerFontChanged leaves this font alone, until SetUseOwnFont(false) fetches the
    // manager's again.
    m_useOwnFont = true;
    if (TCustomzbBarControl* w = SubMenuControl())
        w->FontChanged();
}

void TzbBarPopupMenu::SetUseOwnFont(bool value)
{
    if (zbBarChanger(m_useOwnFont, value) && !value)
        ManagerFontChanged();
}

void TzbBarPopupMenu::ManagerFontChanged()
{
    if (m_useOwnFont || !m_manager)
        return;
    m_font = m_manager->Font();
    if (TCustomzbBarControl* w = SubMenuControl())
        w->FontChanged();
}

TzbBarPopupMenu::~TzbBarPopupMenu()
{
    // Comes first, so the links are released with the menu already marked; they go while m_manager
    // is still set, and unregistering follows.
    Destroying();
    m_itemLinks.reset();
    if (m_manager)
        m_manager->RemovePopupMenu(this);
}

void TzbBarPopupMenu::SetBarManager(TzbBarManager* manager)
{
    // A null manager is accepted only during destruction.
    if (manager == m_manager || (!manager && !IsDestroying()))
        return;
    // Unregistering goes through the old pointer, so it must precede the assignment.
    if (m_manager)
        m_manager->RemovePopupMenu(this);
    m_manager = manager;
    m_itemLinks->SetBarManager(manager);
    if (m_manager)
        m_manager->AddPopupMenu(this);
    ManagerFontChanged();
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
