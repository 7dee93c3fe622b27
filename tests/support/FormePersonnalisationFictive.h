#pragma once
// Customizing mode on the real bar windows without the customizing form: a window
// factory that only records that the form is open, handing everything else to
// the program's own factory, installed for the life of the object.
#include "toolbar/zbBarUnit.h"

namespace essai {

struct FormePersonnalisationFictive : toolbar::TzbBarWindowFactory {
    explicit FormePersonnalisationFictive(toolbar::TzbBarWindowFactory* vraie = toolbar::zbBarWindowFactory())
        : base(vraie)
    {
        toolbar::zbBarSetWindowFactory(this);
    }
    ~FormePersonnalisationFictive() override { toolbar::zbBarSetWindowFactory(base); }
    FormePersonnalisationFictive(const FormePersonnalisationFictive&) = delete;
    FormePersonnalisationFictive& operator=(const FormePersonnalisationFictive&) = delete;

    toolbar::TCustomzbBarControl* CreateBarControl(toolbar::TzbBarManager& m, toolbar::TzbBar& b) override
    {
        return base->CreateBarControl(m, b);
    }
    toolbar::TCustomzbBarControl* CreateSubMenuControl(toolbar::TzbBarManager& m, toolbar::TzbBarItemLinks& l) override
    {
        return base->CreateSubMenuControl(m, l);
    }
    toolbar::TzbDockSite* CreateDockControl(toolbar::TzbBarManager& m, toolbar::TzbBarDockingStyle s) override
    {
        return base->CreateDockControl(m, s);
    }
    bool ShowCustomizingForm(toolbar::TzbBarManager&, bool show) override
    {
        ouverte = show;
        return true;
    }
    bool CustomizingFormExists() const override { return ouverte; }
    void ManagerAdded(toolbar::TzbBarManager& m) override { base->ManagerAdded(m); }
    void ManagerRemoved(toolbar::TzbBarManager& m) override { base->ManagerRemoved(m); }

    toolbar::TzbBarWindowFactory* base;
    bool ouverte = false;
};

} // namespace essai
