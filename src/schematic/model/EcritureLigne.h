#pragma once
// Writing the fields of the schematic's record lines (each field followed by
// "·") and naming the line a read error came from. The readers take fields back
// with the helpers of primitives/Champs.h.
#include <cstdint>
#include <string>

#include "foundation/SectionTexte.h"
#include "foundation/Texte.h"
#include "foundation/Types.h"
#include "primitives/Champs.h"

// Decimal value + "·".
std::string EcrireEntier(int64_t v);
// 0 or 1 + "·".
std::string EcrireBooleen(bool b);
// The text made safe for a record line (NettoyerChamp) + "·".
std::string EcrireTexte(const std::string& texte);


// Called in a catch block: raises the error being handled again, of the same
// class, its message prefixed by `lieu` ("Fichier X, ligne N : "); the shared
// RelancerAvecLieu under the name this model's readers use.
[[noreturn]] inline void RelancerEnLigne(const std::string& lieu) { RelancerAvecLieu(lieu); }
