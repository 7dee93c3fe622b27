#include "footprint_editor/Block.h"

#include "footprint_editor/Undo.h"
#include "layout/model/Composant.h"
#include "primitives/Contour.h"

bool TBlock::Creer(const TComposant& composant, TPoint P1, TPoint P2, double pas)
{
    TPoint mini, maxi;
    Commencer(P1, P2, pas, mini, maxi);
    for (int i = 0; i < composant.LCo.Count(); ++i)
        if (auto* c = composant.LCo.Objet<TContour>(i); c && c->ToutDansRectangle(mini, maxi))
            LCo.Add(c);
    Prendre(composant.LPa, LPa, mini, maxi);
    Prendre(composant.LAr, LAr, mini, maxi);
    Prendre(composant.LZo, LZo, mini, maxi);
    Valide = NombreObjets() > 0;
    return Valide;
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
    if (undo)
        record = {&undo->LCo, &undo->LPa, &undo->LAr, &undo->LZo};
    TBlocListes::Supprimer({&composant.LCo, &composant.LPa, &composant.LAr, &composant.LZo}, record);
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
