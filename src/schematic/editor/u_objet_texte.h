#pragma once
// Free texts and text zones of a schematic on any canvas (printer page,
// metafile, preview), through ParamExtCAO. Texts are drawn with their stored
// string: callers refresh the field texts of the document first.
#include "platform/Canvas.h"

class TTexte;
class TZoneTexte;

void DessinerTexteExt(platform::TCanvas& Canvas, const TTexte& T);
void DessinerZoneTexteExt(platform::TCanvas& Canvas, const TZoneTexte& Z);
