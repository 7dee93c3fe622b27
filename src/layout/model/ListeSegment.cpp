#include "layout/model/ListeSegment.h"

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "layout/model/Composant.h"
#include "layout/model/Declarations.h"
#include "layout/model/ListeComposant.h"
#include "layout/model/RemplacerElements.h"
#include "platform/Conversions.h"
#include "platform/HachageCle.h"

namespace {

// The ends in a fixed order and the face: equal for the duplicates of a segment.
struct TCleSegment {
    int64_t a, b;
    uint8_t face;
    bool operator==(const TCleSegment&) const = default;
};
struct THachageSegment {
    size_t operator()(const TCleSegment& c) const
    {
        return size_t(platform::HacherEntiers(platform::HacherEntiers(uint64_t(c.a), uint64_t(c.b)), c.face));
    }
};
int64_t Code(TPoint p) { return int64_t(uint64_t(uint32_t(p.X)) << 32 | uint32_t(p.Y)); }
TCleSegment Cle(const TSegment& s)
{
    const int64_t a = Code(s.A1), b = Code(s.A2);
    return {std::min(a, b), std::max(a, b), s.Face};
}

} // namespace

TSegment* TListSeg::ChercherDouble(const TSegment& S) const
{
    for (int i = 0; i < Count(); ++i) {
        TSegment* s = GetSegment(i);
        if (s && s != &S && s->MemeSegment(S)) return s;
    }
    return nullptr;
}

void TListSeg::SupprimerDouble()
{
    std::unordered_map<TCleSegment, TSegment*, THachageSegment> premiers;
    std::vector<TObject*> gardes;
    std::vector<TSegment*> doublons;
    for (int i = 0; i < Count(); ++i) {
        TSegment* s = GetSegment(i);
        if (!s) {
            gardes.push_back(nullptr);
            continue;
        }
        const auto [it, nouveau] = premiers.emplace(Cle(*s), s);
        if (nouveau) {
            gardes.push_back(s);
        } else {
            it->second->Largeur = std::max(it->second->Largeur, s->Largeur);
            doublons.push_back(s);
        }
    }
    RemplacerElements(*this, gardes);
    for (TSegment* s : doublons) LibererObjet(s);
}

void TListSeg::SupprimerAngleInutile()
{
    // Taking track n of face f out of the list, scanning from the end, and
    // appending it merged, for n = 0 .. NumeroPisteMax and f = 0, 1, leaves in
    // place only the segments of other numbers and faces; the groups follow in
    // that order, each in reverse of its former order.
    const int32_t max = NumeroPisteMax();
    std::vector<TObject*> restent;
    std::map<std::pair<int32_t, int>, std::vector<TSegment*>> groupes;
    for (int i = Count() - 1; i >= 0; --i) {
        TSegment* s = GetSegment(i);
        if (s && s->Piste >= 0 && s->Piste <= max && (s->Face == 0 || s->Face == 1))
            groupes[{s->Piste, s->Face}].push_back(s);
    }
    for (int i = 0; i < Count(); ++i) {
        TSegment* s = GetSegment(i);
        if (!(s && s->Piste >= 0 && s->Piste <= max && (s->Face == 0 || s->Face == 1))) restent.push_back(s);
    }
    RemplacerElements(*this, restent);
    for (auto& [cle, segments] : groupes) {
        TListCustomA1A2 piste;
        piste.Ecouteur = Ecouteur;
        piste.Corbeille = Corbeille;
        for (TSegment* s : segments) piste.Add(s);
        piste.OptimiserAngle();
        Ajouter(piste);
        piste.Clear();
    }
}

int32_t TListSeg::NbSegmentOblique(int32_t Face) const
{
    int32_t n = 0;
    for (int i = 0; i < Count(); ++i) {
        const TSegment* s = GetSegment(i);
        if (s && s->Face == Face && !s->IsHorizontal() && !s->IsVertical()) ++n;
    }
    return n;
}

int32_t TListSeg::NumeroPisteMax() const
{
    int32_t n = 1;
    for (int i = 0; i < Count(); ++i)
        if (const TSegment* s = GetSegment(i)) n = std::max(n, s->Piste);
    return n;
}

