#pragma once
// A footprint as the object lists show it, in the layout's list of components
// as in the footprint editor's detail: its address when asked, its four
// fields, origin and miscellany, then its pads, segments, arcs and closed
// contours, each list under its count.
#include "foundation/ArbreTexte.h"

class TComposant;

// The pictures of the lists' nodes in the dialog's image list (-1: none).
struct TImagesDetailComposant {
    int Pastille = -1;
    int Contour = -1; // segments and arcs
    int ContourFerme = -1;
};

void DetailComposant(TNoeudArbre& n, const TComposant& c, bool pointeur, const TImagesDetailComposant& images);
