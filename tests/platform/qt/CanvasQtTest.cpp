#include <QImage>
#include <QPainter>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "platform/FixtureCanvas.h"
#include "platform/qt/CanvasQt.h"
#include "platform/qt/OutilsImage.h"
#include "../../support/CoutLineaire.h"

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

// Small shapes of a group are stamped into its mask: apart, they invert the
// same pixels as when each is inverted alone; overlapping, the shared pixels
// are inverted once; and the group drawn again gives the picture back.
TEST(CanvasQt, InvertedGroupStampsItsSmallShapes)
{
    auto formes = [](TCanvas& c, bool chevauchement) {
        c.Pen = {clRed, 1, psSolid, pmNot};
        c.Brush = {clBlue, bsSolid};
        for (int i = 0; i < 12; ++i) {
            const int x = 20 + 60 * (i % 6), y = 40 + 90 * (i / 6);
            c.Ellipse(x, y, x + 17 + i, y + 15);
            c.RoundRect(x, y + 30, x + 30, y + 50, 8, 8);
            c.Rectangle(x + 5, y + 60, x + 25 + i, y + 75);
        }
        c.Pen.Width = 3;
        c.MoveTo(20, 250);
        c.LineTo(50, 270);
        if (chevauchement) {
            c.Ellipse(400, 250, 440, 290);
            c.Ellipse(420, 250, 460, 290);
        }
    };
    const QImage origine = RendreFixture();
    QImage seul = origine, groupe = origine;
    {
        TCanvasQt c(&seul);
        formes(c, false);
    }
    TCanvasQt c(&groupe);
    c.DebutGroupeInverse();
    formes(c, false);
    c.FinGroupeInverse();
    EXPECT_EQ(outils::Empreinte(seul), outils::Empreinte(groupe));
    c.DebutGroupeInverse();
    formes(c, false);
    c.FinGroupeInverse();
    EXPECT_EQ(outils::Empreinte(groupe), outils::Empreinte(origine));

    c.DebutGroupeInverse();
    formes(c, true);
    c.FinGroupeInverse();
    EXPECT_EQ(groupe.pixel(430, 270) & 0xFFFFFFu, ~origine.pixel(430, 270) & 0xFFFFFFu);
    c.DebutGroupeInverse();
    formes(c, true);
    c.FinGroupeInverse();
    EXPECT_EQ(outils::Empreinte(groupe), outils::Empreinte(origine));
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

namespace {

// Pads and pad numbers, many times over at alternating colours: the canvas
// keeps fonts, pens, shaped texts and stamps of small shapes between calls.
void DessinerPastilles(TCanvas& c, int decalage = 0)
{
    for (int i = 0; i < 60; ++i) {
        const int x = 20 + (i % 10) * 37 + decalage, y = 20 + (i / 10) * 41 + decalage;
        const int d = 6 + i % 23;
        c.Pen.Mode = pmCopy;
        c.Pen.Width = 1 + i % 3;
        c.Pen.Style = i % 7 == 0 ? psClear : psSolid;
        c.Pen.Color = i % 2 ? 0x0000FF : 0x00A000;
        c.Brush.Color = i % 3 ? 0xFF0000 : 0x808080;
        c.Brush.Style = i % 5 == 0 ? bsClear : bsSolid;
        if (i % 4 == 0)
            c.Ellipse(x - d, y - d / 2, x + d, y + d / 2);
        else
            c.RoundRect(x - d, y - d, x + d, y + d, d, d);
        static const char* const noms[] = {"arial", "varnosti cao", "MS Sans Serif"};
        static const uint8_t styles[] = {0, fsBold, fsBold | fsItalic | fsUnderline, fsStrikeOut};
        // A track of round-ended segments and a square pad.
        c.Pen.Style = psSolid;
        c.Pen.Width = 1 + i % 5;
        c.MoveTo(x - 15, y + 17);
        c.LineTo(x - 15 + (i % 9) * 3 - 12, y + 17 - (i % 5) * 4);
        c.LineTo(x + 10, y + 19);
        c.Brush.Style = bsSolid;
        c.Rectangle(x + 8, y - 18, x + 8 + i % 7, y - 18 + i % 11);
        c.Font.Name = noms[i % 3];
        c.Font.Style = styles[i % 4];
        c.Font.Height = i % 3 ? 7 + i % 23 : -(6 + i % 17);
        c.Font.Color = i % 2 ? 0x00FFFF : 0x000000;
        c.Brush.Style = i % 6 == 0 ? bsSolid : bsClear;
        c.TextAlign = (i % 3 == 0 ? AlignCentre : AlignGauche) | (i % 2 ? AlignHaut : AlignLigneBase);
        c.TextOut(x, y, std::to_string(i % 8 + 1));
    }
}

} // namespace

TEST(CanvasQt, RepeatedShapesAndTextsGiveTheSamePixelsAsAPainterLentByTheCaller)
{
    // A lent painter is drawn on call by call; our own uses the kept stamps
    // and shaped texts. Both must give the very same pixels.
    // Shifted, the first row and column straddle the left and top edges.
    for (int decalage : {0, -21, -34}) {
        const auto propre = TCanvasQt::SurNouvelleImage(400, 280);
        DessinerPastilles(*propre, decalage);
        DessinerPastilles(*propre, decalage); // the second pass comes from what was kept

        QImage image(400, 280, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            TCanvasQt prete(&p);
            DessinerPastilles(prete, decalage);
            DessinerPastilles(prete, decalage);
        }
        EXPECT_EQ(outils::PartDifferente(*propre->ImageQt(), image, 0), 0.0) << decalage;
    }
}

// Small shapes and short round-ended lines straddling the left and top
// edges: the painter rounds the points of an outline toward zero, so there a
// shifted stamp would not give the shape's own pixels (a rectangle lost its
// corner pixel).
TEST(CanvasQt, ShapesAcrossTheTopLeftEdgesAreThoseOfTheLentPainter)
{
    auto dessiner = [](TCanvas& c) {
        c.Pen = TPen{0x2040A0, 1, psSolid, pmCopy};
        c.Brush = TBrush{0x40C0F0, bsSolid};
        int k = 0;
        for (int l = -30; l < 0; ++l)
            for (int t = -30; t < 0; t += 7, ++k) {
                const int w = 3 + k % 40, h = 3 + (k * 7) % 40;
                const int x = l + (k % 3) * 300, y = t + (k % 3 == 0 ? 40 + (k / 3 % 6) * 45 : 0);
                c.Pen.Width = 1 + k % 3;
                switch (k % 5) {
                case 4: c.Rectangle(x, y, x + w, y + h); break;
                case 0: c.RoundRect(x, y, x + w, y + h, w / 2, h / 2); break;
                case 1: c.RoundRect(x, y, x + w, y + h, w / 5 * 2, h / 5 * 2); break;
                case 2: c.Ellipse(x, y, x + w, y + h); break;
                default: c.MoveTo(x, y); c.LineTo(x + w / 2, y + h / 3); break;
                }
            }
    };
    const auto propre = TCanvasQt::SurNouvelleImage(900, 320);
    dessiner(*propre);
    dessiner(*propre);
    QImage image(900, 320, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        TCanvasQt prete(&p);
        dessiner(prete);
        dessiner(prete);
    }
    EXPECT_EQ(outils::PartDifferente(*propre->ImageQt(), image, 0), 0.0);
}

// Texts' backgrounds: boxes of the brush's colour outlined by a pen of one
// pixel (or none wide) of that colour, small, wider than the picture,
// straddling its edges and under a clip, out of number.
TEST(CanvasQt, BoxesOutlinedInTheirOwnColourAreThoseOfTheLentPainter)
{
    auto dessiner = [](TCanvas& c) {
        uint32_t e = 11;
        auto tirer = [&e](int n) {
            e = e * 1103515245u + 12345u;
            return static_cast<int>((e >> 8) % static_cast<uint32_t>(n));
        };
        for (int i = 0; i < 600; ++i) {
            if (i == 300)
                c.SetClipRect({37, 21, 260, 170});
            const TColor couleur = i % 3 ? 0x30A0C0 : 0x102080;
            c.Pen = TPen{couleur, i % 4 == 0 ? 0 : 1, psSolid, pmCopy};
            c.Brush = TBrush{couleur, bsSolid};
            const int etendue = i % 5 == 0 ? 3000 : i % 5 == 1 ? 300 : 40;
            const int l = tirer(400) - 50, t = tirer(300) - 50;
            c.Rectangle(l, t, l + 1 + tirer(etendue), t + 1 + tirer(etendue));
        }
    };
    const auto propre = TCanvasQt::SurNouvelleImage(340, 240);
    dessiner(*propre);
    QImage image(340, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        TCanvasQt prete(&p);
        dessiner(prete);
    }
    EXPECT_EQ(outils::PartDifferente(*propre->ImageQt(), image, 0), 0.0);
    // Small ones across the top left edges, each alone: past the left edge
    // the painter leaves out a corner.
    for (int l = -5; l <= 1; ++l)
        for (int t = -5; t <= 1; ++t)
            for (int w = 1; w <= 7; ++w)
                for (int h = 1; h <= 7; ++h) {
                    auto boite = [&](TCanvas& c) {
                        c.Pen = TPen{0x102080, 1, psSolid, pmCopy};
                        c.Brush = TBrush{0x102080, bsSolid};
                        c.Rectangle(l, t, l + w, t + h);
                    };
                    const auto seule = TCanvasQt::SurNouvelleImage(12, 12);
                    boite(*seule);
                    QImage attendue(12, 12, QImage::Format_RGB32);
                    attendue.fill(Qt::white);
                    {
                        QPainter p(&attendue);
                        TCanvasQt prete(&p);
                        boite(prete);
                    }
                    ASSERT_EQ(outils::PartDifferente(*seule->ImageQt(), attendue, 0), 0.0) << l << " " << t << " " << w << " " << h;
                }
}

namespace {

// One-pixel lines of every slope and length, many far outside the picture,
// some of a single point, some under a clip rectangle.
void DessinerLignesFines(TCanvas& c, bool decouper)
{
    uint32_t e = 5;
    auto tirer = [&e](int n) {
        e = e * 1103515245u + 12345u;
        return static_cast<int>((e >> 8) % static_cast<uint32_t>(n));
    };
    if (decouper)
        c.SetClipRect({37, 21, 260, 170});
    c.Pen = TPen{0x3060C0, 1, psSolid, pmCopy};
    for (int i = 0; i < 3000; ++i) {
        const int etendue = i % 4 == 0 ? 200000 : i % 4 == 1 ? 2000 : i % 4 == 2 ? 400 : 30;
        auto coord = [&](int centre) { return tirer(etendue) - etendue / 2 + centre; };
        const int x = coord(150), y = coord(100);
        c.MoveTo(x, y);
        if (i % 97 == 0)
            c.LineTo(x, y);
        else
            c.LineTo(coord(150), coord(100));
        c.Pen.Color = i % 2 ? 0x3060C0 : 0x10A010;
    }
}

} // namespace

TEST(CanvasQt, OnePixelLinesWrittenDirectlyAreThoseOfTheLentPainter)
{
    for (bool decouper : {false, true}) {
        const auto propre = TCanvasQt::SurNouvelleImage(300, 200);
        DessinerLignesFines(*propre, decouper);
        QImage image(300, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            TCanvasQt prete(&p);
            DessinerLignesFines(prete, decouper);
        }
        EXPECT_EQ(outils::PartDifferente(*propre->ImageQt(), image, 0), 0.0) << decouper;
    }
}

// A lone inverted one-pixel line (no group) inverts exactly the pixels its own
// mask would, the mask drawn by the painter on the line's box and combined
// with the picture: every slope and length, far outside, a single point, under
// a clip; lines that cross invert their shared pixels twice.
TEST(CanvasQt, LoneInvertedThinLinesInvertThePixelsOfTheirMask)
{
    for (bool decouper : {false, true}) {
        const QRect clip(37, 21, 224, 150);
        const auto propre = TCanvasQt::SurNouvelleImage(300, 200, 0x3080C0);
        QImage attendu = propre->ImageQt()->copy();
        uint32_t e = 11;
        auto tirer = [&e](int n) {
            e = e * 1103515245u + 12345u;
            return static_cast<int>((e >> 8) % static_cast<uint32_t>(n));
        };
        if (decouper)
            propre->SetClipRect({clip.left(), clip.top(), clip.right() + 1, clip.bottom() + 1});
        propre->Pen = TPen{0x2040A0, 1, psSolid, pmNot};
        for (int i = 0; i < 2000; ++i) {
            const int etendue = i % 4 == 0 ? 200000 : i % 4 == 1 ? 2000 : i % 4 == 2 ? 400 : 30;
            auto coord = [&](int centre) { return tirer(etendue) - etendue / 2 + centre; };
            const QPoint a(coord(150), coord(100));
            const QPoint b = i % 97 == 0 ? a : QPoint(coord(150), coord(100));
            propre->MoveTo(a.x(), a.y());
            propre->LineTo(b.x(), b.y());

            const QRect zone = QRect(a, b).normalized().adjusted(-3, -3, 3, 3).intersected(attendu.rect());
            if (zone.isEmpty())
                continue;
            QImage masque(zone.size(), QImage::Format_ARGB32_Premultiplied);
            masque.fill(Qt::transparent);
            {
                QPainter p(&masque);
                p.setRenderHint(QPainter::Antialiasing, false);
                p.translate(-zone.topLeft());
                QPen pen(Qt::red);
                pen.setWidth(1);
                pen.setCapStyle(Qt::FlatCap);
                pen.setJoinStyle(Qt::MiterJoin);
                p.setPen(pen);
                p.drawLine(a, b);
            }
            const QRect combine = decouper ? zone.intersected(clip) : zone;
            for (int y = combine.top(); y <= combine.bottom(); ++y)
                for (int x = combine.left(); x <= combine.right(); ++x)
                    if (qAlpha(masque.pixel(x - zone.left(), y - zone.top())) != 0)
                        attendu.setPixel(x, y, ~attendu.pixel(x, y) | 0xFF000000u);
        }
        EXPECT_EQ(outils::PartDifferente(*propre->ImageQt(), attendu, 0), 0.0) << decouper;
        EXPECT_NE(outils::Empreinte(*propre->ImageQt()), outils::Empreinte(*TCanvasQt::SurNouvelleImage(300, 200, 0x3080C0)->ImageQt()));
    }
}

namespace {

// Wide shapes and texts that lie just outside the picture or straddle its
// edges (a miter spike reaching in, half a wide pen inside), and some far
// away; every coordinate moved by (d, d).
void DessinerAuxBords(TCanvas& c, int d, int w, int h)
{
    c.Brush = TBrush{0x40C0F0, bsSolid};
    c.Pen = TPen{0x2040A0, 12, psSolid, pmCopy};
    // A sharp corner above the top edge: only its miter reaches in.
    c.Polyline({{d + 40, d - 30}, {d + 60, d - 4}, {d + 80, d - 30}});
    c.Pen.Width = 9;
    c.MoveTo(d - 50, d - 4);
    c.LineTo(d + w + 50, d - 4);
    c.Pen = TPen{0xA02020, 5, psSolid, pmCopy};
    c.Rectangle(d + w + 1, d + 20, d + w + 40, d + 60);
    c.Ellipse(d + 30, d + h - 3, d + 90, d + h + 40);
    c.Arc(d - 40, d + 80, d + 2, d + 120, d + 2, d + 80, d - 40, d + 120);
    c.MoveTo(d - 5000, d - 5000);
    c.LineTo(d - 3000, d + 9000);
    c.Rectangle(d + 3 * w, d + 3 * h, d + 4 * w, d + 4 * h);
    c.Font.Height = 24;
    c.Font.Color = 0x008000;
    c.Brush.Style = bsClear;
    c.TextAlign = AlignBas;
    c.TextOut(d + 100, d + 3, "Bord haut");
    c.TextAlign = 0;
    c.TextOut(d - 30, d + 140, "Gauche");
    c.TextOut(d + 2 * w, d + 10, "Loin");
    // Turned upward: across the left and bottom edges, and far away.
    c.Font.Escapement = 900;
    c.TextAlign = AlignBas;
    c.TextOut(d + 10, d + 150, "Vers le haut");
    c.TextAlign = 0;
    c.TextOut(d + 150, d + h + 60, "Bas tourn\u00E9");
    c.TextOut(d + 3 * w, d - 200, "Loin tourn\u00E9");
    c.Font.Escapement = 0;
}

} // namespace

// What the canvas leaves out because it lies outside its own picture is
// exactly what could not be seen: the picture equals the same part of a
// larger one on which nothing is left out.
TEST(CanvasQt, CeQuiEstHorsDeLImageNeManqueJamaisDedans)
{
    const int w = 200, h = 160, d = 600;
    const auto petite = TCanvasQt::SurNouvelleImage(w, h);
    DessinerAuxBords(*petite, 0, w, h);
    const auto grande = TCanvasQt::SurNouvelleImage(w + 2 * d + 3 * w, h + 2 * d + 3 * h);
    DessinerAuxBords(*grande, d, w, h);
    const QImage reference = grande->ImageQt()->copy(d, d, w, h);
    EXPECT_EQ(outils::PartDifferente(*petite->ImageQt(), reference, 0), 0.0);
    // The shapes do reach into the picture.
    EXPECT_NE(petite->ImageQt()->pixel(60, 1), qRgb(255, 255, 255));
    EXPECT_NE(petite->ImageQt()->pixel(w - 1, 40), qRgb(255, 255, 255));
}

// A picture drawn smaller on an image is scaled once for its drawn size and
// kept: every drawing of it, partly off the image or not, gives the pixels
// that Qt's own scaling gives, and another picture decoded at the same place
// with the same size is not taken for the one kept.
TEST(CanvasQt, PictureDrawnSmallerAsQtScalesIt)
{
    TImage image(640, 480);
    for (int32_t y = 0; y < image.Hauteur; ++y)
        for (int32_t x = 0; x < image.Largeur; ++x)
            image.SetPixel(x, y, 0xFF000000u | uint32_t(x * 37 + y * 11) << 8 | uint32_t(x ^ y));
    const QImage src(reinterpret_cast<const uchar*>(image.Pixels.data()), image.Largeur, image.Hauteur,
                     image.Largeur * 4, QImage::Format_RGB32);
    for (const TRectCanvas r : {TRectCanvas{10, 20, 210, 170}, TRectCanvas{-50, -30, 150, 120},
                                TRectCanvas{300, 200, 500, 350}, TRectCanvas{10, 20, 210, 170}}) {
        QImage attendu(400, 280, QImage::Format_RGB32);
        attendu.fill(Qt::white);
        {
            QPainter p(&attendu);
            p.drawImage(QRect(QPoint(r.Left, r.Top), QPoint(r.Right - 1, r.Bottom - 1)), src);
        }
        const auto c = TCanvasQt::SurNouvelleImage(400, 280);
        c->StretchDraw(r, image);
        EXPECT_EQ(outils::PartDifferente(*c->ImageQt(), attendu, 0), 0.0) << r.Left;
    }
    const auto avant = TCanvasQt::SurNouvelleImage(400, 280);
    avant->StretchDraw({0, 0, 200, 150}, image);
    for (uint32_t& p : image.Pixels)
        p = 0xFF102030u;
    const auto apres = TCanvasQt::SurNouvelleImage(400, 280);
    apres->StretchDraw({0, 0, 200, 150}, image);
    EXPECT_EQ(apres->ImageQt()->pixel(100, 75), 0xFF102030u);
    EXPECT_EQ(apres->ImageQt()->pixel(3, 140), 0xFF102030u);
}

namespace {

// Random polygons, partly outside the picture, many of their edges crossing,
// some vertices repeated, in the pens and brushes of ground planes and zones.
void DessinerPolygonesAuHasard(TCanvas& c, uint32_t graine, int largeurPen, TPenStyle stylePen, TBrushStyle brosse)
{
    uint32_t x = graine;
    auto hasard = [&x](int n) {
        x = x * 1664525u + 1013904223u;
        return static_cast<int>((x >> 8) % static_cast<uint32_t>(n));
    };
    for (int nombre : {3, 4, 7, 40, 300}) {
        std::vector<TPointCanvas> points;
        for (int i = 0; i < nombre; ++i) {
            if (i > 0 && hasard(8) == 0) {
                points.push_back(points.back());
                continue;
            }
            points.push_back({hasard(360) - 40, hasard(260) - 30});
        }
        c.Pen = TPen{static_cast<TColor>(0x102030 * (nombre % 7)), largeurPen, stylePen, pmCopy};
        c.Brush = TBrush{static_cast<TColor>(0x2080C0 + nombre), brosse};
        c.Polygon(points);
    }
}

} // namespace

TEST(CanvasQt, PolygonsOfCrossingEdgesAreThoseOfTheLentPainter)
{
    struct Cas {
        int largeur;
        TPenStyle pen;
        TBrushStyle brosse;
    };
    const Cas cas[] = {{1, psClear, bsSolid}, {1, psSolid, bsSolid}, {2, psSolid, bsSolid},
                       {5, psSolid, bsClear}, {3, psSolid, bsSolid}};
    for (const Cas& k : cas)
        for (uint32_t graine = 1; graine <= 6; ++graine) {
            SCOPED_TRACE(testing::Message() << "pen " << k.largeur << "/" << int(k.pen) << " graine " << graine);
            const auto propre = TCanvasQt::SurNouvelleImage(300, 200);
            DessinerPolygonesAuHasard(*propre, graine, k.largeur, k.pen, k.brosse);
            QImage image(300, 200, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter p(&image);
                TCanvasQt prete(&p);
                DessinerPolygonesAuHasard(prete, graine, k.largeur, k.pen, k.brosse);
            }
            // A crossing that falls exactly between two pixel centres may be
            // put one pixel over (the painter's fixed point rounds it either
            // way), and a one-pixel outline joins its edges its own way: a few
            // pixels along an edge, nearly all within one pixel.
            EXPECT_LT(outils::PartDifferente(*propre->ImageQt(), image, 0), 0.002);
            EXPECT_LT(outils::PartDifferenteVoisinage(*propre->ImageQt(), image, 1, 0), 0.0005);
        }
}

// A ground plane's outline (filled by our own scan converter past a few
// dozen vertices) costs the rows of the picture it crosses and the edges
// crossing them, not the pixels of its box: a thin plane across a picture
// sixteen times wider costs about the same, and it is the same whether its
// box fits the picture or reaches far past it (a close zoom).
TEST(CanvasQt, APlanesFillCostsItsRowsNotItsBox)
{
    // A band of two pixels from the top left corner to the bottom right
    // one, its vertices along both sides, its length scaled by zoom about
    // the picture's centre.
    auto bande = [](int largeur, int hauteur, int zoom) {
        std::vector<TPointCanvas> p;
        const int n = 24;
        auto point = [&](int k, int decalage) {
            const int64_t x = int64_t(largeur) * k / n, y = int64_t(hauteur) * k / n;
            return TPointCanvas{int32_t((x - largeur / 2) * zoom + largeur / 2 + decalage),
                                int32_t((y - hauteur / 2) * zoom + hauteur / 2)};
        };
        for (int k = 0; k <= n; ++k) p.push_back(point(k, 0));
        for (int k = n; k >= 0; --k) p.push_back(point(k, 2));
        return p;
    };
    // The pictures are made once: only the planes are timed.
    std::vector<std::unique_ptr<TCanvasQt>> canvas;
    auto plans = [&](int largeur, int zoom) {
        TCanvasQt* c = canvas.emplace_back(TCanvasQt::SurNouvelleImage(largeur, 1000)).get();
        c->Pen = TPen{clRed, 1, psClear, pmCopy};
        c->Brush = TBrush{clRed, bsSolid};
        return [c, sommets = bande(largeur, 1000, zoom)] {
            for (int i = 0; i < 40; ++i)
                c->Polygon(sommets);
            c->ImageQt();
        };
    };
    // The fill itself: the band's pixels, and nothing outside it.
    {
        const auto c = TCanvasQt::SurNouvelleImage(400, 1000);
        c->Pen = TPen{clRed, 1, psClear, pmCopy};
        c->Brush = TBrush{clRed, bsSolid};
        c->Polygon(bande(400, 1000, 1));
        const QImage& image = *c->ImageQt();
        EXPECT_EQ(image.pixel(200, 500), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(300, 500), qRgb(255, 255, 255));
        EXPECT_EQ(image.pixel(100, 500), qRgb(255, 255, 255));
    }
    // Sixteen times the pixels of the picture and of the plane's box.
    EXPECT_LT(essai::RapportDurees(plans(400, 1), plans(6400, 1)), 4.0);
    // A box a hundred times the picture's, in the same rows.
    EXPECT_LT(essai::RapportDurees(plans(1600, 1), plans(1600, 100)), 4.0);
}

namespace {

// n random vertices over the box of sides largeur x hauteur centred on
// (cx, cy): their edges cross all over it and leave holes, filled odd-even.
std::vector<TPointCanvas> SommetsAuHasard(uint32_t graine, int n, int cx, int cy, int largeur, int hauteur)
{
    uint32_t x = graine;
    auto hasard = [&x](int n) {
        x = x * 1664525u + 1013904223u;
        return static_cast<int>(((x >> 4) * uint64_t(n)) >> 28);
    };
    std::vector<TPointCanvas> p;
    for (int i = 0; i < n; ++i)
        p.push_back({cx - largeur / 2 + hasard(largeur), cy - hauteur / 2 + hasard(hauteur)});
    return p;
}

} // namespace

// A polygon of many vertices filled within a small part of the picture (the
// view of a close zoom), most of its edges wholly left, right, above or
// below it, gives there the very pixels of the whole polygon filled at once,
// with its outline thin, wide or none, drawn at once or in number (its
// edges under one another).
TEST(CanvasQt, AFillCutToTheViewIsTheWholeFillThere)
{
    const QRect vue(900, 600, 320, 170);
    for (const int largeurPen : {0, 1, 4})
        for (uint32_t graine = 1; graine <= 3; ++graine) {
            SCOPED_TRACE(testing::Message() << "pen " << largeurPen << " graine " << graine);
            const std::vector<TPointCanvas> sommets = SommetsAuHasard(graine, 500, 1000, 700, 1980, 1380);
            auto remplir = [&](bool coupe, bool enNombre) {
                auto c = TCanvasQt::SurNouvelleImage(2000, 1400);
                c->DessinEnNombre(enNombre);
                c->Pen = TPen{clBlue, std::max(largeurPen, 1), largeurPen ? psSolid : psClear, pmCopy};
                c->Brush = TBrush{clBlue, bsSolid};
                if (coupe)
                    c->SetClipRect({vue.left(), vue.top(), vue.right() + 1, vue.bottom() + 1});
                c->Polygon(sommets);
                return c->ImageQt()->copy(vue);
            };
            const QImage coupe = remplir(true, false), entier = remplir(false, false);
            EXPECT_EQ(outils::PartDifferente(coupe, entier, 0), 0.0);
            const QImage entierEnNombre = remplir(false, true);
            EXPECT_EQ(outils::PartDifferente(remplir(true, true), entierEnNombre, 0), 0.0);
            // A thin outline in number is the one drawn at once.
            if (largeurPen <= 1) {
                EXPECT_EQ(outils::PartDifferente(entierEnNombre, entier, 0), 0.0);
            }
            // Holes and fill both within the view.
            const int bleus = [&] {
                int n = 0;
                for (int y = 0; y < coupe.height(); ++y)
                    for (int x = 0; x < coupe.width(); ++x)
                        n += coupe.pixel(x, y) == qRgb(0, 0, 255);
                return n;
            }();
            EXPECT_GT(bleus, vue.width() * vue.height() / 10);
            EXPECT_LT(bleus, vue.width() * vue.height() * 19 / 20);
        }
}

// A zone of random vertices over a box far larger than the view (a close
// zoom) costs a look at each vertex and the rows of the view with the edges
// that cross the view there, not the edges that cross its rows left or right
// of it: at both view sizes, a hundred times the vertices over a hundred
// times the sides cost about as much as the zone within the view.
TEST(CanvasQt, AFillCostsItsVerticesAndTheViewNotItsBox)
{
    std::vector<std::unique_ptr<TCanvasQt>> canvas;
    auto zone = [&](int largeur, int hauteur, int sommets, int fois) {
        TCanvasQt* c = canvas.emplace_back(TCanvasQt::SurNouvelleImage(largeur, hauteur)).get();
        c->Pen = TPen{clRed, 1, psClear, pmCopy};
        c->Brush = TBrush{clRed, bsSolid};
        return [c, p = SommetsAuHasard(7, sommets, largeur / 2, hauteur / 2, largeur * fois, hauteur * fois)] {
            for (int i = 0; i < 4; ++i)
                c->Polygon(p);
            c->ImageQt();
        };
    };
    for (const QSize vue : {QSize(400, 250), QSize(1600, 1000)}) {
        SCOPED_TRACE(testing::Message() << vue.width() << "x" << vue.height());
        EXPECT_LT(essai::RapportDurees(zone(vue.width(), vue.height(), 1000, 1),
                                       zone(vue.width(), vue.height(), 100000, 100)),
                  16.0);
    }
}

namespace {

// An ellipse of n vertices about (cx, cy), turning one way or the other.
std::vector<TPointCanvas> Ovale(int cx, int cy, int rx, int ry, int n, bool inverse = false)
{
    std::vector<TPointCanvas> p;
    for (int k = 0; k < n; ++k) {
        const double a = 2 * 3.141592653589793 * (inverse ? n - k : k) / n;
        p.push_back({int32_t(std::lround(cx + rx * std::cos(a))), int32_t(std::lround(cy + ry * std::sin(a)))});
    }
    return p;
}

} // namespace

// Planes by the thousand over one outline (a board's outline copied on every
// net): every copy under the last one drawn is hidden by it, and costs the
// look at its vertices, not its rows, even where the outline leaves most of
// its box (the corners of the board) uncovered.
TEST(CanvasQt, PlanesOverOneOutlineCostAboutOne)
{
    std::vector<std::unique_ptr<TCanvasQt>> canvas;
    auto plans = [&](int copies) {
        TCanvasQt* c = canvas.emplace_back(TCanvasQt::SurNouvelleImage(1600, 1000)).get();
        c->DessinEnNombre(true);
        c->Pen = TPen{clGreen, 2, psSolid, pmCopy};
        c->Brush = TBrush{clGreen, bsSolid};
        return [c, copies, sommets = Ovale(800, 500, 790, 490, 99)] {
            for (int i = 0; i < copies; ++i)
                c->Polygon(sommets);
            c->ImageQt();
        };
    };
    EXPECT_LT(essai::RapportDurees(plans(100), plans(1600)), 4.0);
}

// Planes of outlines a little different from one another (a board's planes
// on their nets), under a larger one drawn after them: each costs a look
// per band of rows along its edges, not its rows, and they give the very
// pixels of the planes filled one by one.
TEST(CanvasQt, PlanesUnderALargerOneCostTheirEdgesBands)
{
    auto dessiner = [](int plans, bool unParUn) {
        auto c = TCanvasQt::SurNouvelleImage(1600, 1000);
        c->DessinEnNombre(true);
        const uint64_t avant = TCanvasQt::RangeesTravaillees();
        for (int i = 0; i <= plans; ++i) {
            const bool dessus = i == plans;
            const TColor couleur = dessus ? clGreen : static_cast<TColor>(0x102030 * (i % 7 + 1));
            c->Pen = TPen{couleur, 2, psSolid, pmCopy};
            c->Brush = TBrush{couleur, bsSolid};
            c->Polygon(dessus ? Ovale(800, 500, 790, 490, 99) : Ovale(800 + i % 5, 500, 700 + i % 80, 380 + i % 90, 99));
            if (unParUn)
                c->ImageQt();
        }
        const QImage image = c->ImageQt()->copy();
        return std::pair{image, TCanvasQt::RangeesTravaillees() - avant};
    };
    // The plane on top alone works out its rows (all but the few of its
    // outline's bands written by the fill).
    const uint64_t dessus = dessiner(0, false).second;
    EXPECT_GT(dessus, 900u);
    const auto [image, rangees] = dessiner(200, false);
    RecordProperty("rangees", std::to_string(dessus) + " " + std::to_string(rangees));
    EXPECT_LT(rangees, dessus + 200u * 1000 / 8) << rangees << " against " << dessus;
    EXPECT_EQ(outils::PartDifferente(image, dessiner(200, true).first, 0), 0.0);
}

// Planes drawn in number (filled last first, a copy of a later outline passed)
// give the very pixels of the same planes filled one by one in order: planes
// overlapping in part, with holes (an inner ring joined to the outer one, a
// star whose middle is crossed twice), copies of one outline in other colours
// and with outlines of other widths (a wider one shows past a later thinner
// copy) before and after the others.
TEST(CanvasQt, PlanesInNumberAreThoseFilledOneByOne)
{
    std::vector<std::vector<TPointCanvas>> contours;
    {
        std::vector<TPointCanvas> anneau = Ovale(150, 120, 140, 100, 40);
        anneau.push_back(anneau.front());
        for (const TPointCanvas& q : Ovale(160, 120, 60, 40, 24, true))
            anneau.push_back(q);
        anneau.push_back({220, 120});
        contours.push_back(anneau);
    }
    {
        std::vector<TPointCanvas> etoile;
        for (int k = 0; k < 5; ++k) {
            const double a = 2 * 3.141592653589793 * (2 * k) / 5;
            etoile.push_back({int32_t(std::lround(230 + 120 * std::cos(a))), int32_t(std::lround(150 + 120 * std::sin(a)))});
        }
        contours.push_back(etoile);
    }
    contours.push_back({{60, 200}, {340, 180}, {300, 290}, {200, 230}, {90, 295}});
    contours.push_back(Ovale(200, 150, 199, 149, 99));
    const TColor couleurs[] = {clGreen, clRed, clBlue, 0x00C0C0, 0x808000};
    const TPenStyle styles[] = {psClear, psSolid, psSolid, psSolid};
    const int32_t largeurs[] = {1, 1, 2, 5};
    auto dessiner = [&](bool unParUn) {
        auto c = TCanvasQt::SurNouvelleImage(400, 300);
        c->DessinEnNombre(true);
        for (int i = 0; i < 90; ++i) {
            const TColor couleur = couleurs[(i * 7 / 3) % 5];
            c->Pen = TPen{couleur, largeurs[(i / 5) % 4], styles[(i / 3) % 4], pmCopy};
            c->Brush = TBrush{couleur, bsSolid};
            // The last outline is drawn by a few copies only, under the others.
            c->Polygon(contours[static_cast<size_t>(i % 9 == 0 ? 3 : i % 3)]);
            if (unParUn)
                c->ImageQt();
        }
        return QImage(*c->ImageQt());
    };
    const QImage enNombre = dessiner(false), unParUn = dessiner(true);
    EXPECT_EQ(outils::PartDifferente(enNombre, unParUn, 0), 0.0);
    // Every kind shows.
    QImage blanc(400, 300, QImage::Format_RGB32);
    blanc.fill(Qt::white);
    EXPECT_GT(outils::PartDifferente(enNombre, blanc, 0), 0.3);
}

// Small arcs, pies and chords come from stamps on our own picture, drawn
// once per shape, pen and brush: the very pixels the painter draws in place.
TEST(CanvasQt, SmallArcsFromStampsAreThoseOfTheLentPainter)
{
    auto dessiner = [](TCanvas& c) {
        for (int passe = 0; passe < 2; ++passe)
            for (int i = 0; i < 60; ++i) {
                const int x = 5 + (i % 10) * 29 + passe, y = 5 + (i / 10) * 31 + passe, d = 6 + i % 17;
                c.Pen = TPen{static_cast<TColor>(0x203040 * (i % 3)), 1 + i % 4, psSolid, pmCopy};
                c.Brush = TBrush{static_cast<TColor>(0x4080C0), bsSolid};
                const int x1 = x + d, y1 = y + (i % 5) * d / 4, x2 = x, y2 = y + d / 2;
                switch (i % 4) {
                case 0: c.Arc(x, y, x + d, y + d, x + d, y + d / 2, x + d, y + d / 2); break; // a full circle
                case 1: c.Arc(x, y, x + d, y + d, x1, y1, x2, y2); break;
                case 2: c.Pie(x, y, x + d, y + d, x1, y1, x2, y2); break;
                default: c.Chord(x, y, x + d, y + d, x1, y1, x2, y2); break;
                }
            }
    };
    const auto propre = TCanvasQt::SurNouvelleImage(300, 200);
    dessiner(*propre);
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        TCanvasQt prete(&p);
        dessiner(prete);
    }
    EXPECT_EQ(outils::PartDifferente(*propre->ImageQt(), image, 0), 0.0);
}

