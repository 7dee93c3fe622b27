#pragma once
// The footprint editor's preferences: one program-wide record read from the
// program's options file at start, changed through the options dialog and
// written back after it and at exit. Values read from the file are brought
// into the ranges the dialog allows, so a hand-edited file never hands a
// window a zero grid step or a zoom row outside its table.
#include <array>
#include <cstdint>
#include <string>

#include "editing/FichierOptions.h"
#include "editing/FichiersRecents.h"

using TSouris = TOptionSouris;

struct TDemare {
    uint8_t Zoom = 3;   // "zoomI"
    uint8_t Acro = 0;   // "accro"
    uint8_t Grille = 0; // "grille"
};

using TEdition = TOptionEdition;

struct TAGPerso {
    double Accro1 = 127;
    double Accro2 = 63.5;
    double Grille1 = 127;
    double Grille2 = 63.5;
};

struct TOption {
    // Background, outlines, pads, origin marks, pad numbers, grid.
    std::array<int32_t, 6> Couleur{0xC0C0C0, 0xFF00FF, 0xFF0000, 0x808000, 0x00FFFF, 0x808080};
    TListeRecents Liste;
    bool ConfirmerDelete = false;
    bool Hint = true;
    bool Regle = true;
    TSouris Souris;
    TDemare Demare;
    TEdition Edition;
    TAGPerso AGPerso;
    // Not in the file: the journal's text editor and the wait window's place.
    std::string Editeur = "xdg-open";
    int32_t Wait_left = 0;
    int32_t Wait_top = 0;
};

extern TOption Option;

// Colour indexes of Option.Couleur.
enum : int { coFond = 0, coContour = 1, coPastille = 2, coOrigine = 3, coNumero = 4, coGrille = 5 };

void RAZOptionPerso(TOption& R);
// Reads the record; without a file, resets it and writes the file at once.
void LireOptionPerso();
// Writes the record's keys; the file's other sections (the dialogs' stored
// values) are kept.
void EcrireOptionPerso();
// Every field into the dialog's ranges.
void BornerOption(TOption& R);
