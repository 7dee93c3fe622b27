// The simulation netlist.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <filesystem>
#include <span>

#include "ReferencesReseau.h"
#include "SchemaExemple.h"
#include "platform/Conversions.h"
#include "schematic/model/NetlistCIR.h"

using namespace reseau;

namespace {

// Runs the netlist writer once, in the constructor, and keeps what it produced: the returned
// problem count, the file's lines and the journal. A test fills a TSchema first, builds a Cir from
// it, then queries the result; later changes to the schema need a new Cir.
struct Cir {
    explicit Cir(TSchema& s, bool hestrun = false, TOptionCIR options = {})
    {
        // Lives only for the constructor, so the journal records this one run; its lines stay
        // readable afterwards because the recorder is a member.
        const TJournalTemporaire j(journal);
        chemin = dossier / "essai.cir";
        problemes = s.CreerCIR(chemin, hestrun, options);
        // A schematic without wires gives no file. The lines then stay empty, and Contient, Index
        // and Commencant all report "not found" instead of the load being tried.
        if (std::filesystem::exists(chemin)) lignes.LoadFromFile(chemin);
    }
    // Compares whole lines, so a test pins the exact spacing, node order and number format of the
    // line, not a fragment of it.
    bool Contient(const std::string& l) const
    {
        return std::find(lignes.Lignes().begin(), lignes.Lignes().end(), l) != lignes.Lignes().end();
    }
    // Gives the zero-based position of the first equal line, or -1. Tests use it to compare the
    // order of sections, and -1 to show that a section is absent.
    int Index(const std::string& l) const
    {
        auto it = std::find(lignes.Lignes().begin(), lignes.Lignes().end(), l);
        return it == lignes.Lignes().end() ? -1 : static_cast<int>(it - lignes.Lignes().begin());
    }
    // The line that starts with the text; empty when none.
    std::string Commencant(const std::string& debut) const
    {
        for (const std::string& l : lignes.Lignes())
            if (l.starts_with(debut)) return l;
        return {};
    }
    // Looks for the exact text whatever the line's colour; colours are tested apart, on the
    // recorded lines.
    bool Journal(const std::string& texte) const
    {
        return std::any_of(journal.Lignes.begin(), journal.Lignes.end(), [&](const auto& l) { return l.Texte == texte; });
    }
    DossierTemporaire dossier;
    TJournalEnregistreur journal;
    std::string chemin;
    // Starts at -1, a count that cannot be mistaken for the 0 expected of a run without problems.
    int32_t problemes = -1;
    platform::TStringList lignes;
};

} // namespace

TEST(NetlistCIR, DividerMatchesItsReference)
{
    TSchema s;
    SchemaDiviseur(s);
    Cir c(s);
    EXPECT_EQ(c.problemes, 0);
    VerifierReference(c.chemin, "reseaux_diviseur.cir", c.dossier / "");
}

TEST(NetlistCIR, MixedSchematicMatchesItsReference)
{
    TSchema s;
    SchemaMixte(s);
    Cir c(s);
    EXPECT_EQ(c.problemes, 0);
    VerifierReference(c.chemin, "reseaux_mixte.cir", c.dossier / "");
}

TEST(NetlistCIR, ResistorBetweenALabelAndGround)
{
    TSchema s;
    Feuilles(s, 1);
    // The resistor is anchored at its first pin and its second lies 1000 to the right. This wire
    // therefore feeds pin 1 and the one from x=1000 leaves pin 2, which gives "R1 OUT 0": the
    // label names one node, the ground symbol makes the other 0.
    Fil(s, {-1000, 0}, {0, 0});
    Label(s, {-1000, 0}, "OUT");
    Dipole(s, "R1", {0, 0});
    Fil(s, {1000, 0}, {2000, 0});
    Alim(s, "Gnd", {2000, 0});
    Cir c(s);
    EXPECT_TRUE(c.Contient("R1 OUT 0 10k"));
    EXPECT_EQ(c.lignes[0], "* DRAVENEL");
    EXPECT_EQ(c.lignes[2], "* Destination: Simulateur compatible Spice");
    EXPECT_EQ(c.lignes[c.lignes.Count() - 1], ".end");

    TOptionCIR valeur;
    valeur.CIR_UseValeur = true;
    // R1 was added before the ground symbol, so it is symbol 0. Its "<valeur>" marker is replaced
    // by the field's 10k, which makes "R=10k modele" when the model text is used; with
    // CIR_UseValeur and no Hestrun the bare value is written instead.
    s.ListS.Symbole(0)->ChaineHestrun = "R=<valeur> modele";
    EXPECT_TRUE(Cir(s, false, valeur).Contient("R1 OUT 0 10k"));
    EXPECT_TRUE(Cir(s, true, valeur).Contient("R1 OUT 0 R=10k modele")) << "Hestrun always takes the model text";
    Cir h(s, true);
    EXPECT_EQ(h.lignes[0], "* DRAVENEL - essai");
    EXPECT_EQ(h.lignes[2], "* Destination: Hestrun");
}

