#pragma once
// Names the layout and the schematic documents share. Both files store these
// as the same bytes, and a program that shows both kinds of document must see
// one declaration of each.
#include <cstdint>

// Page formats of a layout sheet and of a schematic sheet.
enum TDimFeuilleTipe : uint8_t { ftA4 = 0, ftA3 = 1, ftPerso = 2 };

// "No special role", the first value of both the layout's and the symbol's special-role bytes.
inline constexpr uint8_t sNone = 0;
