/*
 * Paints the small command and tree pictures in code, on a grid of about sixteen pixels a side.
 * GlypheCommande picks one of two tables keyed by tag, and ImageArbre holds a third keyed by
 * index; each call makes its own Dessin, whose helpers draw the shapes that the pictures share.
 * Pen and brush stay in the painter from one step to the next, so a step that needs its own colour
 * must set it first. Later shapes cover earlier ones, which makes the order of the calls part of
 * each picture. GlypheFace works without Dessin and returns a plain coloured square.
 */
#include "layout/editor/Glyphes.h"

#include <QPainter>
#include <QPainterPath>

#include "editing/DessinGlyphe.h"

namespace {

// These colours are fixed and shared by the three tables, so a change here shows in the palette,
// the menus and the tree together. Only GlypheFace takes its colour from the caller.
const QColor Cuivre(0, 128, 0);
const QColor Compo(200, 0, 0);
const QColor Connexion(200, 170, 0);
const QColor Bordure(128, 0, 0);
const QColor Bleu(0, 0, 170);
const QColor Gris(96, 96, 96);

// The helpers do not restore the pen or brush they set. After Pastille the pen is white, for
// instance, so a line drawn next without a call to Crayon would be white too.
struct Dessin : TDessinGlyphe {
    void Pinceau(const QColor& c) { p.setBrush(c); }
    void Page(const QColor& fond = Qt::white)
    {
        Crayon(Qt::black);
        Pinceau(fond);
        // The outline cuts the top right corner from (10, 1) to (13, 4); the polyline that follows
        // adds the two inner edges of the folded corner.
        p.drawPolygon(QPolygon({QPoint(3, 1), QPoint(10, 1), QPoint(13, 4), QPoint(13, 14), QPoint(3, 14)}));
        p.drawPolyline(QPolygon({QPoint(10, 1), QPoint(10, 4), QPoint(13, 4)}));
    }
    void Pastille(int x, int y, const QColor& c = Bleu, int r = 2)
    {
        Crayon(c);
        Pinceau(c);
        p.drawEllipse(QPoint(x, y), r, r);
        // The centre pixel is painted white after the disc to suggest the hole. In ImageArbre that
        // pixel ends up transparent, since white is removed there.
        Crayon(Qt::white);
        p.drawPoint(x, y);
    }
    void Fleche(QPoint a, QPoint b, const QColor& c)
    {
        Crayon(c);
        p.drawLine(a, b);
        // d is the unit vector from a to b. The lower bound of 1.0 avoids a division by zero when
        // both points coincide: d is then null and the head shrinks to the point b.
        const QPointF d = QPointF(b - a) / std::max(1.0, std::hypot(double(b.x() - a.x()), double(b.y() - a.y())));
        // n is d turned by a right angle, and gives the head its width. For an arrow from (8, 8)
        // to (14, 8), d is (1, 0) and n is (0, 1), so the head has its tip at (14, 8) and its base
        // corners at (10.5, 10.5) and (10.5, 5.5).
        const QPointF n(-d.y(), d.x());
        const QPointF pb(b);
        p.setBrush(c);
        p.drawPolygon(QPolygonF({pb, pb - 3.5 * d + 2.5 * n, pb - 3.5 * d - 2.5 * n}));
    }
    void Circuit() // a component body with its pads
    {
        Crayon(QColor(200, 0, 200));
        Vide();
        // With a one-pixel pen, drawRect covers one pixel more than the width and height given:
        // this body spans 4 to 11 across. The pads, of radius 1 around 2 and 13, cover 1 to 3 and
        // 12 to 14 and so just touch it.
        p.drawRect(4, 3, 7, 10);
        for (int y : {4, 8, 12}) {
            Pastille(2, y, Bleu, 1);
            Pastille(13, y, Bleu, 1);
        }
    }
    void Bloc(const QColor& c = Qt::black)
    {
        Crayon(c, 1, Qt::DashLine);
        Vide();
        // The dashed frame ends at column 12 and row 10, which leaves the lower right corner for
        // the mark that tells copy, move and delete apart.
        p.drawRect(1, 1, 11, 9);
    }
    void Croix(int x, int y, int r, const QColor& c, int l = 2)
    {
        Crayon(c, l);
        // The arms reach r pixels each way from the centre: radius 4 around (10, 10) runs from 6
        // to 14.
        p.drawLine(x - r, y - r, x + r, y + r);
        p.drawLine(x - r, y + r, x + r, y - r);
    }
    void Loupe()
    {
        Crayon(Qt::black, 2);
        p.drawLine(10, 10, 14, 14);
        Crayon(Qt::black);
        Pinceau(QColor(200, 230, 255));
        p.drawEllipse(2, 2, 8, 8);
    }
    void Lettre(const QString& t, const QColor& c, int taille = 11, bool gras = true)
    {
        QFont f(QStringLiteral("DejaVu Sans"));
        // The size is in pixels, not points, so the letter fills the same part of the glyph
        // whatever the resolution of the image.
        f.setPixelSize(taille);
        f.setBold(gras);
        p.setFont(f);
        p.setPen(c);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, t);
    }
};

