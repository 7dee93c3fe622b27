#pragma once
// The board of the block tests, built in code. The block rectangle
// (2000,2000)-(4500,4600) holds R1, R2 and the via V1; J1 lies outside.
//
//   R1.1 (2540,2540)  R1.2 (3556,2540) ..... J1.1 (6350,2540)   connection out
//        |  track 2 to V1 (3048,3302)                           J1.2 (6350,3048)
//   R2.1 (2540,4064)  R2.2 (3556,4064) ----- (6000,4064)        track 1 crosses the edge
//   R1.1 ..... R2.1 : a connection inside
// with a text, a plane and a picture inside and the main plane's zone inside.
#include <memory>

#include "CarteEssai.h"
#include "PetiteCarte.h"
#include "layout/model/LogoPV.h"

namespace bloc {

// R1 and R2 stand where they stand on the small board.
using petite::R1_1;
using petite::R1_2;
using petite::R2_1;
using petite::R2_2;
inline constexpr TPoint J1Bloc_1{6350, 2540}, J1Bloc_2{6350, 3048}, V1{3048, 3302};
inline constexpr TPoint Coin1{2000, 2000}, Coin2{4500, 4600};

inline TComposant* Piece(TTypon& t, const std::string& nom, std::initializer_list<TPoint> pads)
{
    TComposant* c = carte::Composant(t, nom, "", 3, {*pads.begin()});
    int n = 1;
    for (TPoint p : pads)
        carte::Pad(*c, n++, p, sfCuCo, {180, 180, fRonde}, {180, 180, fRonde});
    return c;
}

inline TGuide* Guide(TTypon& t, TPoint a, int32_t id1, int32_t n1, TPoint b, int32_t id2, int32_t n2)
{
    auto* g = new TGuide(a, b);
    g->ID1 = id1;
    g->Num1 = n1;
    g->ID2 = id2;
    g->Num2 = n2;
    t.LGui.Add(g);
    return g;
}

inline TCV ToutVisible()
{
    TCV cv;
    cv.Face = sfCu | sfCo | sfIm;
    cv.ContourCu = cv.ContourCo = cv.Champ = cv.Past = cv.Past_Trou = cv.Past_Num = cv.PmVideCo = true;
    return cv;
}

inline std::unique_ptr<TTypon> ConstruireBloc()
{
    auto t = std::make_unique<TTypon>();
    TTypon& d = *t;
    const int32_t r1 = Piece(d, "R1", {R1_1, R1_2})->Divers.ID;
    const int32_t r2 = Piece(d, "R2", {R2_1, R2_2})->Divers.ID;
    const int32_t j1 = Piece(d, "J1", {J1Bloc_1, J1Bloc_2})->Divers.ID;
    TComposant* via = Piece(d, "V1", {V1});
    via->Divers.Special = sTraver;
    via->Divers.ReserveI = 2;
    Guide(d, R1_2, r1, 2, J1Bloc_1, j1, 1);
    Guide(d, R1_1, r1, 1, R2_1, r2, 1);
    d.LSeg.Add(new TSegment(R2_2, {6000, 4064}, 0, 1, fCu, 80));
    d.LSeg.Add(new TSegment(R1_1, V1, 0, 2, fCu, 80));

    auto* x = new TTexteT();
    x->Pos = {3000, 3800};
    x->Text = "BLOC";
    x->Police.Haut = 200;
    x->Face = sfCu;
    d.LTexte.Add(x);
    auto* plan = new TPlanMasse();
    plan->Type = 2;
    plan->Face = sfCu;
    carte::Zone(*plan->Zone, {{2200, 4300}, {4400, 4300}, {4400, 4500}, {2200, 4500}});
    d.LPlanM.Add(plan);
    auto* logo = new TLogoPV();
    logo->Pos = {2200, 2200};
    logo->L = logo->H = 200;
    logo->Face = sfCu;
    d.LLogo.Add(logo);
    d.PlanMasse->Face = sfCu;
    carte::Zone(*d.PlanMasse->Zone, {{2100, 2100}, {4400, 2100}, {4400, 4400}, {2100, 4400}});
    return t;
}

} // namespace bloc
