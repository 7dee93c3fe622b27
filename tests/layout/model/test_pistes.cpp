/*
 * Checks tracks, ratsnest-style guides and board borders as plain model objects, without a board
 * around them. Objects are built in memory, written with EcrireFichier as a line of fields
 * separated by "·", and rebuilt from that line by the string constructor, which shows which fields
 * survive a save. The other tests pin geometry, comparison, visibility and display texts. Lengths
 * are in hundredths of a millimetre, so a width of 100 prints as 1mm.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AidesTest.h"
#include "foundation/Texte.h"
#include "layout/model/Bordure.h"
#include "layout/model/Composant.h"
#include "layout/model/Declarations.h"
#include "layout/model/Guide.h"
#include "layout/model/Segment.h"
#include "platform/Erreurs.h"

TEST(Segment, LigneAllerRetour)
{
    TSegment s({10, -20}, {300, 40}, 7, 12, fCo, 254);
    s.Isol = {true, 9};
    // The isolation is written as the trailing 1·9·0, but the string constructor does not restore
    // it: r gets a default TIsol.
    EXPECT_EQ(s.EcrireFichier(), "10·-20·300·40·7·12·1·254·1·9·0·");
    TSegment r(s.EcrireFichier());
    EXPECT_EQ(r.A1, s.A1);
    EXPECT_EQ(r.A2, s.A2);
    EXPECT_EQ(r.Reseau, 7);
    EXPECT_EQ(r.Piste, 12);
    EXPECT_EQ(r.Face, fCo);
    EXPECT_EQ(r.Largeur, 254);
    EXPECT_EQ(r.Isol, TIsol{});
    // Seven fields stop short of the width and raise a range error; a full eight with a
    // non-numeric face raise a conversion error instead.
    EXPECT_THROW(TSegment("1·2·3·4·5·6·7·"), platform::ERangeError);
    EXPECT_THROW(TSegment("1·2·3·4·5·6·x·8·"), platform::EConvertError);

    std::unique_ptr<TSegment> d(s.Dupliquer());
    EXPECT_EQ(d->EcrireFichier(), s.EcrireFichier());
    EXPECT_TRUE(d->MemeSegment(s));
    // Swapping the ends must not matter to MemeSegment, whereas a change of face alone makes two
    // segments different.
    d->Permutter();
    EXPECT_TRUE(d->MemeSegment(s));
    d->Face = fCu;
    EXPECT_TRUE(d->SegmentDifferent(s));
}

TEST(Segment, TextesEtGeometrie)
{
    TSegment s({0, 0}, {1000, 0}, 1, 3, fCu, 100);
    EXPECT_EQ(s.TexteInfo(), "piste=3, face=cuivre, largeur=1mm" + TextePoint({0, 0}) + ", " + TextePoint({1000, 0}));
    EXPECT_EQ(s.TexteSens(), "horizontal " + TextePoint({0, 0}) + ", " + TextePoint({1000, 0}) + ", face=cuivre, larg.=1mm");
    TSegment nul({5, 5}, {5, 5}, 0, 0, fCo, 25);
    // A segment of no length has equal X at both ends and counts as vertical; an oblique one gets
    // no direction word, so its text starts with the space.
    EXPECT_EQ(nul.TexteSens().substr(0, 9), "vertical ");
    TSegment oblique({0, 0}, {10, 20}, 0, 0, fCu, 25);
    EXPECT_EQ(oblique.TexteSens().substr(0, 2), " " + TextePoint({0, 0}).substr(0, 1));

    TPoint p1, p2;
    s.Extremites(p1, p2);
    // Each end moves outwards by half the width: 100 / 2 = 50, hence X from -50 to 1050.
    EXPECT_EQ(p1, TPoint(-50, 0));
    EXPECT_EQ(p2, TPoint(1050, 0));
    // Written right to left: ordered first.
    TSegment g({1000, 500}, {0, 500}, 0, 0, fCu, 100);
    g.Extremites(p1, p2);
    // The reordering is stored in the segment itself, so calling Extremites can exchange A1 and
    // A2.
    EXPECT_EQ(g.A1, TPoint(0, 500));
    EXPECT_EQ(p1, TPoint(-50, 500));
    TSegment v({0, 1000}, {0, 0}, 0, 0, fCu, 100);
    v.Extremites(p1, p2);
    EXPECT_EQ(p1, TPoint(0, -50));
    EXPECT_EQ(p2, TPoint(0, 1050));
    TSegment montant({0, 100}, {100, 0}, 0, 0, fCu, 200);
    montant.Extremites(p1, p2);
    EXPECT_EQ(p1, TPoint(-71, 171)); // 100 cos 45 = 70.7 along the track
    EXPECT_EQ(p2, TPoint(171, -71));
    TSegment point({5, 5}, {5, 5}, 0, 0, fCu, 100);
    point.Extremites(p1, p2);
    // With no direction to follow, the half width is applied along X: 5 - 50 = -45 and 5 + 50 =
    // 55.
    EXPECT_EQ(p1, TPoint(-45, 5));
    EXPECT_EQ(p2, TPoint(55, 5));

    EXPECT_DOUBLE_EQ(TSegment({0, 0}, {-10, 0}).Angle(), 180);
    // A vertical run towards negative Y gives 90, not -90 or 270, and a segment of no length gives
    // 0.
    EXPECT_DOUBLE_EQ(TSegment({0, 0}, {0, -10}).Angle(), 90);
    EXPECT_NEAR(TSegment({0, 0}, {10, 10}).Angle(), 45, 1e-9);
    EXPECT_DOUBLE_EQ(point.Angle(), 0);

    EXPECT_TRUE(s.EstVisible(sfCu));
    EXPECT_FALSE(s.EstVisible(sfCo | sfIm));
}

TEST(Segment, NombrePiste)
{
    TSegment a({0, 0}, {1, 0}, 0, 4, fCu, 1), b({0, 0}, {1, 0}, 0, 7, fCu, 1), c({0, 0}, {1, 0}, 0, 4, fCo, 1);
    TListObjet l;
    l.Add(&a);
    l.Add(&b);
    l.Add(&c);
    // Distinct track numbers are counted, here 4 and 7; the second track 4, on the other face,
    // adds nothing.
    EXPECT_EQ(NombrePiste(l, true), 2);
    TDeleteS da(true, &a), db(false, &b), dc(true, &c);
    TListObjet d;
    d.Add(&da);
    d.Add(&db);
    d.Add(&dc);
    // False tells NombrePiste that the list holds TDeleteS entries pointing to segments, not the
    // segments themselves.
    EXPECT_EQ(NombrePiste(d, false), 2);
    EXPECT_EQ(NombrePiste(TListObjet(), true), 0);
}

TEST(Guide, LigneEtDefauts)
{
    TGuide g;
    EXPECT_TRUE(g.Visible);
    EXPECT_TRUE(g.Affiche);
    EXPECT_EQ(g.Face1, sfCuCo);
    g = TGuide({0, 0}, {100, 50});
    g.Reseau = 4;
    g.StateR = 1;
    g.Visible = false;
    g.Num1 = 3;
    g.ID1 = 7;
    g.Face1 = sfCu;
    g.Num2 = 1;
    g.ID2 = 9;
    g.Face2 = sfCo;
    g.Trait = 2;
    g.Affiche = false;
    EXPECT_EQ(g.EcrireFichier(), "0·0·100·50·4·1·0·3·7·1·1·9·2·0·");
    TGuide r(g.EcrireFichier());
    EXPECT_EQ(r.EcrireFichier(), g.EcrireFichier());
    // Trait and Affiche are display state left out of the line, so they come back as defaults
    // while both lines still match.
    EXPECT_EQ(r.Trait, 0);
    EXPECT_TRUE(r.Affiche);

    // The ends swap with their pads.
    r.Permutter();
    EXPECT_EQ(r.A1, TPoint(100, 50));
    EXPECT_EQ(r.Num1, 1);
    EXPECT_EQ(r.ID1, 9);
    EXPECT_EQ(r.Face1, sfCo);
    EXPECT_EQ(r.Num2, 3);
    EXPECT_EQ(r.ID2, 7);
    EXPECT_EQ(r.Face2, sfCu);
    EXPECT_TRUE(r.MemeGuide(g));
    std::unique_ptr<TGuide> d(g.Dupliquer());
    // Unlike a trip through the file line, Dupliquer keeps the display state.
    EXPECT_EQ(d->Trait, 2);
    EXPECT_FALSE(d->Affiche);
}

TEST(Guide, FacesEtExtremites)
{
    TGuide g({0, 0}, {1, 1});
    g.Face1 = sfCu;
    g.Face2 = sfCo;
    g.SetFaceVisible(sfCu);
    EXPECT_TRUE(g.Affiche);
    // One end on a visible face is enough to show the guide, with Trait 2; both ends visible give
    // 0, and neither hides it.
    EXPECT_EQ(g.Trait, 2);
    g.SetFaceVisible(sfIm);
    EXPECT_FALSE(g.Affiche);
    EXPECT_EQ(g.Trait, 0);
    g.SetFaceVisible(sfCuCo);
    EXPECT_TRUE(g.Affiche);
    EXPECT_EQ(g.Trait, 0);
    // SurFace needs both ends on the face: Cu against Co fails, Cu against Cu+Co passes for copper
    // only.
    EXPECT_FALSE(g.SurFace(fCu));
    g.Face2 = sfCuCo;
    EXPECT_TRUE(g.SurFace(fCu));
    EXPECT_FALSE(g.SurFace(fCo));

    g.ID1 = 7;
    g.Num1 = 3;
    g.ID2 = 9;
    g.Num2 = 1;
    TGuide h = TGuide({0, 0}, {1, 1});
    h.ID1 = 9;
    h.Num1 = 1;
    h.ID2 = 2;
    h.Num2 = 2;
    // Ends match on component ID and pad number together: (9, 1) is shared, while (9, 2) below is
    // not.
    EXPECT_TRUE(g.ExtremiteCommune(h));
    EXPECT_FALSE(g.MemeGuide(h));
    h.Num1 = 2;
    EXPECT_FALSE(g.ExtremiteCommune(h));
    g.ChangerIDComposant(9, 11);
    EXPECT_EQ(g.ID2, 11);
    EXPECT_EQ(g.ID1, 7);

    TComposant c;
    c.Divers.ID = 7;
    auto* p = new TPastille;
    p->Numero = 3;
    c.LPa.Add(p);
    // The result is a bit mask: 1 for the first end, 2 for the second, 3 for both. An end counts
    // only if the ID matches and the component has that pad number.
    EXPECT_EQ(g.SurComposant(c), 1);
    g.ID2 = 7;
    g.Num2 = 3;
    EXPECT_EQ(g.SurComposant(c), 3);
    g.Num1 = 4; // no pad 4 on the component
    EXPECT_EQ(g.SurComposant(c), 2);
    EXPECT_TRUE(g.SurPastille(c, *p));
    c.Divers.ID = 8;
    EXPECT_EQ(g.SurComposant(c), 0);
    EXPECT_FALSE(g.SurPastille(c, *p));
}

TEST(Guide, Textes)
{
    TGuide g({0, 0}, {100, 0});
    g.Num1 = 3;
    g.ID1 = 7;
    g.Face1 = sfCu;
    g.Num2 = 1;
    g.ID2 = 9;
    g.Reseau = 4;
    g.Trait = 2;
    // The caller supplies the component names, since the guide's ends carry only IDs.
    EXPECT_EQ(g.TexteCourt("R1", "C2"), "3 de R1 (ID=7) <--> 1 de C2 (ID=9), Res=4");
    EXPECT_EQ(g.TexteInfoNom("R1", "C2"), "3 de R1 (ID=7, Cu), 1 de C2 (ID=9, Cu+Co), vis=O, cms=O, res=4, sr=nul, trait="
                                              + TextePenStyle(2) + ", " + TextePoint({0, 0}) + ", "
                                              + TextePoint({100, 0}) + ", ");
}

TEST(Bordure, LigneEtRectangle)
{
    TBordure b({1, 2}, {3, 4});
    EXPECT_EQ(b.EcrireFichier(), "1·2·3·4·0·");
    TBordure r(b.EcrireFichier());
    EXPECT_EQ(r.A2, TPoint(3, 4));
    std::unique_ptr<TBordure> d(b.Dupliquer());
    EXPECT_EQ(d->A1, TPoint(1, 2));
    EXPECT_THROW(TBordure("1·2·3·"), platform::ERangeError);

    TListObjet l;
    CreerRectangleBordure({0, 0}, {100, 50}, l);
    ASSERT_EQ(l.Count(), 4);
    // The sides form a closed loop: each starts where the previous one ends, and the last returns
    // to (0, 0).
    const TPoint attendus[4][2] = {{{0, 0}, {100, 0}}, {{100, 0}, {100, 50}}, {{100, 50}, {0, 50}}, {{0, 50}, {0, 0}}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(l.Objet<TBordure>(i)->A1, attendus[i][0]);
        EXPECT_EQ(l.Objet<TBordure>(i)->A2, attendus[i][1]);
    }
    // The list does not free its objects by itself, which lets other tests add stack objects; the
    // borders created here must be released explicitly, after their last use.
    l.FreeObjetPointe();
}
