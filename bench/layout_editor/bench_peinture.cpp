// Full paint of the large generated board in the layout window, at fit and
// at zoom 8, on a 1920 x 1080 back buffer: the window's own canvas against
// the budget of a frame (16 ms at fit, 8 ms at zoom 8), and in the same run
// the plain paint: a canvas on a lent painter, which draws every call in
// place, from a window that leaves nothing out (SANS_PRETE=1 leaves that one
// out, for a profile of the window's own canvas alone).
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "CarteBanc.h"
#include "platform/qt/CanvasQt.h"

namespace {

using namespace banc;

// The processor time of this thread: on a shared machine the wall clock
// also counts the time other programs hold the processor.
double Maintenant()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double Millisecondes(TChild& w, platform::TCanvas& c)
{
    const double debut = Maintenant();
    c.Brush = platform::TBrush{Option.ncolor[0], platform::bsSolid};
    c.FillRect({0, 0, w.SB->ClientLargeur(), w.SB->ClientHauteur()});
    w.SBPaint(c);
    return Maintenant() - debut;
}

void Peindre(benchmark::State& state, bool ajuster, double trame)
{
    TChild& w = *LeBanc().fenetre;
    if (ajuster) {
        w.Btn_VueEntier();
    } else {
        w.ChangerZoom(false, false, 8);
        w.CentrerSurPoint({22000, 16000});
    }
    platform::TCanvas& c = *w.SB->GetCanvas();
    QImage simple(w.SB->ClientLargeur(), w.SB->ClientHauteur(), QImage::Format_RGB32);
    QPainter peintre(&simple);
    platform::TCanvasQt prete(&peintre);
    const bool avecPrete = !std::getenv("SANS_PRETE");
    double propre = 0, surPrete = 0, plusCourt = 1e9;
    for (auto _ : state) {
        const double ms = Millisecondes(w, c);
        state.SetIterationTime(ms / 1000);
        propre += ms;
        plusCourt = std::min(plusCourt, ms);
        if (avecPrete) {
            w.PeintureEconome = false;
            surPrete += Millisecondes(w, prete);
            w.PeintureEconome = true;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["largeur"] = w.SB->ClientLargeur();
    state.counters["hauteur"] = w.SB->ClientHauteur();
    state.counters["zoom"] = w.Zoom();
    // Below 1: within the frame.
    state.counters["part_de_trame"] = propre / n / trame;
    // The quickest paint: what the machine can do when nothing else runs.
    state.counters["ms_min"] = plusCourt;
    state.counters["ms_peintre_prete"] = surPrete / n;
    state.counters["prete_sur_propre"] = surPrete / propre;
}

void BM_PeintureAjustee(benchmark::State& state)
{
    Peindre(state, true, 16);
}
BENCHMARK(BM_PeintureAjustee)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PeintureZoom8(benchmark::State& state)
{
    Peindre(state, false, 8);
}
BENCHMARK(BM_PeintureZoom8)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
