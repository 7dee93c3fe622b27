// The electrical rules check: one small schematic per rule under both rule
// sets, merging of findings at one point, journal lines and their parse.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <random>

#include "ConstructionReseau.h"
#include "OutilsSchema.h"
#include "foundation/Progression.h"
#include "platform/Erreurs.h"
#include "support/CoutLineaire.h"
#include "schematic/model/ElementsSymbole.h"
#include "schematic/model/IndexConnexion.h"

using namespace reseau;

namespace {

// What one run of the check leaves behind. LancerVRE fills the list and both counts by reference;
// the list may already hold findings before the run, which some tests use.
struct Resultat {
    ListeProprietaire<TListObjet> alertes;
    int32_t aver = 0, erreurs = 0;
    TJournalEnregistreur journal;

    // Matches the end of the message, since some messages carry a prefix such as "0: " that a test
    // need not spell out. Returns the first match, still owned by the list, or null when there is
    // none.
    const TVRE* Trouver(const std::string& fin) const
    {
        for (int i = 0; i < alertes.Count(); ++i) {
            const TVRE* v = alertes.Objet<TVRE>(i);
            if (v->Msg().ends_with(fin)) return v;
        }
        return nullptr;
    }
    // Joins the messages one per line, to be shown when an expectation fails.
    std::string Tout() const
    {
        std::string s;
        for (int i = 0; i < alertes.Count(); ++i) s += alertes.Objet<TVRE>(i)->Msg() + "\n";
        return s;
    }
};

// Runs the check under temporary parameters and a recording journal, both put back on return. The
// order matters: the parameters are installed first, then regler adjusts the global ParamVRE, then
// the check reads it. The simulation set rewrites several switches itself, so a change made to
// those by regler would not last.
void Lancer(TSchema& s, uint8_t action, Resultat& r, const std::function<void(TParamVRE&)>& regler = {})
{
    const ParamVRETemporaire p(action);
    if (regler) regler(ParamVRE);
    const TJournalTemporaire j(r.journal);
    s.LancerVRE(r.alertes, r.aver, r.erreurs);
}

// A grounded, named, wired resistor: passes every rule of both sets.
void Propre(TSchema& s)
{
    // The pins lie at (0, 0) and (1000, 0), each at the end of a wire whose far end is grounded.
    // R1 is symbol 0 and the grounds are symbols 1 and 2; tests below count on these indexes when
    // they add more.
    Dipole(s, "R1", {0, 0});
    Fil(s, {-1000, 0}, {0, 0});
    Fil(s, {1000, 0}, {2000, 0});
    Alim(s, "GND", {2000, 0});
    Alim(s, "GND", {-1000, 0});
}

// One row of the rule table: how to build the fault, where and how gravely it is reported, and
// under which of the two sets.
struct Regle {
    const char* nom;
    std::function<void(TSchema&)> construire;
    std::string message; // the end of Msg()
    uint8_t tipe;
    TPoint pos;
    bool netlist;    // reported by the netlist set
    bool simulation; // reported by the simulation set
    int32_t folio = 0;
};

// The index counts from zero, so index 0 is the pin numbered "1" on the dipoles used here.
TBroche* B(TSymbole* s, int i) { return s->Broche(i); }

} // namespace

TEST(VRE, CleanSchematicPassesBothSets)
{
    // This is the baseline for the table below: rows that start from Propre add one fault to a
    // schematic known to give no finding in either set.
    for (uint8_t action : {uint8_t(VRE_TRA), uint8_t(VRE_CIR)}) {
        TSchema s;
        Propre(s);
        Resultat r;
        Lancer(s, action, r);
        EXPECT_EQ(r.alertes.Count(), 0) << r.Tout();
        EXPECT_EQ(r.erreurs, 0);
    }
}

