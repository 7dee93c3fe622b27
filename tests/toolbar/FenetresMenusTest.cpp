// Drop-down buttons, dragging through menus, accelerators, the toolbars list, rarely used entries, styles.
#include <gtest/gtest.h>

#include <filesystem>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include "CadreEmpreintes.h"
#include "toolbar/zbBarDock.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarTimer.h"

namespace essai_fenetres {
namespace {

TEST(FenetresMenus, LaFlecheDuBoutonPastilleOuvreSaListeEtLaPartiePrincipaleLanceLaCommande)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarListItem* precedente = cadre.Liste("zbBarListItemPrecedente");
    int choix = 0;
    precedente->OnClick = [&](TzbBarItem*) { ++choix; };
    TzbBarControl* nouveau = cadre.FenetreBarre(3);
    TzbBarItemControl* c = cadre.Controle(nouveau->ItemLinks(), "BtnPastille");
    ASSERT_NE(c, nullptr);
    auto* bouton = dynamic_cast<TzbBarButtonView*>(c);
    ASSERT_NE(bouton, nullptr);
    const QRect r = nouveau->GetItemRect(c);
    // The main part runs the command.
    Clic(nouveau, c);
    EXPECT_EQ(cadre.commandes, std::vector<int>{406});
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    // The arrow part drops the menu down below the button.
    const QPoint fleche = QPoint(r.right() - bouton->ArrowWidth() / 2, r.center().y()) + nouveau->ClientArea().topLeft();
    Deplacer(nouveau, fleche);
    Appuyer(nouveau, fleche);
    Relacher(nouveau, fleche);
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(bouton->DroppedDown());
    EXPECT_EQ(menu->y(), nouveau->GetItemScreenRect(c).bottom() + 1);
    EXPECT_EQ(cadre.commandes, std::vector<int>{406});
    TzbBarItemControl* entree = CadreEmpreintes::EntreeMenu(menu, "Précedente");
    ASSERT_NE(entree, nullptr);
    Clic(menu, entree);
    Traiter();
    EXPECT_EQ(choix, 1);
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    EXPECT_FALSE(bouton->DroppedDown());
    EXPECT_EQ(ActiveBarControl(), nullptr);
}

TEST(FenetresMenus, EchapFermeLaListeDuBoutonEtLeRelache)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarControl* nouveau = cadre.FenetreBarre(3);
    TzbBarItemControl* c = cadre.Controle(nouveau->ItemLinks(), "BtnPastille");
    auto* bouton = dynamic_cast<TzbBarButtonView*>(c);
    const QRect r = nouveau->GetItemRect(c);
    const QPoint fleche = QPoint(r.right() - bouton->ArrowWidth() / 2, r.center().y()) + nouveau->ClientArea().topLeft();
    Deplacer(nouveau, fleche);
    Appuyer(nouveau, fleche);
    Relacher(nouveau, fleche);
    ASSERT_NE(CadreEmpreintes::DernierMenu(), nullptr);
    auto* saisie = new QLineEdit(cadre.mdi);
    Touche(saisie, Qt::Key_Escape);
    Traiter();
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    EXPECT_FALSE(bouton->DroppedDown());
    EXPECT_TRUE(cadre.commandes.empty());
    delete saisie;
}

