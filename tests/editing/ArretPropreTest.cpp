// An end request from outside (SIGTERM) that arrives while a long operation
// lets the interface breathe closes the frame once the operation is over; the
// operation drops window closes, so the request used to be lost.
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <csignal>

#include "editing/ArretPropre.h"
#include "primitives/widgets/PompeMessages.h"

namespace {

class Cadre : public QWidget {
public:
    int fermetures = 0;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        ++fermetures;
        e->accept();
    }
};

} // namespace

TEST(ArretPropre, UnArretPendantUneOperationLongueFermeLeCadreEnsuite)
{
    Cadre cadre;
    cadre.show();
    InstallerArretPropre(&cadre);
    int pendant = -1;
    QEventLoop boucle;
    QTimer::singleShot(0, [&] {
        std::raise(SIGTERM);
        // The operation runs for a while, letting its events through.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 200)
            TraiterMessagesCalcul();
        pendant = cadre.fermetures;
    });
    QTimer garde;
    QObject::connect(&garde, &QTimer::timeout, &boucle, &QEventLoop::quit);
    garde.start(5000);
    QTimer sonde;
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        if (cadre.fermetures > 0) boucle.quit();
    });
    sonde.start(10);
    boucle.exec();
    EXPECT_EQ(pendant, 0) << "the operation's own events must not close the frame under it";
    EXPECT_EQ(cadre.fermetures, 1);
    EXPECT_FALSE(cadre.isVisible());
    InstallerArretPropre(nullptr);
}
