#pragma once
// A selection block of the footprint editor: the outline segments, pads, arcs
// and closed contours lying inside a rectangle, gathered to be copied, moved,
// turned, deleted or carried through the internal clipboard. The block draws
// nothing and holds no window state, so it runs without a display.
//
// After Creer the lists reference the footprint's own objects; after
// Dupliquer they hold copies the block owns until FreeObjetPointe; after
// Supprimer objects taken out of the footprint, owned by the undo record
// given or, without one, by the block.
#include <cstdint>

#include "foundation/Types.h"
#include "foundation/u_objet.h"
#include "layout/model/Pastille.h"
#include "primitives/CustomA1A2.h"

class TComposant;
class TUndo;

class TBlock {
public:
    TListCustomA1A2 LCo; // outline segments
    TListPas LPa;        // pads
    TListObjetV LAr;     // arcs
    TListObjetV LZo;     // closed contours
    // The handle: centre of the rectangle on the snap step; moves with the block.
    TPoint PMilieu{0, 0};
    TPoint Initial{0, 0};
    bool Valide = false;

    TBlock() = default;
    TBlock(const TBlock&) = delete;
    TBlock& operator=(const TBlock&) = delete;

    // Gathers the objects of the rectangle P1-P2 (either corner order): the
    // segments wholly inside, the pads, arcs and zones by their own test, in
    // the footprint's order. Returns Valide.
    bool Creer(const TComposant& composant, TPoint P1, TPoint P2, double pas);
    // Empties the lists without freeing.
    void Clear();
    // Frees every object of the lists and empties them.
    void FreeObjetPointe();
    // Every object replaced, in place, by a copy the block owns.
    void Dupliquer();
    // Appends a fresh copy of every object to the footprint; the block keeps its own.
    void Ajouter(TComposant& composant) const;
    // Takes the block's objects out of the footprint (by identity), each list
    // appended to the record's matching list when a record is given.
    void Supprimer(TComposant& composant, TUndo* undo);
    void Deplacer(TPoint delta);
    // A quarter turn, clockwise on screen, about the centre.
    void Tourner(TPoint centre);
    int32_t NombreObjets() const { return LCo.Count() + LPa.Count() + LAr.Count() + LZo.Count(); }
};
