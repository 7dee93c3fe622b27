// Painting a footprint window: the full paint in its order and the drawing of
// single objects in one of the three drawing modes the tools use (ghost,
// erase, normal).
#include <algorithm>
#include <functional>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "editing/FenetrePeinture.h"
#include "editing/TamponDessin.h"
#include "footprint_editor/Child.h"
#include "footprint_editor/Option.h"
#include "layout/model/Composant.h"
#include "layout/model/InterieurPastille.h"
#include "layout/model/Pastille.h"
#include "platform/Conversions.h"
#include "platform/Interruption.h"
#include "platform/qt/DessinEnNombre.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/DessinCanvas.h"
#include "primitives/FontVerticale.h"
#include "primitives/ZoneDessin.h"

using namespace platform;

namespace {

int32_t Couleur(int i)
{
    return Option.Couleur[static_cast<size_t>(i)];
}

// Pads on one copper face only.
inline constexpr int32_t CouleurCuivre = 0x008000;
inline constexpr int32_t CouleurComposant = 0x0000FF;

} // namespace

int32_t TChild::CouleurContour() const
{
    return Couleur(coContour);
}

int32_t TChild::CouleurFond() const
{
    return Couleur(coFond);
}

void TChild::AffecterPen(uint8_t mode, int32_t couleur)
{
    AffecterPenMode(Cv(), mode, couleur, Couleur(coFond));
}

void TChild::SBPaint(TCanvas& canvas)
{
    DessinerSur(canvas, [this] {
        DessinerGrille(true, true);
        DessinerComposant();
        Cv().Pen.Color = Couleur(coOrigine);
        DessinerOrigine(true);
        DessinerOrigine(false);
    });
}

void TChild::DessinerComposant()
{
    const TComposant& c = *m_com0;
    // A zone weighs its edges: thousands of zones of a hundred vertices over
    // the drawing are filled last first too.
    size_t aretes = 0;
    for (int i = 0; i < c.LZo.Count(); ++i)
        if (const auto* z = c.LZo.Objet<TZoneDessin>(i))
            aretes += static_cast<size_t>(std::max(z->Count(), 1));
    const platform::TDessinEnNombre enNombre(
        Cv(), aretes + static_cast<size_t>(c.LCo.Count())
                  + static_cast<size_t>(c.LAr.Count()) + static_cast<size_t>(c.LPa.Count()));
    // A request to end the program gives the paint up (see Interruption.h).
    for (int i = 0; i < c.LZo.Count() && !InterruptionDemandee(); ++i)
        if (const auto* z = c.LZo.Objet<TZoneDessin>(i))
            DessinerZone(*z, mdNormal);
    for (int i = 0; i < c.LCo.Count() && !InterruptionDemandee(); ++i)
        if (const auto* s = c.LCo.Objet<TContour>(i))
            DessinerContour(*s, mdNormal);
    for (int i = 0; i < c.LAr.Count() && !InterruptionDemandee(); ++i)
        if (const auto* a = c.LAr.Objet<TArc>(i))
            DessinerArc(*a, mdNormal);
    DessinerPastilles(c.LPa.Count(), [&c](int i) { return c.LPa.GetPastille(i); }, mdNormal, MDIState.NumP);
    for (int i = 1; i <= 4; ++i)
        if (c.Champ(i).Visible)
            DessinerChamp(c.Champ(i), mdNormal);
}

void TChild::DessinerPastilles(int n, const std::function<const TPastille*(int)>& pastille, uint8_t mode,
                               bool avecNumeros)
{
    // Pads by the hundred thousand cover each other: a pad that later ones
    // cover whole gives no pixel and is left out, and of the others only the
    // numbers no later pad covers are written. The pixels are the same: a
    // ghost inverts the union of its shapes once, and that union already
    // holds what is left out. A number wider than its pad may show where
    // its pad does not.
    const std::vector<uint8_t> enVue = PastillesEnVue(n, pastille);
    for (int i = 0; i < n && !InterruptionDemandee(); ++i) {
        const uint8_t v = enVue.empty() ? uint8_t{EnVueForme | EnVueNumero} : enVue[static_cast<size_t>(i)];
        const bool numero = avecNumeros && (v & EnVueNumero);
        if (!(v & EnVueForme) && !numero)
            continue;
        if (const TPastille* p = pastille(i))
            DessinerPastille(*p, mode, numero, !(v & EnVueForme));
    }
}

