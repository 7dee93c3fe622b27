// The menu opening animation on the virtual clock: slide and unfold steps and
// their geometry, a menu flipped above its owner growing from the owner's edge,
// the animation ended by the mouse or by closing, the seeded random choice, and
// no animation while customizing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScreen>

#include "CadreEmpreintes.h"
#include "support/ComparaisonImages.h"
#include "toolbar/zbBarControlContainer.h"
#include "toolbar/zbBarCustForm.h"
#include "toolbar/zbBarFenetres.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarShadow.h"
#include "toolbar/zbBarTimer.h"

namespace essai_fenetres {
namespace {

constexpr int kPas = 15;

// Opens a main-menu entry's menu with a click and returns it.
TzbBarSubMenuControl* Ouvrir(CadreEmpreintes& cadre, const std::string& entree)
{
    TzbBarControl* barre = cadre.FenetreBarre(7);
    Clic(barre, cadre.Controle(barre->ItemLinks(), entree));
    return CadreEmpreintes::DernierMenu();
}

// The menu's place once open, without animation.
QRect PlaceFinale(CadreEmpreintes& cadre, const std::string& entree)
{
    const TzbBarMenuAnimations avant = cadre.manager->MenuAnimations();
    cadre.manager->SetMenuAnimations(maNone);
    TzbBarSubMenuControl* m = Ouvrir(cadre, entree);
    const QRect r = m ? m->geometry() : QRect();
    cadre.manager->HideAll();
    Traiter();
    cadre.manager->SetMenuAnimations(avant);
    return r;
}

// "Fichier" opened with a slide, fin its place once open.
TzbBarSubMenuControl* OuvrirGlissant(CadreEmpreintes& cadre, QRect& fin)
{
    fin = PlaceFinale(cadre, "SubFichier");
    cadre.manager->SetMenuAnimations(maSlide);
    return Ouvrir(cadre, "SubFichier");
}

// The geometries the window takes, one per tick, until the animation ends.
std::vector<QRect> Pas(TzbBarSubMenuControl* m)
{
    std::vector<QRect> v{m->geometry()};
    for (int garde = 0; m->Animating() && garde < 200; ++garde) {
        // Nothing moves between two ticks.
        zbBarAdvanceTime(kPas - 1);
        EXPECT_EQ(m->geometry(), v.back());
        zbBarAdvanceTime(1);
        v.push_back(m->geometry());
    }
    return v;
}

TEST(FenetresAnimation, UneGlissadeAvanceDe17PixelsToutesLes15ms)
{
    CadreEmpreintes cadre;
    QRect fin;
    TzbBarSubMenuControl* m = OuvrirGlissant(cadre, fin);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->Animating());
    EXPECT_EQ(TzbBarSubMenuControl::AnimatingMenu(), m);
    // No shadow while it grows.
    EXPECT_FALSE(m->Shadow() && m->Shadow()->Visible());
    const int client = fin.height() - 2;
    const int n = client / 17;
    ASSERT_GE(n, 5);
    EXPECT_EQ(m->AnimationStepCount(), n);
    const std::vector<QRect> v = Pas(m);
    // n steps, then the final place one tick after the last.
    ASSERT_EQ(static_cast<int>(v.size()), n + 1);
    for (int k = 1; k <= n; ++k)
        EXPECT_EQ(v[k - 1], QRect(fin.left(), fin.top(), fin.width(), k * 17 + 2)) << k;
    EXPECT_EQ(v.back(), fin);
    EXPECT_FALSE(m->Animating());
    EXPECT_EQ(TzbBarSubMenuControl::AnimatingMenu(), nullptr);
    ASSERT_NE(m->Shadow(), nullptr);
    EXPECT_TRUE(m->Shadow()->Visible());
}

TEST(FenetresAnimation, UnMenuDevelopperSeDerouleDeNouveauASaPlace)
{
    CadreEmpreintes cadre(780, 560);
    auto* optim = dynamic_cast<TzbBarSubItem*>(cadre.Item("SubOptimisation"));
    ASSERT_NE(optim, nullptr);
    // One of its two entries is rarely used: the menu opens with one.
    optim->ItemLinks()->Items(1)->SetMostRecentlyUsed(false);
    cadre.manager->SetMenuAnimations(maSlide);
    TzbBarSubMenuControl* menu = Ouvrir(cadre, "SubOptimisation");
    ASSERT_NE(menu, nullptr);
    Pas(menu);
    const QPoint coin = menu->pos();
    ASSERT_TRUE(menu->MarkExists());
    auto* saisie = new QLineEdit(cadre.mdi);
    Touche(saisie, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(menu->ItemLinks()->VisibleItemCount(), 2);
    // It unrolls again from its corner, down to its new full size.
    EXPECT_TRUE(menu->Animating());
    EXPECT_EQ(menu->pos(), coin);
    const std::vector<QRect> v = Pas(menu);
    ASSERT_GE(v.size(), 2u);
    EXPECT_LT(v.front().height(), v.back().height());
    EXPECT_EQ(v.back().topLeft(), coin);
    EXPECT_FALSE(menu->Animating());
    Touche(saisie, Qt::Key_Escape);
    Touche(saisie, Qt::Key_Escape);
    delete saisie;
}

TEST(FenetresAnimation, UnePhotoDUnPasMontreLeBasDuMenuSortantDeSonElement)
{
    CadreEmpreintes cadre;
    cadre.manager->SetMenuAnimations(maSlide);
    TzbBarSubMenuControl* m = Ouvrir(cadre, "SubFichier");
    ASSERT_NE(m, nullptr);
    zbBarAdvanceTime(5 * kPas);
    ASSERT_TRUE(m->Animating());
    const QImage pas = m->grab().toImage();
    m->TerminateAnimation();
    const QImage entier = m->grab().toImage();
    // The step shows the bottom of the finished menu.
    const int h = pas.height() - 2;
    EXPECT_EQ(pas.copy(1, 1, pas.width() - 2, h), entier.copy(1, entier.height() - 1 - h, entier.width() - 2, h));
    m->TerminateAnimation();
    cadre.manager->HideAll();
    Traiter();
    m = Ouvrir(cadre, "SubFichier");
    zbBarAdvanceTime(5 * kPas);
    cadre.Capture().save(QString::fromStdString(DossierCaptures() + "/menu_glissade_pas6.png"));
    essai::ComparerImage(m->grab().toImage(), std::string(SUITE_TEST_DATA) + "/toolbar/menu_glissade_pas6.png",
                         "toolbar");
}

TEST(FenetresAnimation, UnMenuRetourneAuDessusDeSonElementGranditDepuisLeBordDeLElement)
{
    CadreEmpreintes cadre;
    // The main menu at the bottom of a frame as tall as the screen: menus open upwards.
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    cadre.fenetre->setGeometry(ecran);
    cadre.Barre(7)->SetDockingStyle(dsBottom);
    Traiter();
    const QRect fin = PlaceFinale(cadre, "SubFichier");
    TzbBarControl* barre = cadre.FenetreBarre(7);
    const QRect element = barre->GetItemScreenRect(cadre.Controle(barre->ItemLinks(), "SubFichier"));
    ASSERT_EQ(fin.top() + fin.height(), element.top());
    cadre.manager->SetMenuAnimations(maSlide);
    TzbBarSubMenuControl* m = Ouvrir(cadre, "SubFichier");
    ASSERT_NE(m, nullptr);
    const std::vector<QRect> v = Pas(m);
    const int n = (fin.height() - 2) / 17;
    ASSERT_EQ(static_cast<int>(v.size()), n + 1);
    for (int k = 1; k <= n; ++k) {
        const int h = k * 17 + 2;
        EXPECT_EQ(v[k - 1], QRect(fin.left(), fin.top() + fin.height() - h, fin.width(), h)) << k;
    }
    EXPECT_EQ(v.back(), fin);
}

TEST(FenetresAnimation, LaSourisOuLaFermetureArretentLAnimation)
{
    CadreEmpreintes cadre;
    QRect fin;
    TzbBarSubMenuControl* m = OuvrirGlissant(cadre, fin);
    ASSERT_NE(m, nullptr);
    zbBarAdvanceTime(4 * kPas);
    ASSERT_EQ(m->AnimationStep(), 5);
    // A move over the menu: final place and normal painting at once.
    Deplacer(m, QPoint(20, m->height() - 4));
    EXPECT_FALSE(m->Animating());
    EXPECT_EQ(m->geometry(), fin);
    const QImage entier = m->grab().toImage();
    zbBarAdvanceTime(10 * kPas);
    EXPECT_EQ(m->geometry(), fin);
    cadre.manager->HideAll();
    Traiter();
    // Closed at step 5: nothing animates any more and nothing moves afterwards.
    m = Ouvrir(cadre, "SubFichier");
    ASSERT_TRUE(m->Animating());
    zbBarAdvanceTime(4 * kPas);
    QPointer<TzbBarSubMenuControl> garde(m);
    const QRect pas5 = m->geometry();
    cadre.manager->HideAll();
    EXPECT_EQ(TzbBarSubMenuControl::AnimatingMenu(), nullptr);
    if (garde) {
        EXPECT_EQ(garde->geometry(), pas5);
    }
    zbBarAdvanceTime(20 * kPas);
    if (garde) {
        EXPECT_EQ(garde->geometry(), pas5);
    }
    Traiter();
    EXPECT_TRUE(CadreEmpreintes::Menus().empty());
    // A key ends it too.
    m = Ouvrir(cadre, "SubFichier");
    ASSERT_TRUE(m->Animating());
    Touche(m, Qt::Key_Down);
    EXPECT_FALSE(m->Animating());
    EXPECT_EQ(m->geometry(), fin);
}

TEST(FenetresAnimation, LeDepliageGranditEnDiagonaleSelonLaFormeDuMenu)
{
    CadreEmpreintes cadre;
    cadre.manager->SetMenuAnimations(maUnfold);
    int larges = 0, hauts = 0;
    for (const char* entree : {"SubFichier", "SubEdition", "SubAffichage", "SubOutils", "SubFenetre", "SubInternet"}) {
        TzbBarControl* barre = cadre.FenetreBarre(7);
        if (!cadre.Controle(barre->ItemLinks(), entree))
            continue;
        const QRect fin = PlaceFinale(cadre, entree);
        TzbBarSubMenuControl* m = Ouvrir(cadre, entree);
        ASSERT_NE(m, nullptr) << entree;
        const int W = fin.width() - 2, H = fin.height() - 2, d = H - W;
        const int n = (d <= 0 ? H : W) / 8;
        if (n == 0) {
            EXPECT_FALSE(m->Animating()) << entree;
            cadre.manager->HideAll();
            Traiter();
            continue;
        }
        (d <= 0 ? larges : hauts)++;
        const std::vector<QRect> v = Pas(m);
        ASSERT_EQ(static_cast<int>(v.size()), n + 1) << entree;
        for (int k = 1; k <= n; ++k) {
            const QSize attendu = d < 0 ? QSize(-d + 8 * k, 8 * k) : QSize(8 * k, d + 8 * k);
            EXPECT_EQ(v[k - 1], QRect(fin.topLeft(), attendu + QSize(2, 2))) << entree << " " << k;
        }
        EXPECT_EQ(v.back(), fin) << entree;
        cadre.manager->HideAll();
        Traiter();
    }
    EXPECT_GT(hauts, 0);
    EXPECT_GT(larges + hauts, 1);
}

TEST(FenetresAnimation, LeHasardGraineDonneLesDeuxGenres)
{
    CadreEmpreintes cadre;
    cadre.manager->SetMenuAnimations(maRandom);
    const QRect fin = PlaceFinale(cadre, "SubFichier");
    auto tirage = [&] {
        std::string s;
        for (int i = 0; i < 12; ++i) {
            TzbBarSubMenuControl* m = Ouvrir(cadre, "SubFichier");
            // A slide starts at the full width, an unfold narrower.
            s += m->width() == fin.width() ? 'G' : 'D';
            cadre.manager->HideAll();
            Traiter();
        }
        return s;
    };
    zbBarSeedAnimationRandom(7);
    const std::string a = tirage();
    zbBarSeedAnimationRandom(7);
    EXPECT_EQ(tirage(), a);
    EXPECT_NE(a.find('G'), std::string::npos) << a;
    EXPECT_NE(a.find('D'), std::string::npos) << a;
}

TEST(FenetresAnimation, SansAnimationsLeMenuSeMontreAussitot)
{
    CadreEmpreintes cadre;
    TzbBarSubMenuControl* m = Ouvrir(cadre, "SubFichier");
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->Animating());
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(TzbBarSubMenuControl::AnimatingMenu(), nullptr);
}

TEST(FenetresAnimation, UnMenuTropPetitPourUnPasSeMontreAussitot)
{
    // Made before the frame, so that it outlives it.
    auto bande = std::make_unique<QWidget>();
    bande->resize(120, 14);
    CadreEmpreintes cadre;
    // "Fichier" cut down to one 14-pixel control: its client area is lower than one step.
    auto* item = new TzbBarControlContainerItem(cadre.forme.get());
    item->SetBarManager(cadre.manager);
    item->SetControl(bande.get());
    TzbBarItemLinks* liens = dynamic_cast<TzbBarSubItem*>(cadre.Item("SubFichier"))->ItemLinks();
    liens->Clear();
    liens->Add()->SetItem(item);
    Traiter();
    const QRect fin = PlaceFinale(cadre, "SubFichier");
    ASSERT_TRUE(fin.isValid());
    ASSERT_EQ(fin.height() - 2, 16);
    // Lower than one 17-pixel slide step: the menu shows at once.
    cadre.manager->SetMenuAnimations(maSlide);
    TzbBarSubMenuControl* m = Ouvrir(cadre, "SubFichier");
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->Animating());
    EXPECT_EQ(TzbBarSubMenuControl::AnimatingMenu(), nullptr);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->geometry(), fin);
    zbBarAdvanceTime(5 * kPas);
    EXPECT_EQ(m->geometry(), fin);
    cadre.manager->HideAll();
    Traiter();
    // Unfolding goes by 8 pixels: the same menu still takes two steps.
    cadre.manager->SetMenuAnimations(maUnfold);
    m = Ouvrir(cadre, "SubFichier");
    ASSERT_NE(m, nullptr);
    const std::vector<QRect> v = Pas(m);
    const int W = fin.width() - 2;
    EXPECT_EQ(v, (std::vector<QRect>{QRect(fin.topLeft(), QSize(W - 16 + 8 + 2, 8 + 2)), fin, fin}));
}

