/*
 * Exercises the footprint object in memory, without files: defaults and info texts, visibility,
 * the checks made on pads, copying, measuring, moving, searching, bulk changes and the ready-made
 * via, single pad and strap. The tests fill a component's lists of pads, outlines, arcs and zones
 * with objects made by new, which the component then owns and frees. Coordinates are whole
 * hundredths of a millimetre, so 254 is the 2.54 mm pitch, and many expected values hinge on how a
 * half or a remainder is rounded. Several tests go on changing one component, so their steps
 * depend on the ones before.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "AidesTest.h"
#include "foundation/Texte.h"
#include "layout/model/Composant.h"
#include "platform/Erreurs.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"

namespace {

// Makes a pad with a hole of 80 in a round shape of 160, so a test has to enlarge the hole to get
// an invalid one. The component that receives the pad owns it.
TPastille* Pad(int32_t numero, TPoint pos, TSetFace face = sfCuCo)
{
    auto* p = new TPastille;
    p->Numero = numero;
    p->Pos = pos;
    p->Face = face;
    p->DimCu = {160, 160, fRonde};
    p->DimCo = {160, 160, fRonde};
    p->DimTP = {80, 80, fRonde};
    return p;
}

// Takes the vertices in order; ownership passes to the list the zone is added to.
TZoneDessin* Zone(std::initializer_list<TPoint> points)
{
    auto* z = new TZoneDessin;
    for (TPoint p : points) z->LPt.AddPoint(p);
    return z;
}

} // namespace

TEST(Composant, Defauts)
{
    TComposant c;
    EXPECT_EQ(c.Origine, TPoint(762, 762));
    EXPECT_EQ(c.Champ(1).Text, "Nom");
    EXPECT_EQ(c.Champ(4).Pos, TPoint(762, 1712));
    EXPECT_EQ(c.Champ(4).Police.Haut, 300);
    // Fields are numbered from 1 to 4, so both neighbours of that range are refused with an
    // exception, and reading or describing a field obeys the same limits.
    EXPECT_THROW(c.Champ(0), platform::ERangeError);
    EXPECT_THROW(c.Champ(5), platform::ERangeError);
    EXPECT_THROW(c.LireChamp(5, "a·0·0·1·0·arial·300·0·0·0·0·"), platform::ERangeError);
    EXPECT_THROW(c.TexteChampInfo(0), platform::ERangeError);

    c.Champ(2).Text = "";
    // Hides a field whose text is empty and leaves the others as they were.
    c.VerifChamp();
    EXPECT_FALSE(c.Champ(2).Visible);
    EXPECT_TRUE(c.Champ(1).Visible);

    // InitChamp keeps ID, placement, file and type and the alignment.
    c.Divers.ID = 5;
    c.Divers.NomType = "T";
    c.Divers.Prix = 3;
    c.Champ(1).Align = 2;
    c.LPa.Add(Pad(1, {0, 0}));
    // Drops the pads and restores the default fields and data, except for what is listed above:
    // the price goes from 3 back to 100, while the ID of 5 stays.
    c.ClearFreeObjet(true);
    EXPECT_EQ(c.LPa.Count(), 0);
    EXPECT_EQ(c.Divers.ID, 5);
    EXPECT_EQ(c.Divers.NomType, "T");
    EXPECT_EQ(c.Divers.Prix, 100);
    EXPECT_EQ(c.Champ(1).Align, 2);
    EXPECT_EQ(c.Champ(2).Text, "Valeur");
}

TEST(Composant, TextesInfo)
{
    TComposant c;
    c.Champ(1).Text = "R1";
    c.Champ(2).Text = "10k";
    EXPECT_EQ(c.TexteInfo(), "R1 / 10k");
    c.Divers.Face = fCu;
    c.Divers.Special = sTraver;
    c.Divers.NomFichier = "r.cps";
    // Data left empty still takes its place between the commas.
    EXPECT_EQ(c.TexteDiversInfo(), "ID=0, Plac.=cuivre, ResI=0, Prix=100, r.cps, , Abr., Traversée, , , , ");
    EXPECT_EQ(c.TexteChampInfo(2),
              "10k, vis=O, Pos=" + TextePoint({762, 1112}) + ", " + TextePolice(c.Champ(2).Police));

    // 4 is the last value with a name; beyond it the text is empty and nothing is thrown.
    EXPECT_EQ(TexteFace(4), "mixte");
    EXPECT_EQ(TexteFace(5), "");
    EXPECT_EQ(TexteSpecialPV(4), "Trou de perçage");
    EXPECT_EQ(TexteSpecialPV(5), "");

    TPastille p;
    p.Numero = 7;
    c.Divers.NomType = "DIL";
    TSetPastille s{&p, &c, 0, 3, 9};
    // Indexed by AQui, so the order of these texts is the meaning of its values 0 to 5.
    const char* attendus[] = {"A la pastille 7 uniquement.",
                              "A toutes les pastilles de R1.",
                              "De la pastille 3 à la pastille 9.",
                              "Aux composants de même type ( DIL )",
                              "Aux composants identiques ( r.cps )",
                              "A tous les composants du typon."};
    for (int q = 0; q <= 5; ++q) {
        s.AQui = q;
        EXPECT_EQ(TexteSetPastille(s), attendus[q]);
        // Without a pad or without a component there is nothing to name, whatever AQui says.
        EXPECT_EQ(TexteSetPastille({nullptr, &c, q, 0, 0}), "[ Pas de pastille définie ]");
        EXPECT_EQ(TexteSetPastille({&p, nullptr, q, 0, 0}), "[ Pas de pastille définie ]");
    }
}

TEST(Composant, Visibilite)
{
    // p, c and t are the answers expected from IsVisibleP, IsVisibleC and IsVisibleT.
    struct Cas {
        uint8_t placement;
        TCV cv;
        bool p, c, t;
    };
    auto cv = [](TSetFace f, bool cu, bool co, bool champ, bool past) {
        TCV v;
        v.Face = f;
        v.ContourCu = cu;
        v.ContourCo = co;
        v.Champ = champ;
        v.Past = past;
        return v;
    };
    // In these rows fields show when the outline shows and Champ is set: the second row has Champ
    // set but no outline, so its fields stay hidden. Pads need both Past and a matching face, as
    // the third and fifth rows show, each lacking one of them.
    const Cas cas[] = {
        {fCuCo, cv(sfCo, false, true, true, true), true, true, true},
        {fCuCo, cv(0, false, false, true, true), false, false, false},
        {fCu, cv(sfCo, false, true, true, true), false, false, false},
        {fCu, cv(sfCu, true, false, false, true), true, true, false},
        {fCo, cv(sfCo, true, false, true, false), false, false, false},
        {fIm, cv(sfIm, true, true, true, true), true, false, false},
        {fMixte, cv(sfCu, false, true, true, true), true, true, true},
    };
    for (const auto& k : cas) {
        TComposant c;
        c.Divers.Face = k.placement;
        EXPECT_EQ(c.IsVisibleP(k.cv), k.p) << int(k.placement);
        EXPECT_EQ(c.IsVisibleC(k.cv), k.c) << int(k.placement);
        EXPECT_EQ(c.IsVisibleT(k.cv), k.t) << int(k.placement);
    }
}

TEST(Composant, ControlesAvantEnregistrement)
{
    TComposant c;
    std::string n;
    int32_t d = 0;
    // An empty component passes both checks.
    EXPECT_TRUE(c.PastilleDimValide(n));
    EXPECT_FALSE(c.PastilleDouble(d));
    // The four pads share one position, so a duplicate can be told by its number alone.
    c.LPa.Add(Pad(1, {0, 0}));
    c.LPa.Add(Pad(2, {0, 0}));
    c.LPa.Add(Pad(3, {0, 0}));
    c.LPa.Add(Pad(2, {0, 0}));
    // GetPastille takes a position in the list, not a pad number: position 1 is the pad numbered
    // 2, whose hole of 200 exceeds its shape of 160. That number is the one reported in n.
    c.GetPastille(2)->DimTP = {160, 160, fRonde};
    c.GetPastille(1)->DimTP = {200, 200, fRonde};
    EXPECT_FALSE(c.PastilleDimValide(n));
    EXPECT_EQ(n, "2");
    EXPECT_TRUE(c.PastilleDouble(d));
    // Number 2 is held by positions 1 and 3.
    EXPECT_EQ(d, 2);
}

TEST(Composant, DupliquerDansDonneDesCopiesIndependantes)
{
    TComposant c;
    c.LPa.Add(Pad(1, {0, 0}));
    c.LCo.Add(new TContour({0, 0}, {10, 0}));
    c.LAr.Add(new TArc);
    c.LZo.Add(Zone({{0, 0}, {5, 5}, {0, 5}}));
    c.Champ(1).Text = "U1";
    c.Divers.ID = 9;
    // The copy has pads and vertices of its own and belongs to the caller. Changing its first pad
    // and its first zone vertex must leave the source at 1 and 0.
    std::unique_ptr<TComposant> d(c.Dupliquer());
    d->GetPastille(0)->Numero = 5;
    d->LZo.Objet<TZoneDessin>(0)->GetPoint(0)->X = 77;
    EXPECT_EQ(c.GetPastille(0)->Numero, 1);
    EXPECT_EQ(c.LZo.Objet<TZoneDessin>(0)->GetPoint(0)->X, 0);
    EXPECT_EQ(d->LZo.Objet<TZoneDessin>(0)->Count(), 3);
    EXPECT_EQ(d->Champ(1).Text, "U1");
    EXPECT_EQ(d->Divers.ID, 9);
    EXPECT_EQ(d->LAr.Count(), 1);

    // Assign shares the objects: only one of the two may free them.
    TComposant e;
    e.Assign(c);
    EXPECT_EQ(e.GetPastille(0), c.GetPastille(0));
    // Clear forgets the pointers without deleting the objects, which leaves c their single owner
    // when both components are destroyed.
    e.LPa.Clear();
    e.LCo.Clear();
    e.LAr.Clear();
    e.LZo.Clear();
}

TEST(Composant, SetDiversFace)
{
    struct Cas {
        std::vector<TSetFace> faces;
        uint8_t attendu;
    };
    // No pads counts as a normal component. The image face beside both copper faces changes
    // nothing, but alone it gives a mixed placement, as do pads on different faces.
    const Cas cas[] = {
        {{}, fCuCo},
        {{sfCuCo, sfCuCo | sfIm}, fCuCo},
        {{sfCu, sfCu}, fCu},
        {{sfCo}, fCo},
        {{sfCu, sfCo}, fMixte},
        {{sfCuCo, sfCu}, fMixte},
        {{sfIm}, fMixte},
    };
    for (const auto& k : cas) {
        TComposant c;
        for (TSetFace f : k.faces) {
            auto* p = Pad(1, {0, 0}, f);
            // A square with unequal sides is inconsistent on purpose: if the pads are brought into
            // line, H goes from 50 to 100.
            p->DimCu = {100, 50, fCarre};
            c.LPa.Add(p);
        }
        c.SetDiversFace();
        EXPECT_EQ(c.Divers.Face, k.attendu);
        // Only a mixed component has its pads made consistent.
        if (!k.faces.empty()) {
            EXPECT_EQ(c.GetPastille(0)->DimCu.H, k.attendu == fMixte ? 100 : 50);
        }
    }
}

TEST(Composant, Chevauche)
{
    // A single diagonal segment is enough to give the component the box from a to b.
    auto boite = [](TComposant& c, TPoint a, TPoint b, uint8_t placement) {
        c.LCo.Add(new TContour(a, b));
        c.Divers.Face = placement;
    };
    TComposant cu, co, normal, loin, croix;
    boite(cu, {0, 0}, {100, 100}, fCu);
    boite(co, {0, 0}, {100, 100}, fCo);
    boite(normal, {50, 50}, {150, 150}, fCuCo);
    boite(loin, {500, 500}, {600, 600}, fCuCo);
    boite(croix, {-50, 40}, {150, 60}, fCuCo); // crosses the first box, no corner inside
    // Same box on opposite faces: no overlap in either direction. A normal component occupies both
    // faces and so meets each of them.
    EXPECT_FALSE(cu.Chevauche(co));
    EXPECT_FALSE(co.Chevauche(cu));
    EXPECT_TRUE(cu.Chevauche(cu));
    EXPECT_TRUE(cu.Chevauche(normal));
    EXPECT_TRUE(co.Chevauche(normal));
    EXPECT_FALSE(normal.Chevauche(loin));
    EXPECT_FALSE(cu.Chevauche(croix));
}

TEST(Composant, GrilleEtVerifAupasR)
{
    TComposant c;
    c.LPa.Add(Pad(1, {127, 0}));
    c.LPa.Add(Pad(2, {128, 254}));
    // The pitch of 63.5 puts a line at 127 (2 x 63.5). 128 is one hundredth off and still
    // accepted; 129 is two off and refused.
    EXPECT_TRUE(c.AuPasR(63.5));
    c.LPa.Add(Pad(3, {129, 0}));
    EXPECT_FALSE(c.AuPasR(63.5));

    TComposant d;
    d.LPa.Add(Pad(3, {100, 254}));
    d.LPa.Add(Pad(4, {254, 508}));
    d.LPa.Add(Pad(5, {1, 2}));
    platform::TStringList l;
    // Lists the pads off the pitch with just the coordinate at fault: pad 3 has a good Y of 254,
    // so its X alone appears, and pad 4 at (254, 508) is left out.
    EXPECT_FALSE(d.VerifAupasR(l, 254));
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l[0], "Pastille 3:  X=100");
    EXPECT_EQ(l[1], "Pastille 5:  X=1 Y=2");
    platform::TStringList m;
    TComposant e;
    // Negative multiples are on the pitch too: -508 is -2 x 254.
    e.LPa.Add(Pad(1, {254, -508}));
    EXPECT_TRUE(e.VerifAupasR(m, 254));
    EXPECT_EQ(m.Count(), 0);
}

TEST(Composant, ForcerAuPas)
{
    TComposant c;
    c.LPa.Add(Pad(1, {130, 250}));
    c.LPa.Add(Pad(2, {384, 250}));
    c.Origine = {0, 0};
    // The first pad is pulled toward zero, 130 to 0 and 250 to 0, although 254 is nearer in both
    // cases. The same shift of (-130, -250) goes to the other pad and the origin, so spacing is
    // kept: 384 - 130 = 254.
    EXPECT_TRUE(c.ForcerAuPas(254));
    EXPECT_EQ(c.GetPastille(0)->Pos, TPoint(0, 0));
    EXPECT_EQ(c.GetPastille(1)->Pos, TPoint(254, 0));
    EXPECT_EQ(c.Origine, TPoint(-130, -250));
    TComposant vide;
    // With no pad to align, the call succeeds and moves nothing.
    EXPECT_TRUE(vide.ForcerAuPas(254));
    EXPECT_EQ(vide.Origine, TPoint(762, 762));
}

TEST(Composant, CalculerTaille)
{
    TComposant c;
    TTaille r;
    c.CalculerTaille(r);
    // Nothing was measured: the minima keep their starting value and the maxima are 0. A caller
    // has to expect Xmin above Xmax here.
    EXPECT_EQ(r, (TTaille{INT_MAX, INT_MAX, 0, 0}));

    c.LCo.Add(new TContour({-500, -400}, {-300, -350}));
    c.CalculerTaille(r);
    // Wholly at negative coordinates: the box is the outline's own.
    EXPECT_EQ(r, (TTaille{-500, -400, -300, -350}));

    auto* a = new TArc;
    a->Pos = {0, 0};
    a->Rayon = 100;
    a->Debut = 0;
    a->Fin = 90;
    c.LAr.Add(a);
    c.LZo.Add(new TZoneDessin); // a zone without vertices counts for nothing
    c.LZo.Add(Zone({{10, 20}, {30, 400}}));
    c.LPa.Add(Pad(1, {700, -1000}));
    c.CalculerTaille(r);
    // The outline gives the left edge, the pad the top and right, the zone the 400. A pad counts
    // by its centre, without its half width of 80.
    EXPECT_EQ(r, (TTaille{-500, -1000, 700, 400}));
    c.CalculerRectPastille(r);
    // With one pad the box shrinks to its centre, and a margin of 50 then widens it on all four
    // sides.
    EXPECT_EQ(r, (TTaille{700, -1000, 700, -1000}));
    c.EspaceLibreAutour(50, r);
    EXPECT_EQ(r, (TTaille{650, -1050, 750, -950}));
    // One segment, one arc and two zones; the zone without vertices counts here although it has no
    // extent.
    EXPECT_EQ(c.NombreContour(), 4);
}

TEST(Composant, DansRectangle)
{
    TComposant c;
    c.LCo.Add(new TContour({10, 10}, {20, 20}));
    EXPECT_FALSE(c.DansRectangle({0, 0}, {100, 100})); // the outline alone is not enough
    c.LZo.Add(Zone({{30, 30}, {40, 40}}));
    EXPECT_TRUE(c.DansRectangle({0, 0}, {100, 100}));
    // The zone's vertex at (40, 40) falls outside, and one point outside is enough to refuse the
    // component.
    EXPECT_FALSE(c.DansRectangle({0, 0}, {35, 35}));
    TComposant p;
    p.LPa.Add(Pad(1, {50, 50}));
    // The corners may come in either order.
    EXPECT_TRUE(p.DansRectangle({100, 100}, {0, 0}));
    EXPECT_FALSE(p.DansRectangle({60, 60}, {100, 100}));
}

TEST(Composant, DeplacerTournerMiroir)
{
    TComposant c;
    c.Origine = {0, 0};
    c.LPa.Add(Pad(1, {100, 0}));
    c.LCo.Add(new TContour({0, 0}, {100, 0}));
    c.Champ(1).Pos = {10, 10};
    // These positions are lost on purpose: turning places fields 2 to 4 afresh from field 1.
    c.Champ(2).Pos = {-400, 99};
    c.Champ(3).Pos = {5, 5};
    c.Champ(2).Police.Haut = 250;

    // A quarter turn takes (x, y) to (-y, x), so (100, 0) becomes (0, 100).
    c.Tourner({0, 0}, 90);
    EXPECT_EQ(c.GetPastille(0)->Pos, TPoint(0, 100));
    EXPECT_EQ(c.LCo.Element(0)->A2, TPoint(0, 100));
    EXPECT_EQ(c.Champ(1).Pos, TPoint(-10, 10));
    // Fields 2 to 4 stacked under field 1.
    EXPECT_EQ(c.Champ(2).Pos, TPoint(-10, 310));
    // Each step down is the height of the field above: 10 + 300 = 310, then 310 + 250 = 560 with
    // the height set for field 2, then 560 + 300 = 860.
    EXPECT_EQ(c.Champ(3).Pos, TPoint(-10, 560));
    EXPECT_EQ(c.Champ(4).Pos, TPoint(-10, 860));

    // Takes a destination, not an offset; the origin was (0, 0), so the two are equal here.
    c.Positionner({1000, 2000});
    EXPECT_EQ(c.Origine, TPoint(1000, 2000));
    EXPECT_EQ(c.GetPastille(0)->Pos, TPoint(1000, 2100));
    EXPECT_EQ(c.Champ(4).Pos, TPoint(990, 2860));

    // Mirrors left to right about the origin's X of 1000: field 1 goes from 990 to 1010, and the
    // pad on the axis stays put.
    c.Inverser();
    EXPECT_EQ(c.GetPastille(0)->Pos, TPoint(1000, 2100));
    EXPECT_EQ(c.Champ(1).Pos, TPoint(1010, 2010));
    EXPECT_EQ(c.Origine, TPoint(1000, 2000));

    // 1000 + INT_MAX does not fit in 32 bits, and the move reports it rather than wrap around.
    EXPECT_THROW(c.Deplacer({INT_MAX, 0}), platform::EIntOverflow);
}

TEST(Composant, CentrerDansControl)
{
    TComposant c;
    c.Origine = {0, 0};
    c.LCo.Add(new TContour({0, 0}, {1000, 500}));
    // Scale in pixels per millimetre: 200 / 10 and 100 / 5 both give 20, and 0.8 of that leaves a
    // border. At 16 the control is 1250 by 625 wide, so the box starts at (1250 - 1000) / 2 = 125
    // and at 62.
    EXPECT_DOUBLE_EQ(c.CentrerDansControl(200, 100, false), 16.0);
    TTaille r;
    c.CalculerTaille(r);
    EXPECT_EQ(r, (TTaille{125, 62, 1125, 562}));

    // Taller than wide in a wide preview: turned a quarter.
    TComposant h;
    h.Origine = {0, 0};
    h.LCo.Add(new TContour({0, 0}, {100, 1000}));
    h.CentrerDansControl(300, 100, true);
    h.CalculerTaille(r);
    EXPECT_GT(r.Xmax - r.Xmin, r.Ymax - r.Ymin);

    // Flat in one direction, and a component with nothing to measure.
    TComposant plat;
    plat.LCo.Add(new TContour({0, 0}, {1000, 0}));
    EXPECT_DOUBLE_EQ(plat.CentrerDansControl(300, 300, false), 4.0); // min(30, 5) x 0.8
    TComposant vide;
    // Neither direction has a length, so the limit of 5 applies alone: 5 x 0.8.
    EXPECT_DOUBLE_EQ(vide.CentrerDansControl(300, 300, true), 4.0);
    EXPECT_DOUBLE_EQ(vide.CentrerDansControl(0, 0, false), 10.0);
}

TEST(Composant, Centrer)
{
    TComposant c;
    c.Origine = {0, 0};
    c.LCo.Add(new TContour({0, 0}, {100, 50}));
    // The middle of the rectangle is (1150, 1100); half of 100 by 50 is taken off to reach (1100,
    // 1075).
    c.Centrer(1000, 1000, 1300, 1200, false);
    TTaille r;
    c.CalculerTaille(r);
    EXPECT_EQ(r, (TTaille{1100, 1075, 1200, 1125}));
    // (1100, 1075) pulled toward zero onto the 2.54 mm pitch.
    c.Centrer(1000, 1000, 1300, 1200, true);
    // 4 x 254 = 1016 is the last pitch line at or below both coordinates.
    EXPECT_EQ(c.Origine, TPoint(1016, 1016));
}

TEST(Composant, RecherchesDePastilles)
{
    TComposant c;
    // a and d share a position on opposite faces, so searches there are settled by the face or by
    // the order in the list.
    auto* a = Pad(1, {0, 0}, sfCu);
    auto* b = Pad(2, {200, 0}, sfCuCo);
    auto* d = Pad(3, {0, 0}, sfCo);
    c.LPa.Add(a);
    c.LPa.Add(b);
    c.LPa.Add(d);
    EXPECT_EQ(c.NbPastilleSurFace(fCu), 2);
    EXPECT_EQ(c.NbPastilleSurFace(fCo), 2);
    EXPECT_EQ(c.PointSur({10, 0}, 0, fCo), d);
    EXPECT_EQ(c.PointSur({10, 0}, 0, fCu), a);
    // 100 away from every centre, beyond the half width of 80.
    EXPECT_EQ(c.PointSur({100, 0}, 0, fCu), nullptr);
    EXPECT_EQ(c.PastilleAuPoint({0, 0}), a);
    EXPECT_EQ(c.PastilleAuPoint({1, 0}), nullptr);
    EXPECT_EQ(c.PastilleProche({100, 0}), a); // tie: the first
    // The reach stops short of 127, half the pitch: 127 finds nothing and 126 finds b.
    EXPECT_EQ(c.PastilleProche({200, 127}), nullptr);
    EXPECT_EQ(c.PastilleProche({200, 126}), b);
    double dist = 0;
    // No limit of reach is met here, and the distance comes back through dist.
    EXPECT_EQ(c.PastilleLaPlusProche({150, 0}, dist), b);
    EXPECT_DOUBLE_EQ(dist, 50);
    EXPECT_EQ(c.PastilleExiste(3), d);
    EXPECT_EQ(c.PastilleExiste(4), nullptr);
    EXPECT_TRUE(c.ContientPastille(b));
    TPastille autre;
    EXPECT_FALSE(c.ContientPastille(&autre));
    EXPECT_FALSE(c.ContientPastille(nullptr));
}

TEST(Composant, ChangementsDePastilles)
{
    TComposant c;
    for (int32_t n : {1, 2, 255, 300, 301}) c.LPa.Add(Pad(n, {0, 0}));
    TPastille modele;
    modele.FaceIdem = true;
    modele.DimCu = {300, 200, fRect};
    modele.DimTP = {100, 100, fRonde};
    modele.Gerber = gFreinT2;
    modele.DGerber = 444;
    // Both ends of the range are included and compare pad numbers, not positions. 255 and 300
    // straddle the limit of a byte: cut to eight bits, 300 would be 44 and miss pads it should
    // reach.
    c.ModifierPastilleForme(modele, 2, 300);
    for (int i = 0; i < c.LPa.Count(); ++i) {
        const int32_t n = c.GetPastille(i)->Numero;
        EXPECT_EQ(c.GetPastille(i)->DimCu.L, n >= 2 && n <= 300 ? 300 : 160) << n;
    }
    // Without a range the pad numbered 301 is changed as well.
    c.ModifierPastilleForme(modele);
    EXPECT_EQ(c.GetPastille(4)->DimCu, modele.DimCu);
    c.ModifierGerber(modele);
    EXPECT_EQ(c.GetPastille(0)->DGerber, 444);
    c.ModifierDimTP({70, 70, fRonde});
    EXPECT_EQ(c.GetPastille(3)->DimTP.L, 70);
    c.AffecterNumeroReseau(12);
    EXPECT_EQ(c.GetPastille(1)->Reseau, 12);
    c.ModifierFace(sfCo);
    EXPECT_EQ(c.GetPastille(2)->Face, sfCo);
    // Changing the face of the pads also brings the component's placement up to date.
    EXPECT_EQ(c.Divers.Face, fCo);

    c.LCo.Add(new TContour);
    c.LAr.Add(new TArc);
    c.LZo.Add(new TZoneDessin);
    // Removes segments, arcs and zones together and leaves the pads alone.
    c.SupprimerContour();
    EXPECT_EQ(c.NombreContour(), 0);
    EXPECT_EQ(c.LPa.Count(), 5);
}

TEST(Composant, TraverseePastilleEtStrap)
{
    TPastille proto;
    proto.Pos = {5000, 6000};
    proto.Face = sfCu;
    proto.FaceIdem = false;
    proto.DimCu = {200, 101, fRect};
    // A round shape with unequal sides shows whether the prototype gets synchronised: H would go
    // from 10 to 150.
    proto.DimCo = {150, 10, fRonde};
    proto.DimTP = {80, 80, fRonde};
    proto.Gerber = gFreinT1;

    TComposant via;
    // A pad already present has to disappear: the definition replaces the content.
    via.LPa.Add(Pad(9, {1, 1}));
    via.DefinirCommePastille(proto, true, true);
    ASSERT_EQ(via.LPa.Count(), 1);
    const TPastille* p = via.GetPastille(0);
    // The pad sits at (0, 0) while the prototype's position goes to Origine below. Both faces, a
    // shared shape and no Gerber value are imposed whatever the prototype holds.
    EXPECT_EQ(p->Pos, TPoint(0, 0));
    EXPECT_EQ(p->Numero, 1);
    EXPECT_EQ(p->Face, sfCuCo);
    EXPECT_TRUE(p->FaceIdem);
    EXPECT_EQ(p->Gerber, gNone);
    EXPECT_EQ(p->DimCo, (TDimPastille{150, 10, fRonde})); // a via does not synchronise its prototype
    // Two strokes form the cross; a single pad gets the four sides of its shape instead.
    EXPECT_EQ(via.LCo.Count(), 2);
    EXPECT_EQ(via.LCo.Element(1)->A1, TPoint(-96, 96));
    EXPECT_EQ(via.Champ(1).Text, "Traversée");
    EXPECT_FALSE(via.Champ(1).Visible);
    EXPECT_FALSE(via.Champ(2).Visible);
    EXPECT_EQ(via.Champ(1).Pos, TPoint(50, 0));
    EXPECT_EQ(via.Champ(2).Pos, TPoint(50, 300));
    EXPECT_EQ(via.Divers.Designator, "Tra");
    EXPECT_EQ(via.Divers.Special, sTraver);
    EXPECT_EQ(via.Divers.Face, fCuCo);
    EXPECT_EQ(via.Origine, TPoint(5000, 6000));
    EXPECT_TRUE(via.IsTraverse());

    TComposant seule;
    // Modifies proto, so the via, which expects the unsynchronised 150 by 10, has to be built
    // before this call.
    seule.DefinirCommePastille(proto, false, true);
    EXPECT_EQ(proto.DimCo.H, 150); // the prototype was synchronised first
    EXPECT_FALSE(seule.GetPastille(0)->FaceIdem);
    ASSERT_EQ(seule.LCo.Count(), 4);
    // b = round(100), c = round(50.5) = 50 (ties to even).
    EXPECT_EQ(seule.LCo.Element(0)->A1, TPoint(100, 50));
    EXPECT_EQ(seule.LCo.Element(0)->A2, TPoint(-100, 50));
    EXPECT_EQ(seule.LCo.Element(2)->A1, TPoint(-100, -50));
    EXPECT_EQ(seule.Champ(1).Text, "JP");
    EXPECT_EQ(seule.Divers.NomType, "Pastille");
    EXPECT_EQ(seule.Divers.Designator, "JP");

    TComposant sansCroix;
    sansCroix.DefinirCommePastille(proto, true, false);
    EXPECT_EQ(sansCroix.LCo.Count(), 0);

    TComposant strap;
    // Two round pads of 180 with a hole of 80, joined by one segment. Unlike the via, the pads
    // keep their given coordinates, and the origin is the first end.
    strap.DefinirCommeStrap({100, 200}, {1100, 200}, 180, 80);
    ASSERT_EQ(strap.LPa.Count(), 2);
    EXPECT_EQ(strap.GetPastille(1)->Numero, 2);
    EXPECT_EQ(strap.GetPastille(1)->Pos, TPoint(1100, 200));
    EXPECT_EQ(strap.GetPastille(0)->DimCu, (TDimPastille{180, 180, fRonde}));
    EXPECT_EQ(strap.LCo.Count(), 1);
    EXPECT_EQ(strap.LCo.Objet<TContour>(0)->Width, 20);
    EXPECT_EQ(strap.Champ(3).Text, "strap");
    EXPECT_FALSE(strap.Champ(2).Visible);
    EXPECT_EQ(strap.Champ(1).Pos, TPoint(110, 210));
    // Field 1 is offset by (10, 10) from the first end, and field 2 lies 300 further down.
    EXPECT_EQ(strap.Champ(2).Pos, TPoint(110, 510));
    EXPECT_EQ(strap.Divers.Designator, "strap");
    EXPECT_EQ(strap.Divers.Special, sStrap);
    EXPECT_EQ(strap.Origine, TPoint(100, 200));
    EXPECT_TRUE(strap.IsStrap());
}
