#pragma once
// The face of a schematic text on a canvas, screen or printer alike.
#include <cstdint>

#include "foundation/Texte.h"
#include "platform/Canvas.h"

// The canvas writes with the font's face and style, unturned (a turned text
// sets its own escapement after), at a height already in device units.
inline void AffecterPoliceDroite(platform::TCanvas& c, const TPolice& police, int32_t hauteur)
{
    c.Font.Name = police.Nom;
    c.Font.Height = hauteur;
    c.Font.Style = police.Style;
    c.Font.Escapement = 0;
}
