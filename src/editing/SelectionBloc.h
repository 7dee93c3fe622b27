#pragma once
// The mouse side of a selection block, shared by the editors: the rubber
// rectangle drawn with the dotted inverting pen while the left button is held,
// then the carried block that follows the snapped mouse. The editor keeps its
// own block of objects and draws it (and the rectangle, as the ghost of its
// drawing buffer); this holds the phases and the points.
#include <cstdint>

#include "foundation/Types.h"

namespace platform {
class TCanvas;
}

class TSelectionBloc {
public:
    bool Operation = false; // an operation of a block mode is open
    bool PhaseRectangle = false;
    bool PhaseTransport = false;
    // A pasted block not yet brought under the mouse.
    bool CollerAPlacer = true;
    TPoint Coin1{0, 0}, Coin2{0, 0}; // screen corners of the rubber rectangle
    TPoint Courant{0, 0}, Precedent{0, 0}; // document points of the carried block

    // The first left press: both corners at the mouse, the operation open.
    void Commencer(int32_t x, int32_t y);
    // The held mouse moved: the second corner follows (rectangle phase only).
    void Etirer(int32_t x, int32_t y);
    // The rubber rectangle with the dotted inverting pen: drawn twice it goes.
    void Tracer(platform::TCanvas& c) const;
    // The rectangle phase ends and carrying starts at that snapped document point.
    void Porter(TPoint p);
    // The displacement from the previous point to p (the X part dropped with
    // Alt, the Y part with Ctrl when contraindre); p becomes the previous
    // point. {0, 0} when the point did not change.
    TPoint Suivre(TPoint p, uint8_t shift, bool contraindre);
    // All phases closed.
    void Fermer();
};
