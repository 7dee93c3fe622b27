// Handlers that pull the ground from under the windows that called them: commands
// that rebuild or hide the bar or menu they were chosen in, frames that go while
// menus are open, timers that fire after their window went. Run under the address
// sanitizer, these show any access to a freed window or control.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTimer>

#include "CadreEmpreintes.h"
#include "toolbar/zbBarHint.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPopupMenu.h"
#include "toolbar/zbBarTimer.h"

namespace essai_fenetres {
namespace {

TEST(FenetresEpreuves, UnChoixDeZoomQuiRefaitLaListePendantSonClic)
{
    // The document window answers a zoom choice by pushing its state into the
    // frame's lists under the update lock: new lines, new caption, new index.
    CadreEmpreintes cadre(780, 560);
    TzbBarListItem* zoom = cadre.Liste("zbBarListItemZoom");
    zoom->OnClick = [&](TzbBarItem*) {
        const int choisi = zoom->ItemIndex();
        cadre.manager->SetLockUpdate(true);
        zoom->SetItems({"x 0.2", "x 0.5", "x 0.8", "x 1", "x 2", "x 4", "x 6", "x 8", "x 16"});
        zoom->SetItemIndex(choisi);
        zoom->SetCaption("x " + std::to_string(choisi));
        cadre.manager->SetLockUpdate(false);
    };
    TzbBarControl* ecran = cadre.FenetreBarre(2);
    Clic(ecran, cadre.Controle(ecran->ItemLinks(), "zbBarListItemZoom"));
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    Clic(menu, CadreEmpreintes::EntreeMenu(menu, "x 4"));
    Traiter();
    EXPECT_EQ(zoom->ItemIndex(), 5);
    EXPECT_EQ(zoom->Caption(), "x 5");
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    EXPECT_EQ(ActiveBarControl(), nullptr);
    // The list opens again with its new lines.
    ecran = cadre.FenetreBarre(2);
    Clic(ecran, cadre.Controle(ecran->ItemLinks(), "zbBarListItemZoom"));
    menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->ItemLinks()->VisibleItemCount(), 9);
    Touche(ecran, Qt::Key_Escape);
    Traiter();
}

TEST(FenetresEpreuves, UneCommandeDeMenuQuiCacheLeMenuPrincipal)
{
    CadreEmpreintes cadre(780, 560);
    cadre.Bouton("BtnFermer")->OnClick = [&](TzbBarItem*) { cadre.Barre(7)->SetVisible(false); };
    TzbBarControl* principal = cadre.FenetreBarre(7);
    Clic(principal, cadre.Controle(principal->ItemLinks(), "SubFichier"));
    TzbBarSubMenuControl* fichier = CadreEmpreintes::DernierMenu();
    ASSERT_NE(fichier, nullptr);
    Clic(fichier, CadreEmpreintes::EntreeMenu(fichier, "Fermer"));
    Traiter();
    EXPECT_EQ(cadre.FenetreBarre(7), nullptr);
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    EXPECT_EQ(ActiveBarControl(), nullptr);
    // The same by the keyboard: Alt+F, then the entry's letter.
    cadre.Barre(7)->SetVisible(true);
    Traiter();
    QWidget* cible = cadre.mdi;
    ToucheEnfoncee(cible, Qt::Key_Alt, Qt::AltModifier);
    ToucheEnfoncee(cible, Qt::Key_F, Qt::AltModifier);
    ToucheRelachee(cible, Qt::Key_F, Qt::AltModifier);
    ToucheRelachee(cible, Qt::Key_Alt);
    Traiter();
    ASSERT_NE(CadreEmpreintes::DernierMenu(), nullptr);
    Touche(cible, Qt::Key_F);
    Traiter();
    EXPECT_EQ(cadre.FenetreBarre(7), nullptr);
    EXPECT_EQ(ActiveBarControl(), nullptr);
    EXPECT_EQ(cadre.commandes, (std::vector<int>{5200, 5200}));
}

TEST(FenetresEpreuves, UnRaccourciQuiCacheLaBarreDeSonBouton)
{
    CadreEmpreintes cadre(780, 560);
    cadre.Bouton("BtnSauver")->OnClick = [&](TzbBarItem*) {
        cadre.Barre(0)->SetVisible(false);
        cadre.Barre(7)->SetVisible(false);
    };
    Touche(cadre.mdi, Qt::Key_S, Qt::ControlModifier);
    Traiter();
    EXPECT_EQ(cadre.commandes, std::vector<int>{5300});
    EXPECT_EQ(cadre.FenetreBarre(0), nullptr);
    EXPECT_EQ(ActiveBarControl(), nullptr);
    // The main menu's shortcuts hold while it is hidden.
    cadre.Bouton("BtnSauver")->OnClick = nullptr;
    Touche(cadre.mdi, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(cadre.commandes, (std::vector<int>{5300, 5300}));
}

TEST(FenetresEpreuves, LeMenuContextuelDontLaCommandeLibereLeMenu)
{
    CadreEmpreintes cadre(780, 560);
    auto* popup = new TzbBarPopupMenu(cadre.forme.get());
    auto* b = new TzbBarButton(cadre.forme.get());
    b->SetCaption("Fermer le document");
    b->SetTag(77);
    b->OnClick = [&](TzbBarItem*) { delete popup; };
    popup->ItemLinks()->Add()->SetItem(b);
    QTimer::singleShot(0, [&] {
        TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
        ASSERT_NE(menu, nullptr);
        Clic(menu, CadreEmpreintes::EntreeMenu(menu, "Fermer le document"));
    });
    popup->Popup(200, 150);
    Traiter();
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    EXPECT_EQ(ActiveBarControl(), nullptr);
}

TEST(FenetresEpreuves, LeCadreDisparaitMenusOuvertsEtBulleAffichee)
{
    auto cadre = std::make_unique<CadreEmpreintes>(780, 560);
    TzbBarControl* principal = cadre->FenetreBarre(7);
    Clic(principal, cadre->Controle(principal->ItemLinks(), "SubEdition"));
    TzbBarSubMenuControl* edition = CadreEmpreintes::DernierMenu();
    ASSERT_NE(edition, nullptr);
    // A sub-menu waiting for its delay, and a hint on its way.
    DeplacerSur(edition, CadreEmpreintes::EntreeMenu(edition, "Tourner l'riroreraz"));
    TzbBarControl* fichier = cadre->FenetreBarre(0);
    zbBarHintActivate(cadre->manager, true, "Plus de boutons");
    cadre.reset();
    zbBarSetVirtualTime(true);
    zbBarAdvanceTime(11000);
    Traiter();
    zbBarSetVirtualTime(false);
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    EXPECT_EQ(ActiveBarControl(), nullptr);
    (void)fichier;
    // The framework's timers went with the last manager: none is left to outlive
    // the application object at program exit.
    EXPECT_EQ(zbBarTimerCount(), 0);
}

TEST(FenetresEpreuves, LeDelaiDuSousMenuApresLaFermetureDeSonMenu)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarControl* principal = cadre.FenetreBarre(7);
    Clic(principal, cadre.Controle(principal->ItemLinks(), "SubEdition"));
    TzbBarSubMenuControl* edition = CadreEmpreintes::DernierMenu();
    ASSERT_NE(edition, nullptr);
    DeplacerSur(edition, CadreEmpreintes::EntreeMenu(edition, "Tourner l'riroreraz"));
    // The menu goes before the delay ends: the delay opens nothing.
    cadre.Barre(7)->SetVisible(false);
    Traiter();
    zbBarAdvanceTime(1000);
    Traiter();
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    EXPECT_EQ(ActiveBarControl(), nullptr);
}

TEST(FenetresEpreuves, LesBarresEtLesMenusNePrennentJamaisLeFocus)
{
    CadreEmpreintes cadre(780, 560);
    auto* saisie = new QLineEdit(cadre.mdi);
    saisie->show();
    saisie->setFocus();
    Traiter();
    ASSERT_EQ(QApplication::focusWidget(), saisie);
    // A toolbar button, a menu opened by a click and one of its commands.
    TzbBarControl* fichier = cadre.FenetreBarre(0);
    Clic(fichier, cadre.Controle(fichier->ItemLinks(), "BtnSauver"));
    EXPECT_EQ(QApplication::focusWidget(), saisie);
    TzbBarControl* principal = cadre.FenetreBarre(7);
    Clic(principal, cadre.Controle(principal->ItemLinks(), "SubFichier"));
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), saisie);
    Clic(menu, CadreEmpreintes::EntreeMenu(menu, "Fermer"));
    Traiter();
    EXPECT_EQ(QApplication::focusWidget(), saisie);
    // Keyboard mode and its way out.
    ToucheEnfoncee(saisie, Qt::Key_Alt, Qt::AltModifier);
    ToucheRelachee(saisie, Qt::Key_Alt);
    EXPECT_NE(ActiveBarControl(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), saisie);
    Touche(saisie, Qt::Key_Escape);
    EXPECT_EQ(ActiveBarControl(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), saisie);
    // Typing goes to the field again.
    Touche(saisie, Qt::Key_A);
    EXPECT_EQ(saisie->text(), "a");
    EXPECT_EQ(cadre.commandes, (std::vector<int>{5300, 5200}));
    delete saisie;
}

