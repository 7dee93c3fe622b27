// The Calay netlist and the automatic net labels.
#include <gtest/gtest.h>

#include <filesystem>

#include "ReferencesReseau.h"
#include "SchemaExemple.h"
#include "foundation/MessageSink.h"
#include "foundation/OptionDossier.h"
#include "schematic/model/NetlistCalay.h"

using namespace reseau;

namespace {

// The suite's netlist folder pointed at a temporary folder for the test.
struct DossierNetlist {
    DossierNetlist() : avant(OptionDossier.PV_RepNet) { OptionDossier.PV_RepNet = dossier / ""; }
    // The destructor's body runs before the members are destroyed, so the option stops naming the
    // temporary folder before that folder object goes. It also runs when an ASSERT leaves the test
    // early.
    ~DossierNetlist() { OptionDossier.PV_RepNet = avant; }
    std::string avant;
    DossierTemporaire dossier;
};

std::vector<std::string> Lignes(const std::string& chemin)
{
    platform::TStringList l;
    l.LoadFromFile(chemin);
    return l.Lignes();
}

} // namespace

TEST(NetlistCalay, ExampleSchematicMatchesItsReferences)
{
    const ParamVRETemporaire p(VRE_TRA);
    DossierNetlist d;
    TJournalEnregistreur journal;
    const TJournalTemporaire j(journal);
    TSchema s;
    SchemaExemple(s);
    ASSERT_TRUE(s.CreerCallay());
    VerifierReference(d.dossier / "exemple.net", "reseaux_exemple.net", d.dossier / "");
    VerifierReference(d.dossier / "exemple.cmp", "reseaux_exemple.cmp", d.dossier / "");
    // A success ends the journal with four lines: the verdict, one line not checked here, then the
    // component file and the net file.
    const auto fin = std::vector<TJournalEnregistreur::TLigne>(journal.Lignes.end() - 4, journal.Lignes.end());
    EXPECT_EQ(fin[0].Texte, "Processus terminé avec succès");
    EXPECT_EQ(fin[2].Texte, d.dossier / "exemple.cmp");
    EXPECT_EQ(fin[3].Texte, d.dossier / "exemple.net");
    EXPECT_EQ(fin[3].Couleur, CouleurJournalVert);
}

TEST(NetlistCalay, NetAndComponentLines)
{
    const ParamVRETemporaire p(VRE_TRA);
    DossierNetlist d;
    TJournalEnregistreur journal;
    const TJournalTemporaire j(journal);
    TSchema s;
    Feuilles(s, 1);
    // Only the base name counts: "Carte" goes into the netlist folder with .net and .cmp, and
    // neither the schematic's own folder nor its extension is kept.
    s.FileName = "/ailleurs/Carte.DR5";
    Dipole(s, "R1", {0, 0});
    Fil(s, {-1000, 0}, {0, 0});       // net 1: R1.1 and C3.2
    Fil(s, {-1000, 0}, {-1000, 2000});
    // Its second pin is 1000 to the right of the anchor, at {-1000, 2000}, where the bent wire
    // ends; hence C3(2) beside R1(1) on net 1.
    Dipole(s, "C3", {-2000, 2000}, 0, "100 n");
    Fil(s, {5000, 5000}, {6000, 5000}); // net 2: no pin
    ASSERT_TRUE(s.CreerCallay());
    const auto net = Lignes(d.dossier / "Carte.net");
    // Three header lines and one line per net. A net without pins keeps its line, so the second
    // one is just "/N2", a tab and ";".
    ASSERT_EQ(net.size(), 5u);
    EXPECT_EQ(net[0], "- DRAVENEL");
    EXPECT_EQ(net[1], "- " + d.dossier / "Carte.net");
    EXPECT_TRUE(net[2].starts_with("- Date de création: "));
    EXPECT_EQ(net[3], "/N1\tR1(1) C3(2);");
    EXPECT_EQ(net[4], "/N2\t;");
    const auto cmp = Lignes(d.dossier / "Carte.cmp");
    ASSERT_EQ(cmp.size(), 5u);
    EXPECT_EQ(cmp[3], "10k\tR1\tR0805");
    // A blank would shift the fields of the readers, which split at blanks.
    EXPECT_EQ(cmp[4], "100_n\tC3\tR0805");
    // The same schema is written again over the first files; the option only changes the
    // footprint, from R0805 to R0805_CMS.
    s.ParamT.EmpCMS = true;
    ASSERT_TRUE(s.CreerCallay());
    EXPECT_EQ(Lignes(d.dossier / "Carte.cmp")[3], "10k\tR1\tR0805_CMS");
}

TEST(NetlistCalay, NoWireNoFiles)
{
    DossierNetlist d;
    TJournalEnregistreur journal;
    const TJournalTemporaire j(journal);
    TSchema s;
    Feuilles(s, 1);
    s.FileName = "vide.dr5";
    // A bus is not a connection between pins, so a schema with nothing else counts as having no
    // wire and neither file is created.
    Fil(s, {0, 0}, {1000, 0}, 0, bus);
    EXPECT_FALSE(s.CreerCallay());
    EXPECT_FALSE(std::filesystem::exists(d.dossier / "vide.net"));
    EXPECT_FALSE(std::filesystem::exists(d.dossier / "vide.cmp"));
}

// ---------------------------------------------------------------- PlacerLabel

