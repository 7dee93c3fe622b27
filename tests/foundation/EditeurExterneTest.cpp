#include "foundation/EditeurExterne.h"
#include "foundation/NomsFichiers.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// An outside editor stand-in that writes the arguments it gets, each in
// brackets, into a pipe the test reads.
struct Editeur : essai::EnvironnementTemporaire {
    Editeur()
    {
        tube = racine / "tube";
        // Without the pipe the reads would have nothing to wait on, and GoogleTest's fatal
        // assertions cannot be used in a constructor, so the run stops here.
        if (::mkfifo(tube.c_str(), 0600) != 0) std::abort();
        // printf repeats its format for each argument, giving one bracketed piece per argument.
        // Opening the pipe blocks until the test reads it, so EditerFichier must return without
        // waiting for the editor.
        Programme("editeur", "printf '[%s]' \"$@\" > '" + tube.string() + "'");
    }
    std::string Arguments() const { return essai::LireTout(tube); }
    std::filesystem::path tube;
    essai::BoiteEnregistree boite;
};

} // namespace

TEST(EditeurExterne, FichierCommeArgumentUnique)
{
    Editeur env;
    // The spaces and the semicolon would split the name or start a second command in a shell; here
    // they must arrive inside one argument.
    const auto fichier = env.racine / "mon journal; rm -rf x.txt";
    essai::EcrireTout(fichier, "texte");
    EditerFichier("editeur", fichier.string());
    EXPECT_EQ(env.Arguments(), "[" + fichier.string() + "]");
    EXPECT_TRUE(env.boite.messages.empty());
}

TEST(EditeurExterne, Avertissements)
{
    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;
    // The absent-file warning goes through this process-wide callback. It is reset right after the
    // call so that it does not stay set for later tests.
    DefinirAvertisseurFichiers([&](const std::string& m) { platform::MessageAvertissement(m); });
    const auto absent = (env.racine / "absent.txt").string();
    EditerFichier("editeur", absent);
    DefinirAvertisseurFichiers(nullptr);
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte, "Le fichier: " + absent + "\nest introuvable.");

    const auto fichier = (env.racine / "journal.txt").string();
    essai::EcrireTout(fichier, "texte");
    EditerFichier("NOTEPAD.EXE", fichier);
    ASSERT_EQ(boite.messages.size(), 2u);
    // A program that cannot be started is reported with the command followed by the file.
    EXPECT_EQ(boite.messages[1].texte, "Erreur d'éxécution : NOTEPAD.EXE " + fichier);
    EXPECT_EQ(boite.messages[1].icone, platform::IconeMessage::Avertissement);
}

TEST(EditeurExterne, UnNomQuiCommenceParUnTiretResteUnNomDeFichier)
{
    Editeur env;
    essai::EcrireTout(env.racine / "-n", "texte");
    const auto ancien = std::filesystem::current_path();
    // The name must be relative to begin with a dash, hence the change of working folder, which is
    // undone before the temporary folder goes away.
    std::filesystem::current_path(env.racine);
    EditerFichier("editeur", "-n");
    std::filesystem::current_path(ancien);
    // The "./" in front keeps the editor from reading -n as an option while still naming the same
    // file.
    EXPECT_EQ(env.Arguments(), "[./-n]");
    EXPECT_TRUE(env.boite.messages.empty());
}

// The editor option is a command line: its quoted arguments reach the editor
// as the shell would split them, no shell runs, and the file comes last.
TEST(EditeurExterne, CommandeAvecArgumentsEntreGuillemets)
{
    Editeur env;
    const auto fichier = env.racine / "liste des pièces.txt";
    essai::EcrireTout(fichier, "texte");
    EditerFichier("editeur --titre \"Mon journal\" -c 'a \"b\"' x\\ y $HOME;ls", fichier.string());
    // The quotes are removed but the inner ones of 'a "b"' stay, the escaped space joins x and y,
    // and $HOME;ls passes through unexpanded as one argument.
    EXPECT_EQ(env.Arguments(), "[--titre][Mon journal][-c][a \"b\"][x y][$HOME;ls][" + fichier.string() + "]");
    EXPECT_TRUE(env.boite.messages.empty());
}

TEST(EditeurExterne, CommandeVideOuMalFormee)
{
    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;
    const auto fichier = (env.racine / "journal.txt").string();
    essai::EcrireTout(fichier, "texte");
    // A command of blanks names no program, so the message asks for the option to be filled in. An
    // unclosed quote is reported with the command and the reason.
    EditerFichier("  ", fichier);
    EditerFichier("editeur \"non fermé", fichier);
    ASSERT_EQ(boite.messages.size(), 2u);
    EXPECT_EQ(boite.messages[0].texte, "Aucun éditeur de texte n'est indiqué : renseignez l'éditeur dans les "
                                       "options du programme pour ouvrir\n" + fichier);
    EXPECT_EQ(boite.messages[1].texte, "Erreur d'éxécution : editeur \"non fermé " + fichier +
                                           "\nUn guillemet de la commande de l'éditeur n'est pas fermé.");
}
