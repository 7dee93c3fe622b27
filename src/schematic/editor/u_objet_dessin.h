#pragma once
// Drawings of a schematic on any canvas (printer page, metafile, preview),
// through ParamExtCAO: rectangles, rounded rectangles and lines; function
// blocks and voltage and current arrows with their text; arrowheads.
#include "foundation/Types.h"
#include "platform/Canvas.h"
#include "schematic/model/DessinDR.h"

class TDessinDsT;
class TDessinDaT;

void DessinerDessinDstExt(platform::TCanvas& Canvas, const TDessinDsT& D);
void DessinerDessinDatExt(platform::TCanvas& Canvas, const TDessinDaT& D);
// An arrowhead between two canvas points (nothing when they are equal).
void DessinerFlecheExt(platform::TCanvas& Canvas, TPoint de, TPoint a, int32_t couleur);

// The shape of a drawing with text between two canvas points, pen and brush
// colours set: a function block filled in the style `rempli`, or a voltage or
// current arrow whose head `fleche(a, b)` draws. The screen and the other
// canvases draw it alike.
template <class Fleche>
void TracerFormeDat(platform::TCanvas& Canvas, uint8_t tipe, TPoint a, TPoint b, uint8_t rempli, Fleche fleche)
{
    switch (tipe) {
    case fct:
        Canvas.Brush.Style = static_cast<platform::TBrushStyle>(rempli);
        Canvas.Rectangle(a.X, a.Y, b.X, b.Y);
        break;
    case flV:
        Canvas.MoveTo(a.X, a.Y);
        Canvas.LineTo(b.X, b.Y);
        fleche(a, b);
        break;
    case flI: fleche(a, b); break;
    default: break;
    }
}
