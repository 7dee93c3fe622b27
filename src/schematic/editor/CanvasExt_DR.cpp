/*
 * Works out and draws the schematic's wires, buses, junctions, bus entries and labels on a
 * platform canvas. The geometry functions are pure: they take points already converted to canvas
 * units and return strokes, elbows, text positions or triangles without touching a canvas. The
 * drawing procedures convert model positions through GrilleExt, set pen, brush and font from
 * ParamExtCAO, ParamExtDR and the object's own font, then draw what the geometry returned. Pen
 * widths derive from the grid step Pas times the factor Trait, so both records must be filled
 * before a call.
 */
#include "schematic/editor/CanvasExt_DR.h"

#include <cmath>

#include "platform/Canvas.h"
#include "platform/Conversions.h"
#include "primitives/canvasExt_CAO.h"
#include "schematic/editor/PoliceCanvasSchema.h"
#include "schematic/model/FilBus.h"

using namespace platform;

TParamExtDR ParamExtDR;

// Shapes 1 and 2 stretch with the text width w; shapes 3 to 8 have a fixed reach of 11 * v
// whatever the text. With p = (0, 0), v = 10 and q = 5, shape 3 has its stub from 0 to 5, its body
// up to 100 and its point at 110.
TGeometrieLabel GeometrieLabel(uint8_t tipe, TPoint p, int32_t v, int32_t q, int32_t w, int32_t h)
{
    TGeometrieLabel g;
    const int32_t x = p.X, y = p.Y;
    auto trait = [&g](std::initializer_list<TPoint> points) { g.Traits.emplace_back(points); };
    g.Valide = true;
    switch (tipe) {
    case 0: // la_sim
        g.Align = 0;
        g.Texte = {x, y - h};
        break;
    case 1: // la_siD
        trait({{x, y}, {x + q, y}});
        trait({{x + q, y + v}, {x + q + v + w, y + v}, {x + q + v + w, y - v}, {x + q, y - v}, {x + q, y + v}});
        g.Align = 0;
        // The text starts at v while the box starts at q, and the box is v + w long. With v = 10,
        // q = 5 and w = 40 the box spans 5 to 55 and the text 10 to 50, which leaves 5 at both
        // ends.
        g.Texte = {x + v, y - v};
        break;
    case 2: // la_siG
        trait({{x, y}, {x - q, y}});
        trait({{x - q, y + v}, {x - q - v - w, y + v}, {x - q - v - w, y - v}, {x - q, y - v}, {x - q, y + v}});
        g.Align = 2;
        g.Texte = {x - v, y - v};
        break;
    case 3: // la_E_D
        trait({{x, y}, {x + q, y}});
        trait({{x + q, y + v}, {x + 10 * v, y + v}, {x + 11 * v, y}, {x + 10 * v, y - v}, {x + q, y - v},
               {x + q, y + v}});
        g.Align = 0;
        g.Texte = {x + v, y - v};
        break;
    case 4: // la_S_G
        trait({{x, y}, {x - q, y}, {x - q - v, y + v}, {x - 11 * v, y + v}, {x - 11 * v, y - v}, {x - q - v, y - v},
               {x - q, y}});
        g.Align = 0;
        g.Texte = {x - 10 * v, y - v};
        break;
    case 5: // la_ESG
        trait({{x, y}, {x + q, y}, {x + q + v, y + v}, {x + 10 * v, y + v}, {x + 11 * v, y}, {x + 10 * v, y - v},
               {x + q + v, y - v}, {x + q, y}});
        g.Align = 6;
        // The body runs from q to 11 * v, so with q = v / 2 the anchor at 6 * v lies close to its
        // middle; alignment 6 goes with that anchor.
        g.Texte = {x + 6 * v, y - v};
        break;
    case 6: // la_E_G
        trait({{x, y}, {x + q, y}, {x + q + v, y + v}, {x + 11 * v, y + v}, {x + 11 * v, y - v}, {x + q + v, y - v},
               {x + q, y}});
        g.Align = 0;
        g.Texte = {x + q + v, y - v};
        break;
    case 7: // la_S_D
        trait({{x, y}, {x - q, y}});
        trait({{x - q, y + v}, {x - 10 * v, y + v}, {x - 11 * v, y}, {x - 10 * v, y - v}, {x - q, y - v},
               {x - q, y + v}});
        g.Align = 0;
        g.Texte = {x - 10 * v, y - v};
        break;
    case 8: // la_ESD
        trait({{x, y}, {x - q, y}, {x - q - v, y + v}, {x - 10 * v, y + v}, {x - 11 * v, y}, {x - 10 * v, y - v},
               {x - q - v, y - v}, {x - q, y}});
        g.Align = 6;
        g.Texte = {x - 6 * v, y - v};
        break;
    default: g.Valide = false; break;
    }
    return g;
}

