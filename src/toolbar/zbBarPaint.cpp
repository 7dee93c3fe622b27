/*
 * Turns system colour indexes into colours and paints the shared pieces of bars and menus with
 * them: edges, glyphs, arrows, gradients, check marks and texts. The drawing routines take their
 * colours from SysColor and build on FillRect, which skips empty rectangles, or on QPainter's
 * lines and polygons. Glyphs take a longer path: zbBarComposeGlyph assembles background, shadow
 * and shape pixel by pixel in an image, and TransparentDraw copies the result to the painter.
 * Rectangles are handled with excluded right and bottom edges through RDroite and RBas.
 */
#include "toolbar/zbBarPaint.h"

#include <algorithm>

#include <QPolygon>

#include "toolbar/zbBarImages.h"
#include "toolbar/zbBarManager.h"
#include "toolbar/zbBarUnit.h"

namespace toolbar {

// TColor keeps red in the lowest byte, then green, then blue: 0xA56E3A gives red 58, green 110,
// blue 165. Bits above the lower 24 are ignored.
QColor zbBarColor(TColor c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// The inverse of zbBarColor; the alpha of the QColor is dropped.
TColor zbBarTColor(const QColor& c)
{
    return static_cast<TColor>(c.red()) | (static_cast<TColor>(c.green()) << 8) | (static_cast<TColor>(c.blue()) << 16);
}

TColor zbBarColorToRGB(TColor c)
{
    // The top bit marks a system colour: 0x8000000F is index 15, the button face. An index above
    // 24 yields 0, black.
    if (c & 0x80000000u)
        return (c & 0x7FFFFFFFu) <= 24 ? zbBarTColor(SysColor(static_cast<int>(c & 0xFF))) : 0;
    return c & 0xFFFFFFu;
}

// Some indexes go through zbBarSysColor and the others are constants. Light3D and indexes 4, 10
// and 11 call back with BtnFace, so they follow the button face; the recursion is one level deep.
QColor SysColor(int index)
{
    switch (index) {
    case sc::BtnFace: return zbBarColor(zbBarSysColor(TzbSysColor::BtnFace));
    case sc::BtnShadow: return zbBarColor(zbBarSysColor(TzbSysColor::BtnShadow));
    case sc::BtnHighlight: return zbBarColor(zbBarSysColor(TzbSysColor::BtnHighlight));
    case sc::BtnText: return zbBarColor(zbBarSysColor(TzbSysColor::BtnText));
    case sc::Highlight: return zbBarColor(zbBarSysColor(TzbSysColor::Highlight));
    case sc::HighlightText: return zbBarColor(zbBarSysColor(TzbSysColor::HighlightText));
    case sc::WindowColor: return zbBarColor(zbBarSysColor(TzbSysColor::Window));
    case sc::WindowText: return zbBarColor(zbBarSysColor(TzbSysColor::BtnText));
    case sc::GrayText: return QColor(128, 128, 128);
    case sc::ActiveCaption: return QColor(10, 36, 106);
    case sc::InactiveCaption: return QColor(128, 128, 128);
    case sc::CaptionText: return QColor(255, 255, 255);
    case sc::AppWorkspace: return QColor(128, 128, 128);
    case sc::DkShadow3D: return QColor(64, 64, 64);
    case sc::Light3D: return SysColor(sc::BtnFace);
    case sc::InfoText: return QColor(0, 0, 0);
    case sc::InfoBk: return QColor(255, 255, 225);
    // The rest of the system colours (0..24), in the classic scheme.
    case 0: return QColor(212, 208, 200);
    case 1: return QColor(58, 110, 165);
    case 4: return SysColor(sc::BtnFace);
    case 6: return QColor(0, 0, 0);
    case 7: return QColor(0, 0, 0);
    case 10:
    case 11: return SysColor(sc::BtnFace);
    case 19: return QColor(212, 208, 200);
    default: return QColor(0, 0, 0);
    }
}

// The size test lets callers pass computed strips without checking them; DrawVerticalGradient
// relies on it for bands of zero height.
void FillRect(QPainter& p, const QRect& r, const QBrush& b)
{
    if (r.width() > 0 && r.height() > 0)
        p.fillRect(r, b);
}

void FrameRect(QPainter& p, const QRect& r, const QBrush& b)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    FillRect(p, QRect(r.x(), r.y(), r.width(), 1), b);
    // RBas is one past the last row, hence the -1: with y 10 and height 5 it is 15, and the line
    // falls on row 14.
    FillRect(p, QRect(r.x(), RBas(r) - 1, r.width(), 1), b);
    FillRect(p, QRect(r.x(), r.y(), 1, r.height()), b);
    FillRect(p, QRect(RDroite(r) - 1, r.y(), 1, r.height()), b);
}

void FrameFlatSelRect(QPainter& p, const QRect& r)
{
    FrameRect(p, r, SysColor(sc::Highlight));
}

namespace {
// Paints a one-pixel ring on the chosen sides, then shrinks r by one pixel on those same sides so
// that a following call lands just inside. Bottom and right come last, so the top-right and
// bottom-left corners take the basDroite colour.
void Bordure(QPainter& p, QRect& r, const QColor& hautGauche, const QColor& basDroite, int sides)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    if (sides & edge::Top)
        FillRect(p, QRect(r.x(), r.y(), r.width(), 1), hautGauche);
    if (sides & edge::Left)
        FillRect(p, QRect(r.x(), r.y(), 1, r.height()), hautGauche);
    if (sides & edge::Bottom)
        FillRect(p, QRect(r.x(), RBas(r) - 1, r.width(), 1), basDroite);
    if (sides & edge::Right)
        FillRect(p, QRect(RDroite(r) - 1, r.y(), 1, r.height()), basDroite);
    r = r.adjusted((sides & edge::Left) ? 1 : 0, (sides & edge::Top) ? 1 : 0, (sides & edge::Right) ? -1 : 0,
                   (sides & edge::Bottom) ? -1 : 0);
}
} // namespace

