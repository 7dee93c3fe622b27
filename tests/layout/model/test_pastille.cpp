/*
 * Checks the pad class TPastille, its free shape and text helpers, and the pad list TListPas
 * against fixed expected values. The path runs from the text line a pad writes and reads back,
 * through size synchronisation, validity, rotation and proximity, to the wording, polygons and
 * list searches. Tests with many variants walk a local table of cases, building a new pad for each
 * row, so a row never depends on the one before. PastilleExemple supplies the filled pad that the
 * line, copy and text tests start from.
 */
#include <gtest/gtest.h>

#include "AidesTest.h"
#include "foundation/Texte.h"
#include "layout/model/Pastille.h"
#include "platform/CanvasEnregistreur.h"
#include "platform/Erreurs.h"

namespace {

// The copper and component records differ in both sizes and shape, and FaceIdem is false, so a
// swap or an unwanted copy between them shows up in the tests that use this pad.
TPastille PastilleExemple()
{
    return TPastille({1000, -254}, 3, 7, srFait, "Entrée", TGenreBroche::negat, sfCuCo, false, {160, 120, fRect},
                     {180, 140, fExcRaD}, {80, 80, fRonde}, gFreinT1, 250);
}

} // namespace

TEST(Pastille, LigneAllerRetour)
{
    TPastille p = PastilleExemple();
    p.Isol = {true, 33}; // written, never read back
    const std::string ligne = p.EcrireFichier();
    // 22 fields, each closed by the separator, the last one included. After the nine leading
    // fields come three triples of L, H and shape (160·120·1, 180·140·12, 80·80·0), then Gerber 1,
    // the isolation pair 1·33 and DGerber 250. Enumerations are written as numbers, so renumbering
    // one changes the file format.
    EXPECT_EQ(ligne, "1000·-254·3·7·1·Entrée·1·3·0·160·120·1·180·140·12·80·80·0·1·1·33·250·");
    TPastille q(ligne);
    EXPECT_EQ(q.Pos, p.Pos);
    EXPECT_EQ(q.Numero, 3);
    EXPECT_EQ(q.Reseau, 7);
    EXPECT_EQ(q.StateR, srFait);
    EXPECT_EQ(q.Nom, "Entrée");
    EXPECT_EQ(q.Genre, TGenreBroche::negat);
    EXPECT_EQ(q.Face, sfCuCo);
    EXPECT_FALSE(q.FaceIdem);
    EXPECT_EQ(q.DimCu, p.DimCu);
    EXPECT_EQ(q.DimCo, p.DimCo);
    EXPECT_EQ(q.DimTP, p.DimTP);
    EXPECT_EQ(q.Gerber, gFreinT1);
    EXPECT_EQ(q.DGerber, 250);
    // The line carried 1·33, yet the new pad must hold the default pair.
    EXPECT_EQ(q.Isol, TIsol{});
}

TEST(Pastille, DGerberEstLeDernierChamp)
{
    // 20 fields: written before the isolation pair existed; 21 and 23: a
    // field lost or added by another writer must not be read as the diameter.
    const std::string debut = "0·0·1·0·0·A·0·3·1·180·180·0·180·180·0·90·90·0·2·";
    // debut holds 19 fields, so the four endings give 20, 21, 22 and 23. The diameter has to be
    // found from the end of the line: reading a fixed position would return 0 for some of these.
    for (const char* suite : {"230·", "0·230·", "0·0·230·", "0·0·0·230·"}) {
        SCOPED_TRACE(suite);
        TPastille p(debut + suite);
        EXPECT_EQ(p.DGerber, 230);
        EXPECT_EQ(p.Gerber, gFreinT2);
        EXPECT_EQ(p.Isol, TIsol{});
    }
    // Stopping at Gerber, the line has no diameter.
    EXPECT_THROW(TPastille{debut}, platform::ERangeError);
}

