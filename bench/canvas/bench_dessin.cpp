// Drawing the shared primitives into a 2000 x 2000 back buffer, as a window
// repaint does: time per object is reported as items per second.
#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>
#include <random>
#include <vector>

#include "platform/qt/CanvasQt.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "primitives/canvasExt_CAO.h"

using namespace platform;

namespace {

// Resets the shared global ParamExtCAO before setting it, so that no benchmark depends on what an
// earlier one left there; each one calls this first.
void Parametrer()
{
    ParamExtCAO = TParamExtCAO{};
    ParamExtCAO.Pas = 10; // 0.1 mm per pixel: the 2000-pixel buffer shows 200 mm
    ParamExtCAO.Trait = 1;
    ParamExtCAO.UseColorDuContour = true;
    ParamExtCAO.Fond_Color = clWhite;
    ParamExtCAO.Contour.Largeur = 20;
}

// Both bounds are included; at Pas = 10, 20000 units come to 2000 pixels, so the points spread
// over the whole buffer.
int32_t Coord(std::mt19937& g) { return std::uniform_int_distribution<int32_t>(0, 20000)(g); }

// Builds the contours and the image before the timed loop, so only the drawing is measured. The
// library may call this function several times to settle its iteration count; the fixed seed gives
// the same contours each time.
void BM_Contours(benchmark::State& state)
{
    Parametrer();
    std::mt19937 g(1);
    std::vector<TContour> contours;
    for (int i = 0; i < 10000; ++i) {
        TContour k(TPoint(Coord(g), Coord(g)), TPoint(Coord(g), Coord(g)), 0x0000FF);
        // Widths cycle by 5 and styles by 6, so 30 successive contours meet every pairing: i = 7
        // gives width 60 and style 1.
        k.Width = 20 + (i % 5) * 20;
        k.Style = static_cast<TStyloStyle>(i % 6);
        contours.push_back(k);
    }
    QImage im(2000, 2000, QImage::Format_RGB32);
    im.fill(Qt::white);
    TCanvasQt c(&im);
    // The image is not cleared between passes: later ones paint over the same drawing.
    for (auto _ : state)
        for (const auto& k : contours)
            DessinerContourExt(c, k);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(contours.size()));
}
BENCHMARK(BM_Contours)->Unit(benchmark::kMillisecond);

void BM_Arcs(benchmark::State& state)
{
    Parametrer();
    std::mt19937 g(2);
    std::vector<TArc> arcs(1000);
    for (size_t i = 0; i < arcs.size(); ++i) {
        arcs[i].Pos = TPoint(Coord(g), Coord(g));
        arcs[i].Rayon = 100 + static_cast<int32_t>(i % 20) * 100;
        // Angles wrap at 360 and the end may come below the start: i = 4 gives 148 and 4. At
        // multiples of 20 the two are equal.
        arcs[i].Debut = static_cast<int32_t>(i * 37 % 360);
        arcs[i].Fin = static_cast<int32_t>(i * 91 % 360);
        arcs[i].Style = static_cast<TArcStyle>(i % 3);
        arcs[i].Color = 0x008000;
    }
    QImage im(2000, 2000, QImage::Format_RGB32);
    im.fill(Qt::white);
    TCanvasQt c(&im);
    for (auto _ : state)
        for (const auto& a : arcs)
            DessinerArcExt(c, a);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(arcs.size()));
}
BENCHMARK(BM_Arcs)->Unit(benchmark::kMillisecond);

void BM_Zones(benchmark::State& state)
{
    Parametrer();
    std::mt19937 g(3);
    std::vector<std::unique_ptr<TZoneDessin>> zones;
    for (int i = 0; i < 100; ++i) {
        auto z = std::make_unique<TZoneDessin>();
        z->ColorDef = false;
        z->Color = 0x808000;
        z->Style = static_cast<uint8_t>(i % 8);
        const TPoint c(Coord(g), Coord(g));
        for (int k = 0; k < 40; ++k) {
            // The radius alternates between 500 and 2000, which makes a star of 20 points; near an
            // edge it reaches outside the buffer.
            const double a = k * 2 * 3.14159265 / 40, r = 500 + (k % 2) * 1500;
            z->LPt.AddPoint(TPoint(c.X + static_cast<int32_t>(r * std::cos(a)), c.Y + static_cast<int32_t>(r * std::sin(a))));
        }
        zones.push_back(std::move(z));
    }
    QImage im(2000, 2000, QImage::Format_RGB32);
    im.fill(Qt::white);
    TCanvasQt c(&im);
    for (auto _ : state)
        for (const auto& z : zones)
            DessinerZoneDessinExt(c, *z);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(zones.size()));
}
BENCHMARK(BM_Zones)->Unit(benchmark::kMillisecond);

// Ghost drawing goes through a mask: the cost of one inverted contour.
void BM_ContoursFantomes(benchmark::State& state)
{
    Parametrer();
    QImage im(2000, 2000, QImage::Format_RGB32);
    im.fill(Qt::white);
    TCanvasQt c(&im);
    c.Pen.Mode = pmNot;
    c.Pen.Width = 3;
    std::mt19937 g(4);
    std::vector<TPointCanvas> pts;
    // These go straight to MoveTo and LineTo in pixels, hence the division: 20000 becomes 2000.
    for (int i = 0; i < 2000; ++i)
        pts.push_back({Coord(g) / 10, Coord(g) / 10});
    // Steps by two, so 2000 points give 1000 segments, the count reported below.
    for (auto _ : state)
        for (size_t i = 0; i + 1 < pts.size(); i += 2) {
            c.MoveTo(pts[i].X, pts[i].Y);
            c.LineTo(pts[i].X + 50, pts[i].Y + 30);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pts.size() / 2));
}
BENCHMARK(BM_ContoursFantomes)->Unit(benchmark::kMillisecond);

} // namespace
