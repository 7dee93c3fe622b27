/*
 * Fills a tree node with one text line per property of a footprint, then leaves its pads to
 * SousListeArbre and its drawing to DetailDessin.
 */
#include "layout/model/DetailComposant.h"

#include <string>

#include "foundation/Texte.h"
#include "layout/model/Composant.h"
#include "primitives/DetailDessin.h"

void DetailComposant(TNoeudArbre& n, const TComposant& c, bool pointeur, const TImagesDetailComposant& images)
{
    // An address identifies the object only while the program runs, so it is shown on request.
    if (pointeur)
        n.Ajouter("Pointeur=" + TextePtr(&c));
    for (int f = 1; f <= 4; ++f)
        n.Ajouter("Champ:" + std::to_string(f) + ": " + c.TexteChampInfo(f));
    n.Ajouter("Origine:" + TextePoint(c.Origine));
    n.Ajouter("Divers: " + c.TexteDiversInfo());
    SousListeArbre<TPastille>(n, " pastilles:", images.Pastille, c.LPa, [](const TPastille& p, int i) {
        return "Pastille " + std::to_string(i) + ": " + p.TexteInfo(true);
    });
    DetailDessin(n, c.LCo, c.LAr, c.LZo, images.Contour, images.ContourFerme);
}
