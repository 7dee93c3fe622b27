/*
 * Holds the phase flags and points of a block selection, without touching the objects selected.
 * Commencer opens the rectangle phase, Porter swaps it for the carrying phase, and Fermer clears
 * both along with Operation.
 */
#include "editing/SelectionBloc.h"

#include "editing/ModeOutil.h"
#include "platform/Canvas.h"
#include "platform/Conversions.h"

void TSelectionBloc::Tracer(platform::TCanvas& c) const
{
    c.Pen.Style = platform::psDot;
    c.Pen.Width = 1;
    c.Pen.Mode = platform::pmNot;
    c.Brush.Style = platform::bsClear;
    c.Rectangle(Coin1.X, Coin1.Y, Coin2.X, Coin2.Y);
}

void TSelectionBloc::Commencer(int32_t x, int32_t y)
{
    Coin1 = Coin2 = {x, y};
    Operation = true;
    PhaseRectangle = true;
    PhaseTransport = false;
}

void TSelectionBloc::Etirer(int32_t x, int32_t y)
{
    if (PhaseRectangle) Coin2 = {x, y};
}

void TSelectionBloc::Porter(TPoint p)
{
    Courant = Precedent = p;
    Operation = true;
    PhaseRectangle = false;
    PhaseTransport = true;
}

TPoint TSelectionBloc::Suivre(TPoint p, uint8_t shift, bool contraindre)
{
    Courant = p;
    if (p == Precedent) return {0, 0};
    TPoint d{platform::SoustraireVerifie(p.X, Precedent.X), platform::SoustraireVerifie(p.Y, Precedent.Y)};
    if (contraindre) d = VerrouillerAxes(d, {0, 0}, shift);
    // The whole point is stored even when an axis was dropped, so that movement is not made up
    // later: (10, 10) to (15, 12) with Ctrl yields {5, 0}, and the next step counts from (15, 12).
    Precedent = p;
    return d;
}

void TSelectionBloc::Fermer()
{
    Operation = PhaseRectangle = PhaseTransport = false;
}