// The ohm button of the value fields puts the suite font's "£" into the
// value, and French values write micro as "µ": written as they are, either
// byte makes ngspice refuse the whole netlist.
TEST(NetlistCIR, ValuesKeepOnlyWhatSpiceReads)
{
    // The bytes are UTF-8: C2 A3 is the pound sign, CE A9 the Greek capital omega, C2 B5 the micro
    // sign and CE BC the Greek mu. The first two vanish, both forms of micro become "u", and "2k2"
    // shows that a plain value passes unchanged.
    const struct {
        const char* valeur;
        const char* ligne;
    } cas[] = {
        {"10k\xC2\xA3", "R1 OUT 0 10k"},
        {"1k\xCE\xA9", "R1 OUT 0 1k"},
        {"4.7\xC2\xB5", "R1 OUT 0 4.7u"},
        {"100\xCE\xBC", "R1 OUT 0 100u"},
        {"2k2", "R1 OUT 0 2k2"},
    };
    for (const auto& c : cas) {
        TSchema s;
        Feuilles(s, 1);
        Fil(s, {-1000, 0}, {0, 0});
        Label(s, {-1000, 0}, "OUT");
        Dipole(s, "R1", {0, 0}, 0, c.valeur);
        Fil(s, {1000, 0}, {2000, 0});
        Alim(s, "Gnd", {2000, 0});
        // The same schema is written for both destinations, then once more with CIR_UseValeur, so
        // the value is cleaned by each way it can reach the line.
        for (const bool hestrun : {false, true}) {
            Cir cir(s, hestrun);
            EXPECT_TRUE(cir.Contient(c.ligne)) << c.valeur << (hestrun ? " (Hestrun)" : "") << ": " << cir.Commencant("R1");
        }
        TOptionCIR valeur;
        valeur.CIR_UseValeur = true;
        EXPECT_TRUE(Cir(s, false, valeur).Contient(c.ligne)) << c.valeur;
    }
}

TEST(NetlistCIR, GeneratedNodesAreNewNames)
{
    TSchema s;
    Feuilles(s, 1);
    Dipole(s, "R1", {0, 0});
    Fil(s, {1000, 0}, {2000, 0});
    Fil(s, {5000, 0}, {6000, 0});
    // The lower-case "n1" blocks "N1" for the other net, because SPICE reads node names without
    // regard to case and the two nets would become one.
    Label(s, {6000, 0}, "n1"); // a name the numbering must step over
    Dipole(s, "R2", {6000, 0});
    Cir c(s);
    // Net 1 (R1.2) takes N2, net 2 is named n1; then R1.1 and R2.2, unwired, take N3 and N4.
    EXPECT_TRUE(c.Contient("R1 N3 N2 10k"));
    EXPECT_TRUE(c.Contient("R2 n1 N4 10k"));
    TOptionCIR sansN;
    // Without the letter nothing clashes with "n1", so the wired net takes 1 and the free pin R1.1
    // takes 2: "R1 2 1 10k". The letter is dropped only once CIR_ForHestrun is false too, which is
    // why the first try still gives N3 and N2.
    sansN.CIR_notN = true;
    EXPECT_TRUE(Cir(s, false, sansN).Contient("R1 N3 N2 10k")) << "the option is for other simulators";
    sansN.CIR_ForHestrun = false;
    EXPECT_TRUE(Cir(s, false, sansN).Contient("R1 2 1 10k"));
}

