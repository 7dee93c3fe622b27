// Connectivity queries of the wire-and-bus and bus-entry lists, and the
// indexed answers the rules check uses in their place.
#include <gtest/gtest.h>

#include <random>

#include "ConstructionReseau.h"
#include "OutilsSchema.h"
#include "platform/Erreurs.h"
#include "schematic/model/connexion.h"
#include "schematic/model/connexion01.h"
#include "schematic/model/connexionIndexee.h"

using namespace reseau;

namespace {

// One sheet to build and the answer expected of JonctionUtile at P on sheet 0. nom goes into the
// failure message, because the loop puts every case through the same two checks.
struct CasJonction {
    const char* nom;
    std::vector<std::pair<TPoint, TPoint>> fils;
    bool utile;
};

} // namespace

TEST(Connexion, JunctionNeededWhereThreeWiresEndOrWiresCross)
{
    const TPoint P{1000, 1000};
    // Two ends meeting at P just continue each other, and one wire running through P has nothing
    // to join, so both expect false. Three ends, an end on another wire's body, or two crossing
    // bodies expect true: (0, 1000)-(2000, 1000) and (1000, 0)-(1000, 2000) share P inside both.
    const std::vector<CasJonction> cas = {
        {"deux bouts", {{P, {0, 1000}}, {P, {1000, 0}}}, false},
        {"trois bouts", {{P, {0, 1000}}, {P, {1000, 0}}, {P, {2000, 1000}}}, true},
        {"un bout sur un fil", {{{0, 1000}, {2000, 1000}}, {P, {1000, 0}}}, true},
        {"croisement", {{{0, 1000}, {2000, 1000}}, {{1000, 0}, {1000, 2000}}}, true},
        {"un seul fil traversant", {{{0, 1000}, {2000, 1000}}}, false},
    };
    for (const auto& c : cas) {
        TSchema s;
        for (auto [a, b] : c.fils) Fil(s, a, b);
        EXPECT_EQ(s.ListF.JonctionUtile(P, 0), c.utile) << c.nom;
        EXPECT_FALSE(s.ListF.JonctionUtile(P, 1)) << c.nom << " (autre feuille)";
    }
}

TEST(Connexion, CrossingWithoutJunction)
{
    TSchema s;
    Fil(s, {0, 1000}, {2000, 1000});
    Fil(s, {1000, 0}, {1000, 2000});
    Fil(s, {0, 3000}, {2000, 3000}, 0, bus);
    EXPECT_TRUE(s.ListF.CroisementFilAuPoint({1000, 1000}, s.ListJ, 0));
    EXPECT_FALSE(s.ListF.CroisementFilAuPoint({1500, 1000}, s.ListJ, 0));
    Jonction(s, {1000, 1000});
    EXPECT_FALSE(s.ListF.CroisementFilAuPoint({1000, 1000}, s.ListJ, 0));

    TPositionSD code;
    // Each call overwrites code, so it has to be checked before the next one. On the first wire,
    // (2000, 1000) is an end and gives pBout1, while (1200, 1000) lies inside and gives pEntre.
    EXPECT_TRUE(s.ListF.PointSurFilHV({2000, 1000}, 0, code));
    EXPECT_EQ(code, pBout1);
    EXPECT_TRUE(s.ListF.PointSurFilHV({1200, 1000}, 0, code));
    EXPECT_EQ(code, pEntre);
    EXPECT_FALSE(s.ListF.PointSurFilHV({1000, 3000}, 0, code)) << "a bus is no wire";
    EXPECT_TRUE(s.ListF.PointSurBusHV({1000, 3000}, 0));
}

