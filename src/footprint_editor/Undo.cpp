#include "footprint_editor/Undo.h"

TUndo::~TUndo()
{
    // The ring frees the objects of its valid records; a record emptied by an
    // undo or handed on by Assign holds nothing it owns.
}

void TUndo::Assign(const TUndo& source)
{
    LCo.Assign(source.LCo);
    LAr.Assign(source.LAr);
    LPa.Assign(source.LPa);
    LZo.Assign(source.LZo);
    Valide = source.Valide;
    Quoi = source.Quoi;
}

void TUndo::Retablir(TListObjet& contours, TListObjet& arcs, TListObjet& pastilles, TListObjet& zones) const
{
    contours.Ajouter(LCo);
    arcs.Ajouter(LAr);
    pastilles.Ajouter(LPa);
    zones.Ajouter(LZo);
}

void TUndo::ClearList()
{
    LCo.Clear();
    LAr.Clear();
    LPa.Clear();
    LZo.Clear();
}

void TUndo::Detruire()
{
    LCo.FreeObjetPointe();
    LAr.FreeObjetPointe();
    LPa.FreeObjetPointe();
    LZo.FreeObjetPointe();
}
