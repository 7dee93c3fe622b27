// The transfer file for the layout program.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "ReferencesReseau.h"
#include "SchemaExemple.h"
#include "foundation/SectionTexte.h"

using namespace reseau;

namespace {

// The lines of one section of a written file, each split into its fields.
std::vector<std::vector<std::string>> Section(const std::string& fichier, const std::string& nom)
{
    TStringListFile l;
    l.LoadFromFile(fichier);
    platform::TStringList sec;
    std::vector<std::vector<std::string>> r;
    // A section that is not found gives an empty list, so a test that indexes the result directly
    // relies on the section being present.
    if (!GetSection(nom, l, sec)) return r;
    for (const std::string& ligne : sec.Lignes()) {
        SeparerData(ligne);
        // The fields are copied out at once because the next SeparerData call refills the shared
        // ListeData.
        r.emplace_back(ListeData.Lignes());
    }
    return r;
}

// What one transfer needs: check parameters in force for the lifetime of the object, a recording
// journal and a temporary folder. Tests declare their TJournalTemporaire after it, so the
// redirection ends before the journal it refers to is destroyed.
struct Transfert {
    explicit Transfert(uint8_t action = VRE_TRA) : param(action) {}
    reseau::ParamVRETemporaire param;
    TJournalEnregistreur journal;
    DossierTemporaire dossier;
};

} // namespace

TEST(TransfertTRA, ExampleSchematicMatchesItsReference)
{
    Transfert t;
    TSchema s;
    SchemaExemple(s);
    const std::string chemin = t.dossier / "exemple.tra";
    {
        const TJournalTemporaire j(t.journal);
        ASSERT_TRUE(s.CreerTRA(chemin));
    }
    VerifierReference(chemin, "reseaux_exemple.tra", t.dossier / "");

    // On disk: Windows-1252, CRLF, the file's own path as line 1.
    const std::string octets = platform::LireFichierEntier(chemin);
    // The literal is split before the 2 because a hex escape takes in each hex digit that follows;
    // joined, it would read as one escape, \xB72.
    EXPECT_TRUE(octets.starts_with(chemin + "\r\n\xA4#Version\xA4\r\n5\xB7" "2\xB7\r\n"));
    EXPECT_TRUE(octets.ends_with("\r\n\xA4#FIN\xA4\r\n"));
}

TEST(TransfertTRA, NetsComponentsAndParameters)
{
    Transfert t;
    TSchema s;
    SchemaExemple(s);
    const std::string chemin = t.dossier / "exemple.tra";
    {
        const TJournalTemporaire j(t.journal);
        ASSERT_TRUE(s.CreerTRA(chemin));
    }
    std::map<std::string, std::string> reseauDe; // "R1.2" -> net number
    for (const auto& l : Section(chemin, "#Reseaux")) {
        ASSERT_EQ(l.size(), 5u);
        // The key is designator and pin, so a pin written twice would overwrite itself and the
        // size checked below counts distinct pins.
        reseauDe[l[1] + "." + l[2]] = l[0];
    }
    // Pins of both gates under one designator; probes and conditions left out.
    for (const char* b : {"IC1.1", "IC1.2", "IC1.3", "R1.1", "R1.2", "R2.1", "R2.2", "R3.1", "R3.2", "C1.1", "C1.2"})
        EXPECT_TRUE(reseauDe.contains(b)) << b;
    EXPECT_EQ(reseauDe.size(), 11u) << "IC1.4 is left unwired";
    EXPECT_EQ(reseauDe["R1.2"], reseauDe["R3.1"]) << "OUT joins the sheets";
    EXPECT_EQ(reseauDe["R1.2"], reseauDe["IC1.1"]);
    EXPECT_EQ(reseauDe["IC1.2"], reseauDe["IC1.3"]);
    EXPECT_EQ(reseauDe["C1.1"], reseauDe["R1.1"]) << "the current probe joins its sides to VCC";

    std::vector<std::string> composants;
    for (const auto& l : Section(chemin, "#Symbole")) {
        ASSERT_EQ(l.size(), 10u);
        composants.push_back(l[0]);
    }
    // IC1 appears once although two gates carry that name, which is why five parts are expected
    // and why index 2 below is IC1.
    EXPECT_EQ(composants, (std::vector<std::string>{"R1", "R2", "IC1", "C1", "R3"}));
    const auto ic = Section(chemin, "#Symbole")[2];
    EXPECT_EQ(ic[5], "1900") << "the later gate of IC1 stands for the part";
    EXPECT_EQ(Section(chemin, "#NombreSymbole")[0][0], "5");
    EXPECT_EQ(Section(chemin, "#Parametre")[0], (std::vector<std::string>{"0", "0"}));

    const auto cherche = [&](const std::string& texte) {
        // Counts lines equal to the whole text, so a message that merely contains it does not add
        // to the count.
        return std::count_if(t.journal.Lignes.begin(), t.journal.Lignes.end(), [&](const auto& l) { return l.Texte == texte; });
    };
    EXPECT_EQ(cherche("( Doublon: IC1 )"), 1);
    EXPECT_EQ(cherche("Processus terminé avec succès"), 1);
    EXPECT_EQ(cherche("Br. 3 de IC1"), 1);
}

