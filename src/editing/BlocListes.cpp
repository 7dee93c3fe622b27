/*
 * Gives a selection block its behaviour over parallel lists, list i of the block answering to list
 * i of the document. Gathering first sets the rectangle and the handle and drops the former
 * content, then takes pointers to the document's own objects. Proprietaire decides what a later
 * emptying does: free the objects or only forget them. Copying turns it on, and so does cutting
 * without an undo record.
 */
#include "editing/BlocListes.h"

#include <algorithm>

#include "foundation/Geometrie.h"
#include "primitives/Contour.h"

// For P1 = (10, 0) and P2 = (0, 5), mini is (0, 0), maxi is (10, 5) and the handle is (5, 2)
// before it is brought onto the step.
void TBlocListes::Commencer(TPoint P1, TPoint P2, double pas, TPoint& mini, TPoint& maxi)
{
    mini = {std::min(P1.X, P2.X), std::min(P1.Y, P2.Y)};
    maxi = {std::max(P1.X, P2.X), std::max(P1.Y, P2.Y)};
    // Halves truncated toward zero, summed in 64 bits so that no corner overflows.
    PMilieu = {static_cast<int32_t>((int64_t{mini.X} + maxi.X) / 2),
               static_cast<int32_t>((int64_t{mini.Y} + maxi.Y) / 2)};
    ForcerPointAuPas(PMilieu, pas);
    Initial = PMilieu;
    Vider();
}

void TBlocListes::Prendre(const TListObjet& source, TListObjet& dest, TPoint mini, TPoint maxi)
{
    for (int i = 0; i < source.Count(); ++i)
        if (auto* v = dynamic_cast<TVisible*>(source.Items(i)); v && v->DansRectangle(mini, maxi))
            dest.Add(v);
}

bool TBlocListes::Rassembler(const std::vector<const TListObjet*>& document, TPoint P1, TPoint P2, double pas)
{
    TPoint mini, maxi;
    Commencer(P1, P2, pas, mini, maxi);
    // at(0) throws std::out_of_range when no list is given. The segments use a stricter test than
    // Prendre, so they are handled apart.
    const TListObjet& segments = *document.at(0);
    for (int i = 0; i < segments.Count(); ++i)
        if (auto* c = segments.Objet<TContour>(i); c && c->ToutDansRectangle(mini, maxi))
            m_listes.at(0)->Add(c);
    for (size_t k = 1; k < document.size(); ++k)
        Prendre(*document[k], *m_listes.at(k), mini, maxi);
    Valide = NombreObjets() > 0;
    return Valide;
}

void TBlocListes::Clear()
{
    for (TListObjetV* l : m_listes)
        l->Clear();
    Proprietaire = false;
    Valide = false;
}

void TBlocListes::FreeObjetPointe()
{
    for (TListObjetV* l : m_listes)
        l->FreeObjetPointe();
    Proprietaire = false;
    Valide = false;
}

void TBlocListes::Vider()
{
    if (Proprietaire)
        FreeObjetPointe();
    else
        Clear();
}

bool TBlocListes::Reference(const std::vector<const TListObjet*>& document) const
{
    // Owned objects are copies or were cut out, so no search is needed.
    if (Proprietaire) return false;
    for (size_t i = 0; i < m_listes.size() && i < document.size(); ++i)
        for (int k = 0; k < m_listes[i]->Count(); ++k)
            if (document[i]->IndexOf(m_listes[i]->Items(k)) >= 0) return true;
    return false;
}

void TBlocListes::Dupliquer()
{
    for (TListObjetV* l : m_listes)
        for (int i = 0; i < l->Count(); ++i)
            if (auto* a = dynamic_cast<TAncetre*>(l->Items(i)))
                l->SetItems(i, a->Dupliquer());
    // From here Vider frees the objects instead of forgetting them.
    Proprietaire = true;
}

void TBlocListes::Ajouter(const std::vector<TListObjet*>& document) const
{
    for (size_t i = 0; i < m_listes.size() && i < document.size(); ++i)
        m_listes[i]->Dupliquer(*document[i]);
}

void TBlocListes::Supprimer(const std::vector<TListObjet*>& document, const std::vector<TListObjet*>& undo)
{
    for (size_t i = 0; i < m_listes.size(); ++i) {
        // Lists are paired by rank; a rank missing on either side is skipped.
        if (i < document.size())
            document[i]->Enlever(*m_listes[i]);
        if (i < undo.size())
            undo[i]->Ajouter(*m_listes[i]);
    }
    // With a record, the objects pass to its lists and the flag stays as it was.
    if (undo.empty()) Proprietaire = true;
}

void TBlocListes::Deplacer(TPoint delta)
{
    for (TListObjetV* l : m_listes)
        l->Deplacer(delta);
    DeplacerPoint(PMilieu, delta);
}

void TBlocListes::Tourner(TPoint centre, int32_t angle)
{
    for (TListObjetV* l : m_listes)
        l->Tourner(centre, angle);
    TournerPoint(PMilieu, centre, angle);
}

int32_t TBlocListes::NombreObjets() const
{
    int32_t n = 0;
    for (const TListObjetV* l : m_listes)
        n += l->Count();
    return n;
}
