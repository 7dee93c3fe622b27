#pragma once
// Which pads of a layout window fall outside its drawing area, for the paint
// to pass over whole components at once: the faces of a board draw the pads
// of every component in turn, and at a close zoom most of them are off the
// screen.
#include <vector>

#include "foundation/Types.h"

class TChild;
class TComposant;
class TPastille;

// Whether the pad, with the largest of its shapes and its number, lies
// wholly outside the window's drawing area; centre gets its screen position.
bool PastilleHorsEcran(const TChild& w, const TPastille& p, TPoint& centre);

// The components of the list, in its order, that have a pad within the
// drawing area: the only ones whose pads a face draws.
std::vector<const TComposant*> ComposantsAPastillesVisibles(const TChild& w,
                                                            const std::vector<const TComposant*>& composants);
