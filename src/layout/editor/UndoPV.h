#pragma once
// One record of a layout window's deletion ring: the objects one deletion took
// out of the document, by kind, until they are given back or discarded.
//   Quoi 0: a free corner deleted, ListS holds the removed segment;
//   1: two segments merged at a corner: the two removed, then the merged one
//      (which belongs to the document);
//   2: a segment or track deleted: ListS its segments, ListC its vias, ListG the
//      connections made to replace it (which belong to the document);
//   3: anything else, each kind in its list.
#include <cstdint>

#include "foundation/u_objet.h"

class TTypon;

class TUndo {
public:
    static constexpr uint8_t QuoiVide = 3;

    TListObjetV ListS;  // segments
    TListObjetV ListC;  // components
    TListObjetV ListG;  // connections
    TListObjetV ListBo; // borders
    TListObjetV ListT;  // texts
    TListObjetV ListPM; // ground planes
    TListObjetV ListLo; // images
    uint8_t Quoi = QuoiVide;
    bool Valide = false;

    // Each list takes the other's objects, shared; Quoi and Valide copied.
    void Assign(const TUndo& autre);
    // Empties the lists without freeing.
    void Vider();
    // Frees what the record owns, then empties the lists.
    void Liberer();
    // The object was freed by the document: its entries become empty (null).
    void Oublier(const TObject* objet);
    // Gives the objects back to the document; false when a corner merge can no
    // longer be undone (its merged segment left the document).
    bool Restaurer(TTypon& doc);
};
