/*
 * Applies the shared block operations to the five lists of a symbol. Lists are paired by position,
 * so each call names them in the order the TBlock constructor uses: outline segments, arcs, closed
 * contours, pins, mini drawings.
 */
#include "symbol_editor/block.h"

#include "primitives/Contour.h"
#include "schematic/model/Symbole.h"
#include "symbol_editor/Undo.h"

bool TBlock::Creer(const TSymbole& symbole, TPoint P1, TPoint P2, double pas)
{
    return Rassembler({&symbole.LCo, &symbole.LAr, &symbole.LZo, &symbole.LBr, &symbole.LMd}, P1, P2, pas);
}

void TBlock::Ajouter(TSymbole& symbole) const
{
    TBlocListes::Ajouter({&symbole.LCo, &symbole.LAr, &symbole.LZo, &symbole.LBr, &symbole.LMd});
}

bool TBlock::ReferenceDocument(const TSymbole& symbole) const
{
    return Reference({&symbole.LCo, &symbole.LAr, &symbole.LZo, &symbole.LBr, &symbole.LMd});
}

void TBlock::Supprimer(TSymbole& symbole, TUndo* undo)
{
    // Stays empty without an undo record, so the base gets no receiving lists.
    std::vector<TListObjet*> record;
    if (undo)
        record = {&undo->LCo, &undo->LAr, &undo->LZo, &undo->LBr, &undo->LMd};
    TBlocListes::Supprimer({&symbole.LCo, &symbole.LAr, &symbole.LZo, &symbole.LBr, &symbole.LMd}, record);
}