int32_t TListSeg::GetNewNumeroPiste() const { return platform::AjouterVerifie(NumeroPisteMax(), 1); }

TSegment* TListSeg::ChercherSegment(TPoint P, TPositionSD& Code, int32_t Face, TSetFace FacesVisibles,
                                    double Tolerance) const
{
    TSegment* trouve = nullptr;
    Code = pNul;
    double meilleure = Tolerance;
    for (int i = 0; i < Count(); ++i) {
        TSegment* s = GetSegment(i);
        if (!s || s->Face != Face || !FaceDans(s->Face, FacesVisibles)) continue;
        // Every distance the hit test takes (to an end, to the line between
        // them) is at least the distance to the segment's box along either
        // axis: a segment whose box lies farther than the best so far cannot
        // win, and the hover over a large board skips the square roots.
        const int64_t x = P.X, y = P.Y;
        const int64_t dx = std::max<int64_t>({0, std::min<int64_t>(s->A1.X, s->A2.X) - x, x - std::max<int64_t>(s->A1.X, s->A2.X)});
        const int64_t dy = std::max<int64_t>({0, std::min<int64_t>(s->A1.Y, s->A2.Y) - y, y - std::max<int64_t>(s->A1.Y, s->A2.Y)});
        if (static_cast<double>(std::max(dx, dy)) > meilleure + 1e-6) continue;
        TPositionSD c = pNul;
        if (s->DuPoint(P, meilleure, c)) {
            trouve = s;
            Code = c;
        }
    }
    return trouve;
}

void TListSeg::SegmentsDeLaPiste(int32_t N, TListObjet& L) const
{
    for (int i = 0; i < Count(); ++i) {
        TSegment* s = GetSegment(i);
        if (s && s->Piste == N) L.Add(s);
    }
}

void TListSeg::SetNumeroPiste(int32_t N)
{
    for (int i = 0; i < Count(); ++i)
        if (TSegment* s = GetSegment(i)) s->Piste = N;
}

TSegment* TListSeg::SegmentSuivant(const TSegment& S) const
{
    for (int i = 0; i < Count(); ++i) {
        TSegment* r = GetSegment(i);
        if (!r || r == &S || r->Piste != S.Piste || !r->SegmentDifferent(S)) continue;
        if (S.A2 == r->A1 || S.A2 == r->A2) return r;
    }
    return nullptr;
}

void TListSeg::CouperPiste(TSegment& S)
{
    TListSeg piste;
    SegmentsDeLaPiste(S.Piste, piste);
    std::vector<TSegment*> aval;
    const TSegment* precedent = &S;
    while (int(aval.size()) < piste.Count()) {
        TSegment* r = piste.SegmentSuivant(*precedent);
        if (!r) break;
        if (r->A2 == precedent->A2) r->Permutter();
        aval.push_back(r);
        precedent = r;
    }
    const int32_t nouveau = GetNewNumeroPiste();
    for (TSegment* s : aval) s->Piste = nouveau;
    piste.Clear();
    Remove(&S);
}

void TListSeg::ChercherSegmentSurComposant(const TComposant& C, TListObjet& L) const
{
    // A pad is reached from its centre within half the segment's width plus
    // half its largest size: a segment end outside the box of the centres
    // widened by that much lies on none of them, without asking each pad.
    double x1 = 0, y1 = 0, x2 = -1, y2 = -1, taille = 0;
    for (int i = 0; i < C.LPa.Count(); ++i) {
        const TPastille* p = C.LPa.GetPastille(i);
        if (i == 0) {
            x1 = x2 = p->Pos.X;
            y1 = y2 = p->Pos.Y;
        }
        x1 = std::min<double>(x1, p->Pos.X);
        x2 = std::max<double>(x2, p->Pos.X);
        y1 = std::min<double>(y1, p->Pos.Y);
        y2 = std::max<double>(y2, p->Pos.Y);
        taille = std::max({taille, double(p->DimCu.L), double(p->DimCu.H), double(p->DimCo.L), double(p->DimCo.H)});
    }
    auto sur = [&](TPoint a, const TSegment& s) {
        const double m = (double(s.Largeur) + taille) / 2;
        if (a.X < x1 - m || a.X > x2 + m || a.Y < y1 - m || a.Y > y2 + m)
            return false;
        return C.PointSur(a, s.Largeur, s.Face) != nullptr;
    };
    for (int i = 0; i < Count(); ++i) {
        TSegment* s = GetSegment(i);
        if (!s) continue;
        const bool sur1 = sur(s->A1, *s);
        const bool sur2 = sur(s->A2, *s);
        if (!sur1 && !sur2) continue;
        if (sur1 && !sur2) s->Permutter();
        L.Add(new TDeleteS(sur1 && sur2, s));
    }
}

