/*
 * Reads, copies, describes and writes a filled polygon as one record of text fields. Reading and
 * writing must agree on the field order, with coordinate pairs starting at field 6. Assign takes
 * the appearance alone, while Dupliquer goes through DupliquerDans, which first has the base class
 * copy its part.
 */
#include "primitives/ZoneDessin.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "foundation/SectionTexte.h"
#include "foundation/Texte.h"
#include "platform/Conversions.h"
#include "primitives/Champs.h"

TZoneDessin::TZoneDessin(std::string_view ligne)
{
    Lire(ligne);
}

void TZoneDessin::Lire(std::string_view ligne)
{
    SeparerData(ligne);
    Color = ChampEntier(0);
    ColorDef = ChampBooleen(1);
    Style = ChampOctet(2);
    const int32_t n = ChampNombre(3);
    RefuserSommetsHorsNombre(n, 6, 1);
    // Fields 4 and 5 of the line are skipped, so their values are not carried over to the next
    // write.
    Gr = 0;
    Fo = 0;
    // The vertices are all read before any is added: a bad line adds none.
    std::vector<TPoint> sommets;
    // Vertex k starts at field 6 + 2k: the third one, k = 2, starts at field 10. The cap keeps the
    // converted index within 32 bits.
    for (int64_t k = 0; k < n; ++k) {
        // Past the fields present this raises the list index error.
        const int64_t champ = std::min<int64_t>(6 + 2 * k, std::numeric_limits<int32_t>::max() - 1);
        sommets.push_back(ChampPoint(static_cast<int>(champ)));
    }
    for (const TPoint& p : sommets) LPt.AddPoint(p);
}

void TZoneDessin::Assign(const TAncetre& Source)
{
    const auto& s = SourceDeClasse<TZoneDessin>(Source);
    Color = s.Color;
    ColorDef = s.ColorDef;
    Style = s.Style;
}

TAncetre* TZoneDessin::Dupliquer() const
{
    // The unique_ptr frees the zone if the copy throws; release then hands ownership to the
    // caller.
    auto z = std::make_unique<TZoneDessin>();
    DupliquerDans(*z);
    return z.release();
}

void TZoneDessin::DupliquerDans(TZoneDessin& dest) const
{
    TCustomZone::DupliquerDans(dest);
    dest.Color = Color;
    dest.ColorDef = ColorDef;
    dest.Style = Style;
}

std::string TZoneDessin::TexteInfo() const
{
    std::string t = platform::IntToStr(Count()) + " Pts" + ", " + "style=" + TexteBrushStyle(Style) + ", "
                    + "couleur=" + (ColorDef ? std::string("défaut") : platform::IntToStr(Color));
    for (int i = 0; i < Count(); ++i) t += ", " + TextePoint(GetPoint(i)->GetPoint());
    return t;
}

void TZoneDessin::EcrireChamps(TEcritureDocument& e) const
{
    e.Entier(Color).Booleen(ColorDef).Entiers({Style, Count(), Gr, Fo});
    for (int i = 0; i < Count(); ++i) GetPoint(i)->EcrireChamps(e);
    // Lire stops after its n vertices and does not read this closing 0.
    e.Entier(0);
}
