// Components of thousands of outlines over the view: those that later ones
// (of the same component or of those drawn after it) paint over are drawn
// within the box of what they still reach, or not at all, with the very
// pixels of the plain paint, in the painter's way and in number; under a
// last outline that covers the view, the earlier ones cost a look each,
// however many they are and however many components hold them.
#include <algorithm>
#include <string>
#include <vector>

#include "Support.h"
#include "editing/EcranRecouvert.h"
#include "layout/model/Composant.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/Contour.h"

namespace {

using namespace platform;

// n outlines of every style and of widths from a hair to 5 mm across the
// area about (6000, 4500) and past it, a field in sight; recouvrante: all
// within the view at zoom 1. graine: each component its own outlines.
TComposant& Composant(TTypon& d, int n, bool recouvrante, uint32_t graine = 97, uint8_t face = fCo)
{
    auto hasard = [&graine](int32_t m) {
        graine = graine * 1103515245u + 12345u;
        return static_cast<int32_t>((graine >> 8) % static_cast<uint32_t>(m));
    };
    auto* c = new TComposant();
    c->Divers.Face = face;
    c->Champ(1).Text = "U" + std::to_string(d.LCom.Count() + 1);
    c->Champ(1).Pos = {5000 + 500 * d.LCom.Count(), 4500};
    for (int i = 0; i < n; ++i) {
        // Past the view's edges, or all within the view.
        auto point = [&] {
            return recouvrante ? TPoint{2000 + hasard(6000), 2000 + hasard(4000)}
                               : TPoint{hasard(16000) - 2000, hasard(12000) - 1500};
        };
        auto* s = new TContour(point(), point());
        s->Width = i % 5 == 0 ? 500 : 10 + hasard(200);
        s->Style = static_cast<TStyloStyle>(i % 7);
        c->LCo.Add(s);
    }
    d.LCom.AddNew(c);
    return *c;
}

// A last outline as wide as the view is high, across it, of that style (a
// dashed one of the shortest dashes: its first dash reaches past the view).
void Recouvrir(TComposant& c, TStyloStyle style = pSolid)
{
    auto* s = new TContour({-300000, 4500}, {300000, 4500});
    s->Width = 100000;
    s->Style = style;
    c.LCo.Add(s);
}

class ContoursRecouverts : public essai::TestFenetre {
protected:
    // The paint on the window's own canvas, with the outlines painted over
    // left out, or not.
    QImage Peindre(TChild& w, bool econome)
    {
        QImage im(w.SB->ClientLargeur(), w.SB->ClientHauteur(), QImage::Format_RGB32);
        im.fill(Qt::white);
        w.PeintureEconome = econome;
        TCanvasQt c(&im);
        c.Brush = TBrush{Option.ncolor[0], bsSolid};
        c.FillRect({0, 0, im.width(), im.height()});
        w.SBPaint(c);
        w.PeintureEconome = true;
        return im;
    }
    static int Differents(const QImage& a, const QImage& b)
    {
        int n = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                n += a.pixel(x, y) != b.pixel(x, y);
        return n;
    }
    // The pixels of outlines of either face.
    static int Dessines(const QImage& im)
    {
        std::vector<QRgb> contours;
        for (const int i : {5, 7}) {
            const auto cc = static_cast<uint32_t>(Option.ncolor[static_cast<size_t>(i)]);
            contours.push_back(qRgb(cc & 0xFF, (cc >> 8) & 0xFF, (cc >> 16) & 0xFF));
        }
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x)
                n += std::find(contours.begin(), contours.end(), im.pixel(x, y)) != contours.end();
        return n;
    }
};

TEST_F(ContoursRecouverts, MemesPixelsQueLaPeintureSimple)
{
    // 3,000 outlines drawn by the painter, 50,000 in number.
    for (const int n : {3000, 50000}) {
        TChild& w = Ouvrir("Zoduv 1", 900, 600, gcNouveau);
        Composant(w.Zoduv(), n, false);
        for (const int zoom : {1, 4}) {
            w.ChangerZoom(false, false, zoom);
            w.CentrerSurPoint({6000, 4500});
            const QImage econome = Peindre(w, true), plain = Peindre(w, false);
            econome.save(essai::DossierSortie("contours_recouverts") + "/" + QString::number(n) + "_" + QString::number(zoom)
                         + ".png");
            EXPECT_EQ(Differents(econome, plain), 0) << n << " x" << zoom;
            EXPECT_GT(Dessines(econome), econome.width() * econome.height() / 4) << n << " x" << zoom;
        }
    }
}

