/*
 * Treats the five object lists of a deletion record as one unit: copied from another record,
 * appended to a symbol's lists, emptied or freed.
 */
#include "symbol_editor/Undo.h"

void TUndo::Assign(const TUndo& source)
{
    LCo.Assign(source.LCo);
    LAr.Assign(source.LAr);
    LZo.Assign(source.LZo);
    LBr.Assign(source.LBr);
    LMd.Assign(source.LMd);
    Valide = source.Valide;
    Quoi = source.Quoi;
}

// Const, so the record's own lists are not emptied by giving the objects back.
void TUndo::Retablir(TListObjet& contours, TListObjet& arcs, TListObjet& zones, TListObjet& broches,
                     TListObjet& miniDessins) const
{
    contours.Ajouter(LCo);
    arcs.Ajouter(LAr);
    zones.Ajouter(LZo);
    broches.Ajouter(LBr);
    miniDessins.Ajouter(LMd);
}

void TUndo::ClearList()
{
    LCo.Clear();
    LAr.Clear();
    LZo.Clear();
    LBr.Clear();
    LMd.Clear();
}

void TUndo::Detruire()
{
    LCo.FreeObjetPointe();
    LAr.FreeObjetPointe();
    LZo.FreeObjetPointe();
    LBr.FreeObjetPointe();
    LMd.FreeObjetPointe();
}
