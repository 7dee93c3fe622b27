/*
 * Holds four program icons as SVG text and returns one by program name. Each drawing is a raw
 * string literal on the same 64 by 64 canvas, with a rounded square of its own colour behind it.
 * The text must not contain a closing parenthesis followed directly by a double quote, since that
 * would end the literal.
 */
#include "foundation/IconesProgrammes.h"

#include "platform/Conversions.h"

namespace {

// Printed-circuit layout: a green board with copper tracks, pads and a via.
const char* const Plavirex = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64" width="64" height="64">
<rect x="3" y="3" width="58" height="58" rx="8" fill="#1d6b35" stroke="#0c3b1b" stroke-width="2"/>
<rect x="8" y="8" width="48" height="48" rx="4" fill="none" stroke="#e8d36a" stroke-width="1.5" stroke-dasharray="3 2"/>
<g fill="none" stroke="#d98c3a" stroke-width="4" stroke-linecap="round" stroke-linejoin="round">
<path d="M15 48 V34 L25 24 H42"/><path d="M15 16 H30 L40 26 V48"/><path d="M50 16 V40"/>
</g>
<g fill="#f2c14e" stroke="#7a4a12" stroke-width="1.5">
<circle cx="15" cy="48" r="5"/><circle cx="15" cy="16" r="5"/><circle cx="42" cy="24" r="5"/>
<circle cx="40" cy="48" r="5"/><circle cx="50" cy="16" r="5"/><circle cx="50" cy="40" r="5"/>
</g>
<g fill="#1d6b35"><circle cx="15" cy="48" r="1.8"/><circle cx="15" cy="16" r="1.8"/><circle cx="42" cy="24" r="1.8"/>
<circle cx="40" cy="48" r="1.8"/><circle cx="50" cy="16" r="1.8"/><circle cx="50" cy="40" r="1.8"/></g>
</svg>
)";

// Schematic capture: a sheet with a resistor, a capacitor and their wires.
const char* const Dravenel = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64" width="64" height="64">
<rect x="3" y="3" width="58" height="58" rx="8" fill="#24528f" stroke="#12294a" stroke-width="2"/>
<rect x="9" y="9" width="46" height="46" rx="2" fill="#fbfbf4"/>
<g fill="none" stroke="#1a1a1a" stroke-width="2.2" stroke-linejoin="round" stroke-linecap="round">
<path d="M12 22 H18 L20.5 17 L25.5 27 L30.5 17 L35.5 27 L38 22 H52"/>
<path d="M45 22 V36"/><path d="M38 36 H52"/><path d="M38 41 H52"/><path d="M45 41 V50 H12"/>
<path d="M12 22 V50"/>
</g>
<g fill="#c0392b"><circle cx="45" cy="22" r="2.6"/><circle cx="12" cy="50" r="2.6"/></g>
</svg>
)";

// Symbol editor: an amplifier triangle with its pins, on a grid.
const char* const Kolmerig = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64" width="64" height="64">
<rect x="3" y="3" width="58" height="58" rx="8" fill="#7a3d8f" stroke="#3e1c49" stroke-width="2"/>
<g fill="#c9a6d6"><circle cx="12" cy="12" r="1"/><circle cx="22" cy="12" r="1"/><circle cx="32" cy="12" r="1"/>
<circle cx="42" cy="12" r="1"/><circle cx="52" cy="12" r="1"/><circle cx="12" cy="52" r="1"/><circle cx="22" cy="52" r="1"/>
<circle cx="32" cy="52" r="1"/><circle cx="42" cy="52" r="1"/><circle cx="52" cy="52" r="1"/></g>
<path d="M20 16 L48 32 L20 48 Z" fill="#fbfbf4" stroke="#1a1a1a" stroke-width="2.2" stroke-linejoin="round"/>
<g stroke="#f2c14e" stroke-width="3" stroke-linecap="round"><path d="M8 24 H20"/><path d="M8 40 H20"/><path d="M48 32 H57"/></g>
<g stroke="#1a1a1a" stroke-width="2" stroke-linecap="round"><path d="M24 24 H29"/><path d="M24 40 H29"/><path d="M26.5 37.5 V42.5"/></g>
</svg>
)";

// Footprint editor: a component's outline with its two rows of pads.
const char* const Riroreraz = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64" width="64" height="64">
<rect x="3" y="3" width="58" height="58" rx="8" fill="#8f5a1f" stroke="#4a2d0c" stroke-width="2"/>
<rect x="18" y="10" width="28" height="44" rx="2" fill="none" stroke="#fbfbf4" stroke-width="2"/>
<path d="M27 10 A5 5 0 0 0 37 10" fill="none" stroke="#fbfbf4" stroke-width="2"/>
<g fill="#f2c14e" stroke="#4a2d0c" stroke-width="1.2">
<rect x="9" y="14" width="12" height="6" rx="3"/><rect x="9" y="24" width="12" height="6" rx="3"/>
<rect x="9" y="34" width="12" height="6" rx="3"/><rect x="9" y="44" width="12" height="6" rx="3"/>
<rect x="43" y="14" width="12" height="6" rx="3"/><rect x="43" y="24" width="12" height="6" rx="3"/>
<rect x="43" y="34" width="12" height="6" rx="3"/><rect x="43" y="44" width="12" height="6" rx="3"/>
</g>
<rect x="9" y="14" width="12" height="6" fill="#f2c14e" stroke="#4a2d0c" stroke-width="1.2"/>
</svg>
)";

} // namespace

// Returns a fresh string holding the whole drawing, so the caller may keep or change it without
// touching the constants.
std::string IconeSvgProgramme(const std::string& programme)
{
    // The name is lowercased once here, so the literals compared below must be all lower case or
    // they would never match.
    const std::string nom = platform::MinusculesTexte(programme);
    // The whole name must match: "Plavirex" finds its icon, "plavirex.exe" does not. In this
    // drawing the small board-coloured circles share the centres of the pads and come after them,
    // which makes the holes; a pad and its hole have to move together.
    if (nom == "plavirex")
        return Plavirex;
    // The capacitor's wires stop at its plates, at heights 36 and 41, and the gap between them is
    // what makes it read as a capacitor.
    if (nom == "dravenel")
        return Dravenel;
    // The input pins end at x = 20, the triangle's left edge, and the output pin starts at its tip
    // (48, 32), so reshaping the triangle means moving the pins.
    if (nom == "kolmerig")
        return Kolmerig;
    // The last rectangle covers the first pad with square corners. SVG paints in document order,
    // so it has to stay after the rounded pads.
    if (nom == "riroreraz")
        return Riroreraz;
    // An unknown name gives an empty string rather than an error, so callers have to test for it.
    return {};
}
