#pragma once
// Figures with exact contact and distance tests: the copper checks turn
// tracks, pad outlines and plane edges into them, the ground planes cut
// tracks against their edges, and the milling output chains its paths with
// them. Coordinates are 1/100 mm; distances come back as doubles in the same
// unit.
#include <cstdint>
#include <string>

#include "foundation/Types.h"
#include "foundation/u_objet.h"

// A real vector or point.
struct TVecteurR {
    double X = 0;
    double Y = 0;
};

void VecteurR(TVecteurR& V, double X, double Y);
void PointVersVecteurR(TPoint P, TVecteurR& V);
void MilieuVecteurR(const TVecteurR& U, const TVecteurR& V, TVecteurR& M);
double ProduitScalaire(const TVecteurR& U, const TVecteurR& V);
// Min < V < Max, both strict.
bool StrictementEntre(double Max, double Min, double V);

class TGeometrique : public TObject {
public:
    // Abstract here: a rectangle has no text.
    virtual std::string TexteInfo() const;
};

// Four corners: P2 and P4 next to P1, P3 opposite; any orientation.
class TRectangle : public TGeometrique {
public:
    TPoint P1, P2, P3, P4;
    TRectangle(TPoint p1, TPoint p2, TPoint p3, TPoint p4) : P1(p1), P2(p2), P3(p3), P4(p4) {}
    // Strictly inside: a point on an edge is outside.
    bool Contient(const TVecteurR& P) const;
};

class TCercle;

class TSegDroite : public TGeometrique {
public:
    int32_t Numero = 0; // chain number
    TPoint A1, A2;

    TSegDroite(TPoint a1, TPoint a2) : A1(a1), A2(a2) {}

    void Permutter();
    bool IsHorizontal() const { return A1.Y == A2.Y; }
    bool IsVertical() const { return A1.X == A2.X; }
    bool IsPoint() const { return A1 == A2; }
    // 1.7e308 for a vertical segment.
    double CoefDir() const;
    // y = a.x + b; a vertical segment gives a = 2147483647, b = -2147483647.
    void CalculerEquation(double& a, double& b) const;
    // The side of P against the line: -1, 0 (on it) or +1. The cross product
    // is exact on any 32-bit coordinates.
    int Cote(TPoint P) const;
    // 0: S lies on this line; -1: both ends strictly on one side; +1: S
    // crosses the line or touches it with one end.
    int CoteSegment(const TSegDroite& S) const;
    // Crossing or touching gives true and D = 0; otherwise D is the smallest
    // distance from an end of one segment to the other.
    bool Contact(const TSegDroite& S, double& D) const;
    bool ContactCercle(const TCercle& C, double& D) const;
    // An end or the middle strictly inside R.
    bool DansRectangle(const TRectangle& R) const;
    // DansRectangle for some TRectangle of L.
    bool DansListeRectangle(const TListObjet& L) const;
    std::string TexteInfo() const override;
};

class TCercle : public TGeometrique {
public:
    TPoint Centre;
    int32_t Rayon = 0;

    TCercle(TPoint centre, int32_t rayon) : Centre(centre), Rayon(rayon) {}

    // The centre within Rayon of S: contact, D = 0; else D = distance - Rayon.
    bool ContactSegDroite(const TSegDroite& S, double& D) const;
    // D = distance of the centres - both radii (negative when they overlap);
    // contact when D <= 0.
    bool Contact(const TCercle& C, double& D) const;
    std::string TexteInfo() const override;
};

// The same tests on plain points and radii, for the searches that keep their
// figures by value: the member functions above are these.
// Whether the two segments cross or overlap (ContactSegDroites without the distance).
bool SegDroitesSeTouchent(TPoint A1, TPoint A2, TPoint B1, TPoint B2);
bool ContactSegDroites(TPoint A1, TPoint A2, TPoint B1, TPoint B2, double& D);
bool ContactCercleSegDroite(TPoint Centre, int32_t Rayon, TPoint A1, TPoint A2, double& D);
bool ContactCercles(TPoint C1, int32_t R1, TPoint C2, int32_t R2, double& D);

// Items are TSegDroite; the list's owner frees them, except those the
// clean-ups below merge away, which they free.
class TListSegDroite : public TListObjet {
public:
    TSegDroite* Segment(int i) const { return Objet<TSegDroite>(i); }
    // Some segment has the same two ends as S, in either order.
    bool SegmentExiste(const TSegDroite& S) const;
    // The first other segment sharing an end with S with exactly S's slope; -1 when none.
    int ChercherColineaire(const TSegDroite& S) const;
    // Joins collinear neighbours, walking once from the last position down.
    void OptimiserAngle();
    // The first other segment starting or ending at S.A2, turned so that it
    // starts there; nullptr when none.
    TSegDroite* SegmentSuivant(const TSegDroite& S);
    // Reorders the segments into chains numbered from 1.
    void Chainer();
};
