// Quick customization: the drop-down of a toolbar's more-buttons mark and its
// "Ajouter ou enlever des boutons" sub-menu.
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include "CadreEmpreintes.h"
#include "support/FormePersonnalisationFictive.h"
#include "support/ComparaisonImages.h"
#include "toolbar/zbBarFenetres.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarQuickCust.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarTimer.h"

namespace essai_fenetres {
namespace {

TzbBar* BarreNommee(CadreEmpreintes& c, const std::string& nom)
{
    for (int i = 0; i < c.manager->Bars()->Count(); ++i)
        if (c.Barre(i)->Name() == nom)
            return c.Barre(i);
    return nullptr;
}

// Presses the mark of a bar window (and releases it) and returns the drop-down.
TzbBarQuickControl* PresserMarque(TzbBarControl* w)
{
    const QPoint p = w->MarkRect().center() + w->ClientArea().topLeft();
    Deplacer(w, p);
    Appuyer(w, p);
    Relacher(w, p);
    Traiter();
    return zbBarQuickCustomizationBar();
}

std::string Lire(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> Legendes(TzbBarItemLinks* liens)
{
    std::vector<std::string> v;
    for (int i = 0; i < liens->Count(); ++i)
        v.push_back(liens->Items(i)->Caption());
    return v;
}

// Narrows the frame until a bar of the first row of bars gives way; returns that bar's window.
TzbBarControl* Tronquer(CadreEmpreintes& c)
{
    c.fenetre->resize(c.FenetreBarre(3)->geometry().right() - 60, 560);
    Traiter();
    for (int i = 0; i < 4; ++i)
        if (c.FenetreBarre(i)->Truncated())
            return c.FenetreBarre(i);
    return nullptr;
}

// The captions of the links of a bar that found no room on it.
std::vector<std::string> Coupes(TzbBar* b)
{
    std::vector<std::string> v;
    for (int i = 0; i < b->ItemLinks()->CanVisibleItemCount(); ++i) {
        TzbBarItemLink* l = b->ItemLinks()->CanVisibleItems(i);
        if (l->VisibleIndex() < 0 || l->ItemRect().isEmpty())
            v.push_back(l->Caption());
    }
    return v;
}

// A bar of a narrowed frame that gives way, allowing quick customization; one of its buttons hidden by the user.
struct AvecListeRapide {
    CadreEmpreintes cadre{780, 560};
    TzbBar* fichier = nullptr;
    TzbBarControl* fenetre = nullptr;
    AvecListeRapide()
    {
        AttendrePlace(cadre);
        fenetre = Tronquer(cadre);
        if (!fenetre)
            return;
        fichier = fenetre->Bar();
        fichier->SetAllowQuickCustomizing(true);
        fichier->ItemLinks()->Items(0)->SetVisible(false);
        Traiter();
        fenetre = dynamic_cast<TzbBarControl*>(fichier->Control());
    }
    ~AvecListeRapide()
    {
        if (TzbBarQuickControl* q = zbBarQuickCustomizationBar())
            q->CloseUp();
        Traiter();
    }
    TzbBarSubMenuControl* OuvrirSousMenu(TzbBarQuickControl* q)
    {
        TzbBarItemLinks* liens = q->ItemLinks();
        Clic(q, liens->Items(liens->Count() - 1)->Control());
        Traiter();
        TzbBarSubMenuControl* m = CadreEmpreintes::DernierMenu();
        return m && m->ParentWindow() == q ? m : nullptr;
    }
};

TEST(FenetresListeRapide, BoutonsCachesEtSousMenu)
{
    AvecListeRapide a;
    ASSERT_NE(a.fenetre, nullptr);
    ASSERT_TRUE(a.fenetre->MarkExists());
    const std::vector<std::string> coupes = Coupes(a.fichier);
    ASSERT_FALSE(coupes.empty());
    TzbBarQuickControl* q = PresserMarque(a.fenetre);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(a.fenetre->MarkState(), msPressed);
    EXPECT_TRUE(q->isVisible());
    // The buttons that found no room, then the sub-menu in a group of its own; the
    // button the user took off the bar is not offered here.
    std::vector<std::string> attenduListe = coupes;
    attenduListe.push_back("&Ajouter ou enlever des boutons...");
    EXPECT_EQ(Legendes(q->ItemLinks()), attenduListe);
    const int nListe = q->ItemLinks()->Count();
    ASSERT_EQ(nListe, static_cast<int>(attenduListe.size()));
    EXPECT_TRUE(q->ItemLinks()->Items(nListe - 1)->BeginGroup());
    EXPECT_TRUE(q->AddRemoveSubItem()->GetEnabled());
    EXPECT_NE(q->ItemLinks()->Items(0)->OriginalItemLink(), nullptr);
    // Right-aligned below the mark of a bar docked at the top, kept inside the work area.
    const QRect marque(a.fenetre->ClientToGlobal(a.fenetre->MarkRect().topLeft()), a.fenetre->MarkRect().size());
    const QRect zone = GetWorkArea(marque.center());
    EXPECT_EQ(q->geometry().left(), std::max(marque.right() + 1 - q->width(), zone.left()));
    EXPECT_EQ(q->geometry().top(), marque.bottom() + 1);

    TzbBarSubMenuControl* m = a.OuvrirSousMenu(q);
    ASSERT_NE(m, nullptr);
    // What each row shows: a check row the caption of the bar's link it stands for.
    std::vector<std::string> legendes;
    for (int i = 0; i < m->ItemLinks()->Count(); ++i) {
        TzbBarItemLink* l = m->ItemLinks()->Items(i);
        auto* ligne = dynamic_cast<TzbBarQuickCustItemControl*>(l->Control());
        legendes.push_back(ligne ? ligne->GetCaption() : l->Caption());
    }
    std::vector<std::string> attendu;
    for (int i = 0; i < a.fichier->ItemLinks()->AvailableItemCount(); ++i)
        attendu.push_back(a.fichier->ItemLinks()->AvailableItems(i)->Caption());
    // A bar of the designed layout that allows reset: its reset, then "Personnaliser...".
    attendu.push_back("&Réinitialiser la barre");
    attendu.push_back("&Personnaliser...");
    EXPECT_EQ(legendes, attendu);
    const int n = static_cast<int>(attendu.size());
    EXPECT_TRUE(m->ItemLinks()->Items(n - 2)->BeginGroup());
    EXPECT_FALSE(m->ItemLinks()->Items(n - 1)->BeginGroup());
    const QImage capture = a.cadre.Capture();
    capture.save(QString::fromStdString(DossierCaptures() + "/liste_rapide.png"));
    // On a real display, the drop-down and its sub-menu below the mark as the window system shows them.
    SauverEcran(a.cadre, "liste_rapide.png");
    essai::ComparerImage(q->grab().toImage(), std::string(SUITE_TEST_DATA) + "/toolbar/liste_rapide.png", "toolbar");
    essai::ComparerImage(m->grab().toImage(), std::string(SUITE_TEST_DATA) + "/toolbar/liste_rapide_sous_menu.png",
                         "toolbar");

    // A check row hides the second button on the bar; the menu stays open; the row shows it up, then down again.
    TzbBarItemLink* nouveau = a.fichier->ItemLinks()->Items(1);
    auto* ligne = dynamic_cast<TzbBarQuickCustItemControl*>(m->ItemLinks()->Items(1)->Control());
    ASSERT_NE(ligne, nullptr);
    EXPECT_EQ(ligne->GetLinkedItemLink(), nouveau);
    DeplacerSur(m, ligne);
    const QImage avant = m->grab().toImage();
    Clic(m, ligne);
    Traiter();
    EXPECT_FALSE(nouveau->Visible());
    ASSERT_TRUE(BarWindowExists(m)) << "the sub-menu stays open";
    EXPECT_EQ(zbBarQuickCustomizationBar(), q);
    const QImage cache = m->grab().toImage();
    EXPECT_NE(avant, cache);
    Clic(m, m->ItemLinks()->Items(1)->Control());
    Traiter();
    EXPECT_TRUE(nouveau->Visible());
    EXPECT_EQ(m->grab().toImage(), avant);
    // The row of the button the user took off shows it up; a click puts it back.
    EXPECT_FALSE(a.fichier->ItemLinks()->Items(0)->Visible());
    Clic(m, m->ItemLinks()->Items(0)->Control());
    Traiter();
    EXPECT_TRUE(a.fichier->ItemLinks()->Items(0)->Visible());
}

TEST(FenetresListeRapide, BarreSansPersonnalisationRapide)
{
    // The frame's bars refuse quick customization: a bar that gives way lists what found
    // no room, and the sub-menu is there but disabled.
    CadreEmpreintes cadre(780, 560);
    TzbBarControl* w = Tronquer(cadre);
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(w->Bar()->AllowQuickCustomizing());
    ASSERT_TRUE(w->MarkExists());
    std::vector<std::string> coupes = Coupes(w->Bar());
    ASSERT_FALSE(coupes.empty());
    TzbBarQuickControl* q = PresserMarque(w);
    ASSERT_NE(q, nullptr);
    coupes.push_back("&Ajouter ou enlever des boutons...");
    EXPECT_EQ(Legendes(q->ItemLinks()), coupes);
    EXPECT_FALSE(q->AddRemoveSubItem()->GetEnabled());
    // Its sub-item opens nothing.
    TzbBarItemLinks* liens = q->ItemLinks();
    Clic(q, liens->Items(liens->Count() - 1)->Control());
    Traiter();
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    // A button chosen in the drop-down runs its command and closes it.
    cadre.commandes.clear();
    const int tag = liens->Items(0)->Item()->Tag();
    Clic(q, liens->Items(0)->Control());
    Traiter();
    EXPECT_EQ(cadre.commandes, std::vector<int>{tag});
    EXPECT_EQ(zbBarQuickCustomizationBar(), nullptr);
}

TEST(FenetresListeRapide, FermetureParMinuterieEtParLaMarque)
{
    AvecListeRapide a;
    ASSERT_NE(a.fenetre, nullptr);
    TzbBarQuickControl* q = PresserMarque(a.fenetre);
    ASSERT_NE(q, nullptr);
    // Hovering a button of another bar closes it 200 ms later.
    TzbBarControl* autre = a.cadre.FenetreBarre(a.fenetre == a.cadre.FenetreBarre(0) ? 1 : 0);
    DeplacerSur(autre, autre->ItemLinks()->VisibleItems(0)->Control());
    EXPECT_TRUE(q->HideTimerActive());
    zbBarAdvanceTime(199);
    EXPECT_EQ(zbBarQuickCustomizationBar(), q);
    zbBarAdvanceTime(1);
    Traiter();
    EXPECT_EQ(zbBarQuickCustomizationBar(), nullptr);
    EXPECT_NE(a.fenetre->MarkState(), msPressed);

    // Hovering its own sub-menu starts nothing.
    q = PresserMarque(a.fenetre);
    ASSERT_NE(q, nullptr);
    TzbBarSubMenuControl* m = a.OuvrirSousMenu(q);
    ASSERT_NE(m, nullptr);
    DeplacerSur(m, m->ItemLinks()->Items(1)->Control());
    EXPECT_FALSE(q->HideTimerActive());
    zbBarAdvanceTime(400);
    EXPECT_EQ(zbBarQuickCustomizationBar(), q);
    q->CloseUp();
    Traiter();
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());

    // Pressing the mark while the drop-down is open closes it; the release opens nothing.
    q = PresserMarque(a.fenetre);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(PresserMarque(a.fenetre), nullptr);
    EXPECT_NE(a.fenetre->MarkState(), msPressed);

    // With its sub-menu open, a press on the mark closes both, and its release opens nothing.
    q = PresserMarque(a.fenetre);
    ASSERT_NE(q, nullptr);
    ASSERT_NE(a.OuvrirSousMenu(q), nullptr);
    EXPECT_EQ(PresserMarque(a.fenetre), nullptr);
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    EXPECT_NE(a.fenetre->MarkState(), msPressed);

    // A click elsewhere closes it too.
    ASSERT_NE(PresserMarque(a.fenetre), nullptr);
    Appuyer(a.cadre.fenetre.get(), QPoint(450, 400));
    Relacher(a.cadre.fenetre.get(), QPoint(450, 400));
    Traiter();
    EXPECT_EQ(zbBarQuickCustomizationBar(), nullptr);
}

TEST(FenetresListeRapide, RienEnPersonnalisation)
{
    AvecListeRapide a;
    ASSERT_NE(a.fenetre, nullptr);
    essai::FormePersonnalisationFictive forme(a.cadre.fenetres.get());
    a.cadre.manager->Customizing(true);
    ASSERT_TRUE(a.cadre.manager->IsCustomizing());
    a.fenetre = dynamic_cast<TzbBarControl*>(a.fichier->Control());
    a.fenetre->SetMarkState(msPressed);
    EXPECT_EQ(zbBarQuickCustomizationBar(), nullptr);
    a.cadre.manager->Customizing(false);
}

TEST(FenetresListeRapide, PlaceSelonLeBord)
{
    // A bar docked at the left opens the drop-down right of its mark.
    CadreEmpreintes cadre;
    AttendrePlace(cadre);
    TzbBar* action = BarreNommee(cadre, "Action");
    action->SetAllowQuickCustomizing(true);
    Traiter();
    auto* w = dynamic_cast<TzbBarControl*>(action->Control());
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->IsRealVertical());
    TzbBarQuickControl* q = PresserMarque(w);
    ASSERT_NE(q, nullptr);
    const QRect marque(w->ClientToGlobal(w->MarkRect().topLeft()), w->MarkRect().size());
    const QRect zone = GetWorkArea(marque.center());
    if (marque.right() + 1 + q->width() <= zone.right() + 1)
        EXPECT_EQ(q->geometry().left(), marque.right() + 1);
    else
        EXPECT_EQ(q->geometry().right(), marque.left() - 1);
    EXPECT_GE(q->geometry().top(), zone.top());
    EXPECT_LE(q->geometry().bottom(), zone.bottom());
    q->CloseUp();
    Traiter();
}

TEST(FenetresListeRapide, FichierDeDispositionSansLaBarreTemporaire)
{
    AvecListeRapide a;
    ASSERT_NE(a.fenetre, nullptr);
    const std::string dossier = (std::filesystem::temp_directory_path() / "suite_liste_rapide").string();
    std::filesystem::create_directories(dossier);
    const std::string ouvert = dossier + "/ouvert.ini", ferme = dossier + "/ferme.ini";
    std::filesystem::remove(ouvert);
    std::filesystem::remove(ferme);
    ASSERT_NE(PresserMarque(a.fenetre), nullptr);
    a.cadre.manager->SaveToIniFile(ouvert);
    zbBarQuickCustomizationBar()->CloseUp();
    Traiter();
    a.cadre.manager->SaveToIniFile(ferme);
    EXPECT_EQ(Lire(ouvert), Lire(ferme));

    // The hidden button stays hidden in a frame that loads the file.
    CadreEmpreintes autre(900, 600, ConceptionEmpreintes, ferme);
    TzbBar* fichier = BarreNommee(autre, a.fichier->Name());
    ASSERT_NE(fichier, nullptr);
    EXPECT_FALSE(fichier->ItemLinks()->Items(0)->Visible());
    EXPECT_TRUE(fichier->ItemLinks()->Items(1)->Visible());
}

} // namespace
} // namespace essai_fenetres

namespace essai_fenetres {
namespace {

TEST(FenetresListeRapide, CadreDetruitListeOuverte)
{
    // The frame goes while the drop-down and its sub-menu are open: everything goes with it.
    {
        AvecListeRapide a;
        ASSERT_NE(a.fenetre, nullptr);
        TzbBarQuickControl* q = PresserMarque(a.fenetre);
        ASSERT_NE(q, nullptr);
        ASSERT_NE(a.OuvrirSousMenu(q), nullptr);
        a.cadre.forme.reset();
        Traiter();
        EXPECT_EQ(zbBarQuickCustomizationBar(), nullptr);
    }
    Traiter();
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
}

} // namespace
} // namespace essai_fenetres
