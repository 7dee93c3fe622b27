/*
 * Adds three sub-lists to the tree node n, in a fixed order, by handing SousListeArbre a title, a
 * picture, a list and a function that turns an item and its index into one line ending with its
 * TexteInfo.
 */
#include "primitives/DetailDessin.h"

#include <string>

#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"

void DetailDessin(TNoeudArbre& n, const TListObjet& contours, const TListObjet& arcs, const TListObjet& zones,
                  int imageContour, int imageZone)
{
    SousListeArbre<TContour>(n, " contours ligne:", imageContour, contours, [](const TContour& s, int i) {
        return "Contour " + std::to_string(i) + ": " + s.TexteInfo();
    });
    SousListeArbre<TArc>(n, " contours arc:", imageContour, arcs, [](const TArc& a, int i) {
        return "Arc " + std::to_string(i) + ": " + a.TexteInfo();
    });
    SousListeArbre<TZoneDessin>(n, " contours fermés:", imageZone, zones, [](const TZoneDessin& z, int i) {
        return "Contour fermé " + std::to_string(i) + ": " + z.TexteInfo();
    });
}
