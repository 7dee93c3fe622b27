#pragma once
// Random boards for the copper checks: tracks of a few segments on either
// face, components with pads of every kind of shape (one per face or one for
// both, eccentric ones, straps) and a solid plane. The same seed gives the
// same board on every machine.
#include <algorithm>
#include <cstdint>
#include <string>

#include "layout/model/Composant.h"
#include "layout/model/ListeComposant.h"
#include "layout/model/ListeSegment.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/Segment.h"

class TGenerateurCarte {
public:
    explicit TGenerateurCarte(uint32_t graine) : m_etat(graine * 2654435761u + 1) {}

    // Side of the square board, 1/100 mm.
    int32_t Cote = 10000;
    // Segments are 50 to 50 + LongueurMax long.
    int32_t LongueurMax = 500;

    // NbSegments segments in tracks of 1 to 4, NbPastilles pads on components
    // of 1 to 4 pads, and with AvecPlan one solid copper plane.
    void Generer(int NbSegments, int NbPastilles, bool AvecPlan, TListSeg& Segments, TListCom& Composants,
                 TListPlanM& Plans)
    {
        int32_t piste = 0;
        int restants = NbSegments;
        while (restants > 0) {
            const int n = std::min(restants, 1 + Tirer(4));
            const uint8_t face = static_cast<uint8_t>(Tirer(2));
            const int32_t largeur = 20 + 10 * Tirer(5);
            TPoint p = Point();
            for (int k = 0; k < n; ++k) {
                TPoint q = p;
                // Mostly horizontal and vertical, some at 45 degrees.
                const int32_t l = 50 + Tirer(LongueurMax);
                switch (Tirer(5)) {
                case 0: q.X += l; break;
                case 1: q.X -= l; break;
                case 2: q.Y += l; break;
                case 3: q.Y -= l; break;
                default: q.X += l; q.Y += (Tirer(2) ? l : -l); break;
                }
                Segments.Add(new TSegment(p, q, 0, piste, face, largeur));
                p = q;
            }
            ++piste;
            restants -= n;
        }
        int id = 1;
        int pads = NbPastilles;
        while (pads > 0) {
            auto* c = new TComposant;
            c->Divers.ID = id;
            c->Champ(1).Text = "U" + std::to_string(id);
            ++id;
            const bool strap = Tirer(10) == 0;
            if (strap) c->Divers.Special = sStrap;
            const int n = std::min(pads, strap ? 2 : 1 + Tirer(4));
            const TPoint o = Point();
            for (int k = 0; k < n; ++k) {
                auto* p = new TPastille;
                p->Numero = k + 1;
                p->Pos = {o.X + k * (100 + Tirer(200)), o.Y + Tirer(3) * 50};
                const int genre = strap ? 0 : Tirer(6);
                p->Face = genre == 4 ? sfCu : genre == 5 ? sfCo : sfCuCo;
                p->FaceIdem = strap || Tirer(3) != 0;
                p->DimCu = Forme();
                p->DimCo = p->FaceIdem ? p->DimCu : Forme();
                p->DimTP = {60, 60, fRonde};
                c->LPa.Add(p);
            }
            Composants.Add(c);
            pads -= n;
        }
        if (AvecPlan) {
            auto* plan = new TPlanMasse;
            plan->Type = 1;
            plan->Face = Tirer(2) ? sfCu : sfCuCo;
            const TPoint a = Point();
            const int32_t l = Cote / 4;
            plan->Zone->LPt.AddPoint(a);
            plan->Zone->LPt.AddPoint({a.X + l, a.Y});
            plan->Zone->LPt.AddPoint({a.X + l, a.Y + l});
            plan->Zone->LPt.AddPoint({a.X + l / 3, a.Y + l / 2});
            Plans.Add(plan);
        }
    }

private:
    int Tirer(int n)
    {
        m_etat = m_etat * 1664525u + 1013904223u;
        return static_cast<int>((static_cast<uint64_t>(m_etat >> 8) * static_cast<uint64_t>(n)) >> 24);
    }
    TPoint Point() { return {Tirer(Cote), Tirer(Cote)}; }
    TDimPastille Forme()
    {
        static const uint8_t formes[] = {fRonde, fRect, fRA, fCarre, fEli, fHexa, fOcto, fExcReG, fExcRaH, fExcReB};
        const uint8_t f = formes[Tirer(10)];
        const int32_t l = 100 + 20 * Tirer(10);
        const int32_t h = (f == fRonde || f == fCarre || f == fHexa || f == fOcto) ? l : 60 + 20 * Tirer(8);
        return {l, h, f};
    }

    uint32_t m_etat;
};