// The query changes the wires it lists. parA1 is drawn from (1000, 1000), yet has that point as
// its A2 afterwards, so a caller cannot count on A1 and A2 keeping their order. Results are
// TDeleteF records that reach their wire through F; the one with AutoConnect set is the wire
// joining both pins.
TEST(Connexion, WiresAttachedToASymbol)
{
    TSchema s;
    TSymbole* r = Dipole(s, "R1", {1000, 1000});
    TFilBus* dessous = Fil(s, {1000, 1000}, {2000, 1000});
    TFilBus* parA1 = Fil(s, {1000, 1000}, {1000, 3000});
    TFilBus* parA2 = Fil(s, {5000, 1000}, {2000, 1000});
    Fil(s, {1000, 1000}, {1000, 3000}, 1); // another sheet
    ListeProprietaire<TListObjet> l;
    s.ListF.ChercherFilSurSymbole(*r, l);
    ASSERT_EQ(l.Count(), 3);
    EXPECT_TRUE(l.Objet<TDeleteF>(0)->AutoConnect);
    EXPECT_EQ(l.Objet<TDeleteF>(0)->F, dessous);
    EXPECT_FALSE(l.Objet<TDeleteF>(1)->AutoConnect);
    EXPECT_EQ(parA1->A2, (TPoint{1000, 1000})) << "turned so that its attached end is A2";
    EXPECT_EQ(parA2->A2, (TPoint{2000, 1000}));
}

TEST(Connexion, WireUnderASymbolIsCutAtItsPins)
{
    TSchema s;
    TSymbole* r = Dipole(s, "R1", {1000, 1000});
    // Drawn from right to left on purpose: the pieces checked below run from the smaller X to the
    // larger, so the cut must not depend on the drawing direction.
    TFilBus* f = Fil(s, {3000, 1000}, {0, 1000});
    Fil(s, {0, 5000}, {3000, 5000});
    TListObjet sous;
    EXPECT_TRUE(s.ListF.ChercherFilSousSymbole(*r, sous));
    ASSERT_EQ(sous.Count(), 1);
    EXPECT_EQ(sous[0], f);

    // The stretch between the pins, X 1000 to 2000, disappears. f itself is shortened to 0-1000,
    // so pointers to it stay good, and 2000-3000 becomes a new wire at the end of the list. With
    // the untouched wire at Y 5000 that makes three.
    s.ListF.CouperFilSousSymbole(*r);
    ASSERT_EQ(s.ListF.Count(), 3);
    EXPECT_EQ(f->A1, (TPoint{0, 1000}));
    EXPECT_EQ(f->A2, (TPoint{1000, 1000}));
    const TFilBus* morceau = s.ListF.Fil(2);
    EXPECT_EQ(morceau->A1, (TPoint{2000, 1000}));
    EXPECT_EQ(morceau->A2, (TPoint{3000, 1000}));
    EXPECT_EQ(morceau->Tipe, fil);
    // The two pieces still touch the pins, but touching is not lying under the symbol, so a second
    // search finds nothing and a second cut would have no work.
    TListObjet encore;
    EXPECT_FALSE(s.ListF.ChercherFilSousSymbole(*r, encore));
}

TEST(Connexion, NeighboursAtBothEndsAreListedTwice)
{
    TSchema s;
    TFilBus* f = Fil(s, {0, 0}, {1000, 0});
    TFilBus* voisin = Fil(s, {1000, 0}, {0, 0});
    TFilBus* bus1 = Fil(s, {0, 0}, {0, 1000}, 0, bus);
    TListObjet l;
    // The list starts with bus1 in it to show that the search replaces earlier contents. bus1 also
    // touches (0, 0), but a bus is not among the wires sought, so only the two entries for voisin
    // remain.
    l.Add(bus1);
    s.ListF.ChercherFilSur2Bout(*f, l);
    ASSERT_EQ(l.Count(), 2);
    EXPECT_EQ(l[0], voisin);
    EXPECT_EQ(l[1], voisin);
    EXPECT_EQ(f->A1, (TPoint{0, 0}));

    TListObjet b;
    s.ListF.ChercherBusSur1Point(0, nullptr, b, {0, 0});
    ASSERT_EQ(b.Count(), 1);
    // bus1 was drawn starting at (0, 0); this search too turns what it finds so that the end at
    // the given point is A2.
    EXPECT_EQ(bus1->A2, (TPoint{0, 0}));
}

TEST(Connexion, ZeroLengthWiresAreDropped)
{
    TListFBu l;
    // These wires live on the stack and nul2 is added again below, so VerifierValidite must drop
    // pointers without destroying the objects. A zero-length bus goes just as a zero-length wire
    // does.
    TFilBus nul({5, 5}, {5, 5}, fil, 0), normal({0, 0}, {5, 0}, fil, 0), nul2({1, 1}, {1, 1}, bus, 2);
    l.Add(&nul);
    l.Add(&normal);
    l.Add(&nul2);
    l.VerifierValidite();
    ASSERT_EQ(l.Count(), 1);
    EXPECT_EQ(l[0], &normal);
    EXPECT_TRUE(l.FilSurMemeFeuille());
    // nul2 is on sheet 2 and normal on sheet 0, which is enough to turn the same-sheet answer to
    // false.
    l.Add(&nul2);
    EXPECT_FALSE(l.FilSurMemeFeuille());
}

