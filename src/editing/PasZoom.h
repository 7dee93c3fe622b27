#pragma once
// The zoom steps the four editors share and the caption of the zoom list.
#include <array>
#include <string>
#include <vector>

inline constexpr std::array<double, 8> PasZoom = {0.2, 0.5, 0.8, 1, 2, 4, 6, 8};

// "x " + the zoom with one decimal below 10, none from 10 up (trailing zeros
// dropped): "x 1", "x 0.5", "x 12".
std::string TexteZoom(double zoom);
// The last step equal to the zoom, or -1.
int IndexPasZoom(double zoom);
// The lines of the zoom list, "x 0.2" .. "x 8".
std::vector<std::string> LignesZoom();
// The widest captions the zoom list can show ("x 8.8", "x 300"): the list
// keeps their width on its toolbar.
std::vector<std::string> LegendesZoomLarges();
