/*
 * Reads, writes, describes and copies a copper zone held as a list of points; Lire and
 * EcrireChamps must agree on the field order.
 */
#include "layout/model/ZoneCuivre.h"

#include "foundation/SectionTexte.h"
#include "foundation/Texte.h"
#include "layout/model/LigneChamps.h"
#include "platform/Conversions.h"
#include "primitives/Champs.h"

void TZoneCuivre::Lire(std::string_view Ligne)
{
    SeparerData(Ligne);
    const int32_t n = ChampNombre(0);
    RefuserSommetsHorsNombre(n, 2, 0);
    // Every field is checked before the first point is kept.
    std::vector<TPoint> points;
    // Field 0 is the count and points start at field 2, two fields each, so the third point is at
    // field 6.
    for (int32_t i = 0; i < n; ++i) points.push_back(ChampPoint(2 + 2 * i));
    for (TPoint p : points) LPt.AddPoint(p);
}

void TZoneCuivre::EcrireChamps(TEcritureDocument& e) const
{
    e.Entiers({Count(), 0});
    for (int i = 0; i < Count(); ++i) GetPoint(i)->EcrireChamps(e);
}

std::string TZoneCuivre::TexteInfo() const
{
    std::string s = platform::IntToStr(Count()) + " Pts" + ", ";
    for (int i = 0; i < Count(); ++i) s += TextePoint(GetPoint(i)->GetPoint());
    return s;
}

TZoneCuivre* TZoneCuivre::Dupliquer() const
{
    // The caller owns the returned zone.
    auto* z = new TZoneCuivre;
    DupliquerDans(*z);
    return z;
}
