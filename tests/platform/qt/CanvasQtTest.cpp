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

namespace {

// Ghost shapes as the editors draw them while an object is dragged.
void DessinerFantomes(TCanvas& c, TPenMode mode)
{
    c.Pen = {clRed, 1, psSolid, mode};
    c.Brush = {clBlue, bsSolid};
    c.MoveTo(10, 10);
    c.LineTo(700, 500);
    c.Polyline({{30, 300}, {200, 320}, {60, 500}, {30, 300}});
    c.Rectangle(50, 50, 300, 250);
    c.Pen.Width = 5;
    c.Ellipse(100, 100, 400, 300);
    c.Polygon({{310, 175}, {335, 245}, {270, 200}, {350, 200}, {285, 245}});
    c.Arc(400, 300, 600, 500, 600, 400, 500, 300);
    c.Pie(420, 320, 580, 480, 580, 400, 420, 400);
    c.Pen = {clBlack, 1, psDot, mode};
    c.Brush = {clYellow, bsClear};
    c.Chord(0, 0, 800, 600, 800, 300, 0, 300);
    c.Brush = {clYellow, bsCross};
    c.RoundRect(600, 20, 780, 200, 40, 40);
}

} // namespace

TEST(CanvasQt, GhostDrawnTwiceLeavesThePictureUnchanged)
{
    for (TPenMode mode : {pmNot, pmXor, pmNotXor}) {
        QImage im = RendreFixture();
        const QByteArray avant = outils::Empreinte(im);
        {
            TCanvasQt c(&im);
            DessinerFantomes(c, mode);
            c.Pen.Mode = pmCopy;
        }
        const QByteArray pendant = outils::Empreinte(im);
        if (mode == pmNot)
            im.save(outils::DossierSortie() + "/fantome.png");
        {
            TCanvasQt c(&im);
            DessinerFantomes(c, mode);
        }
        EXPECT_NE(avant, pendant) << "mode " << int(mode);
        EXPECT_EQ(avant, outils::Empreinte(im)) << "mode " << int(mode);
    }
}

TEST(CanvasQt, InvertingIsTheComplementWhateverThePenColour)
{
    QImage im(100, 100, QImage::Format_RGB32);
    im.fill(QColor(10, 200, 30));
    QPainter painter(&im); // a window's painter kept across the ghost
    painter.fillRect(0, 0, 10, 10, QColor(1, 2, 3));
    TCanvasQt c(&painter);
    c.Pen = {clWhite, 3, psSolid, pmNot};
    c.Brush = {clWhite, bsSolid};
    c.Rectangle(20, 20, 80, 80);
    painter.fillRect(90, 90, 10, 10, QColor(4, 5, 6)); // the painter still works
    painter.end();
    EXPECT_EQ(im.pixel(50, 50) & 0xFFFFFFu, qRgb(245, 55, 225) & 0xFFFFFFu);
    EXPECT_EQ(im.pixel(20, 50) & 0xFFFFFFu, qRgb(245, 55, 225) & 0xFFFFFFu);
    EXPECT_EQ(im.pixel(5, 5) & 0xFFFFFFu, qRgb(1, 2, 3) & 0xFFFFFFu);
    EXPECT_EQ(im.pixel(95, 95) & 0xFFFFFFu, qRgb(4, 5, 6) & 0xFFFFFFu);
    EXPECT_EQ(im.pixel(10, 50) & 0xFFFFFFu, qRgb(10, 200, 30) & 0xFFFFFFu);
}
