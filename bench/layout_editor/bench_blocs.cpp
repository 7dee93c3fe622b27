// Gathering a block round the whole generated board against one move of the
// whole document, in the same run: rapport_deplacer is the gathering's cost in
// moves of the document and should stay at 10 or below (a pad-by-pad scan
// per segment end would make it thousands). Then, in the window at fit, one
// carrying step of a moved block (erase the ghost, move, draw it inverted)
// and the drop of a moved block with the connections reduced (chevelu),
// each against one full paint at fit in the same run: rapport_peinture
// should stay at 2.5 or below for the step and 2 or below for the drop.
#include <benchmark/benchmark.h>

#include <ctime>

#include "CarteBanc.h"
#include "layout/editor/Bloc.h"
#include "layout/editor/Option.h"
#include "platform/qt/CanvasQt.h"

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

// One full paint of the window at fit, as the paint event does it.
double Peinture(TChild& w)
{
    platform::TCanvas& c = *w.SB->GetCanvas();
    const double debut = Maintenant();
    c.Brush = platform::TBrush{Option.ncolor[0], platform::bsSolid};
    c.FillRect({0, 0, w.SB->ClientLargeur(), w.SB->ClientHauteur()});
    w.SBPaint(c);
    return Maintenant() - debut;
}

// The move tool (mode 15) carrying a block of the board's middle third.
void Porter(TChild& w)
{
    w.Btn_VueEntier();
    w.BtnSB(701, 15);
    const int32_t l = w.SB->ClientLargeur(), h = w.SB->ClientHauteur();
    w.SBMouseMove(0, l / 3, h / 3);
    w.SBMouseDown(ssGauche, l / 3, h / 3);
    w.SBMouseMove(ssGauche, l / 2, h / 2);
    w.SBMouseMove(ssGauche, 2 * l / 3, 2 * h / 3);
    w.SBMouseUp(ssGauche, 2 * l / 3, 2 * h / 3);
}

void BM_PasDeTransport(benchmark::State& state)
{
    TChild& w = *banc::LeBanc().fenetre;
    Option.chevelu = false;
    Porter(w);
    const int32_t l = w.SB->ClientLargeur(), h = w.SB->ClientHauteur();
    double pas = 0, peinture = 0;
    int i = 0;
    for (auto _ : state) {
        // A step of some pixels each way, so that the block moves every time.
        const int32_t x = 2 * l / 3 + ((i++ % 2) ? 40 : 0);
        const double debut = Maintenant();
        w.SBMouseMove(0, x, 2 * h / 3);
        const double ms = Maintenant() - debut;
        state.SetIterationTime(ms / 1000);
        pas += ms;
        peinture += Peinture(w);
    }
    w.TerminerMode(true);
    state.counters["ms_pas"] = pas / static_cast<double>(state.iterations());
    state.counters["rapport_peinture"] = pas / peinture;
}
BENCHMARK(BM_PasDeTransport)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PoseAvecChevelu(benchmark::State& state)
{
    TChild& w = *banc::LeBanc().fenetre;
    Option.chevelu = true;
    Option.juxtaposition = false;
    const int32_t l = w.SB->ClientLargeur(), h = w.SB->ClientHauteur();
    double pose = 0, peinture = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Porter(w);
        state.ResumeTiming();
        // The drop, and the repaint it asks for.
        const double debut = Maintenant();
        w.SBMouseDown(ssGauche, 2 * l / 3, 2 * h / 3);
        w.SBMouseUp(ssGauche, 2 * l / 3, 2 * h / 3);
        w.SB->viewport()->repaint();
        const double ms = Maintenant() - debut;
        state.SetIterationTime(ms / 1000);
        pose += ms;
        peinture += Peinture(w);
        w.TerminerMode(true);
    }
    state.counters["ms_pose"] = pose / static_cast<double>(state.iterations());
    state.counters["rapport_peinture"] = pose / peinture;
}
BENCHMARK(BM_PoseAvecChevelu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
