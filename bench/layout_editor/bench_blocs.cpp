// Gathering a block round the whole generated board against one move of the
// whole document, in the same run: rapport_deplacer is the gathering's cost in
// moves of the document and should stay at 10 or below (a pad-by-pad scan
// per segment end would make it thousands).
#include <benchmark/benchmark.h>

#include <ctime>

#include "CarteBanc.h"
#include "layout/editor/Bloc.h"

namespace {

double Maintenant()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void BM_RassemblerContreDeplacer(benchmark::State& state)
{
    TTypon d;
    banc::Generer(d);
    TCV cv;
    cv.Face = sfCu | sfCo | sfIm;
    cv.ContourCu = cv.ContourCo = cv.Champ = cv.Past = true;
    TBlock b;
    double rassembler = 0, deplacer = 0;
    for (auto _ : state) {
        double debut = Maintenant();
        b.Creer(d, {0, 0}, cv, true, true, 254, {50000, 40000});
        const double r = Maintenant() - debut;
        debut = Maintenant();
        d.Deplacer({254, 0});
        d.Deplacer({-254, 0});
        const double m = (Maintenant() - debut) / 2;
        state.SetIterationTime(r / 1000);
        rassembler += r;
        deplacer += m;
    }
    state.counters["ms_rassembler"] = rassembler / static_cast<double>(state.iterations());
    state.counters["rapport_deplacer"] = rassembler / deplacer;
    b.Clear();
}
BENCHMARK(BM_RassemblerContreDeplacer)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