namespace {

// Shapes of every kind the number mode keeps (filled rectangles, rounded
// ones and ellipses, outlines, wide lines, circles and arcs, thin lines,
// numbers of one to three digits of 40 to 140 pixels from their stamps),
// overlapping at random over a picture of w x h.
std::vector<std::function<void(TCanvasQt&)>> FormesMelees(int n, int w, int h)
{
    std::vector<std::function<void(TCanvasQt&)>> formes;
    uint32_t graine = 97;
    auto hasard = [&graine](int m) {
        graine = graine * 1103515245u + 12345u;
        return static_cast<int>((graine >> 8) % static_cast<uint32_t>(m));
    };
    for (int i = 0; i < n; ++i) {
        // Past the stamps' size (32 pixels): those are copied in place.
        const int x = hasard(w + 200) - 100, y = hasard(h + 200) - 100, l = 40 + hasard(300), t = 40 + hasard(200);
        const TColor couleur = static_cast<TColor>(0x10000 * hasard(256) + 0x100 * hasard(256) + hasard(256));
        const int genre = i % 9;
        // Drawn twice, each shape the same: its number told now (a lambda that
        // drew it at its drawing would read a seed long gone).
        const std::string chiffre = std::to_string(hasard(i % 2 ? 10 : 1000));
        formes.push_back([=](TCanvasQt& c) {
            c.Pen = TPen{couleur, genre == 4 ? 1 + l / 20 : 1, psSolid, pmCopy};
            c.Brush = TBrush{couleur, bsSolid};
            switch (genre) {
            case 0: c.Rectangle(x, y, x + l, y + t); break;
            case 1: c.RoundRect(x, y, x + l, y + t, l / 2, t / 2); break;
            case 2: c.Ellipse(x, y, x + l, y + t); break;
            case 3: c.Polygon({{x, y}, {x + l, y + t / 3}, {x + l / 2, y + t}, {x - l / 4, y + t / 2}}); break;
            case 4: c.MoveTo(x, y); c.LineTo(x + l, y + t); break;
            case 5:
                c.Pen.Width = 3 + l / 30;
                c.Arc(x, y, x + l, y + l, x + l, y + l / 2, x + l, y + l / 2);
                break;
            case 6: c.Pen.Width = 5; c.Arc(x, y, x + l, y + l, x + l, y, x, y + l); break;
            case 7: c.MoveTo(x, y); c.LineTo(x + l, y - t); break;
            default:
                c.Font.Name = "arial";
                c.Font.Style = fsBold;
                c.Font.Height = 20 + t / 2;
                c.Font.Color = couleur;
                c.Brush.Style = bsClear;
                c.TextAlign = AlignGauche | AlignHaut;
                c.TextOut(std::max(x, 0), std::max(y, 0), chiffre);
                break;
            }
        });
    }
    return formes;
}

} // namespace

