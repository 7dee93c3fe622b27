#pragma once
// The grid and the two rulers of the windows at the layout scale (layout and
// footprint editors): the grid's anchor and spacing from the grid row, the
// rulers' major marks, subdivisions and labels (every mark labelled when the
// marks lie more than 20 pixels apart; otherwise one in 16 from a reference
// origin on the step, or one in 8 from the window's anchor), and the grid as
// pixels, crosses (from 30 pixels) or lines.
#include <cstdint>

#include "editing/Vue.h"
#include "platform/Canvas.h"

class TRegleHori;
class TRegleVerti;

struct TGrilleRegles {
    const TVue& Vue;
    double PasGrille = 254; // grid step, 1/100 mm
    double Accro = 254;     // snap step: subdivisions and the user grids' anchor
    int IndexGrille = 0;    // 0-6 pitch rows, 7-12 metric rows, 13 and up user rows
    int32_t Largeur = 0;    // spans covered, pixels
    int32_t Hauteur = 0;
    uint8_t Unite = 3;      // TUnite of the labels
    TPoint Origine;         // reference origin of the labels
};

// The rulers' marks and labels; the horizontal ruler's marks are shifted by
// the vertical ruler's width (it runs over the corner).
void RemplirRegles(const TGrilleRegles& g, TRegleHori& RH, TRegleVerti& RV);
// The grid in colour `couleur`; lignes: full lines across the client area of
// clientL x clientH pixels.
void DessinerPointsGrille(const TGrilleRegles& g, platform::TCanvas& c, platform::TColor couleur, bool lignes,
                          int32_t clientL, int32_t clientH);
// The grid spacing in pixels: the step at the zoom, at least 2.
double EcartGrille(const TGrilleRegles& g);
