/*
 * Draws rectangles, lines, function blocks and arrows on a canvas at the scale held in
 * ParamExtCAO. Points go through GrilleExt and colours through CouleurExt before the canvas sees
 * them. Each function sets the pen and brush it needs and leaves them changed, so a caller must
 * set its own again afterwards.
 */
#include "schematic/editor/u_objet_dessin.h"

#include "platform/Conversions.h"
#include "primitives/DessinCanvas.h"
#include "primitives/canvasExt_CAO.h"
#include "schematic/editor/CanvasExt_DR.h"
#include "schematic/editor/PoliceCanvasSchema.h"
#include "schematic/model/DessinDR.h"

using namespace platform;

namespace {

// The stored width counts for solid lines only; any other style is drawn one unit wide.
int32_t LargeurStylo(const TTraitStyle& s)
{
    return s.StyleR == psSolid ? Conversion_100mm_Ext(s.Width * ParamExtCAO.Trait) : 1;
}

} // namespace

void DessinerFlecheExt(TCanvas& Canvas, TPoint de, TPoint a, int32_t couleur)
{
    const double s = ParamExtCAO.Pas;
    // The head scales with the canvas: at Pas 4 the two rounded sizes are 4 and 8.
    const std::vector<TPoint> t = TriangleFleche(de, a, s, Round(s), Round(2 * s));
    if (t.empty())
        return;
    const int32_t c = CouleurExt(couleur);
    Canvas.Brush.Style = bsSolid;
    Canvas.Brush.Color = c;
    Canvas.Pen.Style = psSolid;
    Canvas.Pen.Color = c;
    Canvas.Polygon(t);
}

void DessinerDessinDstExt(TCanvas& Canvas, const TDessinDsT& D)
{
    const TTraitStyle& st = D.Style;
    Canvas.Pen.Color = CouleurExt(st.ColorT);
    Canvas.Brush.Color = CouleurExt(st.ColorI);
    const TPoint a = GrilleExt(D.A1), b = GrilleExt(D.A2);
    switch (D.Tipe) {
    case rect:
    case rectA:
        Canvas.Pen.Style = static_cast<TPenStyle>(st.StyleR);
        Canvas.Pen.Width = LargeurStylo(st);
        Canvas.Brush.Style = static_cast<TBrushStyle>(st.Rempli);
        if (D.Tipe == rect) {
            Canvas.Rectangle(a.X, a.Y, b.X, b.Y);
        } else {
            // The corner size follows the scale too: at Pas 3.5 it is 14 units.
            const int32_t r = Round(4 * ParamExtCAO.Pas);
            Canvas.RoundRect(a.X, a.Y, b.X, b.Y, r, r);
        }
        break;
    case lign:
        // Replaces the fill colour set above by the background colour, or by white when NB is set.
        Canvas.Brush.Color = ParamExtCAO.NB ? 0xFFFFFF : ParamExtCAO.Fond_Color;
        // Unlike LargeurStylo, this scales the width whatever the line style.
        Canvas.Pen.Width = Conversion_100mm_Ext(st.Width * ParamExtCAO.Trait);
        DessinerTraitExt(Canvas, static_cast<TStyloStyle>(st.StyleL), a, b, ParamExtCAO.Fond_Color);
        break;
    default: break;
    }
}

void DessinerDessinDatExt(TCanvas& Canvas, const TDessinDaT& D)
{
    const TTraitStyle& st = D.Style;
    Canvas.Pen.Style = static_cast<TPenStyle>(st.StyleR);
    Canvas.Pen.Color = CouleurExt(st.ColorT);
    Canvas.Brush.Color = CouleurExt(st.ColorI);
    Canvas.Pen.Width = LargeurStylo(st);
    // TracerFormeDat sets no colours, so pen and brush must be ready here. The arrowhead callback
    // gets the unconverted ColorT because DessinerFlecheExt converts it itself.
    TracerFormeDat(Canvas, D.Tipe, GrilleExt(D.A1), GrilleExt(D.A2), st.Rempli,
                   [&](TPoint a, TPoint b) { DessinerFlecheExt(Canvas, a, b, st.ColorT); });
    AffecterPoliceDroite(Canvas, D.Police, Conversion_100mm_Ext(D.Police.Haut));
    Canvas.TextAlign = 0;
    Canvas.Font.Color = CouleurExt(D.Police.Color);
    // Has to follow the shape, since a block's fill or an arrowhead leaves another brush style
    // behind, which would apply to the text.
    Canvas.Brush.Style = bsClear;
    const TPoint t = GrilleExt(D.PosT);
    Canvas.TextOut(t.X, t.Y, D.Text);
}