// Shapes drawn from the last to the first, each under those drawn before it,
// give the very pixels of the same shapes drawn in order; what can only be
// drawn in place (a dashed line) fails the pass, which gives the picture
// back as it was.
TEST(CanvasQt, ShapesDrawnUnderAreThoseDrawnInOrder)
{
    const auto formes = FormesMelees(900, 640, 480);
    auto fond = [](TCanvasQt& c) {
        c.Brush = TBrush{clSilver, bsSolid};
        c.FillRect({0, 0, 640, 480});
        c.Pen = TPen{clBlack, 1, psSolid, pmCopy};
        c.MoveTo(0, 0);
        c.LineTo(640, 480);
    };
    // A text is drawn from its stamp from its second drawing on: each
    // canvas draws them all once first.
    auto preparer = [&](TCanvasQt& c) {
        c.DessinEnNombre(true);
        for (const auto& f : formes)
            f(c);
        fond(c);
    };
    const auto ordre = TCanvasQt::SurNouvelleImage(640, 480);
    preparer(*ordre);
    for (const auto& f : formes)
        f(*ordre);
    const QImage attendu = ordre->ImageQt()->copy();

    const auto dessous = TCanvasQt::SurNouvelleImage(640, 480);
    preparer(*dessous);
    ASSERT_TRUE(dessous->DebutDessous());
    for (auto f = formes.rbegin(); f != formes.rend(); ++f)
        (*f)(*dessous);
    EXPECT_FALSE(dessous->DessousRate());
    EXPECT_TRUE(dessous->FinDessous());
    EXPECT_EQ(outils::PartDifferente(*dessous->ImageQt(), attendu, 0), 0.0);

    const auto rate = TCanvasQt::SurNouvelleImage(640, 480);
    fond(*rate);
    const QImage avant = rate->ImageQt()->copy();
    rate->DessinEnNombre(true);
    ASSERT_TRUE(rate->DebutDessous());
    for (size_t i = 0; i < 300; ++i) {
        formes[formes.size() - 1 - i](*rate);
        // Kept shapes filled at times, as a pad's look does.
        EXPECT_FALSE(rate->CouvertDessous(QRect(0, 0, 640, 480)));
    }
    rate->Pen = TPen{clBlue, 1, psDash, pmCopy};
    rate->MoveTo(0, 10);
    rate->LineTo(600, 400);
    EXPECT_TRUE(rate->DessousRate());
    EXPECT_FALSE(rate->FinDessous());
    EXPECT_EQ(outils::PartDifferente(*rate->ImageQt(), avant, 0), 0.0);
    // Out of number, no pass under.
    rate->DessinEnNombre(false);
    EXPECT_FALSE(rate->DebutDessous());
}

