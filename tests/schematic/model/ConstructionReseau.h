#pragma once
// Small schematics built in code for the net, rules-check and netlist tests:
// two-pin parts, power symbols, wires, junctions, labels and bus entries added
// straight to a document, which owns and frees them.
#include <initializer_list>
#include <string>

#include "foundation/Journal.h"
#include "schematic/model/Schema.h"
#include "schematic/model/VRE.h"

namespace reseau {

struct Broche {
    std::string Num;
    TPoint Pos;
    uint8_t Sens = gauche;
    uint8_t TypeF = neutre;
    uint8_t TypeE = analogique;
    uint8_t TypeT = tNone;
    uint8_t Genre = 0;
};

// A document of n sheets, everything on sheet 0 by default, one-sheet transfer.
inline void Feuilles(TSchema& s, int n)
{
    for (int i = 0; i < n; ++i) s.ListFo.Add(new TFolio("F" + std::to_string(i + 1), i, 0));
    s.ParamT.FUnique = n == 1;
    s.ParamT.FActif = 0;
    TSetFolio set;
    for (int i = 0; i < n; ++i) set.Inclure(i);
    s.ParamT.SetF = set;
}

inline TSymbole* Symbole(TSchema& s, const std::string& nom, std::initializer_list<Broche> broches, int32_t folio = 0,
                         const std::string& valeur = "", const std::string& empreinte = "EMP")
{
    auto* sym = new TSymbole;
    sym->Folio = folio;
    sym->Champ[1].Text = nom;
    sym->Champ[2].Text = valeur;
    sym->Champ[3].Text = empreinte;
    sym->Champ[4].Text = empreinte.empty() ? "" : empreinte + "_CMS";
    sym->ChaineHestrun = "<valeur>";
    TPoint somme{0, 0};
    for (const Broche& d : broches) {
        auto* b = new TBroche;
        b->Num = d.Num;
        b->Pos = d.Pos;
        b->Sens = d.Sens;
        b->TypeF = d.TypeF;
        b->TypeE = d.TypeE;
        b->TypeT = d.TypeT;
        b->Genre = d.Genre;
        b->Long = 300;
        sym->LBr.Add(b);
        somme.X += d.Pos.X;
        somme.Y += d.Pos.Y;
    }
    if (broches.size()) sym->Origine = {somme.X / int32_t(broches.size()), somme.Y / int32_t(broches.size()) - 100};
    s.ListS.Add(sym);
    return sym;
}

// A horizontal two-pin part: pin 1 at p, pin 2 at p + (1000, 0), facing each other.
inline TSymbole* Dipole(TSchema& s, const std::string& nom, TPoint p, int32_t folio = 0, const std::string& valeur = "10k")
{
    return Symbole(s, nom, {{"1", p, gauche}, {"2", {p.X + 1000, p.Y}, droite}}, folio, valeur, "R0805");
}

// A vertical two-pin part: pin 1 at p (top), pin 2 at p + (0, 1000).
inline TSymbole* DipoleV(TSchema& s, const std::string& nom, TPoint p, int32_t folio = 0, const std::string& valeur = "10k")
{
    return Symbole(s, nom, {{"1", p, haut}, {"2", {p.X, p.Y + 1000}, bas}}, folio, valeur, "R0805");
}

// A power symbol: one power pin.
inline TSymbole* Alim(TSchema& s, const std::string& nom, TPoint p, int32_t folio = 0, const std::string& valeur = "")
{
    return Symbole(s, nom, {{"1", p, bas, neutre, eNone, tNone, static_cast<uint8_t>(TGenreBroche::alim)}}, folio, valeur, "");
}

inline TFilBus* Fil(TSchema& s, TPoint a, TPoint b, int32_t folio = 0, uint8_t tipe = fil)
{
    auto* f = new TFilBus(a, b, tipe, folio);
    s.ListF.Add(f);
    return f;
}

inline TJonction* Jonction(TSchema& s, TPoint p, int32_t folio = 0)
{
    auto* j = new TJonction(p);
    j->Folio = folio;
    s.ListJ.Add(j);
    return j;
}

inline TLabele* Label(TSchema& s, TPoint p, const std::string& texte, int32_t folio = 0)
{
    auto* l = new TLabele(p, texte, la_sim, 300);
    l->Folio = folio;
    s.ListLa.Add(l);
    return l;
}

inline TEntreBus* Entree(TSchema& s, TPoint a1, TPoint a2, const std::string& texte, int32_t folio = 0)
{
    auto* e = new TEntreBus(a1, a2, texte, 300);
    e->Folio = folio;
    s.ListE.Add(e);
    return e;
}

inline TTexte* Commande(TSchema& s, const std::string& texte, int32_t folio = 0)
{
    auto* t = new TTexte(folio);
    t->Text[0] = texte;
    s.ListT.Add(t);
    return t;
}

// Sets the rules-check parameters for the test and puts them back afterwards.
struct ParamVRETemporaire {
    explicit ParamVRETemporaire(uint8_t action) : avant(ParamVRE)
    {
        ParamVRE = TParamVRE{};
        ParamVRE.Action = action;
    }
    ~ParamVRETemporaire() { ParamVRE = avant; }
    TParamVRE avant;
};

} // namespace reseau
