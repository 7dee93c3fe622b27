// LibreOffice opens the metafiles the programs put on the clipboard and write
// beside documents: converted headless to PNG, they show the drawing.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/CanvasEmf.h"
#include "platform/CanvasWmf.h"
#include "platform/FixtureCanvas.h"
#include "platform/qt/CanvasQt.h"

using namespace platform;

namespace {

// Share of pixels that are neither white nor transparent.
double PartDessinee(const QImage& im)
{
    // A pixel counts as drawn once one channel is below 240, so pure yellow (255, 255, 0) counts
    // through its blue, while near-white (245, 245, 245) is left out as background.
    long n = 0;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x) {
            const QRgb p = im.pixel(x, y);
            if (qAlpha(p) > 0 && (qRed(p) < 240 || qGreen(p) < 240 || qBlue(p) < 240))
                ++n;
        }
    // The cast comes before the division, which would otherwise truncate to 0 between integers. An
    // empty image would divide by zero, so callers check for a null image first.
    return static_cast<double>(n) / (im.width() * im.height());
}

} // namespace

TEST(MetafichiersLibreOffice, EmfAndWmfConvertToPng)
{
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    InstallerFabriqueBitmapQt();
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    {
        TCanvasEmf c(8000, 6000, 10.0);
        fixture::DessinerFixture(c, false);
        c.Enregistrer((dossier.path() + "/dessin_emf.emf").toStdString());
    }
    {
        TCanvasWmf c(8000, 6000, 10.0);
        fixture::DessinerFixture(c, false);
        c.Enregistrer((dossier.path() + "/dessin_wmf.wmf").toStdString());
    }
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", dossier.path()); // a profile of its own, thrown away afterwards
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dossier.path());
    // One run converts both files. Each PNG takes its source's base name, so the two names must
    // differ beyond their extension or the second output would overwrite the first.
    p.start(soffice, {"--headless", "--convert-to", "png", "--outdir", dossier.path(), dossier.path() + "/dessin_emf.emf",
                      dossier.path() + "/dessin_wmf.wmf"});
    // The wait is up to three minutes, in place of Qt's default 30 seconds; it also returns false
    // when the process could not start.
    ASSERT_TRUE(p.waitForFinished(180000));
    const QString sortie = QString(SUITE_BIN_DIR) + "/../sorties_tests/canvas";
    QDir().mkpath(sortie);
    for (const char* nom : {"dessin_emf.png", "dessin_wmf.png"}) {
        const QImage im(dossier.path() + "/" + nom);
        // A missing or unreadable PNG loads as a null image; stopping here also keeps the share
        // below from dividing by zero.
        ASSERT_FALSE(im.isNull()) << nom << "\n" << p.readAllStandardError().toStdString();
        // A blank page gives 0; a 1000x750 image needs more than 7500 drawn pixels.
        EXPECT_GT(PartDessinee(im), 0.01) << nom;
        // EXPECT lets the test go on, so an image that is too empty is still saved for inspection.
        im.save(sortie + "/lo_" + nom);
    }
}
