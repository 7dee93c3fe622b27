// The clearance check of a whole board: 20,000 track segments and 2,000
// pads with a solid plane (and its 2x, 4x and 8x copies at the same density),
// figures built, grouped and checked with a 0.5 mm gap.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "../../tests/layout/model/GenerateurCarte.h"
#include "layout/model/Figure.h"

namespace {

template <class L>
struct Possede : L {
    ~Possede() override { this->FreeObjetPointe(); }
};

// A board k times the base one: a 250 mm square of short tracks (many small
// nets), its side grown by the square root of k so that the density stays.
void Generer(int k, uint32_t graine, TListSeg& segments, TListCom& composants, TListPlanM& plans)
{
    TGenerateurCarte g(graine);
    g.Cote = static_cast<int32_t>(std::lround(25000 * std::sqrt(static_cast<double>(k))));
    g.LongueurMax = 400;
    g.Generer(20000 * k, 2000 * k, true, segments, composants, plans);
}

void BM_VerifierIsolement(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    int32_t paires = 0;
    int figures = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Possede<TListSeg> segments;
        Possede<TListCom> composants;
        Possede<TListPlanM> plans;
        Generer(k, 7, segments, composants, plans);
        state.ResumeTiming();

        TListFigure liste;
        liste.Init(segments, composants, nullptr, 2, false, false, false, &plans);
        TListObjet pads, segs;
        liste.VerifierIsolement(pads, segs, paires, 50);
        benchmark::DoNotOptimize(paires);
        figures = liste.Count();

        state.PauseTiming();
        liste.ClearFreeObjet();
        state.ResumeTiming();
    }
    state.counters["paires"] = paires;
    state.counters["figures"] = figures;
    // Per figure: flat when the check stays linear in the size of the board.
    state.counters["ns_par_figure"] = benchmark::Counter(1e-9 * figures * static_cast<double>(state.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The check alone, its figures built beforehand.
void BM_VerifierIsolementSeul(benchmark::State& state)
{
    const int k = static_cast<int>(state.range(0));
    int32_t paires = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Possede<TListSeg> segments;
        Possede<TListCom> composants;
        Possede<TListPlanM> plans;
        Generer(k, 7, segments, composants, plans);
        TListFigure liste;
        liste.Init(segments, composants, nullptr, 2, false, false, false, &plans);
        state.ResumeTiming();

        TListObjet pads, segs;
        liste.VerifierIsolement(pads, segs, paires, 50);
        benchmark::DoNotOptimize(paires);

        state.PauseTiming();
        liste.ClearFreeObjet();
        state.ResumeTiming();
    }
    state.counters["paires"] = paires;
}

void BM_ChercherReseau(benchmark::State& state)
{
    Possede<TListSeg> segments;
    Possede<TListCom> composants;
    Possede<TListPlanM> plans;
    Generer(1, 11, segments, composants, plans);
    TListFigure figures;
    figures.Init(segments, composants, nullptr, 2, false, false, false, &plans);
    int k = 0;
    for (auto _ : state) {
        TListObjet segs;
        int32_t n = 0;
        figures.ChercherReseau(segments.GetSegment(k++ % segments.Count()), nullptr, n, nullptr, nullptr, nullptr,
                               segs, nullptr);
        benchmark::DoNotOptimize(segs.Count());
    }
}

} // namespace

BENCHMARK(BM_VerifierIsolement)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerifierIsolementSeul)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChercherReseau)->Unit(benchmark::kMicrosecond);
