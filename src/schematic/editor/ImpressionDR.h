#pragma once
// One sheet of a schematic on any canvas, as the print dialog previews and
// prints it: the objects of the sheet by the kinds chosen, then its reference
// frame and title block. The preview, the printer and the tests draw through
// this one walk; the clipboard export shares its walk of the object lists.
#include <cstddef>
#include <cstdint>
#include <functional>

#include "foundation/u_objet.h"

#include "foundation/Types.h"
#include "primitives/canvasExt_CAO.h"

class TFolio;
class TSchema;
struct TListesSchema;

namespace platform {
class TCanvas;
}

// The kinds of object printed (the print dialog's boxes).
struct TChoixImpression {
    bool Symbole = true;
    bool Fil = true;       // wires, buses, junctions, labels, bus entries
    bool Texte = true;     // texts and text zones
    bool Dessin = true;    // lines and rectangles
    bool Bloc = true;      // function blocks
    bool Tension = true;   // voltage arrows
    bool Courant = true;   // current arrows
    bool CadreRepere = true;
    bool Cartouche = true;
    bool Image = true;
};

// Calls f on each object of the list that is a T (a null list has none).
template <class T>
void PourChaque(const TListObjet* l, const std::function<void(const T&)>& f)
{
    if (!l)
        return;
    for (int i = 0; i < l->Count(); ++i)
        if (const auto* o = dynamic_cast<const T*>(l->Items(i)))
            f(*o);
}

// Fills the outside-canvas records for drawing a sheet: Pas device units per
// millimetre, the device offset, black and white, the destination and its
// turned-text method, square pin ends; the colours are the options'.
void ReglerDessinFolio(double Pas, TPoint Decal, bool NB, TCVDest Dest, int32_t MethodeV, bool Carre);

// What a walk calls before each object it draws (a print's stop test, which
// may throw to end the walk); empty: nothing.
using TAvantObjet = std::function<void()>;

// The objects of the lists in the printing order: pictures, symbols, wires
// and buses, bus entries, junctions, labels, drawings without text, drawings
// with text, texts, text zones (a null list is left out). The outside-canvas
// records must be set.
void DessinerListesExt(platform::TCanvas& Canvas, const TListesSchema& Listes, const TAvantObjet& Avant = {});

// The reference frame of a sheet: its two rulers as built (records set by
// the caller).
void DessinerCadreRepereExt(platform::TCanvas& Canvas, const TFolio& F, const TAvantObjet& Avant = {});

// Sheet `Folio` of the document as chosen (records set by the caller).
void DessinerFolioExt(platform::TCanvas& Canvas, const TSchema& Sch, int32_t Folio, const TChoixImpression& Choix,
                      const TAvantObjet& Avant = {});

// The shapes a paint of the sheet draws (a symbol and its outlines, arcs,
// zones, small drawings and pins, the wires, bus entries, junctions, labels
// and drawings), counted up to where the canvas fills them in number
// (platform::TDessinEnNombre): a schematic of ordinary size keeps the
// painter's very pixels.
size_t FormesDuFolio(const TSchema& Sch, int32_t Folio);
