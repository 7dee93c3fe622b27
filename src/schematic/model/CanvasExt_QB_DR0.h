#pragma once
// Drawing one symbol on a canvas other than the schematic window's screen: a
// printer page, the clipboard, a dialog's preview. The caller fills
// ParamExtCAO (scale, offset, colour policy) and ParamExtQBDR just before
// drawing; the routines read them and keep no state.
#include <cstdint>

#include "platform/Canvas.h"
#include "schematic/model/Symbole.h"

struct TParamExtQBDR {
    int32_t Mini_Color = 0; // pen of the small drawings
    struct {
        int32_t Color = 0;  // pen of the pin strokes and marks
        bool Carre = false; // a filled square on each pin tip
    } Broche;
    // Strokes only: no pin names or numbers and no text drawings (a ghost,
    // whose inverted texts would not come off cleanly).
    bool SansTextes = false;
};

extern TParamExtQBDR ParamExtQBDR;

// Zones, outline, arcs, small drawings and pins, then the visible fields
// (avecChamps) and the cross-reference table of a master (avecTableau).
void DessinerSymboleExt(platform::TCanvas& Canvas, const TSymbole& S, bool avecChamps, bool avecTableau);
void DessinerBrocheExt(platform::TCanvas& Canvas, const TBroche& B, const TSymbole& S);
void DessinerNomBrocheExt(platform::TCanvas& Canvas, const TBroche& B);
void DessinerNumBrocheExt(platform::TCanvas& Canvas, const TBroche& B);
void DessinerChampExt(platform::TCanvas& Canvas, const TSymbole& S, int i);
void DessinerMiniDessinExt(platform::TCanvas& Canvas, const TMiniDessin& M);
// The table of a master: its placed entries, or every entry with its contacts'
// terminals when it has none placed and asks to show them; then its lines.
void DessinerTabRefCroise(platform::TCanvas& Canvas, const TSymbole& S);
void DessinerTabRefCroise1(platform::TCanvas& Canvas, const TSymbole& S);
void DessinerTabRefCroise2(platform::TCanvas& Canvas, const TSymbole& S);
void DessinerTabRefCroise3(platform::TCanvas& Canvas, const TSymbole& S);
