// The toolbars list item: its menu, made afresh at each opening, lists the bars.
#include <gtest/gtest.h>

#include "Galerie.h"
#include "support/ComparaisonImages.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarToolbarsListItem.h"

namespace essai_fenetres {
namespace {

// Opens "&Extras", then the toolbars list's menu; returns that menu.
TzbBarSubMenuControl* OuvrirListe(Galerie& g)
{
    auto* menuBarre = dynamic_cast<TzbBarControl*>(g.manager->MainMenuBar()->Control());
    Clic(menuBarre, g.CadreEmpreintes::Controle(menuBarre->ItemLinks(), "SubExtras"));
    Traiter();
    TzbBarSubMenuControl* extras = CadreEmpreintes::DernierMenu();
    if (!extras)
        return nullptr;
    TzbBarItemControl* entree = g.CadreEmpreintes::Controle(extras->ItemLinks(), "ListeBarres");
    if (!entree)
        return nullptr;
    Clic(extras, entree);
    Traiter();
    TzbBarSubMenuControl* m = CadreEmpreintes::DernierMenu();
    return m == extras ? nullptr : m;
}

std::vector<std::pair<std::string, bool>> Entrees(TzbBarSubMenuControl* m)
{
    std::vector<std::pair<std::string, bool>> e;
    for (int i = 0; i < m->ItemLinks()->Count(); ++i) {
        TzbBarItemLink* l = m->ItemLinks()->Items(i);
        auto* b = dynamic_cast<TzbBarButton*>(l->Item());
        e.emplace_back(l->Caption(), b && b->Down());
    }
    return e;
}

TEST(FenetresListeBarres, MenuDesBarres)
{
    Galerie g;
    // What the menu should list: the closable bars that are not hidden, with their checks.
    std::vector<std::pair<std::string, bool>> attendu;
    for (int i = 0; i < g.manager->Bars()->Count(); ++i) {
        TzbBar* b = g.Barre(i);
        if (b->CanClose() && !b->Hidden())
            attendu.emplace_back(b->Caption(), b->Visible());
    }
    ASSERT_GE(attendu.size(), 2u);
    TzbBarSubMenuControl* m = OuvrirListe(g);
    ASSERT_NE(m, nullptr);
    auto e = Entrees(m);
    ASSERT_GE(e.size(), attendu.size());
    const std::vector<std::pair<std::string, bool>> debut(e.begin(), e.begin() + static_cast<long>(attendu.size()));
    EXPECT_EQ(debut, attendu);
    if (g.manager->CanCustomize()) {
        ASSERT_EQ(e.size(), attendu.size() + 1);
        EXPECT_EQ(e.back().first, "&Personnaliser...");
    }
    const QImage image = m->grab().toImage();
    image.scaled(image.size() * 2).save(QString::fromStdString(DossierCaptures() + "/x2_liste_barres.png"));
    essai::ComparerImage(image, std::string(SUITE_TEST_DATA) + "/toolbar/liste_barres_menu.png", "toolbar");

    // Choosing the "Extras" bar hides it; the next opening shows it unchecked, with new entries.
    TzbBarItemControl* extras = nullptr;
    for (int i = 0; i < m->ItemLinks()->Count(); ++i)
        if (m->ItemLinks()->Items(i)->Caption() == "Extras")
            extras = m->ItemLinks()->Items(i)->Control();
    ASSERT_NE(extras, nullptr);
    Clic(m, extras);
    Traiter();
    TzbBar* barre = nullptr;
    for (int i = 0; i < g.manager->Bars()->Count(); ++i)
        if (g.Barre(i)->Name() == "Extras")
            barre = g.Barre(i);
    ASSERT_NE(barre, nullptr);
    EXPECT_FALSE(barre->Visible());
    g.manager->HideAll();
    Traiter();
    m = OuvrirListe(g);
    ASSERT_NE(m, nullptr);
    e = Entrees(m);
    EXPECT_EQ(std::count_if(e.begin(), e.end(), [](const auto& x) { return x.first == "Extras" && !x.second; }), 1);
    EXPECT_EQ(e.size(), attendu.size() + (g.manager->CanCustomize() ? 1 : 0));
    g.manager->HideAll();
    Traiter();
    // Its entries are made at each opening: a layout never stores them.
    EXPECT_FALSE(dynamic_cast<TzbBarToolbarsListItem*>(g.Item("ListeBarres"))->HasDesignTimeLinks());
}

} // namespace
} // namespace essai_fenetres
