#pragma once
// The zoom steps the four editors share and the caption of the zoom list.
#include <array>
#include <functional>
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

// A new zoom the way the editors' zoom keys and wheel apply it: with surSouris
// the view takes it without keeping its centre and, when it took, centrer
// brings the point under the mouse to the middle; otherwise the centre stays.
// changer(zoom, garderCentre) is the window's zoom change, false when refused.
void ZoomerSurSouris(double zoom, bool surSouris, const std::function<bool(double, bool)>& changer,
                     const std::function<void()>& centrer);
// The "+" (suivant) and "-" keys: the next or the previous step of the table,
// applied as above. Without such a step nothing changes and avertir receives
// "Pas de zoom supérieur" or "Pas de zoom inférieur".
void ToucheZoom(double zoom, bool suivant, bool surSouris, const std::function<bool(double, bool)>& changer,
                const std::function<void()>& centrer, const std::function<void(const std::string&)>& avertir);
