// The layout file and the upkeep of connections on generated boards: 500,
// 2,000 and 8,000 components of 8 pads, with 10 track segments per
// component, to check that reading and writing the ".pv5" stay linear in the
// size of the board, also when its blocks lost their "#FIN"; a Calay net file
// without ";"; and the guide refresh and reduction with 2,000 guides.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "layout/model/LectureNetlist.h"
#include "layout/model/Typon.h"
#include "platform/Conversions.h"
#include "primitives/Contour.h"

namespace {

std::string Fichier(int n)
{
    return (std::filesystem::temp_directory_path()
            / ("bench_typon_" + std::to_string(n) + "_" + std::to_string(::getpid()) + ".pv5"))
        .string();
}

TPastille* Pastille(int32_t numero, TPoint pos)
{
    auto* p = new TPastille;
    p->Numero = numero;
    p->Pos = pos;
    p->Face = sfCuCo;
    p->FaceIdem = true;
    p->DimCu = {160, 160, fRonde};
    p->DimCo = {160, 160, fRonde};
    p->DimTP = {80, 80, fRonde};
    return p;
}

// Components in a grid of 100 columns, 8 pads each (a DIP8), an outline,
// and 10 segments of track per component; with guides, each component's pad
// 1 is joined to the next component's pad 8 (2 guides per component, nets
// of a few pads).
std::unique_ptr<TTypon> Carte(int composants, int guidesParComposant)
{
    auto t = std::make_unique<TTypon>();
    for (int i = 0; i < composants; ++i) {
        const int32_t x0 = (i % 100) * 2540, y0 = (i / 100) * 2540;
        auto* c = new TComposant;
        c->Divers.ID = i + 1;
        c->Divers.Designator = "U";
        c->Champ(1).Text = "U" + platform::IntToStr(i + 1);
        c->Champ(2).Text = "NE555";
        for (int p = 0; p < 8; ++p) c->LPa.Add(Pastille(p + 1, {x0 + (p % 4) * 254, y0 + (p / 4) * 762}));
        c->LCo.Add(new TContour({x0 - 100, y0 + 100}, {x0 + 862, y0 + 100}));
        c->LCo.Add(new TContour({x0 - 100, y0 + 662}, {x0 + 862, y0 + 662}));
        t->LCom.Add(c);
        for (int s = 0; s < 10; ++s)
            t->LSeg.Add(new TSegment({x0 + s * 100, y0 + 1000}, {x0 + s * 100 + 100, y0 + 1000 + (s % 2) * 100}, i,
                                     i, uint8_t(s % 2), 40));
    }
    for (int i = 0; i + 1 < composants && guidesParComposant > 0; ++i) {
        const TComposant* a = t->LCom.GetComposant(i);
        const TComposant* b = t->LCom.GetComposant(i + 1);
        for (int k = 0; k < guidesParComposant; ++k) {
            const TPastille* pa = a->GetPastille(k);
            const TPastille* pb = b->GetPastille(7 - k);
            auto* g = new TGuide(pa->Pos, pb->Pos);
            g->ID1 = a->Divers.ID;
            g->Num1 = pa->Numero;
            g->ID2 = b->Divers.ID;
            g->Num2 = pb->Numero;
            t->LGui.Add(g);
        }
    }
    CreerRectangleBordure({-1000, -1000}, {260000, (composants / 100 + 1) * 2540}, t->LBor);
    return t;
}

void BM_EcrirePv5(benchmark::State& state)
{
    const int n = int(state.range(0));
    auto t = Carte(n, 0);
    t->NomFichier = Fichier(n);
    for (auto _ : state) t->EcrireFichier();
    state.counters["octets"] = double(std::filesystem::file_size(t->NomFichier));
    std::filesystem::remove(t->NomFichier);
    state.SetComplexityN(n);
}

void BM_LirePv5(benchmark::State& state)
{
    const int n = int(state.range(0));
    const std::string chemin = Fichier(n);
    {
        auto t = Carte(n, 0);
        t->NomFichier = chemin;
        t->EcrireFichier();
    }
    for (auto _ : state) {
        TTypon t;
        t.NomFichier = chemin;
        t.LireFichier();
        benchmark::DoNotOptimize(t.LSeg.Count());
    }
    std::filesystem::remove(chemin);
    state.SetComplexityN(n);
}

// A damaged board whose component blocks all lost their "#FIN" (only the
// document's last line keeps it): 2,000, 4,000 and 8,000 components. Reading
// must stay linear although no block says where it ends.
void BM_LirePv5SansFin(benchmark::State& state)
{
    const int n = int(state.range(0));
    const std::string chemin = Fichier(n);
    {
        auto t = Carte(n, 0);
        platform::TStringList l;
        t->Ecrire(l);
        const std::string fin = l[l.Count() - 1];
        std::erase(l.Lignes(), fin);
        l.Add(fin);
        l.SaveToFile(chemin);
    }
    for (auto _ : state) {
        TTypon t;
        t.NomFichier = chemin;
        t.LireFichier();
        benchmark::DoNotOptimize(t.LCom.Count());
    }
    std::filesystem::remove(chemin);
    state.SetComplexityN(n);
}

// A Calay net file of 100,000, 200,000 and 400,000 lines none of which ends
// its record with ";": everything joins into one record.
void BM_JoindreLignesNET(benchmark::State& state)
{
    const int n = int(state.range(0));
    platform::TStringList source;
    for (int i = 0; i < n; ++i) source.Add("U" + platform::IntToStr(i) + "(1) ");
    for (auto _ : state) {
        platform::TStringList l = source;
        JoindreLignesNET(l);
        benchmark::DoNotOptimize(l.Count());
    }
    state.SetComplexityN(n);
}

// 1,000 components with two guides each: 2,000 guides.
void BM_ActualiserGuide(benchmark::State& state)
{
    auto t = Carte(1001, 2);
    for (auto _ : state) benchmark::DoNotOptimize(t->ActualiserGuide(sfCuCo));
    state.counters["guides"] = double(t->LGui.Count());
}

void BM_ReduireConnexion(benchmark::State& state)
{
    auto modele = Carte(1001, 2);
    for (auto _ : state) {
        state.PauseTiming();
        TListGui guides;
        modele->LGui.Dupliquer(guides);
        auto t = Carte(1001, 0);
        t->LGui.Ajouter(guides);
        state.ResumeTiming();
        t->ReduireConnexion();
        benchmark::DoNotOptimize(t->LGui.Count());
    }
    modele->ReduireConnexion();
    state.counters["guides"] = 2000;
    state.counters["apres"] = double(modele->LGui.Count());
}

// The router sorts its 2,000 guides by length before each run.
void BM_TrierSelonLongueur(benchmark::State& state)
{
    auto t = Carte(1001, 2);
    for (auto _ : state) {
        state.PauseTiming();
        t->LGui.Melanger(7);
        state.ResumeTiming();
        t->LGui.TrierSelonLongueur(true);
    }
}

} // namespace

BENCHMARK(BM_EcrirePv5)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_LirePv5)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_LirePv5SansFin)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_JoindreLignesNET)->Arg(100000)->Arg(200000)->Arg(400000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_ActualiserGuide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReduireConnexion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrierSelonLongueur)->Unit(benchmark::kMillisecond);
