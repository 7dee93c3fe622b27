// The upkeep of a layout's connections: nets, guide ends and the short trees
// that replace a net's guides.
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "layout/model/RemplacerElements.h"
#include "layout/model/Typon.h"
#include "platform/HachageCle.h"
#include "primitives/PointObjet.h"

namespace {

uint64_t Cle(int32_t a, int32_t b) { return uint64_t(uint32_t(a)) << 32 | uint32_t(b); }

// A guide end (its ID, number and faces) taken by the pad found under it.
void Rattacher(int32_t& ID, int32_t& Num, TSetFace& Face, const TIndexPastilles::TAuPoint& q)
{
    ID = q.ID;
    Num = q.Pastille->Numero;
    Face = q.Pastille->Face;
}

// The guides kept by a scan from the last to the first (gardes, in scan
// order) stay in their former order; the others are freed.
void GarderGuides(TListGui& L, const std::vector<TObject*>& gardes, const std::vector<TGuide*>& retires)
{
    RemplacerElements(L, std::vector<TObject*>(gardes.rbegin(), gardes.rend()));
    for (TGuide* g : retires) L.LibererObjet(g);
}

// Equal for two guides joining the same two pad ends, in either direction.
std::pair<uint64_t, uint64_t> ClePaire(const TGuide& g)
{
    const uint64_t a = Cle(g.ID1, g.Num1), b = Cle(g.ID2, g.Num2);
    return a < b ? std::pair{a, b} : std::pair{b, a};
}

// The index of the point of L nearest to P among those not equal to P; when
// every point equals P (the last point of a net lying on the tree's centre),
// that point.
int32_t PlusProcheOuSeul(const TListPoint& L, TPoint P)
{
    const int32_t i = L.PointLePlusProche(P);
    return i < 0 && L.Count() > 0 ? 0 : i;
}

// The nets of the guides, then of the pads they end on.
void CalculerReseauAvec(TListGui& LGui, TListCom& LCom, const TIndexPastilles& index)
{
    int32_t net = 0;
    for (const std::vector<TGuide*>& groupe : GroupesDeGuides(LGui)) {
        ++net;
        for (TGuide* g : groupe) g->Reseau = net;
    }
    LCom.SetReseau(0);
    for (int i = 0; i < LGui.Count(); ++i) {
        const TGuide* g = LGui.GetGuide(i);
        if (!g) continue;
        if (TPastille* p = index.DeID(g->ID1, g->Num1)) p->Reseau = g->Reseau;
        if (TPastille* p = index.DeID(g->ID2, g->Num2)) p->Reseau = g->Reseau;
    }
}

// Each guide end takes the pad under it; a guide with an end on no pad goes.
void RattacherGuideAvec(TListGui& LGui, const TIndexPastilles& index)
{
    std::vector<TObject*> gardes;
    std::vector<TGuide*> retires;
    for (int i = LGui.Count() - 1; i >= 0; --i) {
        TGuide* g = LGui.GetGuide(i);
        if (!g) continue;
        const TIndexPastilles::TAuPoint* q1 = index.AuPoint(g->A1);
        const TIndexPastilles::TAuPoint* q2 = index.AuPoint(g->A2);
        if (q1) Rattacher(g->ID1, g->Num1, g->Face1, *q1);
        if (q2) Rattacher(g->ID2, g->Num2, g->Face2, *q2);
        if (q1 && q2) gardes.push_back(g);
        else retires.push_back(g);
    }
    GarderGuides(LGui, gardes, retires);
}

} // namespace

void TTypon::CalculerReseau()
{
    CalculerReseauAvec(LGui, LCom, TIndexPastilles(LCom));
}

int32_t TTypon::ActualiserGuide(TSetFace Faces)
{
    const TIndexPastilles index(LCom);
    std::vector<TObject*> gardes;
    std::vector<TGuide*> retires;
    for (int i = LGui.Count() - 1; i >= 0; --i) {
        TGuide* g = LGui.GetGuide(i);
        if (!g) continue;
        TPastille* p1 = index.DeID(g->ID1, g->Num1);
        TPastille* p2 = index.DeID(g->ID2, g->Num2);
        if (p1 && p2 && p1 != p2) {
            g->A1 = p1->Pos;
            g->Face1 = p1->Face;
            g->A2 = p2->Pos;
            g->Face2 = p2->Face;
        } else {
            const TIndexPastilles::TAuPoint* q1 = index.AuPoint(g->A1);
            const TIndexPastilles::TAuPoint* q2 = index.AuPoint(g->A2);
            if (!q1 || !q2 || q1->Pastille == q2->Pastille) {
                retires.push_back(g);
                continue;
            }
            Rattacher(g->ID1, g->Num1, g->Face1, *q1);
            Rattacher(g->ID2, g->Num2, g->Face2, *q2);
        }
        g->SetFaceVisible(Faces);
        gardes.push_back(g);
    }
    GarderGuides(LGui, gardes, retires);
    return int32_t(retires.size());
}