// A text the painter can only draw in place (a digit past the stamps' size,
// as pad numbers are at the deepest zooms; a text across the picture's left
// or top edge; one turned, tiny or giant; underlined on an opaque ground)
// goes under the shapes drawn before it in a pass under, with the very
// pixels of the same drawn in order; and what it leaves uncovered is
// written by the shapes under it.
TEST(CanvasQt, TextsDrawnInPlaceGoUnderWithThePixelsOfTheOrder)
{
    struct Cas {
        const char* nom;
        int hauteur, x, y, tour;
        uint8_t style;
        TBrushStyle fond;
        std::string texte;
    };
    const Cas cas[] = {
        {"digit past the stamps", 6000, 100, -2000, 0, fsBold, bsClear, "8"},
        {"number across the left edge", 60, -20, 100, 0, fsBold, bsClear, "123"},
        {"long name across the top edge", 30, 40, -12, 0, 0, bsClear, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopq"},
        {"turned across the left edge", 40, 10, 300, 900, fsItalic, bsClear, "R12 vertical"},
        {"turned tiny", 3, 200, 200, 900, 0, bsClear, "tiny turned text"},
        {"giant over the picture", 3000, -900, -400, 0, 0, bsClear, "Wg"},
        {"underlined on its ground", 50, 30, 40, 0, fsUnderline | fsStrikeOut, bsSolid, "Souligne"},
    };
    const auto formes = FormesMelees(200, 640, 480);
    // Under a few shapes, over the others.
    const size_t milieu = formes.size() - 6;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto texte = [&c](TCanvasQt& v) {
            v.Font.Name = "arial";
            v.Font.Style = c.style;
            v.Font.Height = c.hauteur;
            v.Font.Color = clYellow;
            v.Font.Escapement = c.tour;
            v.Brush = TBrush{0x800000, c.fond};
            v.TextAlign = AlignGauche | AlignHaut;
            v.TextOut(c.x, c.y, c.texte);
        };
        auto preparer = [&](TCanvasQt& v) {
            v.DessinEnNombre(true);
            for (const auto& f : formes)
                f(v);
            texte(v);
            v.Brush = TBrush{clSilver, bsSolid};
            v.FillRect({0, 0, 640, 480});
        };
        // Alone, in number (from glyph stamps where it may) and drawn by
        // the painter: the same pixels.
        const auto peintre = TCanvasQt::SurNouvelleImage(640, 480);
        texte(*peintre);
        texte(*peintre);
        const auto nombre = TCanvasQt::SurNouvelleImage(640, 480);
        nombre->DessinEnNombre(true);
        texte(*nombre);
        texte(*nombre);
        nombre->DessinEnNombre(false);
        EXPECT_EQ(outils::PartDifferente(*nombre->ImageQt(), *peintre->ImageQt(), 0), 0.0);

        const auto ordre = TCanvasQt::SurNouvelleImage(640, 480);
        preparer(*ordre);
        for (size_t i = 0; i < formes.size(); ++i) {
            if (i == milieu)
                texte(*ordre);
            formes[i](*ordre);
        }
        const QImage attendu = ordre->ImageQt()->copy();
        // The text shows between the shapes drawn over it.
        int jaunes = 0;
        for (int y = 0; y < attendu.height(); ++y)
            for (int x = 0; x < attendu.width(); ++x)
                jaunes += attendu.pixel(x, y) == qRgb(255, 255, 0);
        EXPECT_GT(jaunes, 0);

        const auto dessous = TCanvasQt::SurNouvelleImage(640, 480);
        preparer(*dessous);
        ASSERT_TRUE(dessous->DebutDessous());
        for (size_t i = formes.size(); i-- > 0;) {
            formes[i](*dessous);
            if (i == milieu)
                texte(*dessous);
        }
        EXPECT_FALSE(dessous->DessousRate());
        EXPECT_TRUE(dessous->FinDessous());
        EXPECT_EQ(outils::PartDifferente(*dessous->ImageQt(), attendu, 0), 0.0);
    }
}

