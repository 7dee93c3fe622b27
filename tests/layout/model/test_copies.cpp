// Copies of the layout's document objects: a block copied, an undo record or
// a pasted footprint must carry every field of each object.
#include <gtest/gtest.h>

#include "layout/model/Declarations.h"
#include "layout/model/Guide.h"
#include "layout/model/Pastille.h"
#include "layout/model/PiecesPlan.h"
#include "layout/model/Segment.h"
#include "layout/model/TexteT.h"
#include "primitives/PointObjet.h"
#include "support/CopiesModele.h"

namespace {

// Takes the common base, so it serves the three classes here that have A1 and A2. It returns
// nothing, so callers start a new chain for the remaining fields.
void ReleverA1A2(TReleveChamps& r, const TCustomA1A2& o)
{
    r(o.A1)(o.A2);
}

// Returns the recorder so that a caller can go on chaining, as the TPastille case does with
// DGerber after DimTP.
TReleveChamps& ReleverForme(TReleveChamps& r, const TDimPastille& d)
{
    return r.Groupe(d.L, d.H, d.Forme);
}

// Records the flag and the width together, so a copy that carries only one of them still differs.
TReleveChamps& ReleverIsol(TReleveChamps& r, const TIsol& i)
{
    return r.Groupe(i.Present, i.Largeur);
}

} // namespace

// Table-driven: each case joins a class name, a function that fills an object and one that lists
// its fields, and VerifierCopie runs them all alike. A field added to one of these classes must go
// into both functions; one missing from the list is not compared.
TEST(CopiesLayout, AssignAndDupliquerCarryEveryField)
{
    // The numbers run on without repeats inside a case, so two fields swapped by a copy show up as
    // well as one forgotten. Keep new values distinct, and different from what the constructor
    // sets, or a skipped field could pass.
    const std::vector<TCasCopie> cas = {
        CasCopie<TSegment>(
            "TSegment",
            [](TSegment& s) {
                s.A1 = {11, 12};
                s.A2 = {13, 14};
                s.Reseau = 15;
                s.Piste = 16;
                s.Largeur = 17;
                s.Face = fCo;
                s.Isol = {true, 18};
            },
            [](TReleveChamps& r, const TSegment& s) {
                ReleverA1A2(r, s);
                r(s.Reseau)(s.Piste)(s.Largeur)(s.Face);
                ReleverIsol(r, s.Isol);
            }),
        CasCopie<TGuide>(
            "TGuide",
            [](TGuide& g) {
                // The paired members, Num1 and Num2, ID1 and ID2, Face1 and Face2, get different
                // values, because a copy that used the first for both would otherwise go unseen.
                g.A1 = {21, 22};
                g.A2 = {23, 24};
                g.Reseau = 25;
                g.StateR = 1;
                g.Visible = false;
                g.Num1 = 26;
                g.Num2 = 27;
                g.ID1 = 28;
                g.ID2 = 29;
                g.Face1 = sfCu;
                g.Face2 = sfCo;
                g.Trait = 2;
                g.Affiche = false;
            },
            [](TReleveChamps& r, const TGuide& g) {
                ReleverA1A2(r, g);
                r(g.Reseau)(g.StateR)(g.Visible)(g.Num1)(g.Num2)(g.ID1)(g.ID2)(g.Face1)(g.Face2)(g.Trait)(g.Affiche);
            }),
        CasCopie<TPastille>(
            "TPastille",
            [](TPastille& p) {
                p.Pos = {31, 32};
                p.Numero = 33;
                p.Reseau = 34;
                p.StateR = srFait;
                p.Genre = TGenreBroche::alim;
                p.Face = sfCuCo;
                p.FaceIdem = true;
                p.Gerber = gFreinT2;
                p.Nom = "A7";
                // The three dimension groups differ in shape as well as size, so a group copied
                // into its neighbour is caught by each of its members.
                p.DimCu = {35, 36, fRect};
                p.DimCo = {37, 38, fOcto};
                p.DimTP = {39, 40, fCarre};
                p.DGerber = 41;
                p.Isol = {true, 42};
            },
            [](TReleveChamps& r, const TPastille& p) {
                r(p.Pos)(p.Numero)(p.Reseau)(p.StateR)(p.Genre)(p.Face)(p.FaceIdem)(p.Gerber)(p.Nom);
                ReleverForme(r, p.DimCu);
                ReleverForme(r, p.DimCo);
                ReleverForme(r, p.DimTP)(p.DGerber);
                ReleverIsol(r, p.Isol);
            }),
        CasCopie<TPM_Segment>(
            "TPM_Segment",
            [](TPM_Segment& s) {
                s.A1 = {51, 52};
                s.A2 = {53, 54};
                s.Face = fCo;
                s.Largeur = 55;
            },
            [](TReleveChamps& r, const TPM_Segment& s) {
                ReleverA1A2(r, s);
                r(s.Face)(s.Largeur);
            }),
        CasCopie<TPM_Pastille>(
            "TPM_Pastille",
            [](TPM_Pastille& p) {
                p.Pos = {61, 62};
                p.PT = {63, 64, fEli};
                p.Pm = {65, 66, fHexa};
                p.Face = fCo;
                p.Gerber = gFreinT1;
            },
            [](TReleveChamps& r, const TPM_Pastille& p) {
                r(p.Pos);
                ReleverForme(r, p.PT);
                ReleverForme(r, p.Pm)(p.Face)(p.Gerber);
            }),
        CasCopie<TTexteT>(
            "TTexteT",
            [](TTexteT& t) {
                t.Pos = {71, 72};
                t.Text = "R12";
                // The font is filled as a whole and recorded as a single value, so its comparison
                // covers its members without listing them here.
                t.Police = {"courier", 73, 90, 74, 3};
                t.Align = 6;
                t.EnMiroir = true;
                t.Transp = true;
                t.Face = sfCo;
            },
            [](TReleveChamps& r, const TTexteT& t) {
                r(t.Pos)(t.Text)(t.Police)(t.Align)(t.EnMiroir)(t.Transp)(t.Face);
            }),
    };
    // A class that none of the cases uses, passed along with each of them as the object of a
    // foreign type.
    const TPointObjet autreClasse(1, 2);
    for (const TCasCopie& c : cas) VerifierCopie(c, autreClasse);
}

