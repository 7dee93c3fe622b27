// A full repaint of a generated symbol (1,000 pins with names, numbers,
// negations and clocks, half of their fonts vertical, 2,000 segments, 200
// small drawings) on a 1920 x 1080 back buffer, at fit and at zoom 8.
// Target: under 50 ms each. And the move tool's hover test over the same
// symbol, the mouse passing over pins, names, numbers, segments and empty
// places: under 2 ms per mouse move.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <cstdlib>

#include "editing/TamponDessin.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/Contour.h"
#include "schematic/model/MiniDessin.h"
#include "schematic/model/Symbole.h"
#include "symbol_editor/Child.h"
#include "symbol_editor/Option.h"

namespace {

QApplication& Application()
{
    static int argc = 1;
    static char nom[] = "bench_symbol_editor";
    static char* argv[] = {nom, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Kept to the end of the process: a QApplication destroyed by the exit
    // handlers would outlive the widgets' fonts.
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

TChild& Fenetre()
{
    static TChild* w = [] {
        Application();
        platform::InstallerFabriqueBitmapQt();
        RAZOptionPerso(Option);
        auto* f = new TChild(nullptr, "Symbole 0", mcNouveau);
        TSymbole& s = f->Sym();
        uint32_t graine = 12345;
        auto hasard = [&](int n) {
            graine = graine * 1103515245u + 12345u;
            return static_cast<int32_t>((graine >> 8) % static_cast<uint32_t>(n));
        };
        // 40 rows of 25 pins, 1000 apart, over 250 x 400 mm.
        for (int i = 0; i < 1000; ++i) {
            auto* b = new TBroche;
            b->Pos = {1000 + (i % 25) * 1000, 1000 + (i / 25) * 1000};
            b->Num = std::to_string(i + 1);
            b->Nom = "D" + std::to_string(i);
            b->Sens = static_cast<uint8_t>(i % 4);
            b->Genre = static_cast<uint8_t>(i % 4);
            b->TypeF = i % 3 == 0 ? sortie : entree;
            b->Long = 600;
            const bool vertical = i % 2 == 1;
            b->PoliceNom = TPolice{"arial", 250, vertical ? 90 : 0, 0x800000, 0};
            b->PoliceNum = TPolice{"arial", 200, vertical ? 90 : 0, 0x000080, 0};
            b->ReplacerNom();
            b->ReplacerNum();
            s.LBr.Add(b);
        }
        for (int i = 0; i < 2000; ++i) {
            auto* c = new TContour({hasard(26000), hasard(41000)}, {hasard(26000), hasard(41000)}, 0x800000);
            c->Style = static_cast<TStyloStyle>(i % 6);
            s.LCo.Add(c);
        }
        for (int i = 0; i < 200; ++i) {
            auto* m = new TMiniDessin;
            m->Dessin = static_cast<uint8_t>(i % 10);
            m->Pos = {hasard(25000), hasard(40000)};
            m->Taille = {400, 400};
            m->Text = "R1";
            s.LMd.Add(m);
        }
        f->resize(1920 + 23 + f->SB->verticalScrollBar()->sizeHint().width(),
                  1080 + 23 + f->SB->horizontalScrollBar()->sizeHint().height());
        f->show();
        QApplication::processEvents();
        return f;
    }();
    return *w;
}

void Peindre(benchmark::State& state, bool zoom8)
{
    TChild& w = Fenetre();
    w.Btn_VueEntier();
    if (zoom8) {
        w.ChangerZoom(8, false, false);
        w.ZoomerSurCentre({13000, 20000});
    }
    platform::TCanvas* c = w.SB->GetCanvas();
    for (auto _ : state)
        w.SBPaint(*c);
}

void BM_PeintureAjustee(benchmark::State& state)
{
    Peindre(state, false);
}
BENCHMARK(BM_PeintureAjustee)->Unit(benchmark::kMillisecond);

void BM_PeintureZoom8(benchmark::State& state)
{
    Peindre(state, true);
}
BENCHMARK(BM_PeintureZoom8)->Unit(benchmark::kMillisecond);

void BM_SurvolDeplacer(benchmark::State& state)
{
    TChild& w = Fenetre();
    w.Btn_VueEntier();
    w.BtnSB(800, 15);
    // A walk over the drawing area, 37 pixels a step, wrapping.
    const int32_t L = w.SB->ClientLargeur(), H = w.SB->ClientHauteur();
    int32_t x = 0, y = 0;
    for (auto _ : state) {
        w.SBMouseMove(0, x, y);
        x += 37;
        if (x >= L) {
            x -= L;
            y = (y + 23) % H;
        }
    }
    w.TerminerMode(true);
}
BENCHMARK(BM_SurvolDeplacer)->Unit(benchmark::kMicrosecond);

} // namespace
