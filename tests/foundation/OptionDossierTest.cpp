/*
 * Checks how the folder settings get their defaults, go through the suite's shared ini file and
 * lead to folders filled from the shipped library. A test starts from a Demarrage, which clears
 * the two global records. RAZOptionDossier then fills a record with defaults, and
 * LireOptionDossier fills OptionDossier from the ini file, taking from OptionDossierDefaut what
 * the file lacks. The defaults must therefore be set before the reading. Results are checked in
 * the globals, in the ini file and in the folder tree.
 */
#include "foundation/OptionDossier.h"
#include "foundation/Version.h"
#include "platform/IniFile.h"
#include "platform/ProgrammeCourant.h"
#include "support/EnvironnementTemporaire.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace {

// A program started from an empty home: its executable lies in a folder of the
// temporary environment.
struct Demarrage : essai::EnvironnementTemporaire {
    // The executable path and both option records are global to the process, so they are reset
    // here; otherwise folders set by one test would show up in the next.
    Demarrage()
    {
        // Saved before the path is replaced, since the destructor has nothing else to restore it
        // from.
        ancienExe = platform::CheminExecutable();
        platform::DefinirCheminExecutable((racine / "suite/plavirex").string());
        InitVersion(TSoft::PV);
        OptionDossier = {};
        OptionDossierDefaut = {};
    }
    // When two Demarrage live in one test, they end in reverse order: the path goes back to the
    // first one's, then to the initial one.
    ~Demarrage() { platform::DefinirCheminExecutable(ancienExe); }
    std::string ancienExe;
};

const char* const Cles[] = {"executable", "symbole1", "symbole2", "symbole3", "typon", "riroreraz1",
                            "riroreraz2", "fao", "netlist", "dr-modele", "qb-modele", "dr-schema",
                            "qb-schema", "qb-extension", "pv-sauvegarde", "qb-sauvegarde"};

} // namespace

TEST(OptionDossier, FichiersDeReglagesDansLeDossierDeLaSuite)
{
    Demarrage d;
    const std::string dossier = (d.home / ".config/caopvdr/").string();
    // The first two names carry the program's own prefix and the third does not, which is how the
    // programs of the suite come to share that file.
    EXPECT_EQ(GetFichierIni(FichierIniOptions), dossier + "plavirex_option.ini");
    EXPECT_EQ(GetFichierIni(FichierIniBarres), dossier + "plavirex_zbBar.ini");
    EXPECT_EQ(GetFichierIni(FichierIniSuite), dossier + "aacaopvdr.ini");
    // The test body never makes this folder, so it must exist once the paths have been handed out.
    EXPECT_TRUE(fs::is_directory(dossier));
    EXPECT_EQ(RepertoireBase(), (d.home / "caopvdr/").string());
}

TEST(OptionDossier, PremierDemarrageEcritLesSeizeClesEtLaVersion)
{
    Demarrage d;
    // The flag chooses the order of the symbol folders: true puts the electronic ones first, so
    // RepSym1 is sym_electronic/.
    RAZOptionDossier(OptionDossierDefaut, true);
    LireOptionDossier(true);

    const std::string base = (d.home / "caopvdr/").string();
    EXPECT_EQ(OptionDossier.RepExe, (d.racine / "suite/").string());
    EXPECT_EQ(OptionDossier.RepSym1, base + "sym_electronic/");
    EXPECT_EQ(OptionDossier.RepSym3, base + "sym_electrotech1/");
    EXPECT_EQ(OptionDossier.PV_RepFAO, base + "usinage/");
    EXPECT_EQ(OptionDossier.PV_RepBak, base + "sauvegarde/");
    EXPECT_EQ(OptionDossier.PV_RepEmp2, "");

    // Opened after the reading, so it sees what reached the disk and not what the globals hold.
    platform::TMemIniFile ini(GetFichierIni(FichierIniSuite));
    // An empty folder such as PV_RepEmp2 must still get its key, or a later start would take it as
    // absent and use the default.
    for (const char* cle : Cles)
        EXPECT_TRUE(ini.ValueExists("Dossier_CAO", cle)) << cle;
    EXPECT_EQ(ini.ReadString("Dossier_CAO", "typon", ""), base + "typon/");
    EXPECT_EQ(ini.ReadString("Version", "version", ""), "5·2·");
    // The default document folders now exist.
    EXPECT_TRUE(fs::is_directory(base + "typon"));
    EXPECT_TRUE(fs::is_directory(base + "sym_electrotech"));

    // A program started later (the symbol editor, electrotechnical first) reads
    // the shared folders and ignores its own defaults.
    TOptionDossier premier = OptionDossier;
    RAZOptionDossier(OptionDossierDefaut, false);
    // Cleared so that the equality below can come only from the file, whose symbol order differs
    // from the defaults just set.
    OptionDossier = {};
    LireOptionDossier(false);
    EXPECT_EQ(OptionDossier, premier);
}

