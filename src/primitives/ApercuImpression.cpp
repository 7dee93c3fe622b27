/*
 * Sizes a page for the preview, then finishes the picture once the page itself has been drawn.
 * FinirApercu places its bands, outlines and checks with the scale MesurerApercu computed, so the
 * drawing beneath must use that same scale. The flags it returns select the warning text.
 */
#include "primitives/ApercuImpression.h"

#include <algorithm>

#include "platform/Conversions.h"

using namespace platform;

namespace {

constexpr TColor Gris = 0xC0C0C0;

} // namespace

int32_t TApercuPage::Px(int32_t V) const
{
    return Round(V * K);
}

TApercuPage MesurerApercu(const TPage& Page, int32_t Cote)
{
    TApercuPage a;
    // At least 1, so that an empty page never divides by zero.
    const int32_t x = std::max(1, Page.X), y = std::max(1, Page.Y);
    if (Page.Orient == poLandscape) {
        a.W = Cote;
        a.H = std::max(1, Round(double(Cote) * y / x));
    } else {
        // A 21000 x 29700 portrait page with Cote 1000 gives W = 707 and H = 1000.
        a.W = std::max(1, Round(double(Cote) * x / y));
        a.H = Cote;
    }
    // Taken from the rounded W, so that Px(x) gives back W.
    a.K = double(a.W) / x;
    return a;
}

TControleApercu FinirApercu(TCanvas& c, const TApercuPage& a, int32_t largeurImage, int32_t hauteurImage,
                            const TPage& page, const TPage& bandes, const TPage& papier,
                            const TPage& margesImprimante)
{
    const int32_t w = a.W, h = a.H;
    // Grey beyond the page clips what the drawing left there.
    c.Brush = TBrush{Gris, bsSolid};
    c.FillRect({0, h, largeurImage, hauteurImage});
    c.FillRect({w, 0, largeurImage, hauteurImage});
    c.Brush = TBrush{clWhite, bsSolid};
    c.FillRect({1, 1, w - 1, a.Px(bandes.mH)});
    c.FillRect({1, 1, a.Px(bandes.mG), h - 1});
    c.FillRect({1, h - a.Px(bandes.mB), w - 1, h - 1});
    c.FillRect({w - a.Px(bandes.mD), 1, w - 1, h - 1});
    c.Pen = TPen{clBlack, 1, psSolid, pmCopy};
    // No fill from here on: the rectangles must leave the drawing visible.
    c.Brush.Style = bsClear;
    c.Rectangle(0, 0, w, h);
    c.Pen.Style = psDot;
    c.Rectangle(a.Px(page.mG), a.Px(page.mH), w - a.Px(page.mD), h - a.Px(page.mB));

    TControleApercu r;
    // Widened to 64 bits so that adding the tolerance cannot overflow. For a 21000 wide page,
    // paper of 20950 passes and 20949 fails.
    if (int64_t(papier.X) + 50 < page.X || int64_t(papier.Y) + 50 < page.Y) {
        r.FeuilleTropPetite = true;
        c.Pen = TPen{clRed, 2, psSolid, pmCopy};
        c.Rectangle(0, 0, a.Px(papier.X), a.Px(papier.Y));
    }
    c.Pen = TPen{clRed, 1, psDot, pmCopy};
    // Drawing a line also raises the flag, so one short margin is enough; equal margins pass.
    auto ligne = [&c, &r](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        r.MargesTropPetites = true;
        c.MoveTo(x1, y1);
        c.LineTo(x2, y2);
    };
    const TPage& m = margesImprimante;
    if (page.mH < m.mH)
        ligne(0, a.Px(m.mH), w, a.Px(m.mH));
    if (page.mB < m.mB)
        ligne(0, h - a.Px(m.mB), w, h - a.Px(m.mB));
    if (page.mD < m.mD)
        ligne(w - a.Px(m.mD), 0, w - a.Px(m.mD), h);
    if (page.mG < m.mG)
        ligne(a.Px(m.mG), 0, a.Px(m.mG), h);
    return r;
}

std::string TexteControleApercu(const TControleApercu& r)
{
    // Tested first, since either single check would match too.
    if (r.FeuilleTropPetite && r.MargesTropPetites)
        return "Feuille + marge trop petites";
    if (r.FeuilleTropPetite)
        return "Feuille trop petite";
    if (r.MargesTropPetites)
        return "Marges trop petites";
    return {};
}
