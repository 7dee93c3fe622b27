#pragma once
// A symbol holding every pin kind in every orientation, every small drawing,
// an arc, a zone, gates and a master's cross-reference table: the symbol the
// drawing tests draw (on the recording canvas and offscreen on Qt).
//
// Its body is the square (2000, 2000)-(6000, 6000). Each side holds five pins
// of 600, one of each kind from simple to power, 800 apart on the left and
// right sides, 600 apart on the top and bottom; the pins on the right are
// outputs. Names on the left and right are horizontal, on the top
// and bottom vertical.
#include <memory>
#include <string>

#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "schematic/model/Symbole.h"

namespace essai {

inline const char* const NomsBroches[5] = {"IN", "RST", "CLK", "CLR", "VCC"};

inline TBroche* AjouterBroche(TSymbole& s, int numero, TPoint tip, uint8_t sens, uint8_t genre)
{
    auto* b = new TBroche;
    b->Num = std::to_string(numero);
    b->Nom = NomsBroches[genre];
    b->Pos = tip;
    b->Sens = sens;
    b->Genre = genre;
    b->Long = 600;
    b->TypeF = sens == droite ? sortie : entree;
    b->PoliceNom = TPolice{"arial", 250, sens == haut || sens == bas ? 90 : 0, 0x800000, 0};
    b->PoliceNum = TPolice{"arial", 200, 0, 0x000080, 0};
    b->ReplacerNom();
    // The number beside the stroke, a little off its middle.
    switch (sens) {
    case gauche: b->PosNum = {tip.X + 100, tip.Y - 200}; break;
    case droite: b->PosNum = {tip.X - 500, tip.Y - 200}; break;
    case haut: b->PosNum = {tip.X + 50, tip.Y + 100}; break;
    case bas: b->PosNum = {tip.X + 50, tip.Y - 300}; break;
    default: break;
    }
    s.LBr.Add(b);
    return b;
}

inline std::unique_ptr<TSymbole> SymboleToutesBroches()
{
    auto s = std::make_unique<TSymbole>();
    for (auto [a, b] : {std::pair<TPoint, TPoint>{{2000, 2000}, {6000, 2000}},
                        {{6000, 2000}, {6000, 6000}},
                        {{6000, 6000}, {2000, 6000}},
                        {{2000, 6000}, {2000, 2000}}})
        s->LCo.Add(new TContour(a, b, 0xFF0000));
    int numero = 1;
    for (uint8_t g = 0; g < 5; ++g) {
        const int32_t y = 2400 + 800 * g, x = 2800 + 600 * g;
        AjouterBroche(*s, numero++, {1400, y}, gauche, g);
        AjouterBroche(*s, numero++, {6600, y}, droite, g);
        AjouterBroche(*s, numero++, {x, 1400}, haut, g);
        AjouterBroche(*s, numero++, {x, 6600}, bas, g);
    }
    for (uint8_t k = 0; k < 10; ++k) {
        auto* m = new TMiniDessin;
        m->Dessin = k;
        m->Pos = {2600 + 550 * (k % 5), k < 5 ? 3300 : 4300};
        m->Taille = {300, 300};
        m->Text = "R£";
        s->LMd.Add(m);
    }
    auto* arc = new TArc;
    arc->Pos = {4000, 5300};
    arc->Rayon = 300;
    arc->Debut = 0;
    arc->Fin = 180;
    arc->Color = 0x008000;
    s->LAr.Add(arc);
    auto* zone = new TZoneDessin;
    zone->LPt.AddPoint({2300, 5000});
    zone->LPt.AddPoint({2900, 5000});
    zone->LPt.AddPoint({2600, 5600});
    zone->ColorDef = false;
    zone->Color = 0x00C0C0;
    s->LZo.Add(zone);

    s->Champ[1].Text = "U1";
    s->Champ[1].Pos = {6300, 300};
    s->Champ[2].Text = "DEMO";
    s->Champ[2].Pos = {6300, 7200};
    s->Champ[3].Text = "DIL20";
    s->Champ[3].Pos = {300, 7200};
    s->Champ[3].Police.Angle = 90;
    s->Champ[3].Visible = true;
    auto* a = new TPorte;
    auto* b = new TPorte;
    for (size_t i = 0; i < 20; ++i) {
        a->Table[i] = static_cast<int32_t>(i + 1);
        b->Table[i] = static_cast<int32_t>(i + 21);
    }
    s->LPo.Add(a);
    s->LPo.Add(b);

    // A master with one placed slave of two contacts, and one free entry.
    s->RefCroise.Nature = nMaitre;
    s->RefCroise.Tableau.Pos = {7500, 2000};
    auto* r = new TRefCroise;
    r->Libre = false;
    r->Esclave.Position = "2.3";
    r->Contacts.Plusieur = true;
    for (auto [type, position] : {std::pair{pNO, "2.3"}, std::pair{pNC, "2.4"}}) {
        auto* c = new TContact;
        c->TypNoNc = type;
        c->Position = position;
        c->Borne = position;
        r->Contacts.LCt.Add(c);
    }
    s->LRe.Add(r);
    auto* libre = new TRefCroise;
    libre->Esclave.Position = "libre";
    s->LRe.Add(libre);
    return s;
}

} // namespace essai
