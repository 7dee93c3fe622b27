// The recent-files list: trimming, shortened paths, removal on click, in the real menu.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include "Cadre.h"
#include "Galerie.h"
#include "support/ComparaisonImages.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarMRUListItem.h"

namespace essai_fenetres {
namespace {

// Exercises a recent-files list item, first as a bare object and then through the real "&Extras"
// menu. The direct tests fill the list and check its trimming, its removals and the shortened form
// of long paths. The menu tests go through a helper that opens the menu and hands back both the
// menu window and the entry found by the end of its caption. A click sets the item's index before
// its handler runs, and the entry may be removed afterwards. The menu is closed and the events
// drained before the frame is destroyed.
TEST(FenetresRecents, NombreMaximal)
{
    Galerie g;
    struct Cas { int max; int lu; size_t reste; };
    // Columns: the maximum set, the maximum read back, the entries left of five. Zero means no
    // limit and a negative value reads back as zero, so -4 keeps all five while 3 drops "d" and
    // "e".
    const Cas cas[] = {{3, 3, 3}, {0, 0, 5}, {-4, 0, 5}, {7, 7, 5}, {5, 5, 5}};
    for (const Cas& c : cas) {
        TzbBarMRUListItem m(g.forme.get());
        m.SetItems({"a", "b", "c", "d", "e"});
        m.SetMaxItemCount(c.max);
        EXPECT_EQ(m.MaxItemCount(), c.lu) << c.max;
        ASSERT_EQ(m.Items().size(), c.reste) << c.max;
        EXPECT_EQ(m.Items().front(), "a");
    }
    // The last entries go; removing a missing text changes nothing, a present one only its first copy.
    TzbBarMRUListItem m(g.forme.get());
    m.SetItems({"a", "b", "a", "d", "e"});
    m.SetMaxItemCount(3);
    EXPECT_EQ(m.Items(), (std::vector<std::string>{"a", "b", "a"}));
    m.RemoveItem("z");
    EXPECT_EQ(m.Items().size(), 3u);
    m.RemoveItem("a");
    EXPECT_EQ(m.Items(), (std::vector<std::string>{"b", "a"}));
}

TEST(FenetresRecents, CheminsRaccourcis)
{
    Galerie g;
    auto* m = dynamic_cast<TzbBarMRUListItem*>(g.Item("Recents"));
    ASSERT_NE(m, nullptr);
    const QFontMetrics fm(QGuiApplication::font());
    EXPECT_EQ(m->GetDisplayText(0), "/home/marie/cartes/alim.pv5");
    struct Cas { int index; const char* debut; const char* fin; };
    // Index 0 fits and comes back whole; these two do not, and keep their first folders and file
    // name around "...", with either kind of separator.
    const Cas cas[] = {{1, "/home/marie/", "/carte-principale-revue.pv5"}, {2, "C:\\Dossiers\\", "\\ampli.pv5"}};
    for (const Cas& c : cas) {
        const std::string t = m->GetDisplayText(c.index);
        SCOPED_TRACE(t);
        EXPECT_LE(fm.horizontalAdvance(QString::fromStdString(t)), 300);
        // Searching backwards from position 0 can match only at the start, so this is a "starts
        // with" test.
        EXPECT_EQ(t.rfind(c.debut, 0), 0u);
        // Fatal, because the positions below are unsigned: a text shorter than the ending plus
        // three dots would make them wrap.
        ASSERT_GE(t.size(), std::string(c.fin).size() + 3);
        EXPECT_EQ(t.substr(t.size() - std::string(c.fin).size()), c.fin);
        EXPECT_EQ(t.substr(t.size() - std::string(c.fin).size() - 3, 3), "...");
    }
    // A last part that alone is too wide is cut at its end.
    const std::string etroit = zbBarShortenPath("/a/" + std::string(200, 'x') + ".pv5", fm, 80);
    EXPECT_LE(fm.horizontalAdvance(QString::fromStdString(etroit)), 80);
    EXPECT_FALSE(etroit.empty());
    EXPECT_EQ(zbBarShortenPath("", fm, 300), "");
}

// Opens the "&Extras" menu and returns the entry whose caption ends with the text.
TzbBarItemControl* Entree(Galerie& g, TzbBarSubMenuControl*& menu, const std::string& fin)
{
    auto* menuBarre = dynamic_cast<TzbBarControl*>(g.manager->MainMenuBar()->Control());
    Clic(menuBarre, g.CadreEmpreintes::Controle(menuBarre->ItemLinks(), "SubExtras"));
    Traiter();
    // Set even when no entry matches, so the caller can tell a menu that did not open (null) from
    // a missing entry.
    menu = CadreEmpreintes::DernierMenu();
    if (!menu)
        return nullptr;
    for (int i = 0; i < menu->ItemLinks()->Count(); ++i) {
        const std::string c = menu->ItemLinks()->Items(i)->Caption();
        // The end is compared because captions start with a number such as "&5 ". The size test
        // comes first to keep the subtraction from wrapping.
        if (c.size() >= fin.size() && c.compare(c.size() - fin.size(), fin.size(), fin) == 0)
            return menu->ItemLinks()->Items(i)->Control();
    }
    return nullptr;
}

TEST(FenetresRecents, RetraitAuClic)
{
    for (bool retirer : {false, true}) {
        SCOPED_TRACE(retirer);
        Galerie g;
        auto* m = dynamic_cast<TzbBarMRUListItem*>(g.Item("Recents"));
        m->SetRemoveItemOnClick(retirer);
        std::vector<int> choix;
        // The index is read inside the handler, since a removal resets it to -1 once the click is
        // over.
        m->OnClick = [&](TzbBarItem*) { choix.push_back(m->ItemIndex()); };
        TzbBarSubMenuControl* menu = nullptr;
        TzbBarItemControl* e = Entree(g, menu, "/tmp/essai.pv5");
        ASSERT_NE(e, nullptr);
        Clic(menu, e);
        Traiter();
        ASSERT_EQ(choix, std::vector<int>{3});
        EXPECT_EQ(m->Items().size(), retirer ? 4u : 5u);
        EXPECT_EQ(m->ItemIndex(), retirer ? -1 : 3);
        if (retirer) {
            EXPECT_EQ(std::find(m->Items().begin(), m->Items().end(), "/tmp/essai.pv5"), m->Items().end());
        }
        // Opened again, the menu shows what is left.
        e = Entree(g, menu, "/home/marie/cartes/relais.pv5");
        ASSERT_NE(e, nullptr);
        // The last of five entries is numbered 5; with the fourth one removed it moves up and is
        // renumbered 4.
        EXPECT_EQ(e->ItemLink()->Caption().substr(0, 3), retirer ? "&4 " : "&5 ");
        g.manager->HideAll();
        Traiter();
    }
}

TEST(FenetresRecents, RienNestRetireEnPersonnalisation)
{
    essai::Cadre cadre;
    auto* m = new TzbBarMRUListItem(cadre.forme.get());
    m->SetItems({"a", "b", "c"});
    m->SetRemoveItemOnClick(true);
    int clics = 0;
    m->OnClick = [&](TzbBarItem*) { ++clics; };
    // DirectClick acts on the current index, here "b", so no menu is needed to reach the removal.
    m->SetItemIndex(1);
    m->DirectClick();
    EXPECT_EQ(m->Items(), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(m->ItemIndex(), -1);
    cadre.manager->Customizing(true);
    ASSERT_TRUE(cadre.manager->IsCustomizing());
    m->SetItemIndex(0);
    m->DirectClick();
    EXPECT_EQ(m->Items().size(), 2u);
    cadre.manager->Customizing(false);
}

TEST(FenetresRecents, Image)
{
    Galerie g;
    TzbBarSubMenuControl* menu = nullptr;
    TzbBarItemControl* e = Entree(g, menu, "/tmp/essai.pv5");
    ASSERT_NE(e, nullptr);
    DeplacerSur(menu, e);
    Traiter();
    const QImage image = menu->grab().toImage();
    // The doubled copy is only for viewing; the comparison below uses the picture at its real
    // size.
    image.scaled(image.size() * 2).save(QString::fromStdString(DossierCaptures() + "/x2_recents.png"));
    // Closed before the frame goes: a form freed under an open menu of a list item rebuilds it forever.
    g.manager->HideAll();
    Traiter();
    essai::ComparerImage(image, std::string(SUITE_TEST_DATA) + "/toolbar/recents_menu.png", "toolbar");
}

} // namespace
} // namespace essai_fenetres
