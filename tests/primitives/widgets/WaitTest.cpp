#include "primitives/widgets/Unit_Wait.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include "support/BoiteEnregistree.h"

TEST(Wait, LaBarreRevientAZeroApresLeMaximum)
{
    TWait w;
    w.ShowWithBar("Calcul", false);
    w.SetMax(10);
    for (int i = 0; i < 10; ++i)
        w.Inc();
    EXPECT_EQ(w.PB->value(), 10);
    w.Inc();
    EXPECT_EQ(w.PB->value(), 0);
    EXPECT_TRUE(w.PB->isVisible());
    EXPECT_FALSE(w.Label1->isVisible());
    EXPECT_FALSE(w.Label2->isVisible());
}

TEST(Wait, TexteSansDuree)
{
    TWait w;
    EXPECT_EQ(w.windowTitle(), "Wait");
    w.ShowWithText("Chargement", false);
    EXPECT_EQ(w.windowTitle(), "Chargement");
    EXPECT_EQ(w.Label1->text(), "Chargement");
    EXPECT_TRUE(w.Label1->isVisible());
    EXPECT_FALSE(w.PB->isVisible());
    EXPECT_FALSE(w.Label2->isVisible());
    w.SetText("Étape 2");
    EXPECT_EQ(w.Label1->text(), "Étape 2");
}

TEST(Wait, HorlogeDuCalcul)
{
    TWait w;
    double t = 45000.25;
    w.Horloge = [&] { return t; };
    w.DemarrerChrono();
    w.ShowWithText("Routage", true);
    EXPECT_TRUE(w.Label2->isVisible());
    EXPECT_EQ(w.Label2->text(), ""); // no stale time before the first tick
    t += 65.0 / 86400.0;
    w.Timer1Timer();
    EXPECT_EQ(w.Label2->text(), "00h01mn05s");
    EXPECT_EQ(w.DureeDuCalcul(), "Durée du calcul: 00h01mn05s");
    EXPECT_EQ(w.Timer1->interval(), 1000);
    EXPECT_TRUE(w.Timer1->isActive());
}

// The window lives as long as the program: a clock left running while it is
// hidden would wake an idle program every second.
TEST(Wait, LHorlogeNeTourneQuePendantQueLaFenetreEstMontree)
{
    TWait w;
    EXPECT_FALSE(w.Timer1->isActive());
    w.ShowWithBar("Lecture", true);
    EXPECT_TRUE(w.Timer1->isActive());
    w.Hide();
    EXPECT_FALSE(w.Timer1->isActive());
    w.ShowWithText("Calcul", false);
    EXPECT_TRUE(w.Timer1->isActive());
    w.Hide();
    EXPECT_FALSE(w.Timer1->isActive());
}

TEST(Wait, PositionParDefautEtEchap)
{
    EXPECT_EQ(TWait::Left_defaut(1024), 340);
    EXPECT_EQ(TWait::Top_defaut(768), 342);
    TWait w;
    w.show();
    ArretCalcul = false;
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(ArretCalcul);
    EXPECT_TRUE(w.isVisible()); // Esc stops the computation, not the window
    ArretCalcul = false;
}

// Every box goes through the shared one: the wait window is hidden while it
// waits (also for a box opened from a box) and shows again after, as the
// operation goes on; a wait window already hidden stays so.
TEST(Wait, CacheeSousLesBoitesPuisRemontree)
{
    TWait w;
    essai::BoiteSurAttente boite([&w] { return w.isVisible(); });
    w.ShowWithText("Ecriture du fichier, un instant...", false);
    ASSERT_TRUE(w.isVisible());
    platform::MessageAvertissement("Impossible de copier");
    EXPECT_EQ(boite.attenteVisible, std::vector<bool>{false});
    EXPECT_TRUE(w.isVisible());

    struct BoiteDansBoite : essai::BoiteSurAttente {
        using BoiteSurAttente::BoiteSurAttente;
        platform::ReponseMessage Afficher(const std::string& titre, const std::string& texte,
                                          platform::IconeMessage icone, platform::BoutonsMessage boutons) override
        {
            auto r = BoiteSurAttente::Afficher(titre, texte, icone, boutons);
            if (texte == "Remplacer ?")
                platform::MessageInformation("Dedans");
            return r;
        }
    } imbriquee([&w] { return w.isVisible(); });
    platform::QuestionOuiNon("Remplacer ?");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(imbriquee.attenteVisible, (std::vector<bool>{false, false}));

    w.Hide();
    platform::MessageInformation("Fini");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(imbriquee.attenteVisible.back(), false);
}

