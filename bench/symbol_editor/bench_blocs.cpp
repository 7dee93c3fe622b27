// A block of 500 pins (names and numbers shown) and 1,000 segments carried by
// the block copy tool of a symbol window: one mouse move erases the ghost and
// draws it again. Target: under 16 ms a move.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <cstdlib>

#include "editing/TamponDessin.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/Contour.h"
#include "schematic/model/Symbole.h"
#include "symbol_editor/Child.h"
#include "symbol_editor/Option.h"
#include "symbol_editor/block.h"

namespace {

QApplication& Application()
{
    static int argc = 1;
    static char nom[] = "bench_symbol_editor";
    static char* argv[] = {nom, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Kept to the end of the process, as the painting benchmarks' one.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

void BM_DeplacerBlocPorteSymbole(benchmark::State& state)
{
    Application();
    platform::InstallerFabriqueBitmapQt();
    RAZOptionPerso(Option);
    TChild w(nullptr, "Symbole 0", mcNouveau);
    TSymbole& s = w.Sym();
    // 20 rows of 25 pins, 1000 apart, and two segments a pin.
    for (int i = 0; i < 500; ++i) {
        auto* b = new TBroche;
        b->Pos = {1000 + (i % 25) * 1000, 1000 + (i / 25) * 1000};
        b->Num = std::to_string(i + 1);
        b->Nom = "D" + std::to_string(i);
        b->Sens = static_cast<uint8_t>(i % 4);
        b->Long = 400;
        b->ReplacerNom();
        b->ReplacerNum();
        s.LBr.Add(b);
    }
    for (int i = 0; i < 1000; ++i) {
        const int32_t x = 1200 + (i % 50) * 500, y = 1200 + (i / 50) * 1000;
        s.LCo.Add(new TContour({x, y}, {x + 300, y + 200}));
    }
    w.resize(1920 + 23 + w.SB->verticalScrollBar()->sizeHint().width(),
             1080 + 23 + w.SB->horizontalScrollBar()->sizeHint().height());
    w.show();
    QApplication::processEvents();
    w.Btn_VueEntier();
    w.BtnSB(900, 12);
    const TPoint a = w.GrilleToScreen({0, 0}), b = w.GrilleToScreen({27000, 22000});
    w.SBMouseDown(ssGauche, a.X, a.Y);
    w.SBMouseMove(ssGauche, b.X, b.Y);
    w.SBMouseUp(ssGauche, b.X, b.Y);
    if (BlockTravail().NombreObjets() != 1500) state.SkipWithError("block not taken");
    int i = 0;
    for (auto _ : state) {
        // Two points a few snap steps apart: every move changes the snapped point.
        const int32_t d = (i++ % 2) ? 40 : 0;
        w.SBMouseMove(0, b.X + d, b.Y + d);
    }
    w.TerminerMode(true);
}
BENCHMARK(BM_DeplacerBlocPorteSymbole)->Unit(benchmark::kMillisecond);

} // namespace
