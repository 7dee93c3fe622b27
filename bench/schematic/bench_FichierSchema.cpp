// Reading and writing a large schematic document, next to what the machine
// does with the same bytes (bench/MesureDisque.h). Scale 1 is 50 sheets, 4,000
// symbols (outline, two to four pins, fields) and 8,000 wires, with junctions,
// labels and texts; scales 2 and 4 multiply everything but must not take more
// than 2 and 4 times as long (the reported complexity should read O(N)), also
// when every block lost its "#FIN".
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "../MesureDisque.h"
#include "foundation/Journal.h"
#include "foundation/Version.h"
#include "platform/StringList.h"
#include "primitives/Contour.h"
#include "schematic/model/Schema.h"
#include "SchemaGrand.h"

namespace {

using bench_schema::Generer;

std::string Chemin(int echelle)
{
    return (std::filesystem::temp_directory_path() / ("bench_schema_" + std::to_string(echelle) + ".dr5")).string();
}

void BM_LireSchema(benchmark::State& state)
{
    InitVersion(TSoft::DR);
    const int echelle = static_cast<int>(state.range(0));
    const std::string chemin = Chemin(echelle);
    {
        TSchema s;
        Generer(s, echelle);
        s.FileName = chemin;
        s.EcrireFichier();
    }
    {
        TSchema premier;
        premier.FileName = chemin;
        premier.LireFichier();
    }
    mesure::LectureContreBase(state, chemin, [&] {
        TSchema s;
        s.FileName = chemin;
        s.LireFichier();
        benchmark::DoNotOptimize(s.ListS.Count());
    });
    state.SetComplexityN(echelle);
    std::filesystem::remove(chemin);
}

// The same schematic damaged: every sheet and symbol block lost its "#FIN"
// (only the document's last line keeps it). Reading must stay linear.
void BM_LireSchemaSansFin(benchmark::State& state)
{
    InitVersion(TSoft::DR);
    const int echelle = static_cast<int>(state.range(0));
    const std::string chemin = Chemin(echelle);
    {
        TSchema s;
        Generer(s, echelle);
        s.FileName = chemin;
        s.EcrireFichier();
        platform::TStringList l;
        l.LoadFromFile(chemin);
        const std::string fin = l[l.Count() - 1];
        std::erase(l.Lignes(), fin);
        l.Add(fin);
        l.SaveToFile(chemin);
    }
    for (auto _ : state) {
        TSchema s;
        s.FileName = chemin;
        s.LireFichier();
        benchmark::DoNotOptimize(s.ListS.Count());
    }
    state.SetComplexityN(echelle);
    std::filesystem::remove(chemin);
}

void BM_EcrireSchema(benchmark::State& state)
{
    InitVersion(TSoft::DR);
    const int echelle = static_cast<int>(state.range(0));
    TSchema s;
    Generer(s, echelle);
    s.FileName = Chemin(echelle);
    // The first save touches fresh memory; time the ones a running program makes.
    s.EcrireFichier();
    mesure::EcritureContreBase(state, s.FileName, [&] { s.EcrireFichier(); });
    state.SetComplexityN(echelle);
    std::filesystem::remove(s.FileName);
}

} // namespace

BENCHMARK(BM_LireSchema)->ArgName("echelle")->Arg(1)->Arg(2)->Arg(4)->UseManualTime()->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_LireSchemaSansFin)->ArgName("echelle")->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_EcrireSchema)->ArgName("echelle")->Arg(1)->Arg(2)->Arg(4)->UseManualTime()->Unit(benchmark::kMillisecond)->Complexity();