TEST(Connexion, JunctionsPlacedAtTMeetings)
{
    TSchema s;
    Fil(s, {0, 0}, {2000, 0});
    Fil(s, {1000, 0}, {1000, 1000});   // T at (1000, 0)
    Fil(s, {1000, 1000}, {1000, 2000}); // shares an end: no T
    Fil(s, {3000, 0}, {3000, 1000});
    Fil(s, {2000, 500}, {4000, 500});   // T at (3000, 500)
    Jonction(s, {3000, 500});
    Fil(s, {1000, 0}, {1000, 1000}, 1); // other sheet
    ListeProprietaire<TListObjet> nouvelles;
    // ListJ is read so that a spot already holding a junction gets no second one; new junctions go
    // into the list passed last. A sheet number out of range throws, as the last check shows,
    // instead of giving an empty result.
    s.ListF.PlacerJonctionSiFilEnT(0, s.ListJ, nouvelles);
    ASSERT_EQ(nouvelles.Count(), 1);
    EXPECT_EQ(nouvelles.Objet<TJonction>(0)->GetPosition(), (TPoint{1000, 0}));
    EXPECT_EQ(nouvelles.Objet<TJonction>(0)->Folio, 0);
    EXPECT_EQ(s.ListJ.Count(), 1) << "the caller adds them";
    TListObjet rien;
    EXPECT_THROW(s.ListF.PlacerJonctionSiFilEnT(256, s.ListJ, rien), platform::ERangeError);
}

TEST(Connexion, PinsAndBusEntriesAndNames)
{
    TSchema s;
    TSymbole* r = Dipole(s, "R1", {1000, 1000});
    TFilBus* f = Fil(s, {0, 1000}, {1000, 1000});
    Fil(s, {2000, 0}, {2000, 2000}, 0, bus);
    EXPECT_EQ(s.ListF.BrocheToFil(*r->Broche(0), 0), f);
    EXPECT_EQ(s.ListF.BrocheToFil(*r->Broche(1), 0), nullptr);
    TListObjet sur;
    s.ListF.ChercherFilSurUneBroche(*r, *r->Broche(1), sur);
    EXPECT_EQ(sur.Count(), 1) << "a bus counts here";

    TEntreBus* e = Entree(s, {2000, 1000}, {2500, 1000}, "D0");
    // Names are counted across sheets and with case respected: the entry on sheet 3 counts, "d0"
    // does not, and e counts itself, giving 2. The labels below follow the same rule.
    Entree(s, {0, 0}, {500, 0}, "D0", 3);
    Entree(s, {0, 0}, {500, 0}, "d0");
    TListObjet entrees;
    s.ListE.ChercherEntreBusSurSymbole(*r, entrees);
    EXPECT_EQ(entrees.Count(), 1);
    EXPECT_EQ(s.ListE.BrocheToEntreBus(*r->Broche(1), 0), e);
    EXPECT_EQ(s.ListE.NombreEntreBusDeMemeNom(*e), 2);

    TLabele* a = Label(s, {500, 1000}, "A");
    Label(s, {0, 0}, "A", 2);
    Label(s, {0, 0}, "a");
    EXPECT_EQ(NombreLabelDeMemeNom(*a, s.ListLa), 2);
    EXPECT_TRUE(s.ListF.LabelSurFil(*a));
    EXPECT_FALSE(s.ListF.LabelSurFil(*s.ListLa.Label(1)));
}

