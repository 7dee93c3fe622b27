// Components and pads in a layout window: the pads by face with their holes
// and numbers, the outline (segments, arcs, drawing zones) and the fields, in
// the drawing modes of the window. Pad shapes are sized through the integer
// pixels per pitch, as the window has always sized them.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include <QRect>

#include "editing/TamponDessin.h"
#include "layout/editor/Child.h"
#include "editing/EcranRecouvert.h"
#include "layout/editor/ObjetExact.h"
#include "layout/editor/PastillesEcran.h"
#include "layout/editor/Option.h"
#include "layout/model/Composant.h"
#include "layout/model/InterieurPastille.h"
#include "layout/model/Pastille.h"
#include "platform/Interruption.h"
#include "platform/qt/DessinEnNombre.h"
#include "layout/output/impression.h"
#include "platform/Conversions.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/DessinCanvas.h"
#include "primitives/canvasExt_CAO.h"
#include "primitives/ZoneDessin.h"
#include "platform/Interruption.h"

using namespace platform;

namespace {

int32_t Couleur(int i)
{
    return Option.ncolor[static_cast<size_t>(i)];
}

} // namespace

int32_t TChild::CouleurContour(const TComposant& c) const
{
    return c.Divers.Face == fCu ? Couleur(7) : Couleur(5);
}

template <class F>
void TChild::PourPastilles(const TComposant& c, int32_t face, bool tout, F&& f) const
{
    if (!tout && face == 2)
        return;
    const uint8_t placement = c.Divers.Face;
    if (placement == fMixte) {
        for (int i = 0; i < c.LPa.Count(); ++i)
            if (const TPastille* p = ObjetExact<TPastille>(c.LPa, i); p && (tout || p->IsSurFace(face)) && p->IsVisible(CV))
                f(*p);
    } else if ((tout || face == placement || placement == fCuCo) && c.IsVisibleP(CV)) {
        for (int i = 0; i < c.LPa.Count(); ++i)
            if (const TPastille* p = ObjetExact<TPastille>(c.LPa, i))
                f(*p);
    }
}

void TChild::DessinerComposant(const TComposant& c, uint8_t mode, int32_t face, bool tout)
{
    DessinerComposant(c, mode, face, tout, nullptr);
}

void TChild::DessinerComposant(const TComposant& c, uint8_t mode, int32_t face, bool tout,
                               const TContoursRecouverts* recouverts)
{
    PourPastilles(c, face, tout, [&](const TPastille& p) { DessinerPastille(p, mode); });
    if (!tout && face != 2)
        return;
    if (c.IsVisibleC(CV)) {
        Cv().Pen.Style = psSolid;
        const int32_t couleur = CouleurContour(c);
        // Those that later ones paint over are drawn within the box of what
        // they still reach, or not at all.
        std::vector<TContoursRecouverts> seul;
        if (!recouverts && c.LCo.Count() >= ContoursRecouvrables)
            seul = ContoursRecouverts({&c}, mode);
        if (!recouverts && !seul.empty())
            recouverts = &seul.front();
        const std::vector<TEcranRecouvert::TBoite>* boites = recouverts ? &recouverts->boites : nullptr;
        // A dotted outline leaves the background colour in the brush, which
        // a field's opaque text then takes: the brush is left as it would be.
        if (recouverts && recouverts->pointilleOmis)
            Cv().Brush.Color = Couleur(0);
        for (int i = 0; i < c.LCo.Count(); ++i) {
            const auto* s = ObjetExact<TContour>(c.LCo, i);
            if (!s)
                continue;
            if (!boites || static_cast<size_t>(i) >= boites->size()
                || (*boites)[static_cast<size_t>(i)].l == std::numeric_limits<int>::min()) {
                DessinerContour(*s, mode, couleur);
            } else if (const TEcranRecouvert::TBoite& b = (*boites)[static_cast<size_t>(i)]; !b.Vide()) {
                Cv().SetClipRect({b.l, b.t, b.r + 1, b.b + 1});
                DessinerContour(*s, mode, couleur);
                Cv().ResetClip();
            }
        }
        for (int i = 0; i < c.LAr.Count(); ++i)
            if (const auto* a = ObjetExact<TArc>(c.LAr, i))
                DessinerArc(*a, mode, couleur);
        for (int i = 0; i < c.LZo.Count(); ++i)
            if (const auto* z = ObjetExact<TZoneDessin>(c.LZo, i))
                DessinerZoneDessin(*z, mode, couleur);
    }
    if (c.IsVisibleT(CV) && mode != mdFantome)
        for (int i = 1; i <= 4; ++i)
            if (c.Champ(i).Visible)
                DessinerChamp(c.Champ(i), mode);
}

