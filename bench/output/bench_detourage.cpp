// The isolation-milling outline of a whole copper face: generated boards of
// 1,000 pads and 4,000 track segments, and of twice as many on twice the
// area (the same density, so the work should only double).
#include <benchmark/benchmark.h>

#include <cmath>

#include "../../tests/layout/model/GenerateurCarte.h"
#include "layout/model/Typon.h"
#include "layout/output/Detourage.h"

namespace {

void BM_CalculerDetourage(benchmark::State& state)
{
    const int facteur = static_cast<int>(state.range(0));
    TTypon t;
    TGenerateurCarte g(11);
    g.Cote = static_cast<int32_t>(25000 * std::sqrt(double(facteur)));
    g.LongueurMax = 400;
    g.Generer(4000 * facteur, 1000 * facteur, false, t.LSeg, t.LCom, t.LPlanM);
    int64_t segments = 0;
    for (auto _ : state) {
        TListSegDroite r;
        CalculerDetourage(t, 0, r, 0.8, 0);
        segments = r.Count();
        r.FreeObjetPointe();
    }
    state.counters["segments"] = double(segments);
}

} // namespace

BENCHMARK(BM_CalculerDetourage)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
