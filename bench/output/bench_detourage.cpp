// The isolation-milling outline of a whole copper face: generated boards of
// 1,000 pads and 4,000 track segments, and of twice as many on twice the
// area (the same density, so the work should only double). Both boards are
// computed in every iteration: "rapport" is the larger's time over the
// smaller's (at most 2.5), "grande ms" the larger's time (under 2 s).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "../../tests/layout/model/GenerateurCarte.h"
#include "layout/model/Typon.h"
#include "layout/output/Detourage.h"

namespace {

std::unique_ptr<TTypon> Carte(int facteur)
{
    auto t = std::make_unique<TTypon>();
    TGenerateurCarte g(11);
    g.Cote = static_cast<int32_t>(25000 * std::sqrt(double(facteur)));
    g.LongueurMax = 400;
    g.Generer(4000 * facteur, 1000 * facteur, false, t->LSeg, t->LCom, t->LPlanM);
    return t;
}

// The time of one computation, in seconds; its segment count in segments.
double Calculer(const TTypon& t, int64_t& segments)
{
    const auto debut = std::chrono::steady_clock::now();
    TListSegDroite r;
    CalculerDetourage(t, 0, r, 0.8, 0);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    segments = r.Count();
    r.FreeObjetPointe();
    return s;
}

void BM_CalculerDetourage(benchmark::State& state)
{
    const auto petite = Carte(1), grande = Carte(2);
    double tPetite = 0, tGrande = 0;
    int64_t sPetite = 0, sGrande = 0;
    for (auto _ : state) {
        tPetite += Calculer(*petite, sPetite);
        const double s = Calculer(*grande, sGrande);
        tGrande += s;
        state.SetIterationTime(s);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["petite ms"] = tPetite * 1000 / n;
    state.counters["grande ms"] = tGrande * 1000 / n;
    state.counters["rapport"] = tGrande / tPetite;
    state.counters["segments"] = double(sGrande);
    state.counters["segments petite"] = double(sPetite);
}

} // namespace

BENCHMARK(BM_CalculerDetourage)->UseManualTime()->Unit(benchmark::kMillisecond);
