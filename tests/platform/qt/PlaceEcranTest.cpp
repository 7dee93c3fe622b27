// Windows put back where the user left them, on a screen that may have become
// smaller or gone: brought inside the work area, left alone when on it.
#include "platform/qt/PlaceEcran.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <climits>

namespace {

struct CasPlace {
    const char* nom;
    QRect stockee;
    bool redimensionner;
    QRect attendue;
};

} // namespace

TEST(PlaceEcran, UnePlaceHorsDeLaZoneRevientDedans)
{
    // A 1024x700 screen with a 24-pixel panel at its bottom, then the same
    // screen right of a 1600-pixel one.
    for (const QRect zone : {QRect(0, 0, 1024, 676), QRect(1600, 0, 1024, 676)}) {
        const int x0 = zone.left();
        const CasPlace cas[] = {
            {"on the screen", QRect(x0 + 100, 80, 200, 150), true, QRect(x0 + 100, 80, 200, 150)},
            {"touching the bottom-right corner", QRect(x0 + 824, 526, 200, 150), true,
             QRect(x0 + 824, 526, 200, 150)},
            {"far right and bottom (a larger screen)", QRect(x0 + 1400, 900, 200, 150), true,
             QRect(x0 + 824, 526, 200, 150)},
            {"partly off the right", QRect(x0 + 900, 300, 200, 150), true, QRect(x0 + 824, 300, 200, 150)},
            {"partly off the bottom", QRect(x0 + 40, 600, 200, 150), true, QRect(x0 + 40, 526, 200, 150)},
            {"negative", QRect(x0 - 500, -300, 200, 150), true, QRect(x0, 0, 200, 150)},
            {"partly above the top", QRect(x0 + 30, -20, 200, 150), true, QRect(x0 + 30, 0, 200, 150)},
            {"huge", QRect(x0 + 1000000, 1000000, 200, 150), true, QRect(x0 + 824, 526, 200, 150)},
            {"larger than the screen, cut to it", QRect(x0 + 300, 200, 1500, 900), true, QRect(x0, 0, 1024, 676)},
            {"larger than the screen, kept: its top-left corner shows", QRect(x0 + 300, 200, 1500, 900), false,
             QRect(x0, 0, 1500, 900)},
        };
        for (const CasPlace& c : cas) {
            SCOPED_TRACE(c.nom);
            SCOPED_TRACE(x0);
            EXPECT_EQ(platform::CadreDansZone(c.stockee, zone, c.redimensionner), c.attendue);
        }
        // Left of or above the screen, the window manager's frame counted (a
        // 20-pixel title bar, borders of 1, a bottom handle of 5): the frame
        // comes in whole, and a window not framed yet, placed by its client
        // area, is put that far further in; a framed one by its frame.
        {
            const QMargins marges(1, 20, 1, 5);
            for (const QRect stockee : {QRect(x0 - 500, -300, 190, 260), QRect(x0 + 300, -6, 190, 260),
                                        QRect(x0 - 30, 200, 190, 260)}) {
                SCOPED_TRACE(stockee.y());
                const QRect cadre = platform::CadreDansZone(stockee.marginsAdded(QMargins(0, 0, 2, 25)), zone, true);
                EXPECT_TRUE(zone.contains(cadre));
                EXPECT_EQ(platform::PositionPourCadre(cadre.topLeft(), marges, false),
                          cadre.topLeft() + QPoint(1, 20));
                EXPECT_EQ(platform::PositionPourCadre(cadre.topLeft(), marges, true), cadre.topLeft());
            }
        }
        // Never cut below the window's minimum: the caption shows first.
        EXPECT_EQ(platform::CadreDansZone(QRect(x0 + 300, 200, 1500, 900), zone, true, QSize(1100, 300)),
                  QRect(x0, 0, 1100, 676));
    }
    // No screen known: the place is kept.
    EXPECT_EQ(platform::CadreDansZone(QRect(5000, 5000, 10, 10), QRect(), true), QRect(5000, 5000, 10, 10));
}

TEST(PlaceEcran, UnNombreAberrantDuFichierResteUnePlaceHorsEcran)
{
    const QPoint p = platform::PositionBornee(INT_MAX, INT_MIN);
    EXPECT_EQ(p, QPoint(QWIDGETSIZE_MAX, -QWIDGETSIZE_MAX));
    EXPECT_EQ(platform::PositionBornee(-40, 1234), QPoint(-40, 1234));
    // A rectangle of any window size from there holds in an int.
    const QRect r(p, QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_GT(r.right(), r.left());
}

TEST(PlaceEcran, LaFenetreSurLEcranNeBougePas)
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    ASSERT_NE(ecran, nullptr);
    const QRect zone = ecran->availableGeometry();
    QWidget fenetre(nullptr, Qt::Tool);
    // On the screen: neither moved nor resized.
    fenetre.move(zone.topLeft() + QPoint(30, 40));
    fenetre.resize(170, 90);
    platform::RamenerDansEcran(&fenetre);
    EXPECT_EQ(fenetre.pos(), zone.topLeft() + QPoint(30, 40));
    EXPECT_EQ(fenetre.size(), QSize(170, 90));

    // Beyond its bottom-right corner: in the corner, at its size.
    fenetre.move(zone.right() + 700, zone.bottom() + 400);
    platform::RamenerDansEcran(&fenetre);
    EXPECT_EQ(QRect(fenetre.pos(), fenetre.size()), QRect(zone.right() + 1 - 170, zone.bottom() + 1 - 90, 170, 90));

    // Larger than the screen: cut to it, but not below its minimum; a window
    // that must not shrink keeps its size, its top-left corner on the screen.
    fenetre.setMinimumSize(100, zone.height() + 50);
    fenetre.setGeometry(zone.left() - 300, zone.top() - 200, zone.width() + 400, zone.height() + 400);
    platform::RamenerDansEcran(&fenetre);
    EXPECT_EQ(fenetre.pos(), zone.topLeft());
    EXPECT_EQ(fenetre.size(), QSize(zone.width(), zone.height() + 50));
    fenetre.setMinimumSize(0, 0);
    fenetre.setGeometry(zone.left() - 300, zone.top() - 200, zone.width() + 400, zone.height() + 400);
    platform::RamenerDansEcran(&fenetre, false);
    EXPECT_EQ(fenetre.pos(), zone.topLeft());
    EXPECT_EQ(fenetre.size(), QSize(zone.width() + 400, zone.height() + 400));
}
