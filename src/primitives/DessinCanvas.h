#pragma once
// Drawings the canvas lacks: text turned a quarter turn (written upwards), a
// dashed line whose dashes follow the pen width, a number drawn digit by digit.
#include <cstdint>
#include <functional>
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
// Its dashes' length for that pen width, and the dashes themselves, from A:
// what a paint of it surely covers is told by the same dashes.
int32_t TiretPointille(int32_t Facteur, int32_t LargeurPlume);
void PourTiretsPointille(TPoint A, TPoint B, int32_t Tiret, const std::function<void(TPoint, TPoint)>& Tirer);

// A number centred on X, its top at Haut, in the canvas's font, drawn digit
// by digit each at its place in the whole number: a screen canvas keeps the
// ten digits it drew, where a hundred thousand different pad numbers would
// each be laid out and their large glyphs traced anew. The same pixels as the
// whole number where the font's digits add up (no kerning between them).
// A single digit is drawn centred, as a whole number.
void EcrireNombreParChiffres(platform::TCanvas& Canvas, int32_t X, int32_t Haut, const std::string& Chiffres);

// The same, the number's left edge at X (a text aligned left and top);
// with enVue (a flag per digit), only the digits flagged.
void EcrireNombreParChiffresGauche(platform::TCanvas& Canvas, int32_t X, int32_t Haut, const std::string& Chiffres,
                                   const uint8_t* enVue = nullptr);
