#pragma once
// The outline stroke of footprints and symbols: a segment with a thickness,
// a dash kind and a colour.
#include "foundation/ReserveCellules.h"
#include "foundation/EcritureDocument.h"
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/Texte.h"
#include "primitives/CustomA1A2.h"

class TContour : public TCustomA1A2 {
public:
    RESERVE_CELLULES(TContour)

    TContour() = default;
    TContour(TPoint a1, TPoint a2) : TCustomA1A2(a1, a2) {}
    TContour(TPoint a1, TPoint a2, int32_t couleur) : TCustomA1A2(a1, a2), Color(couleur) {}
    // Reads x1·y1·x2·y2·Width·Style·Color· (later fields ignored); a missing
    // field raises the list index error, a malformed one EConvertError.
    explicit TContour(std::string_view ligne);

    int32_t Width = 20;       // 1/100 mm
    TStyloStyle Style = pSolid; // dash kind
    int32_t Color = 0xFF0000; // blue
    int32_t Gr = 0;           // written, never read back

    // Copies the ends, Width, Style and Color (not Gr).
    void Assign(const TAncetre& Source) override;
    TAncetre* Dupliquer() const override;
    std::string TexteInfo() const override;
    // x1·y1·x2·y2·Width·Style·Color·Gr·0·
    void EcrireChamps(TEcritureDocument& e) const override;

    // Both ends in the rectangle.
    bool ToutDansRectangle(TPoint P1, TPoint P2) const;
};