TEST(Pastille, LignesFautives)
{
    // The reference line must load, so that the failures below come from the one thing changed in
    // each of them.
    const std::string bonne = "0·0·1·0·0·A·0·3·1·180·180·0·180·180·0·90·90·0·2·0·0·230·";
    EXPECT_NO_THROW(TPastille{bonne});
    // Cut after 18 fields, before Gerber: too short is a range error, not a conversion error.
    EXPECT_THROW(TPastille("0·0·1·0·0·A·0·3·1·180·180·0·180·180·0·90·90·0·"), platform::ERangeError);
    // Text that is not wholly a number is the conversion error; 18 must not be accepted from 18x.
    EXPECT_THROW(TPastille("0·0·1·0·0·A·0·3·1·18x·180·0·180·180·0·90·90·0·2·0·0·230·"), platform::EConvertError);
    // A shape is held in a uint8_t, so 256 has to be refused before narrowing, which would turn it
    // into 0, the round shape.
    EXPECT_THROW(TPastille("0·0·1·0·0·A·0·3·1·180·180·256·180·180·0·90·90·0·2·0·0·230·"), platform::ERangeError);
    // A negative face set is refused as well, although it is a well-formed number.
    EXPECT_THROW(TPastille("0·0·1·0·0·A·0·-1·1·180·180·0·180·180·0·90·90·0·2·0·0·230·"), platform::ERangeError);
}

TEST(Pastille, Synchronise)
{
    struct Cas {
        TSetFace face;
        bool idem;
        TDimPastille cu, co, tp;
        TDimPastille cuAttendu, coAttendu, tpAttendu;
    };
    // Columns are the face set, FaceIdem, the three records before the call, then the same three
    // after it. The last row does contain both copper faces, but sfIm is added: the copy happens
    // only when the set is exactly sfCuCo. The hole record is never overwritten by the copper one.
    const Cas cas[] = {
        // One-size shapes take H = L on every record.
        {sfCu, false, {160, 90, fRonde}, {200, 50, fCarre}, {80, 10, fOcto}, {160, 160, fRonde}, {200, 200, fCarre}, {80, 80, fOcto}},
        // A through pad with FaceIdem copies the copper side.
        {sfCuCo, true, {160, 90, fRect}, {200, 50, fEli}, {80, 70, fRect}, {160, 90, fRect}, {160, 90, fRect}, {80, 70, fRect}},
        {sfCuCo, true, {160, 90, fHexa}, {200, 50, fEli}, {80, 70, fRect}, {160, 160, fHexa}, {160, 160, fHexa}, {80, 70, fRect}},
        // Without both copper faces FaceIdem changes nothing.
        {sfCo, true, {160, 90, fRect}, {200, 50, fEli}, {80, 80, fRonde}, {160, 90, fRect}, {200, 50, fEli}, {80, 80, fRonde}},
        {sfCuCo | sfIm, true, {160, 90, fRect}, {200, 50, fEli}, {80, 80, fRonde}, {160, 90, fRect}, {200, 50, fEli}, {80, 80, fRonde}},
    };
    for (const auto& c : cas) {
        TPastille p;
        p.Face = c.face;
        p.FaceIdem = c.idem;
        p.DimCu = c.cu;
        p.DimCo = c.co;
        p.DimTP = c.tp;
        p.Synchronise();
        EXPECT_EQ(p.DimCu, c.cuAttendu);
        EXPECT_EQ(p.DimCo, c.coAttendu);
        EXPECT_EQ(p.DimTP, c.tpAttendu);
    }
}

