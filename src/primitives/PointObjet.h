#pragma once
// A point that can stand in an object list, and the ordered vertex list of
// every polygon of the suite. Polygons own their point list and its points;
// the list itself frees nothing.
#include "foundation/EcritureDocument.h"
#include <cstdint>
#include <string>

#include "foundation/Types.h"
#include "foundation/u_objet.h"

class TPointObjet : public TAncetre {
public:
    TPointObjet() = default;
    TPointObjet(int32_t x, int32_t y) : X(x), Y(y) {}
    explicit TPointObjet(TPoint p) : X(p.X), Y(p.Y) {}

    int32_t X = 0;
    int32_t Y = 0;

    TPoint GetPoint() const { return {X, Y}; }
    void SetPoint(TPoint p)
    {
        X = p.X;
        Y = p.Y;
    }

    void Assign(const TAncetre& Source) override { AssignerParCopie(*this, Source); }
    TAncetre* Dupliquer() const override;

    // Not the virtual operations of TVisible: a point is no drawable object.
    void Deplacer(TPoint D);
    void Miroir(TPoint Centre, bool surX);
    void Tourner(TPoint Centre, int32_t Angle);

    // X·Y·
    void EcrireChamps(TEcritureDocument& e) const;
    std::string EcrireFichier() const { return LigneEnregistrement(*this); }
};

// Items are TPointObjet; the owner of the list frees them.
class TListPoint : public TListObjetV {
public:
    TPointObjet* Point(int i) const { return Objet<TPointObjet>(i); }
    // The point of item i; (0, 0) when there is no item i.
    TPoint GetPoint(int i) const;
    // Appends a new point; the list's owner will free it.
    void AddPoint(TPoint P);
    // Appends P unless a point with its coordinates is already there.
    void AddIfNew(TPoint P);
    bool PointExiste(TPoint P) const;
    // Index of the first point of smallest X (or Y); 2147483647 for an empty list.
    int32_t Xmin() const;
    int32_t Ymin() const;
    // Stable sort of the points by increasing X (parX) or Y; the points are
    // moved, not copied.
    void Trier(bool parX);
    // The centre of the points, rounded ties to even; (0, 0) for an empty list.
    TPoint PointGravite() const;
    // Index of the point nearest to P among those not equal to P, the first of
    // equally near ones; -1 when there is none.
    int32_t PointLePlusProche(TPoint P) const;
    // Copies nothing: points are never shared between two polygons. Copy a
    // point list with TListObjetV::Dupliquer into an empty list.
    void Assign(const TListObjet&) {}
};
