/*
 * Draws the small picture of a schematic command from plain painter strokes. GlypheCommandeDR
 * picks a case from the command's route and tag, and Dessin, built on TDessinGlyphe, supplies the
 * shapes that several cases share, such as the arrow and the lens. A fresh Dessin serves each
 * call, so nothing passes from one picture to the next. Within a picture, pen and brush keep their
 * last setting, so the order of strokes matters. A command without a case of its own shows letters
 * of its caption.
 */
#include "schematic/editor/Glyphes.h"

#include <QPainter>
#include <QPainterPath>

#include "editing/DessinGlyphe.h"
#include "editing/TableCommandes.h"

namespace {

// Fixed colours for the pictures. The sheet itself takes its colours from the options in
// ReglerDessinFolio, so changing an option leaves these as they are.
const QColor Fil(128, 0, 128);
const QColor Bus(0, 0, 128);
const QColor Jonction(0, 0, 255);
const QColor Symbole(0, 0, 128);
const QColor Broche(255, 0, 0);
const QColor Gris(96, 96, 96);

struct Dessin : TDessinGlyphe {
    void Lettres(const QString& t, const QColor& c = Qt::black, int taille = 7) { Texte(t, c, taille, 15); }
    // The page keeps its white brush for what is drawn on it.
    void Page()
    {
        TDessinGlyphe::Page();
        p.setBrush(Qt::white);
    }
    void Fleche(QPointF a, QPointF b, const QColor& c)
    {
        Crayon(c);
        p.drawLine(a, b);
        // The length is held to at least 1, so two equal points cannot divide by zero. d is the
        // unit vector along the arrow and n the one across it. From (13, 8) to (2, 8): l = 11, d =
        // (-1, 0), n = (0, -1), so the head has its tip at (2, 8) and its base corners at (5.5, 6)
        // and (5.5, 10).
        const double l = std::max(1.0, std::hypot(b.x() - a.x(), b.y() - a.y()));
        const QPointF d = (b - a) / l, n(-d.y(), d.x());
        // The brush stays filled with c afterwards, so a hollow shape that goes with an arrow is
        // drawn before it.
        p.setBrush(c);
        p.drawPolygon(QPolygonF({b, b - 3.5 * d + 2 * n, b - 3.5 * d - 2 * n}));
    }
    void Resistance()
    {
        Crayon(Symbole);
        Vide();
        // The outline runs from y 3 to y 13; the leads stop at 2 and start again at 14, so the red
        // does not run over it.
        p.drawRect(5, 3, 5, 10);
        Crayon(Broche);
        p.drawLine(7, 0, 7, 2);
        p.drawLine(7, 14, 7, 15);
    }
    void Loupe()
    {
        // The wide pen is still set on return: a case that goes on with a thin frame, such as 201,
        // must choose its own pen.
        Crayon(Qt::black, 2);
        Vide();
        p.drawEllipse(2, 2, 8, 8);
        p.drawLine(10, 10, 14, 14);
    }
};

} // namespace

