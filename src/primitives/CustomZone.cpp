/*
 * Moves, resizes, mirrors, turns, duplicates, measures and hit-tests a polygon through the vertex
 * list it owns. The operations that alter vertices go through ChangerSommets, which works on a
 * plain copy from RemplirTableau and writes back by index once the copy is complete. The same copy
 * feeds PointDansZone, whose test is a free function usable on a polygon that is no zone.
 */
#include "primitives/CustomZone.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "foundation/Geometrie.h"

TCustomZone::~TCustomZone()
{
    LPt.FreeObjetPointe();
}

void TCustomZone::Assign(const TAncetre& Source)
{
    SourceDeClasse<TCustomZone>(Source);
}

// Makes a plain TCustomZone carrying the vertices alone, so a derived class with fields of its own
// needs its own version. The unique_ptr frees the half-filled copy if adding a vertex throws;
// release then hands it to the caller, who owns it.
TAncetre* TCustomZone::Dupliquer() const
{
    auto z = std::make_unique<TCustomZone>();
    DupliquerDans(*z);
    return z.release();
}

template <class F>
void TCustomZone::ChangerSommets(F changer)
{
    std::vector<TPoint> sommets = RemplirTableau();
    for (TPoint& p : sommets) changer(p);
    for (int i = 0; i < Count(); ++i) GetPoint(i)->SetPoint(sommets[static_cast<size_t>(i)]);
}

void TCustomZone::Agrandir(bool doubler)
{
    ChangerSommets([doubler](TPoint& p) { DivPoint(p, doubler); });
}

bool TCustomZone::DansRectangle(TPoint P1, TPoint P2) const
{
    for (int i = 0; i < Count(); ++i)
        if (!PointDansRectangleHV(GetPoint(i)->GetPoint(), P1, P2)) return false;
    return true;
}

void TCustomZone::Deplacer(TPoint Delta)
{
    ChangerSommets([Delta](TPoint& p) { DeplacerPoint(p, Delta); });
}

void TCustomZone::Miroir(TPoint Centre, bool surX)
{
    ChangerSommets([=](TPoint& p) { MiroirPoint(p, Centre, surX); });
}

void TCustomZone::Tourner(TPoint Centre, int32_t Angle)
{
    ChangerSommets([=](TPoint& p) { TournerPoint(p, Centre, Angle); });
}

void TCustomZone::FreeObjetPointe()
{
    LPt.FreeObjetPointe();
}

// dest must be another zone: Count() is read at each turn, so appending to the list being walked
// would never end.
void TCustomZone::DupliquerDans(TCustomZone& dest) const
{
    for (int i = 0; i < Count(); ++i) dest.LPt.AddPoint(GetPoint(i)->GetPoint());
}

void TCustomZone::CalculerTaille(TTaille& T) const
{
    if (Count() == 0) {
        T = {std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max(), 0, 0};
        return;
    }
    // From the first vertex, so that a zone at negative coordinates gets its own box.
    const TPoint p0 = GetPoint(0)->GetPoint();
    T = {p0.X, p0.Y, p0.X, p0.Y};
    for (int i = 1; i < Count(); ++i) {
        const TPoint p = GetPoint(i)->GetPoint();
        T.Xmin = std::min(T.Xmin, p.X);
        T.Ymin = std::min(T.Ymin, p.Y);
        T.Xmax = std::max(T.Xmax, p.X);
        T.Ymax = std::max(T.Ymax, p.Y);
    }
}

// i is written only on success, so the result must be looked at before i.
bool TCustomZone::PointSurAngle(TPoint P, int& i) const
{
    for (int k = 0; k < Count(); ++k)
        if (GetPoint(k)->GetPoint() == P) {
            i = k;
            return true;
        }
    return false;
}

bool TCustomZone::PointSurAngleProche(TPoint P, double tol, int& i) const
{
    bool trouve = false;
    // Serves as both the limit and the best distance so far. With tol = 10 and vertices at
    // distances 5, 4 and 4, the first is refused (5 < 5 fails), the second kept, and the third
    // does not replace it.
    double meilleure = tol / 2;
    for (int k = 0; k < Count(); ++k) {
        const double d = DistanceEntrePoint(P, GetPoint(k)->GetPoint());
        if (d < meilleure) {
            meilleure = d;
            i = k;
            trouve = true;
        }
    }
    return trouve;
}

bool TCustomZone::PointDansZone(TPoint P) const
{
    return PointDansPolygone(RemplirTableau(), P);
}

std::vector<TPoint> TCustomZone::RemplirTableau() const
{
    std::vector<TPoint> sommets;
    sommets.reserve(static_cast<size_t>(Count()));
    for (int i = 0; i < Count(); ++i) sommets.push_back(GetPoint(i)->GetPoint());
    return sommets;
}

bool PointDansPolygone(const std::vector<TPoint>& sommets, TPoint P)
{
    // Crossing count of the ray from P toward +X, each edge taken half-open in
    // Y so that a vertex on the ray is counted once. The products need more
    // than 64 bits for coordinates far apart.
    using Grand = __int128;
    bool dedans = false;
    const size_t n = sommets.size();
    // j trails i by one and starts at the last vertex, which brings in the closing edge. With no
    // vertex n - 1 wraps round, but the body is not entered.
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const TPoint a = sommets[i], b = sommets[j];
        if ((a.Y > P.Y) == (b.Y > P.Y)) continue;
        // P.X < the X where the edge crosses the line y = P.Y, without dividing.
        const Grand gauche = Grand(P.X - int64_t{a.X}) * (int64_t{b.Y} - a.Y);
        const Grand droite = Grand(P.Y - int64_t{a.Y}) * (int64_t{b.X} - a.X);
        // Multiplying by b.Y - a.Y turns the inequality round when the edge goes down in Y. For P
        // = (2, 5) and the edge (10, 0) to (10, 10), -80 < 0 holds; from (10, 10) to (10, 0), 80 >
        // 0 holds: the same crossing either way.
        const bool avant = b.Y > a.Y ? gauche < droite : gauche > droite;
        if (avant) dedans = !dedans;
    }
    return dedans;
}
