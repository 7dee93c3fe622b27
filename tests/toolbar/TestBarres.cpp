// Bars and the unit's services: showing and hiding, docking, the main menu,
// copying a bar, the item-kind registry and the window climb.
#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

#include "Cadre.h"
#include "toolbar/zbBarFenetres.h"

using namespace essai;

namespace {

TEST(Barres, UneBarreFlottanteAttendQueLaFicheSoitActive)
{
    // Declared before the Cadre, so it is destroyed after it: locals go in reverse order, and the
    // frame is torn down while the test windows are still set up.
    AvecFenetres fenetres;
    Cadre cadre;
    cadre.forme->SetVisible(true);
    TzbBar* action = cadre.Barre(1);
    action->SetDockingStyle(dsNone);
    auto* w = dynamic_cast<FenetreTest*>(action->Control());
    ASSERT_NE(w, nullptr); // a window, but not shown: the frame is inactive
    // The one entry tells that the bar was shown floating once, with false because the form was
    // not active at that moment.
    EXPECT_EQ(w->montreeFlottante, std::vector<bool>{false});
    cadre.forme->SetActive(true);
    // Activating the form adds no check by itself; the bar is hidden and shown again. Hiding drops
    // the window, so w has to be fetched anew, and the new window's list holds just {true},
    // without the false of the first one.
    action->SetVisible(false);
    action->SetVisible(true);
    w = dynamic_cast<FenetreTest*>(action->Control());
    EXPECT_EQ(w->montreeFlottante, std::vector<bool>{true});
    // Docked bars are shown at once.
    EXPECT_EQ(dynamic_cast<FenetreTest*>(cadre.Barre(0)->Control())->montreeDockee, 1);
}

TEST(Barres, CacherEtMontrerGardeLaPosition)
{
    AvecFenetres fenetres;
    Cadre cadre;
    int changements = 0;
    // Attached once the frame is built, so the count starts from the bars as designed. The hide
    // and the show below give 2; the two SetDockedLeft calls add nothing.
    cadre.manager->OnBarVisibleChange = [&](TzbBarManager*, TzbBar*) { ++changements; };
    TzbBar* b = cadre.Barre(0);
    b->SetDockedLeft(-3); // negatives become 0
    EXPECT_EQ(b->DockedLeft(), 0);
    // Set before the hide, because what is checked is that the position lives in the bar and not
    // in its window, which is gone while the bar is hidden.
    b->SetDockedLeft(40);
    b->SetVisible(false);
    EXPECT_EQ(b->Control(), nullptr);
    b->SetVisible(true);
    EXPECT_NE(b->Control(), nullptr);
    EXPECT_EQ(b->DockedLeft(), 40);
    EXPECT_EQ(b->Row(), 1);
    EXPECT_EQ(changements, 2);
    EXPECT_TRUE(cadre.manager->Modified());
}

TEST(Barres, MenuPrincipal)
{
    Cadre cadre;
    TzbBar* menu = cadre.Barre(2);
    EXPECT_TRUE(menu->IsMainMenu());
    EXPECT_TRUE(menu->MultiLine());
    EXPECT_TRUE(menu->WholeRow());
    menu->SetMultiLine(false); // refused on the main menu
    EXPECT_TRUE(menu->MultiLine());
    EXPECT_FALSE(menu->CanClose());
    // The role moves instead of being shared: giving it to bar 0 takes it from bar 2, together
    // with the multi-line layout that could not be turned off while bar 2 held it.
    cadre.Barre(0)->SetIsMainMenu(true);
    EXPECT_FALSE(menu->IsMainMenu());
    EXPECT_FALSE(menu->MultiLine());
    EXPECT_EQ(cadre.manager->MainMenuBar(), cadre.Barre(0));
    // A bar freed stops being the main menu.
    delete cadre.Barre(0);
    // The manager must not keep a pointer to the freed bar. The bar also leaves the collection, so
    // the count falls from 3 to 2 and the former bar 1 now answers to index 0.
    EXPECT_EQ(cadre.manager->MainMenuBar(), nullptr);
    EXPECT_EQ(cadre.manager->Bars()->Count(), 2);
}

TEST(Barres, AssignNeCopiePasTout)
{
    Cadre cadre;
    TzbBar* source = cadre.Barre(1);
    // These four get values other than the ones expected of the copy, so a property copied by
    // mistake would show: bbsNone against bbsSingle, false against true for the mark and the grip,
    // true against false for the multi-line layout.
    source->SetBorderStyle(bbsNone);
    source->SetShowMark(false);
    source->SetSizeGrip(false);
    source->SetMultiLine(true);
    source->SetRow(3);
    TzbBar* copie = cadre.manager->Bars()->Add();
    copie->Assign(*source);
    EXPECT_EQ(copie->BorderStyle(), bbsSingle);
    EXPECT_TRUE(copie->ShowMark());
    EXPECT_TRUE(copie->SizeGrip());
    EXPECT_FALSE(copie->MultiLine());
    EXPECT_EQ(copie->Name(), "");
    // What does follow the source is its place and its content: row 3 set above, the left docking
    // and the three links of the design.
    EXPECT_EQ(copie->Row(), 3);
    EXPECT_EQ(copie->DockingStyle(), dsLeft);
    EXPECT_EQ(copie->ItemLinks()->Count(), 3);
    EXPECT_EQ(copie->Caption(), ""); // the caption belongs to the source already
    EXPECT_TRUE(copie->Visible());
}

TEST(Barres, BarreDEtatEtTaillesNonClientes)
{
    Cadre cadre;
    TzbBar* b = cadre.Barre(0);
    // Both conditions are met before the check: no border and docked at the bottom. That makes the
    // bar a status bar, which carries a size grip as long as the form is not maximized.
    b->SetBorderStyle(bbsNone);
    b->SetDockingStyle(dsBottom);
    EXPECT_TRUE(b->IsStatusBar());
    EXPECT_TRUE(b->HasSizeGrip());
    // Without a border the grip is the whole horizontal extra, one scroll bar width. Once the form
    // is maximized the grip goes and the same call returns 0.
    EXPECT_EQ(b->BarNCSizeX(dsBottom), zbBarMetrics().cxHScroll);
    EXPECT_EQ(b->BarNCSizeY(dsBottom), 2);
    cadre.forme->SetMaximized(true);
    EXPECT_FALSE(b->HasSizeGrip());
    EXPECT_EQ(b->BarNCSizeX(dsBottom), 0);
    b->SetBorderStyle(bbsSingle);
    cadre.manager->SetStyle(bmsStandard);
    // The extra room of a docked bar lies along its length: horizontal at the top, vertical at the
    // left. Both directions therefore give the same 9 + 4 = 13.
    EXPECT_EQ(b->BarNCSizeX(dsTop), 9 + 4);
    EXPECT_EQ(b->BarNCSizeY(dsLeft), 9 + 4);
    EXPECT_EQ(b->BarNCSizeX(dsNone), 2 * zbBarMetrics().cxFrame + 8);
    cadre.manager->SetStyle(bmsFlat);
    // A floating bar adds its frame on both sides and one small caption. With a frame of 4 and a
    // caption of 16, for instance, that is 2 * 4 + 16 = 24.
    EXPECT_EQ(b->BarNCSizeY(dsNone), 2 * zbBarMetrics().cyFrame + zbBarMetrics().cySmCaption);
}

TEST(Registre, GenresOffertsEnPersonnalisation)
{
    Cadre cadre; // the first manager starts the unit
    // Taken before the new kind is registered, as the reference for the count below. Valid indexes
    // run from 0 to n - 1; n and -1 give an empty name instead of failing.
    int n = zbBarVisibleItemCount();
    ASSERT_GE(n, 2);
    EXPECT_EQ(zbBarVisibleItemClass(0), "TzbBarButton");
    EXPECT_EQ(zbBarVisibleItemClass(n), "");
    EXPECT_EQ(zbBarVisibleItemClass(-1), "");
    struct Cache : TzbBarButton {
        using TzbBarButton::TzbBarButton;
    };
    zbBarRegisterItem<Cache, TzbBarButtonControl>("Cache", false);
    EXPECT_EQ(zbBarVisibleItemCount(), n); // hidden kinds are never counted
    // The kind was registered as "Cache" and is found as "cache": the lookup ignores case, and it
    // also finds kinds that are left out of the customizing list.
    EXPECT_NE(zbBarFindItemKind("cache"), nullptr);
    zbBarUnregisterItem(typeid(Cache));
    EXPECT_EQ(zbBarFindItemKind("Cache"), nullptr);
    zbBarUnregisterItem(typeid(int)); // unknown: ignored
    // A descendant class without a record of its own gets no control.
    AvecFenetres fenetres;
    // Cache is still a TzbBarButton, whose own kind is registered, but the control is looked up by
    // the exact class. With the record removed above, the link's Control() stays null.
    auto* item = new Cache(cadre.forme.get());
    // The frame was built before fenetres, so the bar is hidden and shown to get its window with
    // the test windows in place.
    cadre.Barre(0)->SetVisible(false);
    cadre.Barre(0)->SetVisible(true);
    TzbBarItemLink* l = cadre.Barre(0)->ItemLinks()->Add();
    l->SetItem(item);
    l->CreateControl();
    EXPECT_EQ(l->Control(), nullptr);
}

TEST(Registre, ElementsTemporaires)
{
    Cadre cadre;
    auto* a = new TzbBarButton(cadre.forme.get());
    auto* b = new TzbBarButton(cadre.forme.get());
    zbBarAddInternalItem(a);
    zbBarAddInternalItem(b);
    AvecFenetres fenetres;
    cadre.Barre(0)->SetVisible(false);
    cadre.Barre(0)->SetVisible(true);
    // Only b gets a link with a control; a has none. That difference decides which of the two the
    // clearing below may free.
    TzbBarItemLink* l = cadre.Barre(0)->ItemLinks()->Add();
    l->SetItem(b);
    l->CreateControl();
    int items = cadre.manager->ItemCount();
    ClearInternalItemList(); // frees the one without controls
    EXPECT_EQ(cadre.manager->ItemCount(), items - 1);
    // The item a is freed by now and must not be dereferenced. The item b was kept because its
    // control still needs it.
    EXPECT_FALSE(zbBarIsInternalItem(a));
    EXPECT_TRUE(zbBarIsInternalItem(b));
    delete b; // leaves the list itself
    EXPECT_FALSE(zbBarIsInternalItem(b));
}

TEST(Services, RemonteeDesFenetres)
{
    Cadre cadre;
    FenetreTest barre(cadre.Barre(0)->ItemLinks(), true, dsLeft);
    // ParentBar is overridden to return a plain field, so the test can join and cut the chain of
    // menus without opening any window.
    struct Menu : FenetreTest {
        using FenetreTest::FenetreTest;
        TCustomzbBarControl* parent = nullptr;
        TCustomzbBarControl* ParentBar() const override { return parent; }
    };
    Menu m1(cadre.SousMenu("SubFichier")->ItemLinks(), false, dsNone);
    Menu m2(cadre.SousMenu("SubOutils")->ItemLinks(), false, dsNone);
    // The chain climbed below is m2, then m1, then barre.
    m1.parent = &barre;
    m2.parent = &m1;
    EXPECT_EQ(GetParentBarOrSubMenuForBar(&m2), &barre);
    EXPECT_EQ(GetParentBarForBar(&m2), &barre);
    // With the chain cut at m1 the climb from m2 ends on a sub-menu. The first function returns
    // that last window reached, the second accepts only a bar and gives null.
    m1.parent = nullptr;
    EXPECT_EQ(GetParentBarOrSubMenuForBar(&m2), &m1);
    EXPECT_EQ(GetParentBarForBar(&m2), nullptr);
    EXPECT_EQ(GetParentBarOrSubMenuForBar(nullptr), nullptr);
    EXPECT_TRUE(IsRealVertical(&barre));
    EXPECT_TRUE(IsVertical(&barre));
    // IsRealVertical looks at the docking side alone; IsVertical also needs the bar to allow
    // rotation, so from here on the two differ for the same bar.
    cadre.Barre(0)->SetRotateWhenVertical(false);
    EXPECT_FALSE(IsVertical(&barre));
    EXPECT_FALSE(IsRealVertical(&m1));
    // A sub-menu asks the bar that opened its menus whether to hide rare items.
    m1.parent = &barre;
    cadre.SousMenu("SubOutils")->ItemLinks()->SetBarControl(&m2);
    cadre.Barre(0)->SetUseRecentItems(false);
    EXPECT_FALSE(cadre.SousMenu("SubOutils")->ItemLinks()->CanUseRecentItems());
    // Without a window the links have no bar to ask and the answer is true again. Detaching also
    // matters because m2 is destroyed before cadre, which would leave the links with a dead
    // pointer.
    cadre.SousMenu("SubOutils")->ItemLinks()->SetBarControl(nullptr);
    EXPECT_TRUE(cadre.SousMenu("SubOutils")->ItemLinks()->CanUseRecentItems());
}

TEST(Services, Fenetres)
{
    EXPECT_FALSE(GetWorkArea(QPoint(10, 10)).isEmpty());
    // A point outside any screen must still give a usable area, or a bar with a stray saved
    // position could not be placed.
    EXPECT_FALSE(GetWorkArea(QPoint(-100000, 5)).isEmpty());
    // The parent is declared first so that the child is destroyed first and detaches itself; the
    // other way round Qt would delete a child that lives on the stack.
    QWidget parent;
    QWidget enfant(&parent);
    EXPECT_TRUE(HasAsParent(&enfant, &parent));
    EXPECT_FALSE(HasAsParent(&parent, &parent));
    EXPECT_FALSE(HasAsParent(nullptr, &parent));
    QFont f("DejaVu Sans");
    // With true the height is raised to at least 11 pixels, so 5 becomes 11 or more; with false it
    // stays 5.
    f.setPixelSize(5);
    EXPECT_GE(CreateEditFont(f, true).pixelSize(), 11);
    EXPECT_EQ(CreateEditFont(f, false).pixelSize(), 5);
}

} // namespace