void Palette(Dessin& d, int tag)
{
    // A reference is needed here, as a QPainter cannot be copied.
    auto& p = d.p;
    switch (tag) {
    case 503: // the grid drawn with lines
        d.Crayon(Gris);
        // The lines fall at 2, 6, 10 and 14, four in each direction.
        for (int i = 2; i <= 14; i += 4) {
            p.drawLine(i, 1, i, 14);
            p.drawLine(1, i, 14, i);
        }
        break;
    case 200: { // refresh
        d.Crayon(Bleu, 2);
        d.Vide();
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // This arc starts at 60 degrees and sweeps 280, leaving a gap on the right; the arrow is
        // set at its starting end, near (10, 2).
        p.drawArc(QRect(2, 2, 11, 11), 60 * 16, 280 * 16);
        d.Fleche(QPoint(10, 2), QPoint(13, 4), Bleu);
        break;
    }
    case 201: // zoom on an area
        d.Loupe();
        d.Crayon(Compo);
        // The lens drawn by Loupe is centred on (6, 6), so these two strokes from 4 to 8 make a
        // plus sign in its middle.
        p.drawLine(4, 6, 8, 6);
        p.drawLine(6, 4, 6, 8);
        break;
    case 202: // previous view
        d.Fleche(QPoint(13, 8), QPoint(2, 8), Bleu);
        d.Crayon(Bleu, 2);
        p.drawLine(13, 4, 13, 12);
        break;
    case 204: // pan
        d.Fleche(QPoint(8, 8), QPoint(8, 1), Qt::black);
        d.Fleche(QPoint(8, 8), QPoint(8, 14), Qt::black);
        d.Fleche(QPoint(8, 8), QPoint(1, 8), Qt::black);
        d.Fleche(QPoint(8, 8), QPoint(14, 8), Qt::black);
        break;
    case 203: // whole circuit
        d.Crayon(Bordure);
        d.Pinceau(QColor(220, 255, 220));
        p.drawRect(4, 4, 7, 7);
        d.Crayon(Qt::black);
        for (QPoint c : {QPoint(1, 1), QPoint(14, 1), QPoint(1, 14), QPoint(14, 14)}) {
            // Each mark points inwards, the side of the middle (8) deciding the sign: (1, 1) draws
            // to (3, 1) and (1, 3), while (14, 14) draws to (12, 14) and (14, 12).
            p.drawLine(c.x(), c.y(), c.x() + (c.x() < 8 ? 2 : -2), c.y());
            p.drawLine(c.x(), c.y(), c.x(), c.y() + (c.y() < 8 ? 2 : -2));
        }
        break;
    case 205: // visible layers
        d.Crayon(Qt::black);
        // The lower sheet has to come first: the upper one covers it on rows 7 to 9, where the two
        // overlap, and so looks stacked on top.
        d.Pinceau(Cuivre);
        p.drawPolygon(QPolygon({QPoint(1, 10), QPoint(8, 13), QPoint(14, 10), QPoint(8, 7)}));
        d.Pinceau(Compo);
        p.drawPolygon(QPolygon({QPoint(1, 6), QPoint(8, 9), QPoint(14, 6), QPoint(8, 3)}));
        break;
    case 206: // the face (painted again in the face's colour by the frame)
        p.fillRect(0, 0, 16, 16, Cuivre);
        break;
    case 92: // rulers
        d.Crayon(Qt::black);
        d.Pinceau(QColor(255, 240, 180));
        p.drawRect(1, 1, 14, 4);
        p.drawRect(1, 1, 4, 14);
        // The graduations start at 7, clear of the corner where the two bars cross (1 to 5), and
        // go on at 9, 11 and 13.
        for (int i = 7; i < 15; i += 2) {
            p.drawLine(i, 1, i, 3);
            p.drawLine(1, i, 3, i);
        }
        break;
    case 600: // move
        d.Crayon(Qt::black);
        d.Pinceau(QColor(230, 230, 230));
        p.drawRect(1, 1, 7, 6);
        d.Fleche(QPoint(5, 8), QPoint(13, 13), Bleu);
        break;
    case 603: // modify
        d.Crayon(Qt::black);
        d.Pinceau(QColor(255, 220, 120));
        p.drawPolygon(QPolygon({QPoint(2, 14), QPoint(3, 10), QPoint(11, 2), QPoint(14, 5), QPoint(6, 13)}));
        d.Crayon(Qt::black);
        p.drawLine(3, 10, 6, 13);
        break;
    case 601: // erase
        d.Crayon(Qt::black);
        d.Pinceau(QColor(230, 230, 230));
        p.drawRect(1, 1, 9, 7);
        d.Croix(10, 10, 4, Compo);
        break;
    case 602: { // undo the deletion
        d.Crayon(Bleu, 2);
        d.Vide();
        // Half a turn and a little more, from the right over the top to 200 degrees on the left,
        // where the arrow's downward head finishes the curve.
        p.drawArc(QRect(3, 3, 10, 10), 0, 200 * 16);
        d.Fleche(QPoint(3, 8), QPoint(3, 12), Bleu);
        break;
    }
    case 604: // objects detected: a filter
        d.Crayon(Qt::black);
        d.Pinceau(QColor(160, 200, 255));
        p.drawPolygon(QPolygon({QPoint(1, 2), QPoint(14, 2), QPoint(9, 8), QPoint(9, 14), QPoint(6, 12), QPoint(6, 8)}));
        break;
    case 400: // new track
        d.Crayon(Cuivre, 3);
        p.drawLine(3, 12, 12, 3);
        d.Pastille(3, 12);
        d.Pastille(12, 3);
        break;
    case 402: // insert an angle
        d.Crayon(Cuivre, 3);
        p.drawPolyline(QPolygon({QPoint(2, 13), QPoint(7, 4), QPoint(14, 8)}));
        d.Crayon(Connexion);
        d.Pinceau(Connexion);
        // The square covers 5 to 9 by 2 to 6, which centres it on (7, 4), the corner of the track.
        p.drawRect(5, 2, 4, 4);
        break;
    case 403: // change a width
        d.Crayon(Cuivre, 1);
        p.drawLine(1, 3, 14, 3);
        d.Crayon(Cuivre, 2);
        p.drawLine(1, 7, 14, 7);
        d.Crayon(Cuivre, 4);
        p.drawLine(2, 12, 13, 12);
        break;
    case 700: // copy a block
        d.Bloc();
        d.Crayon(Cuivre, 2);
        p.drawLine(11, 9, 11, 15);
        p.drawLine(8, 12, 14, 12);
        break;
    case 701: // move a block
        d.Bloc();
        d.Fleche(QPoint(7, 6), QPoint(14, 14), Bleu);
        break;
    case 702: // delete a block
        d.Bloc();
        d.Croix(11, 11, 3, Compo);
        break;
    case 1100: // information on an object
        d.Crayon(Bleu);
        d.Pinceau(QColor(220, 230, 255));
        p.drawEllipse(1, 1, 13, 13);
        d.Lettre(QStringLiteral("i"), Bleu, 11);
        break;
    case 1101: // information on the layout
        d.Page(QColor(255, 255, 220));
        d.Lettre(QStringLiteral("i"), Bleu, 10);
        break;
    case 1102: // origin
        d.Crayon(Qt::black);
        p.drawLine(8, 1, 8, 14);
        p.drawLine(1, 8, 14, 8);
        d.Crayon(QColor(0, 128, 128), 2);
        d.Vide();
        p.drawEllipse(QPoint(8, 8), 4, 4);
        break;
    case 300: // component
        d.Circuit();
        break;
    case 303: // R or C
        d.Crayon(Qt::black);
        p.drawLine(1, 8, 3, 8);
        p.drawPolyline(QPolygon({QPoint(3, 8), QPoint(4, 5), QPoint(6, 11), QPoint(8, 5), QPoint(10, 11),
                                 QPoint(12, 5), QPoint(13, 8)}));
        p.drawLine(13, 8, 15, 8);
        break;
    case 305: // pad
        d.Pastille(8, 8, Bleu, 5);
        d.Crayon(Qt::white);
        d.Pinceau(Qt::white);
        // At radius 5 the single white pixel left by Pastille would hardly show, so a larger hole
        // is painted over it.
        p.drawEllipse(QPoint(8, 8), 1, 1);
        break;
    case 325: // text
        d.Lettre(QStringLiteral("A"), Qt::black, 14);
        break;
    case 341: // picture
        d.Crayon(Qt::black);
        d.Pinceau(QColor(170, 210, 255));
        p.drawRect(1, 2, 13, 11);
        d.Crayon(Cuivre);
        d.Pinceau(Cuivre);
        p.drawPolygon(QPolygon({QPoint(2, 12), QPoint(6, 7), QPoint(9, 10), QPoint(11, 8), QPoint(13, 12)}));
        break;
    case 330: // border
        d.Crayon(Bordure, 2);
        p.drawPolyline(QPolygon({QPoint(2, 13), QPoint(2, 4), QPoint(5, 2), QPoint(13, 2)}));
        break;
    case 335: // board outline
        d.Crayon(Bordure, 2);
        d.Vide();
        p.drawRoundedRect(2, 3, 11, 10, 2, 2);
        break;
    // The braces are required: without them the later case labels would jump past the
    // initialisation of chemin, which C++ does not allow.
    case 340: { // ground plane
        d.Crayon(Cuivre);
        QPainterPath chemin;
        chemin.addPolygon(QPolygonF({QPointF(1, 14), QPointF(1, 4), QPointF(6, 1), QPointF(14, 1), QPointF(14, 14)}));
        chemin.closeSubpath();
        // The brush is set on the painter directly because Pinceau takes only a colour, not a
        // pattern. The gaps between the hatch lines keep the background.
        p.setBrush(QBrush(Cuivre, Qt::BDiagPattern));
        p.drawPath(chemin);
        break;
    }
    case 405: // new connection
        d.Crayon(Connexion, 1);
        p.drawLine(3, 12, 12, 3);
        d.Pastille(3, 12);
        d.Pastille(12, 3);
        break;
    case 406: // route a connection
        d.Crayon(Connexion, 1, Qt::DotLine);
        p.drawLine(3, 12, 12, 3);
        d.Crayon(Cuivre, 3);
        // The copper piece stops at (7, 8), a point on the dotted line, so the connection looks
        // partly routed. The pads come last to cover the ends of both strokes.
        p.drawLine(3, 12, 7, 8);
        d.Pastille(3, 12);
        d.Pastille(12, 3);
        break;
    case 810: // every connection
    case 820: // no connection
    case 825: // connections not routed
        // The three commands share one picture: 825 only changes the pen to dots, and 820 adds a
        // red cross, last so that it lies over the lines.
        d.Crayon(Connexion, 1, tag == 825 ? Qt::DotLine : Qt::SolidLine);
        p.drawLine(2, 3, 13, 12);
        p.drawLine(2, 12, 13, 3);
        p.drawLine(2, 8, 13, 8);
        d.Pastille(2, 3, Bleu, 1);
        d.Pastille(2, 12, Bleu, 1);
        d.Pastille(13, 3, Bleu, 1);
        d.Pastille(13, 12, Bleu, 1);
        if (tag == 820)
            d.Croix(8, 8, 5, Compo);
        break;
    case 830: // connections of a component
        d.Crayon(QColor(200, 0, 200));
        d.Vide();
        p.drawRect(1, 4, 5, 7);
        d.Crayon(Connexion);
        p.drawLine(6, 6, 14, 2);
        p.drawLine(6, 9, 14, 13);
        d.Pastille(14, 2, Bleu, 1);
        d.Pastille(14, 13, Bleu, 1);
        break;
    case 840: // connections of a net
        d.Crayon(Connexion);
        p.drawLine(3, 3, 8, 8);
        p.drawLine(8, 8, 13, 4);
        p.drawLine(8, 8, 8, 14);
        for (QPoint c : {QPoint(3, 3), QPoint(13, 4), QPoint(8, 14), QPoint(8, 8)})
            d.Pastille(c.x(), c.y(), Bleu, 1);
        break;
    case 850: // marked routed
    case 860: // marked not routed
        d.Crayon(Connexion);
        p.drawLine(1, 14, 9, 6);
        if (tag == 850) {
            d.Crayon(Cuivre, 2);
            p.drawPolyline(QPolygon({QPoint(7, 5), QPoint(10, 9), QPoint(14, 1)}));
        } else {
            d.Croix(11, 5, 3, Compo);
        }
        break;
    default:
        // An unknown tag still gets a usable glyph, the remainder of its number by 100: 1234 would
        // show 34, and 907 would show 7, without a leading zero.
        d.Lettre(QString::number(tag % 100), Gris, 8);
        break;
    }
}

