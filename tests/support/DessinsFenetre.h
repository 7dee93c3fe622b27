#pragma once
// What the footprint and symbol editors' drawing tests share: a colour of
// the options as the window's buffer holds it, the pixels of the buffer in
// one colour, a picture kept for a look by hand, and the check that the
// whole view shows a field whole.
#include <QImage>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "editing/FenetreOutilsTrace.h"
#include "foundation/Texte.h"
#include "platform/Canvas.h"

namespace essai {

inline QRgb RgbTampon(int32_t couleur)
{
    return qRgb(platform::GetRValue(couleur), platform::GetGValue(couleur), platform::GetBValue(couleur));
}

inline std::vector<QPoint> PixelsDeCouleur(const QImage& image, int32_t couleur)
{
    std::vector<QPoint> r;
    const QRgb c = RgbTampon(couleur) & 0xFFFFFF;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == c)
                r.emplace_back(x, y);
    return r;
}

// In $SUITE_CAPTURES when it is set.
inline void EnregistrerCapture(const QImage& image, const std::string& nom)
{
    if (const char* d = std::getenv("SUITE_CAPTURES"))
        image.save(QString::fromStdString(std::string(d) + "/" + nom));
}

// The text of field f of window w, as the window draws it, inside its
// drawing area.
template <class Fenetre>
void VerifierChampDansLaVue(Fenetre& w, const TChamp& f)
{
    int32_t l = 0, t = 0, r = 0, b = 0;
    ASSERT_TRUE(RectangleTexteEcran(*w.SB->GetCanvas(), f.Text, f.Police, w.Conversion_100mm_ecran(f.Police.Haut),
                                    f.Align, w.GrilleToScreen(f.Pos), l, t, r, b));
    EXPECT_GE(l, 0);
    EXPECT_GE(t, 0);
    EXPECT_LE(r, w.SB->ClientLargeur());
    EXPECT_LE(b, w.SB->ClientHauteur());
}

} // namespace essai
