#pragma once
// The fit-to-drawing commands of the four editors: the document's extent is
// that of its shapes, and its texts reach further as they are drawn (a
// field above a supply symbol, a right-aligned name, a turned text), so the
// view is fitted to the extent grown by every text as the window draws it.
#include <functional>

#include "editing/TamponDessin.h"
#include "editing/Vue.h"
#include "foundation/Types.h"
#include "platform/Canvas.h"

// Draws the document's texts (with whatever else comes along) on the canvas
// it is given, through the window's own drawing routines.
using TDessinTextes = std::function<void(platform::TCanvas&)>;

// r grown by the box of every text `textes` writes, measured at the view's
// present zoom and scroll positions, in document units. An empty r (a
// document without shapes) stays empty: there is nothing to fit.
TTaille EtendreParTextes(TTamponDessin& zone, const TVue& vue, const TTaille& r, const TDessinTextes& textes);

// Fits the view through `ajuster` (the window's fit to a rectangle, not
// remembered; false when refused, which it has said): to r, then to r grown
// by the texts measured at the zoom reached, again while they reach further
// (font sizes are whole pixels, so a text's size in document units moves a
// little with the zoom). Without `textes`, r alone is fitted.
bool AjusterAvecTextes(TTamponDessin& zone, const TVue& vue, const TTaille& r, const TDessinTextes& textes,
                       const std::function<bool(const TTaille&)>& ajuster);
