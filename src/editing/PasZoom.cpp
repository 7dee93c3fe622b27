#include "editing/PasZoom.h"

#include "foundation/Texte.h"

std::string TexteZoom(double zoom)
{
    return "x " + RealToStr(zoom >= 10 ? 0 : 1, zoom);
}

int IndexPasZoom(double zoom)
{
    int r = -1;
    for (int i = 0; i < static_cast<int>(PasZoom.size()); ++i)
        if (PasZoom[static_cast<size_t>(i)] == zoom)
            r = i;
    return r;
}

std::vector<std::string> LignesZoom()
{
    std::vector<std::string> r;
    for (double z : PasZoom)
        r.push_back(TexteZoom(z));
    return r;
}

std::vector<std::string> LegendesZoomLarges()
{
    // Below 10 one decimal, from 10 on none, up to the limit of 300.
    return {TexteZoom(0.8), TexteZoom(8.8), TexteZoom(88), TexteZoom(300)};
}