TEST(NetlistCIR, BridgesBetweenAnalogueAndCmos)
{
    TSchema s;
    SchemaMixte(s);
    Cir c(s);
    // The inverter is wired to digital nodes of its own, NF0_IN and NF1_OUT, while the analogue
    // parts keep IN and OUT. A bridge joins each pair: adc from analogue to digital on the input,
    // dac the other way on the output.
    EXPECT_TRUE(c.Contient("A1 NF0_IN NF1_OUT inv1"));
    EXPECT_TRUE(c.Contient("a_IN_NF0_IN [IN] [NF0_IN] adc_IN_NF0_IN"));
    // With a 5 V supply both input thresholds sit at half of it, 2.50, and the outputs stop 0.05 V
    // short of each rail: 0.05 and 4.95.
    EXPECT_TRUE(c.Contient(".model adc_IN_NF0_IN adc_bridge  (in_low=2.50 in_high=2.50 rise_delay=1n fall_delay=1n)"));
    EXPECT_TRUE(c.Contient("a_NF1_OUT_OUT [NF1_OUT] [OUT] dac_NF1_OUT_OUT"));
    EXPECT_TRUE(c.Contient(".model dac_NF1_OUT_OUT dac_bridge (out_low=0.05 out_high=4.95)"));
    EXPECT_LT(c.Index("* Convertisseurs AD et DA"), c.Index("a_IN_NF0_IN [IN] [NF0_IN] adc_IN_NF0_IN"));
    EXPECT_TRUE(c.Contient("VIN IN 0 5")) << "the supply drives the node of its net";
}

TEST(NetlistCIR, DefaultCmosLevelsAndTtl)
{
    TSchema s;
    SchemaMixte(s);
    // The supply is the last symbol of the example and its field 2 holds the voltage. With the 12
    // V default the high output is 12 - 0.05 = 11.95.
    s.ListS.Symbole(s.ListS.Count() - 1)->Champ[2].Text = "x"; // the CMOS supply is no number: 12 V stays
    EXPECT_TRUE(Cir(s).Contient(".model dac_NF1_OUT_OUT dac_bridge (out_low=0.05 out_high=11.95)"));
    TSymbole* inverseur = s.ListS.Symbole(3);
    // The index depends on the order in which the example adds its symbols; this stops the test if
    // another symbol has come to stand there.
    ASSERT_EQ(inverseur->Champ[1].Text, "A1");
    // Both pins change family, since each bridge takes its levels from the logic it serves. TTL
    // levels are fixed: 0.00 and 5.00 out, 1.40 in, although the supply field still holds "x".
    for (int b = 0; b < 2; ++b) inverseur->Broche(b)->TypeT = ttl;
    Cir ttl(s);
    EXPECT_TRUE(ttl.Contient(".model dac_NF1_OUT_OUT dac_bridge (out_low=0.00 out_high=5.00)"));
    EXPECT_TRUE(ttl.Contient(".model adc_IN_NF0_IN adc_bridge  (in_low=1.40 in_high=1.40 rise_delay=1n fall_delay=1n)"));
}

TEST(NetlistCIR, NumbersKeepTheirPointUnderACommaLocale)
{
    const char* avant = std::setlocale(LC_NUMERIC, nullptr);
    // A copy is needed: the pointer from setlocale may be overwritten by the next call, and the
    // name serves to restore the locale.
    const std::string garde = avant ? avant : "C";
    // A failed setlocale changes nothing, so skipping here leaves the process locale as it was.
    if (!std::setlocale(LC_NUMERIC, "fr_FR.UTF-8")) GTEST_SKIP() << "no French locale here";
    TSchema s;
    SchemaMixte(s);
    Cir c(s);
    // Restored as soon as the netlist is written, before the check, so the comma locale cannot
    // leak into the tests that follow. Under it, printf-style formatting would give "0,05", which
    // SPICE does not read as a number.
    std::setlocale(LC_NUMERIC, garde.c_str());
    EXPECT_TRUE(c.Contient(".model dac_NF1_OUT_OUT dac_bridge (out_low=0.05 out_high=4.95)"));
}

