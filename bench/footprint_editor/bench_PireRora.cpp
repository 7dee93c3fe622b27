// The worst Rora ".lmc" files the footprint program imports, at the limit of
// a file read whole (16 MiB, two million records): every record a pad, every
// record a stroke of the outline, or every record a move that draws nothing.
// Each is read once in a fresh process, by the reader alone and by the
// import into a footprint window (offscreen) fitted to the footprint and
// painted, as the program imports it. The counters are those of
// bench/MesurePic.h: the peak memory must stay within 1 GB and the processor
// time within 10 s on a quiet core. A file of pads alone holds more than a
// footprint may: it is refused at the first pad beyond, before anything is
// built or painted.
//
// Run: build/bin/bench_footprint_editor --benchmark_filter=BM_PireRora
#include <benchmark/benchmark.h>

#include <QApplication>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ApplicationBanc.h"
#include "../MesurePic.h"
#include "footprint_editor/Child.h"
#include "footprint_editor/Option.h"
#include "footprint_editor/Rora.h"
#include "layout/model/Composant.h"
#include "platform/StringList.h"
#include "platform/qt/CanvasQt.h"

namespace {

namespace fs = std::filesystem;

enum TLecteurRora { LecteurRora = 0, FenetreRora = 1 };

// The flags of a record of each kind.
constexpr uint16_t DrapeauxPastille = 0x0380, DrapeauxTrait = 0x0001, DrapeauxDeplacement = 0;

void GenererRora(uint16_t drapeaux, const std::string& chemin)
{
    std::string octets(platform::TailleListeMax, '\0');
    for (size_t i = 0; i < octets.size(); i += 8) {
        const auto k = static_cast<uint16_t>(i / 8);
        const unsigned char r[8] = {0,
                                    0,
                                    static_cast<unsigned char>(drapeaux),
                                    static_cast<unsigned char>(drapeaux >> 8),
                                    static_cast<unsigned char>(k % 200),
                                    0,
                                    static_cast<unsigned char>(k / 200 % 200),
                                    0};
        octets.replace(i, 8, reinterpret_cast<const char*>(r), 8);
    }
    std::FILE* f = std::fopen(chemin.c_str(), "wb");
    if (!f || std::fwrite(octets.data(), 1, octets.size(), f) != octets.size()) std::abort();
    std::fclose(f);
}

bool ImporterLmc(int lecteur, const std::string& chemin)
{
    if (lecteur == LecteurRora) {
        TComposant c;
        std::string erreur;
        return ComposantRora(chemin, c, erreur);
    }
    auto* w = new TChild(nullptr, chemin, mcRora);
    w->resize(1280, 800);
    w->show();
    w->Btn_VueEntier();
    QApplication::processEvents();
    // An import that went through names the window after the footprint.
    const bool lu = w->Chemin().ends_with(".cps");
    delete w;
    return lu;
}

// Run in a process of its own (see pic::Mesurer).
void BM_PireRoraSeule(benchmark::State& state)
{
    for (auto _ : state)
        pic::LireEnfant(
            [](int lecteur) {
                ApplicationBanc();
                RAZOptionPerso(Option);
                // A small file first brings the code in.
                const std::string petit =
                    (fs::temp_directory_path() / ("bench_rora_" + std::to_string(::getpid()) + ".lmc")).string();
                std::FILE* f = std::fopen(petit.c_str(), "wb");
                const unsigned char r[8] = {0, 0, 0x80, 0x03, 1, 0, 1, 0};
                std::fwrite(r, 1, 8, f);
                std::fclose(f);
                ImporterLmc(lecteur, petit);
                fs::remove(petit);
            },
            [](const char* chemin, int lecteur) { return ImporterLmc(lecteur, chemin); });
}

void BM_PireRora(benchmark::State& state, uint16_t drapeaux, int lecteur)
{
    const std::string chemin =
        (fs::temp_directory_path() / ("bench_pire_rora_" + std::to_string(::getpid()) + ".lmc")).string();
    GenererRora(drapeaux, chemin);
    pic::Compter(state, "^BM_PireRoraSeule/", lecteur, chemin);
    fs::remove(chemin);
}

const bool Enregistres = [] {
    const struct {
        const char* nom;
        uint16_t drapeaux;
    } formes[] = {{"pastilles", DrapeauxPastille}, {"traits", DrapeauxTrait}, {"deplacements", DrapeauxDeplacement}};
    for (const auto& forme : formes)
        for (const int lecteur : {int(LecteurRora), int(FenetreRora)})
            benchmark::RegisterBenchmark(
                (std::string("BM_PireRora/") + forme.nom + (lecteur == LecteurRora ? "/lecteur" : "/fenetre")).c_str(),
                [d = forme.drapeaux, lecteur](benchmark::State& s) { BM_PireRora(s, d, lecteur); })
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kSecond);
    return true;
}();

} // namespace

BENCHMARK(BM_PireRoraSeule)->Iterations(1);