TEST(OptionDossier, CleAbsenteDonneLeDefaut)
{
    Demarrage d;
    essai::EcrireTout(GetFichierIni(FichierIniSuite), "[Dossier_CAO]\r\ntypon=/cartes/typons\r\n");
    RAZOptionDossier(OptionDossierDefaut, true);
    LireOptionDossier(true);
    EXPECT_EQ(OptionDossier.PV_RepTyp, "/cartes/typons/") << "every folder ends with a separator";
    // The expected record is the defaults with one field replaced, so a key missing from the file
    // must not disturb the others.
    TOptionDossier attendu = OptionDossierDefaut;
    attendu.PV_RepTyp = "/cartes/typons/";
    EXPECT_EQ(OptionDossier, attendu);
    // The file was read, not rewritten.
    EXPECT_EQ(essai::LireTout(GetFichierIni(FichierIniSuite)), "[Dossier_CAO]\r\ntypon=/cartes/typons\r\n");
}

TEST(OptionDossier, EcrireRelirePreserveLesAutresSections)
{
    Demarrage d;
    essai::EcrireTout(GetFichierIni(FichierIniSuite), "[Autre]\r\ncle=valeur\r\n");
    // Fills the current record itself, because EcrireOptionDossier writes that one.
    // OptionDossierDefaut stays empty here, so a key lost in writing would come back as an empty
    // folder.
    RAZOptionDossier(OptionDossier, false);
    OptionDossier.PV_RepEmp2 = "/bibli/empreintes 2/";
    EcrireOptionDossier();
    TOptionDossier ecrit = OptionDossier;
    OptionDossier = {};
    LireOptionDossier(true);
    EXPECT_EQ(OptionDossier, ecrit);
    // The foreign section must survive: writing updates the shared file and does not replace it.
    platform::TMemIniFile ini(GetFichierIni(FichierIniSuite));
    EXPECT_EQ(ini.ReadString("Autre", "cle", ""), "valeur");
}

TEST(OptionDossier, DossiersDEmpreintes)
{
    Demarrage d;
    const fs::path e1 = d.racine / "emp1", e2 = d.racine / "emp2";
    fs::create_directories(e1 / "smd");
    fs::create_directories(e1 / "dil");
    fs::create_directories(e1 / ".cache");
    essai::EcrireTout(e1 / "fichier.cps", "x");
    fs::create_directories(e2 / "connecteurs");

    platform::TStringList liste;
    RemplirUn(liste, e1.string());
    // Full paths of the direct subfolders, sorted: dil precedes smd although it was made second.
    // The hidden .cache and the plain file are left out.
    EXPECT_EQ(liste.Lignes(), (std::vector<std::string>{(e1 / "dil").string(), (e1 / "smd").string()}));

    // An empty second folder adds nothing (it does not search the working folder).
    OptionDossier.PV_RepEmp1 = e1.string() + "/";
    OptionDossier.PV_RepEmp2 = "";
    liste.Clear();
    CreerListeDossiersRiroreraz(liste);
    EXPECT_EQ(liste.Count(), 2);
    OptionDossier.PV_RepEmp2 = e2.string() + "/";
    liste.Clear();
    CreerListeDossiersRiroreraz(liste);
    ASSERT_EQ(liste.Count(), 3);
    // Subfolders of the second folder follow those of the first, so index 2 is the first one after
    // dil and smd.
    EXPECT_EQ(liste[2], (e2 / "connecteurs").string());
}

TEST(OptionDossier, DossierDeReglagesImpossibleLeProgrammeDemarreSurSesDefauts)
{
    // Used to raise out of the main frame's start-up and end the program.
    Demarrage d;
    // A plain file holding the folder's name makes it impossible to create the folder, or any ini
    // file inside it.
    essai::EcrireTout(d.home / ".config/caopvdr", "un fichier à la place du dossier");
    RAZOptionDossier(OptionDossierDefaut, true);
    EXPECT_NO_THROW(LireOptionDossier(true));
    EXPECT_EQ(OptionDossier, OptionDossierDefaut);
}

