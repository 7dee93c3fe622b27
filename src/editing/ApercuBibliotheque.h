#pragma once
// What the library browsers of the editors share (the symbol browser and the
// footprint chooser of the schematic program): the folders and files of a
// library folder, and the grid drawn behind a preview.
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Types.h"

namespace platform {
class TCanvas;
}

// The sub-folders of a folder whose names do not begin with ".", sorted
// without regard to case; none when the folder is missing or unreadable.
std::vector<std::string> SousDossiersTries(const std::string& dossier);
// The files of a folder with that extension (any case), without path and
// extension, sorted without regard to case; false when the folder cannot be read.
bool FichiersSansExtension(const std::string& dossier, const std::string& extension, std::vector<std::string>& noms);

// The scale of a preview of w x h pixels (pixels per millimetre) for a
// drawing of that extent: 60 % of what fills it, at most w / 3 x 0.6; a
// direction without extent (none at all, or an extent still at its start
// values with min above max) counts 5; 10 when the result rounds to 0.
double EchelleApercu(const TTaille& t, int32_t w, int32_t h);

// 0 dots, 1 solid lines, 2 dotted lines.
enum TModeGrille : uint8_t { mPoint = 0, mLigneC = 1, mLigneP = 2 };

// The preview grid of pitch `dim` (document units) through the points of the
// origin modulo the pitch, converted by the outside-canvas parameters; nothing
// when its pixel step `pas` is 2 pixels or less.
void DessinerGrilleApercu(platform::TCanvas& canvas, TModeGrille mode, TPoint origine, int32_t dim, int32_t pas,
                          int32_t largeur, int32_t hauteur);
