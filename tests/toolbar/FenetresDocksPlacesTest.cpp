// Dock controls placed by a program in its window: a bar dragged over one docks in
// it (unless it refuses bars), its own sunken border frames its rows, and turning
// it to another side turns its bars.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "CadreEmpreintes.h"
#include "toolbar/zbBarDock.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarPaint.h"
#include "toolbar/zbBarTimer.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>

namespace essai_fenetres {
namespace {

// A dock control in the middle of the frame, clear of the docking zones of the
// form's edges: horizontal ones along x from 250, vertical ones along y from 150.
TzbBarDockControl* DockPlace(CadreEmpreintes& cadre, TzbBarDockAlign align)
{
    auto* d = new TzbBarDockControl(cadre.fenetre.get(), cadre.forme.get());
    d->SetName("DockPlace");
    d->SetAlign(align);
    d->SetBarManager(cadre.manager);
    const bool horizontal = align != dalLeft && align != dalRight;
    if (horizontal)
        d->setGeometry(250, align == dalBottom ? 400 : 300, 400, d->height());
    else
        d->setGeometry(align == dalRight ? 600 : 450, 150, d->width(), 300);
    d->show();
    Traiter();
    return d;
}

// The "Nouveau" bar floating far from every dock zone.
TzbBar* BarreFlottante(CadreEmpreintes& cadre)
{
    TzbBar* b = cadre.Barre(3);
    b->SetFloatLeft(cadre.fenetre->x() + 60);
    b->SetFloatTop(cadre.fenetre->y() + 480);
    b->SetDockingStyle(dsNone);
    Traiter();
    return b;
}

// Drags a floating bar by its caption to a screen point and rests there for the docking delay.
void GlisserBarreVers(CadreEmpreintes& cadre, TzbBar* bar, const QPoint& cible)
{
    auto* w = dynamic_cast<TzbBarControl*>(bar->Control());
    ASSERT_NE(w, nullptr);
    const QRect legende = w->GetCaptionNCRect();
    const QPoint prise(legende.left() + 6, legende.center().y());
    QTimer::singleShot(0, [&] {
        BougerG(cible + QPoint(3, 3));
        BougerG(cible);
        zbBarAdvanceTime(cadre.manager->WaitForDockingTime());
        LacherG(cible);
    });
    Appuyer(w, prise);
    Traiter();
}

TEST(FenetresDocksPlaces, UneBarreLacheeSurUnDockPlaceSYAmarreSaufSIlRefuseLesBarres)
{
    struct Cas {
        const char* nom;
        TzbBarDockAlign align;
        int across;   // from the dock's edge across it, outward (its far side for a bottom or right dock)
        bool accepte; // AllowDocking
        bool amarree; // the bar ends in the placed dock
    };
    const Cas cas[] = {
        {"haut, dessus", dalTop, 0, true, true},
        {"haut, dans la zone", dalTop, 15, true, true},
        {"haut, hors de la zone", dalTop, 40, true, false},
        {"haut, refuse", dalTop, 0, false, false},
        {"sans alignement, dessus", dalNone, 0, true, true},
        {"bas, dessus", dalBottom, 0, true, true},
        {"bas, dans la zone", dalBottom, 15, true, true},
        {"bas, hors de la zone", dalBottom, 40, true, false},
        {"bas, refuse", dalBottom, 15, false, false},
        {"gauche, dessus", dalLeft, 0, true, true},
        {"gauche, dans la zone", dalLeft, 15, true, true},
        {"gauche, hors de la zone", dalLeft, 40, true, false},
        {"gauche, refuse", dalLeft, 0, false, false},
        {"droite, dessus", dalRight, 0, true, true},
        {"droite, dans la zone", dalRight, 15, true, true},
        {"droite, refuse", dalRight, 15, false, false},
    };
    for (const Cas& c : cas) {
        CadreEmpreintes cadre;
        AttendrePlace(cadre);
        TzbBarDockControl* d = DockPlace(cadre, c.align);
        d->SetAllowDocking(c.accepte);
        TzbBar* bar = BarreFlottante(cadre);
        const QRect r(d->mapToGlobal(QPoint(0, 0)), d->size());
        QPoint cible;
        switch (c.align) {
        case dalLeft:
            cible = QPoint(r.left() - c.across, r.center().y());
            break;
        case dalRight:
            cible = QPoint(r.left() + r.width() + c.across, r.center().y());
            break;
        case dalBottom:
            cible = QPoint(r.center().x(), r.top() + r.height() + c.across);
            break;
        default:
            cible = QPoint(r.center().x(), r.top() - c.across);
            break;
        }
        GlisserBarreVers(cadre, bar, cible);
        EXPECT_EQ(Tenant(), nullptr) << c.nom;
        auto* w = dynamic_cast<TzbBarControl*>(bar->Control());
        ASSERT_NE(w, nullptr) << c.nom;
        if (c.amarree) {
            EXPECT_EQ(bar->DockControl(), d) << c.nom;
            EXPECT_EQ(bar->DockingStyle(), TzbBarDockControl::SideOf(c.align)) << c.nom;
            EXPECT_EQ(w->parentWidget(), d) << c.nom;
            ASSERT_EQ(d->RowCount(), 1) << c.nom;
            // The dock grows across to the bar; a bottom or right one keeps its far edge.
            const QRect g(d->mapToGlobal(QPoint(0, 0)), d->size());
            if (d->GetHorizontal()) {
                EXPECT_EQ(d->height(), w->height()) << c.nom;
                EXPECT_GT(w->width(), w->height()) << c.nom;
            } else {
                EXPECT_EQ(d->width(), w->width()) << c.nom;
                EXPECT_GT(w->height(), w->width()) << c.nom;
            }
            if (c.align == dalBottom)
                EXPECT_EQ(g.top() + g.height(), r.top() + r.height()) << c.nom;
            else if (c.align == dalRight)
                EXPECT_EQ(g.left() + g.width(), r.left() + r.width()) << c.nom;
            else
                EXPECT_EQ(g.topLeft(), r.topLeft()) << c.nom;
            // The layout remembers where the bar was docked.
            EXPECT_EQ(bar->DockedDockControl(), d) << c.nom;
        } else {
            EXPECT_EQ(bar->DockingStyle(), dsNone) << c.nom;
            EXPECT_TRUE(w->isWindow()) << c.nom;
            EXPECT_EQ(d->RowCount(), 0) << c.nom;
            EXPECT_EQ(d->GetHorizontal() ? d->height() : d->width(), 0) << c.nom;
        }
    }
}

TEST(FenetresDocksPlaces, UneBarreQuittantLeDockPlaceLeLaisseVideEtRetourneAuCadre)
{
    CadreEmpreintes cadre;
    AttendrePlace(cadre);
    TzbBarDockControl* d = DockPlace(cadre, dalTop);
    TzbBar* bar = BarreFlottante(cadre);
    GlisserBarreVers(cadre, bar, d->mapToGlobal(QPoint(200, 0)));
    ASSERT_EQ(bar->DockControl(), d);
    // Dragged by its grip onto the form's top dock.
    auto* w = dynamic_cast<TzbBarControl*>(bar->Control());
    auto* haut = dynamic_cast<TzbDockControl*>(cadre.manager->Bars()->DockControls(dsTop));
    const QPoint prise(3, w->height() / 2);
    QTimer::singleShot(0, [&] {
        const QPoint cible = haut->mapToGlobal(QPoint(700, haut->height() - 3));
        // Out of the dock's zone first: the bar floats, then docks once it rests on the edge.
        BougerG(w->mapToGlobal(prise) + QPoint(0, -60));
        BougerG(cible);
        zbBarAdvanceTime(cadre.manager->WaitForDockingTime());
        LacherG(cible);
    });
    Appuyer(w, prise);
    Traiter();
    EXPECT_EQ(bar->DockControl(), nullptr);
    EXPECT_EQ(bar->RealDockControl(), haut);
    EXPECT_EQ(d->RowCount(), 0);
    EXPECT_EQ(d->height(), 0);
}

TEST(FenetresDocksPlaces, SonBordEnCreuxEntoureLesRangsEtPasseAvantCeluiDuManager)
{
    CadreEmpreintes cadre;
    TzbBarDockControl* d = DockPlace(cadre, dalTop);
    TzbBar* bar = cadre.Barre(3);
    bar->SetDockControl(d);
    Traiter();
    TzbBarControl* w = cadre.FenetreBarre(3);
    ASSERT_EQ(w->parentWidget(), d);
    const int h = d->height();
    ASSERT_EQ(h, w->height());
    const QPoint pos = w->pos();
    ASSERT_GT(pos.x(), 4); // room on the left, where the dock's own colour shows below
    const int largeur = w->width();
    struct Cas {
        const char* nom;
        std::function<void()> regler;
        bool bord;
    };
    const Cas cas[] = {
        {"le sien", [&] { d->SetSunkenBorder(true); }, true},
        {"le sien passe avant celui du manager", [&] { cadre.manager->SetSunkenBorder(true); d->SetSunkenBorder(false); }, false},
        {"celui du manager", [&] { d->SetUseOwnSunkenBorder(false); }, true},
        {"le manager sans bord", [&] { cadre.manager->SetSunkenBorder(false); }, false},
    };
    for (const Cas& c : cas) {
        c.regler();
        Traiter();
        EXPECT_EQ(d->SunkenBorder(), c.bord) << c.nom;
        const int b = c.bord ? 1 : 0;
        EXPECT_EQ(d->height(), h + 2 * b) << c.nom;
        // Inside the border (a bar at the far end moves in by the border's width).
        EXPECT_EQ(w->y(), pos.y() + b) << c.nom;
        EXPECT_GE(w->x(), b) << c.nom;
        EXPECT_LE(w->x() + w->width(), d->width() - b) << c.nom;
        EXPECT_EQ(w->width(), largeur) << c.nom;
        if (c.bord) {
            const QImage image = d->grab().toImage();
            EXPECT_EQ(image.pixelColor(0, d->height() / 2), SysColor(sc::BtnShadow)) << c.nom;
            EXPECT_EQ(image.pixelColor(d->width() - 1, d->height() / 2), SysColor(sc::BtnHighlight)) << c.nom;
        }
    }
    // Its own colour fills the room the bars leave.
    d->SetColor(0x000000FF);
    EXPECT_TRUE(d->UseOwnColor());
    EXPECT_EQ(d->grab().toImage().pixelColor(2, d->height() / 2), QColor(255, 0, 0));
    d->SetUseOwnColor(false);
    cadre.manager->SetDockColor(0x0000FF00);
    EXPECT_EQ(d->grab().toImage().pixelColor(2, d->height() / 2), QColor(0, 255, 0));
}

TEST(FenetresDocksPlaces, TourneVersUnAutreCoteAvecSesBarres)
{
    CadreEmpreintes cadre;
    TzbBarDockControl* d = DockPlace(cadre, dalTop);
    TzbBar* bar = cadre.Barre(3);
    bar->SetDockControl(d);
    Traiter();
    ASSERT_EQ(d->RowCount(), 1);
    d->SetAlign(dalLeft);
    d->resize(d->width(), 300);
    Traiter();
    EXPECT_EQ(bar->DockingStyle(), dsLeft);
    EXPECT_EQ(bar->DockControl(), d);
    TzbBarControl* w = cadre.FenetreBarre(3);
    ASSERT_EQ(w->parentWidget(), d);
    EXPECT_EQ(w->DockingStyle(), dsLeft);
    EXPECT_GT(w->height(), w->width());
    EXPECT_EQ(d->width(), w->width());
    d->SetAlign(dalBottom);
    d->resize(400, d->height());
    Traiter();
    EXPECT_EQ(bar->DockingStyle(), dsBottom);
    EXPECT_GT(cadre.FenetreBarre(3)->width(), cadre.FenetreBarre(3)->height());
    EXPECT_EQ(d->height(), cadre.FenetreBarre(3)->height());
}

TEST(FenetresDocksPlaces, UnDockPlaceDansLaFenetreDeLaBarreNeLaPrendPas)
{
    CadreEmpreintes cadre;
    TzbBar* bar = BarreFlottante(cadre);
    auto* w = dynamic_cast<TzbBarControl*>(bar->Control());
    ASSERT_NE(w, nullptr);
    auto* d = new TzbBarDockControl(w);
    d->SetBarManager(cadre.manager);
    EXPECT_FALSE(cadre.manager->DoDocking(bar, dsTop, d));
    EXPECT_TRUE(cadre.manager->DoDocking(cadre.Barre(0), dsTop, d));
    d->SetAllowDocking(false);
    EXPECT_FALSE(cadre.manager->DoDocking(cadre.Barre(0), dsTop, d));
    delete d;
}

TEST(FenetresDocksPlaces, DetruitAvecSesBarresQuiDisparaissent)
{
    CadreEmpreintes cadre;
    TzbBarDockControl* d = DockPlace(cadre, dalTop);
    TzbBar* bar = cadre.Barre(3);
    bar->SetDockControl(d);
    Traiter();
    ASSERT_EQ(cadre.FenetreBarre(3)->parentWidget(), d);
    const int docks = cadre.manager->DockControlCount();
    delete d;
    Traiter();
    EXPECT_EQ(cadre.manager->DockControlCount(), docks - 1);
    EXPECT_EQ(bar->Control(), nullptr);
    EXPECT_EQ(bar->DockControl(), nullptr);
    EXPECT_EQ(cadre.forme->FindComponent("DockPlace"), nullptr);
}

// What a user sees: a toolbar dropped on a dock control in the middle of the frame.
TEST(FenetresDocksPlaces, Capture)
{
    CadreEmpreintes cadre;
    AttendrePlace(cadre);
    TzbBarDockControl* d = DockPlace(cadre, dalTop);
    d->SetSunkenBorder(true);
    TzbBar* bar = BarreFlottante(cadre);
    GlisserBarreVers(cadre, bar, d->mapToGlobal(QPoint(200, 0)));
    ASSERT_EQ(bar->DockControl(), d);
    const QImage image = cadre.Capture();
    image.save(QString::fromStdString(DossierCaptures() + "/dock_place.png"));
    SauverEcran(cadre, "dock_place.png");
    // The bar stands inside the dock's frame.
    auto* w = cadre.FenetreBarre(3);
    EXPECT_EQ(w->y(), 1);
    EXPECT_GE(w->x(), 1);
    EXPECT_LE(w->x() + w->width(), d->width() - 1);
    EXPECT_EQ(d->height(), w->height() + 2);
}

} // namespace
} // namespace essai_fenetres
