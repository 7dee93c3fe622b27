// The object lists saved as text: UTF-8 lines ending in CRLF, and a folder
// that cannot take the file gives the program's warning and no file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editing/ListeTexte.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"

TEST(ListeTexte, LignesEnUtf8AvecCrLfOuAvertissementSansFichier)
{
    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;
    const std::string chemin = (env.home / "carte.txt").string();
    ASSERT_TRUE(EcrireListeTexte({"Résistance R1", "", "Ω"}, chemin, "échec "));
    EXPECT_EQ(essai::LireTout(chemin), "Résistance R1\r\n\r\nΩ\r\n");
    EXPECT_TRUE(boite.messages.empty());

    const std::string absent = (env.home / "absent" / "carte.txt").string();
    EXPECT_FALSE(EcrireListeTexte({"R1"}, absent, "Impossible d'écrire le fichier " + absent + "\n"));
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte.rfind("Impossible d'écrire le fichier " + absent + "\n", 0), 0u);
    EXPECT_GT(boite.messages[0].texte.size(), ("Impossible d'écrire le fichier " + absent + "\n").size());
    EXPECT_FALSE(std::filesystem::exists(absent));
}
