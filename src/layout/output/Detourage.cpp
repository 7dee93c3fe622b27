#include "layout/output/Detourage.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_set>

#include "foundation/Progression.h"
#include "layout/model/CoinPiste.h"
#include "layout/model/GrilleBoites.h"
#include "layout/model/ListeComposant.h"
#include "layout/model/Typon.h"
#include "platform/Conversions.h"
#include "platform/HachageCle.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"

using platform::AjouterVerifie;
using platform::Round;
using platform::SoustraireVerifie;

// ---- TSegmentGr

TSegmentGr::~TSegmentGr() { LPt.FreeObjetPointe(); }

void TSegmentGr::ChercherIntersections(const TListObjet& Segments)
{
    TPoint p;
    for (int i = 0; i < Segments.Count(); ++i) {
        const auto* s = Segments.Objet<TSegDroite>(i);
        if (s && s != this && Intersection(*this, *s, p)) LPt.AddIfNew(p);
    }
}

void TSegmentGr::ChercherIntersections(const std::vector<const TSegDroite*>& Autres)
{
    // As AddIfNew, with the points met kept in a set: an edge crossed by
    // thousands of others would compare each crossing with all before it.
    auto cle = [](TPoint q) { return (uint64_t(uint32_t(q.X)) << 32) | uint32_t(q.Y); };
    platform::TEnsembleCle<uint64_t> presents;
    for (int i = 0; i < LPt.Count(); ++i) presents.insert(cle(LPt.GetPoint(i)));
    TPoint p;
    for (const TSegDroite* s : Autres)
        if (s && s != this && Intersection(*this, *s, p) && presents.insert(cle(p)).second) LPt.AddPoint(p);
}

// ---- Bands and crossings

bool RectangleSegment(TPoint A1, TPoint A2, int32_t w, std::array<TPoint, 4>& Coins)
{
    if (A1 == A2) return false;
    const int32_t d = w / 2;
    if (A1.X == A2.X || A1.Y == A2.Y) {
        // A track along an axis: its rectangle reaches half the width past
        // each end and on each side.
        const int32_t g = SoustraireVerifie(std::min(A1.X, A2.X), d), dr = AjouterVerifie(std::max(A1.X, A2.X), d);
        const int32_t h = SoustraireVerifie(std::min(A1.Y, A2.Y), d), b = AjouterVerifie(std::max(A1.Y, A2.Y), d);
        // Both go round the same way; a vertical band starts at its lower
        // left corner, a horizontal one at its upper left.
        if (A1.X == A2.X)
            Coins = {TPoint{g, b}, TPoint{g, h}, TPoint{dr, h}, TPoint{dr, b}};
        else
            Coins = {TPoint{g, h}, TPoint{dr, h}, TPoint{dr, b}, TPoint{g, b}};
        return true;
    }
    // Half the width off the axis on each side, as the track is drawn: a wider
    // band would merge the outline of an oblique track with a neighbouring pad
    // and leave the copper between them unmilled.
    const auto c = CalculerCoinPiste(A1, A2, w);
    if (!c) return false;
    Coins = {c->C1, c->C4, c->C3, c->C2};
    return true;
}

bool Intersection(const TSegDroite& S1, const TSegDroite& S2, TPoint& P)
{
    const bool v1 = S1.IsVertical();
    const bool v2 = S2.IsVertical();
    if (v1 && v2) return false;
    if (!v1 && !v2 && S1.CoefDir() == S2.CoefDir()) return false;
    double d;
    if (!S1.Contact(S2, d)) return false;
    // A vertical segment meets the other one where the other passes its
    // abscissa.
    auto surVerticale = [&P](const TSegDroite& V, const TSegDroite& Autre) {
        if (Autre.IsHorizontal()) {
            P = {V.A1.X, Autre.A1.Y};
        } else {
            double a, b;
            Autre.CalculerEquation(a, b);
            P = {V.A1.X, Round(a * V.A1.X + b)};
        }
        return true;
    };
    if (v1) return surVerticale(S1, S2);
    if (v2) return surVerticale(S2, S1);
    double a1, b1, a2, b2;
    S1.CalculerEquation(a1, b1);
    S2.CalculerEquation(a2, b2);
    const double x = (b2 - b1) / (a1 - a2);
    P = {Round(x), Round(b1 + a1 * x)};
    return true;
}

// ---- Rectangles of a face

namespace {

void AjouterRectangle(const std::array<TPoint, 4>& c, TListObjet& Rectangles, TListObjet& Segments)
{
    Rectangles.Add(new TRectangle(c[0], c[1], c[2], c[3]));
    for (int i = 0; i < 4; ++i) Segments.Add(new TSegmentGr(c[size_t(i)], c[size_t((i + 1) % 4)]));
}

void AjouterBande(TPoint A1, TPoint A2, int32_t w, TListObjet& Rectangles, TListObjet& Segments)
{
    std::array<TPoint, 4> c;
    if (RectangleSegment(A1, A2, w, c)) AjouterRectangle(c, Rectangles, Segments);
}

} // namespace

