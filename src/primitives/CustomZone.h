#pragma once
// A polygon that owns its vertex list; every polygon class of the suite
// derives from it.
#include <cstdint>
#include <vector>

#include "foundation/Types.h"
#include "foundation/u_objet.h"
#include "primitives/PointObjet.h"

class TCustomZone : public TVisible {
public:
    TCustomZone() = default;
    // Frees the vertices.
    ~TCustomZone() override;
    TCustomZone(const TCustomZone&) = delete;
    TCustomZone& operator=(const TCustomZone&) = delete;

    // The vertices, owned by the zone.
    TListPoint LPt;

    // Checks the source's class and copies nothing: vertices are never shared
    // or copied by Assign (use DupliquerDans).
    void Assign(const TAncetre& Source) override;
    TAncetre* Dupliquer() const override;
    void Agrandir(bool doubler) override;
    // Every vertex in the rectangle (a zone without vertices counts as inside).
    bool DansRectangle(TPoint P1, TPoint P2) const override;
    void Deplacer(TPoint Delta) override;
    void Miroir(TPoint Centre, bool surX) override;
    void Tourner(TPoint Centre, int32_t Angle) override;

    int Count() const { return LPt.Count(); }
    // The i-th vertex; the list index error when there is none.
    TPointObjet* GetPoint(int i) const { return LPt.Point(i); }
    // Frees every vertex and empties the list.
    void FreeObjetPointe();
    // Appends to dest's list a duplicate of each vertex, in order.
    void DupliquerDans(TCustomZone& dest) const;
    // The smallest and largest coordinates of the vertices;
    // (2147483647, 2147483647, 0, 0) for a zone without vertices.
    void CalculerTaille(TTaille& T) const;
    // The index of the first vertex equal to P.
    bool PointSurAngle(TPoint P, int& i) const;
    // The index of the vertex nearest to P among those strictly closer than
    // tol / 2; the first of equally near ones.
    bool PointSurAngleProche(TPoint P, double tol, int& i) const;
    // P inside the polygon by the even-odd rule; on the border, the left and
    // top edges count as inside and the right and bottom ones as outside, like
    // a polygon region of the platform.
    bool PointDansZone(TPoint P) const;
    // The vertices as plain points.
    std::vector<TPoint> RemplirTableau() const;
    // The vertex after i (the last wraps to the first), before i (the first
    // wraps to the last).
    TPointObjet* PointApres(int i) const { return GetPoint(LPt.GetIndiceSuivant(i)); }
    TPointObjet* PointAvant(int i) const { return GetPoint(LPt.GetIndicePrecedent(i)); }

private:
    // Applies an operation to a copy of every vertex, then stores them all, so
    // that an overflow half-way leaves the zone as it was.
    template <class F>
    void ChangerSommets(F changer);
};

// Even-odd test of a point against a closed polygon, exact on integer coordinates.
bool PointDansPolygone(const std::vector<TPoint>& sommets, TPoint P);
