/*
 * Turns the board outline from loose border segments into an ordered polygon and back, matching
 * segment ends by exact equality of their points.
 */
#include "layout/model/ListeBordure.h"

TBordure* TListBor::BordureAuPoint(TPoint P, const TBordure* Except) const
{
    for (int i = 0; i < Count(); ++i) {
        TBordure* b = Bordure(i);
        if (b && b != Except && (b->A1 == P || b->A2 == P)) return b;
    }
    return nullptr;
}

bool TListBor::GetContour(TListPoint& Points) const
{
    Points.FreeObjetPointe();
    if (Count() == 0) return false;
    const TBordure* b = Bordure(0);
    if (!b) return false;
    const TPoint depart = b->A1;
    Points.AddPoint(depart);
    TPoint courant = b->A2;
    // Each step takes the other border that touches courant and leaves by its far end. A square
    // gives its 4 corners, the start not repeated.
    for (int pas = 0; pas < Count(); ++pas) {
        const TBordure* r = BordureAuPoint(courant, b);
        if (!r) return false;
        Points.AddPoint(courant);
        courant = r->A1 == courant ? r->A2 : r->A1;
        if (courant == depart) return true;
        b = r;
    }
    return false;
}

void TListBor::SetContour(const TListPoint& Points, bool Fermer)
{
    if (Count() < 2) return;
    // Points is read after this, so it must not depend on the old borders.
    FreeObjetPointe();
    const int n = Points.Count();
    for (int i = 0; i + 1 < n; ++i) Add(new TBordure(Points.GetPoint(i), Points.GetPoint(i + 1)));
    if (Fermer && n > 0) Add(new TBordure(Points.GetPoint(n - 1), Points.GetPoint(0)));
}
