#pragma once
// Writing the fields of the layout's record lines: each field followed by "·".
// The readers take fields back with the helpers of primitives/Champs.h.
#include <cstdint>
#include <string>

// RelancerAvecLieu, which the readers call on a bad line, comes with the
// section-text helpers.
#include "foundation/SectionTexte.h"

// Decimal value + "·".
std::string ChampI(int64_t v);
// The text made safe for a record line + "·".
std::string ChampT(const std::string& texte);
