#pragma once
// Two drawings the canvas lacks: text turned a quarter turn (written upwards)
// and a dashed line whose dashes follow the pen width.
#include <cstdint>
#include <string>

#include "foundation/Types.h"
#include "platform/Canvas.h"

// Text turned by 90 degrees at P, by one of three methods:
// 1 a turned font in the canvas's current text colour (Couleur unused), with the
//   text alignment Align and a transparent brush;
// 2 the text drawn in Couleur on a white picture that is then stretched at P
//   (its white background painted too);
// 3 the same picture, of which only the pixels of colour Couleur are set at P.
// Methods 2 and 3 ignore Align. Any other method draws nothing.
void DessinerTexteVertical(platform::TCanvas& Canvas, TPoint P, const std::string& Texte,
                           const std::string& NomPolice, uint8_t Style, int32_t Hauteur, int32_t Couleur,
                           int32_t Align, int32_t Methode);

// Dashes and gaps of Facteur x pen width (at least 1), starting with a dash at
// A, drawn with a solid pen; the pattern is not stretched to end at B.
void DessinerPointille(platform::TCanvas& Canvas, TPoint A, TPoint B, int32_t Facteur);
