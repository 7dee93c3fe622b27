/*
 * Finds the corners by shifting both ends of the axis sideways by half the width, with separate
 * cases for vertical, horizontal and oblique tracks. The first two sort the ends by coordinate, so
 * swapping A1 and A2 changes nothing there.
 */
#include "layout/model/CoinPiste.h"

#include <algorithm>
#include <cmath>

#include "platform/Conversions.h"

using platform::AjouterVerifie;
using platform::Round;
using platform::SoustraireVerifie;

namespace {

TPoint Decaler(TPoint p, int32_t dx, int32_t dy)
{
    return {AjouterVerifie(p.X, dx), AjouterVerifie(p.Y, dy)};
}

} // namespace

std::optional<TCoinsPiste> CalculerCoinPiste(TPoint A1, TPoint A2, int32_t Largeur)
{
    if (A1 == A2) return std::nullopt;
    // Integer division: a width of 25 gives 12 on either side.
    const int32_t a = Largeur / 2;
    TCoinsPiste c;
    if (A1.X == A2.X) {
        const int32_t x = A1.X;
        const int32_t ymin = std::min(A1.Y, A2.Y);
        const int32_t ymax = std::max(A1.Y, A2.Y);
        c.C1 = {SoustraireVerifie(x, a), ymin};
        c.C4 = {AjouterVerifie(x, a), ymin};
        c.C3 = {AjouterVerifie(x, a), ymax};
        c.C2 = {SoustraireVerifie(x, a), ymax};
        return c;
    }
    if (A1.Y == A2.Y) {
        const int32_t y = A1.Y;
        const int32_t xmin = std::min(A1.X, A2.X);
        const int32_t xmax = std::max(A1.X, A2.X);
        c.C1 = {xmin, AjouterVerifie(y, a)};
        c.C4 = {xmin, SoustraireVerifie(y, a)};
        c.C3 = {xmax, SoustraireVerifie(y, a)};
        c.C2 = {xmax, AjouterVerifie(y, a)};
        return c;
    }
    // Offset (t, -u) is perpendicular to the axis direction (cos, sin).
    const int64_t dx = int64_t(A2.X) - A1.X;
    // Computed in 64 bits, since the difference of two 32-bit coordinates may not fit in 32.
    const int64_t dy = int64_t(A2.Y) - A1.Y;
    int32_t t;
    int32_t u;
    if (dy == dx) {
        // Width 20 from (0,0) to (100,100): a is 10, t and u are 7, so C1 is (7,-7) and C3 is
        // (93,107).
        t = Round(a * 0.707);
        u = t;
    } else if (dy == -dx) {
        u = Round(a * 0.707);
        t = -u;
    } else {
        // dx cannot be zero here, as vertical tracks have already returned.
        const double theta = std::atan(double(dy) / double(dx));
        t = Round(a * std::sin(theta));
        u = Round(a * std::cos(theta));
    }
    c.C1 = Decaler(A1, t, platform::NegationVerifiee(u));
    c.C4 = Decaler(A1, platform::NegationVerifiee(t), u);
    c.C3 = Decaler(A2, platform::NegationVerifiee(t), u);
    c.C2 = Decaler(A2, t, platform::NegationVerifiee(u));
    return c;
}
