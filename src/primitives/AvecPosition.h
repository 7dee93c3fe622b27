#pragma once
// The base of every object placed by one point (pads, pins, logos, arcs, mini
// drawings). Assign and Dupliquer stay abstract.
#include "foundation/Geometrie.h"
#include "foundation/Types.h"
#include "foundation/u_objet.h"
#include "primitives/OperationsModele.h"

// The geometry of an object placed by its one point Pos, over whichever base
// the object's family needs (a plain visible object, a sheet-bound one ...).
template <class Base>
class TPlaceParPos : public Base {
public:
    using Base::Base;

    TPoint Pos;

    void Agrandir(bool doubler) override { AgrandirPoints(doubler, Pos); }
    // Pos in the rectangle.
    bool DansRectangle(TPoint P1, TPoint P2) const override { return PointDansRectangleHV(Pos, P1, P2); }
    void Deplacer(TPoint Delta) override { DeplacerPoints(Delta, Pos); }
    void Miroir(TPoint Centre, bool surX) override { MiroirPoints(Centre, surX, Pos); }
    void Tourner(TPoint Centre, int32_t Angle) override { TournerPoints(Centre, Angle, Pos); }
};

class TAvecPosition : public TPlaceParPos<TVisible> {
public:
    TAvecPosition() = default;
    explicit TAvecPosition(TPoint pos) { Pos = pos; }
};
