/*
 * Paints small command pictures with a few strokes, shapes or letters, chosen by comparing the tag
 * with fixed numbers and with the tags each editor passes in. Both functions paint on the first
 * match and return true. Without a match they paint nothing and return false, so a caller can go
 * on to other pictures.
 */
#include "editing/GlyphesBibliotheque.h"

#include <QColor>
#include <QPoint>
#include <QPolygon>
#include <QRect>

#include "editing/DessinGlyphe.h"

bool DessinerGlypheBibliotheque(TDessinGlyphe& d, int tag, const TTagsGlyphesBibliotheque& tags)
{
    const QColor rouge(200, 0, 0);
    const QColor vert(0, 128, 0);
    const QColor gris(96, 96, 96);
    // The chain stops at the first match, so an editor's tag equal to one tested earlier does not
    // get its own picture; 303 gives false unless an editor's tag takes it.
    if (tag == tags.Sauver) {
        d.Crayon(Qt::black);
        d.p.setBrush(QColor(0, 0, 128));
        d.p.drawRect(2, 2, 12, 12);
        d.p.fillRect(5, 3, 6, 4, Qt::white);
    } else if (tag == 300) {
        d.Texte("R", vert, 11);
    } else if (tag == 301) {
        d.Loupe();
    } else if (tag == 302) {
        d.Loupe(), d.Trait(1, 14, 6, 14, rouge, 2);
    } else if (tag == 304) {
        d.Loupe(), d.Crayon(rouge), d.p.drawRect(1, 1, 13, 13);
    } else if (tag == 305) {
        d.Trait(8, 1, 8, 14, gris, 2), d.Trait(1, 8, 14, 8, gris, 2);
    } else if (tag == tags.Effacer) {
        d.Trait(3, 3, 13, 13, rouge, 3);
    } else if (tag == tags.AnnulerSuppression) {
        d.Texte("U", vert, 11);
    } else if (tag == tags.Modifier) {
        d.Trait(2, 14, 12, 4, Qt::black, 2), d.Trait(12, 4, 14, 2, rouge, 2);
    } else if (tag == tags.Champs) {
        d.Texte("Ab", Qt::black, 9);
    } else if (tag == tags.Caracteristiques) {
        d.Texte("Ca", gris);
    } else if (tag == tags.CopierBloc) {
        d.Crayon(gris), d.p.drawRect(1, 1, 9, 9), d.p.drawRect(5, 5, 9, 9);
    } else if (tag == tags.CopierBloc + 1) {
        // The block tools take three consecutive tags: with CopierBloc at 40, 41 draws this one
        // and 42 the struck-out frame.
        d.Crayon(gris), d.p.drawRect(1, 1, 9, 9), d.Trait(8, 8, 14, 14, Qt::black, 2);
    } else if (tag == tags.CopierBloc + 2) {
        d.Crayon(gris), d.p.drawRect(2, 2, 11, 11), d.Trait(3, 3, 12, 12, rouge, 2);
    } else if (tag == tags.Quitter) {
        d.Trait(3, 3, 12, 12, rouge, 2), d.Trait(12, 3, 3, 12, rouge, 2);
    } else {
        return false;
    }
    return true;
}

bool DessinerGlypheTrace(TDessinGlyphe& d, int tag, const TGlyphesTrace& g)
{
    if (tag == g.Segment) {
        d.Trait(2, 13, 13, 2, g.Contour, 2);
    } else if (tag == g.Arc) {
        d.Crayon(g.Contour, 2);
        // Qt counts angles in sixteenths of a degree, counterclockwise from three o'clock: 180 *
        // 16 = 2880 is the upper half of the circle.
        d.p.drawArc(QRect(2, 2, 12, 12), 0, 180 * 16);
    } else if (tag == g.Zone) {
        d.Crayon(g.Contour);
        d.p.setBrush(g.Remplissage);
        d.p.drawPolygon(QPolygon({QPoint(2, 13), QPoint(8, 2), QPoint(14, 13)}));
    } else if (tag == g.Chaine) {
        d.Trait(2, 13, 8, 4, g.Contour, 2), d.Trait(8, 4, 14, 13, g.Contour, 2);
    } else if (tag == g.Deplacer) {
        // The disc goes last, over the crossing of the two lines.
        d.Trait(2, 8, 14, 8, Qt::black), d.Trait(8, 2, 8, 14, Qt::black), d.Rond(8, 8, 2, g.Contour);
    } else {
        return false;
    }
    return true;
}
