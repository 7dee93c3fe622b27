// The control container item: a slider of the program hosted on a bar, its
// placeholder, and the slider's life kept apart from the framework's windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QSlider>

#include "Galerie.h"
#include "support/ComparaisonImages.h"
#include "toolbar/zbBarControlContainer.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarStrings.h"
#include "toolbar/zbBarUnit.h"

namespace essai_fenetres {
namespace {

// Windows whose customizing form is taken as shown: the bars may enter the customizing mode.
struct FenetresPersonnalisables : TzbBarWindows {
    bool ShowCustomizingForm(TzbBarManager&, bool) override { return true; }
};

// Shared setup: a 90 by 22 slider assigned to the item "Conteneur" of a gallery frame. Members are
// destroyed in reverse order, so the frame goes first, then the slider, then the locale object.
struct Conteneur {
    LocaleFrancaise francais;
    // Made before the frame, so that it outlives it.
    std::unique_ptr<QSlider> curseur = std::make_unique<QSlider>(Qt::Horizontal);
    // Held by pointer so that a test can destroy the frame early, with reset(), while the slider
    // is still there to be examined.
    std::unique_ptr<Galerie> g = std::make_unique<Galerie>(900, 600, ConceptionGalerieCalendriers);
    Conteneur()
    {
        // The item's caption is later expected to be this name, even once the slider has been
        // deleted.
        curseur->setObjectName("Curseur");
        curseur->resize(90, 22);
        Item()->SetControl(curseur.get());
        Traiter();
    }
    // Gives null when the named item is not a control container.
    TzbBarControlContainerItem* Item(const char* nom = "Conteneur") const
    {
        return dynamic_cast<TzbBarControlContainerItem*>(g->Item(nom));
    }
    TzbBarControl* Barre() const { return g->BarreNommee("Calendriers"); }
    // The base class must be named here: Galerie's own Controle takes just an item name and would
    // hide this two-argument one.
    TzbBarItemControl* Controle(const char* nom = "Conteneur") const
    {
        return g->CadreEmpreintes::Controle(Barre()->ItemLinks(), nom);
    }
};

TEST(FenetresConteneur, LesTreizeGenresDansLOrdreDeLaTable)
{
    const std::vector<std::string> table = {
        "TzbBarStatic", "TzbBarLargeButton", "TzbBarColorCombo", "TzbBarFontNameCombo", "TzbBarDateCombo",
        "TzbBarTreeViewCombo", "TzbBarImageCombo", "TzbBarToolbarsListItem", "TzbBarSpinEdit",
        "TzbBarControlContainerItem", "TzbBarProgressItem", "TzbBarMRUListItem", "TzbBarInPlaceSubItem",
    };
    {
        // The inner scope matters: the kinds are registered while a gallery exists, and after its
        // closing brace each lookup by name must give null.
        Galerie g;
        std::vector<std::string> enregistres;
        // Kinds outside the table are skipped. The rest keep their registration order, so the
        // comparison below catches a missing, repeated or misplaced name.
        for (const TzbBarItemKind& k : zbBarItemKinds())
            if (std::find(table.begin(), table.end(), k.className) != table.end()) {
                enregistres.push_back(k.className);
                EXPECT_TRUE(k.visibleInCustomizing) << k.className;
            }
        EXPECT_EQ(enregistres, table);
    }
    for (const std::string& n : table)
        EXPECT_EQ(zbBarFindItemKind(n), nullptr) << n;
}

TEST(FenetresConteneur, HebergeLeCurseurALaPlaceDuLien)
{
    Conteneur k;
    TzbBarControl* b = k.Barre();
    ASSERT_NE(b, nullptr);
    // The slider is not a direct child of the bar. A host widget sits between them and takes the
    // item's rectangle, which is why the slider's own position is 0,0.
    QWidget* hote = k.curseur->parentWidget();
    ASSERT_NE(hote, nullptr);
    EXPECT_EQ(hote->parentWidget(), b);
    EXPECT_TRUE(k.curseur->isVisible());
    const QRect r = b->GetItemRect(k.Controle());
    EXPECT_EQ(hote->geometry(), r);
    EXPECT_EQ(k.curseur->geometry(), QRect(QPoint(0, 0), r.size()));
    EXPECT_EQ(r.size(), QSize(90, 22));
    // Resized from code, the bar makes room for it.
    const QSize avant = b->size();
    k.curseur->resize(150, 22);
    Traiter();
    EXPECT_EQ(b->GetItemRect(k.Controle()).width(), 150);
    EXPECT_NE(b->size(), avant);
    EXPECT_EQ(hote->geometry(), b->GetItemRect(k.Controle()));
    const QImage image = b->grab().toImage();
    essai::ComparerImage(image, std::string(SUITE_TEST_DATA) + "/toolbar/conteneur_barre.png", "toolbar");
    SauverEcran(*k.g, "conteneur_barre.png");
}

TEST(FenetresConteneur, MemeControleDansDeuxConteneurs)
{
    Conteneur k;
    TzbBarControlContainerItem* vide = k.Item("ConteneurVide");
    // A refused assignment must leave both items as they were: the second still empty, the first
    // still holding the slider.
    try {
        vide->SetControl(k.curseur.get());
        FAIL() << "no exception";
    } catch (const EzbBarError& e) {
        EXPECT_STREQ(e.what(), "You cannot assign the same control to more than one TzbBarControlContainerItem.");
    }
    EXPECT_EQ(vide->Control(), nullptr);
    EXPECT_EQ(k.Item()->Control(), k.curseur.get());
    QWidget* hote = k.curseur->parentWidget();
    // Assigning the control an item already holds is accepted and keeps the same host widget.
    k.Item()->SetControl(k.curseur.get());
    EXPECT_EQ(k.curseur->parentWidget(), hote);
}

TEST(FenetresConteneur, ControleDetruitPuisPersonnalisation)
{
    // The factory must be set while the frame is being built. It is cleared straight afterwards so
    // that frames made later do not get these windows.
    g_fabriqueFenetres = [] { return std::unique_ptr<TzbBarWindows>(new FenetresPersonnalisables); };
    Conteneur k;
    g_fabriqueFenetres = nullptr;
    // Customizing: hatched placeholders named after the controls, the slider hidden.
    k.g->manager->Customizing(true);
    Traiter();
    TzbBarControl* b = k.Barre();
    b->repaint();
    EXPECT_FALSE(k.curseur->isVisible());
    const QImage perso = b->grab().toImage();
    const QRect r = b->GetItemRect(k.Controle());
    // The hatch: shadow-coloured pixels inside the placeholder.
    int hachures = 0;
    const QRgb ombre = SysColor(sc::BtnShadow).rgb();
    // The scan stays inside the edges so that a frame line is not counted as hatching. Item
    // rectangles are relative to the client area, so its origin is added to reach the pixel in the
    // grabbed image.
    for (int y = r.top() + 1; y < RBas(r) - 1; ++y)
        for (int x = r.left() + 1; x < RDroite(r) - 1; ++x)
            hachures += perso.pixel(x + b->ClientArea().left(), y + b->ClientArea().top()) == ombre ? 1 : 0;
    // One row of the scan holds fewer pixels than the width, so a single shadow-coloured line
    // could not pass.
    EXPECT_GT(hachures, r.width());
    k.g->manager->Customizing(false);
    Traiter();
    // Asked for again instead of reusing the earlier pointer, which may not outlast the change of
    // mode.
    b = k.Barre();
    b->repaint();
    EXPECT_TRUE(k.curseur->isVisible());
    // The slider deleted: the placeholder with the item's caption, as wide as the caption needs.
    k.curseur.reset();
    Traiter();
    EXPECT_EQ(k.Item()->Control(), nullptr);
    b->repaint();
    const QRect vide = b->GetItemRect(k.Controle());
    // 90 was the slider's width, so the placeholder no longer takes its size from the deleted
    // control.
    EXPECT_LT(vide.width(), 90);
    EXPECT_EQ(k.Controle()->ItemLink()->Item()->Caption(), "Curseur");
    Traiter();
    essai::ComparerImage(b->grab().toImage(), std::string(SUITE_TEST_DATA) + "/toolbar/conteneur_vide.png", "toolbar");
}

TEST(FenetresConteneur, LeControleSurvitALItemEtALaBarre)
{
    {
        Conteneur k;
        TzbBarControlContainerItem* i = k.Item();
        // Deleting the item must give the slider back without a parent and hidden, still owned by
        // the fixture.
        delete i;
        Traiter();
        EXPECT_EQ(k.curseur->parentWidget(), nullptr);
        EXPECT_FALSE(k.curseur->isVisible());
    }
    {
        // The frame and its bar windows go first: the slider leaves them alive.
        Conteneur k;
        // Qt deletes children with their parent, so the slider has to be detached before its host
        // goes; otherwise the fixture's pointer would refer to a destroyed widget.
        k.g.reset();
        ASSERT_NE(k.curseur, nullptr);
        EXPECT_EQ(k.curseur->parentWidget(), nullptr);
    }
    {
        // A new control: the old one leaves the host.
        Conteneur k;
        QSlider autre(Qt::Vertical);
        autre.resize(30, 40);
        k.Item()->SetControl(&autre);
        Traiter();
        EXPECT_EQ(k.curseur->parentWidget(), nullptr);
        EXPECT_NE(autre.parentWidget(), nullptr);
        EXPECT_EQ(k.Barre()->GetItemRect(k.Controle()).size(), QSize(30, 40));
        // Assigning null releases the control. It is done while the local slider and the frame
        // both still exist.
        k.Item()->SetControl(nullptr);
        EXPECT_EQ(autre.parentWidget(), nullptr);
    }
}

} // namespace
} // namespace essai_fenetres
