// The markers of a rules check carry their number on their left edge, drawn
// digit by digit from the canvas's stamps: the pixels of the whole number
// laid out at once, left and top aligned.
#include <string>
#include <gtest/gtest.h>

#include "platform/qt/CanvasQt.h"
#include "platform/qt/OutilsImage.h"
#include "primitives/DessinCanvas.h"

using namespace platform;

TEST(DessinEnNombre, LeftAlignedNumbersDigitByDigitAreTheWholeNumber)
{
    for (const int h : {8, 12, 28, 100, 300}) {
        SCOPED_TRACE(testing::Message() << "hauteur " << h);
        auto nombres = [h](TCanvas& t, bool parChiffres) {
            t.Font.Name = "arial";
            t.Font.Style = fsBold;
            t.Font.Height = h;
            t.Font.Color = 0x0000FF;
            t.Brush.Style = bsClear;
            int k = 0;
            // From a column and a row outside the picture, numbers of one to
            // seven digits, and a text drawn after them keeps its alignment.
            for (int y = -h / 2; y < 300; y += h + 3)
                for (int x = -h; x < 700; x += 6 * h, ++k) {
                    const std::string s = std::to_string(k * 7919 % 1000000 + (k % 7 == 0 ? 0 : 1));
                    if (parChiffres) {
                        EcrireNombreParChiffresGauche(t, x, y, s);
                    } else {
                        t.TextAlign = AlignGauche | AlignHaut;
                        t.TextOut(x, y, s);
                    }
                    EXPECT_EQ(t.TextAlign, AlignGauche | AlignHaut);
                }
        };
        const auto entiers = TCanvasQt::SurNouvelleImage(700, 300);
        nombres(*entiers, false);
        const auto chiffres = TCanvasQt::SurNouvelleImage(700, 300);
        // Twice: the second time from the stamps.
        nombres(*chiffres, true);
        nombres(*chiffres, true);
        EXPECT_EQ(outils::PartDifferente(*entiers->ImageQt(), *chiffres->ImageQt(), 0), 0.0);
    }
}