// Takes r by value because Bordure shrinks it. The outer ring must come first: the inner one uses
// what is left of r, or r itself when no outer flag is set. Raised wins over sunken if both flags
// are given. Etched (2 | 4) therefore draws shadow and highlight outside, then highlight and
// shadow inside.
void DrawEdge(QPainter& p, QRect r, int edges, int sides)
{
    if (edges & edge::RaisedOuter)
        Bordure(p, r, SysColor(sc::Light3D), SysColor(sc::DkShadow3D), sides);
    else if (edges & edge::SunkenOuter)
        Bordure(p, r, SysColor(sc::BtnShadow), SysColor(sc::BtnHighlight), sides);
    if (edges & edge::RaisedInner)
        Bordure(p, r, SysColor(sc::BtnHighlight), SysColor(sc::BtnShadow), sides);
    else if (edges & edge::SunkenInner)
        Bordure(p, r, SysColor(sc::DkShadow3D), SysColor(sc::Light3D), sides);
}

QBrush CheckPatternBrush()
{
    QImage motif(8, 8, QImage::Format_RGB32);
    QRgb clair = SysColor(sc::BtnHighlight).rgb();
    QRgb face = SysColor(sc::BtnFace).rgb();
    // Coordinates of equal parity take the face colour: (0,0) and (1,1) are face, (1,0) and (0,1)
    // highlight. The even size makes neighbouring tiles continue the pattern without a seam.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            motif.setPixel(x, y, (x % 2) == (y % 2) ? face : clair);
    return QBrush(motif);
}

// ---- Glyphs ----