TEST(NetlistCIR, PurelyDigitalNetHasNoBridge)
{
    TSchema s;
    Feuilles(s, 1);
    // An output and an input, both digital, share the only net. No analogue pin touches it, so it
    // keeps the plain name N1 and the converter heading is absent as well.
    Symbole(s, "A1", {{"1", {0, 0}, droite, sortie, digital, cmos}});
    Symbole(s, "A2", {{"1", {1000, 0}, gauche, entree, digital, cmos}});
    Fil(s, {0, 0}, {1000, 0});
    Cir c(s);
    EXPECT_TRUE(c.Contient("A1 N1 <valeur>") || c.Contient("A1 N1 "));
    EXPECT_EQ(c.Index("* Convertisseurs AD et DA"), -1);
}

TEST(NetlistCIR, InitialConditionsProbesAndCommands)
{
    TSchema s;
    Feuilles(s, 2);
    s.ParamT.FUnique = false;
    Fil(s, {0, 0}, {1000, 0});
    Label(s, {0, 0}, "A");
    Fil(s, {0, 2000}, {1000, 2000});
    Label(s, {0, 2000}, "B");
    // One symbol per net, C1 on A with 1 and C2 on B with 2.5. Both are gathered into a single .ic
    // line, in the order of the symbols.
    for (auto [nom, y, v] : {std::tuple{"C1", 0, "1"}, std::tuple{"C2", 2000, "2.5"}}) {
        TSymbole* ci = Symbole(s, nom, {{"1", {1000, y}, gauche}}, 0, v, "");
        ci->Divers.Special = sInitC;
    }
    Symbole(s, "P1", {{"1", {500, 0}, bas}}, 0, "", "")->Divers.Special = sSondeU;
    Symbole(s, "P2", {{"1", {5000, 5000}, bas}}, 0, "", "")->Divers.Special = sSondeU;
    Commande(s, "|.tran 1u 1m");
    // The same command in capitals and on the other sheet; with the third line of the text zone it
    // makes three copies, of which one is written. The leading "|" marks a command and is removed;
    // text without it stays out of the netlist.
    Commande(s, "|.TRAN 1u 1m", 1);
    Commande(s, "pas une commande");
    auto* zone = new TZoneTexte(1);
    zone->Line = {"|.options reltol=1e-4", "texte", "|.tran 1u 1m"};
    s.ListZt.Add(zone);
    auto* cmd = new THestrunCommand(1);
    // This kind of command needs no "|" and has its own heading. It is written here although the
    // netlist is not asked for Hestrun.
    cmd->Text = ".print tran v(A)";
    s.ListWc.Add(cmd);
    Cir c(s);
    EXPECT_TRUE(c.Contient(".ic V(A)=1 V(B)=2.5"));
    EXPECT_EQ(c.Index(".ic V(A)=1 V(B)=2.5"), c.Index("* Condition initiale") + 1);
    EXPECT_EQ(c.Commencant(".probe"), "") << "P1's tip lies inside the wire: it reaches no net";
    EXPECT_TRUE(c.Journal("Sonde UP1: Problème de connexion"));
    EXPECT_TRUE(c.Journal("Sonde UP2: Problème de connexion"));
    EXPECT_EQ(c.problemes, 2);
    EXPECT_EQ(std::count_if(c.lignes.Lignes().begin(), c.lignes.Lignes().end(),
                            [](const std::string& l) { return platform::EgalSansCasse(l, ".tran 1u 1m"); }),
              1);
    EXPECT_TRUE(c.Contient(".options reltol=1e-4"));
    EXPECT_FALSE(c.Contient("texte"));
    EXPECT_EQ(c.Index(".print tran v(A)"), c.Index("* Commande Hestrun") + 1);
    EXPECT_LT(c.Index(".tran 1u 1m"), c.Index("* Condition initiale"));
}

