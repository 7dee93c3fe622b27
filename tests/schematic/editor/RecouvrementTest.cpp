// Drawings and pictures painted over by later ones: left out of the paint,
// or drawn within the box of what they still reach, the window's pixels
// those of the paint that draws everything in order.
#include <QImage>
#include <memory>

#include "EssaiDR.h"
#include "Support.h"
#include "editing/EcranRecouvert.h"
#include "platform/CanvasEnregistreur.h"
#include "platform/Image.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/CustomLogo.h"
#include "schematic/model/DessinDR.h"

using namespace essai_dr;
using namespace platform;

namespace {

class Recouvrement : public TestRecouvrement {
protected:
    static TDessinDsT* Dessin(int32_t folio, uint8_t tipe, TPoint a, TPoint b, int32_t largeur, uint8_t styleL,
                              uint8_t styleR, uint8_t rempli, int32_t couleur)
    {
        TTraitStyle st;
        st.ColorT = couleur;
        st.Width = largeur;
        st.StyleL = styleL;
        st.StyleR = styleR;
        st.Rempli = rempli;
        st.ColorI = couleur ^ 0x5A3C96;
        return new TDessinDsT(folio, tipe, a, b, st);
    }
};

} // namespace

// Rectangles, rounded ones and lines of every pen, brush and line style,
// wide and thin, piled over one another and over the whole sheet (the
// dotted lines' gaps take the brush a drawing before them left), at the
// whole sheet, at zoom 1 and deep in; painted by the painter and by the
// canvas's own filler (a sheet of shapes by the hundred thousand).
TEST_F(Recouvrement, DesDessinsQuiSeCouvrentDonnentLesPixelsDeLaPeintureEntiere)
{
    TChild& w = Vide();
    w.DessinsRecouvrables = 0;
    TSchema& s = w.Sch();
    const int32_t folio = s.Dive.FActif;
    uint32_t graine = 12345;
    auto hasard = [&](uint32_t n) {
        graine = graine * 1103515245u + 12345u;
        return (graine >> 8) % n;
    };
    const uint8_t pens[] = {psSolid, psDash, psDot, psDashDot, psClear};
    const uint8_t brosses[] = {bsSolid, bsClear, bsHorizontal, bsFDiagonal, bsDiagCross};
    for (int i = 0; i < 400; ++i) {
        const TPoint a{static_cast<int32_t>(hasard(21000)), static_cast<int32_t>(hasard(29700))};
        // Some cover the sheet, the most a part of it.
        const bool grand = hasard(8) == 0;
        const TPoint b = grand ? TPoint{21000 - a.X / 4, 29700 - a.Y / 4}
                               : TPoint{a.X + static_cast<int32_t>(hasard(6000)) - 3000,
                                        a.Y + static_cast<int32_t>(hasard(6000)) - 3000};
        const uint8_t tipe = static_cast<uint8_t>(hasard(3));
        const int32_t largeur = hasard(3) == 0 ? static_cast<int32_t>(hasard(30)) : 100 + static_cast<int32_t>(hasard(900));
        const int32_t couleur = static_cast<int32_t>(hasard(0x1000000));
        s.ListDst.Add(Dessin(folio, tipe == 0 ? rect : tipe == 1 ? rectA : lign, a, b, largeur,
                             static_cast<uint8_t>(hasard(6)), pens[hasard(5)], brosses[hasard(5)], couleur));
    }
    for (const bool enNombre : {false, true}) {
        if (enNombre)
            // Wires under the drawings, enough to fill in number.
            for (int i = 0; i < 60000; ++i)
                s.ListF.Add(new TFilBus({1000, 1500}, {1500, 9000}, fil, folio));
        for (const auto& [zoom, c] : {std::pair{0.5, TPoint{10500, 14850}}, std::pair{1.0, TPoint{6000, 9000}},
                                      std::pair{4.0, TPoint{12000, 20000}}}) {
            SCOPED_TRACE(testing::Message() << "en nombre " << enNombre << ", zoom " << zoom);
            Vue(w, zoom, c);
            const auto [econome, entier] = DeuxRoutes(w);
            EXPECT_EQ(econome, entier);
        }
    }
}

