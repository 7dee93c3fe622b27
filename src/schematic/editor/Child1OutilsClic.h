#pragma once
// The press shared by the tools that draw from click to click (wires,
// buses, bus entries, drawings with or without text).
#include <cstdint>

#include "schematic/editor/Child1.h"

// The right button ends the drawing under way with fin(), or opens the
// action popup when none is; true for the left button alone, which goes on
// drawing. Other buttons and combinations do nothing.
template <typename Fin>
bool ClicOutilTraceSchema(TChild& w, uint8_t shift, Fin fin)
{
    if (shift == ssDroit) {
        if (w.Valide())
            fin();
        else
            w.AfficherMenuPopup();
        return false;
    }
    return shift == ssGauche;
}
