// The grid's nodes of the editor windows: where they fall, points or crosses,
// on any canvas and straight into a window's back buffer.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "editing/PixelsGrille.h"
#include "platform/CanvasEnregistreur.h"
#include "platform/qt/CanvasQt.h"

namespace {

using TNoeudsGrille = std::set<std::pair<int32_t, int32_t>>;

TNoeudsGrille PixelsPosesGrille(const platform::TCanvasEnregistreur& c)
{
    TNoeudsGrille p;
    for (const platform::TAppelCanvas& a : c.AppelsNommes("SetPixel"))
        p.insert({a.Args.at(0), a.Args.at(1)});
    return p;
}

TEST(PixelsGrille, ChaqueNoeudEstArrondiSeulEtLesCroixVontDe30PixelsEnHaut)
{
    struct TCas {
        TPoint o;
        double e;
        int32_t i0, i1, j0, j1;
        TNoeudsGrille attendus;
    };
    const TCas cas[] = {
        // 2.5 pixels apart: nodes at 0, 2, 5, 8 from the origin (ties to even,
        // each node on its own: no drift to 0, 2, 4, 6).
        {{3, 4}, 2.5, 0, 3, 0, 1, {{3, 4}, {5, 4}, {8, 4}, {11, 4}, {3, 6}, {5, 6}, {8, 6}, {11, 6}}},
        // The first index may stand before the origin.
        {{10, 10}, 4, -1, 0, 0, 0, {{6, 10}, {10, 10}}},
        // Just under 30 pixels: still single points.
        {{0, 0}, 29.9, 0, 1, 0, 0, {{0, 0}, {30, 0}}},
        // From 30 pixels: a cross of four around each node, its centre left bare.
        {{10, 10}, 30, 0, 1, 0, 0, {{9, 10}, {11, 10}, {10, 9}, {10, 11}, {39, 10}, {41, 10}, {40, 9}, {40, 11}}},
        // An empty span sets nothing.
        {{0, 0}, 5, 1, 0, 0, 3, {}},
    };
    for (const TCas& k : cas) {
        platform::TCanvasEnregistreur c;
        TPixelsGrille(c, platform::clRed).Semer(k.o, k.e, k.i0, k.i1, k.j0, k.j1);
        EXPECT_EQ(PixelsPosesGrille(c), k.attendus) << "e=" << k.e << " i0=" << k.i0;
        for (const platform::TAppelCanvas& a : c.AppelsNommes("SetPixel"))
            EXPECT_EQ(c.GetPixel(a.Args.at(0), a.Args.at(1)), platform::clRed);
    }
}

TEST(PixelsGrille, SurLeTamponLesNoeudsHorsDeLImageSontLaissesSansDommage)
{
    auto c = platform::TCanvasQt::SurNouvelleImage(40, 40);
    // Crosses at x = -25 (wholly outside), 5 and 35, on rows -25, 5 and 35.
    TPixelsGrille(*c, platform::clBlue).Semer({5, 5}, 30, -1, 1, -1, 1);
    for (const auto& [x, y] : TNoeudsGrille{{4, 5}, {6, 5}, {5, 4}, {5, 6}, {34, 35}, {36, 35}, {35, 34}, {35, 36}})
        EXPECT_EQ(c->GetPixel(x, y), platform::clBlue) << x << "," << y;
    for (const auto& [x, y] : TNoeudsGrille{{5, 5}, {35, 35}, {0, 0}, {20, 20}})
        EXPECT_EQ(c->GetPixel(x, y), platform::clWhite) << x << "," << y;
}

} // namespace
