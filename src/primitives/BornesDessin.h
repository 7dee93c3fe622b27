#pragma once
// How much drawing a footprint, a symbol or a board may hold: far above any
// real design, and what a window still draws within seconds however the
// drawing lies (edges crossing the whole sheet, circles by the million).
#include <cstdint>
#include <string>

// The vertices of one polygon (a drawing zone, a ground plane's outline).
inline constexpr int32_t NombreSommetsPolygoneMax = 100000;
// "Le nombre de sommets d'un polygone ne peut dépasser 100000."
std::string TexteNombreSommetsPolygoneMax();
// The outline segments, the arcs and the drawing zones of one footprint or
// symbol, each.
inline constexpr int32_t NombreDessinsMax = 100000;
