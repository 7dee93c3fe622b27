// The selection block of the footprint editor and the deletion record on the
// shared ring.
#include <gtest/gtest.h>

#include "editing/Annulation.h"
#include "footprint_editor/Block.h"
#include "footprint_editor/Undo.h"
#include "layout/model/Composant.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"

namespace {

// A footprint with one object of each kind inside (0..1000)² and one outside,
// and a segment with one end out.
struct Empreinte {
    TComposant c;
    TContour* dedans = new TContour({100, 100}, {900, 100});
    TContour* aCheval = new TContour({500, 500}, {1500, 500});
    TPastille* pad = new TPastille;
    TPastille* padDehors = new TPastille;
    TArc* arc = new TArc;
    TZoneDessin* zone = new TZoneDessin;

    Empreinte()
    {
        c.LCo.Add(dedans);
        c.LCo.Add(aCheval);
        pad->Pos = {300, 300};
        pad->Numero = 1;
        padDehors->Pos = {3000, 300};
        padDehors->Numero = 2;
        c.LPa.Add(pad);
        c.LPa.Add(padDehors);
        arc->Pos = {600, 600};
        arc->Rayon = 100;
        c.LAr.Add(arc);
        for (TPoint p : {TPoint{200, 700}, TPoint{400, 700}, TPoint{300, 900}})
            zone->LPt.Add(new TPointObjet(p.X, p.Y));
        c.LZo.Add(zone);
    }
};

TEST(Block, CreerPrendLesObjetsDuRectangleDansLesDeuxSensDeTrace)
{
    Empreinte e;
    for (const auto& [p1, p2] : {std::pair{TPoint{0, 0}, TPoint{1000, 1000}}, std::pair{TPoint{1000, 1000}, TPoint{0, 0}}}) {
        TBlock b;
        // The centre (500, 500) is 1.97 steps of 254 from zero on each axis; the 254 expected
        // below, not the nearer 508, shows that the snap drops the remainder.
        EXPECT_TRUE(b.Creer(e.c, p1, p2, 254));
        // aCheval is not counted, since its end at x = 1500 lies outside and one end inside is not
        // enough.
        ASSERT_EQ(b.LCo.Count(), 1);
        EXPECT_EQ(b.LCo.Items(0), e.dedans);
        ASSERT_EQ(b.LPa.Count(), 1);
        EXPECT_EQ(b.LPa.Items(0), e.pad);
        EXPECT_EQ(b.LAr.Count(), 1);
        EXPECT_EQ(b.LZo.Count(), 1);
        // (500, 500) pulled onto the step of 254.
        EXPECT_EQ(b.PMilieu, (TPoint{254, 254}));
        EXPECT_EQ(b.Initial, b.PMilieu);
    }
    TBlock vide;
    EXPECT_FALSE(vide.Creer(e.c, {5000, 5000}, {6000, 6000}, 254));
    EXPECT_FALSE(vide.Valide);
}

TEST(Block, LeCentreEstTronqueVersZeroAvantLAccrochage)
{
    Empreinte e;
    TBlock b;
    // -5 + 0 halved is -2.5, which must give -2 where rounding down would give -3; the step of 1
    // keeps the snap from hiding the difference.
    b.Creer(e.c, {-5, 0}, {0, 10}, 1);
    EXPECT_EQ(b.PMilieu, (TPoint{-2, 5}));
}

TEST(Block, DupliquerAjouterDeuxFoisDonneDeuxJeuxIndependants)
{
    Empreinte e;
    TBlock b;
    b.Creer(e.c, {0, 0}, {1000, 1000}, 254);
    // Until this call the block points at the footprint's own objects; from here its lists hold
    // copies, so the moves below leave the originals in place.
    b.Dupliquer();
    EXPECT_NE(b.LPa.Items(0), e.pad);
    b.Deplacer({2000, 0});
    b.Ajouter(e.c);
    // If the footprint had received the block's own pointers, the pad just added at (2300, 300)
    // would turn and move too.
    b.Tourner(b.PMilieu);
    b.Deplacer({0, 3000});
    b.Ajouter(e.c);
    EXPECT_EQ(e.c.LPa.Count(), 4);
    EXPECT_EQ(e.c.LZo.Count(), 3);
    EXPECT_EQ(e.c.GetPastille(2)->Pos, (TPoint{2300, 300}));
    // The first copy deleted, the second stays whole.
    TBlock premier;
    // The right side stops at 2999 to leave out padDehors at x = 3000; the second copy lies out of
    // reach, shifted by 3000 in y.
    premier.Creer(e.c, {2000, 0}, {2999, 1000}, 254);
    TUndo u;
    premier.Supprimer(e.c, &u);
    EXPECT_EQ(u.LPa.Count(), 1);
    EXPECT_EQ(e.c.LPa.Count(), 3);
    EXPECT_EQ(e.c.LZo.Count(), 2);
    EXPECT_EQ(e.c.LPa.IndexOf(e.pad), 0);
    u.Detruire();
    // The block still holds a set that the footprint does not own, freed here apart from the
    // record's.
    b.FreeObjetPointe();
    EXPECT_EQ(b.NombreObjets(), 0);
}

TEST(Block, TournerUnQuartDeTourAutourDuCentre)
{
    Empreinte e;
    TBlock b;
    b.Creer(e.c, {0, 0}, {1000, 1000}, 254);
    b.Tourner({500, 500});
    // Clockwise on screen (y downward): (300, 300) goes to (700, 300).
    EXPECT_EQ(e.pad->Pos, (TPoint{700, 300}));
    EXPECT_EQ(e.dedans->A1, (TPoint{900, 100}));
    // The block's own centre turns with the objects, from (254, 254) to (1000 - 254, 254), and is
    // not snapped again: 746 is no multiple of 254.
    EXPECT_EQ(b.PMilieu, (TPoint{746, 254}));
}

TEST(Block, SupprimerSansRecordLaisseLesObjetsAuBloc)
{
    Empreinte e;
    TBlock b;
    b.Creer(e.c, {0, 0}, {1000, 1000}, 254);
    b.Supprimer(e.c, nullptr);
    EXPECT_EQ(e.c.LCo.Count(), 1);
    EXPECT_EQ(e.c.LPa.Count(), 1);
    EXPECT_EQ(e.c.LAr.Count(), 0);
    EXPECT_EQ(e.c.LZo.Count(), 0);
    b.FreeObjetPointe();
}

TEST(Undo, UnBlocSupprimeRevientEnUneFoisEtLeOnziemeEfface)
{
    Empreinte e;
    TAnneauAnnulation<TUndo> anneau;
    TBlock b;
    b.Creer(e.c, {0, 0}, {1000, 1000}, 254);
    b.Supprimer(e.c, &anneau.ValiderUndo(TUndo::QuoiVide));
    EXPECT_EQ(e.c.LCo.Count() + e.c.LPa.Count() + e.c.LAr.Count() + e.c.LZo.Count(), 2);
    anneau.Annuler([&](TUndo& r) {
        r.Retablir(e.c.LCo, e.c.LAr, e.c.LPa, e.c.LZo);
        return true;
    });
    EXPECT_EQ(e.c.LCo.Count() + e.c.LPa.Count() + e.c.LAr.Count() + e.c.LZo.Count(), 6);
    // The pad was at index 0 and comes back at 1, behind padDehors: undoing restores the objects
    // but not their old order.
    EXPECT_EQ(e.c.LPa.Items(1), e.pad);
    EXPECT_FALSE(anneau.Disponible);
}

} // namespace
