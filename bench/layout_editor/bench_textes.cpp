// A paint of 200 mirrored texts (option texte_rapide off, drawn pixel by
// pixel through a bitmap) against the same texts unmirrored, in the same run:
// the counter miroir_sur_normal should stay at most 3.
#include <benchmark/benchmark.h>

#include <ctime>

#include "CarteBanc.h"
#include "layout/model/TexteT.h"

namespace {

double Maintenant()
{
    // Thread processor time in milliseconds: 2 s and 500,000 ns give 2000.5.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

std::unique_ptr<TChild> Fenetre(bool miroir)
{
    banc::Application();
    InitOptionDefaut();
    Option = OptionDefaut;
    Option.texte_rapide = false;
    auto w = std::make_unique<TChild>(nullptr, false, miroir ? "miroir" : "normal", gcNouveau);
    // Ten texts to a row, twenty rows: text 37 lands at x = 1000 + 7 * 4000 = 29000, y = 1000 + 3
    // * 1300 = 4900. One in four is turned by 90 degrees, in both windows alike, so that only the
    // mirroring differs.
    for (int i = 0; i < 200; ++i) {
        auto* t = new TTexteT;
        t->Text = "Texte " + std::to_string(i);
        t->Pos = {1000 + (i % 10) * 4000, 1000 + (i / 10) * 1300};
        t->Police.Haut = 500;
        t->Police.Angle = i % 4 == 0 ? 90 : 0;
        t->Face = sfCu;
        t->EnMiroir = miroir;
        w->Zoduv().LTexte.Add(t);
    }
    w->resize(1920, 1080);
    w->show();
    // The resize and show events are handled before the fit, which depends on the window's final
    // size.
    QApplication::processEvents();
    w->Btn_VueEntier();
    return w;
}

double Peindre(TChild& w)
{
    platform::TCanvas& c = *w.SB->GetCanvas();
    const double debut = Maintenant();
    w.SBPaint(c);
    return Maintenant() - debut;
}

// Both windows are painted in each iteration, but only the mirrored paint is reported as the
// iteration's time, in seconds. The ratio is taken on the sums: 40 ms normal and 100 ms mirrored
// give 2.5.
void BM_TextesMiroir(benchmark::State& state)
{
    const auto normal = Fenetre(false);
    const auto miroir = Fenetre(true);
    double tn = 0, tm = 0;
    for (auto _ : state) {
        tn += Peindre(*normal);
        const double m = Peindre(*miroir);
        tm += m;
        state.SetIterationTime(m / 1000);
    }
    state.counters["ms_normal"] = tn / static_cast<double>(state.iterations());
    state.counters["miroir_sur_normal"] = tm / tn;
}
BENCHMARK(BM_TextesMiroir)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
