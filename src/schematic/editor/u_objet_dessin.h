#pragma once
// Drawings of a schematic on any canvas (printer page, metafile, preview),
// through ParamExtCAO: rectangles, rounded rectangles and lines; function
// blocks and voltage and current arrows with their text; arrowheads.
#include "foundation/Types.h"
#include "platform/Canvas.h"

class TDessinDsT;
class TDessinDaT;

// A drawing's line from a to b in its line style (solid, dashes of 4, 8 or 12
// pen widths, dot, dash-dot), the pen's colour and width given: dot and
// dash-dot are one unit wide with their gaps in fond. brosseOpaque: a clear
// brush turns solid, so the gaps are painted also after a text left the brush
// clear (printer and metafile); else the screen's brush keeps its style.
void DessinerLigneStyleDR(platform::TCanvas& Canvas, TPoint a, TPoint b, uint8_t styleL, platform::TColor fond,
                          bool brosseOpaque);
void DessinerDessinDstExt(platform::TCanvas& Canvas, const TDessinDsT& D);
void DessinerDessinDatExt(platform::TCanvas& Canvas, const TDessinDaT& D);
// An arrowhead between two canvas points (nothing when they are equal).
void DessinerFlecheExt(platform::TCanvas& Canvas, TPoint de, TPoint a, int32_t couleur);
