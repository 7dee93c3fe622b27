#pragma once
// Free functions on integer points and rectangles shared by every document
// object and editor. Documents are edited by repeated turns and mirrors, and
// hit-testing decides which end of an object the user grabbed, so the rounding
// rules below are part of the behaviour, not a detail.
//
// Coordinate arithmetic is overflow-checked (platform::EIntOverflow); a real
// result rounded back to a coordinate that does not fit in 32 bits raises
// platform::ERangeError.
#include <cstdint>

#include "foundation/Types.h"

// Where a point lies on an object; stored as one byte.
enum TPositionSD : uint8_t {
    pBoutQ = 0, // either end
    pBout1 = 1, // first end
    pBout2 = 2, // second end
    pEntre = 3, // between the ends
    pDZone = 4, // inside a zone
    cote1 = 5,  // sides of a rectangle
    cote2 = 6,
    cote3 = 7,
    cote4 = 8,
    angle1 = 9, // corners of a rectangle
    angle2 = 10,
    angle3 = 11,
    angle4 = 12,
    ptext = 13, // on a text
    pNul = 14,  // nothing
};

// Stands for an unreachable distance or an infinite slope.
inline constexpr double DistanceInfinie = 1.7e308;

// The fixed zoom steps of the views, in increasing order.
inline constexpr double ZoomPas[8] = {0.2, 0.5, 0.8, 1, 2, 4, 6, 8};

// Axis locks of a move: with X locked the move keeps its X, with Y locked its Y.
struct TVerrous {
    bool X = false;
    bool Y = false;
};

// ---- Points
bool MemePoint(TPoint a, TPoint b);
TPoint DeplacerPoint(TPoint& p, TPoint d);
void CalculerDep(TPoint a, TPoint b, TPoint& d);
void CalculerDep(TPoint a, TPoint b, TVerrous verrous, TPoint& d);
void LimiterDep(TPoint& p, TPoint q, TVerrous verrous);
// Each coordinate of the middle is truncated toward zero; it never overflows.
void MilieuDe2Point(TPoint a, TPoint b, TPoint& m);
void PermutterPoint(TPoint& a, TPoint& b);
void PermutterInteger(int32_t& a, int32_t& b);
// Doubles (overflow-checked) or halves toward zero (-5 gives -2).
void DivInteger(int32_t& v, bool doubler);
void DivPoint(TPoint& p, bool doubler);
// surX mirrors about the vertical line through the centre, else the horizontal one.
TPoint MiroirPoint(TPoint& p, TPoint centre, bool surX);
// Turns P about the centre; positive angles turn +X toward +Y. Multiples of 90
// degrees are exact; other angles are computed in reals and rounded (ties to even).
void TournerPoint(TPoint& p, TPoint centre, int32_t angle);

// Euclidean distance; never overflows.
double DistanceEntrePoint(TPoint a, TPoint b);
double DistanceEntrePointR(double x1, double y1, double x2, double y2);
// Direction of B seen from A in radians, -pi..pi; 0 when A = B.
double GetAlpha(TPoint a, TPoint b);
// Hit test of P against the segment AB. `best` holds on entry the largest
// distance that still counts and on return the distance of the hit; `code`
// tells which part was hit (an end keeps precedence over the body so that the
// editors can drag ends). A segment of zero length is never hit.
bool DistanceSegPoint(TPoint a, TPoint b, TPoint p, double& best, TPositionSD& code);
// Distance from P to the segment AB (to A when the segment has zero length).
double DistanceSegPointR(TPoint a, TPoint b, TPoint p);

// ---- Rectangles and segments
bool PointDansRectangleHV(TPoint p, TPoint c1, TPoint c2);
bool PointSurSegmentH(TPoint p, TPoint a, TPoint b);
bool PointSurSegmentV(TPoint p, TPoint a, TPoint b);
// C1 must be the corner with the smaller coordinates; code is left unchanged on false.
bool PointSurRectangle(TPoint p, TPoint c1, TPoint c2, TPositionSD& code);
void TailleMinMax(const TTaille& r1, const TTaille& r2, TTaille& r);
bool CoinDansTaille(const TTaille& r1, const TTaille& r2);
// Two rectangles that cross without either holding a corner of the other do not count.
bool TaillesSeCoupent(const TTaille& r1, const TTaille& r2);
void AgrandirTaille(TTaille& r, int32_t marge);

// ---- Grid and numbers
// Pulls each coordinate toward zero onto the grid: round(step * Int(v / step)).
// A step of zero (no grid) leaves the point where it is.
void ForcerPointAuPas(TPoint& p, double pas);
bool IntegerAuPas(int32_t v, double pas);
// A step of 63.5 (a fortieth of an inch) is never reached exactly by odd
// multiples in whole hundredths, so it accepts coordinates within 1 of the grid.
bool IntegerAuPasR(int32_t v, double pas);

int32_t Max(int32_t a, int32_t b);
int32_t Min(int32_t a, int32_t b);
double MaxR(double a, double b);
double MinR(double a, double b);
bool DansIntervalleI(int32_t v, int32_t lo, int32_t hi);
bool DansIntervalleR(double v, double lo, double hi);

// ---- Zoom steps
// The first step greater than `courant`; false (z unchanged) when there is none.
bool GetZoomSuivant(double& z, double courant);
// The greatest step smaller than `courant`; false (z unchanged) when there is none.
bool GetZoomPrecedent(double& z, double courant);
