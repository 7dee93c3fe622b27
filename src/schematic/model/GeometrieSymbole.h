#pragma once
// The strokes of a symbol's pins, name bars, small drawings and
// cross-reference table in device pixels, computed once for every canvas
// that draws a symbol: the symbol editor's window and DessinerSymboleExt
// (schematic screen, printer, clipboard). Each caller sets its own pens,
// brushes and fonts; the strokes are the same for all.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "schematic/model/Broche.h"

class TSymbole;

// One figure: strokes through the points (each from the one before), or an
// arc / an ellipse in its bounding box (arc: from the third point to the
// fourth, counter-clockwise on screen).
// (Not TFigure: the layout model has a class of that name, and a program may
// link both models.)
struct TFigureSymbole {
    enum TGenre : uint8_t { Traits, Arc, Ellipse } Genre = Traits;
    std::vector<platform::TPointCanvas> Points;
    friend bool operator==(const TFigureSymbole&, const TFigureSymbole&) = default;
};
using TFigures = std::vector<TFigureSymbole>;

// The sizes of a pin's marks, in pixels, for `pas` pixels per millimetre and
// the symbol's size step (4 for a symbol at its own size): the half side of
// the tip's square, the negation mark, the clock chevron.
struct TMarquesBroche {
    int32_t Carre = 0;
    int32_t Negation = 0;
    int32_t Horloge = 0;
};
TMarquesBroche MarquesBroche(double pas, int32_t taille);

// The stroke of a pin of length L (pixels) from its tip T, then its negation
// mark and its clock chevron as its kind asks.
TFigures FiguresBroche(platform::TPointCanvas T, int32_t L, const TBroche& B, const TMarquesBroche& m);
// The bar over a negated pin's name of width W written at A.
TFigureSymbole BarreNomBroche(platform::TPointCanvas A, int32_t W, uint8_t sens, bool vertical);
// A pictogram (kinds 1 to 9) of height H pixels with its corner at O; none
// for a text or another kind.
TFigures FiguresMiniDessin(platform::TPointCanvas O, int32_t H, uint8_t dessin);
// The lines of a cross-reference table at O with rows of height H, half
// width demi and nbY rows: the cross (kinds 0 and 1) and the frame (kind 1);
// for the list (kind 2) an L only when `listeEnL`.
struct TFiguresTableau {
    TFigures Traits;  // each one line of two points, drawn in the table's line style
    bool Cadre = false;
    platform::TRectCanvas Rectangle{};
};
TFiguresTableau FiguresTableau(platform::TPointCanvas O, int32_t H, int32_t demi, int32_t nbY, uint8_t affichage,
                               bool listeEnL);

// The texts of a cross-reference table at O with rows of height H, the
// titles and columns `ecart` pixels off the axis: the titles, then each entry
// in the left (NO) or right (NC) column for the cross and the table, or one
// under the other for the list. placesSeules keeps the placed entries and
// writes the contacts' positions, otherwise their terminals. The table's row
// count follows.
struct TTexteTableau {
    int32_t Align = 0;
    platform::TPointCanvas P;
    std::string Texte;
};
std::vector<TTexteTableau> TextesTableau(const TSymbole& S, platform::TPointCanvas O, int32_t H, double ecart,
                                         bool placesSeules);

// Draws the figures with the canvas's pen and brush.
void TracerFigures(platform::TCanvas& Canvas, const TFigures& figures);
