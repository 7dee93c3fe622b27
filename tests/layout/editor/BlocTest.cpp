// The selection block on its own: gathering, copies, moves, turns, insertion
// and removal, on a board built in code and without a window.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "BlocCarte.h"
#include "layout/editor/Bloc.h"
#include "layout/editor/UndoPV.h"
#include "layout/model/Declarations.h"
#include "platform/StringList.h"
#include "platform/qt/CanvasQt.h"

namespace {

using namespace bloc;

TSegment* Seg(const TBlock& b, int i) { return b.ListDS.Objet<TDeleteS>(i)->Segment; }
bool Entier(const TBlock& b, int i) { return b.ListDS.Objet<TDeleteS>(i)->Entier; }
TGuide* Gui(const TBlock& b, int i) { return b.ListDG.Objet<TDeleteG>(i)->Guide; }
TPoint Coin0(const TTypon& t)
{
    const TPointObjet* p = t.PlanMasse->Zone->GetPoint(0);
    return {p->X, p->Y};
}

std::multiset<std::string> LignesBloc(const TTypon& t)
{
    platform::TStringList l;
    t.Ecrire(l);
    std::multiset<std::string> r;
    for (int i = 0; i < l.Count(); ++i)
        r.insert(l[i]);
    return r;
}

// Turning a text measures it on an image surface.
class Bloc : public ::testing::Test {
protected:
    Bloc() { platform::InstallerFabriqueBitmapQt(); }
};

TEST_F(Bloc, GatheringTakesWhatLiesInsideAndStretchesOnlyWhenAsked)
{
    auto t = ConstruireBloc();
    TBlock b;
    ASSERT_TRUE(b.Creer(*t, Coin2, ToutVisible(), false, false, 254, Coin1));
    EXPECT_EQ(b.ListC.Count(), 3); // R1, R2 and the via; J1 stays out
    EXPECT_EQ(b.ListC.GetComposant(2)->Champ(1).Text, "V1");
    // Copying leaves out the crossing track and the connection going out.
    ASSERT_EQ(b.ListDS.Count(), 1);
    EXPECT_EQ(Seg(b, 0)->Piste, 2);
    ASSERT_EQ(b.ListDG.Count(), 1);
    EXPECT_EQ(Gui(b, 0), t->LGui.GetGuide(1));
    EXPECT_EQ(b.ListT.Count(), 1);
    EXPECT_EQ(b.ListPM.Count(), 1);
    EXPECT_EQ(b.ListLo.Count(), 1);
    EXPECT_EQ(b.ListBo.Count(), 0);
    EXPECT_EQ(b.PlanMasse, nullptr);
    // Centre (3250, 3300) pulled toward zero onto the 2.54 mm step.
    EXPECT_EQ(b.PMilieu, (TPoint{3048, 3048}));
    EXPECT_EQ(b.Initial, b.PMilieu);

    // Stretching: both cross the edge with flag 0, turned so that the inner end is A2.
    ASSERT_TRUE(b.Creer(*t, Coin1, ToutVisible(), true, true, 254, Coin2));
    ASSERT_EQ(b.ListDS.Count(), 2);
    EXPECT_FALSE(Entier(b, 0));
    EXPECT_EQ(Seg(b, 0)->A2, R2_2);
    EXPECT_EQ(Seg(b, 0)->A1, (TPoint{6000, 4064}));
    ASSERT_EQ(b.ListDG.Count(), 2);
    EXPECT_FALSE(b.ListDG.Objet<TDeleteG>(0)->Entier);
    EXPECT_EQ(Gui(b, 0)->A2, R1_2);
    EXPECT_EQ(Gui(b, 0)->ID2, 1); // the pad follows its end
    EXPECT_EQ(b.PlanMasse, t->PlanMasse);

    // A hidden face keeps its objects out; an empty rectangle gives nothing.
    TCV cv = ToutVisible();
    cv.Face = sfCo;
    cv.Past = false;
    cv.ContourCu = cv.ContourCo = false;
    EXPECT_FALSE(b.Creer(*t, Coin1, cv, false, true, 254, Coin2));
    EXPECT_FALSE(b.Creer(*t, {7000, 7000}, ToutVisible(), true, true, 254, {8000, 8000}));
    EXPECT_EQ(b.NombreObjets(), 0);
    EXPECT_EQ(b.PlanMasse, nullptr);
}

TEST_F(Bloc, MoveStretchesOuterObjectsAndTurnLeavesTheMainPlane)
{
    auto t = ConstruireBloc();
    TBlock b;
    ASSERT_TRUE(b.Creer(*t, Coin1, ToutVisible(), true, true, 254, Coin2));
    const TPoint planAvant = Coin0(*t);
    b.Deplacer({100, 200});
    EXPECT_EQ(t->LCom.GetComposant(0)->LPa.GetPastille(0)->Pos, (TPoint{2640, 2740}));
    EXPECT_EQ(t->LCom.GetComposant(2)->LPa.GetPastille(0)->Pos, J1Bloc_1);
    EXPECT_EQ(Seg(b, 0)->A1, (TPoint{6000, 4064}));
    EXPECT_EQ(Seg(b, 0)->A2, (TPoint{3656, 4264}));
    EXPECT_EQ(Gui(b, 0)->A1, J1Bloc_1);
    EXPECT_EQ(Gui(b, 0)->A2, (TPoint{3656, 2740}));
    EXPECT_EQ(b.PMilieu, (TPoint{3148, 3248}));
    EXPECT_EQ(Coin0(*t), (TPoint{planAvant.X + 100, planAvant.Y + 200}));
    EXPECT_EQ(t->LTexte.Objet<TTexteT>(0)->Pos, (TPoint{3100, 4000}));

    const TPoint planTourne = Coin0(*t);
    b.Tourner(b.PMilieu);
    EXPECT_EQ(Coin0(*t), planTourne);
    TPoint attendu{3656, 4264};
    TournerPoint(attendu, b.PMilieu, 90);
    EXPECT_EQ(Seg(b, 0)->A2, attendu);
    EXPECT_EQ(Seg(b, 0)->A1, (TPoint{6000, 4064}));
    TPoint pad{2640, 2740};
    TournerPoint(pad, b.PMilieu, 90);
    EXPECT_EQ(t->LCom.GetComposant(0)->LPa.GetPastille(0)->Pos, pad);
}

TEST_F(Bloc, EachInsertionGivesFreshIdsAndTrackNumbersWithConnectionsAndViasFollowing)
{
    auto t = ConstruireBloc();
    TBlock b;
    ASSERT_TRUE(b.Creer(*t, Coin1, ToutVisible(), false, false, 254, Coin2));
    b.Dupliquer();
    ASSERT_TRUE(b.Proprietaire);
    EXPECT_NE(b.ListC.First(), t->LCom.First());
    for (int stamp = 1; stamp <= 3; ++stamp) {
        b.Deplacer({0, 5080});
        b.Ajouter(*t);
    }
    ASSERT_EQ(t->LCom.Count(), 4 + 3 * 3);
    std::set<int32_t> ids;
    for (int i = 0; i < t->LCom.Count(); ++i)
        ids.insert(t->LCom.GetComposant(i)->Divers.ID);
    EXPECT_EQ(ids.size(), 13u);
    // Each pasted connection joins the pads of pasted components at its ends.
    ASSERT_EQ(t->LGui.Count(), 2 + 3);
    for (int i = 2; i < t->LGui.Count(); ++i) {
        const TGuide* g = t->LGui.GetGuide(i);
        const TComposant* c1 = t->LCom.ComposantDeID(g->ID1);
        const TComposant* c2 = t->LCom.ComposantDeID(g->ID2);
        ASSERT_TRUE(c1 && c2);
        EXPECT_NE(c1->PastilleAuPoint(g->A1), nullptr) << i;
        EXPECT_NE(c2->PastilleAuPoint(g->A2), nullptr) << i;
    }
    // Every via carries the number of the track ending on it; four distinct tracks 2 apart.
    std::set<int32_t> pistes;
    int vias = 0;
    for (int i = 0; i < t->LCom.Count(); ++i) {
        const TComposant* c = t->LCom.GetComposant(i);
        if (c->Divers.Special != sTraver) continue;
        ++vias;
        const TPoint p = c->LPa.GetPastille(0)->Pos;
        bool trouve = false;
        for (int s = 0; s < t->LSeg.Count(); ++s)
            if (t->LSeg.GetSegment(s)->A2 == p) {
                EXPECT_EQ(t->LSeg.GetSegment(s)->Piste, c->Divers.ReserveI);
                trouve = true;
            }
        EXPECT_TRUE(trouve);
        pistes.insert(c->Divers.ReserveI);
    }
    EXPECT_EQ(vias, 4);
    EXPECT_EQ(pistes.size(), 4u);
    b.FreeObjetPointe();
    EXPECT_FALSE(t->PlanMasse->EstVide()); // the document's plane is never wiped by a block
}

TEST_F(Bloc, NewIdsThatMeetOldOnesStillJoinTheRightPads)
{
    // Components 5 then 3 pasted where the lowest free IDs are 3 then 5: a
    // rewrite per component would give the connection 5-5.
    TTypon cible;
    for (int32_t id : {1, 2, 4}) {
        auto* c = new TComposant();
        c->Divers.ID = id;
        cible.LCom.Add(c);
    }
    TTypon source;
    TComposant* a = Piece(source, "A", {{1000, 1000}});
    TComposant* c = Piece(source, "C", {{2000, 1000}});
    a->Divers.ID = 5;
    c->Divers.ID = 3;
    Guide(source, {1000, 1000}, 5, 1, {2000, 1000}, 3, 1);
    TBlock b;
    ASSERT_TRUE(b.Creer(source, {0, 0}, ToutVisible(), false, false, 254, {3000, 3000}));
    b.Dupliquer();
    b.Ajouter(cible);
    ASSERT_EQ(cible.LGui.Count(), 1);
    const TGuide* g = cible.LGui.GetGuide(0);
    EXPECT_EQ(g->ID1, 3);
    EXPECT_EQ(g->ID2, 5);
    EXPECT_EQ(cible.LCom.ComposantDeID(3)->Champ(1).Text, "A");
    EXPECT_EQ(cible.LCom.ComposantDeID(5)->Champ(1).Text, "C");
    b.FreeObjetPointe();
}

TEST_F(Bloc, RemovalTakesStretchedObjectsWholeAndUndoGivesThemBack)
{
    auto t = ConstruireBloc();
    TBlock b;
    // Gathering turns the crossing objects round (inner end last): the
    // document as it stands then is what undo must give back.
    ASSERT_TRUE(b.Creer(*t, Coin1, ToutVisible(), false, true, 254, Coin2));
    const auto avant = LignesBloc(*t);
    EXPECT_FALSE(b.ReferenceDocument(TTypon()));
    EXPECT_TRUE(b.ReferenceDocument(*t));
    TUndo u;
    u.Quoi = 3;
    b.Supprimer(*t, &u);
    EXPECT_EQ(t->LCom.Count(), 1);
    EXPECT_EQ(t->LSeg.Count(), 0);
    EXPECT_EQ(t->LGui.Count(), 0);
    EXPECT_EQ(t->LTexte.Count(), 0);
    EXPECT_EQ(t->LPlanM.Count(), 0);
    EXPECT_EQ(t->LLogo.Count(), 0);
    EXPECT_FALSE(b.ReferenceDocument(*t));
    EXPECT_FALSE(b.Proprietaire); // the record owns them
    EXPECT_EQ(u.ListS.Count(), 2);
    EXPECT_EQ(u.ListG.Count(), 2);
    EXPECT_EQ(u.ListC.Count(), 3);
    b.Clear();
    ASSERT_TRUE(u.Restaurer(*t));
    u.Vider();
    const auto apres = LignesBloc(*t);
    std::vector<std::string> manquent, enTrop;
    std::set_difference(avant.begin(), avant.end(), apres.begin(), apres.end(), std::back_inserter(manquent));
    std::set_difference(apres.begin(), apres.end(), avant.begin(), avant.end(), std::back_inserter(enTrop));
    EXPECT_EQ(manquent, std::vector<std::string>{});
    EXPECT_EQ(enTrop, std::vector<std::string>{});

    // Without a record (a cut) the block owns what it took, and frees it.
    ASSERT_TRUE(b.Creer(*t, Coin1, ToutVisible(), false, true, 254, Coin2));
    b.Supprimer(*t, nullptr);
    EXPECT_TRUE(b.Proprietaire);
    b.FreeObjetPointe();
    EXPECT_EQ(b.NombreObjets(), 0);
}

} // namespace
