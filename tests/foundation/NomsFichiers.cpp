/*
 * Checks file name handling: splitting paths, shortening them for captions, finding files whatever
 * their case, and picking the document from the command line. The first tests work on text alone;
 * the others use a fixture that builds a small temporary tree and collects the missing-file
 * warnings. The command line is shared state: DefinirParametres sets it, and Parametre,
 * ExtraireParametre and AvertirParametreNonOuvert read it, so each case sets it before asking.
 */
#include "foundation/NomsFichiers.h"
#include "support/BoiteEnregistree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;

namespace {

TEST(NomsFichiers, ExtensionsAndNames)
{
    // Each row gives the extension, the path without it and the bare name. Only the last dot of
    // the last component counts, so the dot in the folder a.pv5 is no extension, and
    // archive.tar.gz loses just .gz. Both kinds of slash separate folders.
    struct Cas { const char* chemin; const char* ext; const char* sans; const char* nom; };
    const Cas cas[] = {
        {"/home/u/alim.pv5", ".pv5", "/home/u/alim", "alim"},
        {"/home/u/a.pv5/b.pv5", ".pv5", "/home/u/a.pv5/b", "b"},
        {"C:\\dossier\\plan.dr5", ".dr5", "C:\\dossier\\plan", "plan"},
        {"C:\\a.pv5\\b", "", "C:\\a.pv5\\b", "b"},
        {"/x/archive.tar.gz", ".gz", "/x/archive.tar", "archive.tar"},
        {"sans", "", "sans", "sans"},
        {"fin.", ".", "fin", "fin"},
        {"", "", "", ""},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(ExtractFileExt(c.chemin), c.ext) << c.chemin;
        EXPECT_EQ(EffacerExtension(c.chemin), c.sans) << c.chemin;
        EXPECT_EQ(EffacerPathExtension(c.chemin), c.nom) << c.chemin;
    }
    EXPECT_EQ(ExtractFileName("a/b\\c.txt"), "c.txt");
    // The separator stays with the folder part, so path and name joined give the original text.
    EXPECT_EQ(ExtractFilePath("a/b\\c.txt"), "a/b\\");
    EXPECT_EQ(ExtractFilePath("c.txt"), "");
}

TEST(NomsFichiers, ValidNames)
{
    EXPECT_TRUE(NomFichierValide("Carte mère 2"));
    EXPECT_FALSE(NomFichierValide(""));
    for (const char* nom : {"a?b", "a*b", "a/b", "a\\b", "a:b", "a<b", "a>b", "a|b", "a\"b"})
        EXPECT_FALSE(NomFichierValide(nom)) << nom;
}

TEST(NomsFichiers, ShortNamesForCaptions)
{
    // The folders take 24 characters, the name 22 and the extension 4: exactly 50, the longest
    // path left whole. One more letter and the folders give way to dots, while the root and the
    // file name are kept.
    const std::string cinquante = "C:\\dossier\\sous-dossier\\" + std::string(22, 'p') + ".pv5";
    ASSERT_EQ(cinquante.size(), 50u);
    EXPECT_EQ(FileNameCourt(cinquante), cinquante);
    const std::string cinquanteEtUn = "C:\\dossier\\sous-dossier\\" + std::string(23, 'p') + ".pv5";
    EXPECT_EQ(FileNameCourt(cinquanteEtUn), "C:\\...\\" + std::string(23, 'p') + ".pv5");
    EXPECT_EQ(FileNameCourt("/home/utilisateur/documents/cartes/alimentation/plan.pv5"),
              "/.../plan.pv5");
    // Fifty characters, but accented letters take two bytes: not shortened.
    std::string accents = "/d/";
    // 3 + 43 + 4 makes 50 characters but 93 bytes, so a limit counted in bytes would shorten it
    // wrongly.
    for (int i = 0; i < 43; ++i) accents += "é";
    accents += ".pv5";
    ASSERT_EQ(accents.size(), 50u + 43u);
    EXPECT_EQ(FileNameCourt(accents), accents);
    // With no folder to leave out, even 60 characters stay.
    const std::string seul(60, 'a');
    EXPECT_EQ(FileNameCourt(seul), seul);
}

// Gives each test its own tree, with mixed-case names, and replaces the missing-file warning by a
// list.
class FichiersTemporaires : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::random_device alea;
        // The random suffix keeps runs at the same time from sharing, and then deleting, the same
        // folder.
        m_dossier = fs::temp_directory_path() / ("noms_fichiers_" + std::to_string(alea()));
        fs::create_directories(m_dossier / "Projets" / "Alim");
        Creer(m_dossier / "Projets" / "Alim" / "Carte.PV5");
        Creer(m_dossier / "Projets" / "mon plan.pv5");
        Creer(m_dossier / "Projets" / "MAJ.PV5");
        DefinirAvertisseurFichiers([this](const std::string& m) { m_avertissements.push_back(m); });
    }
    void TearDown() override
    {
        // The warning function holds a pointer to this fixture, so it must be removed before the
        // object is destroyed. The parameters are emptied for the same reason of not leaking into
        // the next test.
        DefinirAvertisseurFichiers(nullptr);
        DefinirParametres(std::vector<std::string>{});
        fs::remove_all(m_dossier);
    }
    static void Creer(const fs::path& p) { std::ofstream(p) << "x"; }
    std::string Chemin(const std::string& relatif) const { return (m_dossier / relatif).string(); }

    fs::path m_dossier;
    std::vector<std::string> m_avertissements;
};