TEST(VRE, EveryRuleUnderBothSets)
{
    const TPoint O{0, 0};
    // Findings about a whole symbol sit midway between its pins, 100 less in Y: a dipole at (0,
    // 3000) has pins at X 0 and 1000, which gives (500, 2900). Findings about a pin or a wire sit
    // on the pin, the wire's midpoint or the point of contact.
    const std::vector<Regle> regles = {
        {"1 masse", [](TSchema& s) { Dipole(s, "R1", {0, 0}); },
         "Pas de label '0' ( Masse ) ou d'alimentation GND", stop, OrigineFolio, false, true},
        {"2 sans nom", [](TSchema& s) { Propre(s); Dipole(s, "", {0, 3000}); }, "Symbole non nommé", stop, {500, 2900}, true, true},
        {"3 sans empreinte", [](TSchema& s) { Propre(s); s.ListS.Symbole(0)->Champ[3].Text.clear(); },
         "Symbole sans riroreraz", stop, {500, -100}, true, false},
        {"4 nom double", [](TSchema& s) { Propre(s); Dipole(s, "R1", {0, 3000}); },
         ": Nom de symbole double: R1", stop, {500, 2900}, true, true},
        {"5 alimentation nommée comme un symbole", [](TSchema& s) { Propre(s); Alim(s, "R1", {3000, 3000}); },
         "Un symbole et une alimentation ne peuvent avoir le même nom: R1", stop, {500, -100}, true, true},
        {"6 CMOS sans alimentation", [](TSchema& s) {
             Propre(s);
             // Setting one pin to CMOS is enough to make the part count as a CMOS circuit.
             B(Dipole(s, "U1", {0, 3000}), 0)->TypeT = cmos;
         }, "Présence de CI CMOS sans alimentation CMOS: U1", stop, {500, 2900}, false, true},
        {"7 alimentation CMOS 4,5 V", [](TSchema& s) {
             Propre(s);
             B(Dipole(s, "U1", {0, 3000}), 0)->TypeT = cmos;
             // The finding is filed on the supply at (0, 6000), not on the chip, hence the
             // expected (500, 5900). The value is written with a decimal comma.
             Dipole(s, "VDD", {0, 6000}, 0, "4,5 V")->Divers.Special = sAlimCMOS;
         }, "Valeur de l'alimentation CMOS non valide: 4,5 V", stop, {500, 5900}, false, true},
        {"8 broches d'alimentation cachées", [](TSchema& s) {
             Propre(s);
             // Pin 14 is the supply pin, hidden by the switch below. Pin 1 is wired to ground so
             // that it brings no finding of its own. With pins at Y 3000 and 4000 the finding
             // falls on 3500 - 100.
             TSymbole* u = Symbole(s, "U1", {{"1", {0, 3000}, gauche}, {"14", {0, 4000}, gauche, neutre, analogique, tNone, 4}});
             u->Divers.AfficherAlim = false;
             Fil(s, {-1000, 3000}, {0, 3000});
             Alim(s, "GND", {-1000, 3000});
         }, "Aucune broche d'alimentation visible: U1", aver, {0, 3400}, true, true},
        {"9 sonde U non reliée", [](TSchema& s) {
             Propre(s);
             Symbole(s, "P1", {{"1", {0, 3000}, gauche}})->Divers.Special = sSondeU;
         }, "Sonde U: Mauvaise connexion:1 de P1", stop, {0, 3000}, false, true},
        {"10 broche non reliée", [](TSchema& s) { Propre(s); Dipole(s, "R2", {0, 3000}); },
         "Broche non reliée:1 de R2", aver, {0, 3000}, true, true},
        {"11 broches superposées", [](TSchema& s) { Propre(s); Dipole(s, "R2", {1000, 0}); },
         "Broches reliées non correctement:2 de R1", stop, {1000, 0}, true, true},
        {"12 broche au milieu d'un fil", [](TSchema& s) {
             Propre(s);
             // Pin 2 falls on (3000, 4000), inside the wire drawn next from X 2000 to 4000, and
             // not on either end.
             DipoleV(s, "R2", {3000, 3000});
             Fil(s, {2000, 4000}, {4000, 4000});
         }, "Broche non reliée sur une extrémité du fil:2 de R2", stop, {3000, 4000}, true, true},
        {"13 numéro de broche", [](TSchema& s) { Propre(s); B(s.ListS.Symbole(0), 0)->Num = "A"; },
         "Numéro de broche non valide:A de R1", stop, {0, 0}, true, true},
        {"14 fil oblique", [](TSchema& s) { Propre(s); Fil(s, {0, 5000}, {1000, 6000}); }, "Fil oblique", stop, {500, 5500}, true, true},
        {"15 T sans jonction", [](TSchema& s) {
             Propre(s);
             // This wire stops at (-1000, 1000), inside the horizontal one that follows; without a
             // junction there the T is an error.
             Fil(s, {-1000, 0}, {-1000, 1000});
             Fil(s, {-2000, 1000}, {0, 1000});
         }, "Mauvaise connexion en T", stop, {-1000, 1000}, true, true},
        {"16 fils superposés", [](TSchema& s) { Propre(s); Fil(s, {1500, 0}, {3000, 0}); },
         "Fil se chevauchant sans connexion", stop, {2000, 0}, true, true},
        {"17 jonction absente", [](TSchema& s) {
             Propre(s);
             // Three wire ends meet at (1000, 6000) with neither a junction nor a pin, which
             // either one would excuse.
             for (TPoint b : {TPoint{0, 6000}, TPoint{2000, 6000}, TPoint{1000, 7000}}) Fil(s, {1000, 6000}, b);
             Alim(s, "GND", {0, 6000});
         }, "Jonction absente", stop, {1000, 6000}, true, true},
        {"18 trois labels", [](TSchema& s) {
             Propre(s);
             // The labels share one name, so none of them counts as used once. The finding is
             // filed at the wire's midpoint, (1500, 0).
             for (int x : {1000, 1500, 2000}) Label(s, {x, 0}, "A");
         }, "Plus de 2 labels sur le même segment de fil", stop, {1500, 0}, true, true},
        {"19 deux sorties", [](TSchema& s) {
             Propre(s);
             // Both outputs share the wire; the finding takes the position of the second one's
             // pin.
             Symbole(s, "U1", {{"1", {0, 3000}, droite, sortie}});
             Symbole(s, "U2", {{"1", {1000, 3000}, gauche, sortie}});
             Fil(s, {0, 3000}, {1000, 3000});
         }, "2 sorties ne peuvent être reliées", aver, {1000, 3000}, true, true},
        {"20 deux sorties non CO", [](TSchema& s) {
             Propre(s);
             Symbole(s, "U1", {{"1", {0, 3000}, droite, sortie, digital, cmos}});
             Symbole(s, "U2", {{"1", {1000, 3000}, gauche, sortie, digital, cmos}});
             // A valid supply is present so that the missing CMOS supply is not what gets reported
             // for these two parts.
             Dipole(s, "VDD", {0, 6000}, 0, "5")->Divers.Special = sAlimCMOS;
             Fil(s, {0, 3000}, {1000, 3000});
         }, "2 sorties non CO ne peuvent être reliées", stop, {1000, 3000}, false, true},
        {"21 technologie non définie", [](TSchema& s) {
             Propre(s);
             // The pin is digital but its technology is left at the default, which is what the
             // rule looks for; the next row leaves the electrical type undefined instead.
             Symbole(s, "U1", {{"1", {0, 3000}, droite, entree, digital}});
             Fil(s, {0, 3000}, {1000, 3000});
         }, "Présence d'entrée ou de sortie digitale de technologie non définie", stop, {0, 3000}, false, true},
        {"22 type électrique non défini", [](TSchema& s) {
             Propre(s);
             Symbole(s, "U1", {{"1", {0, 3000}, droite, entree, eNone}});
             Fil(s, {0, 3000}, {1000, 3000});
         }, "Présence de broche de type électrique non défini", stop, {0, 3000}, false, true},
        {"23 bus oblique", [](TSchema& s) {
             Propre(s);
             // The first bus runs 1000 by 1000, exactly 45 degrees, and is accepted. The second
             // runs 1000 by 500 and is reported at its midpoint, (500, 8250).
             Fil(s, {0, 5000}, {1000, 6000}, 0, bus);
             Fil(s, {0, 8000}, {1000, 8500}, 0, bus);
         }, "Bus oblique et non à 45°", stop, {500, 8250}, true, true},
        {"24 jonction mal placée", [](TSchema& s) { Propre(s); Jonction(s, {5000, 5000}); }, "Jonction mal placée", stop,
         {5000, 5000}, true, true},
        {"25 label unique", [](TSchema& s) { Propre(s); Label(s, {1500, 0}, "A"); }, "Label unique: A", aver, {1500, 0}, true, false},
        {"26 label mal placé", [](TSchema& s) { Propre(s); Label(s, {5000, 5000}, "A"); Label(s, {1500, 0}, "A"); },
         "Label mal placé : A", stop, {5000, 5000}, true, true},
        {"27 label sur un croisement", [](TSchema& s) {
             Propre(s);
             Fil(s, {3000, 3000}, {5000, 3000});
             Fil(s, {4000, 2000}, {4000, 4000});
             // The two wires cross here without either one ending. The second label repeats the
             // name at a wire end, so the name is not a single use.
             Label(s, {4000, 3000}, "A");
             Label(s, {3000, 3000}, "A");
         }, "Label situé sur un croisement de fils : A", stop, {4000, 3000}, true, true},
        {"28 entrée de bus unique", [](TSchema& s) {
             Propre(s);
             Fil(s, {0, 4000}, {4000, 4000}, 0, bus);
             // One entry named D0 and no partner: the finding lies at its start, (1000, 3000).
             Entree(s, {1000, 3000}, {1000, 4000}, "D0");
         }, "Entrée de bus unique : D0", stop, {1000, 3000}, true, true},
        {"29 entrée ne débutant pas sur une broche", [](TSchema& s) {
             Propre(s);
             Fil(s, {0, 4000}, {4000, 4000}, 0, bus);
             // Two entries share the name, which rules out the single-entry finding. No pin lies
             // at their starts, and this finding is filed at the other end, on the bus.
             Entree(s, {1000, 3000}, {1000, 4000}, "D0");
             Entree(s, {2000, 3000}, {2000, 4000}, "D0");
         }, "Entrée de bus ne débutant pas sur une broche : D0", stop, {1000, 4000}, true, true},
        {"30 entrée ne finissant pas sur un bus", [](TSchema& s) {
             Propre(s);
             // The two pins sit where the entries start, so the previous rule is met; what is left
             // out is a bus at Y 4000.
             Symbole(s, "U1", {{"1", {1000, 3000}, haut}, {"2", {2000, 3000}, haut}});
             Entree(s, {1000, 3000}, {1000, 4000}, "D0");
             Entree(s, {2000, 3000}, {2000, 4000}, "D0");
         }, "Entrée de bus ne finissant pas sur un bus : D0", stop, {1000, 4000}, true, true},
    };
    for (const Regle& regle : regles)
        for (uint8_t action : {uint8_t(VRE_TRA), uint8_t(VRE_CIR)}) {
            // The schematic is built anew for each set, so one run cannot influence the next.
            TSchema s;
            regle.construire(s);
            Resultat r;
            Lancer(s, action, r);
            // A rule outside the set must stay silent, so absence is tested as strictly as
            // presence.
            const bool attendu = action == VRE_TRA ? regle.netlist : regle.simulation;
            const TVRE* v = r.Trouver(regle.message);
            const std::string contexte = std::string(regle.nom) + (action == VRE_TRA ? " (netlist)" : " (simulation)") + "\n" + r.Tout();
            ASSERT_EQ(v != nullptr, attendu) << contexte;
            // Reached with null when the rule is rightly absent; there is then no finding to
            // compare.
            if (!v) continue;
            EXPECT_EQ(v->Tipe, regle.tipe) << contexte;
            EXPECT_EQ(v->Pos, regle.pos) << contexte;
            EXPECT_EQ(v->Folio, regle.folio) << contexte;
        }
}