void Menu(Dessin& d, int tag)
{
    auto& p = d.p;
    switch (tag) {
    case 1: // new
        d.Page();
        break;
    case 2: // open
        d.Crayon(QColor(128, 96, 0));
        d.Pinceau(QColor(255, 220, 110));
        p.drawPolygon(QPolygon({QPoint(1, 4), QPoint(5, 4), QPoint(6, 5), QPoint(12, 5), QPoint(12, 13),
                                QPoint(1, 13)}));
        d.Pinceau(QColor(255, 240, 170));
        // The front flap is painted over the back of the folder and shares its bottom edge, which
        // makes the folder look open.
        p.drawPolygon(QPolygon({QPoint(3, 8), QPoint(15, 8), QPoint(12, 13), QPoint(1, 13)}));
        break;
    case 3: // save
        d.Crayon(Qt::black);
        d.Pinceau(QColor(40, 60, 160));
        p.drawRect(1, 1, 13, 13);
        d.Pinceau(Qt::white);
        p.drawRect(3, 1, 9, 5);
        d.Pinceau(QColor(200, 200, 200));
        p.drawRect(4, 9, 7, 5);
        break;
    case 12: // print
        d.Crayon(Qt::black);
        d.Pinceau(Qt::white);
        p.drawRect(4, 1, 7, 5);
        d.Pinceau(QColor(190, 190, 190));
        p.drawRect(1, 6, 13, 6);
        d.Pinceau(Qt::white);
        p.drawRect(4, 10, 7, 4);
        break;
    case 13: // quit
        d.Crayon(Qt::black);
        d.Pinceau(QColor(150, 100, 50));
        p.drawRect(2, 1, 7, 13);
        d.Fleche(QPoint(7, 8), QPoint(15, 8), Compo);
        break;
    case 14: // import a netlist
        d.Page(QColor(255, 255, 220));
        d.Crayon(Connexion);
        p.drawLine(5, 6, 11, 6);
        p.drawLine(5, 9, 11, 9);
        p.drawLine(5, 12, 9, 12);
        break;
    case 15: // mail
        d.Crayon(Qt::black);
        d.Pinceau(QColor(255, 250, 230));
        p.drawRect(1, 3, 13, 9);
        p.drawPolyline(QPolygon({QPoint(1, 3), QPoint(8, 9), QPoint(14, 3)}));
        break;
    case 61: // copy
        d.Crayon(Qt::black);
        d.Pinceau(Qt::white);
        p.drawRect(1, 1, 8, 10);
        // The second sheet is filled white so that it hides the corner of the first, from 6 to 9
        // across and 4 to 11 down.
        p.drawRect(6, 4, 8, 10);
        break;
    case 62: // paste
        d.Crayon(Qt::black);
        d.Pinceau(QColor(200, 150, 80));
        p.drawRect(1, 2, 10, 12);
        d.Pinceau(Qt::white);
        p.drawRect(6, 6, 8, 9);
        break;
    case 63: // cut
        d.Crayon(Qt::black);
        p.drawLine(5, 1, 10, 10);
        p.drawLine(10, 1, 5, 10);
        d.Vide();
        p.drawEllipse(2, 10, 4, 4);
        p.drawEllipse(9, 10, 4, 4);
        break;
    case 72: // one routing run
        d.Crayon(Cuivre, 2);
        p.drawPolyline(QPolygon({QPoint(1, 13), QPoint(5, 13), QPoint(9, 5), QPoint(14, 5)}));
        d.Pastille(2, 13);
        d.Pastille(13, 5);
        break;
    case 510: // drilling
        d.Crayon(Qt::black);
        d.Pinceau(Qt::white);
        // The circle covers the twelve pixels from 2 to 13, so its true middle falls between 7 and
        // 8; the cross hairs use 7.
        p.drawEllipse(2, 2, 11, 11);
        d.Crayon(Qt::black);
        p.drawLine(7, 0, 7, 15);
        p.drawLine(0, 7, 15, 7);
        break;
    case 520: // Gerber
        d.Page();
        d.Lettre(QStringLiteral("G"), Cuivre, 10);
        break;
    case 530: // isolation milling
        d.Crayon(Cuivre, 2);
        d.Vide();
        p.drawRect(3, 3, 9, 9);
        d.Crayon(Qt::black, 1, Qt::DotLine);
        p.drawRect(1, 1, 13, 13);
        break;
    case 4100: // cascade
    case 4200: // side by side
    case 4300: // one above the other
        d.Crayon(Qt::black);
        if (tag == 4100) {
            for (int i = 0; i < 3; ++i) {
                d.Pinceau(Qt::white);
                // The corners step by 3, at 1, 4 and 7, and each white window hides part of the
                // one before it. The last reaches column 15.
                p.drawRect(1 + 3 * i, 1 + 3 * i, 8, 7);
                // Unlike drawRect, fillRect covers exactly the size given: the first frame spans 1
                // to 9 and its title bar fills 2 to 8, just inside it.
                p.fillRect(2 + 3 * i, 2 + 3 * i, 7, 2, Bleu);
            }
        } else {
            d.Pinceau(Qt::white);
            if (tag == 4200) {
                p.drawRect(1, 1, 6, 13);
                p.drawRect(8, 1, 6, 13);
                p.fillRect(2, 2, 5, 2, Bleu);
                p.fillRect(9, 2, 5, 2, Bleu);
            } else {
                p.drawRect(1, 1, 13, 6);
                p.drawRect(1, 8, 13, 6);
                p.fillRect(2, 2, 12, 2, Bleu);
                p.fillRect(2, 9, 12, 2, Bleu);
            }
        }
        break;
    case 5000: // options
        d.Crayon(Qt::black);
        d.Pinceau(Qt::white);
        p.drawRect(1, 1, 13, 13);
        d.Crayon(Cuivre, 2);
        p.drawPolyline(QPolygon({QPoint(3, 5), QPoint(5, 7), QPoint(9, 3)}));
        p.drawPolyline(QPolygon({QPoint(3, 11), QPoint(5, 13), QPoint(9, 9)}));
        break;
    case 5100: // help
        d.Crayon(Bleu);
        d.Pinceau(QColor(255, 255, 200));
        p.drawEllipse(1, 1, 13, 13);
        d.Lettre(QStringLiteral("?"), Bleu, 11);
        break;
    case 5700: // the footprint editor
        d.Circuit();
        break;
    default:
        // An unknown tag gets the same blank page as the "new" command, where Palette would show a
        // number.
        d.Page();
        break;
    }
}

} // namespace

