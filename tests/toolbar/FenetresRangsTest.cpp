// Rows of the dock sites: where a bar dropped at a point goes (the zones of each
// row, the new-row bands between rows), the main menu kept as the first row, and
// the bar-moving loop carrying a bar onto another row or a new one.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "CadreEmpreintes.h"
#include "toolbar/zbBarDock.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarMoving.h"
#include "toolbar/zbBarPaint.h"
#include "toolbar/zbBarTimer.h"

#include <QApplication>
#include <QTimer>

namespace essai_fenetres {
namespace {

TzbDockControl* DockDe(CadreEmpreintes& cadre, int barre)
{
    return cadre.FenetreBarre(barre)->DockControl();
}

// The rows of a dock as "Menu_principal | Fichier Accrochage | Nouveau".
std::string Rangs(TzbDockControl* d)
{
    std::string s;
    for (int r = 0; r < d->RowCount(); ++r) {
        if (r > 0)
            s += " | ";
        for (int c = 0; c < d->Rows(r)->ColCount(); ++c)
            s += (c > 0 ? " " : "") + d->Rows(r)->Cols(c)->BarControl()->Bar()->Name();
    }
    return s;
}

// A point across the dock in the middle of a zone of a row (client coordinates).
int MilieuZone(TzbDockControl* d, int rang, int zone)
{
    int lo = 0, hi = 0;
    d->GetDockZoneMargins(rang, zone, lo, hi);
    return (lo + hi) / 2;
}

QPoint PointDock(TzbDockControl* d, int along, int across)
{
    return d->mapToGlobal(d->GetHorizontal() ? QPoint(along, across) : QPoint(across, along));
}

// Presses on a window; the steps run inside the loop that the press starts.
void Glisser(QWidget* w, const QPoint& local, const std::function<void()>& etapes)
{
    QTimer::singleShot(0, [&] { etapes(); });
    Appuyer(w, local);
    Traiter();
}

TEST(FenetresRangs, LesZonesDUnRangEtLaBandeDeCinqPixels)
{
    CadreEmpreintes cadre;
    TzbDockControl* haut = DockDe(cadre, 7);
    const int h0 = haut->GetRowHeight(0);
    ASSERT_EQ(haut->RowCount(), 2);
    // Before the first row, 23 pixels: joining 9, the band 5, joining the first row 9.
    struct Cas { int rang, zone, lo, hi; };
    const Cas cas[] = {
        {-1, 0, -23, -14}, {-1, 1, -14, -9}, {-1, 2, -9, 0},
        {0, 0, 0, 9}, {0, 1, 9, 14}, {0, 2, 14, h0},
        {2, 0, haut->GetClientSize(), haut->GetClientSize() + 9},
    };
    for (const Cas& c : cas) {
        int lo = 0, hi = 0;
        haut->GetDockZoneMargins(c.rang, c.zone, lo, hi);
        EXPECT_EQ(lo, c.lo) << c.rang << "/" << c.zone;
        EXPECT_EQ(hi, c.hi) << c.rang << "/" << c.zone;
    }
    // On the far side the band lies at the row's far end.
    TzbDockControl* bas = dynamic_cast<TzbDockControl*>(cadre.manager->Bars()->DockControls(dsBottom));
    cadre.Barre(3)->SetDockingStyle(dsBottom);
    Traiter();
    ASSERT_EQ(bas->RowCount(), 1);
    const int hb = bas->GetRowHeight(0);
    int lo = 0, hi = 0;
    bas->GetDockZoneMargins(0, 1, lo, hi);
    EXPECT_EQ(lo, hb - 14);
    EXPECT_EQ(hi, hb - 9);
}

// Each drop point: a bar taken out of its dock and put back at the middle of a
// zone of a row (-1: before the first), far along the dock or at its start.
TEST(FenetresRangs, UneBarrePoseeSurUneZoneRejointUnRangOuEnPrendUnNeuf)
{
    struct Cas {
        const char* nom;
        int barre;          // the bar dropped
        TzbBarDockingStyle dock;
        int rang, zone;     // where across (rang RowCount + 1: far beyond every zone)
        bool debut;         // at the start of the dock along, else near its end
        const char* attendu;
    };
    const Cas cas[] = {
        // Top dock: the main menu, then Fichier Accrochage Ecran (Nouveau taken out).
        {"au-dessus du menu", 3, dsTop, -1, 0, false, "Menu_principal | Nouveau | Fichier Accrochage Ecran"},
        {"bande avant le menu", 3, dsTop, -1, 1, false, "Menu_principal | Nouveau | Fichier Accrochage Ecran"},
        {"haut du menu", 3, dsTop, 0, 0, false, "Menu_principal | Nouveau | Fichier Accrochage Ecran"},
        {"bande sous le menu", 3, dsTop, 0, 1, false, "Menu_principal | Nouveau | Fichier Accrochage Ecran"},
        {"bas du menu", 3, dsTop, 0, 2, false, "Menu_principal | Fichier Accrochage Ecran Nouveau"},
        {"haut du rang", 3, dsTop, 1, 0, false, "Menu_principal | Fichier Accrochage Ecran Nouveau"},
        {"haut du rang, au debut", 3, dsTop, 1, 0, true, "Menu_principal | Nouveau Fichier Accrochage Ecran"},
        {"bande sous le rang", 3, dsTop, 1, 1, false, "Menu_principal | Fichier Accrochage Ecran | Nouveau"},
        {"bas du dernier rang", 3, dsTop, 1, 2, false, "Menu_principal | Fichier Accrochage Ecran | Nouveau"},
        {"sous tout", 3, dsTop, 3, 0, false, "Menu_principal | Fichier Accrochage Ecran | Nouveau"},
        // The menu itself stays first.
        {"le menu sous le rang", 7, dsTop, 1, 1, false, "Menu_principal | Fichier Accrochage Ecran Nouveau"},
        // Left dock: Action Divers (Bloc taken out), no main menu.
        {"bande avant le rang", 6, dsLeft, -1, 1, false, "Bloc | Action Divers"},
        {"gauche du rang", 6, dsLeft, 0, 0, false, "Action Divers Bloc"},
        {"bande apres le rang", 6, dsLeft, 0, 1, false, "Action Divers | Bloc"},
        {"droite du rang", 6, dsLeft, 0, 2, false, "Action Divers | Bloc"},
    };
    for (const Cas& c : cas) {
        CadreEmpreintes cadre;
        auto* d = dynamic_cast<TzbDockControl*>(cadre.manager->Bars()->DockControls(c.dock));
        TzbBarControl* w = cadre.FenetreBarre(c.barre);
        ASSERT_EQ(w->DockControl(), d) << c.nom;
        d->DeleteBarControl(w, nullptr, false);
        const int a = c.rang > d->RowCount() ? d->GetClientSize() + 40 : MilieuZone(d, c.rang, c.zone);
        const int along = c.debut ? 0 : (d->GetHorizontal() ? d->width() : d->height()) - 5;
        d->AddBarControl(w, PointDock(d, along, a), true);
        EXPECT_EQ(Rangs(d), c.attendu) << c.nom;
    }
}

TEST(FenetresRangs, UnDockDuBasSeRemplitDepuisSonBordEtPrendLesRangsParLaBande)
{
    CadreEmpreintes cadre;
    auto* bas = dynamic_cast<TzbDockControl*>(cadre.manager->Bars()->DockControls(dsBottom));
    cadre.Barre(3)->SetDockingStyle(dsBottom);
    Traiter();
    EXPECT_EQ(Rangs(bas), "Nouveau");
    struct Cas { int rang, zone; const char* attendu; };
    const Cas cas[] = {
        {-1, 1, "Fichier | Nouveau"},
        {0, 0, "Nouveau Fichier"},
        {0, 1, "Nouveau | Fichier"},
    };
    cadre.Barre(0)->SetDockingStyle(dsBottom);
    Traiter();
    for (const Cas& c : cas) {
        TzbBarControl* w = cadre.FenetreBarre(0);
        ASSERT_EQ(w->DockControl(), bas);
        bas->DeleteBarControl(w, nullptr, true);
        ASSERT_EQ(Rangs(bas), "Nouveau");
        bas->AddBarControl(w, PointDock(bas, bas->width() - 5, MilieuZone(bas, c.rang, c.zone)), true);
        EXPECT_EQ(Rangs(bas), c.attendu) << c.rang << "/" << c.zone;
    }
}

// The mouse drags a docked bar by its grip to a point across the top dock: the
// rows are searched at the cursor plus the moving offset, which at the press puts
// the bar on its own row; the target is given as that point, so the cursor goes
// to it less the offset.
void TirerVers(CadreEmpreintes& cadre, int barre, int across, bool& resteSurSonRang)
{
    TzbBarControl* w = cadre.FenetreBarre(barre);
    TzbDockControl* d = w->DockControl();
    const QPoint prise(4, w->height() / 2);
    const QPoint g = w->mapToGlobal(prise);
    Glisser(w, prise, [&] {
        // A few pixels along and across: still on its row.
        const std::string avant = Rangs(d);
        BougerG(g + QPoint(6, 2));
        resteSurSonRang = Rangs(d) == avant;
        const QPoint cible = PointDock(d, d->width() - 40, across) - zbBarMovingOffset();
        BougerG(cible);
        LacherG(cible);
    });
}

TEST(FenetresRangs, GlisseeSurLaBandeSousLeMenuPuisRameneeDansLeRang)
{
    CadreEmpreintes cadre;
    TzbDockControl* haut = DockDe(cadre, 7);
    const int h0 = cadre.FenetreBarre(7)->height();
    auto tirer = [&](int across, const char* attendu) {
        bool memeRang = false;
        TirerVers(cadre, 3, across, memeRang);
        EXPECT_TRUE(memeRang) << attendu;
        EXPECT_EQ(Rangs(haut), attendu);
        EXPECT_EQ(Tenant(), nullptr);
    };
    // The new-row band under the menu: a second row of its own.
    tirer(11, "Menu_principal | Nouveau | Fichier Accrochage Ecran");
    EXPECT_EQ(cadre.FenetreBarre(3)->GetRow(), 1);
    EXPECT_TRUE(cadre.Barre(3)->OneOnRow());
    // Back onto the toolbars' row (its join zone spans the menu's lower part and the row's top).
    tirer((14 + h0 + 9) / 2, "Menu_principal | Fichier Accrochage Ecran Nouveau");
    EXPECT_FALSE(cadre.Barre(3)->OneOnRow());
    // Above the menu, or on it: never before it.
    tirer(-12, "Menu_principal | Nouveau | Fichier Accrochage Ecran");
    tirer(3, "Menu_principal | Nouveau | Fichier Accrochage Ecran");
    // Below every row: a new last row.
    tirer(haut->GetClientSize() + 5, "Menu_principal | Fichier Accrochage Ecran | Nouveau");
}

// As a user: a toolbar floated, docked again on a new second row, then back on the
// first row of toolbars; dropped on the menu, it never goes above it.
TEST(FenetresRangs, UneBarreFlottanteSAmarreSurUnRangNeufPuisRevientSurLePremier)
{
    CadreEmpreintes cadre;
    AttendrePlace(cadre);
    TzbDockControl* haut = DockDe(cadre, 7);
    const int h0 = cadre.FenetreBarre(7)->height();
    TzbBar* nouveau = cadre.Barre(3);
    nouveau->SetFloatClientWidth(1000);
    nouveau->SetFloatLeft(cadre.fenetre->x() + 300);
    nouveau->SetFloatTop(cadre.fenetre->y() + 300);
    nouveau->SetDockingStyle(dsNone);
    Traiter();
    EXPECT_EQ(Rangs(haut), "Menu_principal | Fichier Accrochage Ecran");
    SauverEcran(cadre, "rangs_1_flottante.png");
    TzbBarControl* w = cadre.FenetreBarre(3);
    const QRect legende = w->GetCaptionNCRect();
    const QPoint prise(legende.left() + 6, legende.center().y());
    Glisser(w, prise, [&] {
        const QPoint bande = PointDock(haut, 500, 11);
        BougerG(bande + QPoint(0, 40));
        BougerG(bande);
        zbBarAdvanceTime(cadre.manager->WaitForDockingTime());
        LacherG(bande);
    });
    EXPECT_EQ(nouveau->DockingStyle(), dsTop);
    EXPECT_EQ(Rangs(haut), "Menu_principal | Nouveau | Fichier Accrochage Ecran");
    // No floating window of it is left on the screen.
    for (QWidget* t : QApplication::topLevelWidgets())
        EXPECT_FALSE(dynamic_cast<TzbBarControl*>(t) && t->isVisible());
    // The layout keeps the new row.
    EXPECT_EQ(nouveau->Row(), 1);
    EXPECT_TRUE(nouveau->OneOnRow());
    SauverEcran(cadre, "rangs_2_second_rang.png");
    bool memeRang = false;
    TirerVers(cadre, 3, (14 + h0 + 9) / 2, memeRang);
    EXPECT_EQ(Rangs(haut), "Menu_principal | Fichier Accrochage Ecran Nouveau");
    SauverEcran(cadre, "rangs_3_premier_rang.png");
    TirerVers(cadre, 3, 2, memeRang);
    EXPECT_EQ(Rangs(haut), "Menu_principal | Nouveau | Fichier Accrochage Ecran");
    EXPECT_EQ(cadre.FenetreBarre(7)->y(), 0);
    EXPECT_GE(cadre.FenetreBarre(3)->y(), h0);
    SauverEcran(cadre, "rangs_4_sous_le_menu.png");
}

TEST(FenetresRangs, UnBordEnCreuxEntoureLesRangsSansDeplacerLesZones)
{
    CadreEmpreintes cadre;
    TzbDockControl* haut = DockDe(cadre, 7);
    const int avant = haut->height();
    const QPoint menuAvant = cadre.FenetreBarre(7)->pos();
    cadre.manager->SetSunkenBorder(true);
    Traiter();
    EXPECT_EQ(haut->height(), avant + 2);
    EXPECT_EQ(cadre.FenetreBarre(7)->pos(), menuAvant + QPoint(1, 1));
    EXPECT_EQ(cadre.FenetreBarre(7)->width(), haut->width() - 2);
    // Shadow at the top and left, light at the bottom and right.
    const QImage image = haut->grab().toImage();
    EXPECT_EQ(image.pixelColor(0, haut->height() / 2), SysColor(sc::BtnShadow));
    EXPECT_EQ(image.pixelColor(haut->width() / 2, haut->height() - 1), SysColor(sc::BtnHighlight));
    // The rows' zones are counted inside the border: the band under the menu still makes a new row.
    TzbBarControl* w = cadre.FenetreBarre(3);
    haut->DeleteBarControl(w, nullptr, false);
    haut->AddBarControl(w, haut->ClientToGlobal(QPoint(haut->width() - 10, MilieuZone(haut, 0, 1))), true);
    EXPECT_EQ(Rangs(haut), "Menu_principal | Nouveau | Fichier Accrochage Ecran");
    // An empty dock has no border.
    auto* bas = dynamic_cast<TzbDockControl*>(cadre.manager->Bars()->DockControls(dsBottom));
    EXPECT_EQ(bas->RowCount(), 0);
    EXPECT_EQ(bas->GetSize(), 0);
    cadre.manager->SetSunkenBorder(false);
    Traiter();
    EXPECT_EQ(haut->height(), avant + cadre.FenetreBarre(3)->height());
    EXPECT_EQ(cadre.FenetreBarre(7)->pos(), menuAvant);
}

TEST(FenetresRangs, LaPoigneeDUneBarreDEtatNExisteQuAuBasDuCadre)
{
    CadreEmpreintes cadre;
    auto* bas = dynamic_cast<TzbDockControl*>(cadre.manager->Bars()->DockControls(dsBottom));
    TzbBar* etat = cadre.Barre(3);
    etat->SetBorderStyle(bbsNone);
    etat->SetDockingStyle(dsBottom);
    Traiter();
    ASSERT_TRUE(etat->IsStatusBar());
    EXPECT_TRUE(etat->HasSizeGrip());
    EXPECT_TRUE(cadre.FenetreBarre(3)->HadSizeGrip());
    // A bar docked on a new row under it: the status bar no longer reaches the bottom.
    cadre.Barre(0)->SetDockingStyle(dsBottom);
    Traiter();
    TzbBarControl* fichier = cadre.FenetreBarre(0);
    bas->DeleteBarControl(fichier, nullptr, false);
    bas->AddBarControl(fichier, PointDock(bas, 5, MilieuZone(bas, 0, 1)), true);
    Traiter();
    ASSERT_EQ(Rangs(bas), "Nouveau | Fichier");
    EXPECT_FALSE(etat->HasSizeGrip());
    EXPECT_FALSE(cadre.FenetreBarre(3)->HadSizeGrip());
    // Alone again at the bottom, the grip comes back, unless the bar refuses it.
    cadre.Barre(0)->SetDockingStyle(dsTop);
    Traiter();
    EXPECT_TRUE(etat->HasSizeGrip());
    EXPECT_TRUE(cadre.FenetreBarre(3)->HadSizeGrip());
    etat->SetSizeGrip(false);
    Traiter();
    EXPECT_FALSE(cadre.FenetreBarre(3)->HadSizeGrip());
}

TEST(FenetresRangs, UnDoubleClicSurLeFondDuDockOuvreLaPersonnalisation)
{
    CadreEmpreintes cadre;
    TzbDockControl* haut = DockDe(cadre, 7);
    // Past the last bar of the toolbars' row.
    const QPoint vide(haut->width() - 3, haut->GetRectForRow(1).center().y());
    ASSERT_EQ(haut->childAt(vide), nullptr);
    cadre.manager->SetCanCustomize(false);
    DoubleCliquer(haut, vide);
    EXPECT_FALSE(cadre.manager->IsCustomizing());
    cadre.manager->SetCanCustomize(true);
    DoubleCliquer(haut, vide);
    EXPECT_TRUE(cadre.manager->IsCustomizing());
    cadre.manager->Customizing(false);
    Traiter();
}

} // namespace
} // namespace essai_fenetres
