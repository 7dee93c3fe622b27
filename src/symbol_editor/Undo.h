#pragma once
// One record of a symbol window's deletion ring: the outline segments, arcs,
// closed contours, pins and mini drawings that one deletion (a single object
// or a whole block) took out of the symbol, until they are given back or the
// record falls off the ring.
#include "editing/FenetreAnnulation.h"
#include "foundation/u_objet.h"

class TUndo : public TUndoListes {
public:
    TListObjetV LCo; // outline segments
    TListObjetV LAr; // arcs
    TListObjetV LZo; // closed contours
    TListObjetV LBr; // pins
    TListObjetV LMd; // mini drawings

    TUndo() : TUndoListes({&LCo, &LAr, &LZo, &LBr, &LMd}) {}

    // Each list takes the source's objects, shared; Valide copied.
    void Assign(const TUndo& source) { AssignListes(source); }
    // Appends the record's objects to the symbol's lists, in the record's order.
    void Retablir(TListObjet& contours, TListObjet& arcs, TListObjet& zones, TListObjet& broches,
                  TListObjet& miniDessins) const
    {
        RetablirListes({&contours, &arcs, &zones, &broches, &miniDessins});
    }
};