namespace {
QRgb Terne(QRgb c)
{
    // Moves a channel three tenths of the way to white: 155 becomes 155 + 100 * 3 / 10 = 185, and
    // 255 stays 255.
    auto f = [](int v) { return v + zbBarMulDiv(255 - v, 3, 10); };
    return qRgb(f(qRed(c)), f(qGreen(c)), f(qBlue(c)));
}
QRgb Gris(QRgb c)
{
    // A plain average without weights: (30, 60, 90) becomes 60 in all three channels.
    int g = (qRed(c) + qGreen(c) + qBlue(c)) / 3;
    return qRgb(g, g, g);
}
// Copies the glyph's shape (mask false) stretched to the target rectangle in one colour, or its own colours.
template <class F>
void Etirer(QImage& dest, const QRect& cible, int w, int h, F&& pixel)
{
    if (cible.width() <= 0 || cible.height() <= 0 || w <= 0 || h <= 0)
        return;
    for (int dy = 0; dy < cible.height(); ++dy) {
        int y = cible.y() + dy;
        // Pixels outside the image are skipped, since setPixel needs valid coordinates and a
        // lifted glyph or its shadow can reach past the edge.
        if (y < 0 || y >= dest.height())
            continue;
        // Nearest source row, rounded down. With 16 source rows on 32 target rows, dy 31 gives 15;
        // as dy stays below the target height, sy stays below h.
        int sy = dy * h / cible.height();
        for (int dx = 0; dx < cible.width(); ++dx) {
            int x = cible.x() + dx;
            if (x < 0 || x >= dest.width())
                continue;
            int sx = dx * w / cible.width();
            QRgb c;
            // The callback chooses the colour and returns false for a transparent pixel, which
            // leaves the background as it is.
            if (pixel(sx, sy, c))
                dest.setPixel(x, y, c);
        }
    }
}
} // namespace