TEST(Pastille, DimValide)
{
    struct Cas {
        bool idem;
        TDimPastille cu, co, tp;
        bool attendu;
    };
    // Where FaceIdem is true, DimCo is 0 x 0 and would fail if it were compared. The rectangles
    // show that H counts for two-size shapes: a hole of 100 fails against 100 and passes against
    // 101. In the last two rows FaceIdem is false, so the component side decides: 100 against a
    // hole of 100 fails, 120 passes.
    const Cas cas[] = {
        {true, {160, 160, fRonde}, {0, 0, fRonde}, {160, 160, fRonde}, false}, // the hole must be strictly smaller
        {true, {160, 160, fRonde}, {0, 0, fRonde}, {159, 159, fRonde}, true},  // DimCo not looked at
        {true, {160, 50, fRonde}, {0, 0, fRonde}, {100, 100, fRonde}, true},  // one size: H not compared
        {true, {160, 100, fRect}, {0, 0, fRonde}, {100, 100, fRonde}, false},
        {true, {160, 101, fRect}, {0, 0, fRonde}, {100, 100, fRonde}, true},
        {false, {160, 160, fRonde}, {100, 100, fRonde}, {100, 100, fRonde}, false},
        {false, {160, 160, fRonde}, {120, 120, fCarre}, {100, 100, fRonde}, true},
    };
    for (const auto& c : cas) {
        TPastille p;
        p.FaceIdem = c.idem;
        p.DimCu = c.cu;
        p.DimCo = c.co;
        p.DimTP = c.tp;
        EXPECT_EQ(p.DimValide(), c.attendu) << c.cu.L << "/" << c.co.L << "/" << c.tp.L;
    }
}

TEST(Pastille, TournerParQuartsDeTour)
{
    // The angle is the input in degrees; the other members are the expected state after the turn.
    struct Cas {
        int32_t angle;
        TPoint pos;
        TDimPastille cu, co, tp;
    };
    // Pad at (100, 0) turned about the origin; copper (300, 150, left),
    // component side (300, 150, rounded right), hole (60, 40, ellipse).
    const Cas cas[] = {
        {0, {100, 0}, {300, 150, fExcReG}, {300, 150, fExcRaD}, {60, 40, fEli}},
        {90, {0, 100}, {150, 300, fExcReH}, {150, 300, fExcRaB}, {40, 60, fEli}},
        {180, {-100, 0}, {300, 150, fExcReD}, {300, 150, fExcRaG}, {60, 40, fEli}},
        {270, {0, -100}, {150, 300, fExcReB}, {150, 300, fExcRaH}, {40, 60, fEli}},
        {-90, {0, -100}, {150, 300, fExcReB}, {150, 300, fExcRaH}, {40, 60, fEli}},
        {360, {100, 0}, {300, 150, fExcReG}, {300, 150, fExcRaD}, {60, 40, fEli}},
    };
    // A quarter turn takes +X to +Y, swaps L and H, and moves the eccentric suffix along G, H, D,
    // B and back to G. This agrees with GetDecalageForme, whose offset is along +X for G and +Y
    // for H. The rows for -90 and 360 require angles to be reduced to the same quarter turns as
    // 270 and 0.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.angle);
        TPastille p;
        p.Pos = {100, 0};
        // The pad is on sfCu alone, yet all three records must turn, including the component side
        // it does not use.
        p.Face = sfCu;
        p.DimCu = {300, 150, fExcReG};
        p.DimCo = {300, 150, fExcRaD};
        p.DimTP = {60, 40, fEli};
        p.Tourner({0, 0}, c.angle);
        EXPECT_EQ(p.Pos, c.pos);
        EXPECT_EQ(p.DimCu, c.cu);
        EXPECT_EQ(p.DimCo, c.co);
        EXPECT_EQ(p.DimTP, c.tp);
    }
}

