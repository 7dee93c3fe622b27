/*
 * Turns face numbers and face sets into text, and decides whether an item shows on the visible
 * layers.
 */
#include "layout/model/Faces.h"

std::string TexteFace(int32_t f)
{
    switch (f) {
    case 0: return "cuivre";
    case 1: return "composant";
    case 2: return "implantation";
    case 3: return "normale";
    case 4: return "mixte";
    default: return {};
    }
}

std::string TexteSetFace(TSetFace s)
{
    static const char* const noms[3] = {"Cu", "Co", "Imp."};
    std::string r;
    for (int i = 0; i < 3; ++i) {
        // Bits above the third are ignored; mask 5 gives "Cu+Imp." and 0 an empty text.
        if (!(s & (1 << i))) continue;
        if (!r.empty()) r += "+";
        r += noms[i];
    }
    return r;
}

bool VisibleSurCouches(TSetFace Face, const TCV& CV)
{
    if ((Face & CV.Face) != 0) return true;
    return (Face & sfIm) != 0 && (CV.ContourCu || CV.ContourCo);
}
