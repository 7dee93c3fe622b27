/*
 * Reads, copies and writes a board outline segment, and builds a rectangle out of four of them.
 */
#include "layout/model/Bordure.h"

#include "foundation/SectionTexte.h"
#include "layout/model/LigneChamps.h"
#include "primitives/Champs.h"
#include "primitives/OperationsModele.h"

TBordure::TBordure(std::string_view Ligne)
{
    TChampsEnPlace c(Ligne);
    A1 = c.Point(0);
    A2 = c.Point(2);
}

TBordure* TBordure::Dupliquer() const
{
    return DupliquerParAssign(*this);
}

void TBordure::EcrireChamps(TEcritureDocument& e) const
{
    TCustomA1A2::EcrireChamps(e);
    e.Entier(0);
}

// The sides run head to tail, P1 to c2 to P2 to c4 and back to P1, which closes the outline.
void CreerRectangleBordure(TPoint P1, TPoint P2, TListObjet& Liste)
{
    const TPoint c2{P2.X, P1.Y};
    const TPoint c4{P1.X, P2.Y};
    Liste.Add(new TBordure(P1, c2));
    Liste.Add(new TBordure(c2, P2));
    Liste.Add(new TBordure(P2, c4));
    Liste.Add(new TBordure(c4, P1));
}
