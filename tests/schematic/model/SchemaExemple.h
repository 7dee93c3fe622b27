#pragma once
// The two-sheet schematic whose netlists are kept as reference files, and the
// divider and mixed analogue-digital schematics that the simulator runs.
#include "ConstructionReseau.h"

namespace reseau {

// Sheet 1: VCC - R1 - OUT - R2 - GND, a two-gate IC1 whose gate A output
// drives its gate B input, a voltage probe on OUT, an initial condition, and
// a current probe between C1 and VCC. Sheet 2: OUT - R3 - GND and a bare wire.
inline void SchemaExemple(TSchema& s)
{
    Feuilles(s, 2);
    s.ParamT.FUnique = false;
    s.FileName = "/dossier/exemple.dr5";
    Alim(s, "VCC", {0, 0}, 0, "5");
    Fil(s, {0, 0}, {0, 1000});
    DipoleV(s, "R1", {0, 1000});
    Fil(s, {0, 2000}, {2000, 2000});
    Label(s, {1000, 2000}, "OUT");
    DipoleV(s, "R2", {2000, 2000}, 0, "4k7");
    Fil(s, {2000, 3000}, {2000, 4000});
    Alim(s, "GND", {2000, 4000});

    for (int porte = 0; porte < 2; ++porte) {
        const int32_t y = porte * 2000;
        TSymbole* u = Symbole(s, "IC1",
                              {{std::to_string(1 + 2 * porte), {5000, y}, gauche, entree, digital, cmos},
                               {std::to_string(2 + 2 * porte), {6000, y}, droite, sortie, digital, cmos}},
                              0, "4069", "DIL14");
        u->LPo.Add(new TPorte);
        u->LPo.Add(new TPorte);
        u->Divers.PorteActive = static_cast<uint8_t>(porte);
    }
    Fil(s, {6000, 0}, {6000, 1000});
    Fil(s, {6000, 1000}, {5000, 1000});
    Fil(s, {5000, 1000}, {5000, 2000});
    Fil(s, {5000, 0}, {4000, 0});
    Label(s, {4000, 0}, "OUT");

    TSymbole* sonde = Symbole(s, "P1", {{"1", {1000, 2000}, bas}}, 0, "", "");
    sonde->Divers.Special = sSondeU;
    TSymbole* ic = Symbole(s, "CI1", {{"1", {2000, 2000}, haut}}, 0, "0", "");
    ic->Divers.Special = sInitC;

    Fil(s, {0, 6000}, {1000, 6000});
    Label(s, {0, 6000}, "VCC");
    TSymbole* courant = Dipole(s, "I1", {1000, 6000}, 0, "");
    courant->Divers.Special = sSondeI;
    Fil(s, {2000, 6000}, {3000, 6000});
    Dipole(s, "C1", {3000, 6000}, 0, "100n");
    Fil(s, {4000, 6000}, {5000, 6000});
    Alim(s, "GND", {5000, 6000});

    Fil(s, {0, 0}, {1000, 0}, 1);
    Label(s, {0, 0}, "OUT", 1);
    Dipole(s, "R3", {1000, 0}, 1, "1k");
    Fil(s, {2000, 0}, {3000, 0}, 1);
    Alim(s, "gnd", {3000, 0}, 1);
    Fil(s, {0, 5000}, {3000, 5000}, 1);
}

// A copy of a vertical two-pin symbol (pin 1 on its reference point, pin 2
// 1000 below) placed with pin 1 at p.
inline TSymbole* CopieV(TSchema& s, const TSymbole& modele, const std::string& nom, TPoint p,
                        const std::string& valeur = "10k")
{
    auto* sym = static_cast<TSymbole*>(modele.Dupliquer());
    sym->Positionner(p);
    sym->Folio = 0;
    sym->Champ[1].Text = nom;
    sym->Champ[2].Text = valeur;
    s.ListS.Add(sym);
    return sym;
}

// VCC (5 V) - R1 - MID - R2 - ground, and a ".op" command text. With a
// resistor symbol, R1 and R2 are copies of it instead of the test dipole.
inline void SchemaDiviseur(TSchema& s, const TSymbole* resistance = nullptr)
{
    Feuilles(s, 1);
    Alim(s, "VCC", {0, 0}, 0, "5");
    Fil(s, {0, 0}, {0, 1000});
    resistance ? CopieV(s, *resistance, "R1", {0, 1000}) : DipoleV(s, "R1", {0, 1000});
    Fil(s, {0, 2000}, {0, 3000});
    Label(s, {0, 3000}, "MID");
    resistance ? CopieV(s, *resistance, "R2", {0, 3000}) : DipoleV(s, "R2", {0, 3000});
    Fil(s, {0, 4000}, {0, 5000});
    Alim(s, "GND", {0, 5000});
    Commande(s, "|.op");
}

// VIN (5 V), loaded by R2, drives a CMOS inverter whose output loads R1 to
// ground: the input net gets an analogue-to-digital bridge, the output one a
// digital-to-analogue bridge, at the levels of a 5 V CMOS supply.
inline void SchemaMixte(TSchema& s)
{
    Feuilles(s, 1);
    Alim(s, "VIN", {0, 0}, 0, "5");
    Fil(s, {0, 0}, {1000, 0});
    Label(s, {1000, 0}, "IN");
    Fil(s, {500, 0}, {500, 1000});
    Jonction(s, {500, 0});
    DipoleV(s, "R2", {500, 1000}, 0, "100k");
    Fil(s, {500, 2000}, {500, 3000});
    Alim(s, "GND", {500, 3000});
    TSymbole* inv = Symbole(s, "A1",
                            {{"1", {1000, 0}, gauche, entree, digital, cmos}, {"2", {2000, 0}, droite, sortie, digital, cmos}},
                            0, "4069", "DIL14");
    inv->ChaineHestrun = "inv1";
    Fil(s, {2000, 0}, {3000, 0});
    Label(s, {3000, 0}, "OUT");
    DipoleV(s, "R1", {3000, 0});
    Fil(s, {3000, 1000}, {3000, 2000});
    Alim(s, "GND", {3000, 2000});
    Symbole(s, "VDD", {{"1", {0, 5000}, bas}}, 0, "5", "")->Divers.Special = sAlimCMOS;
    Commande(s, "|.model inv1 d_inverter(rise_delay=1n fall_delay=1n)");
    Commande(s, "|.op");
}

} // namespace reseau
