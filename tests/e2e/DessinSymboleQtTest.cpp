// A symbol holding every pin kind in every orientation, drawn offscreen on a
// Qt picture through the outside-canvas routines, compared with the reference
// picture kept in tests/data/schematic. After a deliberate change of the
// drawing, run with SUITE_APPROUVER_REFERENCES=1 to replace the reference,
// and look at the new picture before committing it.
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

#include "platform/qt/CanvasQt.h"
#include "platform/qt/OutilsImage.h"
#include "primitives/canvasExt_CAO.h"
#include "schematic/model/CanvasExt_QB_DR0.h"
#include "schematic/model/SymboleEssai.h"

using namespace platform;

namespace {

QImage DessinerSymboleEssai(bool noirEtBlanc)
{
    InstallerFabriqueBitmapQt();
    ParamExtCAO = TParamExtCAO{};
    ParamExtCAO.Pas = 10;
    ParamExtCAO.Trait = 1;
    ParamExtCAO.NB = noirEtBlanc;
    ParamExtCAO.UseColorDuContour = true;
    ParamExtCAO.Fond_Color = clWhite;
    ParamExtQBDR.Mini_Color = 0x0000C0;
    ParamExtQBDR.Broche.Color = 0xC00000;
    ParamExtQBDR.Broche.Carre = true;
    const auto s = essai::SymboleToutesBroches();
    QImage im(900, 780, QImage::Format_RGB32);
    im.fill(Qt::white);
    {
        TCanvasQt c(&im);
        DessinerSymboleExt(c, *s, true, true);
    }
    return im;
}

} // namespace

TEST(DessinSymboleQt, EveryPinKindAndOrientationMatchesTheReference)
{
    const QImage im = DessinerSymboleEssai(false);
    im.save(outils::DossierSortie() + "/symbole_toutes_broches.png");
    const QString ref = QString(SUITE_TEST_DATA) + "/schematic/symbole_toutes_broches.png";
    if (outils::Approuver())
        im.save(ref);
    const QImage attendu(ref);
    ASSERT_FALSE(attendu.isNull()) << "reference missing: " << ref.toStdString();
    EXPECT_LT(outils::PartDifferente(im, attendu), 0.003);
}

TEST(DessinSymboleQt, BlackAndWhiteLeavesNoColour)
{
    const QImage im = DessinerSymboleEssai(true);
    im.save(outils::DossierSortie() + "/symbole_noir_et_blanc.png");
    long dessines = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const QRgb p = im.pixel(x, y);
            // Antialiasing stays off: every pixel is the background or black.
            if (p != qRgb(255, 255, 255)) {
                ++dessines;
                EXPECT_EQ(qRed(p) + qGreen(p) + qBlue(p), 0) << x << "," << y;
                if (qRed(p) + qGreen(p) + qBlue(p) != 0) return;
            }
        }
    EXPECT_GT(dessines, 2000);
}
