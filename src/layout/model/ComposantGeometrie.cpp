// The operations of a component that move, turn, measure and fit it, find its
// pads, change its pads at once and turn it into a via, a lone pad or a strap.
#include <algorithm>
#include <climits>
#include <cstdlib>

#include "foundation/Geometrie.h"
#include "layout/model/Composant.h"
#include "platform/Conversions.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"

using platform::IntToStr;
using platform::VersInt32;

namespace {

// Applies f to every object of the list that is a T.
template <class T, class F>
void PourChaque(const TListObjet& l, F f)
{
    for (int i = 0; i < l.Count(); ++i)
        if (T* o = l.Objet<T>(i)) f(*o);
}

} // namespace

// A component keeps its size: this override does nothing, whatever the argument.
void TComposant::Agrandir(bool) {}

// One pad or one arc that answers true is enough, and the search stops there. The four text fields
// take no part in the choice.
bool TComposant::DansRectangle(TPoint P1, TPoint P2) const
{
    auto un = [&](const TListObjet& l) {
        for (int i = 0; i < l.Count(); ++i)
            if (const TVisible* v = l.Objet<TVisible>(i); v && v->DansRectangle(P1, P2)) return true;
        return false;
    };
    if (un(LPa)) return true;
    if (un(LAr)) return true;
    // An outline alone does not make a component selected: it needs a zone too.
    return un(LCo) && un(LZo);
}

// Outline, arcs, pads, zones, the four fields and the origin all take the same Delta, so distances
// inside the component stay as they were. Anything added to the class that has a position must
// move here too, or Positionner and Centrer would leave it behind.
void TComposant::Deplacer(TPoint Delta)
{
    LCo.Deplacer(Delta);
    LAr.Deplacer(Delta);
    LPa.Deplacer(Delta);
    LZo.Deplacer(Delta);
    for (auto& c : m_champs) DeplacerPoint(c.Pos, Delta);
    DeplacerPoint(Origine, Delta);
}

// Each of the four fields has its own position mirrored; unlike after Tourner, they are not
// stacked again under field 1. Centre is a copy, so Inverser can pass Origine although the last
// line changes it.
void TComposant::Miroir(TPoint Centre, bool SurX)
{
    LCo.Miroir(Centre, SurX);
    LPa.Miroir(Centre, SurX);
    LAr.Miroir(Centre, SurX);
    LZo.Miroir(Centre, SurX);
    for (auto& c : m_champs) MiroirPoint(c.Pos, Centre, SurX);
    MiroirPoint(Origine, Centre, SurX);
}

void TComposant::Tourner(TPoint Centre, int32_t Angle)
{
    LCo.Tourner(Centre, Angle);
    LAr.Tourner(Centre, Angle);
    LPa.Tourner(Centre, Angle);
    LZo.Tourner(Centre, Angle);
    TournerPoint(Champ(1).Pos, Centre, Angle);
    // Only field 1 turns about Centre. Fields 2 to 4 are stacked again below its new position, so
    // the texts stay in a column at any angle instead of fanning out.
    PlacerChampSousChamp1();
    TournerPoint(Origine, Centre, Angle);
}

void TComposant::Inverser() { Miroir(Origine, true); }

// Gives fields 2 to 4 the X of field 1, and as Y that of the field before plus that field's font
// height. The loop must go upwards, since each step reads the Y just written: with field 1 at Y 0
// and heights of 100, the others land at 100, 200 and 300.
void TComposant::PlacerChampSousChamp1()
{
    for (int i = 2; i <= 4; ++i) {
        const TChamp& p = Champ(i - 1);
        Champ(i).Pos = {Champ(1).Pos.X, platform::AjouterVerifie(p.Pos.Y, p.Police.Haut)};
    }
}

void TComposant::Positionner(TPoint P)
{
    // The move is the gap between P and the origin, not P itself: with the origin at (762, 762)
    // and P at (1000, 762), everything moves by (238, 0).
    Deplacer({platform::SoustraireVerifie(P.X, Origine.X), platform::SoustraireVerifie(P.Y, Origine.Y)});
}