namespace {

// Every query of q against the list's own answer, over the sheet's points and
// the list's objects.
void ComparerAuxListes(const TConnexionIndexee& q, const TSchema& s, const TListFBu& fils)
{
    // Objects sit on multiples of 500, so a step of 250 also tries the points halfway between
    // them. That is 24 by 24 points on each of two sheets, 1152 in all.
    for (int32_t folio = 0; folio < 2; ++folio)
        for (int32_t x = 0; x < 12 * 500; x += 250)
            for (int32_t y = 0; y < 12 * 500; y += 250) {
                const TPoint P{x, y};
                EXPECT_EQ(q.NombreDeFil_Bout(P, folio), fils.NombreDeFil_Bout(P, folio));
                TPositionSD c1 = pBoutQ, c2 = pBoutQ;
                const bool a = q.PointSurFilHV(P, folio, c1), b = fils.PointSurFilHV(P, folio, c2);
                EXPECT_EQ(a, b);
                // The position code is compared only when both found a wire; after a miss it is
                // not part of the answer.
                if (a && b) {
                    EXPECT_EQ(c1, c2);
                }
                EXPECT_EQ(q.PointSurBusHV(P, folio), fils.PointSurBusHV(P, folio));
                EXPECT_EQ(q.CroisementFilAuPoint(P, folio), fils.CroisementFilAuPoint(P, s.ListJ, folio));
                EXPECT_EQ(q.NombreDeBrocheAuPoint(P, folio), s.ListS.NombreDeBrocheAuPoint(P, folio));
            }
    for (int i = 0; i < fils.Count(); ++i) {
        const TFilBus& f = *fils.Fil(i);
        // Both points start at a value off the grid and are compared even when the answer is
        // false, so a point written by one side alone shows up.
        TPoint p1{-1, -1}, p2{-1, -1};
        // The index takes a position where the list takes the wire, so q must have been built over
        // this same fils, in the same order.
        EXPECT_EQ(q.FilEnTSansJonction(i, p1), fils.FilEnTSansJonction(f, s.ListJ, p2)) << i;
        EXPECT_EQ(p1, p2) << i;
        p1 = p2 = {-1, -1};
        EXPECT_EQ(q.FilEnI(i, p1), fils.FilEnI(f, p2)) << i;
        EXPECT_EQ(p1, p2) << i;
        TLabele *l1, *l2;
        int32_t n;
        f.AvecLabel(l1, l2, s.ListLa, n);
        EXPECT_EQ(q.NombreLabelSurFil(f), n);
    }
    for (int i = 0; i < s.ListJ.Count(); ++i) EXPECT_EQ(q.JonctionSurFil(*s.ListJ.Jonction(i)), fils.JonctionSurFil(*s.ListJ.Jonction(i)));
    for (int i = 0; i < s.ListLa.Count(); ++i) {
        EXPECT_EQ(q.LabelSurFil(*s.ListLa.Label(i)), fils.LabelSurFil(*s.ListLa.Label(i)));
        EXPECT_EQ(q.NombreLabelDeMemeNom(s.ListLa.Label(i)->Text), NombreLabelDeMemeNom(*s.ListLa.Label(i), s.ListLa));
    }
    for (int i = 0; i < s.ListS.Count(); ++i)
        for (int j = 0; j < s.ListS.Symbole(i)->LBr.Count(); ++j) {
            const TSymbole& r = *s.ListS.Symbole(i);
            // This compares pointers: where several wires end on a pin, the index must choose the
            // very wire the list chooses.
            EXPECT_EQ(q.BrocheToFil(*r.Broche(j), r.Folio), fils.BrocheToFil(*r.Broche(j), r.Folio));
        }
}

} // namespace

