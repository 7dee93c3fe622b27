/*
 * Keeps a zoom rectangle on the buffer as an inverting ghost. The stored ghost reads P1 and P2
 * through this object, so it must be erased before they change.
 */
#include "editing/RectangleZoom.h"

#include <algorithm>
#include <cstdlib>

#include "editing/TamponDessin.h"
#include "platform/Canvas.h"
#include "platform/Conversions.h"

void TRectangleZoom::Commencer(TTamponDessin& zone, int32_t x, int32_t y)
{
    P1 = P2 = {x, y};
    m_rapport = static_cast<double>(zone.ClientHauteur()) / std::max(1, zone.ClientLargeur());
    zone.AfficherFantome([this](platform::TCanvas& c) { Tracer(c); });
}

void TRectangleZoom::Etendre(TTamponDessin& zone, int32_t x, int32_t y)
{
    zone.EffacerFantome();
    P2.X = x;
    // An 800 x 600 area gives a ratio of 0.75: 40 pixels across make a height of 30, upward when
    // the mouse is above P1.
    int32_t h = platform::Round(std::abs(x - P1.X) * m_rapport);
    if (y < P1.Y)
        h = -h;
    P2.Y = P1.Y + h;
    zone.AfficherFantome([this](platform::TCanvas& c) { Tracer(c); });
}

void TRectangleZoom::Tracer(platform::TCanvas& c) const
{
    c.Pen = platform::TPen{platform::clBlack, 1, platform::psDot, platform::pmNot};
    c.Brush.Style = platform::bsClear;
    c.Rectangle(P1.X, P1.Y, P2.X, P2.Y);
}
