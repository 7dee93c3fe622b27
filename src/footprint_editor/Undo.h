#pragma once
// One record of a footprint window's deletion ring: the outline segments,
// arcs, pads and closed contours that one deletion (a single object or a
// whole block) took out of the footprint, until they are given back or the
// record falls off the ring.
#include "editing/FenetreAnnulation.h"
#include "foundation/u_objet.h"

class TUndo : public TUndoListes {
public:
    TListObjetV LCo; // outline segments
    TListObjetV LAr; // arcs
    TListObjetV LPa; // pads
    TListObjetV LZo; // closed contours

    // The ring frees the objects of its valid records; a record emptied by an
    // undo or handed on by Assign holds nothing it owns.
    TUndo() : TUndoListes({&LCo, &LAr, &LPa, &LZo}) {}

    // Each list takes the source's objects, shared; Valide copied.
    void Assign(const TUndo& source) { AssignListes(source); }
    // Appends the record's objects to the footprint's lists, in the record's order.
    void Retablir(TListObjet& contours, TListObjet& arcs, TListObjet& pastilles, TListObjet& zones) const
    {
        RetablirListes({&contours, &arcs, &pastilles, &zones});
    }
};
