#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/CanvasEmf.h"
#include "platform/CanvasWmf.h"
#include "platform/Erreurs.h"
#include "platform/FixtureCanvas.h"
#include "platform/qt/CanvasQt.h"
#include "platform/qt/OutilsImage.h"

using namespace platform;

namespace {

// The fixture is 800 x 600 units; at 10 units per millimetre that is 80 x 60 mm.
constexpr int32_t Largeur = 8000, Hauteur = 6000;
constexpr double Pas = 10.0;

QString EcrireFixture(const QString& extension)
{
    InstallerFabriqueBitmapQt();
    const QString chemin = outils::DossierSortie() + "/fixture." + extension;
    if (extension == "emf") {
        TCanvasEmf c(Largeur, Hauteur, Pas);
        fixture::DessinerFixture(c, false);
        c.Enregistrer(chemin.toStdString());
    } else {
        TCanvasWmf c(Largeur, Hauteur, Pas);
        fixture::DessinerFixture(c, false);
        c.Enregistrer(chemin.toStdString());
    }
    return chemin;
}

// Runs an outside converter; returns its exit code (-1 when it is not installed).
int Lancer(const QString& programme, const QStringList& args, QString* sortie = nullptr)
{
    if (QStandardPaths::findExecutable(programme).isEmpty())
        return -1;
    QProcess p;
    p.start(programme, args);
    p.waitForFinished(60000);
    if (sortie)
        *sortie = QString::fromUtf8(p.readAllStandardOutput());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
}

int32_t Lire32(const QByteArray& b, int pos)
{
    int32_t v;
    std::memcpy(&v, b.constData() + pos, 4);
    return v;
}

} // namespace

TEST(Metafichier, EmfFrameIsInHundredthsOfAMillimetre)
{
    InstallerFabriqueBitmapQt();
    TCanvasEmf c(2540, 2540, Pas);
    c.Pen = {clBlack, 1, psSolid, pmCopy};
    c.Brush = {clWhite, bsClear};
    c.Rectangle(0, 0, 254, 254);
    const std::string o = c.Octets();
    const QByteArray b(o.data(), static_cast<qsizetype>(o.size()));
    ASSERT_GT(b.size(), 88);
    EXPECT_EQ(Lire32(b, 0), 1);            // EMR_HEADER
    EXPECT_EQ(b.mid(40, 4), QByteArray(" EMF"));
    EXPECT_EQ(Lire32(b, 24), 0);           // rclFrame, 1/100 mm
    EXPECT_EQ(Lire32(b, 32), 2540);
    EXPECT_EQ(Lire32(b, 36), 2540);
    EXPECT_EQ(Lire32(b, 48), b.size());    // nBytes
}

TEST(Metafichier, EmfHoldsItsPicturesInPlace)
{
    TCanvasEmf c(2540, 2540, Pas);
    c.Pen = {clBlack, 1, psSolid, pmCopy};
    c.MoveTo(0, 0);
    c.LineTo(10, 10);
    c.StretchDraw({10, 10, 110, 60}, fixture::Damier());
    c.MoveTo(0, 0);
    c.LineTo(20, 10);
    const std::string o = c.Octets();
    const QByteArray b(o.data(), static_cast<qsizetype>(o.size()));
    ASSERT_EQ(Lire32(b, 48), b.size());
    std::vector<int32_t> types;
    int records = 0;
    for (int pos = 0; pos + 8 <= b.size();) {
        const int32_t type = Lire32(b, pos), taille = Lire32(b, pos + 4);
        ASSERT_GE(taille, 8);
        ++records;
        if (type == 27 || type == 54 || type == 81) // MOVETOEX, LINETO, STRETCHDIBITS
            types.push_back(type);
        if (type == 81) {
            EXPECT_EQ(Lire32(b, pos + 24), 10);  // xDest
            EXPECT_EQ(Lire32(b, pos + 40), 4);   // cxSrc
            EXPECT_EQ(Lire32(b, pos + 72), 100); // cxDest
            EXPECT_EQ(taille, 80 + 40 + 4 * 12); // 4 x 4 pixels of 3 bytes, rows already 4-aligned
        }
        pos += taille;
    }
    EXPECT_EQ(types, (std::vector<int32_t>{27, 54, 81, 27, 54}));
    EXPECT_EQ(Lire32(b, 52), records); // nRecords
}