TEST(NetlistCIR, CurrentProbeSplitsItsNetAndDigitalProbes)
{
    TSchema s;
    Feuilles(s, 1);
    Fil(s, {0, 0}, {1000, 0});
    Label(s, {0, 0}, "A");
    // A current probe has two pins and stands in series, so the wires on its sides are separate
    // nets, A and B. It becomes a source of 0 V between them, which carries the current to measure
    // without changing the circuit.
    Dipole(s, "I1", {1000, 0}, 0, "")->Divers.Special = sSondeI;
    Fil(s, {2000, 0}, {3000, 0});
    Label(s, {3000, 0}, "B");
    // Only D1 touches a net. D2 has a pin but no wire, and D3 has no pin at all, which is reported
    // with another message; each counts as one problem, hence 2.
    Symbole(s, "D1", {{"1", {0, 0}, bas, entree, sondeD}}, 0, "", "")->Divers.Special = sSondeD;
    Symbole(s, "D2", {{"1", {5000, 5000}, bas, entree, sondeD}}, 0, "", "")->Divers.Special = sSondeD;
    Symbole(s, "D3", {}, 0, "", "")->Divers.Special = sSondeD;
    Cir c(s);
    EXPECT_TRUE(c.Contient("VI1 A B 0"));
    EXPECT_TRUE(c.Contient(".probe i(VI1)"));
    EXPECT_TRUE(c.Journal("Sonde DD2: Problème de connexion"));
    EXPECT_TRUE(c.Journal("Sonde DD3: Symbole non valide"));
    EXPECT_EQ(c.problemes, 2);
    EXPECT_EQ(c.Index(".model dac dac_bridge(out_low=0.0 out_high=1.0)"), c.Index("* Sonde D") + 1);
    EXPECT_TRUE(c.Contient("adac [A] [D1] dac"));
    EXPECT_TRUE(c.Contient(".plot tran d(D1)"));
}

// Every DC supply is a source from its net to ground, whatever its name. A
// name SPICE would misread becomes letters, digits and "_" in the node and
// the element alike ("+5V" at a line's start continues the line before),
// without merging its net with another that already bears the new name.
TEST(NetlistCIR, EverySupplyIsAVoltageSourceWithAValidName)
{
    TSchema s;
    Feuilles(s, 1);
    struct Cas {
        const char* alim;
        const char* valeur;
        const char* source;
        const char* resistance;
    };
    // A sign becomes P or M and other unusable characters become "_", so "+3V3(A)" gives P3V3_A_.
    // The element name is the node name with a V in front, unless it starts with one already: ALIM
    // gives VALIM, but V+ gives VP and not VVP.
    const Cas cas[] = {
        {"+5V", "5", "VP5V P5V 0 5", "R1 P5V 0 10k"},
        {"-12V", "-12", "VM12V M12V 0 -12", "R2 M12V 0 10k"},
        {"ALIM", "9", "VALIM ALIM 0 9", "R3 ALIM 0 10k"},
        {"V+", "3.3", "VP VP 0 3.3", "R4 VP 0 10k"},
        {"+3V3(A)", "3.3", "VP3V3_A_ P3V3_A_ 0 3.3", "R5 P3V3_A_ 0 10k"},
    };
    int32_t y = 0;
    int n = 1;
    for (const Cas& c : cas) {
        Alim(s, c.alim, {0, y}, 0, c.valeur);
        Fil(s, {0, y}, {1000, y});
        Dipole(s, "R" + std::to_string(n++), {1000, y});
        Fil(s, {2000, y}, {3000, y});
        Alim(s, "GND", {3000, y});
        y += 2000;
    }
    // A net already named P5V: the +5V supply's node must stay apart from it.
    Fil(s, {0, y}, {1000, y});
    // The label keeps P5V and the supply's net moves to P5V_1. The source is still called VP5V,
    // since only the node clashed.
    Label(s, {0, y}, "P5V");
    Dipole(s, "R9", {1000, y});
    Cir c(s);
    EXPECT_EQ(c.problemes, 0);
    EXPECT_TRUE(c.Contient("R9 P5V N1 10k")) << c.Commencant("R9");
    EXPECT_TRUE(c.Contient("VP5V P5V_1 0 5")) << c.Commencant("VP5V");
    EXPECT_TRUE(c.Contient("R1 P5V_1 0 10k")) << c.Commencant("R1 ");
    // The first row is skipped because the label above changed its node to P5V_1; its lines are
    // checked just before with that name.
    for (const Cas& k : std::span(cas).subspan(1)) {
        EXPECT_TRUE(c.Contient(k.source)) << k.alim;
        EXPECT_TRUE(c.Contient(k.resistance)) << k.alim;
    }
    for (const std::string& l : c.lignes.Lignes()) EXPECT_FALSE(l.starts_with("+") || l.starts_with("-")) << l;
}

