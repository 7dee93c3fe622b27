/*
 * Converts between document units and drawing-area pixels with one linear factor, Zoom x
 * PixelsParZoom / Unites, shifted by the surface's scroll positions. The methods that work out a
 * view hand scroll positions back to the caller and never move the surface themselves.
 * MemoriserVue shifts a short history of views, which VuePrecedente walks back through.
 */
#include "editing/Vue.h"

#include <algorithm>
#include <cmath>

#include "platform/Conversions.h"

using platform::Round;

namespace {

// pas x Trunc((v x unites / (zoom x pixels) + pas / 2) / pas), rounded once.
int32_t Accrocher(double v, double pas)
{
    // With pas 63.5, v = 130 gives 161.75 / 63.5 = 2.55, cut to 2, so the point lands on 127. pas
    // must not be zero.
    return Round(pas * std::trunc((v + pas / 2) / pas));
}

} // namespace

TPoint TVue::Grille(int32_t x, int32_t y, double pas) const
{
    const double d = Zoom * m_echelle.PixelsParZoom;
    const double px = (static_cast<double>(x) + m_surface->PositionH()) * m_echelle.Unites / d;
    const double py = (static_cast<double>(y) + m_surface->PositionV()) * m_echelle.Unites / d;
    return {Accrocher(px, pas), Accrocher(py, pas)};
}

TPoint TVue::GrilleToScreen(TPoint p) const
{
    const double k = Zoom * m_echelle.PixelsParZoom / m_echelle.Unites;
    return {Round(p.X * k) - m_surface->PositionH(), Round(p.Y * k) - m_surface->PositionV()};
}

int32_t TVue::Conversion_100mm_ecran(double l) const
{
    return Round(l * m_echelle.PixelsParZoom * Zoom / m_echelle.Unites);
}

int32_t TVue::ConversionPas(double l) const
{
    return Round(l * Pas / m_echelle.Unites);
}

void TVue::CalculerPas()
{
    // Cut, not rounded: a layout zoom of 1.57 gives 15, so ConversionPas(254) returns 15 where
    // Conversion_100mm_ecran(254) returns 16.
    Pas = static_cast<int32_t>(std::trunc(Zoom * m_echelle.PixelsParZoom));
}

bool TVue::ChangerZoom(double zoom, bool garderCentre, double pasCentre, int32_t& h, int32_t& v)
{
    const int32_t demiL = m_surface->ClientLargeur() / 2;
    const int32_t demiH = m_surface->ClientHauteur() / 2;
    h = m_surface->PositionH();
    v = m_surface->PositionV();
    TPoint centre;
    // The centre must be read before Zoom changes, since Grille uses the zoom in force; at zoom 0
    // it would divide by zero.
    if (Zoom > 0)
        centre = Grille(demiL, demiH, pasCentre);
    if (!ZoomValide(zoom))
        return false;
    Zoom = zoom;
    CalculerPas();
    if (garderCentre)
        PositionsCentre(centre, h, v);
    return true;
}

void TVue::PositionsCentre(TPoint P, int32_t& h, int32_t& v) const
{
    const double k = Zoom * m_echelle.PixelsParZoom / m_echelle.Unites;
    h = Round(P.X * k) - m_surface->ClientLargeur() / 2;
    v = Round(P.Y * k) - m_surface->ClientHauteur() / 2;
}

bool TVue::Ajuster(const TTaille& R, int32_t marge, TAjustement& a) const
{
    // In 64 bits: the box of an empty document runs from the largest integer to 0.
    const int64_t w = static_cast<int64_t>(R.Xmax) - R.Xmin + marge;
    const int64_t h = static_cast<int64_t>(R.Ymax) - R.Ymin + marge;
    if (w <= 0 || h <= 0)
        return false;
    const double cl = m_surface->ClientLargeur(), ch = m_surface->ClientHauteur();
    const double u = m_echelle.Unites, px = m_echelle.PixelsParZoom;
    // The tighter side decides. In the layout scale, a width of 2540 plus a margin of 2540 in 400
    // pixels gives zoom 2; the bare rectangle then spans 200 pixels, leaving 100 on each side.
    a.Zoom = std::min(cl * u / (static_cast<double>(w) * px), ch * u / (static_cast<double>(h) * px));
    const double p = a.Zoom * px / u;
    const double lx = static_cast<double>(R.Xmax) - R.Xmin, ly = static_cast<double>(R.Ymax) - R.Ymin;
    a.H = Round(R.Xmin * p - (cl - lx * p) / 2);
    a.V = Round(R.Ymin * p - (ch - ly * p) / 2);
    return true;
}

void TVue::InitialiserVues()
{
    VP0 = {m_surface->PositionH(), m_surface->PositionV(), Zoom};
    VP1 = VP0;
    VP2 = VP0;
    IndexVP = 0;
}

void TVue::MemoriserVue()
{
    // Oldest first: in another order a view would be overwritten before it was passed on.
    VP2 = VP1;
    VP1 = VP0;
    VP0 = {m_surface->PositionH(), m_surface->PositionV(), Zoom};
    IndexVP = 0;
}

bool TVue::VuePrecedente(TVueMemo& v)
{
    ++IndexVP;
    if (IndexVP >= 3) {
        IndexVP = 2;
        return false;
    }
    // v is written only on success; VP0, the latest stored view, is never returned.
    v = IndexVP == 1 ? VP1 : VP2;
    return true;
}
