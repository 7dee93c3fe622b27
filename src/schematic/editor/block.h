#pragma once
// A selection block: the objects of the active sheet inside a rectangle,
// which the block tools copy, move, turn, delete, cut and paste. Right after
// Creer the lists point at the document's own objects; after Dupliquer, or a
// cut, the block owns its objects and FreeObjetPointe frees them. No Qt here:
// the block is driven over a bare document in the tests.
#include <cstdint>

#include "foundation/u_objet.h"
#include "schematic/model/DessinDR.h"
#include "schematic/model/FilBus.h"
#include "schematic/model/ListSym.h"
#include "schematic/model/Schema.h"
#include "schematic/model/TexteSchema.h"

class TSchema;
class TUndo;

class TBlock : public TObject {
public:
    TBlock() = default;
    // Frees the lists, not the objects.
    ~TBlock() override { Clear(); }

    TListSym ListS;
    TListObjetV ListDF; // TDeleteF, owned records
    TListJon ListJ;
    TListObjetAF ListLa;
    TListObjetV ListDE; // TDeleteE, owned records
    TListTexte ListT;
    TListObjetAF ListDst;
    TListObjetAF ListDat;
    TListLogoDR ListLo;
    TListZoneTexte ListZt;
    TListLogoDR LCartLog;
    TListTexte LCartTex;
    TListObjetAF LCartDst;
    // The middle of the rectangle snapped down to 400: the centre of turns.
    TPoint PMilieu;
    TPoint Initial;
    bool Valide = false;

    // Empties every list, freeing only the wire and entry records.
    void Clear();
    // Frees every object and empties the lists.
    void FreeObjetPointe();
    // Fills the block from the rectangle a-b of the active sheet; partial:
    // a wire or entry with one end inside joins by that end. Returns Valide.
    bool Creer(const TSchema& d, TPoint a, TPoint b, bool partiel);
    // Every object replaced by its copy; the block then owns them.
    void Dupliquer();
    // Appends a copy of every object to the document, the title-block
    // objects to the active sheet's title block.
    void Ajouter(TSchema& d) const;
    // What Ajouter would add to the document's bounded series.
    TAjoutSchema AjoutBorne(const TSchema& d) const;
    // Takes the objects out of the document (partial wires and entries
    // whole); into the undo record when given, else the block owns them.
    void Supprimer(TSchema& d, TUndo* undo);
    void Deplacer(TPoint delta);
    // A quarter turn clockwise on screen about the centre.
    void Tourner(TPoint centre);
    void ChangerDeFolio(int32_t folio);

    // The object is one of the block's (a wire or entry by its record).
    bool Contient(const TObject* o) const;

private:
    template <class F>
    void PourListesSimples(F f)
    {
        for (TListObjetV* l : {static_cast<TListObjetV*>(&ListS), static_cast<TListObjetV*>(&ListJ),
                               static_cast<TListObjetV*>(&ListLa), static_cast<TListObjetV*>(&ListT),
                               static_cast<TListObjetV*>(&ListDst), static_cast<TListObjetV*>(&ListDat),
                               static_cast<TListObjetV*>(&ListLo), static_cast<TListObjetV*>(&ListZt),
                               static_cast<TListObjetV*>(&LCartLog), static_cast<TListObjetV*>(&LCartTex),
                               static_cast<TListObjetV*>(&LCartDst)})
            f(*l);
    }
};

// The program's two blocks: the working block of the block tools and the
// internal clipboard that copy, cut and paste share between windows.
TBlock& BlockTravail();
TBlock& BlockPressePapier();
