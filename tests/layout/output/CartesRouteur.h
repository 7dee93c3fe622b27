#pragma once
// Boards for the maze router, shared by its tests and its benchmark: two-pad
// through-hole parts in rows, 16 parts per connection, each connection
// joining pads of parts at most two places apart in a row or the next one.
// Size 1 has 2,000 parts and 125 connections; size s has s times both on s
// times the area, so the work per connection should not grow with s.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "layout/output/RouteurGrille.h"

namespace cartes_routeur {

struct TCarteRouteur {
    int32_t ColMax = 0, LigMax = 0;
    std::vector<TPast> Pastilles[2]; // one list per face
    double Largeur = 0, DemiIso = 0;
    int Connexions = 0; // pads to route, both faces
};

// cellsParPas cells per 2.54 mm: a 0.8 mm track, 0.4 mm gap, 1.52 mm pads.
inline TCarteRouteur CarteRouteur(int Taille, unsigned Graine, int cellsParPas = 4)
{
    std::mt19937 rng(Graine);
    const int pieces = 2000 * Taille;
    const int parLigne = int(std::ceil(std::sqrt(double(pieces))));
    const int32_t pasX = 3 * cellsParPas, pasY = 4 * cellsParPas;
    TCarteRouteur c;
    c.ColMax = parLigne * pasX + 4 * cellsParPas;
    c.LigMax = ((pieces + parLigne - 1) / parLigne) * pasY + 4 * cellsParPas;
    c.Largeur = 0.8 / 2.54 * cellsParPas;
    c.DemiIso = 0.2 / 2.54 * cellsParPas;
    std::vector<std::pair<int32_t, int32_t>> pads;
    for (int k = 0; k < pieces; ++k) {
        const int32_t x = 2 * cellsParPas + (k % parLigne) * pasX;
        const int32_t y = 2 * cellsParPas + (k / parLigne) * pasY;
        pads.push_back({x, y});
        pads.push_back({x, y + cellsParPas});
    }
    std::vector<int32_t> reseau(pads.size(), 0);
    int32_t reseaux = 0;
    for (int k = 0; k < 125 * Taille; ++k) {
        const size_t a = rng() % pads.size();
        const int piece = int(a / 2);
        const int colonne = piece % parLigne + int(rng() % 5) - 2, ligne = piece / parLigne + int(rng() % 2);
        const int voisine = ligne * parLigne + colonne;
        if (colonne < 0 || colonne >= parLigne || voisine >= pieces) continue;
        const size_t b = size_t(voisine) * 2 + rng() % 2;
        if (b == a || reseau[a] || reseau[b]) continue;
        reseau[a] = reseau[b] = ++reseaux;
    }
    const double demi = 0.3 * cellsParPas;
    for (size_t k = 0; k < pads.size(); ++k)
        for (int f = 0; f < 2; ++f) {
            // Each net is routed on one face; on the other its pads are
            // obstacles like every other pad.
            const bool sienne = reseau[k] != 0 && reseau[k] % 2 == f;
            c.Pastilles[f].emplace_back(pads[k].first, pads[k].second, demi, demi, 0, sienne ? reseau[k] : 0, 0);
        }
    for (int f = 0; f < 2; ++f) {
        std::vector<bool> vu(size_t(reseaux) + 1, false);
        for (TPast& p : c.Pastilles[f])
            if (p.Reseau) {
                if (vu[size_t(p.Reseau)]) ++c.Connexions;
                else p.Etat = 1; // the net's seed
                vu[size_t(p.Reseau)] = true;
            }
    }
    return c;
}

} // namespace cartes_routeur
