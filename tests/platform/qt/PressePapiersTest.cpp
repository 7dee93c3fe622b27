#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMimeData>
#include <QPainter>
#include <QSvgRenderer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/Erreurs.h"
#include "platform/FixtureCanvas.h"
#include "platform/qt/CanvasQt.h"
#include "platform/qt/DessinEnNombre.h"
#include "platform/qt/OutilsImage.h"
#include "platform/qt/PressePapiers.h"

using namespace platform;

namespace {

// The fixture: 800 x 600 units at 10 units per millimetre, 80 x 60 mm.
TDessinExporte Fixture()
{
    TDessinExporte d;
    d.Largeur100mm = 8000;
    d.Hauteur100mm = 6000;
    d.UnitesParMm = 10.0;
    d.Dessiner = [](TCanvas& c) { fixture::DessinerFixture(c, false); };
    return d;
}

int32_t Lire32(const QByteArray& b, int pos)
{
    int32_t v;
    std::memcpy(&v, b.constData() + pos, 4);
    return v;
}

// The fill of the first brush sample (solid dark red, 20..100 x 100..160 units).
bool RougeAu(const QImage& im, double pixelsParUnite)
{
    const QColor c = im.pixelColor(static_cast<int>(60 * pixelsParUnite), static_cast<int>(130 * pixelsParUnite));
    return c.red() > 150 && c.green() < 60 && c.blue() < 60;
}

} // namespace

TEST(PressePapiers, LeDessinEstOffertEnEmfSvgEtPng)
{
    QGuiApplication::clipboard()->clear();
    CopierDessinPressePapiers(Fixture());
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(mime, nullptr);
    for (const char* f : {"image/emf", "image/x-emf", "image/svg+xml", "image/png"})
        EXPECT_TRUE(mime->hasFormat(QString::fromLatin1(f))) << f;

    // The enhanced metafile, framed in hundredths of a millimetre.
    const QByteArray emf = mime->data(QStringLiteral("image/emf"));
    ASSERT_GT(emf.size(), 88);
    EXPECT_EQ(emf, mime->data(QStringLiteral("image/x-emf")));
    EXPECT_EQ(Lire32(emf, 0), 1);
    EXPECT_EQ(emf.mid(40, 4), QByteArray(" EMF"));
    EXPECT_EQ(Lire32(emf, 32), 8000);
    EXPECT_EQ(Lire32(emf, 36), 6000);
    EXPECT_EQ(Lire32(emf, 48), emf.size());

    // The SVG keeps the size in millimetres and draws the same picture.
    const QByteArray svg = mime->data(QStringLiteral("image/svg+xml"));
    EXPECT_TRUE(svg.contains("width=\"80mm\"")) << svg.left(400).toStdString();
    EXPECT_TRUE(svg.contains("height=\"60mm\""));
    EXPECT_TRUE(svg.contains("Gauche"));
    {
        QFile f(outils::DossierSortie() + "/presse_papiers.svg");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(svg);
    }
    // Qt's reader knows no fill patterns and says so for every hatch.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.svg.warning=false"));
    QSvgRenderer rendu(svg);
    ASSERT_TRUE(rendu.isValid());
    QImage imageSvg(800, 600, QImage::Format_RGB32);
    imageSvg.fill(Qt::white);
    {
        // The reader smooths its lines: half a pixel across puts the thin ones
        // on whole pixels, where the screen draws them.
        QPainter p(&imageSvg);
        p.translate(0.5, 0.5);
        rendu.render(&p, QRectF(0, 0, 800, 600));
    }
    imageSvg.save(outils::DossierSortie() + "/presse_papiers_svg.png");
    EXPECT_TRUE(RougeAu(imageSvg, 1.0));
    auto ecran = TCanvasQt::SurNouvelleImage(800, 600);
    fixture::DessinerFixture(*ecran, false);
    // Lines, shapes, arcs and texts match the screen but for the reader's
    // smoothing; hatches (which the reader cannot show) and the clipped shape
    // (the export has no clipping) are left out of the comparison.
    for (const QRect zone : {QRect(0, 0, 800, 95), QRect(0, 170, 360, 290)})
        EXPECT_LT(outils::PartDifferenteVoisinage(ecran->ImageQt()->copy(zone), imageSvg.copy(zone), 2), 0.04)
            << zone.y();

    // The picture: 150 dots per inch, which it says, so it is pasted at 80 x 60 mm.
    QImage png;
    ASSERT_TRUE(png.loadFromData(mime->data(QStringLiteral("image/png")), "PNG"));
    EXPECT_EQ(png.size(), QSize(472, 354));
    EXPECT_NEAR(png.dotsPerMeterX(), 5906, 1);
    EXPECT_TRUE(RougeAu(png, 472.0 / 800.0));
    EXPECT_TRUE(mime->hasImage());
}

