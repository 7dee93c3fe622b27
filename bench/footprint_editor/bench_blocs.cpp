// A block of 1,000 pads and 1,000 segments carried by the block copy tool:
// one mouse move erases the ghost and draws it again (target: under 16 ms a
// move); and the object list's tree of 2,000 pads and 4,000 segments
// (target: under 300 ms).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <cstdlib>

#include "ApplicationBanc.h"
#include "editing/TamponDessin.h"
#include "footprint_editor/Block.h"
#include "footprint_editor/Child.h"
#include "footprint_editor/Dial10.h"
#include "footprint_editor/Option.h"
#include "layout/model/Composant.h"
#include "platform/qt/CanvasQt.h"
#include "primitives/Contour.h"

namespace {

void Remplir(TComposant& c, int pads, int segments)
{
    for (int i = 0; i < pads; ++i) {
        auto* p = new TPastille;
        p->Pos = {500 + (i % 50) * 400, 500 + (i / 50) * 400};
        p->Numero = i + 1;
        p->Face = sfCuCo;
        p->FaceIdem = true;
        p->DimCu = p->DimCo = {200, 140, static_cast<uint8_t>(i % 15)};
        p->DimTP = {80, 80, 0};
        c.LPa.Add(p);
    }
    for (int i = 0; i < segments; ++i) {
        const int32_t x = 400 + (i % 50) * 400, y = 400 + (i / 50) * 200;
        c.LCo.Add(new TContour({x, y}, {x + 300, y + 150}));
    }
}

void BM_DeplacerBlocPorte(benchmark::State& state)
{
    ApplicationBanc();
    RAZOptionPerso(Option);
    TChild w(nullptr, "Riroreraz 0", mcNouveau);
    Remplir(w.Com0(), 1000, 1000);
    w.resize(1920 + 23 + w.SB->verticalScrollBar()->sizeHint().width(),
             1080 + 23 + w.SB->horizontalScrollBar()->sizeHint().height());
    w.show();
    QApplication::processEvents();
    w.Btn_VueEntier();
    w.BtnSB(700, 15);
    const TPoint a = w.GrilleToScreen({0, 0}), b = w.GrilleToScreen({21000, 21000});
    w.SBMouseDown(ssGauche, a.X, a.Y);
    w.SBMouseMove(ssGauche, b.X, b.Y);
    w.SBMouseUp(ssGauche, b.X, b.Y);
    if (BlockTravail().NombreObjets() != 2000) state.SkipWithError("block not taken");
    int i = 0;
    for (auto _ : state) {
        // Two points a few snap steps apart: every move changes the snapped point.
        const int32_t d = (i++ % 2) ? 40 : 0;
        w.SBMouseMove(0, b.X + d, b.Y + d);
    }
    w.TerminerMode(true);
}
BENCHMARK(BM_DeplacerBlocPorte)->Unit(benchmark::kMillisecond);

void BM_AfficherListe(benchmark::State& state)
{
    ApplicationBanc();
    TComposant c;
    Remplir(c, 2000, 4000);
    TDlg10 d;
    d.C = &c;
    d.FileName = "essai.cps";
    for (auto _ : state)
        d.AfficherListe();
}
BENCHMARK(BM_AfficherListe)->Unit(benchmark::kMillisecond);

} // namespace
