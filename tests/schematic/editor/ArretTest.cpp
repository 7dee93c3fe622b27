// A stop request (SIGTERM) on the real frame: the first asks about the
// modified schematic as Ctrl+Q does; a second one while that question waits
// closes it as cancelled and ends the program, the file left as it was.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include <csignal>
#include <string>

#include "EssaiDR.h"
#include "Support.h"
#include "editing/ArretPropre.h"
#include "platform/qt/BoiteMessageQt.h"
#include "schematic/editor/Child1.h"
#include "support/EssaiModifie.h"

using namespace essai;
using namespace essai_dr;

TEST(Arret, UnArretPendantLaQuestionDeFermetureFinitSansEcrire)
{
    Monde monde;
    Cadre cadre;
    TMDI& mdi = *cadre.mdi;
    const auto chemin = monde.env.racine / "schema.dr5";
    std::filesystem::copy_file(essai_dr::Donnees("plusieurs_folios.dr5"), chemin);
    const std::string avant = LireTout(chemin);
    mdi.OuvrirDocument("", chemin.string(), mcOuvrir, true, true);
    ASSERT_TRUE(CliquerCommande(mdi, "SB1102"));
    CliquerAire(mdi, {250, 200});
    ASSERT_TRUE(mdi.DocumentActif()->Modifie());

    platform::TBoiteMessageQt boiteQt;
    platform::DefinirBoiteMessage(&boiteQt);
    InstallerArretPropre(&mdi);
    QString question;
    QEventLoop boucle;
    QTimer veille;
    veille.setInterval(50);
    QObject::connect(&veille, &QTimer::timeout, [&] {
        if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); b && question.isEmpty()) {
            question = b->text();
            ::raise(SIGTERM);
        }
        if (!mdi.isVisible())
            boucle.quit();
    });
    veille.start();
    QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    QTimer::singleShot(5000, &boucle, &QEventLoop::quit);
    boucle.exec();
    InstallerArretPropre(nullptr);
    platform::DefinirBoiteMessage(&monde.boite);

    EXPECT_NE(question.indexOf(QStringLiteral("modifié, mais pas sauvé")), -1) << question.toStdString();
    EXPECT_FALSE(mdi.isVisible()) << "the frame stayed after the second stop";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(LireTout(chemin), avant);
}
