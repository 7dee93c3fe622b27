/*
 * Exercises a registry kept in an ini file under the user's home, with values addressed by root,
 * key path and name. Each test starts from an empty temporary home, so a value found there was
 * either written by the test or supplied by the desktop fallback for the browser.
 */
#include "platform/Registre.h"
#include "support/EnvironnementTemporaire.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Registre, ValeursParDefautEtNommeesDansLeMagasinUtilisateur)
{
    essai::EnvironnementTemporaire env;
    EXPECT_EQ(FichierRegistre(), (env.home / ".config/caopvdr/registre.ini").string());

    // A failed read must leave the caller's variable alone, so a default placed there beforehand
    // survives.
    std::string v = "inchangé";
    EXPECT_EQ(LireValeurRegistre(RacineRegistre::ClassesRoot, "pv5_file\\shell\\open\\command", {}, v),
              ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(v, "inchangé");
    EXPECT_FALSE(CleRegistreExiste(RacineRegistre::ClassesRoot, ".pv5"));

    // Quotes, "=" and "%" survive the store.
    const std::string commande = "\"/opt/suite cao/plavirex\" \"%1\" a=b";
    // The empty name {} is the key's default value; it is kept apart from "Autre" under the same
    // key.
    ASSERT_TRUE(EcrireValeurRegistre(RacineRegistre::ClassesRoot, "pv5_file\\shell\\open\\command", {}, commande));
    ASSERT_TRUE(EcrireValeurRegistre(RacineRegistre::ClassesRoot, "pv5_file\\shell\\open\\command", "Autre", "x"));
    EXPECT_EQ(LireValeurRegistre(RacineRegistre::ClassesRoot, "PV5_FILE\\Shell\\Open\\Command", {}, v),
              ERROR_SUCCESS)
        << "key names compare without regard to case";
    EXPECT_EQ(v, commande);
    // Written as "Autre" and read as "autre": value names ignore case too.
    EXPECT_EQ(LireValeurRegistre(RacineRegistre::ClassesRoot, "pv5_file\\shell\\open\\command", "autre", v),
              ERROR_SUCCESS);
    EXPECT_EQ(v, "x");
    EXPECT_TRUE(CleRegistreExiste(RacineRegistre::ClassesRoot, "pv5_file\\shell\\open\\command"));
    // Roots are apart.
    EXPECT_EQ(LireValeurRegistre(RacineRegistre::CurrentUser, "pv5_file\\shell\\open\\command", {}, v),
              ERROR_FILE_NOT_FOUND);
}

TEST(Registre, LeNavigateurVientDuBureauSaufSiLeMagasinLeDit)
{
    essai::EnvironnementTemporaire env;
    auto xdg = env.Programme("xdg-open", "true");
    std::string classe, commande;
    ASSERT_EQ(LireValeurRegistre(RacineRegistre::ClassesRoot, ".htm", {}, classe), ERROR_SUCCESS);
    EXPECT_EQ(classe, "htmlfile");
    ASSERT_EQ(LireValeurRegistre(RacineRegistre::ClassesRoot, "htmlfile\\shell\\open\\command", {}, commande),
              ERROR_SUCCESS);
    EXPECT_EQ(commande, "\"" + xdg.string() + "\" \"%1\"");

    // A stored value wins over the desktop's answer.
    EcrireValeurRegistre(RacineRegistre::ClassesRoot, ".htm", {}, "MonNav");
    ASSERT_EQ(LireValeurRegistre(RacineRegistre::ClassesRoot, ".htm", {}, classe), ERROR_SUCCESS);
    EXPECT_EQ(classe, "MonNav");
}
