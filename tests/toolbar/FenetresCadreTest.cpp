// The footprint editor's frame built through the builder and shown on real widgets.
#include <filesystem>

#include <gtest/gtest.h>

#include "CadreEmpreintes.h"
#include "toolbar/zbBarDock.h"
#include "toolbar/zbBarItemLinks.h"
#include "toolbar/zbBarItemView.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarSubItem.h"
#include "toolbar/zbBarTimer.h"

#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>

namespace essai_fenetres {
namespace {


TEST(FenetresCadre, LesHuitBarresSontRangeesSurLeursDocks)
{
    CadreEmpreintes cadre;
    for (int i = 0; i < 8; ++i)
        ASSERT_NE(cadre.FenetreBarre(i), nullptr) << "barre " << i;
    TzbBarControl* menu = cadre.FenetreBarre(7);
    auto* haut = dynamic_cast<TzbDockControl*>(menu->DockControl());
    ASSERT_NE(haut, nullptr);
    // The menu bar has the first row to itself; the four top toolbars share the second.
    ASSERT_EQ(haut->RowCount(), 2);
    EXPECT_EQ(haut->Rows(0)->ColCount(), 1);
    EXPECT_EQ(haut->Rows(0)->Cols(0)->BarControl(), menu);
    ASSERT_EQ(haut->Rows(1)->ColCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(haut->Rows(1)->Cols(i)->BarControl(), cadre.FenetreBarre(i));
    EXPECT_EQ(menu->width(), cadre.fenetre->width());
    // Bars of a row follow one another without overlapping.
    for (int i = 1; i < 4; ++i)
        EXPECT_GE(cadre.FenetreBarre(i)->x(), cadre.FenetreBarre(i - 1)->x() + cadre.FenetreBarre(i - 1)->width());
    auto* gauche = dynamic_cast<TzbDockControl*>(cadre.FenetreBarre(4)->DockControl());
    ASSERT_NE(gauche, nullptr);
    EXPECT_EQ(gauche->DockingStyle(), dsLeft);
    EXPECT_EQ(gauche->y(), haut->height());
    // The MDI area takes what the docks leave.
    EXPECT_EQ(cadre.mdi->geometry().top(), haut->height());
    EXPECT_EQ(cadre.mdi->geometry().left(), gauche->width());
    QImage image = cadre.Capture();
    image.save(QString::fromStdString(DossierCaptures() + "/cadre.png"));
    image.copy(0, 0, 320, 60).scaled(1280, 240).save(QString::fromStdString(DossierCaptures() + "/cadre_zoom.png"));
}

TEST(FenetresCadre, LesDocksSeRangentDeNouveauAChaqueRedimensionnement)
{
    CadreEmpreintes cadre;
    auto* haut = dynamic_cast<TzbDockControl*>(cadre.FenetreBarre(7)->DockControl());
    ASSERT_NE(haut, nullptr);
    const int hauteurLarge = haut->height();
    // Narrow: the toolbars wrap onto more rows and the top dock grows.
    cadre.fenetre->resize(300, 200);
    Traiter();
    const int hauteurEtroite = haut->height();
    EXPECT_GT(hauteurEtroite, hauteurLarge);
    EXPECT_EQ(cadre.mdi->geometry().top(), hauteurEtroite);
    // Wide again: the dock gives its rows back and the area below follows at
    // once, without a band of the narrow size left between them.
    cadre.fenetre->resize(900, 600);
    Traiter();
    EXPECT_EQ(haut->height(), hauteurLarge);
    EXPECT_EQ(cadre.mdi->geometry().top(), hauteurLarge);
}

void Sauver(const QImage& image, const std::string& nom)
{
    image.save(QString::fromStdString(DossierCaptures() + "/" + nom));
}

// Pictures of the frame with its menus open, for the eye (they are checked by looking at them).
TEST(FenetresCadre, Captures)
{
    CadreEmpreintes cadre(780, 560);
    TzbBarControl* barre = cadre.FenetreBarre(7);
    // File menu opened with the mouse, an entry under the mouse.
    Clic(barre, cadre.Controle(barre->ItemLinks(), "SubFichier"));
    TzbBarSubMenuControl* menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    DeplacerSur(menu, CadreEmpreintes::EntreeMenu(menu, "Sauver"));
    Sauver(cadre.Capture(), "menu_fichier.png");
    SauverEcran(cadre, "menu_fichier.png");
    Sauver(cadre.Capture().copy(0, 0, 300, 260).scaled(900, 780), "menu_fichier_zoom.png");
    // Edit menu with its cascading sub-menu.
    DeplacerSur(barre, cadre.Controle(barre->ItemLinks(), "SubEdition"));
    menu = CadreEmpreintes::DernierMenu();
    ASSERT_NE(menu, nullptr);
    DeplacerSur(menu, CadreEmpreintes::EntreeMenu(menu, "Tourner l'riroreraz"));
    zbBarAdvanceTime(400);
    Sauver(cadre.Capture(), "sous_menu.png");
    SauverEcran(cadre, "sous_menu.png");
    // The zoom list dropped down from its toolbar.
    Deplacer(cadre.mdi->viewport(), QPoint(50, 50));
    Appuyer(cadre.mdi->viewport(), QPoint(50, 50));
    Relacher(cadre.mdi->viewport(), QPoint(50, 50));
    Traiter();
    TzbBarControl* ecran = cadre.FenetreBarre(2);
    Clic(ecran, cadre.Controle(ecran->ItemLinks(), "zbBarListItemZoom"));
    Sauver(cadre.Capture(), "zoom.png");
    SauverEcran(cadre, "zoom.png");
    Appuyer(cadre.mdi->viewport(), QPoint(50, 50));
    Relacher(cadre.mdi->viewport(), QPoint(50, 50));
    Traiter();
    // A maximised document window, and a hint.
    auto* enfant = cadre.mdi->addSubWindow(new QWidget);
    enfant->setWindowTitle("Riroreraz 0");
    enfant->show();
    enfant->showMaximized();
    Traiter();
    TzbBarControl* fichier = cadre.FenetreBarre(0);
    DeplacerSur(fichier, cadre.Controle(fichier->ItemLinks(), "BtnImprimer"));
    zbBarAdvanceTime(1000);
    Sauver(cadre.Capture(), "mdi_indication.png");
    SauverEcran(cadre, "mdi_indication.png");
    Sauver(cadre.Capture().copy(0, 0, 780, 50).scaled(1560, 100), "mdi_zoom.png");
}

// An entry keeps the width of the widest of its width texts; the measure kept between two
// layouts follows new texts (even as many as before) and a new font.
TEST(FenetresCadre, LaLargeurDesTextesSuitLesTextesEtLaPolice)
{
    CadreEmpreintes cadre;
    TzbBarControl* barre = cadre.FenetreBarre(7);
    auto* fichier = dynamic_cast<TCustomzbBarSubItem*>(cadre.Item("SubFichier"));
    ASSERT_NE(fichier, nullptr);
    auto largeur = [&] {
        auto* v = dynamic_cast<TzbBarItemView*>(cadre.Controle(barre->ItemLinks(), "SubFichier"));
        return v ? v->GetWidth() : -1;
    };
    const int seul = largeur();
    ASSERT_GT(seul, 0);
    fichier->SetTextesLargeur({"F", "Un texte bien plus long que le titre"});
    const int long1 = largeur();
    EXPECT_GT(long1, seul);
    EXPECT_EQ(largeur(), long1);
    fichier->SetTextesLargeur({"F", "G"});
    EXPECT_EQ(largeur(), seul);
    fichier->SetTextesLargeur({"F", "Un texte bien plus long que le titre"});
    EXPECT_EQ(largeur(), long1);
    QFont grande = barre->font();
    grande.setPixelSize(QFontMetrics(grande).height() * 2);
    barre->setFont(grande);
    EXPECT_GT(largeur(), long1);
}

} // namespace
} // namespace essai_fenetres
