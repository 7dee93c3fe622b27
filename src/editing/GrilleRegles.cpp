/*
 * Works out where grid lines and ruler marks fall in the window. Both start from one anchor, the
 * document point the view gives for pixel (0, 0) at the row's step, turned back to pixels; marks
 * are then counted by index until the span is covered. The rulers space their marks by the
 * reference step, the grid by its own step, so the two spacings may differ.
 */
#include "editing/GrilleRegles.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "editing/Accrochage.h"
#include "editing/PixelsGrille.h"
#include "foundation/Geometrie.h"
#include "foundation/Texte.h"
#include "platform/Conversions.h"
#include "primitives/widgets/Regle.h"

using namespace platform;

namespace {

// The reference step of the rulers and the step the grid's anchor is taken
// at: the pitch, the millimetre, or the user grids' snap step.
struct TAncre {
    double a;
    double pas;
};

TAncre Ancre(const TGrilleRegles& g)
{
    if (g.IndexGrille >= 7 && g.IndexGrille <= 12)
        return {1000, 1000};
    // The marks use the rounded step, the anchor the exact one: a snap step of 12.7 gives 13 and
    // 12.7.
    if (g.IndexGrille >= 13)
        return {static_cast<double>(Round(g.Accro)), g.Accro};
    return {254, 254};
}

bool Entier(double v)
{
    return v == std::trunc(v);
}

} // namespace

double EcartGrille(const TGrilleRegles& g)
{
    // A step of 254 at zoom 1 is 10 pixels; at zoom 0.1 it would be 1 and is held at 2, no longer
    // to the document's scale.
    return std::max(2.0, g.PasGrille * g.Vue.Zoom * 10 / 254);
}

void RemplirRegles(const TGrilleRegles& g, TRegleHori& RH, TRegleVerti& RV)
{
    const TAncre an = Ancre(g);
    const double a = an.a;
    const TPoint R = g.Vue.Grille(0, 0, an.pas);
    const TPoint Rs = g.Vue.GrilleToScreen(R);
    const double E = a * g.Vue.Zoom * 10 / 254;
    // A user snap step that rounds to 0 ends here, before the divisions by E below.
    if (E <= 0)
        return;
    const double diviseur = g.Unite == uMm ? 100 : g.Unite == uCm ? 1000 : 254;
    RH.SetTexteZoneLibre(g.Unite == uMm ? "mm" : g.Unite == uCm ? "cm" : "pas");
    const TPoint O = g.Vue.GrilleToScreen(g.Origine);
    const int32_t largeurRV = RV.isHidden() ? 0 : RV.width();
    const int32_t nbDiv = std::max(0, Round(a / g.Accro));
    auto remplir = [&](TCustomRegle& regle, int32_t ref, int32_t refDoc, int32_t org, int32_t etendue,
                       int32_t decalage) {
        regle.SetEcart(static_cast<float>(E));
        // With ref 23, E 10 and etendue 100, premier is -2 and dernier 9: marks from pixel 3 to
        // 113, before decalage.
        const int32_t premier = -Round(ref / E);
        const int32_t dernier = premier + Round(etendue / E) + 1;
        regle.SetDecalage(Round(premier * E) + ref + decalage);
        regle.SetNbDivSec(nbDiv);
        regle.Texte.clear();
        const bool surPas = IntegerAuPas(org, a);
        for (int32_t k = premier; k <= dernier; ++k) {
            const double v = a * k + refDoc - org;
            std::string t;
            if (E > 20 || (surPas ? Entier(v / 16) : Entier(k / 8.0)))
                t = RealToStr(2, v / diviseur);
            regle.Texte.push_back(t);
        }
        regle.Refresh();
    };
    RH.SetPositionZ(largeurRV + O.X);
    remplir(RH, Rs.X, R.X, g.Origine.X, g.Largeur, largeurRV);
    RV.SetPositionZ(O.Y);
    remplir(RV, Rs.Y, R.Y, g.Origine.Y, g.Hauteur, 0);
}

void DessinerPointsGrille(const TGrilleRegles& g, TCanvas& c, TColor couleur, bool lignes, int32_t clientL,
                          int32_t clientH)
{
    const double e = EcartGrille(g);
    const TPoint Rs = g.Vue.GrilleToScreen(g.Vue.Grille(0, 0, Ancre(g).pas));
    const int32_t i0 = -Round(Rs.X / e), i1 = i0 + Round(g.Largeur / e) + 1;
    const int32_t j0 = -Round(Rs.Y / e), j1 = j0 + Round(g.Hauteur / e) + 1;
    if (lignes) {
        c.Pen = TPen{couleur, 1, psSolid, pmCopy};
        for (int32_t i = i0; i <= i1; ++i) {
            // Rounded from the index each time, so a fractional spacing does not pile up its
            // errors across the window.
            const int32_t x = Round(i * e) + Rs.X;
            c.MoveTo(x, 0);
            c.LineTo(x, clientH);
        }
        for (int32_t j = j0; j <= j1; ++j) {
            const int32_t y = Round(j * e) + Rs.Y;
            c.MoveTo(0, y);
            c.LineTo(clientL, y);
        }
        return;
    }
    TPixelsGrille(c, couleur).Semer(Rs, e, i0, i1, j0, j1);
}
