/*
 * Keeps a numbered series of backups for a document, where copy 0 is the newest and higher numbers
 * are older. CreerFichierBackup shifts the existing copies up by one, and CheminFichierBackup
 * names the place of a given copy. The caller writes copy 0 itself, after the shift; the other
 * order would push the new content up and lose the former copy 0. A separate folder takes the
 * series if it is asked for and exists, otherwise the copies lie beside the document.
 */
#include "foundation/Backup.h"
#include "support/EnvironnementTemporaire.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;
using essai::EcrireTout;
using essai::LireTout;

namespace {

// A save as the programs do it: the document, the shift, then the new copy 0.
void Sauver(const fs::path& doc, const std::string& contenu, int32_t copies, const std::string& dossier = {},
            bool inFolder = false)
{
    EcrireTout(doc, contenu);
    CreerFichierBackup(doc.string(), "pv5", dossier, inFolder, copies);
    EcrireTout(CheminFichierBackup(doc.string(), "pv5", 0, dossier, inFolder), contenu);
}

} // namespace

TEST(Backup, NomsDesCopies)
{
    EXPECT_EQ(CheminFichierBackup("/cartes/alim.pv5", "pv5", 0), "/cartes/alim-0-pv5.bak");
    // Just the extension of the last path component is removed; dots in folder names do not count,
    // and a name without an extension stays whole.
    EXPECT_EQ(CheminFichierBackup("/cartes/a.pv5/b.pv5", "pv5", 12), "/cartes/a.pv5/b-12-pv5.bak");
    EXPECT_EQ(CheminFichierBackup("/cartes.v2/alim", "dr5", 1), "/cartes.v2/alim-1-dr5.bak");
}

TEST(Backup, QuatreSauvegardesTroisCopies)
{
    essai::EnvironnementTemporaire env;
    const fs::path doc = env.racine / "cartes/alim.pv5";
    // A count of 3 gives numbers 0 to 3, so four saves fill the series exactly and s1 ends up in
    // copy 3.
    for (const char* etat : {"s1", "s2", "s3", "s4"})
        Sauver(doc, etat, 3);
    const fs::path d = doc.parent_path();
    EXPECT_EQ(LireTout(d / "alim-0-pv5.bak"), "s4");
    EXPECT_EQ(LireTout(d / "alim-1-pv5.bak"), "s3");
    EXPECT_EQ(LireTout(d / "alim-2-pv5.bak"), "s2");
    EXPECT_EQ(LireTout(d / "alim-3-pv5.bak"), "s1");

    // A fifth save drops the oldest: at most count + 1 copies.
    Sauver(doc, "s5", 3);
    EXPECT_EQ(LireTout(d / "alim-3-pv5.bak"), "s2");
    EXPECT_FALSE(fs::exists(d / "alim-4-pv5.bak"));
    // The document lies in the same folder, so only the .bak files are counted.
    size_t n = 0;
    for (auto& e : fs::directory_iterator(d))
        n += e.path().extension() == ".bak";
    EXPECT_EQ(n, 4u);
}

TEST(Backup, TrouDansLaSerie)
{
    essai::EnvironnementTemporaire env;
    const fs::path d = env.racine;
    EcrireTout(d / "alim-0-pv5.bak", "zero");
    EcrireTout(d / "alim-2-pv5.bak", "deux");
    // The shift goes from the oldest down: 2 is copied to 3, 1 does not exist so 2 keeps its
    // content, then 0 is copied to 1. Copy 0 remains until the caller overwrites it.
    CreerFichierBackup((d / "alim.pv5").string(), "pv5", "", false, 3);
    EXPECT_EQ(LireTout(d / "alim-3-pv5.bak"), "deux");
    EXPECT_EQ(LireTout(d / "alim-2-pv5.bak"), "deux") << "nothing moved into 2";
    EXPECT_EQ(LireTout(d / "alim-1-pv5.bak"), "zero");
    EXPECT_EQ(LireTout(d / "alim-0-pv5.bak"), "zero");
}

TEST(Backup, AucuneCopieEtDossierDeSauvegarde)
{
    essai::EnvironnementTemporaire env;
    const fs::path d = env.racine / "cartes", bak = env.racine / "sauvegarde";
    EcrireTout(d / "alim-0-pv5.bak", "zero");
    CreerFichierBackup((d / "alim.pv5").string(), "pv5", bak.string() + "/", true, 0);
    EXPECT_FALSE(fs::exists(d / "alim-1-pv5.bak")) << "count 0 shifts nothing";

    // The backup folder does not exist: the series stays beside the document.
    Sauver(d / "alim.pv5", "s1", 2, bak.string() + "/", true);
    // The save fell back to the document's folder and shifted the "zero" already there into copy
    // 1.
    EXPECT_EQ(LireTout(d / "alim-1-pv5.bak"), "zero");
    EXPECT_EQ(LireTout(d / "alim-0-pv5.bak"), "s1");

    // Once the folder exists, the series starts afresh there. The two saves give it with and
    // without a trailing slash, and both must reach the same files.
    fs::create_directories(bak);
    Sauver(d / "alim.pv5", "s2", 2, bak.string() + "/", true);
    Sauver(d / "alim.pv5", "s3", 2, bak.string(), true);
    EXPECT_EQ(LireTout(bak / "alim-0-pv5.bak"), "s3");
    EXPECT_EQ(LireTout(bak / "alim-1-pv5.bak"), "s2");
    EXPECT_EQ(LireTout(d / "alim-0-pv5.bak"), "s1") << "the copies beside the document are left alone";
}