std::vector<uint8_t> TChild::PastillesEnVue(int n, const std::function<const TPastille*(int)>& pastille)
{
    std::vector<uint8_t> enVue;
    auto* image = dynamic_cast<platform::TCanvasQt*>(&Cv());
    if (!image || !image->DessinEnNombre() || SB->MesureEntiere)
        return enVue;
    // The numbers' ink is asked of the canvas in the font DessinerPastille
    // writes them in.
    const platform::TFont police = image->Font;
    image->Font.Name = "arial";
    image->Font.Style = platform::fsBold;
    image->Font.Escapement = 0;
    const int32_t largeur = image->Largeur(), hauteur = image->Hauteur();
    const QRect ecran(0, 0, largeur, hauteur);
    auto dansEcran = [&](int64_t l, int64_t t, int64_t r, int64_t b) {
        return platform::BoiteDansEcran(l, t, r, b, largeur, hauteur);
    };
    std::vector<std::pair<QRect, QRect>> numeros(static_cast<size_t>(n)), formes(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const TPastille* p = pastille(i);
        if (!p)
            continue;
        const TPoint centre = GrilleToScreen(p->Pos);
        const TDimPastille& d = p->IsSurFace(fCu) ? p->DimCu : p->DimCo;
        const int32_t h = Conversion_100mm_ecran(std::min(d.L, d.H) / 1.2);
        if (p->Numero >= 0) {
            image->Font.Height = h;
            numeros[static_cast<size_t>(i)].first =
                image->EncreNombre(centre.X, centre.Y - h / 2, std::to_string(p->Numero)).intersected(ecran);
        } else {
            // A sign and digits: a box of their characters' cells.
            const int64_t demi = static_cast<int64_t>(std::to_string(p->Numero).size()) * h / 2 + 4;
            numeros[static_cast<size_t>(i)].first = dansEcran(centre.X - demi, centre.Y - h / 2 - 4, centre.X + demi,
                                                               centre.Y + 2 * int64_t{h} + 4);
        }
        const TBoitePastille boite = BoitePastille(*p, centre, Vue.Pas / 254.0);
        formes[static_cast<size_t>(i)].first = dansEcran(boite.l, boite.t, boite.r, boite.b);
        // The shape drawn last on this pad.
        const TDimPastille* forme = p->FaceDessin() == fCo || (p->FaceDessin() == fCuCo && !p->FaceIdem)
                                        ? &p->DimCo
                                        : p->FaceDessin() == fCu || p->FaceDessin() == fCuCo ? &p->DimCu : nullptr;
        if (forme)
            if (const TInterieurPastille in = InterieurPastille(*forme, centre, Vue.Pas); !in.Vide()) {
                const QRect couvert = QRect(QPoint(in.l, in.t), QPoint(in.r, in.b)).intersected(ecran);
                numeros[static_cast<size_t>(i)].second = couvert;
                formes[static_cast<size_t>(i)].second = couvert;
            }
    }
    image->Font = police;
    enVue = platform::EnVueApres(formes, largeur, hauteur);
    const std::vector<uint8_t> chiffres = platform::EnVueApres(numeros, largeur, hauteur);
    for (size_t i = 0; i < enVue.size(); ++i)
        enVue[i] = static_cast<uint8_t>((enVue[i] ? EnVueForme : 0) | (chiffres[i] ? EnVueNumero : 0));
    return enVue;
}

void TChild::DessinerPastille(const TPastille& p, uint8_t mode, bool avecNumero, bool sansForme)
{
    TCanvas& c = Cv();
    const TPoint centre = GrilleToScreen(p.Pos);
    {
        // Every shape, eccentric ones included, and the number stay within the
        // largest dimension of the pad from its centre.
        const int64_t d = std::max({p.DimCu.L, p.DimCu.H, p.DimCo.L, p.DimCo.H, p.DimTP.L, p.DimTP.H});
        const int64_t m = d * Vue.Pas / 254 + 4;
        if (m < (1 << 30) && SB->HorsZone(centre.X, centre.Y, centre.X, centre.Y, static_cast<int32_t>(m)))
            return;
    }
    auto forme = [&](int32_t couleur, const TDimPastille& d) {
        AffecterPen(mode, couleur);
        AffecterBrush(mode, couleur);
        DessinerFormePastille(c, d, centre, Vue.Pas);
    };
    if (!sansForme) {
        switch (p.FaceDessin()) {
        case fCu: forme(CouleurCuivre, p.DimCu); break;
        case fCo: forme(CouleurComposant, p.DimCo); break;
        case fCuCo:
            if (p.FaceIdem) {
                forme(Couleur(coPastille), p.DimCu);
            } else {
                forme(CouleurCuivre, p.DimCu);
                forme(CouleurComposant, p.DimCo);
            }
            break;
        default: break;
        }
        if (MDIState.TrouP) {
            const TDimPastille trou = TrouVisiblePastille(p);
            // The hole shows the background, but a ghost's hole is inverted
            // with the rest of the ghost: painted over, what lies beneath
            // would not come back when the ghost goes.
            const uint8_t modeTrou = mode == mdFantome ? mdFantome : mdEffacer;
            AffecterPen(modeTrou, 0);
            AffecterBrush(modeTrou, 0);
            DessinerFormePastille(c, trou, centre, Vue.Pas);
        }
    }
    if (avecNumero) {
        const TDimPastille& d = p.IsSurFace(fCu) ? p.DimCu : p.DimCo;
        const int32_t h = Conversion_100mm_ecran(std::min(d.L, d.H) / 1.2);
        c.Font.Name = "arial";
        c.Font.Style = platform::fsBold;
        c.Font.Escapement = 0;
        c.Font.Height = h;
        // Erasing a pad takes its number off with it: written in its own
        // colour, the number would stay where the pad was lifted.
        c.Font.Color = mode == mdEffacer ? Couleur(coFond) : Couleur(coNumero);
        c.Brush.Style = bsClear;
        // Digit by digit: a footprint's hundred thousand numbers are each
        // drawn from the ten digits the canvas keeps.
        EcrireNombreParChiffres(c, centre.X, centre.Y - h / 2, std::to_string(p.Numero));
    }
}