namespace {

// The box of a component, a point at its origin when it holds nothing to
// measure (the start values would throw it billions of units away).
TTaille BoiteOuOrigine(const TComposant& c)
{
    TTaille r;
    c.CalculerTaille(r);
    // Minima above maxima are how CalculerTaille reports an empty component. A lone pad gives
    // equal minima and maxima, passes as a real box and is kept.
    if (r.Xmin > r.Xmax || r.Ymin > r.Ymax) r = {c.Origine.X, c.Origine.Y, c.Origine.X, c.Origine.Y};
    return r;
}

} // namespace

void TComposant::Centrer(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, bool AuPas)
{
    const TTaille r = BoiteOuOrigine(*this);
    const int64_t l = int64_t(r.Xmax) - r.Xmin;
    const int64_t h = int64_t(r.Ymax) - r.Ymin;
    // p is where the origin must go for the box to be centred, since Positionner works on the
    // origin. With a box from X 100 to 300, the origin at 150 and a target from 0 to 1000: 0 + 50
    // + (1000 - 200) / 2 = 450, so the component moves by 300 and its box spans 400 to 600. A box
    // larger than the target sticks out on both sides. The sums are made in 64 bits because
    // differences of 32-bit coordinates can exceed 32 bits.
    TPoint p{VersInt32(X1 + (int64_t(Origine.X) - r.Xmin) + ((int64_t(X2) - X1) - l) / 2),
             VersInt32(Y1 + (int64_t(Origine.Y) - r.Ymin) + ((int64_t(Y2) - Y1) - h) / 2)};
    // The step applies to the origin, so the box may end slightly off centre.
    if (AuPas) ForcerPointAuPas(p, 254);
    Positionner(p);
}

double TComposant::CentrerDansControl(int32_t W, int32_t H, bool Tourner)
{
    TTaille r = BoiteOuOrigine(*this);
    if (Tourner) {
        const int64_t l = int64_t(r.Xmax) - r.Xmin;
        const int64_t h = int64_t(r.Ymax) - r.Ymin;
        // Turns only when the box and the window are elongated in opposite directions: a box of
        // 100 x 300 turns for a window of 200 x 100. A square box or a square window leaves it as
        // it is.
        if ((H < W && l < h) || (W < H && l > h)) {
            // The parameter Tourner hides the method of that name, hence this->.
            this->Tourner(Origine, 90);
            PlacerChampSousChamp1();
            r = BoiteOuOrigine(*this);
        }
    }
    const double l = double(r.Xmax) - r.Xmin;
    const double h = double(r.Ymax) - r.Ymin;
    // The zoom is in pixels per 100 units. A box without width or height would divide by zero, so
    // that axis takes 5 instead.
    const double zx = l == 0 ? 5.0 : W * 100.0 / l;
    const double zy = h == 0 ? 5.0 : H * 100.0 / h;
    // The smaller zoom lets both axes fit, W / 3 caps it for tiny components, and the factor 0.8
    // leaves a margin. For a window of 200 x 100 and a box of 1000 x 400: 20 and 25 give 20, below
    // the cap of 66.7, then 16.
    double z = std::min(zy, zx);
    z = std::min(W / 3.0, z);
    z = z * 0.8;
    // A window of no width or height can bring the zoom to 0, which the next line divides by.
    if (z == 0) z = 10;
    // Converts the window back to units at the final zoom: 200 x 100 pixels at 16 make 1250 x 625
    // units, so a box 1000 wide keeps 125 on each side.
    Centrer(0, 0, platform::Round(W * 100.0 / z), platform::Round(H * 100.0 / z), false);
    return z;
}

// Aligns the first pad only and moves the whole component by the same amount, which keeps the
// spacing of the pads. The others may therefore still be off the step, and the result tells
// whether all are on it. Without pads nothing moves and the result is true.
bool TComposant::ForcerAuPas(double Pas)
{
    if (LPa.Count() > 0) {
        const TPoint avant = LPa.GetPastille(0)->Pos;
        TPoint p = avant;
        ForcerPointAuPas(p, Pas);
        const TPoint d{platform::SoustraireVerifie(p.X, avant.X), platform::SoustraireVerifie(p.Y, avant.Y)};
        if (d.X != 0 || d.Y != 0) Deplacer(d);
    }
    return AuPasR(Pas);
}

