// Drop-down buttons, dragging through menus, accelerators, the toolbars list, rarely used entries, styles.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>
#include <QThread>

#include "CadreEmpreintes.h"
#include "toolbar/zbBarDock.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPopupMenu.h"
#include "toolbar/zbBarTimer.h"

namespace essai_fenetres {
namespace {

// Works on one split button from both sides. The click on its main part must add a command and
// open no menu, while the click on its arrow must open a menu and add no command. Choosing an
// entry then fires the list's own OnClick and releases the button.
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
    // GetItemRect answers in the bar's client coordinates, while the mouse helpers take points of
    // the whole bar window. That is why ClientArea().topLeft() is added to the arrow point further
    // down.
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
    // QRect::bottom() is the last row inside the rectangle (top + height - 1), so the first free
    // row below the button is bottom() + 1. For a button with top 10 and height 22, bottom() is 31
    // and the menu starts at 32.
    EXPECT_EQ(menu->y(), nouveau->GetItemScreenRect(c).bottom() + 1);
    // Still the single 406 of the first click: a second one here would mean that the arrow had
    // also run the button's command.
    EXPECT_EQ(cadre.commandes, std::vector<int>{406});
    TzbBarItemControl* entree = CadreEmpreintes::EntreeMenu(menu, "Précedente");
    ASSERT_NE(entree, nullptr);
    Clic(menu, entree);
    Traiter();
    EXPECT_EQ(choix, 1);
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    EXPECT_FALSE(bouton->DroppedDown());
    // Once an entry is chosen no bar may stay active, or later keys and clicks would still be
    // taken as menu input.
    EXPECT_EQ(ActiveBarControl(), nullptr);
}

// Opens the list through the arrow, then closes it from the keyboard. The menu has to go, the
// button has to come up again, and no command may have run on the way.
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
    // The key goes to an ordinary edit field of the main window, not to the menu. The menu must
    // react even though another widget receives the keystroke.
    auto* saisie = new QLineEdit(cadre.mdi);
    Touche(saisie, Qt::Key_Escape);
    Traiter();
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    EXPECT_FALSE(bouton->DroppedDown());
    EXPECT_TRUE(cadre.commandes.empty());
    // The field is a child of cadre.mdi, which would delete it anyway. Deleting it here first is
    // allowed, since a Qt child takes itself off its parent's list.
    delete saisie;
}

// Follows one gesture with a single press: down on the bar entry, drag into the menu, release on a
// command. The release alone has to run the command and close the menu.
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
    // A move carries no changed button (NoButton) but lists the left one as still held. The
    // position is given relative to the bar, the window that was pressed, although the global
    // point lies over the menu.
    QMouseEvent bouge(QEvent::MouseMove, barre->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers at once, so the selection can be checked on the next line without running
    // the event loop.
    QApplication::sendEvent(barre, &bouge);
    EXPECT_EQ(menu->SelectedControl(), vue);
    // On a release the left button is the one that changed and is no longer among those held,
    // hence LeftButton followed by NoButton.
    QMouseEvent relache(QEvent::MouseButtonRelease, barre->mapFromGlobal(global), global, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(barre, &relache);
    Traiter();
    EXPECT_EQ(cadre.commandes, std::vector<int>{304});
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
}

// Covers both outcomes of a letter in an open menu. With two entries on C, the first press selects
// the contours entry and the second moves on to the renamed one, with no command run. With one
// entry on H, the press runs it and closes the menu.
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

// Uses the list of bars to hide one. The row of a bar shows down while that bar is visible, and
// clicking it hides the bar.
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
    // The bar and its window are separate: Barre(0) still answers, with Visible() false, while its
    // window is gone.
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
    // The window must really have grown for the second entry; a higher count alone would not show
    // that the menu was laid out again.
    EXPECT_GT(menu->height(), hauteur);
    Touche(saisie, Qt::Key_Escape);
    Touche(saisie, Qt::Key_Escape);
    delete saisie;
}

// Every link of these menus but the first becomes rarely used: each opens with one
// entry and the mark under it.
void SeulePremiereRecente(TzbBarItemLinks* liens)
{
    // Starts at 1 to leave the first link recent. A list with no link or a single one is left
    // unchanged.
    for (int i = 1; i < liens->Count(); ++i)
        liens->Items(i)->SetMostRecentlyUsed(false);
}