TEST(TransfertTRA, GroundNamesDifferingInCaseAreTwoNets)
{
    Transfert t;
    TSchema s;
    SchemaExemple(s);
    const std::string chemin = t.dossier / "e.tra";
    const TJournalTemporaire j(t.journal);
    ASSERT_TRUE(s.CreerTRA(chemin));
    std::map<std::string, std::string> reseauDe;
    for (const auto& l : Section(chemin, "#Reseaux")) reseauDe[l[1] + "." + l[2]] = l[0];
    // The two resistors end on grounds whose names differ in case alone; C1 shares the spelling
    // used at R2, so those two pins must stay on one net.
    EXPECT_NE(reseauDe["R2.2"], reseauDe["R3.2"]);
    EXPECT_EQ(reseauDe["R2.2"], reseauDe["C1.2"]);
}

TEST(TransfertTRA, NetsWithoutPinsKeepTheirNumber)
{
    Transfert t;
    TSchema s;
    Feuilles(s, 1);
    s.ParamT.FUnique = false; // a one-sheet document transfers its only sheet
    s.ParamT.EmpCMS = true;
    Dipole(s, "R1", {0, 0});
    Fil(s, {1000, 0}, {2000, 0});
    // This wire becomes net 2 but has no pin to list. The section then holds nets 1 and 3 alone,
    // while the net count still says 3: numbers are not closed up.
    Fil(s, {0, 5000}, {1000, 5000}); // no pin
    Fil(s, {-1000, 0}, {0, 0});
    const std::string chemin = t.dossier / "n.tra";
    const TJournalTemporaire j(t.journal);
    ASSERT_TRUE(s.CreerTRA(chemin));
    const auto reseaux = Section(chemin, "#Reseaux");
    ASSERT_EQ(reseaux.size(), 2u);
    EXPECT_EQ(reseaux[0][0], "1");
    EXPECT_EQ(reseaux[1][0], "3");
    // The wire drawn last ends at (0, 0), where pin 1 of R1 lies, so net 3 carries that pin.
    EXPECT_EQ(reseaux[1][2], "1");
    EXPECT_EQ(Section(chemin, "#NombreReseaux")[0][0], "3");
    EXPECT_EQ(Section(chemin, "#Parametre")[0], (std::vector<std::string>{"1", "1"}));
    // FUnique was set to false above; the transfer itself turns it on when the document has one
    // sheet.
    EXPECT_TRUE(s.ParamT.FUnique);
}

TEST(TransfertTRA, BusesAloneAreRefused)
{
    Transfert t;
    TSchema s;
    Feuilles(s, 1);
    Dipole(s, "R1", {0, 0});
    Fil(s, {1000, 0}, {2000, 0}, 0, bus);
    const std::string chemin = t.dossier / "b.tra";
    const TJournalTemporaire j(t.journal);
    EXPECT_FALSE(s.CreerTRA(chemin));
    // The refusal comes before anything is written, so no empty file is left behind.
    EXPECT_FALSE(std::filesystem::exists(chemin));
    ASSERT_FALSE(t.journal.Lignes.empty());
    EXPECT_EQ(t.journal.Lignes.back(), (TJournalEnregistreur::TLigne{"Aucune liaison dans ce schéma", CouleurJournalRouge, fsBold}));
    // The entry ends on the bus at (2000, 0); the same schematic, otherwise unchanged, is then
    // accepted.
    Entree(s, {2000, 1000}, {2000, 0}, "D0");
    EXPECT_TRUE(s.CreerTRA(chemin)) << "a bus entry is enough";
}

TEST(TransfertTRA, UnwritableFileRaisesTheFileError)
{
    Transfert t;
    TSchema s;
    Feuilles(s, 1);
    Dipole(s, "R1", {0, 0});
    Fil(s, {1000, 0}, {2000, 0});
    const TJournalTemporaire j(t.journal);
    // The folder "absent" does not exist inside the temporary one, so the file cannot be created
    // and the failure must reach the caller as an exception, not as a false result.
    EXPECT_THROW(s.CreerTRA(t.dossier / "absent/x.tra"), platform::EFileError);
}
