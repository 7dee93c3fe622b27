#pragma once
// Enlarging or shrinking an object that carries a font.
#include <cstdint>

#include "foundation/Geometrie.h"

// The height is worked out before the rest of the object changes and stored
// after it: a value that would overflow anywhere leaves the object as it was.
template <class F>
void AgrandirAvecHauteur(int32_t& haut, bool doubler, F agrandirLeReste)
{
    int32_t h = haut;
    DivInteger(h, doubler);
    agrandirLeReste();
    haut = h;
}
