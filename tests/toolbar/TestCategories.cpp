// Categories: renumbering of the items, visibility of categories and of their items.
#include <gtest/gtest.h>

#include "Cadre.h"

using namespace essai;

namespace {

// Five categories, two items in each; item "I<c><k>" has category c.
void ConceptionCinq(TzbBarConstructeur& b)
{
    b.Categories({"C0", "C1", "C2", "C3", "C4"});
    TzbBar& barre = b.Barre("B", "B", dsTop, 0);
    TzbBar& autre = b.Barre("A", "A", dsTop, 1);
    for (int c = 0; c < 5; ++c)
        for (int k = 0; k < 2; ++k) {
            auto& item = b.Bouton("I" + std::to_string(c) + std::to_string(k), "x", 0, c);
            // Category 2 is alone on the second bar, so hiding that one category leaves the bar
            // with nothing to show while the first bar keeps eight items.
            b.Lien(c == 2 ? autre : barre, item);
        }
}

std::vector<int> CategoriesDes(const Cadre& cadre)
{
    // Two entries for each category of the design, in the order I00, I01, I10 and so on; -99
    // stands for an item that no longer exists.
    std::vector<int> r;
    for (int c = 0; c < 5; ++c)
        for (int k = 0; k < 2; ++k) {
            auto* i = cadre.Bouton("I" + std::to_string(c) + std::to_string(k));
            r.push_back(i ? i->Category() : -99);
        }
    return r;
}

TEST(Categories, Suppression)
{
    Cadre cadre(ConceptionCinq);
    // The items of the deleted category are destroyed with it, and the higher categories move down
    // by one: 3 becomes 2 and 4 becomes 3.
    cadre.manager->Categories()->Delete(2);
    EXPECT_EQ(CategoriesDes(cadre), (std::vector<int>{0, 0, 1, 1, -99, -99, 2, 2, 3, 3}));
    EXPECT_EQ(cadre.manager->Categories()->Count(), 4);
    EXPECT_EQ(cadre.manager->Categories()->Strings(2), "C3");
    // The last category deleted brings back "Defaut".
    Cadre seul;
    auto* cats = seul.manager->Categories();
    // Deleting index 0 over and over leaves one category, so the next Delete is the one that would
    // empty the list.
    while (cats->Count() > 1)
        cats->Delete(0);
    cats->Delete(0);
    ASSERT_EQ(cats->Count(), 1);
    EXPECT_EQ(cats->Strings(0), "Defaut");
}

TEST(Categories, DeplacementEtEchange)
{
    Cadre cadre(ConceptionCinq);
    // C0 takes index 3 and the categories it passes, 1 to 3, each drop by one; 4 is out of the
    // range and stays.
    cadre.manager->Categories()->Move(0, 3);
    EXPECT_EQ(CategoriesDes(cadre), (std::vector<int>{3, 3, 0, 0, 1, 1, 2, 2, 4, 4}));
    EXPECT_EQ(cadre.manager->Categories()->Strings(3), "C0");
    cadre.manager->Categories()->Move(3, 0);
    EXPECT_EQ(CategoriesDes(cadre), (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3, 4, 4}));
    cadre.manager->Categories()->Exchange(1, 4);
    EXPECT_EQ(CategoriesDes(cadre), (std::vector<int>{0, 0, 4, 4, 2, 2, 3, 3, 1, 1}));
    // Each item at category 1 or above moves up by one, starting from the exchanged numbers: 4
    // becomes 5 and 1 becomes 2, while 0 stays.
    cadre.manager->Categories()->Insert(1, "Nouvelle");
    EXPECT_EQ(CategoriesDes(cadre), (std::vector<int>{0, 0, 5, 5, 3, 3, 4, 4, 2, 2}));
}

TEST(Categories, IndexReel)
{
    Cadre cadre(ConceptionCinq);
    TzbBarManager* m = cadre.manager;
    // The visible categories are now 0, 2, 3 and 4. A position among them is turned into an index
    // of the full list: position 1 gives 2, and position 4 gives -1 as there are only four.
    m->SetCategoryVisible(1, false);
    EXPECT_EQ(m->GetCategoryRealIndex(1), 2); // visible, hidden, visible ...
    EXPECT_EQ(m->GetCategoryRealIndex(0), 0);
    EXPECT_EQ(m->GetCategoryRealIndex(4), -1);
    EXPECT_FALSE(m->CategoryVisible(9));
    EXPECT_EQ(m->CategoryItemsVisible(9), ivNever);
}

TEST(Categories, ItemsVisiblesEtBarresVides)
{
    Cadre cadre(ConceptionCinq);
    TzbBarManager* m = cadre.manager;
    m->SetAutoHideEmptyBars(true);
    TzbBar* autre = cadre.Barre(1);
    ASSERT_TRUE(autre->Visible());
    // The value is passed on to the items of the category that still have its previous value.
    // InternallyHidden records that the bar was hidden for being empty, which is what lets it come
    // back by itself below.
    m->SetCategoryItemsVisible(2, ivNever);
    EXPECT_EQ(cadre.Bouton("I20")->Visible(), ivNever);
    EXPECT_FALSE(autre->Visible()); // lost all its items
    EXPECT_TRUE(autre->InternallyHidden());
    EXPECT_TRUE(cadre.Barre(0)->Visible());
    m->SetCategoryItemsVisible(2, ivAlways);
    EXPECT_TRUE(autre->Visible());
    EXPECT_FALSE(autre->InternallyHidden());
    // An item changed by hand is left alone by the category.
    cadre.Bouton("I21")->SetVisible(ivInCustomizing);
    m->SetCategoryItemsVisible(2, ivNever);
    EXPECT_EQ(cadre.Bouton("I21")->Visible(), ivInCustomizing);
    EXPECT_TRUE(m->Modified());
}

} // namespace
