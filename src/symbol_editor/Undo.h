#pragma once
// One record of a symbol window's deletion ring: the outline segments, arcs,
// closed contours, pins and mini drawings that one deletion (a single object
// or a whole block) took out of the symbol, until they are given back or the
// record falls off the ring.
#include <cstdint>

#include "foundation/u_objet.h"

class TUndo {
public:
    static constexpr uint8_t QuoiVide = 0;

    TListObjetV LCo; // outline segments
    TListObjetV LAr; // arcs
    TListObjetV LZo; // closed contours
    TListObjetV LBr; // pins
    TListObjetV LMd; // mini drawings
    bool Valide = false;
    // The ring's kind of deletion; the symbol records have one kind only.
    uint8_t Quoi = QuoiVide;

    TUndo() = default;
    TUndo(const TUndo&) = delete;
    TUndo& operator=(const TUndo&) = delete;

    // Each list takes the source's objects, shared; Valide copied.
    void Assign(const TUndo& source);
    // Appends the record's objects to the symbol's lists, in the record's order.
    void Retablir(TListObjet& contours, TListObjet& arcs, TListObjet& zones, TListObjet& broches,
                  TListObjet& miniDessins) const;
    // Empties the five lists without freeing.
    void ClearList();
    // Frees every object of the five lists and empties them.
    void Detruire();

    // The names TAnneauAnnulation calls.
    void Vider() { ClearList(); }
    void Liberer() { Detruire(); }
};
