// The cursors set over the application are off while a message box waits
// for the user and back, in their order, once it is answered: through the
// recording box the tests use and through the program's own Qt box.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

#include <thread>

#include "platform/BoiteMessage.h"
#include "platform/qt/BoiteMessageQt.h"
#include "platform/qt/CurseurOccupe.h"
#include "support/BoiteCurseur.h"

namespace {

std::vector<Qt::CursorShape> Pile()
{
    std::vector<Qt::CursorShape> pile;
    std::vector<QCursor> otes;
    while (const QCursor* c = QGuiApplication::overrideCursor()) {
        pile.push_back(c->shape());
        otes.push_back(*c);
        QGuiApplication::restoreOverrideCursor();
    }
    for (auto c = otes.rbegin(); c != otes.rend(); ++c)
        QGuiApplication::setOverrideCursor(*c);
    return pile;
}

class CurseurOccupe : public ::testing::Test {
protected:
    CurseurOccupe() { platform::InstallerOccupationCurseur(); }
    ~CurseurOccupe() override
    {
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
};

TEST_F(CurseurOccupe, ChaqueBoiteSansLesCurseursQuiReviennentApres)
{
    essai::BoiteSurCurseur boite;
    boite.saisies.push_back("x");
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QGuiApplication::setOverrideCursor(Qt::ClosedHandCursor);
    platform::MessageAvertissement("Fichier illisible");
    EXPECT_FALSE(platform::QuestionOuiNon("Continuer ?"));
    std::string valeur;
    EXPECT_TRUE(platform::BoiteMessage().Saisir("", "Nom", valeur));
    EXPECT_EQ(boite.curseurs, std::vector<Qt::CursorShape>(3, Qt::ArrowCursor));
    EXPECT_EQ(Pile(), (std::vector<Qt::CursorShape>{Qt::ClosedHandCursor, Qt::WaitCursor}));
}

TEST_F(CurseurOccupe, SansCurseurRienNEstRemis)
{
    essai::BoiteSurCurseur boite;
    platform::MessageInformation("Terminé");
    EXPECT_TRUE(boite.SansSablier());
    EXPECT_TRUE(Pile().empty());
}

// A box asked for by a worker thread must not touch the windowing thread's
// cursors, and the windowing thread's boxes still put them away after it.
TEST_F(CurseurOccupe, UneBoiteDUnAutreFilLaisseLesCurseurs)
{
    essai::BoiteSurCurseur boite;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    std::thread([] { platform::MessageAvertissement("Fichier illisible"); }).join();
    EXPECT_EQ(Pile(), std::vector<Qt::CursorShape>{Qt::WaitCursor});
    platform::MessageInformation("Terminé");
    EXPECT_EQ(boite.curseurs, (std::vector<Qt::CursorShape>{Qt::WaitCursor, Qt::ArrowCursor}));
    EXPECT_EQ(Pile(), std::vector<Qt::CursorShape>{Qt::WaitCursor});
}

TEST_F(CurseurOccupe, LaBoiteQtSAfficheAvecLaFlecheEtLeSablierRevient)
{
    platform::TBoiteMessageQt qt;
    platform::DefinirBoiteMessage(&qt);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    bool vue = false;
    const QCursor* pendant = reinterpret_cast<const QCursor*>(1);
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) {
                vue = true;
                pendant = QGuiApplication::overrideCursor();
                b->accept();
            }
    });
    platform::MessageAvertissement("Fichier illisible");
    platform::DefinirBoiteMessage(nullptr);
    EXPECT_TRUE(vue);
    EXPECT_EQ(pendant, nullptr);
    EXPECT_EQ(Pile(), std::vector<Qt::CursorShape>{Qt::WaitCursor});
}

} // namespace