namespace {

// New labels are added at the end of the list, so those from the given index on are the ones
// PlacerLabel placed. The index must be the number of labels present before the call.
std::vector<std::pair<std::string, TPoint>> NouveauxLabels(const TSchema& s, int depuis)
{
    std::vector<std::pair<std::string, TPoint>> r;
    for (int i = depuis; i < s.ListLa.Count(); ++i) r.emplace_back(s.ListLa.Label(i)->Text, s.ListLa.Label(i)->GetPosition());
    return r;
}

using Labels = std::vector<std::pair<std::string, TPoint>>;

} // namespace

TEST(PlacerLabel, UnnamedNetsGetNumbersAtWireEnds)
{
    TSchema s;
    Feuilles(s, 1);
    Fil(s, {0, 0}, {1000, 0});
    Fil(s, {0, 2000}, {1000, 2000});
    Label(s, {0, 2000}, "SIG"); // named: keeps its name, takes no number
    Fil(s, {0, 4000}, {1000, 4000});
    Label(s, {1000, 4000}, "A");
    Fil(s, {1000, 4000}, {1000, 5000});
    Label(s, {1000, 5000}, "N10"); // a name the numbering steps over
    Fil(s, {0, 6000}, {1000, 6000});
    // Same coordinates as the wire above but on sheet 1, so it does not name the net of sheet 0,
    // which still gets N12.
    Label(s, {0, 6000}, "x", 1);
    TOptionNum o;
    // Numbering would start at N10, but that name is taken by a label, so the first bare net gets
    // N11.
    o.NbInitial = 10;
    o.Police.Haut = 250;
    s.PlacerLabel(o);
    // The nets of "A" and "N10" are named; the two bare ones take N11 and N12.
    EXPECT_EQ(NouveauxLabels(s, 4), (Labels{{"N11", {0, 0}}, {"N11", {1000, 0}}, {"N12", {0, 6000}}, {"N12", {1000, 6000}}}));
    EXPECT_EQ(s.ListLa.Label(4)->Police.Haut, 250);
    EXPECT_EQ(s.ListLa.Label(4)->Tipe, la_sim);
}

TEST(PlacerLabel, ShortWiresAndMiddles)
{
    // Each case builds its own schema, because the labels placed by one run would name the nets
    // for the next.
    auto construire = [](TSchema& s) {
        Feuilles(s, 1);
        Fil(s, {0, 0}, {300, 0}); // net 1: two wires of 300
        Fil(s, {300, 0}, {300, 300});
        Fil(s, {0, 2000}, {800, 2000}); // net 2: 800 and 300
        Fil(s, {800, 2000}, {800, 2300});
        Fil(s, {0, 4000}, {500, 4000}); // net 3: exactly the limit
    };
    {
        TSchema s;
        construire(s);
        TOptionNum o;
        o.LabelN = false;
        // A wire longer than 500 is labelled at both ends, as the 800 one is. A net with only
        // short wires gets a single label at its first end, and a length of exactly 500 counts as
        // short. The 300 wire of net 2 adds nothing.
        o.FilCourt = {true, 500};
        s.PlacerLabel(o);
        EXPECT_EQ(NouveauxLabels(s, 0), (Labels{{"1", {0, 0}}, {"2", {0, 2000}}, {"2", {800, 2000}}, {"3", {0, 4000}}}));
    }
    {
        TSchema s;
        construire(s);
        TOptionNum o;
        // One label per wire, halfway: a wire from 0 to 800 gives x=400. FilV set to false leaves
        // the vertical wires out, otherwise net 1 would also be labelled at {300, 150}.
        o.MilieuFil = true;
        o.FilV = false;
        s.PlacerLabel(o);
        EXPECT_EQ(NouveauxLabels(s, 0), (Labels{{"N1", {150, 0}}, {"N2", {400, 2000}}, {"N3", {250, 4000}}}));
    }
}

TEST(PlacerLabel, NoLabelOnAnUnjunctionedCrossing)
{
    TSchema s;
    Feuilles(s, 1);
    Fil(s, {0, 1000}, {2000, 1000});
    Fil(s, {1000, 0}, {1000, 2000});
    // This end would normally be a place for a label, but the horizontal wire passes there too
    // without being joined, so a name at that point could be read as belonging to either net.
    Fil(s, {1000, 2000}, {1000, 1000}); // ends on the crossing of the two others
    TOptionNum o;
    s.PlacerLabel(o);
    for (const auto& [nom, p] : NouveauxLabels(s, 0)) EXPECT_NE(p, (TPoint{1000, 1000})) << nom;
}

TEST(PlacerLabel, NothingToNumberIsWarned)
{
    TMessageSinkEnregistreur messages;
    DefinirMessageSink(&messages);
    TSchema s;
    Feuilles(s, 2);
    Fil(s, {0, 0}, {1000, 0}, 1);
    TOptionNum o; // sheet 0 only
    s.PlacerLabel(o);
    // The recorder is a local object, so the global pointer is cleared before the first ASSERT can
    // return from the test and leave it dangling.
    DefinirMessageSink(nullptr);
    ASSERT_EQ(messages.appels.size(), 1u);
    EXPECT_EQ(messages.appels[0].texte, "Aucune liaison dans ce schéma");
    EXPECT_EQ(s.ListLa.Count(), 0);
}