// A point in the middle of the mark, in coordinates of the whole menu window. MarkRect() is
// relative to the client area, so its offset is added. Take the point while the mark exists, as it
// disappears once the menu is shown whole.
QPoint SurLaMarque(TzbBarSubMenuControl* menu)
{
    return menu->MarkRect().center() + menu->ClientArea().topLeft();
}

// The three kinds of menu window, each opened with its rarely used entries hidden.
struct MenuCourt {
    // Printed by SCOPED_TRACE, so that a failure tells which kind of menu it came from.
    const char* nom;
    // Hides the entries, opens the menu and returns its window, or null if it did not open.
    // Callers check for null before they use it.
    std::function<TzbBarSubMenuControl*(CadreEmpreintes&)> ouvrir;
};

// Two later tests take kMenusCourts[0] and rely on it being the Edit menu opened from the main
// menu bar, so that row has to stay first.
const MenuCourt kMenusCourts[] = {
    {"menu principal",
     [](CadreEmpreintes& cadre) {
         SeulePremiereRecente(dynamic_cast<TzbBarSubItem*>(cadre.Item("SubEdition"))->ItemLinks());
         TzbBarControl* barre = cadre.FenetreBarre(7);
         Clic(barre, cadre.Controle(barre->ItemLinks(), "SubEdition"));
         return CadreEmpreintes::DernierMenu();
     }},
    {"sous-menu",
     [](CadreEmpreintes& cadre) -> TzbBarSubMenuControl* {
         // Marks the links of the inner menu and leaves those of the Edit menu alone, so that the
         // entry leading to it stays visible and can be clicked below.
         SeulePremiereRecente(dynamic_cast<TzbBarSubItem*>(cadre.Item("SubTourner"))->ItemLinks());
         TzbBarControl* barre = cadre.FenetreBarre(7);
         Clic(barre, cadre.Controle(barre->ItemLinks(), "SubEdition"));
         TzbBarSubMenuControl* edition = CadreEmpreintes::DernierMenu();
         if (!edition)
             return nullptr;
         Clic(edition, CadreEmpreintes::EntreeMenu(edition, "Tourner l'riroreraz"));
         TzbBarSubMenuControl* m = CadreEmpreintes::DernierMenu();
         // If the inner menu failed to open, the last menu is still the Edit menu. Null is
         // returned then, so that the test stops instead of checking the wrong window.
         return m != edition ? m : nullptr;
     }},
    {"menu surgissant",
     [](CadreEmpreintes& cadre) {
         TzbBarPopupMenu* popup = cadre.PopupMenu("zbBarPopupMenuAction");
         // The popup menu is told here to hide rarely used entries; marking its links comes on top
         // of that.
         popup->SetUseRecentItems(true);
         SeulePremiereRecente(popup->ItemLinks());
         // With this set, Popup() comes back while the menu is still open, so the next lines can
         // hand its window to the test.
         popup->DontUseMessageLoop = true;
         popup->Popup(300, 300);
         return dynamic_cast<TzbBarSubMenuControl*>(popup->SubMenuControl());
     }},
};

