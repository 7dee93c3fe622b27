// Hints, truncated bars and the more-buttons mark, the MDI child on the main menu.
#include <filesystem>

#include <gtest/gtest.h>

#include <QLineEdit>

#include <QLabel>
#include <QMdiSubWindow>

#include "CadreEmpreintes.h"
#include "toolbar/zbBarDock.h"
#include "toolbar/zbBarHint.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarMDI.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarTimer.h"

namespace essai_fenetres {
namespace {

// False both when no hint window exists and when one exists but is hidden, so a test can call it
// at any moment. Tests assert it before they read Text() or y(), because those calls go through
// the same pointer, which may be null.
bool IndicationVisible()
{
    return zbBarHintWindow() && zbBarHintWindow()->isVisible();
}

TEST(FenetresIndications, UneIndicationParaitApresUneSecondeEtPartApresDix)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarControl* fichier = cadre.FenetreBarre(0);
    TzbBarItemControl* sauver = cadre.Controle(fichier->ItemLinks(), "BtnSauver");
    DeplacerSur(fichier, sauver);
    EXPECT_FALSE(IndicationVisible());
    // The test drives the clock by hand: 999 ms then 1 ms pins the delay at exactly 1000 ms after
    // the move. A timer firing early fails the first check, one firing late fails the second.
    zbBarAdvanceTime(999);
    EXPECT_FALSE(IndicationVisible());
    zbBarAdvanceTime(1);
    ASSERT_TRUE(IndicationVisible());
    EXPECT_EQ(zbBarHintWindow()->Text(), "Sauver");
    // Placed 20 pixels below the cursor.
    EXPECT_EQ(zbBarHintWindow()->y(), fichier->mapToGlobal(Centre(fichier, sauver)).y() + 20);
    // The display time counts from the moment the hint appeared, not from the mouse move: 9999 + 1
    // = 10000 ms after showing, thus 11000 ms after the move.
    zbBarAdvanceTime(9999);
    EXPECT_TRUE(IndicationVisible());
    zbBarAdvanceTime(1);
    EXPECT_FALSE(IndicationVisible());
}

TEST(FenetresIndications, UneIndicationAfficheeQuandLesBullesSontCoupeesPartQuandMeme)
{
    // The frames' command that switches hints off may run (by its shortcut) while a
    // hint is shown: that hint must not stay on the screen for good.
    CadreEmpreintes cadre(780, 560);
    TzbBarControl* fichier = cadre.FenetreBarre(0);
    DeplacerSur(fichier, cadre.Controle(fichier->ItemLinks(), "BtnSauver"));
    zbBarAdvanceTime(1000);
    ASSERT_TRUE(IndicationVisible());
    cadre.manager->SetShowHint(false);
    // Ten seconds is the full display time, so the check accepts a hint that leaves at once as
    // well as one that leaves at its normal end. It fails only if switching hints off also stops
    // the countdown that hides the hint.
    zbBarAdvanceTime(10000);
    EXPECT_FALSE(IndicationVisible());
    // And none comes while they are off.
    DeplacerSur(fichier, cadre.Controle(fichier->ItemLinks(), "BtnImprimer"));
    // The same 1000 ms that brought up the first hint, so its absence here comes from the switch
    // and not from too short a wait.
    zbBarAdvanceTime(1000);
    EXPECT_FALSE(IndicationVisible());
}

TEST(FenetresIndications, LeBoutonSuivantMontreSonIndicationAussitotPendantLaGrace)
{
    CadreEmpreintes cadre(780, 560);
    // Adds the shortcut in parentheses to the text: the hint reads "Sauver (Ctrl+S)" here, but
    // plain "Sauver" in the first test, which leaves this option alone.
    cadre.manager->SetShowShortCutInHint(true);
    TzbBarControl* fichier = cadre.FenetreBarre(0);
    DeplacerSur(fichier, cadre.Controle(fichier->ItemLinks(), "BtnSauver"));
    zbBarAdvanceTime(1000);
    ASSERT_TRUE(IndicationVisible());
    EXPECT_EQ(zbBarHintWindow()->Text(), "Sauver (Ctrl+S)");
    // Between two buttons the hint goes; on the next button within 400 ms it comes back at once.
    TzbBarItemControl* imprimer = cadre.Controle(fichier->ItemLinks(), "BtnImprimer");
    const QRect r = fichier->GetItemRect(imprimer);
    // Item rectangles are relative to the bar's client area while mouse positions are relative to
    // the whole widget, hence the added top-left corner. Two pixels left of the button lies
    // outside it, so no button is under the mouse.
    Deplacer(fichier, QPoint(r.left() - 2, r.center().y()) + fichier->ClientArea().topLeft());
    EXPECT_FALSE(IndicationVisible());
    // 300 ms keeps the pause inside the 400 ms grace. The clock does not advance again before the
    // next check, so a hint that needed its usual second would be missing.
    zbBarAdvanceTime(300);
    DeplacerSur(fichier, imprimer);
    ASSERT_TRUE(IndicationVisible());
    EXPECT_EQ(zbBarHintWindow()->Text(), "Imprimer (Ctrl+P)");
}

TEST(FenetresIndications, LaMarqueDuMenuPrincipalDitPlusDeBoutons)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarControl* menu = cadre.FenetreBarre(7);
    // The main menu allows quick customizing: in the flat style its mark always shows.
    ASSERT_TRUE(menu->MarkExists());
    Deplacer(menu, menu->MarkRect().center() + menu->ClientArea().topLeft());
    EXPECT_EQ(menu->MarkState(), msSelected);
    zbBarAdvanceTime(1000);
    ASSERT_TRUE(IndicationVisible());
    EXPECT_EQ(zbBarHintWindow()->Text(), "Plus de boutons");
    // Leaving the mark for an entry must drop its selected state; the mark is not an item link, so
    // its state is read apart from the items'.
    DeplacerSur(menu, cadre.Controle(menu->ItemLinks(), "SubFichier"));
    EXPECT_EQ(menu->MarkState(), msNone);
}

