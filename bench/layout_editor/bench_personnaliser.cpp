// The customizing form on the layout program's manager (its 17 categories, the
// first one's commands listed): opening it, and repainting its longest command list.
#include <cstdlib>
#include <filesystem>

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QListWidget>
#include <QPainter>

#include "CadreBanc.h"
#include "CarteBanc.h"
#include "layout/editor/CadreMDI.h"
#include "toolbar/zbBarCustForm.h"
#include "toolbar/zbBarCustLists.h"
#include "toolbar/zbBarManager.h"

namespace {

using namespace banc;

TMDI& Cadre()
{
    // Application() comes first because Qt widgets, the frame's included, need a QApplication to
    // exist.
    Application();
    return CadrePlavirex("bench_personnaliser");
}

// The loop times the opening alone, since closing the form and draining its events happen while
// the timer is paused. The counter ouvrir_ms times an opening together with its closing, so it is
// not the same quantity as the loop's time.
void BM_OuvrirLeFormulaire(benchmark::State& state)
{
    toolbar::TzbBarManager* m = Cadre().Manager();
    for (auto _ : state) {
        m->Customizing(true);
        state.PauseTiming();
        m->Customizing(false);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["ouvrir_ms"] = Mesurer(5, [&] {
                                      m->Customizing(true);
                                      m->Customizing(false);
                                  })
        / 1000;
}
BENCHMARK(BM_OuvrirLeFormulaire)->Unit(benchmark::kMillisecond);

void BM_RepeindreLaPlusLongueListe(benchmark::State& state)
{
    toolbar::TzbBarManager* m = Cadre().Manager();
    m->Customizing(true);
    toolbar::TzbBarCustomizingForm* f = toolbar::zbBarCustomizingForm();
    // The category with the most commands.
    int meilleure = 0, plus = -1;
    // Selecting a category refills the command list, so its count is read after each selection.
    // Starting from -1 lets even an empty first category be taken, and the strict comparison keeps
    // the first of equals: counts of 12, 30, 30 choose row 1.
    for (int r = 0; r < f->CategoriesList()->count(); ++r) {
        f->CategoriesList()->setCurrentRow(r);
        if (f->CommandsList()->count() > plus) {
            plus = f->CommandsList()->count();
            meilleure = r;
        }
    }
    // The search leaves the last category selected, so the longest one is selected again before
    // its viewport is measured and drawn.
    f->CategoriesList()->setCurrentRow(meilleure);
    f->Pages()->setCurrentIndex(1);
    QWidget* vue = f->CommandsList()->viewport();
    QImage image(vue->size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&image);
        vue->render(&p);
    }
    state.counters["lignes"] = plus;
    // The manager outlives this run, so customizing is ended here.
    m->Customizing(false);
    QApplication::processEvents();
}
BENCHMARK(BM_RepeindreLaPlusLongueListe)->Unit(benchmark::kMicrosecond);

} // namespace
