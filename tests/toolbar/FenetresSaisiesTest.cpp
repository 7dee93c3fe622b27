// The edit item on the real bar windows: edit mode, its keys, its focus and its settings.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include "Galerie.h"
#include "toolbar/zbBarHooks.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"

namespace essai_fenetres {
namespace {

// Checks an edit item on live bar windows: how a click enters edit mode, which keys leave it, and
// whether the typed text is kept. Two counters tell the events apart: one follows the text while
// it is being typed, the other the text the item finally keeps. The table test replays a list of
// steps on a fresh gallery for each case, draining the events after each step so that the next one
// finds the focus settled. The remaining tests cover the limits, a disabled edit, the
// accelerators, and an edit inside a menu, whose keys are sent to another widget and reach it
// through the filter.
struct Compteurs {
    int changes = 0;
    int saisies = 0;
};

// Both handlers write through a reference to the caller's counters. Counting starts here, so
// events raised while the form was being built are not included.
void Ecouter(TzbBarEdit* e, Compteurs& c)
{
    e->OnChange = [&c](TzbBarItem*) { ++c.changes; };
    e->OnCurChange = [&c](TzbBarItem*) { ++c.saisies; };
}

// Takes lower-case letters a to z only: 'b' is one past 'a' and gives Key_A + 1, which is Key_B.
// Any other character would produce an unrelated key code.
void Taper(QWidget* w, const std::string& texte)
{
    for (char ch : texte)
        Touche(w, Qt::Key_A + (ch - 'a'));
}

// One step of a case: a click on the edit, letters typed, a key, or a click elsewhere.
struct Pas {
    // The kind decides which other fields are read: texte for Texte, cle and mods for Cle, none
    // for the two clicks.
    enum Genre { Clic, Texte, Cle, Ailleurs } genre;
    // The defaults let a click be written as {Pas::Clic}; a key step passes an empty text just to
    // reach cle.
    std::string texte = {};
    int cle = 0;
    Qt::KeyboardModifiers mods = Qt::NoModifier;
};

struct Cas {
    const char* nom;
    bool toujoursSauver;
    std::vector<Pas> pas;
    // The text the item keeps once all steps are done, not the one being typed in the edit window.
    std::string texte;
    int changes;
    int saisies;
    bool enEdition;
};

// The item starts with "texte", all selected on entering, so typing "ab" replaces it and counts
// two entries. Leaving then either keeps "ab" with one change or goes back to "texte" with none.
// AlwaysSaveText makes a click elsewhere keep the text, but a plain Escape still drops it; only
// Ctrl+Escape keeps it.
TEST(FenetresSaisies, ModeEditionEtTouchesEnTable)
{
    const std::vector<Cas> cas = {
        {"entrer ne compte pas, chaque lettre compte", false, {{Pas::Clic}, {Pas::Texte, "ab"}}, "texte", 0, 2, true},
        {"Entrée garde le texte", false, {{Pas::Clic}, {Pas::Texte, "ab"}, {Pas::Cle, "", Qt::Key_Return}}, "ab", 1, 2,
         false},
        {"Echap sort sans garder", false, {{Pas::Clic}, {Pas::Texte, "ab"}, {Pas::Cle, "", Qt::Key_Escape}}, "texte",
         0, 2, false},
        {"Tab garde et passe à la suite", false, {{Pas::Clic}, {Pas::Texte, "ab"}, {Pas::Cle, "", Qt::Key_Tab}}, "ab",
         1, 2, false},
        {"un clic ailleurs sans AlwaysSaveText", false, {{Pas::Clic}, {Pas::Texte, "ab"}, {Pas::Ailleurs}}, "texte", 0,
         2, false},
        {"un clic ailleurs avec AlwaysSaveText", true, {{Pas::Clic}, {Pas::Texte, "ab"}, {Pas::Ailleurs}}, "ab", 1, 2,
         false},
        {"Echap avec AlwaysSaveText", true, {{Pas::Clic}, {Pas::Texte, "ab"}, {Pas::Cle, "", Qt::Key_Escape}},
         "texte", 0, 2, false},
        {"Ctrl+Echap avec AlwaysSaveText", true,
         {{Pas::Clic}, {Pas::Texte, "ab"}, {Pas::Cle, "", Qt::Key_Escape, Qt::ControlModifier}}, "ab", 1, 2, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Galerie g;
        g.manager->SetAlwaysSaveText(c.toujoursSauver);
        TzbBarEdit* e = g.Edit("EditSans");
        Compteurs n;
        Ecouter(e, n);
        TzbBarControl* barre = g.BarreGalerie();
        TzbBarWinControl* ctl = g.Controle("EditSans");
        ASSERT_NE(ctl, nullptr);
        for (const Pas& p : c.pas) {
            switch (p.genre) {
            case Pas::Clic: Clic(barre, ctl); break;
            // Letters and keys go to whatever has the focus at that moment, so a Clic step has to
            // come before them.
            case Pas::Texte: Taper(QApplication::focusWidget(), p.texte); break;
            case Pas::Cle: Touche(QApplication::focusWidget(), p.cle, p.mods); break;
            case Pas::Ailleurs:
                // The middle of the MDI area lies outside the bars, so this press takes the user
                // out of edit mode.
                Appuyer(g.mdi, g.mdi->rect().center());
                Relacher(g.mdi, g.mdi->rect().center());
                break;
            }
            Traiter();
        }
        EXPECT_EQ(e->Text(), c.texte);
        EXPECT_EQ(n.changes, c.changes);
        EXPECT_EQ(n.saisies, c.saisies);
        // The control, its window and the item's focused link must all agree on whether edit mode
        // is on.
        EXPECT_EQ(ctl->Focused(), c.enEdition);
        EXPECT_EQ(ctl->EditWindow()->isVisible(), c.enEdition);
        EXPECT_EQ(e->FocusedItemLink() != nullptr, c.enEdition);
        if (c.enEdition) {
            EXPECT_EQ(QApplication::focusWidget(), ctl->EditWindow());
            // While editing, the typed text is already "ab" although the kept text above is still
            // "texte".
            EXPECT_EQ(e->CurText(), "ab");
        }
    }
}

TEST(FenetresSaisies, LongueurLargeurEtItemInactif)
{
    Galerie g;
    TzbBarEdit* e = g.Edit("EditSans");
    // A negative length becomes 0, and a width of 5 is raised to the minimum of 20.
    e->SetMaxLength(-3);
    EXPECT_EQ(e->MaxLength(), 0);
    e->SetWidth(5);
    EXPECT_EQ(e->Width(), 20);
    // MaxLength 0 is unlimited: 300 characters go in.
    TzbBarWinControl* ctl = g.Controle("EditSans");
    Clic(g.BarreGalerie(), ctl);
    ASSERT_TRUE(ctl->Focused());
    ctl->EditWindow()->setText(QString(300, QLatin1Char('x')));
    EXPECT_EQ(ctl->EditWindow()->text().size(), 300);
    // Leaves edit mode, so that the click on the disabled edit below starts with no other edit
    // active.
    Touche(ctl->EditWindow(), Qt::Key_Escape);

    // A disabled edit shows no window and a click does not enter edit mode.
    TzbBarWinControl* inactif = g.Controle("EditInactif");
    ASSERT_NE(inactif, nullptr);
    EXPECT_TRUE(inactif->GetWindowRect().isEmpty());
    Clic(g.BarreGalerie(), inactif);
    EXPECT_FALSE(inactif->Focused());
    EXPECT_FALSE(inactif->EditWindow()->isVisible());
}

TEST(FenetresSaisies, AltFOuvreLeMenuEtCtrlCCopieSansLancerLaCommande)
{
    Galerie g;
    TzbBarWinControl* ctl = g.Controle("EditSans");
    Clic(g.BarreGalerie(), ctl);
    ASSERT_TRUE(ctl->Focused());
    QWidget* saisie = ctl->EditWindow();
    // Ctrl+C copies the selection (all the text on entering) and runs no command.
    Touche(saisie, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(g.commandes.empty());
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("texte"));
    EXPECT_TRUE(ctl->Focused());
    // Alt+F reaches the accelerators: the "&Fichier" menu opens and edit mode ends.
    ToucheEnfoncee(saisie, Qt::Key_Alt, Qt::AltModifier);
    ToucheEnfoncee(saisie, Qt::Key_F, Qt::AltModifier);
    // The releases go to the widget focused by then, because opening the menu ends edit mode and
    // can move the focus away from the edit.
    ToucheRelachee(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    ToucheRelachee(QApplication::focusWidget(), Qt::Key_Alt, Qt::NoModifier);
    Traiter();
    EXPECT_FALSE(ctl->Focused());
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    // The owner of the links tells which item opened the menu, which proves it is "&Fichier" and
    // not just some menu.
    EXPECT_EQ(menu->ItemLinks()->Owner(), g.Item("SubFichier"));
    menu->HideAll();
    Traiter();
    // Alt pressed and released alone in the edit activates the menu bar.
    Clic(g.BarreGalerie(), ctl);
    ASSERT_TRUE(ctl->Focused());
    ToucheEnfoncee(saisie, Qt::Key_Alt, Qt::AltModifier);
    ToucheRelachee(saisie, Qt::Key_Alt, Qt::NoModifier);
    Traiter();
    EXPECT_FALSE(ctl->Focused());
    TCustomzbBarWindow* actif = ActiveBarWindow();
    ASSERT_NE(actif, nullptr);
    EXPECT_EQ(static_cast<TCustomzbBarControl*>(actif), g.manager->MainMenuBar()->Control());
}

TEST(FenetresSaisies, UnEditDansUnMenuRecoitSesTouchesDuFiltre)
{
    Galerie g;
    TzbBarEdit* e = g.Edit("EditMenu");
    Compteurs n;
    Ecouter(e, n);
    int entrees = 0, sorties = 0;
    // Entering and leaving edit mode are counted apart from the text events; one full visit must
    // give exactly one of each.
    e->OnEnter = [&](TzbBarItem*) { ++entrees; };
    e->OnExit = [&](TzbBarItem*) { ++sorties; };
    // Opens "&Galerie" from the main menu, then clicks the edit.
    TzbBarControl* menuBarre = dynamic_cast<TzbBarControl*>(g.manager->MainMenuBar()->Control());
    ASSERT_NE(menuBarre, nullptr);
    Clic(menuBarre, g.CadreEmpreintes::Controle(menuBarre->ItemLinks(), "SubGalerie"));
    Traiter();
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    auto* ctl = dynamic_cast<TzbBarWinControl*>(g.CadreEmpreintes::Controle(menu->ItemLinks(), "EditMenu"));
    ASSERT_NE(ctl, nullptr);
    Clic(menu, ctl);
    Traiter();
    ASSERT_TRUE(ctl->Focused());
    // The keys are typed where the focus is (the frame): the filter hands them to the edit.
    QWidget* ailleurs = QApplication::focusWidget() ? QApplication::focusWidget() : g.fenetre.get();
    Taper(ailleurs, "xy");
    // Two letters sent to another widget still raise two typing events on the edit.
    EXPECT_EQ(n.saisies, 2);
    Touche(ailleurs, Qt::Key_Return);
    Traiter();
    EXPECT_EQ(e->Text(), "xy");
    EXPECT_EQ(n.changes, 1);
    EXPECT_EQ(entrees, 1);
    EXPECT_EQ(sorties, 1);
}

} // namespace
} // namespace essai_fenetres