TEST(Pastille, FacesEtProximite)
{
    TPastille p;
    p.Face = sfCu;
    EXPECT_TRUE(p.IsCMS());
    EXPECT_EQ(p.FaceDessin(), fCu);
    // IsSurFace takes a face index, not a mask: 0, 1 and 2 stand for sfCu, sfCo and sfIm. An index
    // such as 8, which matches no face, answers false.
    EXPECT_TRUE(p.IsSurFace(0));
    EXPECT_FALSE(p.IsSurFace(1));
    EXPECT_FALSE(p.IsSurFace(8));
    p.InverserFace();
    EXPECT_EQ(p.Face, sfCo);
    EXPECT_EQ(p.FaceDessin(), fCo);
    // With both faces present, inverting leaves the set as it was.
    p.Face = sfCuCo;
    p.InverserFace();
    EXPECT_EQ(p.Face, sfCuCo);
    EXPECT_FALSE(p.IsCMS());
    EXPECT_EQ(p.FaceDessin(), fCuCo);
    // FaceDessin has no drawing face for this mix and returns fNone, though the pad is still on
    // both faces.
    p.Face = sfCu | sfIm;
    EXPECT_EQ(p.FaceDessin(), fNone);
    EXPECT_TRUE(p.IsSurFace(2));

    TCV cv;
    cv.Face = sfCo;
    cv.Past = true;
    p.Face = sfCuCo;
    EXPECT_TRUE(p.IsVisible(cv));
    // The face still matches; clearing Past alone is enough to hide the pad.
    cv.Past = false;
    EXPECT_FALSE(p.IsVisible(cv));

    // Recognisable starting values, to prove that DimFace leaves its output argument untouched for
    // face 2. Callers must therefore initialise it.
    TDimPastille d{1, 2, fOcto};
    p.DimCu = {10, 10, fRonde};
    p.DimCo = {20, 30, fEli};
    p.DimFace(2, d);
    EXPECT_EQ(d, (TDimPastille{1, 2, fOcto}));
    p.DimFace(1, d);
    EXPECT_EQ(d, p.DimCo);
    p.DimFace(0, d);
    EXPECT_EQ(d, p.DimCu);

    // Round 100 with a margin of 20: closer than 60.
    p.Pos = {0, 0};
    p.DimCu = {100, 100, fRonde};
    p.DimCo = {100, 40, fRect};
    EXPECT_TRUE(p.PointProche({59, 0}, 20, 0));
    EXPECT_FALSE(p.PointProche({60, 0}, 20, 0));
    // Rectangle 100 x 40: (20 + 40) div 2 = 30 whatever the direction.
    EXPECT_TRUE(p.PointProche({29, 0}, 20, 1));
    EXPECT_FALSE(p.PointProche({30, 0}, 20, 1));
    // Face 2 has no record to measure, so even the pad's own centre is not near.
    EXPECT_FALSE(p.PointProche({0, 0}, 20, 2));
    // Integer division: (21 + 40) div 2 = 30.
    EXPECT_FALSE(p.PointProche({30, 0}, 21, 1));
    // Eccentric shapes take the width: (0 + 101) / 2 = 50.5.
    p.DimCu = {101, 40, fExcReG};
    // The half is kept here, unlike for the rectangle: truncated to 50, the strict comparison
    // would reject a point at distance 50.
    EXPECT_TRUE(p.PointProche({50, 0}, 0, 0));
}

TEST(Pastille, AssignationsEtStrap)
{
    TPastille p = PastilleExemple();
    p.Isol = {true, 5};
    // Dupliquer returns a raw pointer that the caller owns, hence the unique_ptr.
    std::unique_ptr<TPastille> d(p.Dupliquer());
    EXPECT_EQ(d->EcrireFichier(), p.EcrireFichier());
    EXPECT_EQ(d->Isol, p.Isol);

    TPastille f;
    // Only the form is taken over: number and name keep their defaults.
    f.AssignForme(p);
    EXPECT_EQ(f.DimCo, p.DimCo);
    EXPECT_EQ(f.Numero, 0);
    EXPECT_EQ(f.Nom, "");

    // The first argument sizes both copper sides, the second the hole. Identity and faces are
    // reset, while position and Gerber diameter survive.
    p.DefinirCommeStrap(200, 90);
    EXPECT_EQ(p.Numero, 1);
    EXPECT_EQ(p.Face, sfCuCo);
    EXPECT_TRUE(p.FaceIdem);
    EXPECT_EQ(p.DimCu, (TDimPastille{200, 200, fRonde}));
    EXPECT_EQ(p.DimCo, p.DimCu);
    EXPECT_EQ(p.DimTP, (TDimPastille{90, 90, fRonde}));
    EXPECT_EQ(p.Pos, TPoint(1000, -254));
    EXPECT_EQ(p.DGerber, 250);
}

