#include "symbol_editor/block.h"

#include "primitives/Contour.h"
#include "schematic/model/Symbole.h"
#include "symbol_editor/Undo.h"

bool TBlock::Creer(const TSymbole& symbole, TPoint P1, TPoint P2, double pas)
{
    TPoint mini, maxi;
    Commencer(P1, P2, pas, mini, maxi);
    for (int i = 0; i < symbole.LCo.Count(); ++i)
        if (auto* c = symbole.LCo.Objet<TContour>(i); c && c->ToutDansRectangle(mini, maxi))
            LCo.Add(c);
    Prendre(symbole.LAr, LAr, mini, maxi);
    Prendre(symbole.LZo, LZo, mini, maxi);
    Prendre(symbole.LBr, LBr, mini, maxi);
    Prendre(symbole.LMd, LMd, mini, maxi);
    Valide = NombreObjets() > 0;
    return Valide;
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
    std::vector<TListObjet*> record;
    if (undo)
        record = {&undo->LCo, &undo->LAr, &undo->LZo, &undo->LBr, &undo->LMd};
    TBlocListes::Supprimer({&symbole.LCo, &symbole.LAr, &symbole.LZo, &symbole.LBr, &symbole.LMd}, record);
}

TBlock& BlockTravail()
{
    return TBlocsProgramme<TBlock>::Travail();
}

TBlock& BlockPressePapier()
{
    return TBlocsProgramme<TBlock>::PressePapier();
}

void DefinirBlocks(TBlock* travail, TBlock* pressePapier)
{
    TBlocsProgramme<TBlock>::Definir(travail, pressePapier);
}
