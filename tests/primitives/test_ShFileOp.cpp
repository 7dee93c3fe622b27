/*
 * Runs file operations on real files in a temporary environment, with message boxes answered from
 * a scripted list of replies. One test sends two files to the trash after a single confirmation;
 * the other copies the same file twice, then refuses a deletion. The options, the list and the
 * destination stay on the operation object between calls to Execute, so the order of the steps
 * matters.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "primitives/ShFileOp.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"

namespace fs = std::filesystem;

TEST(ShFileOp, DeuxFichiersALaCorbeilleApresConfirmationPuisListeVide)
{
    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;
    boite.reponses = {platform::ReponseMessage::Oui};
    const fs::path a = env.racine / "alim.pv5", b = env.racine / "alim;0.pv5";
    essai::EcrireTout(a, "A");
    essai::EcrireTout(b, "B");
    essai::EcrireTout(env.racine / "alim", "reste");
    essai::EcrireTout(env.racine / "0.pv5", "reste aussi");

    TShFileOP op;
    op.Operation = shDelete;
    op.FilesList().Add(a.string());
    // The empty entry is skipped: the question below speaks of 2 elements, not 3.
    op.FilesList().Add("");
    op.FilesList().Add(b.string());
    EXPECT_TRUE(op.Execute());
    EXPECT_FALSE(op.Aborted());
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte, "Voulez-vous vraiment envoyer ces 2 éléments dans la Corbeille ?");
    const fs::path corbeille = env.home / ".local/share/Trash/files";
    EXPECT_EQ(essai::LireTout(corbeille / "alim.pv5"), "A");
    EXPECT_EQ(essai::LireTout(corbeille / "alim;0.pv5"), "B");
    // A path holding ";" is one path: the files its halves would name stay.
    EXPECT_TRUE(fs::exists(env.racine / "alim"));
    EXPECT_TRUE(fs::exists(env.racine / "0.pv5"));
    // KeepFilesList was not set here, so Execute empties the list once done.
    EXPECT_EQ(op.FilesList().Count(), 0);
}

TEST(ShFileOp, ListeGardeeEtAbandon)
{
    essai::EnvironnementTemporaire env;
    essai::BoiteEnregistree boite;
    const fs::path doc = env.racine / "plan.pv5";
    essai::EcrireTout(doc, "P");
    fs::create_directories(env.racine / "copie1");
    fs::create_directories(env.racine / "copie2");

    TShFileOP op;
    // Without this the second Execute would have no file left to copy.
    op.KeepFilesList = true;
    op.Options = shNoConfirmation;
    op.FilesList().Add(doc.string());
    op.Destination = (env.racine / "copie1").string();
    EXPECT_TRUE(op.Execute());
    op.Destination = (env.racine / "copie2").string();
    EXPECT_TRUE(op.Execute());
    EXPECT_EQ(essai::LireTout(env.racine / "copie1" / "plan.pv5"), "P");
    EXPECT_EQ(essai::LireTout(env.racine / "copie2" / "plan.pv5"), "P");
    EXPECT_EQ(op.FilesList().Count(), 1);

    // No to the question: nothing is deleted and the operation reports it.
    op.Operation = shDelete;
    // Clearing shNoConfirmation brings the question back, which the scripted Non then answers.
    op.Options = 0;
    boite.reponses = {platform::ReponseMessage::Non};
    EXPECT_FALSE(op.Execute());
    EXPECT_TRUE(op.Aborted());
    EXPECT_TRUE(fs::exists(doc));
}
