// Texts far larger than the picture (the largest size a document takes, at a
// deep zoom) and long texts that run out of it: a paint costs the glyphs that
// come near the picture, never a stamp of a glyph's full size nor the glyphs
// far outside; what shows is what the painter itself draws.
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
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
    // Our own picture and a painter lent by the caller (which draws every
    // glyph of the text, those of a long or huge one from the same scaled
    // layout): the same pixels, at a size past the stamps and for a long
    // text out of the picture, at every angle.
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

TEST(GlyphesGeants, UnLongTexteEstMisEnPageUneFoisPourToutesLesTailles)
{
    // A name of 200 characters at the sizes a zoom goes through, straight
    // and turned, its start in the picture: laid out once in all, measured
    // at each size in proportion to it, and each drawing fills or stamps
    // only the glyphs near the picture.
    InstallerFabriqueBitmapQt();
    for (const int32_t angle : {0, 370}) {
        SCOPED_TRACE(angle);
        const std::string texte = Lettres(199) + (angle ? "x" : "y");
        const auto c = TCanvasQt::SurNouvelleImage(400, 300);
        // Its characters' advances, measured once for the estimate.
        Police(*c, -80, angle);
        c->TextOut(-3000000, 0, Lettres(26) + "xy");
        const uint64_t misEnPage = TCanvasQt::TextesMisEnPage();
        double premiere = 0;
        for (const int32_t hauteur : {-80, -150, -700, -3000, -90000, -400000}) {
            SCOPED_TRACE(hauteur);
            Police(*c, hauteur, angle);
            const uint64_t glyphes = TCanvasQt::GlyphesPeints(), pixels = TCanvasQt::PixelsPochoirs();
            c->TextOut(100, 150, texte);
            const double w = c->TextWidth(texte);
            if (premiere == 0)
                premiere = w / -hauteur;
            EXPECT_NEAR(w / -hauteur, premiere, premiere / 1000);
            // Never more glyphs than the picture's width holds of the
            // narrowest letter, twice over, and stamps of 26 letters at most.
            EXPECT_LE(TCanvasQt::GlyphesPeints() - glyphes, 2u * (400 / std::max(1, -hauteur / 4) + 4));
            EXPECT_LE(TCanvasQt::PixelsPochoirs() - pixels, 26u * 4 * 250 * 250);
        }
        EXPECT_LE(TCanvasQt::TextesMisEnPage() - misEnPage, 1u);
    }
}

TEST(GlyphesGeants, UneLettrePasseeLaTailleDuMoteurEstSonGlyphe)
{
    // Past 65,535 pixels Qt's font engine gives boxes: an "L" of 130,000
    // pixels, its corner on the picture, fills what its outline scaled from
    // a small size covers, straight and turned.
    InstallerFabriqueBitmapQt();
    for (const int32_t angle : {0, 370}) {
        SCOPED_TRACE(angle);
        const auto c = TCanvasQt::SurNouvelleImage(400, 300);
        Police(*c, -130000, angle);
        c->TextAlign = AlignLigneBase;
        // The pen's point, the start of the baseline, left and below the
        // picture, so that the corner of the L shows.
        QFont f(QString::fromStdString("Liberation Sans"));
        f.setPixelSize(1000);
        f.setHintingPreference(QFont::PreferNoHinting);
        const QRawFont face = QRawFont::fromFont(f);
        const quint32 glyphe = face.glyphIndexesForString("L").value(0);
        const QRectF encre = face.pathForGlyph(glyphe).boundingRect();
        // The stem's left edge and the foot's top, 1/1000 of the em apart.
        const QPointF coin(encre.left() * 130, encre.bottom() * 130);
        const QPointF origine = QPointF(150, 200) - QTransform().rotate(-angle / 10.0).map(coin);
        c->TextOut(static_cast<int32_t>(std::lround(origine.x())), static_cast<int32_t>(std::lround(origine.y())), "L");
        QImage attendu(400, 300, QImage::Format_RGB32);
        attendu.fill(Qt::white);
        {
            QPainter p(&attendu);
            p.translate(std::lround(origine.x()), std::lround(origine.y()));
            p.rotate(-angle / 10.0);
            p.scale(130, 130);
            p.fillPath(face.pathForGlyph(glyphe), QColor(0xC0, 0, 0));
        }
        QImage blanc(400, 300, QImage::Format_RGB32);
        blanc.fill(Qt::white);
        // Both the ink and the counter show; within a few edge pixels.
        ASSERT_GT(outils::PartDifferente(attendu, blanc, 0), 0.05);
        ASSERT_LT(outils::PartDifferente(attendu, blanc, 0), 0.95);
        EXPECT_LE(outils::PartDifferente(*c->ImageQt(), attendu, 0), 0.01);
        // Measured in proportion too, and its cell is its size's.
        EXPECT_NEAR(c->TextWidth("L"), face.advancesForGlyphIndexes({glyphe}).value(0).x() * 130, 130);
        EXPECT_NEAR(c->TextHeight("L"), (face.ascent() + face.descent()) * 130, 260);
    }
}

TEST(GlyphesGeants, UnTexteHorsDeLImageNEstPasMesurePourCeQuiLeBorde)
{
    // What is drawn along a text (a pin name's bar) is left with it when the
    // text cannot reach the picture, told without a layout; a text that may
    // reach it is not left, whatever its turn or alignment.
    InstallerFabriqueBitmapQt();
    const auto c = TCanvasQt::SurNouvelleImage(400, 300);
    for (const int32_t hauteur : {12, 300}) {
        Police(*c, hauteur, 0);
        const std::string texte = Lettres(120);
        c->TextOut(-3000000, 0, Lettres(26));
        const uint64_t misEnPage = TCanvasQt::TextesMisEnPage();
        const int32_t loin = 200 * hauteur;
        for (const auto& [x, y] : {std::pair{-loin, 150}, {400 + loin, 150}, {200, -loin}, {200, 300 + loin}})
            EXPECT_TRUE(c->TexteHorsVue(x, y, texte)) << hauteur << " " << x << " " << y;
        EXPECT_EQ(TCanvasQt::TextesMisEnPage(), misEnPage);
        // Its end on the picture from the left, or its start from the right.
        const int32_t w = c->TextWidth(texte);
        for (const auto& [x, y] : {std::pair{10 - w, 150}, {390 + w, 150}, {200, 150}, {200, -10}})
            EXPECT_FALSE(c->TexteHorsVue(x, y, texte)) << hauteur << " " << x << " " << y;
    }
}

TEST(GlyphesGeants, UnPeintrePreteQuiDecaleSesCoordonneesMontreLesMemesGlyphes)
{
    // A lent painter whose window puts its origin 2,000 pixels off (as a
    // printer's page may): the glyphs of a long turned text that show on its
    // device are those our own picture shows for the text drawn there.
    InstallerFabriqueBitmapQt();
    const std::string texte = Lettres(120);
    const auto propre = TCanvasQt::SurNouvelleImage(640, 480);
    Police(*propre, 120, 370);
    propre->TextOut(100, 300, texte);
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        p.setWindow(QRect(-2000, 0, 640, 480));
        TCanvasQt prete(&p);
        Police(prete, 120, 370);
        prete.TextOut(-1900, 300, texte);
    }
    QImage blanc(640, 480, QImage::Format_RGB32);
    blanc.fill(Qt::white);
    ASSERT_GT(outils::PartDifferente(*propre->ImageQt(), blanc, 0), 0.02);
    EXPECT_LE(outils::PartDifferente(*propre->ImageQt(), image, 0), 0.001);
}
