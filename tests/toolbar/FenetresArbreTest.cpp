// The tree-view combo on the real windows: its text and current node, the
// drop-down tree with its strip (grip, close button, minimum size), choosing,
// and the selection dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

#include "GalerieCalendriers.h"
#include "support/ComparaisonImages.h"
#include "toolbar/zbBarExtItems.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarTreeView.h"
#include "toolbar/zbBarTreeViewCombo.h"

namespace essai_fenetres {
namespace {

// Drives the combo called Arbre with synthetic mouse and key events, then reads back its text,
// current node and window geometry. Ouvrir clicks the combo's edit part on the bar; from there the
// tests act on the drop-down window (grip, close button) or on the tree's viewport, with Souris
// and Centre. The dialog test goes another way: it installs its own dialog runner and exchanges
// results with it through globals. Nodes are often reached by their position in the gallery's
// tree, so reordering that tree breaks these tests.
class FenetresArbre : public GalerieCalendriers {
protected:
    TzbBarTreeViewCombo* Combo() const { return dynamic_cast<TzbBarTreeViewCombo*>(g->Item("Arbre")); }
    TzbBarTreeViewComboControl* Controle() const { return ControleDe<TzbBarTreeViewComboControl>("Arbre"); }
    // A press and release on the combo's text, as a user opens it.
    void Ouvrir()
    {
        TzbBarControl* b = Barre();
        TzbBarTreeViewComboControl* ctl = Controle();
        const QRect r = b->GetItemRect(ctl);
        // The item's rectangle is relative to the bar's client area, hence the added origin.
        // Skipping the caption lands in the edit part: with a left edge at 10 and a caption of 40,
        // x is 56 before the origin is added.
        const QPoint p = QPoint(r.left() + ctl->CaptionWidth() + 6, r.center().y()) + b->ClientArea().topLeft();
        Deplacer(b, p);
        Appuyer(b, p);
        Relacher(b, p);
        Traiter();
    }
    // The centre of a node in the tree's viewport.
    static QPoint Centre(TzbBarTreeView* t, QTreeWidgetItem* n) { return t->visualItemRect(n).center(); }
};

// Delivers a single event straight to w, so p must be in w's own coordinates. Nothing is derived
// from it: a click takes two calls, a press and a release.
void Souris(QWidget* w, QEvent::Type type, const QPoint& p)
{
    // The second button argument is the state after the event. On release the left button is
    // already up, so the state is empty, although left remains the button that caused the event.
    QMouseEvent e(type, p, w->mapToGlobal(p), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST_F(FenetresArbre, TailleEtTexte)
{
    TzbBarTreeViewCombo* c = Combo();
    ASSERT_NE(c, nullptr);
    // Both sizes have a floor of 100: 50 and 20 are raised to it, while 220 below is kept as
    // given.
    c->SetDropDownWidth(50);
    c->SetDropDownHeight(20);
    EXPECT_EQ(c->DropDownWidth(), 100);
    EXPECT_EQ(c->DropDownHeight(), 100);
    c->SetDropDownWidth(220);
    EXPECT_EQ(c->DropDownWidth(), 220);
    struct Cas {
        const char* texte;
        const char* noeud;
    };
    // The search ignores case, but the combo keeps the text as typed: "chimique" finds the node
    // Chimique and stays in lower case. The last case follows a match, so it also shows that a
    // text without a node clears the previous current node.
    const Cas cas[] = {
        {"chimique", "Chimique"}, {"R 1/2 w", "R 1/2 W"}, {"Absent", nullptr}, {"CONNECTEURS", "Connecteurs"}, {"", nullptr},
    };
    for (const Cas& k : cas) {
        c->SetText(k.texte);
        EXPECT_EQ(c->Text(), k.texte);
        QTreeWidgetItem* n = c->CurrentNode();
        if (k.noeud)
            EXPECT_TRUE(n && n->text(0) == QString::fromUtf8(k.noeud)) << k.texte;
        else
            EXPECT_EQ(n, nullptr) << k.texte;
    }
    // The current node renamed: the combo's text follows.
    c->SetText("ceramique");
    // Case is ignored but accents are not: "ceramique" does not find Céramique.
    EXPECT_EQ(c->CurrentNode(), nullptr);
    c->SetText("céramique");
    ASSERT_NE(c->CurrentNode(), nullptr);
    // The combo holds the lower-case text typed above; the rename replaces it with the node's
    // exact text, capital included.
    c->CurrentNode()->setText(0, "Céramique NP0");
    EXPECT_EQ(c->Text(), "Céramique NP0");
    // A node that goes takes the current node with it.
    c->SetText("Chimique");
    QTreeWidgetItem* n = c->CurrentNode();
    ASSERT_NE(n, nullptr);
    // Deleting a QTreeWidgetItem takes it out of its tree, so the combo must forget its pointer or
    // it would be left dangling.
    delete n;
    EXPECT_EQ(c->CurrentNode(), nullptr);
    // A renamed node is found by its new text.
    c->Tree()->topLevelItem(2)->setText(0, "Fiches");
    c->SetText("fiches");
    // Index 2 is still the former Connecteurs, because the deleted Chimique was a child and not a
    // top-level node.
    EXPECT_EQ(c->CurrentNode(), c->Tree()->topLevelItem(2));
}

TEST(FenetresArbreCoins, CoinDeLaPoignee)
{
    // Combo at (100, 100, 80 x 20).
    const QRect combo(100, 100, 80, 20);
    struct Cas {
        QRect arbre;
        // The corner adds 2 when the tree is below the combo and 1 when the grip is on the right:
        // 0 is top left, 1 top right, 2 bottom left, 3 bottom right.
        int coin;
    };
    // A tree at x = 0, 150 wide, reaches 149 and so passes the combo's left edge at 100: the grip
    // stays on the right. At x = -200 it ends at -51, wholly to the left, and the grip changes
    // sides.
    const Cas cas[] = {
        {QRect(100, 120, 150, 200), 3}, // below, to the right
        {QRect(100, -100, 150, 200), 1}, // above
        {QRect(0, 120, 150, 200), 3}, // below, overlapping on the left
        {QRect(-200, 120, 150, 200), 2}, // below, wholly left of the combo
        {QRect(-200, -100, 150, 200), 0}, // above, wholly left
    };
    for (const Cas& k : cas)
        EXPECT_EQ(TzbBarTreeViewWindow::GripCorner(combo, k.arbre), k.coin) << k.arbre.x() << "," << k.arbre.y();
}

TEST_F(FenetresArbre, BandeauPoigneeEtFermeture)
{
    TzbBarTreeViewCombo* c = Combo();
    Ouvrir();
    TzbBarTreeViewWindow* w = c->DropDownWindow();
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->Corner(), 3);
    const int s = TzbBarTreeViewWindow::StripHeight();
    // The tree fills the window less a one-pixel frame and the strip at the bottom. With a strip
    // of 12, a window of 220 x 200 would leave it 218 x 186.
    EXPECT_EQ(c->Tree()->geometry(), w->rect().adjusted(1, 1, -1, -1 - s));
    w->repaint();
    EXPECT_FALSE(w->GripRect().isEmpty());
    EXPECT_GE(w->GripRect().top(), w->height() - s - 1);
    EXPECT_LT(w->CloseRect().left(), w->width() / 2);
    // The grip cannot make it smaller than 100 x 100.
    const QPoint poignee = w->GripRect().center();
    Appuyer(w, poignee);
    Deplacer(w, poignee - QPoint(500, 500));
    Relacher(w, poignee - QPoint(500, 500));
    EXPECT_EQ(w->size(), QSize(100, 100));
    // The grip has followed the window's corner, so its position must be read again before the
    // second drag.
    const QPoint plusGrand = w->GripRect().center();
    Appuyer(w, plusGrand);
    Deplacer(w, plusGrand + QPoint(60, 80));
    Relacher(w, plusGrand + QPoint(60, 80));
    // The size grows by exactly the drag: 100 + 60 by 100 + 80.
    EXPECT_EQ(w->size(), QSize(160, 180));
    // The drag also updates the width stored in the combo, not just the window.
    EXPECT_EQ(c->DropDownWidth(), 160);
    // The close button released outside leaves it open, released over it closes it.
    w->repaint();
    const QPoint fermer = w->CloseRect().center();
    Deplacer(w, fermer);
    Appuyer(w, fermer);
    EXPECT_TRUE(w->CloseTracking());
    // This point is near the top edge, far from the close button in the bottom strip.
    Deplacer(w, QPoint(w->width() / 2, 5));
    Relacher(w, QPoint(w->width() / 2, 5));
    EXPECT_TRUE(w->isVisible());
    Deplacer(w, fermer);
    Appuyer(w, fermer);
    Relacher(w, fermer);
    Traiter();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(Controle()->DroppedDown());
    // Without AllowResizing: a one-pixel frame only.
    c->SetAllowResizing(false);
    Ouvrir();
    // The same window object serves again: w was obtained before the drop-down closed.
    ASSERT_TRUE(w->isVisible());
    w->repaint();
    EXPECT_EQ(c->Tree()->geometry(), w->rect().adjusted(1, 1, -1, -1));
    EXPECT_TRUE(w->GripRect().isEmpty());
    EXPECT_TRUE(w->CloseRect().isEmpty());
}

TEST_F(FenetresArbre, AuDessusDuComboLeBandeauEnHaut)
{
    TzbBarTreeViewCombo* c = Combo();
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    // Only 10 pixels remain under the main window, too few for the drop-down, which must therefore
    // open above the combo.
    Barre()->window()->move(40, RBas(ecran) - Barre()->window()->height() - 10);
    Traiter();
    Ouvrir();
    TzbBarTreeViewWindow* w = c->DropDownWindow();
    ASSERT_TRUE(w->isVisible());
    EXPECT_LE(RBas(w->geometry()), Barre()->GetItemScreenRect(Controle()).top());
    EXPECT_LT(w->Corner(), 2);
    const int s = TzbBarTreeViewWindow::StripHeight();
    // The strip is now at the top, so it is the tree's upper edge that moves down by its height.
    EXPECT_EQ(c->Tree()->geometry(), w->rect().adjusted(1, 1 + s, -1, -1));
    w->repaint();
    EXPECT_LE(RBas(w->GripRect()), s + 1);
    SauverEcran(*g, "arbre_dessus.png");
    essai::ComparerImage(w->grab().toImage(), std::string(SUITE_TEST_DATA) + "/toolbar/arbre_dessus.png", "toolbar");
}

TEST_F(FenetresArbre, ChoisirUnNoeud)
{
    TzbBarTreeViewCombo* c = Combo();
    // A node inside a collapsed branch has an empty visual rectangle, so Centre would give a
    // useless point for the children clicked below.
    c->SetFullExpand(true);
    TzbBarTreeView* t = c->Tree();
    QTreeWidgetItem* chimique = t->topLevelItem(1)->child(1);
    QTreeWidgetItem* ceramique = t->topLevelItem(1)->child(0);
    // With ChooseByDblClick a single click only selects.
    Ouvrir();
    ASSERT_TRUE(c->DropDownWindow()->isVisible());
    essai::ComparerImage(c->DropDownWindow()->grab().toImage(),
                         std::string(SUITE_TEST_DATA) + "/toolbar/arbre_dessous.png", "toolbar");
    SauverEcran(*g, "arbre_dessous.png");
    Souris(t->viewport(), QEvent::MouseButtonPress, Centre(t, chimique));
    Souris(t->viewport(), QEvent::MouseButtonRelease, Centre(t, chimique));
    EXPECT_TRUE(c->DropDownWindow()->isVisible());
    EXPECT_EQ(t->currentItem(), chimique);
    EXPECT_EQ(c->Text(), "");
    // Qt delivers the second press of a double click as this event type; the press and release
    // above were the first click.
    Souris(t->viewport(), QEvent::MouseButtonDblClick, Centre(t, chimique));
    Souris(t->viewport(), QEvent::MouseButtonRelease, Centre(t, chimique));
    Traiter();
    EXPECT_FALSE(c->DropDownWindow()->isVisible());
    EXPECT_EQ(c->Text(), "Chimique");
    EXPECT_EQ(c->CurrentNode(), chimique);
    // Without it, one click chooses.
    c->SetChooseByDblClick(false);
    Ouvrir();
    // On reopening, the tree starts on the combo's current node.
    EXPECT_EQ(t->currentItem(), chimique);
    Souris(t->viewport(), QEvent::MouseButtonPress, Centre(t, ceramique));
    Souris(t->viewport(), QEvent::MouseButtonRelease, Centre(t, ceramique));
    Traiter();
    EXPECT_FALSE(c->DropDownWindow()->isVisible());
    EXPECT_EQ(c->Text(), "Céramique");
    // A handler that refuses keeps the drop-down open and the text.
    QTreeWidgetItem* vu = nullptr;
    c->OnCanSelectNode = [&](TzbBarTreeViewCombo*, QTreeWidgetItem* n, bool& peut) {
        vu = n;
        peut = false;
    };
    Ouvrir();
    Souris(t->viewport(), QEvent::MouseButtonPress, Centre(t, chimique));
    Souris(t->viewport(), QEvent::MouseButtonRelease, Centre(t, chimique));
    Traiter();
    EXPECT_EQ(vu, chimique);
    EXPECT_TRUE(c->DropDownWindow()->isVisible());
    EXPECT_EQ(c->Text(), "Céramique");
    // Enter chooses when allowed.
    c->OnCanSelectNode = nullptr;
    QKeyEvent entree(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(c->DropDownWindow(), &entree);
    Traiter();
    EXPECT_FALSE(c->DropDownWindow()->isVisible());
    EXPECT_EQ(c->Text(), "Chimique");
}

TEST_F(FenetresArbre, ImageDuNoeudDansLEdition)
{
    TzbBarTreeViewCombo* c = Combo();
    QPixmap rouge(16, 16);
    rouge.fill(Qt::red);
    c->Tree()->topLevelItem(2)->setIcon(0, QIcon(rouge));
    c->Tree()->setIconSize(QSize(16, 22));
    c->SetShowImageInEdit(false);
    // Passing through false makes this call a real change, whatever the option was before.
    c->SetShowImageInEdit(true);
    c->SetText("Connecteurs");
    Traiter();
    TzbBarControl* b = Barre();
    EXPECT_GE(Controle()->GetHeight(), 28);
    b->repaint();
    const QImage image = b->grab().toImage();
    const QRect r = b->GetItemRect(Controle()).translated(b->ClientArea().topLeft());
    int rouges = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            rouges += image.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
    // Counts pure red pixels and asks for half of the 16 x 16 icon, 128 of 256, which leaves room
    // for some being altered or covered.
    EXPECT_GE(rouges, 16 * 16 / 2);
    // Without it, no picture.
    c->SetShowImageInEdit(false);
    Traiter();
    b->repaint();
    const QImage sans = b->grab().toImage();
    const QRect r2 = b->GetItemRect(Controle()).translated(b->ClientArea().topLeft());
    rouges = 0;
    for (int y = r2.top(); y <= r2.bottom(); ++y)
        for (int x = r2.left(); x <= r2.right(); ++x)
            rouges += sans.pixel(x, y) == qRgb(255, 0, 0) ? 1 : 0;
    EXPECT_EQ(rouges, 0);
}

TEST_F(FenetresArbre, ListeDeroulanteOuverteDepuisUnMenu)
{
    auto* menuBarre = dynamic_cast<TzbBarControl*>(g->manager->MainMenuBar()->Control());
    ASSERT_NE(menuBarre, nullptr);
    Clic(menuBarre, g->CadreEmpreintes::Controle(menuBarre->ItemLinks(), "SubCalendriers"));
    Traiter();
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    auto* ctl = dynamic_cast<TzbBarTreeViewComboControl*>(g->CadreEmpreintes::Controle(menu->ItemLinks(), "ArbreMenu"));
    ASSERT_NE(ctl, nullptr);
    const QRect r = menu->GetItemRect(ctl);
    const QPoint p = QPoint(r.left() + ctl->CaptionWidth() + 6, r.center().y()) + menu->ClientArea().topLeft();
    Deplacer(menu, p);
    Appuyer(menu, p);
    Relacher(menu, p);
    Traiter();
    auto* c = dynamic_cast<TzbBarTreeViewCombo*>(g->Item("ArbreMenu"));
    TzbBarTreeViewWindow* w = c->DropDownWindow();
    ASSERT_TRUE(w->isVisible());
    // A click on the strip and on a node's expander keeps everything open.
    w->repaint();
    const QPoint bande(w->width() / 2, w->GripRect().center().y());
    Appuyer(w, bande);
    Relacher(w, bande);
    Traiter();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(menu->isVisible());
    TzbBarTreeView* t = c->Tree();
    // Diodes is a child node and needs an expanded parent to have a clickable rectangle.
    t->expandAll();
    QTreeWidgetItem* diodes = t->topLevelItem(0)->child(0);
    Souris(t->viewport(), QEvent::MouseButtonPress, Centre(t, diodes));
    Souris(t->viewport(), QEvent::MouseButtonRelease, Centre(t, diodes));
    Traiter();
    // One click is enough on this item, whereas Arbre starts by requiring a double click. The
    // choice closes the menus along with the drop-down.
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    EXPECT_EQ(c->Text(), "Diodes");
}

// The dialog runners capture nothing, so they share these globals with the test. g_combo must be
// set before DoClick, and g_appels goes on counting across both runners.
QSize g_tailleArbre;
TzbBarTreeViewCombo* g_combo = nullptr;
QImage g_image;
int g_appels = 0;

TEST_F(FenetresArbre, DialogueDeSelection)
{
    TzbBarTreeViewCombo* c = Combo();
    c->SetText("r 1/2 w");
    g_combo = c;
    zbBarSetDialogRunner([](QDialog& d) {
        ++g_appels;
        TzbBarTreeView* t = g_combo->DialogTree();
        EXPECT_EQ(d.windowTitle().toStdString(), "Selectionner");
        EXPECT_EQ(t->currentItem()->text(0).toStdString(), "R 1/2 W");
        // The dialog must be visible for its layout to follow the resize below, since the tree's
        // new size is read right after it.
        d.show();
        Traiter();
        g_image = d.grab().toImage();
        // The user makes the dialog larger and picks another node.
        d.resize(d.width() + 60, d.height() + 40);
        g_tailleArbre = t->size();
        t->setCurrentItem(t->topLevelItem(2));
        return int(QDialog::Accepted);
    });
    // Taken before the dialog opens, because its tree starts from this size and an accepted dialog
    // hands the enlarged size back to the drop-down tree.
    const QSize avant = c->Tree()->size();
    c->DoClick();
    EXPECT_EQ(g_appels, 1);
    EXPECT_EQ(c->Text(), "Connecteurs");
    EXPECT_EQ(g_tailleArbre, avant + QSize(60, 40));
    EXPECT_EQ(c->Tree()->size(), g_tailleArbre);
    essai::ComparerImage(g_image, std::string(SUITE_TEST_DATA) + "/toolbar/arbre_dialogue.png", "toolbar");
    // A drop-down size the dialog cannot take still opens it; Cancel keeps the text.
    c->SetDropDownWidth(20000);
    c->SetDropDownHeight(20000);
    zbBarSetDialogRunner([](QDialog&) {
        ++g_appels;
        return int(QDialog::Rejected);
    });
    c->DoClick();
    // The second call proves that the dialog still opened despite the 20000 x 20000 size.
    EXPECT_EQ(g_appels, 2);
    EXPECT_EQ(c->Text(), "Connecteurs");
}

} // namespace
} // namespace essai_fenetres