// Both formats embed a picture as the same packed bitmap: the info header,
// then the rows from the bottom up in blue, green, red order, each padded to
// four bytes (three pixels of three bytes take twelve).
TEST(Metafichier, BothFormatsEmbedTheSameBottomUpBitmap)
{
    TImage image(3, 2);
    const uint32_t pixels[] = {0xFF102030, 0xFF405060, 0xFF708090, 0xFFA0B0C0, 0xFFD0E0F0, 0xFF010203};
    for (int i = 0; i < 6; ++i)
        image.SetPixel(i % 3, i / 3, pixels[i]);
    const std::string dib = Dib24(image);
    ASSERT_EQ(dib.size(), 40u + 2 * 12);
    const QByteArray b(dib.data(), static_cast<qsizetype>(dib.size()));
    EXPECT_EQ(Lire32(b, 0), 40);             // header size
    EXPECT_EQ(Lire32(b, 4), 3);              // width
    EXPECT_EQ(Lire32(b, 8), 2);              // height, positive: bottom-up
    EXPECT_EQ(Lire32(b, 12), 1 | (24 << 16)); // planes, bits per pixel
    EXPECT_EQ(Lire32(b, 16), 0);             // BI_RGB
    EXPECT_EQ(Lire32(b, 20), 24);            // size of the rows
    const std::string lignes("\xC0\xB0\xA0\xF0\xE0\xD0\x03\x02\x01\0\0\0"
                             "\x30\x20\x10\x60\x50\x40\x90\x80\x70\0\0\0",
                             24);
    EXPECT_EQ(dib.substr(40), lignes);

    TCanvasEmf emf(2540, 2540, Pas);
    emf.StretchDraw({10, 10, 40, 30}, image);
    EXPECT_NE(emf.Octets().find(dib), std::string::npos);
    TCanvasWmf wmf(2540, 2540, Pas);
    wmf.StretchDraw({10, 10, 40, 30}, image);
    EXPECT_NE(wmf.Octets().find(dib), std::string::npos);
}

TEST(Metafichier, EmfRefusesDrawingOnceClosed)
{
    TCanvasEmf c(2540, 2540, Pas);
    c.MoveTo(0, 0);
    c.LineTo(10, 10);
    const std::string fichier = c.Octets();
    EXPECT_THROW(c.LineTo(20, 20), EFileError);
    EXPECT_THROW(c.TextOut(0, 0, "x"), EFileError);
    EXPECT_EQ(c.Octets(), fichier);
}

TEST(Metafichier, FixtureAcceptedByEmf2svg)
{
    const QString emf = EcrireFixture("emf");
    const QString svg = outils::DossierSortie() + "/fixture_emf.svg";
    const int code = Lancer("emf2svg-conv", {"-i", emf, "-o", svg});
    if (code == -1)
        GTEST_SKIP() << "emf2svg-conv is not installed";
    ASSERT_EQ(code, 0);
    QFile f(svg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray s = f.readAll();
    EXPECT_TRUE(s.contains("<svg"));
    EXPECT_TRUE(s.contains("Gauche"));
    EXPECT_TRUE(s.contains("<path") || s.contains("<polygon") || s.contains("<rect"));
}

TEST(Metafichier, FixtureAcceptedByWmf2svg)
{
    const QString wmf = EcrireFixture("wmf");
    const QString svg = outils::DossierSortie() + "/fixture_wmf.svg";
    const int code = Lancer("wmf2svg", {"-o", svg, wmf});
    if (code == -1)
        GTEST_SKIP() << "wmf2svg is not installed";
    ASSERT_EQ(code, 0);
    QFile f(svg);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray s = f.readAll();
    EXPECT_TRUE(s.contains("<svg"));
    // 80 x 60 mm: the converter gives the size in points or pixels of the same ratio.
    EXPECT_TRUE(s.contains("Gauche"));
}
