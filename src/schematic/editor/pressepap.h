#pragma once
// The schematic objects of a block (moved by the caller so that the exported
// area starts at the document origin) drawn once at true size and handed to
// the clipboard as an enhanced metafile, an SVG and a picture; when the
// options ask, also saved beside the document as ".wmf" and ".emf" files.
#include <string>

#include "foundation/Types.h"

class TListObjet;

namespace platform {
class TCanvas;
}

struct TListesSchema {
    const TListObjet* Logos = nullptr;
    const TListObjet* Symboles = nullptr;
    const TListObjet* Fils = nullptr;
    const TListObjet* EntreBus = nullptr;
    const TListObjet* Jonctions = nullptr;
    const TListObjet* Labels = nullptr;
    const TListObjet* DessinsDst = nullptr;
    const TListObjet* DessinsDat = nullptr;
    const TListObjet* Textes = nullptr;
    const TListObjet* ZonesTexte = nullptr;
    const TListObjet* CartoucheLogos = nullptr;
    const TListObjet* CartoucheTextes = nullptr;
    const TListObjet* CartoucheDessins = nullptr;
};

// Taille: the area in hundredths of a millimetre. NomFichier: the document,
// whose extension the metafile files replace. A file that cannot be written
// is reported; the clipboard keeps the drawing.
void PlacerDansPressePapier(const TListesSchema& Listes, TPoint Taille, const std::string& NomFichier);

// The drawing on any canvas at Pas units per millimetre.
void DessinerPressePapier(platform::TCanvas& Canvas, const TListesSchema& Listes, double Pas);
