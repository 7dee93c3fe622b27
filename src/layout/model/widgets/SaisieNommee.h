#pragma once
// The layout dialogs' number entries made in one call.
#include <cstdint>
#include <string>

#include "primitives/widgets/SaisieNombre.h"

// A number entry named as the dialog control values store it and the tests
// find it: its mode, decimals, bounds (below zero only where min is), step,
// and the texts before and after it ("" leaves a text out).
TSaisieNombre* SaisieNommee(const char* nom, const std::string& texte, const std::string& unite, TModeSN mode,
                            double min, double max, double pas, uint8_t decimales = 2);
