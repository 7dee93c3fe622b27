// The font of the bar, menu and hint windows: the manager's (the desktop's menu
// font while it uses the system font), a bar's or a popup menu's own, and the
// desktop's font changing under them.
#include <string>

#include <gtest/gtest.h>

#include "CadreEmpreintes.h"
#include "toolbar/zbBarHint.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPopupMenu.h"
#include "toolbar/zbBarTimer.h"

#include <QApplication>
#include <QFontInfo>

namespace essai_fenetres {
namespace {

// Sets the application's font for the scope of a test.
struct PoliceBureau {
    QFont avant = QApplication::font();
    explicit PoliceBureau(int pixels)
    {
        QFont f = avant;
        f.setPixelSize(pixels);
        QApplication::setFont(f);
    }
    ~PoliceBureau() { QApplication::setFont(avant); }
};

int Pixels(const QFont& f)
{
    return QFontInfo(f).pixelSize();
}

struct Mesures {
    int menuPrincipal, barre, legende, ligneMenu, indication;
};

Mesures Mesurer(CadreEmpreintes& cadre)
{
    Mesures m{};
    m.menuPrincipal = cadre.FenetreBarre(7)->height();
    m.barre = cadre.FenetreBarre(1)->height();
    m.legende = cadre.Barre(2)->CaptionHeight();
    Clic(cadre.FenetreBarre(7), cadre.Controle(cadre.FenetreBarre(7)->ItemLinks(), "SubFichier"));
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    TzbBarItemControl* fermer = CadreEmpreintes::EntreeMenu(menu, "Fermer");
    EXPECT_NE(menu, nullptr);
    EXPECT_NE(fermer, nullptr);
    m.ligneMenu = fermer ? menu->GetItemRect(fermer).height() : 0;
    cadre.manager->HideAll();
    Traiter();
    TzbBarControl* fichier = cadre.FenetreBarre(0);
    DeplacerSur(fichier, cadre.Controle(fichier->ItemLinks(), "BtnSauver"));
    zbBarAdvanceTime(1000);
    m.indication = zbBarHintWindow() && zbBarHintWindow()->isVisible() ? zbBarHintWindow()->height() : 0;
    Deplacer(cadre.fenetre.get(), QPoint(400, 400));
    zbBarAdvanceTime(10000);
    return m;
}

TEST(FenetresPoliceBarres, LesFenetresSuiventLaPoliceDuBureauSaufUneBarreASaPropre)
{
    CadreEmpreintes cadre;
    TzbBarManager* m = cadre.manager;
    ASSERT_TRUE(m->UseSystemFont());
    const Mesures avant = Mesurer(cadre);
    ASSERT_GT(avant.ligneMenu, 0);
    ASSERT_GT(avant.indication, 0);
    EXPECT_EQ(cadre.FenetreBarre(7)->font(), m->Font());
    // Bar 0 takes a font of its own.
    QFont propre = m->Font();
    propre.setPixelSize(9);
    cadre.Barre(0)->SetFont(propre);
    EXPECT_TRUE(cadre.Barre(0)->UseOwnFont());
    EXPECT_EQ(Pixels(cadre.FenetreBarre(0)->font()), 9);

    // The desktop's font doubles: the system font follows, at the bars' ratio of 11 to 12.
    PoliceBureau bureau(Pixels(QApplication::font("QMenu")) * 2);
    EXPECT_EQ(Pixels(m->Font()), (Pixels(QApplication::font("QMenu")) * 11 + 6) / 12);
    EXPECT_GT(Pixels(m->Font()), Pixels(QApplication::font("QMenu")) * 3 / 4);
    const Mesures apres = Mesurer(cadre);
    EXPECT_GT(apres.menuPrincipal, avant.menuPrincipal);
    EXPECT_GT(apres.legende, avant.legende);
    EXPECT_GT(apres.ligneMenu, avant.ligneMenu);
    EXPECT_GT(apres.indication, avant.indication);
    EXPECT_GE(apres.barre, avant.barre);
    for (int i : {1, 2, 7})
        EXPECT_EQ(cadre.FenetreBarre(i)->font(), m->Font()) << i;
    // A floating window's caption holds its text.
    cadre.Barre(2)->SetDockingStyle(dsNone);
    Traiter();
    EXPECT_GE(cadre.FenetreBarre(2)->GetCaptionNCRect().height(), QFontMetrics(m->Font()).height());
    // The bar with its own font keeps it.
    EXPECT_EQ(Pixels(cadre.FenetreBarre(0)->font()), 9);
    // Giving its own font up, it takes the manager's.
    cadre.Barre(0)->SetUseOwnFont(false);
    EXPECT_EQ(cadre.FenetreBarre(0)->font(), m->Font());
}

TEST(FenetresPoliceBarres, UnMenuSurgissantPrendSaPoliceOuCelleDuManager)
{
    CadreEmpreintes cadre;
    TzbBarPopupMenu* popup = cadre.PopupMenu("zbBarPopupMenuAction");
    ASSERT_NE(popup, nullptr);
    popup->DontUseMessageLoop = true;
    auto ouvrir = [&] {
        popup->Popup(300, 300);
        auto* w = dynamic_cast<QWidget*>(popup->SubMenuControl());
        const QFont f = w ? w->font() : QFont();
        const int hauteur = w ? w->height() : 0;
        cadre.manager->HideAll();
        Traiter();
        return std::make_pair(f, hauteur);
    };
    const auto [commune, hauteurCommune] = ouvrir();
    EXPECT_EQ(commune, cadre.manager->Font());
    QFont grande = cadre.manager->Font();
    grande.setPixelSize(Pixels(grande) * 2);
    popup->SetFont(grande);
    EXPECT_TRUE(popup->UseOwnFont());
    const auto [propre, hauteurPropre] = ouvrir();
    EXPECT_EQ(Pixels(propre), Pixels(grande));
    EXPECT_GT(hauteurPropre, hauteurCommune);
    // A manager font set by the program ends the system font and reaches menus without their own.
    QFont autre = cadre.manager->Font();
    autre.setBold(true);
    popup->SetUseOwnFont(false);
    cadre.manager->SetFont(autre);
    EXPECT_FALSE(cadre.manager->UseSystemFont());
    EXPECT_TRUE(ouvrir().first.bold());
}

} // namespace
} // namespace essai_fenetres
