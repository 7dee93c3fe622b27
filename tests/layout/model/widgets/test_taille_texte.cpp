#include <gtest/gtest.h>

#include "layout/model/TexteT.h"
#include "platform/qt/CanvasQt.h"

// The width of a layout text comes from the screen's own text measure:
// "arial" is drawn with Liberation Sans, whose advance widths are Arial's.
TEST(TailleTexte, LiberationSansPourArial)
{
    platform::InstallerFabriqueBitmapQt();
    DefinirMesureurTexte({});
    TTexteT t;
    t.Text = "PLAVIREX 5.2";
    t.Police.Nom = "arial";
    t.Police.Haut = 300;
    const int32_t l = t.TailleX();
    // Arial's advances for these characters add up to 6.559 em against a
    // cell of 1.117 em, which gives 1762 unhinted; the screen's hinted glyphs
    // of a 300-pixel cell (Debian 12's fonts-liberation) give 1738.
    EXPECT_EQ(l, 1738);

    // Bold is wider; an empty text measures nothing.
    t.Police.Style = 1;
    EXPECT_GT(t.TailleX(), l);
    t.Text.clear();
    EXPECT_EQ(t.TailleX(), 0);
}