std::vector<TChild::TContoursRecouverts> TChild::ContoursRecouverts(const std::vector<const TComposant*>& composants,
                                                                     uint8_t mode)
{
    // Copies only: what a later outline paints over is lost whatever it
    // held. An ordinary component is drawn whole, and adds nothing to what
    // is painted over.
    auto nombreux = [this](const TComposant* c) {
        return c->LCo.Count() >= ContoursRecouvrables && c->IsVisibleC(CV);
    };
    if (!PeintureEconome || mode != mdNormal || std::none_of(composants.begin(), composants.end(), nombreux))
        return {};
    auto* qt = dynamic_cast<platform::TCanvasQt*>(&Cv());
    if (!qt || !qt->ImageQt() || qt->Decoupee() || !qt->Painter().worldTransform().isIdentity())
        return {};
    std::vector<TContoursRecouverts> recouverts(composants.size());
    TEcranRecouvert ecran(qt->Largeur(), qt->Hauteur());
    // Off the screen: drawn (or not) as it would be.
    const TEcranRecouvert::TBoite tout{std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::max(), 0};
    // Components drawn one after the other paint over each other's outlines
    // as a component's own do: one screen for them all, the last first.
    for (size_t k = composants.size(); k-- > 0 && !platform::InterruptionDemandee();) {
        const TComposant& c = *composants[k];
        if (!nombreux(&c))
            continue;
        std::vector<TEcranRecouvert::TBoite>& boites = recouverts[k].boites;
        boites.assign(static_cast<size_t>(c.LCo.Count()), tout);
        for (int i = c.LCo.Count() - 1; i >= 0 && !platform::InterruptionDemandee(); --i) {
            const auto* s = ObjetExact<TContour>(c.LCo, i);
            if (!s)
                continue;
            // A style of none draws nothing.
            if (s->Style > pDashDot) {
                boites[static_cast<size_t>(i)] = {};
                continue;
            }
            const int32_t largeur = Conversion_100mm_ecran(s->Width);
            const TPoint a = GrilleToScreen(s->A1), b = GrilleToScreen(s->A2);
            // Every style writes within half its pen's width of the line,
            // round ends included, and an edge pixel (the dots of one pixel
            // within two).
            bool hors = false;
            const TEcranRecouvert::TBoite boite = ecran.NonRecouverts(a.X, a.Y, b.X, b.Y, largeur / 2.0 + 2, hors);
            if (hors)
                continue;
            boites[static_cast<size_t>(i)] = boite;
            if (boite.Vide()) {
                recouverts[k].pointilleOmis = recouverts[k].pointilleOmis || s->Style == pDot || s->Style == pDashDot;
            } else if (s->Style == pSolid) {
                ecran.Peindre(a.X, a.Y, b.X, b.Y, largeur);
            } else if (s->Style != pDot && s->Style != pDashDot && largeur >= TEcranRecouvert::LargeurPeinte) {
                // Dashes of the pen's width: each paints as a line does.
                PourTiretsPointille(a, b, TiretPointille(4 * s->Style, largeur), [&](TPoint u, TPoint v) {
                    ecran.Peindre(u.X, u.Y, v.X, v.Y, largeur);
                });
            }
        }
    }
    return recouverts;
}

void TChild::DessinerContour(const TContour& s, uint8_t mode, int32_t couleur)
{
    const int32_t largeur = Conversion_100mm_ecran(s.Width);
    const TPoint a = GrilleToScreen(s.A1), b = GrilleToScreen(s.A2);
    if (HorsEcran(a.X, a.Y, b.X, b.Y, largeur + 2))
        return;
    TCanvas& c = Cv();
    AffecterPen(mode, couleur);
    c.Pen.Width = largeur;
    c.Pen.Style = psSolid;
    DessinerTraitStyle(c, s.Style, a, b, Couleur(0), false);
    c.Pen.Style = psSolid;
}

