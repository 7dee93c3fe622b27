// The drawing area: ghosts that survive a full repaint and still erase
// exactly, and scroll ranges that follow the toolkit's scroll box.
#include <QApplication>
#include <QScrollBar>
#include <gtest/gtest.h>

#include "editing/TamponDessin.h"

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

} // namespace
