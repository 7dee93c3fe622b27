// The maze router on generated boards: 200 and 800 connections on grids that
// grow with them, both faces, at 1.27 mm and 0.635 mm cells. Reports the time
// per connection against one full pass over the grid (InitialiserGrille alone,
// measured in the same run: it writes a row at a time, so a pass costs about
// a memset of the grid), and the bytes allocated during a run (counted at
// each allocation, growth included) against the grid and the records: the
// tile lists and the list of the cells a wave labelled come on top.
// BM_RouteurTailles routes the boards of sizes 1, 2, 4 and 8 (2,000 to 16,000
// two-pad parts, 125 to 1,000 connections), five times each, interleaved, and
// reports the median time per connection at each size and the ratio of size 8
// to size 1. Target: at most 1.5.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "foundation/MessageSink.h"
#include "layout/model/Composant.h"
#include "layout/model/Guide.h"
#include "layout/model/Pastille.h"
#include "layout/model/Typon.h"
#include "layout/output/Routage.h"
#include "layout/output/RouteurGrille.h"
#include "../../tests/layout/output/CartesRouteur.h"

namespace {
std::atomic<int64_t> OctetsNew{0};
}

// Counting replacement of the global allocation functions; g++ cannot see that
// the matching delete frees what malloc gave.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n)
{
    OctetsNew += int64_t(n);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

struct TCarte {
    int32_t ColMax, LigMax;
    std::vector<TPast> Pastilles[2]; // one list per face
};

// Components of 2 x 4 pads on the 2.54 mm pitch, nets joining random pads of
// nearby components; cellsParPas cells per 2.54 mm.
TCarte Generer(int connexions, int cellsParPas, unsigned graine)
{
    std::mt19937 rng(graine);
    const int composants = connexions / 2;
    const int parLigne = int(std::ceil(std::sqrt(double(composants))));
    TCarte c;
    const int32_t pasComp = 6 * cellsParPas; // 15.24 mm between components
    c.ColMax = parLigne * pasComp + 4 * cellsParPas;
    c.LigMax = parLigne * pasComp + 4 * cellsParPas;
    std::vector<std::pair<int32_t, int32_t>> pads;
    for (int k = 0; k < composants; ++k) {
        const int32_t x0 = 2 * cellsParPas + (k % parLigne) * pasComp;
        const int32_t y0 = 2 * cellsParPas + (k / parLigne) * pasComp;
        for (int p = 0; p < 8; ++p) pads.push_back({x0 + (p % 4) * cellsParPas, y0 + (p / 4) * 3 * cellsParPas});
    }
    const double demi = 0.3 * cellsParPas; // pad radius 0.76 mm
    std::vector<int32_t> net(pads.size(), 0);
    int32_t reseau = 0;
    for (int k = 0; k < connexions; ++k) {
        // Two free pads of components at most two places apart.
        const size_t a = rng() % pads.size();
        if (net[a]) continue;
        const int comp = int(a / 8);
        const int voisin = std::clamp(comp + int(rng() % 5) - 2, 0, composants - 1);
        const size_t b = size_t(voisin) * 8 + rng() % 8;
        if (net[b] || b == a) continue;
        net[a] = net[b] = ++reseau;
    }
    for (size_t k = 0; k < pads.size(); ++k) {
        // Through-hole pads are obstacles on both faces; each net is routed
        // on one face, its first pad serving as the seed.
        for (int f = 0; f < 2; ++f) {
            const bool sienne = net[k] != 0 && net[k] % 2 == f;
            c.Pastilles[f].emplace_back(pads[k].first, pads[k].second, demi, demi, 0, sienne ? net[k] : 0, 0);
        }
    }
    for (int f = 0; f < 2; ++f) {
        std::vector<bool> vu(size_t(reseau) + 1, false);
        for (TPast& p : c.Pastilles[f])
            if (p.Reseau && !vu[size_t(p.Reseau)]) {
                vu[size_t(p.Reseau)] = true;
                p.Etat = 1;
            }
    }
    return c;
}

void BM_Routeur(benchmark::State& state)
{
    const int connexions = int(state.range(0));
    const int cellsParPas = int(state.range(1));
    const TCarte carte = Generer(connexions, cellsParPas, 7);
    const double largeur = 0.8 / 2.54 * cellsParPas, demiIso = 0.2 / 2.54 * cellsParPas;

    // One full grid pass, for scale.
    std::vector<TPast> vide;
    std::vector<TSeg> rien;
    TRouteurGrille g(vide, rien, largeur, demiIso, true);
    g.Allouer(carte.ColMax, carte.LigMax);
    const auto t0 = std::chrono::steady_clock::now();
    for (int k = 0; k < 20; ++k) g.InitialiserGrille();
    const double passe = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / 20;
    const double attendus = double(g.OctetsAlloues());

    int64_t routees = 0, octets = 0, records = 0;
    double secondes = 0;
    for (auto _ : state) {
        std::vector<TPast> pads[2] = {carte.Pastilles[0], carte.Pastilles[1]};
        std::vector<TSeg> segs[2];
        for (auto& s : segs) s.reserve(size_t(connexions) * 8);
        records = int64_t((pads[0].capacity() + pads[1].capacity()) * sizeof(TPast) +
                          (segs[0].capacity() + segs[1].capacity()) * sizeof(TSeg));
        OctetsNew = 0;
        const auto d = std::chrono::steady_clock::now();
        for (int f = 0; f < 2; ++f)
            RouterGrille(carte.ColMax, carte.LigMax, pads[f], segs[f], largeur, demiIso, false, state.range(2) != 0);
        secondes += std::chrono::duration<double>(std::chrono::steady_clock::now() - d).count();
        octets = OctetsNew;
        for (auto& p : pads)
            for (const TPast& q : p) routees += q.Reseau != 0 && q.Etat == 1;
    }
    const double parConnexion = secondes / double(state.iterations()) / double(connexions);
    state.counters["cellules"] = double(int64_t(carte.ColMax + 1) * (carte.LigMax + 1));
    state.counters["s_par_connexion"] = parConnexion;
    state.counters["passes_par_connexion"] = parConnexion / passe;
    state.counters["octets_alloues"] = double(octets);
    state.counters["grille_fronts"] = 2 * attendus; // one grid per face
    state.counters["enregistrements"] = double(records);
    state.counters["routees_par_run"] = double(routees) / double(state.iterations());
}

// Median time per connection on the boards of sizes 1, 2, 4 and 8, both
// faces, 45 degrees on the second; the runs alternate between the sizes so
// that a load on the machine weighs on all of them alike.
void BM_RouteurTailles(benchmark::State& state)
{
    const int tailles[4] = {1, 2, 4, 8};
    std::vector<cartes_routeur::TCarteRouteur> cartes;
    for (int t : tailles) cartes.push_back(cartes_routeur::CarteRouteur(t, 7));
    std::vector<double> mesures[4];
    int64_t pistes[4] = {0, 0, 0, 0}, routees[4] = {0, 0, 0, 0};
    for (auto _ : state) {
        for (int passe = 0; passe < 5; ++passe)
            for (int k = 0; k < 4; ++k) {
                const auto& c = cartes[size_t(k)];
                std::vector<TPast> pads[2] = {c.Pastilles[0], c.Pastilles[1]};
                std::vector<TSeg> segs[2];
                const auto d = std::chrono::steady_clock::now();
                for (int f = 0; f < 2; ++f)
                    RouterGrille(c.ColMax, c.LigMax, pads[f], segs[f], c.Largeur, c.DemiIso, false, f == 1);
                mesures[k].push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - d).count() /
                                     double(c.Connexions));
                pistes[k] = int64_t(segs[0].size() + segs[1].size());
                routees[k] = 0;
                for (const auto& p : pads)
                    for (const TPast& q : p) routees[k] += q.Reseau != 0 && q.Etat == 1;
            }
    }
    double mediane[4];
    for (int k = 0; k < 4; ++k) {
        std::sort(mesures[k].begin(), mesures[k].end());
        mediane[k] = mesures[k][mesures[k].size() / 2];
        static const char* const suffixes[4] = {"_x1", "_x2", "_x4", "_x8"};
        auto nom = [&](const char* base) { return std::string(base).append(suffixes[k]); };
        state.counters[nom("us_par_connexion")] = mediane[k] * 1e6;
        state.counters[nom("connexions")] = cartes[size_t(k)].Connexions;
        state.counters[nom("routees")] = double(routees[k]);
        state.counters[nom("pistes")] = double(pistes[k]);
    }
    state.counters["rapport_x8_x1"] = mediane[3] / mediane[0];
}

