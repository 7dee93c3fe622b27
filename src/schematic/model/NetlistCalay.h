#pragma once
// The Calay netlist of a schematic (TSchema::CreerCallay) and the automatic
// numbering of its unnamed nets (TSchema::PlacerLabel), both in NetlistCalay.cpp.
#include <cstdint>

#include "foundation/Texte.h"
#include "schematic/model/AvecFolio.h"

// The options of the wire-numbering dialog.
struct TOptionNum {
    bool MilieuFil = false; // labels at the middle of wires instead of at their ends
    bool LabelN = true;     // names "N" + number, else the bare number
    bool FilH = true;       // with MilieuFil: label horizontal wires
    bool FilV = true;       // with MilieuFil: label vertical wires
    struct {
        bool Ignorer = false;  // skip wires of at most Longueur
        int32_t Longueur = 0;  // 1/100 mm
    } FilCourt;
    int32_t NbInitial = 1;
    TSetFolio SetFolio{0};
    TPolice Police;
};