TEST(PressePapiers, LesFormesSontCellesDesExportsEtLePngVientALaDemande)
{
    const TDessinExporte d = Fixture();
    const std::unique_ptr<QMimeData> mime = MimeDessin(d);
    EXPECT_EQ(mime->formats(), QStringList({"image/emf", "image/x-emf", "image/svg+xml", "image/png",
                                            "application/x-qt-image"}));
    EXPECT_EQ(mime->data(QStringLiteral("image/emf")), DessinEnEmf(d));
    EXPECT_EQ(mime->data(QStringLiteral("image/svg+xml")), DessinEnSvg(d));
    const QByteArray png = mime->data(QStringLiteral("image/png"));
    EXPECT_EQ(png, mime->data(QStringLiteral("image/png")));
    const QImage attendue = DessinEnImage(d);
    EXPECT_EQ(QImage::fromData(png, "PNG").convertToFormat(attendue.format()), attendue);
    EXPECT_EQ(qvariant_cast<QImage>(mime->imageData()), attendue);

    // A metafile past the bound: no SVG, the other forms as they are.
    const std::unique_ptr<QMimeData> lourd = MimeDessin(d, DessinEnEmf(d).size() - 1);
    EXPECT_EQ(lourd->formats(), QStringList({"image/emf", "image/x-emf", "image/png", "application/x-qt-image"}));
    EXPECT_FALSE(lourd->hasFormat(QStringLiteral("image/svg+xml")));
    EXPECT_EQ(lourd->data(QStringLiteral("image/emf")), DessinEnEmf(d));
    EXPECT_EQ(lourd->data(QStringLiteral("image/png")), png);
}

TEST(PressePapiers, UnGrandDessinDonneUneImageBornee)
{
    TDessinExporte d = Fixture();
    d.Largeur100mm = 200000; // two metres
    const QImage im = DessinEnImage(d, 10.0, 1000);
    EXPECT_EQ(im.width(), 1000);
    EXPECT_EQ(im.height(), 30);
}

TEST(PressePapiers, UnDessinQuiEchoueLaisseLePressePapiers)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("avant"));
    TDessinExporte d = Fixture();
    d.Dessiner = [](TCanvas&) { throw ERangeError("échec"); };
    EXPECT_THROW(CopierDessinPressePapiers(d), ERangeError);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("avant"));

    d = Fixture();
    d.Largeur100mm = 0;
    EXPECT_THROW(CopierDessinPressePapiers(d), ERangeError);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("avant"));
}

TEST(PressePapiers, FichiersEmfEtWmf)
{
    const std::filesystem::path dossier = outils::DossierSortie().toStdString();
    const std::string emf = (dossier / "presse_papiers.emf").string();
    const std::string wmf = (dossier / "presse_papiers.wmf").string();
    std::filesystem::remove(emf);
    std::filesystem::remove(wmf);
    EnregistrerDessinEmf(emf, Fixture());
    EnregistrerDessinWmf(wmf, Fixture());
    QFile fe(QString::fromStdString(emf)), fw(QString::fromStdString(wmf));
    ASSERT_TRUE(fe.open(QIODevice::ReadOnly));
    ASSERT_TRUE(fw.open(QIODevice::ReadOnly));
    EXPECT_EQ(fe.readAll(), DessinEnEmf(Fixture()));
    const QByteArray w = fw.readAll();
    EXPECT_EQ(static_cast<uint32_t>(Lire32(w, 0)), 0x9AC6CDD7u); // placeable header

    // Too large for the old format's 16-bit coordinates: an error, and no file.
    const std::string grand = (dossier / "trop_grand.wmf").string();
    std::filesystem::remove(grand);
    TDessinExporte d = Fixture();
    d.Largeur100mm = 500000;
    d.Dessiner = [](TCanvas& c) {
        c.MoveTo(0, 0);
        c.LineTo(50000, 10);
    };
    EXPECT_THROW(EnregistrerDessinWmf(grand, d), ERangeError);
    EXPECT_FALSE(std::filesystem::exists(grand));
}

