// The bar manager: misuse, options and constants, the redraw lock, the click path.
#include <gtest/gtest.h>

#include "Cadre.h"
#include "toolbar/zbBarStrings.h"

using namespace essai;

namespace {

TEST(Manager, MauvaisUsagesLevantLesExceptionsDuCadriciel)
{
    Cadre cadre;
    try {
        new TzbBarManager(cadre.forme.get());
        FAIL() << "a second manager on a form was accepted";
    } catch (const EzbBarError& e) {
        EXPECT_EQ(e.Id(), 39003);
        EXPECT_STREQ(e.what(), "Une fiche ne peut contenir plus d'un TzbBarManager");
    }
    // The first manager keeps working and the form holds no half-built one.
    EXPECT_EQ(GetBarManagerByForm(cadre.forme.get()), cadre.manager);
    // A constructor that throws must also have left its owner's list, so the form's components are
    // counted by dynamic type: exactly one manager may remain.
    int managers = 0;
    for (int i = 0; i < cadre.forme->ComponentCount(); ++i)
        managers += dynamic_cast<TzbBarManager*>(cadre.forme->Components(i)) != nullptr;
    EXPECT_EQ(managers, 1);
    EXPECT_TRUE(cadre.Barre(2)->IsShortCut(ShortCut('N', {ssCtrl})));

    TComponent pasUneFiche(nullptr);
    try {
        new TzbBarManager(&pasUneFiche);
        FAIL() << "a manager without a form was accepted";
    } catch (const EzbBarError& e) {
        EXPECT_EQ(e.Id(), 39004);
    }
    // The rejected manager had this component as its owner; a count of zero shows that no pointer
    // to the destroyed object stays behind.
    EXPECT_EQ(pasUneFiche.ComponentCount(), 0);
}

TEST(Manager, PopupMenuSansManager)
{
    // The manager list is shared by the whole process, so the test stops here if a manager
    // outlived an earlier test; the popup menu could then find one and not throw.
    ASSERT_EQ(zbBarManagerList().Count(), 0);
    TCustomForm forme;
    try {
        TzbBarPopupMenu p(&forme);
        FAIL();
    } catch (const EzbBarError& e) {
        EXPECT_EQ(e.Id(), 39005);
        EXPECT_STREQ(e.what(), "Aucun TzbBarManagers disponible");
    }
}

TEST(Manager, ConstantesEtOptions)
{
    Cadre cadre;
    TzbBarManager* m = cadre.manager;
    EXPECT_EQ(m->Style(), bmsEnhanced);
    EXPECT_EQ(m->MostRecentlyUsedUseCount(), 20);
    m->SetMostRecentItemsPercents(100);
    EXPECT_EQ(m->MostRecentlyUsedUseCount(), 0);
    m->SetMostRecentItemsPercents(250);
    EXPECT_EQ(m->MostRecentItemsPercents(), 100);
    // These values fit 100 / (100 - percent): 95 gives 100 / 5 = 20 and 0 gives 100 / 100 = 1. At
    // 100 percent the divisor would be zero, and the count expected above is 0.
    EXPECT_EQ(zbBarMostRecentlyUsedUseCount(95), 20);
    EXPECT_EQ(zbBarMostRecentlyUsedUseCount(0), 1);

    m->SetButtonArrowWidth(1); // ignored
    EXPECT_EQ(m->ButtonArrowWidth(), 11);
    // The order of calls matters from here on: large icons stay on while the style changes, so the
    // same arrow reads 23 in the enhanced style and 22 in the flat one.
    m->SetLargeIcons(true);
    EXPECT_EQ(m->RealButtonArrowWidth(), 23);
    EXPECT_EQ(m->GlyphSize(), 32);
    EXPECT_EQ(m->ButtonWidth(), 39);
    m->SetStyle(bmsFlat);
    EXPECT_EQ(m->RealButtonArrowWidth(), 22);
    EXPECT_EQ(m->RealLargeButtonArrowWidth(), 12);
    EXPECT_EQ(m->FingersSize(), 6);
    EXPECT_EQ(m->SubMenuBeginGroupIndent(), 8);
    m->SetStyle(bmsStandard);
    EXPECT_EQ(m->FingersSize(), 9);
    EXPECT_EQ(m->BeforeFingersSize(), 2);
}

TEST(Manager, CouleursDuStylePlat)
{
    TColor c[5];
    const TColor surligne = 0x00FF0000 | 0x006A24; // any highlight colour
    for (TColor face : {TColor(0), TColor(0xFFFFFF)}) {
        // With a black or white face on a white window, the last three entries are the plain
        // highlight; the classic face further down gives a blend for entry 4 instead.
        zbBarFlatColors(face, 0x808080, surligne, 0xFFFFFF, c);
        EXPECT_EQ(c[2], surligne);
        EXPECT_EQ(c[3], surligne);
        EXPECT_EQ(c[4], surligne);
    }
    // Classic scheme: face (212,208,200), shadow (128,128,128), highlight (10,36,106), window white.
    zbBarFlatColors(0xC8D0D4, 0x808080, 0x6A240A, 0xFFFFFF, c);
    EXPECT_EQ(c[0], 0x666666u);                       // 128 x 8 / 10 = 102.4 -> 102
    // Red is the low byte of a TColor. The integer division truncates: 43 x 16 / 100 = 6, so 218
    // is expected.
    EXPECT_EQ(c[1] & 0xFF, 212u + (255 - 212) * 16 / 100);
    // Selected: face x -2 + highlight x 30 + window x 72, each term MulDiv-rounded.
    int rouge = zbBarMulDiv(212, -2, 100) + zbBarMulDiv(10, 30, 100) + zbBarMulDiv(255, 72, 100);
    // The terms are -4, 3 and 184, which add up to 183. Rounding only the total, 182.36, would
    // give 182, so the terms must be rounded one by one.
    EXPECT_EQ(static_cast<int>(c[4] & 0xFF), rouge);
    EXPECT_EQ(zbBarMulDiv(5, 3, 10), 2);   // 1.5 rounds away from zero
    EXPECT_EQ(zbBarMulDiv(-5, 3, 10), -2);
    EXPECT_EQ(zbBarMulDiv(20, 5, 100), 1);
}

TEST(Manager, LeVerrouEstUnDrapeauPasUnCompteur)
{
    // Declared before the Cadre so that it is destroyed after it, locals being released in reverse
    // order.
    AvecFenetres fenetres;
    Cadre cadre;
    TzbBarManager* m = cadre.manager;
    // Locked twice and released once below: a counter would still hold the lock, a flag does not.
    m->SetLockUpdate(true);
    m->SetLockUpdate(true);
    EXPECT_TRUE(cadre.Barre(0)->LockUpdate());
    auto* w = dynamic_cast<FenetreTest*>(cadre.Barre(0)->Control());
    ASSERT_NE(w, nullptr);
    // Read while the lock is held, so the later comparison counts only repaints caused by the
    // release.
    int avant = w->repaintBar;
    m->SetLockUpdate(false);
    EXPECT_FALSE(m->LockUpdate());
    EXPECT_FALSE(cadre.Barre(0)->LockUpdate());
    EXPECT_GT(w->repaintBar, avant); // docked windows repaint on unlock
}

TEST(Manager, CheminDuClic)
{
    Cadre cadre;
    std::vector<std::string> journal;
    // Both handlers write to one journal, which makes the order testable: the manager's handler
    // runs before the item's own.
    cadre.manager->OnClickItem = [&](TzbBarManager*, TzbBarItem* i) { journal.push_back("manager " + std::to_string(i->Tag())); };
    TzbBarButton* b = cadre.Bouton("BtnNouveau");
    b->OnClick = [&](TzbBarItem* s) { journal.push_back("item " + std::to_string(s->Tag())); };
    b->Click();
    EXPECT_EQ(journal, (std::vector<std::string>{"manager 5000", "item 5000"}));
    // A disabled item runs neither.
    journal.clear();
    b->SetEnabled(false);
    b->Click();
    EXPECT_TRUE(journal.empty());
    // In customizing mode an item with a category reads as enabled.
    cadre.manager->Customizing(true);
    EXPECT_TRUE(b->GetEnabled());
    cadre.manager->Customizing(false);
    // Customizing only masks the disabled state; the item reads as disabled again once the mode
    // ends.
    EXPECT_FALSE(b->GetEnabled());
    // A sub-item is no command.
    journal.clear();
    cadre.SousMenu("SubFichier")->Click();
    EXPECT_TRUE(journal.empty());
}

TEST(Manager, UneExceptionDansOnClickVaAuGestionnaireDeLApplication)
{
    Cadre cadre;
    std::vector<std::string> montrees;
    // The handler is global and captures a local vector by reference, so it has to be removed
    // before the test returns.
    zbBarSetExceptionHandler([&](const std::string& m) { montrees.push_back(m); });
    TzbBarButton* b = cadre.Bouton("BtnNouveau");
    b->OnClick = [](TzbBarItem*) { throw std::runtime_error("Fichier introuvable"); };
    EXPECT_NO_THROW(b->Click());
    EXPECT_EQ(montrees, std::vector<std::string>{"Fichier introuvable"});
    // The manager keeps dispatching.
    int clics = 0;
    b->OnClick = [&](TzbBarItem*) { ++clics; };
    // IsShortCut does more than answer: a matching key also clicks the item, hence the one click
    // counted below.
    EXPECT_TRUE(cadre.Barre(0)->IsShortCut(ShortCut('N', {ssCtrl})));
    EXPECT_EQ(clics, 1);
    zbBarSetExceptionHandler(nullptr);
}

TEST(Manager, RecherchesParNom)
{
    Cadre cadre;
    TzbBarManager* m = cadre.manager;
    // Item names are matched without regard to case, whereas bar names and captions below must
    // match exactly.
    EXPECT_EQ(m->GetItemByName("btnnouveau"), cadre.Bouton("BtnNouveau"));
    EXPECT_EQ(m->GetItemByName("inconnu"), nullptr);
    EXPECT_EQ(m->BarByName("Fichier"), cadre.Barre(0));
    EXPECT_EQ(m->BarByName("fichier"), nullptr);
    EXPECT_EQ(m->BarByCaption("Menu principal"), cadre.Barre(2));
    EXPECT_EQ(m->BarByCaption("menu principal"), nullptr);
    EXPECT_EQ(m->MainMenuBar(), cadre.Barre(2));
    // An index just outside either end yields null rather than an exception.
    EXPECT_EQ(m->Items(-1), nullptr);
    EXPECT_EQ(m->Items(m->ItemCount()), nullptr);
}

TEST(Manager, PersonnaliserQuandUnFormulaireEstOuvertNeFaitRien)
{
    AvecFenetres fenetres;
    Cadre cadre;
    // Simulates a form already open: the request to customize is then dropped without an error,
    // and the mode stays off.
    fenetres.fabrique.formeOuverte = true;
    cadre.manager->Customizing(true);
    EXPECT_FALSE(cadre.manager->IsCustomizing());
    fenetres.fabrique.formeOuverte = false;
    cadre.manager->Customizing(true);
    EXPECT_TRUE(cadre.manager->IsCustomizing());
    EXPECT_TRUE(fenetres.fabrique.formeOuverte);
    cadre.manager->Customizing(false);
    EXPECT_FALSE(fenetres.fabrique.formeOuverte);
}

TEST(Manager, AmarragePermis)
{
    Cadre cadre;
    TzbBarManager* m = cadre.manager;
    TzbBar* b = cadre.Barre(0);
    EXPECT_TRUE(m->DoDocking(b, dsLeft, nullptr));
    // A side is refused if either the manager or the bar excludes it; here the manager's set alone
    // blocks the left.
    m->SetNotDocking({dsLeft});
    EXPECT_FALSE(m->DoDocking(b, dsLeft, nullptr));
    EXPECT_TRUE(m->DoDocking(b, dsRight, nullptr));
    b->SetNotDocking({dsRight});
    EXPECT_FALSE(m->DoDocking(b, dsRight, nullptr));
    // The handler has the last word: it sets the result to true for the right side although the
    // bar still excludes it.
    m->OnDocking = [](TzbBar*, TzbBarDockingStyle s, TzbDockSite*, bool& peut) { peut = s == dsRight; };
    EXPECT_TRUE(m->DoDocking(b, dsRight, nullptr));
}

} // namespace
