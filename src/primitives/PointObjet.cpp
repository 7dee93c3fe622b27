/*
 * Changes single points, and searches, sorts and averages lists of them. The geometric changes
 * read the point into a TPoint, hand it to the shared geometry functions and write the result
 * back. The list allocates the points it appends but leaves freeing them to its owner, and its
 * searches walk the items in list order, so the first one wins a tie.
 */
#include "primitives/PointObjet.h"

#include <limits>

#include "foundation/Geometrie.h"
#include "foundation/SectionTexte.h"
#include "platform/Conversions.h"

TAncetre* TPointObjet::Dupliquer() const
{
    return new TPointObjet(X, Y);
}

void TPointObjet::Deplacer(TPoint D)
{
    // The change is made on a copy, so if DeplacerPoint throws, X and Y keep their values.
    TPoint p = GetPoint();
    DeplacerPoint(p, D);
    SetPoint(p);
}

void TPointObjet::Miroir(TPoint Centre, bool surX)
{
    TPoint p = GetPoint();
    MiroirPoint(p, Centre, surX);
    SetPoint(p);
}

void TPointObjet::Tourner(TPoint Centre, int32_t Angle)
{
    TPoint p = GetPoint();
    TournerPoint(p, Centre, Angle);
    SetPoint(p);
}

void TPointObjet::EcrireChamps(TEcritureDocument& e) const
{
    e.Point(GetPoint());
}

// ---------------------------------------------------------------- TListPoint

TPoint TListPoint::GetPoint(int i) const
{
    if (i < 0 || i >= Count()) return {0, 0};
    return Point(i)->GetPoint();
}

void TListPoint::AddPoint(TPoint P)
{
    auto* p = new TPointObjet(P);
    // Until Add succeeds the list does not hold the point, so it is freed here before the
    // exception goes on.
    try {
        Add(p);
    } catch (...) {
        delete p;
        throw;
    }
}

void TListPoint::AddIfNew(TPoint P)
{
    if (!PointExiste(P)) AddPoint(P);
}

bool TListPoint::PointExiste(TPoint P) const
{
    for (int i = 0; i < Count(); ++i)
        if (Point(i)->GetPoint() == P) return true;
    return false;
}

int32_t TListPoint::Xmin() const
{
    // The maximum stands for no item yet; the loop tests for it first, so it is never used as an
    // index.
    int32_t indice = std::numeric_limits<int32_t>::max();
    for (int i = 0; i < Count(); ++i)
        if (indice == std::numeric_limits<int32_t>::max() || Point(i)->X < Point(indice)->X) indice = i;
    return indice;
}

int32_t TListPoint::Ymin() const
{
    int32_t indice = std::numeric_limits<int32_t>::max();
    for (int i = 0; i < Count(); ++i)
        if (indice == std::numeric_limits<int32_t>::max() || Point(i)->Y < Point(indice)->Y) indice = i;
    return indice;
}

void TListPoint::Trier(bool parX)
{
    // Checks the items' class before sorting so a foreign item is reported, not misread.
    for (int i = 0; i < Count(); ++i) Point(i);
    Sort([parX](TObject* a, TObject* b) {
        const auto* pa = static_cast<TPointObjet*>(a);
        const auto* pb = static_cast<TPointObjet*>(b);
        const int32_t ka = parX ? pa->X : pa->Y;
        const int32_t kb = parX ? pb->X : pb->Y;
        // The keys are compared, not subtracted, since the difference of two int32_t values can
        // overflow.
        return ka < kb ? -1 : (ka > kb ? 1 : 0);
    });
}

TPoint TListPoint::PointGravite() const
{
    if (Count() == 0) return {0, 0};
    // The sums are kept in 64 bits: the centre of any set of 32-bit points
    // fits in 32 bits, so it never fails on far-away points.
    int64_t sx = 0, sy = 0;
    for (int i = 0; i < Count(); ++i) {
        sx += Point(i)->X;
        sy += Point(i)->Y;
    }
    // For X values 0 and 5 the mean 2.5 gives 2.
    return {platform::Round(static_cast<double>(sx) / Count()), platform::Round(static_cast<double>(sy) / Count())};
}

int32_t TListPoint::PointLePlusProche(TPoint P) const
{
    int32_t indice = -1;
    double meilleure = 0;
    for (int i = 0; i < Count(); ++i) {
        const TPoint q = Point(i)->GetPoint();
        if (q == P) continue;
        const double d = DistanceEntrePoint(P, q);
        // The first candidate is taken whatever its distance, since meilleure holds no real
        // distance before that.
        if (indice < 0 || d < meilleure) {
            indice = i;
            meilleure = d;
        }
    }
    return indice;
}
