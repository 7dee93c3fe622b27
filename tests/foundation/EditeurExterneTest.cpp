#include "foundation/EditeurExterne.h"
#include "foundation/NomsFichiers.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

TEST(EditeurExterne, FichierCommeArgumentUnique)
{
    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;
    const auto tube = env.racine / "tube";
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    env.Programme("editeur", "printf '[%s]' \"$@\" > '" + tube.string() + "'");
    const auto fichier = env.racine / "mon journal; rm -rf x.txt";
    essai::EcrireTout(fichier, "texte");
    EditerFichier("editeur", fichier.string());
    EXPECT_EQ(essai::LireTout(tube), "[" + fichier.string() + "]");
    EXPECT_TRUE(boite.messages.empty());
}

TEST(EditeurExterne, Avertissements)
{
    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;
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
    EXPECT_EQ(boite.messages[1].texte, "Erreur d'éxécution : NOTEPAD.EXE " + fichier);
    EXPECT_EQ(boite.messages[1].icone, platform::IconeMessage::Avertissement);
}

TEST(EditeurExterne, UnNomQuiCommenceParUnTiretResteUnNomDeFichier)
{
    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;
    const auto tube = env.racine / "tube";
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    env.Programme("editeur", "printf '[%s]' \"$@\" > '" + tube.string() + "'");
    essai::EcrireTout(env.racine / "-n", "texte");
    const auto ancien = std::filesystem::current_path();
    std::filesystem::current_path(env.racine);
    EditerFichier("editeur", "-n");
    std::filesystem::current_path(ancien);
    EXPECT_EQ(essai::LireTout(tube), "[./-n]");
    EXPECT_TRUE(boite.messages.empty());
}
