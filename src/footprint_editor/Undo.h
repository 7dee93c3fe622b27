#pragma once
// One record of a footprint window's deletion ring: the outline segments,
// arcs, pads and closed contours that one deletion (a single object or a
// whole block) took out of the footprint, until they are given back or the
// record falls off the ring.
#include <cstdint>

#include "foundation/u_objet.h"

class TUndo {
public:
    static constexpr uint8_t QuoiVide = 0;

    TListObjetV LCo; // outline segments
    TListObjetV LAr; // arcs
    TListObjetV LPa; // pads
    TListObjetV LZo; // closed contours
    bool Valide = false;
    // The ring's kind of deletion; the footprint records have one kind only.
    uint8_t Quoi = QuoiVide;

    TUndo() = default;
    TUndo(const TUndo&) = delete;
    TUndo& operator=(const TUndo&) = delete;
    ~TUndo();

    // Each list takes the source's objects, shared; Valide copied.
    void Assign(const TUndo& source);
    // Appends the record's objects to the footprint's lists, in the record's order.
    void Retablir(TListObjet& contours, TListObjet& arcs, TListObjet& pastilles, TListObjet& zones) const;
    // Empties the four lists without freeing.
    void ClearList();
    // Frees every object of the four lists and empties them.
    void Detruire();

    // The names TAnneauAnnulation calls.
    void Vider() { ClearList(); }
    void Liberer() { Detruire(); }
};
