#pragma once
// Drawing components and pads on any canvas other than the layout window: the
// footprint previews, printer pages, the clipboard metafile. Positions and
// colours go through the primitive drawing settings (ParamExtCAO: scale,
// offset, black and white); what to draw of a footprint comes from ParamExtPV,
// which callers fill before drawing.
//
// Like ParamExtCAO, ParamExtPV is one record for the whole process: callers
// must not interleave two targets with different settings.
#include <cstdint>

#include "foundation/Texte.h"
#include "foundation/Types.h"
#include "layout/model/Faces.h"
#include "platform/Canvas.h"

class TComposant;
class TPastille;
struct TDimPastille;

struct TParamExtPV {
    TSetFace Face = 0;    // faces drawn (copper, component, silkscreen)
    TSetFace FaceCMS = 0; // placements whose outline and fields also go on the silkscreen
    bool Bordure = false; // board borders (read by the board printing)
    bool Champ = false;   // component fields
    bool PmVide = false;  // empty ground planes (read by the board printing)
    struct {
        bool Trou = false;
        bool Numero = false;
        int32_t ColorNo = 0; // pads with one shape on both faces
        int32_t ColorCu = 0; // copper-face shapes
        int32_t ColorCo = 0; // component-face shapes
        int32_t ColorTr = 0; // drill holes, used as is even in black and white
        int32_t ColorNu = 0; // pad numbers
        // Numbers written digit by digit (see EcrireNombreParChiffres): a
        // picture drawn in number stamps each digit, where a whole number
        // of a large pad would be traced, and the shapes kept filled, at
        // each pad.
        bool ParChiffres = false;
    } Pastille;
    struct {
        int32_t FaceCu = 0; // outline of copper-side components
        int32_t FaceCo = 0; // outline of every other component
    } Contour;
};

extern TParamExtPV ParamExtPV;

// Tout: outline, pads and fields (previews). Otherwise by layer: Couche 0 or 1
// the pads, 2 (silkscreen) the outline and fields of the components that
// belong there; any other layer nothing.
void DessinerComposantExt(platform::TCanvas& Canvas, const TComposant& C, bool Tout, uint8_t Couche);
// Drawing zones, then contour segments, then arcs.
void DessinerComposantContourExt(platform::TCanvas& Canvas, const TComposant& C);
// The visible fields 1 to 4, when ParamExtPV.Champ is set.
void DessinerComposantChampExt(platform::TCanvas& Canvas, const TComposant& C);
void DessinerChampExt(platform::TCanvas& Canvas, const TChamp& F);
// The pads on the faces of ParamExtPV.Face, by the component's placement.
void DessinerComposantPastilleExt(platform::TCanvas& Canvas, const TComposant& C);
// The pad's shapes, then its hole and number when asked for.
void DessinerPastilleExt(platform::TCanvas& Canvas, const TPastille& P);
// The two halves of it: the shapes and the hole; the number alone.
void DessinerFormesPastilleExt(platform::TCanvas& Canvas, const TPastille& P);
// chiffresEnVue: for a number of several digits written digit by digit, a
// flag per digit, only the digits flagged written.
void DessinerNumeroPastilleExt(platform::TCanvas& Canvas, const TPastille& P, const uint8_t* chiffresEnVue = nullptr);
// The shape DessinerFormesPastilleExt draws last on the faces of
// ParamExtPV.Face (before the hole), or null when it draws none.
const TDimPastille* DerniereFormePastilleExt(const TPastille& P);
// The font the number is written in (name, style, angle, height), set on
// the canvas: a picture asks where its digits go in that font.
void PoliceNumeroPastilleExt(platform::TCanvas& Canvas, const TPastille& P);
// One pad shape filled in Couleur around a device point.
void DessinerForme(platform::TCanvas& Canvas, TPoint Centre, int32_t Couleur, const TDimPastille& D);
