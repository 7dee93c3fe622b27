/*
 * Turns zoom values into captions and applies zoom changes through functions supplied by the
 * window. A key press enters at ToucheZoom, which finds the neighbouring step and passes it to
 * ZoomerSurSouris.
 */
#include "editing/PasZoom.h"

#include "foundation/Geometrie.h"
#include "foundation/Texte.h"

std::string TexteZoom(double zoom)
{
    return "x " + RealToStr(zoom >= 10 ? 0 : 1, zoom);
}

int IndexPasZoom(double zoom)
{
    // The comparison is exact: a zoom of 2 gives index 4, while 3, which lies between two steps,
    // leaves -1.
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

void ZoomerSurSouris(double zoom, bool surSouris, const std::function<bool(double, bool)>& changer,
                     const std::function<void()>& centrer)
{
    if (!surSouris)
        changer(zoom, true);
    else if (changer(zoom, false))
        centrer();
}

void ToucheZoom(double zoom, bool suivant, bool surSouris, const std::function<bool(double, bool)>& changer,
                const std::function<void()>& centrer, const std::function<void(const std::string&)>& avertir)
{
    // z is used only when the search succeeds; otherwise the function returns before changer is
    // called.
    double z = 0;
    if (!(suivant ? GetZoomSuivant(z, zoom) : GetZoomPrecedent(z, zoom))) {
        avertir(suivant ? "Pas de zoom supérieur" : "Pas de zoom inférieur");
        return;
    }
    ZoomerSurSouris(z, surSouris, changer, centrer);
}