// Texts the painter draws in place, going under in a pass under, cost the
// pixels of their box within the picture: ten times larger, a giant text
// across the picture costs no more, nor a long one across its left edge.
TEST(CanvasQt, TextsGoingUnderCostThePictureNotTheirSize)
{
    std::vector<std::unique_ptr<TCanvasQt>> canvas;
    auto textes = [&](int hauteur) {
        TCanvasQt* c = canvas.emplace_back(TCanvasQt::SurNouvelleImage(640, 480)).get();
        return [c, hauteur] {
            c->DessinEnNombre(true);
            ASSERT_TRUE(c->DebutDessous());
            const uint64_t pixels = TCanvasQt::PixelsPochoirs();
            c->Font.Name = "arial";
            c->Font.Style = 0;
            c->Font.Color = clBlue;
            c->Brush.Style = bsClear;
            c->TextAlign = AlignGauche | AlignHaut;
            c->Font.Height = hauteur;
            c->TextOut(-hauteur / 3, -hauteur / 4, "Wg");
            c->Font.Height = hauteur / 20;
            c->TextOut(-hauteur, 200, std::string(static_cast<size_t>(hauteur / 10), 'M'));
            EXPECT_FALSE(c->DessousRate());
            EXPECT_TRUE(c->FinDessous());
            EXPECT_LE(TCanvasQt::PixelsPochoirs() - pixels, 2u * 640 * 480);
            c->DessinEnNombre(false);
        };
    };
    EXPECT_LT(essai::RapportDurees(textes(600), textes(6000)), 4.0);
}

