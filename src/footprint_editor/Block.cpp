/*
 * Names the footprint's four lists, and the undo record's when there is one, for the generic block
 * code in TBlocListes. The order LCo, LPa, LAr, LZo must match the TBlock constructor in each
 * call, because lists are paired by position.
 */
#include "footprint_editor/Block.h"

#include "footprint_editor/Undo.h"
#include "layout/model/Composant.h"
#include "primitives/Contour.h"

bool TBlock::Creer(const TComposant& composant, TPoint P1, TPoint P2, double pas)
{
    return Rassembler({&composant.LCo, &composant.LPa, &composant.LAr, &composant.LZo}, P1, P2, pas);
}

bool TBlock::ReferenceDocument(const TComposant& composant) const
{
    return Reference({&composant.LCo, &composant.LPa, &composant.LAr, &composant.LZo});
}

void TBlock::Ajouter(TComposant& composant) const
{
    TBlocListes::Ajouter({&composant.LCo, &composant.LPa, &composant.LAr, &composant.LZo});
}

void TBlock::Supprimer(TComposant& composant, TUndo* undo)
{
    std::vector<TListObjet*> record;
    // Without an undo record this stays empty, and the block keeps the objects taken out.
    if (undo)
        record = {&undo->LCo, &undo->LPa, &undo->LAr, &undo->LZo};
    TBlocListes::Supprimer({&composant.LCo, &composant.LPa, &composant.LAr, &composant.LZo}, record);
}
