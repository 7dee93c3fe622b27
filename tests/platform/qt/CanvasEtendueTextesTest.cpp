// The measuring canvas of the fits against the screen canvas: every pixel a
// text puts on the screen lies in the box the measuring canvas gives for it,
// and the box is no larger than the text's cell, whatever the alignment and
// whether the text is turned.
#include <QImage>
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
