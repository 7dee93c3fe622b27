#pragma once
// The schematic of every kind of object, kept as the fixture
// tests/data/schematic/toutes_sortes.dr5 (two sheets). Sheet 1 holds the symbol
// with every pin kind (gates, a cross-reference table) twice, the second with
// its power pins hidden; wires, buses, junctions, labels of the nine shapes,
// bus entries in the four directions, horizontal, vertical and field-code
// texts, a text zone, lines of the six styles, rectangles, a rounded
// rectangle, a function block, voltage and current arrows, a picture and a
// picture whose file is missing, a title block and the reference frame.
#include <memory>
#include <string>

#include "schematic/model/CanvasExt_QB_DR0.h"
#include "schematic/model/Schema.h"
#include "schematic/model/SymboleEssai.h"

namespace essai_dr {

inline std::unique_ptr<TSchema> SchemaToutesSortes(const std::string& nom)
{
    auto s = std::make_unique<TSchema>();
    s->FileName = nom;
    s->ListFo.Add(new TFolio("Toutes sortes", 0, 3));
    s->ListFo.Add(new TFolio("Seconde", 1, 3));
    s->CalculerDimFolio();
    s->CalculerCadreRepere();

    // Symbols: every pin kind; the second copy hides its power pins.
    auto sym = essai::SymboleToutesBroches();
    sym->Deplacer({1000, 2000});
    auto sym2 = essai::SymboleToutesBroches();
    sym2->Deplacer({9500, 2000});
    sym2->Divers.AfficherAlim = false;
    sym2->Champ[1].Text = "U2";
    s->ListS.Add(sym.release());
    s->ListS.Add(sym2.release());

    // Wires, buses and junctions.
    const int32_t y0 = 11000;
    s->ListF.Add(new TFilBus({2000, y0}, {8000, y0}, fil, 0));
    s->ListF.Add(new TFilBus({5000, y0}, {5000, y0 + 2000}, fil, 0));
    s->ListF.Add(new TFilBus({3000, y0 - 1000}, {3000, y0 + 1000}, fil, 0));
    s->ListF.Add(new TFilBus({9000, y0 - 600}, {9000, y0 + 4600}, bus, 0));
    s->ListF.Add(new TFilBus({9000, y0 + 4600}, {15000, y0 + 4600}, bus, 0));
    for (TPoint p : {TPoint{5000, y0}, TPoint{3000, y0}}) {
        auto* j = new TJonction(p);
        s->ListJ.Add(j);
    }

    // Bus entries in the four directions.
    struct E {
        TPoint a1, a2;
        const char* nom;
    };
    for (const E& e : {E{{9000, y0}, {9000, y0 - 600}, "D0"}, E{{9000, y0 + 1200}, {9000, y0 + 1800}, "D1"},
                       E{{9000, y0 + 2800}, {9600, y0 + 2800}, "D2"}, E{{9000, y0 + 3800}, {8400, y0 + 3800}, "D3"}}) {
        auto* b = new TEntreBus(e.a1, e.a2, e.nom, 2);
        b->Ajuster();
        s->ListE.Add(b);
    }

    // Labels of the nine shapes.
    for (uint8_t t = 0; t <= 8; ++t) {
        const TPoint p{t % 2 == 0 ? 11500 : 17500, y0 + 600 * t - 600};
        s->ListLa.Add(new TLabele(p, "NET" + std::to_string(t), t, 300));
    }

    // Texts: horizontal, vertical, a field code (the sheet number).
    TPolice police{"arial", 400, 0, 0x800000, 0};
    s->ListT.Add(new TTexte(0, {2000, 15000}, "Texte horizontal", "", 0, police));
    TPolice verticale = police;
    verticale.Angle = 90;
    s->ListT.Add(new TTexte(0, {1200, 22000}, "Vertical", "", 0, verticale));
    auto* champ = new TTexte(0, {2000, 16000}, "", "", 0, police);
    champ->IsChamp = 1;
    s->ListT.Add(champ);
    auto* zone = new TZoneTexte(0);
    zone->Pos = {2000, 17000};
    zone->Line = {"Zone de texte", "sur trois", "lignes"};
    zone->Police = TPolice{"arial", 300, 0, 0x008000, 0};
    s->ListZt.Add(zone);

    // Lines of the six styles.
    for (uint8_t st = 0; st < 6; ++st) {
        TTraitStyle style;
        style.ColorT = 0x000000;
        style.Width = 30;
        style.StyleL = st;
        style.Rempli = 1;
        s->ListDst.Add(new TDessinDsT(0, lign, {6500, 15000 + 400 * st}, {10500, 15000 + 400 * st}, style));
    }
    TTraitStyle plein;
    plein.ColorT = 0x0000FF;
    plein.Width = 20;
    plein.Rempli = 0;
    plein.ColorI = 0x80FFFF;
    s->ListDst.Add(new TDessinDsT(0, rect, {11500, 17000}, {14000, 18500}, plein));
    TTraitStyle vide;
    vide.ColorT = 0x008000;
    vide.Width = 20;
    vide.StyleR = 2;
    vide.Rempli = 1;
    s->ListDst.Add(new TDessinDsT(0, rect, {14500, 17000}, {17000, 18500}, vide));
    TTraitStyle arrondi = plein;
    arrondi.Rempli = 4;
    s->ListDst.Add(new TDessinDsT(0, rectA, {17500, 17000}, {20000, 18500}, arrondi));

    // A function block, a voltage arrow and a current arrow on a wire.
    auto dat = [&](uint8_t tipe, TPoint a1, TPoint a2, TPoint posT, const std::string& texte) {
        auto* d = new TDessinDaT(0);
        d->Tipe = tipe;
        d->A1 = a1;
        d->A2 = a2;
        d->PosT = posT;
        d->Text = texte;
        d->Style.ColorT = 0x000080;
        d->Style.Width = 20;
        d->Style.Rempli = tipe == fct ? 0 : 1;
        d->Style.ColorI = 0xE0E0FF;
        d->Police = TPolice{"arial", 300, 0, 0x000080, 0};
        s->ListDat.Add(d);
    };
    dat(fct, {2000, 19500}, {5000, 21500}, {2300, 20200}, "Bloc");
    dat(flV, {6000, 21500}, {6000, 19500}, {6200, 20300}, "U1");
    s->ListF.Add(new TFilBus({7000, 20500}, {10000, 20500}, fil, 0));
    dat(flI, {8000, 20500}, {8600, 20500}, {8000, 19900}, "I1");
    dat(flV, {11000, 21500}, {13000, 19500}, {12200, 20700}, "U2");

    // A picture next to the document and one whose file is missing.
    auto* logo = new TLogoDR(0);
    logo->Pos = {14000, 19300};
    logo->L = 3000;
    logo->H = 2200;
    logo->Fichier = "C:\\Images\\logo_essai.bmp";
    s->ListLo.Add(logo);
    auto* absent = new TLogoDR(0);
    absent->Pos = {17500, 19300};
    absent->L = 2500;
    absent->H = 2000;
    absent->Fichier = "C:\\Images\\absent.bmp";
    s->ListLo.Add(absent);

    // The title block of sheet 1.
    TFolio& f = *s->ListFo.Folio(0);
    TTraitStyle cadre;
    cadre.Width = 30;
    cadre.Rempli = 1;
    f.LCartoucheDst.Add(new TDessinDsT(0, rect, {13000, 25500}, {20900, 28900}, cadre));
    f.LCartoucheTex.Add(new TTexte(0, {13300, 25800}, "Schéma de toutes sortes", "", 0,
                                   TPolice{"arial", 400, 0, 0, 1}));
    auto* date = new TTexte(0, {13300, 27000}, "", "", 0, TPolice{"arial", 300, 0, 0, 0});
    date->IsChamp = 6;
    f.LCartoucheTex.Add(date);

    // Sheet 2: a wire and a label.
    auto* f2 = new TFilBus({3000, 5000}, {9000, 5000}, fil, 1);
    s->ListF.Add(f2);
    auto* l2 = new TLabele({3000, 5000}, "NET0", 3, 300);
    l2->Folio = 1;
    s->ListLa.Add(l2);
    return s;
}

} // namespace essai_dr