void TChild::DessinerArc(const TArc& a, uint8_t mode, int32_t couleur)
{
    TCanvas& c = Cv();
    AffecterPen(mode, couleur);
    c.Pen.Width = Conversion_100mm_ecran(a.Width);
    c.Pen.Style = psSolid;
    const int32_t x = a.Pos.X, y = a.Pos.Y, r = a.Rayon;
    const double pi = std::acos(-1.0);
    const TPoint hg = GrilleToScreen({x - r, y - r}), bd = GrilleToScreen({x + r, y + r});
    if (HorsEcran(hg.X, hg.Y, bd.X, bd.Y, c.Pen.Width + 2))
        return;
    const TPoint debut = GrilleToScreen({x + Round(r * std::cos(a.Debut * pi / 180)),
                                         y - Round(r * std::sin(a.Debut * pi / 180))});
    const TPoint fin = GrilleToScreen({x + Round(r * std::cos(a.Fin * pi / 180)),
                                       y - Round(r * std::sin(a.Fin * pi / 180))});
    switch (a.Style) {
    case asExt:
        c.Arc(hg.X, hg.Y, bd.X, bd.Y, debut.X, debut.Y, fin.X, fin.Y);
        break;
    case asCam: {
        c.Arc(hg.X, hg.Y, bd.X, bd.Y, debut.X, debut.Y, fin.X, fin.Y);
        const TPoint centre = GrilleToScreen(a.Pos);
        c.MoveTo(debut.X, debut.Y);
        c.LineTo(centre.X, centre.Y);
        c.LineTo(fin.X, fin.Y);
        break;
    }
    case asPle:
        AffecterBrush(mode, couleur);
        c.Pie(hg.X, hg.Y, bd.X, bd.Y, debut.X, debut.Y, fin.X, fin.Y);
        break;
    default:
        break;
    }
}

void TChild::DessinerZoneDessin(const TZoneDessin& z, uint8_t mode, int32_t couleur)
{
    TCanvas& c = Cv();
    const int32_t col = z.ColorDef ? couleur : z.Color;
    AffecterPen(mode, col);
    AffecterBrush(mode, col);
    c.Brush.Style = z.Style <= bsDiagCross ? static_cast<TBrushStyle>(z.Style) : bsSolid;
    c.Pen.Width = LargeurZone;
    c.Pen.Style = psSolid;
    std::vector<TPointCanvas> points;
    points.reserve(static_cast<size_t>(z.Count()));
    for (int i = 0; i < z.Count(); ++i)
        if (const TPointObjet* p = z.GetPoint(i)) {
            const TPoint e = GrilleToScreen(p->GetPoint());
            points.push_back({e.X, e.Y});
        }
    if (points.size() >= 2)
        c.Polygon(points);
}

bool PastilleHorsEcran(const TChild& w, const TPastille& p, TPoint& centre)
{
    centre = w.GrilleToScreen(p.Pos);
    // Every shape, eccentric ones included, and the number stay within the
    // largest dimension of the pad from its centre.
    const int64_t d = std::max({p.DimCu.L, p.DimCu.H, p.DimCo.L, p.DimCo.H, p.DimTP.L, p.DimTP.H});
    const int64_t m = d * w.Vue.Pas / 254 + w.Conversion_100mm_ecran(static_cast<double>(d)) * 6 + 4;
    return m < (1 << 30) && w.SB->HorsZone(centre.X, centre.Y, centre.X, centre.Y, static_cast<int32_t>(m));
}

TZoneDocument::TZoneDocument(const TChild& w)
    : k(w.Vue.Facteur()),
      gauche(w.SB->PositionH() - 8.0),
      droite(w.SB->PositionH() + w.SB->ClientLargeur() + 8.0),
      haut(w.SB->PositionV() - 8.0),
      bas(w.SB->PositionV() + w.SB->ClientHauteur() + 8.0),
      actif(w.PeintureEconome)
{
}

bool PastilleHorsEcran(const TChild& w, const TZoneDocument& f, const TPastille& p, TPoint& centre)
{
    // Within seven times the largest dimension, as the margin above is.
    const double d = std::max({p.DimCu.L, p.DimCu.H, p.DimCo.L, p.DimCo.H, p.DimTP.L, p.DimTP.H});
    return f.Dehors(p.Pos.X, p.Pos.Y, p.Pos.X, p.Pos.Y, 7 * d) || PastilleHorsEcran(w, p, centre);
}

std::vector<const TComposant*> ComposantsAPastillesVisibles(const TChild& w,
                                                            const std::vector<const TComposant*>& composants)
{
    std::vector<const TComposant*> visibles;
    visibles.reserve(composants.size());
    TPoint centre;
    const TZoneDocument fenetre(w);
    for (const TComposant* c : composants)
        for (int i = 0; i < c->LPa.Count(); ++i)
            if (const TPastille* p = ObjetExact<TPastille>(c->LPa, i); p && !PastilleHorsEcran(w, fenetre, *p, centre)) {
                visibles.push_back(c);
                break;
            }
    return visibles;
}