namespace {

// Widens a box that starts empty (minima at the largest integer, maxima at
// the smallest), so that objects wholly at negative coordinates get their own
// maxima.
struct TBoite {
    int32_t xmin = INT32_MAX, ymin = INT32_MAX, xmax = INT32_MIN, ymax = INT32_MIN;
    bool vide = true;
    void Ajouter(TPoint p)
    {
        xmin = std::min(xmin, p.X);
        ymin = std::min(ymin, p.Y);
        xmax = std::max(xmax, p.X);
        ymax = std::max(ymax, p.Y);
        vide = false;
    }
    void Ajouter(const TTaille& t)
    {
        Ajouter(t.Min());
        Ajouter(t.Max());
    }
    TTaille Resultat() const
    {
        // BoiteOuOrigine recognises an empty component by these minima above the maxima; keep that
        // relation if the values change.
        if (vide) return {INT32_MAX, INT32_MAX, 0, 0};
        return {xmin, ymin, xmax, ymax};
    }
};

} // namespace

// Pads count by their centre, so their copper can extend past the box, and the text fields are not
// measured.
void TComposant::CalculerTaille(TTaille& R) const
{
    TBoite b;
    PourChaque<TCustomA1A2>(LCo, [&](const TCustomA1A2& s) {
        b.Ajouter(s.A1);
        b.Ajouter(s.A2);
    });
    PourChaque<TArc>(LAr, [&](const TArc& a) {
        TTaille t;
        a.CalculerTaille(t);
        b.Ajouter(t);
    });
    PourChaque<TZoneDessin>(LZo, [&](const TZoneDessin& z) {
        // A zone without points has no extent to add, so it must not reach the box.
        if (z.Count() == 0) return;
        TTaille t;
        z.CalculerTaille(t);
        b.Ajouter(t);
    });
    PourChaque<TPastille>(LPa, [&](const TPastille& p) { b.Ajouter(p.Pos); });
    R = b.Resultat();
}

void TComposant::CalculerRectPastille(TTaille& R) const
{
    TBoite b;
    PourChaque<TPastille>(LPa, [&](const TPastille& p) { b.Ajouter(p.Pos); });
    R = b.Resultat();
}

void TComposant::EspaceLibreAutour(int32_t Marge, TTaille& R) const
{
    CalculerRectPastille(R);
    AgrandirTaille(R, Marge);
}

int32_t TComposant::NombreContour() const { return LCo.Count() + LAr.Count() + LZo.Count(); }

bool TComposant::Chevauche(const TComposant& Other) const
{
    // Components placed on opposite faces cannot overlap. Any other pair, including one on both
    // faces or mixed, is decided by the boxes.
    if ((Divers.Face == fCu && Other.Divers.Face == fCo) || (Divers.Face == fCo && Other.Divers.Face == fCu))
        return false;
    TTaille a;
    TTaille b;
    CalculerTaille(a);
    Other.CalculerTaille(b);
    return TaillesSeCoupent(a, b);
}

bool TComposant::AuPasR(double Pas) const
{
    for (int i = 0; i < LPa.Count(); ++i) {
        const TPoint p = LPa.GetPastille(i)->Pos;
        if (!IntegerAuPasR(p.X, Pas) || !IntegerAuPasR(p.Y, Pas)) return false;
    }
    return true;
}

// Goes through all the pads instead of stopping at the first, and appends one line to Liste for
// each one off the step, naming only the faulty axes. Liste is not emptied first.
bool TComposant::VerifAupasR(platform::TStringList& Liste, double Pas) const
{
    bool ok = true;
    for (int i = 0; i < LPa.Count(); ++i) {
        const TPastille* p = LPa.GetPastille(i);
        const bool x = IntegerAuPasR(p->Pos.X, Pas);
        const bool y = IntegerAuPasR(p->Pos.Y, Pas);
        if (x && y) continue;
        std::string s = "Pastille " + IntToStr(p->Numero) + ": ";
        if (!x) s += " X=" + IntToStr(p->Pos.X);
        if (!y) s += " Y=" + IntToStr(p->Pos.Y);
        Liste.Add(s);
        ok = false;
    }
    return ok;
}

