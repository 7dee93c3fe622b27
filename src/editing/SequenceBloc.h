#pragma once
// The mouse sequence of the editors' block tools, written once: the rubber
// rectangle, the carried block that follows the snapped mouse (Alt keeps x,
// Ctrl keeps y), the quarter turn about the block's handle point, the block
// put back where it was taken when a move is abandoned, and the pasted block
// brought under the mouse at the first move. The editor supplies its block
// and its drawing through IBlocSequence; the sequence keeps only the phases.
#include <cstdint>

#include "editing/SelectionBloc.h"
#include "foundation/Types.h"

// What a block sequence needs of its editor window and block.
class IBlocSequence {
public:
    virtual ~IBlocSequence() = default;
    // The snapped document point of a pixel.
    virtual TPoint PointAccroche(int32_t x, int32_t y) const = 0;
    // The rubber rectangle as the ghost of the drawing buffer.
    virtual void FantomeRectangle(const TSelectionBloc& s) = 0;
    // The block's ghost, remembered by the buffer; EffacerFantome takes it off.
    virtual void FantomeBloc() = 0;
    virtual void EffacerFantome() = 0;
    // The block drawn for good (normal colours) or erased (background colour).
    virtual void DessinerBloc(bool effacer) = 0;
    // Takes the block from the rectangle's pixel corners; false when it holds nothing.
    virtual bool PrendreBloc(TPoint coin1, TPoint coin2) = 0;
    // The block holds copies of its own (block copy).
    virtual void DupliquerBloc() = 0;
    // The copies PoserCopie would add keep the document within the bounds of
    // its file; false, once the editor said which, when they would not.
    virtual bool CopieAdmise() { return true; }
    // Adds copies of the block's objects to the document; the block keeps its own.
    virtual void PoserCopie() = 0;
    virtual void DeplacerBloc(TPoint delta) = 0;
    // A quarter turn about the block's handle point.
    virtual void TournerBloc() = 0;
    virtual TPoint MilieuBloc() const = 0;
    virtual TPoint InitialBloc() const = 0;
    // The rectangle held nothing (the editor beeps its message).
    virtual void BlocVide() = 0;
    virtual void CurseurBloc(bool fleche) = 0;
    virtual void MenuBloc() = 0;
};

enum TGenreSequenceBloc : uint8_t {
    gbCopier,    // a rectangle, then copies placed at each left press
    gbDeplacer,  // a rectangle, then the document's own objects carried and put down
    gbRectangle, // a rectangle only: the editor acts on its release (delete, clipboard)
    gbColler,    // no rectangle: the block brought to the mouse, copies placed
};

class TSequenceBloc {
public:
    TSelectionBloc Selection;

    // Press, move and release of the drawing area in a block mode of that kind.
    void Bas(IBlocSequence& e, TGenreSequenceBloc g, uint8_t shift, int32_t x, int32_t y);
    void Deplacer(IBlocSequence& e, TGenreSequenceBloc g, uint8_t shift, int32_t x, int32_t y);
    // True when the release of a rectangle took a block that kind gbRectangle
    // leaves to the editor (the block copy and move start carrying it).
    bool Haut(IBlocSequence& e, TGenreSequenceBloc g, int32_t x, int32_t y);
    // A paste starts: the block waits for the first move to come to the mouse.
    void Coller();
    // The mode ends (Esc, another command): the ghost goes, a carried move is
    // put back where it was taken (a turn made meanwhile stays) and drawn.
    void Terminer(IBlocSequence& e, TGenreSequenceBloc g);
    bool Operation() const { return Selection.Operation; }
    bool Transport() const { return Selection.PhaseTransport; }
};
