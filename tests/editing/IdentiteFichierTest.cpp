// A file's identity changes with every write that is not this window's own,
// and two names of one file are the same file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "editing/IdentiteFichier.h"
#include "support/EnvironnementTemporaire.h"

namespace fs = std::filesystem;

namespace {

// The file's modification time set to the nanosecond.
void DaterFichier(const fs::path& f, int64_t secondes, int64_t nanosecondes)
{
    const timespec t[2] = {{time_t(secondes), long(nanosecondes)}, {time_t(secondes), long(nanosecondes)}};
    ASSERT_EQ(::utimensat(AT_FDCWD, f.c_str(), t, 0), 0);
}

} // namespace

TEST(IdentiteFichier, ChaqueEcritureDUnAutreLaChange)
{
    essai::EnvironnementTemporaire env;
    const fs::path f = env.racine / "carte.pv5";
    essai::EcrireTout(f, "abcd");
    const TIdentiteFichier lue = IdentiteFichier(f.string());
    ASSERT_TRUE(lue.existe);
    EXPECT_EQ(IdentiteFichier(f.string()), lue) << "reading changes nothing";

    // Rewritten in place with as many bytes, within the same second: only
    // the nanoseconds tell.
    essai::EcrireTout(f, "wxyz");
    DaterFichier(f, lue.secondes, (lue.nanosecondes + 1) % 1000000000);
    EXPECT_NE(IdentiteFichier(f.string()), lue);
    // Replaced by a rename with the very same size and time: a new inode.
    const fs::path tmp = env.racine / "remplacant.pv5";
    essai::EcrireTout(tmp, "abcd");
    DaterFichier(tmp, lue.secondes, lue.nanosecondes);
    fs::rename(tmp, f);
    const TIdentiteFichier renomme = IdentiteFichier(f.string());
    EXPECT_EQ(renomme.secondes, lue.secondes);
    EXPECT_EQ(renomme.nanosecondes, lue.nanosecondes);
    EXPECT_NE(renomme, lue);

    // The permissions, owner and group are kept, for a save after the file
    // is gone; changed alone, they change nothing a save would write over.
    ASSERT_EQ(::chmod(f.c_str(), 0640), 0);
    const TIdentiteFichier prive = IdentiteFichier(f.string());
    EXPECT_EQ(prive, renomme);
    EXPECT_TRUE(prive.protection.connue);
    EXPECT_EQ(prive.protection.mode, 0640u);
    EXPECT_EQ(prive.protection.proprietaire, uint32_t(::geteuid()));
    EXPECT_EQ(prive.protection.groupe, uint32_t(::getegid()));

    // Gone, or a folder in its place: no file a save would replace.
    fs::remove(f);
    EXPECT_FALSE(IdentiteFichier(f.string()).existe);
    fs::create_directory(f);
    EXPECT_FALSE(IdentiteFichier(f.string()).existe);
}

TEST(IdentiteFichier, DeuxNomsDUnMemeFichier)
{
    essai::EnvironnementTemporaire env;
    const fs::path dossier = env.racine / "cartes";
    fs::create_directories(dossier / "sous");
    const fs::path f = dossier / "a.pv5";
    essai::EcrireTout(f, "a");
    essai::EcrireTout(dossier / "b.pv5", "a");
    fs::create_directory_symlink(dossier, env.racine / "lien");
    fs::create_hard_link(f, env.racine / "dur.pv5");
    EXPECT_TRUE(MemeFichier(f.string(), (dossier / "sous" / ".." / "a.pv5").string()));
    EXPECT_TRUE(MemeFichier(f.string(), (env.racine / "lien" / "a.pv5").string()));
    EXPECT_TRUE(MemeFichier(f.string(), (env.racine / "dur.pv5").string()));
    EXPECT_FALSE(MemeFichier(f.string(), (dossier / "b.pv5").string())) << "the same bytes, another file";
    // Relative to the working folder.
    const fs::path avant = fs::current_path();
    fs::current_path(dossier);
    EXPECT_TRUE(MemeFichier("a.pv5", f.string()));
    fs::current_path(avant);
    // A file not written yet is named by its path alone.
    EXPECT_TRUE(
        MemeFichier((dossier / "neuf.pv5").string(), (env.racine / "lien" / "sous" / ".." / "neuf.pv5").string()));
    EXPECT_FALSE(MemeFichier("", f.string()));
}
