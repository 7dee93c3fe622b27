#pragma once
// Printing the pads of a footprint on the current printer: the copper shape of
// the face printed, the drill hole and the number, at the printer's scale.
#include <cstdint>

#include "layout/model/Faces.h"

class TPastille;

struct TParamImpPV {
    bool Lisser = false, Bordure = false, PMVide = false; // not used by pad printing
    // Face printed for a through pad whose two sides differ: fCu or fCo.
    TFace Face = fCu;
    TFace FaceCMS = fCu;
    struct {
        bool Trou = false;
        bool Num = false;
        int32_t ColorNo = 0; // through pads with one shape on both sides
        int32_t ColorCu = 0; // copper-side pads, and through pads whose sides differ
        int32_t ColorCo = 0; // component-side pads
        int32_t ColorNu = 0; // numbers
    } Pastille;
};

extern TParamImpPV ParamImpPV;

// The pad on the printer's canvas (LireImprimante and the shared print
// settings come first): shape, white hole (halved under an eccentric shape),
// number in bold "arial".
void ImprimerPastille(const TPastille& P);
