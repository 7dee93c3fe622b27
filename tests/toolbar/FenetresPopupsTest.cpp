// Popup menus: the side band their owner paints, and the toolbars popup that a
// program may complete before it shows.
#include <string>

#include <gtest/gtest.h>

#include "CadreEmpreintes.h"
#include "toolbar/zbBarDock.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPopupMenu.h"
#include "toolbar/zbBarUnit.h"

#include <QPainter>

namespace essai_fenetres {
namespace {

TEST(FenetresPopups, LaBandeLateraleEstPeinteParLeMenuApresSesEntrees)
{
    CadreEmpreintes cadre;
    TzbBarPopupMenu* popup = cadre.PopupMenu("zbBarPopupMenuAction");
    ASSERT_NE(popup, nullptr);
    popup->DontUseMessageLoop = true;
    popup->SetBarSize(18);
    QRect recu;
    popup->OnPaintBar = [&](TzbBarPopupMenu* p, QPainter& canvas, const QRect& r) {
        EXPECT_EQ(p, popup);
        recu = r;
        canvas.fillRect(r, QColor(200, 0, 0));
    };
    popup->Popup(300, 300);
    auto* w = dynamic_cast<TzbBarSubMenuControl*>(popup->SubMenuControl());
    ASSERT_NE(w, nullptr);
    const QImage image = w->grab().toImage();
    const QRect client = w->ClientArea();
    // The band: 18 pixels at the left of the client area, its whole height.
    EXPECT_EQ(recu, QRect(0, 0, 18, client.height()));
    EXPECT_EQ(image.pixelColor(client.left() + 9, client.top() + client.height() / 2), QColor(200, 0, 0));
    EXPECT_NE(image.pixelColor(client.left() + 30, client.top() + client.height() / 2), QColor(200, 0, 0));
    // The entries start after the band.
    TzbBarItemControl* premiere = CadreEmpreintes::EntreeMenu(w, "Déplacer un objet");
    ASSERT_NE(premiere, nullptr);
    EXPECT_GE(w->GetItemRect(premiere).left(), 18);
    cadre.manager->HideAll();
    Traiter();
}

TEST(FenetresPopups, LeProgrammeCompleteLaListeDesBarresAvantPersonnaliser)
{
    CadreEmpreintes cadre;
    auto* ajout = new TzbBarButton(cadre.forme.get());
    ajout->SetBarManager(cadre.manager);
    ajout->SetCaption("Barre du programme");
    int appels = 0;
    cadre.manager->OnShowToolbarsPopup = [&](TzbBarManager* m, TzbBarItemLinks* liens) {
        ++appels;
        EXPECT_EQ(m, cadre.manager);
        liens->Add()->SetItem(ajout);
    };
    auto* haut = cadre.FenetreBarre(7)->DockControl();
    const QPoint vide(haut->width() - 3, haut->GetRectForRow(1).center().y());
    Appuyer(haut, vide, Qt::RightButton);
    Relacher(haut, vide, Qt::RightButton);
    Traiter();
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(appels, 1);
    // The program's entry comes after the bars, before "Personnaliser...".
    const int n = menu->ItemLinks()->Count();
    ASSERT_GE(n, 2);
    EXPECT_EQ(menu->ItemLinks()->Items(n - 2)->Item(), ajout);
    EXPECT_EQ(menu->ItemLinks()->Items(n - 1)->Item()->Tag(), 1000);
    cadre.manager->HideAll();
    Traiter();
}

} // namespace
} // namespace essai_fenetres
