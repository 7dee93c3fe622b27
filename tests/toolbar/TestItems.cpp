// Command items and buttons: the caption-to-hint rule, check buttons and radio
// groups, categories of items, visibility.
#include <gtest/gtest.h>

#include "Cadre.h"

using namespace essai;

namespace {

struct CasHint {
    const char* hintAvant;
    const char* captionAvant;
    const char* caption;
    const char* hintAttendu;
};

class Hints : public ::testing::TestWithParam<CasHint> {};

TEST_P(Hints, LaBulleSuitLeTitre)
{
    const CasHint& c = GetParam();
    Cadre cadre;
    TzbBarButton* b = cadre.Bouton("BtnNouveau");
    b->SetCaption(c.captionAvant);
    b->SetHint(c.hintAvant);
    b->SetCaption(c.caption);
    EXPECT_EQ(b->Hint(), c.hintAttendu);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Hints,
    ::testing::Values(
        CasHint{"", "x", "&Ouvrir...", "Ouvrir"},                            // empty hint: derived
        CasHint{"", "x", "Enregistrer &sous... le &fichier", "Enregistrer sous le &fichier"}, // first & and first ... only
        CasHint{"Ouvrir|Ouvre un fichier", "&Ouvrir...", "&Fermer", "Fermer|Ouvre un fichier"}, // long part kept
        CasHint{"Ma bulle", "&Ouvrir...", "&Fermer", "Ma bulle"},           // hand-written hint kept
        CasHint{"Ma bulle|longue", "&Ouvrir...", "&Fermer", "Ma bulle|longue"}));

TEST(Items, LaBulleDUnSousMenuNeSuitJamais)
{
    Cadre cadre;
    TzbBarSubItem* s = cadre.SousMenu("SubFichier");
    EXPECT_EQ(s->Hint(), "");
    s->SetCaption("&Dossier...");
    EXPECT_EQ(s->Hint(), "");
}

TEST(Items, LeConstructeurDonneLaBulleDuTitre)
{
    Cadre cadre;
    EXPECT_EQ(cadre.Bouton("BtnOuvrir")->Hint(), "Ouvrir");
    EXPECT_EQ(cadre.Bouton("BtnOuvrir")->Tag(), 5100);
    EXPECT_EQ(cadre.Bouton("BtnOuvrir")->Category(), 1);
}

TEST(Items, CategorieInvalideIgnoree)
{
    Cadre cadre;
    TzbBarButton* b = cadre.Bouton("BtnNouveau");
    b->SetCategory(3);
    EXPECT_EQ(b->Category(), 1);
    b->SetCategory(-1);
    EXPECT_EQ(b->Category(), 1);
    b->SetCategory(2);
    EXPECT_EQ(b->Category(), 2);
}

TEST(Boutons, SetDown)
{
    Cadre cadre;
    TzbBarButton* plain = cadre.Bouton("BtnNouveau");
    plain->SetDown(true); // only a check button goes down
    EXPECT_FALSE(plain->Down());
    plain->SetGroupIndex(3); // a non-check button has no group
    EXPECT_EQ(plain->GroupIndex(), 0);

    plain->SetButtonStyle(bsChecked);
    plain->SetDown(true);
    EXPECT_TRUE(plain->Down());
    plain->SetButtonStyle(bsDefault); // leaving the check style releases it
    EXPECT_FALSE(plain->Down());
}

TEST(Boutons, GroupeRadio)
{
    Cadre cadre;
    TzbBarButton* deplacer = cadre.Bouton("BtnDeplacer");
    TzbBarButton* effacer = cadre.Bouton("BtnEffacer");
    TzbBarButton* modifier = cadre.Bouton("BtnModifier");
    deplacer->SetDown(true);
    effacer->SetDown(true); // releases the first after going down
    EXPECT_FALSE(deplacer->Down());
    EXPECT_TRUE(effacer->Down());
    // The frame releases every tool button when a tool ends (the group allows all up).
    for (TzbBarButton* b : {deplacer, effacer, modifier})
        b->SetDown(false);
    EXPECT_FALSE(effacer->Down());
    // Without AllowAllUp the only down button of a group cannot be released.
    deplacer->SetAllowAllUp(false); // passed to the whole group
    EXPECT_FALSE(modifier->AllowAllUp());
    modifier->SetDown(true);
    modifier->SetDown(false);
    EXPECT_TRUE(modifier->Down());
    // Clicking a check button toggles it; in a group it takes the place of the other.
    deplacer->Click();
    EXPECT_TRUE(deplacer->Down());
    EXPECT_FALSE(modifier->Down());
    deplacer->Click(); // would leave the group with none down: refused
    EXPECT_TRUE(deplacer->Down());
}

TEST(Boutons, LesControlesSontPrevenus)
{
    AvecFenetres fenetres;
    Cadre cadre;
    TzbBarItemLinks* liens = cadre.Barre(1)->ItemLinks();
    for (int i = 0; i < liens->Count(); ++i)
        liens->Items(i)->CreateControl();
    auto* w = dynamic_cast<FenetreTest*>(cadre.Barre(1)->Control());
    ASSERT_NE(w, nullptr);
    int avant = w->repaintItem;
    cadre.Bouton("BtnDeplacer")->SetDown(true);
    cadre.Bouton("BtnEffacer")->SetDown(true); // both buttons repaint
    EXPECT_EQ(w->repaintItem, avant + 3);
    // A disabled selected control loses the window's selection.
    w->SetSelectedControl(liens->Items(0)->Control());
    cadre.Bouton("BtnDeplacer")->SetEnabled(false);
    EXPECT_EQ(w->SelectedControl(), nullptr);
}

TEST(Items, VisibiliteEnPersonnalisation)
{
    Cadre cadre;
    TzbBarButton* b = cadre.Bouton("BtnQuitter");
    b->SetVisible(ivInCustomizing);
    EXPECT_FALSE(b->ActuallyVisible());
    EXPECT_EQ(cadre.Barre(0)->ItemLinks()->AvailableItemCount(), 2);
    cadre.manager->Customizing(true);
    EXPECT_TRUE(b->ActuallyVisible());
    EXPECT_EQ(cadre.Barre(0)->ItemLinks()->AvailableItemCount(), 3);
    cadre.manager->Customizing(false);
}

TEST(Items, LaDestructionPrevientEtLibere)
{
    Cadre cadre;
    TzbBarButton* b = cadre.Bouton("BtnOptions");
    bool prevenu = false;
    b->OnDestroy = [&](TzbBarItem*) { prevenu = true; };
    int items = cadre.manager->ItemCount();
    delete b;
    EXPECT_TRUE(prevenu);
    EXPECT_EQ(cadre.manager->ItemCount(), items - 1);
    EXPECT_EQ(cadre.SousMenu("SubOutils")->ItemLinks()->Count(), 0);
    EXPECT_EQ(cadre.forme->FindComponent("BtnOptions"), nullptr);
}

} // namespace
