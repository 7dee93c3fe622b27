// Pad numbers by the hundred thousand are drawn digit by digit from the
// screen canvas's stamps of the ten digits: the pixels of the whole number.
#include <QImage>
#include <QPainter>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "platform/qt/CanvasQt.h"
#include "platform/qt/OutilsImage.h"
#include "primitives/DessinCanvas.h"
#include "../../support/CoutLineaire.h"

using namespace platform;

// A pad number drawn digit by digit, from the canvas's stamps of the ten
// digits, is the whole number drawn at once: at sizes of a few pixels and
// of glyphs traced as outlines, the digits also across the top left edges.
TEST(DessinEnNombre, NumbersDigitByDigitAreTheWholeNumber)
{
    for (const int h : {8, 13, 30, 100, 228, 302, 360, 700}) {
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
                        t.TextOut(x, y, std::to_string((x * 7 + y) & 31));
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

// The box the canvas gives for a number holds every pixel the number
// writes (stamped digits, glyphs traced as outlines, across the picture's
// edges) and little more than its ink: a pad that covers the number's ink
// hides it, not only one that covers a box of its characters' cells.
TEST(DessinEnNombre, TheNumbersBoxIsItsInk)
{
    for (const int h : {3, 4, 9, 14, 31, 100, 302}) {
        for (const std::string s : {"1", "7", "40", "123", "98765", "100000"}) {
            for (const QPoint centre : {QPoint(200, 150), QPoint(3, 2)}) {
                SCOPED_TRACE(testing::Message() << "hauteur " << h << ", " << s << " en " << centre.x() << ","
                                                << centre.y());
                const auto c = TCanvasQt::SurNouvelleImage(400, 300);
                c->Font.Name = "arial";
                c->Font.Style = fsBold;
                c->Font.Height = h;
                c->Font.Color = clBlack;
                c->Brush.Style = bsClear;
                const QRect boite = c->EncreNombre(centre.x(), centre.y() - h / 2, s);
                EcrireNombreParChiffres(*c, centre.x(), centre.y() - h / 2, s);
                const QImage& im = *c->ImageQt();
                QRect encre;
                for (int y = 0; y < im.height(); ++y)
                    for (int x = 0; x < im.width(); ++x)
                        if ((im.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu)
                            encre |= QRect(x, y, 1, 1);
                ASSERT_FALSE(encre.isEmpty());
                EXPECT_TRUE(boite.contains(encre)) << "encre " << encre.left() << "," << encre.top() << " "
                                                   << encre.width() << "x" << encre.height() << ", boîte "
                                                   << boite.left() << "," << boite.top() << " " << boite.width()
                                                   << "x" << boite.height();
                // The box of any digit at each place: as wide as the
                // digits' advances, as high as the tallest digit's ink.
                const QRect vue = boite.intersected(im.rect());
                EXPECT_LE(vue.width(), c->TextWidth(s) + 4);
                EXPECT_LE(vue.height(), encre.height() + h / 8 + 5);
            }
        }
    }
    // Only digits have a box: another text is written whole.
    const auto c = TCanvasQt::SurNouvelleImage(40, 30);
    c->Font.Height = 12;
    EXPECT_TRUE(c->EncreNombre(20, 10, "-3").isEmpty());
    EXPECT_TRUE(c->EncreNombre(20, 10, "").isEmpty());
}

// Numbers past the size Qt keeps glyphs for, a new one each time (a board's
// half million pads): each costs a few copies of the ten digits' stamps,
// made once, however many numbers came between (in number as on a plain
// paint): no layout, no glyph traced, and twice the numbers twice the time.
TEST(DessinEnNombre, LargeNumbersCostTheirDigitsStamps)
{
    for (const bool enNombre : {false, true}) {
        SCOPED_TRACE(enNombre ? "en nombre" : "un par un");
        const auto c = TCanvasQt::SurNouvelleImage(1280, 800);
        c->DessinEnNombre(enNombre);
        c->Font.Name = "arial";
        c->Font.Style = fsBold;
        c->Font.Height = 300;
        c->Font.Color = clBlack;
        c->Brush.Style = bsClear;
        int suivant = 1;
        auto dessiner = [&](int nombre) {
            for (int i = 0; i < nombre; ++i, ++suivant)
                EcrireNombreParChiffres(*c, (suivant * 389) % 1400 - 60, (suivant * 131) % 900 - 60,
                                        std::to_string(suivant));
            c->ImageQt();
        };
        dessiner(100);
        const uint64_t avant = TCanvasQt::TextesMisEnPage(), tracesAvant = TCanvasQt::TextesTraces();
        dessiner(20000);
        EXPECT_EQ(TCanvasQt::TextesMisEnPage() - avant, 0u);
        EXPECT_EQ(TCanvasQt::TextesTraces() - tracesAvant, 0u);
        EXPECT_LT(essai::RapportDurees([&] { dessiner(3000); }, [&] { dessiner(12000); }), 16);
    }
}

// In number, large numbers between pads that cover them wholly or in part
// (a box passed over by its ink) are the picture of drawing each in turn.
TEST(DessinEnNombre, LargeNumbersUnderLaterPadsAreThoseDrawnInTurn)
{
    auto dessiner = [](TCanvasQt& c, bool uneParUne) {
        c.DessinEnNombre(true);
        for (int i = 0; i < 400; ++i) {
            const int x = (i * 389) % 700 - 40, y = (i * 131) % 420 - 40, q = 10 + (i * 53) % 90;
            c.Pen = TPen{static_cast<TColor>(0x030507 * (1 + i % 40)), 1, psSolid, pmCopy};
            c.Brush = TBrush{c.Pen.Color, bsSolid};
            if (i % 2)
                c.Polygon(std::vector<TPointCanvas>{{x - q, y - q / 2}, {x + q, y - q / 2}, {x + q, y + q / 2}, {x - q, y + q / 2}});
            else
                c.RoundRect(x - q, y - q / 2, x + q, y + q / 2, q / 2, q / 4);
            c.Font.Name = "arial";
            c.Font.Style = fsBold;
            c.Font.Height = 60 + (i % 3) * 150;
            c.Font.Color = i % 2 ? clBlack : clYellow;
            c.Brush.Style = bsClear;
            EcrireNombreParChiffres(c, x, y - c.Font.Height / 2, std::to_string(1 + i * 7919 % 1000));
            if (uneParUne)
                c.ImageQt();
        }
        c.DessinEnNombre(false);
    };
    const auto lot = TCanvasQt::SurNouvelleImage(640, 400);
    dessiner(*lot, false);
    const auto uneParUne = TCanvasQt::SurNouvelleImage(640, 400);
    dessiner(*uneParUne, true);
    EXPECT_EQ(outils::PartDifferente(*lot->ImageQt(), *uneParUne->ImageQt(), 0), 0.0);
}
