// Painting services: glyphs in their states, arrows, gradient, check pattern.
#include <gtest/gtest.h>

#include <QPainter>

#include "toolbar/zbBarImages.h"
#include "toolbar/zbBarPaint.h"
#include "toolbar/zbBarUnit.h"

namespace essai_fenetres {
namespace {

using namespace toolbar;

const QRgb kFond = qRgb(200, 200, 200);
const QRgb kOmbre = qRgb(128, 128, 128);
const QRgb kClair = qRgb(255, 255, 255);

// Fixed system colours for the duration of a test.
struct Couleurs {
    explicit Couleurs(QRgb face = kFond)
    {
        zbBarSetSysColors([face](TzbSysColor c) -> TColor {
            switch (c) {
            case TzbSysColor::BtnFace: return zbBarTColor(QColor(face));
            case TzbSysColor::BtnShadow: return zbBarTColor(QColor(kOmbre));
            case TzbSysColor::BtnHighlight: return zbBarTColor(QColor(kClair));
            case TzbSysColor::BtnText: return 0;
            case TzbSysColor::Highlight: return zbBarTColor(QColor(0, 0, 128));
            case TzbSysColor::HighlightText: return 0xFFFFFF;
            case TzbSysColor::Window: return 0xFFFFFF;
            }
            return 0;
        });
    }
    ~Couleurs() { zbBarSetSysColors(nullptr); }
};

// A 4 x 4 glyph: transparent colour (fuchsia) at the bottom-left corner, a black pixel at (1, 1),
// a red one at (2, 1), and a fuchsia pixel inside the shape at (2, 2).
QImage Glyphe()
{
    QImage g(4, 4, QImage::Format_RGB32);
    g.fill(qRgb(255, 0, 255));
    g.setPixel(1, 1, qRgb(0, 0, 0));
    g.setPixel(2, 1, qRgb(255, 0, 0));
    g.setPixel(1, 2, qRgb(0, 0, 0));
    return g;
}

QImage Composer(bool enabled, bool grayscale, bool flat, bool selected, bool down, bool pressed)
{
    return zbBarComposeGlyph(QBrush(QColor(kFond)), QRect(10, 10, 8, 8), QRect(12, 12, 4, 4), Glyphe(), nullptr, -1,
                             enabled, grayscale, flat, selected, down, pressed, 0xFF00FF);
}

TEST(FenetresPeinture, LaCouleurDuCoinInferieurGaucheEstTransparente)
{
    Couleurs c;
    QImage i = Composer(true, false, false, false, false, false);
    // Glyph at (2, 2) in the 8 x 8 image: its fuchsia pixels, inner ones too, show the background.
    EXPECT_EQ(i.pixel(2, 2), kFond);
    EXPECT_EQ(i.pixel(4, 4), kFond);
    EXPECT_EQ(i.pixel(3, 3), qRgb(0, 0, 0));
    EXPECT_EQ(i.pixel(4, 3), qRgb(255, 0, 0));
    EXPECT_EQ(i.pixel(0, 0), kFond);
}

TEST(FenetresPeinture, EtatsDuStylePlat)
{
    Couleurs c;
    // Neither selected nor down: lightened 30 % toward white (black becomes 77, 77, 77).
    QImage terne = Composer(true, false, true, false, false, false);
    EXPECT_EQ(terne.pixel(3, 3), qRgb(77, 77, 77));
    EXPECT_EQ(terne.pixel(4, 3), qRgb(255, 77, 77));
    // Grey glyphs are never lightened.
    QImage gris = Composer(true, true, true, false, false, false);
    EXPECT_EQ(gris.pixel(3, 3), qRgb(0, 0, 0));
    EXPECT_EQ(gris.pixel(4, 3), qRgb(85, 85, 85));
    // Selected, not pressed: one pixel up and left, the shadow one pixel down and right.
    QImage leve = Composer(true, false, true, true, false, false);
    EXPECT_EQ(leve.pixel(2, 2), qRgb(0, 0, 0));
    EXPECT_EQ(leve.pixel(3, 2), qRgb(255, 0, 0));
    EXPECT_EQ(leve.pixel(4, 4), kOmbre);
    EXPECT_EQ(leve.pixel(5, 4), kOmbre);
    EXPECT_EQ(leve.pixel(3, 3), kFond);
    // Selected and pressed: in place, no shadow.
    QImage enfonce = Composer(true, false, true, true, false, true);
    EXPECT_EQ(enfonce.pixel(3, 3), qRgb(0, 0, 0));
    EXPECT_EQ(enfonce.pixel(4, 4), kFond);
}

TEST(FenetresPeinture, SilhouetteDesactivee)
{
    Couleurs c;
    // Standard style: a light edge one pixel right and down, then the shadow in place.
    QImage standard = Composer(false, false, false, false, false, false);
    EXPECT_EQ(standard.pixel(3, 3), kOmbre);
    EXPECT_EQ(standard.pixel(4, 3), kOmbre);
    EXPECT_EQ(standard.pixel(4, 4), kClair);
    EXPECT_EQ(standard.pixel(5, 4), kClair);
    // Flat style: no light edge.
    QImage plat = Composer(false, false, true, false, false, false);
    EXPECT_EQ(plat.pixel(3, 3), kOmbre);
    EXPECT_EQ(plat.pixel(4, 4), kFond);
}

TEST(FenetresPeinture, FaceNoireInverseLesCouleurs)
{
    Couleurs c(qRgb(0, 0, 0));
    QImage i = Composer(true, false, false, false, false, false);
    EXPECT_EQ(i.pixel(3, 3), qRgb(255, 255, 255));
    EXPECT_EQ(i.pixel(4, 3), qRgb(0, 255, 255));
    // Grey glyphs and hot flat glyphs keep their colours.
    EXPECT_EQ(Composer(true, true, false, false, false, false).pixel(3, 3), qRgb(0, 0, 0));
    EXPECT_EQ(Composer(true, false, true, true, false, false).pixel(2, 2), qRgb(0, 0, 0));
}

TEST(FenetresPeinture, GlypheDUneListeDImagesEtireALaCible)
{
    Couleurs c;
    TCustomImageList liste(nullptr);
    liste.SetSize(2, 2);
    QImage im(2, 2, QImage::Format_ARGB32);
    im.fill(Qt::transparent);
    im.setPixel(0, 0, qRgba(0, 128, 0, 255));
    liste.Add(im);
    QImage i = zbBarComposeGlyph(QBrush(QColor(kFond)), QRect(0, 0, 8, 8), QRect(0, 0, 4, 4), QImage(), &liste, 0, true,
                                 false, false, false, false, false, 0xFF00FF);
    // The 2 x 2 image stretched to 4 x 4: its green pixel covers 2 x 2, its transparent ones the background.
    EXPECT_EQ(i.pixel(0, 0), qRgb(0, 128, 0));
    EXPECT_EQ(i.pixel(1, 1), qRgb(0, 128, 0));
    EXPECT_EQ(i.pixel(2, 2), kFond);
}

TEST(FenetresPeinture, TailleDesFleches)
{
    // At least 3 on a tiny rectangle.
    EXPECT_EQ(zbBarItemArrowSize(QRect(0, 0, 4, 4), true), 3);
    EXPECT_EQ(zbBarItemArrowSize(QRect(0, 0, 4, 4), false), 3);
    // e = width - 8 = 11 (odd): (11 - 1) div 2 + 1 = 6; e = height - 6 = 10 (even): 4.
    EXPECT_EQ(zbBarItemArrowSize(QRect(0, 0, 19, 16), true), 6);
    EXPECT_EQ(zbBarItemArrowSize(QRect(0, 0, 19, 16), false), 4);
    Couleurs c;
    QImage i(20, 20, QImage::Format_RGB32);
    i.fill(Qt::white);
    QPainter p(&i);
    DrawLargeItemArrow(p, QRect(0, 0, 20, 20), true, 4, false, true, true);
    p.end();
    // Down arrow of size 4: X = (20 - 7) div 2 = 6, Y = (20 - 4) div 2 = 8; apex at (9, 11).
    EXPECT_EQ(i.pixel(6, 8), qRgb(0, 0, 0));
    EXPECT_EQ(i.pixel(12, 8), qRgb(0, 0, 0));
    EXPECT_EQ(i.pixel(9, 11), qRgb(0, 0, 0));
    EXPECT_EQ(i.pixel(9, 12), qRgb(255, 255, 255));
}

TEST(FenetresPeinture, DegradeEtMotifDeCoche)
{
    Couleurs c;
    QImage i(4, 256, QImage::Format_RGB32);
    {
        QPainter p(&i);
        DrawVerticalGradient(p, i.rect(), 0, 255, 0, 0, 255, 0);
    }
    EXPECT_EQ(i.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_EQ(i.pixel(0, 255), qRgb(255, 0, 0));
    EXPECT_EQ(qRed(i.pixel(0, 128)), 128);
    QImage motif = CheckPatternBrush().textureImage();
    ASSERT_EQ(motif.size(), QSize(8, 8));
    EXPECT_EQ(motif.pixel(0, 0), kFond);
    EXPECT_EQ(motif.pixel(1, 0), kClair);
    EXPECT_EQ(motif.pixel(1, 1), kFond);
}

} // namespace
} // namespace essai_fenetres
