// Texts far larger than the picture (the largest size a document takes, at a
// deep zoom) and long texts that run out of it: a paint costs the glyphs that
// come near the picture, never a stamp of a glyph's full size nor the glyphs
// far outside; what shows is what the painter itself draws.
#include <QImage>
#include <QPainter>
#include <string>
#include <gtest/gtest.h>

#include "platform/qt/CanvasQt.h"
#include "platform/qt/OutilsImage.h"

using namespace platform;

namespace {

std::string Lettres(size_t n)
{
    std::string t;
    for (size_t i = 0; i < n; ++i)
        t += static_cast<char>('A' + i % 26);
    return t;
}

void Police(TCanvas& c, int32_t hauteur, int32_t angle)
{
    c.Font.Name = "arial";
    c.Font.Style = 0;
    c.Font.Height = hauteur;
    c.Font.Escapement = angle;
    c.Font.Color = 0x0000C0;
    c.Brush.Style = bsClear;
    c.TextAlign = 0;
}

} // namespace

TEST(GlyphesGeants, UnTexteGeantCouteLesGlyphesQuiSeVoientAChaqueTaille)
{
    // 199 characters a few thousand pixels high, and past where the font's
    // own metrics wrap round (a negative cell): drawn three times, at every
    // turn, the painter fills a few glyphs each time and no glyph is stamped.
    InstallerFabriqueBitmapQt();
    const std::string texte = Lettres(199);
    for (const int32_t hauteur : {3000, 30000})
        for (const int32_t angle : {0, 900, 370}) {
            SCOPED_TRACE(testing::Message() << hauteur << " angle " << angle);
            const auto c = TCanvasQt::SurNouvelleImage(1600, 1000);
            Police(*c, hauteur, angle);
            const uint64_t pixels = TCanvasQt::PixelsPochoirs(), glyphes = TCanvasQt::GlyphesPeints();
            for (int k = 0; k < 3; ++k)
                c->TextOut(800 + 10 * k, 500, texte);
            EXPECT_EQ(TCanvasQt::PixelsPochoirs() - pixels, 0u);
            EXPECT_GT(TCanvasQt::GlyphesPeints() - glyphes, 0u);
            EXPECT_LE(TCanvasQt::GlyphesPeints() - glyphes, 3u * 20);
        }
}

TEST(GlyphesGeants, UnTexteGeantHorsDeLImageNEstNiMisEnPageNiPeint)
{
    InstallerFabriqueBitmapQt();
    const std::string texte = Lettres(199);
    for (const int32_t angle : {0, 900, 370}) {
        SCOPED_TRACE(angle);
        const auto c = TCanvasQt::SurNouvelleImage(400, 300);
        Police(*c, 5000, angle);
        // Its characters' advances, measured once for the font.
        c->TextOut(-3000000, 0, Lettres(26));
        const uint64_t misEnPage = TCanvasQt::TextesMisEnPage(), glyphes = TCanvasQt::GlyphesPeints();
        // Far beyond each corner, past its whole estimated extent.
        for (const auto& [x, y] : {std::pair{-3000000, -3000000}, {3000000, 3000000}, {-3000000, 3000000}})
            c->TextOut(x, y, texte);
        EXPECT_EQ(TCanvasQt::TextesMisEnPage(), misEnPage);
        EXPECT_EQ(TCanvasQt::GlyphesPeints(), glyphes);
    }
}

TEST(GlyphesGeants, UnLongTexteQuiSortDeLImageNeCoutePasSesGlyphesLointains)
{
    // A name of 2,000 characters 120 pixels high, straight or turned, from
    // the middle of the picture on: a few dozen of its glyphs come near it.
    InstallerFabriqueBitmapQt();
    const std::string texte = Lettres(2000);
    for (const int32_t angle : {0, 900, 370}) {
        SCOPED_TRACE(angle);
        const auto c = TCanvasQt::SurNouvelleImage(400, 300);
        Police(*c, 120, angle);
        const uint64_t pixels = TCanvasQt::PixelsPochoirs(), glyphes = TCanvasQt::GlyphesPeints();
        const uint64_t traces = TCanvasQt::TextesTraces();
        c->TextOut(200, 150, texte);
        const uint64_t stampes = TCanvasQt::PixelsPochoirs() - pixels, peints = TCanvasQt::GlyphesPeints() - glyphes;
        // Stamped (26 letters at most, each within its cell twice) or painted
        // (only those near the picture): either way far from 2,000 glyphs.
        EXPECT_LE(stampes, 26u * 4 * 150 * 150);
        EXPECT_LE(peints, 60u);
        EXPECT_LE(TCanvasQt::TextesTraces() - traces, 1u);
    }
}

TEST(GlyphesGeants, LesPixelsSontCeuxDuPeintre)
{
    // Our own picture and a painter lent by the caller (which always draws
    // the whole text with Qt itself): the same pixels, at a size past the
    // stamps and for a long text out of the picture, at every angle.
    InstallerFabriqueBitmapQt();
    const struct {
        int32_t hauteur;
        size_t longueur;
        int x, y;
    } cas[] = {{900, 40, 100, 700}, {700, 12, 320, 240}, {150, 400, 60, 200}, {300, 300, 300, 250}};
    for (const auto& k : cas)
        for (const int32_t angle : {0, 900, 1800, 2700, 370, 3300}) {
            SCOPED_TRACE(testing::Message() << k.hauteur << " " << k.longueur << " angle " << angle);
            const std::string texte = Lettres(k.longueur) + " Wq\u00E9";
            auto dessin = [&](TCanvas& t) {
                Police(t, k.hauteur, angle);
                t.TextOut(k.x, k.y, texte);
                t.Font.Color = 0x008000;
                t.TextAlign = AlignCentre | AlignBas;
                t.TextOut(k.x + 300, k.y - 200, texte);
            };
            const auto propre = TCanvasQt::SurNouvelleImage(640, 480);
            dessin(*propre);
            QImage image(640, 480, QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter p(&image);
                TCanvasQt prete(&p);
                dessin(prete);
            }
            QImage blanc(640, 480, QImage::Format_RGB32);
            blanc.fill(Qt::white);
            EXPECT_GT(outils::PartDifferente(image, blanc, 0), 0.005);
            // Within a few edge pixels of the painter's own fill.
            EXPECT_LE(outils::PartDifferente(*propre->ImageQt(), image, 0), 0.001);
        }
}