// A layout of two-pad components on the 2.54 mm pitch, each joined to a
// component at most two places away in its row or the next.
std::unique_ptr<TTypon> Typon(int connexions, unsigned graine)
{
    std::mt19937 rng(graine);
    auto t = std::make_unique<TTypon>();
    const int parLigne = int(std::ceil(std::sqrt(double(connexions))));
    for (int k = 0; k < connexions; ++k) {
        auto* c = new TComposant;
        c->Divers.ID = k + 1;
        const TPoint o{2540 + (k % parLigne) * 4 * 254, 2540 + (k / parLigne) * 5 * 254};
        for (int32_t n = 1; n <= 2; ++n) {
            auto* p = new TPastille;
            p->Numero = n;
            p->Pos = {o.X, o.Y + (n - 1) * 508};
            p->Face = sfCuCo;
            p->FaceIdem = true;
            p->DimCu = p->DimCo = {160, 160, fRonde};
            p->DimTP = {80, 80, fRonde};
            c->LPa.Add(p);
        }
        t->LCom.Add(c);
    }
    for (int k = 0; k < connexions; ++k) {
        const int autre = std::clamp(k + 1 + int(rng() % 3) + (rng() % 2 ? parLigne - 2 : 0), 0, connexions - 1);
        if (autre == k) continue;
        auto* g = new TGuide;
        g->ID1 = k + 1;
        g->Num1 = 1 + int32_t(rng() % 2);
        g->ID2 = autre + 1;
        g->Num2 = 1 + int32_t(rng() % 2);
        t->LGui.Add(g);
    }
    return t;
}

