#pragma once
// A segment of the board outline.
#include "foundation/EcritureDocument.h"
#include <string>

#include "primitives/CustomA1A2.h"

class TBordure : public TCustomA1A2 {
public:
    TBordure() = default;
    TBordure(TPoint a1, TPoint a2) : TCustomA1A2(a1, a2) {}
    explicit TBordure(std::string_view Ligne);

    TBordure* Dupliquer() const override;
    void EcrireChamps(TEcritureDocument& e) const override;
};

// Appends to Liste the four borders of the rectangle of corners P1 and P2.
void CreerRectangleBordure(TPoint P1, TPoint P2, TListObjet& Liste);
