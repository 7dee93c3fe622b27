#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/IniFile.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

fs::path FichierTemp(const std::string& nom)
{
    fs::path d = fs::temp_directory_path() / ("suite_ini_" + std::to_string(::getpid()));
    fs::create_directories(d);
    fs::remove(d / nom);
    return d / nom;
}

std::string Octets(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

} // namespace

TEST(IniFile, ReadsWithToolkitSemantics)
{
    const fs::path p = FichierTemp("a.ini");
    {
        std::ofstream f(p, std::ios::binary);
        f << "; commentaire\r\n[Couleur]\r\nFond=255\r\nGrille = 12 \r\nFond=1\r\n"
             "[Form.Dlg100]\r\nOui=1\r\nNon=0\r\nTexte=a=b\r\nMauvais=12x\r\nReel=2.5\r\n"
             "[couleur]\r\nAutre=3\r\n";
    }
    TMemIniFile ini(p.string());
    EXPECT_EQ(ini.ReadInteger("couleur", "FOND", 0), 255); // first key of a name wins
    EXPECT_EQ(ini.ReadInteger("Couleur", "Grille", 0), 12);
    EXPECT_EQ(ini.ReadInteger("Couleur", "Autre", 0), 3); // a repeated section merges
    EXPECT_EQ(ini.ReadInteger("Couleur", "Absent", -7), -7);
    EXPECT_EQ(ini.ReadInteger("Form.Dlg100", "Mauvais", 9), 9);
    EXPECT_TRUE(ini.ReadBool("Form.Dlg100", "Oui", false));
    EXPECT_FALSE(ini.ReadBool("Form.Dlg100", "Non", true));
    EXPECT_TRUE(ini.ReadBool("Form.Dlg100", "Absent", true));
    EXPECT_EQ(ini.ReadString("Form.Dlg100", "Texte", ""), "a=b");
    EXPECT_DOUBLE_EQ(ini.ReadFloat("Form.Dlg100", "Reel", 0), 2.5);
    EXPECT_TRUE(ini.SectionExists("FORM.DLG100"));
    EXPECT_FALSE(ini.ValueExists("Form.Dlg100", "Absent"));
    TStringList cles;
    ini.ReadSection("Form.Dlg100", cles);
    EXPECT_EQ(cles.Count(), 5);
    EXPECT_EQ(cles[0], "Oui");
}

TEST(IniFile, MissingFileGivesDefaultsAndWriteCreatesIt)
{
    const fs::path p = FichierTemp("b.ini");
    TMemIniFile ini(p.string());
    EXPECT_EQ(ini.ReadString("S", "K", "def"), "def");
    ini.WriteBool("Preference", "Grille", true);
    ini.WriteInteger("Preference", "Zoom", -3);
    ini.WriteString("Dossier_CAO", "Schéma", "/home/é");
    EXPECT_FALSE(fs::exists(p)); // memory file waits for UpdateFile
    ini.UpdateFile();
    EXPECT_EQ(Octets(p), "[Preference]\r\nGrille=1\r\nZoom=-3\r\n\r\n[Dossier_CAO]\r\nSchéma=/home/é\r\n\r\n");
    TMemIniFile relu(p.string());
    EXPECT_EQ(relu.ReadString("dossier_cao", "schéma", ""), "/home/é");
    relu.UpdateFile();
    EXPECT_EQ(Octets(p), "[Preference]\r\nGrille=1\r\nZoom=-3\r\n\r\n[Dossier_CAO]\r\nSchéma=/home/é\r\n\r\n");
}

TEST(IniFile, IniFileWritesAtEveryChange)
{
    const fs::path p = FichierTemp("c.ini");
    TIniFile ini(p.string());
    ini.WriteString("A", "x", "1\r\n[Pirate]");
    EXPECT_EQ(Octets(p), "[A]\r\nx=1  [Pirate]\r\n\r\n");
    ini.WriteString("B", "y", "2");
    ini.DeleteKey("A", "X");
    ini.EraseSection("b");
    EXPECT_EQ(Octets(p), "[A]\r\n\r\n");
}
