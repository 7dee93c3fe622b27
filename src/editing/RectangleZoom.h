#pragma once
// The zoom window's rubber band in the library editors: drawn from the press,
// dotted and inverting, its height following its width in the proportions of
// the drawing area, so that the framed part fills the area once zoomed.
#include <cstdint>

#include "foundation/Types.h"

class TTamponDessin;
namespace platform {
class TCanvas;
}

class TRectangleZoom {
public:
    // Starts the band at the press point (area coordinates) and shows it.
    void Commencer(TTamponDessin& zone, int32_t x, int32_t y);
    // Takes the band's corner to the mouse (its height from its width).
    void Etendre(TTamponDessin& zone, int32_t x, int32_t y);

    TPoint P1, P2;

private:
    void Tracer(platform::TCanvas& c) const;
    double m_rapport = 1;
};
