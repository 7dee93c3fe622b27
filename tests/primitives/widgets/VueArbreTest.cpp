// The tree view of the object lists reads the tree where it lies: every line
// reached by rows, its parent found again, and a tree of 250,000 lines
// shown and opened whole without a widget item per line.
#include <gtest/gtest.h>

#include <QApplication>
#include <chrono>

#include "primitives/widgets/VueArbre.h"

namespace {

TNoeudArbre Exemple()
{
    TNoeudArbre racine;
    TNoeudArbre& fichier = racine.Ajouter("Fichier", 0);
    fichier.Ajouter("PLAVIREX");
    fichier.Ajouter("plaque.pv5");
    TNoeudArbre& composants = racine.Ajouter("2 Composants", 1);
    TNoeudArbre& r1 = composants.Ajouter("R1");
    r1.Ajouter("Pastille 1");
    r1.Ajouter("Pastille 2");
    composants.Ajouter("R2");
    racine.Ajouter("0 Textes");
    return racine;
}

} // namespace

TEST(VueArbre, ChaqueLigneEtSonParent)
{
    const TNoeudArbre arbre = Exemple();
    TVueArbre vue;
    vue.Afficher(arbre, {QIcon(), QIcon()});
    EXPECT_EQ(vue.NombreHauts(), 3);
    const struct {
        std::initializer_list<int> rangs;
        const char* texte;
    } cas[] = {{{0}, "Fichier"},        {{0, 1}, "plaque.pv5"}, {{1}, "2 Composants"}, {{1, 0}, "R1"},
               {{1, 0, 1}, "Pastille 2"}, {{1, 1}, "R2"},         {{2}, "0 Textes"},     {{1, 1, 0}, ""},
               {{3}, ""},               {{0, 2}, ""}};
    for (const auto& c : cas) {
        EXPECT_EQ(vue.Texte(c.rangs), c.texte);
        // Up again from the line, row by row, to the top.
        QModelIndex i = vue.Ligne(c.rangs);
        if (!i.isValid())
            continue;
        std::vector<int> remonte;
        for (; i.isValid(); i = i.parent())
            remonte.insert(remonte.begin(), i.row());
        EXPECT_EQ(remonte, std::vector<int>(c.rangs)) << c.texte;
    }
    const QAbstractItemModel* m = vue.model();
    EXPECT_EQ(m->rowCount(vue.Ligne({1, 0})), 2);
    EXPECT_FALSE(m->hasChildren(vue.Ligne({1, 1})));
    EXPECT_EQ(m->data(vue.Ligne({1}), Qt::DecorationRole).typeId(), QMetaType::QIcon);
    EXPECT_FALSE(m->data(vue.Ligne({2}), Qt::DecorationRole).isValid());

    vue.Vider();
    EXPECT_EQ(vue.NombreHauts(), 0);
    EXPECT_EQ(vue.Texte({0}), "");
}

TEST(VueArbre, DesCentainesDeMilliersDeLignesOuvertesEnEntier)
{
    TNoeudArbre arbre;
    TNoeudArbre& composants = arbre.Ajouter("Composants");
    for (int c = 0; c < 50000; ++c) {
        TNoeudArbre& n = composants.Ajouter("C" + std::to_string(c));
        for (int p = 0; p < 4; ++p)
            n.Ajouter("Pastille " + std::to_string(p));
    }
    TVueArbre vue;
    vue.resize(400, 300);
    vue.show();
    const auto debut = std::chrono::steady_clock::now();
    vue.Afficher(arbre);
    vue.expandAll();
    vue.scrollToBottom();
    QApplication::processEvents();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    EXPECT_EQ(vue.Texte({0, 49999, 3}), "Pastille 3");
    EXPECT_TRUE(vue.isExpanded(vue.Ligne({0, 49999})));
    // Seconds under the sanitizer at most, where an item per line took minutes.
    EXPECT_LT(s, 30.0);
}
