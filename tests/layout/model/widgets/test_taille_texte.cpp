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
    // cell of 1.117 em, which gives 1762: the estimate from the characters'
    // advances at a 1000-pixel cell (Debian 12's fonts-liberation), where
    // hinting leaves them as drawn.
    EXPECT_EQ(l, 1762);

    // Bold is wider; an empty text measures nothing.
    t.Police.Style = 1;
    EXPECT_GT(t.TailleX(), l);
    t.Text.clear();
    EXPECT_EQ(t.TailleX(), 0);
}

// A board of texts in many fonts and thousands of sizes: its extent is
// estimated from the characters' advances, with no font made per size and
// no text laid out once its characters are known; the length stays that of
// the text (proportional to its height, longer for a longer text).
TEST(TailleTexte, MilleTaillesSansMiseEnPage)
{
    platform::InstallerFabriqueBitmapQt();
    DefinirMesureurTexte({});
    const char* const polices[] = {"arial", "times new roman", "courier new", "Police inconnue 12"};
    TTexteT t;
    t.Text = "PLAVIREX 5.2 WAVE";
    for (const char* p : polices) {
        t.Police.Nom = p;
        t.Police.Haut = 100;
        t.TailleX();
    }
    const uint64_t avant = platform::TCanvasQt::TextesMisEnPage();
    for (int32_t haut = 100; haut < 4100; ++haut) {
        t.Police.Nom = polices[haut % 4];
        t.Police.Haut = haut;
        t.Text = haut % 2 ? "PLAVIREX 5.2 WAVE" : "WAVE 5.2 PLAVIREX";
        const int32_t l = t.TailleX();
        ASSERT_GT(l, haut * 17 / 3) << haut;
        ASSERT_LT(l, haut * 17) << haut;
    }
    EXPECT_EQ(platform::TCanvasQt::TextesMisEnPage(), avant);
    t.Police.Nom = "arial";
    t.Police.Haut = 2000;
    const int32_t l = t.TailleX();
    t.Police.Haut = 4000;
    EXPECT_NEAR(t.TailleX(), 2 * l, 2);
    t.Text += t.Text;
    EXPECT_NEAR(t.TailleX(), 4 * l, 4);
}
