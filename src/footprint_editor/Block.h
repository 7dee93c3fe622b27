#pragma once
// A selection block of the footprint editor: the outline segments, pads, arcs
// and closed contours lying inside a rectangle, gathered to be copied, moved,
// turned, deleted or carried through the internal clipboard. The block draws
// nothing and holds no window state, so it runs without a display.
//
// After Creer the lists reference the footprint's own objects; after
// Dupliquer they hold copies the block owns until FreeObjetPointe; after
// Supprimer objects taken out of the footprint, owned by the undo record
// given or, without one, by the block. A block that owns its objects
// (Proprietaire) frees them when it is destroyed.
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
    // The objects are the block's own (copies, or objects cut out of a footprint).
    bool Proprietaire = false;

    TBlock() = default;
    ~TBlock();
    TBlock(const TBlock&) = delete;
    TBlock& operator=(const TBlock&) = delete;

    // Gathers the objects of the rectangle P1-P2 (either corner order): the
    // segments wholly inside, the pads, arcs and zones by their own test, in
    // the footprint's order. Returns Valide.
    bool Creer(const TComposant& composant, TPoint P1, TPoint P2, double pas);
    // Empties the lists without freeing; the block is no longer valid.
    void Clear();
    // Frees every object of the lists and empties them.
    void FreeObjetPointe();
    // Frees the objects when they are the block's own, else only forgets them.
    void Vider();
    // The block still points at objects of that footprint.
    bool ReferenceComposant(const TComposant& composant) const;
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

// The program's two blocks: the working block of the block tools and the
// internal clipboard. The frame owns them and names them here; a program
// without a frame (tests) gets blocks of its own.
TBlock& BlockTravail();
TBlock& BlockPressePapier();
void DefinirBlocks(TBlock* travail, TBlock* pressePapier);
