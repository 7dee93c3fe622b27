// Full repaint of a large generated sheet in the schematic window: 2,000
// symbols, 8,000 wires, 2,000 junctions, 2,000 labels and 500 texts, at the
// whole-sheet view and at zoom 8, on a 1920 x 1080 back buffer; and the print
// dialog's preview of that sheet, redrawn at each option click.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "editing/TamponDessin.h"
#include "platform/qt/CanvasQt.h"
#include "platform/qt/ImprimanteQt.h"
#include "primitives/Contour.h"
#include "schematic/editor/Child1.h"
#include "schematic/editor/Dial114.h"
#include "schematic/editor/DialOption.h"
#include "schematic/editor/block.h"
#include "schematic/model/Schema.h"

namespace {

QApplication& Application()
{
    static int argc = 1;
    static char nom[] = "bench_schematic_editor";
    static char* argv[] = {nom, nullptr};
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

TBroche* Broche(TPoint tip, uint8_t sens, const std::string& num)
{
    auto* b = new TBroche;
    b->Num = num;
    b->Nom = "";
    b->Pos = tip;
    b->Sens = sens;
    b->Long = 300;
    b->PosNum = {tip.X, tip.Y - 150};
    return b;
}

void Generer(TSchema& d)
{
    TFolio& f = *d.ListFo.Folio(0);
    f.DimPage = {120000, 80000};
    d.CalculerDimFolio();
    f.EffacerCadreRepere();
    f.CalculerCadreRepere();
    // 50 x 40 two-pin symbols 2 cm apart.
    for (int j = 0; j < 40; ++j)
        for (int i = 0; i < 50; ++i) {
            auto* s = new TSymbole;
            const int32_t x = 3000 + i * 2200, y = 3000 + j * 1900;
            s->LCo.Add(new TContour({x - 400, y - 150}, {x + 400, y - 150}, 0x800000));
            s->LCo.Add(new TContour({x + 400, y - 150}, {x + 400, y + 150}, 0x800000));
            s->LCo.Add(new TContour({x + 400, y + 150}, {x - 400, y + 150}, 0x800000));
            s->LCo.Add(new TContour({x - 400, y + 150}, {x - 400, y - 150}, 0x800000));
            s->LBr.Add(Broche({x - 700, y}, droite, "1"));
            s->LBr.Add(Broche({x + 700, y}, gauche, "2"));
            s->Champ[1].Text = "R" + std::to_string(j * 50 + i + 1);
            s->Champ[1].Pos = {x - 300, y - 550};
            s->Champ[2].Text = "10k";
            s->Champ[2].Pos = {x - 300, y + 250};
            d.ListS.Add(s);
        }
    // 8,000 wires: four per symbol, junctions and labels on half of them.
    for (int j = 0; j < 40; ++j)
        for (int i = 0; i < 50; ++i) {
            const int32_t x = 3000 + i * 2200, y = 3000 + j * 1900;
            d.ListF.Add(new TFilBus({x + 700, y}, {x + 1500, y}, fil, 0));
            d.ListF.Add(new TFilBus({x + 1500, y}, {x + 1500, y + 950}, fil, 0));
            d.ListF.Add(new TFilBus({x + 1500, y + 950}, {x - 700, y + 950}, fil, 0));
            d.ListF.Add(new TFilBus({x - 700, y + 950}, {x - 700, y}, fil, 0));
            d.ListJ.Add(new TJonction({x + 1500, y}));
            d.ListLa.Add(new TLabele({x + 1500, y + 950}, "N" + std::to_string(j * 50 + i), la_E_D, 250));
        }
    for (int k = 0; k < 500; ++k)
        d.ListT.Add(new TTexte(0, {2000 + (k % 25) * 4400, 2000 + (k / 25) * 3800}, "Texte " + std::to_string(k), "",
                               0, TPolice{"arial", 300, 0, 0, 0}));
}

struct Banc {
    Banc()
    {
        Application();
        platform::InstallerFabriqueBitmapQt();
        RAZOptionPerso(Option);
        fenetre = std::make_unique<TChild>(nullptr, false, "", "banc", mcNouveau);
        Generer(fenetre->Sch());
        const int bh = fenetre->SB->horizontalScrollBar()->sizeHint().height();
        const int bv = fenetre->SB->verticalScrollBar()->sizeHint().width();
        fenetre->resize(1920 + 23 + bv, 1080 + 23 + bh);
        fenetre->show();
        QApplication::processEvents();
    }
    std::unique_ptr<TChild> fenetre;
};

Banc& LeBanc()
{
    static Banc* b = new Banc;
    return *b;
}

void Peindre(benchmark::State& state, bool feuille)
{
    TChild& w = *LeBanc().fenetre;
    if (feuille) {
        w.Btn_VueFeu();
    } else {
        w.ChangerZoom(false, false, 8);
        w.ZoomerSurCentre({50000, 40000});
    }
    platform::TCanvas* c = w.SB->GetCanvas();
    state.counters["zoom"] = w.Zoom();
    for (auto _ : state) {
        c->Brush = platform::TBrush{Option.Couleur[coFond], platform::bsSolid};
        c->FillRect({0, 0, w.SB->ClientLargeur(), w.SB->ClientHauteur()});
        w.SBPaint(*c);
    }
}

void BM_PeintureFeuilleEntiere(benchmark::State& state)
{
    Peindre(state, true);
}
BENCHMARK(BM_PeintureFeuilleEntiere)->Unit(benchmark::kMillisecond);

void BM_PeintureZoom8(benchmark::State& state)
{
    Peindre(state, false);
}
BENCHMARK(BM_PeintureZoom8)->Unit(benchmark::kMillisecond);

// One mouse-move step of the wire tool with a segment in progress at the
// whole-sheet view: the hit tests under the cursor and both rubber legs
// erased and drawn again. The counter "part_repeinture" is the step's time
// over a full repaint timed in the same run; it must stay under 0.05.
void BM_OutilFilDeplacement(benchmark::State& state)
{
    TChild& w = *LeBanc().fenetre;
    w.Btn_VueFeu();
    platform::TCanvas* c = w.SB->GetCanvas();
    using horloge = std::chrono::steady_clock;
    const auto t0 = horloge::now();
    constexpr int repeintures = 5;
    for (int i = 0; i < repeintures; ++i) {
        c->Brush = platform::TBrush{Option.Couleur[coFond], platform::bsSolid};
        c->FillRect({0, 0, w.SB->ClientLargeur(), w.SB->ClientHauteur()});
        w.SBPaint(*c);
    }
    const double repeinture = std::chrono::duration<double>(horloge::now() - t0).count() / repeintures;
    w.BtnSB(400, 1);
    w.SBMouseMove(0, 400, 300);
    w.SBMouseDown(ssGauche, 400, 300);
    int k = 0;
    const auto t1 = horloge::now();
    for (auto _ : state) {
        // Far enough apart to change the snapped point at every step.
        const int32_t x = 600 + (k % 2) * 300, y = 500 + (k % 3) * 200;
        w.SBMouseMove(0, x, y);
        ++k;
    }
    const double pas = std::chrono::duration<double>(horloge::now() - t1).count() / std::max(1, k);
    state.counters["part_repeinture"] = pas / repeinture;
    w.TerminerMode(true);
}
BENCHMARK(BM_OutilFilDeplacement)->Unit(benchmark::kMicrosecond);

// The preview must keep up with the option boxes: under 100 ms a click.
void BM_ApercuImpression(benchmark::State& state)
{
    TChild& w = *LeBanc().fenetre;
    platform::DefinirImprimante(std::make_unique<platform::TImprimanteQt>(
        QDir::temp().filePath("bench_apercu.pdf"), QPageSize(QPageSize::A4), QMarginsF(5, 5, 5, 5)));
    {
        TDlg114 d(nullptr, w.Sch());
        d.show();
        QApplication::processEvents();
        for (auto _ : state)
            d.CB8->click();
    }
    platform::DefinirImprimante(nullptr);
}
BENCHMARK(BM_ApercuImpression)->Unit(benchmark::kMillisecond);

// One step of a held block in the move-block tool: about 1,000 of the
// sheet's objects (symbols with their wires, junctions and labels) moved by
// one snap step, the ghost erased and drawn again. The counter
// "part_repeinture" is the step's time over a full repaint timed in the same
// run; it must stay under 0.2.
void BM_BlocDeplacement(benchmark::State& state)
{
    TChild& w = *LeBanc().fenetre;
    w.Btn_VueFeu();
    platform::TCanvas* c = w.SB->GetCanvas();
    using horloge = std::chrono::steady_clock;
    const auto t0 = horloge::now();
    constexpr int repeintures = 5;
    for (int i = 0; i < repeintures; ++i) {
        c->Brush = platform::TBrush{Option.Couleur[coFond], platform::bsSolid};
        c->FillRect({0, 0, w.SB->ClientLargeur(), w.SB->ClientHauteur()});
        w.SBPaint(*c);
    }
    const double repeinture = std::chrono::duration<double>(horloge::now() - t0).count() / repeintures;
    // 12 x 12 cells of seven objects each, their outer wires partial.
    const TPoint a = w.GrilleToScreen({2000, 2000}), b = w.GrilleToScreen({2000 + 12 * 2200, 2000 + 12 * 1900});
    w.BtnSB(701, 21);
    w.SBMouseMove(0, a.X, a.Y);
    w.SBMouseDown(ssGauche, a.X, a.Y);
    w.SBMouseMove(ssGauche, b.X, b.Y);
    w.SBMouseUp(ssGauche, b.X, b.Y);
    const TBlock& bloc = BlockTravail();
    state.counters["objets"] = bloc.ListS.Count() + bloc.ListDF.Count() + bloc.ListJ.Count() + bloc.ListLa.Count();
    // Where the selection ended, and one snap step to the right: the block
    // moves back and forth in place.
    const TPoint fin = w.Grille(b.X, b.Y, 0);
    const TPoint p0 = w.GrilleToScreen(fin), p1 = w.GrilleToScreen({fin.X + w.Accro, fin.Y});
    w.SBMouseMove(0, p0.X, p0.Y);
    const int32_t avant = bloc.PMilieu.X;
    w.SBMouseMove(0, p1.X, p1.Y);
    // The step the block really made, in hundredths of a millimetre.
    state.counters["pas"] = bloc.PMilieu.X - avant;
    int k = 0;
    const auto t1 = horloge::now();
    for (auto _ : state) {
        const TPoint p = k % 2 ? p0 : p1;
        w.SBMouseMove(0, p.X, p.Y);
        ++k;
    }
    const double pas = std::chrono::duration<double>(horloge::now() - t1).count() / std::max(1, k);
    state.counters["part_repeinture"] = pas / repeinture;
    w.TerminerMode(true);
}
BENCHMARK(BM_BlocDeplacement)->Unit(benchmark::kMillisecond);

} // namespace
