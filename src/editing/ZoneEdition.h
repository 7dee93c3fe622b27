#pragma once
// The drawing area of the library editors' windows between its two rulers:
// how the three are laid out and how the area's events reach the window.
#include <cstdint>
#include <functional>

#include "platform/qt/DeclarationsQt.h"

class TRegleHori;
class TRegleVerti;
class TTamponDessin;
namespace platform {
class TCanvas;
}

// The horizontal ruler on top, the vertical one on the left, the area in the
// remaining corner; the rulers' cursors (lime) follow the area.
void DisposerZoneEtRegles(QWidget& fenetre, TTamponDessin& zone, TRegleHori& rh, TRegleVerti& rv);

// What the window does with the area's events.
struct TGestesZone {
    std::function<void(platform::TCanvas&)> peindre;
    std::function<void(uint8_t shift, int x, int y)> appui, deplacement, relache;
    std::function<void(int delta, int x, int y)> roulette;
    // The area scrolled (the rulers follow).
    std::function<void()> defilement;
};
// A right click on either ruler opens `menuRegle` there; the area takes the
// focus for the window and its keys pass through the window's event filter.
void RelierZoneEtRegles(QWidget& fenetre, TTamponDessin& zone, TRegleHori& rh, TRegleVerti& rv, QMenu& menuRegle,
                        TGestesZone gestes);
