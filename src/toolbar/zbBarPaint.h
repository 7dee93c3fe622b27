#pragma once
// The painting services every bar and menu window shares: system colours, the
// 3-D edges and frames, the check-pattern brush, item glyphs in all their states
// (TransparentDraw), the small arrows of drop-downs and sub-menus, the vertical
// gradient and item texts with their accelerator underline. Everything paints on
// a QPainter; glyph states are composed on an image first and copied once.
#include <string>

#include <QBrush>
#include <QColor>
#include <QImage>
#include <QMargins>
#include <QPainter>
#include <QRect>

#include "toolbar/zbBarFwd.h"
#include "toolbar/zbBarTypes.h"

namespace toolbar {

// How a control is painted: on a horizontal bar, in a menu, on a vertical bar with rotated items.
enum TzbBarPaintType : uint8_t { ptHorz, ptMenu, ptVert };

// Windows system colour indexes the framework paints with.
namespace sc {
constexpr int ActiveCaption = 2, InactiveCaption = 3, WindowColor = 5, WindowText = 8, CaptionText = 9,
              AppWorkspace = 12, Highlight = 13, HighlightText = 14, BtnFace = 15, BtnShadow = 16, GrayText = 17,
              BtnText = 18, BtnHighlight = 20, DkShadow3D = 21, Light3D = 22, InfoText = 23, InfoBk = 24;
}
QColor zbBarColor(TColor c);
TColor zbBarTColor(const QColor& c);
QColor SysColor(int index);
// A colour as RGB: a system colour (0x80000000 + index 0..24) by its current value; beyond, black.
TColor zbBarColorToRGB(TColor c);

// A Windows rectangle (right and bottom excluded) as a QRect.
inline QRect RectLTRB(int l, int t, int r, int b) { return QRect(l, t, r - l, b - t); }
inline int RDroite(const QRect& r) { return r.x() + r.width(); }
inline int RBas(const QRect& r) { return r.y() + r.height(); }
inline QRect Inflate(const QRect& r, int dx, int dy) { return r.adjusted(-dx, -dy, dx, dy); }
// A window's client area: its rectangle within the frame, never of negative size.
inline QRect InterieurCadre(const QRect& r, const QMargins& cadre)
{
    QRect c = r.marginsRemoved(cadre);
    if (c.width() < 0)
        c.setWidth(0);
    if (c.height() < 0)
        c.setHeight(0);
    return c;
}

// DrawEdge of Windows: edges and sides.
namespace edge {
constexpr int RaisedOuter = 1, SunkenOuter = 2, RaisedInner = 4, SunkenInner = 8;
constexpr int Etched = SunkenOuter | RaisedInner, Raised = RaisedOuter | RaisedInner;
constexpr int Left = 1, Top = 2, Right = 4, Bottom = 8, Rect = 15;
} // namespace edge
void DrawEdge(QPainter& p, QRect r, int edges, int sides);

void FillRect(QPainter& p, const QRect& r, const QBrush& b);
// A one-pixel frame inside r.
void FrameRect(QPainter& p, const QRect& r, const QBrush& b);
// The selection frame of the flat style (the system highlight colour).
void FrameFlatSelRect(QPainter& p, const QRect& r);
// The 8 x 8 check pattern of checked buttons (button highlight and face).
QBrush CheckPatternBrush();

// Paints an item glyph into R: transparency by the glyph's bottom-left colour,
// stretched to GlyphRect, grey, the flat style's lightened and lifted looks,
// inversion on a black button face, the disabled silhouette. The glyph is the
// bitmap when not null, else image ImageIndex of Images.
void TransparentDraw(QPainter& p, const QBrush& brush, const QRect& R, const QRect& glyphRect, const QImage& glyph,
                     const TCustomImageList* images, int imageIndex, bool enabled, bool grayscale, bool flat,
                     bool selected, bool down, bool pressed, TColor bkColor);
// The same composition as an image of R's size (what TransparentDraw copies).
QImage zbBarComposeGlyph(const QBrush& brush, const QRect& R, const QRect& glyphRect, const QImage& glyph,
                         const TCustomImageList* images, int imageIndex, bool enabled, bool grayscale, bool flat,
                         bool selected, bool down, bool pressed, TColor bkColor);

// The arrow size DrawItemArrow derives from R (at least 3).
int zbBarItemArrowSize(const QRect& r, bool down);
void DrawItemArrow(QPainter& p, const QRect& r, bool down, bool enabled, bool selected, bool flat);
void DrawLargeItemArrow(QPainter& p, const QRect& r, bool down, int size, bool selected, bool enabled, bool flat);
void DrawVerticalGradient(QPainter& p, const QRect& r, int fromR, int toR, int fromG, int toG, int fromB, int toB);

// The check mark of a checked menu command without image, its box at (x, y), unit u (1 or 2).
void DrawCheckMark(QPainter& p, int x, int y, int u, bool enabled, bool flat);

// A caption or shortcut text: "&" marks the accelerator. align 0 left, 1 centre, 2 right.
// Vertical text runs downwards (rotated bars).
void DrawItemText(QPainter& p, const std::string& text, bool plainColors, bool clip, bool vertical, bool selected,
                  bool enabled, int align, const QRect& r);

} // namespace toolbar
