// Items bound to actions: what an item takes from its action and when, the item's
// values given to an action, and a click running the action.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Cadre.h"
#include "platform/Erreurs.h"
#include "toolbar/zbBarAction.h"

using namespace essai;

namespace {

// Each property of the action reaches the item, and the link tells whether the
// item still shows the action's value.
TEST(Actions, UnChangementDeLActionAtteintLItem)
{
    struct Cas {
        const char* nom;
        std::function<void(TCustomAction&)> changer;
        std::function<bool(TzbBarButton&)> suit;
        std::function<bool(TzbBarItemActionLink&)> lie;
        std::function<void(TzbBarButton&)> changerItem;
    };
    const Cas cas[] = {
        {"titre", [](TCustomAction& a) { a.SetCaption("&Imprimer..."); },
         [](TzbBarButton& b) { return b.Caption() == "&Imprimer..."; },
         [](TzbBarItemActionLink& l) { return l.IsCaptionLinked(); },
         [](TzbBarButton& b) { b.SetCaption("Autre"); }},
        {"actif", [](TCustomAction& a) { a.SetEnabled(false); },
         [](TzbBarButton& b) { return !b.Enabled(); },
         [](TzbBarItemActionLink& l) { return l.IsEnabledLinked(); },
         [](TzbBarButton& b) { b.SetEnabled(!b.Enabled()); }},
        {"bulle", [](TCustomAction& a) { a.SetHint("Imprime|Imprime le dessin"); },
         [](TzbBarButton& b) { return b.Hint() == "Imprime|Imprime le dessin"; },
         [](TzbBarItemActionLink& l) { return l.IsHintLinked(); },
         [](TzbBarButton& b) { b.SetHint("x"); }},
        {"image", [](TCustomAction& a) { a.SetImageIndex(4); },
         [](TzbBarButton& b) { return b.ImageIndex() == 4; },
         [](TzbBarItemActionLink& l) { return l.IsImageIndexLinked(); },
         [](TzbBarButton& b) { b.SetImageIndex(7); }},
        {"raccourci", [](TCustomAction& a) { a.SetShortCut(ShortCut('P', {ssCtrl})); },
         [](TzbBarButton& b) { return b.ShortCut() == ShortCut('P', {ssCtrl}); },
         [](TzbBarItemActionLink& l) { return l.IsShortCutLinked(); },
         [](TzbBarButton& b) { b.SetShortCut(0); }},
        {"visible", [](TCustomAction& a) { a.SetVisible(false); },
         [](TzbBarButton& b) { return b.Visible() == ivNever; },
         [](TzbBarItemActionLink& l) { return l.IsVisibleLinked(); },
         [](TzbBarButton& b) { b.SetVisible(ivInCustomizing); }},
        {"coche", [](TCustomAction& a) { a.SetChecked(true); },
         [](TzbBarButton& b) { return b.Down(); },
         [](TzbBarItemActionLink& l) { return l.IsCheckedLinked(); },
         [](TzbBarButton& b) { b.SetDown(!b.Down()); }},
        {"aide", [](TCustomAction& a) { a.SetHelpContext(12); },
         [](TzbBarButton& b) { return b.HelpContext() == 12; },
         [](TzbBarItemActionLink& l) { return l.IsHelpContextLinked(); },
         [](TzbBarButton& b) { b.SetHelpContext(3); }},
    };
    for (const Cas& c : cas) {
        Cadre cadre;
        TzbBarButton* b = cadre.Bouton("BtnDeplacer"); // a check button
        TCustomAction action(cadre.forme.get());
        b->SetAction(&action);
        ASSERT_EQ(b->Action(), &action);
        // The item took the action's values at once.
        EXPECT_EQ(b->Caption(), "");
        ASSERT_NE(b->ActionLink(), nullptr);
        EXPECT_TRUE(c.lie(*b->ActionLink())) << c.nom;
        c.changer(action);
        EXPECT_TRUE(c.suit(*b)) << c.nom;
        EXPECT_TRUE(c.lie(*b->ActionLink())) << c.nom;
        // Changed by hand, the item no longer shows the action's value.
        c.changerItem(*b);
        EXPECT_FALSE(c.lie(*b->ActionLink())) << c.nom;
    }
}

// An action still loading fills only what the item left at its defaults; a
// loaded item takes the same rule from its action.
TEST(Actions, UneActionEnChargementNeRemplitQueLesValeursParDefaut)
{
    Cadre cadre;
    TzbBarButton* b = cadre.Bouton("BtnOuvrir"); // "&Ouvrir...", Ctrl+O
    TCustomAction action(cadre.forme.get());
    action.SetCaption("Action");
    action.SetShortCut(ShortCut('K', {ssCtrl}));
    action.SetImageIndex(3);
    action.SetHelpContext(9);
    action.SetEnabled(false);
    int executions = 0;
    action.SetOnExecute(TNotifyHandler([&](TComponent*) { ++executions; }));
    action.BeginLoading();
    b->SetAction(&action);
    EXPECT_EQ(b->Caption(), "&Ouvrir...");
    EXPECT_EQ(b->ShortCut(), ShortCut('O', {ssCtrl}));
    EXPECT_EQ(b->ImageIndex(), 3);
    EXPECT_EQ(b->HelpContext(), 9);
    EXPECT_FALSE(b->Enabled());
    // The item had no OnClick: it takes the action's handler.
    EXPECT_TRUE(b->ActionLink()->IsOnExecuteLinked());
    action.Loaded();

    TzbBarButton* q = cadre.Bouton("BtnQuitter");
    q->OnClick = [](TzbBarItem*) {};
    q->BeginLoading();
    q->SetAction(&action); // a loaded action: everything
    EXPECT_EQ(q->Caption(), "Action");
    q->SetCaption("&Quitter");
    q->Loaded(); // defaults only: the caption stays
    EXPECT_EQ(q->Caption(), "&Quitter");
    EXPECT_EQ(q->ShortCut(), ShortCut('K', {ssCtrl}));
}

TEST(Actions, UnClicExecuteLActionSaufSiLItemASaPropreCommande)
{
    Cadre cadre;
    TzbBarButton* b = cadre.Bouton("BtnNouveau");
    TzbBarButton* autre = cadre.Bouton("BtnOuvrir");
    TCustomAction action(cadre.forme.get());
    std::vector<std::string> journal;
    action.SetOnExecute(TNotifyHandler([&](TComponent* sender) {
        auto* a = dynamic_cast<TBasicAction*>(sender);
        journal.push_back(a && a->ActionComponent() ? "action par " + a->ActionComponent()->Name() : "?");
    }));
    b->SetAction(&action);
    b->Click();
    EXPECT_EQ(journal, std::vector<std::string>{"action par BtnNouveau"});
    EXPECT_EQ(action.ActionComponent(), nullptr);
    // A new handler of the action reaches the items that ran the old one.
    journal.clear();
    action.SetOnExecute(TNotifyHandler([&](TComponent*) { journal.push_back("nouvelle"); }));
    b->Click();
    EXPECT_EQ(journal, std::vector<std::string>{"nouvelle"});
    // Bound at run time, an item takes the action's command; given a command of
    // its own afterwards, it runs that one, not the action.
    journal.clear();
    autre->OnClick = [&](TzbBarItem* s) { journal.push_back("propre " + s->Name()); };
    autre->SetAction(&action);
    EXPECT_TRUE(autre->ActionLink()->IsOnExecuteLinked());
    autre->OnClick = [&](TzbBarItem* s) { journal.push_back("propre " + s->Name()); };
    EXPECT_FALSE(autre->ActionLink()->IsOnExecuteLinked());
    autre->Click();
    EXPECT_EQ(journal, std::vector<std::string>{"propre BtnOuvrir"});
    // A disabled action disables its items: the click does nothing.
    journal.clear();
    action.SetEnabled(false);
    EXPECT_FALSE(b->Enabled());
    b->Click();
    EXPECT_TRUE(journal.empty());
}

// The actions' OnUpdate runs before a shortcut is looked for, so a command the
// update disables is not run by its key.
TEST(Actions, LaMiseAJourDeLActionPrecedeLesRaccourcis)
{
    Cadre cadre;
    TzbBarButton* b = cadre.Bouton("BtnQuitter");
    TCustomAction action(cadre.forme.get());
    action.SetShortCut(ShortCut('K', {ssCtrl}));
    bool permis = false;
    int executions = 0;
    action.OnUpdate = TNotifyHandler([&](TComponent*) { action.SetEnabled(permis); });
    action.SetOnExecute(TNotifyHandler([&](TComponent*) { ++executions; }));
    b->SetAction(&action);
    TzbBar* fichier = cadre.Barre(0);
    EXPECT_FALSE(fichier->IsShortCut(ShortCut('K', {ssCtrl})));
    EXPECT_EQ(executions, 0);
    permis = true;
    EXPECT_TRUE(fichier->IsShortCut(ShortCut('K', {ssCtrl})));
    EXPECT_EQ(executions, 1);
}

TEST(Actions, AssignToDonneLesValeursDeLItemALAction)
{
    Cadre cadre;
    TzbBarButton* b = cadre.Bouton("BtnModifier"); // a check button
    b->SetDown(true);
    b->SetHint("Modifier|Modifie l'objet");
    b->SetImageIndex(2);
    b->SetHelpContext(44);
    b->SetEnabled(false);
    b->SetVisible(ivNever);
    std::vector<std::string> clics;
    b->OnClick = [&](TzbBarItem* s) { clics.push_back(s ? s->Name() : "?"); };
    TCustomAction action(cadre.forme.get());
    action.SetVisible(false);
    b->AssignTo(&action);
    EXPECT_EQ(action.Caption(), "Modifier un objet");
    EXPECT_TRUE(action.Checked());
    EXPECT_FALSE(action.Enabled());
    EXPECT_EQ(action.Hint(), "Modifier|Modifie l'objet");
    EXPECT_EQ(action.ImageIndex(), 2);
    EXPECT_EQ(action.HelpContext(), 44);
    EXPECT_FALSE(action.Visible());
    // ivInCustomizing leaves the action's visibility; ivAlways shows it.
    b->SetVisible(ivInCustomizing);
    b->AssignTo(&action);
    EXPECT_FALSE(action.Visible());
    b->SetVisible(ivAlways);
    b->SetEnabled(true);
    b->AssignTo(&action);
    EXPECT_TRUE(action.Visible());
    // The item's command became the action's: an item bound to it runs it as itself.
    TzbBarButton* autre = cadre.Bouton("BtnEffacer");
    autre->SetAction(&action);
    autre->Click();
    EXPECT_EQ(clics, std::vector<std::string>{"BtnEffacer"});
    // Only an action can take an item's values.
    EXPECT_THROW(b->AssignTo(cadre.Bouton("BtnNouveau")), platform::EConvertError);
    EXPECT_THROW(b->AssignTo(nullptr), platform::EConvertError);
}

TEST(Actions, LItemEtLActionSeQuittentQuandLUnDisparait)
{
    Cadre cadre;
    TzbBarButton* b = cadre.Bouton("BtnNouveau");
    auto action = std::make_unique<TCustomAction>(cadre.forme.get());
    b->SetAction(action.get());
    EXPECT_EQ(action->ClientCount(), 1);
    action.reset();
    EXPECT_EQ(b->Action(), nullptr);
    EXPECT_EQ(b->ActionLink(), nullptr);
    b->Click(); // no action left to run
    // The item goes first: the action has no client left.
    auto seconde = std::make_unique<TCustomAction>(cadre.forme.get());
    b->SetAction(seconde.get());
    delete b;
    EXPECT_EQ(seconde->ClientCount(), 0);
    seconde->SetCaption("sans client");
    // Unbinding keeps the values the item took.
    TzbBarButton* o = cadre.Bouton("BtnOuvrir");
    seconde->SetEnabled(false);
    o->SetAction(seconde.get());
    o->SetAction(nullptr);
    EXPECT_EQ(seconde->ClientCount(), 0);
    EXPECT_EQ(o->Caption(), "sans client");
    seconde->SetCaption("plus suivi");
    EXPECT_EQ(o->Caption(), "sans client");
}

} // namespace