QImage zbBarComposeGlyph(const QBrush& brush, const QRect& R, const QRect& glyphRect, const QImage& glyph,
                         const TCustomImageList* images, int imageIndex, bool enabled, bool grayscale, bool flat,
                         bool selected, bool down, bool pressed, TColor bkColor)
{
    // A negative size is clamped to zero, which gives a null image; it is returned at once and
    // TransparentDraw skips it.
    QImage off(std::max(0, R.width()), std::max(0, R.height()), QImage::Format_RGB32);
    if (off.isNull())
        return off;
    {
        QPainter q(&off);
        // Image pixel (0,0) stands for R's top-left on the target, so the origin is moved back by
        // that much. A check pattern then lines up with one painted directly from the target's
        // origin.
        q.setBrushOrigin(-R.topLeft());
        q.fillRect(off.rect(), brush);
    }
    QImage source;
    bool deListe = false;
    if (!glyph.isNull() && glyph.width() > 0 && glyph.height() > 0) {
        // RGB32 has no alpha channel, so from here on transparency rests on comparing colours
        // alone.
        source = glyph.convertToFormat(QImage::Format_RGB32);
    } else if (images && imageIndex >= 0 && imageIndex < images->Count()) {
        deListe = true;
        source = QImage(images->Width(), images->Height(), QImage::Format_RGB32);
        // The list image is laid over bkColor. Where it leaves the bottom-left pixel uncovered,
        // that pixel is bkColor and the other uncovered pixels match it as transparent.
        source.fill(zbBarColor(bkColor));
        QPainter q(&source);
        q.drawImage(0, 0, images->Image(imageIndex));
    } else {
        return off;
    }
    const int w = source.width(), h = source.height();
    const QRect g = glyphRect.translated(-R.topLeft());
    const QRgb transparente = source.pixel(0, h - 1);
    int X = g.x(), Y = g.y();

    if (enabled) {
        // Colours change in a copy while the shape test keeps reading source, so greying or
        // lightening cannot alter which pixels count as transparent. Grey takes precedence over
        // the lightening of a flat item at rest.
        QImage couleur = source;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                QRgb c = couleur.pixel(x, y);
                if (grayscale)
                    c = Gris(c);
                else if (flat && !selected && !down)
                    c = Terne(c);
                couleur.setPixel(x, y, c);
            }
        auto forme = [&](int sx, int sy) { return source.pixel(sx, sy) != transparente; };
        // The lifted look: the glyph moves one pixel up and left, and its shadow lies one pixel
        // down and right of the original place. From X 10, the glyph goes to 9 and the shadow to
        // 11. The shadow is drawn first so that the glyph covers it.
        if (flat && selected && !pressed) {
            --X;
            --Y;
            const QRgb ombre = SysColor(sc::BtnShadow).rgb();
            Etirer(off, QRect(X + 2, Y + 2, g.width(), g.height()), w, h, [&](int sx, int sy, QRgb& c) {
                c = ombre;
                return forme(sx, sy);
            });
        }
        // Inverts only on a pure black button face, and leaves grey glyphs and selected flat ones
        // alone.
        const bool inverser = !grayscale && !(flat && selected) && (SysColor(sc::BtnFace).rgb() & 0xFFFFFF) == 0;
        Etirer(off, QRect(X, Y, g.width(), g.height()), w, h, [&](int sx, int sy, QRgb& c) {
            c = couleur.pixel(sx, sy);
            if (inverser)
                c = qRgb(255 - qRed(c), 255 - qGreen(c), 255 - qBlue(c));
            return forme(sx, sy);
        });
    } else {
        // The silhouette: for an image-list glyph what the image covers on white;
        // for a bitmap every pixel that is neither white nor the transparent colour.
        QImage blanc;
        // The image is drawn again on white because source has bkColor behind it. White pixels of
        // the image itself also fall outside the silhouette.
        if (deListe) {
            blanc = QImage(w, h, QImage::Format_RGB32);
            blanc.fill(Qt::white);
            QPainter q(&blanc);
            q.drawImage(0, 0, images->Image(imageIndex));
        }
        const QRgb b = qRgb(255, 255, 255);
        auto forme = [&](int sx, int sy) {
            if (deListe)
                return (blanc.pixel(sx, sy) & 0xFFFFFF) != (b & 0xFFFFFF);
            QRgb c = source.pixel(sx, sy);
            return (c & 0xFFFFFF) != (b & 0xFFFFFF) && c != transparente;
        };
        // The engraved look needs this order: the highlight copy, shifted by one pixel, goes under
        // the shadow-coloured copy, leaving only a light rim at the lower right.
        if (!flat) {
            const QRgb clair = SysColor(sc::BtnHighlight).rgb();
            Etirer(off, QRect(X + 1, Y + 1, g.width(), g.height()), w, h, [&](int sx, int sy, QRgb& c) {
                c = clair;
                return forme(sx, sy);
            });
        }
        const QRgb ombre = SysColor(sc::BtnShadow).rgb();
        Etirer(off, QRect(X, Y, g.width(), g.height()), w, h, [&](int sx, int sy, QRgb& c) {
            c = ombre;
            return forme(sx, sy);
        });
    }
    return off;
}

void TransparentDraw(QPainter& p, const QBrush& brush, const QRect& R, const QRect& glyphRect, const QImage& glyph,
                     const TCustomImageList* images, int imageIndex, bool enabled, bool grayscale, bool flat,
                     bool selected, bool down, bool pressed, TColor bkColor)
{
    QImage img = zbBarComposeGlyph(brush, R, glyphRect, glyph, images, imageIndex, enabled, grayscale, flat, selected,
                                   down, pressed, bkColor);
    if (!img.isNull())
        p.drawImage(R.topLeft(), img);
}

// ---- Arrows ----

int zbBarItemArrowSize(const QRect& r, bool down)
{
    // The size is the arrow's depth and its base is 2 * size - 1 pixels. A width of 17 leaves e =
    // 9, so 4 is raised to 5 and the base is 9; a width of 18 leaves 10, giving size 4 and base 7.
    int e = down ? r.width() - 8 : r.height() - 6;
    int size = (e - 1) / 2;
    if (e % 2 != 0)
        ++size;
    return std::max(size, 3);
}