// ---- Pad queries

int32_t TComposant::NbPastilleSurFace(int32_t F) const
{
    int32_t n = 0;
    for (int i = 0; i < LPa.Count(); ++i)
        if (LPa.GetPastille(i)->IsSurFace(F)) ++n;
    return n;
}

// Returns the first match in list order, not the nearest pad.
TPastille* TComposant::PointSur(TPoint P, int32_t Marge, int32_t F) const
{
    for (int i = 0; i < LPa.Count(); ++i) {
        TPastille* p = LPa.GetPastille(i);
        if (p->IsSurFace(F) && p->PointProche(P, Marge, F)) return p;
    }
    return nullptr;
}

TPastille* TComposant::PastilleAuPoint(TPoint P) const
{
    for (int i = 0; i < LPa.Count(); ++i)
        if (LPa.GetPastille(i)->Pos == P) return LPa.GetPastille(i);
    return nullptr;
}

TPastille* TComposant::PastilleProche(TPoint P) const
{
    TPastille* meilleure = nullptr;
    // Serves as both limit and best distance so far: it shrinks with each nearer pad, and at equal
    // distance the earlier pad stays.
    double distance = 127;
    for (int i = 0; i < LPa.Count(); ++i) {
        TPastille* p = LPa.GetPastille(i);
        // The distance is at least the gap along either axis: a pad that far
        // cannot be nearer, and most pads of a board are passed over without
        // the square root.
        if (static_cast<double>(std::max(std::llabs(int64_t(P.X) - p->Pos.X), std::llabs(int64_t(P.Y) - p->Pos.Y)))
            >= distance)
            continue;
        const double d = DistanceEntrePoint(P, p->Pos);
        if (d < distance) {
            distance = d;
            meilleure = p;
        }
    }
    return meilleure;
}

TPastille* TComposant::PastilleLaPlusProche(TPoint P, double& Distance) const
{
    return LPa.LaPlusProche(P, Distance);
}

// When several pads share the number, the first in the list is returned.
TPastille* TComposant::PastilleExiste(int32_t N) const
{
    for (int i = 0; i < LPa.Count(); ++i)
        if (LPa.GetPastille(i)->Numero == N) return LPa.GetPastille(i);
    return nullptr;
}

bool TComposant::ContientPastille(const TPastille* Pad) const { return Pad && LPa.IndexOf(Pad) >= 0; }

// ---- Pad changes

void TComposant::AffecterNumeroReseau(int32_t N)
{
    PourChaque<TPastille>(LPa, [&](TPastille& p) { p.Reseau = N; });
}

void TComposant::ModifierPastilleForme(const TPastille& Modele)
{
    PourChaque<TPastille>(LPa, [&](TPastille& p) { p.AssignForme(Modele); });
}

void TComposant::ModifierPastilleForme(const TPastille& Modele, int32_t De, int32_t A)
{
    // Every pad number counts, those above 255 included.
    PourChaque<TPastille>(LPa, [&](TPastille& p) {
        // Both bounds are included; De above A changes no pad.
        if (p.Numero >= De && p.Numero <= A) p.AssignForme(Modele);
    });
}

void TComposant::ModifierGerber(const TPastille& Modele)
{
    PourChaque<TPastille>(LPa, [&](TPastille& p) {
        p.Gerber = Modele.Gerber;
        p.DGerber = Modele.DGerber;
    });
}

void TComposant::ModifierFace(TSetFace F)
{
    PourChaque<TPastille>(LPa, [&](TPastille& p) { p.Face = F; });
    // Must follow the change of the pads, whose faces it reads.
    SetDiversFace();
}

void TComposant::ModifierDimTP(const TDimPastille& D)
{
    PourChaque<TPastille>(LPa, [&](TPastille& p) { p.DimTP = D; });
}

