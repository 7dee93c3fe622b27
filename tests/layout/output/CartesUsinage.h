#pragma once
// Small boards for the drilling and milling tests.
#include <memory>

#include "layout/model/AidesTypon.h"
#include "layout/model/Typon.h"

// Origin (1000, 5000). R1: pad 1 at 10.16 mm right of and 5.08 mm below the
// origin, pad 2 at (12.7, 5.08), both drilled 0.80 mm. "U (v2)": pad 1 a
// surface-mount pad without drill, pad 2 drilled 0.81 mm at (25.4, 12.7),
// pad 3 a 7 mm hole no default tool fits.
inline constexpr TPoint OrigineCarte{1000, 5000};

inline std::unique_ptr<TTypon> CartePercage()
{
    auto t = std::make_unique<TTypon>();
    t->NomFichier = "/tmp/carte (v2).pv5";
    auto* r1 = NouveauComposant(1, "R1", {{2016, 5508}, {2270, 4492}});
    t->LCom.Add(r1);
    auto* u = NouveauComposant(2, "U (v2)", {{3000, 3000}, {3540, 3730}, {6000, 3000}}, "U");
    u->GetPastille(0)->Face = sfCu;
    u->GetPastille(0)->DimTP = {0, 0, fRonde};
    u->GetPastille(1)->DimTP = {81, 81, fRonde};
    u->GetPastille(2)->DimCu = u->GetPastille(2)->DimCo = {900, 900, fRonde};
    u->GetPastille(2)->DimTP = {700, 700, fRonde};
    t->LCom.Add(u);
    return t;
}
