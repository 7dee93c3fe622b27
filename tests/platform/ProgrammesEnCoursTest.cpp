#include "platform/ProgrammesEnCours.h"
#include "support/EnvironnementTemporaire.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(VerrouProgramme, UnSeulDetenteurParTitre)
{
    essai::EnvironnementTemporaire env;
    EXPECT_FALSE(ProgrammeEnCours("PLAVIREX"));
    {
        TVerrouProgramme premier("PLAVIREX");
        ASSERT_TRUE(premier.Prendre());
        EXPECT_TRUE(ProgrammeEnCours("PLAVIREX"));
        EXPECT_TRUE(ProgrammeEnCours("plavirex")) << "a title in another case is the same program";

        TVerrouProgramme second("Plavirex");
        EXPECT_FALSE(second.Prendre());

        // Each program has its own lock: a running sibling does not stop another.
        TVerrouProgramme autre("DRAVENEL");
        EXPECT_TRUE(autre.Prendre());
    }
    // Released with its holder: the next start runs.
    EXPECT_FALSE(ProgrammeEnCours("PLAVIREX"));
    TVerrouProgramme troisieme("PLAVIREX");
    EXPECT_TRUE(troisieme.Prendre());
}

TEST(VerrouProgramme, DansLeDossierExecutionDeLUtilisateur)
{
    essai::EnvironnementTemporaire env;
    env.Definir("DISPLAY", "");
    env.Definir("WAYLAND_DISPLAY", "");
    EXPECT_EQ(CheminVerrouProgramme("KOLMERIG"), (env.racine / "run/caopvdr/kolmerig.verrou").string());
    EXPECT_EQ(CheminCanalProgramme("../X/Y"), (env.racine / "run/caopvdr/.._x_y.canal").string());
}

// Two sessions of one user (a remote desktop beside the local one) each run
// their own copy; the screen number of one X server is no other session.
TEST(VerrouProgramme, UnParEcran)
{
    essai::EnvironnementTemporaire env;
    const std::string dossier = (env.racine / "run/caopvdr/").string();
    struct Cas {
        const char* x11;
        const char* wayland;
        const char* nom;
    };
    for (const Cas& c : {Cas{":0", "", "plavirex@:0"}, Cas{":0.1", "", "plavirex@:0"},
                         Cas{"unix:0.0", "", "plavirex@:0"}, Cas{"localhost:10.0", "", "plavirex@localhost:10"},
                         Cas{":1", "wayland-0", "plavirex@:1+wayland-0"}, Cas{"", "wayland-1", "plavirex@wayland-1"},
                         Cas{"", "/run/a/b", "plavirex@_run_a_b"}}) {
        SCOPED_TRACE(std::string(c.x11) + " " + c.wayland);
        env.Definir("DISPLAY", c.x11);
        env.Definir("WAYLAND_DISPLAY", c.wayland);
        EXPECT_EQ(CheminVerrouProgramme("PLAVIREX"), dossier + c.nom + ".verrou");
        EXPECT_EQ(CheminCanalProgramme("PLAVIREX"), dossier + c.nom + ".canal");
    }
    // A long Wayland socket path stays short enough for a socket's name.
    env.Definir("WAYLAND_DISPLAY", "/run/user/1000/" + std::string(200, 'w'));
    const std::string nom = CheminCanalProgramme("PLAVIREX").substr(dossier.size());
    EXPECT_EQ(nom.size(), std::string("plavirex@").size() + 16 + std::string(".canal").size()) << nom;

    env.Definir("WAYLAND_DISPLAY", "");
    env.Definir("DISPLAY", ":1");
    TVerrouProgramme ecranA("PLAVIREX");
    ASSERT_TRUE(ecranA.Prendre());
    EXPECT_TRUE(ProgrammeEnCours("PLAVIREX"));
    env.Definir("DISPLAY", ":2");
    EXPECT_FALSE(ProgrammeEnCours("PLAVIREX")) << "the copy on another display is not this session's";
    TVerrouProgramme ecranB("PLAVIREX");
    EXPECT_TRUE(ecranB.Prendre());
    EXPECT_TRUE(ecranB.Pris());
}

TEST(MessagesProgramme, AllerRetourEtLignesIncompletes)
{
    const std::vector<TMessageProgramme> messages{
        {TMessageProgramme::Genre::Activer, {}},
        {TMessageProgramme::Genre::Fichier, "/home/a b/carte é.pv5"},
    };
    std::string texte = EncoderMessagesProgramme(messages);
    EXPECT_EQ(texte, "activer\nfichier\t/home/a b/carte é.pv5\n");

    // Bytes arrive in pieces: only complete lines are taken.
    std::string tampon = texte.substr(0, 12);
    auto premiers = DecoderMessagesProgramme(tampon);
    ASSERT_EQ(premiers.size(), 1u);
    EXPECT_EQ(premiers[0], messages[0]);
    tampon += texte.substr(12);
    auto suivants = DecoderMessagesProgramme(tampon);
    ASSERT_EQ(suivants.size(), 1u);
    EXPECT_EQ(suivants[0], messages[1]);
    EXPECT_TRUE(tampon.empty());

    // A path with a line break would become two messages: it is not sent.
    EXPECT_EQ(EncoderMessagesProgramme({{TMessageProgramme::Genre::Fichier, "a\nactiver"}}), "");
    std::string inconnu = "bonjour\nfichier\t\n";
    EXPECT_TRUE(DecoderMessagesProgramme(inconnu).empty());

    // The sender resolves a relative name in its own folder; the receiver
    // takes absolute paths only.
    const std::string ici = std::filesystem::current_path().string();
    EXPECT_EQ(EncoderMessagesProgramme({{TMessageProgramme::Genre::Fichier, "sous/../carte é.pv5"}}),
              "fichier\t" + ici + "/carte é.pv5\n");
    std::string relatif = "fichier\tcarte.pv5\nfichier\t../a.pv5\nfichier\t/b.pv5\n";
    const auto recus = DecoderMessagesProgramme(relatif);
    ASSERT_EQ(recus.size(), 1u);
    EXPECT_EQ(recus[0].chemin, "/b.pv5");
}

// The activation carries the user time of the second start when known; a
// time that does not read still activates.
TEST(MessagesProgramme, ActivationAvecLHeureUtilisateur)
{
    EXPECT_EQ(EncoderMessagesProgramme({{TMessageProgramme::Genre::Activer, {}, 123456}}), "activer\t123456\n");
    std::string tampon = "activer\t4294967295\nactiver\t4294967296\nactiver\tx12\nactiver\t\n";
    const auto recus = DecoderMessagesProgramme(tampon);
    ASSERT_EQ(recus.size(), 4u);
    EXPECT_EQ(recus[0].heure, 4294967295u);
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(recus[i].genre, TMessageProgramme::Genre::Activer) << i;
        EXPECT_EQ(recus[i].heure, 0u) << i;
    }
}

TEST(VerrouProgramme, SansVerrouPossibleLeProgrammeDemarreQuandMeme)
{
    // A lock that cannot be made says nothing of another instance: refusing
    // to start would leave the user without the program at all.
    essai::EnvironnementTemporaire env;
    std::filesystem::create_directories(CheminVerrouProgramme("RIRORERAZ"));
    TVerrouProgramme verrou("RIRORERAZ");
    EXPECT_TRUE(verrou.Prendre());
    EXPECT_FALSE(verrou.Pris());
    EXPECT_FALSE(ProgrammeEnCours("RIRORERAZ"));
}
