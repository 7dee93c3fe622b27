// The deletion records kept in one list a kind (FenetreAnnulation.h).
#include "editing/FenetreAnnulation.h"

#include <cstddef>

void TUndoListes::AssignListes(const TUndoListes& source)
{
    // Lists pair by rank, so both records must give their kinds in the same order; a surplus list
    // on either side is left alone.
    for (size_t i = 0; i < m_listes.size() && i < source.m_listes.size(); ++i)
        m_listes[i]->Assign(*source.m_listes[i]);
    Valide = source.Valide;
    Quoi = source.Quoi;
}

void TUndoListes::RetablirListes(std::initializer_list<TListObjet*> document) const
{
    size_t i = 0;
    for (TListObjet* d : document) {
        if (i >= m_listes.size())
            break;
        d->Ajouter(*m_listes[i++]);
    }
}

void TUndoListes::ClearList()
{
    for (TListObjetV* l : m_listes)
        l->Clear();
}

void TUndoListes::Detruire()
{
    // Objects shared through AssignListes or handed back by RetablirListes must not be freed here
    // while still in use; ClearList drops those.
    for (TListObjetV* l : m_listes)
        l->FreeObjetPointe();
}
