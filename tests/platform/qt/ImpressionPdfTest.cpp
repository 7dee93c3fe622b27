#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "platform/FixtureCanvas.h"
#include "platform/qt/CanvasQt.h"
#include "platform/qt/ImprimanteQt.h"
#include "platform/qt/OutilsImage.h"
#include "support/EnvironnementTemporaire.h"

using namespace platform;

TEST(ImpressionPdf, FixturePrintsOnAnA4PageLikeTheScreen)
{
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty() || QStandardPaths::findExecutable("pdftoppm").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    const QString pdf = outils::DossierSortie() + "/fixture.pdf";
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        // At the screen's resolution one printer dot is one screen pixel.
        printer.setResolution(96);
        printer.setColorMode(QPrinter::Color);
        TCanvasQt c(&printer);
        fixture::DessinerFixture(c, false);
    }
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished(30000);
    const QString sortie = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(sortie.contains(QRegularExpression("Pages:\\s+1\\n"))) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains("(A4)")) << sortie.toStdString();

    const QString base = outils::DossierSortie() + "/fixture_pdf";
    QProcess ppm;
    ppm.start("pdftoppm", {"-r", "96", "-png", "-singlefile", "-aa", "no", "-aaVector", "no", pdf, base});
    ppm.waitForFinished(60000);
    const QImage page(base + ".png");
    ASSERT_FALSE(page.isNull());

    QImage ecran(800, 600, QImage::Format_RGB32);
    ecran.fill(Qt::white);
    {
        TCanvasQt c(&ecran);
        fixture::DessinerFixture(c, false);
    }
    // The PDF is drawn by another engine: edges may move by a pixel and text
    // is laid out anew, hatch patterns are smoothed by the PDF renderer: hence
    // the neighbourhood and the tolerance.
    EXPECT_LT(outils::PartDifferenteVoisinage(page.copy(0, 0, 800, 600), ecran), 0.05);
    // A page shifted or scaled by a few dots is far off.
    EXPECT_GT(outils::PartDifferenteVoisinage(page.copy(4, 4, 800, 600), ecran), 0.10);
}

// The printer the programs install: the system's default one, or, on a
// system without any, Qt's PDF printer, listed so that the margins and page
// size of new documents are still read from it.
TEST(ImpressionPdf, SansImprimanteLaPdfEstLImprimanteCourante)
{
    if (!QPrinterInfo::availablePrinterNames().isEmpty())
        GTEST_SKIP() << "this system has a printer";
    TImprimanteQt i;
    EXPECT_EQ(i.Imprimantes(), std::vector<std::string>{"PDF"});
    EXPECT_EQ(i.IndiceImprimante(), 0);
    EXPECT_GT(i.PixelsParPouceX(), 0);
    const TPointCanvas d = i.DecalagePhysique();
    EXPECT_GT(d.X, 0);
    EXPECT_GT(d.Y, 0);
    const TPointCanvas t = i.TaillePhysique();
    EXPECT_LT(t.X, t.Y); // A4 portrait
}

// The printer's port is the device CUPS gives for it.
TEST(ImpressionPdf, PortDeLImprimanteSelonCups)
{
    essai::EnvironnementTemporaire env;
    env.Programme("lpstat", "[ \"$1\" = -v ] || exit 1\n"
                            "echo \"device for Bureau: ipp://imprimante.local/ipp/print\"\n"
                            "echo \"device for Atelier laser: usb://HP/LaserJet%201020\"\n");
    EXPECT_EQ(platform::PortCups("Bureau"), "ipp://imprimante.local/ipp/print");
    EXPECT_EQ(platform::PortCups("Atelier laser"), "usb://HP/LaserJet%201020");
    EXPECT_EQ(platform::PortCups("Bur"), "");
    EXPECT_EQ(platform::PortCups(""), "");
    EXPECT_EQ(platform::PortDepuisLpstat("device for A: socket://10.0.0.2\r\n", "A"), "socket://10.0.0.2");
    // Without CUPS's client the printer is named alone.
    env.Programme("lpstat", "exit 1");
    EXPECT_EQ(platform::PortCups("Bureau"), "");
}
