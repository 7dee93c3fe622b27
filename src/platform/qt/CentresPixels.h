#pragma once
// Which pixels the canvas's own scan converter (a document drawn in number,
// see TCanvasQt::DessinEnNombre) takes for a shape: those whose centre lies
// within it. Whoever needs the very pixels a shape filled that way writes
// (what later shapes surely paint over) reads them from here.
#include <cmath>

namespace platform::centres {

// The painter's aliased fill takes a pixel when its centre is inside, the
// centre taken a hair up and left of the middle by its fixed point: an edge
// through the middles of a row or a column falls where it puts it.
constexpr double Decalage = 1.0 / 50000;
inline double CentreLigne(int y) { return y + 0.5 - Decalage; }
// The pixels of a row whose centres lie in [g, d).
inline void PixelsDe(double g, double d, int& x0, int& x1)
{
    x0 = static_cast<int>(std::ceil(g - 0.5 + Decalage));
    x1 = static_cast<int>(std::ceil(d - 0.5 + Decalage));
}

} // namespace platform::centres