TEST_F(ContoursRecouverts, PlusieursComposantsMemesPixels)
{
    // Components over one another on both faces, one of them too small to
    // be walked between the others, the last ending in a wide dashed
    // outline that covers the view with its first dash.
    TChild& w = Ouvrir("Zoduv 1", 900, 600, gcNouveau);
    for (int k = 0; k < 5; ++k)
        Composant(w.Zoduv(), k == 2 ? 500 : 4000, false, 31 + 7 * static_cast<uint32_t>(k), k % 2 ? fCu : fCo);
    for (const bool recouverte : {false, true}) {
        if (recouverte)
            Recouvrir(*w.Zoduv().LCom.Objet<TComposant>(4), pPoint1);
        for (const int zoom : {1, 4}) {
            w.ChangerZoom(false, false, zoom);
            w.CentrerSurPoint({6000, 4500});
            const QImage econome = Peindre(w, true), plain = Peindre(w, false);
            econome.save(essai::DossierSortie("contours_recouverts") + "/composants_" + QString::number(recouverte)
                         + "_" + QString::number(zoom) + ".png");
            EXPECT_EQ(Differents(econome, plain), 0) << recouverte << " x" << zoom;
            EXPECT_GT(Dessines(econome), econome.width() * econome.height() / 4) << recouverte << " x" << zoom;
        }
    }
}

TEST_F(ContoursRecouverts, SousLaDerniereUnRegardChacun)
{
    // In number (past 50,000 shapes), dotted outlines among the others.
    std::vector<uint64_t> rangees;
    for (const int n : {50000, 150000}) {
        TChild& w = Ouvrir("Zoduv 1", 900, 600, gcNouveau);
        Recouvrir(Composant(w.Zoduv(), n, true));
        w.ChangerZoom(false, false, 1);
        w.CentrerSurPoint({6000, 4500});
        const uint64_t avant = TCanvasQt::RangeesTravaillees();
        Peindre(w, true);
        rangees.push_back(TCanvasQt::RangeesTravaillees() - avant);
    }
    // The last outline's rows, and the field's: the same for both.
    EXPECT_LE(rangees[1], rangees[0] + 50) << rangees[0];
}

TEST_F(ContoursRecouverts, SousLaDerniereDesComposantsUnRegardChacun)
{
    // Ten components of n outlines, the last one's last (solid, or dashed
    // with a first dash past the view) covering the view: those of the nine
    // before it cost a look each too, the walk's rows and the canvas's the
    // same at both sizes.
    for (const TStyloStyle style : {pSolid, pPoint1}) {
        std::vector<uint64_t> ecran, canvas;
        for (const int n : {5000, 15000}) {
            TChild& w = Ouvrir("Zoduv 1", 900, 600, gcNouveau);
            for (int k = 0; k < 10; ++k)
                Composant(w.Zoduv(), n, true, 11 + static_cast<uint32_t>(k));
            Recouvrir(*w.Zoduv().LCom.Objet<TComposant>(9), style);
            w.ChangerZoom(false, false, 1);
            w.CentrerSurPoint({6000, 4500});
            const uint64_t avantEcran = TEcranRecouvert::RangeesTravaillees(), avant = TCanvasQt::RangeesTravaillees();
            Peindre(w, true);
            ecran.push_back(TEcranRecouvert::RangeesTravaillees() - avantEcran);
            canvas.push_back(TCanvasQt::RangeesTravaillees() - avant);
        }
        // The last outline's rows (the view's height, looked at and painted).
        EXPECT_LE(ecran[0], 2000u) << style;
        EXPECT_EQ(ecran[1], ecran[0]) << style;
        // Its rows and the fields'.
        EXPECT_LE(canvas[1], canvas[0] + 50) << style << " " << canvas[0];
    }
}

} // namespace
