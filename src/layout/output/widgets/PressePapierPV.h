#pragma once
// A set of layout objects (the window's selection block, moved to the origin
// by its caller) drawn once and handed to the clipboard as an enhanced
// metafile, an SVG and a picture, and, when the options ask, saved beside the
// document as ".wmf" and ".emf" files. The drawing is in tenths of a
// millimetre inside a frame of the block's size in hundredths of a millimetre.
#include <string>

#include "foundation/Types.h"
#include "layout/model/Faces.h"

class TListObjet;
class TPlanMasse;

namespace platform {
class TCanvas;
}

struct TListesExport {
    const TListObjet* Segments = nullptr;   // TSegment
    const TListObjet* Images = nullptr;     // TLogoPV
    const TListObjet* Plans = nullptr;      // TPlanMasse
    const TListObjet* Textes = nullptr;     // TTexteT
    const TListObjet* Bordures = nullptr;   // TBordure
    const TListObjet* Guides = nullptr;     // TGuide
    const TListObjet* Composants = nullptr; // TComposant
};

// Couches: the window's visible layers (faces, surface-mount outlines on the
// copper and component sides, fields, holes, numbers). Taille: the drawing's
// width and height in hundredths of a millimetre. NomFichier: the document,
// whose extension the metafile files replace (no file for an untitled one).
// A file that cannot be written is reported; the clipboard keeps the drawing.
void PlacerDansPressePapier(const TCV& Couches, const TPlanMasse* PlanPrincipal, const TListesExport& Listes,
                            const std::string& NomFichier, TPoint Taille);

// The drawing itself, on any canvas in tenths of a millimetre (the clipboard
// forms and the files call it once each), or at Pas units per millimetre
// (a heavy drawing's picture, in its own pixels).
void DessinerPressePapier(platform::TCanvas& Canvas, const TCV& Couches, const TPlanMasse* PlanPrincipal,
                          const TListesExport& Listes, double Pas = 10);