TEST(VRE, GatesOfOneDesignator)
{
    for (bool memePorte : {true, false}) {
        TSchema s;
        Propre(s);
        for (int k = 0; k < 2; ++k) {
            TSymbole* u = Dipole(s, "IC1", {0, 3000 + 3000 * k});
            Fil(s, {-1000, 3000 + 3000 * k}, {0, 3000 + 3000 * k});
            Fil(s, {1000, 3000 + 3000 * k}, {2000, 3000 + 3000 * k});
            Alim(s, "GND", {-1000, 3000 + 3000 * k});
            Alim(s, "GND", {2000, 3000 + 3000 * k});
            u->LPo.Add(new TPorte);
            u->LPo.Add(new TPorte);
            // With memePorte both parts use gate 0 of IC1 and clash; otherwise they use gates 0
            // and 1, and sharing the name is allowed.
            u->Divers.PorteActive = memePorte ? 0 : static_cast<uint8_t>(k);
        }
        Resultat r;
        Lancer(s, VRE_TRA, r);
        if (memePorte) {
            ASSERT_EQ(r.alertes.Count(), 1) << r.Tout();
            // Symbols 0 to 2 come from Propre, 3 is the first IC1 and 4 and 5 its grounds, so 6 is
            // the second IC1, the one that repeats the gate.
            EXPECT_EQ(r.alertes.Objet<TVRE>(0)->Msg(), "0: Porte déja utilisée : IC1 " + s.ListS.Symbole(6)->TextePorte(0));
        } else {
            EXPECT_EQ(r.alertes.Count(), 0) << r.Tout();
        }
    }
    TSchema s;
    // An active gate this high must be refused with a range error instead of being used.
    Dipole(s, "U9", {0, 0})->Divers.PorteActive = 21;
    Resultat r;
    EXPECT_THROW(Lancer(s, VRE_TRA, r), platform::ERangeError);
}

TEST(VRE, CmosSupplyOfFiveVoltsPasses)
{
    TSchema s;
    Propre(s);
    B(Dipole(s, "U1", {0, 3000}), 0)->TypeT = cmos;
    Dipole(s, "VDD", {0, 6000}, 0, "5 V")->Divers.Special = sAlimCMOS;
    Resultat r;
    Lancer(s, VRE_CIR, r);
    // U1 and VDD have unwired pins and still give findings, so the two CMOS messages are looked
    // for by name instead of expecting an empty list.
    EXPECT_EQ(r.Trouver("4,5 V"), nullptr);
    EXPECT_EQ(r.Trouver("Présence de CI CMOS sans alimentation CMOS: U1"), nullptr);
}

