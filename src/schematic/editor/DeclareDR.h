#pragma once
// Types of the schematic document window shared by its drawing routines and
// its tools.
#include <cstdint>

#include "foundation/Types.h"

// Drawing modes of every drawing routine of the window.
enum TModeDessin : uint8_t {
    mdFantome = 0, // inverting pen: drawn twice it disappears; texts not drawn
    mdEffacer = 1, // copy mode in the background colour
    mdNormal = 2,  // copy mode in the object's colours
    mdBrille = 4,  // copy mode in the highlight colour
    mdCadre = 5,   // erasing a frame drawn in mode 0
};

// What a window was created for.
enum TModeCreation : int {
    mcNouveau = 1,       // a new blank schematic
    mcDepuisModele = 2,  // a new schematic from a template
    mcOuvrir = 3,        // an existing schematic
    mcNouveauModele = 4, // a new blank template
    mcOuvrirModele = 5,  // an existing template or backup
};

enum TTypeDuFichier : uint8_t { tfSchema = 0, tfModele = 1 };

// The active sheet's page in drawing-area pixels (scroll already subtracted).
struct TPageEcran {
    TPoint A1, A2, Dim, MaHG, MaBD, CadreHG, CadreBD;
};
