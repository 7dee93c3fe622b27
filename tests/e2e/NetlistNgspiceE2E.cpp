// Simulation netlists written from schematics built in code, run through
// ngspice in batch mode: the divider gives half its supply at its middle node,
// and the mixed analogue-digital schematic runs through its bridges.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Ngspice.h"

#include "schematic/model/NetlistCIR.h"
#include "schematic/model/SchemaExemple.h"

namespace {

class NetlistNgspice : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::system("command -v ngspice > /dev/null 2>&1") != 0) FAIL() << "ngspice manque (scripts/packages.txt l'installe)";
        m_dossier = std::filesystem::temp_directory_path() / ("ngspice_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_dossier);
        std::filesystem::create_directories(m_dossier);
    }
    void TearDown() override { std::filesystem::remove_all(m_dossier); }

    Simulation Ecrire(TSchema& s)
    {
        const std::string chemin = (m_dossier / "schema.cir").string();
        TJournalEnregistreur journal;
        const TJournalTemporaire j(journal);
        TOptionCIR options;
        options.CIR_ForHestrun = false;
        EXPECT_EQ(s.CreerCIR(chemin, false, options), 0);
        return LancerNgspice(chemin);
    }

    std::filesystem::path m_dossier;
};

} // namespace

TEST_F(NetlistNgspice, DividerGivesHalfItsSupply)
{
    TSchema s;
    reseau::SchemaDiviseur(s);
    const Simulation r = Ecrire(s);
    ASSERT_EQ(r.code, 0) << r.sortie;
    ASSERT_TRUE(r.tensions.contains("mid")) << r.sortie;
    EXPECT_NEAR(r.tensions.at("mid"), 2.5, 1e-6);
    EXPECT_NEAR(r.tensions.at("vcc"), 5.0, 1e-6);
}

TEST_F(NetlistNgspice, MixedSchematicRunsThroughItsBridges)
{
    TSchema s;
    reseau::SchemaMixte(s);
    const Simulation r = Ecrire(s);
    ASSERT_EQ(r.code, 0) << r.sortie;
    ASSERT_TRUE(r.tensions.contains("out")) << r.sortie;
    // A high input gives a low CMOS output: the bridge's low level, 0.05 V.
    EXPECT_NEAR(r.tensions.at("in"), 5.0, 1e-6);
    EXPECT_NEAR(r.tensions.at("out"), 0.05, 1e-6);
    EXPECT_EQ(r.sortie.find("rror"), std::string::npos) << r.sortie;
}

// Supplies named as schematics name them, not only V...: each drives its net.
TEST_F(NetlistNgspice, SuppliesNamedPlus5VAndPlus12VDriveTheirNets)
{
    using namespace reseau;
    TSchema s;
    Feuilles(s, 1);
    Alim(s, "+5V", {0, 0}, 0, "5");
    Fil(s, {0, 0}, {0, 1000});
    DipoleV(s, "R1", {0, 1000});
    Fil(s, {0, 2000}, {0, 3000});
    Label(s, {0, 3000}, "MID");
    DipoleV(s, "R2", {0, 3000});
    Fil(s, {0, 4000}, {0, 5000});
    Alim(s, "GND", {0, 5000});
    Alim(s, "+12V", {4000, 0}, 0, "12");
    Fil(s, {4000, 0}, {4000, 1000});
    DipoleV(s, "R3", {4000, 1000}, 0, "1k");
    Fil(s, {4000, 2000}, {4000, 3000});
    Alim(s, "GND", {4000, 3000});
    Commande(s, "|.op");
    const Simulation r = Ecrire(s);
    ASSERT_EQ(r.code, 0) << r.sortie;
    EXPECT_EQ(r.sortie.find("rror"), std::string::npos) << r.sortie;
    ASSERT_TRUE(r.tensions.contains("p5v") && r.tensions.contains("p12v")) << r.sortie;
    EXPECT_NEAR(r.tensions.at("p5v"), 5.0, 1e-6);
    EXPECT_NEAR(r.tensions.at("p12v"), 12.0, 1e-6);
    EXPECT_NEAR(r.tensions.at("mid"), 2.5, 1e-6);
}

// A value given its ohm sign with the fields dialog's button, and one in
// microfarads: the netlist still runs.
TEST_F(NetlistNgspice, ValuesWithTheOhmSignAndMicroRun)
{
    using namespace reseau;
    TSchema s;
    Feuilles(s, 1);
    Alim(s, "VCC", {0, 0}, 0, "5");
    Fil(s, {0, 0}, {0, 1000});
    DipoleV(s, "R1", {0, 1000}, 0, "10k\xC2\xA3");
    Fil(s, {0, 2000}, {0, 3000});
    Label(s, {0, 3000}, "MID");
    DipoleV(s, "R2", {0, 3000}, 0, "10k\xCE\xA9");
    Fil(s, {0, 4000}, {0, 5000});
    Alim(s, "GND", {0, 5000});
    Fil(s, {0, 3000}, {2000, 3000});
    DipoleV(s, "C1", {2000, 3000}, 0, "4.7\xC2\xB5");
    Fil(s, {2000, 4000}, {2000, 5000});
    Alim(s, "GND", {2000, 5000});
    Commande(s, "|.op");
    const Simulation r = Ecrire(s);
    ASSERT_EQ(r.code, 0) << r.sortie;
    EXPECT_EQ(r.sortie.find("rror"), std::string::npos) << r.sortie;
    ASSERT_TRUE(r.tensions.contains("mid")) << r.sortie;
    EXPECT_NEAR(r.tensions.at("mid"), 2.5, 1e-6);
}
