/*
 * Draws components and their pads on a canvas, taking what to show from ParamExtPV and sending
 * positions and most colours through GrilleExt and CouleurExt. DessinerComposantExt splits a
 * component into outline, pads and fields according to the layer asked for. Each pad then passes
 * from the face tests of DessinerComposantPastilleExt to its shapes, its hole and its number, and
 * the shapes end in DessinerForme, which sets pen and brush itself. Both settings records are read
 * while drawing, so they must be filled beforehand and left alone until the component is done.
 */
#include "layout/model/canvasExt_PV0.h"

#include <algorithm>
#include <string>

#include "layout/model/Composant.h"
#include "layout/model/Pastille.h"
#include "platform/Conversions.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/DessinCanvas.h"
#include "primitives/ZoneDessin.h"
#include "primitives/canvasExt_CAO.h"

using namespace platform;

TParamExtPV ParamExtPV;

void DessinerComposantExt(TCanvas& Canvas, const TComposant& C, bool Tout, uint8_t Couche)
{
    // The outline functions receive no colour argument; it reaches them through this shared
    // record, so it must be set before they run. DessinerComposantContourExt does not set it, so
    // code calling that function directly has to do so first. The value stays in the record after
    // the return.
    ParamExtCAO.Contour.Couleur = C.Divers.Face == fCu ? ParamExtPV.Contour.FaceCu : ParamExtPV.Contour.FaceCo;
    if (Tout) {
        DessinerComposantContourExt(Canvas, C);
        DessinerComposantPastilleExt(Canvas, C);
        DessinerComposantChampExt(Canvas, C);
        return;
    }
    switch (Couche) {
    case 0:
    case 1:
        DessinerComposantPastilleExt(Canvas, C);
        break;
    case 2: {
        const uint8_t f = C.Divers.Face;
        // Components placed as fCuCo or fMixte go on the silkscreen whatever FaceCMS holds. Any
        // other placement has to be in FaceCMS, otherwise neither its outline nor its fields are
        // drawn for layer 2.
        if (f == fCuCo || f == fMixte || FaceDans(f, ParamExtPV.FaceCMS)) {
            DessinerComposantContourExt(Canvas, C);
            DessinerComposantChampExt(Canvas, C);
        }
        break;
    }
    default:
        break;
    }
}

void DessinerComposantContourExt(TCanvas& Canvas, const TComposant& C)
{
    // Zones go first so that the segments and arcs drawn afterwards land on top of them. An entry
    // for which Objet gives null is skipped.
    for (int i = 0; i < C.LZo.Count(); ++i)
        if (const auto* z = C.LZo.Objet<TZoneDessin>(i)) DessinerZoneDessinExt(Canvas, *z);
    for (int i = 0; i < C.LCo.Count(); ++i)
        if (const auto* s = C.LCo.Objet<TContour>(i)) DessinerContourExt(Canvas, *s);
    for (int i = 0; i < C.LAr.Count(); ++i)
        if (const auto* a = C.LAr.Objet<TArc>(i)) DessinerArcExt(Canvas, *a);
}

void DessinerComposantChampExt(TCanvas& Canvas, const TComposant& C)
{
    if (!ParamExtPV.Champ) return;
    for (int i = 1; i <= 4; ++i)
        if (C.Champ(i).Visible) DessinerChampExt(Canvas, C.Champ(i));
}

void DessinerChampExt(TCanvas& Canvas, const TChamp& F)
{
    const int32_t couleur = CouleurExt(F.Police.Color);
    Canvas.Font.Color = couleur;
    const TPoint p = GrilleExt(F.Pos);
    Canvas.Brush.Style = bsClear;
    // An angle of exactly 90 takes the vertical path, which receives the alignment unchanged. Any
    // other angle is written with the horizontal font.
    if (F.Police.Angle == 90) {
        DessinerTexteVerticalExt(Canvas, p, F.Text, F.Police.Nom, F.Police.Style, F.Police.Haut, couleur, F.Align);
        return;
    }
    AffecterPoliceHoriExt(Canvas, F.Police);
    // A negative alignment is no alignment the canvas knows: the text is then
    // anchored at its top left, as with 0.
    Canvas.TextAlign = std::max<int32_t>(F.Align, 0);
    Canvas.TextOut(p.X, p.Y, F.Text);
}

