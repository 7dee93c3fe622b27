#pragma once
// The one way a frame describes its designed bar layout: categories, items with
// their names and tags, bars and their links, built on the form as designed,
// before any change of the user. The manager keeps the description so that the
// resets can build a fresh designed copy to go back to.
#include <string>
#include <vector>

#include "toolbar/zbBarBars.h"
#include "toolbar/zbBarButton.h"
#include "toolbar/zbBarGroup.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPopupMenu.h"
#include "toolbar/zbBarSubItem.h"

namespace toolbar {

class TzbBarConstructeur {
public:
    // Creates the manager on the form, runs the description with every component
    // loading, then finishes loading (the manager's Loaded applies the bars'
    // docking and visibility). The manager keeps the description for its resets.
    static TzbBarManager* Construire(TCustomForm& form, TzbBarConception conception,
                                     const std::string& nomManager = "zbBarManager");

    TCustomForm& Form() const { return m_form; }
    TzbBarManager& Manager() const { return m_manager; }

    // Replaces the category list.
    void Categories(const std::vector<std::string>& noms);

    // A command item of any kind, owned by the form.
    template <class T>
    T& Item(const std::string& nom, const std::string& caption, int tag = 0, int categorie = -1)
    {
        T* item = new T(&m_form);
        Preparer(*item, nom, caption, tag, categorie);
        return *item;
    }
    TzbBarButton& Bouton(const std::string& nom, const std::string& caption, int tag = 0, int categorie = -1)
    {
        return Item<TzbBarButton>(nom, caption, tag, categorie);
    }
    TzbBarSubItem& SousMenu(const std::string& nom, const std::string& caption, int categorie = -1)
    {
        return Item<TzbBarSubItem>(nom, caption, 0, categorie);
    }

    // A bar, appended to the manager's bars. Its visibility and docking are applied when loading ends.
    TzbBar& Barre(const std::string& nom, const std::string& caption, TzbBarDockingStyle docking, int row,
                  bool visible = true);
    TzbBarItemLink& Lien(TzbBar& bar, TzbBarItem& item, bool beginGroup = false);
    TzbBarItemLink& Lien(TzbBarItemLinks& links, TzbBarItem& item, bool beginGroup = false);
    TzbBarGroup& Groupe(const std::string& nom, const std::vector<std::string>& membres);
    TzbBarPopupMenu& PopupMenu(const std::string& nom);

private:
    TzbBarConstructeur(TCustomForm& form, TzbBarManager& manager) : m_form(form), m_manager(manager) {}
    void Preparer(TzbBarItem& item, const std::string& nom, const std::string& caption, int tag, int categorie);
    void Charger(TComponent& c, const std::string& nom);

    TCustomForm& m_form;
    TzbBarManager& m_manager;
    std::vector<TComponent*> m_crees;
};

} // namespace toolbar
