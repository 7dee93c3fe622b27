// The drawing area: ghosts that survive a full repaint and still erase
// exactly, and scroll ranges that follow the toolkit's scroll box.
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "editing/TamponDessin.h"
#include "platform/Interruption.h"

namespace {

using namespace platform;

class Tampon : public ::testing::Test {
protected:
    Tampon()
    {
        t.resize(220, 170);
        t.OnPaintDocument = [](TCanvas& c) {
            c.Pen = TPen{clBlue, 3, psSolid, pmCopy};
            c.MoveTo(0, 0);
            c.LineTo(150, 100);
            c.Brush = TBrush{clRed, bsSolid};
            c.Rectangle(20, 60, 80, 120);
        };
        t.show();
        QApplication::processEvents();
    }
    QImage Peindre()
    {
        t.Invalider();
        t.viewport()->repaint();
        return t.Tampon().copy();
    }
    static void Fantome(TCanvas& c)
    {
        c.Pen = TPen{clBlack, 1, psSolid, pmNot};
        c.Brush.Style = bsClear;
        c.Rectangle(10, 10, 120, 90);
        c.Pen.Mode = pmCopy;
    }

    TTamponDessin t;
};

TEST_F(Tampon, UnFantomeRedessineApresUnRepeintSEffaceExactement)
{
    const QImage propre = Peindre();
    t.AfficherFantome(Fantome);
    EXPECT_TRUE(t.FantomeAffiche());
    const QImage avec = t.Tampon().copy();
    EXPECT_NE(avec, propre);
    // A full repaint while the ghost is shown draws it again...
    EXPECT_EQ(Peindre(), avec);
    // ... so that erasing it leaves no trace.
    t.EffacerFantome();
    EXPECT_FALSE(t.FantomeAffiche());
    EXPECT_EQ(t.Tampon(), propre);
    // Erasing again does nothing.
    t.EffacerFantome();
    EXPECT_EQ(t.Tampon(), propre);
}

TEST_F(Tampon, PlagesDeDefilement)
{
    const int l = t.ClientLargeur(), h = t.ClientHauteur();
    t.SetScroller(1000, 800, 50);
    EXPECT_EQ(t.horizontalScrollBar()->maximum(), 1000 - l);
    EXPECT_EQ(t.verticalScrollBar()->maximum(), 800 - h);
    EXPECT_EQ(t.horizontalScrollBar()->singleStep(), 50);
    t.SetPositionH(5000);
    EXPECT_EQ(t.PositionH(), 1000 - l);
    t.SetPositionV(-20);
    EXPECT_EQ(t.PositionV(), 0);
    // A range smaller than the client leaves nothing to scroll.
    t.SetScroller(10, 10, 0);
    EXPECT_EQ(t.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(t.PositionH(), 0);
    EXPECT_EQ(t.Increment(), 1);
}

// The keys of the window that zoom ('+'), as the editors' key filters do.
class ToucheZoom : public QObject {
public:
    explicit ToucheZoom(std::function<void()> zoomer) : m_zoomer(std::move(zoomer)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(e)->key() != Qt::Key_Plus)
            return false;
        m_zoomer();
        return true;
    }

private:
    std::function<void()> m_zoomer;
};

// Five wheel notches, or five '+' keys, come while a heavy paint runs (the
// display's watch says so through DemanderReprise; here the paint plays it):
// the paint gives up without showing its half-drawn buffer, and one paint
// draws the view the five steps give.
TEST(TamponReprise, CransEtTouchesPendantUnePeinturePrisEnsemble)
{
    constexpr double Pas = 1.25;
    for (const bool touches : {false, true}) {
        SCOPED_TRACE(touches ? "touches" : "roulette");
        TTamponDessin t;
        t.resize(220, 170);
        double zoom = 1;
        int debuts = 0;
        std::vector<double> peinturesEntieres;
        bool armee = false;
        QImage montreeAuDebut;
        auto zoomer = [&] {
            zoom *= Pas;
            t.Invalider();
        };
        t.OnMouseWheel = [&](int delta, int, int) {
            if (delta > 0)
                zoomer();
        };
        ToucheZoom filtre(zoomer);
        t.installEventFilter(&filtre);
        const QPoint centre(t.ClientLargeur() / 2, t.ClientHauteur() / 2);
        auto montree = [&] {
            const QPoint p = t.viewport()->mapTo(&t, QPoint(t.viewport()->width() / 2, t.viewport()->height() / 2));
            return t.screen()->grabWindow(t.winId(), p.x(), p.y(), 1, 1).toImage().pixel(0, 0);
        };
        t.OnPaintDocument = [&](TCanvas& c) {
            ++debuts;
            if (armee && debuts == 2) {
                for (int i = 0; i < 5; ++i) {
                    if (touches)
                        QCoreApplication::postEvent(&t, new QKeyEvent(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier,
                                                                      QStringLiteral("+")));
                    else
                        QCoreApplication::postEvent(
                            t.viewport(), new QWheelEvent(centre, t.viewport()->mapToGlobal(centre), QPoint(),
                                                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                                                          Qt::NoScrollPhase, false));
                }
                DemanderReprise();
            }
            if (armee && debuts == 3)
                montreeAuDebut = t.screen()->grabWindow(t.winId()).toImage();
            // A heavy document: its objects drawn one by one, each after a
            // look at whether the paint is given up.
            c.Brush = TBrush{clBlue, bsSolid};
            c.Pen = TPen{clBlue, 1, psSolid, pmCopy};
            for (int i = 0; i < 50; ++i) {
                if (InterruptionDemandee())
                    return;
                c.Rectangle(0, i * 4, t.ClientLargeur(), t.ClientHauteur());
            }
            peinturesEntieres.push_back(zoom);
        };
        t.show();
        auto attendre = [&](auto fini) {
            QElapsedTimer chrono;
            chrono.start();
            while (!fini() && chrono.elapsed() < 20000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        };
        attendre([&] { return peinturesEntieres.size() == 1; });
        ASSERT_EQ(peinturesEntieres.size(), 1u);
        const QRgb avant = montree();
        EXPECT_EQ(avant, qRgb(0, 0, 255));
        armee = true;
        t.Invalider();
        attendre([&] { return peinturesEntieres.size() == 2; });
        // A while longer: no paint at a step between.
        QElapsedTimer calme;
        calme.start();
        while (calme.elapsed() < 200)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);

        EXPECT_DOUBLE_EQ(zoom, std::pow(Pas, 5));
        EXPECT_EQ(debuts, 3); // the first, the one given up, the last view
        ASSERT_EQ(peinturesEntieres.size(), 2u);
        EXPECT_DOUBLE_EQ(peinturesEntieres[1], std::pow(Pas, 5));
        // Until the last view was painted, the screen kept the whole paint
        // before, never the cleared buffer of the paint given up.
        ASSERT_FALSE(montreeAuDebut.isNull());
        const QPoint p = t.viewport()->mapTo(&t, QPoint(t.viewport()->width() / 2, t.viewport()->height() / 2));
        EXPECT_EQ(montreeAuDebut.pixel(p * montreeAuDebut.devicePixelRatio()), avant);
        EXPECT_EQ(montree(), avant);
        EXPECT_FALSE(RepriseDemandee());
    }
}

// The word of the display's watch may come late, once its paint is over: it
// then cuts no walk of the objects outside a paint (a print, a measure), and
// the next paint, which began after the input was applied, forgets it.
TEST(TamponReprise, UnMotVenuApresSaPeintureNeCoupeRien)
{
    DemanderReprise();
    EXPECT_FALSE(InterruptionDemandee());
    DebutPeinture();
    EXPECT_FALSE(InterruptionDemandee());
    DemanderReprise();
    EXPECT_TRUE(InterruptionDemandee());
    FinPeinture();
    EXPECT_FALSE(InterruptionDemandee());
    EXPECT_TRUE(RepriseFaite());
    EXPECT_FALSE(RepriseDemandee());
}

// A heavy paint given up for input (the display's watch plays its part here).
struct PeintureLourde {
    TTamponDessin t;
    int debuts = 0, entieres = 0;
    std::function<void()> pendant;
    PeintureLourde()
    {
        t.resize(220, 170);
        t.OnPaintDocument = [this](TCanvas& c) {
            ++debuts;
            if (pendant)
                std::exchange(pendant, nullptr)();
            c.Brush = TBrush{clBlue, bsSolid};
            for (int i = 0; i < 50; ++i) {
                if (InterruptionDemandee())
                    return;
                c.Rectangle(0, i * 4, t.ClientLargeur(), t.ClientHauteur());
            }
            ++entieres;
        };
        t.show();
        Attendre([&] { return entieres == 1; });
    }
    static void Attendre(const std::function<bool()>& fini, int ms = 20000)
    {
        QElapsedTimer chrono;
        chrono.start();
        while (!fini() && chrono.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
};

// A close the watch sees after a paint gave up for input, before the paint
// asked again behind that input begins, still counts: the event loop may
// begin that paint before it delivers the close, which would wait for it.
TEST(TamponReprise, UneFermetureVueAvantLaPeintureRedemandeeLaCoupeAussi)
{
    PeintureLourde l;
    ASSERT_EQ(l.entieres, 1);
    EXPECT_FALSE(PeintureEnCoursOuReprise());
    bool enAttente = false;
    l.pendant = [&] {
        DemanderReprise();
        // Run once this paint gave up, before the paint asked again.
        QMetaObject::invokeMethod(
            &l.t,
            [&] {
                enAttente = PeintureEnCoursOuReprise() && !PeintureEnCours();
                DemanderFermeture();
            },
            Qt::QueuedConnection);
    };
    l.t.Invalider();
    PeintureLourde::Attendre([&] { return l.debuts == 3; });
    EXPECT_TRUE(enAttente);
    EXPECT_EQ(l.debuts, 3);
    EXPECT_EQ(l.entieres, 1) << "the paint asked again was not given up for the close";
    EXPECT_FALSE(PeintureEnCoursOuReprise());
    AnnulerFermeture();
    l.t.Invalider();
    PeintureLourde::Attendre([&] { return l.entieres == 2; });
    EXPECT_EQ(l.entieres, 2);
    EXPECT_FALSE(PeintureEnCoursOuReprise());
}

// Keys or notches that keep coming after a paint gave up for them begin no
// paint until they pause: one paint, after the last, draws the last view.
TEST(TamponReprise, UnFluxDEntreesNeCommenceAucunePeintureAvantSaPause)
{
    PeintureLourde l;
    ASSERT_EQ(l.entieres, 1);
    l.pendant = [] {
        EntreePrise();
        DemanderReprise();
    };
    l.t.Invalider();
    // Twenty inputs 10 ms apart, each asking a paint as a zoom step does.
    QElapsedTimer chrono;
    chrono.start();
    for (int i = 0; i < 20; ++i) {
        PeintureLourde::Attendre([] { return false; }, 10);
        EntreePrise();
        l.t.Invalider();
    }
    const qint64 flux = chrono.elapsed();
    // Without the pause each step would paint whole; a stalled machine may
    // let the pause pass once or twice.
    EXPECT_LE(l.debuts, 4) << "paints began during the stream";
    const int avant = l.entieres;
    chrono.restart();
    PeintureLourde::Attendre([&] { return l.entieres > avant; });
    EXPECT_EQ(l.entieres, avant + 1);
    EXPECT_GT(flux, 150);
    EXPECT_LT(chrono.elapsed(), 5000);
}

} // namespace
