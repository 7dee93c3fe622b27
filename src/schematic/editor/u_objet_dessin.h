#pragma once
// Drawings of a schematic on any canvas (printer page, metafile, preview),
// through ParamExtCAO: rectangles, rounded rectangles and lines; function
// blocks and voltage and current arrows with their text; arrowheads.
#include "foundation/Types.h"
#include "platform/Canvas.h"

class TDessinDsT;
class TDessinDaT;

void DessinerDessinDstExt(platform::TCanvas& Canvas, const TDessinDsT& D);
void DessinerDessinDatExt(platform::TCanvas& Canvas, const TDessinDaT& D);
// An arrowhead between two canvas points (nothing when they are equal).
void DessinerFlecheExt(platform::TCanvas& Canvas, TPoint de, TPoint a, int32_t couleur);