TEST(Pastille, Textes)
{
    TPastille p = PastilleExemple();
    // Lengths are stored in hundredths of a millimetre: 160 reads 1.6mm and DGerber 250 reads
    // 2.5mm.
    EXPECT_EQ(p.TexteInfo(false),
              "Num=3, Res=7, Fait, Entrée, Gen=" + TexteGenreBroche(1)
                  + ", Face=Cu+Co, FIdem=N, Cu.Forme=Rectangulaire, Cu.L=1.6mm, Cu.H=1.2mm, "
                    "Co.Forme=Rect. arr. Excentré droite, Co.L=1.8mm, Co.H=1.4mm, TP.Forme=Ronde, TP.L=0.8mm, "
                    "TP.H=0.8mm, Gerb=Frein Th.1, DGerb=2.5mm");
    EXPECT_EQ(p.TexteInfo(true), p.TexteInfo(false) + ", Pos=" + TextePoint({1000, -254}));
    EXPECT_EQ(p.TexteInfoBref(), "3 ( Nom=Entrée, Face=Cu+Co )");

    EXPECT_EQ(TexteSetFace(0), "");
    EXPECT_EQ(TexteSetFace(7), "Cu+Co+Imp.");
    EXPECT_EQ(TexteSetFace(sfCo | sfIm), "Co+Imp.");
    EXPECT_EQ(TexteForme(3), "Carrée");
    EXPECT_EQ(TexteForme(14), "Rect. arr. Excentré haut");
    // 14 is the last shape with a name here; the next value gives an empty text instead of an
    // error.
    EXPECT_EQ(TexteForme(15), "");
    EXPECT_EQ(TexteGerber(0), "néant");
    EXPECT_EQ(TexteGerber(2), "Frein Th.2");
    EXPECT_EQ(TexteStateR(0), "nul");
    EXPECT_EQ(NomsFormes(false).size(), 7u);
    EXPECT_EQ(NomsFormes(true).back(), "Rect. arr. Excentré haut");
}

TEST(Pastille, FonctionsDeForme)
{
    // A round shape is compared by L alone, so H 20 against 90 does not matter, whereas it
    // separates two rectangles.
    EXPECT_TRUE(MemeForme({100, 20, fRonde}, {100, 90, fRonde}));
    EXPECT_FALSE(MemeForme({100, 20, fRect}, {100, 90, fRect}));
    EXPECT_FALSE(MemeForme({100, 20, fRonde}, {100, 20, fCarre}));

    struct Cas {
        uint8_t forme;
        TPoint attendu;
    };
    // L = 305, H = 125: dx = round(152.5 - 30.5) = 122, dy = round(62.5 - 12.5) = 50.
    const Cas cas[] = {{fExcReG, {122, 0}}, {fExcRaG, {122, 0}}, {fExcReD, {-122, 0}}, {fExcRaD, {-122, 0}},
                       {fExcReB, {0, -50}}, {fExcRaB, {0, -50}}, {fExcReH, {0, 50}},   {fExcRaH, {0, 50}},
                       {fRect, {0, 0}},     {fFreinT1, {0, 0}}};
    for (const auto& c : cas) EXPECT_EQ(GetDecalageForme({305, 125, c.forme}), c.attendu) << int(c.forme);
    // Ties go to the even neighbour: L = 5 gives 2.5 - 0.5 = 2.
    EXPECT_EQ(GetDecalageForme({5, 5, fExcReG}), TPoint(2, 0));

    // 51 is the distance from centre to corner: X runs from 49 to 151. The inner corners lie 25
    // from the centre in X (51 / 2 truncated) and 44 in Y (51 x 0.866 = 44.17). Order matters too,
    // since the polygon is drawn from these points as listed.
    const auto h = SommetsHexagone({100, 100}, 51);
    const std::array<TPoint, 6> hexa = {TPoint{49, 100}, {75, 144}, {125, 144}, {151, 100}, {125, 56}, {75, 56}};
    EXPECT_EQ(h, hexa);
    const auto o = SommetsOctogone({0, 0}, 100);
    const std::array<TPoint, 8> octo = {TPoint{-100, 37}, {-37, 100}, {37, 100},  {100, 37},
                                        {100, -37},       {37, -100}, {-37, -100}, {-100, -37}};
    EXPECT_EQ(o, octo);

    platform::TCanvasEnregistreur canvas;
    DessinerHexagone(canvas, {100, 100}, 51);
    DessinerOctogone(canvas, {0, 0}, 100);
    // ASSERT stops the test here, because the lines below index both calls.
    ASSERT_EQ(canvas.Appels().size(), 2u);
    EXPECT_EQ(canvas.Appels()[0].Decrire(), "Polygon(49,100,75,144,125,144,151,100,125,56,75,56)");
    EXPECT_EQ(canvas.Appels()[1].Nom, "Polygon");
    EXPECT_EQ(canvas.Appels()[1].Args.size(), 16u);

    EXPECT_EQ(LibellesDimSN({0, 0, fHexa}).Premier, "Diamètre");
    EXPECT_FALSE(LibellesDimSN({0, 0, fCarre}).SecondVisible);
    EXPECT_EQ(LibellesDimSN({0, 0, fCarre}).Premier, "Dimension");
    EXPECT_TRUE(LibellesDimSN({0, 0, fExcRaH}).SecondVisible);
    EXPECT_FALSE(LibellesDimSN({0, 0, fFreinT1}).Change);
}

