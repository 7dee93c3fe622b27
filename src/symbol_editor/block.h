#pragma once
// A selection block of the symbol editor: the outline segments, arcs, closed
// contours, pins and mini drawings lying inside a rectangle, gathered to be
// copied, moved, turned, deleted, carried through the internal clipboard or
// drawn onto the system clipboard. The block draws nothing and holds no
// window state, so it runs without a display.
//
// After Creer the lists reference the symbol's own objects; after Dupliquer
// they hold copies the block owns until FreeObjetPointe; after Supprimer
// objects taken out of the symbol, owned by the undo record given or,
// without one, by the block.
#include "editing/BlocListes.h"
#include "primitives/CustomA1A2.h"

class TSymbole;
class TUndo;

class TBlock : public TBlocListes {
public:
    TListCustomA1A2 LCo; // outline segments
    TListObjetV LAr;     // arcs
    TListObjetV LZo;     // closed contours
    TListObjetV LBr;     // pins
    TListObjetV LMd;     // mini drawings

    TBlock() : TBlocListes({&LCo, &LAr, &LZo, &LBr, &LMd}) {}
    ~TBlock() { Vider(); }

    // Gathers the objects of the rectangle P1-P2 (either corner order): the
    // segments wholly inside, the arcs, zones, pins and mini drawings by their
    // own test, in the symbol's order. Returns Valide.
    bool Creer(const TSymbole& symbole, TPoint P1, TPoint P2, double pas);
    // Appends a fresh copy of every object to the symbol; the block keeps its own.
    void Ajouter(TSymbole& symbole) const;
    // The block still points at objects of that symbol.
    bool ReferenceDocument(const TSymbole& symbole) const;
    // Takes the block's objects out of the symbol (by identity), each list
    // appended to the record's matching list when a record is given.
    void Supprimer(TSymbole& symbole, TUndo* undo);
};

// The program's two blocks, owned by the frame (TBlocsProgramme).
inline TBlock& BlockTravail() { return TBlocsProgramme<TBlock>::Travail(); }
inline TBlock& BlockPressePapier() { return TBlocsProgramme<TBlock>::PressePapier(); }
inline void DefinirBlocks(TBlock* travail, TBlock* pressePapier)
{
    TBlocsProgramme<TBlock>::Definir(travail, pressePapier);
}
