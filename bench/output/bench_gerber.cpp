// The RS274-X generation of a large board against the writing of the same
// board's ".pv5", in the same run: 2,000 components of 8 pads with their
// outline and two fields, 20,000 track segments, a main plane whose
// isolation holds 2,000 pad cuts and 1,000 track cuts; once without texts,
// once with the fields written by the shipped stroke font. The generation
// should stay within five times the layout file's time (counter "rapport",
// both taken as the medians of five rounds in the same run).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../MesureDisque.h"

#include "foundation/Journal.h"
#include "layout/model/PiecesPlan.h"
#include "layout/model/TexteT.h"
#include "layout/model/Typon.h"
#include "layout/output/Gerber.h"
#include "platform/Conversions.h"
#include "primitives/Contour.h"

namespace {

namespace fs = std::filesystem;

fs::path Dossier()
{
    const fs::path d = fs::temp_directory_path() / ("bench_gerber_" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
}

std::unique_ptr<TTypon> Carte()
{
    auto t = std::make_unique<TTypon>();
    t->NomFichier = (Dossier() / "carte.pv5").string();
    for (int i = 0; i < 2000; ++i) {
        const int32_t x0 = (i % 50) * 2540, y0 = (i / 50) * 2540;
        auto* c = new TComposant;
        c->Divers.ID = i + 1;
        c->Divers.Face = 3;
        c->Champ(1).Text = "U" + platform::IntToStr(i + 1);
        c->Champ(1).Pos = {x0, y0 - 400};
        c->Champ(2).Text = "NE555";
        c->Champ(2).Pos = {x0, y0 + 800};
        for (int p = 0; p < 8; ++p) {
            auto* q = new TPastille;
            q->Numero = p + 1;
            q->Pos = {x0 + (p % 4) * 254, y0 + (p / 4) * 762};
            q->Face = sfCuCo;
            q->FaceIdem = true;
            q->DimCu = q->DimCo = {160, p == 0 ? 120 : 160, uint8_t(p == 0 ? fRect : fRonde)};
            q->DimTP = {80, 80, fRonde};
            c->LPa.Add(q);
        }
        c->LCo.Add(new TContour({x0 - 100, y0 + 100}, {x0 + 862, y0 + 100}));
        c->LCo.Add(new TContour({x0 - 100, y0 + 662}, {x0 + 862, y0 + 662}));
        t->LCom.Add(c);
        for (int s = 0; s < 10; ++s)
            t->LSeg.Add(new TSegment({x0 + s * 100, y0 + 1000}, {x0 + s * 100 + 100, y0 + 1000 + (s % 2) * 100}, i, i,
                                     uint8_t(s % 2), 40 + 10 * (s % 3)));
        auto* pm = new TPM_Pastille;
        pm->Pos = {x0, y0};
        pm->PT = {60, 60, fRonde};
        pm->Pm = {360, 360, fRonde};
        pm->Face = fCu;
        pm->Gerber = uint8_t(i % 3);
        t->PlanMasse->ListePastille->Add(pm);
        if (i % 2 == 0) t->PlanMasse->ListeSegment->Add(new TPM_Segment({x0, y0 + 1000}, {x0 + 1000, y0 + 1000}, fCu, 180));
    }
    t->PlanMasse->Type = 0;
    t->PlanMasse->Face = sfCu;
    for (TPoint p : {TPoint(-1000, -1000), TPoint(130000, -1000), TPoint(130000, 103000), TPoint(-1000, 103000)})
        t->PlanMasse->Zone->LPt.AddPoint(p);
    auto* texte = new TTexteT;
    texte->Text = "PLAVIREX 5.2";
    texte->Pos = {1000, 105000};
    texte->Police.Haut = 300;
    texte->Face = sfCu;
    t->LTexte.Add(texte);
    return t;
}

struct Monde {
    Monde()
    {
        // Fields measured by a fixed rule: the benchmark needs no display.
        DefinirMesureurTexte([](const std::string& s, const std::string&, uint8_t, int32_t h) {
            return TMesureTexte{static_cast<int32_t>(s.size()) * h * 3 / 5, h};
        });
        DefinirJournal(&journal);
    }
    ~Monde() { DefinirJournal(nullptr); }
    TJournalEnregistreur journal;
};

void BM_EcrireTypon(benchmark::State& state)
{
    Monde m;
    auto t = Carte();
    for (auto _ : state) t->EcrireFichier();
    fs::remove_all(Dossier());
}
BENCHMARK(BM_EcrireTypon)->Unit(benchmark::kMillisecond);

// Texte: the fields and the free text written with the stroke font (most
// of the lines of the silkscreen files); without it, copper, holes, planes
// and outlines only.
//
// The board's ".pv5" and its Gerber files (generated and saved) are timed
// the same way in each round: each is done twice in a row and the second
// run is timed, so both are measured in the state a repeated use of
// themselves leaves the process in (memory, caches, the disk's queue), as
// the user meets them; neither profits from or pays for what the other left
// behind. Five rounds; "pv5 ms" and "gerber ms" are the medians, "rapport"
// their ratio, "rapport processeur" the same with the thread's processor
// time, which the machine's other work disturbs less than the wall time
// (waiting for the disk is not in it).
void GerberRS274X(benchmark::State& state, bool Textes)
{
    Monde m;
    auto t = Carte();
    TParamGerber param;
    param.Option.vector = Textes ? (fs::path(SUITE_BIN_DIR) / "vectorisation.txt").string() : std::string();
    const std::string base = (Dossier() / "carte").string();
    struct TTemps {
        double Mur = 0, Processeur = 0;
    };
    auto chronometrer = [](auto&& etape) {
        const double cpu = mesure::SecondesProcesseur();
        const auto debut = mesure::Horloge::now();
        etape();
        return TTemps{mesure::Secondes(debut), mesure::SecondesProcesseur() - cpu};
    };
    auto ecrireTypon = [&] { t->EcrireFichier(); };
    // As the Gerber dialog does it: the files written as they are generated.
    auto gerber = [&] {
        TGenerateurGerber g(*t, {0, 0}, param);
        g.GenererEtEnregistrerRS274X(base);
        m.journal.Lignes.clear();
    };
    std::vector<double> typon, typonCpu, generation, generationCpu;
    for (auto _ : state) {
        ecrireTypon();
        const TTemps p = chronometrer(ecrireTypon);
        gerber();
        const TTemps g = chronometrer(gerber);
        typon.push_back(p.Mur);
        typonCpu.push_back(p.Processeur);
        generation.push_back(g.Mur);
        generationCpu.push_back(g.Processeur);
        state.SetIterationTime(g.Mur);
    }
    auto mediane = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    state.counters["pv5 ms"] = mediane(typon) * 1000;
    state.counters["gerber ms"] = mediane(generation) * 1000;
    state.counters["rapport"] = mediane(generation) / mediane(typon);
    state.counters["rapport processeur"] = mediane(generationCpu) / mediane(typonCpu);
    // How much more the Gerber files hold than the layout file: the time
    // ratio read against the size ratio.
    double octets = 0;
    for (int f = 1; f <= 6; ++f) octets += static_cast<double>(fs::file_size(base + ".ge" + std::to_string(f)));
    state.counters["octets/pv5"] = octets / static_cast<double>(fs::file_size(t->NomFichier));
    fs::remove_all(Dossier());
}
void BM_GerberRS274X(benchmark::State& state) { GerberRS274X(state, false); }
void BM_GerberRS274XAvecTextes(benchmark::State& state) { GerberRS274X(state, true); }
BENCHMARK(BM_GerberRS274X)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_GerberRS274XAvecTextes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
