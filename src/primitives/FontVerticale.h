#pragma once
// The turned font of vertical texts and of the vertical ruler: text written
// upwards (escapement and orientation 900), bold, italic, underline and
// strike-out from the style bits.
#include <cstdint>
#include <string>

#include "platform/Canvas.h"

class TFontVerticale : public platform::TFont {
public:
    TFontVerticale(const std::string& Nom, int32_t Couleur, int32_t Hauteur, uint8_t Style);
};
