#pragma once
// The four corners of the body of a straight track, shared by the copper
// connectivity of the layout, the track drawing on screen and the printing.
#include <cstdint>
#include <optional>

#include "foundation/Types.h"

// The sides C1-C2 and C4-C3 run along the track. C1 and C4 lie at the first
// end (A1 of an oblique track, the smaller coordinate of a horizontal or
// vertical one), C2 and C3 at the other; C1 and C2 on one side of the axis, C4
// and C3 on the other.
struct TCoinsPiste {
    TPoint C1;
    TPoint C2;
    TPoint C3;
    TPoint C4;

    friend constexpr bool operator==(const TCoinsPiste&, const TCoinsPiste&) = default;
};

// The corners of a track of width Largeur from A1 to A2, half the width
// (Largeur div 2) off its axis on either side; nothing for a track of zero
// length. Raises EIntOverflow when a corner does not fit in 32 bits.
std::optional<TCoinsPiste> CalculerCoinPiste(TPoint A1, TPoint A2, int32_t Largeur);