namespace {

// Gives the symbol one entry per line, in order. The marker in Chaine tells a netlist line from
// the symbol's other entries, and the text itself is in Valeur.
void LignesCir(TSymbole& s, std::initializer_list<const char*> lignes)
{
    for (const char* l : lignes) {
        auto* h = new THestrun;
        h->Chaine = std::string(TSymbole::ChaineLigneCir);
        h->Nom = "Modèle";
        h->Valeur = l;
        s.LHe.Add(h);
    }
}

} // namespace

// The lines a symbol carries for its model reach the netlist after the
// elements: each symbol's block whole and once, unless a note of the
// schematic already holds every line of it. They change no element line.
TEST(NetlistCIR, SymbolsBringTheModelLinesTheyCarry)
{
    TSchema s;
    Feuilles(s, 1);
    Fil(s, {0, 0}, {0, 10000});
    Label(s, {0, 0}, "A");
    Fil(s, {1000, 0}, {1000, 10000});
    Alim(s, "GND", {1000, 10000});
    for (auto [nom, y] : {std::pair{"Q1", 0}, std::pair{"Q2", 2000}}) {
        TSymbole* q = Dipole(s, nom, {0, y}, 0, "BC547");
        // Q1 and Q2 carry the same one-line block, so it must come out once.
        q->ChaineHestrun = "QNPN";
        LignesCir(*q, {".model QNPN NPN(BF=200)"});
    }
    // Two subcircuits sharing their last line; the first again as a note's.
    TSymbole* x1 = Dipole(s, "X1", {0, 4000});
    x1->ChaineHestrun = "S1";
    LignesCir(*x1, {".subckt S1 1 2", "R1 1 2 1k", ".ends"});
    TSymbole* x2 = Dipole(s, "X2", {0, 6000});
    x2->ChaineHestrun = "S2";
    // Its ".ends" equals the one of S1 but must still be written: repeats are judged by block, and
    // dropping the single line would leave S2 open.
    LignesCir(*x2, {".subckt S2 1 2", "R1 1 2 2k", ".ends"});
    TSymbole* x3 = Dipole(s, "X3", {0, 8000});
    x3->ChaineHestrun = "S3";
    LignesCir(*x3, {".subckt S3 1 2", "R1 1 2 3k", ".ends"});
    auto* note = new TZoneTexte(0);
    // These lines are written as commands and hold all of the X3 block, so that block is left out.
    // The netlist then has three ".ends": S1, S2 and this one.
    note->Line = {"|.subckt S3 1 2", "|R1 1 2 3k", "|.ends"};
    s.ListZt.Add(note);

    Cir c(s);
    EXPECT_EQ(c.problemes, 0);
    EXPECT_TRUE(c.Contient("Q1 A 0 QNPN"));
    const std::vector<std::string>& l = c.lignes.Lignes();
    EXPECT_EQ(std::count(l.begin(), l.end(), ".model QNPN NPN(BF=200)"), 1);
    EXPECT_EQ(std::count(l.begin(), l.end(), ".ends"), 3);
    EXPECT_EQ(std::count(l.begin(), l.end(), ".subckt S3 1 2"), 1);
    const int titre = c.Index("* Modèles des symboles");
    ASSERT_GT(titre, c.Index("X3 A 0 S3"));
    const std::vector<std::string> attendu = {".model QNPN NPN(BF=200)", ".subckt S1 1 2", "R1 1 2 1k", ".ends",
                                              ".subckt S2 1 2", "R1 1 2 2k", ".ends", ".end"};
    // Compares everything after the heading up to the end of the file, so an extra, missing or
    // misplaced line fails, and ".end" must still come last.
    EXPECT_EQ(std::vector<std::string>(l.begin() + titre + 1, l.end()), attendu);
}

// Problems still give the file, but the journal ends on them, not on a success.
TEST(NetlistCIR, ProblemsEndTheJournalInRed)
{
    TSchema s;
    Feuilles(s, 1);
    Fil(s, {0, 0}, {1000, 0});
    Label(s, {0, 0}, "A");
    Symbole(s, "P1", {}, 0, "", "")->Divers.Special = sSondeU;
    Cir c(s);
    EXPECT_EQ(c.problemes, 1);
    EXPECT_TRUE(std::filesystem::exists(c.chemin));
    EXPECT_FALSE(c.Journal("Processus terminé avec succès"));
    // The summary is the third line from the end of the journal; two more lines follow it.
    const auto fin = c.journal.Lignes.end() - 3;
    EXPECT_EQ(fin->Texte, "Processus terminé avec 1 erreur(s): fichier incomplet");
    EXPECT_EQ(fin->Couleur, CouleurJournalRouge);
}

