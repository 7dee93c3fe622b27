/*
 * Draws text, contours, arcs and zones through the platform canvas onto in-memory images and
 * judges them by their pixels, then prints to a PDF through a replaced printer. Pictures and PDFs
 * go to one output folder that the helper creates on demand. Image checks look for the bounding
 * box of an exact colour, so shapes to be told apart are drawn in different colours or places.
 * Printing relies on shared state: the printer is installed before its measures are read, and the
 * document is closed before outside tools open it.
 */
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "platform/qt/CanvasQt.h"
#include "platform/qt/ImprimanteQt.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/DessinCanvas.h"
#include "primitives/ZoneDessin.h"
#include "primitives/canvasExt_CAO.h"
#include "primitives/impression0.h"
#include "support/BoiteEnregistree.h"

using namespace platform;

namespace {

QString Sortie()
{
    // Relative to the build's binary directory, so the result doesn't depend on the directory the
    // tests are started from.
    const QString d = QString(SUITE_BIN_DIR) + "/../sorties_tests/primitives";
    QDir().mkpath(d);
    return d;
}

// Bounding box of the pixels of one colour.
QRect Etendue(const QImage& im, QRgb couleur)
{
    // Stays null, and so invalid, when no pixel matches; callers check isValid() before trusting
    // the edges. Uniting a null rectangle with the first 1x1 one gives just that pixel. Both
    // colours are masked to 24 bits because qRgb() sets the alpha byte.
    QRect r;
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if ((im.pixel(x, y) & 0xFFFFFF) == (couleur & 0xFFFFFF))
                r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

TEST(TexteVertical, ThreeMethods)
{
    InstallerFabriqueBitmapQt();
    QImage im(300, 200, QImage::Format_RGB32);
    im.fill(QColor(200, 200, 200));
    {
        // The inner block ends the canvas's life before the image is saved and its pixels are
        // read.
        TCanvasQt c(&im);
        c.Font.Color = clBlue;
        DessinerTexteVertical(c, TPoint(50, 180), "Résistance £", "varnosti cao", platform::fsBold, 24, clRed,
                              AlignGauche, 1);
        DessinerTexteVertical(c, TPoint(120, 20), "Résistance", "arial", 0, 24, clRed, AlignGauche, 2);
        DessinerTexteVertical(c, TPoint(200, 20), "Résistance", "arial", 0, 24, clRed, AlignGauche, 3);
        DessinerTexteVertical(c, TPoint(260, 20), "Résistance", "arial", 0, 24, clRed, AlignGauche, 4);
    }
    im.save(Sortie() + "/texte_vertical.png");
    // Method 1: in the canvas's text colour, written upwards from P.
    const QRect bleu = Etendue(im, qRgb(0, 0, 255));
    ASSERT_TRUE(bleu.isValid());
    EXPECT_LE(bleu.bottom(), 180);
    EXPECT_GE(bleu.left(), 50);
    // Much taller than wide: the word really runs vertically.
    EXPECT_GT(bleu.height(), bleu.width() * 3);
    // Method 2: the white picture is painted too; method 3 only the text.
    const QRect blanc = Etendue(im, qRgb(255, 255, 255));
    ASSERT_TRUE(blanc.isValid());
    EXPECT_EQ(blanc.topLeft(), QPoint(120, 20));
    // The copy starts at x = 180, which leaves method 2's red text out. Its coordinates are
    // shifted by as much: method 3, drawn at x = 200, begins at 20 or later, and method 4, at 260,
    // would show from 80.
    const QRect rouge = Etendue(im.copy(180, 0, 120, 200), qRgb(255, 0, 0));
    ASSERT_TRUE(rouge.isValid());
    EXPECT_GE(rouge.left(), 20);
    EXPECT_GE(rouge.top(), 20);
    EXPECT_LT(rouge.right(), 60); // nothing of method 4
    // One pixel inside method 3's corner the grey is intact, so no white background was laid
    // there.
    EXPECT_EQ(im.pixel(201, 21) & 0xFFFFFF, qRgb(200, 200, 200) & 0xFFFFFF);
}

TEST(DessinExt, PrimitivesOnAPicture)
{
    InstallerFabriqueBitmapQt();
    // Global drawing settings: reset first, so that values left by earlier code can't change the
    // picture.
    ParamExtCAO = TParamExtCAO{};
    ParamExtCAO.Pas = 10;
    ParamExtCAO.Trait = 1;
    ParamExtCAO.Decal = TPoint(10, 10);
    ParamExtCAO.UseColorDuContour = true;
    ParamExtCAO.Fond_Color = clYellow;
    ParamExtCAO.Contour.Largeur = 20;
    QImage im(400, 300, QImage::Format_RGB32);
    im.fill(Qt::white);
    {
        TCanvasQt c(&im);
        for (int s = 0; s < 6; ++s) {
            TContour k(TPoint(0, 200 * s), TPoint(1500, 200 * s), clBlue);
            k.Width = 30;
            k.Style = static_cast<TStyloStyle>(s);
            DessinerContourExt(c, k);
        }
        // Centres are 600 apart and the radius is 250, which leaves 100 between neighbouring
        // circles.
        for (int s = 0; s < 3; ++s) {
            TArc a;
            a.Pos = TPoint(2000 + 600 * s, 500);
            a.Rayon = 250;
            a.Debut = 30;
            a.Fin = 300;
            a.Style = static_cast<TArcStyle>(s);
            a.Color = clRed;
            DessinerArcExt(c, a);
        }
        TZoneDessin z;
        z.ColorDef = false;
        z.Color = clGreen;
        z.Style = bsFDiagonal;
        for (TPoint p : {TPoint(200, 1500), TPoint(1800, 1500), TPoint(1000, 2800)})
            z.LPt.AddPoint(p);
        DessinerZoneDessinExt(c, z);
    }
    im.save(Sortie() + "/primitives.png");
    // Decal moves the first contour, which starts at (0, 0), to row 10; x = 20 is then well inside
    // it.
    EXPECT_EQ(im.pixel(20, 10) & 0xFFFFFF, 0x0000FFu); // the solid contour
    EXPECT_TRUE(Etendue(im, qRgb(255, 0, 0)).isValid());
    EXPECT_TRUE(Etendue(im, qRgb(0, 128, 0)).isValid());
}

TEST(ImprimantePdf, PageAndMarginsOfTheReplacedPrinter)
{
    InstallerFabriqueBitmapQt();
    const QString pdf = Sortie() + "/impression.pdf";
    // The printer is handed over by unique_ptr and stays installed for the calls below, until null
    // replaces it after EndDoc().
    DefinirImprimante(std::make_unique<TImprimanteQt>(pdf, QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5)));
    ASSERT_TRUE(LireImprimante());
    EXPECT_EQ(ResolutionImprimante, 600);
    TPage page;
    // Lengths are in hundredths of a millimetre: A4 gives 21000 by 29700 and a 5 mm margin 500.
    // One point is 35.28 of these units, so a tolerance of 36 allows a rounding of one point.
    ValeurImprimante(false, false, page);
    // Qt lays PDF pages and margins out in whole points (0.35 mm).
    EXPECT_NEAR(page.X, 21000, 36);
    EXPECT_NEAR(page.Y, 29700, 36);
    EXPECT_NEAR(page.mG, 500, 36);
    EXPECT_NEAR(page.mH, 500, 36);
    EXPECT_EQ(page.mG, page.mD);
    EXPECT_EQ(page.Orient, poPortrait);
    ValeurImprimante(true, true, page);
    EXPECT_GT(page.X, page.Y);
    EXPECT_EQ(page.mG % 100, 0);
    std::string nom;
    GetNomImprimante(nom);
    EXPECT_EQ(nom, "PDF");

    ParamImpCAO = TParamImpCAO{};
    ParamImpCAO.Zoom = 1;
    ParamImpCAO.MethodeV = 3;
    Printer().BeginDoc();
    AffecterCouleurImp(clBlue);
    Printer().Canvas().Pen.Width = Conversion_100mm_Imp(true, 50);
    ImprimerTrait(TPoint(0, 0), TPoint(10000, 10000));
    TArc a;
    a.Pos = TPoint(5000, 3000);
    a.Rayon = 2000;
    a.Fin = 270;
    a.Style = asPle;
    ImprimerArc(a);
    TChamp champ;
    champ.Text = "Vertical";
    champ.Pos = TPoint(1000, 9000);
    champ.Police.Haut = 500;
    champ.Police.Angle = 90;
    champ.Police.Color = clRed;
    ImprimerChamp(champ);
    Printer().EndDoc();
    DefinirImprimante(nullptr);

    // Skipping ends the test here, but the measures and the printing above have already been
    // exercised.
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished(30000);
    const QString sortie = QString::fromUtf8(info.readAllStandardOutput());
    // The newline after the 1 keeps a count such as 10 from matching.
    EXPECT_TRUE(sortie.contains(QRegularExpression("Pages:\\s+1\\n"))) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains("(A4)")) << sortie.toStdString();
    QProcess ppm;
    ppm.start("pdftoppm", {"-r", "50", "-png", "-singlefile", pdf, Sortie() + "/impression"});
    ppm.waitForFinished(60000);
}

TEST(ImprimantePdf, ItsWarningsGoThroughTheProgramsMessageBox)
{
    // Must exist before the warning is raised, since it collects the message that the last checks
    // read.
    essai::BoiteEnregistree boite;
    TImprimanteQt imprimante(Sortie() + "/rien.pdf", QPageSize(QPageSize::A4), QMarginsF());
    imprimante.Avertir(nullptr, "Aucune imprimante connectée");
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte, "Aucune imprimante connectée");
    EXPECT_EQ(boite.messages[0].icone, IconeMessage::Avertissement);
}
