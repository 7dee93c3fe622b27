/*
 * Fills in the platform font's own fields, masking off style bits other than the four named.
 */
#include "primitives/FontVerticale.h"

TFontVerticale::TFontVerticale(const std::string& Nom, int32_t Couleur, int32_t Hauteur, uint8_t Style)
{
    Name = Nom;
    Color = Couleur;
    Height = Hauteur;
    this->Style = Style & (platform::fsBold | platform::fsItalic | platform::fsUnderline | platform::fsStrikeOut);
    Escapement = 900;
}
