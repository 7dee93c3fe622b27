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

#include "editing/BlocListes.h"
#include "layout/model/Pastille.h"
#include "primitives/CustomA1A2.h"

class TComposant;
class TUndo;

class TBlock : public TBlocListes {
public:
    TListCustomA1A2 LCo; // outline segments
    TListPas LPa;        // pads
    TListObjetV LAr;     // arcs
    TListObjetV LZo;     // closed contours

    TBlock() : TBlocListes({&LCo, &LPa, &LAr, &LZo}) {}
    ~TBlock() { Vider(); }

    // Gathers the objects of the rectangle P1-P2 (either corner order): the
    // segments wholly inside, the pads, arcs and zones by their own test, in
    // the footprint's order. Returns Valide.
    bool Creer(const TComposant& composant, TPoint P1, TPoint P2, double pas);
    // The block still points at objects of that footprint.
    bool ReferenceDocument(const TComposant& composant) const;
    // Appends a fresh copy of every object to the footprint; the block keeps its own.
    void Ajouter(TComposant& composant) const;
    // Takes the block's objects out of the footprint (by identity), each list
    // appended to the record's matching list when a record is given.
    void Supprimer(TComposant& composant, TUndo* undo);
};

// The program's two blocks: the working block of the block tools and the
// internal clipboard. The frame owns them and names them here; a program
// without a frame (tests) gets blocks of its own.
inline TBlock& BlockTravail() { return TBlocsProgramme<TBlock>::Travail(); }
inline TBlock& BlockPressePapier() { return TBlocsProgramme<TBlock>::PressePapier(); }
inline void DefinirBlocks(TBlock* travail, TBlock* pressePapier)
{
    TBlocsProgramme<TBlock>::Definir(travail, pressePapier);
}
