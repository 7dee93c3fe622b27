#pragma once
// A part of a symbol (moved by the caller so that the exported area starts at
// the document origin) drawn once at true size and handed to the clipboard as
// an enhanced metafile, an SVG and a picture. Each outline, arc and zone keeps
// its own colour unless the options ask for black and white.
#include <string>

#include "foundation/Types.h"

class TBlock;
class TListObjet;
class TSymbole;

namespace platform {
class TCanvas;
}

// Taille: the area in hundredths of a millimetre. Symbole gives the pins the
// display of their names and numbers. False (with a warning, nothing on the
// clipboard) when the drawing does not fit the metafile's coordinates.
bool PlacerDansPressePapier(const TListObjet& Zones, const TListObjet& Contours, const TListObjet& Arcs,
                            const std::string& Titre, TPoint Taille, const TSymbole& Symbole, const TListObjet& Broches,
                            const TListObjet& MiniDessins);

// The drawing on any canvas at Pas units per millimetre, in the order zones,
// outlines, arcs, mini drawings, pins.
void DessinerPressePapier(platform::TCanvas& Canvas, const TListObjet& Zones, const TListObjet& Contours,
                          const TListObjet& Arcs, const TSymbole& Symbole, const TListObjet& Broches,
                          const TListObjet& MiniDessins, double Pas);

// The block's objects framed by the rectangle they were taken in (document
// points): moved so that its top-left corner is the origin, put on the
// clipboard at the rectangle's size, and moved back in every case.
bool CopierBlockDansPressePapier(TBlock& Block, const TSymbole& Symbole, const std::string& Titre, TPoint Coin1,
                                 TPoint Coin2);
