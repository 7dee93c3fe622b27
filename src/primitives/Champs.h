#pragma once
// Reading the fields of a record line that SeparerData has just split into
// ListeData. A missing field raises the list index error, a malformed number
// EConvertError, a number out of its field's range ERangeError.
#include <cstdint>
#include <string>

#include "foundation/Texte.h"
#include "foundation/Types.h"

// Field i as a 32-bit integer.
int32_t ChampEntier(int i);
// Field i as a one-byte code (style kinds): 0 to 255.
uint8_t ChampOctet(int i);
// Field i as a flag: 0 is false, any other integer true.
bool ChampBooleen(int i);
// Field i as it stands (a copy: the next split reuses the fields' memory).
std::string ChampTexte(int i);
// The field count.
int NombreChamps();
// Field i of the split line as a point: fields i and i + 1.
TPoint ChampPoint(int i);
// Fields i to i + 4 as a font written by EcrirePolice.
TPolice ChampPolice(int i);
// Fields i to i + 5 as a line style written by EcrireTraitStyle.
TTraitStyle ChampTraitStyle(int i);