void TChild::DessinerPastille(const TPastille& p, uint8_t mode, bool dessous)
{
    TPoint centre;
    if (PastilleHorsEcran(*this, p, centre))
        return;
    TCanvas& c = Cv();
    auto* qt = dessous ? dynamic_cast<platform::TCanvasQt*>(&c) : nullptr;
    if (qt) {
        // Its shapes and its number lie within the bound PastilleHorsEcran
        // looks at: once what is drawn covers it (the whole view, most of
        // the time), the pad costs that look.
        const int64_t d = std::max({p.DimCu.L, p.DimCu.H, p.DimCo.L, p.DimCo.H, p.DimTP.L, p.DimTP.H});
        const int64_t m = std::min<int64_t>(d * Vue.Pas / 254 + Conversion_100mm_ecran(static_cast<double>(d)) * 6 + 4,
                                            1 << 30);
        const QRect boite = platform::BoiteDansEcran(centre.X - m, centre.Y - m, centre.X + m, centre.Y + m,
                                                     qt->Largeur(), qt->Hauteur());
        if (boite.isEmpty() || qt->CouvertDessous(boite))
            return;
    }
    const TFace couche = p.FaceDessin();
    const int32_t cCu = Couleur(11), cCo = Couleur(12), cNo = Couleur(6);
    const bool brille = mode == mdRoutage || mode == mdBrille;
    const int32_t cBrille = mode == mdRoutage ? Couleur(15) : Couleur(13);
    // What the pad draws, in order: its shapes, its hole, its number; under
    // what is drawn already, the other way round.
    enum class Etape : uint8_t { Cuivre, Composant, Commune, Trou, Numero };
    std::array<Etape, 4> etapes;
    size_t n = 0;
    switch (couche) {
    case fCu:
        etapes[n++] = Etape::Cuivre;
        break;
    case fCo:
        etapes[n++] = Etape::Composant;
        break;
    case fCuCo:
        if (p.FaceIdem) {
            etapes[n++] = Etape::Commune;
        } else {
            if (FaceDans(fCu, CV.Face))
                etapes[n++] = Etape::Cuivre;
            if (FaceDans(fCo, CV.Face))
                etapes[n++] = Etape::Composant;
        }
        break;
    default:
        break;
    }
    if (mode == mdNormal || mode == mdRoutage) {
        // The hole shows the background, also under a routing highlight.
        if (CV.Past_Trou)
            etapes[n++] = Etape::Trou;
        if (CV.Past_Num && (!m_numerosVisibles || m_numerosVisibles->count(&p)))
            etapes[n++] = Etape::Numero;
    }
    auto faire = [&](Etape e) {
        auto forme = [&](int32_t couleur, const TDimPastille& d) {
            DessinerFormePastille(brille ? cBrille : couleur, d, centre, mode);
        };
        switch (e) {
        case Etape::Cuivre: forme(cCu, p.DimCu); break;
        case Etape::Composant: forme(cCo, p.DimCo); break;
        case Etape::Commune: forme(cNo, p.DimCu); break;
        case Etape::Trou: DessinerFormePastille(Couleur(0), TrouVisiblePastille(p), centre, mdNormal); break;
        case Etape::Numero: {
            const int32_t h = Conversion_100mm_ecran(TailleNumeroPastille(p));
            EcrireNumeroPastille(c, p, centre.X, centre.Y - h / 2, h, Couleur(10), true);
            break;
        }
        }
    };
    if (qt)
        for (size_t i = n; i-- > 0;)
            faire(etapes[i]);
    else
        for (size_t i = 0; i < n; ++i)
            faire(etapes[i]);
}

bool TChild::DessinerPastillesDessous(const std::vector<const TComposant*>& composants, int32_t face)
{
    auto* qt = dynamic_cast<platform::TCanvasQt*>(&Cv());
    if (!qt || !qt->DebutDessous())
        return false;
    std::vector<const TPastille*> pastilles;
    for (auto co = composants.rbegin(); co != composants.rend(); ++co) {
        // Given up as the paint in order would be (see Interruption.h), or
        // failed: the rest is not drawn.
        if (platform::InterruptionDemandee() || qt->DessousRate())
            break;
        pastilles.clear();
        PourPastilles(**co, face, false, [&](const TPastille& p) { pastilles.push_back(&p); });
        for (auto p = pastilles.rbegin(); p != pastilles.rend() && !qt->DessousRate(); ++p)
            DessinerPastille(**p, mdNormal, true);
    }
    return qt->FinDessous();
}