// Selected and enabled change places between this signature and DrawLargeItemArrow's. Both are
// bool, so the compiler would accept a swapped call.
void DrawItemArrow(QPainter& p, const QRect& r, bool down, bool enabled, bool selected, bool flat)
{
    DrawLargeItemArrow(p, r, down, zbBarItemArrowSize(r, down), selected, enabled, flat);
}

void DrawLargeItemArrow(QPainter& p, const QRect& r, bool down, int size, bool selected, bool enabled, bool flat)
{
    QColor c = enabled ? (selected ? SysColor(sc::HighlightText) : SysColor(sc::BtnText)) : SysColor(sc::BtnShadow);
    int x, y;
    QPolygon tri;
    // The triangle's bounding box is centred in r. For size 3 pointing down in a rectangle from 0
    // to 15, x is (15 - 5) / 2 = 5, so the base runs from 5 to 9 and the tip is at 7, two rows
    // lower.
    if (down) {
        x = (r.left() + RDroite(r) - (2 * size - 1)) / 2;
        y = (r.top() + RBas(r) - size) / 2;
        tri << QPoint(x, y) << QPoint(x + 2 * size - 2, y) << QPoint(x + size - 1, y + size - 1);
    } else {
        x = (r.left() + RDroite(r) - size) / 2;
        y = (r.top() + RBas(r) - (2 * size - 1)) / 2;
        tri << QPoint(x, y) << QPoint(x, y + 2 * size - 2) << QPoint(x + size - 1, y + size - 1);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(c, 0));
    p.setBrush(c);
    p.drawPolygon(tri);
    // Two highlight lines just outside the lower-right slope give the disabled arrow its engraved
    // look. For size 3 at (0,0) pointing down, that slope runs from (4,0) to (2,2) and the lines
    // are (3,2)-(4,1) and (3,3)-(5,1).
    if (!enabled && !flat) {
        p.setPen(QPen(SysColor(sc::BtnHighlight), 0));
        if (down) {
            p.drawLine(x + size, y + size - 1, x + 2 * size - 2, y + 1);
            p.drawLine(x + size, y + size, x + 2 * size - 1, y + 1);
        } else {
            p.drawLine(x + size - 1, y + size, x + 1, y + 2 * size - 2);
            p.drawLine(x + size, y + size, x + 1, y + 2 * size - 1);
        }
    }
    p.restore();
}

void DrawVerticalGradient(QPainter& p, const QRect& r, int fromR, int toR, int fromG, int toG, int fromB, int toB)
{
    int haut = r.top();
    // Each of the 256 bands starts where the previous one ended, so rounding leaves no gaps, and
    // the last ends at r's bottom. Below 256 pixels of height some bands are empty and are
    // skipped. Step 0 has the first colour and step 255 exactly the second.
    for (int i = 0; i < 256; ++i) {
        int bas = r.top() + zbBarMulDiv(i + 1, r.height(), 256);
        auto octet = [i](int de, int a) { return (de + zbBarMulDiv(i, a - de, 255)) & 0xFF; };
        FillRect(p, RectLTRB(r.left(), haut, RDroite(r), bas), QColor(octet(fromR, toR), octet(fromG, toG), octet(fromB, toB)));
        haut = bas;
    }
}

