// The combo items on the real bar windows: current line, typing and browsing, the drop-down list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

#include "Galerie.h"
#include "toolbar/zbBarHooks.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"

namespace essai_fenetres {
namespace {

// Types a text character by character where the keys go (letters, digits, space and ".").
void Ecrire(QWidget* w, const std::string& texte)
{
    for (char ch : texte) {
        int cle = Qt::Key_Space;
        Qt::KeyboardModifiers mods = Qt::NoModifier;
        if (ch >= 'a' && ch <= 'z')
            cle = Qt::Key_A + (ch - 'a');
        else if (ch >= 'A' && ch <= 'Z') {
            cle = Qt::Key_A + (ch - 'A');
            mods = Qt::ShiftModifier;
        } else if (ch >= '0' && ch <= '9')
            cle = Qt::Key_0 + (ch - '0');
        else if (ch == '.')
            cle = Qt::Key_Period;
        for (QEvent::Type t : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent e(t, cle, mods, QString(QLatin1Char(ch)));
            QApplication::sendEvent(w, &e);
        }
    }
}

TEST(FenetresCombos, IndexCourantEnTable)
{
    Galerie g;
    TzbBarCombo* c = g.Combo("ComboLignes");
    int changes = 0;
    c->OnChange = [&](TzbBarItem*) { ++changes; };
    struct Cas {
        int index;
        int attendu;
        const char* texte;
        int changes;
    };
    const Cas cas[] = {
        {3, 3, "Ligne 04", 1},  {3, 3, "Ligne 04", 0}, // the current line again: nothing
        // Beyond the list: no line, no text; any value outside the list counts as a new choice.
        {99, -1, "", 1},        {-5, -1, "", 1},
        {11, 11, "Ligne 12", 1}, {0, 0, "Ligne 01", 1},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.index);
        changes = 0;
        c->SetItemIndex(k.index);
        EXPECT_EQ(c->ItemIndex(), k.attendu);
        EXPECT_EQ(c->Text(), k.texte);
        EXPECT_EQ(changes, k.changes);
    }
    // A text set by the program finds its line, or none.
    c->SetText("Ligne 07");
    EXPECT_EQ(c->ItemIndex(), 6);
    c->SetText("Ligne");
    EXPECT_EQ(c->ItemIndex(), -1);
    // Fewer lines: an index beyond them is dropped.
    c->SetItemIndex(10);
    c->SetItems({"A", "B"});
    EXPECT_EQ(c->ItemIndex(), -1);
}

TEST(FenetresCombos, LigneLaPlusProche)
{
    TzbBarCombo c(nullptr);
    c.SetItems({"0.2 mm", "0.3 mm", "0.4 mm", "0.5 mm", "0.8 mm", "1.0 mm", "Épais", "fin"});
    const std::pair<const char*, int> cas[] = {
        {"", -1},     {"z", -1},    {"0.", 0},    {"0.5", 3},  {"0.50 mm", 3}, {"0.9", 0},
        {"1", 5},     {"FIN", 7},   {"épais", 6}, {"ÉP", 6},   {"fine", 7},
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(c.GetNearestItemIndex(texte), attendu) << texte;
}

TEST(FenetresCombos, SaisieEtParcoursEnTable)
{
    struct Cas {
        const char* nom;
        std::vector<int> touchesAvant;
        std::string texte;
        std::string attendu;
        int index;
        int changes;
    };
    const std::vector<Cas> cas = {
        {"le début d'une ligne reste tel quel", {}, "Lig", "Lig", -1, 1},
        {"une ligne entière la choisit", {}, "Ligne 03", "Ligne 03", 2, 1},
        {"les flèches parcourent les lignes", {Qt::Key_Down, Qt::Key_Down}, "", "Ligne 03", 2, 1},
        {"on ne remonte pas avant la première", {Qt::Key_Up, Qt::Key_Up}, "", "Ligne 01", 0, 0},
    };
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        Galerie g;
        TzbBarCombo* c = g.Combo("ComboLignes");
        int changes = 0;
        c->OnChange = [&](TzbBarItem*) { ++changes; };
        auto* ctl = dynamic_cast<TzbBarComboControl*>(g.Controle("ComboLignes"));
        ASSERT_NE(ctl, nullptr);
        Clic(g.BarreGalerie(), ctl);
        ASSERT_TRUE(ctl->Focused());
        for (int t : k.touchesAvant)
            Touche(ctl->EditWindow(), t);
        Ecrire(ctl->EditWindow(), k.texte);
        Touche(ctl->EditWindow(), Qt::Key_Return);
        Traiter();
        EXPECT_FALSE(ctl->Focused());
        EXPECT_EQ(c->Text(), k.attendu);
        EXPECT_EQ(c->ItemIndex(), k.index);
        EXPECT_EQ(changes, k.changes);
    }
}

TEST(FenetresCombos, ListeDeHuitLignesAvecBarreDeDefilement)
{
    Galerie g;
    TzbBarCombo* c = g.Combo("ComboLignes");
    auto* ctl = dynamic_cast<TzbBarComboControl*>(g.Controle("ComboLignes"));
    ASSERT_NE(ctl, nullptr);
    Clic(g.BarreGalerie(), ctl);
    Touche(ctl->EditWindow(), Qt::Key_F4);
    ASSERT_TRUE(ctl->DroppedDown());
    TzbBarDropDownListBox* l = c->ListBox();
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(l->isVisible());
    EXPECT_EQ(l->Count(), 12);
    EXPECT_EQ(l->VisibleCount(), 8);
    EXPECT_TRUE(l->HasScrollBar());
    int hauteur = 4;
    for (int i = 0; i < 8; ++i)
        hauteur += c->GetItemsHeight(i);
    EXPECT_EQ(l->height(), hauteur);
    // The text part of the combo, or the longest line, plus the frame and the scroll bar.
    int ligne = 0;
    for (int i = 0; i < 12; ++i) {
        int w = 0;
        c->MeasureItemWidth(i, w);
        ligne = std::max(ligne, w);
    }
    const int texte = ctl->ControlWidth() - ctl->CaptionWidth() - 4 - zbBarMetrics().cxVScroll;
    EXPECT_EQ(l->width(), std::max(texte, ligne) + 4 + zbBarMetrics().cxVScroll);
    // The current line is chosen in the list; F4 closes it again, and Alt+Down toggles it.
    EXPECT_EQ(l->ItemIndex(), 0);
    Touche(ctl->EditWindow(), Qt::Key_F4);
    EXPECT_FALSE(ctl->DroppedDown());
    EXPECT_FALSE(l->isVisible());
    Touche(ctl->EditWindow(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(ctl->DroppedDown());
    EXPECT_TRUE(ctl->Focused());
    // While open, Down goes to the list, whose line shows in the edit.
    Touche(ctl->EditWindow(), Qt::Key_Down);
    EXPECT_EQ(l->ItemIndex(), 1);
    EXPECT_EQ(ctl->GetText(), "Ligne 02");
    Touche(ctl->EditWindow(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_FALSE(ctl->DroppedDown());
    // Escape ends edit mode without choosing.
    Touche(ctl->EditWindow(), Qt::Key_Escape);
    EXPECT_EQ(c->ItemIndex(), 0);
}

TEST(FenetresCombos, AppuyerSurLaFlecheGlisserRelacherChoisit)
{
    Galerie g;
    TzbBarCombo* c = g.Combo("ComboLignes");
    int changes = 0;
    c->OnChange = [&](TzbBarItem*) { ++changes; };
    auto* ctl = dynamic_cast<TzbBarComboControl*>(g.Controle("ComboLignes"));
    ASSERT_NE(ctl, nullptr);
    TzbBarControl* barre = g.BarreGalerie();
    const QPoint fleche = ctl->DropDownButtonRect().center() + barre->ClientArea().topLeft();
    Deplacer(barre, fleche);
    Appuyer(barre, fleche);
    ASSERT_TRUE(ctl->DroppedDown());
    TzbBarDropDownListBox* l = c->ListBox();
    ASSERT_TRUE(l && l->isVisible());
    EXPECT_TRUE(l->WaitForCapture());
    EXPECT_EQ(QWidget::mouseGrabber(), l);
    const QPoint troisieme = l->ItemRect(2).center();
    Deplacer(l, troisieme);
    EXPECT_FALSE(l->WaitForCapture());
    Relacher(l, troisieme);
    Traiter();
    EXPECT_EQ(c->ItemIndex(), 2);
    EXPECT_EQ(c->Text(), "Ligne 03");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(l->isVisible());
    EXPECT_FALSE(ctl->DroppedDown());
    EXPECT_FALSE(ctl->Focused());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);

    // A click (press and release) on the arrow leaves the list open; a click in it chooses.
    Clic(barre, ctl);
    Deplacer(barre, fleche);
    Appuyer(barre, fleche);
    // The release goes where the mouse is held: the list waiting for the pointer.
    QWidget* tenue = QWidget::mouseGrabber();
    ASSERT_EQ(tenue, l);
    Relacher(tenue, tenue->mapFromGlobal(barre->mapToGlobal(fleche)));
    ASSERT_TRUE(l->isVisible());
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    Appuyer(l, l->ItemRect(4).center());
    Relacher(l, l->ItemRect(4).center());
    EXPECT_EQ(c->ItemIndex(), 4);
    EXPECT_FALSE(l->isVisible());
}

TEST(FenetresCombos, SansEditeurLectureSeuleEtBasDeLEcran)
{
    {
        // Without editor a click on the text opens the list.
        Galerie g;
        auto* ctl = dynamic_cast<TzbBarComboControl*>(g.Controle("ComboSansEditeur"));
        ASSERT_NE(ctl, nullptr);
        TzbBarControl* barre = g.BarreGalerie();
        QRect r = barre->GetItemRect(ctl);
        const QPoint texte(r.left() + ctl->CaptionWidth() + 6, r.center().y());
        Deplacer(barre, texte + barre->ClientArea().topLeft());
        Appuyer(barre, texte + barre->ClientArea().topLeft());
        EXPECT_TRUE(ctl->DroppedDown());
        EXPECT_TRUE(ctl->GetWindowRect().width() == 0);
        Relacher(barre, texte + barre->ClientArea().topLeft());
        Touche(QApplication::focusWidget(), Qt::Key_Escape);
        // A read-only combo never drops down.
        g.Combo("ComboLignes")->SetReadOnly(true);
        auto* lignes = dynamic_cast<TzbBarComboControl*>(g.Controle("ComboLignes"));
        Clic(barre, lignes);
        ASSERT_TRUE(lignes->Focused());
        Touche(lignes->EditWindow(), Qt::Key_F4);
        EXPECT_FALSE(lignes->DroppedDown());
        Touche(lignes->EditWindow(), Qt::Key_Down, Qt::AltModifier);
        EXPECT_FALSE(lignes->DroppedDown());
    }
    {
        // Near the bottom of the screen the list opens above the combo.
        Galerie g;
        const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
        g.fenetre->move(0, RBas(ecran) - 130);
        Traiter();
        auto* ctl = dynamic_cast<TzbBarComboControl*>(g.Controle("ComboLignes"));
        TzbBarControl* barre = g.BarreGalerie();
        Clic(barre, ctl);
        Touche(ctl->EditWindow(), Qt::Key_F4);
        ASSERT_TRUE(ctl->DroppedDown());
        TzbBarDropDownListBox* l = g.Combo("ComboLignes")->ListBox();
        const QRect item = barre->GetItemScreenRect(ctl);
        EXPECT_EQ(RBas(l->geometry()), item.top());
        EXPECT_LE(RBas(l->geometry()), RBas(ecran));
    }
}

} // namespace
} // namespace essai_fenetres
