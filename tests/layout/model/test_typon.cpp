/*
 * Checks operations that touch several lists of a board at once: copying, swapping and deleting
 * faces, building the outline of the main plane, reducing and attaching guides, moving a component
 * with what hangs on it, centring, turning and mirroring. Guides name their pads by component ID
 * and pad number and also carry the positions of their ends; pads carry a net number worked out
 * from the guides. Many tests check that these stay in step after a change. The last two check the
 * cleaning of highlight lists, and that its cost grows in line with the board.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AidesTest.h"
#include "AidesTypon.h"
#include "layout/model/PiecesPlan.h"
#include "layout/model/TexteT.h"
#include "layout/model/Typon.h"
#include "layout/model/PlanMasse.h"
#include "support/CoutLineaire.h"

namespace {

// The zone is a triangle of three points, which the copies are checked against. The plane is
// allocated here and handed to the board's list by the caller.
TPlanMasse* Plan(TSetFace face, int32_t type = 0)
{
    auto* p = new TPlanMasse;
    p->Face = face;
    p->Type = type;
    for (TPoint q : {TPoint{0, 0}, TPoint{1000, 0}, TPoint{1000, 1000}}) p->Zone->LPt.AddPoint(q);
    return p;
}

// Three pads in a row on one component and a pad far away on another.
void Rangee(TTypon& t)
{
    t.LCom.Add(NouveauComposant(1, "R1", {{0, 0}, {1000, 0}, {2000, 0}}));
    t.LCom.Add(NouveauComposant(2, "R2", {{5000, 5000}}));
}

} // namespace

TEST(Typon, SupprimerEtCopierUneFace)
{
    TTypon t;
    t.LSeg.Add(NouveauSegment({0, 0}, {100, 0}, 1, fCu));
    t.LSeg.Add(NouveauSegment({0, 0}, {100, 0}, 2, fCo));
    TPlanMasse* deux = Plan(sfCuCo);
    TPlanMasse* cuivre = Plan(sfCu);
    t.LPlanM.Add(deux);
    t.LPlanM.Add(cuivre);
    cuivre->ListeSegment->Add(new TPM_Segment({1, 1}, {2, 2}, fCu, 10));

    // Copies face 0, copper, onto face 1. The segment keeps its track number, 1. The plane already
    // on both faces is not copied, so the planes go from two to three, and the copy takes the
    // cut-out segments with it.
    t.CopierFace(0, 1);
    ASSERT_EQ(t.LSeg.Count(), 3);
    EXPECT_EQ(t.LSeg.GetSegment(2)->Face, fCo);
    EXPECT_EQ(t.LSeg.GetSegment(2)->Piste, 1);
    ASSERT_EQ(t.LPlanM.Count(), 3);
    const TPlanMasse* copie = t.LPlanM.GetPlan(2);
    EXPECT_EQ(copie->Face, sfCo);
    EXPECT_EQ(copie->Zone->Count(), 3);
    EXPECT_EQ(copie->ListeSegment->Count(), 1);

    // What lies on copper alone goes; a plane on both faces stays as the same object, reduced to
    // the other face. The copies made above are on that face and remain.
    t.SupprimerFace(0);
    ASSERT_EQ(t.LSeg.Count(), 2);
    EXPECT_EQ(t.LSeg.GetSegment(0)->Face, fCo);
    ASSERT_EQ(t.LPlanM.Count(), 2);
    EXPECT_EQ(t.LPlanM.GetPlan(0), deux);
    EXPECT_EQ(deux->Face, sfCo);
    EXPECT_EQ(t.LPlanM.GetPlan(1), copie);
}

TEST(Typon, InverserFace)
{
    TTypon t;
    t.LCom.Add(NouveauComposant(1, "U1", {{0, 0}, {100, 0}}));
    t.LCom.GetComposant(0)->GetPastille(0)->Face = sfCu;
    t.LSeg.Add(NouveauSegment({0, 0}, {100, 0}, 1, fCu));
    t.LPlanM.Add(Plan(sfCo));
    t.InverserFace();
    EXPECT_EQ(t.LCom.GetComposant(0)->GetPastille(0)->Face, sfCo);
    // A pad on both faces is its own mirror and must not change.
    EXPECT_EQ(t.LCom.GetComposant(0)->GetPastille(1)->Face, sfCuCo);
    EXPECT_EQ(t.LSeg.GetSegment(0)->Face, fCo);
    EXPECT_EQ(t.LPlanM.GetPlan(0)->Face, sfCu);
}

TEST(Typon, ContourDuPlanPrincipal)
{
    TTypon t;
    t.PlanMasse->Zone->LPt.AddPoint({7, 7});
    t.LBor.Add(new TBordure({0, 0}, {1000, 0}));
    t.LBor.Add(new TBordure({1000, 0}, {1000, 500}));
    // Two borders do not close, so the method reports failure and leaves the point (7, 7) alone.
    EXPECT_FALSE(t.CreerContourPlanPrincipal());
    EXPECT_EQ(t.PlanMasse->Zone->Count(), 1); // kept when no outline is made

    t.LBor.Add(new TBordure({1000, 500}, {0, 500}));
    t.LBor.Add(new TBordure({0, 500}, {0, 0}));
    t.LBor.Add(new TBordure({500, 500}, {500, 500})); // zero length
    t.LBor.Add(new TBordure({0, 500}, {1000, 500}));  // duplicate
    EXPECT_TRUE(t.CreerContourPlanPrincipal());
    // The zero-length border and the duplicate, which runs the opposite way to the one it repeats,
    // are removed from the board itself: six borders become four. The outline then has one point
    // per corner, and the old point is gone.
    EXPECT_EQ(t.LBor.Count(), 4);
    ASSERT_EQ(t.PlanMasse->Zone->Count(), 4);
    EXPECT_EQ(t.PlanMasse->Zone->GetPoint(2)->GetPoint(), TPoint(1000, 500));

    // An outline of many sides has no limit.
    TTypon u;
    // Must be even: the Y of the zigzag alternates between 0 and 1, and it has to end on 0 to meet
    // the next border. The three closing sides make 153 points in all.
    const int n = 150;
    for (int i = 0; i < n; ++i) u.LBor.Add(new TBordure({i * 10, i % 2}, {(i + 1) * 10, (i + 1) % 2}));
    u.LBor.Add(new TBordure({n * 10, 0}, {n * 10, 1000}));
    u.LBor.Add(new TBordure({n * 10, 1000}, {0, 1000}));
    u.LBor.Add(new TBordure({0, 1000}, {0, 0}));
    EXPECT_TRUE(u.CreerContourPlanPrincipal());
    EXPECT_EQ(u.PlanMasse->Zone->Count(), n + 3);
}

TEST(Typon, ReduireConnexionSurTroisPastillesAlignees)
{
    TTypon t;
    Rangee(t);
    // A chain end to end, the first routed, and a guide of the far pad to itself.
    TGuide* g = NouveauGuide(1, 1, 1, 3, {0, 0}, {2000, 0});
    g->StateR = 1;
    t.LGui.Add(g);
    t.LGui.Add(NouveauGuide(1, 3, 1, 2, {2000, 0}, {1000, 0}));
    // Replaces the guides of a net by a shortest tree over the same pads. Here guides of 2000 and
    // 1000 become two of 1000.
    t.ReduireConnexion();
    // The tree starts at an end (the middle pad lies on the centre of all
    // three), takes the middle pad, then the other end.
    ASSERT_EQ(t.LGui.Count(), 2);
    const TGuide* a = t.LGui.GetGuide(0);
    const TGuide* b = t.LGui.GetGuide(1);
    // Each guide runs from the pad just added, A1, to the one already in the tree, A2: pad 2 to
    // pad 1, then pad 3 to pad 2.
    EXPECT_EQ(a->A1, TPoint(1000, 0));
    EXPECT_EQ(a->A2, TPoint(0, 0));
    EXPECT_EQ(b->A1, TPoint(2000, 0));
    EXPECT_EQ(b->A2, TPoint(1000, 0));
    EXPECT_EQ(a->Num1, 2);
    EXPECT_EQ(a->Num2, 1);
    EXPECT_EQ(b->Num1, 3);
    EXPECT_EQ(b->Num2, 2);
    for (const TGuide* r : {a, b}) {
        EXPECT_EQ(r->ID1, 1);
        EXPECT_EQ(r->ID2, 1);
        EXPECT_EQ(r->Reseau, 1);
        EXPECT_TRUE(r->Visible);
        EXPECT_TRUE(r->Affiche);
        EXPECT_EQ(r->StateR, 0); // neither joins the ends of the routed guide
    }
    EXPECT_EQ(t.LCom.GetComposant(0)->GetPastille(1)->Reseau, 1);
    // No guide reaches the pad of R2, so it belongs to no net.
    EXPECT_EQ(t.LCom.GetComposant(1)->GetPastille(0)->Reseau, 0);
}

TEST(Typon, ReduireConnexionGardeLesMarquesDeRoutage)
{
    TTypon t;
    Rangee(t);
    TGuide* g = NouveauGuide(1, 2, 1, 1, {1000, 0}, {0, 0});
    g->StateR = 1;
    t.LGui.Add(g);
    t.LGui.Add(NouveauGuide(1, 1, 1, 3, {0, 0}, {2000, 0}));
    t.ReduireConnexion();
    ASSERT_EQ(t.LGui.Count(), 2);
    // The routed mark is carried over by the ends: this new guide joins the same two pads as the
    // old one that had it, the second joins others.
    EXPECT_EQ(t.LGui.GetGuide(0)->StateR, 1); // (0,0)-(1000,0) was routed
    EXPECT_EQ(t.LGui.GetGuide(1)->StateR, 0);
}

TEST(Typon, ReduireConnexionPastillesSuperposees)
{
    // Two pads at one place: a single point, no guide left, no fault.
    TTypon t;
    t.LCom.Add(NouveauComposant(1, "A", {{300, 300}}));
    t.LCom.Add(NouveauComposant(2, "B", {{300, 300}}));
    t.LGui.Add(NouveauGuide(1, 1, 2, 1, {300, 300}, {300, 300}));
    t.ReduireConnexion();
    EXPECT_EQ(t.LGui.Count(), 0);
}

TEST(Typon, CalculerReseauEtActualiserGuide)
{
    TTypon t;
    Rangee(t);
    t.LCom.GetComposant(1)->GetPastille(0)->Face = sfCu;
    t.LCom.GetComposant(0)->GetPastille(2)->Reseau = 9;
    // IDs that exist win over positions: the ends (5, 5) and (6, 6) are replaced by those of the
    // pads.
    TGuide* parID = NouveauGuide(1, 1, 2, 1, {5, 5}, {6, 6});        // ends follow the pads
    TGuide* parPosition = NouveauGuide(7, 7, 8, 8, {1000, 0}, {0, 0}); // unknown IDs: taken from the pads
    TGuide* perdu = NouveauGuide(7, 7, 1, 1, {3, 3}, {0, 0});          // neither way
    TGuide* memePastille = NouveauGuide(1, 2, 1, 2, {1000, 0}, {1000, 0});
    for (TGuide* g : {parID, parPosition, perdu, memePastille}) t.LGui.Add(g);

    // The guide with an end that neither an ID nor a position can place is removed, and so is the
    // one whose two ends are the same pad. The view shows sfCo only, which hides the pad of R2.
    EXPECT_EQ(t.ActualiserGuide(sfCo), 2);
    ASSERT_EQ(t.LGui.Count(), 2);
    EXPECT_EQ(t.LGui.GetGuide(0), parID);
    EXPECT_EQ(parID->A1, TPoint(0, 0));
    EXPECT_EQ(parID->A2, TPoint(5000, 5000));
    EXPECT_EQ(parID->Face2, sfCu);
    EXPECT_TRUE(parID->Affiche);
    EXPECT_EQ(parID->Trait, 2); // one end on a hidden face
    EXPECT_EQ(parPosition->ID1, 1);
    EXPECT_EQ(parPosition->Num1, 2);
    EXPECT_EQ(parPosition->Num2, 1);

    // Nets spread from guide to guide through shared pads, so both guides get net 1. The 9 left on
    // a pad that no guide uses is reset to 0.
    t.CalculerReseau();
    EXPECT_EQ(parID->Reseau, 1);
    EXPECT_EQ(parPosition->Reseau, 1); // shares pad 1.1
    EXPECT_EQ(t.LCom.GetComposant(1)->GetPastille(0)->Reseau, 1);
    EXPECT_EQ(t.LCom.GetComposant(0)->GetPastille(2)->Reseau, 0);

    // One end lies on a pad and the other on none: a guide that cannot be attached at both ends is
    // removed, so the count stays at 2.
    t.LGui.Add(NouveauGuide(0, 0, 0, 0, {2000, 0}, {1234, 0}));
    t.RattacherGuide();
    EXPECT_EQ(t.LGui.Count(), 2);
}

TEST(Typon, DeplacerUnComposantAvecSesGuidesEtSesPistes)
{
    TTypon t;
    Rangee(t);
    TComposant& c = *t.LCom.GetComposant(0);
    TGuide* interne = NouveauGuide(1, 1, 1, 2, {0, 0}, {1000, 0});
    TGuide* externe = NouveauGuide(1, 3, 2, 1, {2000, 0}, {5000, 5000});
    t.LGui.Add(interne);
    t.LGui.Add(externe);
    // Where the pads will stand after the first move.
    TSegment* piste = NouveauSegment({2100, 10}, {5000, 5000});
    TSegment* pont = NouveauSegment({100, 10}, {2100, 10});
    t.LSeg.Add(piste);
    t.LSeg.Add(pont);
    // With false the guides follow and the tracks stay. A guide to another component is turned so
    // that its end on the moved one becomes A2; a guide inside the component moves at both ends.
    t.DeplacerComposant(c, {100, 10}, false);
    EXPECT_EQ(interne->A1, TPoint(100, 10));
    EXPECT_EQ(interne->A2, TPoint(1100, 10));
    EXPECT_EQ(externe->A2, TPoint(2100, 10)); // turned toward the component
    EXPECT_EQ(externe->A1, TPoint(5000, 5000));
    EXPECT_EQ(piste->A1, TPoint(2100, 10));
    // With true, segment ends lying on a pad before the move follow it: (2100, 10) goes to (2000,
    // 0). A segment held at both ends by the component moves whole.
    t.DeplacerComposant(c, {-100, -10}, true);
    EXPECT_EQ(piste->A2, TPoint(2000, 0)); // turned toward the component
    EXPECT_EQ(piste->A1, TPoint(5000, 5000));
    EXPECT_EQ(pont->A1, TPoint(0, 0));
    EXPECT_EQ(pont->A2, TPoint(2000, 0));
    EXPECT_EQ(c.GetPastille(2)->Pos, TPoint(2000, 0));
}

TEST(Typon, PastillesEtTextesDesGuides)
{
    TTypon t;
    Rangee(t);
    const TPastille* p = t.LCom.GetComposant(0)->GetPastille(1);
    EXPECT_TRUE(t.PastilleExiste(p));
    TPastille autre;
    EXPECT_FALSE(t.PastilleExiste(&autre));
    int32_t id = -1;
    // The point is 30 off the centre of the pad and still within it. The ID of the component comes
    // back through the last argument.
    EXPECT_EQ(t.PastilleSousPoint({1030, 0}, 0, fCu, id), p);
    EXPECT_EQ(id, 1);
    id = -1;
    EXPECT_EQ(t.PastilleSousPoint({1500, 0}, 0, fCu, id), nullptr);
    // When no pad is found the ID is left as it was.
    EXPECT_EQ(id, -1);
    const std::unique_ptr<TGuide> g(NouveauGuide(1, 2, 9, 4));
    // A component that is not on the board is shown as "?" with its ID kept; it is no fault.
    EXPECT_EQ(t.TexteGuide(*g), "2 de R1 (ID=1) <--> 4 de  ? (ID=9), Res=0");
}

TEST(Typon, BoitesEtCentrage)
{
    TTypon t;
    TPoint d{1, 1};
    // An empty board has nothing to move: the shift is set to zero, overwriting the (1, 1) passed
    // in, and the origin goes to (2032, 2032), which is 8 * 254.
    t.Centrer(d);
    EXPECT_EQ(d, TPoint(0, 0));
    EXPECT_EQ(t.Div->Origine, TPoint(2032, 2032));

    t.LBor.Add(new TBordure({-500, 100}, {300, 200}));
    t.LSeg.Add(NouveauSegment({100, 900}, {200, 950}));
    t.LCom.Add(NouveauComposant(1, "R", {{400, 400}}));
    TTaille r;
    t.CalculerRectBordure(r);
    EXPECT_EQ(r, TTaille(-500, 100, 300, 200));
    t.CalculerRectSegment(r);
    EXPECT_EQ(r, TTaille(100, 900, 200, 950));
    t.CalculerRectPastille(r);
    // Only the centre of the pad counts, not its copper, so a single pad gives a box of no size.
    EXPECT_EQ(r, TTaille(400, 400, 400, 400));
    t.CalculerTaille(r);
    // The union of the three boxes: the left and the bottom come from the border, the right from
    // the pad, the top from the segment.
    EXPECT_EQ(r, TTaille(-500, 100, 400, 950));

    t.Centrer(d);
    // The shift is rounded to whole steps of 254, so what was on that grid stays on it. The origin
    // moves with the board, while Origine2 keeps its place.
    EXPECT_EQ(d.X % 254, 0);
    EXPECT_EQ(d.Y % 254, 0);
    EXPECT_NE(d, TPoint(0, 0));
    EXPECT_EQ(t.Div->Origine, TPoint(2032 + d.X, 2032 + d.Y));
    EXPECT_EQ(t.Div->Origine2, TPoint(2032, 2032));
    EXPECT_EQ(t.LCom.GetComposant(0)->GetPastille(0)->Pos, TPoint(400 + d.X, 400 + d.Y));
}

TEST(Typon, TournerEtMiroirToutLeDocument)
{
    TTypon t;
    Rangee(t);
    t.LSeg.Add(NouveauSegment({0, 0}, {100, 0}));
    t.LPlanM.Add(Plan(sfCu));
    t.Div->Origine = {100, 0};
    t.LBor.Add(new TBordure({0, 0}, {100, 0}));
    t.LGui.Add(NouveauGuide(1, 1, 2, 1, {0, 0}, {100, 0}));
    auto* texte = new TTexteT;
    texte->Pos = {100, 0};
    texte->Align = 1; // no anchor correction
    t.LTexte.Add(texte);
    // A quarter turn takes (x, y) to (-y, x), so (100, 0) becomes (0, 100). Segments, borders,
    // guides, texts, planes and the origin must all follow, or the board would come apart.
    t.Tourner({0, 0}, 90);
    EXPECT_EQ(t.LSeg.GetSegment(0)->A2, TPoint(0, 100));
    EXPECT_EQ(t.LBor.Bordure(0)->A2, TPoint(0, 100));
    EXPECT_EQ(t.LGui.GetGuide(0)->A2, TPoint(0, 100));
    EXPECT_EQ(texte->Pos, TPoint(0, 100));
    EXPECT_EQ(t.Div->Origine, TPoint(0, 100));
    EXPECT_EQ(t.LPlanM.GetPlan(0)->Zone->GetPoint(1)->GetPoint(), TPoint(0, 1000));
    // With false it is Y that changes sign. Pad 3 of R1 has gone from (2000, 0) to (0, 2000) by
    // the turn, and ends at (0, -2000).
    t.Miroir({0, 0}, false);
    EXPECT_EQ(t.LSeg.GetSegment(0)->A2, TPoint(0, -100));
    EXPECT_EQ(t.LCom.GetComposant(0)->GetPastille(2)->Pos, TPoint(0, -2000));
}

// The highlights keep, in order, what is still the board's: a segment of
// LSeg, a pad of one of the components, a plane of LPlanM.
TEST(Typon, GarderPresentsEnOrdre)
{
    TTypon t;
    t.LCom.Add(NouveauComposant(1, "R1", {{0, 0}, {100, 0}}));
    t.LCom.Add(NouveauComposant(2, "R2", {{0, 500}}));
    for (int i = 0; i < 3; ++i) t.LSeg.Add(NouveauSegment({i * 100, 0}, {i * 100 + 50, 0}));
    t.LPlanM.Add(new TPlanMasse);
    // Objects that are not on the board, to be dropped from the lists. They are owned here, one of
    // them on the stack, so GarderPresents may drop the pointers but must not free what they point
    // to.
    std::unique_ptr<TComposant> ailleurs(NouveauComposant(3, "R3", {{9, 9}}));
    std::unique_ptr<TSegment> parti(NouveauSegment({7, 7}, {8, 8}));
    TPlanMasse autrePlan;

    TComposant& r1 = *t.LCom.GetComposant(0);
    TComposant& r2 = *t.LCom.GetComposant(1);
    TListObjet segs, pads, plans;
    // The order differs from that of the board, 2 before 0, so that a result rebuilt in board
    // order would fail. The list of pads also holds a null, which must be dropped without being
    // followed.
    for (TObject* o : {t.LSeg.Items(2), static_cast<TObject*>(parti.get()), t.LSeg.Items(0)}) segs.Add(o);
    for (TObject* o : {r2.LPa.Items(0), ailleurs->LPa.Items(0), static_cast<TObject*>(nullptr), r1.LPa.Items(1),
                       r1.LPa.Items(0)})
        pads.Add(o);
    for (TObject* o : {static_cast<TObject*>(&autrePlan), t.LPlanM.Items(0)}) plans.Add(o);
    t.GarderPresents(segs, pads, plans);
    EXPECT_EQ(segs.Elements(), (std::vector<TObject*>{t.LSeg.Items(2), t.LSeg.Items(0)}));
    EXPECT_EQ(pads.Elements(), (std::vector<TObject*>{r2.LPa.Items(0), r1.LPa.Items(1), r1.LPa.Items(0)}));
    EXPECT_EQ(plans.Elements(), std::vector<TObject*>{t.LPlanM.Items(0)});
    // As each pad's own look-up says.
    for (TObject* p : pads.Elements()) EXPECT_TRUE(t.PastilleExiste(static_cast<TPastille*>(p)));
    EXPECT_FALSE(t.PastilleExiste(ailleurs->GetPastille(0)));
}

// Every pad and segment of a board highlighted (a clearance check on a
// board of many faults): the clean-up after it is linear in the board.
TEST(Typon, GarderPresentsEnTempsLineaire)
{
    // Two pads and one segment per component, so the lists to clean hold 3n objects.
    auto carte = [](int n) {
        auto t = std::make_unique<TTypon>();
        for (int i = 0; i < n; ++i) {
            t->LCom.Add(NouveauComposant(i + 1, "R" + std::to_string(i), {{i * 10, 0}, {i * 10, 500}}));
            t->LSeg.Add(NouveauSegment({i * 10, 0}, {i * 10, 500}));
        }
        return t;
    };
    auto nettoyer = [](TTypon& t) {
        TListObjet segs, pads, plans;
        segs.Ajouter(t.LSeg);
        for (int i = 0; i < t.LCom.Count(); ++i) pads.Ajouter(t.LCom.GetComposant(i)->LPa);
        const int avant = pads.Count() + segs.Count();
        t.GarderPresents(segs, pads, plans);
        // All the objects belong to the board, so none may be dropped: the clean-up has to look up
        // every one.
        EXPECT_EQ(pads.Count() + segs.Count(), avant);
    };
    // Built outside the timed functions, so that only the clean-up counts.
    auto petite = carte(2000), grande = carte(16000);
    const double rapport = essai::RapportDurees([&] { nettoyer(*petite); }, [&] { nettoyer(*grande); });
    // For 8 times the objects a linear cost gives a ratio near 8 and a quadratic one near 64; 32
    // leaves room for noise and still tells them apart.
    EXPECT_LT(rapport, 32) << "8 fois plus d'objets";
}
