/*
 * Builds a bar manager with its items, groups and popup menus on a form by running a description
 * callback against a temporary builder. Components that pass through Charger are put in the
 * loading state and listed in m_crees; once the description has returned, Construire walks that
 * list to end their loading, with the manager last. Bars are not in the list, as they are added to
 * the manager's own collection.
 */
#include "toolbar/zbBarBuilder.h"

namespace toolbar {

TzbBarManager* TzbBarConstructeur::Construire(TCustomForm& form, TzbBarConception conception,
                                              const std::string& nomManager)
{
    auto* manager = new TzbBarManager(&form);
    manager->SetName(nomManager);
    TzbBarConstructeur b(form, *manager);
    // Everything built here is "being read": setters only remember what the
    // manager's Loaded applies at the end, as when a form description is read.
    manager->BeginLoading();
    try {
        if (conception)
            conception(b);
    } catch (...) {
        for (TComponent* c : b.m_crees)
            c->Loaded();
        manager->Loaded();
        throw;
    }
    // The base step runs first on the whole list: the qualified call skips the overrides, so when
    // the first override runs in the next loop, no listed component is still loading.
    for (TComponent* c : b.m_crees)
        c->TComponent::Loaded();
    for (TComponent* c : b.m_crees)
        c->Loaded();
    manager->SetConception(std::move(conception));
    manager->Loaded();
    manager->SetModified(false);
    return manager;
}

// m_crees only borrows the component, so a description must not delete what it has built before
// Construire finishes.
void TzbBarConstructeur::Charger(TComponent& c, const std::string& nom)
{
    c.SetName(nom);
    c.BeginLoading();
    m_crees.push_back(&c);
}

void TzbBarConstructeur::Preparer(TzbBarItem& item, const std::string& nom, const std::string& caption, int tag,
                                  int categorie)
{
    Charger(item, nom);
    if (item.BarManager() != &m_manager)
        item.SetBarManager(&m_manager);
    item.SetCaption(caption);
    // The form designer derived the hint from the caption and stored it with the item.
    if (!dynamic_cast<TCustomzbBarSubItem*>(&item))
        item.SetHint(zbBarHintFromCaption(caption));
    item.SetTag(tag);
    item.SetCategory(categorie);
}

void TzbBarConstructeur::Categories(const std::vector<std::string>& noms)
{
    m_manager.Categories()->Assign(noms);
}

TzbBar& TzbBarConstructeur::Barre(const std::string& nom, const std::string& caption, TzbBarDockingStyle docking,
                                  int row, bool visible)
{
    TzbBar* bar = m_manager.Bars()->Add();
    bar->SetName(nom);
    bar->SetCaption(caption);
    bar->SetDockingStyle(docking);
    // A floating bar still needs a side to dock to: dsNone becomes dsTop here, while dsLeft stays
    // dsLeft.
    bar->SetDockedDockingStyle(docking == dsNone ? dsTop : docking);
    bar->SetRow(row);
    bar->SetVisible(visible);
    return *bar;
}

TzbBarItemLink& TzbBarConstructeur::Lien(TzbBar& bar, TzbBarItem& item, bool beginGroup)
{
    return Lien(*bar.ItemLinks(), item, beginGroup);
}

TzbBarItemLink& TzbBarConstructeur::Lien(TzbBarItemLinks& links, TzbBarItem& item, bool beginGroup)
{
    TzbBarItemLink* l = links.Add();
    l->SetItem(&item);
    l->SetBeginGroup(beginGroup);
    return *l;
}

TzbBarGroup& TzbBarConstructeur::Groupe(const std::string& nom, const std::vector<std::string>& membres)
{
    auto* g = new TzbBarGroup(&m_form);
    Charger(*g, nom);
    m_manager.AddGroup(g);
    // Members are kept as names, so a group can be described before the items it lists.
    for (const auto& m : membres)
        g->AddPendingName(m);
    return *g;
}

TzbBarPopupMenu& TzbBarConstructeur::PopupMenu(const std::string& nom)
{
    auto* p = new TzbBarPopupMenu(&m_form);
    Charger(*p, nom);
    return *p;
}

} // namespace toolbar
