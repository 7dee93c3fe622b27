// List items, popup menus and long menus.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include "CadreEmpreintes.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPopupMenu.h"
#include "toolbar/zbBarTimer.h"

namespace essai_fenetres {
namespace {

TEST(FenetresListes, LaListeDeZoomMontreSesLignesEtUnChoixFixeItemIndex)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarListItem* zoom = cadre.Liste("zbBarListItemZoom");
    std::vector<int> choix;
    zoom->OnClick = [&](TzbBarItem*) { choix.push_back(zoom->ItemIndex()); };
    TzbBarControl* ecran = cadre.FenetreBarre(2);
    TzbBarItemControl* c = cadre.Controle(ecran->ItemLinks(), "zbBarListItemZoom");
    ASSERT_NE(c, nullptr);
    Clic(ecran, c);
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    // Opening the list is not a choice.
    EXPECT_TRUE(choix.empty());
    ASSERT_EQ(menu->ItemLinks()->VisibleItemCount(), 8);
    const char* lignes[] = {"x 0.2", "x 0.5", "x 0.8", "x 1", "x 2", "x 4", "x 6", "x 8"};
    for (int i = 0; i < 8; ++i) {
        TzbBarItemLink* l = menu->ItemLinks()->VisibleItems(i);
        EXPECT_EQ(l->Caption(), lignes[i]);
        auto* b = dynamic_cast<TzbBarButton*>(l->Item());
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Down(), i == 3) << lignes[i];
        EXPECT_FALSE(l->ItemRect().isEmpty());
    }
    Clic(menu, CadreEmpreintes::EntreeMenu(menu, "x 4"));
    Traiter();
    EXPECT_EQ(zoom->ItemIndex(), 5);
    EXPECT_EQ(choix, std::vector<int>{5});
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    // The entries were made for the menu and leave with it.
    EXPECT_EQ(zoom->ItemLinks()->Count(), 0);
}

TEST(FenetresListes, UneListeDansUnMenuSeRemplaceParSesLignes)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarListItem* fenetres = cadre.Liste("zbBarListItemFenetre");
    fenetres->OnGetData = [&](TzbBarItem*) {
        fenetres->SetItems({"Riroreraz 0", "Riroreraz 1", "-", "essai.cps"});
        fenetres->SetItemIndex(1);
    };
    TzbBarControl* barre = cadre.FenetreBarre(7);
    Clic(barre, cadre.Controle(barre->ItemLinks(), "SubFenetre"));
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    // Numbered entries after the five commands; the "-" line separates a group.
    TzbBarItemControl* premiere = CadreEmpreintes::EntreeMenu(menu, "1 Riroreraz 0");
    TzbBarItemControl* troisieme = CadreEmpreintes::EntreeMenu(menu, "3 essai.cps");
    ASSERT_NE(premiere, nullptr);
    ASSERT_NE(troisieme, nullptr);
    EXPECT_TRUE(premiere->ItemLink()->BeginGroup());
    EXPECT_TRUE(troisieme->ItemLink()->BeginGroup());
    EXPECT_FALSE(menu->GetItemRect(premiere).isEmpty());
    // The list's own entry shows nothing while its lines do.
    EXPECT_TRUE(menu->GetItemRect(cadre.Controle(menu->ItemLinks(), "zbBarListItemFenetre")).isEmpty());
    Clic(menu, troisieme);
    Traiter();
    EXPECT_EQ(fenetres->ItemIndex(), 3);
    EXPECT_EQ(fenetres->DataIndex(), 2);
    // The menu's links are back to its designed ones.
    EXPECT_EQ(cadre.Item("SubFenetre") ? dynamic_cast<TzbBarSubItem*>(cadre.Item("SubFenetre"))->ItemLinks()->Count() : 0,
              6);
}

TEST(FenetresListes, PopupRevientApresLaCommandeChoisie)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarPopupMenu* popup = dynamic_cast<TzbBarPopupMenu*>(cadre.forme->FindComponent("zbBarPopupMenuAction"));
    ASSERT_NE(popup, nullptr);
    bool pendant = false;
    cadre.Bouton("BtnEffacer")->OnClick = [&](TzbBarItem*) { pendant = true; };
    QTimer::singleShot(0, [&] {
        TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(popup->PopupMenuVisible());
        Clic(menu, CadreEmpreintes::EntreeMenu(menu, "Effacer un objet"));
    });
    popup->Popup(200, 150);
    EXPECT_TRUE(pendant);
    EXPECT_EQ(cadre.commandes, std::vector<int>{601});
    EXPECT_FALSE(popup->PopupMenuVisible());
    EXPECT_EQ(popup->SubMenuControl(), nullptr);
    EXPECT_EQ(ActiveBarControl(), nullptr);
}