TEST(VRE, SwitchesOfUnconnectedPins)
{
    TSchema s;
    Propre(s);
    Symbole(s, "U1", {{"1", {0, 3000}, gauche, entree}, {"2", {1000, 3000}, droite, sortie}});
    {
        Resultat r;
        // Silences the output pin 2 while the input pin 1 must still be reported; the wider switch
        // further down silences both.
        Lancer(s, VRE_TRA, r, [](TParamVRE& p) { p.IgnorerSortieNonRelie = true; });
        EXPECT_NE(r.Trouver("Broche non reliée:1 de U1"), nullptr);
        EXPECT_EQ(r.Trouver("Broche non reliée:2 de U1"), nullptr);
    }
    Resultat r;
    Lancer(s, VRE_TRA, r, [](TParamVRE& p) { p.IgnorerBrocheNonRelie = true; });
    EXPECT_EQ(r.alertes.Count(), 0) << r.Tout();
}

TEST(VRE, SimulationSetRewritesItsSwitchesAndGroundByLabelZero)
{
    TSchema s;
    Dipole(s, "R1", {0, 0});
    Fil(s, {-1000, 0}, {0, 0});
    Fil(s, {1000, 0}, {2000, 0});
    // No GND symbol is placed: the label "0" alone must satisfy the rule that demands a ground.
    Label(s, {2000, 0}, "0");
    Label(s, {-1000, 0}, "0");
    Resultat r;
    Lancer(s, VRE_CIR, r);
    EXPECT_EQ(r.alertes.Count(), 0) << r.Tout();
    EXPECT_TRUE(ParamVRE.Action == VRE_TRA) << "the test's parameters are put back";
    {
        // The check is called directly here because Lancer would put ParamVRE back before its
        // switches could be read.
        const ParamVRETemporaire p(VRE_CIR);
        ListeProprietaire<TListObjet> a;
        int32_t w, e;
        s.LancerVRE(a, w, e);
        EXPECT_TRUE(ParamVRE.IgnorerLabelUnique);
        EXPECT_TRUE(ParamVRE.IgnorerSymSansEmp);
        EXPECT_TRUE(ParamVRE.MasseObligatoire);
        // The same parameters are used again with the other action, which shows that the netlist
        // run clears switches the simulation run had set.
        ParamVRE.Action = VRE_TRA;
        s.LancerVRE(a, w, e);
        EXPECT_FALSE(ParamVRE.MasseObligatoire);
        EXPECT_FALSE(ParamVRE.IgnorerLabelUnique);
    }
}

TEST(VRE, FindingsAtOnePointMerge)
{
    // A label used once and lying on no wire: the warning first counted is
    // taken back by the error found at the same point.
    TSchema s;
    Propre(s);
    Label(s, {5000, 5000}, "SEUL");
    Resultat r;
    Lancer(s, VRE_TRA, r);
    ASSERT_EQ(r.alertes.Count(), 1) << r.Tout();
    const TVRE& v = *r.alertes.Objet<TVRE>(0);
    EXPECT_EQ(v.Tipe, stop);
    EXPECT_EQ(v.Msg(), "Label mal placé : SEUL");
    // Errors and warnings are numbered separately from 1, so the merged finding is error 1 and the
    // warning count goes back to 0.
    EXPECT_EQ(v.Num, 1);
    EXPECT_EQ(r.aver, 0);
    EXPECT_EQ(r.erreurs, 1);
    int lignes = 0;
    // The marker "n°:" occurs in finding lines; the comparison adds 1 for each line that holds it.
    for (const auto& l : r.journal.Lignes) lignes += l.Texte.find("n°:") != std::string::npos;
    EXPECT_EQ(lignes, 1) << "one journal line for the merged finding";
}

TEST(VRE, JournalLinesAndSummary)
{
    TSchema s;
    s.FileName = "/tmp/essai.dr5";
    Propre(s);
    // This part is fully wired and lacks just its name, giving the one error; R3 below has a name
    // but its pin 2 is left open, giving the one warning.
    Dipole(s, "", {0, 3000});
    Fil(s, {-1000, 3000}, {0, 3000});
    Fil(s, {1000, 3000}, {2000, 3000});
    Alim(s, "GND", {-1000, 3000});
    Dipole(s, "R3", {0, 6000});
    Fil(s, {-1000, 6000}, {0, 6000});
    Alim(s, "GND", {-1000, 6000});
    Resultat r;
    // A finding of another sheet left from before keeps its place in the list.
    r.alertes.Add(new TVRE(3, "ancienne", stop, {0, 0}));
    Lancer(s, VRE_TRA, r);
    EXPECT_EQ(r.alertes.Count(), 3);
    EXPECT_EQ(r.aver, 1);
    EXPECT_EQ(r.erreurs, 1);
    // The leading number is the finding's place in the list counted from 1, so the new ones start
    // at 2 after the old finding. The number after "n°:" counts within errors or within warnings,
    // so both read 1.
    std::vector<TJournalEnregistreur::TLigne> attendues = {
        {"2: F0: Erreur fatale n°:1 : Symbole non nommé", CouleurJournalRouge, 0},
        {"3: F0: Avertissement n°:1 : Broche non reliée:2 de R3", CouleurJournalRouge, 0},
        {"-->1 avertissement(s)", CouleurJournalVert, fsBold},
        {"-->1 Erreur(s)", CouleurJournalRouge, fsBold},
    };
    for (const auto& l : attendues)
        EXPECT_NE(std::find(r.journal.Lignes.begin(), r.journal.Lignes.end(), l), r.journal.Lignes.end()) << l.Texte;
    EXPECT_EQ(r.journal.Affichages, 1);
    const auto cherche = [&](const std::string& t) {
        return std::find_if(r.journal.Lignes.begin(), r.journal.Lignes.end(), [&](const auto& l) { return l.Texte == t; })
               != r.journal.Lignes.end();
    };
    EXPECT_TRUE(cherche("Rq: VRE pour création d'une netlist."));
    EXPECT_TRUE(cherche(">> Fichier: /tmp/essai.dr5"));

    int32_t index = -1;
    EXPECT_TRUE(AnalyserStringVRE("3: F0: Avertissement n°:1 : Broche non reliée:2 de R3", index));
    // The place printed in a journal line turns back into a list index by subtracting 1, here 3 to
    // 2 and below 12 to 11.
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(AnalyserStringVRE("12: F4: Erreur fatale n°:7 : Fil oblique", index));
    EXPECT_EQ(index, 11);
    // Lines that are not findings, or do not begin with a number, return false and must leave
    // index as it was.
    index = -1;
    EXPECT_FALSE(AnalyserStringVRE("12: Réseau n° 4", index));
    EXPECT_FALSE(AnalyserStringVRE("x: F0: Erreur fatale n°:1 : Fil oblique", index));
    EXPECT_EQ(index, -1);
}

