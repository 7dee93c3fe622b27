// A generated footprint (2,000 pads of every shape with their numbers and
// holes, 4,000 segments, 1,000 arcs, 200 zones) on a 1920 x 1080 back buffer:
// a full repaint at fit and at zoom 8 (target: under 50 ms each), and the
// move tool's hover hint, which runs the five hit tests at every mouse move
// (target: under 2 ms a move).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <cstdlib>
#include <memory>

#include "editing/TamponDessin.h"
#include "footprint_editor/Child.h"
#include "footprint_editor/Option.h"
#include "layout/model/Composant.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"

namespace {

QApplication& Application()
{
    static int argc = 1;
    static char nom[] = "bench_footprint_editor";
    static char* argv[] = {nom, nullptr};
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Kept to the end of the process: a QApplication destroyed by the exit
    // handlers would outlive the widgets' fonts.
    // The other benchmarks of this program may have made it already.
    static QApplication* app = qobject_cast<QApplication*>(QApplication::instance())
                                   ? qobject_cast<QApplication*>(QApplication::instance())
                                   : new QApplication(argc, argv);
    return *app;
}

TChild& Fenetre()
{
    static TChild* w = [] {
        Application();
        platform::InstallerFabriqueBitmapQt();
        RAZOptionPerso(Option);
        auto* f = new TChild(nullptr, "Riroreraz 0", mcNouveau);
        TComposant& c = f->Com0();
        uint32_t graine = 12345;
        auto hasard = [&](int n) {
            graine = graine * 1103515245u + 12345u;
            return static_cast<int32_t>((graine >> 8) % static_cast<uint32_t>(n));
        };
        for (int i = 0; i < 2000; ++i) {
            auto* p = new TPastille;
            p->Pos = {500 + (i % 50) * 400, 500 + (i / 50) * 400};
            p->Numero = i + 1;
            p->Face = static_cast<TSetFace>(1 + i % 3);
            p->FaceIdem = i % 2 == 0;
            p->DimCu = {200, 140, static_cast<uint8_t>(i % 15)};
            p->DimCo = {180, 160, static_cast<uint8_t>((i + 5) % 15)};
            p->DimTP = {80, 80, 0};
            c.LPa.Add(p);
        }
        for (int i = 0; i < 4000; ++i) {
            auto* s = new TContour({hasard(20000), hasard(16000)}, {hasard(20000), hasard(16000)});
            s->Style = static_cast<TStyloStyle>(i % 6);
            c.LCo.Add(s);
        }
        for (int i = 0; i < 1000; ++i) {
            auto* a = new TArc;
            a->Pos = {hasard(20000), hasard(16000)};
            a->Rayon = 50 + hasard(400);
            a->Debut = hasard(360);
            a->Fin = hasard(360);
            a->Style = static_cast<TArcStyle>(i % 3);
            c.LAr.Add(a);
        }
        for (int i = 0; i < 200; ++i) {
            auto* z = new TZoneDessin;
            const TPoint o{hasard(19000), hasard(15000)};
            for (const TPoint d : {TPoint{0, 0}, TPoint{600, 0}, TPoint{600, 400}, TPoint{0, 400}})
                z->LPt.Add(new TPointObjet(o.X + d.X, o.Y + d.Y));
            z->Style = static_cast<uint8_t>(i % 8);
            c.LZo.Add(z);
        }
        f->MDIState.NumP = true;
        f->MDIState.TrouP = true;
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
        w.ZoomerSurCentre({10000, 8000});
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

// A footprint holding each drawing kind at its bound, at the largest sizes
// the reader takes: 100,000 zones over the board, 100,000 circles and
// 100,000 segments of up to 10 m, as wide, on a window of 1600 x 1000: a
// full repaint at fit and at zooms up to the largest, centred on the board
// (target: a view action within 2 s of processor time).
TChild& FenetreCouvrante()
{
    static TChild* w = [] {
        Application();
        platform::InstallerFabriqueBitmapQt();
        RAZOptionPerso(Option);
        auto* f = new TChild(nullptr, "Riroreraz 1", mcNouveau);
        TComposant& c = f->Com0();
        uint32_t graine = 4321;
        auto hasard = [&](int n) {
            graine = graine * 1103515245u + 12345u;
            return static_cast<int32_t>(((graine >> 4) ^ (graine << 7)) % static_cast<uint32_t>(n));
        };
        constexpr int32_t L = 160000, H = 110000, Taille = 1000000;
        for (int i = 0; i < 100000; ++i) {
            auto* z = new TZoneDessin;
            const TPoint o{hasard(2000) - 1000, hasard(2000) - 1000};
            for (const TPoint d : {TPoint{0, 0}, TPoint{L, 0}, TPoint{L, H}, TPoint{0, H}})
                z->LPt.Add(new TPointObjet(o.X + d.X, o.Y + d.Y));
            z->Style = 0;
            z->Color = hasard(1 << 24);
            c.LZo.Add(z);
        }
        for (int i = 0; i < 100000; ++i) {
            auto* s = new TContour({hasard(2 * Taille) - Taille / 2, hasard(2 * Taille) - Taille / 2},
                                   {hasard(2 * Taille) - Taille / 2, hasard(2 * Taille) - Taille / 2});
            s->Width = 1 + hasard(Taille);
            s->Color = hasard(1 << 24);
            c.LCo.Add(s);
        }
        for (int i = 0; i < 100000; ++i) {
            auto* a = new TArc;
            a->Pos = {hasard(L), hasard(H)};
            a->Rayon = 1 + hasard(Taille);
            a->Debut = 0;
            a->Fin = 360;
            a->Width = 1 + hasard(Taille);
            a->Color = hasard(1 << 24);
            c.LAr.Add(a);
        }
        f->resize(1600 + 23 + f->SB->verticalScrollBar()->sizeHint().width(),
                  1000 + 23 + f->SB->horizontalScrollBar()->sizeHint().height());
        f->show();
        QApplication::processEvents();
        return f;
    }();
    return *w;
}

void BM_PeintureCouvrante(benchmark::State& state)
{
    TChild& w = FenetreCouvrante();
    w.Btn_VueEntier();
    if (state.range(0) > 0) {
        w.ChangerZoom(static_cast<double>(state.range(0)), false, false);
        w.ZoomerSurCentre({80000, 55000});
    }
    platform::TCanvas* c = w.SB->GetCanvas();
    for (auto _ : state)
        w.SBPaint(*c);
}
// 0: at fit.
BENCHMARK(BM_PeintureCouvrante)->Arg(0)->Arg(1)->Arg(8)->Arg(50)->Arg(300)->Unit(benchmark::kMillisecond)->Iterations(2);

// The mouse wanders over the whole footprint at fit: on objects the search
// stops at the first kind hit, elsewhere all five kinds are asked.
void BM_SurvolOutilDeplacer(benchmark::State& state)
{
    TChild& w = Fenetre();
    w.Btn_VueEntier();
    w.BtnSB(600, 8);
    const int32_t l = w.SB->ClientLargeur(), h = w.SB->ClientHauteur();
    int i = 0;
    for (auto _ : state) {
        w.SBMouseMove(0, (i * 37) % l, (i * 53) % h);
        ++i;
    }
    w.BtnSB(0, 0);
}
BENCHMARK(BM_SurvolOutilDeplacer)->Unit(benchmark::kMicrosecond);

// The worst case: a point far from every object, all five searches run through.
void BM_SurvolOutilDeplacerRien(benchmark::State& state)
{
    TChild& w = Fenetre();
    w.Btn_VueEntier();
    w.BtnSB(600, 8);
    const TPoint vide = w.GrilleToScreen({25000, 25000});
    for (auto _ : state)
        w.SBMouseMove(0, vide.X, vide.Y);
    w.BtnSB(0, 0);
}
BENCHMARK(BM_SurvolOutilDeplacerRien)->Unit(benchmark::kMicrosecond);

} // namespace