TEST(FenetresAnimation, RienNAnimePendantLaPersonnalisation)
{
    CadreEmpreintes cadre;
    const QRect fin = PlaceFinale(cadre, "SubFichier");
    cadre.manager->SetMenuAnimations(maSlide);
    cadre.manager->Customizing(true);
    Traiter();
    TzbBarCustomizingForm* f = zbBarCustomizingForm();
    ASSERT_NE(f, nullptr);
    // The form out of the way of the bars.
    f->move(cadre.fenetre->geometry().right() + 60, cadre.fenetre->geometry().top());
    Traiter();
    ASSERT_TRUE(cadre.manager->IsCustomizing());
    // A press on "&Fichier" opens its menu for editing: whole, at once.
    TzbBarControl* barre = cadre.FenetreBarre(7);
    const QPoint centre = Centre(barre, cadre.Controle(barre->ItemLinks(), "SubFichier"));
    Deplacer(barre, centre);
    Appuyer(barre, centre);
    Relacher(barre, centre);
    Traiter();
    TzbBarSubMenuControl* m = CadreEmpreintes::DernierMenu();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->Animating());
    EXPECT_EQ(TzbBarSubMenuControl::AnimatingMenu(), nullptr);
    EXPECT_TRUE(m->isVisible());
    EXPECT_EQ(m->geometry(), fin);
    // Nothing moves afterwards either.
    zbBarAdvanceTime(20 * kPas);
    EXPECT_EQ(m->geometry(), fin);
    cadre.manager->HideAll();
    cadre.manager->Customizing(false);
    Traiter();
    EXPECT_EQ(zbBarCustomizingForm(), nullptr);
    // Out of customizing the same menu slides again.
    m = Ouvrir(cadre, "SubFichier");
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->Animating());
}

} // namespace
} // namespace essai_fenetres
