#include "platform/qt/BoiteMessageQt.h"
#include "platform/qt/CanalLocal.h"
#include "support/EnvironnementTemporaire.h"

#include <QApplication>
#include <QLocalSocket>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

#include <future>
#include <gtest/gtest.h>

using platform::TMessageProgramme;

namespace {

// A sender from another thread, as a second process would be: the receiver
// needs this thread's event loop to answer.
std::future<bool> EnvoyerDepuisUnAutreFil(const std::string& titre, std::vector<TMessageProgramme> messages,
                                          int delai = 5000)
{
    return std::async(std::launch::async, [titre, messages, delai] {
        platform::TCanalLocal emetteur;
        emetteur.DefinirDelai(delai);
        return emetteur.Envoyer(titre, messages);
    });
}

bool Attendre(std::future<bool>& f)
{
    while (f.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return f.get();
}

} // namespace

TEST(CanalLocal, MessagesRecusDansLOrdre)
{
    essai::EnvironnementTemporaire env;
    platform::TCanalLocal recepteur;
    ASSERT_TRUE(recepteur.Ecouter("PLAVIREX"));
    QSignalSpy activations(&recepteur, &platform::TCanalLocal::activationDemandee);
    QSignalSpy fichiers(&recepteur, &platform::TCanalLocal::fichierRecu);

    auto envoi = EnvoyerDepuisUnAutreFil("plavirex", {{TMessageProgramme::Genre::Activer, {}},
                                                       {TMessageProgramme::Genre::Fichier, "/a/b c.tra"},
                                                       {TMessageProgramme::Genre::Fichier, "/a/d.net"}});
    EXPECT_TRUE(Attendre(envoi));
    EXPECT_EQ(activations.count(), 1);
    ASSERT_EQ(fichiers.count(), 2);
    EXPECT_EQ(fichiers[0][0].toString(), "/a/b c.tra");
    EXPECT_EQ(fichiers[1][0].toString(), "/a/d.net");
}

TEST(CanalLocal, RetenuJusquAuCadrePuisFerme)
{
    essai::EnvironnementTemporaire env;
    platform::TCanalLocal recepteur;
    recepteur.Retenir(true);
    ASSERT_TRUE(recepteur.Ecouter("DRAVENEL"));
    QSignalSpy activations(&recepteur, &platform::TCanalLocal::activationDemandee);
    QSignalSpy fichiers(&recepteur, &platform::TCanalLocal::fichierRecu);
    // Still starting: the sender is answered, the program acts on nothing yet.
    auto envoi = EnvoyerDepuisUnAutreFil("DRAVENEL", {{TMessageProgramme::Genre::Activer, {}},
                                                       {TMessageProgramme::Genre::Fichier, "/a/b.dr5"}});
    EXPECT_TRUE(Attendre(envoi));
    EXPECT_EQ(activations.count() + fichiers.count(), 0);
    // Its frame is shown: what came is handed on, in order.
    recepteur.Retenir(false);
    EXPECT_EQ(activations.count(), 1);
    ASSERT_EQ(fichiers.count(), 1);
    EXPECT_EQ(fichiers[0][0].toString(), "/a/b.dr5");
    // Its frame has closed: a new start finds no one to hand over to.
    recepteur.Fermer();
    auto tard = EnvoyerDepuisUnAutreFil("DRAVENEL", {{TMessageProgramme::Genre::Fichier, "/a/c.dr5"}}, 300);
    EXPECT_FALSE(Attendre(tard));
    EXPECT_EQ(fichiers.count(), 1);
}

TEST(CanalLocal, EnvoiSansRecepteurEchoue)
{
    essai::EnvironnementTemporaire env;
    platform::TCanalLocal emetteur;
    emetteur.DefinirDelai(100);
    EXPECT_FALSE(emetteur.Envoyer("PERSONNE", {{TMessageProgramme::Genre::Activer, {}}}));
}

TEST(CanalLocal, UnEnvoiInterrompuNeTransmetRien)
{
    essai::EnvironnementTemporaire env;
    platform::TCanalLocal recepteur;
    ASSERT_TRUE(recepteur.Ecouter("DRAVENEL"));
    QSignalSpy fichiers(&recepteur, &platform::TCanalLocal::fichierRecu);
    auto coupe = std::async(std::launch::async, [] {
        QLocalSocket s;
        s.connectToServer(QString::fromStdString(platform::CheminCanalProgramme("DRAVENEL")));
        if (!s.waitForConnected(5000))
            return false;
        // No closing empty line: the sender died half-way.
        s.write("fichier\t/a/moitie.pv5\n");
        s.waitForBytesWritten(5000);
        s.disconnectFromServer();
        return true;
    });
    ASSERT_TRUE(Attendre(coupe));
    // A complete message afterwards still arrives alone.
    auto envoi = EnvoyerDepuisUnAutreFil("DRAVENEL", {{TMessageProgramme::Genre::Fichier, "/a/entier.pv5"}});
    EXPECT_TRUE(Attendre(envoi));
    ASSERT_EQ(fichiers.count(), 1);
    EXPECT_EQ(fichiers[0][0].toString(), "/a/entier.pv5");
}

// A receiver that does not answer (stopped, hung): the sender gives up, and the
// receiver, once it answers again, opens nothing of what the sender said was
// not opened.
TEST(CanalLocal, UnRecepteurQuiNeRepondPasNeRecoitRienPlusTard)
{
    essai::EnvironnementTemporaire env;
    platform::TCanalLocal recepteur;
    ASSERT_TRUE(recepteur.Ecouter("KOLMERIG"));
    QSignalSpy fichiers(&recepteur, &platform::TCanalLocal::fichierRecu);
    // This thread runs no event loop while the sender waits.
    auto envoi = EnvoyerDepuisUnAutreFil("KOLMERIG", {{TMessageProgramme::Genre::Fichier, "/a/b.kmg"}}, 300);
    EXPECT_FALSE(envoi.get());
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(fichiers.count(), 0);
    // It answers again: the next sender is served.
    auto suivant = EnvoyerDepuisUnAutreFil("KOLMERIG", {{TMessageProgramme::Genre::Fichier, "/a/c.kmg"}});
    EXPECT_TRUE(Attendre(suivant));
    ASSERT_EQ(fichiers.count(), 1);
    EXPECT_EQ(fichiers[0][0].toString(), "/a/c.kmg");
}

TEST(BoiteMessageQt, BoutonsEtReponses)
{
    platform::TBoiteMessageQt boite;
    QString texte, titre;
    QTimer::singleShot(0, [&] {
        auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(m, nullptr);
        texte = m->text();
        titre = m->windowTitle();
        m->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(boite.Afficher("PLAVIREX", "Voulez-vous ?", platform::IconeMessage::Confirmation,
                             platform::BoutonsMessage::OuiNon),
              platform::ReponseMessage::Non);
    EXPECT_EQ(texte, "Voulez-vous ?");
    EXPECT_EQ(titre, "PLAVIREX");

    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(boite.Afficher("", "x", platform::IconeMessage::Confirmation, platform::BoutonsMessage::OuiNonAnnuler),
              platform::ReponseMessage::Annuler);
}