namespace {

// A heavy drawing's shapes in millimetres, drawn at any number of units per
// millimetre: wide tracks every way, circles, filled zones of a few
// vertices and pads with rounded corners, over a 200 x 150 mm frame.
void DessinerLourd(TCanvas& c, double pas)
{
    auto u = [pas](double mm) { return static_cast<int32_t>(std::lround(mm * pas)); };
    uint32_t graine = 12345;
    auto hasard = [&graine](int n) {
        graine = graine * 1103515245u + 12345u;
        return static_cast<int>((graine >> 8) % static_cast<uint32_t>(n));
    };
    for (int i = 0; i < 600; ++i) {
        const TColor couleur = static_cast<TColor>(0x010305 * (1 + hasard(60)));
        const double x = hasard(2000) / 10.0, y = hasard(1500) / 10.0;
        switch (i % 4) {
        case 0:
            c.Pen = TPen{couleur, std::max(2, u(0.3 + hasard(20) / 10.0)), psSolid, pmCopy};
            c.MoveTo(u(x), u(y));
            c.LineTo(u(x + hasard(600) / 10.0 - 30), u(y + hasard(600) / 10.0 - 30));
            break;
        case 1: {
            const double r = 2 + hasard(100) / 10.0;
            c.Pen = TPen{couleur, std::max(2, u(0.5)), psSolid, pmCopy};
            c.Brush = TBrush{clWhite, bsClear};
            c.Ellipse(u(x - r), u(y - r), u(x + r), u(y + r));
            break;
        }
        case 2: {
            c.Pen = TPen{couleur, 1, psClear, pmCopy};
            c.Brush = TBrush{couleur, bsSolid};
            c.Polygon({{u(x), u(y)},
                       {u(x + 5 + hasard(200) / 10.0), u(y + hasard(50) / 10.0)},
                       {u(x + hasard(200) / 10.0), u(y + 5 + hasard(200) / 10.0)},
                       {u(x - hasard(50) / 10.0), u(y + hasard(100) / 10.0)}});
            break;
        }
        default:
            c.Pen = TPen{couleur, 1, psClear, pmCopy};
            c.Brush = TBrush{couleur, bsSolid};
            c.RoundRect(u(x), u(y), u(x + 8 + hasard(80) / 10.0), u(y + 8 + hasard(80) / 10.0), u(4), u(4));
        }
    }
}

TDessinExporte Lourd(size_t formes)
{
    TDessinExporte d;
    d.Largeur100mm = 20000;
    d.Hauteur100mm = 15000;
    d.UnitesParMm = 10.0;
    d.Dessiner = [](TCanvas& c) { DessinerLourd(c, 10.0); };
    d.DessinerAuPas = [](TCanvas& c, double pas) { DessinerLourd(c, pas); };
    d.Formes = formes;
    return d;
}

} // namespace

// Past the count of shapes the picture is drawn in its own pixels by the
// canvas's number mode: the painter's shapes, colours and places to an edge
// pixel, at the resolution and size the painter's picture has. Below it, or
// without a routine that takes the resolution, the painter draws it.
TEST(PressePapiers, LImageDUnDessinLourdEstCelleDuPeintreAUnPixelDeBordPres)
{
    const QImage peintre = DessinEnImage(Lourd(0));
    long dessines = 0;
    for (int y = 0; y < peintre.height(); ++y)
        for (int x = 0; x < peintre.width(); ++x)
            dessines += peintre.pixel(x, y) != qRgb(255, 255, 255);
    ASSERT_GT(dessines, peintre.width() * peintre.height() / 4);

    const QImage enNombre = DessinEnImage(Lourd(FormesDessinEnNombre));
    ASSERT_EQ(enNombre.size(), peintre.size());
    EXPECT_EQ(enNombre.dotsPerMeterX(), peintre.dotsPerMeterX());
    EXPECT_NE(outils::Empreinte(enNombre), outils::Empreinte(peintre)); // drawn otherwise, edges apart
    EXPECT_LT(outils::PartDifferenteVoisinage(enNombre, peintre, 1, 0), 0.002);

    // The resolution given to the routine is the picture's, lowered to fit
    // the largest side.
    TDessinExporte d = Lourd(FormesDessinEnNombre);
    double recu = 0;
    d.DessinerAuPas = [&recu](TCanvas& c, double pas) {
        recu = pas;
        DessinerLourd(c, pas);
    };
    const QImage petite = DessinEnImage(d, 150.0 / 25.4, 500);
    EXPECT_EQ(petite.width(), 500);
    EXPECT_NEAR(recu, 500 / 200.0, 1e-9);

    struct Cas {
        size_t formes;
        bool auPas;
    };
    for (const Cas& cas : {Cas{FormesDessinEnNombre - 1, true}, Cas{FormesDessinEnNombre * 10, false}}) {
        TDessinExporte e = Lourd(cas.formes);
        if (!cas.auPas)
            e.DessinerAuPas = nullptr;
        EXPECT_EQ(outils::Empreinte(DessinEnImage(e)), outils::Empreinte(peintre)) << cas.formes;
    }
}
