#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "layout/model/GrilleBoites.h"

namespace {

// Boxes of every size on a board with negative coordinates: points, thin
// lines, a few boxes across the whole board.
std::vector<TBoite64> Boites(uint32_t graine, int n)
{
    uint32_t e = graine;
    auto tirer = [&e](int64_t m) {
        e = e * 1664525u + 1013904223u;
        return static_cast<int64_t>((e >> 8) % static_cast<uint32_t>(m));
    };
    std::vector<TBoite64> b;
    for (int i = 0; i < n; ++i) {
        const int64_t x = tirer(4000) - 1000, y = tirer(3000) - 2000;
        const int64_t l = i % 50 == 0 ? 5000 : tirer(4) == 0 ? 0 : tirer(300);
        const int64_t h = i % 61 == 0 ? 4000 : tirer(4) == 0 ? 0 : tirer(300);
        b.push_back({x, y, x + l, y + h});
    }
    return b;
}

} // namespace

// Every pair of boxes apart by at most the growth on each axis, and each
// exactly once, as comparing every box with every other says; with labels,
// only pairs whose labels share a bit, and never two boxes of one family.
// Also on a board too wide for the walk's 32-bit entries.
TEST(GrilleBoites, ChaquePaireProcheUneFois)
{
    for (uint32_t graine : {1u, 2u, 3u})
        for (int64_t croissance : {0, 1, 37, 600})
            for (int64_t echelle : {int64_t(1), int64_t(1) << 21}) {
            std::vector<TBoite64> b = Boites(graine, 700);
            for (TBoite64& x : b) x = {x.Xmin * echelle, x.Ymin * echelle, x.Xmax * echelle, x.Ymax * echelle};
            const int64_t g0 = croissance * echelle;
            // Families mixed box by box (2), or one family holding most
            // boxes, beside a few others and boxes of none (3).
            const bool etiquetees = graine >= 2;
            std::vector<uint8_t> etiquettes;
            std::vector<int32_t> familles;
            if (etiquetees)
                for (size_t i = 0; i < b.size(); ++i) {
                    etiquettes.push_back(static_cast<uint8_t>(1 + i % 3));
                    if (graine == 2) familles.push_back(i % 5 == 0 ? -1 : static_cast<int32_t>(i % 7));
                    else familles.push_back(i % 11 == 0 ? -1 : i % 6 == 0 ? static_cast<int32_t>(1 + i % 4) : 0);
                }
            std::map<std::pair<int, int>, int> attendu, vu;
            for (int i = 0; i < static_cast<int>(b.size()); ++i)
                for (int j = i + 1; j < static_cast<int>(b.size()); ++j) {
                    const TBoite64 &p = b[static_cast<size_t>(i)], &q = b[static_cast<size_t>(j)];
                    if (etiquetees
                        && ((etiquettes[size_t(i)] & etiquettes[size_t(j)]) == 0
                            || (familles[size_t(i)] >= 0 && familles[size_t(i)] == familles[size_t(j)])))
                        continue;
                    if (p.Xmax + g0 >= q.Xmin && q.Xmax + g0 >= p.Xmin && p.Ymax + g0 >= q.Ymin && q.Ymax + g0 >= p.Ymin)
                        attendu[{i, j}] = 1;
                }
            TGrilleBoites g;
            g.Construire(b, g0, etiquettes, familles);
            int cellules = 0;
            g.ParcourirPaires([&](int i, int j) { ++vu[{i, j}]; }, [&] { return ++cellules > 0; });
            EXPECT_EQ(vu, attendu) << "graine " << graine << " croissance " << croissance << " echelle " << echelle;

            // The boxes kept, in 32 bits or not, are those given.
            for (int i = 0; i < g.Nombre(); ++i) {
                const TBoite64 k = g.Boite(i), &d = b[static_cast<size_t>(i)];
                ASSERT_TRUE(k.Xmin == d.Xmin && k.Ymin == d.Ymin && k.Xmax == d.Xmax && k.Ymax == d.Ymax) << i;
            }
            ASSERT_EQ(g.Nombre(), static_cast<int>(b.size()));

            // The searches of the same grid still find touching boxes only.
            std::vector<int> r;
            g.Chercher(b[5], 0, r);
            std::vector<int> touche;
            for (int j = 0; j < static_cast<int>(b.size()); ++j) {
                const TBoite64& q = b[static_cast<size_t>(j)];
                if (q.Xmax >= b[5].Xmin && q.Xmin <= b[5].Xmax && q.Ymax >= b[5].Ymin && q.Ymin <= b[5].Ymax)
                    touche.push_back(j);
            }
            EXPECT_EQ(r, touche);
        }
    // Stopping after the first cell ends the walk.
    TGrilleBoites g;
    g.Construire(Boites(9, 300), 10);
    int cellules = 0;
    g.ParcourirPaires([](int, int) {}, [&] { return ++cellules < 1; });
    EXPECT_EQ(cellules, 1);
}
