// Item groups: members enabled and shown together, no group inside itself.
#include <gtest/gtest.h>

#include "Cadre.h"
#include "toolbar/zbBarStrings.h"

using namespace essai;

namespace {

TEST(Groupes, PasDeCycle)
{
    Cadre cadre;
    TzbBarGroup* a = cadre.manager->CreateGroup();
    TzbBarGroup* b = cadre.manager->CreateGroup();
    a->Add(b);
    try {
        b->Add(a);
        FAIL();
    } catch (const EzbBarError& e) {
        EXPECT_EQ(e.Id(), 39012);
        EXPECT_FALSE(std::string(e.what()).empty());
    }
    EXPECT_THROW(a->Add(a), EzbBarError);
    EXPECT_EQ(a->Count(), 1);
    EXPECT_EQ(b->Count(), 0);
    // Twice the same item: one entry; a component that is neither item nor group: ignored.
    a->Add(cadre.Bouton("BtnNouveau"));
    a->Add(cadre.Bouton("BtnNouveau"));
    a->Add(cadre.manager);
    EXPECT_EQ(a->Count(), 2);
    EXPECT_EQ(cadre.manager->GroupCount(), 2);
}

TEST(Groupes, ActiverEnCascade)
{
    Cadre cadre;
    TzbBarGroup* a = cadre.manager->CreateGroup();
    TzbBarGroup* b = cadre.manager->CreateGroup();
    a->Add(cadre.Bouton("BtnNouveau"));
    a->Add(b);
    b->Add(cadre.Bouton("BtnOuvrir"));
    a->SetEnabled(false);
    EXPECT_FALSE(cadre.Bouton("BtnNouveau")->Enabled());
    EXPECT_FALSE(cadre.Bouton("BtnOuvrir")->Enabled());
    EXPECT_FALSE(b->Enabled());
    EXPECT_FALSE(cadre.manager->LockUpdate()); // the lock is given back
    // The same value again does not touch members changed since.
    cadre.Bouton("BtnNouveau")->SetEnabled(true);
    a->SetEnabled(false);
    EXPECT_TRUE(cadre.Bouton("BtnNouveau")->Enabled());
    a->SetVisible(ivNever);
    EXPECT_EQ(cadre.Bouton("BtnOuvrir")->Visible(), ivNever);
    // A member freed leaves the group.
    delete cadre.Bouton("BtnOuvrir");
    EXPECT_EQ(b->Count(), 0);
}

TEST(Groupes, NomsResolusEnFinDeChargement)
{
    Cadre cadre([](TzbBarConstructeur& c) {
        // The group is described before its members.
        c.Groupe("Fichiers", {"BtnA", "Inconnu", "BtnB"});
        c.Bouton("BtnA", "A");
        c.Bouton("BtnB", "B");
    });
    auto* g = dynamic_cast<TzbBarGroup*>(cadre.forme->FindComponent("Fichiers"));
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->Count(), 2);
    EXPECT_EQ(g->Items(0)->Name(), "BtnA");
    EXPECT_EQ(g->BarManager(), cadre.manager);
}

} // namespace
