#pragma once
// Which pads of a layout window fall outside its drawing area, for the paint
// to pass over whole components at once: the faces of a board draw the pads
// of every component in turn, and at a close zoom most of them are off the
// screen.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "foundation/Types.h"

class TChild;
class TComposant;
class TPastille;

// The drawing area seen in document units, widened by a few pixels. An
// object whose document box, widened by its reach (in document units, at
// least what HorsEcran adds to it in pixels), lies wholly outside is wholly
// outside for HorsEcran too: the paint passes over it before converting any
// of its points to the screen.
struct TZoneDocument {
    explicit TZoneDocument(const TChild& w);
    bool Dehors(int32_t x1, int32_t y1, int32_t x2, int32_t y2, double portee) const
    {
        if (!actif)
            return false;
        const double l = std::min(x1, x2) - portee, r = std::max(x1, x2) + portee;
        const double t = std::min(y1, y2) - portee, b = std::max(y1, y2) + portee;
        return r * k < gauche || b * k < haut || l * k > droite || t * k > bas;
    }
    // Pixels per document unit; the widened area in unscrolled pixels.
    double k, gauche, droite, haut, bas;
    // Off when the window paints the plain way.
    bool actif;
};

// Whether the pad, with the largest of its shapes and its number, lies
// wholly outside the window's drawing area; centre gets its screen position.
bool PastilleHorsEcran(const TChild& w, const TPastille& p, TPoint& centre);
// The same, asking the document window first (centre is left unset when it
// answers).
bool PastilleHorsEcran(const TChild& w, const TZoneDocument& f, const TPastille& p, TPoint& centre);

// The components of the list, in its order, that have a pad within the
// drawing area: the only ones whose pads a face draws.
std::vector<const TComposant*> ComposantsAPastillesVisibles(const TChild& w,
                                                            const std::vector<const TComposant*>& composants);