TEST(FenetresIndications, PasDIndicationDansUnMenu)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarControl* barre = cadre.FenetreBarre(7);
    Clic(barre, cadre.Controle(barre->ItemLinks(), "SubFichier"));
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    DeplacerSur(menu, CadreEmpreintes::EntreeMenu(menu, "Sauver"));
    // Twice the delay that shows a hint on a bar, so a hint that was merely late would still be
    // caught.
    zbBarAdvanceTime(2000);
    EXPECT_FALSE(IndicationVisible());
}

TEST(FenetresIndications, RetrecirLeCadreTronqueUneBarreEtMontreLaMarque)
{
    CadreEmpreintes cadre(780, 560);
    // Counts the links that really have a place on the bar. A link that could be visible but did
    // not fit keeps an empty rectangle, so a bar with 8 such links of which 3 were cut gives 5.
    auto montres = [](TzbBarControl* b) {
        int n = 0;
        for (int i = 0; i < b->ItemLinks()->CanVisibleItemCount(); ++i)
            n += b->ItemLinks()->CanVisibleItems(i)->ItemRect().isEmpty() ? 0 : 1;
        return n;
    };
    // Starting point: at 780 pixels the first four bars are whole and unmarked. Without this
    // check, the truncation found after narrowing could have been there all along.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(cadre.FenetreBarre(i)->MarkExists());
        EXPECT_EQ(montres(cadre.FenetreBarre(i)), cadre.Barre(i)->ItemLinks()->CanVisibleItemCount());
    }
    // Makes the frame too narrow for the fourth bar where it stands. If its right edge is at 500,
    // the frame becomes 440 wide, its last column is 439, and the bar sticks out by 61 pixels.
    cadre.fenetre->resize(cadre.FenetreBarre(3)->geometry().right() - 60, 560);
    Traiter();
    // A bar of the row gives way: it shows fewer buttons, and the mark with its chevrons.
    TzbBarControl* tronquee = nullptr;
    for (int i = 0; i < 4; ++i) {
        TzbBarControl* b = cadre.FenetreBarre(i);
        // QRect::right() is the last column inside the rectangle, so the limit is width() - 1 and
        // not width().
        EXPECT_LE(b->geometry().right(), cadre.fenetre->width() - 1);
        if (b->Truncated())
            tronquee = b;
    }
    ASSERT_NE(tronquee, nullptr);
    EXPECT_TRUE(tronquee->MarkExists());
    EXPECT_LT(montres(tronquee), tronquee->ItemLinks()->CanVisibleItemCount());
    EXPECT_GE(montres(tronquee), 1);
    // Buttons still shown must end before the mark begins, otherwise the two would overlap. Links
    // without a place are skipped, since the position of an empty rectangle means nothing.
    for (int i = 0; i < tronquee->ItemLinks()->CanVisibleItemCount(); ++i) {
        QRect r = tronquee->ItemLinks()->CanVisibleItems(i)->ItemRect();
        if (!r.isEmpty()) {
            EXPECT_LT(r.right(), tronquee->MarkRect().left());
        }
    }
    QImage image = cadre.Capture();
    // Kept in the temporary directory for a look by eye; the result of save() is not tested, so a
    // failed write does not fail the test.
    image.save(QString::fromStdString((std::filesystem::temp_directory_path() / "suite_captures_tronquee.png").string()));
    // Two shifts take the mark from client-area to bar coordinates, then from bar to frame
    // coordinates, which are those used to read the captured image.
    const QRect marque = tronquee->MarkRect()
                             .translated(tronquee->ClientArea().topLeft())
                             .translated(tronquee->mapTo(cadre.fenetre.get(), QPoint(0, 0)));
    // Checks that the mark is painted, not just present in the layout: at least 7 pixels in its
    // rectangle must be darker than grey level 80. The loops include bottom() and right(), which
    // belong to the rectangle.
    int sombres = 0;
    for (int y = marque.top(); y <= marque.bottom(); ++y)
        for (int x = marque.left(); x <= marque.right(); ++x)
            if (qGray(image.pixel(x, y)) < 80)
                ++sombres;
    EXPECT_GT(sombres, 6);
    // Widening again gives every button back.
    cadre.fenetre->resize(780, 560);
    Traiter();
    // Truncation must be undone completely: no flag left, and as many placed buttons as links that
    // can be visible.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(cadre.FenetreBarre(i)->Truncated());
        EXPECT_EQ(montres(cadre.FenetreBarre(i)), cadre.Barre(i)->ItemLinks()->CanVisibleItemCount());
    }
}

