/*
 * Turns presses, moves and releases into calls on the editor's block. Bas opens a rectangle,
 * Deplacer stretches it, and Haut takes the block and starts carrying it, unless the kind is
 * gbRectangle. A paste enters through Coller, directly in the carrying phase. The ghost is erased
 * before the block or rectangle it shows is changed, because erasing redraws it in the same place.
 */
#include "editing/SequenceBloc.h"

#include "editing/ModeOutil.h"

namespace {

bool Seul(uint8_t shift, uint8_t bouton)
{
    // Shift is left out of the mask, so it does not prevent a match; Alt, Ctrl or a second button
    // does.
    return (shift & (ssGauche | ssDroit | ssMilieu | ssAlt | ssCtrl)) == bouton;
}

void Placer(IBlocSequence& e)
{
    // Refused, the block stays in hand and the document as it was.
    if (!e.CopieAdmise()) return;
    e.EffacerFantome();
    e.DessinerBloc(false);
    e.PoserCopie();
    e.FantomeBloc();
}

void Tourner(IBlocSequence& e)
{
    e.EffacerFantome();
    e.TournerBloc();
    e.FantomeBloc();
}

} // namespace

void TSequenceBloc::Bas(IBlocSequence& e, TGenreSequenceBloc g, uint8_t shift, int32_t x, int32_t y)
{
    if (g == gbColler) {
        if (!Selection.PhaseTransport) return;
        // A press may come before the first move, so the block is brought to the mouse before
        // copies are placed or it is turned.
        if (Selection.CollerAPlacer) Deplacer(e, g, shift, x, y);
        if (Seul(shift, ssGauche))
            Placer(e);
        else if (Seul(shift, ssDroit))
            Tourner(e);
        return;
    }
    if (shift & ssGauche) {
        if (!Selection.PhaseTransport) {
            // An operation open outside the carrying phase is a rectangle already begun; its first
            // corner is kept.
            if (Selection.Operation) return;
            Selection.Commencer(x, y);
            e.FantomeRectangle(Selection);
            return;
        }
        if (g == gbCopier) {
            Placer(e);
        } else if (g == gbDeplacer) {
            // Put down where it is; the next press starts a new rectangle.
            e.EffacerFantome();
            e.DessinerBloc(false);
            Selection.Fermer();
            e.CurseurBloc(false);
        }
    } else if (shift & ssDroit) {
        if (Selection.PhaseTransport)
            Tourner(e);
        else if (!Selection.Operation)
            e.MenuBloc();
    }
}

void TSequenceBloc::Deplacer(IBlocSequence& e, TGenreSequenceBloc g, uint8_t shift, int32_t x, int32_t y)
{
    if (Selection.PhaseRectangle) {
        if (!(shift & ssGauche)) return;
        e.EffacerFantome();
        Selection.Etirer(x, y);
        e.FantomeRectangle(Selection);
        return;
    }
    if (!Selection.PhaseTransport) return;
    const TPoint p = e.PointAccroche(x, y);
    if (g == gbColler && Selection.CollerAPlacer) {
        const TPoint m = e.MilieuBloc();
        // Brings the handle point onto the snapped mouse: handle (100, 50) and mouse (130, 40)
        // give {30, -10}.
        e.DeplacerBloc({p.X - m.X, p.Y - m.Y});
        e.FantomeBloc();
        Selection.CollerAPlacer = false;
        Selection.Porter(p);
        return;
    }
    // Alt and Ctrl do not constrain a pasted block.
    const TPoint d = Selection.Suivre(p, shift, g != gbColler);
    if (d.X == 0 && d.Y == 0) return;
    e.EffacerFantome();
    e.DeplacerBloc(d);
    e.FantomeBloc();
}

bool TSequenceBloc::Haut(IBlocSequence& e, TGenreSequenceBloc g, int32_t x, int32_t y)
{
    if (!Selection.PhaseRectangle) return false;
    e.EffacerFantome();
    Selection.PhaseRectangle = false;
    if (!e.PrendreBloc(Selection.Coin1, Selection.Coin2)) {
        Selection.Fermer();
        e.BlocVide();
        return false;
    }
    if (g == gbRectangle) {
        Selection.Fermer();
        return true;
    }
    // A copy leaves the originals drawn; a move erases them, since the block carries the
    // document's own objects.
    if (g == gbCopier)
        e.DupliquerBloc();
    else
        e.DessinerBloc(true);
    e.FantomeBloc();
    // Carrying counts from the snapped release point, so the block does not jump at the first
    // move.
    Selection.Porter(e.PointAccroche(x, y));
    e.CurseurBloc(true);
    return true;
}

void TSequenceBloc::Coller()
{
    Selection.CollerAPlacer = true;
    Selection.Operation = true;
    Selection.PhaseRectangle = false;
    Selection.PhaseTransport = true;
}

void TSequenceBloc::Terminer(IBlocSequence& e, TGenreSequenceBloc g)
{
    e.EffacerFantome();
    // A carried copy or paste needs no return: losing its ghost is enough. A move must also be
    // redrawn, as Haut erased it.
    if (g == gbDeplacer && Selection.PhaseTransport) {
        const TPoint i = e.InitialBloc(), m = e.MilieuBloc();
        e.DeplacerBloc({i.X - m.X, i.Y - m.Y});
        e.DessinerBloc(false);
    }
    Selection.Fermer();
}
