// Full paint of the large generated board in the layout window, at fit and
// at zoom 8, on a 1920 x 1080 back buffer.
#include <benchmark/benchmark.h>

#include "CarteBanc.h"
#include "platform/qt/CanvasQt.h"

namespace {

using namespace banc;

void Peindre(benchmark::State& state, bool ajuster)
{
    TChild& w = *LeBanc().fenetre;
    if (ajuster) {
        w.Btn_VueEntier();
    } else {
        w.ChangerZoom(false, false, 8);
        w.CentrerSurPoint({22000, 16000});
    }
    platform::TCanvas* c = w.SB->GetCanvas();
    state.counters["largeur"] = w.SB->ClientLargeur();
    state.counters["hauteur"] = w.SB->ClientHauteur();
    state.counters["zoom"] = w.Zoom();
    for (auto _ : state) {
        c->Brush = platform::TBrush{Option.ncolor[0], platform::bsSolid};
        c->FillRect({0, 0, w.SB->ClientLargeur(), w.SB->ClientHauteur()});
        w.SBPaint(*c);
    }
}

void BM_PeintureAjustee(benchmark::State& state)
{
    Peindre(state, true);
}
BENCHMARK(BM_PeintureAjustee)->Unit(benchmark::kMillisecond);

void BM_PeintureZoom8(benchmark::State& state)
{
    Peindre(state, false);
}
BENCHMARK(BM_PeintureZoom8)->Unit(benchmark::kMillisecond);

} // namespace