namespace {

// Path, size and modification time of every entry under a folder.
std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> Releve(const fs::path& racine)
{
    // Keys are relative to the root, so trees at different places compare. Times are included, so
    // a file rewritten with the same bytes still counts as a change.
    std::map<std::string, std::pair<uintmax_t, fs::file_time_type>> r;
    for (const auto& e : fs::recursive_directory_iterator(racine))
        r[fs::relative(e.path(), racine).string()] = {e.is_regular_file() ? e.file_size() : 0, e.last_write_time()};
    return r;
}

// The shipped library beside the program of the temporary environment.
void LivrerBibliotheque(const Demarrage& d)
{
    // Going up twice from the test data path gives the folder that holds data/bibliotheque: a/b/c
    // leads to a. This must run before the first LireOptionDossier, which fills the new folders.
    const fs::path livree = fs::path(SUITE_TEST_DATA).parent_path().parent_path() / "data" / "bibliotheque";
    fs::create_directories(d.racine / "suite" / "bibliotheque");
    fs::copy(livree, d.racine / "suite" / "bibliotheque", fs::copy_options::recursive);
}

// Binary mode keeps line ends as they are. A file that cannot be opened gives an empty string.
std::string Octets(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

} // namespace

TEST(OptionDossier, PremierDemarrageRemplitLesDossiersNeufsDeLaBibliotheque)
{
    Demarrage d;
    LivrerBibliotheque(d);
    RAZOptionDossier(OptionDossierDefaut, true);
    LireOptionDossier(true);

    const fs::path livree = d.racine / "suite" / "bibliotheque";
    // Spaces and accents in the name must come through the copy unchanged.
    const std::string r = "Hestrun - Générique/R (Résistance).kmg";
    EXPECT_EQ(Octets(OptionDossier.RepSym1 + r), Octets(livree / "sym_electronic" / r));
    EXPECT_TRUE(fs::is_regular_file(OptionDossier.PV_RepEmp1 + "ci/dip8.cps"));
    EXPECT_TRUE(fs::is_regular_file(OptionDossier.DR_RepMod + "normal.dm5"));
    // Only the number of entries is compared, because a copy may carry modification times of its
    // own.
    EXPECT_EQ(Releve(OptionDossier.PV_RepEmp1).size(), Releve(livree / "riroreraz").size());
    // Folders the library has nothing for stay empty.
    EXPECT_TRUE(fs::is_empty(OptionDossier.PV_RepTyp));
    EXPECT_TRUE(fs::is_empty(OptionDossier.RepSym2));

    // The user edits a symbol and deletes a footprint; a later start (this
    // program or another, whatever its folder order) changes nothing.
    {
        // The unnamed stream closes at the end of the statement, so the added bytes are on disk
        // before the tree is recorded.
        std::ofstream(OptionDossier.RepSym1 + r, std::ios::app) << "modifié";
    }
    // The folder itself stays, so a missing file alone must not bring the library's copy back.
    fs::remove(OptionDossier.PV_RepEmp1 + "ci/dip8.cps");
    const fs::path base = RepertoireBase();
    // Recorded after the user's changes; both later starts are compared with this state.
    const auto avant = Releve(base);
    OptionDossier = {};
    LireOptionDossier(true);
    EXPECT_EQ(Releve(base), avant);
    RAZOptionDossier(OptionDossierDefaut, false);
    OptionDossier = {};
    LireOptionDossier(false);
    EXPECT_EQ(Releve(base), avant);
}

TEST(OptionDossier, DossierDejaLaNestPasRempli)
{
    Demarrage d;
    LivrerBibliotheque(d);
    // This only computes the paths. The user's folder can thus be put at a default place before
    // LireOptionDossier creates the rest.
    RAZOptionDossier(OptionDossierDefaut, true);
    // The user's own symbol folder, made before the first start.
    fs::create_directories(OptionDossierDefaut.RepSym1 + "perso");
    std::ofstream(OptionDossierDefaut.RepSym1 + "perso/mien.kmg") << "x";
    const auto avant = Releve(OptionDossierDefaut.RepSym1);
    LireOptionDossier(true);
    EXPECT_EQ(Releve(OptionDossier.RepSym1), avant);
    // The new ones are filled.
    EXPECT_TRUE(fs::is_regular_file(OptionDossier.DR_RepMod + "normal.dm5"));

    // Without a library beside the program the folders are made empty.
    Demarrage sans;
    RAZOptionDossier(OptionDossierDefaut, true);
    LireOptionDossier(true);
    EXPECT_TRUE(fs::is_empty(OptionDossier.RepSym1));
    EXPECT_TRUE(fs::is_empty(OptionDossier.DR_RepMod));
}
