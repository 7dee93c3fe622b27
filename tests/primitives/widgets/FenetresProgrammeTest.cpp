#include "primitives/widgets/FenetresProgramme.h"
#include "primitives/widgets/dialjournal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QScreen>
#include <QMdiArea>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// A frame whose closing the user may refuse (a document's question).
class TCadreEssai : public QWidget {
public:
    bool refuser = false;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        if (refuser)
            e->ignore();
        else
            e->accept();
    }
};

// Runs the event loop until something ends it, or 5 s; false when nothing did.
bool BoucleTerminee()
{
    bool garde = false;
    QTimer t;
    t.setSingleShot(true);
    QObject::connect(&t, &QTimer::timeout, [&garde] {
        garde = true;
        QApplication::exit(0);
    });
    t.start(5000);
    QApplication::exec();
    return !garde;
}

struct CadreDefini {
    ~CadreDefini() { DefinirCadreProgramme(nullptr); }
};

} // namespace

TEST(FenetresProgramme, UneFenetreSansProprietaireAppartientAuCadre)
{
    CadreDefini fin;
    QWidget cadre;
    cadre.show();
    DefinirCadreProgramme(&cadre);
    EXPECT_EQ(CadreProgramme(), &cadre);
    // The journal and a dialog made without an owner are given the frame as
    // theirs when they show; a menu is not.
    TJournal journal;
    QWidget dialogue(nullptr, Qt::Dialog);
    QWidget menu(nullptr, Qt::Popup);
    for (QWidget* w : {static_cast<QWidget*>(&journal), &dialogue, &menu})
        w->show();
    EXPECT_EQ(journal.windowHandle()->transientParent(), cadre.windowHandle());
    EXPECT_EQ(dialogue.windowHandle()->transientParent(), cadre.windowHandle());
    EXPECT_EQ(menu.windowHandle()->transientParent(), nullptr);
}

TEST(FenetresProgramme, LaFermetureDuCadreTermineLeProgramme)
{
    CadreDefini fin;
    for (QWidget* w : QApplication::topLevelWidgets())
        w->hide();
    TCadreEssai cadre;
    cadre.show();
    int fins = 0;
    DefinirCadreProgramme(&cadre, [&fins] { ++fins; });
    // Windows that would keep an ordinary Qt program running.
    QWidget aide(nullptr, GenreFenetreSecondaire);
    aide.setAttribute(Qt::WA_QuitOnClose, true);
    TJournal journal;
    aide.show();
    journal.show();

    // A refused close leaves everything as it was.
    cadre.refuser = true;
    QTimer::singleShot(0, &cadre, [&cadre] { cadre.close(); });
    QTimer::singleShot(200, [] { QApplication::exit(0); });
    QApplication::exec();
    EXPECT_EQ(fins, 0);
    EXPECT_TRUE(aide.isVisible());

    cadre.refuser = false;
    QTimer::singleShot(0, &cadre, [&cadre] { cadre.close(); });
    EXPECT_TRUE(BoucleTerminee()) << "the program outlived its frame";
    EXPECT_EQ(fins, 1);
    EXPECT_FALSE(aide.isVisible());
    EXPECT_FALSE(journal.isVisible());
}

TEST(FenetresProgramme, UnePaletteSePlaceDansLaZoneDeTravail)
{
    CadreDefini fin;
    QWidget cadre;
    cadre.setGeometry(100, 50, 1000, 700);
    auto* zone = new QMdiArea(&cadre);
    zone->setGeometry(0, 80, 1000, 600);
    cadre.show();
    DefinirCadreProgramme(&cadre);
    const QRect travail(zone->mapToGlobal(QPoint(0, 0)), zone->size());

    QWidget palette(&cadre, Qt::Tool);
    palette.resize(190, 260);
    palette.move(PlaceOutilDansCadre(&palette));
    palette.show();
    EXPECT_TRUE(travail.contains(palette.geometry())) << "outside the work area";
    EXPECT_GT(palette.x(), travail.center().x()) << "not beside the documents";
    // A second one goes above the first, not over it.
    QWidget autre(&cadre, Qt::Tool);
    autre.resize(190, 100);
    autre.move(PlaceOutilDansCadre(&autre));
    autre.show();
    EXPECT_TRUE(travail.contains(autre.geometry()));
    EXPECT_FALSE(autre.frameGeometry().intersects(palette.frameGeometry()));
}

namespace {

// A dialog is widened to its caption, as far as the screen allows: a caption
// longer than the screen (a long file name) does not push it off the screen.
TEST(FenetresProgramme, UnDialogueSElargitASonTitreDansLEcran)
{
    GarderTitresEntiers();
    struct TFin {
        ~TFin() { GarderTitresEntiers(false); }
    } fin;
    const int ecran = QApplication::primaryScreen()->availableGeometry().width();
    struct TCas {
        QString titre;
        int largeurMin, largeurMax;
    };
    const TCas cas[] = {
        {"Modifier un plan de masse", 0, ecran},
        {QString(400, QChar('x')), ecran, ecran},
    };
    for (const TCas& c : cas) {
        QDialog d;
        d.setWindowTitle(c.titre);
        d.resize(80, 60);
        d.show();
        EXPECT_GE(d.width(), std::max(c.largeurMin, std::min(LargeurPourTitre(&d), ecran))) << c.titre.size();
        EXPECT_LE(d.width(), c.largeurMax) << c.titre.size();
    }
}

} // namespace
