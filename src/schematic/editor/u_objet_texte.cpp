/*
 * Writes single texts and multi-line zones on a canvas, with the anchor converted by GrilleExt.
 * The font height is stored in hundredths of a millimetre and Pas is in units per millimetre, so a
 * height of 250 at Pas 4 gives 10 units.
 */
#include "schematic/editor/u_objet_texte.h"

#include "platform/Conversions.h"
#include "primitives/canvasExt_CAO.h"
#include "schematic/editor/PoliceCanvasSchema.h"
#include "schematic/model/TexteSchema.h"

using namespace platform;

void DessinerTexteExt(TCanvas& Canvas, const TTexte& T)
{
    const TPoint p = GrilleExt(T.Pos);
    const int32_t h = Round(T.Police.Haut * ParamExtCAO.Pas / 100);
    Canvas.Brush.Style = bsClear;
    const int32_t couleur = CouleurExt(T.Police.Color);
    Canvas.Font.Color = couleur;
    if (T.Police.Angle == 90) {
        // This call takes the stored height, not the scaled h.
        DessinerTexteVerticalExt(Canvas, p, T.Text[0], T.Police.Nom, T.Police.Style, T.Police.Haut, couleur,
                                 T.Align);
        return;
    }
    // Another turn cannot be shown on an outside canvas: the text is left out.
    if (T.Police.Angle != 0)
        return;
    AffecterPoliceDroite(Canvas, T.Police, h);
    Canvas.TextAlign = T.Align;
    Canvas.TextOut(p.X, p.Y, T.Text[0]);
}

void DessinerZoneTexteExt(TCanvas& Canvas, const TZoneTexte& Z)
{
    const TPoint p = GrilleExt(Z.Pos);
    const int32_t h = Round(Z.Police.Haut * ParamExtCAO.Pas / 100);
    Canvas.Brush.Style = bsClear;
    Canvas.Font.Color = CouleurExt(Z.Police.Color);
    AffecterPoliceDroite(Canvas, Z.Police, h);
    Canvas.TextAlign = Z.Align;
    // Lines are spaced by exactly the font height: with h at 10, the third line starts 20 units
    // below the anchor. A zone without lines draws nothing.
    for (size_t i = 0; i < Z.Line.size(); ++i)
        Canvas.TextOut(p.X, p.Y + static_cast<int32_t>(i) * h, Z.Line[i]);
}
