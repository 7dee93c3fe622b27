// The move tool on the large generated board: grab, 20 drag steps and drop
// (with the connections rebuilt at the drop, option "chevelu") of an 8-pad
// component carrying a track on each of its pads, against one full paint at
// fit measured in the same run ("rapport"). The drop with "chevelu" ends by
// asking for a full repaint, which the next paint event makes: the ratio
// with that repaint is given too ("rapport_avec_repeinte"). rapport should
// stay at 2 or below; saisie_ms, pas_ms and pose_ms split one move into the
// grab, the 20 steps and the drop, to show where its time goes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "CarteBanc.h"

namespace {

using namespace banc;

// The last component of a middle row, so that it can be carried into the
// free margin at the right of the board and back without landing on a pad.
TComposant& Porte(TTypon& d)
{
    static TComposant* c = nullptr;
    if (c)
        return *c;
    c = d.LCom.GetComposant(20 * 50 + 49);
    for (int i = 0; i < c->LPa.Count(); ++i) {
        const TPoint p = c->LPa.GetPastille(i)->Pos;
        const TPoint q{p.X, i < 4 ? p.Y - 300 : p.Y + 300};
        d.LSeg.Add(new TSegment(p, q, 0, d.LSeg.GetNewNumeroPiste(), 0, 40));
    }
    return *c;
}

void BM_DeplacerComposantContrePeinture(benchmark::State& state)
{
    TChild& w = *LeBanc().fenetre;
    TTypon& d = w.Zoduv();
    Option.chevelu = true;
    TComposant& c = Porte(d);
    w.Btn_VueEntier();
    w.BtnSB(600, 21);
    platform::TCanvas* toile = w.SB->GetCanvas();
    int sens = 1;
    bool repeindre = false;
    // The share of each phase, summed over the measured runs.
    using Horloge = std::chrono::steady_clock;
    double saisie = 0, pas = 0, pose = 0;
    auto ms = [](Horloge::time_point a, Horloge::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    auto deplacer = [&] {
        const TPoint depart = w.GrilleToScreen(c.LPa.GetPastille(0)->Pos);
        w.SBMouseMove(0, depart.X, depart.Y);
        const auto t0 = Horloge::now();
        w.SBMouseDown(ssGauche, depart.X, depart.Y);
        w.SBMouseUp(ssGauche, depart.X, depart.Y);
        const auto t1 = Horloge::now();
        TPoint p = depart;
        for (int i = 0; i < 20; ++i) {
            p.X += 8 * sens;
            w.SBMouseMove(0, p.X, p.Y);
        }
        const auto t2 = Horloge::now();
        w.SBMouseDown(ssGauche, p.X, p.Y);
        w.SBMouseUp(ssGauche, p.X, p.Y);
        const auto t3 = Horloge::now();
        if (!repeindre) {
            saisie += ms(t0, t1);
            pas += ms(t1, t2);
            pose += ms(t2, t3);
        }
        if (repeindre)
            QApplication::processEvents();
        if (w.ComposantDeplace()) {
            std::fprintf(stderr, "the component was not dropped\n");
            std::abort();
        }
        sens = -sens;
    };
    for (auto _ : state)
        deplacer();
    QApplication::processEvents();
    saisie = pas = pose = 0;
    const double deplacement = Mesurer(10, deplacer);
    repeindre = true;
    const double avecRepeinte = Mesurer(10, deplacer);
    const double peinture = Mesurer(5, [&] { w.SBPaint(*toile); });
    state.counters["deplacement_ms"] = deplacement / 1000;
    state.counters["peinture_ms"] = peinture / 1000;
    state.counters["saisie_ms"] = saisie / 10;
    state.counters["pas_ms"] = pas / 10;
    state.counters["pose_ms"] = pose / 10;
    state.counters["rapport"] = deplacement / peinture;
    state.counters["rapport_avec_repeinte"] = avecRepeinte / peinture;
}
BENCHMARK(BM_DeplacerComposantContrePeinture)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
