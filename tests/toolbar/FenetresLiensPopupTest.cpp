// Popup-menu links: a framework popup menu attached to a widget of the form opens
// by a right click on it, by Shift+F10 or the Apps key while it has the focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPushButton>

#include "CadreEmpreintes.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPopupMenu.h"
#include "toolbar/zbBarPopupMenuLink.h"

namespace essai_fenetres {
namespace {

// An edit that counts what reaches it; with gardeMenu its own context menu takes the event.
class EditTest : public QLineEdit {
public:
    // Without gardeMenu its handler leaves the event (the built-in edit menu is replaced).
    EditTest(QWidget* parent, bool gardeMenu) : QLineEdit(parent), m_garde(gardeMenu) {}
    // cursorRect() is protected in QLineEdit; this opens it to the tests, in the edit's own
    // coordinates, so they can compute where the menu should appear.
    QRect Curseur() const { return cursorRect(); }
    int menusPropres = 0;
    int relachesDroits = 0;

protected:
    // The base handler is not called, so Qt's own edit menu never opens. The accepted flag is the
    // answer to the link: accepted means the edit dealt with the request, ignored leaves the
    // linked menu free to open. The call is counted in both cases.
    void contextMenuEvent(QContextMenuEvent* e) override
    {
        ++menusPropres;
        if (m_garde)
            e->accept();
        else
            e->ignore();
    }
    // Counts only releases delivered to the edit; one swallowed on the way leaves the counter at
    // 0, which is how the tests tell the two apart.
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::RightButton)
            ++relachesDroits;
        QLineEdit::mouseReleaseEvent(e);
    }

private:
    bool m_garde;
};

// A frame with a two-item popup menu and a link that already knows the menu but has no control
// yet: each test attaches its own widget with SetControl().
struct AvecMenuLie {
    CadreEmpreintes cadre;
    TzbBarPopupMenu* menu = nullptr;
    TzbBarPopupMenuLink* lien = nullptr;
    AvecMenuLie()
    {
        menu = new TzbBarPopupMenu(cadre.forme.get());
        menu->SetBarManager(cadre.manager);
        menu->DontUseMessageLoop = true;
        // These are the frame's own items, not copies made for the menu, so the Ctrl+N of
        // "BtnNouveau" belongs to the bars and to this menu alike.
        menu->ItemLinks()->Add()->SetItem(cadre.Bouton("BtnNouveau"));
        menu->ItemLinks()->Add()->SetItem(cadre.Bouton("BtnOuvrir"));
        lien = cadre.manager->PopupMenuLinks()->Add();
        lien->SetPopupMenu(menu);
    }
    // Closes a menu the test left open while the frame still exists, since members are destroyed
    // only after this body. It reads menu without a null check, so a test that deletes the menu
    // must put another in its place.
    ~AvecMenuLie()
    {
        if (auto* w = dynamic_cast<TzbBarSubMenuControl*>(menu->SubMenuControl()))
            w->HideAll();
        Traiter();
    }
    // With no menu open it gives (-1000, -1000), so a position check fails with a readable value
    // instead of crashing.
    QPoint MenuOuvertA() const
    {
        auto* w = dynamic_cast<QWidget*>(menu->SubMenuControl());
        return w ? w->pos() : QPoint(-1000, -1000);
    }
};

// The order matters: focusWidget() reports a widget only in the active window, so the window is
// shown and activated before the focus is set. The keyboard tests depend on this.
void Activer(QWidget* fenetre, QWidget* focus)
{
    fenetre->show();
    QApplication::setActiveWindow(fenetre);
    focus->setFocus(Qt::OtherFocusReason);
    Traiter();
}

TEST(FenetresLiensPopup, ClicDroitOuvreLeMenuAuCurseur)
{
    AvecMenuLie a;
    auto* edit = new EditTest(a.cadre.fenetre.get(), false);
    edit->setGeometry(200, 200, 120, 22);
    edit->show();
    a.lien->SetControl(edit);
    ASSERT_EQ(a.lien->Control(), edit);

    Appuyer(edit, QPoint(10, 5), Qt::RightButton);
    Relacher(edit, QPoint(10, 5), Qt::RightButton);
    Traiter();
    ASSERT_NE(a.menu->SubMenuControl(), nullptr);
    EXPECT_EQ(a.MenuOuvertA(), edit->mapToGlobal(QPoint(10, 5)));
    EXPECT_EQ(edit->menusPropres, 1) << "the edit had its chance first";
    EXPECT_EQ(edit->relachesDroits, 0) << "the release that opened the menu is swallowed";

    // A widget of another window is not taken.
    QWidget autre;
    a.lien->SetControl(&autre);
    // The refused widget does not leave the former one in place: the link ends with no control at
    // all, not with the edit.
    EXPECT_EQ(a.lien->Control(), nullptr);
}

TEST(FenetresLiensPopup, LeControleQuiGardeSonMenu)
{
    AvecMenuLie a;
    auto* edit = new EditTest(a.cadre.fenetre.get(), true);
    edit->setGeometry(200, 200, 120, 22);
    edit->show();
    a.lien->SetControl(edit);
    Appuyer(edit, QPoint(10, 5), Qt::RightButton);
    Relacher(edit, QPoint(10, 5), Qt::RightButton);
    Traiter();
    // The edit accepted the request, so the linked menu stays closed, yet the release is still
    // kept from the edit.
    EXPECT_EQ(a.menu->SubMenuControl(), nullptr);
    EXPECT_EQ(edit->menusPropres, 1);
    EXPECT_EQ(edit->relachesDroits, 0) << "the click is swallowed";
}