void TracerTraitsLabel(TCanvas& Canvas, const TGeometrieLabel& g)
{
    // front() needs a stroke with at least one point, which holds for the strokes GeometrieLabel
    // builds.
    for (const auto& t : g.Traits) {
        Canvas.MoveTo(t.front().X, t.front().Y);
        for (size_t i = 1; i < t.size(); ++i)
            Canvas.LineTo(t[i].X, t[i].Y);
    }
}

// The entry is a straight stem from a1 to the elbow, then a segment to a2 that covers d along the
// stem's axis. For haut with a1 = (0, 100), a2 = (10, 0) and d = 10, the elbow is (0, 10). Only
// droite and gauche read h, to lift the text above a horizontal stem.
TGeometrieEntreBus GeometrieEntreBus(uint8_t sens, TPoint a1, TPoint a2, int32_t d, int32_t h)
{
    TGeometrieEntreBus g;
    g.Valide = true;
    switch (sens) {
    case haut:
        g.Coude = {a1.X, a2.Y + d};
        g.Texte = {a1.X, a2.Y + d};
        break;
    case bas:
        g.Coude = {a1.X, a2.Y - d};
        g.Texte = {a1.X, a1.Y + d};
        break;
    case droite:
        g.Coude = {a2.X - d, a1.Y};
        g.Texte = {a1.X + d, a1.Y - h};
        break;
    case gauche:
        g.Coude = {a2.X + d, a1.Y};
        g.Texte = {a2.X + d, a1.Y - h};
        break;
    default: g.Valide = false; break;
    }
    return g;
}

// (dx, dy) is one unit along the arrow and (ddx, ddy) two; the base corners lie two units behind
// the tip, one unit to either side. From f = (0, 0) to t = (100, 0) with uAxe = 10 and deuxUAxe =
// 20, the result is (100, 0), (80, 10), (80, -10).
std::vector<TPoint> TriangleFleche(TPoint f, TPoint t, double u, int32_t uAxe, int32_t deuxUAxe)
{
    if (f == t)
        return {};
    int32_t dx = 0, dy = 0, ddx = 0, ddy = 0;
    // The axis cases come first: equal X would make the slope below divide by zero.
    if (f.X == t.X) {
        dy = f.Y < t.Y ? uAxe : -uAxe;
        ddy = f.Y < t.Y ? deuxUAxe : -deuxUAxe;
    } else if (f.Y == t.Y) {
        dx = f.X < t.X ? uAxe : -uAxe;
        ddx = f.X < t.X ? deuxUAxe : -deuxUAxe;
    } else {
        const double m = static_cast<double>(t.Y - f.Y) / static_cast<double>(t.X - f.X);
        if (m == 1) {
            dx = dy = Round(0.707 * u);
        } else if (m == -1) {
            dx = Round(0.707 * u);
            dy = -dx;
        } else {
            const double a = std::atan(m);
            dx = Round(u * std::cos(a));
            dy = Round(u * std::sin(a));
        }
        // The slope is the same in both directions, so the vector so far points towards growing X
        // and is turned round when the arrow goes the other way. From (100, 100) to (0, 0) with u
        // = 10, (7, 7) becomes (-7, -7).
        if (f.X > t.X) {
            dx = -dx;
            dy = -dy;
        }
        // Doubles the rounded value, unlike the axis cases, whose two units are rounded on their
        // own: for u = 2.4 that is 4 against 5.
        ddx = 2 * dx;
        ddy = 2 * dy;
    }
    return {t, {t.X - ddx - dy, t.Y + dx - ddy}, {t.X - ddx + dy, t.Y - dx - ddy}};
}