TEST_F(FichiersTemporaires, FichierExisteWarnsOnlyWhenMissing)
{
    EXPECT_TRUE(FichierExiste(Chemin("Projets/mon plan.pv5")));
    EXPECT_TRUE(m_avertissements.empty());
    const std::string absent = Chemin("Projets/absent.pv5");
    EXPECT_FALSE(FichierExiste(absent));
    // A folder is not a file.
    EXPECT_FALSE(FichierExiste(Chemin("Projets")));
    // Two warnings for three calls: the missing file and the folder each add one, the existing
    // file none.
    ASSERT_EQ(m_avertissements.size(), 2u);
    EXPECT_EQ(m_avertissements[0], "Le fichier: " + absent + "\nest introuvable.");
}

// What the command line names but the program does not open is said, not
// dropped in silence.
TEST_F(FichiersTemporaires, UnParametreNonOuvertEstSignale)
{
    essai::BoiteEnregistree boite;
    // A named path that is missing, or is a folder, gives the file warning; one that exists but
    // was not opened gives the message box. An option such as -x, or no parameter, gives neither.
    struct Cas {
        std::vector<std::string> parametres;
        std::string avertissement; // FichierExiste's, or empty
        std::string message;       // the box's, or empty
    };
    const std::string absent = Chemin("Projets/absent.pv5");
    const std::string dossier = Chemin("Projets");
    for (const Cas& c : {Cas{{absent}, "Le fichier: " + absent + "\nest introuvable.", ""},
                         Cas{{"-x", dossier}, "Le fichier: " + dossier + "\nest introuvable.", ""},
                         Cas{{Chemin("Projets/MAJ.PV5")}, "", "Format de fichier inconnu"},
                         Cas{{}, "", ""},
                         Cas{{"-x"}, "", ""}}) {
        SCOPED_TRACE(c.parametres.empty() ? "" : c.parametres.back());
        // Both records are emptied for each row, so the counts below belong to that row alone.
        m_avertissements.clear();
        boite.messages.clear();
        DefinirParametres(c.parametres);
        AvertirParametreNonOuvert();
        EXPECT_EQ(m_avertissements, c.avertissement.empty() ? std::vector<std::string>{}
                                                            : std::vector<std::string>{c.avertissement});
        // This has to stop the test on a mismatch, since the first message is read just after.
        ASSERT_EQ(boite.messages.size(), c.message.empty() ? 0u : 1u);
        if (!c.message.empty()) {
            EXPECT_EQ(boite.messages[0].texte, c.message);
        }
    }
    // A name typed in a shell is said as a full path.
    DefinirParametres(std::vector<std::string>{"nulle-part.dr5"});
    m_avertissements.clear();
    AvertirParametreNonOuvert();
    ASSERT_EQ(m_avertissements.size(), 1u);
    EXPECT_EQ(m_avertissements[0], "Le fichier: " + (fs::current_path() / "nulle-part.dr5").string() +
                                       "\nest introuvable.");
}

