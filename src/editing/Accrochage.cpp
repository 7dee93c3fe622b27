/*
 * Picks the snap or grid step for a list row and words a length in millimetres, centimetres or
 * pitches, the last through TextePas.
 */
#include "editing/Accrochage.h"

#include <cmath>

#include "foundation/Texte.h"
#include "platform/Conversions.h"

double PasAccroLigne(int index, double user1, double user2)
{
    if (index >= 0 && index < static_cast<int>(PasAccroPV.size()))
        return PasAccroPV[static_cast<size_t>(index)];
    return index == 14 ? user1 : user2;
}

double PasGrilleLigne(int index, double user1, double user2)
{
    if (index >= 0 && index < static_cast<int>(PasGrillePV.size()))
        return PasGrillePV[static_cast<size_t>(index)];
    return index == 13 ? user1 : user2;
}

std::string TextePas(int32_t v, double pasAccro)
{
    // Truncation splits whole pitches and fraction toward zero, so both carry the sign of v: with
    // the step 127, -381 gives -1 and n = -1, hence "-1-1/2 pas". Only a positive n needs its sign
    // added. pasAccro divides, so it must not be zero.
    const double q = v / 254.0;
    const double frac = q - std::trunc(q);
    const int32_t n = platform::Round(frac * 254 / pasAccro);
    const int32_t d = platform::Round(254 / pasAccro);
    std::string r = platform::IntToStr(v / 254);
    if (n != 0)
        r += (n > 0 ? "+" : "") + platform::IntToStr(n) + "/" + platform::IntToStr(d);
    return r + " pas";
}

std::string TexteCoordonnee(int32_t v, uint8_t unite, double pasAccro)
{
    switch (unite) {
    case uMm:
        return RealToStr(3, v / 100.0) + " mm";
    case uCm:
        return RealToStr(2, v / 1000.0) + " cm";
    case uPas:
        return TextePas(v, pasAccro);
    default:
        return {};
    }
}
