#pragma once
// The drawing of a footprint part put on the system clipboard (enhanced
// metafile, SVG and PNG), so that other programs can paste it. The objects
// come already moved so that the part's rectangle starts at (0, 0).
#include <string>

#include "foundation/Types.h"

class TListObjet;
class TListPas;

// Replaces the clipboard's content with the drawing of the part, framed by
// Taille (hundredths of a millimetre): zones, segments, arcs, then pads, with
// the holes and numbers as the window shows them. Titre is not drawn. A
// coordinate that does not fit after scaling raises the range or overflow
// error, and the clipboard is left as it was.
void PlacerDansPressePapier(const TListObjet& Zones, const TListObjet& Contours, const TListObjet& Arcs,
                            const std::string& Titre, TPoint Taille, const TListPas& Pastilles, bool Trous,
                            bool Numeros);
