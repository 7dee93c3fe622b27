// Quick clicks where a menu is shown whole: the presses that the user made at the
// mark (or wherever the pointer rests) before the new items could be seen run
// none of them, whether they waited in the queue while the menu was laid out or
// came right after it; and the second press of a double click that a menu
// command's first press uncovered the dock with opens no customizing. The input
// goes through the application as the window system gives it: each event carries
// the moment it was made, and Qt pairs two quick presses into a double click by
// those moments, whatever window each lands on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStyleHints>
#include <QTest>

#include "CadreEmpreintes.h"
#include "toolbar/zbBarDock.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPopupMenu.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarTimer.h"

namespace essai_fenetres {
namespace {

// The mouse of the window system. An event goes to the top-level window under its
// point (the open menus above the frame) and carries the time it was made, on the
// framework's clock unless told.
struct SourisSysteme {
    CadreEmpreintes& cadre;
    Qt::MouseButtons boutons;

    QWidget* Sous(const QPoint& global) const
    {
        const auto menus = CadreEmpreintes::Menus();
        for (auto it = menus.rbegin(); it != menus.rend(); ++it)
            if ((*it)->isVisible() && (*it)->geometry().contains(global))
                return *it;
        return cadre.fenetre.get();
    }
    void Envoyer(QEvent::Type type, const QPoint& global, int64_t t)
    {
        QWidget* w = Sous(global);
        QWindow* fenetre = w->windowHandle();
        ASSERT_NE(fenetre, nullptr);
        const Qt::MouseButton b = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        if (type == QEvent::MouseButtonPress)
            boutons |= b;
        else if (type == QEvent::MouseButtonRelease)
            boutons &= ~Qt::MouseButtons(b);
        QCursor::setPos(global);
        qt_handleMouseEvent(fenetre, fenetre->mapFromGlobal(global), global, boutons, b, type, Qt::NoModifier,
                            static_cast<int>(t));
    }
    void Bouger(const QPoint& global) { Envoyer(QEvent::MouseMove, global, zbBarClockMs()); }
    // A click of two events 30 ms apart, the first made at t.
    void Cliquer(const QPoint& global, int64_t t)
    {
        Envoyer(QEvent::MouseButtonPress, global, t);
        Envoyer(QEvent::MouseButtonRelease, global, t + 30);
    }
};

int Intervalle()
{
    return QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

// The "Outils" menu after many uses of "A propos de..." and none of its other
// commands, opened by a click on its entry: that command alone and the mark under it.
TzbBarSubMenuControl* OuvrirOutilsCourt(CadreEmpreintes& cadre, SourisSysteme& souris)
{
    TzbBarItemLinks* liens = dynamic_cast<TzbBarSubItem*>(cadre.Item("SubOutils"))->ItemLinks();
    for (int i = 0; i < liens->Count(); ++i)
        liens->Items(i)->SetMostRecentlyUsed(liens->Items(i)->Item() == cadre.Item("BtnAPropos"));
    TzbBarControl* barre = cadre.FenetreBarre(7);
    const QPoint entree = barre->mapToGlobal(Centre(barre, cadre.Controle(barre->ItemLinks(), "SubOutils")));
    souris.Bouger(entree);
    souris.Cliquer(entree, zbBarClockMs());
    return CadreEmpreintes::DernierMenu();
}

// How the menu comes to show every item under the resting pointer.
enum Voie {
    // The press on the mark; the program is busy for a while after it and the rest
    // of the triple click waits in the queue.
    MarqueEtAttente,
    // The pointer rested a second on the mark: the menu shows itself whole, and the
    // triple click begins as it does (its first press waited while the menu was laid out).
    DelaiDeLaMarque,
    // The pointer rested on "A propos de..." four seconds and more: the mark lights,
    // then the menu shows itself whole under it, just as the user clicks.
    DelaiDuMenu,
    // Ctrl+Down with the pointer resting on the mark, and a triple click at once.
    CtrlBas,
};

TEST(FenetresMarque, UnTripleClicOuLeMenuSeMontreEntierNeLanceAucuneCommande)
{
    for (Voie voie : {MarqueEtAttente, DelaiDeLaMarque, DelaiDuMenu, CtrlBas}) {
        SCOPED_TRACE(voie);
        CadreEmpreintes cadre(780, 560);
        ASSERT_TRUE(cadre.manager->ShowFullMenusAfterDelay());
        SourisSysteme souris{cadre, Qt::NoButton};
        QPointer<TzbBarSubMenuControl> menu(OuvrirOutilsCourt(cadre, souris));
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->MarkExists());
        ASSERT_EQ(menu->ItemLinks()->VisibleItemCount(), 1);
        const QPoint marque = menu->mapToGlobal(menu->MarkRect().center() + menu->ClientArea().topLeft());
        const QPoint p = voie == DelaiDuMenu
            ? menu->mapToGlobal(Centre(menu, CadreEmpreintes::EntreeMenu(menu, "A propos de...")))
            : marque;
        souris.Bouger(p);
        int64_t t = 0;
        switch (voie) {
        case MarqueEtAttente:
            t = zbBarClockMs();
            ASSERT_EQ(menu->MarkState(), msSelected);
            souris.Envoyer(QEvent::MouseButtonPress, p, t);
            ASSERT_FALSE(menu->MarkExists());
            zbBarAdvanceTime(Intervalle() + 300);
            break;
        case DelaiDeLaMarque:
            zbBarAdvanceTime(1000);
            // Pressed a few milliseconds before the menu was shown whole.
            t = zbBarClockMs() - 5;
            break;
        case DelaiDuMenu:
            zbBarAdvanceTime(5000);
            t = zbBarClockMs();
            break;
        case CtrlBas: {
            QLineEdit saisie(cadre.mdi);
            Touche(&saisie, Qt::Key_Down, Qt::ControlModifier);
            t = zbBarClockMs() + 10;
            break;
        }
        }
        ASSERT_TRUE(menu);
        ASSERT_FALSE(menu->MarkExists());
        ASSERT_EQ(menu->ItemLinks()->VisibleItemCount(), menu->ItemLinks()->CanVisibleItemCount());
        // A command now stands under the pointer.
        TzbBarItemControl* dessous = menu->ItemAtPos(menu->GlobalToClient(p));
        ASSERT_NE(dessous, nullptr);
        ASSERT_NE(dynamic_cast<TzbBarButton*>(dessous->Item()), nullptr);
        const int tag = dessous->Item()->Tag();

        // The triple click, 60 ms from press to press.
        if (voie != MarqueEtAttente)
            souris.Envoyer(QEvent::MouseButtonPress, p, t);
        souris.Envoyer(QEvent::MouseButtonRelease, p, t + 30);
        souris.Cliquer(p, t + 60);
        souris.Cliquer(p, t + 120);
        Traiter();
        EXPECT_TRUE(cadre.commandes.empty());
        EXPECT_FALSE(cadre.manager->IsCustomizing());
        ASSERT_TRUE(menu);
        EXPECT_EQ(CadreEmpreintes::DernierMenu(), menu.data());
        EXPECT_EQ(menu->ItemLinks()->VisibleItemCount(), menu->ItemLinks()->CanVisibleItemCount());
        EXPECT_FALSE(menu->HoldsCapture());
        EXPECT_FALSE(menu->IgnoreMouseClick());

        // The user has seen the menu: a click there runs the command under the pointer.
        zbBarAdvanceTime(Intervalle() + 200);
        souris.Cliquer(p, zbBarClockMs());
        Traiter();
        EXPECT_EQ(cadre.commandes, std::vector<int>{tag});
        EXPECT_FALSE(cadre.manager->IsCustomizing());
        cadre.manager->HideAll();
        Traiter();
    }
}

TEST(FenetresMarque, LeDoubleClicDUneCommandeAuDessusDuDockNeLePersonnalisePas)
{
    CadreEmpreintes cadre(780, 560);
    SourisSysteme souris{cadre, Qt::NoButton};
    auto* haut = dynamic_cast<TzbDockControl*>(cadre.FenetreBarre(7)->DockControl());
    ASSERT_NE(haut, nullptr);
    // The popup menu opened over the free end of the toolbars' row: its first
    // command lies over the dock's empty part.
    const QRect rang = haut->GetRectForRow(1);
    const QPoint vide = haut->mapToGlobal(QPoint(haut->width() - 3, rang.center().y()));
    TzbBarPopupMenu* popup = cadre.PopupMenu("zbBarPopupMenuAction");
    popup->DontUseMessageLoop = true;
    popup->Popup(vide.x() - 40, vide.y() - 8);
    auto* menu = dynamic_cast<TzbBarSubMenuControl*>(popup->SubMenuControl());
    ASSERT_NE(menu, nullptr);
    const QRect premiere = menu->GetItemScreenRect(menu->ItemLinks()->VisibleItems(0)->Control());
    const QRect videDock = QRect(haut->mapToGlobal(QPoint(0, rang.top())), QSize(haut->width(), rang.height()))
                               .intersected(premiere);
    ASSERT_FALSE(videDock.isEmpty());
    const QPoint p = videDock.center();
    ASSERT_EQ(haut->childAt(haut->mapFromGlobal(p)), nullptr);
    souris.Bouger(p);
    const int64_t t = zbBarClockMs();
    souris.Cliquer(p, t);
    ASSERT_TRUE(CadreEmpreintes::Menus().empty());
    // The second press lands on the dock, and Qt calls it a double click.
    souris.Cliquer(p, t + 60);
    Traiter();
    EXPECT_EQ(cadre.commandes, std::vector<int>{600});
    EXPECT_FALSE(cadre.manager->IsCustomizing());
    // A double click of the dock's own is one.
    zbBarAdvanceTime(Intervalle());
    souris.Cliquer(p, zbBarClockMs());
    souris.Cliquer(p, zbBarClockMs() + 60);
    Traiter();
    EXPECT_TRUE(cadre.manager->IsCustomizing());
    cadre.manager->Customizing(false);
    Traiter();
}

} // namespace
} // namespace essai_fenetres
