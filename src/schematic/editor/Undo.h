#pragma once
// One kept deletion of a schematic window: the objects taken out of the
// document, in one list per kind, until the undo command gives them back or
// the ring of ten drops them (TAnneauAnnulation, editing/Annulation.h). No Qt
// here: the record is driven over a bare document in the tests.
#include <cstdint>
#include <vector>

#include "foundation/u_objet.h"

class TSchema;

enum TUndoQuoi : uint8_t { uVide = 0, uAutre = 1 };

class TUndo {
public:
    static constexpr uint8_t QuoiVide = uVide;

    TUndo() = default;
    // Frees nothing: the ring decides what a record still owns.
    ~TUndo() = default;
    TUndo(const TUndo&) = delete;
    TUndo& operator=(const TUndo&) = delete;

    // The ten document lists, in the document's order...
    TListObjetV ListS, ListF, ListJ, ListLa, ListE, ListT, ListDst, ListDat, ListLo, ListZt;
    // ...and the title-block lists (each object carries its sheet index).
    TListObjetV LCartLog, LCartTex, LCartDst;
    uint8_t Quoi = QuoiVide;
    bool Valide = false;

    // Every list takes the source's objects, shared; the flags are copied.
    void Assign(const TUndo& Source);
    // Empties the lists without freeing.
    void ClearList();
    // Frees the objects and empties the lists.
    void Detruire();
    // The names the ring of ten calls.
    void Vider() { ClearList(); }
    void Liberer() { Detruire(); }

    int32_t Nombre() const;
    bool Contient(const TObject* o) const;

    // Moves every object listed in `Selection` (same layout as a record,
    // owning nothing) out of the document into this record's lists of the
    // same kind. An object no longer in its document list is skipped, so a
    // deletion never keeps what the document does not own.
    void Prendre(TSchema& Document, const TUndo& Selection);
    // Gives the objects back to the document. An object whose sheet no
    // longer exists is freed instead: the document would keep it unseen and
    // write it under a sheet index that means another sheet. Empties the
    // lists; true.
    bool Retablir(TSchema& Document);
    // The document's sheets were inserted, deleted or sorted: each kept
    // object takes the new index of its sheet, nouvelIndice[old index], as
    // the document's objects did; the objects of a deleted sheet (-1, or an
    // index the table does not hold) are freed, there is no sheet left to
    // give them back to.
    void ChangerDeFolios(const std::vector<int32_t>& nouvelIndice);

    // Calls f on each of the thirteen lists.
    template <class F>
    void PourChaqueListe(F f)
    {
        for (TListObjetV* l : {&ListS, &ListF, &ListJ, &ListLa, &ListE, &ListT, &ListDst, &ListDat, &ListLo, &ListZt,
                               &LCartLog, &LCartTex, &LCartDst})
            f(*l);
    }
    template <class F>
    void PourChaqueListe(F f) const
    {
        for (const TListObjetV* l : {&ListS, &ListF, &ListJ, &ListLa, &ListE, &ListT, &ListDst, &ListDat, &ListLo,
                                     &ListZt, &LCartLog, &LCartTex, &LCartDst})
            f(*l);
    }
};