void TChild::DessinerContour(const TContour& s, uint8_t mode)
{
    TCanvas& c = Cv();
    const TPoint a = GrilleToScreen(s.A1), b = GrilleToScreen(s.A2);
    AffecterPen(mode, Couleur(coContour));
    c.Pen.Width = Conversion_100mm_ecran(s.Width);
    if (SB->HorsZone(a.X, a.Y, b.X, b.Y, c.Pen.Width + 2))
        return;
    c.Pen.Style = psSolid;
    // The background mode does not change a solid line, but the painter
    // strokes wide lines markedly faster with an opaque background and
    // hairlines with a transparent one.
    c.Brush.Style = c.Pen.Width > 1 ? bsSolid : bsClear;
    switch (s.Style) {
    case pSolid:
        c.MoveTo(a.X, a.Y);
        c.LineTo(b.X, b.Y);
        break;
    case pPoint1:
    case pPoint2:
    case pPoint3: DessinerPointille(c, a, b, 4 * s.Style); break;
    case pDot:
    case pDashDot:
        c.Pen.Width = 1;
        c.Pen.Style = s.Style == pDot ? psDot : psDashDot;
        // The gaps show the background colour, whatever brush came before.
        c.Brush.Style = bsSolid;
        c.Brush.Color = Couleur(coFond);
        c.MoveTo(a.X, a.Y);
        c.LineTo(b.X, b.Y);
        c.Pen.Style = psSolid;
        break;
    default:
        // Other styles are kept and saved but not drawn.
        break;
    }
}

void TChild::DessinerArc(const TArc& a, uint8_t mode)
{
    TCanvas& c = Cv();
    AffecterPen(mode, Couleur(coContour));
    c.Pen.Width = Conversion_100mm_ecran(a.Width);
    c.Pen.Style = psSolid;
    const int32_t x = a.Pos.X, y = a.Pos.Y, r = a.Rayon;
    const double rad = std::acos(-1.0) / 180;
    const TPoint hg = GrilleToScreen({x - r, y - r}), bd = GrilleToScreen({x + r, y + r});
    if (SB->HorsZone(hg.X, hg.Y, bd.X, bd.Y, c.Pen.Width + 2))
        return;
    const TPoint debut =
        GrilleToScreen({x + Round(std::cos(a.Debut * rad) * r), y - Round(std::sin(a.Debut * rad) * r)});
    const TPoint fin = GrilleToScreen({x + Round(std::cos(a.Fin * rad) * r), y - Round(std::sin(a.Fin * rad) * r)});
    TPeintureTrace<TChild>::TracerArc(*this, a, mode, Couleur(coContour), hg, bd, debut, fin);
}



void TChild::DessinerOrigine(bool reference)
{
    TCanvas& c = Cv();
    c.Pen.Width = 2;
    c.Pen.Mode = pmCopy;
    c.Pen.Style = psSolid;
    const int32_t h = Vue.Pas / 2;
    if (reference) {
        const TPoint o = GrilleToScreen(Origine);
        c.MoveTo(o.X - h, o.Y + h);
        c.LineTo(o.X + h, o.Y - h);
        c.MoveTo(o.X - h, o.Y - h);
        c.LineTo(o.X + h, o.Y + h);
        c.SetPixel(o.X, o.Y, Couleur(coGrille));
    } else {
        const TPoint o = GrilleToScreen(m_com0->Origine);
        c.MoveTo(o.X - h, o.Y);
        c.LineTo(o.X + h, o.Y);
        c.MoveTo(o.X, o.Y - h);
        c.LineTo(o.X, o.Y + h);
        c.Brush.Style = bsClear;
        c.Ellipse(o.X - h / 2, o.Y - h / 2, o.X + h / 2, o.Y + h / 2);
    }
}
