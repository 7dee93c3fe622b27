#pragma once
// The base of every object placed by one point (pads, pins, logos, arcs, mini
// drawings). Assign and Dupliquer stay abstract.
#include "foundation/Types.h"
#include "foundation/u_objet.h"

class TAvecPosition : public TVisible {
public:
    TAvecPosition() = default;
    explicit TAvecPosition(TPoint pos) : Pos(pos) {}

    TPoint Pos;

    void Agrandir(bool doubler) override;
    // Pos in the rectangle.
    bool DansRectangle(TPoint P1, TPoint P2) const override;
    void Deplacer(TPoint Delta) override;
    void Miroir(TPoint Centre, bool surX) override;
    void Tourner(TPoint Centre, int32_t Angle) override;
};
