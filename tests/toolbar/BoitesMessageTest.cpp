// The bars' own boxes (an error, an OK/Cancel confirmation) go through the
// program's message box, with the program's title, so that they follow its
// rules (the busy cursor put away while they wait) and tests can answer them.
#include <QGuiApplication>

#include <gtest/gtest.h>

#include "support/BoiteEnregistree.h"
#include "toolbar/zbBarUnit.h"

using namespace toolbar;

TEST(BoitesMessage, ErreurEtConfirmationParLaBoiteDuProgramme)
{
    essai::BoiteEnregistree boite;
    const std::string titre = QGuiApplication::applicationDisplayName().toStdString();
    zbBarErrorBox("Nom de barre vide");
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].titre, titre);
    EXPECT_EQ(boite.messages[0].texte, "Nom de barre vide");
    EXPECT_EQ(boite.messages[0].icone, platform::IconeMessage::Erreur);
    EXPECT_EQ(boite.messages[0].boutons, platform::BoutonsMessage::Ok);

    boite.reponses = {platform::ReponseMessage::Ok, platform::ReponseMessage::Annuler};
    EXPECT_TRUE(zbBarConfirm("Réinitialiser ?", true));
    EXPECT_FALSE(zbBarConfirm("Réinitialiser ?", true));
    ASSERT_EQ(boite.messages.size(), 3u);
    EXPECT_EQ(boite.messages[1].titre, titre);
    EXPECT_EQ(boite.messages[1].icone, platform::IconeMessage::Avertissement);
    EXPECT_EQ(boite.messages[1].boutons, platform::BoutonsMessage::OkAnnuler);
}