// Checks Assign alone, member by member, without the case table used above.
TEST(CopiesLayout, BackgroundPictureCopiesEveryField)
{
    TBmpFond source;
    source.Visible = true;
    source.Bitmap = platform::TImage(2, 1, 0xFF102030u);
    // Set to 7 while the bitmap is 2 wide, so a copy that recomputed this member from the pixels
    // instead of carrying it over would fail.
    source.Bitmap.LargeurFichier = 7;
    source.NomFichier = "fond.bmp";
    // The position and size members take four different values, so exchanging X with Y or L with H
    // cannot pass.
    source.PosY = 11;
    source.PosX = 12;
    source.L = 13;
    source.H = 14;
    TBmpFond copie;
    copie.Assign(source);
    EXPECT_TRUE(copie.Visible);
    EXPECT_EQ(copie.Bitmap.Largeur, 2);
    // Compares the pixel contents; equal dimensions alone would not prove that the image came
    // across.
    EXPECT_EQ(copie.Bitmap.Pixels, source.Bitmap.Pixels);
    EXPECT_EQ(copie.Bitmap.LargeurFichier, 7);
    EXPECT_EQ(copie.NomFichier, "fond.bmp");
    EXPECT_EQ(copie.PosY, 11);
    EXPECT_EQ(copie.PosX, 12);
    EXPECT_EQ(copie.L, 13);
    EXPECT_EQ(copie.H, 14);
}