void ConstruireRectanglesDetourage(const TTypon& Typon, int32_t F, double A, double B, TListObjet& Rectangles,
                                   TListObjet& Segments)
{
    int32_t r = Round(B * 50);
    for (int i = 0; i < Typon.LCom.Count(); ++i) {
        const TComposant* c = Typon.LCom.GetComposant(i);
        if (!c) continue;
        for (int j = 0; j < c->LPa.Count(); ++j) {
            const TPastille* p = c->GetPastille(j);
            if (!p || !p->IsSurFace(F)) continue;
            TDimPastille d;
            p->DimFace(F, d);
            const int32_t hw = AjouterVerifie(Round(d.L / 2.0), r);
            const int32_t hh = FormeUneTaille(d.Forme) ? hw : AjouterVerifie(Round(d.H / 2.0), r);
            TPoint o = p->Pos;
            // Eccentric shapes, square-cornered or rounded, lie off their hole.
            if (FormeExcentree(d.Forme)) {
                const TPoint dec = GetDecalageForme(d);
                o = {AjouterVerifie(o.X, dec.X), AjouterVerifie(o.Y, dec.Y)};
            }
            const int32_t g = SoustraireVerifie(o.X, hw), dr = AjouterVerifie(o.X, hw);
            const int32_t h = SoustraireVerifie(o.Y, hh), b = AjouterVerifie(o.Y, hh);
            AjouterRectangle({TPoint{g, b}, TPoint{dr, b}, TPoint{dr, h}, TPoint{g, h}}, Rectangles, Segments);
        }
    }
    if (F == 2) {
        // The thickness is in millimetres like the tool diameter.
        r = Round(A * 100 + r);
        for (int i = 0; i < Typon.LCom.Count(); ++i) {
            const TComposant* c = Typon.LCom.GetComposant(i);
            if (!c) continue;
            for (int j = 0; j < c->LCo.Count(); ++j) {
                const auto* s = c->LCo.Objet<TCustomA1A2>(j);
                if (s) AjouterBande(s->A1, s->A2, r, Rectangles, Segments);
            }
            for (int j = 0; j < c->LZo.Count(); ++j) {
                const auto* z = c->LZo.Objet<TZoneDessin>(j);
                if (!z) continue;
                const int n = z->LPt.Count();
                for (int k = 0; k < n; ++k)
                    AjouterBande(z->LPt.GetPoint(k), z->LPt.GetPoint((k + 1) % n), r, Rectangles, Segments);
            }
        }
    }
    // A track's band grows by the offset on each side, as a pad's does.
    for (int i = 0; i < Typon.LSeg.Count(); ++i) {
        const auto* s = Typon.LSeg.Objet<TSegment>(i);
        if (s && s->Face == F)
            AjouterBande(s->A1, s->A2, AjouterVerifie(s->Largeur, platform::MultiplierVerifie(2, r)), Rectangles,
                         Segments);
    }
}

// ---- The computation

namespace {

TBoite64 BoiteDe(TPoint a, TPoint b)
{
    return {std::min<int64_t>(a.X, b.X), std::min<int64_t>(a.Y, b.Y), std::max<int64_t>(a.X, b.X),
            std::max<int64_t>(a.Y, b.Y)};
}

struct CleSegment {
    size_t operator()(const std::pair<TPoint, TPoint>& s) const
    {
        auto h = [](TPoint p) { return (uint64_t(uint32_t(p.X)) << 32) | uint32_t(p.Y); };
        return size_t(platform::HacherEntiers(h(s.first), h(s.second)));
    }
};

std::pair<TPoint, TPoint> Normaliser(TPoint a, TPoint b)
{
    if (b.X < a.X || (b.X == a.X && b.Y < a.Y)) std::swap(a, b);
    return {a, b};
}

} // namespace

std::string TexteTravailDetourageMax(int64_t Max)
{
    return TexteNombreMax("calculs du d\u00E9tourage", int32_t(std::clamp<int64_t>(Max, 0, INT32_MAX))) + "\n"
           + "Aucun fichier de d\u00E9tourage n'est \u00E9crit.";
}