// The flag matters as much as the tag, since each table knows only its own tags: tag 1 gives a
// blank page from the menu table but the digit 1 from the palette's.
QImage GlypheCommande(bool palette, int tag)
{
    Dessin d;
    // Without smoothing, shape edges keep the exact colours chosen above instead of blending with
    // the background.
    d.p.setRenderHint(QPainter::Antialiasing, false);
    if (palette)
        Palette(d, tag);
    else
        Menu(d, tag);
    return d.FinTransparente();
}

QImage GlypheFace(int32_t couleur)
{
    // The extra row and column, at index 16, hold the grey line along the bottom and right,
    // leaving 16 by 16 pixels of colour.
    QImage g(17, 17, QImage::Format_RGB32);
    // Red is in the low byte, then green, then blue: 0x0000FF gives red and 0x008000 a medium
    // green. The masks keep each part within 0 to 255 and drop the top byte.
    const QColor c(couleur & 0xFF, (couleur >> 8) & 0xFF, (couleur >> 16) & 0xFF);
    g.fill(c);
    QPainter p(&g);
    p.setPen(QColor(192, 192, 192));
    p.drawLine(0, 16, 16, 16);
    p.drawLine(16, 0, 16, 16);
    return g;
}

QImage ImageArbre(int index)
{
    Dessin d;
    // The white ground is what the loop at the end turns transparent, so white cannot be used here
    // for a part that must stay visible.
    d.image.fill(Qt::white);
    QPainter& p = d.p;
    switch (index) {
    case 0: // component
    case 8:
        d.Crayon(Qt::black);
        d.Pinceau(QColor(230, 230, 230));
        p.drawRect(3, 4, 9, 7);
        d.Pastille(1, 7, Bleu, 1);
        d.Pastille(14, 7, Bleu, 1);
        break;
    case 1: // pad
        d.Pastille(7, 7, Bleu, 5);
        break;
    case 2: // ground plane
        d.Crayon(Cuivre);
        d.Pinceau(QColor(150, 210, 150));
        p.drawPolygon(QPolygon({QPoint(1, 3), QPoint(14, 1), QPoint(14, 13), QPoint(3, 14)}));
        break;
    case 3: // connection
        d.Crayon(Connexion, 1, Qt::DashLine);
        p.drawLine(2, 13, 13, 2);
        d.Pastille(2, 13, Bleu, 1);
        d.Pastille(13, 2, Bleu, 1);
        break;
    case 4: // segment
        d.Crayon(Cuivre, 3);
        p.drawLine(2, 12, 7, 7);
        p.drawLine(7, 7, 13, 7);
        break;
    case 5: // text
        d.Crayon(Qt::black);
        // The 9 here is a size in points, unlike the pixel size used by Lettre, so the height of
        // the letter depends on the image's resolution.
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 9, QFont::Bold));
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("T"));
        break;
    case 6: // outline
        d.Crayon(Gris);
        d.Vide();
        p.drawRect(2, 3, 11, 9);
        p.drawLine(2, 3, 13, 12);
        break;
    case 7: // border
        d.Crayon(Bordure, 2);
        d.Vide();
        p.drawRect(2, 2, 11, 11);
        break;
    case 9: // the board
        d.Crayon(Qt::black);
        d.Pinceau(QColor(190, 220, 160));
        p.drawRect(1, 2, 13, 11);
        d.Crayon(Cuivre, 2);
        p.drawLine(4, 10, 8, 6);
        p.drawLine(8, 6, 12, 6);
        break;
    case 10: // picture
        d.Crayon(Qt::black);
        d.Pinceau(QColor(170, 210, 255));
        p.drawRect(1, 2, 13, 11);
        d.Crayon(Cuivre);
        d.Pinceau(Cuivre);
        p.drawPolygon(QPolygon({QPoint(2, 12), QPoint(6, 6), QPoint(10, 12)}));
        break;
    // Nothing is drawn for an unknown index; the image stays white and so comes back wholly
    // transparent.
    default: break;
    }
    // Painting must be finished before the image is read and converted.
    d.p.end();
    // White stands for transparent, as in the tree's image list.
    QImage r = d.image.convertToFormat(QImage::Format_ARGB32);
    // Only exact white is cleared: a pixel of 255, 255, 254 stays opaque. The test ignores where
    // the white came from, so the dot in the middle of a pad becomes a hole too.
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x)
            if (r.pixel(x, y) == qRgb(255, 255, 255))
                r.setPixel(x, y, qRgba(0, 0, 0, 0));
    return r;
}