void TListSeg::ClasserPiste()
{
    std::vector<TObject*> cuivre, composant, autres;
    for (int i = 0; i < Count(); ++i) {
        TSegment* s = GetSegment(i);
        if (s && s->Face == fCu) cuivre.push_back(s);
        else if (s && s->Face == fCo) composant.push_back(s);
        else autres.push_back(s);
    }
    cuivre.insert(cuivre.end(), composant.begin(), composant.end());
    cuivre.insert(cuivre.end(), autres.begin(), autres.end());
    RemplacerElements(*this, cuivre);
}

void TListSeg::RenumeroterPiste(TListCom& Coms, int32_t Premier, bool GarderOrdre)
{
    // Taking each time every segment of the first segment's track, scanning
    // from the end, amounts to taking the tracks in the order of their first
    // segment, each in reverse of its former order (or in it, when kept).
    platform::TTableCle<int32_t, std::vector<TSegment*>> pistes;
    std::vector<int32_t> ordre;
    std::vector<TObject*> nuls;
    for (int k = 0; k < Count(); ++k) {
        const int i = GarderOrdre ? k : Count() - 1 - k;
        TSegment* s = GetSegment(i);
        if (!s) {
            nuls.push_back(nullptr);
            continue;
        }
        pistes[s->Piste].push_back(s);
    }
    platform::TEnsembleCle<int32_t> vus;
    for (int i = 0; i < Count(); ++i) {
        const TSegment* s = GetSegment(i);
        if (s && vus.insert(s->Piste).second) ordre.push_back(s->Piste);
    }
    platform::TTableCle<int32_t, std::vector<TComposant*>> vias;
    for (int k = 0; k < Coms.Count(); ++k) {
        TComposant* c = Coms.GetComposant(GarderOrdre ? k : Coms.Count() - 1 - k);
        if (c && c->Divers.Special == sTraver) vias[c->Divers.ReserveI].push_back(c);
    }

    std::vector<TObject*> resultat;
    resultat.reserve(size_t(Count()));
    std::vector<TComposant*> viasDeplaces;
    for (int32_t t : ordre) {
        for (TSegment* s : pistes[t]) {
            s->Piste = Premier;
            resultat.push_back(s);
        }
        const auto it = vias.find(t);
        if (it != vias.end()) {
            for (TComposant* c : it->second) {
                c->Divers.ReserveI = Premier;
                viasDeplaces.push_back(c);
            }
            vias.erase(it);
        }
        Premier = platform::AjouterVerifie(Premier, 1);
    }
    resultat.insert(resultat.end(), nuls.begin(), nuls.end());
    RemplacerElements(*this, resultat);

    if (!viasDeplaces.empty()) {
        std::unordered_map<const TComposant*, bool> deplace;
        for (const TComposant* c : viasDeplaces) deplace[c] = true;
        std::vector<TObject*> coms;
        for (int i = 0; i < Coms.Count(); ++i) {
            TComposant* c = Coms.GetComposant(i);
            if (!deplace.count(c)) coms.push_back(c);
        }
        coms.insert(coms.end(), viasDeplaces.begin(), viasDeplaces.end());
        RemplacerElements(Coms, coms);
    }
}

void TListSeg::InitNumeroPiste()
{
    for (int i = 0; i < Count(); ++i)
        if (TSegment* s = GetSegment(i)) s->Piste = i;
}