void DessinerComposantPastilleExt(TCanvas& Canvas, const TComposant& C)
{
    const uint8_t placement = C.Divers.Face;
    // In a mixed component each pad answers for itself: its Face is a bit set, and one bit shared
    // with ParamExtPV.Face is enough to draw it.
    if (placement == fMixte) {
        for (int i = 0; i < C.LPa.Count(); ++i) {
            const TPastille* p = C.LPa.GetPastille(i);
            if (p && (p->Face & ParamExtPV.Face) != 0) DessinerPastilleExt(Canvas, *p);
        }
        return;
    }
    // Outside the mixed case the component's placement decides for all its pads at once, and their
    // own faces are not tested. An fCuCo component is drawn as soon as one face is asked for; any
    // other placement must itself be among the faces.
    const bool tout = (placement == fCuCo && ParamExtPV.Face != 0) || FaceDans(placement, ParamExtPV.Face);
    if (!tout) return;
    for (int i = 0; i < C.LPa.Count(); ++i)
        if (const TPastille* p = C.LPa.GetPastille(i)) DessinerPastilleExt(Canvas, *p);
}

void DessinerPastilleExt(TCanvas& Canvas, const TPastille& P)
{
    DessinerFormesPastilleExt(Canvas, P);
    DessinerNumeroPastilleExt(Canvas, P);
}

// This has to stay in step with DessinerFormesPastilleExt. When both faces are asked for and the
// shapes differ, copper is drawn first and component second, so fCo is tested first here and DimCo
// is returned. The single-face cases and FaceIdem do not look at ParamExtPV.Face, just as the
// drawing does not.
const TDimPastille* DerniereFormePastilleExt(const TPastille& P)
{
    switch (P.FaceDessin()) {
    case fCu: return &P.DimCu;
    case fCo: return &P.DimCo;
    case fCuCo:
        if (P.FaceIdem) return &P.DimCu;
        if (FaceDans(fCo, ParamExtPV.Face)) return &P.DimCo;
        if (FaceDans(fCu, ParamExtPV.Face)) return &P.DimCu;
        return nullptr;
    default: return nullptr;
    }
}

void DessinerFormesPastilleExt(TCanvas& Canvas, const TPastille& P)
{
    const TPoint centre = GrilleExt(P.Pos);
    const auto& par = ParamExtPV.Pastille;
    switch (P.FaceDessin()) {
    case fCu:
        DessinerForme(Canvas, centre, CouleurExt(par.ColorCu), P.DimCu);
        break;
    case fCo:
        DessinerForme(Canvas, centre, CouleurExt(par.ColorCo), P.DimCo);
        break;
    case fCuCo:
        // With FaceIdem, DimCu stands for both faces and is drawn once, without a face test.
        // Otherwise each face asked for gets its own shape, the component one on top.
        if (P.FaceIdem) {
            DessinerForme(Canvas, centre, CouleurExt(par.ColorNo), P.DimCu);
        } else {
            if (FaceDans(fCu, ParamExtPV.Face)) DessinerForme(Canvas, centre, CouleurExt(par.ColorCo), P.DimCu);
            if (FaceDans(fCo, ParamExtPV.Face)) DessinerForme(Canvas, centre, CouleurExt(par.ColorCo), P.DimCo);
        }
        break;
    default:
        break;
    }
    // The hole comes after the shapes because they are filled and would cover it.
    if (par.Trou) {
        const TDimPastille trou = TrouVisiblePastille(P);
        DessinerForme(Canvas, centre, par.ColorTr, trou);
    }
}

void PoliceNumeroPastilleExt(TCanvas& Canvas, const TPastille& P)
{
    Canvas.Font.Name = "arial";
    Canvas.Font.Style = platform::fsBold;
    // Clears any rotation that earlier vertical text may have left on the canvas font.
    Canvas.Font.Escapement = 0;
    const TDimPastille& d = FaceDans(fCu, P.Face) ? P.DimCo : P.DimCu;
    // The height follows the smaller side, divided by 1.2: a 240 by 120 shape gives 100 before
    // conversion to canvas units.
    Canvas.Font.Height = Conversion_100mm_Ext(std::min(d.L, d.H) / 1.2);
}

void DessinerNumeroPastilleExt(TCanvas& Canvas, const TPastille& P, const uint8_t* chiffresEnVue)
{
    const auto& par = ParamExtPV.Pastille;
    if (!par.Numero) return;
    const TPoint centre = GrilleExt(P.Pos);
    PoliceNumeroPastilleExt(Canvas, P);
    Canvas.Font.Color = CouleurExt(par.ColorNu);
    Canvas.Brush.Style = bsClear;
    // Read back after PoliceNumeroPastilleExt has set it, since the text is anchored at its top:
    // with a centre at 200 and a height of 30, writing starts at 185.
    const int32_t hauteur = Canvas.Font.Height;
    // A negative number would bring a minus sign among the digits, so it is written whole further
    // down. The flags apply from two digits on; a single digit is written even when chiffresEnVue
    // is given. The flagged form starts at the left edge, so half the text width is taken off the
    // centre, and that width depends on the font set above.
    if (par.ParChiffres && P.Numero >= 0) {
        const std::string chiffres = std::to_string(P.Numero);
        if (chiffresEnVue && chiffres.size() > 1)
            EcrireNombreParChiffresGauche(Canvas, centre.X - Canvas.TextWidth(chiffres) / 2,
                                          SoustraireVerifie(centre.Y, hauteur / 2), chiffres, chiffresEnVue);
        else
            EcrireNombreParChiffres(Canvas, centre.X, SoustraireVerifie(centre.Y, hauteur / 2), chiffres);
        return;
    }
    Canvas.TextAlign = AlignCentre | AlignHaut;
    Canvas.TextOut(centre.X, SoustraireVerifie(centre.Y, hauteur / 2), std::to_string(P.Numero));
}

