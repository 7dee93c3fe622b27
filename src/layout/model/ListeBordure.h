#pragma once
// The board outline: its border segments and the polygon they close.
#include "foundation/Types.h"
#include "layout/model/Bordure.h"
#include "primitives/CustomA1A2.h"
#include "primitives/PointObjet.h"

class TListBor : public TListCustomA1A2 {
public:
    TBordure* Bordure(int i) const { return Objet<TBordure>(i); }
    // The first border other than Except with an end at P; nullptr when none.
    TBordure* BordureAuPoint(TPoint P, const TBordure* Except) const;
    // Frees the points of Points, then walks the borders from the first one
    // and gives their corners in walking order: true when the walk closes on
    // its start. A walk that branches or loops without coming back to the
    // start gives up after as many steps as there are borders (false).
    bool GetContour(TListPoint& Points) const;
    // With at least 2 borders: frees them and draws one border per pair of
    // consecutive points, plus one from the last to the first when Fermer.
    void SetContour(const TListPoint& Points, bool Fermer);
};
