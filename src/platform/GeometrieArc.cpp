#include "platform/GeometrieArc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

// Parametric angle (degrees, counter-clockwise as seen) of the point of the
// ellipse on the ray from the centre through (x, y).
double AngleRayon(const TArcEllipse& a, double x, double y)
{
    const double dx = x - a.Cx;
    const double dy = a.Cy - y; // Y grows downwards on the canvas
    if (dx == 0 && dy == 0)
        return 0;
    // The ray meets the ellipse at (Rx cos t, Ry sin t) when tan t = (Rx dy) / (Ry dx).
    const double rx = a.Rx > 0 ? a.Rx : 1, ry = a.Ry > 0 ? a.Ry : 1;
    double deg = std::atan2(dy * rx, dx * ry) * 180.0 / std::numbers::pi;
    if (deg < 0)
        deg += 360;
    return deg;
}

} // namespace

TArcEllipse CalculerArc(int32_t l, int32_t t, int32_t r, int32_t b, int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (r < l)
        std::swap(l, r);
    if (b < t)
        std::swap(t, b);
    TArcEllipse a;
    const double right = std::max<double>(l, r - 1.0), bottom = std::max<double>(t, b - 1.0);
    a.Cx = (l + right) / 2.0;
    a.Cy = (t + bottom) / 2.0;
    a.Rx = (right - l) / 2.0;
    a.Ry = (bottom - t) / 2.0;
    a.Debut = AngleRayon(a, x1, y1);
    const double fin = AngleRayon(a, x2, y2);
    double e = fin - a.Debut;
    while (e <= 1e-9)
        e += 360;
    a.Etendue = e;
    return a;
}

std::vector<TPointCanvas> PointsArc(const TArcEllipse& a)
{
    const double r = std::max({a.Rx, a.Ry, 1.0});
    // Chord error r (1 - cos(step / 2)) kept near a quarter unit.
    double pas = 2.0 * std::acos(std::max(0.0, 1.0 - 0.25 / r));
    if (!(pas > 0))
        pas = 0.5;
    const double etendue = a.Etendue * std::numbers::pi / 180.0;
    int n = static_cast<int>(std::ceil(etendue / pas));
    n = std::clamp(n, 4, 2000);
    std::vector<TPointCanvas> pts;
    pts.reserve(n + 1);
    const double debut = a.Debut * std::numbers::pi / 180.0;
    for (int i = 0; i <= n; ++i) {
        const double t = debut + etendue * i / n;
        TPointCanvas p{static_cast<int32_t>(std::lround(a.Cx + a.Rx * std::cos(t))),
                       static_cast<int32_t>(std::lround(a.Cy - a.Ry * std::sin(t)))};
        if (pts.empty() || !(pts.back() == p))
            pts.push_back(p);
    }
    return pts;
}

} // namespace platform
