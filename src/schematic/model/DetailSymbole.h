#pragma once
// A symbol's lists as the object lists show them, in the schematic's list of
// symbols as in the symbol editor's detail: its pins, segments, arcs, closed
// contours and mini drawings, each list under its count, then its gates and
// its simulator parameters.
#include "foundation/ArbreTexte.h"

class TSymbole;

// The pictures of the lists' nodes in the dialog's image list (-1: none).
struct TImagesDetailSymbole {
    int Broche = -1;
    int Contour = -1; // segments, arcs and closed contours
    int MiniDessin = -1;
    int Porte = -1;
    int Hestrun = -1;
};

void DetailListesSymbole(TNoeudArbre& n, const TSymbole& s, const TImagesDetailSymbole& images);
