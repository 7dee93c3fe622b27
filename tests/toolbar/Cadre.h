#pragma once
// A small frame for the tests: a form named MDI with its manager built from a
// designed layout close to the programs' frames, and a window factory whose
// windows only count what the model asks of them.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "toolbar/zbBarBuilder.h"
#include "toolbar/zbBarControl.h"
#include "toolbar/zbBarItemControl.h"
#include "toolbar/zbBarUnit.h"

namespace essai {

using namespace toolbar;

// A bar or menu window that records the model's calls.
class FenetreTest : public TCustomzbBarControl {
public:
    FenetreTest(TzbBarItemLinks* liens, bool toolbar, TzbBarDockingStyle style)
        : m_liens(liens), m_toolbar(toolbar), m_style(style)
    {
        Vivantes().push_back(this);
    }
    ~FenetreTest() override
    {
        auto& v = Vivantes();
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    TzbBarItemLinks* ItemLinks() const override { return m_liens; }
    bool IsToolbar() const override { return m_toolbar; }
    TzbBarDockingStyle DockingStyle() const override { return m_style; }
    bool IsCustomizing() const override { return m_liens->BarManager() && m_liens->BarManager()->IsCustomizing(); }
    TzbBarItemControl* SelectedControl() const override { return m_selection; }
    void SetSelectedControl(TzbBarItemControl* c) override { m_selection = c; }
    void RepaintBar() override { ++repaintBar; }
    void RepaintItem(TzbBarItemControl*) override { ++repaintItem; }
    void PostRebuild() override { ++rebuild; }
    void ShowDocked() override { ++montreeDockee; }
    void ShowFloating(bool montrer) override { montreeFlottante.push_back(montrer); }
    QRect ClientRect() const override { return QRect(0, 0, 10000, 100); }

    int repaintBar = 0, repaintItem = 0, rebuild = 0, montreeDockee = 0;
    std::vector<bool> montreeFlottante;

    static std::vector<FenetreTest*>& Vivantes()
    {
        static std::vector<FenetreTest*> v;
        return v;
    }

private:
    TzbBarItemLinks* m_liens;
    bool m_toolbar;
    TzbBarDockingStyle m_style;
    TzbBarItemControl* m_selection = nullptr;
};

class FabriqueTest : public TzbBarWindowFactory {
public:
    TCustomzbBarControl* CreateBarControl(TzbBarManager&, TzbBar& bar) override
    {
        return new FenetreTest(bar.ItemLinks(), true, bar.DockingStyle());
    }
    TCustomzbBarControl* CreateSubMenuControl(TzbBarManager&, TzbBarItemLinks& liens) override
    {
        return new FenetreTest(&liens, false, dsNone);
    }
    TzbDockSite* CreateDockControl(TzbBarManager&, TzbBarDockingStyle) override { return nullptr; }
    bool CustomizingFormExists() const override { return formeOuverte; }
    bool ShowCustomizingForm(TzbBarManager&, bool show) override
    {
        formeOuverte = show;
        return show;
    }
    bool formeOuverte = false;
};

// Installs the factory for the scope of a test.
struct AvecFenetres {
    FabriqueTest fabrique;
    AvecFenetres() { zbBarSetWindowFactory(&fabrique); }
    ~AvecFenetres() { zbBarSetWindowFactory(nullptr); }
};

// The designed layout of the test frame. Categories: 0 "Menus", 1 "Menu Fichier", 2 "Palette Action".
// Bars: 0 "Fichier" (top, row 1), 1 "Action" (left, row 0), 2 "Menu principal" (main menu, top, row 0).
void ConceptionCadre(TzbBarConstructeur& b);

// A form named MDI holding the test frame's manager.
struct Cadre {
    std::unique_ptr<TCustomForm> forme;
    TzbBarManager* manager = nullptr;
    explicit Cadre(TzbBarConception conception = ConceptionCadre, const std::string& nom = "MDI");
    TzbBarButton* Bouton(const std::string& nom) const;
    TzbBarSubItem* SousMenu(const std::string& nom) const;
    TzbBar* Barre(int i) const { return manager->Bars()->GetItem(i); }
};

// A fresh empty folder for files of one test.
std::string DossierTemporaire(const std::string& nom);
std::string LireFichier(const std::string& chemin);
void EcrireFichier(const std::string& chemin, const std::string& texte);

} // namespace essai