void DessinerForme(TCanvas& Canvas, TPoint Centre, int32_t Couleur, const TDimPastille& D)
{
    // Pen and brush share one colour, so the border merges with the fill.
    Canvas.Pen.Style = psSolid;
    Canvas.Pen.Mode = pmCopy;
    Canvas.Pen.Width = 1;
    Canvas.Pen.Color = Couleur;
    Canvas.Brush.Style = bsSolid;
    Canvas.Brush.Color = Couleur;
    const int32_t x = Centre.X, y = Centre.Y;
    auto c = [](double v) { return Conversion_100mm_Ext(v); };
    auto moins = [](int32_t a, int32_t b) { return SoustraireVerifie(a, b); };
    auto plus = [](int32_t a, int32_t b) { return AjouterVerifie(a, b); };
    auto fois = [](int32_t a, int32_t b) { return MultiplierVerifie(a, b); };
    // Half sizes, measured from the centre. The round, square, hexagonal and octagonal shapes use
    // l alone and ignore H. RoundRect's last two arguments size the corner ellipse: the full 2l by
    // 2h turns the box into an ellipse, while fRA passes half of that and keeps straight edges.
    const int32_t l = c(D.L / 2.0), h = c(D.H / 2.0);
    switch (D.Forme) {
    case fRonde:
        Canvas.RoundRect(moins(x, l), moins(y, l), plus(x, l), plus(y, l), fois(2, l), fois(2, l));
        break;
    case fRect:
        Canvas.Rectangle(moins(x, l), moins(y, h), plus(x, l), plus(y, h));
        break;
    case fRA:
        Canvas.RoundRect(moins(x, l), moins(y, h), plus(x, l), plus(y, h), l, h);
        break;
    case fCarre:
        Canvas.Rectangle(moins(x, l), moins(y, l), plus(x, l), plus(y, l));
        break;
    case fEli:
        Canvas.RoundRect(moins(x, l), moins(y, h), plus(x, l), plus(y, h), fois(2, l), fois(2, h));
        break;
    case fHexa:
        DessinerHexagone(Canvas, Centre, l);
        break;
    case fOcto:
        DessinerOctogone(Canvas, Centre, l);
        break;
    case fExcReG:
    case fExcReD:
    case fExcReB:
    case fExcReH:
    case fExcRaG:
    case fExcRaD:
    case fExcRaB:
    case fExcRaH: {
        // The hole sits a tenth of the copper's size from one end: the left
        // and right shapes reach out along the width, the bottom and top ones
        // along the height; the left and top shapes have their hole near the
        // lower coordinate, the others near the higher one.
        const bool enLargeur = D.Forme == fExcReG || D.Forme == fExcReD || D.Forme == fExcRaG || D.Forme == fExcRaD;
        const bool courtAvant = D.Forme == fExcReG || D.Forme == fExcRaG || D.Forme == fExcReH || D.Forme == fExcRaH;
        // The length drawn is ten times this converted tenth. If it comes to 100 and the centre is
        // at 5000, fExcReG runs from 4900 to 5900 and fExcReD from 4100 to 5100.
        const int32_t dixieme = c((enLargeur ? D.L : D.H) / 10.0);
        const int32_t centre = enLargeur ? x : y;
        const int32_t avant = moins(centre, courtAvant ? dixieme : fois(9, dixieme));
        const int32_t apres = plus(centre, courtAvant ? fois(9, dixieme) : dixieme);
        const int32_t g = enLargeur ? avant : moins(x, l), r = enLargeur ? apres : plus(x, l);
        const int32_t t = enLargeur ? moins(y, h) : avant, b = enLargeur ? plus(y, h) : apres;
        // Relies on the order of the shape constants: the square-cornered ones must come no later
        // than fExcReH and the rounded ones after it. The rounded corners reach one tenth along
        // the length and half the size across it, which makes the end near the hole a half
        // ellipse.
        if (D.Forme <= fExcReH)
            Canvas.Rectangle(g, t, r, b);
        else
            Canvas.RoundRect(g, t, r, b, fois(2, enLargeur ? dixieme : l), fois(2, enLargeur ? h : dixieme));
        break;
    }
    default:
        break;
    }
}
