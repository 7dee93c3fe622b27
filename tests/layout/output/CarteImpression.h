#pragma once
// A small board for the printing and clipboard tests, built in code:
// - P1: a round pad (200) at (10762, 10762), a square pad (200) 25.4 mm to
//   its right, an off-centre pad (300 x 150, drill 80) 25.4 mm below;
// - a copper track (100 wide) and a component-side track;
// - an isolating copper plane with one cut and a pad of each thermal kind,
//   and an empty copper plane;
// - a mirrored right-aligned text and a turned opaque text on copper;
// - the board outline and two connections, one of them hidden.
// On paper, a document point prints 7.62 mm up and left of itself: the pad
// at (10762, 10762) prints 100 mm right of and below the paper's corner.
#include <memory>

#include "layout/model/Bordure.h"
#include "layout/model/Composant.h"
#include "layout/model/Guide.h"
#include "layout/model/PiecesPlan.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/Segment.h"
#include "layout/model/TexteT.h"
#include "layout/model/Typon.h"
#include "layout/model/ZoneCuivre.h"

namespace impression_essai {

inline constexpr TPoint PadRond{10762, 10762};
inline constexpr TPoint PadCarre{13302, 10762};
inline constexpr TPoint PadExcentre{10762, 13302};

inline TPastille* Pad(int32_t n, TPoint p, TDimPastille forme)
{
    auto* pad = new TPastille;
    pad->Numero = n;
    pad->Pos = p;
    pad->Face = sfCuCo;
    pad->FaceIdem = true;
    pad->DimCu = pad->DimCo = forme;
    pad->DimTP = {80, 80, fRonde};
    return pad;
}

inline void Zone(TPlanMasse& p, std::initializer_list<TPoint> points)
{
    for (TPoint q : points) p.Zone->LPt.Add(new TPointObjet(q));
}

inline std::unique_ptr<TTypon> CarteImpression()
{
    auto t = std::make_unique<TTypon>();
    t->NomFichier = "carte_impression.pv5";
    auto* c = new TComposant;
    c->Divers.ID = 1;
    c->Divers.Face = fCuCo;
    c->Champ(1).Text = "P1";
    c->Champ(1).Visible = false;
    c->Champ(2).Visible = false;
    c->LPa.Add(Pad(1, PadRond, {200, 200, fRonde}));
    c->LPa.Add(Pad(2, PadCarre, {200, 200, fCarre}));
    c->LPa.Add(Pad(3, PadExcentre, {300, 150, fExcReG}));
    t->LCom.Add(c);

    t->LSeg.Add(new TSegment({4000, 4000}, {8000, 4000}, 0, 1, fCu, 100));
    t->LSeg.Add(new TSegment({4000, 6000}, {8000, 8000}, 0, 2, fCo, 60));

    auto* plan = new TPlanMasse;
    plan->Type = 0;
    plan->Face = sfCu;
    Zone(*plan, {{12000, 3000}, {17000, 3000}, {17000, 8000}, {12000, 8000}});
    plan->ListeSegment->Add(new TPM_Segment({12500, 5000}, {16500, 5000}, fCu, 80));
    for (auto [x, genre] : {std::pair{13500, gFreinT1}, std::pair{15500, gFreinT2}}) {
        auto* q = new TPM_Pastille;
        q->Pos = {x, 6500};
        q->Pm = {400, 400, fRonde};
        q->PT = {60, 60, fRonde};
        q->Face = fCu;
        q->Gerber = static_cast<uint8_t>(genre);
        plan->ListePastille->Add(q);
    }
    t->LPlanM.Add(plan);
    auto* vide = new TPlanMasse;
    vide->Type = 2;
    vide->Face = sfCu;
    Zone(*vide, {{3000, 9000}, {8000, 9000}, {8000, 12000}, {3000, 12000}});
    t->LPlanM.Add(vide);

    auto* miroir = new TTexteT;
    miroir->Pos = {9000, 3500};
    miroir->Text = "MIROIR";
    miroir->Police.Haut = 300;
    miroir->Align = 2;
    miroir->EnMiroir = true;
    miroir->Transp = true;
    miroir->Face = sfCu;
    t->LTexte.Add(miroir);
    auto* tourne = new TTexteT;
    tourne->Pos = {18000, 12000};
    tourne->Text = "TOURNE";
    tourne->Police.Haut = 300;
    tourne->Police.Angle = 90;
    tourne->Face = sfCu;
    t->LTexte.Add(tourne);

    CreerRectangleBordure({2762, 2762}, {18762, 14762}, t->LBor);
    auto* g1 = new TGuide(PadRond, PadCarre);
    t->LGui.Add(g1);
    auto* g2 = new TGuide(PadRond, PadExcentre);
    g2->Visible = false;
    t->LGui.Add(g2);
    return t;
}

// n copper tracks 50 mm wide between points drawn at random (the same each
// time) in the square of side cote at coin: at a tenth of the scale, from a
// few hundred on, each lies under others.
inline void PistesAuHasard(TTypon& t, int n, TPoint coin, int32_t cote)
{
    uint64_t graine = 12345;
    auto hasard = [&graine, cote] {
        graine = graine * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<int32_t>((graine >> 33) % static_cast<uint64_t>(cote));
    };
    for (int k = 0; k < n; ++k) {
        const TPoint a{coin.X + hasard(), coin.Y + hasard()};
        const TPoint b{coin.X + hasard(), coin.Y + hasard()};
        t.LSeg.Add(new TSegment(a, b, 0, 1, fCu, 5000));
    }
}

} // namespace impression_essai
