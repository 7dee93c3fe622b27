// The print preview of the large generated board (the whole layout drawn on
// the dialog's 297-pixel picture) against the window's full paint of the same
// board at fit, in the same run: part_de_peinture below 1 means the preview
// costs no more than a paint. Then the time to print that board's copper side
// to a 600 dpi PDF page.
#include <benchmark/benchmark.h>

#include <QDir>
#include <ctime>

#include "CarteBanc.h"
#include "layout/output/canvasExt_PV.h"
#include "layout/output/impression.h"
#include "layout/output/widgets/Dial116.h"
#include "platform/qt/ImprimanteQt.h"

namespace {

using namespace banc;

double Maintenant()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

QString Pdf()
{
    return QDir::tempPath() + "/bench_impression.pdf";
}

void InstallerPdf()
{
    platform::DefinirImprimante(std::make_unique<platform::TImprimanteQt>(
        Pdf(), QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5), QPageLayout::Portrait, 600));
}

void BM_ApercuContrePeinture(benchmark::State& state)
{
    TChild& w = *LeBanc().fenetre;
    w.Btn_VueEntier();
    InstallerPdf();
    RemplirOptionDessinPV();
    TDlg116 d(w.Zoduv());
    platform::TCanvas& c = *w.SB->GetCanvas();
    double apercu = 0, peinture = 0;
    for (auto _ : state) {
        double debut = Maintenant();
        d.DessinerApercu();
        const double a = Maintenant() - debut;
        debut = Maintenant();
        c.Brush = platform::TBrush{Option.ncolor[0], platform::bsSolid};
        c.FillRect({0, 0, w.SB->ClientLargeur(), w.SB->ClientHauteur()});
        w.SBPaint(c);
        const double p = Maintenant() - debut;
        state.SetIterationTime(a / 1000);
        apercu += a;
        peinture += p;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_apercu"] = apercu / n;
    state.counters["ms_peinture"] = peinture / n;
    state.counters["part_de_peinture"] = apercu / peinture;
    platform::DefinirImprimante(nullptr);
}
BENCHMARK(BM_ApercuContrePeinture)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ImpressionPdf600(benchmark::State& state)
{
    TChild& w = *LeBanc().fenetre;
    InstallerPdf();
    RemplirOptionDessinPV();
    LireImprimante();
    ParamImpCAO = TParamImpCAO{};
    ParamImpCAO.Zoom = 1;
    ParamImpCAO.NB = true;
    ParamImpCAO.MethodeV = 1;
    ParamImpCAO.NewPage = true;
    ParamImpPV = TParamImpPV{};
    for (auto _ : state) {
        const double debut = Maintenant();
        ImprimerTypon(w.Zoduv());
        state.SetIterationTime((Maintenant() - debut) / 1000);
    }
    platform::DefinirImprimante(nullptr);
    QFile::remove(Pdf());
}
BENCHMARK(BM_ImpressionPdf600)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