TEST(VRE, MessageSplitsAtTheFirstBar)
{
    TVRE v(2, "Broches reliées|non correctement|x", stop, {1, 2});
    EXPECT_EQ(v.Text1, "Broches reliées");
    // Later bars stay in the second part as ordinary characters, and Msg joins the parts with a
    // space. Without a bar the second part is empty and no space is added.
    EXPECT_EQ(v.Text2, "non correctement|x");
    EXPECT_EQ(v.Msg(), "Broches reliées non correctement|x");
    TVRE w(0, "Fil oblique", aver, {});
    EXPECT_EQ(w.Text2, "");
    EXPECT_EQ(w.Msg(), "Fil oblique");
}

TEST(VRE, OnlyTheChosenSheetsAreChecked)
{
    TSchema s;
    Feuilles(s, 3);
    for (int32_t f = 0; f < 3; ++f) {
        // Each sheet gets one fault, a wired part without a name, so the sheets of the findings
        // tell exactly which ones were checked.
        Dipole(s, "", {0, 0}, f);
        Fil(s, {-1000, 0}, {0, 0}, f);
        Fil(s, {1000, 0}, {2000, 0}, f);
    }
    s.ParamT.FUnique = false;
    s.ParamT.SetF = TSetFolio{0, 2};
    Resultat r;
    Lancer(s, VRE_TRA, r);
    std::vector<int32_t> folios;
    for (int i = 0; i < r.alertes.Count(); ++i) folios.push_back(r.alertes.Objet<TVRE>(i)->Folio);
    EXPECT_EQ(folios, (std::vector<int32_t>{0, 2}));
    // With FUnique set, the active sheet is checked and the set chosen above no longer counts.
    s.ParamT.FUnique = true;
    s.ParamT.FActif = 1;
    Resultat r1;
    Lancer(s, VRE_TRA, r1);
    ASSERT_EQ(r1.alertes.Count(), 1);
    EXPECT_EQ(r1.alertes.Objet<TVRE>(0)->Folio, 1);
}

// A check of many objects moves its wait window's bar as it goes; Esc stops
// it with no finding kept and the check not passed.
TEST(VRE, UneVerificationArreteeNeGardeRien)
{
    TSchema s;
    Propre(s);
    // Each wire spans 7 in X and they start 10 apart, so neighbours do not touch and each has its
    // own midpoint; nothing merges and the count stays at one finding a wire.
    for (int i = 0; i < 6000; ++i) Fil(s, {i * 10, 5000}, {i * 10 + 7, 5500});
    TProgressionEnregistreur attente;
    // Installs a pointer to a local object as the global progress display, so it has to be cleared
    // before this test returns.
    DefinirProgression(&attente);
    Resultat complet;
    Lancer(s, VRE_TRA, complet);
    EXPECT_EQ(complet.alertes.Count(), 6000) << "one oblique wire finding each";
    EXPECT_EQ(attente.Caption, "Vérification des Règles Electriques");
    EXPECT_GT(attente.Position, 1);
    EXPECT_FALSE(attente.Visible);

    // A fresh recorder at the same address: the installed pointer remains valid and no state of
    // the first run is carried over.
    attente = TProgressionEnregistreur();
    attente.ArreterApres = 3;
    Resultat arrete;
    Lancer(s, VRE_TRA, arrete);
    EXPECT_EQ(arrete.alertes.Count(), 0);
    // An interrupted check reports -1, which a caller can tell from the 0 of a check without
    // errors.
    EXPECT_EQ(arrete.erreurs, -1);
    EXPECT_EQ(arrete.aver, 0);
    ASSERT_FALSE(arrete.journal.Lignes.empty());
    EXPECT_EQ(arrete.journal.Lignes.back().Texte, "Vérification interrompue");
    EXPECT_FALSE(attente.Visible);
    DefinirProgression(nullptr);
    // The stop request is a global flag; left set, it would reach the calculations of later tests.
    ArretCalcul = false;
}

