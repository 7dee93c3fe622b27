/*
 * Draws a fixed scene on whatever canvas it is given, so that the results of different canvases
 * can be compared. DessinerFixture works through the scene in bands from top to bottom, setting
 * pen, brush and font as it goes, and calls on Damier for a small picture and Repere for the marks
 * at text reference points. The canvas keeps the last settings used, so a step relies on what was
 * set before it.
 */
#pragma once
// One drawing with every shape, pen style, brush style, arc case and text
// alignment the programs use, drawn on any canvas (800 x 600 units).
#include <string>

#include "platform/Canvas.h"

namespace fixture {

// A 4 by 4 checkerboard of two opaque colours; when stretched, it shows how the canvas scales
// pixels.
inline platform::TImage Damier()
{
    platform::TImage im(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            im.SetPixel(x, y, ((x + y) % 2) ? 0xFF2060C0u : 0xFFF0D020u);
    return im;
}

// A small cross marking a reference point.
inline void Repere(platform::TCanvas& c, int x, int y)
{
    // Replaces the caller's pen. LineTo leaves out its end point, so running from -4 to +5 gives
    // arms of equal length.
    c.Pen = {platform::clRed, 1, platform::psSolid, platform::pmCopy};
    c.MoveTo(x - 4, y);
    c.LineTo(x + 5, y);
    c.MoveTo(x, y - 4);
    c.LineTo(x, y + 5);
}

// Pass false for avecInversion to leave out the pmNot and pmXor shapes, for a canvas that cannot
// invert what lies beneath.
inline void DessinerFixture(platform::TCanvas& c, bool avecInversion = true)
{
    using namespace platform;
    c.Brush = {clWhite, bsSolid};
    c.Pen = {clWhite, 1, psSolid, pmCopy};
    c.Rectangle(0, 0, 800, 600);

    // Pen styles at width 1, then solid widths.
    const TPenStyle styles[] = {psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear};
    for (int i = 0; i < 6; ++i) {
        c.Pen = {clBlack, 1, styles[i], pmCopy};
        c.Brush = {clYellow, bsSolid}; // gaps of dashed pens take the background
        c.MoveTo(20, 20 + 10 * i);
        c.LineTo(220, 20 + 10 * i);
    }
    const int largeurs[] = {1, 2, 3, 5, 8};
    for (int i = 0; i < 5; ++i) {
        c.Pen = {clBlue, largeurs[i], psSolid, pmCopy};
        c.MoveTo(250 + 30 * i, 20);
        c.LineTo(270 + 30 * i, 75);
    }
    c.Pen = {RGB(0, 128, 0), 3, psSolid, pmCopy};
    c.Polyline({{420, 20}, {460, 70}, {500, 20}, {540, 70}});

    // The eight brush styles.
    for (int i = 0; i < 8; ++i) {
        c.Pen = {clBlack, 1, psSolid, pmCopy};
        // The loop index is cast straight to the style, so this relies on the enum running from 0
        // to 7 without gaps.
        c.Brush = {RGB(200, 0, 0), static_cast<TBrushStyle>(i)};
        c.Rectangle(20 + 95 * i, 100, 100 + 95 * i, 160);
    }

    // Closed shapes; the star shows the even-odd fill.
    c.Pen = {clBlack, 2, psSolid, pmCopy};
    c.Brush = {RGB(0, 160, 220), bsSolid};
    c.Ellipse(20, 180, 120, 240);
    c.RoundRect(140, 180, 240, 240, 30, 20);
    c.Polygon({{310, 175}, {335, 245}, {270, 200}, {350, 200}, {285, 245}});
    c.Brush = {RGB(0, 160, 220), bsDiagCross};
    c.Polygon({{380, 180}, {460, 180}, {480, 240}, {370, 240}});
    c.Pen = {clBlack, 1, psSolid, pmCopy};
    c.Brush = {clWhite, bsSolid};
    // The smallest box, one unit each way, where edge rounding shows most.
    c.Rectangle(500, 180, 501, 181);

    // Arc cases: quarter, three quarters, whole circle, pie, chord, flat ellipse.
    c.Pen = {RGB(128, 0, 128), 2, psSolid, pmCopy};
    c.Brush = {RGB(255, 160, 0), bsSolid};
    // Arcs run counterclockwise from the first point to the second. Here the centre is (60, 310),
    // so going from the right to the top is a quarter; the next arc goes from top to right and
    // covers three quarters.
    c.Arc(20, 270, 100, 350, 100, 310, 60, 270);
    c.Arc(120, 270, 200, 350, 160, 270, 200, 310);
    // Equal start and end points mean the whole circle, not an empty arc.
    c.Arc(220, 270, 300, 350, 300, 310, 300, 310);
    c.Pie(320, 270, 400, 350, 400, 310, 360, 270);
    c.Chord(420, 270, 500, 350, 500, 310, 460, 270);
    // The end points are corners of the box, off the ellipse: they only give directions from the
    // centre.
    c.Pie(520, 280, 640, 340, 640, 280, 520, 280);
    c.Pen = {clBlack, 1, psSolid, pmCopy};
    c.Arc(660, 270, 780, 350, 660, 350, 780, 350);

    // Text alignments around marked reference points.
    c.Brush = {clWhite, bsClear};
    c.Font = TFont{"arial", 20, 0, clBlack, 0};
    const int aligns[] = {AlignGauche, AlignDroite, AlignCentre, AlignBas, AlignLigneBase};
    const char* noms[] = {"Gauche", "Droite", "Centre", "Bas", "Base"};
    for (int i = 0; i < 5; ++i) {
        const int x = 80 + 150 * i, y = 385;
        c.TextAlign = aligns[i];
        c.TextOut(x, y, noms[i]);
        Repere(c, x, y);
    }
    c.TextAlign = AlignGauche;
    c.Font = TFont{"arial", 18, fsBold | fsItalic | fsUnderline, RGB(0, 0, 160), 0};
    c.TextOut(20, 420, "Gras italique souligné");
    c.Font = TFont{"varnosti cao", 18, 0, clBlack, 0};
    c.TextOut(300, 420, "R1 10k£");
    // A solid brush fills the background behind the text, unlike the clear brush used for the
    // other labels.
    c.Brush = {clYellow, bsSolid};
    c.Font = TFont{"MS Sans Serif", 16, fsStrikeOut, clBlack, 0};
    c.TextOut(420, 420, "Fond opaque");
    c.Brush = {clWhite, bsClear};
    // The angle is in tenths of a degree, so 900 makes the text read upwards.
    c.Font = TFont{"arial", 18, 0, RGB(160, 0, 0), 900};
    for (int i = 0; i < 3; ++i) {
        const int x = 600 + 50 * i, y = 500;
        c.TextAlign = aligns[i];
        c.TextOut(x, y, "Vertical");
        Repere(c, x, y);
    }

    // Picture, pixels, clipping.
    c.StretchDraw({20, 460, 100, 540}, Damier());
    for (int i = 0; i < 20; ++i)
        c.SetPixel(120 + 2 * i, 470, clRed);
    // The ellipse is wider than this box and gets cut on its sides. The clip must be reset
    // afterwards, or the inverted shapes to the right would vanish.
    c.SetClipRect({140, 480, 200, 540});
    c.Pen = {clBlack, 1, psSolid, pmCopy};
    c.Brush = {clLime, bsSolid};
    c.Ellipse(120, 460, 220, 560);
    c.ResetClip();

    if (avecInversion) {
        // Inverting pens over colours: complement whatever the pen colour.
        c.Pen = {clGreen, 1, psSolid, pmCopy};
        c.Brush = {RGB(0, 200, 100), bsSolid};
        c.Rectangle(240, 460, 400, 560);
        c.Pen = {clRed, 3, psSolid, pmNot};
        c.Brush = {clBlack, bsSolid};
        c.Rectangle(260, 480, 380, 540);
        c.MoveTo(240, 460);
        c.LineTo(400, 560);
        c.Pen = {RGB(255, 255, 0), 1, psSolid, pmXor};
        c.Brush = {RGB(255, 255, 0), bsClear};
        c.Ellipse(420, 470, 520, 550);
    }
}

} // namespace fixture
