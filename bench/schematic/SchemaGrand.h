/*
 * Fills a schematic in memory, with no file read and nothing random, so a given scale yields the
 * same document at each run. Sheets are added first, then symbols with their outline and pins,
 * then wires with the junctions, labels and texts hung on them. A running index alone decides
 * sheet, position and contents.
 */
#pragma once
// The large generated schematic of the benchmarks. Scale 1 is 50 sheets, 4,000
// symbols (outline, two to four pins, fields) and 8,000 wires, with junctions,
// labels and texts.
#include <string>

#include "primitives/Contour.h"
#include "schematic/model/Schema.h"

namespace bench_schema {

constexpr int kFolios = 50;
constexpr int kSymboles = 4000;
constexpr int kFils = 8000;

inline void Generer(TSchema& s, int echelle)
{
    // Sheets grow with the objects, so at any scale each holds 80 symbols and 160 wires.
    const int folios = kFolios * echelle;
    for (int f = 0; f < folios; ++f) {
        auto* folio = new TFolio("Feuille " + std::to_string(f + 1), f, f == 0 ? 3 : 0);
        folio->LCartoucheTex.Add(new TTexte(f));
        s.ListFo.Add(folio);
    }
    s.CalculerCadreRepere();
    for (int i = 0; i < kSymboles * echelle; ++i) {
        auto* sym = new TSymbole;
        sym->Folio = i % folios;
        // The 40 by 60 grid repeats after 2,400 symbols: symbol 2400 lands on symbol 0, at (1000,
        // 1000) on sheet 0.
        const int32_t x = 1000 + (i % 40) * 500, y = 1000 + (i / 40 % 60) * 450;
        sym->Champ[1].Text = "R" + std::to_string(i + 1);
        sym->Champ[2].Text = i % 3 ? "10k" : "4,7 kΩ";
        sym->Champ[3].Text = "RC0805";
        for (auto [a, b] : {std::pair<TPoint, TPoint>{{x, y}, {x + 400, y}}, {{x + 400, y}, {x + 400, y + 200}},
                            {{x + 400, y + 200}, {x, y + 200}}, {{x, y + 200}, {x, y}}})
            sym->LCo.Add(new TContour(a, b, 0xFF0000));
        // Two, three or four pins in turn; the two-pin symbols are those with the non-ASCII value.
        const int broches = 2 + i % 3;
        for (int k = 0; k < broches; ++k) {
            auto* b = new TBroche;
            b->Num = std::to_string(k + 1);
            b->Nom = k % 2 ? "B" : "A";
            b->Pos = {x - 300 + k * 100, y + 100};
            b->Sens = k % 2 ? droite : gauche;
            b->Long = 300;
            b->ReplacerNom();
            sym->LBr.Add(b);
        }
        s.ListS.Add(sym);
    }
    for (int i = 0; i < kFils * echelle; ++i) {
        // Positions repeat after 8,000 wires, so only from scale 2 do wires coincide.
        const int32_t x = (i % 100) * 250, y = (i / 100 % 80) * 300;
        s.ListF.Add(new TFilBus({x, y}, {x + 250, y}, TTipeBusFil::fil, i % folios));
        if (i % 8 == 0) {
            auto* j = new TJonction(TPoint{x, y});
            j->Folio = i % folios;
            s.ListJ.Add(j);
        }
        if (i % 20 == 0) {
            auto* l = new TLabele({x, y}, "N" + std::to_string(i), la_sim, 300);
            l->Folio = i % folios;
            s.ListLa.Add(l);
        }
        if (i % 40 == 0) s.ListT.Add(new TTexte(i % folios));
    }
}

} // namespace bench_schema
