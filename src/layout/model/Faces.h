#pragma once
// The copper and print faces of a board, as single values and as sets.
#include <cstdint>
#include <string>

// One face, or the placement of a component: tracks and plane pieces use 0
// and 1; components use the whole range (0 cuivre, 1 composant, 2
// implantation, 3 normale, 4 mixte).
enum TFace : uint8_t { fCu = 0, fCo = 1, fIm = 2, fCuCo = 3, fMixte = 4, fNone = 5 };

// A set of the first three faces, stored as its byte (bit 1 << face).
using TSetFace = uint8_t;
inline constexpr TSetFace sfCu = 1;
inline constexpr TSetFace sfCo = 2;
inline constexpr TSetFace sfIm = 4;
inline constexpr TSetFace sfCuCo = sfCu | sfCo;

// Whether face F (0..7) is in the set; any larger value is in no set.
constexpr bool FaceDans(int32_t f, TSetFace s)
{
    return f >= 0 && f <= 7 && ((s >> f) & 1) != 0;
}

// "cuivre", "composant", "implantation", "normale", "mixte"; else empty.
std::string TexteFace(int32_t f);
// "Cu", "Co", "Imp." for the masks 1, 2, 4, joined by "+".
std::string TexteSetFace(TSetFace s);

// What the drawing shows (the visible layers).
struct TCV {
    TSetFace Face = 0;      // track faces shown
    bool ContourCu = false; // outlines of normal and copper-side components
    bool ContourCo = false; // outlines of normal and component-side components
    bool Champ = false;     // text fields
    bool Past = false;      // pads
    bool Past_Trou = false; // pad holes
    bool Past_Num = false;  // pad numbers
    bool PmVideCo = false;  // empty ground planes of the component side

    friend bool operator==(const TCV&, const TCV&) = default;
};

// A free text or a picture on the faces Face is shown when it shares a face
// with the shown faces, or lies on the silkscreen while an outline is shown.
bool VisibleSurCouches(TSetFace Face, const TCV& CV);
