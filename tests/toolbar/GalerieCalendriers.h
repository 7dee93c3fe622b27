#pragma once
// The fixture of the tests of the calendar, tree and container kinds: the gallery
// with its "Calendriers" bar and menu, under the French locale.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Galerie.h"
#include "toolbar/zbBarExtItems.h"

namespace essai_fenetres {

class GalerieCalendriers : public ::testing::Test {
protected:
    void SetUp() override { g = std::make_unique<Galerie>(900, 600, ConceptionGalerieCalendriers); }
    void TearDown() override
    {
        g.reset();
        zbBarSetDialogRunner(nullptr);
    }
    TzbBarControl* Barre() const { return g->BarreNommee("Calendriers"); }
    // The control of an item on the "Calendriers" bar.
    template <class Controle>
    Controle* ControleDe(const std::string& nom) const
    {
        return dynamic_cast<Controle*>(g->CadreEmpreintes::Controle(Barre()->ItemLinks(), nom));
    }
    LocaleFrancaise francais;
    std::unique_ptr<Galerie> g;
};

} // namespace essai_fenetres
