/*
 * Prints one pad in layers: copper shape, then hole, then number, each covering the one before.
 * ParamImpPV chooses the face, the colours and the optional layers. DessinerP borrows the screen's
 * shape routine by changing the global drawing scale for a moment.
 */
#include "footprint_editor/Impression_PV.h"

#include <algorithm>
#include <string>

#include "layout/model/Pastille.h"
#include "layout/model/canvasExt_PV0.h"
#include "platform/Conversions.h"
#include "platform/Imprimante.h"
#include "primitives/canvasExt_CAO.h"
#include "primitives/impression0.h"

TParamImpPV ParamImpPV;

namespace {

inline constexpr int32_t Blanc = 0xFFFFFF;

// The pad shapes are drawn by the one shape routine of the pads, here at the
// printer's scale: its length conversion then gives Conversion_100mm_Imp.
void DessinerP(const TPoint& centre, int32_t couleur, const TDimPastille& dim)
{
    // The destructor of retour puts the global scale back however the function is left, so later
    // screen drawing isn't done at the printer's scale.
    const TParamExtCAO avant = ParamExtCAO;
    // Dots per millimetre: a resolution of 600 at zoom 1 gives about 23.6. The shift is zero
    // because the centre is already in printer coordinates.
    ParamExtCAO.Pas = ResolutionImprimante * ParamImpCAO.Zoom / 25.4;
    ParamExtCAO.Decal = {0, 0};
    ParamExtCAO.NB = false;
    struct Retour {
        TParamExtCAO p;
        ~Retour() { ParamExtCAO = p; }
    } retour{avant};
    DessinerForme(platform::Printer().Canvas(), centre, CouleurImp(couleur), dim);
}

} // namespace

void ImprimerPastille(const TPastille& P)
{
    platform::TCanvas& c = platform::Printer().Canvas();
    const TPoint p = GrilleImp(P.Pos);
    const auto& par = ParamImpPV.Pastille;
    switch (P.FaceDessin()) {
    case fCu: DessinerP(p, par.ColorCu, P.DimCu); break;
    case fCo: DessinerP(p, par.ColorCo, P.DimCo); break;
    case fCuCo:
        // Identical sides share DimCu; otherwise only the side chosen for printing is drawn.
        if (P.FaceIdem)
            DessinerP(p, par.ColorNo, P.DimCu);
        else if (ParamImpPV.Face == fCu)
            DessinerP(p, par.ColorCu, P.DimCu);
        else if (ParamImpPV.Face == fCo)
            DessinerP(p, par.ColorCu, P.DimCo);
        break;
    default: break;
    }
    if (par.Trou) {
        const TDimPastille trou = TrouVisiblePastille(P);
        DessinerP(p, Blanc, trou);
    }
    if (par.Num) {
        const TDimPastille& d = FaceDans(fCu, P.Face) ? P.DimCu : P.DimCo;
        // The smaller side sets the height so the number fits: a 120 by 200 pad gives 100 before
        // conversion.
        const int32_t hauteur = Conversion_100mm_Imp(true, std::min(d.L, d.H) / 1.2);
        c.Font.Name = "arial";
        c.Font.Style = platform::fsBold;
        c.Font.Escapement = 0;
        c.Font.Color = CouleurImp(par.ColorNu);
        c.Font.Height = hauteur;
        c.Brush.Style = platform::bsClear;
        c.TextAlign = platform::AlignCentre | platform::AlignHaut;
        // The text hangs from its top edge, so half its height is taken off to centre it on the
        // pad.
        c.TextOut(p.X, platform::SoustraireVerifie(p.Y, hauteur / 2), std::to_string(P.Numero));
    }
}