QImage GlypheCommandeDR(const TCommande& c)
{
    Dessin d;
    const bool palette = c.route == TRoute::Palette;
    // Palette tags are used as they are and the tags of other routes are negated, so both
    // numberings fit one switch: palette tag 1100 reaches case 1100, while tag 5100 on another
    // route reaches case -5100. A new case written with the wrong sign leaves its command on the
    // default letters.
    switch (palette ? c.tag : -c.tag) {
    case 89:
        d.Crayon(Qt::black);
        d.p.drawRect(1, 1, 14, 3);
        d.p.drawRect(1, 1, 3, 14);
        // Ticks at 6, 9 and 12 on both rulers; the comma keeps the two strokes in one loop body.
        for (int i = 6; i < 15; i += 3)
            d.p.drawLine(i, 2, i, 3), d.p.drawLine(2, i, 3, i);
        break;
    case 93: d.Crayon(QColor(0, 200, 0), 3); d.p.drawLine(2, 8, 14, 8); d.Crayon(Qt::black, 2); d.p.drawLine(3, 3, 13, 13); break;
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock: 280
    // degrees from 30 leave an 80-degree gap on the right.
    case 200: d.Crayon(QColor(0, 128, 0), 2); d.Vide(); d.p.drawArc(3, 3, 10, 10, 30 * 16, 280 * 16); break;
    case 201: d.Loupe(); d.Crayon(Qt::black, 1, Qt::DotLine); d.p.drawRect(0, 0, 15, 15); break;
    case 202: d.Fleche({13, 8}, {2, 8}, QColor(0, 0, 170)); break;
    case 203: d.Loupe(); d.Lettres(QStringLiteral("*"), Qt::black, 7); break;
    case 205:
        d.Fleche({8, 8}, {8, 1}, Qt::black);
        d.Fleche({8, 8}, {8, 15}, Qt::black);
        d.Fleche({8, 8}, {1, 8}, Qt::black);
        d.Fleche({8, 8}, {15, 8}, Qt::black);
        break;
    case 206: d.Page(); d.Loupe(); break;
    case 300:
    case 410: d.Resistance(); break;
    case 400: d.Crayon(Fil, 2); d.p.drawLine(1, 12, 8, 12); d.p.drawLine(8, 12, 8, 3); d.p.drawLine(8, 3, 15, 3); break;
    // The dot comes last, to cover the point where the wires meet.
    case 402: d.Crayon(Fil); d.p.drawLine(0, 8, 15, 8); d.p.drawLine(8, 8, 8, 15); d.p.setBrush(Jonction); d.Crayon(Jonction); d.p.drawEllipse(QPoint(8, 8), 3, 3); break;
    case 403:
        d.Crayon(Qt::black);
        d.p.setBrush(QColor(255, 255, 0));
        d.p.drawPolygon(QPolygon({QPoint(1, 5), QPoint(11, 5), QPoint(14, 8), QPoint(11, 11), QPoint(1, 11)}));
        break;
    case 405: d.Crayon(Bus, 4); d.p.drawLine(1, 8, 14, 8); break;
    case 406: d.Crayon(Bus, 3); d.p.drawLine(2, 1, 2, 15); d.Crayon(Bus); d.p.drawLine(2, 6, 6, 10); d.p.drawLine(6, 10, 15, 10); break;
    case 600: d.Fleche({3, 13}, {13, 3}, Qt::black); break;
    case 601: d.Crayon(QColor(200, 0, 0), 2); d.p.drawLine(3, 3, 13, 13); d.p.drawLine(13, 3, 3, 13); break;
    // The arc starts at the top and runs 200 degrees by the left to just past the bottom; the
    // arrow follows because it fills the brush.
    case 602: d.Crayon(QColor(0, 0, 170), 2); d.Vide(); d.p.drawArc(3, 3, 10, 10, 90 * 16, 200 * 16); d.Fleche({4, 3}, {9, 3}, QColor(0, 0, 170)); break;
    case 603: d.Crayon(Qt::black); d.p.setBrush(QColor(255, 230, 120)); d.p.drawPolygon(QPolygon({QPoint(2, 14), QPoint(3, 10), QPoint(12, 1), QPoint(15, 4), QPoint(6, 13)})); break;
    case 700: d.Crayon(Qt::black, 1, Qt::DashLine); d.Vide(); d.p.drawRect(1, 1, 9, 9); d.p.drawRect(5, 5, 9, 9); break;
    case 701: d.Crayon(Qt::black, 1, Qt::DashLine); d.Vide(); d.p.drawRect(1, 1, 10, 10); d.Fleche({8, 8}, {15, 15}, Qt::black); break;
    case 702: d.Crayon(Qt::black, 1, Qt::DashLine); d.Vide(); d.p.drawRect(1, 1, 13, 13); d.Crayon(QColor(200, 0, 0), 2); d.p.drawLine(4, 4, 11, 11); d.p.drawLine(11, 4, 4, 11); break;
    case 901: d.Lettres(QStringLiteral("T"), Qt::black, 13); break;
    case 910: d.Crayon(Qt::black); d.Vide(); d.p.drawRect(1, 2, 13, 11); for (int y = 5; y < 13; y += 3) d.p.drawLine(3, y, 12, y); break;
    case 902: d.Crayon(Qt::black, 2); d.p.drawLine(2, 13, 13, 2); break;
    case 903: d.Crayon(Qt::black); d.Vide(); d.p.drawRect(2, 3, 11, 9); break;
    case 904: d.Crayon(Qt::black); d.Vide(); d.p.drawRoundedRect(2, 3, 11, 9, 3, 3); break;
    case 905: d.Crayon(Qt::black); d.p.setBrush(QColor(200, 220, 255)); d.p.drawRect(2, 3, 11, 9); d.Lettres(QStringLiteral("f"), Qt::black, 8); break;
    case 906: d.Fleche({2, 13}, {13, 2}, QColor(0, 0, 170)); d.Lettres(QStringLiteral("U"), QColor(0, 0, 170), 6); break;
    case 907: d.Crayon(Fil); d.p.drawLine(0, 10, 15, 10); d.Fleche({2, 10}, {12, 10}, QColor(200, 0, 0)); break;
    // Widths 1, 2 and 3 at y 3, 8 and 13, the middle line dashed.
    case 908: for (int i = 0; i < 3; ++i) { d.Crayon(Qt::black, i + 1, i == 1 ? Qt::DashLine : Qt::SolidLine); d.p.drawLine(1, 3 + 5 * i, 14, 3 + 5 * i); } break;
    case 909: d.Crayon(Qt::black); d.p.setBrush(QColor(120, 200, 255)); d.p.drawRect(1, 2, 13, 11); d.p.setBrush(QColor(0, 140, 0)); d.p.drawPolygon(QPolygon({QPoint(2, 12), QPoint(6, 6), QPoint(10, 12)})); break;
    case 1100: d.Lettres(QStringLiteral("?"), QColor(0, 0, 170), 13); break;
    case 1101: d.Lettres(QStringLiteral("i"), QColor(0, 0, 170), 13); break;
    case 1102: d.Crayon(QColor(200, 0, 0), 2); d.p.drawLine(3, 3, 13, 13); d.p.drawLine(13, 3, 3, 13); break;
    case 1103: d.Loupe(); d.Lettres(QStringLiteral("?"), Qt::black, 6); break;
    case -1: d.Page(); break;
    case -2: d.Crayon(QColor(128, 96, 0)); d.p.setBrush(QColor(255, 220, 100)); d.p.drawRect(1, 5, 14, 9); d.p.drawRect(1, 3, 6, 2); break;
    case -3: d.Crayon(Qt::black); d.p.setBrush(QColor(60, 60, 160)); d.p.drawRect(2, 2, 12, 12); d.p.setBrush(Qt::white); d.p.drawRect(4, 2, 8, 5); break;
    case -12: d.Crayon(Qt::black); d.p.setBrush(QColor(220, 220, 220)); d.p.drawRect(1, 6, 14, 6); d.p.setBrush(Qt::white); d.p.drawRect(4, 1, 8, 5); break;
    case -13: d.Crayon(QColor(200, 0, 0), 2); d.p.drawRect(3, 2, 10, 12); break;
    case -14: d.Crayon(Qt::black); d.p.setBrush(Qt::white); d.p.drawRect(1, 3, 14, 10); d.p.drawLine(1, 3, 8, 9); d.p.drawLine(8, 9, 15, 3); break;
    case -61: d.Page(); d.Lettres(QStringLiteral("C"), Qt::black, 7); break;
    case -62: d.Page(); d.Lettres(QStringLiteral("V"), Qt::black, 7); break;
    case -63: d.Page(); d.Lettres(QStringLiteral("X"), Qt::black, 7); break;
    case -64: d.Page(); d.Lettres(QStringLiteral("W"), Qt::black, 7); break;
    case -420: d.Lettres(QStringLiteral("VRE"), QColor(0, 128, 0), 6); break;
    case -440: d.Fleche({1, 8}, {14, 8}, QColor(0, 128, 0)); break;
    // The second rectangle is filled white, so it hides the corner of the first that it overlaps.
    case -4000: d.Crayon(Qt::black); d.p.setBrush(Qt::white); d.p.drawRect(1, 1, 9, 8); d.p.drawRect(5, 6, 9, 8); break;
    case -4100: d.Crayon(Qt::black); d.p.setBrush(Qt::white); d.p.drawRect(1, 1, 6, 13); d.p.drawRect(8, 1, 6, 13); break;
    case -4200: d.Crayon(Qt::black); d.p.setBrush(Qt::white); d.p.drawRect(1, 1, 13, 6); d.p.drawRect(1, 8, 13, 6); break;
    // Eight teeth, 45 degrees apart. A point is turned about the origin first and then moved to
    // the centre (8, 8), and the result is rounded to whole pixels: for a = 1 the tooth goes from
    // (5, 11) to (3, 13).
    case -5000: d.Crayon(Gris, 2); d.Vide(); d.p.drawEllipse(4, 4, 8, 8); for (int a = 0; a < 8; ++a) { QTransform t; t.translate(8, 8); t.rotate(45 * a); d.p.drawLine(t.map(QPoint(0, 4)), t.map(QPoint(0, 7))); } break;
    case -5100: d.Lettres(QStringLiteral("?"), QColor(0, 0, 170), 13); break;
    default: {
        // The & that marks a shortcut letter is not part of the text. "&Zoom" gives "Zoo" at size
        // 6 on the palette and "Z" at size 10 elsewhere.
        QString t = QString::fromUtf8(c.caption).remove(QLatin1Char('&'));
        d.Lettres(t.left(palette ? 3 : 1), Qt::black, palette && t.size() > 1 ? 6 : 10);
        break;
    }
    }
    return d.FinTransparente();
}
