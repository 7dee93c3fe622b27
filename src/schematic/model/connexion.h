#pragma once
// Connectivity queries of a schematic: the operations of the wire-and-bus list
// and of the bus-entry list are declared with those lists (FilBus.h) and
// defined in connexion.cpp; this header adds the one plain function.
#include <cstdint>

#include "schematic/model/FilBus.h"

// Labels of the list, on any sheet, bearing the label's text (case kept), the
// label itself included.
int32_t NombreLabelDeMemeNom(const TLabele& Label, const TListLab& Labels);