// Compares the pads found on each face with their total. Of four pads, counts of 4 and 4 give
// fCuCo, 4 and 0 give fCu, 0 and 4 give fCo, and 4 and 1 give fMixte. The mixed case also calls
// Synchronise on each pad, so this can change pads as well as Divers.
void TComposant::SetDiversFace()
{
    const int32_t n = LPa.Count();
    const int32_t n0 = NbPastilleSurFace(fCu);
    const int32_t n1 = NbPastilleSurFace(fCo);
    // This test must come first: without pads all the counts are 0, and the component is placed on
    // both faces.
    if (n0 == n && n1 == n) Divers.Face = fCuCo;
    else if (n0 == n && n1 == 0) Divers.Face = fCu;
    else if (n1 == n && n0 == 0) Divers.Face = fCo;
    else {
        Divers.Face = fMixte;
        PourChaque<TPastille>(LPa, [](TPastille& p) { p.Synchronise(); });
    }
}

void TComposant::SupprimerContour()
{
    LCo.FreeObjetPointe();
    LAr.FreeObjetPointe();
    LZo.FreeObjetPointe();
}

// ---- Special kinds

void TComposant::DefinirCommePastille(TPastille& Proto, bool Traversee, bool Croix)
{
    // Frees this component's own pads, so Proto must not be one of them: it is still read below.
    ClearFreeObjet(true);
    // Acts on the caller's pad, which is why Proto is not const.
    if (!Traversee) Proto.Synchronise();
    auto* p = new TPastille({0, 0}, 1, 0, srNone, "", TGenreBroche::simpl, sfCuCo, Traversee ? true : Proto.FaceIdem,
                            Proto.DimCu, Proto.DimCo, Proto.DimTP, gNone, 0);
    LPa.Add(p);
    if (Traversee) {
        if (Croix) {
            LCo.Add(new TContour({-96, -96}, {96, 96}));
            LCo.Add(new TContour({-96, 96}, {96, -96}));
        }
        Champ(1).Text = "Traversée";
        Champ(1).Visible = false;
        Divers.Designator = "Tra";
        Divers.Special = sTraver;
        Divers.Face = fCuCo;
    } else {
        if (Croix) {
            // Here Croix draws a rectangle around the pad, from half the copper dimensions: L 300
            // and H 200 give corners at 150 and 100 on either side of the centre.
            const int32_t b = platform::Round(Proto.DimCu.L / 2.0);
            const int32_t c = platform::Round(Proto.DimCu.H / 2.0);
            LCo.Add(new TContour({b, c}, {-b, c}));
            LCo.Add(new TContour({-b, c}, {-b, -c}));
            LCo.Add(new TContour({-b, -c}, {b, -c}));
            LCo.Add(new TContour({b, -c}, {b, c}));
        }
        Champ(1).Text = "JP";
        Divers.NomType = "Pastille";
        Divers.Designator = "JP";
    }
    Champ(2).Visible = false;
    Champ(1).Pos = {50, 0};
    PlacerChampSousChamp1();
    Origine = Proto.Pos;
    // Works the placement out from the new pad, replacing what the branch above may have set.
    SetDiversFace();
}

// P1 and P2 are copies, so they stay valid when the old pads are freed. Pads and outline are built
// directly at these positions, with P1 as the origin.
void TComposant::DefinirCommeStrap(TPoint P1, TPoint P2, int32_t Diametre, int32_t Trou)
{
    ClearFreeObjet(true);
    auto* a = new TPastille;
    a->DefinirCommeStrap(Diametre, Trou);
    a->Pos = P1;
    auto* b = a->Dupliquer();
    // The duplicate carries the first pad's number and position, so both are set anew.
    b->Numero = 2;
    b->Pos = P2;
    LPa.Add(a);
    LPa.Add(b);
    LCo.Add(new TContour(P1, P2));
    InitChamp();
    for (int i = 1; i <= 3; ++i) Champ(i).Text = "strap";
    Champ(2).Visible = false;
    Champ(1).Pos = {platform::AjouterVerifie(P1.X, 10), platform::AjouterVerifie(P1.Y, 10)};
    PlacerChampSousChamp1();
    Divers.Designator = "strap";
    Divers.Face = fCuCo;
    Divers.Special = sStrap;
    Origine = P1;
}
