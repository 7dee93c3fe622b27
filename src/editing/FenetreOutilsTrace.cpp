// The text frames of the outline tools (FenetreOutilsTrace.h).
#include "editing/FenetreOutilsTrace.h"

// Measures and frames texts in canvas pixels, and finds which closed contour lies under a point
// given in the contours' own coordinates. Nothing is kept between calls, but the two canvas
// functions leave their settings on the canvas. An empty text returns before the canvas or the
// four outputs are touched.
bool RectangleTexteEcran(platform::TCanvas& c, const std::string& texte, const TPolice& police, int32_t hauteur,
                         int align, TPoint a, int32_t& l, int32_t& t, int32_t& r, int32_t& b)
{
    if (texte.empty())
        return false;
    c.Font.Name = police.Nom;
    c.Font.Style = police.Style;
    c.Font.Height = hauteur;
    // Measured unturned: for a turned text the box below swaps w and h instead.
    c.Font.Escapement = 0;
    const int32_t w = c.TextWidth(texte), h = c.TextHeight(texte);
    if (police.Angle == 0) {
        t = a.Y;
        b = a.Y + h;
        l = align == 2 ? a.X - w : align == 6 ? a.X - w / 2 : a.X;
        r = l + w;
    } else {
        l = a.X;
        r = a.X + h;
        // With a.Y 100 and w 40, align 0 spans 60 to 100 and align 6 spans 80 to 120.
        t = align == 0 ? a.Y - w : align == 6 ? a.Y - w / 2 : a.Y;
        b = t + w;
    }
    return true;
}

void TracerRectangleTexte(platform::TCanvas& c, QPoint coin1, QPoint coin2)
{
    // Inverting twice restores the pixels, so a second call with the same corners removes the
    // frame.
    c.Pen = platform::TPen{platform::clBlack, 2, platform::psSolid, platform::pmNot};
    c.Brush.Style = platform::bsClear;
    c.Rectangle(coin1.x(), coin1.y(), coin2.x(), coin2.y());
}

TZoneDessin* ChercherZoneListe(const TListObjet& zones, TPoint p, double pasAccro, double tolerance, TOrdreZone ordre,
                               TPositionSD& code, int& indice)
{
    for (int i = 0; i < zones.Count(); ++i) {
        auto* z = zones.Objet<TZoneDessin>(i);
        if (!z || z->Count() == 0)
            continue;
        if (z->PointSurAngleProche(p, pasAccro, indice)) {
            code = pBout1;
            return z;
        }
        for (int k = 0; k < z->Count(); ++k) {
            double d = tolerance;
            TPositionSD c = pNul;
            if (DistanceSegPoint(z->GetPoint(k)->GetPoint(), z->PointApres(k)->GetPoint(), p, d, c)) {
                code = pEntre;
                indice = k;
                return z;
            }
            if (ordre == TOrdreZone::InterieurApresChaqueCote && z->PointDansZone(p)) {
                code = pDZone;
                indice = 0;
                return z;
            }
        }
        // Can succeed only in the CotesPuisInterieur order: the other has already asked this after
        // each side.
        if (z->PointDansZone(p)) {
            code = pDZone;
            indice = 0;
            return z;
        }
    }
    code = pNul;
    return nullptr;
}
