#include "editing/EtendueTextes.h"

#include <algorithm>
#include <cmath>

#include "platform/CanvasEtendueTextes.h"

TTaille EtendreParTextes(TTamponDessin& zone, const TVue& vue, const TTaille& r, const TDessinTextes& textes)
{
    const double f = vue.Facteur();
    if (!textes || r.Xmin > r.Xmax || r.Ymin > r.Ymax || !(f > 0))
        return r;
    platform::TCanvasEtendueTextes mesure;
    {
        struct Garde {
            TTamponDessin& z;
            bool avant;
            ~Garde() { z.MesureEntiere = avant; }
        } garde{zone, zone.MesureEntiere};
        zone.MesureEntiere = true;
        textes(mesure);
    }
    if (mesure.Vide())
        return r;
    const platform::TRectCanvas e = mesure.Etendue();
    const double h = zone.PositionH(), v = zone.PositionV();
    auto document = [](double pixels, double decalage, double facteur, bool haut) {
        const double d = (pixels + decalage) / facteur;
        return static_cast<int32_t>(std::clamp(haut ? std::ceil(d) : std::floor(d), -2e9, 2e9));
    };
    return {std::min(r.Xmin, document(e.Left, h, f, false)), std::min(r.Ymin, document(e.Top, v, f, false)),
            std::max(r.Xmax, document(e.Right, h, f, true)), std::max(r.Ymax, document(e.Bottom, v, f, true))};
}

bool AjusterAvecTextes(TTamponDessin& zone, const TVue& vue, const TTaille& r, const TDessinTextes& textes,
                       const std::function<bool(const TTaille&)>& ajuster)
{
    // The texts are first measured at the zoom that fits the shapes: at
    // whatever zoom the window had, a font a pixel high would size them at
    // random. Three fits at most: the texts change the zoom little after the
    // first.
    TTaille e = r;
    for (int passe = 0;; ++passe) {
        if (!ajuster(e))
            return false;
        if (passe == 2)
            return true;
        const TTaille plus = EtendreParTextes(zone, vue, e, textes);
        if (plus == e)
            return true;
        e = plus;
    }
}