void DrawCheckMark(QPainter& p, int x, int y, int u, bool enabled, bool flat)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Draws the tick's outline once, shifted down by i; thickness comes from stacking calls. With
    // u 1 at (0,0) and i 0 it joins (1,2), (3,4) and (8,-1).
    auto trait = [&](int i, const QColor& c) {
        p.setPen(QPen(c, 0));
        QPolygon pl;
        pl << QPoint(x + u, y + 2 * u + i) << QPoint(x + 3 * u, y + 4 * u + i) << QPoint(x + 8 * u, y - u + i);
        p.drawPolyline(pl);
    };
    const bool faceNoire = (SysColor(sc::BtnFace).rgb() & 0xFFFFFF) == 0;
    if (enabled) {
        QColor c = faceNoire ? QColor(255, 255, 255) : QColor(0, 0, 0);
        QColor oppose = faceNoire ? QColor(0, 0, 0) : QColor(255, 255, 255);
        // The running i stacks the strokes downwards. When not flat, u grey strokes come first,
        // then 2u in the main colour and u in the opposite one; with u 2 these are offsets 0-1,
        // 2-5 and 6-7. Flat keeps just the main strokes.
        int i = 0;
        if (!flat)
            for (int k = 0; k < u; ++k)
                trait(i++, QColor(0xC0, 0xC0, 0xC0));
        for (int k = 0; k < 2 * u; ++k)
            trait(i++, c);
        if (!flat) {
            for (int k = 0; k < u; ++k)
                trait(i++, oppose);
            // Caps in the opposite colour: the left one sits a pixel before the stroke's start,
            // the right one on its last column.
            p.setPen(QPen(oppose, 0));
            p.drawLine(x + u - 1, y + 2 * u + 1, x + u - 1, y + 6 * u - 2);
            p.drawLine(x + 8 * u, y - u + 2, x + 8 * u, y + 3 * u - 1);
        }
    } else {
        // The disabled mark starts one pixel lower, with 2u shadow strokes at offsets 1 to 2u.
        int i = 1;
        for (int k = 0; k < 2 * u; ++k)
            trait(i++, SysColor(sc::BtnShadow));
        // Highlight lines under the long arm, drawn in u pairs, engrave the mark.
        if (!flat) {
            p.setPen(QPen(SysColor(sc::BtnHighlight), 0));
            for (int j = 0; j < u; ++j) {
                p.drawLine(x + 3 * u + 1, y + 7 * u - 1 - j, x + 9 * u - 1, y + u - j + 1);
                p.drawLine(x + 4 * u, y + 7 * u - j, x + 9 * u - 1, y + 2 * u - j + 1);
            }
        }
    }
    p.restore();
}

// ---- Texts ----

void DrawItemText(QPainter& p, const std::string& text, bool plainColors, bool clip, bool vertical, bool selected,
                  bool enabled, int align, const QRect& r)
{
    const QString t = QString::fromStdString(text);
    int drapeaux = Qt::TextShowMnemonic | Qt::TextSingleLine | Qt::AlignVCenter;
    drapeaux |= align == 1 ? Qt::AlignHCenter : align == 2 ? Qt::AlignRight : Qt::AlignLeft;
    if (!clip)
        drapeaux |= Qt::TextDontClip;
    // Save and restore keep the pen, clip and rotation of one pass from leaking into the next or
    // to the caller. The clip is set before the rotation because r is in unrotated coordinates.
    auto ecrire = [&](const QColor& c, int dx, int dy) {
        p.save();
        p.setPen(c);
        if (clip)
            p.setClipRect(r, Qt::IntersectClip);
        if (vertical) {
            // The text runs downwards, centred across the rectangle.
            p.translate(RDroite(r) + dx, r.top() + dy);
            // After the turn around r's top-right corner, local x runs down and local y runs left,
            // so width and height swap: a 20 by 100 rectangle lays the text out in 100 by 20.
            p.rotate(90);
            p.drawText(QRect(0, 0, r.height(), r.width()), drapeaux, t);
        } else {
            p.drawText(r.translated(dx, dy), drapeaux, t);
        }
        p.restore();
    };
    if (enabled) {
        ecrire(selected && !plainColors ? SysColor(sc::HighlightText) : SysColor(sc::BtnText), 0, 0);
    } else if (selected || plainColors) {
        // Selected or plain disabled text is written once in grey, without the embossed pair
        // below.
        ecrire(SysColor(sc::GrayText), 0, 0);
    } else {
        // The highlight copy, one pixel down and right, goes first so that the shadow-coloured
        // text stays on top.
        ecrire(SysColor(sc::BtnHighlight), 1, 1);
        ecrire(SysColor(sc::BtnShadow), 0, 0);
    }
}

} // namespace toolbar
