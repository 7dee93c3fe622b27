#pragma once
// The simulation netlist (".cir") of a schematic, for the Hestrun simulator
// or any SPICE-compatible one (TSchema::CreerCIR, NetlistCIR.cpp).

// The options of the schematic program that the netlist reads; the program
// keeps them with its other options and hands them over.
struct TOptionCIR {
    bool CIR_ForHestrun = true; // the netlist is for Hestrun
    bool CIR_notN = false;      // node numbers without the "N" prefix
    bool CIR_UseValeur = false; // for another simulator: the value field instead of the model text
};
