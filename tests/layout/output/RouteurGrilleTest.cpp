// The maze router on hand-built grids.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <random>
#include <string>

#include "CartesRouteur.h"
#include "RouteurReference.h"
#include "foundation/Progression.h"
#include "layout/output/RouteurGrille.h"

namespace {

TPast Pad(int32_t x, int32_t y, int32_t net, uint8_t etat = 0) { return TPast(x, y, 0.5, 0.5, 0, net, etat); }
// A wall of no net, thin: it blocks only the cells it passes over.
TSeg Mur(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { return TSeg(x1, x2, y1, y2, 0, 0, 0, 0); }

std::vector<TSeg> Nouveaux(const std::vector<TSeg>& s)
{
    std::vector<TSeg> r;
    for (const TSeg& e : s)
        if (e.Drapeau == 1) r.push_back(e);
    return r;
}

// Cells walked by the new segments (one step per cell, diagonals count one).
int64_t Longueur(const std::vector<TSeg>& s)
{
    int64_t n = 0;
    for (const TSeg& e : Nouveaux(s)) n += std::max(std::abs(e.x2 - e.x1), std::abs(e.y2 - e.y1));
    return n;
}

// The wave distance from the pad's cell to the nearest target, on the grid
// the router paints for that pad, by a plain breadth-first search.
int64_t DistanceLargeur(int32_t colMax, int32_t ligMax, std::vector<TPast> pads, std::vector<TSeg> segs, size_t P)
{
    TRouteurGrille g(pads, segs, 1.0, 0.0, false);
    EXPECT_TRUE(g.Allouer(colMax, ligMax));
    g.InitialiserGrille();
    EXPECT_EQ(g.PeindreObstacles(P), TRouteurGrille::pOk);
    std::vector<int64_t> dist(size_t(g.ncols) * g.nrows, -1);
    std::deque<std::pair<int32_t, int32_t>> file{{pads[P].x, pads[P].y}};
    dist[size_t(pads[P].y) * g.ncols + pads[P].x] = 0;
    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, -1, 1};
    while (!file.empty()) {
        auto [x, y] = file.front();
        file.pop_front();
        const int64_t d = dist[size_t(y) * g.ncols + x];
        for (int k = 0; k < 4; ++k) {
            const int32_t nx = x + dx[k], ny = y + dy[k];
            const uint8_t v = g.Cellule(nx, ny);
            if (v == cCible) return d + 1;
            if (v != cLibre || dist[size_t(ny) * g.ncols + nx] >= 0) continue;
            dist[size_t(ny) * g.ncols + nx] = d + 1;
            file.push_back({nx, ny});
        }
    }
    return -1;
}

// The new segments form one chain from the pad to the target end.
void VerifierChaine(const std::vector<TSeg>& s, const TPast& pad)
{
    auto n = Nouveaux(s);
    ASSERT_FALSE(n.empty());
    bool touche = false;
    for (size_t k = 0; k < n.size(); ++k) {
        if (k > 0) {
            EXPECT_EQ(n[k].x1, n[k - 1].x2);
            EXPECT_EQ(n[k].y1, n[k - 1].y2);
        }
        touche = touche || (n[k].x1 == pad.x && n[k].y1 == pad.y) || (n[k].x2 == pad.x && n[k].y2 == pad.y);
    }
    EXPECT_TRUE(touche);
}

// The router repaints only the tiles a pad's net reaches into; the router that
// repainted the whole grid for every pad must give the same tracks, record for
// record, and the same pad states.
void ComparerAuRouteurComplet(int32_t colMax, int32_t ligMax, const std::vector<TPast>& pads,
                              const std::vector<TSeg>& segs, double largeur, double demiIso, bool avec45,
                              const std::string& cas)
{
    std::vector<TPast> padsA = pads, padsB = pads;
    std::vector<TSeg> segsA = segs, segsB = segs;
    const bool a = RouterGrille(colMax, ligMax, padsA, segsA, largeur, demiIso, false, avec45);
    const bool b = routeur_reference::RouterGrilleAvant(colMax, ligMax, padsB, segsB, largeur, demiIso, false, avec45);
    ASSERT_EQ(a, b) << cas;
    ASSERT_EQ(segsA.size(), segsB.size()) << cas;
    for (size_t k = 0; k < segsA.size(); ++k) {
        const TSeg &x = segsA[k], &y = segsB[k];
        ASSERT_TRUE(x.x1 == y.x1 && x.y1 == y.y1 && x.x2 == y.x2 && x.y2 == y.y2 && x.DemiLargeur == y.DemiLargeur &&
                    x.Reseau == y.Reseau && x.Drapeau == y.Drapeau && x.NumeroChemin == y.NumeroChemin)
            << cas << " segment " << k << ": " << x.x1 << "," << x.y1 << " " << x.x2 << "," << x.y2 << " / " << y.x1
            << "," << y.y1 << " " << y.x2 << "," << y.y2;
    }
    for (size_t k = 0; k < padsA.size(); ++k) ASSERT_EQ(padsA[k].Etat, padsB[k].Etat) << cas << " pad " << k;
}

// Crowded small boards: pads of every shape over each other, walls and
// tracks of the nets given by the caller (wider than a routed track, so that
// they hold targets), records reaching past the grid, pads on its ring.
TEST(RouteurGrille, MemesPistesQueLeRouteurCompletSurDesCartesAleatoires)
{
    int routees = 0, echecs = 0;
    for (unsigned graine = 1; graine <= 400; ++graine) {
        std::mt19937 rng(graine);
        auto entre = [&](int32_t a, int32_t b) { return a + int32_t(rng() % uint32_t(b - a + 1)); };
        auto reel = [&](double a, double b) { return a + (b - a) * double(rng() % 1000) / 999.0; };
        // One board in ten is large enough for waves of many thousand cells.
        const bool grande = graine % 10 == 0;
        const int32_t colMax = grande ? entre(120, 250) : entre(12, 80);
        const int32_t ligMax = grande ? entre(100, 200) : entre(12, 60);
        const double largeur[] = {0.5, 1.0, 1.3, 2.0, 3.0};
        const double iso[] = {0.0, 0.3, 0.5, 1.0};
        const double w = largeur[rng() % 5], c = iso[rng() % 4];
        const int32_t nets = entre(1, 6);
        std::vector<TSeg> segs;
        for (int k = entre(0, 12); k > 0; --k) {
            const int32_t x = entre(-4, colMax + 4), y = entre(-4, ligMax + 4);
            int32_t x2 = x, y2 = y;
            switch (rng() % 4) {
            case 0: x2 += entre(-15, 15); break;
            case 1: y2 += entre(-15, 15); break;
            case 2: {
                const int32_t l = entre(-12, 12);
                x2 += l;
                y2 += rng() % 2 ? l : -l;
                break;
            }
            default: x2 += entre(-15, 15); y2 += entre(-15, 15); break;
            }
            const int32_t net = rng() % 3 ? 0 : entre(1, nets);
            segs.emplace_back(x, x2, y, y2, reel(0, 2.5), net, 0, net ? entre(0, 3) : 0);
        }
        std::vector<TPast> pads;
        std::vector<bool> seme(size_t(nets) + 1, false);
        const uint8_t formes[] = {0, 0, 1, 7, 8, 9, 10, 3};
        for (int k = grande ? entre(20, 80) : entre(2, 40); k > 0; --k) {
            int32_t x = entre(0, colMax), y = entre(0, ligMax);
            if (rng() % 40 == 0) x = colMax + 2; // off the grid
            if (!pads.empty() && rng() % 12 == 0) {
                x = pads[rng() % pads.size()].x; // on another pad
                y = pads.back().y;
            }
            const int32_t net = rng() % 3 == 0 ? 0 : entre(1, nets);
            uint8_t etat = 0;
            if (net && !seme[size_t(net)]) {
                seme[size_t(net)] = true;
                etat = rng() % 5 ? 1 : 255;
            } else if (net && rng() % 10 == 0) {
                etat = 255;
            }
            pads.emplace_back(x, y, reel(0.3, 2.5), reel(0.3, 2.5), formes[rng() % 8], net, etat);
        }
        if (grande) {
            // A closed box, a pad of a net inside: the wave from the net's
            // other pads fills the rest of the board and never meets it.
            const int32_t x = entre(10, colMax - 20), y = entre(10, ligMax - 20), l = entre(6, 12);
            segs.push_back(Mur(x, y, x + l, y));
            segs.push_back(Mur(x + l, y, x + l, y + l));
            segs.push_back(Mur(x + l, y + l, x, y + l));
            segs.push_back(Mur(x, y + l, x, y));
            pads.emplace_back(x + l / 2, y + l / 2, 0.5, 0.5, 0, 1, 0);
        }
        const bool avec45 = rng() % 2;
        ComparerAuRouteurComplet(colMax, ligMax, pads, segs, w, c, avec45, "graine " + std::to_string(graine));
        if (HasFatalFailure()) return;
        std::vector<TPast> essai = pads;
        std::vector<TSeg> s = segs;
        RouterGrille(colMax, ligMax, essai, s, w, c, false, avec45);
        for (size_t k = 0; k < pads.size(); ++k)
            if (pads[k].Etat == 0 && pads[k].Reseau != 0) {
                routees += essai[k].Etat == 1;
                echecs += essai[k].Etat == 255;
            }
    }
    // The boards hold routed and failed pads both.
    EXPECT_GT(routees, 200);
    EXPECT_GT(echecs, 100);
}

// What a routing run leaves, boiled down to one number: every record of the
// segment list and every pad's state, in order.
uint64_t EmpreinteRoutage(bool resultat, const std::vector<TPast>& pads, const std::vector<TSeg>& segs)
{
    uint64_t h = 1469598103934665603ull;
    auto melanger = [&h](int64_t v) {
        for (int k = 0; k < 8; ++k) h = (h ^ uint64_t((v >> (8 * k)) & 0xff)) * 1099511628211ull;
    };
    melanger(resultat);
    for (const TSeg& e : segs) {
        for (int64_t v : {int64_t(e.x1), int64_t(e.y1), int64_t(e.x2), int64_t(e.y2), int64_t(e.Reseau),
                          int64_t(e.Drapeau), int64_t(e.NumeroChemin)})
            melanger(v);
        melanger(std::llround(e.DemiLargeur * 1e6));
    }
    for (const TPast& p : pads) melanger(p.Etat);
    return h;
}

// The benchmark's boards, both faces, at 4 and 8 directions: the tracks the
// router that repainted the whole grid for every pad laid there, recorded as
// one number per board and face (that router takes minutes on the large
// boards; the random boards above still run it).
TEST(RouteurGrille, MemesPistesQueLeRouteurCompletSurLesCartesDuBanc)
{
    struct Cas {
        int Taille, Face;
        uint64_t Empreinte;
    };
    const Cas cas[] = {
        {1, 0, 0xef2f51e06a6f02baull}, {1, 1, 0x11020eb85ea265ecull}, {2, 0, 0x288c9e7b125e7c76ull},
        {2, 1, 0xb404a84f5ded1519ull}, {4, 0, 0xdc62d053aa6ef19eull}, {4, 1, 0x0a0f24daa3b7edfeull},
        {8, 0, 0x0c119c321248c6dfull}, {8, 1, 0x926f48beb9e86d19ull},
    };
    for (const Cas& c : cas) {
        const auto carte = cartes_routeur::CarteRouteur(c.Taille, 7);
        std::vector<TPast> pads = carte.Pastilles[c.Face];
        std::vector<TSeg> segs;
        const bool r = RouterGrille(carte.ColMax, carte.LigMax, pads, segs, carte.Largeur, carte.DemiIso, false,
                                    c.Face == 1);
        EXPECT_FALSE(segs.empty());
        EXPECT_EQ(EmpreinteRoutage(r, pads, segs), c.Empreinte) << "taille " << c.Taille << " face " << c.Face;
    }
}

// A wave past a few thousand cells goes on over squares of 8 x 8 cells: it
// must label the cells the cell by cell wave labels, with the same labels,
// whatever lies on the squares' edges (pads, walls, the grid's ring and its
// last partial squares), at 4 and 8 directions; a start it cannot meet is
// told as such.
TEST(RouteurGrille, OndeParCarresMemesEtiquettesQueCelluleParCellule)
{
    int parCarres = 0, echecs = 0;
    for (unsigned graine = 1; graine <= 100; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 rng(graine);
        auto entre = [&](int32_t a, int32_t b) { return a + int32_t(rng() % uint32_t(b - a + 1)); };
        const int32_t colMax = entre(90, 330), ligMax = entre(90, 260);
        std::vector<TPast> pads;
        const uint8_t formes[] = {0, 1, 7, 8, 9, 10};
        for (int k = entre(50, 400); k > 0; --k)
            pads.emplace_back(entre(0, colMax), entre(0, ligMax), 0.3 + double(rng() % 30) / 10,
                              0.3 + double(rng() % 30) / 10, formes[rng() % 6], 0, 0);
        std::vector<TSeg> segs;
        for (int k = entre(0, 30); k > 0; --k) {
            const int32_t x = entre(0, colMax), y = entre(0, ligMax), l = entre(-60, 60);
            const int32_t x2 = rng() % 3 ? x + l : x, y2 = rng() % 3 ? y + (rng() % 2 ? l : -l) : y;
            segs.push_back(Mur(x, y, x2, y2));
        }
        if (graine % 4 == 0) {
            // The start in a closed box: the wave never meets it.
            const int32_t x = entre(5, colMax - 30), y = entre(5, ligMax - 30);
            segs.push_back(Mur(x, y, x + 20, y));
            segs.push_back(Mur(x + 20, y, x + 20, y + 20));
            segs.push_back(Mur(x + 20, y + 20, x, y + 20));
            segs.push_back(Mur(x, y + 20, x, y));
            pads.emplace_back(x + 10, y + 10, 0.5, 0.5, 0, 1, 0);
        } else {
            pads.emplace_back(entre(1, colMax - 1), entre(1, ligMax - 1), 0.5, 0.5, 0, 1, 0);
        }
        pads.emplace_back(entre(1, colMax - 1), entre(1, ligMax - 1), 0.5, 0.5, 0, 1, 1);
        std::swap(pads[pads.size() - 1], pads[pads.size() - 2]);
        const size_t P = pads.size() - 1;
        const bool avec45 = graine % 2 == 0;
        std::vector<TPast> padsA = pads, padsB = pads;
        std::vector<TSeg> segsA = segs, segsB = segs;
        TRouteurGrille a(padsA, segsA, 1.0, 0.3, avec45);
        routeur_reference::TRouteurAvant b(padsB, segsB, 1.0, 0.3, avec45);
        ASSERT_TRUE(a.Allouer(colMax, ligMax));
        ASSERT_TRUE(b.Allouer(colMax, ligMax));
        a.InitialiserGrille();
        b.InitialiserGrille();
        if (a.PeindreObstacles(P) != TRouteurGrille::pOk) continue;
        ASSERT_EQ(b.PeindreObstacles(P), routeur_reference::TRouteurAvant::pOk);
        const int32_t pasA = a.LancerOnde(), pasB = b.LancerOnde();
        ASSERT_EQ(pasA, pasB);
        parCarres += a.Travail().Carres > 0;
        if (pasA < 0) {
            ++echecs;
            continue; // the cell by cell wave has filled what it reached
        }
        for (int32_t y = 0; y < a.nrows; ++y)
            for (int32_t x = 0; x < a.ncols; ++x)
                ASSERT_EQ(a.Cellule(x, y), b.Cellule(x, y)) << "cellule " << x << "," << y;
    }
    EXPECT_GT(parCarres, 50);
    EXPECT_GT(echecs, 20);
}

// The squares' wave costs its squares: on an empty board, from one corner to
// the other, every square is on the front for a few steps only, so at 8
// directions the wave and its start side's flood walk fewer than a quarter
// as many front squares as the board has cells, and the cells walked one by
// one stay under the same count, whatever the size of the board.
TEST(RouteurGrille, OndeParCarresCoutBorne)
{
    for (int32_t cote : {400, 1600}) {
        SCOPED_TRACE(cote);
        std::vector<TPast> pads{Pad(2, 2, 1, 1), Pad(cote - 3, cote - 3, 1)};
        std::vector<TSeg> segs;
        TRouteurGrille g(pads, segs, 1.0, 0.0, true);
        ASSERT_TRUE(g.Allouer(cote - 1, cote - 1));
        ASSERT_TRUE(g.RouterPastilles(false));
        EXPECT_EQ(pads[1].Etat, 1);
        const size_t cellules = size_t(cote) * size_t(cote);
        EXPECT_GT(g.Travail().Carres, cellules / 64);
        EXPECT_LE(g.Travail().Carres, cellules / 4);
        EXPECT_LE(g.Travail().Cellules, 20000u);
    }
}

TEST(RouteurGrille, DeuxPastillesCoteACote)
{
    std::vector<TPast> pads{Pad(5, 5, 1, 1), Pad(6, 5, 1)};
    std::vector<TSeg> segs;
    ASSERT_TRUE(RouterGrille(20, 20, pads, segs, 1.0, 0.5, false, false));
    EXPECT_EQ(pads[1].Etat, 1);
    ASSERT_EQ(segs.size(), 1u);
    const TSeg& s = segs[0];
    EXPECT_EQ(std::min(s.x1, s.x2), 5);
    EXPECT_EQ(std::max(s.x1, s.x2), 6);
    EXPECT_EQ(s.y1, 5);
    EXPECT_EQ(s.y2, 5);
    EXPECT_EQ(s.Reseau, 1);
    EXPECT_EQ(s.NumeroChemin, 1);
    EXPECT_DOUBLE_EQ(s.DemiLargeur, 0.5);
}

TEST(RouteurGrille, PastilleSurUnSegmentDuReseauSansNouveauChemin)
{
    std::vector<TPast> pads{Pad(2, 5, 1, 1), Pad(6, 5, 1)};
    std::vector<TSeg> segs{TSeg(2, 10, 5, 5, 0.5, 1, 1, 1)};
    ASSERT_TRUE(RouterGrille(20, 20, pads, segs, 1.0, 0.5, false, false));
    EXPECT_EQ(pads[1].Etat, 1);
    EXPECT_EQ(segs.size(), 1u);
}

TEST(RouteurGrille, ReseauAUnePastilleEtObstaclesNonTraites)
{
    std::vector<TPast> pads{Pad(5, 5, 3), Pad(8, 8, 0)};
    std::vector<TSeg> segs;
    ASSERT_TRUE(RouterGrille(20, 20, pads, segs, 1.0, 0.5, false, false));
    EXPECT_EQ(pads[0].Etat, 1);
    EXPECT_EQ(pads[1].Etat, 0);
    EXPECT_TRUE(segs.empty());
}

TEST(RouteurGrille, QuatreDirectionsDroitesHuitDirectionsDiagonalesLongues)
{
    struct Cas {
        bool avec45;
        TPast cible;
        std::vector<std::array<int32_t, 4>> attendu; // from the target end
    };
    const std::vector<Cas> cas{
        // Pure diagonal: one leg in 8 directions.
        {true, Pad(25, 25, 1), {{5, 5, 25, 25}}},
        // The straight run is far longer than the diagonal one: the diagonal
        // is taken only for the last three cells.
        {true, Pad(30, 8, 1), {{5, 5, 8, 8}, {8, 8, 30, 8}}},
    };
    for (const Cas& c : cas) {
        std::vector<TPast> pads{Pad(5, 5, 1, 1), c.cible};
        std::vector<TSeg> segs;
        ASSERT_TRUE(RouterGrille(40, 40, pads, segs, 1.0, 0.5, false, c.avec45));
        ASSERT_EQ(pads[1].Etat, 1);
        ASSERT_EQ(segs.size(), c.attendu.size());
        for (size_t k = 0; k < segs.size(); ++k) {
            EXPECT_EQ(segs[k].x1, c.attendu[k][0]) << k;
            EXPECT_EQ(segs[k].y1, c.attendu[k][1]) << k;
            EXPECT_EQ(segs[k].x2, c.attendu[k][2]) << k;
            EXPECT_EQ(segs[k].y2, c.attendu[k][3]) << k;
        }
    }
    // In 4 directions every leg is horizontal or vertical.
    std::vector<TPast> pads{Pad(5, 5, 1, 1), Pad(25, 25, 1), Pad(30, 8, 1), Pad(3, 30, 1)};
    std::vector<TSeg> segs;
    ASSERT_TRUE(RouterGrille(40, 40, pads, segs, 1.0, 0.5, false, false));
    for (const TPast& p : pads) EXPECT_EQ(p.Etat, 1);
    EXPECT_GE(segs.size(), 3u);
    for (const TSeg& s : segs) EXPECT_TRUE(s.x1 == s.x2 || s.y1 == s.y2);
}

// A diagonal line of one-cell diagonal walls across the grid: thin as they are,
// the wave in 8 directions must not slip between their cells.
TEST(RouteurGrille, MurDiagonalFinBloque)
{
    for (bool breche : {false, true}) {
        std::vector<TSeg> segs;
        for (int32_t k = 1; k < 29; ++k)
            if (!breche || k < 12 || k > 16) segs.push_back(Mur(k, 30 - k, k + 1, 29 - k));
        std::vector<TPast> pads{Pad(4, 4, 1, 1), Pad(26, 26, 1)};
        ASSERT_TRUE(RouterGrille(30, 30, pads, segs, 1.0, 0.0, false, true));
        EXPECT_EQ(pads[1].Etat, breche ? 1 : 255) << breche;
    }
}

TEST(RouteurGrille, PastilleEnfermeeEchoueEtUneSuivanteLaRejoint)
{
    // A closed box around (20, 20) to (26, 26); the seed is outside.
    std::vector<TSeg> segs{Mur(18, 18, 28, 18), Mur(28, 18, 28, 28), Mur(28, 28, 18, 28), Mur(18, 28, 18, 18)};
    std::vector<TPast> pads{Pad(5, 5, 1, 1), Pad(20, 20, 1), Pad(25, 24, 1), Pad(35, 5, 1)};
    ASSERT_TRUE(RouterGrille(40, 40, pads, segs, 1.0, 0.0, false, false));
    EXPECT_EQ(pads[1].Etat, 255);
    EXPECT_EQ(pads[2].Etat, 1);
    EXPECT_EQ(pads[3].Etat, 1);
    // The pad inside the box joined the failed one; one number per path.
    auto n = Nouveaux(segs);
    ASSERT_FALSE(n.empty());
    bool versEnfermee = false;
    for (const TSeg& s : n) {
        if (s.NumeroChemin == 1) versEnfermee |= (s.x1 == 20 && s.y1 == 20) || (s.x2 == 20 && s.y2 == 20);
        EXPECT_TRUE(s.NumeroChemin == 1 || s.NumeroChemin == 2);
    }
    EXPECT_TRUE(versEnfermee);
}

TEST(RouteurGrille, NumerosDeCheminSuivants)
{
    // Serpentine: one path of several segments, then a second net.
    std::vector<TSeg> segs{Mur(10, 1, 10, 20), Mur(20, 10, 20, 29)};
    std::vector<TPast> pads{Pad(5, 5, 1, 1), Pad(25, 5, 1), Pad(5, 27, 2, 1), Pad(8, 27, 2)};
    ASSERT_TRUE(RouterGrille(30, 30, pads, segs, 1.0, 0.0, false, false));
    ASSERT_EQ(pads[1].Etat, 1);
    ASSERT_EQ(pads[3].Etat, 1);
    int premier = 0, second = 0;
    for (const TSeg& s : Nouveaux(segs)) (s.Reseau == 1 ? premier : second) += 1;
    EXPECT_GE(premier, 3);
    EXPECT_EQ(second, 1);
    for (const TSeg& s : Nouveaux(segs)) EXPECT_EQ(s.NumeroChemin, s.Reseau);
}

// Paths far longer than the 252 labels: the walk backward must cross the
// label wrap without turning away from the targets.
TEST(RouteurGrille, EnroulementDesEtiquettesCheminLePlusCourt)
{
    struct Cas {
        const char* nom;
        int32_t colMax, ligMax;
        std::vector<TSeg> murs;
        TPast graine, pad;
    };
    std::vector<Cas> cas;
    cas.push_back({"ouvert", 260, 160, {}, Pad(2, 2, 1, 1), Pad(250, 150, 1)});
    {
        // Serpentine corridors three cells wide.
        std::vector<TSeg> m;
        for (int32_t x = 4, k = 0; x < 44; x += 4, ++k)
            m.push_back(k % 2 == 0 ? Mur(x, 1, x, 36) : Mur(x, 3, x, 38));
        cas.push_back({"serpentin", 46, 39, m, Pad(2, 2, 1, 1), Pad(45, 37, 1)});
    }
    for (unsigned graine : {1u, 2u, 3u}) {
        // Random walls on a grid with enough room to stay connected most times.
        std::mt19937 rng(graine);
        std::vector<TSeg> m;
        for (int k = 0; k < 60; ++k) {
            const int32_t x = 3 + int32_t(rng() % 150), y = 3 + int32_t(rng() % 72);
            const int32_t l = 3 + int32_t(rng() % 25);
            m.push_back(rng() % 2 ? Mur(x, y, std::min(x + l, 157), y) : Mur(x, y, x, std::min(y + l, 77)));
        }
        cas.push_back({"aleatoire", 160, 80, m, Pad(1, 1, 1, 1), Pad(159, 79, 1)});
    }
    int longs = 0;
    for (const Cas& c : cas) {
        std::vector<TPast> pads{c.graine, c.pad};
        std::vector<TSeg> segs = c.murs;
        const int64_t attendu = DistanceLargeur(c.colMax, c.ligMax, pads, segs, 1);
        ASSERT_TRUE(RouterGrille(c.colMax, c.ligMax, pads, segs, 1.0, 0.0, false, false));
        if (attendu < 0) {
            EXPECT_EQ(pads[1].Etat, 255) << c.nom;
            continue;
        }
        ASSERT_EQ(pads[1].Etat, 1) << c.nom;
        EXPECT_EQ(Longueur(segs), attendu) << c.nom;
        VerifierChaine(segs, pads[1]);
        if (attendu >= 200) ++longs;
    }
    EXPECT_GE(longs, 3);
}

// In 8 directions, with corners cut: every leg is straight or at 45 degrees,
// the legs chain from the target to the pad, and no cell of the path is a
// cell the wave could not enter.
TEST(RouteurGrille, HuitDirectionsCheminsSurCellulesAtteintesSansCouperDeCoin)
{
    int diagonales = 0, coupes = 0;
    for (unsigned graine = 1; graine <= 8; ++graine) {
        std::mt19937 rng(graine);
        std::vector<TSeg> murs;
        for (int k = 0; k < 25; ++k) {
            const int32_t x = 4 + int32_t(rng() % 50), y = 4 + int32_t(rng() % 50);
            const int32_t l = 3 + int32_t(rng() % 15);
            murs.push_back(rng() % 2 ? Mur(x, y, x + l, y) : Mur(x, y, x, y + l));
        }
        std::vector<TPast> pads{Pad(2, 2 + int32_t(rng() % 50), 1, 1), Pad(57, 2 + int32_t(rng() % 50), 1)};
        std::vector<TPast> copie = pads;
        std::vector<TSeg> segsAvant = murs;
        TRouteurGrille g(copie, segsAvant, 1.0, 0.0, true);
        ASSERT_TRUE(g.Allouer(60, 60));
        g.InitialiserGrille();
        ASSERT_EQ(g.PeindreObstacles(1), TRouteurGrille::pOk);

        std::vector<TSeg> segs = murs;
        ASSERT_TRUE(RouterGrille(60, 60, pads, segs, 1.0, 0.0, false, true));
        if (pads[1].Etat != 1) continue;
        VerifierChaine(segs, pads[1]);
        auto n = Nouveaux(segs);
        EXPECT_EQ(n.front().x1, 2) << graine; // from the seed's cell
        for (size_t k = 0; k < n.size(); ++k) {
            const TSeg& e = n[k];
            const int32_t dx = e.x2 - e.x1, dy = e.y2 - e.y1;
            ASSERT_TRUE(dx == 0 || dy == 0 || std::abs(dx) == std::abs(dy)) << graine;
            const bool diag = dx != 0 && dy != 0;
            diagonales += diag;
            if (!diag && k > 0 && k + 1 < n.size()) {
                const TSeg& a = n[k - 1];
                const TSeg& b = n[k + 1];
                coupes += a.x2 != a.x1 && a.y2 != a.y1 && b.x2 != b.x1 && b.y2 != b.y1;
            }
            const int32_t l = std::max(std::abs(dx), std::abs(dy));
            for (int32_t t = 0; t <= l; ++t) {
                const int32_t x = e.x1 + (l ? dx / l * t : 0), y = e.y1 + (l ? dy / l * t : 0);
                EXPECT_NE(g.Cellule(x, y), cBloque) << graine << " " << x << "," << y;
                // A diagonal step keeps clear of the blocked cells beside it.
                if (diag && t < l) {
                    EXPECT_NE(g.Cellule(x + dx / l, y), cBloque) << graine << " " << x << "," << y;
                    EXPECT_NE(g.Cellule(x, y + dy / l), cBloque) << graine << " " << x << "," << y;
                }
            }
        }
    }
    EXPECT_GT(diagonales, 0);
    EXPECT_GT(coupes, 0); // straight cuts between two diagonals
}

TEST(RouteurGrille, EnregistrementsHorsGrille)
{
    // A wall running off the grid is clipped: the pads still route around it.
    std::vector<TSeg> segs{Mur(-5, 10, 15, 10)};
    std::vector<TPast> pads{Pad(5, 5, 1, 1), Pad(5, 15, 1), Pad(40, 40, 1)};
    ASSERT_TRUE(RouterGrille(30, 30, pads, segs, 1.0, 0.0, false, false));
    EXPECT_EQ(pads[1].Etat, 1);
    EXPECT_GE(Nouveaux(segs).size(), 2u);
    // The pad outside the grid cannot be reached.
    EXPECT_EQ(pads[2].Etat, 255);
}

TEST(RouteurGrille, GrilleTropGrandeRefusee)
{
    std::vector<TPast> pads{Pad(5, 5, 1, 1), Pad(6, 5, 1)};
    std::vector<TSeg> segs;
    EXPECT_FALSE(RouterGrille(1 << 15, 1 << 14, pads, segs, 1.0, 0.5, false, false));
    EXPECT_EQ(pads[1].Etat, 0);
    EXPECT_TRUE(segs.empty());
    EXPECT_FALSE(RouterGrille(-1, 5, pads, segs, 1.0, 0.5, false, false));
}

// A wave that floods the whole grid (its start in the far corner) keeps its
// fronts, not a list of every cell it labelled: under the bound of the
// listed marks and past it (at two sizes), what the router holds beyond the
// grid, its flood's bits and its tiles stays within the same sum, and every
// label is swept away before the next net is searched.
TEST(RouteurGrille, OndeSurToutLaGrilleMemoireBornee)
{
    for (int32_t cote : {1000, 3000, 4000}) {
        SCOPED_TRACE(cote);
        std::vector<TPast> pads{Pad(2, 2, 1, 1), Pad(cote - 3, cote - 3, 1), Pad(2, 8, 2, 1), Pad(8, 2, 2)};
        std::vector<TSeg> segs;
        TRouteurGrille g(pads, segs, 1.0, 0.0, false);
        ASSERT_TRUE(g.Allouer(cote - 1, cote - 1));
        ASSERT_TRUE(g.RouterPastilles(false));
        EXPECT_EQ(pads[1].Etat, 1);
        EXPECT_EQ(pads[3].Etat, 1);
        const size_t cellules = size_t(cote) * size_t(cote);
        // The grid, the flood's bits and the tiles; the two fronts; the two
        // lists of marks at their bound.
        const size_t borne = cellules + cellules / 8 + cellules / 8 + 2 * 64 * size_t(cote) * sizeof(uint32_t)
                             + 2 * MarquesListeesMax * sizeof(uint32_t);
        EXPECT_LE(g.OctetsAlloues(), borne);
        size_t etiquettes = 0;
        for (int32_t j = 0; j < g.nrows; ++j)
            for (int32_t i = 0; i < g.ncols; ++i) etiquettes += g.Cellule(i, j) >= cPremiereEtiquette;
        EXPECT_EQ(etiquettes, 0u);
    }
}

// Esc during one long wave stops it between two of its steps: the run says
// it stopped, and the pad being searched is left unrouted.
TEST(RouteurGrille, EchapPendantUneLongueOnde)
{
    TProgressionEnregistreur progression;
    double jours = 0;
    // A second passes at each reading of the clock.
    progression.Horloge = [&jours] { return jours += 1.0 / 86400; };
    DefinirProgression(&progression);
    ArretCalcul = false;
    // The pumps of the pad loop come first (two per pad): the tenth comes
    // during the wave of the second pad.
    progression.ArreterApres = 10;
    std::vector<TPast> pads{Pad(2, 2, 1, 1), Pad(997, 997, 1)};
    std::vector<TSeg> segs;
    bool arrete = false;
    EXPECT_TRUE(RouterGrille(999, 999, pads, segs, 1.0, 0.0, true, false, &arrete));
    EXPECT_TRUE(arrete);
    EXPECT_EQ(pads[1].Etat, 0);
    EXPECT_TRUE(Nouveaux(segs).empty());
    EXPECT_GE(progression.Pompages, 10);
    DefinirProgression(nullptr);
    ArretCalcul = false;
}

TEST(RouteurGrille, PeintureDesPrimitives)
{
    std::vector<TPast> pads;
    std::vector<TSeg> segs;
    TRouteurGrille g(pads, segs, 1.0, 0.0, false);
    ASSERT_TRUE(g.Allouer(10, 10));
    auto compte = [&](uint8_t code) {
        int n = 0;
        for (int32_t y = 0; y < g.nrows; ++y)
            for (int32_t x = 0; x < g.ncols; ++x) n += g.Cellule(x, y) == code;
        return n;
    };
    g.InitialiserGrille();
    EXPECT_EQ(compte(cBloque), 4 * 10); // the band of half a track: the outer ring
    g.PeindreDisque(5, 5, cCible, 1.5);
    EXPECT_EQ(compte(cCible), 9); // strictly inside the radius
    g.InitialiserGrille();
    g.PeindreRectangle(5, 5, cCible, 2.0, 1.0);
    EXPECT_EQ(compte(cCible), 3); // 2 - 0.01 truncates to 1; 1 - 0.01 to 0
    g.InitialiserGrille();
    g.PeindrePastille(5, 5, 7, cCible, 2.0, 1.0); // left 0, right 3, rows 0
    EXPECT_EQ(compte(cCible), 4);
    EXPECT_EQ(g.Cellule(8, 5), cCible);
    g.InitialiserGrille();
    g.PeindreDisque(0, 0, cCible, 3.0); // clipped, but the centre is written
    EXPECT_EQ(g.Cellule(0, 0), cCible);
    EXPECT_EQ(g.Cellule(1, 0), cBloque);
    EXPECT_EQ(g.Cellule(1, 1), cCible);
}

} // namespace
