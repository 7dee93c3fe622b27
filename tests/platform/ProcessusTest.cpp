/*
 * Checks how command lines are cut into words and how programs are started, waited for and found.
 * The splitting tests are plain tables of input and expected words. The launching tests write
 * small shell scripts into a temporary environment and let them report the arguments they
 * received. Scripts that are not waited for report through a named pipe, which makes the test wait
 * for them without a delay.
 */
#include "platform/Processus.h"
#include "platform/ProgrammeCourant.h"
#include "support/EnvironnementTemporaire.h"

#include <chrono>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

TEST(DecouperCommande, GuillemetsEtBlancs)
{
    struct Cas {
        std::string commande;
        std::vector<std::string> mots;
    };
    // Quotes group characters and are then dropped, wherever they stand: a"b c"d is one word, ab
    // cd. An empty pair still makes an empty word, while trailing blanks make none.
    const Cas cas[] = {
        {"", {}},
        {"   ", {}},
        {"xdg-open", {"xdg-open"}},
        {"\"/opt/mon navigateur/nav\" -url ", {"/opt/mon navigateur/nav", "-url"}},
        {"nav  -a\t-b", {"nav", "-a", "-b"}},
        {"nav \"\"", {"nav", ""}},
        {"a\"b c\"d", {"ab cd"}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(DecouperCommande(c.commande), c.mots) << c.commande;
}

TEST(DecouperLigneCommande, CommeUnShellSansEnLancerUn)
{
    struct Cas {
        std::string ligne;
        bool valide;
        std::vector<std::string> mots;
    };
    // A backslash depends on where it stands. Outside quotes it keeps the next blank in the word;
    // inside double quotes \" gives a quote but \n stays two characters; inside single quotes it
    // is an ordinary character. Variables, patterns and ";" are left as typed. An open quote or a
    // final lone backslash makes the line invalid.
    const Cas cas[] = {
        {"", true, {}},
        {" \t ", true, {}},
        {"gedit", true, {"gedit"}},
        {"'/opt/mon éditeur/ed' -n  +3", true, {"/opt/mon éditeur/ed", "-n", "+3"}},
        {"ed \"a b\" c\\ d", true, {"ed", "a b", "c d"}},
        {"ed \"dit \\\"x\\\" \\n\"", true, {"ed", "dit \"x\" \\n"}},
        {"ed 'dit \\ \"x\"'", true, {"ed", "dit \\ \"x\""}},
        {"ed \"\" ''", true, {"ed", "", ""}},
        {"ed a\"b c\"'d e'f", true, {"ed", "ab cd ef"}},
        {"ed $HOME *.txt ~ a;b|c", true, {"ed", "$HOME", "*.txt", "~", "a;b|c"}},
        {"ed \"non fermé", false, {}},
        {"ed 'non fermé", false, {}},
        {"ed fin\\", false, {}},
    };
    for (const auto& c : cas) {
        // Starting with a leftover word proves that the result is replaced, not appended to, and
        // that it ends up empty when the line is invalid.
        std::vector<std::string> mots{"reste"};
        EXPECT_EQ(DecouperLigneCommande(c.ligne, mots), c.valide) << c.ligne;
        EXPECT_EQ(mots, c.mots) << c.ligne;
    }
}

TEST(LancerLigneCommande, ArgumentsDeLaLignePuisLesAjouts)
{
    essai::EnvironnementTemporaire env;
    const auto tube = env.racine / "tube";
    // Opening a pipe for writing blocks until someone reads, so the launch has to return before
    // the script ends: waiting for its end would hang here.
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    env.Programme("pilote", "printf '[%s]' \"$@\" > '" + tube.string() + "'");
    EXPECT_EQ(LancerLigneCommande("pilote -p \"/dev/ttyUSB0\" --vitesse '9600 8N1'", {"carte 1.iso"}),
              ResultatLancement::Demarre);
    // printf repeats its format for each argument, so every pair of brackets is one argument.
    // "9600 8N1" and the added "carte 1.iso" stay whole, and the addition comes last.
    EXPECT_EQ(essai::LireTout(tube), "[-p][/dev/ttyUSB0][--vitesse][9600 8N1][carte 1.iso]");
    // A blank line is Vide even with an added argument: "x" must not be taken for the program
    // name.
    EXPECT_EQ(LancerLigneCommande("   ", {"x"}), ResultatLancement::Vide);
    EXPECT_EQ(LancerLigneCommande("pilote 'x", {"x"}), ResultatLancement::Malformee);
    EXPECT_EQ(LancerLigneCommande("programme-qui-n-existe-pas -a", {"x"}), ResultatLancement::Echec);
}

TEST(ExecuterProgramme, StatutEtArgumentsSansShell)
{
    essai::EnvironnementTemporaire env;
    const auto sortie = env.racine / "args.txt";
    // An ordinary file is enough here, because ExecuterProgramme returns the exit status and so
    // the script has finished writing by then.
    env.Programme("echo-args", "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > '" + sortie.string() +
                                   "'\nexit 7");
    // Blanks, quotes, ";" and "$" reach the program untouched, each argument whole.
    EXPECT_EQ(ExecuterProgramme("echo-args", {"a b", "\"q\"", "x;rm -rf y", "$HOME"}), 7);
    EXPECT_EQ(essai::LireTout(sortie), "[a b]\n[\"q\"]\n[x;rm -rf y]\n[$HOME]\n");
    // -1 stands for a program that could not be started.
    EXPECT_EQ(ExecuterProgramme("programme-qui-n-existe-pas", {}), -1);
    EXPECT_FALSE(DemarrerProgramme("programme-qui-n-existe-pas", {}));
}

TEST(DemarrerProgramme, LeProgrammeTourneSeul)
{
    essai::EnvironnementTemporaire env;
    // The child writes into a named pipe: opening it for reading waits for the
    // child, no sleep needed.
    const auto tube = env.racine / "tube";
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    env.Programme("ecrit", "printf '%s|' \"$@\" > '" + tube.string() + "'");
    ASSERT_TRUE(DemarrerProgramme("ecrit", {"un fichier.txt", "deux"}));
    EXPECT_EQ(essai::LireTout(tube), "un fichier.txt|deux|");
}

// The end of a started program is told with its exit status, on the thread
// that waited for it; a program ended by a signal gives -1.
TEST(DemarrerProgramme, SaFinEstDiteAvecSonStatut)
{
    essai::EnvironnementTemporaire env;
    for (const auto& [corps, attendu] : std::vector<std::pair<std::string, int>>{
             {"exit 0", 0}, {"exit 3", 3}, {"kill -9 $$", -1}}) {
        // The script is rewritten in each round. In the last one $$ is the shell's own process
        // number, so it kills itself and leaves no exit status.
        env.Programme("fin", corps);
        std::promise<int> statut;
        ASSERT_TRUE(DemarrerProgramme("fin", {}, [&statut](int s) { statut.set_value(s); }));
        // The program may already have ended by now; the promise keeps the value until the future
        // is taken.
        auto f = statut.get_future();
        ASSERT_EQ(f.wait_for(std::chrono::seconds(10)), std::future_status::ready) << corps;
        EXPECT_EQ(f.get(), attendu) << corps;
    }
    // A program that never started has no end to tell, so the callback must not run.
    EXPECT_FALSE(DemarrerProgramme("programme-qui-n-existe-pas", {}, [](int) { ADD_FAILURE(); }));
}

TEST(ProgrammeDeLaSuite, NomWindowsEnMinusculesDansLeDossierDuProgramme)
{
    essai::EnvironnementTemporaire env;
    const auto dossier = env.racine / "suite";
    std::filesystem::create_directories(dossier);
    // The path is set for the whole process, not for the fixture, so it is put back at the end for
    // the tests that follow.
    const std::string ancien = CheminExecutable();
    DefinirCheminExecutable((dossier / "dravenel").string());
    essai::EcrireTout(dossier / "hestrun", "#!/bin/sh\n");
    std::filesystem::permissions(dossier / "hestrun", std::filesystem::perms::owner_all);
    env.Programme("gedit", "true");

    // The folder part and ".exe" are dropped and the rest is lowered: C:\Suite\HesTrun.exe gives
    // hestrun, looked up beside the current program. A name not found there, such as gedit, comes
    // from the environment's bin folder, and an absolute path is returned with its capitals
    // intact.
    EXPECT_EQ(ProgrammeDeLaSuite("HESTRUN.EXE"), (dossier / "hestrun").string());
    EXPECT_EQ(ProgrammeDeLaSuite("C:\\Suite\\HesTrun.exe"), (dossier / "hestrun").string());
    EXPECT_EQ(ProgrammeDeLaSuite("gedit"), (env.racine / "bin" / "gedit").string());
    EXPECT_EQ(ProgrammeDeLaSuite("/usr/bin/Truc"), "/usr/bin/Truc");
    // Missing everywhere: the program folder's name, so that the failure names it.
    EXPECT_EQ(ProgrammeDeLaSuite("PLAVIREX.EXE"), (dossier / "plavirex").string());
    DefinirCheminExecutable(ancien);
}
