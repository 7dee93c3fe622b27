#pragma once
// What a Gerber generation is told to do: the Gerber keys of the layout
// program's options (section "Usinage"), which the editor's options record
// holds, and the choices of the RS274-D tab, which live only among the
// dialog's remembered control values.
#include <array>
#include <cstdint>
#include <string>

struct TOptionGerber {
    std::string vector;       // the stroke font file
    double g_largeur = 0.1;   // stroke width of the texts, mm
    uint8_t g_unite = 1;      // 1 millimetre, 0 inch
    // 1 fixed digits: gerbv and most board houses refuse decimal coordinates.
    uint8_t g_format = 1;
    int32_t g_formatD = 3;    // digits after the point
    int32_t g_formatG = 2;    // digits before the point
    // Files 1 to 6 by their key number (gX_Creer1 .. gX_Creer6).
    std::array<bool, 6> gX_Creer{true, true, true, true, true, true};
    // Placements on file 4: normale, cuivre, composant, mixte (gX_Im1 .. gX_Im4).
    std::array<bool, 4> gX_Im{true, true, true, true};
    bool gX_bordure = true;
    bool gX_sans_trou = true;
    bool gX_trou_inver = false;
    // Off: "0X0" as the macro's first parameters; "X0Y0" shifts every
    // parameter by one in the viewers that follow the format to the letter.
    bool gX_inclurex = false;
};

// The boxes of the RS274-D tab.
struct TChoixRS274D {
    // ".ge1" to ".ge4", then the aperture list ".app".
    std::array<bool, 5> Creer{true, true, true, true, true};
    bool Bordure = true;
    // Rounded-rectangle pads become: 0 ovals, 1 rectangles.
    int32_t ConversionArrondi = 0;
};

struct TParamGerber {
    TOptionGerber Option;
    TChoixRS274D D;
    int32_t largeur1 = 10; // the option "largeur1": the outline of drawing zones
    int32_t largeur2 = 50; // the option "largeur2": ten times the border width
};
