#pragma once
// Small enumerations shared by the schematic's objects, stored as bytes in the files.
#include <cstdint>
#include <string>

// Direction of a pin or a bus entry.
enum TSens : uint8_t { haut = 0, bas = 1, droite = 2, gauche = 3 };

// Orientation of a wire or of a ruler's marks.
enum TOrientationHV : uint8_t { Hori = 0, Verti = 1, niHniV = 2 };

// "haut", "bas", "droite", "gauche"; the empty text for another value.
std::string TexteSens(uint8_t s);
// The direction a quarter turn clockwise on screen: haut -> droite -> bas -> gauche -> haut.
uint8_t SensTourne(uint8_t s);
