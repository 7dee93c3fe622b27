// The picture of a copied part drawn in number: the pads and numbers that
// later pads cover whole are left out, and the picture keeps the very pixels
// of one that draws every pad and number.
#include <gtest/gtest.h>

#include <string>

#include "footprint_editor/Option.h"
#include "footprint_editor/PressePap.h"
#include "foundation/u_objet.h"
#include "layout/model/Pastille.h"
#include "layout/model/canvasExt_PV0.h"
#include "support/CanvasCompteQt.h"

namespace {

using essai::TCanvasCompteQt;
using platform::TDessinExporte;

class PressePapDessin : public ::testing::Test {
protected:
    void SetUp() override { RAZOptionPerso(Option); }
    void TearDown() override { pastilles.FreeObjetPointe(); }

    // A pad of a shape and a size (hundredths of a millimetre) at p (in millimetres).
    void Pastille(TPoint p, int32_t taille, uint8_t forme, int32_t numero)
    {
        auto* pad = new TPastille();
        pad->Pos = {p.X * 100, p.Y * 100};
        pad->Numero = numero;
        pad->Face = sfCuCo;
        pad->FaceIdem = true;
        pad->DimCu = pad->DimCo = {taille, taille, forme};
        pad->DimTP = {taille / 4, taille / 4, fRonde};
        pastilles.Add(pad);
    }

    static QImage Blanche() { return essai::ImageBlanche(Cote, Cote); }

    static constexpr int Cote = 800;
    // Pixels per millimetre: a frame of 40 mm.
    static constexpr double Pas = 20.0;
    TListPas pastilles;
    TListObjet vide;
};

// A pad wholly under a later larger one is left out, number and shape; a
// number half under a later pad, one on an earlier pad, one clear of every
// pad and the numbers of the pads on top are written, as a picture that
// writes them all gives them.
TEST_F(PressePapDessin, LesNumerosCachesParLesPastillesSuivantesSontLaissesDeCote)
{
    Pastille({10, 10}, 100, fRect, 1);        // wholly under the next one
    Pastille({10, 10}, 800, fCarre, 2);       // on top
    Pastille({25, 10}, 400, fRonde, 34);      // half under the next one
    Pastille({26, 10}, 400, fRonde, 5);
    Pastille({10, 28}, 200, fOcto, 678);      // clear of every pad
    Pastille({10, 10}, 100, fRonde, 9);       // on the large square, drawn after it
    for (const bool trous : {false, true}) {
        SCOPED_TRACE(trous ? "avec les trous" : "sans les trous");
        const TDessinExporte d = DessinPressePapier(vide, vide, vide, {0, 0}, {4000, 4000}, pastilles, trous, true);
        QImage image = Blanche();
        TCanvasCompteQt c(image);
        d.DessinerAuPas(c, Pas);
        c.Finir();
        EXPECT_EQ(c.textes.count("1"), 0u);
        for (const char* chiffre : {"2", "3", "4", "5", "6", "7", "8", "9"})
            EXPECT_EQ(c.textes[chiffre], 1) << chiffre;
        // The small rectangle under the square is left out with its number.
        EXPECT_EQ(c.rectangles, 1);

        // Every pad and number drawn in the same settings.
        QImage tout = Blanche();
        TCanvasCompteQt r(tout);
        for (int i = 0; i < pastilles.Count(); ++i)
            DessinerPastilleExt(r, *pastilles.GetPastille(i));
        r.Finir();
        EXPECT_EQ(r.textes["1"], 1);
        EXPECT_EQ(image, tout);

        // The numbers show on the picture.
        const TDessinExporte sansNumeros =
            DessinPressePapier(vide, vide, vide, {0, 0}, {4000, 4000}, pastilles, trous, false);
        QImage sans = Blanche();
        TCanvasCompteQt s(sans);
        sansNumeros.DessinerAuPas(s, Pas);
        s.Finir();
        EXPECT_NE(image, sans);
    }
}

// A number wider than its pad, whose first digit a later square covers
// whole: that digit alone is left out.
TEST_F(PressePapDessin, UnChiffreCacheParUnePastilleSuivanteEstLaisseDeCote)
{
    Pastille({20, 30}, 1200, fRonde, 10);
    Pastille({15, 30}, 1200, fCarre, 5);
    const TDessinExporte d = DessinPressePapier(vide, vide, vide, {0, 0}, {4000, 4000}, pastilles, false, true);
    QImage image = Blanche();
    TCanvasCompteQt c(image);
    d.DessinerAuPas(c, Pas);
    c.Finir();
    EXPECT_EQ(c.textes.count("1"), 0u);
    EXPECT_EQ(c.textes["0"], 1);
    EXPECT_EQ(c.textes["5"], 1);

    QImage tout = Blanche();
    TCanvasCompteQt r(tout);
    for (int i = 0; i < pastilles.Count(); ++i)
        DessinerPastilleExt(r, *pastilles.GetPastille(i));
    r.Finir();
    EXPECT_EQ(r.textes["1"], 1);
    EXPECT_EQ(image, tout);
}

// Off the number mode (a metafile, a picture of a few shapes drawn by the
// painter) every pad and number is drawn.
TEST_F(PressePapDessin, HorsDuDessinEnNombreToutEstEcrit)
{
    Pastille({10, 10}, 100, fRect, 1);
    Pastille({10, 10}, 800, fCarre, 2);
    const TDessinExporte d = DessinPressePapier(vide, vide, vide, {0, 0}, {4000, 4000}, pastilles, false, true);
    QImage image = Blanche();
    TCanvasCompteQt c(image);
    c.DessinEnNombre(false);
    d.DessinerAuPas(c, Pas);
    EXPECT_EQ(c.textes["1"], 1);
    EXPECT_EQ(c.rectangles, 2);
}

} // namespace
