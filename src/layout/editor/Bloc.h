#pragma once
// A selection block: the layout objects lying inside a rectangle, gathered to
// be copied, moved, turned, deleted or carried to another layout. The block
// holds no window state and draws nothing, so it runs without a display.
//
// What the lists reference depends on how the block was filled: after Creer
// they are the document's own objects; after Dupliquer private copies that the
// block owns (Proprietaire); after Supprimer objects taken out of the
// document, owned by the block or by a deletion-undo record. The TDeleteS and
// TDeleteG entries are always the block's own.
#include <cstdint>

#include "foundation/Types.h"
#include "foundation/u_objet.h"
#include "layout/model/BornesTypon.h"
#include "layout/model/Faces.h"
#include "layout/model/ListeComposant.h"

class TPlanMasse;
class TTypon;
class TUndo;

class TBlock {
public:
    TListCom ListC;     // components
    TListObjetV ListDS; // TDeleteS: track segments with their Entier flag
    TListObjetV ListDG; // TDeleteG: connections with their Entier flag
    TListObjetV ListBo; // board border segments
    TListObjetV ListT;  // free texts
    TListObjetV ListPM; // ground planes
    TListObjetV ListLo; // pictures
    // The document's main plane itself (never a copy) when the block took it.
    TPlanMasse* PlanMasse = nullptr;
    // Centre of the block on the snap step: pivot of the turns, handle of pastes.
    TPoint PMilieu{0, 0};
    TPoint Initial{0, 0};
    bool Valide = false;
    bool AvecPlanMasse = false;
    // The referenced objects are private copies made by Dupliquer.
    bool Proprietaire = false;

    TBlock() = default;
    TBlock(const TBlock&) = delete;
    TBlock& operator=(const TBlock&) = delete;
    // Frees the entries, never the referenced objects.
    ~TBlock();

    // Empties the lists; the referenced objects are not freed.
    void Clear();
    // Frees every referenced object with the entries. The main plane is the
    // document's and stays as it is.
    void FreeObjetPointe();
    // Every referenced object replaced by a copy the block now owns; entries,
    // flags and the main-plane reference stay.
    void Dupliquer();
    // Inserts copies of the block into the document; the block keeps its
    // objects (with the new component IDs) and can be inserted again.
    void Ajouter(TTypon& doc);
    void Deplacer(TPoint delta);
    // A quarter turn about the centre; the main plane follows moves only.
    void Tourner(TPoint centre);
    // Gathers what the visible layers show inside the rectangle c1-c2 (copies
    // the block owned are freed first). With
    // etirer, a track or connection with one end inside joins with flag 0,
    // turned so that its inner end is A2. Returns Valide.
    bool Creer(const TTypon& doc, TPoint c1, const TCV& cv, bool avecPlanMasse, bool etirer, double pas,
               TPoint c2);
    // Takes every object of the block out of the document (flag-0 ones too),
    // each into the matching list of the record when one is given. Nothing is
    // freed; without a record the block owns them.
    void Supprimer(TTypon& doc, TUndo* undo);

    // The objects Creer turned round go back to their former direction (a
    // gathering that was given up leaves the document as it found it).
    void RemettreSens();
    // Takes the other block's whole content; the other is left empty.
    void Prendre(TBlock& autre);
    // The block references an object of the document.
    bool ReferenceDocument(const TTypon& doc) const;
    int32_t NombreObjets() const;
    // What Ajouter adds to a board, series by series.
    TAjoutTypon Ajout() const;

private:
    void ViderEntrees();
    // The segments and connections Creer turned round, in the document.
    TListObjet m_retournes;
};

// The program's working block (modes 14 to 16) and clipboard block (17 to
// 19), shared by every layout window and owned by the main frame; a window
// without a frame (tests) uses a pair kept by the process.
TBlock& BlocOutilProgramme();
TBlock& BlocPressePapierProgramme();
void DefinirBlocsProgramme(TBlock* outil, TBlock* pressePapier);