TEST(Wait, UnePlaceDesOptionsHorsDeLEcranSeMontreDansLaZoneDeTravail)
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    ASSERT_NE(ecran, nullptr);
    const QRect zone = ecran->availableGeometry();
    TWait w;
    // Left and top kept from a 1600x1000 screen, near its bottom-right corner.
    w.move(zone.left() + 1400, zone.top() + 900);
    w.ShowWithText("Chargement", false);
    EXPECT_TRUE(zone.contains(w.frameGeometry())) << w.x() << "," << w.y();
    EXPECT_EQ(w.size(), QSize(336, 110));
    w.Hide();
    // A place on the screen stays as it is.
    w.move(zone.left() + 20, zone.top() + 30);
    w.ShowWithText("Chargement", false);
    EXPECT_EQ(w.pos(), zone.topLeft() + QPoint(20, 30));
}

// A long computation started from a modal dialog (a print, a clearance
// check): the wait window stands above that dialog (owned by it), its clock
// is painted again every second of a busy loop, and Esc typed with the
// keyboard focus on the wait window stops the computation, as one typed in
// the dialog does. The key comes from the window system, as a user's does,
// while the computation lets the events through. Three ticks of the clock
// pass before the key: a timer may come late on a loaded machine.
TEST(Wait, EchapSurLaFenetreDAttenteArreteUnCalculLanceDUnDialogueModal)
{
    QWidget cadre;
    cadre.show();
    TWait w(&cadre);
    TProgressionTemporaire installee(w);
    int peintures = 0;
    struct TCompteur : QObject {
        int& n;
        explicit TCompteur(int& compte) : n(compte) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++n;
            return false;
        }
    } compteur(peintures);
    w.Label2->installEventFilter(&compteur);
    {
        QDialog dialogue(&cadre);
        dialogue.setModal(true);
        dialogue.show();
        w.DemarrerChrono();
        w.ShowWithText("Impression en cours...", true);
        ASSERT_NE(w.windowHandle(), nullptr);
        EXPECT_EQ(w.windowHandle()->transientParent(), dialogue.windowHandle());
        for (QWindow* fenetre : {w.windowHandle(), dialogue.windowHandle()}) {
            const bool attente = fenetre == w.windowHandle();
            SCOPED_TRACE(attente ? "wait window" : "dialog");
            ArretCalcul = false;
            peintures = 0;
            QTimer::singleShot(attente ? 3200 : 200, fenetre, [fenetre] { QTest::keyClick(fenetre, Qt::Key_Escape); });
            TArretPeriodique arret;
            QElapsedTimer chrono;
            chrono.start();
            while (!arret() && chrono.elapsed() < 5000) {
            }
            EXPECT_TRUE(ArretCalcul) << "Esc not heard";
            if (attente) {
                EXPECT_GE(peintures, 2) << "the clock is not painted again as the loop goes";
            }
        }
        w.Hide();
    }
    ArretCalcul = false;
    // Shown again without a modal dialog, it belongs to its frame.
    w.ShowWithText("Calcul", false);
    EXPECT_EQ(w.windowHandle()->transientParent(), cadre.windowHandle());
    w.Hide();
}
