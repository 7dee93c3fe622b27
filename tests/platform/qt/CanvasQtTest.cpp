#include <QImage>
#include <gtest/gtest.h>

#include "platform/FixtureCanvas.h"
#include "platform/qt/CanvasQt.h"
#include "platform/qt/OutilsImage.h"

using namespace platform;

namespace {

QImage RendreFixture()
{
    QImage im(800, 600, QImage::Format_RGB32);
    im.fill(Qt::white);
    {
        TCanvasQt c(&im);
        fixture::DessinerFixture(c);
    }
    return im;
}

} // namespace

TEST(CanvasQt, FixtureMatchesReference)
{
    const QImage im = RendreFixture();
    im.save(outils::DossierSortie() + "/fixture.png");
    const QString ref = QString(SUITE_TEST_DATA) + "/canvas/fixture.png";
    if (outils::Approuver())
        im.save(ref);
    QImage attendu(ref);
    ASSERT_FALSE(attendu.isNull()) << "reference missing: " << ref.toStdString();
    EXPECT_LT(outils::PartDifferente(im, attendu), 0.003);
}