TEST(FenetresIndications, UnEnfantMDIMaximiseMetSonIconeEtSesTroisBoutonsSurLeMenu)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarControl* menu = cadre.FenetreBarre(7);
    auto* enfant = cadre.mdi->addSubWindow(new QLabel("Riroreraz 0"));
    enfant->setWindowTitle("Riroreraz 0");
    enfant->show();
    cadre.mdi->setActiveSubWindow(enfant);
    Traiter();
    // A child shown at normal size puts nothing on the menu bar; only maximizing it does.
    EXPECT_FALSE(menu->MDIButtonsOnBar());
    enfant->showMaximized();
    Traiter();
    ASSERT_TRUE(menu->RealMDIButtonsOnBar());
    // The child's entry comes first, at the left end of the menu bar.
    TzbBarItemLink* premier = menu->ItemLinks()->Items(0);
    // The type of the first entry tells whether the child's system menu is on the bar. The same
    // cast must give null at the end of the test, once the child is closed.
    auto* systeme = dynamic_cast<TSystemMenuSubItem*>(premier->Item());
    ASSERT_NE(systeme, nullptr);
    EXPECT_EQ(systeme->Child(), enfant);
    EXPECT_FALSE(premier->ItemRect().isEmpty());
    EXPECT_EQ(premier->ItemRect().left(), 0);
    // Three buttons at the right end, after every entry.
    const QRect fermer = menu->RectMDI(mdibClose);
    EXPECT_GT(menu->RectMDI(mdibRestore).left(), menu->RectMDI(mdibMinimize).left());
    EXPECT_GT(fermer.left(), menu->RectMDI(mdibRestore).left());
    for (int i = 0; i < menu->ItemLinks()->VisibleItemCount(); ++i)
        EXPECT_LT(menu->ItemLinks()->VisibleItems(i)->ItemRect().right(), menu->RectMDI(mdibMinimize).left());
    // Its menu lists the child's system commands; "Close" closes the child.
    Clic(menu, premier->Control());
    TzbBarSubMenuControl* ouvert = CadreEmpreintes::DernierMenu();
    ASSERT_NE(ouvert, nullptr);
    TzbBarItemControl* fermerEntree = nullptr;
    // The caption of the system command depends on the language in use, so either word is
    // accepted.
    for (int i = 0; i < ouvert->ItemLinks()->Count(); ++i) {
        std::string t = GetTextOf(ouvert->ItemLinks()->Items(i)->Caption());
        if (t == "Close" || t == "Fermer")
            fermerEntree = ouvert->ItemLinks()->Items(i)->Control();
    }
    ASSERT_NE(fermerEntree, nullptr);
    // Closing may delete the subwindow or only hide it. QPointer turns null on deletion, so the
    // check can be made in both cases, where the raw pointer could dangle.
    QPointer<QMdiSubWindow> garde(enfant);
    Clic(ouvert, fermerEntree);
    Traiter();
    EXPECT_TRUE(garde.isNull() || !garde->isVisible());
    EXPECT_FALSE(menu->MDIButtonsOnBar());
    EXPECT_EQ(dynamic_cast<TSystemMenuSubItem*>(menu->ItemLinks()->Items(0)->Item()), nullptr);
}