namespace {

TEST(Polices, LaPoliceDuManagerEtCelleDesBarres)
{
    Cadre cadre;
    TzbBarManager* m = cadre.manager;
    EXPECT_TRUE(m->UseSystemFont());
    QFont tahoma("Tahoma");
    tahoma.setPointSize(30);
    // Scaled is turned off first, because with it on the height of the given font is replaced by
    // that of the system's menu font.
    m->SetScaled(false);
    m->SetFont(tahoma); // a font set by hand ends the system font
    EXPECT_FALSE(m->UseSystemFont());
    EXPECT_EQ(m->Font().family(), "Tahoma");
    EXPECT_EQ(cadre.Barre(0)->Font().family(), "Tahoma");
    // With Scaled the height follows the system's menu font.
    m->SetScaled(true);
    EXPECT_EQ(m->Font().family(), "Tahoma");
    EXPECT_EQ(m->Font().pixelSize(), TzbBarManager::SystemMenuFont().pixelSize());
    // A bar with its own font keeps it.
    QFont propre("DejaVu Sans");
    cadre.Barre(1)->SetFont(propre);
    EXPECT_TRUE(cadre.Barre(1)->UseOwnFont());
    // Setting the manager's font again reaches the bars that follow it, not bar 1. Dropping its
    // own font makes bar 1 follow the manager at once, without another SetFont.
    m->SetFont(tahoma);
    EXPECT_EQ(cadre.Barre(1)->Font().family(), "DejaVu Sans");
    cadre.Barre(1)->SetUseOwnFont(false);
    EXPECT_EQ(cadre.Barre(1)->Font().family(), "Tahoma");
    m->SetUseSystemFont(true);
    EXPECT_EQ(m->Font(), TzbBarManager::SystemMenuFont());
}

} // namespace