// Pressing the mark expands the menu under the mouse, which puts a command where the mark was. The
// release, and further clicks in quick succession, still belong to that first gesture and must not
// run this command. Checked for the three kinds of menu.
TEST(FenetresMenus, LeRelachementDUnAppuiSurLaMarqueNeLanceRien)
{
    for (const MenuCourt& genre : kMenusCourts) {
        SCOPED_TRACE(genre.nom);
        // A new frame for each kind, because the previous round left its links marked and its menu
        // expanded.
        CadreEmpreintes cadre(780, 560);
        TzbBarSubMenuControl* menu = genre.ouvrir(cadre);
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->MarkExists());
        ASSERT_EQ(menu->ItemLinks()->VisibleItemCount(), 1);
        // Becomes null if the menu window is destroyed. It is checked after events are processed,
        // before menu is used again.
        QPointer<TzbBarSubMenuControl> garde(menu);
        const QPoint p = SurLaMarque(menu);
        Deplacer(menu, p);
        ASSERT_EQ(menu->MarkState(), msSelected);
        Appuyer(menu, p);
        // Shown whole at once: a command now stands where the mark was.
        ASSERT_FALSE(menu->MarkExists());
        EXPECT_EQ(menu->ItemLinks()->VisibleItemCount(), menu->ItemLinks()->CanVisibleItemCount());
        // ItemAtPos takes client coordinates, so the offset that SurLaMarque added is taken off
        // again.
        TzbBarItemControl* dessous = menu->ItemAtPos(p - menu->ClientArea().topLeft());
        ASSERT_NE(dessous, nullptr);
        // Makes sure that the test can fail: only over a button would a wrongly handled release
        // run a command.
        ASSERT_NE(dynamic_cast<TzbBarButton*>(dessous->Item()), nullptr);
        // The hand shakes a little before it lets go.
        Deplacer(menu, p + QPoint(1, 1));
        Relacher(menu, p + QPoint(1, 1));
        Traiter();
        EXPECT_TRUE(cadre.commandes.empty());
        ASSERT_TRUE(garde);
        EXPECT_EQ(CadreEmpreintes::DernierMenu(), menu);
        EXPECT_EQ(menu->ItemLinks()->VisibleItemCount(), menu->ItemLinks()->CanVisibleItemCount());
        // An entry that is counted as visible but was not laid out would have an empty rectangle.
        for (int i = 0; i < menu->ItemLinks()->VisibleItemCount(); ++i)
            EXPECT_FALSE(menu->ItemLinks()->VisibleItems(i)->ItemRect().isEmpty()) << i;
        // Nor does the second click of a double click on the mark, nor the third
        // of a triple click, nor the fourth.
        DoubleCliquer(menu, p + QPoint(1, 1));
        Traiter();
        EXPECT_TRUE(cadre.commandes.empty());
        ASSERT_TRUE(garde);
        // Qt reports the third press of a fast series as a plain press, not as a double click, so
        // these clicks look like ordinary ones and have to be told apart by time.
        for (int clic = 3; clic <= 4; ++clic) {
            Appuyer(menu, p + QPoint(1, 1));
            Relacher(menu, p + QPoint(1, 1));
            Traiter();
            EXPECT_TRUE(cadre.commandes.empty()) << clic;
            ASSERT_TRUE(garde);
            EXPECT_FALSE(menu->HoldsCapture());
        }
        // Once the double-click interval has passed, the next click is an
        // ordinary one: the command under the mouse runs.
        QThread::msleep(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
        // Read before the click, while the menu and its entry are still there. The frame records
        // the tags of the commands run, so this is the value expected in the list.
        const int tag = dessous->Item()->Tag();
        Clic(menu, dessous);
        Traiter();
        EXPECT_EQ(cadre.commandes, std::vector<int>{tag});
        cadre.manager->HideAll();
        Traiter();
    }
}

// Same press on the mark, but the button comes up somewhere else. Whatever lies there must not
// react: no command runs, and the menu stays open and whole.
TEST(FenetresMenus, LeRelachementDUnAppuiSurLaMarqueNeLanceRienOuQuIlFinisse)
{
    // Wherever the button comes up: on another command of the menu, on the main
    // menu bar's entry of this menu, away from every bar window.
    enum Ou { AutreCommande, EntreeOuverte, Dehors };
    for (Ou ou : {AutreCommande, EntreeOuverte, Dehors}) {
        SCOPED_TRACE(ou);
        CadreEmpreintes cadre(780, 560);
        TzbBarSubMenuControl* menu = kMenusCourts[0].ouvrir(cadre);
        ASSERT_NE(menu, nullptr);
        TzbBarControl* barre = cadre.FenetreBarre(7);
        const QPoint p = SurLaMarque(menu);
        Deplacer(menu, p);
        Appuyer(menu, p);
        ASSERT_FALSE(menu->MarkExists());
        QPoint global;
        // The target is worked out after the menu has expanded, since an entry that was hidden
        // gets its place only then. It is kept in screen coordinates because the three targets
        // belong to different windows.
        switch (ou) {
        case AutreCommande:
            global = menu->mapToGlobal(Centre(menu, CadreEmpreintes::EntreeMenu(menu, "Supprimer les pastilles")));
            break;
        case EntreeOuverte:
            global = barre->mapToGlobal(Centre(barre, cadre.Controle(barre->ItemLinks(), "SubEdition")));
            break;
        case Dehors:
            global = cadre.mdi->mapToGlobal(cadre.mdi->rect().bottomRight() - QPoint(20, 20));
            break;
        }
        // The window pressed gets the moves and the release, as the system gives them.
        Deplacer(menu, menu->mapFromGlobal(global));
        // mapFromGlobal may give a point outside the menu, even a negative one; the event still
        // goes to the menu, which was pressed.
        Relacher(menu, menu->mapFromGlobal(global));
        Traiter();
        EXPECT_TRUE(cadre.commandes.empty());
        ASSERT_EQ(CadreEmpreintes::Menus().size(), 1u);
        EXPECT_EQ(CadreEmpreintes::DernierMenu(), menu);
        EXPECT_EQ(menu->ItemLinks()->VisibleItemCount(), menu->ItemLinks()->CanVisibleItemCount());
        EXPECT_FALSE(menu->HoldsCapture());
        // The press on the mark must leave no trace: if clicks were still ignored after the
        // release, the next real click on a command would be lost.
        EXPECT_FALSE(menu->IgnoreMouseClick());
        cadre.manager->HideAll();
        Traiter();
    }
}

