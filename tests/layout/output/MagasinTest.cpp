// The tool magazine record and its ".mag" keys.
#include <gtest/gtest.h>

#include <filesystem>

#include "layout/output/Magasin.h"
#include "platform/IniFile.h"

namespace {

// Checks the default tool magazine, the reading of a ".mag" file into it, and the message returned
// when a machining file cannot be created. The two tests that go through a file write it in an
// inner scope, then open the same path with a second TMemIniFile, so the values compared have
// passed through the disk. They delete the temporary file at the end.
TEST(Magasin, ValeursParDefaut)
{
    const TMagasin& m = MagasinDefaut();
    EXPECT_EQ(m.p_O_diam[0], 50);
    EXPECT_EQ(m.p_O_diam[19], 600);
    EXPECT_EQ(m.p_O_vite[9], 100);
    EXPECT_EQ(m.p_O_vite[10], 80);
    EXPECT_EQ(m.p_O_vite[12], 60);
    EXPECT_EQ(m.p_O_vite[16], 40);
    EXPECT_EQ(m.p_O_diam[20], 0);
    EXPECT_EQ(m.p_O_vite[29], 0);
    EXPECT_EQ(m.p_zp, 1);
    EXPECT_EQ(m.p_zs, 3);
}

TEST(Magasin, FichierPartielCompleteParLesDefauts)
{
    const std::string chemin = (std::filesystem::temp_directory_path() / "h27_partiel.mag").string();
    {
        platform::TMemIniFile ini(chemin);
        ini.Clear();
        // Keys count from 1 and the arrays from 0: key p_O_diam5 holds 1005 and must land in
        // p_O_diam[4].
        for (int n = 1; n <= 5; ++n) {
            ini.WriteFloat("Usinage", "p_O_diam" + std::to_string(n), 1000 + n);
            ini.WriteInteger("Usinage", "p_O_vite" + std::to_string(n), 10 + n);
        }
        ini.WriteString("Usinage", "p_O_diam6", "pas un nombre");
        ini.UpdateFile();
    }
    TMagasin m;
    // The 7s reveal an entry that LireMagasin leaves untouched: even the unused tools, such as
    // index 20, must come back as 0.
    m.p_O_diam.fill(7);
    m.p_O_vite.fill(7);
    platform::TMemIniFile ini(chemin);
    LireMagasin(ini, m);
    EXPECT_EQ(m.p_O_diam[4], 1005);
    EXPECT_EQ(m.p_O_vite[4], 15);
    EXPECT_EQ(m.p_O_diam[5], 100) << "an unreadable key takes the default";
    EXPECT_EQ(m.p_O_diam[19], 600);
    EXPECT_EQ(m.p_O_vite[19], 40);
    EXPECT_EQ(m.p_O_diam[20], 0);
    EXPECT_EQ(m.p_O_vite[29], 0);
    std::filesystem::remove(chemin);
}

TEST(Magasin, AllerRetour)
{
    const std::string chemin = (std::filesystem::temp_directory_path() / "h27_aller.mag").string();
    TMagasin m = MagasinDefaut();
    for (int i = 0; i < NbOutilsMagasin; ++i) {
        // Fractional diameters, 12.5 for index 1, would show a loss of decimals on the way through
        // the text.
        m.p_O_diam[size_t(i)] = 12.5 * i;
        m.p_O_vite[size_t(i)] = 3 * i;
    }
    {
        platform::TMemIniFile ini(chemin);
        EcrireMagasin(ini, m);
        ini.UpdateFile();
    }
    TMagasin lu;
    platform::TMemIniFile ini(chemin);
    LireMagasin(ini, lu);
    EXPECT_EQ(lu.p_O_diam, m.p_O_diam);
    EXPECT_EQ(lu.p_O_vite, m.p_O_vite);
    std::filesystem::remove(chemin);
}

TEST(Magasin, FichierImpossibleACreer)
{
    platform::TStringList l;
    l.Add("x");
    const std::string e = SauverFichierUsinage(l, "/dossier/qui/n/existe/pas/f.iso");
    EXPECT_EQ(e.rfind("Impossible de créer le fichier \"/dossier/qui/n/existe/pas/f.iso\" : ", 0), 0u) << e;
}

} // namespace