// Findings by the thousand, two more at each point: the warning and the
// error of a label fold into the error of the oblique wire under it, however
// many points the check has already filed; a finding of another sheet left
// from before keeps its place and number.
TEST(VRE, ManyFindingsFoldAtTheirPoints)
{
    TSchema s;
    Propre(s);
    constexpr int N = 5000;
    for (int i = 0; i < N; ++i) {
        // The midpoint of (20i, 5000) and (20i + 10, 5100) is (20i + 5, 5050), exactly where the
        // label goes.
        Fil(s, {i * 20, 5000}, {i * 20 + 10, 5100});
        // Its midpoint: a label used once and on no wire there.
        Label(s, {i * 20 + 5, 5050}, "L" + std::to_string(i));
    }
    Resultat r;
    // Placed on the same coordinates as the first new finding but on sheet 3: findings merge when
    // sheet and point both agree, so this one must not absorb it.
    r.alertes.Add(new TVRE(3, "ancienne", stop, {5, 5050}));
    Lancer(s, VRE_TRA, r);
    ASSERT_EQ(r.alertes.Count(), N + 1);
    EXPECT_EQ(r.erreurs, N);
    EXPECT_EQ(r.aver, 0);
    EXPECT_EQ(r.alertes.Objet<TVRE>(0)->Msg(), "ancienne");
    // Index 0 is the old finding, so a new finding's index equals its number, while its wire was
    // drawn as number i - 1. The oblique wire's message survives because a second error at a point
    // does not replace the first.
    for (int i = 1; i <= N; ++i) {
        const TVRE& v = *r.alertes.Objet<TVRE>(i);
        ASSERT_EQ(v.Msg(), "Fil oblique") << i;
        ASSERT_EQ(v.Num, i);
        ASSERT_EQ(v.Pos, (TPoint{(i - 1) * 20 + 5, 5050}));
    }
    std::vector<std::string> lignes;
    for (const auto& l : r.journal.Lignes)
        if (l.Texte.find("n°:") != std::string::npos) lignes.push_back(l.Texte);
    ASSERT_EQ(lignes.size(), size_t(N));
    EXPECT_EQ(lignes.front(), "2: F0: Erreur fatale n°:1 : Fil oblique");
    // The last place is 5001 because the old finding counts in the list; the error number, 5000,
    // leaves it out.
    EXPECT_EQ(lignes.back(), "5001: F0: Erreur fatale n°:5000 : Fil oblique");
}

// The check's work grows with its findings as an index makes it grow, one
// finding a wire.
TEST(VRE, CoutLineaireEnConstats)
{
    const auto schema = [](int n) {
        auto s = std::make_unique<TSchema>();
        // Wires lie 1000 to a row, 20 apart, with rows 200 apart; each spans 10 by 100, so none
        // touch. Wire 1234 goes from (4680, 200) to (4690, 300).
        for (int i = 0; i < n; ++i) Fil(*s, {(i % 1000) * 20, (i / 1000) * 200}, {(i % 1000) * 20 + 10, (i / 1000) * 200 + 100});
        return s;
    };
    // Both schematics are built beforehand, so the timed calls hold the check and not the
    // construction.
    const auto petit = schema(10000), grand = schema(100000);
    const auto verifier = [](TSchema& s, int n) {
        Resultat r;
        Lancer(s, VRE_TRA, r);
        EXPECT_EQ(r.alertes.Count(), n);
    };
    // Ten times the wires should take about ten times as long, while work growing with the square
    // would take about a hundred times. The bound of 40 leaves room for timing noise and still
    // separates the two.
    EXPECT_LT(essai::RapportDurees([&] { verifier(*petit, 10000); }, [&] { verifier(*grand, 100000); }), 40.0);
}

// ---------------------------------------------------------------- reference

