/*
 * Checks that the global journal, progress and message sinks can be replaced and given back.
 * Temporary journals nest like a stack: the end of a scope puts back the one installed before,
 * down to the mute one. The message sink is set and removed by hand, with nullptr.
 */
#include <gtest/gtest.h>

#include "foundation/Journal.h"
#include "foundation/MessageSink.h"
#include "foundation/Progression.h"

TEST(PuitsGlobal, InstallationsImbriqueesPuisRetourAuPuitsMuet)
{
    TJournalEnregistreur exterieur, interieur;
    {
        TJournalTemporaire a(exterieur);
        Journal().Texte("un");
        {
            TJournalTemporaire b(interieur);
            Journal().Texte("deux");
        }
        Journal().Texte("trois");
    }
    Journal().Texte("perdu"); // the mute journal drops it
    ASSERT_EQ(exterieur.Lignes.size(), 2u);
    EXPECT_EQ(exterieur.Lignes[0].Texte, "un");
    EXPECT_EQ(exterieur.Lignes[1].Texte, "trois");
    ASSERT_EQ(interieur.Lignes.size(), 1u);
    EXPECT_EQ(interieur.Lignes[0].Texte, "deux");
    EXPECT_EQ(PuitsJournal().Installe(), nullptr);

    TProgressionEnregistreur p;
    {
        TProgressionTemporaire t(p);
        Progression().SetText("calcul");
    }
    Progression().SetText("perdu");
    EXPECT_EQ(p.Textes, std::vector<std::string>{"calcul"});

    TMessageSinkEnregistreur m;
    m.reponse = true;
    DefinirMessageSink(&m);
    EXPECT_TRUE(MessageSink().Question("?"));
    DefinirMessageSink(nullptr);
    EXPECT_FALSE(MessageSink().Question("?")) << "the mute sink answers no";
    // Still one call: the question asked after the removal never reached m.
    EXPECT_EQ(m.appels.size(), 1u);
}
