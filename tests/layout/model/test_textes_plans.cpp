/*
 * Checks the smaller pieces of a board: texts, logos, copper zones, and the segments and pads cut
 * out of a ground plane. Most of the work is a round trip, where an object is written to its line,
 * read back and written again, with short lines that must throw. The texts are also turned,
 * mirrored and measured, under a fixture that replaces the global text measurer with a fixed rule,
 * so positions do not depend on the fonts installed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AidesTest.h"
#include "foundation/Texte.h"
#include "layout/model/LogoPV.h"
#include "layout/model/PiecesPlan.h"
#include "layout/model/TexteT.h"
#include "layout/model/ZoneCuivre.h"
#include "platform/Erreurs.h"

namespace {

// Half the font height per character, whatever the font: "ABCDEFGH" in a
// 300 high font is 1200 wide.
class MesureFixe : public ::testing::Test {
protected:
    // The measurer is global, so it is set before each test and cleared in TearDown, which also
    // drops one that a test put in its place. Width is characters times height over two: 8 * 300 /
    // 2 = 1200.
    void SetUp() override
    {
        DefinirMesureurTexte([](const std::string& t, const std::string&, uint8_t, int32_t h) {
            return TMesureTexte{int32_t(t.size()) * h / 2, h};
        });
    }
    void TearDown() override { DefinirMesureurTexte({}); }
};

// Eight characters, 300 high, anchored at (1000, 1000): the shifts expected in the tests are thus
// 1200 along the text and 300 across it.
TTexteT Texte(int32_t align)
{
    TTexteT t;
    t.Pos = {1000, 1000};
    t.Text = "ABCDEFGH";
    t.Police.Haut = 300;
    t.Align = align;
    return t;
}

using TexteLayout = MesureFixe;

} // namespace

TEST_F(TexteLayout, LigneAllerRetour)
{
    TTexteT t = Texte(6);
    t.Text = "Entrée";
    t.Police.Angle = 90;
    t.Police.Style = fsBold;
    t.EnMiroir = true;
    t.Face = sfCo | sfIm;
    t.Transp = false;
    const std::string l = t.EcrireFichier();
    // Mirror, face and transparency are the tenth, eleventh and twelfth fields, here 1, 6 and 0.
    // The face is a set of bits: 6 is sfCo with sfIm.
    EXPECT_EQ(l, "1000·1000·Entrée·arial·300·90·0·1·6·1·6·0·0·");
    TTexteT r(l);
    EXPECT_TRUE(r.EnMiroir);
    EXPECT_EQ(r.Face, sfCo | sfIm);
    EXPECT_FALSE(r.Transp);
    EXPECT_EQ(r.Police, t.Police);
    EXPECT_EQ(r.EcrireFichier(), l);
    // Miroir, Face and Transp each in its own place.
    TTexteT s("0·0·x·arial·300·0·0·0·0·0·4·1·0·");
    EXPECT_FALSE(s.EnMiroir);
    EXPECT_EQ(s.Face, sfIm);
    EXPECT_TRUE(s.Transp);
    // Stops after the eleventh field, so the transparency is lacking: the constructor throws
    // rather than assume a value.
    EXPECT_THROW(TTexteT("0·0·x·arial·300·0·0·0·0·0·4·"), platform::ERangeError);

    std::unique_ptr<TTexteT> d(t.Dupliquer());
    EXPECT_EQ(d->EcrireFichier(), l);
    EXPECT_EQ(t.TexteInfo(), "Entrée, face=Co+Imp., " + TextePolice(t.Police) + TexteAlign(6) + ", mirroir=O, Transp=N");
}

TEST_F(TexteLayout, TailleEtVisibilite)
{
    TTexteT t = Texte(0);
    EXPECT_EQ(t.TailleX(), 1200);
    TTaille r;
    t.CalculerTaille(r);
    EXPECT_EQ(r, (TTaille{1000, 1000, 2200, 1300}));
    t.Police.Angle = 90;
    t.CalculerTaille(r);
    // At 90 degrees the box keeps its lower corner and swaps its sides: 300 wide and 1200 high.
    EXPECT_EQ(r, (TTaille{1000, 1000, 1300, 2200}));
    // A measured height of zero must give a width of 0, not the 10 that was measured.
    DefinirMesureurTexte([](const std::string&, const std::string&, uint8_t, int32_t) { return TMesureTexte{10, 0}; });
    EXPECT_EQ(t.TailleX(), 0);

    TCV cv;
    t.Face = sfIm;
    EXPECT_FALSE(t.EstVisible(cv));
    // The outline flag makes a text on sfIm visible, but does nothing for one on copper, which
    // needs its own face in cv.Face.
    cv.ContourCo = true;
    EXPECT_TRUE(t.EstVisible(cv));
    t.Face = sfCu;
    EXPECT_FALSE(t.EstVisible(cv));
    cv.Face = sfCu;
    EXPECT_TRUE(t.EstVisible(cv));
}

// Turning from 0 to 90 moves the anchor, by 300 in X and by an amount in Y that depends on the
// alignment: +1200 for 0, -1200 for 2, nothing for 6. Alignment 1 has no shift at all. Turning
// again brings the angle back to 0, not 180, and leaves the anchor in place.
TEST_F(TexteLayout, TournerSelonAlignement)
{
    struct Cas {
        int32_t align;
        TPoint attendu;
    };
    const Cas cas[] = {{0, {700, 2200}}, {2, {700, -200}}, {6, {700, 1000}}, {1, {1000, 1000}}};
    for (const auto& c : cas) {
        TTexteT t = Texte(c.align);
        t.Tourner(t.Pos, 90);
        EXPECT_EQ(t.Police.Angle, 90);
        EXPECT_EQ(t.Pos, c.attendu) << c.align;
        const TPoint p = t.Pos;
        t.Tourner(t.Pos, 90);
        EXPECT_EQ(t.Police.Angle, 0);
        EXPECT_EQ(t.Pos, p);
    }
    TTexteT t = Texte(0);
    // An angle that is neither 0 nor 90 is kept; only the position turns about the centre.
    t.Police.Angle = 45;
    t.Tourner({0, 0}, 90);
    EXPECT_EQ(t.Police.Angle, 45);
    EXPECT_EQ(t.Pos, TPoint(-1000, 1000));
}

TEST_F(TexteLayout, Miroir)
{
    // A mirror along the text swaps alignments 0 and 2; a mirror across it leaves the alignment
    // and shifts the anchor by the height: -1000 - 300 = -1300. Either one toggles EnMiroir, so
    // two mirrors cancel it.
    TTexteT t = Texte(0);
    t.Miroir({0, 0}, true);
    EXPECT_EQ(t.Pos, TPoint(-1000, 1000));
    EXPECT_TRUE(t.EnMiroir);
    EXPECT_EQ(t.Align, 2);
    t.Miroir({0, 0}, false);
    EXPECT_EQ(t.Pos, TPoint(-1000, -1300));
    EXPECT_FALSE(t.EnMiroir);
    EXPECT_EQ(t.Align, 2);

    TTexteT v = Texte(6);
    // For a vertical text the roles change: mirroring X now shifts by the height, and mirroring Y
    // swaps the alignment.
    v.Police.Angle = 90;
    v.Miroir({0, 0}, true);
    EXPECT_EQ(v.Pos, TPoint(-1300, 1000));
    EXPECT_EQ(v.Align, 6);
    v.Align = 2;
    v.Miroir({0, 0}, false);
    EXPECT_EQ(v.Pos, TPoint(-1300, -1000));
    EXPECT_EQ(v.Align, 0);
}

TEST(LogoPV, LigneEtVisibilite)
{
    // The picture is missing: the logo stays, marked invalid.
    const std::string l = "10·20·3000·2000·C:\\images\\absent.bmp·1·1500·3·0·";
    TLogoPV g(l);
    EXPECT_EQ(g.Face, sfCuCo);
    EXPECT_FALSE(g.FichierValide);
    EXPECT_EQ(g.Fichier, "C:\\images\\absent.bmp");
    EXPECT_EQ(g.EcrireFichier(), l);
    EXPECT_EQ(g.TexteInfo(), g.TCustomLogo::TexteInfo() + ", face=Cu+Co");
    std::unique_ptr<TLogoPV> d(g.Dupliquer());
    EXPECT_EQ(d->EcrireFichier(), l);
    // The line ends before the face field, which must throw.
    EXPECT_THROW(TLogoPV("10·20·3000·2000·x.bmp·1·1500·"), platform::ERangeError);

    TCV cv;
    cv.Face = sfCo;
    // One shared face is enough: the logo is on Cu and Co, the view shows Co alone.
    EXPECT_TRUE(g.EstVisible(cv));
    g.Face = sfIm;
    EXPECT_FALSE(g.EstVisible(cv));
    cv.ContourCu = true;
    EXPECT_TRUE(g.EstVisible(cv));
}

TEST(ZoneCuivre, Ligne)
{
    TZoneCuivre vide;
    EXPECT_EQ(vide.EcrireFichier(), "0·0·");
    TZoneCuivre r;
    r.Lire(vide.EcrireFichier());
    EXPECT_EQ(r.Count(), 0);

    TZoneCuivre z;
    // The first field is the number of points and the third begins the coordinates, so three
    // points take 2 + 6 fields.
    z.Lire("3·0·0·0·1000·0·1000·-500·");
    ASSERT_EQ(z.Count(), 3);
    EXPECT_EQ(z.GetPoint(2)->GetPoint(), TPoint(1000, -500));
    EXPECT_EQ(z.EcrireFichier(), "3·0·0·0·1000·0·1000·-500·");
    EXPECT_EQ(z.TexteInfo(), "3 Pts, " + TextePoint({0, 0}) + TextePoint({1000, 0}) + TextePoint({1000, -500}));
    std::unique_ptr<TZoneCuivre> d(z.Dupliquer());
    // Changing the copy must leave the source alone: the points are duplicated, not shared.
    d->GetPoint(0)->X = 5;
    EXPECT_EQ(z.GetPoint(0)->X, 0);
    EXPECT_EQ(d->Count(), 3);

    // A count beyond the coordinates present: nothing is appended.
    TZoneCuivre court;
    // Four points would need ten fields and the line has eight. The zone must stay empty, not keep
    // the three points that could be read.
    EXPECT_THROW(court.Lire("4·0·0·0·1000·0·1000·-500·"), platform::ERangeError);
    EXPECT_EQ(court.Count(), 0);
}

TEST(PiecesPlan, Segment)
{
    TPM_Segment s({0, 0}, {100, 0}, fCo, 40);
    EXPECT_EQ(s.EcrireFichier(), "0·0·100·0·1·40·0·");
    TPM_Segment r(s.EcrireFichier());
    EXPECT_EQ(r.Face, fCo);
    EXPECT_EQ(r.Largeur, 40);
    EXPECT_EQ(r.A2, TPoint(100, 0));
    std::unique_ptr<TPM_Segment> d(s.Dupliquer());
    EXPECT_EQ(d->EcrireFichier(), s.EcrireFichier());
    EXPECT_EQ(s.TexteInfo(), "Largeur=0.4mm, Face=composant, " + TextePoint({0, 0}) + ", " + TextePoint({100, 0}));
}

TEST(PiecesPlan, Pastille)
{
    TPastille pad;
    pad.Pos = {1000, 1000};
    pad.DimCu = {300, 150, fExcRaD};
    pad.DimCo = {200, 200, fOcto};
    pad.DimTP = {80, 80, fRonde};
    pad.Gerber = gFreinT2;

    // An eccentric pad: a rounded rectangle centred on the copper, not the hole.
    TPM_Pastille e(pad, fCu, 40);
    // The margin of 40 is added once to each dimension: 300 and 150 become 340 and 190. The centre
    // moves by 120, two fifths of the 300 of the copper, margin left out.
    EXPECT_EQ(e.Pm, (TDimPastille{340, 190, fRA}));
    EXPECT_EQ(e.Pos, TPoint(880, 1000));
    EXPECT_EQ(e.PT, pad.DimTP);
    EXPECT_EQ(e.Face, fCu);
    EXPECT_EQ(e.Gerber, gFreinT2);

    pad.DGerber = 250;
    TPM_Pastille o(pad, fCo, 40);
    EXPECT_EQ(o.Pm, (TDimPastille{240, 240, fOcto}));
    EXPECT_EQ(o.Pos, pad.Pos);
    // A DGerber that is set replaces the length of the hole, 80 becoming 250, and leaves its
    // height and shape.
    EXPECT_EQ(o.PT, (TDimPastille{250, 80, fRonde}));

    pad.DimCu = {300, 150, fExcReB};
    TPM_Pastille b(pad, fCu, 0);
    EXPECT_EQ(b.Pm.Forme, fRect);
    // Here the shift runs along Y: two fifths of 150 is 60. The squared eccentric shape gives a
    // plain rectangle.
    EXPECT_EQ(b.Pos, TPoint(1000, 940));

    EXPECT_EQ(o.EcrireFichier(), "1000·1000·250·80·0·240·240·6·1·2·0·");
    TPM_Pastille r(o.EcrireFichier());
    EXPECT_EQ(r.EcrireFichier(), o.EcrireFichier());
    std::unique_ptr<TPM_Pastille> d(r.Dupliquer());
    EXPECT_EQ(d->EcrireFichier(), o.EcrireFichier());
    EXPECT_EQ(o.TexteInfo(), "Pos=" + TextePoint({1000, 1000})
                                 + ", PT.Forme=Ronde, PT.L=2.5mm, PT.H=0.8mm, Pm.Forme=Octogonale, Pm.L=2.4mm, "
                                   "Pm.H=2.4mm, Face=composant, Gerber=Frein Th.2");

    EXPECT_EQ(TexteTypePlan(0), "isolant");
    EXPECT_EQ(TexteTypePlan(2), "vide");
    // A type outside the known ones gives an empty text, not a fault.
    EXPECT_EQ(TexteTypePlan(3), "");
}