// The indexed queries give the list's own answers on a crowded random sheet,
// with an index of their own and with the net search's, which holds the
// wires made for power symbols and bus entries and the zero-length wires the
// rules check leaves out of its list.
TEST(Connexion, IndexedQueriesAgreeWithTheLists)
{
    // The fixed seed lets a failure be repeated. With 12 by 12 possible positions on two sheets,
    // 300 wires share many ends and overlap often, which is where the order of answers matters.
    std::mt19937 alea(7);
    auto coord = [&](int n) { return static_cast<int32_t>(alea() % n) * 500; };
    TSchema s;
    for (int i = 0; i < 300; ++i) {
        const TPoint a{coord(12), coord(12)};
        TPoint b = a;
        switch (alea() % 4) {
        case 0: b.X = coord(12); break;
        case 1: b.Y = coord(12); break;
        case 2: b = {coord(12), coord(12)}; break;
        default: break; // zero length
        }
        Fil(s, a, b, static_cast<int32_t>(alea() % 2), alea() % 5 ? fil : bus);
    }
    for (int i = 0; i < 40; ++i) Jonction(s, {coord(12), coord(12)}, static_cast<int32_t>(alea() % 2));
    for (int i = 0; i < 60; ++i) Label(s, {coord(12), coord(12)}, "L" + std::to_string(alea() % 20), static_cast<int32_t>(alea() % 2));
    for (int i = 0; i < 30; ++i) Dipole(s, "R" + std::to_string(i), {coord(11), coord(12)}, static_cast<int32_t>(alea() % 2));
    for (int i = 0; i < 10; ++i) Alim(s, "GND", {coord(12), coord(12)}, static_cast<int32_t>(alea() % 2));

    ComparerAuxListes(TConnexionIndexee(s.ListF, s.ListJ, s.ListS, s.ListE, s.ListLa), s, s.ListF);

    TListRech rech;
    rech.Init(s.ListS, s.ListF, s.ListE, s.ListLa, s.ListJ);
    // This guards the test itself: without extra wires in the shared index, the comparison below
    // would not show that they are kept out of the answers. No bus entry is placed here, so they
    // come from the power symbols.
    ASSERT_GT(rech.IndexFils().Count(), s.ListF.Count());
    TListFBu sansNuls; // owns nothing, as the rules check's list
    for (int i = 0; i < s.ListF.Count(); ++i)
        if (!MemePoint(s.ListF.Fil(i)->A1, s.ListF.Fil(i)->A2)) sansNuls.Add(s.ListF.Fil(i));
    // At least one zero-length wire must have been left out, so that positions in sansNuls differ
    // from those in s.ListF.
    ASSERT_LT(sansNuls.Count(), s.ListF.Count());
    ComparerAuxListes(TConnexionIndexee(rech.IndexFils(), sansNuls, s.ListJ, s.ListS, s.ListE, s.ListLa), s, sansNuls);
    // An index without the list's wires is not used: the answers stay the list's.
    TListFBu autre;
    TFilBus seul;
    autre.Add(&seul);
    ComparerAuxListes(TConnexionIndexee(rech.IndexFils(), autre, s.ListJ, s.ListS, s.ListE, s.ListLa), s, autre);
}

// Objects kilometres apart (a damaged or odd document) are still found, and
// a wire longer than the whole sheet too.
TEST(Connexion, FarApartObjectsAreStillFound)
{
    TSchema s;
    // From -loin to loin is 4000000000, more than int32_t can hold, so a length or difference
    // taken in 32 bits would overflow on the vertical wire.
    const int32_t loin = 2000000000;
    Fil(s, {-loin, 0}, {-loin + 1000, 0});
    Fil(s, {loin - 1000, 0}, {loin, 0});
    Fil(s, {0, -loin}, {0, loin});
    Fil(s, {-1000, 500}, {1000, 500});
    Jonction(s, {0, 500});
    Label(s, {loin, 0}, "X");
    const TConnexionIndexee q(s.ListF, s.ListJ, s.ListS, s.ListE, s.ListLa);
    // The points cover both far ends, the inside and one end of the long wire, a crossing with a
    // junction, and (5, 5), which lies on no wire.
    for (TPoint P : {TPoint{-loin, 0}, TPoint{loin, 0}, TPoint{0, 0}, TPoint{0, 500}, TPoint{0, loin}, TPoint{5, 5}}) {
        TPositionSD c1 = pBoutQ, c2 = pBoutQ;
        const bool sur = q.PointSurFilHV(P, 0, c1);
        EXPECT_EQ(sur, s.ListF.PointSurFilHV(P, 0, c2)) << P.X << "," << P.Y;
        if (sur) {
            EXPECT_EQ(c1, c2);
        }
        EXPECT_EQ(q.NombreDeFil_Bout(P, 0), s.ListF.NombreDeFil_Bout(P, 0));
        EXPECT_EQ(q.CroisementFilAuPoint(P, 0), s.ListF.CroisementFilAuPoint(P, s.ListJ, 0));
    }
    // These expect fixed answers rather than the list's, so a mistake shared by index and list
    // would still be seen. Label X sits on the end of wire 1, hence the count of 1.
    EXPECT_TRUE(q.LabelSurFil(*s.ListLa.Label(0)));
    EXPECT_TRUE(q.JonctionSurFil(*s.ListJ.Jonction(0)));
    EXPECT_EQ(q.NombreLabelSurFil(*s.ListF.Fil(1)), 1);
}
