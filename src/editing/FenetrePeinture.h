#pragma once
// The painting of the footprint and symbol editors' document windows, written
// once: the canvas the drawing routines draw on (the drawing area's buffer, or
// another canvas for a while), pens and brushes by drawing mode, and the
// strokes of the shapes both editors draw alike (closed contours, their sides,
// arcs). Each window chooses the colours.
//
// What W provides for TPeintureTrace (the template is its friend):
//   Cv(), AffecterPen(mode, colour), AffecterBrush(mode, colour), SB,
//   GrilleToScreen, Conversion_100mm_ecran.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "editing/TamponDessin.h"
#include "platform/Canvas.h"
#include "primitives/Arc.h"
#include "primitives/ZoneDessin.h"

// The canvas a window's drawing routines draw on: the drawing area's buffer,
// or the one given to Sur while its drawing runs.
class TCanvasPeinture {
public:
    platform::TCanvas& Courant(TTamponDessin& zone) const { return m_canvas ? *m_canvas : *zone.GetCanvas(); }
    // Runs dessin on canvas, then draws where it drew before (nested calls too).
    void Sur(platform::TCanvas& canvas, const std::function<void()>& dessin);

private:
    platform::TCanvas* m_canvas = nullptr;
};

// What closed contours weigh in a paint (see TDessinEnNombre): their edges,
// so that thousands of zones of a hundred vertices are drawn in number too.
inline size_t AretesZones(const TListObjetV& zones)
{
    size_t aretes = 0;
    for (int i = 0; i < zones.Count(); ++i)
        if (const auto* z = zones.Objet<TZoneDessin>(i))
            aretes += static_cast<size_t>(std::max(z->Count(), 1));
    return aretes;
}

// The pen of a drawing mode: ghost inverts, erase takes the background, normal the colour.
void AffecterPenMode(platform::TCanvas& c, uint8_t mode, int32_t couleur, int32_t fond);
// The solid brush of a drawing mode; a ghost keeps the brush's colour.
void AffecterBrushMode(platform::TCanvas& c, uint8_t mode, int32_t couleur, int32_t fond);

template <class W>
struct TPeintureTrace {
    // A closed contour of at most 101 corners, filled in its style; couleur
    // when it has no colour of its own.
    static void Zone(W& w, const TZoneDessin& z, uint8_t mode, int32_t couleur)
    {
        platform::TCanvas& c = w.Cv();
        const int32_t teinte = z.ColorDef ? couleur : z.Color;
        w.AffecterPen(mode, teinte);
        w.AffecterBrush(mode, teinte);
        c.Brush.Style = z.Style <= platform::bsDiagCross ? static_cast<platform::TBrushStyle>(z.Style)
                                                          : platform::bsSolid;
        c.Pen.Width = w.Conversion_100mm_ecran(20);
        c.Pen.Style = platform::psSolid;
        std::vector<platform::TPointCanvas> points;
        for (int i = 0; i < z.Count() && points.size() < 101; ++i)
            if (const TPointObjet* p = z.GetPoint(i)) {
                const TPoint e = w.GrilleToScreen(p->GetPoint());
                points.push_back({e.X, e.Y});
            }
        if (points.size() < 2)
            return;
        int32_t l = points[0].X, r = l, t = points[0].Y, b = t;
        for (const platform::TPointCanvas& p : points) {
            l = std::min(l, p.X);
            r = std::max(r, p.X);
            t = std::min(t, p.Y);
            b = std::max(b, p.Y);
        }
        if (!w.SB->HorsZone(l, t, r, b, c.Pen.Width + 2))
            c.Polygon(points);
    }

    // One side of a closed contour (z null: the one being drawn).
    static void CoteZone(W& w, const TZoneDessin* z, TPoint de, uint8_t mode, TPoint a, int32_t couleur)
    {
        platform::TCanvas& c = w.Cv();
        w.AffecterPen(mode, z && !z->ColorDef ? z->Color : couleur);
        c.Pen.Width = w.Conversion_100mm_ecran(20);
        c.Pen.Style = platform::psSolid;
        const TPoint e1 = w.GrilleToScreen(de), e2 = w.GrilleToScreen(a);
        c.MoveTo(e1.X, e1.Y);
        c.LineTo(e2.X, e2.Y);
    }

    // The strokes of an arc in its style between its screen ends, the pen set.
    static void TracerArc(W& w, const TArc& a, uint8_t mode, int32_t couleur, TPoint hg, TPoint bd, TPoint debut,
                          TPoint fin)
    {
        platform::TCanvas& c = w.Cv();
        switch (a.Style) {
        case asExt: c.Arc(hg.X, hg.Y, bd.X, bd.Y, debut.X, debut.Y, fin.X, fin.Y); break;
        case asCam: {
            c.Arc(hg.X, hg.Y, bd.X, bd.Y, debut.X, debut.Y, fin.X, fin.Y);
            const TPoint centre = w.GrilleToScreen(a.Pos);
            c.MoveTo(debut.X, debut.Y);
            c.LineTo(centre.X, centre.Y);
            c.LineTo(fin.X, fin.Y);
            break;
        }
        case asPle:
            w.AffecterBrush(mode, couleur);
            c.Pie(hg.X, hg.Y, bd.X, bd.Y, debut.X, debut.Y, fin.X, fin.Y);
            break;
        default: break;
        }
    }
};