// The CMOS and TTL supplies set the bridges' levels and are no element,
// whether their name reads as a voltage source (VDD) or not (+12V).
TEST(NetlistCIR, CmosAndTtlSuppliesWriteNoLineAndNoProblem)
{
    TSchema s;
    Feuilles(s, 1);
    // The supply writes no source but still names its net, so R1 is expected on VDD.
    Alim(s, "VDD", {0, 0}, 0, "9")->Divers.Special = sAlimCMOS;
    Fil(s, {0, 0}, {1000, 0});
    Dipole(s, "R1", {1000, 0});
    Fil(s, {2000, 0}, {3000, 0});
    Alim(s, "GND", {3000, 0});
    Alim(s, "+12V", {0, 3000}, 0, "12")->Divers.Special = sAlimCMOS;
    Alim(s, "VCC", {0, 4000}, 0, "5")->Divers.Special = sALimTTL;
    Fil(s, {0, 3000}, {0, 4000});
    Cir c(s);
    EXPECT_EQ(c.problemes, 0);
    EXPECT_TRUE(c.Contient("R1 VDD 0 10k"));
    for (const char* nom : {"VDD", "+12V", "VCC"}) EXPECT_EQ(c.Commencant(nom), "") << nom;
    EXPECT_FALSE(std::any_of(c.journal.Lignes.begin(), c.journal.Lignes.end(),
                             [](const auto& l) { return l.Couleur == CouleurJournalRouge; }));
}

// A command equal to a header line (case ignored) is not written again.
TEST(NetlistCIR, CommandsEqualToAHeaderLineAreNotRepeated)
{
    TSchema s;
    Feuilles(s, 1);
    Fil(s, {0, 0}, {1000, 0});
    Dipole(s, "R1", {1000, 0});
    Commande(s, "|* fichier simulation cir");
    Commande(s, "|*");
    Commande(s, "|.op");
    Cir c(s);
    EXPECT_EQ(std::count_if(c.lignes.Lignes().begin(), c.lignes.Lignes().end(),
                            [](const std::string& l) { return platform::EgalSansCasse(l, "* Fichier simulation CIR"); }),
              1);
    EXPECT_EQ(std::count(c.lignes.Lignes().begin(), c.lignes.Lignes().end(), "*"), 1);
    // Six header lines come first, at 0 to 5, so the first command kept is at 6. Each header line
    // written again would push it one further.
    EXPECT_EQ(c.Index(".op"), 6);
}

TEST(NetlistCIR, GroundWinsOverOtherNamesOfItsNet)
{
    TSchema s;
    Feuilles(s, 1);
    Alim(s, "VCC", {0, 0}, 0, "5");
    Fil(s, {0, 0}, {0, 1000});
    // On the upper net the label wins over the supply's name, so the source reads "VCC ALIM 0 5".
    // On the lower one the ground wins over the label RETOUR, because SPICE needs its reference
    // node to be 0.
    Label(s, {0, 500}, "ALIM");
    DipoleV(s, "R1", {0, 1000});
    Fil(s, {0, 2000}, {0, 3000});
    Label(s, {0, 2500}, "RETOUR");
    Alim(s, "GND", {0, 3000});
    Cir c(s);
    EXPECT_TRUE(c.Contient("R1 ALIM 0 10k"));
    EXPECT_TRUE(c.Contient("VCC ALIM 0 5"));
}

TEST(NetlistCIR, NoWireNoFile)
{
    TSchema s;
    Feuilles(s, 1);
    Dipole(s, "R1", {0, 0});
    Cir c(s);
    // Having nothing to connect is told in the journal but is not counted as a problem.
    EXPECT_EQ(c.problemes, 0);
    EXPECT_FALSE(std::filesystem::exists(c.chemin));
    EXPECT_TRUE(c.Journal("Aucune liaison dans ce schéma"));
}
