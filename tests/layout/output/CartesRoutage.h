#pragma once
// Small boards for the routing tests, and the copper checks of a routed board.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "layout/model/AidesTypon.h"
#include "layout/model/Bordure.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/Typon.h"
#include "layout/output/Routage.h"

namespace routage {

inline TPastille* PadDe(TTypon& t, int32_t id, int32_t num)
{
    TComposant* c = t.LCom.ComposantDeID(id);
    return c ? c->GetPastille(num - 1) : nullptr;
}

// A guide between two pads, its ends on them.
inline TGuide* Relier(TTypon& t, int32_t id1, int32_t n1, int32_t id2, int32_t n2)
{
    auto* g = NouveauGuide(id1, n1, id2, n2, PadDe(t, id1, n1)->Pos, PadDe(t, id2, n2)->Pos);
    t.LGui.Add(g);
    return g;
}

// A closed border through the corners of a rectangle.
inline void Bordure(TTypon& t, TPoint a, TPoint b)
{
    const TPoint c[4] = {a, {b.X, a.Y}, b, {a.X, b.Y}};
    for (int i = 0; i < 4; ++i) t.LBor.Add(new TBordure(c[i], c[(i + 1) % 4]));
}

// A ground plane (an outline only) on the faces f.
inline void Plan(TTypon& t, std::vector<TPoint> points, TSetFace f)
{
    auto* p = new TPlanMasse;
    p->Face = f;
    for (TPoint q : points) p->Zone->LPt.AddPoint(q);
    t.LPlanM.Add(p);
}

// The pads joined by copper to a pad (the layout's copper net search).
inline std::set<const TPastille*> Cuivre(TTypon& t, TComposant& c, TPastille& p)
{
    TListObjet pads, segs;
    RechercheReseau().ChercherReseau(t.LSeg, t.LCom, c, p, pads, segs);
    std::set<const TPastille*> r;
    for (TObject* o : pads.Elements()) r.insert(static_cast<const TPastille*>(o));
    return r;
}

// Every guide marked routed has both pads joined by copper; no copper joins
// pads of two nets (nets: the groups of guides); the counts add up.
inline void VerifierRoutage(TTypon& t, const TResultatRoutage& r, const std::string& cas)
{
    std::map<const TPastille*, int> reseau;
    std::map<const TPastille*, TComposant*> composant;
    for (int i = 0; i < t.LCom.Count(); ++i)
        for (int k = 0; k < t.LCom.GetComposant(i)->LPa.Count(); ++k)
            composant[t.LCom.GetComposant(i)->GetPastille(k)] = t.LCom.GetComposant(i);
    int n = 0;
    for (const auto& groupe : GroupesDeGuides(t.LGui)) {
        ++n;
        for (const TGuide* g : groupe) {
            reseau[PadDe(t, g->ID1, g->Num1)] = n;
            reseau[PadDe(t, g->ID2, g->Num2)] = n;
        }
    }
    int routes = 0;
    for (int i = 0; i < t.LGui.Count(); ++i) {
        TGuide* g = t.LGui.GetGuide(i);
        if (g->StateR != 1) continue;
        ++routes;
        TPastille* a = PadDe(t, g->ID1, g->Num1);
        TPastille* b = PadDe(t, g->ID2, g->Num2);
        EXPECT_FALSE(g->Visible) << cas;
        EXPECT_TRUE(Cuivre(t, *t.LCom.ComposantDeID(g->ID1), *a).count(b)) << cas << ": guide " << i;
    }
    for (auto [pad, net] : reseau) {
        for (const TPastille* q : Cuivre(t, *composant[pad], *const_cast<TPastille*>(pad))) {
            auto it = reseau.find(q);
            EXPECT_TRUE(it == reseau.end() ? q == pad : it->second == net) << cas << ": two nets joined";
        }
    }
    EXPECT_EQ(r.Routees + r.NonRoutees, r.ARouter) << cas;
    EXPECT_EQ(r.Total, t.LGui.Count()) << cas;
    EXPECT_LE(r.Routees, routes) << cas;
}

// A generated board: two-pad components on the 2.54 mm pitch in a field
// from (x0, y0), nets of 2 to 4 pads joining nearby components.
inline std::unique_ptr<TTypon> CarteGeneree(unsigned graine, int composants, TPoint depart, int32_t largeur)
{
    std::mt19937 rng(graine);
    auto t = std::make_unique<TTypon>();
    const int parLigne = largeur / (4 * 254);
    std::set<std::pair<int, int>> pris;
    int32_t id = 0;
    for (int k = 0; k < composants * 4 && id < composants; ++k) {
        const int cx = int(rng() % unsigned(parLigne)), cy = int(rng() % unsigned(parLigne));
        if (!pris.insert({cx, cy}).second) continue;
        const TPoint p{depart.X + cx * 4 * 254, depart.Y + cy * 4 * 254};
        const bool vertical = rng() % 2;
        ++id;
        t->LCom.Add(NouveauComposant(id, "R" + std::to_string(id), {p, vertical ? TPoint{p.X, p.Y + 508}
                                                                             : TPoint{p.X + 508, p.Y}}));
    }
    for (int32_t a = 1; a + 1 <= id; a += 2) {
        const int32_t b = 1 + int32_t(rng() % unsigned(id));
        if (b == a) continue;
        Relier(*t, a, 1 + int32_t(rng() % 2), b, 1 + int32_t(rng() % 2));
        if (rng() % 3 == 0) {
            const int32_t c = 1 + int32_t(rng() % unsigned(id));
            if (c != a && c != b) Relier(*t, b, 1 + int32_t(rng() % 2), c, 1 + int32_t(rng() % 2));
        }
    }
    return t;
}

} // namespace routage
