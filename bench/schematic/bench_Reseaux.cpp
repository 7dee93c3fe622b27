// Net numbering and the electrical rules check on generated schematics of
// 1,000, 4,000 and 16,000 two-pin parts. Each doubling of the parts should
// at most about double the time (the reported complexity should read O(N)).
// The automatic net labels run on 8,000, 16,000 and 32,000 unnamed nets.
//
// Every sheet holds rows of 40 parts chained by short wires; under each row a
// long chain of wires, joined to every other part by a stub ending in a T at a
// junction, makes one large net; labels and ground symbols join nets across
// sheets by name, and bus entries hang off a bus at the end of each row.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

#include "schematic/model/NetlistCalay.h"
#include "schematic/model/Schema.h"
#include "schematic/model/VRE.h"
#include "schematic/model/connexion01.h"

namespace {

constexpr int kParRangee = 40;
constexpr int kRangeesParFolio = 25;

TBroche* NouvelleBroche(const std::string& num, TPoint p, uint8_t sens)
{
    auto* b = new TBroche;
    b->Num = num;
    b->Pos = p;
    b->Sens = sens;
    b->Long = 300;
    b->TypeE = analogique;
    b->TypeF = neutre;
    return b;
}

void Generer(TSchema& s, int parties)
{
    const int parFolio = kParRangee * kRangeesParFolio;
    const int folios = (parties + parFolio - 1) / parFolio;
    for (int f = 0; f < folios; ++f) s.ListFo.Add(new TFolio("F" + std::to_string(f + 1), f, 0));
    s.ParamT.FUnique = false;
    TSetFolio set;
    for (int f = 0; f < folios; ++f) set.Inclure(f);
    s.ParamT.SetF = set;

    for (int i = 0; i < parties; ++i) {
        const int f = i / parFolio, r = i % parFolio / kParRangee, k = i % kParRangee;
        const int32_t x = 1000 + k * 1500, y = 1000 + r * 3000;
        auto* p = new TSymbole;
        p->Folio = f;
        p->Champ[1].Text = "R" + std::to_string(i + 1);
        p->Champ[2].Text = "10k";
        p->Champ[3].Text = "R0805";
        p->Origine = {x + 500, y};
        p->LBr.Add(NouvelleBroche("1", {x, y}, gauche));
        p->LBr.Add(NouvelleBroche("2", {x + 1000, y}, droite));
        s.ListS.Add(p);
        // The chain of the row: each part to the next.
        if (k + 1 < kParRangee) s.ListF.Add(new TFilBus({x + 1000, y}, {x + 1500, y}, fil, f));
        // The long net under the row, reached by a stub from every other part.
        s.ListF.Add(new TFilBus({x, y + 1500}, {x + 1500, y + 1500}, fil, f));
        if (k % 2 == 0) {
            s.ListF.Add(new TFilBus({x, y}, {x, y + 1500}, fil, f));
            auto* j = new TJonction(TPoint{x, y + 1500});
            j->Folio = f;
            s.ListJ.Add(j);
        }
        if (k == 0) {
            auto* l = new TLabele({x, y + 1500}, "RANGEE" + std::to_string(r), la_sim, 300);
            l->Folio = f;
            s.ListLa.Add(l);
        }
        if (k % 10 == 5) {
            auto* g = new TSymbole;
            g->Folio = f;
            g->Champ[1].Text = "GND";
            g->LBr.Add(NouvelleBroche("1", {x + 1000, y}, bas));
            g->Broche(0)->Genre = static_cast<uint8_t>(TGenreBroche::alim);
            s.ListS.Add(g);
        }
        if (k == kParRangee - 1) {
            s.ListF.Add(new TFilBus({x + 2000, y - 1000}, {x + 2000, y + 1000}, bus, f));
            auto* e = new TEntreBus({x + 1000, y}, {x + 2000, y}, "D" + std::to_string(r), 300);
            e->Folio = f;
            s.ListE.Add(e);
        }
    }
}

TSchema& Schema(int parties)
{
    static std::map<int, std::unique_ptr<TSchema>> cache;
    auto& s = cache[parties];
    if (!s) {
        s = std::make_unique<TSchema>();
        Generer(*s, parties);
    }
    return *s;
}

void BM_NumerotationReseaux(benchmark::State& state)
{
    TSchema& s = Schema(static_cast<int>(state.range(0)));
    int64_t reseaux = 0;
    for (auto _ : state) {
        TListSym sym;
        TListFBu fils;
        TListEntB ent;
        TListLab lab;
        TListJon jon;
        s.GarderNetSelonFeuille(sym, fils, jon, lab, ent, *std::make_unique<TListObjet>(), s.ParamT.SetF);
        TListRech rech;
        rech.Init(sym, fils, ent, lab, jon);
        reseaux = 0;
        while (TRech* g = rech.PremierRestant()) {
            TListObjet broches;
            rech.BrocheUnReseau(g, broches);
            ++reseaux;
        }
        benchmark::DoNotOptimize(reseaux);
    }
    state.counters["reseaux"] = static_cast<double>(reseaux);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_NumerotationReseaux)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

void BM_VerificationRegles(benchmark::State& state)
{
    TSchema& s = Schema(static_cast<int>(state.range(0)));
    ParamVRE = TParamVRE{};
    int32_t aver = 0, erreurs = 0;
    for (auto _ : state) {
        TListObjet alertes;
        s.LancerVRE(alertes, aver, erreurs);
        alertes.FreeObjetPointe();
    }
    state.counters["avertissements"] = aver;
    state.counters["erreurs"] = erreurs;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_VerificationRegles)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)->Complexity();

// Rows of short unnamed wires, each its own net, on one sheet: every net
// takes a number and a label at each end of its wire.
void GenererFilsNus(TSchema& s, int reseaux)
{
    s.ListFo.Add(new TFolio("F1", 0, 0));
    for (int i = 0; i < reseaux; ++i) {
        const int32_t x = 1000 + i % 200 * 1000, y = 1000 + i / 200 * 1000;
        s.ListF.Add(new TFilBus({x, y}, {x + 500, y}, fil, 0));
    }
}

void BM_PlacerLabel(benchmark::State& state)
{
    const int reseaux = static_cast<int>(state.range(0));
    TOptionNum options;
    options.SetFolio = TSetFolio{0};
    int labels = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto s = std::make_unique<TSchema>();
        GenererFilsNus(*s, reseaux);
        state.ResumeTiming();
        s->PlacerLabel(options);
        labels = s->ListLa.Count();
        state.PauseTiming();
        s.reset();
        state.ResumeTiming();
    }
    state.counters["labels"] = labels;
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PlacerLabel)->Arg(8000)->Arg(16000)->Arg(32000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
