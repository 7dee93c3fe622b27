// The angle picker of the arc dialogs and the arc preview beside it.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "editing/Rond.h"
#include "platform/qt/CanvasQt.h"
#include "support/ComparaisonImages.h"

namespace {

std::string Reference(const std::string& nom)
{
    return std::string(SUITE_TEST_DATA) + "/editing/" + nom;
}

TEST(Rond, UnClicPrendLeMultipleDe45LePlusProche)
{
    TRond r;
    r.show();
    int appels = 0;
    r.OnChange = [&](TRond*) { ++appels; };
    const std::vector<std::pair<QPoint, int>> cas = {
        {{66, 25}, 45},  // 30 degrees above the right-hand axis
        {{55, 14}, 45},  // 60 degrees
        {{40, 70}, 270}, // straight down
        {{75, 41}, 360}, // just below the right-hand axis
        {{75, 40}, 0},   // on it
        {{5, 40}, 180},
        {{40, 5}, 90},
    };
    for (const auto& [p, angle] : cas) {
        QTest::mouseClick(&r, Qt::LeftButton, {}, p);
        EXPECT_EQ(r.Angle(), angle) << p.x() << "," << p.y();
    }
    EXPECT_EQ(appels, static_cast<int>(cas.size()));
    // The right button and a click on the centre change nothing.
    QTest::mouseClick(&r, Qt::RightButton, {}, {40, 70});
    QTest::mouseClick(&r, Qt::LeftButton, {}, {40, 40});
    EXPECT_EQ(r.Angle(), 90);
    EXPECT_EQ(appels, static_cast<int>(cas.size()));
}

TEST(Rond, UnAngleHorsBornesOuInchangeNAppelleRien)
{
    TRond r;
    int appels = 0;
    r.OnChange = [&](TRond*) { ++appels; };
    r.SetAngle(400);
    r.SetAngle(-10);
    r.SetAngle(35);
    EXPECT_EQ(r.Angle(), 35);
    EXPECT_EQ(appels, 0);
    r.SetAngle(360);
    EXPECT_EQ(r.Angle(), 360);
    EXPECT_EQ(appels, 1);
}

TEST(Rond, TroisCentSoixanteSeDessineCommeZeroEtLImageEstGardee)
{
    TRond r;
    r.SetAngle(0);
    const QImage zero = r.grab().toImage();
    r.SetAngle(360);
    EXPECT_EQ(r.grab().toImage(), zero);
    r.SetAngle(45);
    essai::ComparerImage(r.grab().toImage(), Reference("rond_45.png"), "editing");
}

TEST(Rond, ApercuDesTroisStyles)
{
    QImage bande(300, 100, QImage::Format_RGB32);
    for (int style = 0; style < 3; ++style) {
        auto c = platform::TCanvasQt::SurNouvelleImage(100, 100);
        DessinerApercu(*c, 45, 270, style);
        // The pie is blue inside, the outline only on its curve.
        const QRgb centreArc = c->ImageQt()->pixel(30, 50);
        EXPECT_EQ(centreArc == qRgb(0, 0, 255), style == 2) << style;
        QImage copie = c->ImageQt()->copy();
        c.reset();
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x)
                bande.setPixel(style * 100 + x, y, copie.pixel(x, y));
    }
    essai::ComparerImage(bande, Reference("apercu_arc.png"), "editing");
}

} // namespace