std::unordered_set<const TPastille*> TChild::NumerosVisibles(const std::vector<const TComposant*>& composants,
                                                             int32_t face) const
{
    // The pads in the order DessinerComposant draws them on this face: the
    // pixels its number may write and those the shape surely fills.
    struct Trace {
        const TPastille* p;
        QRect numero, forme;
    };
    std::vector<Trace> vues;
    // Called on a picture only (the number mode's canvas).
    auto* image = dynamic_cast<platform::TCanvasQt*>(&const_cast<TChild*>(this)->Cv());
    const int32_t largeur = image ? image->Largeur() : 0, hauteur = image ? image->Hauteur() : 0;
    const QRect ecran(0, 0, largeur, hauteur);
    // The number's box is asked of the canvas in the font it is written in.
    const platform::TFont garde = image ? image->Font : platform::TFont{};
    struct RemettrePolice {
        platform::TCanvasQt* c;
        const platform::TFont& f;
        ~RemettrePolice()
        {
            if (c)
                c->Font = f;
        }
    } remettrePolice{image, garde};
    auto voir = [&](const TPastille& p) {
        TPoint centre;
        if (PastilleHorsEcran(*this, p, centre))
            return;
        const TDimPastille* d = nullptr;
        switch (p.FaceDessin()) {
        case fCu: d = &p.DimCu; break;
        case fCo: d = &p.DimCo; break;
        case fCuCo:
            d = p.FaceIdem || !FaceDans(fCo, CV.Face) ? (p.FaceIdem || FaceDans(fCu, CV.Face) ? &p.DimCu : nullptr)
                                                      : &p.DimCo;
            break;
        default: break;
        }
        // As DessinerPastille writes it: the font of EcrireNumeroPastille, its
        // top half a height above the centre.
        const int32_t h = Conversion_100mm_ecran(TailleNumeroPastille(p));
        QRect numero;
        if (image && p.Numero >= 0) {
            image->Font.Name = "arial";
            image->Font.Style = platform::fsBold;
            image->Font.Escapement = 0;
            image->Font.Height = h;
            numero = image->EncreNombre(centre.X, centre.Y - h / 2, std::to_string(p.Numero)).intersected(ecran);
        } else {
            // Written whole, sign and all: a box of its characters' cells.
            const int64_t demi = static_cast<int64_t>(std::to_string(p.Numero).size()) * h / 2 + 4;
            const int64_t haut = centre.Y - h / 2 - 4, bas = centre.Y + 2 * int64_t{h} + 4;
            if (centre.X - demi < largeur && centre.X + demi >= 0 && haut < hauteur && bas >= 0)
                numero = QRect(QPoint(static_cast<int>(std::max<int64_t>(centre.X - demi, 0)), static_cast<int>(std::max<int64_t>(haut, 0))),
                               QPoint(static_cast<int>(std::min<int64_t>(centre.X + demi, largeur - 1)),
                                      static_cast<int>(std::min<int64_t>(bas, hauteur - 1))));
        }
        QRect forme;
        if (d)
            if (const TInterieurPastille i = InterieurPastille(*d, centre, Vue.Pas); !i.Vide())
                forme = QRect(QPoint(i.l, i.t), QPoint(i.r, i.b)).intersected(ecran);
        vues.push_back({&p, numero, forme});
    };
    for (const TComposant* c : composants)
        PourPastilles(*c, face, false, voir);
    std::vector<std::pair<QRect, QRect>> traces;
    traces.reserve(vues.size());
    for (const Trace& v : vues)
        traces.emplace_back(v.numero, v.forme);
    const std::vector<uint8_t> enVue = platform::EnVueApres(traces, largeur, hauteur);
    std::unordered_set<const TPastille*> visibles;
    for (size_t i = 0; i < vues.size(); ++i)
        if (enVue[i])
            visibles.insert(vues[i].p);
    return visibles;
}

void TChild::DessinerFormePastille(int32_t couleur, const TDimPastille& d, TPoint centre, uint8_t mode)
{
    TCanvas& c = Cv();
    if (mode == mdRoutage || mode == mdBrille) {
        c.Pen.Mode = pmCopy;
        c.Pen.Color = couleur;
        c.Brush.Color = couleur;
    } else {
        AffecterPen(mode, couleur);
        AffecterBrush(mode, couleur);
    }
    ::DessinerFormePastille(c, d, centre, Vue.Pas);
}
