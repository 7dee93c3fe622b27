// The layout file and the upkeep of connections on generated boards: 500,
// 2,000 and 8,000 components of 8 pads, with 10 track segments per
// component, to check that reading and writing the ".pv5" stay linear in the
// size of the board, also when its blocks lost their "#FIN"; a Calay net file
// without ";"; and the guide refresh and reduction with 2,000 guides.
//
// The reference board (2,000 two-pad components and 20,000 segments on both
// faces, and its copies 2 and 4 times larger) is read and written next to
// what the machine itself does with the same bytes: reading them and cutting
// them into lines with memchr, writing them with one fwrite. The counter
// "rapport" is how many times slower the document is than that baseline;
// "pic/fichier" is the peak memory of a first read in a fresh process over
// the size of the file, "document/fichier" what the document read keeps, and
// "lecture/fichier" the difference: what reading itself costs on top.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../MesureDisque.h"
#include "../MesurePic.h"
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

// A board of that many components of two pads in rows, 10 segments of
// track per component, alternately on each face.
std::unique_ptr<TTypon> CarteDeComposants(int composants)
{
    auto t = std::make_unique<TTypon>();
    for (int i = 0; i < composants; ++i) {
        const int32_t x0 = (i % 100) * 1000, y0 = (i / 100) * 800;
        auto* c = new TComposant;
        c->Divers.ID = i + 1;
        c->Divers.Designator = "R";
        c->Champ(1).Text = "R" + platform::IntToStr(i + 1);
        c->Champ(2).Text = i % 3 ? "10k" : "4,7 kΩ";
        c->LPa.Add(Pastille(1, {x0, y0}));
        c->LPa.Add(Pastille(2, {x0 + 762, y0}));
        c->LCo.Add(new TContour({x0 - 100, y0 - 100}, {x0 + 862, y0 - 100}));
        c->LCo.Add(new TContour({x0 - 100, y0 + 100}, {x0 + 862, y0 + 100}));
        t->LCom.Add(c);
        TPoint p{x0, y0 + 300};
        for (int s = 0; s < 10; ++s) {
            const TPoint q{p.X + 100, p.Y + (s % 3 == 0 ? 100 : 0)};
            t->LSeg.Add(new TSegment(p, q, i, i, uint8_t(i % 2), 40 + 10 * (s % 3)));
            p = q;
        }
    }
    CreerRectangleBordure({-1000, -1000}, {101000, (composants / 100 + 1) * 800}, t->LBor);
    return t;
}

// The reference board, scaled: 2,000 x echelle components.
std::unique_ptr<TTypon> CarteReference(int echelle)
{
    return CarteDeComposants(2000 * echelle);
}

// A board written to its file, to be read.
std::string EcrireCarte(std::unique_ptr<TTypon> t, int numero)
{
    t->NomFichier = Fichier(numero);
    t->EcrireFichier();
    return t->NomFichier;
}

void BM_LireCarteReference(benchmark::State& state)
{
    const int echelle = int(state.range(0));
    const std::string chemin = EcrireCarte(CarteReference(echelle), -echelle);
    // The document read is freed before the next reading, untimed: freeing a
    // document is no part of reading it.
    std::unique_ptr<TTypon> lu;
    mesure::LectureContreBase(
        state, chemin,
        [&] {
            lu = std::make_unique<TTypon>();
            lu->NomFichier = chemin;
            lu->LireFichier();
            benchmark::DoNotOptimize(lu->LSeg.Count());
        },
        [&] { lu.reset(); });
    std::filesystem::remove(chemin);
    state.SetComplexityN(echelle);
}

void BM_EcrireCarteReference(benchmark::State& state)
{
    const int echelle = int(state.range(0));
    auto t = CarteReference(echelle);
    t->NomFichier = Fichier(-echelle);
    mesure::EcritureContreBase(state, t->NomFichier, [&] { t->EcrireFichier(); });
    std::filesystem::remove(t->NomFichier);
    state.SetComplexityN(echelle);
}

using pic::MemoireKo;

// What a first read in a fresh process measured: the resident memory before
// it, at its peak and while the document is held, and the pages of files
// mapped (kB); the time it took and the time freeing the document took (s).
struct TPremiereLecture {
    long avant = 0, pic = 0, garde = 0, fichiers = 0;
    double lecture = 0, liberation = 0;
};

// Run in a process of its own (see BM_PremiereLecture): reads the file named
// by BANC_LECTURE_SEULE once and writes what it measured to
// BANC_LECTURE_RESULTAT.
void BM_LectureSeule(benchmark::State& state)
{
    const char* chemin = std::getenv("BANC_LECTURE_SEULE");
    const char* resultat = std::getenv("BANC_LECTURE_RESULTAT");
    for (auto _ : state) {
        if (!chemin || !resultat) continue;
        // The program's code comes in from the disk as it first runs: a
        // board of a few components read first brings the reading's code
        // in, so that what is measured is the memory the reading takes.
        {
            const std::string petite = std::string(chemin) + ".petite.pv5";
            auto t = CarteDeComposants(3);
            t->NomFichier = petite;
            t->EcrireFichier();
            TTypon lu;
            lu.NomFichier = petite;
            lu.LireFichier();
            std::filesystem::remove(petite);
        }
        malloc_trim(0);
        TPremiereLecture m;
        m.avant = MemoireKo("VmRSS");
        const long fichierAvant = MemoireKo("RssFile");
        auto debut = mesure::Horloge::now();
        auto t = std::make_unique<TTypon>();
        t->NomFichier = chemin;
        t->LireFichier();
        m.lecture = mesure::Secondes(debut);
        m.pic = MemoireKo("VmHWM");
        m.fichiers = MemoireKo("RssFile") - fichierAvant;
        // What the reading freed goes back to the system: what stays is the
        // document.
        malloc_trim(0);
        m.garde = MemoireKo("VmRSS");
        debut = mesure::Horloge::now();
        t.reset();
        m.liberation = mesure::Secondes(debut);
        std::ofstream(resultat) << m.avant << ' ' << m.pic << ' ' << m.garde << ' ' << m.fichiers << ' ' << m.lecture
                                << ' ' << m.liberation << '\n';
    }
}