TEST(FenetresLiensPopup, OnActionRefuse)
{
    AvecMenuLie a;
    auto* edit = new EditTest(a.cadre.fenetre.get(), false);
    edit->setGeometry(200, 200, 120, 22);
    edit->show();
    a.lien->SetControl(edit);
    int appels = 0;
    bool parSouris = false;
    // The handler receives the point and the permission by reference, so it can change both.
    // Setting permis to false cancels the opening.
    a.lien->OnAction = [&](TzbBarPopupMenuLink*, int& x, int& y, bool souris, bool& permis) {
        ++appels;
        parSouris = souris;
        EXPECT_EQ(QPoint(x, y), QPoint(10, 5)) << "the point in the control's coordinates";
        permis = false;
    };
    Appuyer(edit, QPoint(10, 5), Qt::RightButton);
    Relacher(edit, QPoint(10, 5), Qt::RightButton);
    Traiter();
    EXPECT_EQ(appels, 1);
    EXPECT_TRUE(parSouris);
    EXPECT_EQ(a.menu->SubMenuControl(), nullptr);
    EXPECT_EQ(edit->relachesDroits, 1) << "the release goes on to the edit";

    // OnAction may move the menu instead.
    a.lien->OnAction = [](TzbBarPopupMenuLink*, int& x, int& y, bool, bool&) {
        x = 30;
        y = 40;
    };
    Appuyer(edit, QPoint(10, 5), Qt::RightButton);
    Relacher(edit, QPoint(10, 5), Qt::RightButton);
    Traiter();
    // This handler leaves permis alone and the menu opens, so permission is granted by default.
    // The click was at (10, 5), but the menu follows the changed point, read in the edit's
    // coordinates.
    EXPECT_EQ(a.MenuOuvertA(), edit->mapToGlobal(QPoint(30, 40)));
}

TEST(FenetresLiensPopup, ClavierAuCurseurOuAuCoin)
{
    AvecMenuLie a;
    auto* edit = new EditTest(a.cadre.fenetre.get(), false);
    edit->setGeometry(200, 200, 160, 22);
    edit->setText("abcdef");
    // With the caret after the fourth letter, its rectangle is away from the left edge, so opening
    // at the caret cannot be confused with opening at the corner.
    edit->setCursorPosition(4);
    edit->show();
    a.lien->SetControl(edit);
    Activer(a.cadre.fenetre.get(), edit);
    ASSERT_EQ(QApplication::focusWidget(), edit);

    // Shift+F10 opens it at the caret; the main menu does not open.
    ToucheEnfoncee(edit, Qt::Key_F10, Qt::ShiftModifier);
    ToucheRelachee(edit, Qt::Key_F10, Qt::ShiftModifier);
    Traiter();
    ASSERT_NE(a.menu->SubMenuControl(), nullptr);
    EXPECT_EQ(a.MenuOuvertA(), edit->mapToGlobal(edit->Curseur().topLeft()));
    // Closes the first menu so that the null check made after the Apps key is pressed starts from
    // a closed state.
    dynamic_cast<TzbBarSubMenuControl*>(a.menu->SubMenuControl())->HideAll();
    Traiter();
    EXPECT_EQ(ActiveBarWindow(), nullptr);

    // A control without a caret: the Apps key opens it at its top-left corner.
    auto* bouton = new QPushButton("Bouton", a.cadre.fenetre.get());
    bouton->setGeometry(400, 220, 80, 24);
    bouton->show();
    a.lien->SetControl(bouton);
    Activer(a.cadre.fenetre.get(), bouton);
    ASSERT_EQ(QApplication::focusWidget(), bouton);
    ToucheEnfoncee(bouton, Qt::Key_Menu);
    EXPECT_EQ(a.menu->SubMenuControl(), nullptr) << "the key opens it on its release";
    ToucheRelachee(bouton, Qt::Key_Menu);
    Traiter();
    ASSERT_NE(a.menu->SubMenuControl(), nullptr);
    EXPECT_EQ(a.MenuOuvertA(), bouton->mapToGlobal(QPoint(0, 0)));
}

TEST(FenetresLiensPopup, RaccourciDuMenuLie)
{
    AvecMenuLie a;
    auto* edit = new EditTest(a.cadre.fenetre.get(), false);
    edit->setGeometry(200, 200, 120, 22);
    edit->show();
    a.lien->SetControl(edit);
    Activer(a.cadre.fenetre.get(), edit);
    // Ctrl+N is "&Nouveau" of the linked menu (and of the bars): it runs once.
    a.cadre.commandes.clear();
    // The shortcut is reachable by two routes, the linked menu and the bars. Comparing the whole
    // list with a single 5000 catches a command run twice as well as one not run.
    ToucheEnfoncee(edit, Qt::Key_N, Qt::ControlModifier);
    ToucheRelachee(edit, Qt::Key_N, Qt::ControlModifier);
    Traiter();
    EXPECT_EQ(a.cadre.commandes, std::vector<int>{5000});

    // The menu going, the link forgets it.
    delete a.menu;
    // Gives the fixture's destructor a live menu to read. The new menu is never handed to the
    // link, so a null PopupMenu() shows that the link dropped the deleted one by itself.
    a.menu = new TzbBarPopupMenu(a.cadre.forme.get());
    EXPECT_EQ(a.lien->PopupMenu(), nullptr);
}

} // namespace
} // namespace essai_fenetres
