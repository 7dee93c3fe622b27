/*
 * Checks how a link reaches the user's browser, with small scripts standing in for real programs.
 * Each script writes its arguments to a named pipe, and reading that pipe after the launch shows
 * how the command line was split. With no command registered, xdg-open receives the link;
 * otherwise .htm names a class, and that class's open command is run.
 */
#include "foundation/Explorateur.h"
#include "platform/Erreurs.h"
#include "support/EnvironnementTemporaire.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using platform::RacineRegistre;

namespace {

// A browser stand-in that writes its arguments into a named pipe, so the test
// waits for it by reading.
struct Navigateur : essai::EnvironnementTemporaire {
    Navigateur()
    {
        // The pipe must exist before the script runs: the redirection would otherwise create a
        // plain file, and a reader would not wait for the writer.
        tube = racine / "tube";
        ::mkfifo(tube.c_str(), 0600);
    }
    std::filesystem::path Script(const std::string& nom)
    {
        // printf repeats its format for each argument, so the brackets show the boundaries: a
        // blank inside the link stays within one pair.
        return Programme(nom, "printf '[%s]' \"$@\" > '" + tube.string() + "'");
    }
    std::filesystem::path tube;
};

} // namespace

TEST(Explorateur, LeBureauOuvreLeLien)
{
    Navigateur n;
    n.Script("xdg-open");
    LancerExplorateur("https://exemple.fr/a b?x=1&y=2");
    EXPECT_EQ(essai::LireTout(n.tube), "[https://exemple.fr/a b?x=1&y=2]");
}

TEST(Explorateur, CommandeEnregistreeCoupeeAuPremierPlaceholder)
{
    Navigateur n;
    n.Script("nav");
    std::string v;
    EXPECT_EQ(Regkey(RacineRegistre::ClassesRoot, ".htm", v), platform::ERROR_SUCCESS);
    platform::EcrireValeurRegistre(RacineRegistre::ClassesRoot, ".htm", {}, "MonNav");
    platform::EcrireValeurRegistre(RacineRegistre::ClassesRoot, "MonNav\\shell\\open\\command", {},
                                   "nav -nouveau %1 -fin");
    LancerExplorateur("mailto:a@b.fr");
    // The command is cut at %1 and the link takes its place, so -fin is dropped.
    EXPECT_EQ(essai::LireTout(n.tube), "[-nouveau][mailto:a@b.fr]");

    platform::EcrireValeurRegistre(RacineRegistre::ClassesRoot, "MonNav\\shell\\open\\command", {},
                                   "\"nav\" \"%1\" %1");
    LancerExplorateur("http://x");
    // Two placeholders still give one argument.
    EXPECT_EQ(essai::LireTout(n.tube), "[http://x]");
}

TEST(Explorateur, NavigateurIntrouvableOuAbsent)
{
    essai::EnvironnementTemporaire env;
    platform::EcrireValeurRegistre(RacineRegistre::ClassesRoot, ".htm", {}, "MonNav");
    platform::EcrireValeurRegistre(RacineRegistre::ClassesRoot, "MonNav\\shell\\open\\command", {},
                                   "navigateur-inexistant \"%1\"");
    try {
        LancerExplorateur("http://x");
        FAIL() << "no error";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message(), "Explorateur non trouvé");
    }
    // A class without an open command: nothing happens.
    platform::EcrireValeurRegistre(RacineRegistre::ClassesRoot, ".htm", {}, "SansCommande");
    EXPECT_NO_THROW(LancerExplorateur("http://x"));
    std::string v;
    EXPECT_EQ(Regkey(RacineRegistre::ClassesRoot, "SansCommande\\shell\\open\\command", v),
              platform::ERROR_FILE_NOT_FOUND);
}
