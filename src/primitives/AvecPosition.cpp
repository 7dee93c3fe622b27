/*
 * Applies each geometric change to a copy of Pos through the shared point helpers and then stores
 * it back, so the object moves, scales, turns or mirrors by that single point.
 */
#include "primitives/AvecPosition.h"

#include "foundation/Geometrie.h"

void TAvecPosition::Agrandir(bool doubler)
{
    TPoint p = Pos;
    DivPoint(p, doubler);
    Pos = p;
}

bool TAvecPosition::DansRectangle(TPoint P1, TPoint P2) const
{
    return PointDansRectangleHV(Pos, P1, P2);
}

void TAvecPosition::Deplacer(TPoint Delta)
{
    TPoint p = Pos;
    DeplacerPoint(p, Delta);
    Pos = p;
}

void TAvecPosition::Miroir(TPoint Centre, bool surX)
{
    TPoint p = Pos;
    MiroirPoint(p, Centre, surX);
    Pos = p;
}

void TAvecPosition::Tourner(TPoint Centre, int32_t Angle)
{
    TPoint p = Pos;
    TournerPoint(p, Centre, Angle);
    Pos = p;
}
