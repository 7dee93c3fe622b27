/*
 * Draws command pictures and cursors in code instead of loading image files. GlypheCommande
 * chooses by the command's tag: shared pictures first, then those of this editor, then the tag
 * number as text. ChargerCurseursKG fills the numbered cursor table.
 */
#include "symbol_editor/Glyphes.h"

#include <utility>

#include "editing/Curseurs.h"
#include "editing/DessinGlyphe.h"
#include "editing/GlyphesBibliotheque.h"
#include "editing/TableCommandes.h"

namespace {

const QColor Contour(0, 0, 128);
const QColor Broche(200, 0, 0);
const QColor Vert(0, 128, 0);
const QColor Gris(96, 96, 96);

using Dessin = TDessinGlyphe;

// A pin: its square and its stroke to the right.
void Broche_(Dessin& d)
{
    d.Crayon(Broche);
    d.p.drawRect(1, 6, 3, 3);
    // The square drawn from x = 1 with width 3 has its right edge at x = 4, where the stroke
    // begins, so the two touch.
    d.Trait(4, 8, 14, 8, Broche, 2);
}

void Origine(Dessin& d, const QColor& c)
{
    d.Trait(3, 3, 12, 12, c, 2);
    d.Trait(12, 3, 3, 12, c, 2);
    d.Crayon(c);
    d.p.drawEllipse(QPoint(8, 8), 2, 2);
}

} // namespace

QImage GlypheCommande(const TCommande& c)
{
    Dessin d;
    // The lists tell the shared drawers which tags they answer to here. The second is tried only
    // if the first drew nothing, and a tag handled by either never reaches the switch.
    if (DessinerGlypheBibliotheque(d, c.tag, {1300, 801, 803, 805, 700, 701, 900, 1600})
        || DessinerGlypheTrace(d, c.tag, {400, 401, 402, 403, 800, Contour, QColor(170, 170, 230)}))
        return d.Fin();
    switch (c.tag) {
    case 1000: d.Page(); break;
    case 1100: d.Page(), d.Trait(1, 9, 7, 9, Vert, 2); break;
    case 5100: d.Texte("?", Contour, 12); break;
    case 405: Broche_(d); break;
    case 410:
        d.Crayon(QColor(128, 0, 0));
        d.p.drawPolyline(QPolygon({QPoint(13, 3), QPoint(6, 3), QPoint(6, 13)}));
        d.p.drawPolyline(QPolygon({QPoint(3, 13), QPoint(10, 13), QPoint(10, 3)}));
        break;
    case 602: Origine(d, Qt::black); break;
    case 603: Origine(d, Vert); break;
    case 604:
        d.Crayon(Gris);
        d.p.drawRect(1, 1, 13, 13);
        // The frame's outline runs from 1 to 14, so lines ending at 14 meet its border.
        d.Trait(8, 1, 8, 14, Gris), d.Trait(1, 5, 14, 5, Gris);
        break;
    case 702: Broche_(d), d.Texte("..", Qt::black, 8); break;
    case 703: d.Texte("&", Contour, 12); break;
    case 704: d.Texte("H", Vert, 11); break;
    case 705: d.Trait(8, 1, 8, 14, Qt::black), d.Trait(2, 4, 14, 4, Qt::black); break;
    case 810: d.Texte("12", Broche, 9); break;
    // A command added without a picture of its own still gets a distinct button showing its tag.
    default: d.Texte(QString::number(c.tag), Gris, 6); break;
    }
    return d.Fin();
}

void ChargerCurseursKG()
{
    static const std::pair<int, const char*> curseurs[] = {
        {5, "OK"},  {6, "A"},   {7, "C"},   {8, "Ar"},  {9, "AA"},  {10, "D"},  {11, "B"},  {12, "N"},
        {13, "n"},  {14, "Ch"}, {15, "Ca"}, {16, "Z"},  {17, "ZA"}, {18, "ZC"}, {20, "T"},  {21, ""},
    };
    for (const auto& [numero, marque] : curseurs)
        DefinirCurseur(numero, CurseurDessin(marque));
    // Number 19 is left out of the table above because it uses a standard Qt shape rather than a
    // drawn mark.
    DefinirCurseur(19, QCursor(Qt::OpenHandCursor));
}