// A child activated, then closed and freed before the event loop comes back:
// the look at the active child that was waiting must not reach it.
TEST(FenetresIndications, UnEnfantMDILibereAvantLaBoucleNEstPlusRegarde)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarControl* menu = cadre.FenetreBarre(7);
    auto* premier = cadre.mdi->addSubWindow(new QLabel("Riroreraz 0"));
    premier->show();
    Traiter();
    auto* second = cadre.mdi->addSubWindow(new QLabel("Riroreraz 1"));
    second->show();
    // No Traiter() may come between this activation and the delete: it would let the waiting work
    // run while the child is still alive, and the test would no longer exercise the case.
    cadre.mdi->setActiveSubWindow(second);
    delete second;
    Traiter();
    EXPECT_EQ(cadre.mdi->subWindowList().size(), 1);
    // Maximizing the surviving child shows that the menu still follows the active child after the
    // deletion.
    premier->showMaximized();
    Traiter();
    EXPECT_TRUE(menu->RealMDIButtonsOnBar());
}

TEST(FenetresIndications, LesBoutonsMDIEnvoientLeursCommandesAuRelachementSurEux)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarControl* menu = cadre.FenetreBarre(7);
    auto* enfant = cadre.mdi->addSubWindow(new QLabel("Riroreraz 0"));
    enfant->show();
    enfant->showMaximized();
    Traiter();
    ASSERT_TRUE(menu->RealMDIButtonsOnBar());
    const QPoint origine = menu->ClientArea().topLeft();
    // Released elsewhere: nothing.
    Appuyer(menu, menu->RectMDI(mdibRestore).center() + origine);
    // The button acts on release, and only if the mouse is still over it; (5, 5) is far from the
    // restore button at the right end.
    Relacher(menu, QPoint(5, 5));
    Traiter();
    EXPECT_TRUE(enfant->isMaximized());
    // Released on it: the child is restored, and the buttons leave the bar.
    Appuyer(menu, menu->RectMDI(mdibRestore).center() + origine);
    Relacher(menu, menu->RectMDI(mdibRestore).center() + origine);
    Traiter();
    EXPECT_FALSE(enfant->isMaximized());
    EXPECT_FALSE(menu->MDIButtonsOnBar());
}

TEST(FenetresIndications, LesTouchesSontAvaleesPendantQuUnBoutonMDIEstTenu)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarControl* menu = cadre.FenetreBarre(7);
    // A line edit as the child's content makes a key that gets through visible as text.
    auto* saisie = new QLineEdit;
    auto* enfant = cadre.mdi->addSubWindow(saisie);
    enfant->show();
    enfant->showMaximized();
    Traiter();
    ASSERT_TRUE(menu->RealMDIButtonsOnBar());
    const QPoint bouton = menu->RectMDI(mdibMinimize).center() + menu->ClientArea().topLeft();
    Appuyer(menu, bouton);
    Touche(saisie, Qt::Key_A);
    EXPECT_EQ(saisie->text(), QString());
    // Ends the hold away from the button, so the child is not minimized and the edit can still
    // take keys.
    Relacher(menu, QPoint(5, 5));
    Traiter();
    // The same key now gets through, which proves that the empty text above came from the held
    // button and not from an edit unable to receive keys.
    Touche(saisie, Qt::Key_A);
    EXPECT_EQ(saisie->text(), QString("a"));
}

} // namespace
} // namespace essai_fenetres