namespace {

// The check's findings worked out the plain way, for the objects the random
// schematic below holds (two-pin parts, grounds, wires, buses, junctions,
// labels), with the lists' own scans and nets grown by repeated passes over
// every record: one line per finding, in order.
std::vector<std::string> ConstatsDeReference(const TSchema& s)
{
    std::vector<std::string> lignes;
    // Maps sheet, X and Y to an index into the three parallel vectors below. It keeps the order in
    // which points were first met, which is the order of the final lines.
    std::vector<std::pair<std::array<int32_t, 3>, size_t>> places;
    std::vector<uint8_t> tipes;
    std::vector<std::string> messages;
    std::vector<int32_t> nums;
    int32_t nbAver = 0, nbErreurs = 0;
    // Files a finding under the merge rule: the first one at a point keeps its place, and a later
    // one is dropped unless it is an error meeting a warning. In that case the warning is
    // uncounted and the entry takes the error's message and next number, so A1 followed by an
    // error becomes E1 in the same place.
    auto ajouter = [&](int32_t folio, TPoint p, uint8_t tipe, const std::string& m) {
        for (const auto& [cle, k] : places)
            if (cle == std::array<int32_t, 3>{folio, p.X, p.Y}) {
                if (tipes[k] == aver && tipe == stop) {
                    --nbAver;
                    tipes[k] = stop;
                    messages[k] = m;
                    nums[k] = ++nbErreurs;
                }
                return;
            }
        places.push_back({{folio, p.X, p.Y}, tipes.size()});
        tipes.push_back(tipe);
        messages.push_back(m);
        nums.push_back(tipe == stop ? ++nbErreurs : ++nbAver);
    };
    TListFBu fils; // the wires of some length, owning nothing
    for (int i = 0; i < s.ListF.Count(); ++i)
        if (!MemePoint(s.ListF.Fil(i)->A1, s.ListF.Fil(i)->A2)) fils.Add(s.ListF.Fil(i));
    int32_t index;
    for (int i = 0; i < s.ListS.Count(); ++i) {
        const TSymbole& y = *s.ListS.Symbole(i);
        for (int j = 0; j < y.LBr.Count(); ++j) {
            const TBroche& b = *y.Broche(j);
            if (!y.BrocheVisible(b)) continue;
            const std::string t = ":" + b.Num + " de " + y.Champ[1].Text;
            // The order of these three tests matters because they share one point. A pin inside a
            // wire first gets the warning for being unwired, then the error below takes it over;
            // swapped, the same message would remain but other numbers could change.
            if (y.Divers.Special == sNone && !fils.BrocheToFil(b, y.Folio)) ajouter(y.Folio, b.Pos, aver, "Broche non reliée" + t);
            if (s.ListS.NombreDeBrocheAuPoint(b.Pos, y.Folio) > 1) ajouter(y.Folio, b.Pos, stop, "Broches reliées non correctement" + t);
            TPositionSD code;
            // A pin on a wire's end is a proper connection, so the code must say that it lies
            // strictly inside.
            if (fils.PointSurFilHV(b.Pos, y.Folio, code) && code == pEntre)
                ajouter(y.Folio, b.Pos, stop, "Broche non reliée sur une extrémité du fil" + t);
        }
    }
    for (int i = 0; i < fils.Count(); ++i) {
        const TFilBus& f = *fils.Fil(i);
        // Buses are left out here and judged after the nets, since the order of the rules fixes
        // the order and numbers of the findings.
        if (f.Tipe != fil) continue;
        TPoint p;
        if (!f.HoriVerti()) ajouter(f.Folio, f.PointMilieu(), stop, "Fil oblique");
        if (fils.FilEnTSansJonction(f, s.ListJ, p)) ajouter(f.Folio, p, stop, "Mauvaise connexion en T");
        if (fils.FilEnI(f, p)) ajouter(f.Folio, p, stop, "Fil se chevauchant sans connexion");
        // Both ends are tested for each wire, so a bare meeting point is found once per wire
        // there; the merge rule keeps one finding.
        for (TPoint bout : {f.A1, f.A2})
            if (fils.NombreDeFil_Bout(bout, f.Folio) > 2 && !s.ListJ.PointSurJonction(bout, index, f.Folio)
                && s.ListS.NombreDeBrocheAuPoint(bout, f.Folio) == 0)
                ajouter(f.Folio, bout, stop, "Jonction absente");
        TLabele *l1, *l2;
        int32_t n;
        f.AvecLabel(l1, l2, s.ListLa, n);
        if (n > 2) ajouter(f.Folio, f.PointMilieu(), stop, "Plus de 2 labels sur le même segment de fil");
    }
    // Nets: every wire (those of no length too), then a point for each ground.
    struct Enregistrement {
        TFilBus f;
        std::string n1, n2;
    };
    std::vector<Enregistrement> e;
    for (int i = 0; i < s.ListF.Count(); ++i) {
        const TFilBus& f = *s.ListF.Fil(i);
        TLabele *l1, *l2;
        int32_t n;
        f.AvecLabel(l1, l2, s.ListLa, n);
        // With one label both names are equal, with several they are the first two, and with none
        // they are empty. The label pointers are read when n is not zero.
        e.push_back({TFilBus(f.A1, f.A2, f.Tipe, f.Folio), n ? l1->Text : "", n ? (l2 ? l2->Text : l1->Text) : ""});
    }
    // A ground becomes a wire of no length at its pin, bearing the symbol's name, so grounds of
    // equal name join like labelled wires.
    for (int i = 0; i < s.ListS.Count(); ++i)
        if (const TSymbole& y = *s.ListS.Symbole(i); y.IsAlim())
            e.push_back({TFilBus(y.Broche(0)->Pos, y.Broche(0)->Pos, fil, y.Folio), y.Champ[1].Text, y.Champ[1].Text});
    const TIndexJonctions jonctions(s.ListJ);
    // Holds -1 until a record is claimed, then the index of the first record of its net.
    std::vector<int> reseau(e.size(), -1);
    for (size_t g = 0; g < e.size(); ++g) {
        if (reseau[g] >= 0) continue;
        reseau[g] = static_cast<int>(g);
        // Passes repeat until one adds nothing, because a record may be claimed after its turn as
        // a. If 0 touches 2, 2 touches 1 and 1 touches 3, the first pass claims 2 and 1, the
        // second claims 3, and the third ends the loop.
        for (bool ajoute = true; ajoute;) {
            ajoute = false;
            for (size_t a = 0; a < e.size(); ++a)
                for (size_t b = 0; b < e.size(); ++b) {
                    if (reseau[a] != int(g) || reseau[b] >= 0) continue;
                    // Unnamed records must not match each other through their empty names. Sheets
                    // are not compared, so equal names join wires of different sheets.
                    const bool noms = !e[a].n1.empty() && !e[b].n1.empty()
                                      && (e[a].n1 == e[b].n1 || e[a].n1 == e[b].n2 || e[a].n2 == e[b].n1 || e[a].n2 == e[b].n2);
                    if (noms || FilsBienRelies(e[a].f, e[b].f, jonctions)) {
                        reseau[b] = int(g);
                        ajoute = true;
                    }
                }
        }
        int sorties = 0;
        const TBroche* derniere = nullptr;
        for (int i = 0; i < s.ListS.Count(); ++i) {
            const TSymbole& y = *s.ListS.Symbole(i);
            if (y.IsAlim()) continue;
            for (int j = 0; j < y.LBr.Count(); ++j) {
                const TBroche& b = *y.Broche(j);
                // A flag instead of a count, so a pin touched by several wires of the net is still
                // one output.
                bool touche = false;
                for (size_t a = 0; a < e.size(); ++a)
                    touche = touche || (reseau[a] == int(g) && e[a].f.Folio == y.Folio && (MemePoint(e[a].f.A1, b.Pos) || MemePoint(e[a].f.A2, b.Pos)));
                if (touche && y.BrocheVisible(b) && b.IsSortie()) {
                    ++sorties;
                    derniere = &b;
                }
            }
        }
        // With more than one output, derniere is set. The finding takes the sheet of the net's
        // first record and the point of the last output met.
        if (sorties > 1) ajouter(e[g].f.Folio, derniere->Pos, aver, "2 sorties ne peuvent être reliées");
    }
    for (int i = 0; i < fils.Count(); ++i)
        if (const TFilBus& f = *fils.Fil(i); f.Tipe == bus && !f.HoriVerti45())
            ajouter(f.Folio, f.PointMilieu(), stop, "Bus oblique et non à 45°");
    for (int i = 0; i < s.ListJ.Count(); ++i)
        if (const TJonction& j = *s.ListJ.Jonction(i); !fils.JonctionSurFil(j)) ajouter(j.Folio, j.GetPosition(), stop, "Jonction mal placée");
    for (int i = 0; i < s.ListLa.Count(); ++i) {
        const TLabele& l = *s.ListLa.Label(i);
        int memes = 0;
        // The label counts itself and the scan spans both sheets, so a total under 2 means the
        // name is used once in the whole schematic.
        for (int k = 0; k < s.ListLa.Count(); ++k) memes += s.ListLa.Label(k)->Text == l.Text;
        if (memes < 2) ajouter(l.Folio, l.GetPosition(), aver, "Label unique: " + l.Text);
        // Tested after the single-use warning at the same point, so a lone label on no wire ends
        // up as an error.
        if (!fils.LabelSurFil(l)) ajouter(l.Folio, l.GetPosition(), stop, "Label mal placé : " + l.Text);
        if (fils.CroisementFilAuPoint(l.GetPosition(), s.ListJ, l.Folio))
            ajouter(l.Folio, l.GetPosition(), stop, "Label situé sur un croisement de fils : " + l.Text);
    }
    // One line reads like "F0 500,5500 E1 Fil oblique": sheet, point, error or warning with its
    // number, then message. The test below formats the check's findings the same way.
    for (const auto& [cle, k] : places)
        lignes.push_back("F" + std::to_string(cle[0]) + " " + std::to_string(cle[1]) + "," + std::to_string(cle[2]) + " "
                         + (tipes[k] == stop ? "E" : "A") + std::to_string(nums[k]) + " " + messages[k]);
    return lignes;
}

} // namespace

