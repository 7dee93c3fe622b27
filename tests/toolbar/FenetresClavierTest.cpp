// Keys seen by the framework's filter before the focused widget: Alt, accelerators, shortcuts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "CadreEmpreintes.h"
#include "toolbar/zbBarHooks.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarManager.h"

namespace essai_fenetres {
namespace {

// A text field inside the frame's MDI area that records the keys it receives.
class Saisie : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    std::vector<int> recues;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        recues.push_back(e->key());
        QLineEdit::keyPressEvent(e);
    }
};

TEST(FenetresClavier, CtrlNLanceNouveauDepuisUnWidgetQuiALeFocus)
{
    CadreEmpreintes cadre(780, 560);
    auto* saisie = new Saisie(cadre.mdi);
    Touche(saisie, Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(cadre.commandes, std::vector<int>{5000});
    // The key was used: the field never saw it.
    EXPECT_TRUE(saisie->recues.empty());
    // A key without shortcut goes on to the field.
    Touche(saisie, Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(saisie->recues, std::vector<int>{Qt::Key_K});
    // A disabled item's shortcut does nothing and the key reaches the field.
    cadre.Bouton("BtnOuvrir")->SetEnabled(false);
    Touche(saisie, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(cadre.commandes, std::vector<int>{5000});
    EXPECT_EQ(saisie->recues, (std::vector<int>{Qt::Key_K, Qt::Key_O}));
    delete saisie;
}

TEST(FenetresClavier, AltFOuvreFichierAuClavierEtLesFlechesParcourentLeMenu)
{
    CadreEmpreintes cadre(780, 560);
    auto* saisie = new Saisie(cadre.mdi);
    ToucheEnfoncee(saisie, Qt::Key_Alt, Qt::AltModifier);
    ToucheEnfoncee(saisie, Qt::Key_F, Qt::AltModifier);
    ToucheRelachee(saisie, Qt::Key_F, Qt::AltModifier);
    ToucheRelachee(saisie, Qt::Key_Alt, Qt::NoModifier);
    Traiter();
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->ItemLinks()->Owner(), cadre.Item("SubFichier"));
    // Opened by the keyboard: its first entry is selected; the release of Alt did not do more.
    ASSERT_NE(menu->SelectedControl(), nullptr);
    EXPECT_EQ(menu->SelectedControl()->Item(), cadre.Item("BtnNouveau"));
    EXPECT_EQ(CadreEmpreintes::Menus().size(), 1u);
    // The arrows go to the menu, never to the field (which saw only the press of Alt).
    Touche(saisie, Qt::Key_Down);
    EXPECT_EQ(menu->SelectedControl()->Item(), cadre.Item("BtnOuvrir"));
    EXPECT_EQ(saisie->recues, std::vector<int>{Qt::Key_Alt});
    // Right opens the next main-menu entry, its first entry selected.
    Touche(saisie, Qt::Key_Right);
    Traiter();
    TzbBarSubMenuControl* edition = CadreEmpreintes::DernierMenu();
    ASSERT_NE(edition, nullptr);
    EXPECT_EQ(edition->ItemLinks()->Owner(), cadre.Item("SubEdition"));
    EXPECT_EQ(CadreEmpreintes::Menus().size(), 1u);
    // Enter runs the selected entry and leaves the menu mode.
    Touche(saisie, Qt::Key_Return);
    Traiter();
    EXPECT_EQ(cadre.commandes, std::vector<int>{63});
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    EXPECT_EQ(ActiveBarControl(), nullptr);
    delete saisie;
}

TEST(FenetresClavier, LesFlechesDuMenuFontLeTourDansLesDeuxSens)
{
    CadreEmpreintes cadre(780, 560);
    auto* saisie = new Saisie(cadre.mdi);
    // F10, then the menu's letter: Fichier opens with its first entry selected.
    Touche(saisie, Qt::Key_F10);
    Touche(saisie, Qt::Key_F);
    Traiter();
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    ASSERT_TRUE(menu && menu->SelectedControl());
    EXPECT_EQ(menu->SelectedControl()->Item(), cadre.Item("BtnNouveau"));
    // Up from the first entry goes round to the last, Down from the last back to the first.
    const std::pair<int, const char*> pas[] = {{Qt::Key_Up, "BtnQuitter"},
                                               {Qt::Key_Down, "BtnNouveau"},
                                               {Qt::Key_Down, "BtnOuvrir"},
                                               {Qt::Key_Up, "BtnNouveau"}};
    for (const auto& [touche, attendu] : pas) {
        Touche(saisie, touche);
        ASSERT_NE(menu->SelectedControl(), nullptr) << attendu;
        EXPECT_EQ(menu->SelectedControl()->Item(), cadre.Item(attendu)) << attendu;
    }
    Touche(saisie, Qt::Key_Escape);
    Traiter();
    Touche(saisie, Qt::Key_Escape);
    delete saisie;
}

TEST(FenetresClavier, AltSeulEntreEnModeClavierSurLeMenuPrincipal)
{
    CadreEmpreintes cadre(780, 560);
    auto* saisie = new Saisie(cadre.mdi);
    ToucheEnfoncee(saisie, Qt::Key_Alt, Qt::AltModifier);
    ToucheRelachee(saisie, Qt::Key_Alt, Qt::NoModifier);
    TzbBarControl* menu = cadre.FenetreBarre(7);
    EXPECT_EQ(ActiveBarWindow(), menu);
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    ASSERT_NE(menu->SelectedControl(), nullptr);
    EXPECT_EQ(menu->SelectedControl()->Item(), cadre.Item("SubFichier"));
    // A letter of the bar in keyboard mode opens that entry.
    Touche(saisie, Qt::Key_O);
    Traiter();
    ASSERT_NE(CadreEmpreintes::DernierMenu(), nullptr);
    EXPECT_EQ(CadreEmpreintes::DernierMenu()->ItemLinks()->Owner(), cadre.Item("SubOptimisation"));
    // Esc twice: the menu, then keyboard mode; no key reached the field.
    Touche(saisie, Qt::Key_Escape);
    Traiter();
    Touche(saisie, Qt::Key_Escape);
    EXPECT_EQ(ActiveBarControl(), nullptr);
    EXPECT_EQ(saisie->recues, std::vector<int>{Qt::Key_Alt});
    // F10 does the same as Alt.
    Touche(saisie, Qt::Key_F10);
    EXPECT_EQ(ActiveBarWindow(), menu);
    Touche(saisie, Qt::Key_Escape);
    delete saisie;
}

TEST(FenetresClavier, UneToucheRelacheeAilleursNEmpechePasAltSeul)
{
    // Keys held when the program loses the activation are released in another
    // program: the filter never sees their release, yet Alt alone must still work.
    CadreEmpreintes cadre(780, 560);
    auto* saisie = new Saisie(cadre.mdi);
    ToucheEnfoncee(saisie, Qt::Key_Tab);
    ToucheEnfoncee(saisie, Qt::Key_Escape);
    QEvent desactivation(QEvent::ApplicationDeactivate);
    QApplication::sendEvent(qApp, &desactivation);
    QEvent activation(QEvent::ApplicationActivate);
    QApplication::sendEvent(qApp, &activation);
    ToucheEnfoncee(saisie, Qt::Key_Alt, Qt::AltModifier);
    ToucheRelachee(saisie, Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(ActiveBarWindow(), cadre.FenetreBarre(7));
    // The next release of Esc is an ordinary key again: it closes the keyboard mode.
    Touche(saisie, Qt::Key_Escape);
    EXPECT_EQ(ActiveBarControl(), nullptr);
    delete saisie;
}

TEST(FenetresClavier, F1DonneLAideDeLEntreeSousLaSourisOuSelectionnee)
{
    CadreEmpreintes cadre(780, 560);
    std::vector<int> aides;
    zbBarSetHelpHandler([&](TzbBarManager*, int contexte) { aides.push_back(contexte); });
    cadre.Bouton("BtnImprimer")->SetHelpContext(55);
    cadre.Bouton("BtnNouveau")->SetHelpContext(11);
    auto* saisie = new Saisie(cadre.mdi);
    TzbBarControl* fichier = cadre.FenetreBarre(0);
    DeplacerSur(fichier, cadre.Controle(fichier->ItemLinks(), "BtnImprimer"));
    Touche(saisie, Qt::Key_F1);
    EXPECT_EQ(aides, std::vector<int>{55});
    // An item without help context: F1 goes on to the focused widget.
    DeplacerSur(fichier, cadre.Controle(fichier->ItemLinks(), "BtnSauver"));
    Touche(saisie, Qt::Key_F1);
    EXPECT_EQ(saisie->recues, std::vector<int>{Qt::Key_F1});
    // In an open menu: the selected entry's help, and the menus close.
    ToucheEnfoncee(saisie, Qt::Key_Alt, Qt::AltModifier);
    ToucheEnfoncee(saisie, Qt::Key_F, Qt::AltModifier);
    ToucheRelachee(saisie, Qt::Key_F, Qt::AltModifier);
    ToucheRelachee(saisie, Qt::Key_Alt);
    Touche(saisie, Qt::Key_F1);
    Traiter();
    EXPECT_EQ(aides, (std::vector<int>{55, 11}));
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    EXPECT_EQ(ActiveBarControl(), nullptr);
    zbBarSetHelpHandler(nullptr);
    delete saisie;
}

TEST(FenetresClavier, TexteDesRaccourcis)
{
    struct Cas {
        TShortCut sc;
        const char* texte;
    } cas[] = {
        {ShortCut('N', {ssCtrl}), "Ctrl+N"},
        {ShortCut(vk::F10, {ssShift}), "Maj+F10"},
        {ShortCut(vk::Delete, {}), "Suppr"},
        {ShortCut('4', {ssCtrl, ssAlt}), "Ctrl+Alt+4"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(ShortCutToText(c.sc), c.texte);
        EXPECT_EQ(TextToShortCut(c.texte), c.sc) << c.texte;
    }
    EXPECT_EQ(TextToShortCut("Ctrl+F4"), ShortCut(vk::F1 + 3, {ssCtrl}));
    EXPECT_EQ(TextToShortCut("n'importe quoi"), 0);
}

} // namespace
} // namespace essai_fenetres