TEST(FenetresEpreuves, LaFicheDisparaitPendantUnMenuContextuel)
{
    // The frame goes (a timer, another program's request) while a context menu
    // waits in its own loop: the loop ends and nothing of the menu is touched again.
    CadreEmpreintes cadre(780, 560);
    TzbBarPopupMenu* popup = dynamic_cast<TzbBarPopupMenu*>(cadre.forme->FindComponent("zbBarPopupMenuAction"));
    ASSERT_NE(popup, nullptr);
    bool ferme = false;
    popup->OnCloseUp = [&](TzbBarPopupMenu*) { ferme = true; };
    QTimer::singleShot(0, [&] {
        ASSERT_NE(CadreEmpreintes::DernierMenu(), nullptr);
        cadre.forme.reset();
    });
    popup->Popup(200, 150);
    Traiter();
    EXPECT_TRUE(ferme);
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    EXPECT_EQ(ActiveBarControl(), nullptr);
}

TEST(FenetresEpreuves, UnMenuContextuelNeRetientPasLaFinDuProgramme)
{
    // The program is asked to end while a context menu waits in its loop: the
    // menu closes and Popup returns, so that the program's own loop can end.
    CadreEmpreintes cadre(780, 560);
    TzbBarPopupMenu* popup = dynamic_cast<TzbBarPopupMenu*>(cadre.forme->FindComponent("zbBarPopupMenuAction"));
    ASSERT_NE(popup, nullptr);
    bool revenu = false, fermeParSecours = false;
    QTimer::singleShot(0, [&] {
        popup->Popup(200, 150);
        revenu = true;
    });
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    // Should the menu wait on, close it after a while so that the test ends (a timer
    // of the test's own, which goes with it).
    QTimer secours;
    secours.setSingleShot(true);
    QObject::connect(&secours, &QTimer::timeout, [&] {
        if (CadreEmpreintes::DernierMenu()) {
            fermeParSecours = true;
            CadreEmpreintes::DernierMenu()->HideAll();
        }
        QCoreApplication::exit(0);
    });
    secours.start(200);
    QCoreApplication::exec();
    EXPECT_TRUE(revenu);
    EXPECT_FALSE(fermeParSecours);
    Traiter();
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    EXPECT_EQ(ActiveBarControl(), nullptr);
}

} // namespace
} // namespace essai_fenetres
