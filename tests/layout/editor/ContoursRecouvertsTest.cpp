// A component of thousands of outlines over the view: those that later ones
// of it paint over are drawn within the box of what they still reach, or not
// at all, with the very pixels of the plain paint, in the painter's way and
// in number; under a last outline that covers the view, the earlier ones
// cost a look each, however many they are.
#include "Support.h"
#include "layout/model/Composant.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/Contour.h"

namespace {

using namespace platform;

// n outlines of every style and of widths from a hair to 5 mm across the
// area about (6000, 4500) and past it, a field in sight; recouvrante: all
// within the view at zoom 1, and a last outline as wide as the view is high,
// across it.
TComposant& Composant(TTypon& d, int n, bool recouvrante)
{
    uint32_t graine = 97;
    auto hasard = [&graine](int32_t m) {
        graine = graine * 1103515245u + 12345u;
        return static_cast<int32_t>((graine >> 8) % static_cast<uint32_t>(m));
    };
    auto* c = new TComposant();
    c->Divers.Face = fCo;
    c->Champ(1).Text = "U1";
    c->Champ(1).Pos = {6000, 4500};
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
    if (recouvrante) {
        auto* s = new TContour({-100000, 4500}, {100000, 4500});
        s->Width = 100000;
        c->LCo.Add(s);
    }
    d.LCom.AddNew(c);
    return *c;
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
            // The outlines' colour (of a component on the component face).
            const auto cc = static_cast<uint32_t>(Option.ncolor[5]);
            const QRgb contour = qRgb(cc & 0xFF, (cc >> 8) & 0xFF, (cc >> 16) & 0xFF);
            int differents = 0, dessines = 0;
            for (int y = 0; y < econome.height(); ++y)
                for (int x = 0; x < econome.width(); ++x) {
                    differents += econome.pixel(x, y) != plain.pixel(x, y);
                    dessines += econome.pixel(x, y) == contour;
                }
            EXPECT_EQ(differents, 0) << n << " x" << zoom;
            EXPECT_GT(dessines, econome.width() * econome.height() / 4) << n << " x" << zoom;
        }
    }
}

TEST_F(ContoursRecouverts, SousLaDerniereUnRegardChacun)
{
    // In number (past 50,000 shapes), dotted outlines among the others.
    std::vector<uint64_t> rangees;
    for (const int n : {50000, 150000}) {
        TChild& w = Ouvrir("Zoduv 1", 900, 600, gcNouveau);
        Composant(w.Zoduv(), n, true);
        w.ChangerZoom(false, false, 1);
        w.CentrerSurPoint({6000, 4500});
        const uint64_t avant = TCanvasQt::RangeesTravaillees();
        Peindre(w, true);
        rangees.push_back(TCanvasQt::RangeesTravaillees() - avant);
    }
    // The last outline's rows, and the field's: the same for both.
    EXPECT_LE(rangees[1], rangees[0] + 50) << rangees[0];
}

} // namespace
