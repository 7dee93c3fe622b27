// The selection block over a bare document: what a rectangle gathers, how
// partial wires stretch, turns, copies, and deletion into an undo record.
#include <gtest/gtest.h>

#include "schematic/editor/Undo.h"
#include "schematic/editor/block.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"

namespace {

// un_folio.dr5: R1 at (2000, 2000), pins at (1400, 2000) and (2600, 2000),
// body 1800-2200 x 1900-2100; the fixture's other objects removed.
struct Document {
    TSchema s;
    Document()
    {
        s.FileName = std::string(SUITE_TEST_DATA) + "/schematic/un_folio.dr5";
        s.LireFichier();
        for (TListObjet* l : std::initializer_list<TListObjet*>{&s.ListF, &s.ListJ, &s.ListLa, &s.ListE, &s.ListT,
                                                                 &s.ListDst, &s.ListDat, &s.ListZt, &s.ListLo})
            l->FreeObjetPointe();
    }
    TFilBus* Fil(TPoint a, TPoint b)
    {
        auto* f = new TFilBus(a, b, fil, 0);
        s.ListF.Add(f);
        return f;
    }
    TSymbole* R1() const { return s.ListS.Symbole(0); }
};

} // namespace

TEST(Block, UnFilAMoitieDansLeCadreNEstPrisQuAvecLesPartiels)
{
    Document d;
    TFilBus* f = d.Fil({2600, 2000}, {3400, 2000});
    TBlock b;
    // Copy: the resistor alone.
    ASSERT_TRUE(b.Creer(d.s, {1200, 1600}, {2800, 2400}, false));
    EXPECT_EQ(b.ListS.Count(), 1);
    EXPECT_EQ(b.ListDF.Count(), 0);
    // Move: the wire joins by its end on the pin, turned to be A2.
    ASSERT_TRUE(b.Creer(d.s, {1200, 1600}, {2800, 2400}, true));
    ASSERT_EQ(b.ListDF.Count(), 1);
    EXPECT_FALSE(b.ListDF.Objet<TDeleteF>(0)->AutoConnect);
    EXPECT_EQ(f->A2, TPoint(2600, 2000));
    b.Deplacer({0, 400});
    EXPECT_EQ(d.R1()->Origine, TPoint(2000, 2400));
    EXPECT_EQ(f->A1, TPoint(3400, 2000));
    EXPECT_EQ(f->A2, TPoint(2600, 2400));
    b.Clear();
}

// Both ends on pins of a gathered symbol, both outside the rectangle.
TEST(Block, UnFilEntreDeuxBrochesDuBlocEstEntier)
{
    Document d;
    TFilBus* boucle = d.Fil({1400, 2000}, {2600, 2000});
    TFilBus* dehors = d.Fil({2600, 2000}, {3400, 2000});
    TBlock b;
    ASSERT_TRUE(b.Creer(d.s, {1800, 1800}, {2200, 2200}, false));
    ASSERT_EQ(b.ListS.Count(), 1);
    ASSERT_EQ(b.ListDF.Count(), 1);
    EXPECT_EQ(b.ListDF.Objet<TDeleteF>(0)->F, boucle);
    EXPECT_TRUE(b.ListDF.Objet<TDeleteF>(0)->AutoConnect);
    ASSERT_TRUE(b.Creer(d.s, {1800, 1800}, {2200, 2200}, true));
    ASSERT_EQ(b.ListDF.Count(), 2);
    EXPECT_EQ(b.ListDF.Objet<TDeleteF>(1)->F, dehors);
    EXPECT_FALSE(b.ListDF.Objet<TDeleteF>(1)->AutoConnect);
    b.Clear();
}

TEST(Block, UnCadreVideNeTientRien)
{
    Document d;
    TBlock b;
    EXPECT_FALSE(b.Creer(d.s, {5000, 5000}, {6000, 6000}, true));
    EXPECT_FALSE(b.Valide);
}

// Turned twice then moved back by Initial - PMilieu: in place, upside down.
TEST(Block, DeuxQuartsDeTourPuisRetourALaPlace)
{
    Document d;
    TFilBus* f = d.Fil({2600, 2000}, {3400, 2000});
    TBlock b;
    ASSERT_TRUE(b.Creer(d.s, {1200, 1600}, {2800, 2400}, true));
    EXPECT_EQ(b.PMilieu, TPoint(2000, 2000));
    b.Deplacer({800, 400});
    b.Tourner(b.PMilieu);
    b.Tourner(b.PMilieu);
    b.Deplacer({b.Initial.X - b.PMilieu.X, b.Initial.Y - b.PMilieu.Y});
    EXPECT_EQ(b.PMilieu, b.Initial);
    EXPECT_EQ(d.R1()->Origine, TPoint(2000, 2000));
    // Pin 1 now where pin 2 was: the wire's end follows it.
    EXPECT_EQ(f->A2, TPoint(1400, 2000));
    EXPECT_EQ(f->A1, TPoint(3400, 2000));
    b.Clear();
}

TEST(Block, CopiesCollees_SuppressionDansLUndo)
{
    Document d;
    d.Fil({1400, 2000}, {2600, 2000});
    TBlock b;
    ASSERT_TRUE(b.Creer(d.s, {1200, 1600}, {2800, 2400}, false));
    b.Dupliquer();
    EXPECT_NE(b.ListS.Items(0), d.R1());
    d.s.InsererUnFolio(1, "F2");
    b.ChangerDeFolio(1);
    b.Ajouter(d.s);
    b.Ajouter(d.s);
    EXPECT_EQ(d.s.ListS.Count(), 3);
    EXPECT_EQ(d.s.ListF.Count(), 3);
    EXPECT_EQ(d.s.ListS.Symbole(2)->Folio, 1);
    b.FreeObjetPointe();

    // Deletion into an undo record: all kinds come back at once.
    d.s.Dive.FActif = 1;
    ASSERT_TRUE(b.Creer(d.s, {1200, 1600}, {2800, 2400}, true));
    EXPECT_EQ(b.ListS.Count(), 2);
    TUndo u;
    b.Supprimer(d.s, &u);
    b.Clear();
    EXPECT_EQ(d.s.ListS.Count(), 1);
    EXPECT_EQ(d.s.ListF.Count(), 1);
    EXPECT_EQ(u.Nombre(), 4);
    u.Retablir(d.s);
    EXPECT_EQ(d.s.ListS.Count(), 3);
    EXPECT_EQ(d.s.ListF.Count(), 3);
}
