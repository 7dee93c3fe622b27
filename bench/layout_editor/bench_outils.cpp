// The editing tools on the large generated board: one hover step of the move
// tool over an empty spot (every kind of its table tried and missed) against
// one full paint at fit, and a width change by net against building the
// copper figure list alone, each pair measured in the same run.
#include <benchmark/benchmark.h>

#include "CarteBanc.h"
#include "layout/model/Figure.h"

namespace {

using namespace banc;

void BM_SurvolDeplacerContrePeinture(benchmark::State& state)
{
    TChild& w = *LeBanc().fenetre;
    w.Btn_VueEntier();
    w.BtnSB(600, 21);
    platform::TCanvas* c = w.SB->GetCanvas();
    // The drawing area's top left corner lies off the board.
    const TPoint vide{3, 3};
    for (auto _ : state)
        w.SBMouseMove(0, vide.X, vide.Y);
    const double survol = Mesurer(200, [&] { w.SBMouseMove(0, vide.X, vide.Y); });
    const double peinture = Mesurer(5, [&] { w.SBPaint(*c); });
    state.counters["survol_us"] = survol;
    state.counters["peinture_us"] = peinture;
    state.counters["rapport"] = survol / peinture;
}
BENCHMARK(BM_SurvolDeplacerContrePeinture)->Unit(benchmark::kMicrosecond);

void BM_LargeurReseauContreFigures(benchmark::State& state)
{
    TChild& w = *LeBanc().fenetre;
    TTypon& d = w.Zoduv();
    w.Largeur = 60;
    auto largeur = [&] {
        w.SegmentChoisi = d.LSeg.GetSegment(d.LSeg.Count() / 2);
        w.PpSectionLClick(1);
    };
    auto figures = [&] {
        TListFigure f;
        f.Init(d.LSeg, d.LCom, nullptr, 2, false, false, false, &d.LPlanM);
    };
    for (auto _ : state)
        largeur();
    const double l = Mesurer(3, largeur);
    const double f = Mesurer(3, figures);
    state.counters["largeur_ms"] = l / 1000;
    state.counters["figures_ms"] = f / 1000;
    state.counters["rapport"] = l / f;
}
BENCHMARK(BM_LargeurReseauContreFigures)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
