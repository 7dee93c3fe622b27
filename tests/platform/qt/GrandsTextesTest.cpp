// Texts past the glyph sizes Qt keeps rendered (64 pixels), turned by quarter
// turns or straight and drawn again, are copied glyph by glyph from stamps
// drawn once:
// the pixels must be those the painter fills, and a text drawn again must not
// have its outlines traced again.
#include <QImage>
#include <QPainter>
#include <functional>
#include <string>
#include <gtest/gtest.h>

#include "platform/qt/CanvasQt.h"
#include "platform/qt/OutilsImage.h"

using namespace platform;

namespace {

// The same drawing on our own picture (stamps kept, in number or not) and
// through a painter lent by the caller, which always draws with Qt itself.
std::pair<QImage, QImage> DessinerDeuxFois(int largeur, int hauteur, bool enNombre,
                                   const std::function<void(TCanvas&)>& dessin)
{
    const auto propre = TCanvasQt::SurNouvelleImage(largeur, hauteur);
    propre->DessinEnNombre(enNombre);
    dessin(*propre);
    propre->DessinEnNombre(false);
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        TCanvasQt prete(&p);
        dessin(prete);
    }
    return {propre->ImageQt()->copy(), image};
}

struct CasGrand {
    const char* police;
    uint8_t style;
    int32_t hauteur;
};

// Faces of the suite (arial is Liberation Sans, kerned; varnosti cao draws
// its 163 as the ohm sign), bold and italic, just past the kept sizes and
// far past them.
const CasGrand PolicesGrandes[] = {{"arial", 0, 80},           {"arial", fsBold, 95},   {"times new roman", fsItalic, 120},
                       {"varnosti cao", 0, 90},    {"courier new", 0, 160}, {"police inconnue", fsBold, 85}};

} // namespace

TEST(GrandsTextes, EveryQuarterTurnIsThePaintersOwnPixels)
{
    for (const CasGrand& c : PolicesGrandes)
        for (const int32_t angle : {0, 900, 1800, 2700})
            for (const bool enNombre : {false, true}) {
                SCOPED_TRACE(testing::Message() << c.police << " " << c.hauteur << " angle " << angle
                                                << (enNombre ? " en nombre" : ""));
                const auto [propre, peintre] = DessinerDeuxFois(520, 420, enNombre, [&](TCanvas& t) {
                    t.Font.Name = c.police;
                    t.Font.Style = c.style;
                    t.Font.Height = c.hauteur;
                    t.Font.Escapement = angle;
                    t.Brush.Style = bsClear;
                    // Every alignment, a kerned pair, accents, the ohm sign,
                    // a space, and texts across each edge of the picture.
                    const struct {
                        int x, y, align;
                        const char* texte;
                    } textes[] = {{260, 210, 0, "AV Te\u00E9"},
                                  {260, 210, AlignCentre | AlignBas, "10 k\u00A3"},
                                  {250, 200, AlignDroite | AlignLigneBase, "Wq"},
                                  {-30, 60, 0, "Bord"},
                                  {60, -40, AlignBas, "Haut"},
                                  {500, 400, AlignCentre, "Coin"}};
                    for (size_t i = 0; i < std::size(textes); ++i) {
                        t.Font.Color = i % 2 ? 0x800000 : 0x0000C0;
                        t.TextAlign = textes[i].align;
                        t.TextOut(textes[i].x, textes[i].y, textes[i].texte);
                    }
                    // A shape drawn after them keeps its place over them.
                    t.Pen = TPen{0x00A000, 6, psSolid, pmCopy};
                    t.MoveTo(20, 20);
                    t.LineTo(500, 400);
                });
                QImage blanc(520, 420, QImage::Format_RGB32);
                blanc.fill(Qt::white);
                ASSERT_GT(outils::PartDifferente(peintre, blanc, 0), 0.02);
                EXPECT_EQ(outils::PartDifferente(propre, peintre, 0), 0.0);
            }
}

TEST(GrandsTextes, AClipAndATextDrawnAgainKeepThePaintersPixelsWithoutTracingAgain)
{
    // A short text, and a long one past the left edge, turned or straight.
    const std::string court = "REPETE", longue = std::string(40, 'W') + "REPETE";
    for (const int32_t angle : {0, 900})
        for (const std::string* texte : {&court, &longue}) {
        SCOPED_TRACE(testing::Message() << angle << " " << *texte);
        const std::string& Texte = *texte;
        auto dessin = [angle, &Texte](TCanvas& t) {
            t.Font.Name = "arial";
            t.Font.Style = 0;
            t.Font.Height = 110;
            t.Font.Escapement = angle;
            t.Font.Color = 0x800000;
            t.Brush.Style = bsClear;
            t.TextAlign = 0;
            t.SetClipRect({40, 30, 260, 200});
            for (int i = 0; i < 40; ++i)
                t.TextOut(20 + 7 * i, 260 - 3 * i, Texte);
            t.ResetClip();
            t.TextOut(280, 260, Texte);
        };
        const uint64_t avant = TCanvasQt::TextesTraces();
        const auto [propre, peintre] = DessinerDeuxFois(400, 300, false, dessin);
        // The lent painter traces each of its 41 texts; our own none, a long
        // straight one running out of the clip included (its glyphs stamped).
        EXPECT_EQ(TCanvasQt::TextesTraces() - avant, 41u);
        EXPECT_EQ(outils::PartDifferente(propre, peintre, 0), 0.0);
    }
}

// An underlined text, an opaque background and a turn that is not a
// quarter stay the painter's: no stamp could stand for them.
TEST(GrandsTextes, UnderlinedOpaqueAndObliqueTextsStayThePainters)
{
    for (const int cas : {0, 1, 2}) {
        SCOPED_TRACE(cas);
        const uint64_t avant = TCanvasQt::TextesTraces();
        const auto [propre, peintre] = DessinerDeuxFois(400, 300, false, [&](TCanvas& t) {
            t.Font.Name = "arial";
            t.Font.Height = 100;
            t.Font.Style = cas == 0 ? fsUnderline : 0;
            t.Font.Escapement = cas == 2 ? 370 : 900;
            t.Font.Color = 0x800000;
            t.Brush.Color = 0x00E0E0;
            t.Brush.Style = cas == 1 ? bsSolid : bsClear;
            t.TextOut(150, 280, "Qt");
        });
        EXPECT_EQ(TCanvasQt::TextesTraces() - avant, 2u);
        EXPECT_EQ(outils::PartDifferente(propre, peintre, 0), 0.0);
    }
}