// Runs BM_LectureSeule on chemin in a process of its own.
TPremiereLecture LireDansUnProcessus(const std::string& chemin)
{
    const std::string resultat = chemin + ".rss";
    pic::LancerEnfant("^BM_LectureSeule/", {"BANC_LECTURE_SEULE=" + chemin, "BANC_LECTURE_RESULTAT=" + resultat});
    TPremiereLecture m;
    std::ifstream(resultat) >> m.avant >> m.pic >> m.garde >> m.fichiers >> m.lecture >> m.liberation;
    std::filesystem::remove(resultat);
    return m;
}

// The boards of what the user waits for: 2,000 x echelle components of 8
// pads, 10 segments of track each (2.6 MB for echelle 1).
std::string EcrireCarteUtilisateur(int echelle, int numero)
{
    return EcrireCarte(Carte(2000 * echelle, 0), numero);
}

// The first read of such a board in a fresh process: its peak memory
// and what the document keeps, over the size of the file; its time over the
// time to touch fresh memory of the read's peak size once a page
// ("lecture/toucher"); and the time freeing the document takes over the
// time of the read ("liberation/lecture").
void BM_PremiereLecture(benchmark::State& state)
{
    const int echelle = int(state.range(0));
    const std::string chemin = EcrireCarteUtilisateur(echelle, -100 - echelle);
    const auto taille = double(std::filesystem::file_size(chemin));
    TPremiereLecture m;
    double toucher = 0;
    for (auto _ : state) {
        m = LireDansUnProcessus(chemin);
        toucher = pic::ToucherMemoireNeuve(size_t(m.pic - m.avant) * 1024);
        state.SetIterationTime(m.lecture);
    }
    state.counters["pic/fichier"] = double(m.pic - m.avant) * 1024 / taille;
    state.counters["document/fichier"] = double(m.garde - m.avant) * 1024 / taille;
    state.counters["lecture/fichier"] = double(m.pic - m.garde) * 1024 / taille;
    state.counters["octets"] = taille;
    state.counters["fichiers/fichier"] = double(m.fichiers) * 1024 / taille;
    state.counters["lecture ms"] = m.lecture * 1e3;
    state.counters["toucher ms"] = toucher * 1e3;
    state.counters["liberation ms"] = m.liberation * 1e3;
    state.counters["lecture/toucher"] = m.lecture / toucher;
    state.counters["liberation/lecture"] = m.liberation / m.lecture;
    std::filesystem::remove(chemin);
}

// Opening a board and closing it, again and again, as a user does in a
// working session, timed next to the memchr scan of the same bytes: after
// the process built and freed another board, of other components
// (state.range(1) == 0), and while another board (of echelle 1, read from
// its file) stays open (state.range(1) == 1).
void BM_OuvrirFermer(benchmark::State& state)
{
    const int echelle = int(state.range(0));
    const std::string chemin = EcrireCarteUtilisateur(echelle, -100 - echelle);
    std::unique_ptr<TTypon> autre;
    if (state.range(1) == 0) {
        CarteReference(4).reset();
    } else {
        const std::string cheminAutre = EcrireCarteUtilisateur(1, -1000);
        autre = TTypon::Ouvrir(cheminAutre);
        std::filesystem::remove(cheminAutre);
    }
    mesure::LectureContreBase(state, chemin, [&] {
        auto t = TTypon::Ouvrir(chemin);
        benchmark::DoNotOptimize(t->LSeg.Count());
    });
    std::filesystem::remove(chemin);
}

} // namespace

BENCHMARK(BM_LireCarteReference)->ArgName("echelle")->Arg(1)->Arg(2)->Arg(4)->UseManualTime()->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_EcrireCarteReference)->ArgName("echelle")->Arg(1)->Arg(2)->Arg(4)->UseManualTime()->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_PremiereLecture)->ArgName("echelle")->Arg(1)->Arg(2)->Arg(4)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
// What the user waits for, five times each, the medians side by side:
// --benchmark_filter='BM_(PremiereLecture|OuvrirFermer)/' --benchmark_repetitions=5
BENCHMARK(BM_OuvrirFermer)->ArgNames({"echelle", "autre_ouverte"})->ArgsProduct({{1, 4}, {0, 1}})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LectureSeule)->Iterations(1);
BENCHMARK(BM_EcrirePv5)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_LirePv5)->Arg(500)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_LirePv5SansFin)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_JoindreLignesNET)->Arg(100000)->Arg(200000)->Arg(400000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_ActualiserGuide)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReduireConnexion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrierSelonLongueur)->Unit(benchmark::kMillisecond);
