// Tearing a menu off by its caption: the caption of a detachable sub-item's menu,
// the detaching bar floating under the cursor and following it, the menu again
// when the cursor comes back, Escape and the release.
#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>

#include "CadreEmpreintes.h"
#include "support/ComparaisonImages.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarUnit.h"

namespace essai_fenetres {
namespace {

constexpr int kBarre = 2;

struct Detachable {
    CadreEmpreintes cadre;
    TCustomzbBarSubItem* sub = nullptr;
    TzbBar* barre = nullptr;
    std::vector<std::string> evenements;

    Detachable()
    {
        sub = dynamic_cast<TCustomzbBarSubItem*>(cadre.Item("SubFichier"));
        sub->SetDetachable(true);
        sub->SetDetachingBar(kBarre);
        sub->OnDetaching = [this](TzbBarItem*) { evenements.push_back("detaching"); };
        barre = cadre.Barre(kBarre);
        barre->SetVisible(false);
        Traiter();
    }

    TzbBarSubMenuControl* Ouvrir()
    {
        TzbBarControl* menus = cadre.FenetreBarre(7);
        Clic(menus, cadre.Controle(menus->ItemLinks(), "SubFichier"));
        return CadreEmpreintes::DernierMenu();
    }
};

// A move to a screen point delivered to the window holding the mouse, as the system does during a grab.
void BougerVers(const QPoint& global)
{
    QWidget* t = QWidget::mouseGrabber();
    ASSERT_NE(t, nullptr);
    QCursor::setPos(global);
    QMouseEvent e(QEvent::MouseMove, t->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(t, &e);
}

// Presses the caption of the menu; the steps run inside the loop that the press starts.
void TirerLegende(TzbBarSubMenuControl* menu, std::function<void()> etapes)
{
    const QPoint p = menu->DetachCaptionRect().center();
    Deplacer(menu, p);
    ASSERT_TRUE(menu->DetachCaptionSelected());
    bool faites = false;
    QTimer::singleShot(0, [&] {
        etapes();
        faites = true;
    });
    Appuyer(menu, p);
    if (!faites)
        Traiter();
    Traiter();
}

TEST(FenetresDetacher, UnMenuDetachableAUneLegendeAuDessusDeSesEntrees)
{
    Detachable d;
    EXPECT_EQ(d.sub->DetachingBar(), kBarre);
    TzbBarSubMenuControl* menu = d.Ouvrir();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->Detachable());
    const QRect legende = menu->DetachCaptionRect();
    EXPECT_EQ(legende.height() % 2, 1);
    EXPECT_EQ(menu->ClientArea().top(), 1 + menu->DetachCaptionAreaSize());
    EXPECT_LE(RBas(legende), menu->ClientArea().top());
    // The first entry lies below the caption.
    TzbBarItemControl* premier = menu->ItemLinks()->VisibleItems(0)->Control();
    EXPECT_GT(menu->GetItemScreenRect(premier).top(), menu->mapToGlobal(legende.bottomLeft()).y());
    // Hovering selects it; leaving unselects it.
    const QImage avant = menu->grab().toImage();
    Deplacer(menu, legende.center());
    EXPECT_TRUE(menu->DetachCaptionSelected());
    EXPECT_NE(menu->grab().toImage(), avant);
    Deplacer(menu, menu->ClientArea().center());
    EXPECT_FALSE(menu->DetachCaptionSelected());
    Deplacer(menu, legende.center());
    d.cadre.Capture().save(QString::fromStdString(DossierCaptures() + "/menu_detachable.png"));
    // The caption, selected, above the first entry.
    essai::ComparerImage(menu->grab().toImage(), std::string(SUITE_TEST_DATA) + "/toolbar/menu_detachable.png",
                         "toolbar");
    // A removed bar is forgotten.
    d.cadre.manager->HideAll();
    Traiter();
    delete d.cadre.Barre(kBarre);
    EXPECT_EQ(d.sub->DetachingBar(), -1);
}

TEST(FenetresDetacher, TirerLaLegendeHorsDeSaZoneFaitFlotterLaBarreQuiSuitLaSouris)
{
    Detachable d;
    TzbBarSubMenuControl* menu = d.Ouvrir();
    ASSERT_NE(menu, nullptr);
    const QPoint depart = menu->mapToGlobal(menu->DetachCaptionRect().center());
    const QRect zone = QRect(menu->mapToGlobal(menu->DetachCaptionRect().topLeft()), menu->DetachCaptionRect().size())
                           .adjusted(-15, -15, 15, 15);
    QRect apres;
    bool menuFerme = false;
    TirerLegende(menu, [&] {
        // Still in the zone: nothing.
        BougerVers(QPoint(depart.x(), RBas(zone) - 1));
        EXPECT_FALSE(d.barre->Visible());
        // 16 pixels out: the menu closes and the bar floats under the cursor.
        const QPoint dehors(depart.x(), RBas(zone) + 1);
        BougerVers(dehors);
        Traiter();
        menuFerme = CadreEmpreintes::Menus().empty();
        EXPECT_TRUE(d.barre->Visible());
        EXPECT_EQ(d.barre->DockingStyle(), dsNone);
        TzbBarControl* w = d.cadre.FenetreBarre(kBarre);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isWindow());
        EXPECT_EQ(w->pos(), QPoint(dehors.x() - 100, dehors.y() - SMCaptionY() / 2));
        // It follows the mouse, held by the middle of its caption.
        const QPoint loin(dehors.x() + 60, dehors.y() + 80);
        BougerVers(loin);
        EXPECT_EQ(w->pos(), QPoint(loin.x() - w->width() / 2, loin.y() - SMCaptionY() / 2));
        apres = w->geometry();
        Relacher(QWidget::mouseGrabber(), QWidget::mouseGrabber()->mapFromGlobal(loin));
    });
    EXPECT_EQ(d.evenements, std::vector<std::string>{"detaching"});
    EXPECT_TRUE(menuFerme);
    // Released: the bar stays floating there and every menu closes.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_TRUE(d.barre->Visible());
    EXPECT_EQ(d.barre->DockingStyle(), dsNone);
    ASSERT_NE(d.cadre.FenetreBarre(kBarre), nullptr);
    EXPECT_EQ(d.cadre.FenetreBarre(kBarre)->geometry(), apres);
    EXPECT_EQ(d.barre->FloatLeft(), apres.left());
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    EXPECT_FALSE(d.cadre.manager->DetachingSubMenu());
}

TEST(FenetresDetacher, RevenirDansLaZoneRouvreLeMenuEtEchapRemetLaBarreCachee)
{
    Detachable d;
    TzbBarSubMenuControl* menu = d.Ouvrir();
    ASSERT_NE(menu, nullptr);
    const QPoint depart = menu->mapToGlobal(menu->DetachCaptionRect().center());
    TirerLegende(menu, [&] {
        BougerVers(depart + QPoint(0, 60));
        EXPECT_TRUE(d.barre->Visible());
        BougerVers(depart + QPoint(3, 0));
    });
    // The loop ended back in the zone: the menu is open again, the bar hidden.
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_FALSE(d.barre->Visible());
    ASSERT_EQ(CadreEmpreintes::Menus().size(), 1u);
    menu = CadreEmpreintes::DernierMenu();
    EXPECT_TRUE(menu->Detachable());
    // Escape while the bar floats: the bar goes back hidden.
    TirerLegende(menu, [&] {
        BougerVers(depart + QPoint(0, 80));
        EXPECT_TRUE(d.barre->Visible());
        Touche(QWidget::keyboardGrabber(), Qt::Key_Escape);
    });
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_FALSE(d.barre->Visible());
    EXPECT_EQ(d.cadre.FenetreBarre(kBarre), nullptr);
    // A docked bar that was shown is put back where it was.
    d.cadre.manager->HideAll();
    Traiter();
    d.barre->SetDockingStyle(dsTop);
    d.barre->SetVisible(true);
    Traiter();
    const TzbBarDockingStyle style = d.barre->DockingStyle();
    menu = d.Ouvrir();
    ASSERT_NE(menu, nullptr);
    TirerLegende(menu, [&] {
        BougerVers(depart + QPoint(0, 80));
        EXPECT_EQ(d.barre->DockingStyle(), dsNone);
        Touche(QWidget::keyboardGrabber(), Qt::Key_Escape);
    });
    EXPECT_TRUE(d.barre->Visible());
    EXPECT_EQ(d.barre->DockingStyle(), style);
}

TEST(FenetresDetacher, SansBarreDeDetachementRienNeSeDetache)
{
    Detachable d;
    d.sub->SetDetachingBar(-1);
    TzbBarSubMenuControl* menu = d.Ouvrir();
    ASSERT_NE(menu, nullptr);
    const QPoint p = menu->DetachCaptionRect().center();
    Deplacer(menu, p);
    Appuyer(menu, p);
    Relacher(menu, p);
    Traiter();
    EXPECT_EQ(d.evenements, std::vector<std::string>{"detaching"});
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    EXPECT_FALSE(d.barre->Visible());
    // Out-of-range indexes mean none.
    d.sub->SetDetachingBar(99);
    EXPECT_EQ(d.sub->DetachingBar(), -1);
}

} // namespace
} // namespace essai_fenetres
