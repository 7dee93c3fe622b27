#pragma once
// What every editor's selection block does alike over its own set of object
// lists: the handle point, emptying, freeing, copying, moving, turning, and
// handing objects to and from a document's lists (by identity) and an undo
// record. The editor's block names its lists, in the document's order, and
// gathers them from its document with its own tests.
#include <vector>

#include "foundation/Types.h"
#include "foundation/u_objet.h"

class TBlocListes {
public:
    // The handle: centre of the rectangle on the snap step; moves with the block.
    TPoint PMilieu{0, 0};
    TPoint Initial{0, 0};
    bool Valide = false;
    // The objects are the block's own (copies, or objects cut out of a
    // document without an undo record); they are freed with the block.
    bool Proprietaire = false;

    TBlocListes(const TBlocListes&) = delete;
    TBlocListes& operator=(const TBlocListes&) = delete;

    // Empties the lists without freeing; the block is no longer valid.
    void Clear();
    // Frees every object of the lists and empties them.
    void FreeObjetPointe();
    // Frees the objects when they are the block's own, else only forgets them.
    void Vider();
    // Every object replaced, in place, by a copy the block owns.
    void Dupliquer();
    void Deplacer(TPoint delta);
    // Turns every object and the handle by angle degrees about the centre.
    void Tourner(TPoint centre, int32_t angle = 90);
    int32_t NombreObjets() const;

protected:
    explicit TBlocListes(std::vector<TListObjetV*> listes) : m_listes(std::move(listes)) {}
    // The lists are members of the editor's block, gone before this base:
    // the editor's block calls Vider in its own destructor.
    ~TBlocListes() = default;

    // The handle of the rectangle P1-P2 (either corner order), on the step;
    // mini and maxi its corners. What the block held goes (freed when its own).
    void Commencer(TPoint P1, TPoint P2, double pas, TPoint& mini, TPoint& maxi);
    // The objects of source inside the rectangle by their own test.
    static void Prendre(const TListObjet& source, TListObjet& dest, TPoint mini, TPoint maxi);
    // The block of the rectangle P1-P2 on the step: the outline segments (the
    // first document list) lying wholly inside, then the objects of each other
    // list by their own test, each into the block's list of the same rank.
    // Returns Valide (some object taken).
    bool Rassembler(const std::vector<const TListObjet*>& document, TPoint P1, TPoint P2, double pas);
    // A fresh copy of every object appended to the document's matching list.
    void Ajouter(const std::vector<TListObjet*>& document) const;
    // The block's objects taken out of the document's lists, and appended to
    // the record's matching lists when some are given; without a record the
    // block owns them.
    void Supprimer(const std::vector<TListObjet*>& document, const std::vector<TListObjet*>& undo);
    // The block still points at objects of those document lists.
    bool Reference(const std::vector<const TListObjet*>& document) const;

    std::vector<TListObjetV*> m_listes;
};

// A program's two blocks: the working block of the block tools and the
// internal clipboard. The frame owns them and names them here; a program
// without a frame (tests) gets blocks of its own.
template <class B>
class TBlocsProgramme {
public:
    static B& Travail()
    {
        static B secours;
        return Noms().travail ? *Noms().travail : secours;
    }
    static B& PressePapier()
    {
        static B secours;
        return Noms().pressePapier ? *Noms().pressePapier : secours;
    }
    static void Definir(B* travail, B* pressePapier)
    {
        Noms().travail = travail;
        Noms().pressePapier = pressePapier;
    }

private:
    struct TNoms {
        B* travail = nullptr;
        B* pressePapier = nullptr;
    };
    static TNoms& Noms()
    {
        static TNoms n;
        return n;
    }
};
