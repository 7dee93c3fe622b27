// Floating bars follow their form: hidden when it loses the activation (only
// when the manager asks for it), shown again without activation, and brought
// back on the screen when the screens or their work areas change.
#include <filesystem>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QScreen>

#include "CadreEmpreintes.h"
#include "toolbar/zbBarDock.h"
#include "toolbar/zbBarFenetres.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarShadow.h"
#include "toolbar/zbBarUnit.h"

namespace essai_fenetres {
namespace {

TzbBarControl* Flottante(CadreEmpreintes& cadre, int i, const QPoint& ou)
{
    TzbBar* b = cadre.Barre(i);
    b->SetFloatClientWidth(1000);
    b->SetFloatLeft(ou.x());
    b->SetFloatTop(ou.y());
    b->SetDockingStyle(dsNone);
    Traiter();
    return cadre.FenetreBarre(i);
}

TEST(FenetresVisibilite, LesBarresFlottantesSuiventLActivationDuCadre)
{
    CadreEmpreintes cadre;
    TzbBarControl* w = Flottante(cadre, 0, QPoint(300, 250));
    ASSERT_NE(w, nullptr);
    // Without HideFloatingBarsWhenInactive the bars stay while another window is active.
    cadre.manager->SetHideFloatingBarsWhenInactive(false);
    zbBarShowToolbars(cadre.manager, false, false, nullptr);
    EXPECT_TRUE(w->isVisible());
    // Asked for (the default), or forced, they go; a bar or menu of the framework taking the
    // activation leaves them.
    cadre.manager->SetHideFloatingBarsWhenInactive(true);
    zbBarShowToolbars(cadre.manager, false, false, w);
    EXPECT_TRUE(w->isVisible());
    zbBarShowToolbars(cadre.manager, false, false, nullptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->Shadow() && w->Shadow()->Visible());
    // Back with the form, without taking the activation, shadow included.
    zbBarShowToolbars(cadre.manager, true, false, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->testAttribute(Qt::WA_ShowWithoutActivating));
    ASSERT_NE(w->Shadow(), nullptr);
    EXPECT_TRUE(w->Shadow()->Visible());
    cadre.manager->SetHideFloatingBarsWhenInactive(false);
    zbBarShowToolbars(cadre.manager, false, true, nullptr);
    EXPECT_FALSE(w->isVisible());
    // An open menu of the form closes with the bars.
    zbBarShowToolbars(cadre.manager, true, false, nullptr);
    TzbBarControl* menus = cadre.FenetreBarre(7);
    Clic(menus, cadre.Controle(menus->ItemLinks(), "SubFichier"));
    ASSERT_FALSE(CadreEmpreintes::Menus().empty());
    zbBarShowToolbars(cadre.manager, false, true, nullptr);
    Traiter();
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    // The form's activation change drives it.
    zbBarShowToolbars(cadre.manager, true, false, nullptr);
    cadre.manager->SetHideFloatingBarsWhenInactive(true);
    QEvent changement(QEvent::ActivationChange);
    QApplication::sendEvent(cadre.fenetre.get(), &changement);
    EXPECT_EQ(w->isVisible(), cadre.fenetre->isActiveWindow());
}

// A bar restored floating at start-up waits for its form to be on the screen: shown
// before it, the bar would reach the window manager first and the form would open
// over it. Giving the hidden form its state (maximised, as the frames start) shows
// nothing either.
TEST(FenetresVisibilite, UneBarreFlottanteAuDemarrageAttendSonCadre)
{
    const std::string fichier =
        (std::filesystem::temp_directory_path() / ("suite_toolbar_demarrage_" + std::to_string(getpid()) + "_zbBar.ini"))
            .string();
    {
        CadreEmpreintes premier;
        Flottante(premier, 6, QPoint(300, 250));
        premier.manager->SaveToIniFile(fichier);
    }
    TzbBarWindows fenetres;
    QWidget fenetre;
    fenetre.resize(900, 600);
    auto* mdi = new QMdiArea(&fenetre);
    TzbDockControl::SetClientWidget(&fenetre, mdi);
    TCustomForm forme;
    forme.SetName("MDI");
    forme.SetWindow(&fenetre);
    forme.SetVisible(true);
    forme.SetActive(true);
    TzbBarManager* m = TzbBarConstructeur::Construire(forme, ConceptionEmpreintes);
    m->LoadFromIniFile(fichier);
    std::filesystem::remove(fichier);
    auto* w = dynamic_cast<TzbBarControl*>(m->Bars()->GetItem(6)->Control());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->DockingStyle(), dsNone);
    EXPECT_FALSE(w->isVisible());
    fenetre.setWindowState(Qt::WindowMaximized);
    Traiter();
    EXPECT_FALSE(w->isVisible());
    fenetre.show();
    // Not within the form's own show: once its window is out.
    EXPECT_FALSE(w->isVisible());
    Traiter();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->pos(), QPoint(300, 250));
}

TEST(FenetresVisibilite, LesBarresHorsDeLaZoneDeTravailYReviennent)
{
    CadreEmpreintes cadre;
    const QRect wa = GetWorkArea(cadre.fenetre->frameGeometry().center());
    TzbBarControl* a = Flottante(cadre, 0, QPoint(300, 250));
    TzbBarControl* b = Flottante(cadre, 2, QPoint(300, 350));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Left of and above the area; beyond its right and bottom.
    a->move(wa.left() - 40, wa.top() - 30);
    b->move(wa.right() - 10, wa.bottom() - 5);
    // A hidden bar keeps its floating place only.
    TzbBar* cachee = cadre.Barre(4);
    cachee->SetVisible(false);
    cachee->SetDockingStyle(dsNone);
    cachee->SetFloatLeft(wa.right() + 500);
    cachee->SetFloatTop(wa.top() - 500);
    Traiter();
    zbBarCheckToolbarsVisibility(cadre.manager);
    EXPECT_EQ(a->pos(), wa.topLeft());
    EXPECT_EQ(a->geometry().topLeft(), QPoint(cadre.Barre(0)->FloatLeft(), cadre.Barre(0)->FloatTop()));
    EXPECT_EQ(b->geometry().bottomRight(), wa.bottomRight());
    const int large = cachee->FloatClientWidth() + cachee->BarNCSizeX(dsNone);
    EXPECT_EQ(cachee->FloatLeft(), wa.left() + wa.width() - large);
    EXPECT_EQ(cachee->FloatTop(), wa.top());
    EXPECT_FALSE(cachee->Visible());
}

} // namespace
} // namespace essai_fenetres
