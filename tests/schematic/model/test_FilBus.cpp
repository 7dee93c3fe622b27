/*
 * Checks the objects that carry connections on a sheet: wires and buses, junctions, labels and bus
 * entries. The tests start with plain geometry, go on to how wires meet and are cut, and end with
 * record and info lines. Two rules run through them: objects on different sheets do not connect,
 * and y grows downwards, so a larger y is lower. Several calls answer through reference arguments
 * or change the wire they work on, so the order of the steps within a test matters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/Erreurs.h"
#include "primitives/Contour.h"
#include "schematic/model/DessinDR.h"
#include "schematic/model/FilBus.h"
#include "schematic/model/OutilsSchema.h"
#include "schematic/model/Symbole.h"

namespace {

// Makes a pin from its tip, direction and length, leaving the other fields as the constructor sets
// them. The caller owns the result and must delete it.
TBroche* Broche(TPoint tip, uint8_t sens, int32_t longueur = 300)
{
    auto* b = new TBroche;
    b->Pos = tip;
    b->Sens = sens;
    b->Long = longueur;
    return b;
}

} // namespace

TEST(FilBus, OrientationAndLength)
{
    // A wire of no length still has an orientation: it counts as vertical, so HoriVerti accepts
    // it.
    const TFilBus point({5, 5}, {5, 5}, fil, 0);
    EXPECT_EQ(point.Orientation(), Verti);
    EXPECT_TRUE(point.HoriVerti());
    EXPECT_EQ(point.Longueur(), 0.0);
    EXPECT_EQ(TFilBus({0, 0}, {100, 0}, fil, 0).Orientation(), Hori);
    const TFilBus oblique({0, 0}, {100, -100}, fil, 0);
    EXPECT_EQ(oblique.Orientation(), niHniV);
    EXPECT_TRUE(oblique.HoriVerti45());
    EXPECT_FALSE(TFilBus({0, 0}, {100, 50}, fil, 0).HoriVerti45());
    // The midpoint is rounded towards zero: -3 / 2 gives -1, where rounding down would give -2.
    EXPECT_EQ(TFilBus({-3, 0}, {0, 4}, fil, 0).PointMilieu(), (TPoint{-1, 2}));
}

// Wires, bus entries and sheet drawings take the two-end geometry of the
// primitives' outline strokes: the ends move as a stroke's do, and what each
// family keeps apart (its sheet, kind and direction, the drawings' refusal to
// mirror, which rectangle takes it) stays its own.
TEST(FilBus, TwoEndGeometryAsTheStrokes)
{
    // Each operation takes the common base TVisible, so one call can be applied to a stroke, a
    // wire and a drawing and the results compared.
    const struct {
        const char* nom;
        std::function<void(TVisible&)> op;
    } cas[] = {
        {"Deplacer", [](TVisible& o) { o.Deplacer({-150, 70}); }},
        {"Miroir sur X", [](TVisible& o) { o.Miroir({1000, 1000}, true); }},
        {"Miroir sur Y", [](TVisible& o) { o.Miroir({1000, 1000}, false); }},
        {"Tourner 90", [](TVisible& o) { o.Tourner({500, -500}, 90); }},
        {"Tourner 270", [](TVisible& o) { o.Tourner({0, 0}, 270); }},
        {"Doubler", [](TVisible& o) { o.Agrandir(true); }},
        {"Diviser", [](TVisible& o) { o.Agrandir(false); }},
    };
    // The odd and negative coordinates matter for halving: -301 and 405 do not divide evenly, so a
    // different rounding from the stroke's would show.
    const TPoint a1{100, 250}, a2{-301, 405};
    for (const auto& c : cas) {
        TContour trait(a1, a2);
        c.op(trait);
        TFilBus filBus(a1, a2, bus, 7);
        c.op(filBus);
        EXPECT_EQ(filBus.A1, trait.A1) << c.nom;
        EXPECT_EQ(filBus.A2, trait.A2) << c.nom;
        EXPECT_EQ(filBus.Folio, 7) << c.nom;
        EXPECT_EQ(filBus.Tipe, bus) << c.nom;
        TDessinDsT dessin(4, lign, a1, a2, TTraitStyle{});
        c.op(dessin);
        // The expected ends depend on the case's name: those starting with "Miroir" must leave the
        // drawing alone. Renaming such a case changes what is expected here.
        const bool miroir = std::string(c.nom).starts_with("Miroir");
        EXPECT_EQ(dessin.A1, miroir ? a1 : trait.A1) << c.nom;
        EXPECT_EQ(dessin.A2, miroir ? a2 : trait.A2) << c.nom;
        EXPECT_EQ(dessin.Folio, 4) << c.nom;
    }
    // The entry turns its direction with its ends, and never mirrors.
    TEntreBus entree({1000, 1000}, {1000, 1500}, "D0", 2);
    TContour trait({1000, 1000}, {1000, 1500});
    entree.Tourner({0, 0}, 90);
    trait.Tourner({0, 0}, 90);
    EXPECT_EQ(entree.A1, trait.A1);
    EXPECT_EQ(entree.A2, trait.A2);
    EXPECT_NE(entree.Sens, bas);

    // A doubling that overflows leaves both ends as they were.
    TFilBus loin({10, 10}, {2000000000, 0}, fil, 0);
    // Doubling 2000000000 exceeds a 32-bit coordinate. A1 could have become {20, 20} on its own,
    // so finding it unchanged shows that no half-done result is kept.
    EXPECT_ANY_THROW(loin.Agrandir(true));
    EXPECT_EQ(loin.A1, (TPoint{10, 10}));
    EXPECT_EQ(loin.A2, (TPoint{2000000000, 0}));

    // Which rectangle takes the object is each family's rule: a stroke by
    // either end, a drawing by both, a wire or an entry never.
    const TPoint r1{0, 0}, r2{200, 300};
    // Here a1 lies inside the rectangle and a2, with x at -301, outside: one end is enough for the
    // stroke but not for the drawing.
    EXPECT_TRUE(TContour(a1, a2).DansRectangle(r1, r2));
    EXPECT_FALSE(TDessinDsT(0, rect, a1, a2, TTraitStyle{}).DansRectangle(r1, r2));
    EXPECT_TRUE(TDessinDsT(0, rect, a1, {150, 260}, TTraitStyle{}).DansRectangle(r1, r2));
    EXPECT_FALSE(TFilBus(a1, {150, 260}, fil, 0).DansRectangle(r1, r2));
    EXPECT_FALSE(TEntreBus(a1, {150, 260}, "D0", 2).DansRectangle(r1, r2));

    TFilBus inverse(a1, a2, fil, 0);
    inverse.Permutter();
    EXPECT_EQ(inverse.A1, a2);
    EXPECT_EQ(inverse.A2, a1);
    EXPECT_DOUBLE_EQ(inverse.Longueur(), TContour(a1, a2).Longueur());
}

TEST(FilBus, PointsOnAWire)
{
    const TFilBus h({0, 0}, {1000, 0}, fil, 0);
    TPositionSD pos;
    EXPECT_TRUE(h.PointSurHV({1000, 0}, pos));
    EXPECT_EQ(pos, pBout1);
    EXPECT_TRUE(h.PointSurHV({500, 0}, pos));
    EXPECT_EQ(pos, pEntre);
    // There is no tolerance: one unit off the wire is already a miss.
    EXPECT_FALSE(h.PointSurHV({500, 1}, pos));
    // On an oblique wire only the points of the segment, not its whole box.
    const TFilBus o({0, 0}, {1000, 500}, fil, 0);
    // At x 500 this wire passes y 250. The next point, at y 400, is inside the 1000 by 500 box but
    // off the segment.
    EXPECT_TRUE(o.PointSurHV({500, 250}, pos));
    EXPECT_FALSE(o.PointSurHV({500, 400}, pos));
}

TEST(FilBus, ElectricalConnections)
{
    TListObjet proprietaire;
    ListeProprietaire<TListJon> jonctions;
    TFilBus a({0, 0}, {1000, 0}, fil, 0);
    TFilBus bout({1000, 0}, {1000, 800}, fil, 0);
    EXPECT_TRUE(a.BienRelieA(bout, jonctions)); // shared end, no junction needed

    // The end of t touches the middle of a. Such a T is found by CoupantEnTAvec, but it only
    // becomes a connection once a junction stands at {500, 0}.
    TFilBus t({500, 0}, {500, 800}, fil, 0);
    TPoint P;
    EXPECT_TRUE(a.CoupantEnTAvec(t, P));
    EXPECT_EQ(P, (TPoint{500, 0}));
    EXPECT_FALSE(a.BienRelieA(t, jonctions));
    auto* j = new TJonction(TPoint{500, 0});
    jonctions.Add(j);
    EXPECT_TRUE(a.BienRelieA(t, jonctions));

    // The wires cross with no end on the crossing. The junction already at {500, 0} lies on a but
    // not on croix, so it does not join them; one at {700, 0} does.
    TFilBus croix({700, -500}, {700, 500}, fil, 0);
    EXPECT_FALSE(a.BienRelieA(croix, jonctions));
    auto* k = new TJonction(TPoint{700, 0});
    jonctions.Add(k);
    EXPECT_TRUE(a.BienRelieA(croix, jonctions));
    EXPECT_EQ(croix.A1, (TPoint{700, 500})); // put in order: the lower end first

    // Shares the end {0, 0} with a, but on sheet 1, so there is no connection.
    TFilBus autreFeuille({0, 0}, {0, 800}, fil, 1);
    EXPECT_FALSE(a.BienRelieA(autreFeuille, jonctions));
    TFilBus i2({1000, 0}, {2000, 0}, fil, 0);
    // Overlaps a from x 800 to 1000, unlike i2 which only touches it. The point returned is the
    // end of a that falls inside i3.
    TFilBus i3({800, 0}, {2000, 0}, fil, 0);
    EXPECT_FALSE(a.CoupantEnIAvec(i2, P)); // they share an end
    EXPECT_TRUE(a.CoupantEnIAvec(i3, P));
    EXPECT_EQ(P, (TPoint{1000, 0}));
}

TEST(FilBus, LabelsOnAWire)
{
    ListeProprietaire<TListLab> labels;
    labels.Add(new TLabele({200, 0}, "A", la_sim, 300));
    labels.Add(new TLabele({200, 10}, "B", la_sim, 300));
    labels.Add(new TLabele({900, 0}, "C", la_sim, 300));
    auto* ailleurs = new TLabele({300, 0}, "D", la_sim, 300);
    ailleurs->Folio = 1;
    labels.Add(ailleurs);
    const TFilBus f({0, 0}, {1000, 0}, fil, 0);
    TLabele *l1, *l2;
    int32_t n;
    // Of the four labels, B is 10 units off the wire and D is on another sheet, which leaves A and
    // C. The call fills in both pointers and the count, which hold nothing before it.
    EXPECT_TRUE(f.AvecLabel(l1, l2, labels, n));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(l1->Text, "A");
    EXPECT_EQ(l2->Text, "C");
    TListObjet liste;
    EXPECT_EQ(f.LabelSurLeFil(labels, liste), 2);
    // LabelPresent takes no sheet, so it finds D on sheet 1 although the wire's own search skipped
    // it. It does tell upper from lower case.
    EXPECT_TRUE(labels.LabelPresent("D"));
    EXPECT_FALSE(labels.LabelPresent("d"));
    EXPECT_TRUE(labels.PointSurLabel({300, 0}, 1));
    EXPECT_FALSE(labels.PointSurLabel({300, 0}, 0));
}

// A symbol placed across a wire cuts it at its two pin tips, whichever pin the pair names first.
TEST(FilBus, SplittingAWireUnderASymbol)
{
    TListObjet proprietaire;
    // The pins face away from each other, as on a two-pin symbol whose body lies between x 1000
    // and 2000.
    TBroche* gaucheB = Broche({1000, 0}, gauche);
    TBroche* droiteB = Broche({2000, 0}, droite);
    for (auto [b1, b2] : {std::pair{gaucheB, droiteB}, std::pair{droiteB, gaucheB}}) {
        TFilBus f({3000, 0}, {0, 0}, fil, 2);
        const T2Broche paire(b1, b2);
        EXPECT_TRUE(f.CoupleBrSurFil(paire));
        // The wire is shortened in place to 0..1000 and the part from 2000 to 3000 comes back as a
        // new wire owned by the caller, leaving the gap for the symbol. The wire was given from
        // right to left, yet both pieces end up running left to right.
        std::unique_ptr<TFilBus> n(f.CouperFilAvec2Br(paire));
        ASSERT_TRUE(n);
        EXPECT_EQ(f.A1, (TPoint{0, 0}));
        EXPECT_EQ(f.A2, (TPoint{1000, 0}));
        EXPECT_EQ(n->A1, (TPoint{2000, 0}));
        EXPECT_EQ(n->A2, (TPoint{3000, 0}));
        EXPECT_EQ(n->Folio, 2);
    }
    // A bus is not taken for cutting, even with both pin tips on it.
    TFilBus b({0, 0}, {3000, 0}, bus, 0);
    EXPECT_FALSE(b.CoupleBrSurFil(T2Broche(gaucheB, droiteB)));
    TBroche* haut1 = Broche({0, 0}, haut);
    // Null means that nothing was cut, so callers must test the result.
    EXPECT_EQ(b.CouperFilAvec2Br(T2Broche(gaucheB, haut1)), nullptr);
    // The pairs only refer to the pins: the same two served in several pairs and are deleted here.
    delete gaucheB;
    delete droiteB;
    delete haut1;
}

TEST(ListJon, OneJunctionPerPointAndSheet)
{
    ListeProprietaire<TListJon> l;
    EXPECT_TRUE(l.AddNew(new TJonction(TPoint{10, 10})));
    auto* double1 = new TJonction(TPoint{10, 10});
    // A refused junction is not taken by the list, so it still belongs to the caller, who deletes
    // it.
    EXPECT_FALSE(l.AddNew(double1));
    delete double1;
    auto* autre = new TJonction(TPoint{10, 10});
    autre->Folio = 1;
    EXPECT_TRUE(l.AddNew(autre));
    int32_t i;
    EXPECT_TRUE(l.PointSurJonction({10, 10}, i, 1));
    EXPECT_EQ(i, 1);
}

TEST(EntreBus, DirectionGeometryAndTransformations)
{
    // The direction is worked out from the ends: A2 below A1 gives bas, to its left gives gauche.
    EXPECT_EQ(TEntreBus({1000, 1000}, {1000, 1500}, "D0", 2).Sens, bas);
    EXPECT_EQ(TEntreBus({1000, 1000}, {900, 1000}, "D0", 2).Sens, gauche);
    TEntreBus e({1000, 1000}, {1400, 1000}, "D0", 2);
    EXPECT_EQ(e.Sens, droite);
    // The bend lies 100 before A2 along the entry's direction. Ajuster then shifts A2 sideways by
    // 100, from y 1000 to 1100, which makes the last stretch slant.
    EXPECT_EQ(e.PointCoude(), (TPoint{1300, 1000}));
    e.Ajuster();
    EXPECT_EQ(e.A2, (TPoint{1400, 1100}));
    // For a horizontal entry, moving A1 carries A2 along in y only, from 1100 to 1170. Moving A2
    // by {20, 30} changes just its x, to 1420, so the slant is kept.
    e.DeplacerA1({50, 70});
    EXPECT_EQ(e.A1, (TPoint{1050, 1070}));
    EXPECT_EQ(e.A2, (TPoint{1400, 1170}));
    e.DeplacerA2({20, 30});
    EXPECT_EQ(e.A2, (TPoint{1420, 1170}));
    e.Miroir({0, 0}, true);
    EXPECT_EQ(e.A2, (TPoint{1420, 1170}));
    TEntreBus g({0, 0}, {-100, 0}, "X", 1);
    g.Tourner({0, 0}, 90);
    EXPECT_EQ(g.Sens, haut);
    EXPECT_EQ(g.A2, (TPoint{0, -100}));
    std::unique_ptr<TEntreBus> copie(static_cast<TEntreBus*>(e.Dupliquer()));
    EXPECT_EQ(copie->Taille, 2);
    EXPECT_EQ(copie->Text, "D0");
}

TEST(EntreBus, RepeatingASeries)
{
    TEntreBus d0({2000, 4000}, {2400, 4000}, "D0", 2);
    TEntreBus d1({2000, 4254}, {2400, 4254}, "D1", 2);
    TRepeatEn r;
    // The names share the prefix D and their numbers differ by 1, while the positions differ by
    // 254 in y only: this gives the steps for the next entries. Ini is the number in D1, not that
    // in D0.
    ASSERT_TRUE(d0.Repeter(d1, r));
    EXPECT_EQ(r.Fixe, "D");
    EXPECT_EQ(r.IncV, 1);
    EXPECT_EQ(r.Ini, 1);
    EXPECT_EQ(r.IncX, 0);
    EXPECT_EQ(r.IncY, 254);
    EXPECT_EQ(r.Sens, droite);
    TEntreBus q1({2000, 4254}, {2400, 4254}, "Q1", 2);
    EXPECT_FALSE(d0.Repeter(q1, r));
    // The name would fit, but the entry is shifted by 100 in x as well as 254 in y, so no series
    // is made.
    TEntreBus decale({2100, 4254}, {2500, 4254}, "D1", 2);
    EXPECT_FALSE(d0.Repeter(decale, r));
}

TEST(ObjetsDeConnexion, RecordLinesAndInfoLines)
{
    const TFilBus f(Ligne("800|2000|1400|2000|2|0|0"));
    EXPECT_EQ(f.Folio, 2);
    EXPECT_EQ(f.TexteInfo(), "F=3, Type=Bus, [800,2000], [1400,2000]");
    const TJonction j(Ligne("3400|2000|0|0"));
    EXPECT_EQ(j.TexteInfo(), "F=1, [3400,2000]");
    const TLabele l(Ligne("800|2000|ENTREE|3|0|arial|300|0|0|0|0"));
    EXPECT_EQ(l.TexteInfo(), "F=1, Pos=[800,2000], Type=entrée D, Text=ENTREE, " + TextePolice(l.Police));
    EXPECT_EQ(l.EcrireFichier(), Ligne("800|2000|ENTREE|3|0|arial|300|0|0|0|0"));
    // A shape above 255 is refused.
    EXPECT_THROW(TLabele(Ligne("800|2000|ENTREE|300|0|arial|300|0|0|0|0")), platform::ERangeError);
    const TEntreBus e(Ligne("2000|4000|2400|4200|D0|2|1|2|arial|300|0|0|0|0"));
    // Only the first 55 characters are compared, which stops inside the direction's label.
    EXPECT_EQ(e.TexteInfo().substr(0, 55), "F=2, Pos=[2000,4000][2400,4200], Text=D0, Taille=2, Sen");
    const THestrunCommand c(Ligne("1|.PRINT V(1)|0"));
    EXPECT_EQ(c.TexteInfo(), ".PRINT V(1)");
    EXPECT_EQ(c.EcrireFichier(), Ligne("1|.PRINT V(1)|0"));

    // The odd height 301 is halved to 150, dropping the remainder, and the position is halved with
    // it.
    TLabele grand({10, 20}, "N", la_sim, 301);
    grand.Agrandir(false);
    EXPECT_EQ(grand.Police.Haut, 150);
    EXPECT_EQ(grand.GetPosition(), (TPoint{5, 10}));
}
