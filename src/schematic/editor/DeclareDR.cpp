#include "schematic/editor/DeclareDR.h"

#include <cstdlib>

#include "layout/model/UnitesPV.h"
#include "platform/Conversions.h"

// Both programs keep one memory per process; the schematic's wire, bus and
// entry tools share it so that a new rubber band starts the way the last one
// left.
TEtatLigne45& EtatCoude() { return EtatLigne45(); }

void Ligne90(TPoint A, TPoint B, TPoint& E)
{
    const int64_t dx = int64_t(B.X) - A.X;
    const int64_t dy = int64_t(B.Y) - A.Y;
    const int64_t f = std::llabs(dx);
    const int64_t g = std::llabs(dy);
    TEtatLigne45& etat = EtatCoude();
    const bool horizontal = (g < f && etat.H) || (g >= f && etat.V);
    int64_t ox = horizontal ? f : 0;
    int64_t oy = horizontal ? 0 : g;
    RetenirCoude(etat, f, g);
    if (dx <= 0) ox = -ox;
    if (dy < 0) oy = -oy;
    E = {platform::VersInt32(A.X + ox), platform::VersInt32(A.Y + oy)};
}

void Ligne90F(TPoint A, TPoint B, TPoint& E)
{
    const int64_t dx = int64_t(B.X) - A.X;
    const int64_t dy = int64_t(B.Y) - A.Y;
    int64_t ox = 200;
    int64_t oy = 0;
    if (std::llabs(dx) < std::llabs(dy)) { ox = 0; oy = 200; }
    if (dx < 0) ox = -ox;
    if (dy < 0) oy = -oy;
    E = {platform::VersInt32(A.X + ox), platform::VersInt32(A.Y + oy)};
}