TEST(FenetresListes, UnMenuDeQuaranteEntreesDefile)
{
    CadreEmpreintes cadre(780, 560);
    auto* popup = new TzbBarPopupMenu(cadre.forme.get());
    for (int i = 0; i < 40; ++i) {
        auto* b = new TzbBarButton(cadre.forme.get());
        b->SetCaption("Entrée " + std::to_string(i));
        b->SetTag(1000 + i);
        popup->ItemLinks()->Add()->SetItem(b);
    }
    popup->DontUseMessageLoop = true;
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    popup->Popup(100, ecran.top() + 10);
    auto* menu = dynamic_cast<TzbBarSubMenuControl*>(popup->SubMenuControl());
    ASSERT_NE(menu, nullptr);
    // As tall as the work area allows, with a down arrow and no up arrow yet.
    EXPECT_LE(menu->geometry().bottom(), ecran.bottom());
    EXPECT_TRUE(menu->DownArrowExists());
    EXPECT_FALSE(menu->UpArrowExists());
    const int montres = menu->GetMaxVisibleCount();
    EXPECT_LT(montres, 40);
    // Resting on the down arrow scrolls one entry every 80 ms, to the end.
    Deplacer(menu, menu->DownArrowRect().center() + menu->ClientArea().topLeft());
    EXPECT_EQ(menu->SelectedControl(), nullptr);
    zbBarAdvanceTime(79);
    EXPECT_EQ(menu->TopIndex(), 0);
    zbBarAdvanceTime(1);
    EXPECT_EQ(menu->TopIndex(), 1);
    EXPECT_TRUE(menu->UpArrowExists());
    zbBarAdvanceTime(80 * 60);
    EXPECT_FALSE(menu->DownArrowExists());
    const int fin = menu->TopIndex();
    EXPECT_GT(fin, 1);
    // The last entry shows at the bottom.
    TzbBarItemLink* derniere = menu->ItemLinks()->VisibleItems(39);
    EXPECT_FALSE(derniere->ItemRect().isEmpty());
    // The up arrow scrolls back; leaving it stops at once.
    Deplacer(menu, menu->UpArrowRect().center() + menu->ClientArea().topLeft());
    zbBarAdvanceTime(160);
    EXPECT_EQ(menu->TopIndex(), fin - 2);
    DeplacerSur(menu, menu->ItemLinks()->VisibleItems(fin + 2)->Control());
    zbBarAdvanceTime(400);
    EXPECT_EQ(menu->TopIndex(), fin - 2);
    popup->ItemLinks()->FreeBarControl();
    Traiter();
}

TEST(FenetresListes, UnMenuSeRetourneQuandLaPlaceManque)
{
    CadreEmpreintes cadre(780, 560);
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    TzbBarPopupMenu* popup = dynamic_cast<TzbBarPopupMenu*>(cadre.forme->FindComponent("zbBarPopupMenuAction"));
    popup->DontUseMessageLoop = true;
    // Opened at a point near the bottom right corner: kept inside, above the point.
    const QPoint coin(ecran.right() - 10, ecran.bottom() - 10);
    popup->Popup(coin.x(), coin.y());
    auto* menu = dynamic_cast<TzbBarSubMenuControl*>(popup->SubMenuControl());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->geometry().right(), ecran.right());
    EXPECT_EQ(menu->geometry().bottom(), coin.y() - 1);
    popup->ItemLinks()->FreeBarControl();
    Traiter();
    // A sub-menu with no room at the right of its entry opens at its left.
    cadre.fenetre->move(ecran.right() - 420, 0);
    Traiter();
    TzbBarControl* barre = cadre.FenetreBarre(7);
    Clic(barre, cadre.Controle(barre->ItemLinks(), "SubOutils"));
    TzbBarSubMenuControl* outils = CadreEmpreintes::DernierMenu();
    ASSERT_NE(outils, nullptr);
    TzbBarItemControl* internet = CadreEmpreintes::EntreeMenu(outils, "Internet");
    DeplacerSur(outils, internet);
    zbBarAdvanceTime(400);
    TzbBarSubMenuControl* sous = CadreEmpreintes::DernierMenu();
    ASSERT_NE(sous, outils);
    EXPECT_EQ(sous->geometry().right() + 1, outils->GetItemScreenRect(internet).left());
    EXPECT_GE(sous->x(), ecran.left());
}

TEST(FenetresListes, LaFicheDisparaitAvecUnMenuOuvertSurUneListe)
{
    // The form goes while a menu shows the lines of a list: freeing the lines'
    // buttons must not make the menu rebuild the list (which would make new
    // buttons for the form to free, without end). Should the list be rebuilt
    // anyway, it empties itself after a few rounds so that the test ends.
    CadreEmpreintes cadre(780, 560);
    TzbBarListItem* fenetres = cadre.Liste("zbBarListItemFenetre");
    bool fermeture = false;
    int rempliPendantFermeture = 0;
    fenetres->OnGetData = [&](TzbBarItem*) {
        if (fermeture && ++rempliPendantFermeture > 20) {
            fenetres->SetItems({});
            return;
        }
        fenetres->SetItems({"Riroreraz 0", "Riroreraz 1", "-", "essai.cps"});
        fenetres->SetItemIndex(1);
    };
    TzbBarControl* barre = cadre.FenetreBarre(7);
    Clic(barre, cadre.Controle(barre->ItemLinks(), "SubFenetre"));
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(CadreEmpreintes::EntreeMenu(menu, "3 essai.cps"), nullptr);
    ASSERT_EQ(fenetres->Buttons().size(), 3u);
    fermeture = true;
    cadre.forme.reset();
    EXPECT_EQ(rempliPendantFermeture, 0);
    Traiter();
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    EXPECT_EQ(ActiveBarControl(), nullptr);
}

} // namespace
} // namespace essai_fenetres
