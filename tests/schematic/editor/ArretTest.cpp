// A stop request (SIGTERM) on the real frame: the first asks about the
// modified schematic as Ctrl+Q does, also when it finds another box waiting
// (closed as cancelled first); the SIGHUP that a session manager sends right
// after is the same request and leaves the question waiting; a request
// repeated later while that question waits closes it as cancelled and ends
// the program, the file left as it was.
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

namespace {

// Each box shown, once, with a stop raised when it shows: the first box, then
// the close question.
struct TCas {
    const char* nom;
    bool boiteAvant; // an information box waits when the first stop comes
};

} // namespace

class Arret : public ::testing::TestWithParam<TCas> {};

TEST_P(Arret, UnArretPendantLaQuestionDeFermetureFinitSansEcrire)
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
    QStringList boites;
    QString apresSighup;
    QEventLoop boucle;
    QTimer veille;
    veille.setInterval(50);
    QObject::connect(&veille, &QTimer::timeout, [&] {
        if (auto* b = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            b && (boites.isEmpty() || boites.last() != b->text())) {
            boites << b->text();
            if (b->text().contains(QStringLiteral("modifié, mais pas sauvé"))) {
                ::raise(SIGHUP);
                QTimer::singleShot(1000, [&] {
                    if (auto* q = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                        apresSighup = q->text();
                });
                QTimer::singleShot(2300, [] { ::raise(SIGTERM); });
            } else {
                ::raise(SIGTERM);
            }
        }
        if (!mdi.isVisible())
            boucle.quit();
    });
    veille.start();
    if (GetParam().boiteAvant)
        QTimer::singleShot(0, [] { platform::MessageInformation("Impression terminée"); });
    else
        QTimer::singleShot(0, [] { ::raise(SIGTERM); });
    QTimer::singleShot(8000, &boucle, &QEventLoop::quit);
    boucle.exec();
    InstallerArretPropre(nullptr);
    platform::DefinirBoiteMessage(&monde.boite);

    // The box found by the first stop is cancelled; the changes still get
    // their question.
    ASSERT_EQ(boites.size(), GetParam().boiteAvant ? 2 : 1) << boites.join(" | ").toStdString();
    if (GetParam().boiteAvant) {
        EXPECT_EQ(boites.first(), QStringLiteral("Impression terminée"));
    }
    EXPECT_NE(boites.last().indexOf(QStringLiteral("modifié, mais pas sauvé")), -1) << boites.last().toStdString();
    EXPECT_EQ(apresSighup, boites.last()) << "the SIGHUP right after the stop dropped the question";
    EXPECT_FALSE(mdi.isVisible()) << "the frame stayed after the second stop";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(LireTout(chemin), avant);
}

INSTANTIATE_TEST_SUITE_P(Boites, Arret,
                         ::testing::Values(TCas{"question", false}, TCas{"boiteAvant", true}),
                         [](const auto& info) { return std::string(info.param.nom); });