// Crowded random sheets (wires of every slope meeting at their ends, in T,
// in line and across, junctions on and off them, labels, parts with outputs,
// grounds): the check finds what the plain reference finds, in the same
// order, with the same numbers.
TEST(VRE, FindingsOfRandomSchematicsAsTheReferenceFinds)
{
    std::string toutes;
    for (unsigned graine = 1; graine <= 10; ++graine) {
        std::mt19937 alea(graine);
        // Gives multiples of 500, from 0 to 5500 for n = 12; the coarse lattice makes wires meet
        // often.
        auto coord = [&](int n) { return static_cast<int32_t>(alea() % n) * 500; };
        // The subtraction is done in an unsigned type and may wrap; the cast brings it back to -4
        // to 4, so a step runs from -2000 to 2000 and may be zero.
        auto pas = [&]() { return static_cast<int32_t>(alea() % 9 - 4) * 500; };
        TSchema s;
        Feuilles(s, 2);
        for (int i = 0; i < 160; ++i) {
            const TPoint a{coord(12), coord(12)};
            TPoint b = a;
            switch (alea() % 7) {
            case 0: case 1: b.X += pas(); break;
            case 2: case 3: b.Y += pas(); break;
            case 4: b = {a.X + pas(), a.Y + pas()}; break;            // few points of the lattice, or 45 degrees
            case 5: b = {a.X + 3 * pas(), a.Y + 2 * pas()}; break;    // oblique through a point or two
            default: break;                                            // no length
            }
            // About one in ten is a bus, spread over the two sheets.
            Fil(s, a, b, static_cast<int32_t>(alea() % 2), alea() % 10 ? fil : bus);
        }
        // Wires ending on others, inside them.
        for (int i = 0; i < 30; ++i) {
            const TFilBus& f = *s.ListF.Fil(static_cast<int>(alea() % s.ListF.Count()));
            // Dividing the sum by 1000 before multiplying by 500 gives the midpoint cut to the
            // lattice: 500 + 2000 becomes 1000, not 1250. On an oblique wire the point may
            // therefore miss the wire.
            const TPoint m{(f.A1.X + f.A2.X) / 1000 * 500, (f.A1.Y + f.A2.Y) / 1000 * 500};
            Fil(s, m, {m.X + pas(), m.Y + (alea() % 2 ? pas() : 0)}, f.Folio);
        }
        for (int i = 0; i < 40; ++i) {
            const TFilBus& f = *s.ListF.Fil(static_cast<int>(alea() % s.ListF.Count()));
            const TPoint p = alea() % 2 ? f.A1 : TPoint{(f.A1.X + f.A2.X) / 1000 * 500, (f.A1.Y + f.A2.Y) / 1000 * 500};
            // Three in four go to an end or near the middle of a wire, the rest anywhere, so both
            // well placed and stray junctions occur.
            Jonction(s, alea() % 4 ? p : TPoint{coord(12), coord(12)}, f.Folio);
        }
        for (int i = 0; i < 40; ++i) {
            const TFilBus& f = *s.ListF.Fil(static_cast<int>(alea() % s.ListF.Count()));
            const TPoint p = alea() % 3 ? f.PointMilieu() : TPoint{coord(12), coord(12)};
            // Forty labels share twelve names, so names repeat and join nets, also from one sheet
            // to the other.
            Label(s, p, "L" + std::to_string(alea() % 12), f.Folio);
        }
        for (int i = 0; i < 30; ++i) {
            const uint8_t sens = alea() % 3 ? sortie : neutre;
            const TPoint p{coord(11), coord(12)};
            // Each part has its own name, a value and a last field filled in, which keeps away the
            // rules on missing or repeated names and missing fields that the reference does not
            // work out.
            Symbole(s, "R" + std::to_string(i), {{"1", p, gauche, sens}, {"2", {p.X + 1000, p.Y}, droite}},
                    static_cast<int32_t>(alea() % 2), "10k", "R0805");
        }
        for (int i = 0; i < 6; ++i) Alim(s, "GND", {coord(12), coord(12)}, static_cast<int32_t>(alea() % 2));

        const std::vector<std::string> attendu = ConstatsDeReference(s);
        Resultat r;
        Lancer(s, VRE_TRA, r);
        std::vector<std::string> obtenu;
        for (int i = 0; i < r.alertes.Count(); ++i) {
            const TVRE& v = *r.alertes.Objet<TVRE>(i);
            obtenu.push_back("F" + std::to_string(v.Folio) + " " + std::to_string(v.Pos.X) + "," + std::to_string(v.Pos.Y)
                             + " " + (v.Tipe == stop ? "E" : "A") + std::to_string(v.Num) + " " + v.Msg());
        }
        // Comparing the whole vectors also checks order and numbering; the seed in the message
        // tells which schematic to rebuild.
        EXPECT_EQ(obtenu, attendu) << "graine " << graine;
        for (const std::string& l : attendu) toutes += l + "\n";
    }
    // Every rule on wires and nets was met somewhere.
    for (const char* regle : {"Fil oblique", "Mauvaise connexion en T", "Fil se chevauchant", "Jonction absente",
                              "Plus de 2 labels", "2 sorties", "Jonction mal placée", "Label situé sur un croisement",
                              "Broche non reliée sur", "Broches reliées", "Bus oblique", "Label mal placé"})
        EXPECT_NE(toutes.find(regle), std::string::npos) << regle;
}
