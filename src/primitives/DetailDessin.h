#pragma once
// The drawing of a footprint or a symbol as the object lists show it: its
// segments, arcs and closed contours, each list under its count.
#include "foundation/ArbreTexte.h"

// imageContour: the picture of the segments' and arcs' nodes, imageZone the
// closed contours' (-1: none).
void DetailDessin(TNoeudArbre& n, const TListObjet& contours, const TListObjet& arcs, const TListObjet& zones,
                  int imageContour, int imageZone);