// A sheet of shapes by the hundred thousand seen whole: outlines and lines
// of two and three pixel pens, as the canvas's own filler draws them, pile
// over the sheet; those under the last thousand or so are left out, and the
// window's pixels are those of the paint that draws everything in order.
TEST_F(Recouvrement, DesTraitsFinsEnNombreLaissentDeCoteLesDessinsQuIlsCouvrent)
{
    TChild& w = Vide();
    TSchema& s = w.Sch();
    const int32_t folio = s.Dive.FActif;
    // Wires in a corner, enough to fill in number.
    for (int i = 0; i < 60000; ++i)
        s.ListF.Add(new TFilBus({1000, 1500}, {1500, 2000}, fil, folio));
    uint32_t graine = 777;
    auto hasard = [&](uint32_t n) {
        graine = graine * 1103515245u + 12345u;
        return (graine >> 8) % n;
    };
    constexpr int n = 6000;
    for (int i = 0; i < n; ++i) {
        const TPoint a{static_cast<int32_t>(hasard(21000)), static_cast<int32_t>(hasard(29700))};
        const TPoint b{static_cast<int32_t>(hasard(21000)), static_cast<int32_t>(hasard(29700))};
        const uint8_t tipe = static_cast<uint8_t>(hasard(3));
        s.ListDst.Add(Dessin(folio, tipe == 0 ? rect : tipe == 1 ? rectA : lign, a, b, 200,
                             static_cast<uint8_t>(hasard(2) ? pSolid : hasard(6)), psSolid,
                             bsClear, static_cast<int32_t>(hasard(0x1000000))));
    }
    // Pens of two and three pixels.
    for (const double zoom : {0.2, 0.3}) {
        SCOPED_TRACE(testing::Message() << "zoom " << zoom);
        Vue(w, zoom, {10500, 14850});
        const uint64_t traces = w.DessinsTraces;
        Rendu();
        EXPECT_LT(w.DessinsTraces - traces, n / 4u);
        const auto [econome, entier] = DeuxRoutes(w);
        EXPECT_EQ(econome, entier);
    }
}

// A picture over another at a deep zoom: the one under is not scaled nor
// drawn, the window's pixels those of both drawn in order.
TEST_F(Recouvrement, UneImageSousUneAutreNEstPasDessinee)
{
    TChild& w = Vide();
    TSchema& s = w.Sch();
    const int32_t folio = s.Dive.FActif;
    auto image = [](uint32_t graine) {
        auto pixels = std::make_shared<platform::TImage>(64, 48);
        for (int32_t y = 0; y < 48; ++y)
            for (int32_t x = 0; x < 64; ++x)
                pixels->SetPixel(x, y, 0xFF000000u | ((x * 4u + graine) & 0xFF) << 16 | ((y * 5u) & 0xFF) << 8 | graine);
        return pixels;
    };
    auto logo = [&](TPoint pos, int32_t l, int32_t h, uint32_t graine) {
        auto* o = new TLogoDR(folio);
        o->Pos = pos;
        o->L = l;
        o->H = h;
        o->Gra = std::make_unique<TGraphique>(TGraphique::TGenre::Bitmap, image(graine));
        o->FichierValide = true;
        s.ListLo.Add(o);
    };
    logo({2000, 2000}, 6000, 4500, 10);   // under the next one, whole
    logo({1500, 1500}, 8000, 6000, 90);
    logo({5000, 4000}, 6000, 4500, 200);  // over a part of it
    // Deep in, over the corner where the three meet.
    Vue(w, 40, {5000, 4000});
    const auto [econome, entier] = DeuxRoutes(w);
    EXPECT_EQ(econome, entier);
    for (const bool econe : {true, false}) {
        w.PeintureEconome = econe;
        platform::TCanvasEnregistreur c;
        w.SBPaint(c);
        EXPECT_EQ(c.AppelsNommes("StretchDraw").size(), econe ? 2u : 3u);
    }
}

// The walk's cost: drawings by the thousand wider than the window, the
// sheet at zoom 1 and at a ten times deeper zoom, cost the same few
// drawings drawn and rows of the window looked at, whatever their size.
TEST_F(Recouvrement, DesDessinsPlusGrandsQueLaFenetreCoutentLaFenetre)
{
    TChild& w = Vide();
    TSchema& s = w.Sch();
    const int32_t folio = s.Dive.FActif;
    constexpr int n = 3000;
    for (int i = 0; i < n; ++i) {
        const int32_t d = 37 * (i % 50);
        s.ListDst.Add(Dessin(folio, i % 3 == 0 ? rect : i % 3 == 1 ? rectA : lign, {100 + d, 100 + d},
                             {20000 - d, 29000 - d}, 300, pSolid, psSolid, i % 2 ? bsSolid : bsClear,
                             0x102030 * (i % 7)));
    }
    std::vector<std::pair<uint64_t, uint64_t>> couts;
    for (const double zoom : {1.0, 10.0}) {
        Vue(w, zoom, {5000, 8000});
        const uint64_t traces = w.DessinsTraces, rangees = TEcranRecouvert::RangeesTravaillees();
        Rendu();
        couts.emplace_back(w.DessinsTraces - traces, TEcranRecouvert::RangeesTravaillees() - rangees);
    }
    for (const auto& [traces, rangees] : couts) {
        // A solid fill over the window covers it: those before cost a look.
        EXPECT_LT(traces, 50u);
        EXPECT_LT(rangees, 60u * 300u);
    }
}
