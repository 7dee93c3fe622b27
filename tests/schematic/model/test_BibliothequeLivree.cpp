// The library shipped with the programs (data/bibliotheque): it is exactly
// what the maker writes through the models, every file reads back and is
// written again byte for byte, and the symbols hold what the schematic's
// nets, simulation netlist and transfer to the layout need.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "Bibliotheque.h"
#include "OutilsSchema.h"
#include "foundation/SectionTexte.h"
#include "foundation/Version.h"
#include "layout/model/Composant.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"

namespace fs = std::filesystem;

namespace {

// Climbs two levels from the test data folder, then down to the library. The macro must not end in
// a slash, since parent_path would then only strip the slash on its first step.
const fs::path Livree = fs::path(SUITE_TEST_DATA).parent_path().parent_path() / "data" / "bibliotheque";

// Binary mode keeps CR and LF as stored. A file that can't be opened gives an empty string, so
// presence has to be checked apart from content.
std::string Octets(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Gives paths relative to the root, with forward slashes and without folders, so that two trees
// compare equal wherever they stand and in whatever order they are walked.
std::set<std::string> Fichiers(const fs::path& racine)
{
    std::set<std::string> r;
    for (const auto& e : fs::recursive_directory_iterator(racine))
        if (e.is_regular_file())
            r.insert(fs::relative(e.path(), racine).generic_string());
    return r;
}

// Finds the version a document declares, so that a rewrite can use the same one. A failed read is
// reported but doesn't stop the test: the version is then returned as it stands.
TVersion VersionDuFichier(const fs::path& p)
{
    TStringListFile lignes;
    lignes.LoadFromFile(p.string());
    TVersion v;
    EXPECT_TRUE(LireVersionDocument(lignes, v)) << p;
    return v;
}

// Restores the program's version, which writing a template changes.
struct VersionGardee {
    // The initialisers copy both globals when the guard is created, so it must be declared before
    // anything that changes them. The destructor then restores them even when an ASSERT leaves the
    // test early.
    TVersion v = VersionProgramme;
    TSoft s = SoftProgramme;
    ~VersionGardee()
    {
        VersionProgramme = v;
        SoftProgramme = s;
    }
};

std::unique_ptr<TSymbole> LireSymbole(const std::string& relatif)
{
    auto s = std::make_unique<TSymbole>();
    s->LireFichier((Livree / bibliotheque::DossierSymboles / relatif).string());
    return s;
}

} // namespace

// Makes the whole library afresh in a temporary folder, then compares it with the shipped one,
// first by file names and then by bytes.
TEST(BibliothequeLivree, IdentiqueACeQueLeFabricantEcrit)
{
    DossierTemporaire tmp;
    VersionGardee garde;
    const auto ecrits = bibliotheque::Fabriquer(tmp / "fab");
    // A set drops repeated names, so a smaller size than the list's shows that the maker wrote one
    // path twice.
    const std::set<std::string> attendus(ecrits.begin(), ecrits.end());
    EXPECT_EQ(attendus.size(), ecrits.size()) << "un fichier écrit deux fois";
    // Comparing the sets in full catches a shipped file the maker no longer writes as well as one
    // that is absent, which the loop below, driven by the maker's list, could not do alone.
    EXPECT_EQ(Fichiers(Livree), attendus)
        << "data/bibliotheque diffère du fabricant: build/bin/fabriquer_bibliotheque data/bibliotheque";
    for (const auto& f : ecrits)
        EXPECT_EQ(Octets(Livree / f), Octets(fs::path(tmp / "fab") / f)) << f;
}

// Sends each shipped file through the model its extension calls for, then compares the copy with
// the original bytes. Symbols and footprints are rewritten at the version read from their own
// header.
TEST(BibliothequeLivree, ChaqueFichierSeRelitEtSeReecritOctetPourOctet)
{
    DossierTemporaire tmp;
    VersionGardee garde;
    int n = 0;
    for (const auto& f : Fichiers(Livree)) {
        const fs::path source = Livree / f;
        // One copy per extension, overwritten at each turn; it is compared before the next file
        // replaces it.
        const std::string copie = tmp / ("copie" + source.extension().string());
        const std::string octets = Octets(source);
        // Windows-1252 with CRLF line ends, as the programs write documents.
        EXPECT_EQ(octets.find("\xC3\xA9"), std::string::npos) << f << " est en UTF-8";
        for (size_t i = 0; i < octets.size(); ++i)
            if (octets[i] == '\n') {
                ASSERT_TRUE(i > 0 && octets[i - 1] == '\r') << f << ": fin de ligne sans CR";
            }
        if (source.extension() == ".kmg") {
            TSymbole s;
            s.LireFichier(source.string());
            s.EcrireFichier(copie, VersionDuFichier(source));
        } else if (source.extension() == ".cps") {
            TComposant c;
            c.LireFichier(source.string());
            c.EcrireFichier(copie, VersionDuFichier(source));
        } else {
            ASSERT_EQ(source.extension(), ".dm5") << f;
            // Writing a template takes no version argument, unlike the two cases above, so the
            // program's version is set here first; the guard puts it back at the end of the test.
            InitVersion(TSoft::DR);
            TSchema sch;
            sch.FileName = source.string();
            sch.LireFichier();
            // The document reads from and writes to the same FileName. Without this change between
            // the two calls, the shipped template itself would be overwritten.
            sch.FileName = copie;
            sch.EcrireFichier();
        }
        EXPECT_EQ(Octets(copie), octets) << f;
        ++n;
    }
    // Also fails if the walk finds nothing, when the loop would check nothing. Adding a file to
    // the library or removing one means changing this count.
    EXPECT_EQ(n, 36);
}

TEST(BibliothequeLivree, SymbolesPretsPourLesReseauxLaSimulationEtLeTransfert)
{
    // Footprints by name, as the layout import finds them in the sub-folders.
    std::map<std::string, fs::path> empreintes;
    // Keyed by file name without folder or extension: ci/dip8.cps is found as "dip8". Names must
    // therefore be unique across the sub-folders, or the later file replaces the earlier one.
    for (const auto& f : Fichiers(Livree / bibliotheque::DossierEmpreintes))
        empreintes[fs::path(f).stem().string()] = Livree / bibliotheque::DossierEmpreintes / f;

    struct Cas {
        const char* fichier;
        const char* prefixe;
        int broches;
        const char* modele; // what the simulation netlist writes after the nodes
        std::vector<std::string> lignes; // the start of each line the symbol brings to the netlist
    };
    // Lines are given by their start only, so model values may change freely. The space ending "RA
    // 1 2 " matters: it keeps a node such as 20 from matching.
    const Cas cas[] = {
        {"Hestrun - Générique/R (Résistance).kmg", "R", 2, "10k", {}},
        {"résistance/potentiomètre.kmg", "XP", 3, "POT R=10k POS=0.5",
         {".subckt POT 1 2 3 ", "RA 1 2 ", "RB 2 3 ", ".ends POT"}},
        {"Hestrun - Générique/C (Condensateur).kmg", "C", 2, "100n", {}},
        {"Hestrun - Générique/D (Diode).kmg", "D", 2, "DGEN", {".model DGEN D("}},
        {"Hestrun - Générique/Q NPN (T bipolaire).kmg", "Q", 3, "QNPN", {".model QNPN NPN("}},
        {"Hestrun - Générique/Q PNP (T bipolaire).kmg", "Q", 3, "QPNP", {".model QPNP PNP("}},
        {"optique/led.kmg", "D", 2, "DLED", {".model DLED D("}},
        {"connecteur/pastille simple.kmg", "J", 1, "", {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        auto s = LireSymbole(c.fichier);
        EXPECT_EQ(s->Divers.Designator, c.prefixe);
        EXPECT_EQ(s->NombreBroche(), c.broches);
        EXPECT_FALSE(s->IsAlim());
        EXPECT_EQ(s->ParamHestrun(), c.modele);
        // The model the element names comes with the symbol, whatever sheet it lands on.
        const std::vector<std::string> lignes = s->LignesModele();
        // Stops here on a different count, because the loop below uses one index for both lists.
        ASSERT_EQ(lignes.size(), c.lignes.size());
        for (size_t i = 0; i < lignes.size(); ++i)
            EXPECT_TRUE(lignes[i].starts_with(c.lignes[i])) << lignes[i];
        for (int i = 0; i < s->LBr.Count(); ++i) {
            // Simulation refuses pins of no electrical type.
            EXPECT_FALSE(s->Broche(i)->IsSansTypeE());
            // On the schematic's 2 mm snap once the origin is.
            EXPECT_EQ((s->Broche(i)->Pos.X - s->Origine.X) % 200, 0);
            // A pin left of or above the origin passes too: an offset of -400 also leaves 0.
            EXPECT_EQ((s->Broche(i)->Pos.Y - s->Origine.Y) % 200, 0);
        }
        // Fields 3 and 4 name footprints. Field 4 may be empty, but field 3 must name one that
        // exists.
        for (int champ : {3, 4}) {
            const std::string& nom = s->Champ[static_cast<size_t>(champ)].Text;
            if (champ == 4 && nom.empty())
                continue;
            // Must stop the test when the name is unknown: the [] below would otherwise insert an
            // empty path and try to read it.
            ASSERT_TRUE(empreintes.count(nom)) << "empreinte " << nom << " absente";
            TComposant comp;
            comp.LireFichier(empreintes[nom].string());
            std::vector<int32_t> numeros;
            for (int i = 0; i < comp.LPa.Count(); ++i)
                numeros.push_back(comp.Pastille(i)->Numero);
            std::vector<std::string> messages;
            // Hands all the pad numbers of the footprint to the symbol's own check, and shows its
            // first message on failure, if it gave one.
            EXPECT_TRUE(s->RirorerazValide(numeros, messages)) << nom << ": " << (messages.empty() ? "" : messages[0]);
        }
    }

    // Power symbols: the net they name, and a supply line for the simulator.
    for (auto [fichier, nom, masse] : {std::tuple{"VGND.kmg", "GND", true}, {"VCC.kmg", "VCC", false},
                                       {"VDD.kmg", "VDD", false}}) {
        SCOPED_TRACE(fichier);
        auto s = LireSymbole(std::string("Hestrun - Générique/") + fichier);
        EXPECT_TRUE(s->IsAlim());
        EXPECT_EQ(s->Champ[1].Text, nom);
        EXPECT_EQ(s->IsAlimGND(), masse);
        EXPECT_EQ(s->IsAlimContinue(), !masse);
        // A supply symbol must carry a text in field 2, its value; ground needs none.
        if (!masse) {
            EXPECT_FALSE(s->Champ[2].Text.empty());
        }
    }
}

TEST(BibliothequeLivree, EmpreintesCourantes)
{
    struct Cas {
        const char* fichier;
        int pastilles;
        bool cms;
    };
    const Cas cas[] = {
        {"ci/dip8.cps", 8, false},  {"ci/dip14.cps", 14, false}, {"ci/dip16.cps", 16, false},
        {"ci/so8.cps", 8, true},    {"cms/cms_0805.cps", 2, true}, {"cms/cms_1206.cps", 2, true},
        {"connecteur/barrette_1x02.cps", 2, false}, {"connecteur/barrette_1x10.cps", 10, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fichier);
        TComposant comp;
        comp.LireFichier((Livree / bibliotheque::DossierEmpreintes / c.fichier).string());
        ASSERT_EQ(comp.LPa.Count(), c.pastilles);
        std::set<int32_t> numeros;
        for (int i = 0; i < comp.LPa.Count(); ++i) {
            const TPastille& p = *comp.Pastille(i);
            numeros.insert(p.Numero);
            EXPECT_EQ(p.IsCMS(), c.cms);
            EXPECT_EQ(p.DimTP.L == 0, c.cms);
            if (!c.cms) {
                // Through-hole pads on the 2.54 mm pitch from pad 1.
                EXPECT_EQ((p.Pos.X - comp.Origine.X) % 127, 0);
                // 127 is half the 254 pitch, so an origin midway between pads is accepted: offsets
                // of -381, -127, 127 and 381 all leave 0.
                EXPECT_EQ((p.Pos.Y - comp.Origine.Y) % 127, 0);
                EXPECT_TRUE(p.DimValide());
            }
        }
        // Together these three checks prove the numbering has no gap: 8 distinct numbers from 1 to
        // 8 can only be 1, 2, 3 and so on up to 8. The set can't be empty here, as the pad count
        // was asserted above.
        EXPECT_EQ(static_cast<int>(numeros.size()), c.pastilles) << "numéros en double";
        EXPECT_EQ(*numeros.begin(), 1);
        EXPECT_EQ(*numeros.rbegin(), c.pastilles);
    }
    // A DIL case counts its pins down one side and up the other.
    TComposant dip;
    dip.LireFichier((Livree / bibliotheque::DossierEmpreintes / "ci/dip8.cps").string());
    // Looks a pad up by its number, not its place in the list. An unknown number gives a default
    // point rather than stopping the test.
    auto pos = [&](int n) {
        for (int i = 0; i < dip.LPa.Count(); ++i)
            if (dip.Pastille(i)->Numero == n) return dip.Pastille(i)->Pos;
        return TPoint{};
    };
    // Pads 1 to 4 share one X and go down by 3 x 254 = 762. Pad 5 faces pad 4, 762 to its right,
    // and pad 8 comes back level with pad 1.
    EXPECT_EQ(pos(4).X, pos(1).X);
    EXPECT_EQ(pos(4).Y - pos(1).Y, 3 * 254);
    EXPECT_EQ(pos(5).Y, pos(4).Y);
    EXPECT_EQ(pos(5).X - pos(4).X, 762);
    EXPECT_EQ(pos(8).Y, pos(1).Y);
}
