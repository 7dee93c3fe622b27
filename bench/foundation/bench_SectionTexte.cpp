// Reading and writing a large section-text document the way every document
// reader and writer does, next to what the machine does with the same bytes
// (bench/MesureDisque.h). Scale 1 is 200,000 lines in 5,000 sections; scale 2
// doubles both, to check that reading stays linear in the size of the file.
// Damaged shapes too: numbered blocks without their "#FIN", and a settings
// file of many sections, at scales 1, 2 and 4.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <malloc.h>
#include <string>

#include "../MesureDisque.h"
#include "foundation/SectionTexte.h"
#include "platform/Conversions.h"
#include "platform/IniFile.h"

namespace {

constexpr int kSections = 5000;
constexpr int kLignesParSection = 40; // header included: 5,000 x 40 = 200,000 lines

std::string NomSection(int s)
{
    // Plain sections and blocks, as layouts and schematics hold them.
    return (s % 10 == 0 ? "#Composant·" : "#Piste·") + platform::IntToStr(s);
}

// A document of scale x 200,000 lines: every tenth section is a block with
// inner sections closed by "#FIN".
void Generer(TStringListFile& doc, int echelle)
{
    doc.Clear();
    const int sections = kSections * echelle;
    for (int s = 0; s < sections; ++s) {
        const bool bloc = s % 10 == 0;
        doc.Add(EcrireSection(NomSection(s)));
        int lignes = kLignesParSection - 1;
        if (bloc) {
            doc.Add(EcrireSection("#Contour"));
            lignes -= 3;
        }
        for (int i = 0; i < lignes; ++i) {
            const int32_t x = s * 1000 + i * 127, y = -(i * 254) + s;
            doc.Add(EcrirePoint({x, y}) + EcrirePoint({x + 2540, y - 635}) + platform::IntToStr(i % 7) + "·"
                    + NettoyerChamp(i % 4 == 0 ? "Résistance 4,7 kΩ" : "R" + platform::IntToStr(i)) + "·0·");
        }
        if (bloc) {
            doc.Add(EcrireSection("#Champ"));
            doc.Add(EcrireSection("#FIN"));
        }
    }
}

std::string CheminTemporaire(int echelle)
{
    return (std::filesystem::temp_directory_path()
            / ("bench_sectiontexte_" + std::to_string(echelle) + ".pv5"))
        .string();
}

// Load as every document reader does, fetch every section by name and
// convert every field.
int64_t Lire(const std::string& chemin, int echelle)
{
    static const std::string_view sections[] = {"#Composant·0"};
    static const TFormatDocument format{"un document de test", {}, sections, {}};
    TDocumentCharge doc;
    ChargerDocument(chemin, format, doc);
    TVueLignes section, bloc;
    int64_t somme = 0;
    const int sections_ = kSections * echelle;
    for (int s = 0; s < sections_; ++s) {
        const std::string nom = NomSection(s);
        if (s % 10 == 0) {
            if (!GetSectionMultiple(nom, doc.Lignes, bloc) || !GetSection("#Contour", bloc, section)) continue;
        } else if (!GetSection(nom, doc.Lignes, section)) {
            continue;
        }
        for (int i = 0; i < section.Count(); ++i) {
            SeparerData(section[i]);
            somme += platform::StrToInt(ListeData[0]) + platform::StrToInt(ListeData[3])
                     + static_cast<int64_t>(ListeData[5].size());
        }
    }
    return somme;
}

// state.range(0): the scale; state.range(1): 1 to return the freed memory to
// the system before each read, so that every read pays for touching fresh
// pages as the first read of a running program does (page faults are costly
// on virtual machines), 0 for reads after the first. Timed next to the
// memchr scan of the same bytes.
void BM_LireDocument(benchmark::State& state)
{
    const int echelle = static_cast<int>(state.range(0));
    const bool froid = state.range(1) != 0;
    TStringListFile doc;
    Generer(doc, echelle);
    const std::string chemin = CheminTemporaire(echelle);
    doc.SaveToFile(chemin);
    doc.Clear();
    if (!froid) benchmark::DoNotOptimize(Lire(chemin, echelle));
    mesure::LectureContreBase(
        state, chemin, [&] { benchmark::DoNotOptimize(Lire(chemin, echelle)); },
        [froid] {
            if (froid) malloc_trim(0);
        });
    std::filesystem::remove(chemin);
}

// Building the lines and saving them, next to one fwrite of the same bytes.
void BM_EcrireDocument(benchmark::State& state)
{
    const int echelle = static_cast<int>(state.range(0));
    const std::string chemin = CheminTemporaire(echelle);
    TStringListFile doc;
    mesure::EcritureContreBase(state, chemin, [&] {
        Generer(doc, echelle);
        doc.SaveToFile(chemin);
    });
    state.counters["lignes"] = doc.Count();
    std::filesystem::remove(chemin);
}

// Numbered blocks that lost their "#FIN": 20,000 blocks of 10 lines at scale
// 1, doubled and quadrupled. Each block is fetched as the readers fetch it.
void BM_BlocsSansFin(benchmark::State& state)
{
    const int blocs = 20000 * static_cast<int>(state.range(0));
    TStringListFile doc;
    for (int b = 0; b < blocs; ++b) {
        doc.Add(EcrireSection("#Composant·" + platform::IntToStr(b)));
        doc.Add(EcrireSection("#Contour"));
        for (int i = 0; i < 8; ++i) doc.Add(EcrirePoint({b, i}) + "0·");
    }
    doc.Add(EcrireSection("#FIN"));
    TStringListFile bloc;
    platform::TStringList section;
    for (auto _ : state) {
        int64_t lignes = 0;
        for (int b = 0; b < blocs; ++b) {
            GetSectionMultiple("#Composant·" + platform::IntToStr(b), doc, bloc);
            GetSection("#Contour", bloc, section);
            lignes += section.Count();
        }
        benchmark::DoNotOptimize(lignes);
    }
    state.SetComplexityN(blocs);
}

// A settings file of 20,000 sections of two keys at scale 1, doubled and
// quadrupled (the registry stand-in keeps one section per key path).
void BM_IniSections(benchmark::State& state)
{
    const int sections = 20000 * static_cast<int>(state.range(0));
    const std::string chemin =
        (std::filesystem::temp_directory_path() / ("bench_ini_" + std::to_string(sections) + ".ini")).string();
    {
        platform::TStringList l;
        for (int s = 0; s < sections; ++s) {
            l.Add("[Logiciel\\Varnosti\\Cle" + platform::IntToStr(s) + "]");
            l.Add("valeur=" + platform::IntToStr(s));
            l.Add("nom=Clé " + platform::IntToStr(s));
        }
        l.SaveToFile(chemin, platform::EncodageFichier::Utf8);
    }
    for (auto _ : state) {
        platform::TMemIniFile ini(chemin);
        benchmark::DoNotOptimize(ini.ReadInteger("Logiciel\\Varnosti\\Cle7", "valeur", 0));
    }
    std::filesystem::remove(chemin);
    state.SetComplexityN(sections);
}

} // namespace

BENCHMARK(BM_BlocsSansFin)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_IniSections)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_LireDocument)
    ->ArgNames({"echelle", "froid"})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({1, 1})
    ->Args({2, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EcrireDocument)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);