void TTypon::RattacherGuide()
{
    RattacherGuideAvec(LGui, TIndexPastilles(LCom));
}

void TTypon::ReduireConnexion()
{
    // No pad moves here: one index serves the nets and the guide ends.
    const TIndexPastilles index(LCom);
    CalculerReseauAvec(LGui, LCom, index);
    // The routed state of each pair of pad ends as it stands, the first
    // guide of a pair giving it, for the guides that join the same pair
    // after the reduction.
    platform::TTableCle<std::pair<uint64_t, uint64_t>, uint8_t> premiers;
    premiers.reserve(size_t(LGui.Count()));
    for (int i = 0; i < LGui.Count(); ++i)
        if (const TGuide* a = LGui.GetGuide(i)) premiers.emplace(ClePaire(*a), a->StateR);

    platform::TTableCle<int32_t, std::vector<TPastille*>> pastillesDuReseau;
    for (int i = 0; i < LCom.Count(); ++i) {
        const TComposant* c = LCom.GetComposant(i);
        if (!c) continue;
        for (int p = 0; p < c->LPa.Count(); ++p) pastillesDuReseau[c->GetPastille(p)->Reseau].push_back(c->GetPastille(p));
    }
    platform::TTableCle<int32_t, std::vector<TGuide*>> guidesDuReseau;
    std::vector<int32_t> reseaux; // in the order of their first guide
    for (int i = 0; i < LGui.Count(); ++i) {
        TGuide* g = LGui.GetGuide(i);
        if (!g) continue;
        auto& v = guidesDuReseau[g->Reseau];
        if (v.empty()) reseaux.push_back(g->Reseau);
        v.push_back(g);
    }

    std::vector<TObject*> resultat;
    std::vector<TGuide*> remplaces;
    // The guides made here until the list holds them: freed should memory run out.
    std::vector<std::unique_ptr<TGuide>> neufs;
    for (int32_t n : reseaux) {
        const std::vector<TPastille*>& pads = pastillesDuReseau[n];
        std::vector<TGuide*>& guides = guidesDuReseau[n];
        if (pads.size() < 2) {
            resultat.insert(resultat.end(), guides.begin(), guides.end());
            continue;
        }
        remplaces.insert(remplaces.end(), guides.begin(), guides.end());
        TListPoint restent;
        TListPoint arbre;
        for (const TPastille* p : pads) restent.AddIfNew(p->Pos);
        int32_t i = PlusProcheOuSeul(restent, restent.PointGravite());
        arbre.AddPoint(restent.GetPoint(i));
        restent.FreeDelete(i);
        while (restent.Count() > 0) {
            i = PlusProcheOuSeul(restent, arbre.PointGravite());
            const TPoint p = restent.GetPoint(i);
            const TPoint q = arbre.GetPoint(PlusProcheOuSeul(arbre, p));
            neufs.push_back(std::make_unique<TGuide>(p, q));
            TGuide* g = neufs.back().get();
            g->Reseau = n;
            g->Visible = true;
            g->StateR = 0;
            g->Affiche = true;
            resultat.push_back(g);
            arbre.AddPoint(p);
            restent.FreeDelete(i);
        }
        arbre.FreeObjetPointe();
    }
    const std::vector<TObject*> avant(LGui.Elements());
    try {
        RemplacerElements(LGui, resultat);
    } catch (...) {
        // The list had room for its own guides: they go back without a failure.
        RemplacerElements(LGui, avant);
        throw;
    }
    for (auto& g : neufs) g.release();
    for (TGuide* g : remplaces) LGui.LibererObjet(g);

    RattacherGuideAvec(LGui, index);
    for (int i = 0; i < LGui.Count(); ++i) {
        TGuide* g = LGui.GetGuide(i);
        const auto it = premiers.find(ClePaire(*g));
        if (it != premiers.end()) g->StateR = it->second;
    }
}
