// The object list of the large generated schematic (50 sheets, 4,000 symbols,
// 8,000 wires) with every sheet selected: the tree built and shown in the
// list dialog. It should stay well under 2 s.
#include <QApplication>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "../schematic/SchemaGrand.h"
#include "schematic/editor/Dial107.h"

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

} // namespace
