// The clearance check of a whole board: 20,000 track segments and 2,000
// pads with a solid plane, figures built, grouped and checked with a 0.5 mm gap.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "../../tests/layout/model/GenerateurCarte.h"
#include "layout/model/Figure.h"

namespace {

template <class L>
struct Possede : L {
    ~Possede() override { this->FreeObjetPointe(); }
};

void BM_VerifierIsolement(benchmark::State& state)
{
    const int nbSegments = static_cast<int>(state.range(0));
    const int nbPastilles = static_cast<int>(state.range(1));
    int32_t paires = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Possede<TListSeg> segments;
        Possede<TListCom> composants;
        Possede<TListPlanM> plans;
        TGenerateurCarte g(7);
        // A 250 mm square board of short tracks: many small nets.
        g.Cote = 25000;
        g.LongueurMax = 400;
        g.Generer(nbSegments, nbPastilles, true, segments, composants, plans);
        state.ResumeTiming();

        TListFigure figures;
        figures.Init(segments, composants, nullptr, 2, false, false, false, &plans);
        TListObjet pads, segs;
        figures.VerifierIsolement(pads, segs, paires, 50);
        benchmark::DoNotOptimize(paires);
        int32_t groupes = 0;
        for (int i = 0; i < figures.Count(); ++i) groupes = std::max(groupes, figures.Figure(i)->Groupe);
        state.counters["groupes"] = groupes;

        state.PauseTiming();
        figures.ClearFreeObjet();
        state.ResumeTiming();
    }
    state.counters["paires"] = paires;
}

void BM_ChercherReseau(benchmark::State& state)
{
    Possede<TListSeg> segments;
    Possede<TListCom> composants;
    Possede<TListPlanM> plans;
    TGenerateurCarte g(11);
    g.Cote = 25000;
    g.LongueurMax = 400;
    g.Generer(20000, 2000, true, segments, composants, plans);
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

BENCHMARK(BM_VerifierIsolement)->Args({2000, 200})->Args({20000, 2000})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChercherReseau)->Unit(benchmark::kMicrosecond);
