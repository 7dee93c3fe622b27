#pragma once
// Customizing mode on the real windows: a factory that stands for the customizing
// form (it only records that the form is open) around the frame's own factory.
#include "CadreEmpreintes.h"

namespace essai_fenetres {

struct FormeFictive : TzbBarWindowFactory {
    explicit FormeFictive(TzbBarWindowFactory* vraie) : base(vraie) { zbBarSetWindowFactory(this); }
    ~FormeFictive() override { zbBarSetWindowFactory(base); }
    TCustomzbBarControl* CreateBarControl(TzbBarManager& m, TzbBar& b) override { return base->CreateBarControl(m, b); }
    TCustomzbBarControl* CreateSubMenuControl(TzbBarManager& m, TzbBarItemLinks& l) override
    {
        return base->CreateSubMenuControl(m, l);
    }
    TzbBarDockControl* CreateDockControl(TzbBarManager& m, TzbBarDockingStyle s) override
    {
        return base->CreateDockControl(m, s);
    }
    bool ShowCustomizingForm(TzbBarManager&, bool show) override
    {
        ouverte = show;
        return true;
    }
    bool CustomizingFormExists() const override { return ouverte; }
    void ManagerAdded(TzbBarManager& m) override { base->ManagerAdded(m); }
    void ManagerRemoved(TzbBarManager& m) override { base->ManagerRemoved(m); }

    TzbBarWindowFactory* base;
    bool ouverte = false;
};

} // namespace essai_fenetres
