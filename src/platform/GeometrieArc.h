#pragma once
// The geometry of the toolkit's Arc, Pie and Chord: an ellipse inscribed in a
// bounding box, run counter-clockwise (as seen, Y downwards) from the ray through
// a first radial point to the ray through a second one. Back ends that have no
// such call of their own (metafile polygons, painters taking angles) use it.
#include <cstdint>
#include <vector>

#include "platform/Canvas.h"

namespace platform {

struct TArcEllipse {
    double Cx = 0, Cy = 0; // centre
    double Rx = 0, Ry = 0; // half-axes
    // Parametric angles in degrees, counter-clockwise as seen, 0 at 3 o'clock:
    // the arc runs from Debut through Debut + Etendue (0 < Etendue <= 360).
    double Debut = 0;
    double Etendue = 360;
};

// Right and bottom excluded: the ellipse passes through the centres of the
// outermost pixels, meeting the rectangle drawn with the same corners.
TArcEllipse CalculerArc(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// Points along the arc, both ends included; enough of them that no chord strays
// more than about a quarter of a unit from the curve.
std::vector<TPointCanvas> PointsArc(const TArcEllipse& a);

} // namespace platform