bool CalculerDetourage(const TTypon& Typon, int32_t F, TListSegDroite& Resultat, double A, double B,
                       TTravailDetourage* Travail)
{
    TTravailDetourage propre;
    TTravailDetourage& w = Travail ? *Travail : propre;
    TListObjet rectangles;
    TListObjet segments;
    struct Liberer {
        TListObjet& r;
        TListObjet& s;
        ~Liberer()
        {
            r.FreeObjetPointe();
            s.FreeObjetPointe();
        }
    } liberer{rectangles, segments};
    ConstruireRectanglesDetourage(Typon, F, A, B, rectangles, segments);

    // Two edges can only cross when their boxes meet: the crossings of each
    // edge are looked for among the edges whose boxes touch its own, taken in
    // list order so that its points come in the order the whole-list search
    // gives.
    const int n = segments.Count();
    std::vector<TSegmentGr*> segs(static_cast<size_t>(n));
    std::vector<TBoite64> boites(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        segs[size_t(i)] = segments.Objet<TSegmentGr>(i);
        boites[size_t(i)] = BoiteDe(segs[size_t(i)]->A1, segs[size_t(i)]->A2);
    }
    TGrilleBoites grilleSeg;
    grilleSeg.Construire(std::move(boites));

    // A point strictly inside a rectangle lies in the rectangle's box.
    std::vector<const TRectangle*> rects(size_t(rectangles.Count()));
    std::vector<TBoite64> boitesRect(size_t(rectangles.Count()));
    for (int i = 0; i < rectangles.Count(); ++i) {
        const TRectangle* r = rects[size_t(i)] = rectangles.Objet<TRectangle>(i);
        const TBoite64 a = BoiteDe(r->P1, r->P3), c = BoiteDe(r->P2, r->P4);
        boitesRect[size_t(i)] = {std::min(a.Xmin, c.Xmin), std::min(a.Ymin, c.Ymin), std::max(a.Xmax, c.Xmax),
                                 std::max(a.Ymax, c.Ymax)};
    }
    TGrilleBoites grilleRect;
    grilleRect.Construire(std::move(boitesRect));

    // Every edge met and every rectangle looked at counts, and every piece
    // kept weighs more since it stays until the files are written: past the
    // bound the work would not end in any real time, or not within memory.
    // The wait window is painted as the work goes, and Esc stops it
    // (ArretCalcul, the caller drops what was made).
    int64_t pompe = 0;
    auto compter = [&](int64_t fait) {
        w.Fait += fait;
        if (w.Depasse()) return true;
        pompe += fait + 1;
        if (pompe < 200000) return false;
        pompe = 0;
        Progression().TraiterMessages();
        return ArretCalcul;
    };
    std::vector<int> candidats;
    bool arret = false;
    auto dedans = [&](const TVecteurR& p) {
        candidats.clear();
        const TBoite64 z{int64_t(std::floor(p.X)), int64_t(std::floor(p.Y)), int64_t(std::ceil(p.X)),
                         int64_t(std::ceil(p.Y))};
        grilleRect.Chercher(z, 0, candidats);
        if (compter(int64_t(candidats.size()))) {
            arret = true;
            return true;
        }
        for (int i : candidats)
            if (rects[size_t(i)]->Contient(p)) return true;
        return false;
    };

    std::unordered_set<std::pair<TPoint, TPoint>, CleSegment> deja;
    for (int i = 0; i < Resultat.Count(); ++i)
        if (const TSegDroite* s = Resultat.Segment(i)) deja.insert(Normaliser(s->A1, s->A2));
    std::vector<int> voisins;
    std::vector<const TSegDroite*> autres;
    // Edge by edge, its crossings found, cut into pieces and let go: the
    // crossings of a board of long tracks far outnumber its pieces kept.
    for (int i = 0; i < n; ++i) {
        TSegmentGr* s = segs[size_t(i)];
        voisins.clear();
        grilleSeg.Chercher(grilleSeg.Boite(i), 0, voisins);
        if (compter(int64_t(voisins.size()))) return !w.Depasse();
        autres.clear();
        for (int j : voisins)
            if (j != i) autres.push_back(segs[size_t(j)]);
        s->ChercherIntersections(autres);
        s->LPt.Trier(s->IsHorizontal());
        for (int k = 0; k + 1 < s->LPt.Count(); ++k) {
            const TPoint a = s->LPt.GetPoint(k);
            const TPoint b = s->LPt.GetPoint(k + 1);
            if (a == b) continue;
            TVecteurR va, vb, vm;
            PointVersVecteurR(a, va);
            PointVersVecteurR(b, vb);
            MilieuVecteurR(va, vb, vm);
            const bool dans = dedans(va) || dedans(vb) || dedans(vm);
            if (arret) return !w.Depasse();
            if (dans) continue;
            if (!deja.insert(Normaliser(a, b)).second) continue;
            Resultat.Add(new TSegDroite(a, b));
            if (compter(PoidsPieceDetourage)) return !w.Depasse();
        }
        s->LPt.FreeObjetPointe();
    }
    Resultat.OptimiserAngle();
    Resultat.Chainer();
    return true;
}