TEST(FenetresMenus, AppuyerSurUneEntreeDuMenuPrincipalGlisserEtRelacherLanceLaCommande)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarControl* barre = cadre.FenetreBarre(7);
    TzbBarItemControl* affichage = cadre.Controle(barre->ItemLinks(), "SubAffichage");
    const QPoint p = Centre(barre, affichage);
    Deplacer(barre, p);
    Appuyer(barre, p);
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    // The button is held: the moves and the release go to the bar that was pressed,
    // and the framework hands them to the menu under the mouse.
    TzbBarItemControl* vue = CadreEmpreintes::EntreeMenu(menu, "Vue du composant entier");
    const QPoint global = menu->mapToGlobal(Centre(menu, vue));
    QMouseEvent bouge(QEvent::MouseMove, barre->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(barre, &bouge);
    EXPECT_EQ(menu->SelectedControl(), vue);
    QMouseEvent relache(QEvent::MouseButtonRelease, barre->mapFromGlobal(global), global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(barre, &relache);
    Traiter();
    EXPECT_EQ(cadre.commandes, std::vector<int>{304});
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
}

TEST(FenetresMenus, DeuxEntreesDeMemeLettreSontParcouruesSansEtreLancees)
{
    CadreEmpreintes cadre(780, 560);
    // "Supprimer les &contours" and a second "&c" entry in the Edit menu.
    cadre.Bouton("BtnSupPastilles")->SetCaption("Supprimer les &coins");
    auto* saisie = new QLineEdit(cadre.mdi);
    TzbBarControl* barre = cadre.FenetreBarre(7);
    Clic(barre, cadre.Controle(barre->ItemLinks(), "SubEdition"));
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    Touche(saisie, Qt::Key_C);
    ASSERT_NE(menu->SelectedControl(), nullptr);
    EXPECT_EQ(menu->SelectedControl()->Item(), cadre.Item("BtnSupContours"));
    Touche(saisie, Qt::Key_C);
    EXPECT_EQ(menu->SelectedControl()->Item(), cadre.Item("BtnSupPastilles"));
    EXPECT_TRUE(cadre.commandes.empty());
    // A letter that one entry only carries runs it.
    Touche(saisie, Qt::Key_H);
    Traiter();
    EXPECT_EQ(cadre.commandes, std::vector<int>{53});
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    delete saisie;
}

TEST(FenetresMenus, LeClicDroitSurUnDockOuvreLaListeDesBarres)
{
    CadreEmpreintes cadre(780, 560);
    auto* haut = dynamic_cast<TzbDockControl*>(cadre.FenetreBarre(0)->DockControl());
    ASSERT_NE(haut, nullptr);
    // The free end of the toolbar row.
    const QPoint p(haut->width() - 5, haut->height() - 5);
    Appuyer(haut, p, Qt::RightButton);
    Relacher(haut, p, Qt::RightButton);
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    // Seven bars can be closed (not the main menu), then "Personnaliser...".
    ASSERT_EQ(menu->ItemLinks()->Count(), 8);
    EXPECT_EQ(GetTextOf(menu->ItemLinks()->Items(0)->Caption()), "Fichier");
    EXPECT_TRUE(dynamic_cast<TzbBarButton*>(menu->ItemLinks()->Items(0)->Item())->Down());
    EXPECT_EQ(GetTextOf(menu->ItemLinks()->Items(7)->Caption()), "Personnaliser...");
    EXPECT_TRUE(menu->ItemLinks()->Items(7)->BeginGroup());
    Clic(menu, menu->ItemLinks()->Items(0)->Control());
    Traiter();
    EXPECT_FALSE(cadre.Barre(0)->Visible());
    EXPECT_EQ(cadre.FenetreBarre(0), nullptr);
}

TEST(FenetresMenus, UnMenuQuiCacheSesEntreesRaresLesMontreParCtrlBas)
{
    CadreEmpreintes cadre(780, 560);
    auto* optim = dynamic_cast<TzbBarSubItem*>(cadre.Item("SubOptimisation"));
    ASSERT_NE(optim, nullptr);
    // One of its two entries is rarely used.
    optim->ItemLinks()->Items(1)->SetMostRecentlyUsed(false);
    auto* saisie = new QLineEdit(cadre.mdi);
    TzbBarControl* barre = cadre.FenetreBarre(7);
    Clic(barre, cadre.Controle(barre->ItemLinks(), "SubOptimisation"));
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->ItemLinks()->VisibleItemCount(), 1);
    EXPECT_TRUE(menu->MarkExists());
    const int hauteur = menu->height();
    Touche(saisie, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(menu->ItemLinks()->VisibleItemCount(), 2);
    EXPECT_FALSE(menu->MarkExists());
    EXPECT_GT(menu->height(), hauteur);
    Touche(saisie, Qt::Key_Escape);
    Touche(saisie, Qt::Key_Escape);
    delete saisie;
}

TEST(FenetresMenus, DansUneBarreVerticaleLaFlecheBasPasseALaSuivante)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarControl* action = cadre.FenetreBarre(4);
    ASSERT_TRUE(action->IsRealVertical());
    action->BarGetFocus(nullptr);
    ASSERT_NE(action->SelectedControl(), nullptr);
    EXPECT_EQ(action->SelectedControl()->Item(), cadre.Item("BtnDeplacer"));
    auto* saisie = new QLineEdit(cadre.mdi);
    Touche(saisie, Qt::Key_Down);
    EXPECT_EQ(action->SelectedControl()->Item(), cadre.Item("BtnModifier"));
    Touche(saisie, Qt::Key_Return);
    EXPECT_EQ(cadre.commandes, std::vector<int>{603});
    EXPECT_EQ(ActiveBarControl(), nullptr);
    delete saisie;
}

TEST(FenetresMenus, LeStyleStandardSePeintAussi)
{
    CadreEmpreintes cadre(780, 560);
    cadre.manager->SetStyle(bmsStandard);
    Traiter();
    TzbBarControl* barre = cadre.FenetreBarre(7);
    Clic(barre, cadre.Controle(barre->ItemLinks(), "SubFichier"));
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    DeplacerSur(menu, CadreEmpreintes::EntreeMenu(menu, "Imprimer"));
    QImage image = cadre.Capture();
    image.save(QString::fromStdString(DossierCaptures() + "/style_standard.png"));
    // The selected entry of a standard menu is drawn in the highlight colour.
    const QRect r = menu->GetItemScreenRect(menu->SelectedControl()).translated(-cadre.fenetre->mapToGlobal(QPoint(0, 0)));
    EXPECT_EQ(QColor(image.pixel(r.right() - 4, r.center().y())), SysColor(sc::Highlight));
    // In the standard style clicking the open entry closes its menu.
    Clic(barre, cadre.Controle(barre->ItemLinks(), "SubFichier"));
    Traiter();
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
}

} // namespace
} // namespace essai_fenetres