// Pads with numbers wider than themselves over the whole picture, drawn
// under one another with a look at their box first: once the picture is
// covered, a pad costs that look, whatever their count.
TEST(CanvasQt, PadsDrawnUnderCostTheirLookOnceThePictureIsCovered)
{
    std::vector<std::unique_ptr<TCanvasQt>> canvas;
    auto pastilles = [&](int n) {
        TCanvasQt* c = canvas.emplace_back(TCanvasQt::SurNouvelleImage(1600, 1000)).get();
        return [c, n] {
            c->DessinEnNombre(true);
            ASSERT_TRUE(c->DebutDessous());
            for (int i = n; i-- > 0;) {
                const int x = static_cast<int>(int64_t{i} * 7919 % 1600), y = static_cast<int>(int64_t{i} * 104729 % 1000);
                if (c->CouvertDessous(QRect(x - 700, y - 300, 1400, 600)))
                    continue;
                c->Font.Name = "arial";
                c->Font.Style = fsBold;
                c->Font.Height = 250;
                c->Font.Color = clYellow;
                c->Brush.Style = bsClear;
                c->TextAlign = AlignGauche | AlignHaut;
                const std::string numero = std::to_string(100000 + i);
                c->TextOut(std::max(x - 600, 0), y - 125, numero);
                c->Pen = TPen{clBlue, 1, psSolid, pmCopy};
                c->Brush = TBrush{clBlue, bsSolid};
                c->Rectangle(x - 250, y - 150, x + 250, y + 150);
            }
            EXPECT_TRUE(c->FinDessous());
            c->DessinEnNombre(false);
        };
    };
    EXPECT_LT(essai::RapportDurees(pastilles(2000), pastilles(64000)), 4.0);
}