// The two ways to expand without a press, resting the mouse and Ctrl+Down. As no press is pending
// afterwards, the very next click runs its command with no waiting.
TEST(FenetresMenus, LaMarqueSeDeveloppeToujoursAuReposEtParCtrlBas)
{
    for (bool clavier : {false, true}) {
        SCOPED_TRACE(clavier);
        CadreEmpreintes cadre(780, 560);
        ASSERT_TRUE(cadre.manager->ShowFullMenusAfterDelay());
        TzbBarSubMenuControl* menu = kMenusCourts[0].ouvrir(cadre);
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->MarkExists());
        if (clavier) {
            auto* saisie = new QLineEdit(cadre.mdi);
            Touche(saisie, Qt::Key_Down, Qt::ControlModifier);
            delete saisie;
        } else {
            // The mouse rests on the mark for a second.
            Deplacer(menu, SurLaMarque(menu));
            // Moves the toolbar timers forward without really waiting. At 999 ms the mark must
            // still be there; one more millisecond makes the full 1000 and expands the menu.
            zbBarAdvanceTime(999);
            EXPECT_TRUE(menu->MarkExists());
            zbBarAdvanceTime(1);
        }
        EXPECT_FALSE(menu->MarkExists());
        EXPECT_EQ(menu->ItemLinks()->VisibleItemCount(), menu->ItemLinks()->CanVisibleItemCount());
        Clic(menu, CadreEmpreintes::EntreeMenu(menu, "Coller la partie"));
        Traiter();
        EXPECT_EQ(cadre.commandes, std::vector<int>{62});
    }
}

// In a vertical bar the Down key walks along the bar, from the first button to the second, instead
// of opening something. Enter then runs the selected button and takes the focus off the bar.
TEST(FenetresMenus, DansUneBarreVerticaleLaFlecheBasPasseALaSuivante)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarControl* action = cadre.FenetreBarre(4);
    ASSERT_TRUE(action->IsRealVertical());
    // Puts the bar under keyboard control without a click; the selection then starts on its first
    // button.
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
    // An entry has to be selected before the capture, both for the highlight to be painted and for
    // SelectedControl() below to give a rectangle.
    DeplacerSur(menu, CadreEmpreintes::EntreeMenu(menu, "Imprimer"));
    QImage image = cadre.Capture();
    image.save(QString::fromStdString(DossierCaptures() + "/style_standard.png"));
    // The selected entry of a standard menu is drawn in the highlight colour.
    const QRect r = menu->GetItemScreenRect(menu->SelectedControl()).translated(-cadre.fenetre->mapToGlobal(QPoint(0, 0)));
    // The screen rectangle was shifted by the window's origin to match the captured image. The
    // sample lies 4 pixels in from the right edge, halfway down the entry, to hit its background
    // rather than its border or caption.
    EXPECT_EQ(QColor(image.pixel(r.right() - 4, r.center().y())), SysColor(sc::Highlight));
    // In the standard style clicking the open entry closes its menu.
    Clic(barre, cadre.Controle(barre->ItemLinks(), "SubFichier"));
    Traiter();
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
}

} // namespace
} // namespace essai_fenetres
