#pragma once
// Wires and buses, bus entries, junctions and labels on any canvas (printer
// page, metafile, preview), and the geometry of labels, bus entries and
// arrowheads that the screen draws too: both sides compute the points here
// and differ only in their units, pens and fonts.
//
// No Qt here: the procedures read ParamExtCAO (scale, offset, black and white,
// line factor) and ParamExtDR (the option colours), which the caller fills
// just before drawing.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Types.h"
#include "platform/Canvas.h"

class TFilBus;
class TEntreBus;
class TJonction;
class TLabele;

struct TParamExtDR {
    int32_t Fil = 0x800080;      // option colour 5
    int32_t Jonction = 0xFF0000; // option colour 6
    int32_t Bus = 0x000080;      // option colour 9
};
extern TParamExtDR ParamExtDR;

// The outline strokes of a label shape (each stroke a polyline), its text's
// alignment and position. v: half the text height; q: the stub; w: the text
// width; h: the font height. A shape above 8 has no stroke and Valide false.
struct TGeometrieLabel {
    bool Valide = false;
    std::vector<std::vector<TPoint>> Traits;
    int32_t Align = 0;
    TPoint Texte;
};
TGeometrieLabel GeometrieLabel(uint8_t tipe, TPoint p, int32_t v, int32_t q, int32_t w, int32_t h);
// The label's strokes drawn with the canvas's pen, each a polyline.
void TracerTraitsLabel(platform::TCanvas& Canvas, const TGeometrieLabel& g);

// The elbow and the text position of a bus entry of direction sens between the
// converted points a1 and a2, with d half the entry's size and h the font
// height. Valide false for an unknown direction.
struct TGeometrieEntreBus {
    bool Valide = false;
    TPoint Coude;
    TPoint Texte;
};
TGeometrieEntreBus GeometrieEntreBus(uint8_t sens, TPoint a1, TPoint a2, int32_t d, int32_t h);

// The filled triangle of an arrowhead with its tip on t, pointing from f: u
// is one millimetre in canvas units for the oblique products, uAxe and
// deuxUAxe the rounded one and two millimetres of the axis cases. Empty when
// the points are equal.
std::vector<TPoint> TriangleFleche(TPoint f, TPoint t, double u, int32_t uAxe, int32_t deuxUAxe);

void DessinerFilBusExt(platform::TCanvas& Canvas, const TFilBus& F);
void DessinerEntreBusExt(platform::TCanvas& Canvas, const TEntreBus& E);
void DessinerJonctionExt(platform::TCanvas& Canvas, const TJonction& J);
// The length of the frame a label of shape 1 or 2 draws around its text in
// the canvas's font (0 for the other shapes).
int32_t LargeurCadreLabel(platform::TCanvas& Canvas, const TLabele& L);
void DessinerLabelExt(platform::TCanvas& Canvas, const TLabele& L);
