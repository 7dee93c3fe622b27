#pragma once
// The symbol editor's preferences: one program-wide record read from the
// program's options file at start, changed through the options dialog and
// written back after it and at exit. The same file holds the bar layout and
// the dialogs' stored values, which the writer leaves alone. Values read from
// the file are brought into the ranges the dialog allows.
#include <array>
#include <cstdint>
#include <string>

#include "editing/FichierOptions.h"
#include "editing/FichiersRecents.h"

using TSouris = TOptionSouris;

struct TDemare {
    uint8_t Zoom = 4; // "zoomI": x 2
    uint8_t Acro = 2; // "accro": 1 mm
};

struct TEdition : TOptionEdition {
    bool Carre = true; // "edition3": pin squares on the clipboard
};

struct TOption {
    // Background, outline default, pins, pin numbers, pin names, small
    // drawings, grid, origin marks (the last not in the dialog).
    std::array<int32_t, 8> Couleur{12632256, 8388608, 255, 16776960, 0, 128, 8421504, 0};
    TListeRecents Liste;
    bool ConfirmerDelete = false;
    bool Hint = true;
    bool Regle = false;
    TDemare Demare;
    TSouris Souris;
    TEdition Edition;
};

extern TOption Option;
// The defaults, filled at start-up.
extern TOption OptionDefaut;

// Colour indexes of Option.Couleur.
enum : int {
    coFond = 0,
    coContour = 1,
    coBroche = 2,
    coNumBroche = 3,
    coNomBroche = 4,
    coMiniDessin = 5,
    coGrille = 6,
    coOrigine = 7
};

void RAZOptionPerso(TOption& R);
// Reads the record; without a file, resets it and writes the file at once.
void LireOptionPerso();
// Writes the record's keys; the file's other sections are kept.
void EcrireOptionPerso();
// Every field into the dialog's ranges.
void BornerOption(TOption& R);
// The schematic program stands beside this one: its symbol folders come first.
bool DravenelPresent();
