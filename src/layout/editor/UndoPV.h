#pragma once
// One record of a layout window's deletion ring: the objects one deletion took
// out of the document, by kind, until they are given back or discarded.
//   Quoi 0: a free corner deleted, ListS holds the removed segment;
//   1: two segments merged at a corner: the two removed, then the merged one
//      (which belongs to the document);
//   2: a segment or track deleted: ListS its segments, ListC its vias, ListG the
//      connections made to replace it (which belong to the document);
//   3: anything else, each kind in its list.
// An entry whose document object was freed since (by a clean-up) is null.
#include <cstdint>
#include <set>

#include "foundation/u_objet.h"
#include "layout/model/BornesTypon.h"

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
    // Track numbers the deletion left without any segment in the document.
    std::set<int32_t> PistesVidees;

    // Each list takes the other's objects, shared; Quoi and Valide copied.
    void Assign(const TUndo& autre);
    // Empties the lists without freeing.
    void Vider();
    // Frees what the record owns, then empties the lists.
    void Liberer();
    // What Restaurer gives back to the board, series by series.
    TAjoutTypon Ajout() const;
    // Notes which tracks of the removed segments no longer exist in the document.
    void NoterPistesVidees(const TTypon& doc);
    // The object was freed by the document: its entries become null.
    void Oublier(const TObject* objet);
    // The board's tracks were replaced (a routing run, the routing removed):
    // the record gives back none of the tracks that are gone, nor the straps
    // and vias when `speciaux` (they went with the routing). A record of a
    // corner or a track (kinds 0 to 2) holds nothing else and is discarded
    // whole; the others keep their components, connections, borders, texts,
    // planes and pictures. False when nothing is left to give back.
    bool RetirerPistes(bool speciaux);
    // Gives the objects back to the document; false when a corner merge can no
    // longer be undone (its merged segment left the document). A restored
    // component whose ID another now bears takes the lowest free one (the
    // record's connections follow it); a track the deletion emptied whose
    // number the document bears again comes back under a new number.
    bool Restaurer(TTypon& doc);
};
