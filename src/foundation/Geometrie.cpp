/*
 * Integer geometry for points, segments, rectangles, the grid and the zoom steps. The functions
 * keep no state: results come back by value or through reference parameters. Moves, mirrors and
 * quarter turns stay in checked integer arithmetic, while other turns and grid snapping go through
 * doubles and return by ArrondirCoordonnee. Distances and angles start from Ecart, which widens to
 * 64 bits before subtracting, so distant points cannot overflow.
 */
#include "foundation/Geometrie.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/Conversions.h"
#include "platform/Erreurs.h"

using platform::AjouterVerifie;
using platform::MultiplierVerifie;
using platform::SoustraireVerifie;

namespace {

// A real coordinate rounded to the nearest integer, ties to even; one that does
// not fit in 32 bits is a range error rather than a silently wrapped point.
int32_t ArrondirCoordonnee(double v)
{
    const double r = std::nearbyint(v);
    // The range is tested after rounding: 2147483647.4 is accepted, but 2147483647.5 rounds to
    // 2147483648 and is refused. NaN and infinities are caught first.
    if (!std::isfinite(r) || r < -2147483648.0 || r > 2147483647.0)
        throw platform::ERangeError("Coordonnée hors limites: " + platform::FloatToStr(v));
    return platform::Round(v);
}

// Differences of two int32 always fit in 64 bits; distances are measured there.
double Ecart(int32_t a, int32_t b)
{
    return static_cast<double>(static_cast<int64_t>(a) - static_cast<int64_t>(b));
}

} // namespace

// ---- Points

bool MemePoint(TPoint a, TPoint b)
{
    return a.X == b.X && a.Y == b.Y;
}

TPoint DeplacerPoint(TPoint& p, TPoint d)
{
    // Both sums are made before p is assigned, so an overflow on either axis leaves the point
    // whole.
    p = TPoint(AjouterVerifie(p.X, d.X), AjouterVerifie(p.Y, d.Y));
    return p;
}

void CalculerDep(TPoint a, TPoint b, TPoint& d)
{
    d = TPoint(SoustraireVerifie(b.X, a.X), SoustraireVerifie(b.Y, a.Y));
}

void CalculerDep(TPoint a, TPoint b, TVerrous verrous, TPoint& d)
{
    // A locked axis is not subtracted at all, so it cannot raise an overflow.
    d = TPoint(verrous.X ? 0 : SoustraireVerifie(b.X, a.X),
               verrous.Y ? 0 : SoustraireVerifie(b.Y, a.Y));
}

void LimiterDep(TPoint& p, TPoint q, TVerrous verrous)
{
    if (verrous.X) p.X = q.X;
    if (verrous.Y) p.Y = q.Y;
}

void MilieuDe2Point(TPoint a, TPoint b, TPoint& m)
{
    // The sum is taken in 64 bits: the middle of two valid points always fits,
    // even when their sum would not.
    m = TPoint(static_cast<int32_t>((static_cast<int64_t>(a.X) + b.X) / 2),
               static_cast<int32_t>((static_cast<int64_t>(a.Y) + b.Y) / 2));
}

void PermutterPoint(TPoint& a, TPoint& b)
{
    const TPoint t = a;
    a = b;
    b = t;
}

void PermutterInteger(int32_t& a, int32_t& b)
{
    const int32_t t = a;
    a = b;
    b = t;
}

void DivInteger(int32_t& v, bool doubler)
{
    v = doubler ? MultiplierVerifie(v, 2) : v / 2;
}

void DivPoint(TPoint& p, bool doubler)
{
    DivInteger(p.X, doubler);
    DivInteger(p.Y, doubler);
}

TPoint MiroirPoint(TPoint& p, TPoint centre, bool surX)
{
    // The offset from the centre is subtracted from the centre: with centre 10, 13 becomes 10 - 3
    // = 7. The offset itself must fit in 32 bits, even if the final result would.
    if (surX)
        p.X = SoustraireVerifie(centre.X, SoustraireVerifie(p.X, centre.X));
    else
        p.Y = SoustraireVerifie(centre.Y, SoustraireVerifie(p.Y, centre.Y));
    return p;
}

