// The measuring canvas of the fits against the screen canvas: every pixel a
// text puts on the screen lies in the box the measuring canvas gives for it,
// and the box is no larger than the text's cell, whatever the alignment and
// whether the text is turned.
#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>

#include "platform/CanvasEtendueTextes.h"
#include "platform/qt/CanvasQt.h"

using namespace platform;

TEST(CanvasEtendueTextes, LaBoiteTientChaquePixelDuTexteALEcran)
{
    InstallerFabriqueBitmapQt();
    struct Cas {
        const char* nom;
        int32_t align, escapement;
    };
    const Cas cas[] = {
        {"à gauche", AlignGauche, 0},          {"à droite", AlignDroite, 0},
        {"centré", AlignCentre, 0},            {"par le bas", AlignGauche | AlignBas, 0},
        {"tourné à gauche", AlignGauche, 900}, {"tourné à droite", AlignDroite, 900},
        {"tourné centré", AlignCentre, 900},
    };
    const std::string texte = "Résistance R12 +5V";
    for (const Cas& k : cas) {
        SCOPED_TRACE(k.nom);
        TFont police;
        police.Name = "arial";
        police.Height = 24;
        police.Escapement = k.escapement;
        QImage im(400, 400, QImage::Format_RGB32);
        im.fill(Qt::white);
        {
            TCanvasQt c(&im);
            c.Font = police;
            c.Brush.Style = bsClear;
            c.TextAlign = k.align;
            c.TextOut(200, 200, texte);
        }
        TCanvasEtendueTextes mesure;
        EXPECT_TRUE(mesure.Vide());
        mesure.Font = police;
        mesure.TextAlign = k.align;
        mesure.TextOut(200, 200, texte);
        ASSERT_FALSE(mesure.Vide());
        const TRectCanvas r = mesure.Etendue();
        int dehors = 0, encre = 0;
        QRect vu;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                if ((im.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                    ++encre;
                    vu |= QRect(x, y, 1, 1);
                    dehors += x < r.Left || x >= r.Right || y < r.Top || y >= r.Bottom;
                }
        EXPECT_GT(encre, 50);
        EXPECT_EQ(dehors, 0);
        // Tight: the ink fills the box but for the cell's leading and a pixel.
        const bool tourne = k.escapement == 900;
        EXPECT_LE((tourne ? r.Hauteur() : r.Largeur()) - (tourne ? vu.height() : vu.width()), 4);
        EXPECT_LE((tourne ? r.Largeur() : r.Hauteur()) - (tourne ? vu.width() : vu.height()), 12);
    }
    // An empty text is no text.
    TCanvasEtendueTextes vide;
    vide.TextOut(10, 10, "");
    EXPECT_TRUE(vide.Vide());
}

// A text that the texts met before already surround is not laid out, and the
// box is the one each text measured alone would give, whatever the fonts,
// sizes, alignments and turns.
TEST(CanvasEtendueTextes, UnTexteDejaEntoureNEstPasMisEnPage)
{
    InstallerFabriqueBitmapQt();
    const char* polices[] = {"arial", "courier new", "times new roman"};
    const int32_t aligns[] = {AlignGauche, AlignCentre, AlignDroite, AlignGauche | AlignBas,
                              AlignCentre | AlignLigneBase};
    auto ecrire = [&](TCanvas& c, int k) {
        c.Font.Name = polices[k % 3];
        c.Font.Height = 8 + k % 23;
        c.Font.Escapement = k % 5 == 0 ? 900 : 0;
        c.TextAlign = aligns[k % 5];
        // The first texts at the corners, the others between them.
        const int32_t x = k < 4 ? (k % 2) * 4000 : 500 + (k * 7919) % 3000;
        const int32_t y = k < 4 ? (k / 2) * 4000 : 500 + (k * 104729) % 3000;
        c.TextOut(x, y, "Réseau " + std::to_string(k * 7) + std::string(static_cast<size_t>(k % 17), 'W'));
    };
    const int n = 1500;
    TCanvasEtendueTextes toutes;
    const uint64_t avant = TCanvasQt::TextesMisEnPage();
    for (int k = 0; k < n; ++k) ecrire(toutes, k);
    // Laid out: the texts that widened the box, and the characters' advances
    // of the estimates; each text would be laid out without them.
    EXPECT_LT(TCanvasQt::TextesMisEnPage() - avant, static_cast<uint64_t>(n / 4));

    TRectCanvas attendue{};
    for (int k = 0; k < n; ++k) {
        TCanvasEtendueTextes seule;
        ecrire(seule, k);
        const TRectCanvas r = seule.Etendue();
        attendue = k == 0 ? r
                          : TRectCanvas{std::min(attendue.Left, r.Left), std::min(attendue.Top, r.Top),
                                        std::max(attendue.Right, r.Right), std::max(attendue.Bottom, r.Bottom)};
    }
    const TRectCanvas e = toutes.Etendue();
    EXPECT_EQ(e.Left, attendue.Left);
    EXPECT_EQ(e.Top, attendue.Top);
    EXPECT_EQ(e.Right, attendue.Right);
    EXPECT_EQ(e.Bottom, attendue.Bottom);
}
