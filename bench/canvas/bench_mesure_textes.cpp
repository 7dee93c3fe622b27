// Measuring and drawing texts all different, as a document of a million
// numbered pads or pins, or of a million texts, asks at its first paint: each
// text costs its own measure, once, never a canvas or a table flushed for it.
// Reported as texts per second.
//
// Run: build/bin/bench_canvas --benchmark_filter=BM_Textes
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <string>

#include "platform/qt/CanvasQt.h"

using namespace platform;

namespace {

void Application()
{
    static int argc = 1;
    static char nom[] = "bench_canvas";
    static char* argv[] = {nom, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    InstallerFabriqueBitmapQt();
}

// Pad numbers 1 to n, then pin names "U1" ... as widths.
void BM_TextesLargeurs(benchmark::State& state, bool nombres)
{
    Application();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const auto c = TCanvasQt::SurNouvelleImage(1, 1);
        c->Font.Name = "arial";
        c->Font.Style = fsBold;
        c->Font.Height = 17;
        int64_t somme = 0;
        for (int i = 1; i <= n; ++i)
            somme += c->TextWidth(nombres ? std::to_string(i) : "U" + std::to_string(i));
        benchmark::DoNotOptimize(somme);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The texts of a layout measured for their sizes: one at a time, through
// the kept measuring canvas.
void BM_TextesMesurerTexte(benchmark::State& state)
{
    Application();
    const int n = static_cast<int>(state.range(0));
    TFont f;
    f.Height = 300;
    for (auto _ : state) {
        int64_t somme = 0;
        for (int i = 1; i <= n; ++i)
            somme += MesurerTexte(f, i % 2 ? "a" : std::to_string(i)).Largeur;
        benchmark::DoNotOptimize(somme);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// Pad numbers drawn once each, centred on a 1280 x 800 back buffer.
void BM_TextesDessin(benchmark::State& state)
{
    Application();
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const auto c = TCanvasQt::SurNouvelleImage(1280, 800);
        c->Font.Name = "arial";
        c->Font.Style = fsBold;
        c->Font.Height = 24;
        c->Brush.Style = bsClear;
        c->TextAlign = AlignCentre | AlignHaut;
        for (int i = 1; i <= n; ++i)
            c->TextOut(40 + (i % 30) * 40, 20 + (i / 30 % 25) * 30, std::to_string(i));
    }
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

BENCHMARK_CAPTURE(BM_TextesLargeurs, nombres, true)->Arg(1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TextesLargeurs, noms, false)->Arg(1 << 17)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextesMesurerTexte)->Arg(1 << 18)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextesDessin)->Arg(1 << 17)->Unit(benchmark::kMillisecond);
