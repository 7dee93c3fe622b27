// Pad numbers by the hundred thousand are drawn digit by digit from the
// screen canvas's stamps of the ten digits: the pixels of the whole number.
#include <QImage>
#include <QPainter>
#include <string>
#include <gtest/gtest.h>

#include "platform/qt/CanvasQt.h"
#include "platform/qt/OutilsImage.h"
#include "primitives/DessinCanvas.h"

using namespace platform;

// A pad number drawn digit by digit, from the canvas's stamps of the ten
// digits, is the whole number drawn at once: at sizes of a few pixels and
// of glyphs traced as outlines, the digits also across the top left edges.
TEST(DessinEnNombre, NumbersDigitByDigitAreTheWholeNumber)
{
    for (const int h : {8, 13, 30, 100, 228}) {
        SCOPED_TRACE(testing::Message() << "hauteur " << h);
        auto police = [h](TCanvas& t) {
            t.Font.Name = "arial";
            t.Font.Style = fsBold;
            t.Font.Height = h;
            t.Font.Color = clBlack;
            t.Brush.Style = bsClear;
        };
        auto nombres = [&](TCanvas& t, bool parChiffres) {
            police(t);
            int k = 0;
            for (int y = -h / 2; y < 300; y += h + 3)
                for (int x = 0; x < 700; x += 8 * h, ++k) {
                    const std::string s = std::to_string(1 + k * 7919 % 100000);
                    if (parChiffres) {
                        EcrireNombreParChiffres(t, x, y, s);
                    } else {
                        t.TextAlign = AlignCentre | AlignHaut;
                        t.TextOut(x, y, s);
                    }
                }
        };
        const auto entiers = TCanvasQt::SurNouvelleImage(700, 300);
        nombres(*entiers, false);
        const auto chiffres = TCanvasQt::SurNouvelleImage(700, 300);
        // Twice: the second time from the stamps.
        nombres(*chiffres, true);
        nombres(*chiffres, true);
        EXPECT_EQ(outils::PartDifferente(*entiers->ImageQt(), *chiffres->ImageQt(), 0), 0.0);

        auto chiffresAuBord = [&](TCanvas& t) {
            police(t);
            t.TextAlign = AlignGauche | AlignHaut;
            for (int passe = 0; passe < 2; ++passe)
                for (int x = -h; x < 10; x += 7)
                    for (int y = -h; y < 10; y += 9)
                        t.TextOut(x, y, std::to_string((x * 7 + y) & 7));
        };
        const auto propre = TCanvasQt::SurNouvelleImage(300, 300);
        chiffresAuBord(*propre);
        QImage image(300, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            TCanvasQt prete(&p);
            chiffresAuBord(prete);
        }
        EXPECT_EQ(outils::PartDifferente(*propre->ImageQt(), image, 0), 0.0);
    }
}
