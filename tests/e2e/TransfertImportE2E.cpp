// From a schematic to a layout: the transfer file and the Calay netlist that
// the schematic model writes are read by the layout program's import into the
// expected components and connection guides.
#include "TransfertImportSchema.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/Journal.h"
#include "foundation/OptionDossier.h"
#include "layout/model/ImportNetlist.h"
#include "layout/model/Typon.h"


namespace {

// The trailing slash matters, since the fixture folder names are appended to it directly.
const std::string Empreintes = std::string(SUITE_TEST_DATA) + "/layout/import/";

// Each test writes the netlists from the schematic side, imports them into typon through imp, then
// compares components and guides as plain strings.
class TransfertImport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // OptionDossier is global, so the whole of it is saved here for TearDown to put back.
        m_dossiers = OptionDossier;
        OptionDossier.PV_RepEmp1 = Empreintes + "riroreraz1";
        OptionDossier.PV_RepEmp2 = Empreintes + "riroreraz2";
        // Named after the running test so that tests don't share files; what an interrupted run
        // left behind is removed first.
        m_dossier = std::filesystem::temp_directory_path()
                    / ("transfert_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(m_dossier);
        std::filesystem::create_directories(m_dossier);
        imp.Zoduv = &typon;
    }
    void TearDown() override
    {
        OptionDossier = m_dossiers;
        std::filesystem::remove_all(m_dossier);
    }

    std::vector<std::string> Composants() const
    {
        std::vector<std::string> r;
        for (int i = 0; i < typon.LCom.Count(); ++i) {
            const TComposant& c = *typon.LCom.GetComposant(i);
            r.push_back(c.Champ(1).Text + " " + c.Champ(2).Text + " " + c.Champ(4).Text);
        }
        return r;
    }
    // Formats each guide as ID.pin-ID.pin. With U1, R1 and C3 as 1, 2 and 3, "1.2-3.2" is GND from
    // U1 pin 2 to C3 pin 2. VCC reaches only U1 pin 1, so it gives no guide.
    std::vector<std::string> Guides() const
    {
        std::vector<std::string> r;
        for (int i = 0; i < typon.LGui.Count(); ++i) {
            const TGuide& g = *typon.LGui.GetGuide(i);
            r.push_back(std::to_string(g.ID1) + "." + std::to_string(g.Num1) + "-" + std::to_string(g.ID2) + "."
                        + std::to_string(g.Num2));
        }
        return r;
    }
    std::string Journal() const
    {
        std::string r;
        for (const auto& l : journal.Lignes) r += l.Texte + "\n";
        return r;
    }

    // Declared before journalT, which refers to it and so must be destroyed first.
    TJournalEnregistreur journal;
    TJournalTemporaire journalT{journal};
    TTypon typon;
    TImportNetlist imp;
    std::filesystem::path m_dossier;

private:
    TOptionDossier m_dossiers;
};

// The components in the order of the transfer file: the later gate of U1
// stands for the part; each net chains its pins in file order.
const std::vector<std::string> GuidesAttendus = {"1.2-3.2", "1.3-1.4", "1.4-2.1", "2.2-3.1"};

} // namespace

TEST_F(TransfertImport, TransferFile)
{
    std::string ecrit;
    // The writers log to a journal of their own, returned in ecrit; Journal() then shows the
    // import's lines.
    ASSERT_TRUE(EcrireNetlistsPourImport(m_dossier.string(), false, ecrit)) << ecrit;
    imp.Format = 1;
    imp.Fichier1 = (m_dossier / "carte.tra").string();
    ASSERT_TRUE(imp.Importer()) << Journal();
    EXPECT_EQ(Composants(), (std::vector<std::string>{"U1 74HC00 dip14.cps", "R1 10k r400.cps", "C3 100n c200.cps"}));
    EXPECT_EQ(Guides(), GuidesAttendus);
    // The schematic draws only six pins for U1, so 14 pads can only come from the dip14 footprint.
    EXPECT_EQ(typon.LCom.GetComposant(0)->LPa.Count(), 14);
}

// Only R1's footprint changes, to r0805; the connections must stay the same.
TEST_F(TransfertImport, TransferFileWithSurfaceMountedFootprints)
{
    std::string ecrit;
    ASSERT_TRUE(EcrireNetlistsPourImport(m_dossier.string(), true, ecrit)) << ecrit;
    imp.Format = 1;
    imp.Fichier1 = (m_dossier / "carte.tra").string();
    ASSERT_TRUE(imp.Importer()) << Journal();
    EXPECT_EQ(Composants(), (std::vector<std::string>{"U1 74HC00 dip14.cps", "R1 10k r0805.cps", "C3 100n c200.cps"}));
    EXPECT_EQ(Guides(), GuidesAttendus);
}

// This format needs two input files, and its footprint names come back in upper case.
TEST_F(TransfertImport, CalayNetlist)
{
    std::string ecrit;
    ASSERT_TRUE(EcrireNetlistsPourImport(m_dossier.string(), false, ecrit)) << ecrit;
    imp.Format = 0;
    imp.Fichier1 = (m_dossier / "carte.cmp").string();
    imp.Fichier2 = (m_dossier / "carte.net").string();
    ASSERT_TRUE(imp.Importer()) << Journal();
    EXPECT_EQ(Composants(), (std::vector<std::string>{"U1 74HC00 DIP14.CPS", "R1 10k R400.CPS", "C3 100n C200.CPS"}));
    EXPECT_EQ(Guides(), GuidesAttendus);
}