void TournerPoint(TPoint& p, TPoint c, int32_t angle)
{
    // Brings any angle into 0..359. The remainder of a negative number is negative in C++, hence
    // the added turn: -90 gives -90, then 270.
    const int32_t a = ((angle % 360) + 360) % 360;
    if (a % 90 == 0) {
        // Quarter turns stay in integers so that turning an object four times
        // brings it back exactly where it was.
        const int32_t dx = SoustraireVerifie(p.X, c.X);
        const int32_t dy = SoustraireVerifie(p.Y, c.Y);
        // With dx = 10 and dy = 0, a turn of 90 gives (c.X, c.Y + 10), which is +X going toward
        // +Y.
        switch (a) {
        case 0: break;
        case 90: p = TPoint(SoustraireVerifie(c.X, dy), AjouterVerifie(c.Y, dx)); break;
        case 180: p = TPoint(SoustraireVerifie(c.X, dx), SoustraireVerifie(c.Y, dy)); break;
        default: p = TPoint(AjouterVerifie(c.X, dy), SoustraireVerifie(c.Y, dx)); break;
        }
        return;
    }
    // Each turn by another angle rounds its result, so a series of them can drift, unlike quarter
    // turns.
    const double dx = Ecart(p.X, c.X);
    const double dy = Ecart(p.Y, c.Y);
    if (dx == 0 && dy == 0) return;
    const double phi = a * std::numbers::pi / 180.0;
    const double co = std::cos(phi), si = std::sin(phi);
    p = TPoint(ArrondirCoordonnee(c.X + dx * co - dy * si),
               ArrondirCoordonnee(c.Y + dx * si + dy * co));
}

double DistanceEntrePoint(TPoint a, TPoint b)
{
    return std::hypot(Ecart(a.X, b.X), Ecart(a.Y, b.Y));
}

