/*
 * Checks that a program starts once per title and that a later start hands over to the running
 * one. A lock named after the application title marks the running instance. Whoever finds it free
 * takes it and listens on the channel; whoever finds it held sends a message there instead. A
 * recording channel shows which of the two happened, and locks taken directly by the tests play
 * the other instance.
 */
#include "foundation/InstanceUnique.h"
#include "platform/ProgrammeCourant.h"
#include "support/BoiteEnregistree.h"
#include "support/EnvironnementTemporaire.h"

#include <gtest/gtest.h>

using platform::TMessageProgramme;

namespace {

// Nothing is delivered: calls are stored in order for the test to inspect, and joignable is the
// answer given to a sender.
struct CanalEnregistre : platform::ICanalProgrammes {
    bool Ecouter(const std::string& titre) override
    {
        ecoutes.push_back(titre);
        return true;
    }
    bool Envoyer(const std::string& titre, const std::vector<TMessageProgramme>& m) override
    {
        envois.push_back({titre, m});
        return joignable;
    }
    std::vector<std::string> ecoutes;
    std::vector<std::pair<std::string, std::vector<TMessageProgramme>>> envois;
    bool joignable = true;
};

// The title and the held lock outlive a single call, so the destructor gives up the lock and then
// restores the previous title for the next test.
struct Programme : essai::EnvironnementTemporaire {
    explicit Programme(const std::string& titre)
    {
        ancien = platform::TitreApplication();
        platform::DefinirTitreApplication(titre);
    }
    ~Programme()
    {
        TerminerInstance();
        platform::DefinirTitreApplication(ancien);
    }
    std::string ancien;
};

} // namespace

TEST(InstanceUnique, PremierDemarrageTientLeVerrouEtEcoute)
{
    Programme p("DRAVENEL");
    CanalEnregistre canal;
    EXPECT_TRUE(CanRunInstance(canal));
    EXPECT_EQ(canal.ecoutes, std::vector<std::string>{"DRAVENEL"});
    EXPECT_TRUE(canal.envois.empty());
    EXPECT_TRUE(platform::ProgrammeEnCours("DRAVENEL"));
    TerminerInstance();
    EXPECT_FALSE(platform::ProgrammeEnCours("DRAVENEL"));
}

TEST(InstanceUnique, SecondDemarrageActiveLePremierEtSArrete)
{
    // The lock and the channel use the last part of the title, without its folders; this is why
    // the lock taken below under the short name blocks the start.
    Programme p("C:\\Suite\\KOLMERIG");
    platform::TVerrouProgramme premier("KOLMERIG"); // the first instance
    ASSERT_TRUE(premier.Prendre());
    CanalEnregistre canal;
    EXPECT_FALSE(CanRunInstance(canal));
    ASSERT_EQ(canal.envois.size(), 1u);
    EXPECT_EQ(canal.envois[0].first, "KOLMERIG") << "the file-name part of the title";
    EXPECT_EQ(canal.envois[0].second, (std::vector<TMessageProgramme>{{TMessageProgramme::Genre::Activer, {}}}));
    // A refused start must not listen, since that name belongs to the first instance.
    EXPECT_TRUE(canal.ecoutes.empty());
}

TEST(InstanceUnique, UnProgrammeFrereNEmpechePasDeDemarrer)
{
    Programme p("DRAVENEL");
    platform::TVerrouProgramme plavirex("PLAVIREX");
    ASSERT_TRUE(plavirex.Prendre());
    CanalEnregistre canal;
    EXPECT_TRUE(CanRunInstance(canal));
}

TEST(InstanceUnique, FormeDuProgrammeDeRoutageEtTransmission)
{
    Programme p("PLAVIREX");
    CanalEnregistre canal;
    {
        // The lock lives until the end of this block; its destruction plays the end of the first
        // instance.
        platform::TVerrouProgramme premier("PLAVIREX");
        ASSERT_TRUE(premier.Prendre());
        auto autre = InstanceEnCours(canal);
        ASSERT_TRUE(autre.has_value());
        EXPECT_EQ(autre->titre, "PLAVIREX");
        EXPECT_TRUE(canal.envois.empty()) << "not activated by the check itself";
        EXPECT_TRUE(TransmettreFichier(canal, *autre, "/cartes/a b.tra"));
        ASSERT_EQ(canal.envois.size(), 1u);
        EXPECT_EQ(canal.envois[0].second,
                  (std::vector<TMessageProgramme>{{TMessageProgramme::Genre::Fichier, "/cartes/a b.tra"}}));
    }
    // The check is not passive: finding no other instance, it makes this program the listening
    // one.
    EXPECT_FALSE(InstanceEnCours(canal).has_value());
    EXPECT_EQ(canal.ecoutes, std::vector<std::string>{"PLAVIREX"});
}

TEST(InstanceUnique, PrgEnExecutionAvertit)
{
    Programme p("DRAVENEL");
    essai::BoiteEnregistree boite;
    EXPECT_FALSE(PrgEnExecution("PLAVIREX", true).has_value());
    EXPECT_TRUE(boite.messages.empty());

    platform::TVerrouProgramme plavirex("PLAVIREX");
    ASSERT_TRUE(plavirex.Prendre());
    // With false, the running program is still reported but no message box appears.
    EXPECT_TRUE(PrgEnExecution("PLAVIREX", false).has_value());
    EXPECT_TRUE(boite.messages.empty());
    auto trouve = PrgEnExecution("PLAVIREX", true);
    ASSERT_TRUE(trouve.has_value());
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte, "PLAVIREX est déjà en cours d'éxécution.\n"
                                       "Utilisez la barre des taches de Windows pour basculer.");
    EXPECT_EQ(boite.messages[0].icone, platform::IconeMessage::Information);
}

TEST(InstanceUnique, VerrouImpossibleLeProgrammeDemarre)
{
    Programme p("RIRORERAZ");
    // A folder placed at the lock file's path keeps the lock from being taken. The failure must
    // not be mistaken for a running instance, or the program could not start.
    std::filesystem::create_directories(platform::CheminVerrouProgramme("RIRORERAZ"));
    CanalEnregistre canal;
    EXPECT_TRUE(CanRunInstance(canal));
    EXPECT_TRUE(canal.envois.empty()) << "nothing to activate: no other instance is known";
}
