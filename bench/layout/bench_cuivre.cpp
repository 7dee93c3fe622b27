// The clearance check of a whole board: 20,000 track segments and 2,000
// pads with a solid plane (and its 2x, 4x and 8x copies at the same density),
// figures built, grouped and checked with a 0.5 mm gap.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "../../tests/layout/model/GenerateurCarte.h"
#include "layout/model/Figure.h"
#include "layout/model/Pastille.h"
#include "layout/model/Segment.h"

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

// What the check found on three boards, in its order, as one number: the
// same figure in two builds (or before and after a change) says that they
// found the same pads and segments in the same order.
void BM_EmpreinteIsolement(benchmark::State& state)
{
    uint32_t empreinte = 2166136261u;
    auto ajouter = [&empreinte](int32_t v) {
        for (int k = 0; k < 4; ++k) {
            empreinte ^= static_cast<uint32_t>(v >> (8 * k)) & 0xFFu;
            empreinte *= 16777619u;
        }
    };
    int32_t total = 0;
    for (auto _ : state) {
        empreinte = 2166136261u;
        total = 0;
        for (uint32_t graine : {7u, 8u, 9u}) {
            Possede<TListSeg> segments;
            Possede<TListCom> composants;
            Possede<TListPlanM> plans;
            Generer(1, graine, segments, composants, plans);
            TListFigure liste;
            liste.Init(segments, composants, nullptr, 2, false, false, false, &plans);
            TListObjet pads, segs;
            int32_t paires = 0;
            liste.VerifierIsolement(pads, segs, paires, 50);
            total += paires;
            ajouter(paires);
            for (int i = 0; i < pads.Count(); ++i)
                if (const auto* p = dynamic_cast<const TPastille*>(pads.Items(i))) {
                    ajouter(p->Pos.X);
                    ajouter(p->Pos.Y);
                } else {
                    ajouter(-1);
                }
            for (int i = 0; i < segs.Count(); ++i)
                if (const auto* s = dynamic_cast<const TSegment*>(segs.Items(i))) {
                    ajouter(s->A1.X);
                    ajouter(s->A1.Y);
                    ajouter(s->A2.X);
                    ajouter(s->A2.Y);
                } else {
                    ajouter(-1);
                }
            liste.ClearFreeObjet();
        }
    }
    state.counters["paires"] = total;
    // In two halves, which the counters show without rounding.
    state.counters["empreinte_haut"] = empreinte >> 16;
    state.counters["empreinte_bas"] = empreinte & 0xFFFFu;
}

} // namespace

BENCHMARK(BM_VerifierIsolement)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VerifierIsolementSeul)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChercherReseau)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EmpreinteIsolement)->Iterations(1)->Unit(benchmark::kMillisecond);
