#pragma once
// The drawing of a footprint part put on the system clipboard (enhanced
// metafile, SVG and PNG), so that other programs can paste it.
#include <string>

#include "foundation/Types.h"
#include "platform/qt/PressePapiers.h"

class TListObjet;
class TListPas;

// Replaces the clipboard's content with the drawing of the part, framed by
// Taille (hundredths of a millimetre) from the document point Origine: zones,
// segments, arcs, then pads, with the holes and numbers as the window shows
// them. The objects are drawn where they are, shifted by -Origine on the way,
// so a part that cannot be drawn never leaves them moved. Titre is not
// drawn. A coordinate that does not fit after scaling raises the range or
// overflow error, and the clipboard is left as it was.
void PlacerDansPressePapier(const TListObjet& Zones, const TListObjet& Contours, const TListObjet& Arcs,
                            const std::string& Titre, TPoint Origine, TPoint Taille, const TListPas& Pastilles,
                            bool Trous, bool Numeros);
// The drawing PlacerDansPressePapier puts there; the lists must outlive it.
// On a picture in number the pads and numbers the later pads cover whole
// are left out, which leaves the same pixels.
platform::TDessinExporte DessinPressePapier(const TListObjet& Zones, const TListObjet& Contours,
                                           const TListObjet& Arcs, TPoint Origine, TPoint Taille,
                                           const TListPas& Pastilles, bool Trous, bool Numeros);
