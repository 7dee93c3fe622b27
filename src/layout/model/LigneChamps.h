#pragma once
// Writing the fields of the layout's record lines: each field followed by "·".
// The readers take fields back with the helpers of primitives/Champs.h.
#include <cstdint>
#include <string>

// Decimal value + "·".
std::string ChampI(int64_t v);
// The text made safe for a record line + "·".
std::string ChampT(const std::string& texte);

// Called in a catch block: raises the error being handled again, of the same
// class, its message prefixed by `lieu` (where the bad line stands).
[[noreturn]] void RelancerAvecLieu(const std::string& lieu);
