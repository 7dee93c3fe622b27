#include "layout/editor/UndoPV.h"

#include "layout/model/Typon.h"

namespace {

void Liberer(TListObjet& l)
{
    l.FreeObjetPointe();
    l.Clear();
}

} // namespace

void TUndo::Assign(const TUndo& autre)
{
    ListS.Assign(autre.ListS);
    ListC.Assign(autre.ListC);
    ListG.Assign(autre.ListG);
    ListBo.Assign(autre.ListBo);
    ListT.Assign(autre.ListT);
    ListPM.Assign(autre.ListPM);
    ListLo.Assign(autre.ListLo);
    Quoi = autre.Quoi;
    Valide = autre.Valide;
}

void TUndo::Vider()
{
    for (TListObjet* l : {&ListS, &ListC, &ListG, &ListBo, &ListT, &ListPM, &ListLo})
        l->Clear();
}

void TUndo::Liberer()
{
    if (Quoi == 1) {
        // The merged segment (third) belongs to the document.
        for (int i = 0; i < ListS.Count() && i < 2; ++i)
            delete ListS.Items(i);
        ListS.Clear();
    } else {
        ::Liberer(ListS);
    }
    ::Liberer(ListC);
    // Connections made to replace a track stay in the document; a single
    // connection is never freed here either.
    if (Quoi != 2 && ListG.Count() != 1)
        ::Liberer(ListG);
    for (TListObjet* l : {&ListBo, &ListT, &ListPM, &ListLo})
        ::Liberer(*l);
    Vider();
}

void TUndo::Oublier(const TObject* objet)
{
    for (TListObjet* l : {&ListS, &ListC, &ListG, &ListBo, &ListT, &ListPM, &ListLo})
        for (int i = 0; i < l->Count(); ++i)
            if (l->Items(i) == objet)
                l->SetItems(i, nullptr);
}

bool TUndo::Restaurer(TTypon& doc)
{
    switch (Quoi) {
    case 0:
        if (ListS.Count() > 0)
            doc.LSeg.Add(ListS.Items(0));
        break;
    case 1: {
        if (ListS.Count() < 3)
            return false;
        TObject* fusion = ListS.Items(2);
        if (doc.LSeg.IndexOf(fusion) < 0)
            return false;
        doc.LSeg.Add(ListS.Items(0));
        doc.LSeg.Add(ListS.Items(1));
        doc.LSeg.Remove(fusion);
        break;
    }
    case 2:
        doc.LSeg.Ajouter(ListS);
        doc.LGui.Enlever(ListG);
        doc.LCom.Ajouter(ListC);
        break;
    case 3:
        doc.LSeg.Ajouter(ListS);
        doc.LCom.Ajouter(ListC);
        doc.LGui.Ajouter(ListG);
        doc.LBor.Ajouter(ListBo);
        doc.LTexte.Ajouter(ListT);
        doc.LPlanM.Ajouter(ListPM);
        doc.LPlanM.TrierSelonType();
        doc.LLogo.Ajouter(ListLo);
        break;
    default:
        break;
    }
    return true;
}
