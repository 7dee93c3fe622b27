// Commands on boards at the bounds the reader accepts, one at a time in a
// process of its own (--benchmark_filter=<name>): the clearance check of one
// net of a million segments, the clean-up of the highlights it leaves on
// every pad of 200,000 components. Each prints its peak memory (VmHWM, kB):
// within 1 GB, and seconds, not minutes.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "../../tests/layout/model/AidesTypon.h"
#include "layout/model/AnalyseTypon.h"
#include "layout/model/Figure.h"
#include "layout/model/Typon.h"

namespace {

double PicKo()
{
    std::ifstream f("/proc/self/status");
    std::string mot;
    while (f >> mot)
        if (mot == "VmHWM:") {
            double ko = 0;
            f >> ko;
            return ko;
        }
    return 0;
}

// One net: rows of 1000 segments 500 wide, 20 apart edge to edge, each row
// joined to the next at its end: every segment lies near the segments of
// the rows beside it, all of one net.
void UnReseau(TTypon& t, int n)
{
    const int parRangee = 1000;
    for (int k = 0; k < n; ++k) {
        const int r = k / parRangee, c = k % parRangee;
        const int32_t y = r * 520;
        if (c == parRangee - 1) t.LSeg.Add(NouveauSegment({c * 1000, y}, {c * 1000, y + 520}, 0, fCu, 500));
        else t.LSeg.Add(NouveauSegment({c * 1000, y}, {c * 1000 + 1000, y}, 0, fCu, 500));
    }
}

void BM_DRCUnReseau(benchmark::State& state)
{
    TTypon t;
    UnReseau(t, int(state.range(0)));
    int32_t fautes = 0;
    for (auto _ : state) {
        TListObjet pads, segs;
        fautes = VerifierDRC(t, 0.5, pads, segs) ? segs.Count() : 0;
    }
    state.counters["segments_fautifs"] = fautes;
    state.counters["pic_Mo"] = PicKo() / 1024;
}

// The figures alone, without the check: what the board and its figures weigh.
void BM_FiguresUnReseau(benchmark::State& state)
{
    TTypon t;
    UnReseau(t, int(state.range(0)));
    state.counters["pic_carte_Mo"] = PicKo() / 1024;
    for (auto _ : state) {
        TListFigure figures;
        figures.Init(t.LSeg, t.LCom, nullptr, 2, false, false, false, &t.LPlanM);
        state.counters["pic_figures_Mo"] = PicKo() / 1024;
        figures.NumeroterGroupes();
    }
    state.counters["pic_Mo"] = PicKo() / 1024;
}

void BM_SurbrillancesToutesLesPastilles(benchmark::State& state)
{
    TTypon t;
    const int n = int(state.range(0));
    for (int i = 0; i < n; ++i) t.LCom.Add(NouveauComposant(i + 1, "R" + std::to_string(i + 1), {{i * 10, 0}}));
    TListObjet pads, segs, plans;
    for (auto _ : state) {
        state.PauseTiming();
        pads.Clear();
        for (int i = 0; i < n; ++i) pads.Add(t.LCom.GetComposant(i)->LPa.Items(0));
        state.ResumeTiming();
        t.GarderPresents(segs, pads, plans);
    }
    state.counters["pic_Mo"] = PicKo() / 1024;
}

} // namespace

BENCHMARK(BM_DRCUnReseau)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_FiguresUnReseau)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_SurbrillancesToutesLesPastilles)->Arg(200000)->Iterations(1)->Unit(benchmark::kMillisecond);