// Looked up alone, or through folders listed once for a series of look-ups:
// the same answers, the first name in byte order among those differing by
// case only, non-ASCII names folded alike.
TEST_F(FichiersTemporaires, StoredPathsAreFoundWhateverTheCaseAndSeparator)
{
    // Three of these names differ by case alone, so the file system must be case-sensitive. They
    // are created before any look-up, so that the listed folders contain them.
    for (const std::string nom : {"Logo.bmp", "LOGO.BMP", "logo.BMP", "\u00C9lan.bmp"})
        std::ofstream(Chemin("Projets/Alim/" + nom)) << "x";
    TDossiersListes listes;
    // The null pointer runs the look-ups one by one; the second pass shares the listings between
    // them.
    for (TDossiersListes* dossiers : {static_cast<TDossiersListes*>(nullptr), &listes}) {
        SCOPED_TRACE(dossiers ? "listés" : "seul");
        auto trouver = [dossiers](const std::string& chemin) { return TrouverFichierSansCasse(chemin, dossiers); };
        const std::string exact = Chemin("Projets/Alim/Carte.PV5");
        EXPECT_EQ(trouver(exact), exact);
        // Backslashes and wrong case together, as in a path stored on Windows; the answer uses the
        // names found on disk.
        const std::string windows = m_dossier.string() + "\\projets\\ALIM\\carte.pv5";
        EXPECT_EQ(trouver(windows), exact);
        EXPECT_EQ(trouver(m_dossier.string() + "/PROJETS\\Mon Plan.PV5"), Chemin("Projets/mon plan.pv5"));
        EXPECT_EQ(trouver(m_dossier.string() + "/projets/alim/absent.pv5"), "");
        EXPECT_EQ(trouver(m_dossier.string() + "/projets"), "");  // a folder
        // MAJ.PV5 is a file, so nothing can be found beneath it.
        EXPECT_EQ(trouver(m_dossier.string() + "/projets/maj.pv5/x"), "");
        EXPECT_EQ(trouver(""), "");
        // No name matches exactly. In byte order 'O' comes before 'o', so LOGO.BMP precedes
        // Logo.bmp and logo.BMP and is chosen.
        EXPECT_EQ(trouver(m_dossier.string() + "/projets/alim/lOgO.bmp"), Chemin("Projets/Alim/LOGO.BMP"));
        EXPECT_EQ(trouver(m_dossier.string() + "/projets/alim/\u00E9LAN.bmp"), Chemin("Projets/Alim/\u00C9lan.bmp"));
    }
}

TEST_F(FichiersTemporaires, CommandLineDocument)
{
    const std::string doc = Chemin("Projets/mon plan.pv5");
    const std::string maj = Chemin("Projets/MAJ.PV5");
    std::string chemin;

    DefinirParametres(std::vector<std::string>{});
    EXPECT_FALSE(Parametre(chemin, ".pv5"));

    // The path is one parameter, blanks included.
    DefinirParametres(std::vector<std::string>{"-x", doc});
    EXPECT_TRUE(Parametre(chemin, ".pv5"));
    EXPECT_EQ(chemin, doc);
    EXPECT_FALSE(Parametre(chemin, ".dr5"));

    // The search is case-sensitive: an upper-case extension is not found.
    DefinirParametres(std::vector<std::string>{maj});
    EXPECT_FALSE(Parametre(chemin, ".pv5"));
    // ExtraireParametre compares the text as given, so the upper-case search finds what the
    // lower-case one missed.
    EXPECT_TRUE(ExtraireParametre(chemin, ".PV5"));
    EXPECT_EQ(chemin, maj);
    // Found with an upper-case search, but the extension in lower case must match.
    EXPECT_TRUE(Parametre(chemin, ".PV5") == false);

    // A path that does not exist.
    DefinirParametres(std::vector<std::string>{Chemin("Projets/absent.pv5")});
    EXPECT_FALSE(Parametre(chemin, ".pv5"));

    // The program's own path is not a parameter.
    const char* argv[] = {"/opt/plan.pv5/plavirex", doc.c_str()};
    DefinirParametres(2, argv);
    EXPECT_TRUE(ExtraireParametre(chemin, ".pv5"));
    EXPECT_EQ(chemin, doc);

    // A name typed in another folder comes out absolute, so that a running
    // copy with its own working folder can open it.
    const fs::path ici = fs::current_path();
    fs::current_path(m_dossier / "Projets");
    DefinirParametres(std::vector<std::string>{"mon plan.pv5"});
    // Results are kept in variables and the working folder is restored before checking, because
    // the fixture deletes the folder the test moved into.
    const bool relatif = Parametre(chemin, ".pv5");
    const std::string cheminRelatif = chemin;
    // The dots must be resolved too: going up and back into Projets gives the same plain path.
    DefinirParametres(std::vector<std::string>{"./../Projets/./mon plan.pv5"});
    const bool detour = Parametre(chemin, ".pv5");
    fs::current_path(ici);
    EXPECT_TRUE(relatif);
    EXPECT_EQ(cheminRelatif, doc);
    EXPECT_TRUE(detour);
    EXPECT_EQ(chemin, doc);
    // Covers the whole test: even the look-up of absent.pv5 fails without a warning, which is left
    // to AvertirParametreNonOuvert.
    EXPECT_TRUE(m_avertissements.empty());
}

} // namespace
