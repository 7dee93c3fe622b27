#include "footprint_editor/Block.h"

#include <algorithm>

#include "footprint_editor/Undo.h"
#include "foundation/Geometrie.h"
#include "layout/model/Composant.h"
#include "primitives/Contour.h"

bool TBlock::Creer(const TComposant& composant, TPoint P1, TPoint P2, double pas)
{
    const TPoint mini{std::min(P1.X, P2.X), std::min(P1.Y, P2.Y)};
    const TPoint maxi{std::max(P1.X, P2.X), std::max(P1.Y, P2.Y)};
    // Halves truncated toward zero, summed in 64 bits so that no corner overflows.
    PMilieu = {static_cast<int32_t>((int64_t{mini.X} + maxi.X) / 2),
               static_cast<int32_t>((int64_t{mini.Y} + maxi.Y) / 2)};
    ForcerPointAuPas(PMilieu, pas);
    Initial = PMilieu;
    Vider();
    for (int i = 0; i < composant.LCo.Count(); ++i)
        if (auto* c = composant.LCo.Objet<TContour>(i); c && c->ToutDansRectangle(mini, maxi))
            LCo.Add(c);
    auto prendre = [&](const TListObjet& source, TListObjet& dest) {
        for (int i = 0; i < source.Count(); ++i)
            if (auto* v = dynamic_cast<TVisible*>(source.Items(i)); v && v->DansRectangle(mini, maxi))
                dest.Add(v);
    };
    prendre(composant.LPa, LPa);
    prendre(composant.LAr, LAr);
    prendre(composant.LZo, LZo);
    Valide = NombreObjets() > 0;
    return Valide;
}

TBlock::~TBlock()
{
    Vider();
}

void TBlock::Clear()
{
    LCo.Clear();
    LPa.Clear();
    LAr.Clear();
    LZo.Clear();
    Proprietaire = false;
    Valide = false;
}

void TBlock::FreeObjetPointe()
{
    LCo.FreeObjetPointe();
    LPa.FreeObjetPointe();
    LAr.FreeObjetPointe();
    LZo.FreeObjetPointe();
    Proprietaire = false;
    Valide = false;
}

void TBlock::Vider()
{
    if (Proprietaire)
        FreeObjetPointe();
    else
        Clear();
}

bool TBlock::ReferenceComposant(const TComposant& composant) const
{
    if (Proprietaire) return false;
    auto dans = [](const TListObjet& bloc, const TListObjet& doc) {
        for (int i = 0; i < bloc.Count(); ++i)
            if (doc.IndexOf(bloc.Items(i)) >= 0) return true;
        return false;
    };
    return dans(LCo, composant.LCo) || dans(LPa, composant.LPa) || dans(LAr, composant.LAr)
           || dans(LZo, composant.LZo);
}

void TBlock::Dupliquer()
{
    for (TListObjet* l : {static_cast<TListObjet*>(&LCo), static_cast<TListObjet*>(&LPa),
                          static_cast<TListObjet*>(&LAr), static_cast<TListObjet*>(&LZo)})
        for (int i = 0; i < l->Count(); ++i)
            if (auto* a = dynamic_cast<TAncetre*>(l->Items(i)))
                l->SetItems(i, a->Dupliquer());
    Proprietaire = true;
}

void TBlock::Ajouter(TComposant& composant) const
{
    LCo.Dupliquer(composant.LCo);
    LPa.Dupliquer(composant.LPa);
    LAr.Dupliquer(composant.LAr);
    LZo.Dupliquer(composant.LZo);
}

void TBlock::Supprimer(TComposant& composant, TUndo* undo)
{
    composant.LCo.Enlever(LCo);
    composant.LPa.Enlever(LPa);
    composant.LAr.Enlever(LAr);
    composant.LZo.Enlever(LZo);
    if (undo) {
        undo->LCo.Ajouter(LCo);
        undo->LPa.Ajouter(LPa);
        undo->LAr.Ajouter(LAr);
        undo->LZo.Ajouter(LZo);
    } else {
        Proprietaire = true;
    }
}

void TBlock::Deplacer(TPoint delta)
{
    LCo.Deplacer(delta);
    LPa.Deplacer(delta);
    LAr.Deplacer(delta);
    LZo.Deplacer(delta);
    DeplacerPoint(PMilieu, delta);
}

void TBlock::Tourner(TPoint centre)
{
    LCo.Tourner(centre, 90);
    LPa.Tourner(centre, 90);
    LAr.Tourner(centre, 90);
    LZo.Tourner(centre, 90);
    TournerPoint(PMilieu, centre, 90);
}

namespace {

TBlock* g_travail = nullptr;
TBlock* g_pressePapier = nullptr;

} // namespace

TBlock& BlockTravail()
{
    static TBlock secours;
    return g_travail ? *g_travail : secours;
}

TBlock& BlockPressePapier()
{
    static TBlock secours;
    return g_pressePapier ? *g_pressePapier : secours;
}

void DefinirBlocks(TBlock* travail, TBlock* pressePapier)
{
    g_travail = travail;
    g_pressePapier = pressePapier;
}
