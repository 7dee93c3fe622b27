#include "layout/model/DetailComposant.h"

#include <string>

#include "foundation/Texte.h"
#include "layout/model/Composant.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"

void DetailComposant(TNoeudArbre& n, const TComposant& c, bool pointeur, const TImagesDetailComposant& images)
{
    if (pointeur)
        n.Ajouter("Pointeur=" + TextePtr(&c));
    for (int f = 1; f <= 4; ++f)
        n.Ajouter("Champ:" + std::to_string(f) + ": " + c.TexteChampInfo(f));
    n.Ajouter("Origine:" + TextePoint(c.Origine));
    n.Ajouter("Divers: " + c.TexteDiversInfo());
    SousListeArbre<TPastille>(n, " pastilles:", images.Pastille, c.LPa, [](const TPastille& p, int i) {
        return "Pastille " + std::to_string(i) + ": " + p.TexteInfo(true);
    });
    SousListeArbre<TContour>(n, " contours ligne:", images.Contour, c.LCo, [](const TContour& s, int i) {
        return "Contour " + std::to_string(i) + ": " + s.TexteInfo();
    });
    SousListeArbre<TArc>(n, " contours arc:", images.Contour, c.LAr, [](const TArc& a, int i) {
        return "Arc " + std::to_string(i) + ": " + a.TexteInfo();
    });
    SousListeArbre<TZoneDessin>(n, " contours fermés:", images.ContourFerme, c.LZo, [](const TZoneDessin& z, int i) {
        return "Contour fermé " + std::to_string(i) + ": " + z.TexteInfo();
    });
}
