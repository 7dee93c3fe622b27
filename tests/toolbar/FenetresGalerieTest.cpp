// Pictures of the edit and combo items in the three styles, against reference images
// (SUITE_APPROUVER_REFERENCES=1 approves a deliberate change).
#include <gtest/gtest.h>

#include <QPainter>

#include "Galerie.h"
#include "support/ComparaisonImages.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarManager.h"

namespace essai_fenetres {
namespace {

std::string Reference(const std::string& nom)
{
    return std::string(SUITE_TEST_DATA) + "/toolbar/" + nom;
}

// The bar, with the open drop-down list (or menu) drawn where it stands below it.
QImage Composer(QWidget* barre, QWidget* dessous)
{
    const QImage b = barre->grab().toImage();
    QRect zone(barre->mapToGlobal(QPoint(0, 0)), b.size());
    if (dessous && dessous->isVisible())
        zone = zone.united(dessous->geometry());
    QImage image(zone.size(), QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    QPainter p(&image);
    p.drawImage(barre->mapToGlobal(QPoint(0, 0)) - zone.topLeft(), b);
    if (dessous && dessous->isVisible())
        p.drawImage(dessous->geometry().topLeft() - zone.topLeft(), dessous->grab().toImage());
    return image;
}

struct Style {
    TzbBarManagerStyle style;
    const char* nom;
};

class GalerieStyles : public ::testing::TestWithParam<Style> {};

TEST_P(GalerieStyles, BarreEtMenu)
{
    const Style s = GetParam();
    Galerie g;
    g.manager->SetStyle(s.style);
    Traiter();
    TzbBarControl* barre = g.BarreGalerie();
    ASSERT_NE(barre, nullptr);

    // The edit with its caption selected under the mouse, the others at rest (one disabled).
    DeplacerSur(barre, g.Controle("EditAvec"));
    Traiter();
    essai::ComparerImage(Composer(barre, nullptr), Reference(std::string("galerie_barre_") + s.nom + ".png"),
                         "toolbar");

    // The list combo in edit mode with its list dropped down.
    auto* combo = dynamic_cast<TzbBarComboControl*>(g.Controle("ComboLignes"));
    Clic(barre, combo);
    Touche(combo->EditWindow(), Qt::Key_F4);
    Touche(combo->EditWindow(), Qt::Key_Down);
    Traiter();
    ASSERT_TRUE(combo->DroppedDown());
    essai::ComparerImage(Composer(barre, g.Combo("ComboLignes")->ListBox()),
                         Reference(std::string("galerie_liste_") + s.nom + ".png"), "toolbar");
    Touche(combo->EditWindow(), Qt::Key_Escape);
    g.manager->HideAll();
    Traiter();

    // The edit in edit mode.
    Clic(barre, g.Controle("EditSans"));
    Traiter();
    ASSERT_TRUE(g.Controle("EditSans")->Focused());
    essai::ComparerImage(Composer(barre, nullptr), Reference(std::string("galerie_edition_") + s.nom + ".png"),
                         "toolbar");
    g.manager->HideAll();
    Traiter();

    // The menu: the edit selected, the combo at rest.
    auto* menuBarre = dynamic_cast<TzbBarControl*>(g.manager->MainMenuBar()->Control());
    Clic(menuBarre, g.CadreEmpreintes::Controle(menuBarre->ItemLinks(), "SubGalerie"));
    Traiter();
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    DeplacerSur(menu, g.CadreEmpreintes::Controle(menu->ItemLinks(), "EditMenu"));
    Traiter();
    essai::ComparerImage(menu->grab().toImage(), Reference(std::string("galerie_menu_") + s.nom + ".png"), "toolbar");
}

INSTANTIATE_TEST_SUITE_P(Styles, GalerieStyles,
                         ::testing::Values(Style{bmsFlat, "plat"}, Style{bmsEnhanced, "ameliore"},
                                           Style{bmsStandard, "standard"}),
                         [](const ::testing::TestParamInfo<Style>& i) { return std::string(i.param.nom); });

} // namespace
} // namespace essai_fenetres