// A whole routing run on a layout: records from the document, both faces
// (the copper face, then a second pass), tracks and guide states back.
void BM_LancerRoutage(benchmark::State& state)
{
    const int connexions = int(state.range(0));
    TMessageSinkMuet muet;
    DefinirMessageSink(&muet);
    TParamRoutage p;
    p.Pas = state.range(1) == 2 ? 127 : 63.5;
    p.Ecart = 127;
    p.Largeur = 60;
    p.DeuxiemePasse = true;
    int64_t routees = 0, aRouter = 0;
    double secondes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto t = Typon(connexions, 11);
        state.ResumeTiming();
        const auto d = std::chrono::steady_clock::now();
        TResultatRoutage r;
        LancerRoutage(*t, p, r, false);
        secondes += std::chrono::duration<double>(std::chrono::steady_clock::now() - d).count();
        routees = 0;
        for (int i = 0; i < t->LGui.Count(); ++i) routees += t->LGui.GetGuide(i)->StateR == 1;
        aRouter = t->LGui.Count();
        state.PauseTiming();
        t.reset();
        state.ResumeTiming();
    }
    DefinirMessageSink(nullptr);
    state.counters["s_par_connexion"] = secondes / double(state.iterations()) / double(connexions);
    state.counters["routees"] = double(routees);
    state.counters["connexions"] = double(aRouter);
}

} // namespace

BENCHMARK(BM_LancerRoutage)->Args({200, 2})->Args({200, 4})->Unit(benchmark::kMillisecond)->Iterations(1);

// connections, cells per 2.54 mm (2: 1.27 mm, 4: 0.635 mm), 45 degrees
BENCHMARK(BM_Routeur)
    ->Args({200, 2, 0})->Args({200, 4, 1})->Args({800, 2, 0})->Args({800, 4, 1})
    ->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(BM_RouteurTailles)->Unit(benchmark::kMillisecond)->Iterations(1);
