// What the library browsers do before drawing a preview: the file read into a
// fresh object, or a warning and nothing when it cannot be read.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "editing/PreparationApercu.h"
#include "support/BoiteEnregistree.h"

namespace {

struct DocumentApercuEssai {
    std::string lu;
    void LireFichier(const std::string& chemin)
    {
        if (chemin == "abime.kmg")
            throw std::runtime_error("abime.kmg, ligne 3: nombre invalide");
        lu = chemin;
    }
};

TEST(PreparationApercu, UnFichierIllisibleDonneUnAvertissementEtRien)
{
    essai::BoiteEnregistree boite;
    const auto bon = LireFichierApercu<DocumentApercuEssai>("diode.kmg");
    ASSERT_NE(bon, nullptr);
    EXPECT_EQ(bon->lu, "diode.kmg");
    EXPECT_TRUE(boite.messages.empty());

    EXPECT_EQ(LireFichierApercu<DocumentApercuEssai>("abime.kmg"), nullptr);
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte, "abime.kmg, ligne 3: nombre invalide");
    EXPECT_EQ(boite.messages[0].icone, platform::IconeMessage::Avertissement);
}

} // namespace
