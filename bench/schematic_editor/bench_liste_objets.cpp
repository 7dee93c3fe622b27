// The reports of the large generated schematic (50 sheets, 4,000 symbols,
// 8,000 wires): the object list with every sheet selected, built and shown
// (well under 2 s), and the all-symbols table filled (under 1 s).
#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "../schematic/SchemaGrand.h"
#include "schematic/editor/Dial107.h"
#include "schematic/editor/Dial118.h"

namespace {

QApplication& ApplicationListe()
{
    static int argc = 1;
    static char nom[] = "bench_liste_objets";
    static char* argv[] = {nom, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication* app = QApplication::instance() ? static_cast<QApplication*>(QApplication::instance())
                                                        : new QApplication(argc, argv);
    return *app;
}

void BM_ListeObjetsToutesFeuilles(benchmark::State& state)
{
    ApplicationListe();
    TSchema s;
    bench_schema::Generer(s, 1);
    TDlg107 dlg(nullptr, s, "/tmp/grand.dr5");
    dlg.SetFolio = s.ListFo.SetFolioTous();
    for (auto _ : state) {
        dlg.AfficherListe();
        benchmark::DoNotOptimize(dlg.Arbre.Enfants.size());
    }
}
BENCHMARK(BM_ListeObjetsToutesFeuilles)->Unit(benchmark::kMillisecond);

// The all-symbols table of the same schematic: both symbol lists, the grid
// and the parts list filled, as the dialog does when it opens.
void BM_TableTousLesSymboles(benchmark::State& state)
{
    ApplicationListe();
    TSchema s;
    bench_schema::Generer(s, 1);
    for (auto _ : state) {
        TDlg118 dlg(nullptr, s);
        benchmark::DoNotOptimize(dlg.ListeTable.size());
    }
}
BENCHMARK(BM_TableTousLesSymboles)->Unit(benchmark::kMillisecond);

} // namespace