TEST(ListPas, NumerosEtRecherches)
{
    TListPas l;
    // An empty list answers with starting values, not an error: 0 for the maximum, the largest
    // 32-bit integer for the minimum, and 1.7e308 as the distance beside a null pointer.
    EXPECT_EQ(l.NumeroMax(), 0);
    EXPECT_EQ(l.NumeroMin(), 2147483647);
    double d = 0;
    EXPECT_EQ(l.LaPlusProche({0, 0}, d), nullptr);
    EXPECT_EQ(d, 1.7e308);

    TPastille a, b, c;
    a.Numero = 4;
    a.Pos = {100, 0};
    b.Numero = -2;
    b.Pos = {-100, 0};
    c.Numero = 9;
    c.Pos = {0, 300};
    // The list receives addresses of local pads, so it must not delete them; they are also
    // destroyed before it, as it was declared first.
    l.Add(&a);
    l.Add(&b);
    l.Add(&c);
    EXPECT_EQ(l.NumeroMax(), 9);
    EXPECT_EQ(l.NumeroMin(), -2);
    EXPECT_EQ(l.LaPlusProche({0, 0}, d), &a); // tie: the first in list order
    EXPECT_DOUBLE_EQ(d, 100);
    EXPECT_EQ(l.LaPlusProcheSauf({0, 0}, &a), &b);
    EXPECT_EQ(l.GetPastille(2), &c);

    TListPas seule;
    seule.Add(&a);
    // With its only pad excluded, the search must return null rather than fall back on that pad.
    EXPECT_EQ(seule.LaPlusProcheSauf({0, 0}, &a), nullptr);

    // Only pads nearer than 2147483647 are neighbours.
    TPastille loin;
    loin.Pos = {2147483647, 2147483647};
    TListPas deux;
    deux.Add(&a);
    deux.Add(&loin);
    // The X gap is 4294967294, more than a signed 32-bit integer holds, so the distance needs a
    // wider type.
    EXPECT_EQ(deux.LaPlusProcheSauf({-2147483647, 0}, &a), nullptr);
    EXPECT_EQ(deux.LaPlusProcheSauf({2147483647, 0}, &a), nullptr); // 2147483647 away
    // One unit closer, 2147483646, is below the strict limit and the pad is found.
    EXPECT_EQ(deux.LaPlusProcheSauf({2147483647, 1}, &a), &loin);
}
