/*
 * Draws the editor's command pictures in code and registers its mouse cursors. GlypheCommande
 * first offers each command to the drawing routines shared with other editors, and its own switch
 * draws what they decline. The shared cursor table is filled by ChargerCurseursRZ, which must run
 * before those cursors are used.
 */
#include "footprint_editor/Glyphes.h"

#include <QPainter>
#include <QPainterPath>
#include <utility>

#include "editing/Curseurs.h"
#include "editing/DessinGlyphe.h"
#include "editing/GlyphesBibliotheque.h"
#include "editing/TableCommandes.h"

namespace {

// The outline purple and the pad blue match the node pictures in Dial10.cpp.
const QColor Contour(160, 0, 160);
const QColor Pastille(0, 0, 200);
const QColor Cuivre(0, 128, 0);
const QColor Rouge(200, 0, 0);
const QColor Gris(96, 96, 96);

using Dessin = TDessinGlyphe;

} // namespace

QImage GlypheCommande(const TCommande& c)
{
    Dessin d;
    // The lists tell the shared routines which of this editor's tags they may draw. The second is
    // tried only if the first draws nothing.
    if (DessinerGlypheBibliotheque(d, c.tag, {5300, 601, 602, 603, 505, 503, 700, 5800})
        || DessinerGlypheTrace(d, c.tag, {401, 402, 403, 404, 600, Contour, QColor(230, 180, 230)}))
        return d.Fin();
    switch (c.tag) {
    case 5000:
        // The same tag can reach here by two routes, and the tools route gets a text mark instead
        // of a page.
        if (c.route == TRoute::Outils)
            d.Texte("Op", Gris);
        else
            d.Page();
        break;
    case 5100:
        if (c.route == TRoute::Outils) {
            d.Texte("?", Pastille, 12);
        } else {
            d.Page();
            d.Trait(1, 9, 7, 9, Cuivre, 2);
        }
        break;
    case 5500:
        d.Crayon(Qt::black);
        d.p.drawRect(2, 6, 12, 6);
        d.p.fillRect(4, 2, 8, 4, Qt::white);
        break;
    case 203:
        // Lines fall at 2, 6, 10 and 14 in both directions.
        for (int i = 2; i < 16; i += 4)
            d.Trait(i, 1, i, 14, Gris), d.Trait(1, i, 14, i, Gris);
        break;
    case 406: d.Rond(8, 8, 6, Pastille), d.Rond(8, 8, 2, Qt::white); break;
    case 501: d.Trait(3, 3, 13, 13, Qt::black, 2), d.Trait(13, 3, 3, 13, Qt::black, 2); break;
    case 502: d.Rond(8, 8, 7, Pastille), d.Texte("1", Qt::yellow, 10); break;
    case 504:
        d.Trait(8, 1, 8, 15, Qt::black), d.Trait(1, 8, 15, 8, Qt::black);
        d.Crayon(Qt::black), d.p.drawEllipse(QPoint(8, 8), 3, 3);
        break;
    // The two discs overlap around the middle, and red, drawn last, lies on top.
    case 506: d.Rond(5, 8, 4, Cuivre), d.Rond(11, 8, 4, Rouge); break;
    case 507: d.Rond(8, 8, 7, Pastille), d.Rond(8, 8, 3, QColor(192, 192, 192)); break;
    case 604: d.Texte("12", Pastille, 9); break;
    // A command with no picture shows its tag number, so it can still be told apart.
    default: d.Texte(QString::number(c.tag), Gris, 6); break;
    }
    return d.Fin();
}

void ChargerCurseursRZ()
{
    static const std::pair<int, const char*> curseurs[] = {
        {5, "OK"}, {6, "A"},  {7, "C"},  {8, "P"},  {9, "Ar"}, {10, "AA"}, {11, "O"},
        {12, "Z"}, {13, "ZA"}, {14, "ZC"}, {15, "B"}, {17, ""},
    };
    for (const auto& [numero, marque] : curseurs)
        DefinirCurseur(numero, CurseurDessin(marque));
    // Number 16 is missing from the table because it uses the system's open hand rather than a
    // drawn mark.
    DefinirCurseur(16, QCursor(Qt::OpenHandCursor));
}
