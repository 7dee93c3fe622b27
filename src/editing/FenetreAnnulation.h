#pragma once
// A record of a footprint or symbol window's deletion ring (Annulation.h)
// that keeps the deleted objects in one list a kind. The program's TUndo
// declares and names its lists and hands them here, in the order in which
// Retablir gives them back to the document.
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "foundation/u_objet.h"

class TUndoListes {
public:
    static constexpr uint8_t QuoiVide = 0;

    bool Valide = false;
    // The ring's kind of deletion; these records have one kind only.
    uint8_t Quoi = QuoiVide;

    TUndoListes(const TUndoListes&) = delete;
    TUndoListes& operator=(const TUndoListes&) = delete;

    // Empties every list without freeing.
    void ClearList();
    // Frees every object of the lists and empties them.
    void Detruire();

    // The names TAnneauAnnulation calls.
    void Vider() { ClearList(); }
    void Liberer() { Detruire(); }

protected:
    // The lists belong to the derived record, which outlives this base's use of them.
    explicit TUndoListes(std::initializer_list<TListObjetV*> listes) : m_listes(listes) {}
    ~TUndoListes() = default;
    // Each list takes the source's objects, shared; Valide and Quoi copied.
    void AssignListes(const TUndoListes& source);
    // Appends each list's objects to the document list of the same rank.
    void RetablirListes(std::initializer_list<TListObjet*> document) const;

private:
    std::vector<TListObjetV*> m_listes;
};