double DistanceEntrePointR(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

double GetAlpha(TPoint a, TPoint b)
{
    if (MemePoint(a, b)) return 0;
    const double dx = Ecart(b.X, a.X);
    const double dy = Ecart(b.Y, a.Y);
    // acos covers only 0..pi, so the sign of dy picks the half plane: B straight along -Y gives
    // -pi/2. The clamp stops a rounding error just past 1 from producing NaN.
    const double alpha = std::acos(std::clamp(dx / std::hypot(dx, dy), -1.0, 1.0));
    return dy < 0 ? -alpha : alpha;
}

bool DistanceSegPoint(TPoint a, TPoint b, TPoint p, double& best, TPositionSD& code)
{
    // best shrinks as closer parts are found. With A (0,0), B (100,0), P (3,4) and best 10, the
    // first end hits at 5; the body then lowers best to 4, but code stays pBout1. With P (50,4)
    // neither end is within 10, so code becomes pEntre.
    code = pNul;
    if (MemePoint(a, b)) return false;
    bool touche = false;
    const double d1 = DistanceEntrePoint(p, a);
    if (d1 <= best) {
        best = d1;
        code = pBout1;
        touche = true;
    }
    const double d2 = DistanceEntrePoint(p, b);
    // Compared with best as already lowered by the first end: the second end wins only if it is at
    // least as near, and takes a tie.
    if (d2 <= best) {
        best = d2;
        code = pBout2;
        touche = true;
    }
    const double abx = Ecart(b.X, a.X), aby = Ecart(b.Y, a.Y);
    const double apx = Ecart(p.X, a.X), apy = Ecart(p.Y, a.Y);
    const double l2 = abx * abx + aby * aby;
    // Position of P's projection along AB, 0 at A and 1 at B. l2 cannot be zero since equal ends
    // have already returned.
    const double t = (abx * apx + aby * apy) / l2;
    if (t <= 0 || t >= 1) return touche;
    // The cross product is the area of the parallelogram on AB and AP; divided by the length of AB
    // it gives the height of P above the line.
    const double h = std::fabs(abx * apy - aby * apx) / std::sqrt(l2);
    if (h > best) return touche;
    best = h;
    if (code == pNul) code = pEntre;
    return true;
}

double DistanceSegPointR(TPoint a, TPoint b, TPoint p)
{
    // Vertical and horizontal segments facing P are answered directly, without computing a
    // projection.
    if (a.X == b.X && p.Y >= std::min(a.Y, b.Y) && p.Y <= std::max(a.Y, b.Y))
        return std::fabs(Ecart(p.X, a.X));
    if (a.Y == b.Y && p.X >= std::min(a.X, b.X) && p.X <= std::max(a.X, b.X))
        return std::fabs(Ecart(p.Y, a.Y));
    if (MemePoint(a, b)) return DistanceEntrePoint(p, a);
    const double abx = Ecart(b.X, a.X), aby = Ecart(b.Y, a.Y);
    const double t = (abx * Ecart(p.X, a.X) + aby * Ecart(p.Y, a.Y)) / (abx * abx + aby * aby);
    const double fx = a.X + t * abx, fy = a.Y + t * aby;
    const double ab = std::hypot(abx, aby);
    const double af = DistanceEntrePointR(a.X, a.Y, fx, fy);
    const double fb = DistanceEntrePointR(fx, fy, b.X, b.Y);
    // The projection lies on the segment when its distances to both ends add up to the length,
    // within 0.005 for rounding. For A (0,0), B (30,40), P (40,30), it is (28.8, 38.4): 48 + 2 =
    // 50, and the distance is 14. Otherwise the nearer end counts.
    if (std::fabs(ab - (af + fb)) < 0.005) return DistanceEntrePointR(p.X, p.Y, fx, fy);
    return std::min(DistanceEntrePoint(p, a), DistanceEntrePoint(p, b));
}

// ---- Rectangles and segments

bool PointDansRectangleHV(TPoint p, TPoint c1, TPoint c2)
{
    return p.X >= std::min(c1.X, c2.X) && p.X <= std::max(c1.X, c2.X) &&
           p.Y >= std::min(c1.Y, c2.Y) && p.Y <= std::max(c1.Y, c2.Y);
}

bool PointSurSegmentH(TPoint p, TPoint a, TPoint b)
{
    return p.Y == a.Y && p.X >= std::min(a.X, b.X) && p.X <= std::max(a.X, b.X);
}

bool PointSurSegmentV(TPoint p, TPoint a, TPoint b)
{
    return p.X == a.X && p.Y >= std::min(a.Y, b.Y) && p.Y <= std::max(a.Y, b.Y);
}

bool PointSurRectangle(TPoint p, TPoint c1, TPoint c2, TPositionSD& code)
{
    // Corners come before sides, whose tests are strict and exclude them. Numbering goes round
    // from c1 by (c1.X, c2.Y), c2 and (c2.X, c1.Y); cote1 joins angle1 to angle2, and so on round
    // to cote4. A point inside the rectangle gives false.
    if (MemePoint(p, c1)) { code = angle1; return true; }
    if (MemePoint(p, TPoint(c1.X, c2.Y))) { code = angle2; return true; }
    if (MemePoint(p, c2)) { code = angle3; return true; }
    if (MemePoint(p, TPoint(c2.X, c1.Y))) { code = angle4; return true; }
    const bool entreY = c1.Y < p.Y && p.Y < c2.Y;
    const bool entreX = c1.X < p.X && p.X < c2.X;
    if (p.X == c1.X && entreY) { code = cote1; return true; }
    if (p.Y == c2.Y && entreX) { code = cote2; return true; }
    if (p.X == c2.X && entreY) { code = cote3; return true; }
    if (p.Y == c1.Y && entreX) { code = cote4; return true; }
    return false;
}

void TailleMinMax(const TTaille& r1, const TTaille& r2, TTaille& r)
{
    // Built apart so that r may be the same object as r1 or r2.
    TTaille u;
    u.Xmin = std::min(r1.Xmin, r2.Xmin);
    u.Ymin = std::min(r1.Ymin, r2.Ymin);
    u.Xmax = std::max(r1.Xmax, r2.Xmax);
    u.Ymax = std::max(r1.Ymax, r2.Ymax);
    r = u;
}

bool CoinDansTaille(const TTaille& r1, const TTaille& r2)
{
    // Only the corners of r1 are tested, borders included. When r1 encloses r2 the answer is
    // false, which is why TaillesSeCoupent asks both ways.
    const TPoint coins[4] = {{r1.Xmin, r1.Ymin}, {r1.Xmin, r1.Ymax}, {r1.Xmax, r1.Ymax}, {r1.Xmax, r1.Ymin}};
    for (const TPoint& c : coins)
        if (PointDansRectangleHV(c, r2.Min(), r2.Max())) return true;
    return false;
}

bool TaillesSeCoupent(const TTaille& r1, const TTaille& r2)
{
    return CoinDansTaille(r1, r2) || CoinDansTaille(r2, r1);
}

void AgrandirTaille(TTaille& r, int32_t marge)
{
    // r is replaced only once all four bounds have passed their overflow checks. A negative margin
    // shrinks the rectangle.
    TTaille g;
    g.Xmin = SoustraireVerifie(r.Xmin, marge);
    g.Ymin = SoustraireVerifie(r.Ymin, marge);
    g.Xmax = AjouterVerifie(r.Xmax, marge);
    g.Ymax = AjouterVerifie(r.Ymax, marge);
    r = g;
}

// ---- Grid and numbers

void ForcerPointAuPas(TPoint& p, double pas)
{
    if (pas == 0 || !std::isfinite(pas)) return;
    // With a step of 25, 60 goes to 50 and -60 to -50. With 63.5, 100 goes to 63.5, then rounds to
    // 64.
    const int32_t x = ArrondirCoordonnee(pas * std::trunc(p.X / pas));
    const int32_t y = ArrondirCoordonnee(pas * std::trunc(p.Y / pas));
    p = TPoint(x, y);
}

bool IntegerAuPas(int32_t v, double pas)
{
    const double q = v / pas;
    // A zero step makes the quotient infinite or NaN, so no value is on such a grid.
    return std::isfinite(q) && q - std::trunc(q) == 0;
}

bool IntegerAuPasR(int32_t v, double pas)
{
    // 64 is accepted, being 0.5 from 63.5; 65 is 1.5 away and is refused.
    if (pas == 63.5) return std::fabs(platform::Round(v / 63.5) * 63.5 - v) <= 1;
    return IntegerAuPas(v, pas);
}

int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
double MaxR(double a, double b) { return b > a ? b : a; }
double MinR(double a, double b) { return b >= a ? a : b; }
bool DansIntervalleI(int32_t v, int32_t lo, int32_t hi) { return lo <= v && v <= hi; }
bool DansIntervalleR(double v, double lo, double hi) { return lo <= v && v <= hi; }

// ---- Zoom steps

bool GetZoomSuivant(double& z, double courant)
{
    // The first match is the nearest step only because ZoomPas is increasing: from 3 it gives 4,
    // from 8 nothing.
    for (double pas : ZoomPas)
        if (pas > courant) {
            z = pas;
            return true;
        }
    return false;
}

bool GetZoomPrecedent(double& z, double courant)
{
    // Starts at the last of the eight steps, so the bound must follow the size of ZoomPas. From 3
    // it gives 2.
    for (int i = 7; i >= 0; --i)
        if (ZoomPas[i] < courant) {
            z = ZoomPas[i];
            return true;
        }
    return false;
}