// A polygon of many vertices (filled by our own scan converter) with a thin
// outline, in number or not, or a wide one in number, gives the very pixels
// of its fill with its edges drawn one by one after it, of the pen's colour
// or the brush's, whether its vertices lie within the picture or far past
// it (a close zoom). Below
// a zone's hundred or so vertices, the fill in number is the other scan
// converter's: both give the same pixels.
TEST(CanvasQt, APolygonOfManyVerticesIsItsFillAndItsEdgesOneByOne)
{
    struct Cas {
        int sommets, etendue;
        TPenStyle pen;
        TColor couleur;
        int largeur = 1;
        // A zone seen from afar: its vertices by the dozen per pixel, a
        // blank margin about it.
        int reduction = 1;
    };
    const Cas cas[] = {{40, 1, psSolid, clBlue},      {100, 1, psSolid, clRed},     {100, 1, psClear, clBlue},
                       {3000, 1, psSolid, clBlue},    {3000, 1, psSolid, clGreen},  {3000, 6, psSolid, clBlue},
                       {20000, 30, psSolid, clBlue},  {20000, 1, psClear, clBlue},  {3000, 1, psSolid, clBlue, 2},
                       {3000, 6, psSolid, clBlue, 3}, {3000, 1, psSolid, clRed, 2}, {20000, 30, psSolid, clBlue, 2},
                       {20000, 1, psSolid, clBlue, 2, 5}, {20000, 1, psSolid, clBlue, 3, 12}};
    for (const Cas& k : cas)
        for (uint32_t graine = 1; graine <= 2; ++graine)
            for (const bool enNombre : {false, true}) {
                if (k.largeur > 1 && !enNombre)
                    continue;
                SCOPED_TRACE(testing::Message() << k.sommets << " sommets x" << k.etendue << "/" << k.reduction << " pen " << int(k.pen) << "/" << k.largeur
                                                << " couleur " << k.couleur << " graine " << graine << " nombre "
                                                << enNombre);
                const std::vector<TPointCanvas> sommets =
                    SommetsAuHasard(graine, k.sommets, 320, 200, 600 * k.etendue / k.reduction, 380 * k.etendue / k.reduction);
                auto c = TCanvasQt::SurNouvelleImage(640, 400);
                c->DessinEnNombre(enNombre);
                c->Pen = TPen{k.couleur, k.largeur, k.pen, pmCopy};
                c->Brush = TBrush{clBlue, bsSolid};
                c->Polygon(sommets);
                auto r = TCanvasQt::SurNouvelleImage(640, 400);
                // The fill alone in number below a zone's vertices is the
                // other scan converter's.
                r->DessinEnNombre(k.sommets < 128 || enNombre);
                r->Pen = TPen{k.couleur, 1, psClear, pmCopy};
                r->Brush = TBrush{clBlue, bsSolid};
                r->Polygon(sommets);
                if (k.pen == psSolid) {
                    r->Pen = TPen{k.couleur, k.largeur, psSolid, pmCopy};
                    for (size_t i = 0; i < sommets.size(); ++i) {
                        const TPointCanvas a = sommets[i], b = sommets[(i + 1) % sommets.size()];
                        r->MoveTo(a.X, a.Y);
                        r->LineTo(b.X, b.Y);
                    }
                }
                EXPECT_EQ(outils::PartDifferente(*c->ImageQt(), *r->ImageQt(), 0), 0.0);
            }
}

// The thin outline of a zone of random vertices across the picture costs
// its edges' pixels within the picture: a hundred times the vertices over a
// hundred times the sides (a close zoom, most edges far past the view) cost
// about what the zone within the view does, as its fill does.
TEST(CanvasQt, AThinOutlineCostsItsPixelsInTheViewNotItsEdgesLength)
{
    std::vector<std::unique_ptr<TCanvasQt>> canvas;
    auto zone = [&](int sommets, int fois) {
        TCanvasQt* c = canvas.emplace_back(TCanvasQt::SurNouvelleImage(1600, 1000)).get();
        c->DessinEnNombre(true);
        c->Pen = TPen{clRed, 1, psSolid, pmCopy};
        c->Brush = TBrush{clRed, bsSolid};
        return [c, p = SommetsAuHasard(5, sommets, 800, 500, 1600 * fois, 1000 * fois)] {
            c->Polygon(p);
            c->ImageQt();
        };
    };
    EXPECT_LT(essai::RapportDurees(zone(1000, 1), zone(100000, 100)), 16.0);
}
