// An item bound to an action on the real bar windows: a click on its button runs
// the action, and the action's state reaches the button.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CadreEmpreintes.h"
#include "toolbar/zbBarAction.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"

namespace essai_fenetres {
namespace {

TEST(FenetresActions, UnClicSurLeBoutonExecuteLActionQuiEnCommandeLEtat)
{
    CadreEmpreintes cadre(780, 560);
    TCustomAction action(cadre.forme.get());
    action.SetCaption("&Sauver");
    std::vector<std::string> executions;
    action.SetOnExecute(TNotifyHandler([&](TComponent* sender) {
        auto* a = dynamic_cast<TBasicAction*>(sender);
        executions.push_back(a && a->ActionComponent() ? a->ActionComponent()->Name() : "?");
    }));
    TzbBarItem* sauver = cadre.Item("BtnSauver");
    sauver->OnClick = nullptr;
    sauver->SetAction(&action);
    TzbBarControl* fichier = cadre.FenetreBarre(0);
    ASSERT_NE(cadre.Controle(fichier->ItemLinks(), "BtnSauver"), nullptr);
    Clic(fichier, cadre.Controle(fichier->ItemLinks(), "BtnSauver"));
    Traiter();
    // The frame hears of the command as of any other, then the action runs.
    EXPECT_EQ(cadre.commandes, std::vector<int>{5300});
    EXPECT_EQ(executions, std::vector<std::string>{"BtnSauver"});

    // Disabled through its action, the button no longer runs anything.
    action.SetEnabled(false);
    Traiter();
    TzbBarItemControl* c = cadre.Controle(fichier->ItemLinks(), "BtnSauver");
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(sauver->Enabled());
    Clic(fichier, c);
    Traiter();
    EXPECT_EQ(executions.size(), 1u);
    EXPECT_EQ(cadre.commandes.size(), 1u);

    // Hidden and shown again through its action.
    action.SetVisible(false);
    Traiter();
    EXPECT_EQ(cadre.Controle(fichier->ItemLinks(), "BtnSauver"), nullptr);
    action.SetEnabled(true);
    action.SetVisible(true);
    Traiter();
    ASSERT_NE(cadre.Controle(fichier->ItemLinks(), "BtnSauver"), nullptr);
    Clic(fichier, cadre.Controle(fichier->ItemLinks(), "BtnSauver"));
    Traiter();
    EXPECT_EQ(executions.size(), 2u);
}

} // namespace
} // namespace essai_fenetres