// A bus is drawn twice as thick as a wire before rounding: with Pas = 8 and Trait = 1, widths 4
// and 2. Any other Tipe draws nothing.
void DessinerFilBusExt(TCanvas& Canvas, const TFilBus& F)
{
    const double s = ParamExtCAO.Pas, f = ParamExtCAO.Trait;
    Canvas.Pen.Style = psSolid;
    if (F.Tipe == fil) {
        Canvas.Pen.Width = Round(s * f / 4);
        Canvas.Pen.Color = CouleurExt(ParamExtDR.Fil);
    } else if (F.Tipe == bus) {
        Canvas.Pen.Width = Round(s * f / 2);
        Canvas.Pen.Color = CouleurExt(ParamExtDR.Bus);
    } else {
        return;
    }
    const TPoint a = GrilleExt(F.A1), b = GrilleExt(F.A2);
    Canvas.MoveTo(a.X, a.Y);
    Canvas.LineTo(b.X, b.Y);
}

void DessinerJonctionExt(TCanvas& Canvas, const TJonction& J)
{
    const int32_t c = CouleurExt(ParamExtDR.Jonction);
    Canvas.Pen.Color = c;
    Canvas.Pen.Width = 1;
    Canvas.Pen.Style = psSolid;
    Canvas.Brush.Style = bsSolid;
    Canvas.Brush.Color = c;
    // Half a grid step as radius makes the disc about one grid step wide at any scale.
    const int32_t r = Round(ParamExtCAO.Pas / 2);
    const TPoint p = GrilleExt(J.GetPosition());
    Canvas.Ellipse(p.X - r, p.Y - r, p.X + r, p.Y + r);
}

void DessinerEntreBusExt(TCanvas& Canvas, const TEntreBus& E)
{
    const double s = ParamExtCAO.Pas, f = ParamExtCAO.Trait;
    Canvas.Pen.Color = CouleurExt(ParamExtDR.Bus);
    Canvas.Pen.Style = psSolid;
    Canvas.Pen.Width = Round(s * f / 4);
    // Taille counts grid steps; half of it, in canvas units, is the distance from the elbow to a2
    // along the stem.
    const int32_t d = Round(E.Taille * s / 2);
    const TPoint a1 = GrilleExt(E.A1), a2 = GrilleExt(E.A2);
    // The font first: the text position of two directions needs its height.
    AffecterPoliceHoriExt(Canvas, E.Police);
    const TGeometrieEntreBus g = GeometrieEntreBus(E.Sens, a1, a2, d, Canvas.Font.Height);
    if (!g.Valide)
        return;
    Canvas.Polyline({TPointCanvas{a1.X, a1.Y}, TPointCanvas{g.Coude.X, g.Coude.Y}, TPointCanvas{a2.X, a2.Y}});
    Canvas.Brush.Style = bsClear;
    Canvas.TextAlign = 0;
    Canvas.TextOut(g.Texte.X, g.Texte.Y, E.Text);
}

int32_t LargeurCadreLabel(TCanvas& Canvas, const TLabele& L)
{
    if (L.Tipe != 1 && L.Tipe != 2)
        return 0;
    // The text's estimated length: a sheet shows hundreds of thousands of
    // labels, and laying each out to frame it would double what drawing them
    // costs. The screen and the exports frame alike.
    return platform::FabriqueBitmapCanvasDefinie() ? platform::EstimerTexte(Canvas.Font, L.Text).Largeur
                                                   : Canvas.TextWidth(L.Text);
}

void DessinerLabelExt(TCanvas& Canvas, const TLabele& L)
{
    const double s = ParamExtCAO.Pas, f = ParamExtCAO.Trait;
    const int32_t H = Conversion_100mm_Ext(L.Police.Haut * 3 / 4);
    Canvas.Brush.Style = bsClear;
    // The font must be set before LargeurCadreLabel runs below, since the frame's length is
    // measured in the canvas's current font.
    AffecterPoliceDroite(Canvas, L.Police, H);
    Canvas.Pen.Color = CouleurExt(L.Police.Color);
    Canvas.Pen.Style = psSolid;
    Canvas.Pen.Width = Round(s * f / 4);
    // Integer halves: H = 21 gives v = 10 and q = 5, so the outline, 2 * v high, can be one unit
    // lower than H.
    const int32_t v = H / 2, q = v / 2;
    const TGeometrieLabel g = GeometrieLabel(L.Tipe, GrilleExt(L.GetPosition()), v, q, LargeurCadreLabel(Canvas, L), H);
    if (!g.Valide)
        return;
    TracerTraitsLabel(Canvas, g);
    Canvas.Font.Color = CouleurExt(L.Police.Color);
    Canvas.TextAlign = g.Align;
    Canvas.TextOut(g.Texte.X, g.Texte.Y, L.Text);
}
