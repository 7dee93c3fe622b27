// The in-place sub-item: its entries shown under its header in the same menu.
#include <gtest/gtest.h>

#include "Galerie.h"
#include "support/ComparaisonImages.h"
#include "toolbar/zbBarInPlaceSubItem.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"

namespace essai_fenetres {
namespace {

TzbBarSubMenuControl* OuvrirPlus(Galerie& g)
{
    auto* menuBarre = dynamic_cast<TzbBarControl*>(g.manager->MainMenuBar()->Control());
    Clic(menuBarre, g.CadreEmpreintes::Controle(menuBarre->ItemLinks(), "SubPlus"));
    Traiter();
    return CadreEmpreintes::DernierMenu();
}

std::vector<std::string> Noms(TzbBarSubMenuControl* m)
{
    std::vector<std::string> n;
    for (int i = 0; i < m->ItemLinks()->VisibleItemCount(); ++i)
        n.push_back(m->ItemLinks()->VisibleItems(i)->Item()->Name());
    return n;
}

TzbBarItemLink* Lien(TzbBarSubMenuControl* m, const std::string& nom)
{
    for (int i = 0; i < m->ItemLinks()->Count(); ++i)
        if (m->ItemLinks()->Items(i)->Item()->Name() == nom)
            return m->ItemLinks()->Items(i);
    return nullptr;
}

TEST(FenetresEnPlace, DeplieEtReplieDansLeMenu)
{
    for (bool separateurDessine : {false, true}) {
        SCOPED_TRACE(separateurDessine);
        Galerie g;
        auto* s = dynamic_cast<TzbBarInPlaceSubItem*>(g.Item("EnPlace"));
        ASSERT_NE(s, nullptr);
        std::vector<std::string> evenements;
        s->OnAfterExpand = [&](TzbBarInPlaceSubItem*, TzbBarItemLink*) { evenements.push_back("deplie"); };
        s->OnBeforeCollapse = [&](TzbBarInPlaceSubItem*, TzbBarItemLink*) { evenements.push_back("replie"); };
        TzbBarSubMenuControl* m = OuvrirPlus(g);
        ASSERT_NE(m, nullptr);
        Lien(m, "Apres")->SetBeginGroup(separateurDessine);
        EXPECT_EQ(Noms(m), (std::vector<std::string>{"Avant", "EnPlace", "Apres"}));
        TzbBarItemControl* tete = Lien(m, "EnPlace")->Control();
        ASSERT_NE(tete, nullptr);
        // Right on the selected header expands it at once; the header stays selected.
        DeplacerSur(m, tete);
        Traiter();
        Touche(m, Qt::Key_Right);
        Traiter();
        EXPECT_TRUE(s->Expanded());
        EXPECT_EQ(Noms(m), (std::vector<std::string>{"Avant", "EnPlace", "OptionA", "OptionB", "Apres"}));
        ASSERT_NE(m->SelectedControl(), nullptr);
        EXPECT_EQ(m->SelectedControl()->ItemLink()->Item(), s);
        EXPECT_TRUE(Lien(m, "Apres")->BeginGroup());
        if (!separateurDessine) {
            const QImage image = m->grab().toImage();
            image.scaled(image.size() * 2).save(QString::fromStdString(DossierCaptures() + "/x2_en_place.png"));
            essai::ComparerImage(image, std::string(SUITE_TEST_DATA) + "/toolbar/en_place_menu.png", "toolbar");
        }
        // Left collapses; the following entry gets its own group start back.
        Touche(m, Qt::Key_Left);
        Traiter();
        EXPECT_FALSE(s->Expanded());
        EXPECT_EQ(Noms(m), (std::vector<std::string>{"Avant", "EnPlace", "Apres"}));
        EXPECT_EQ(Lien(m, "Apres")->BeginGroup(), separateurDessine);
        ASSERT_NE(m->SelectedControl(), nullptr);
        EXPECT_EQ(m->SelectedControl()->ItemLink()->Item(), s);
        EXPECT_EQ(evenements, (std::vector<std::string>{"deplie", "replie"}));
        // A click on the header toggles it too.
        Clic(m, Lien(m, "EnPlace")->Control());
        Traiter();
        EXPECT_TRUE(s->Expanded());
        EXPECT_EQ(Noms(m).size(), 5u);
        g.manager->HideAll();
        Traiter();
        // Closed and opened again, the menu shows the entries while the item stays expanded.
        m = OuvrirPlus(g);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(Noms(m).size(), 5u);
        s->SetExpanded(false);
        EXPECT_EQ(Noms(m).size(), 3u);
        g.manager->HideAll();
        Traiter();
    }
}

TEST(FenetresEnPlace, LaFicheDisparaitAvecLeBlocDeplieDansUnMenuOuvert)
{
    // The form goes while a menu shows the expanded block: freeing the block's
    // items must not make the menu insert links to them again. Should it do so
    // anyway, the block empties itself after a few rounds so that the test ends.
    Galerie g;
    auto* s = dynamic_cast<TzbBarInPlaceSubItem*>(g.Item("EnPlace"));
    ASSERT_NE(s, nullptr);
    bool fermeture = false;
    int rempliPendantFermeture = 0;
    s->OnGetData = [&](TzbBarItem*) {
        if (fermeture && ++rempliPendantFermeture > 20)
            s->ItemLinks()->Clear();
    };
    s->SetExpanded(true);
    TzbBarSubMenuControl* m = OuvrirPlus(g);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(Noms(m).size(), 5u);
    fermeture = true;
    g.forme.reset();
    EXPECT_EQ(rempliPendantFermeture, 0);
    Traiter();
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
}

} // namespace
} // namespace essai_fenetres
