/*
 * These tests fix the behaviour of one schematic pin, then of a list of pins. Most build a pin in
 * memory, call one operation and compare exact integer coordinates, so a change of rounding or of
 * a strict comparison shows up. The list tests add heap-allocated pins and check counting, node
 * assignment and sorting. The last test takes a pin through its text record, its info string and
 * its copy.
 */
#include <gtest/gtest.h>

#include "platform/Erreurs.h"
#include "schematic/model/Broche.h"
#include "schematic/model/OutilsSchema.h"

namespace {

// Fields are set directly, so Pos stays the tip whatever the length; ChangerLongueur would move
// it.
TBroche Pin(uint8_t sens, TPoint tip = {0, 0}, int32_t longueur = 300)
{
    TBroche b;
    b.Sens = sens;
    b.Pos = tip;
    b.Long = longueur;
    return b;
}

} // namespace

TEST(Broche, NumbersAsIntegers)
{
    TBroche b;
    b.Num = "A1";
    EXPECT_EQ(b.NumI(), -1);
    EXPECT_FALSE(b.NumValide());
    b.Num = "12";
    EXPECT_EQ(b.NumI(), 12);
    EXPECT_TRUE(b.NumValide());
}

TEST(Broche, LengthTurnsAndMirrors)
{
    TBroche b = Pin(haut, {0, 0}, 300);
    // The body end stays put and the tip moves: the body is at y = 300, so a length of 200 brings
    // the tip to y = 100.
    b.ChangerLongueur(200);
    EXPECT_EQ(b.Pos, (TPoint{0, 100}));
    EXPECT_EQ(b.BoutCorps(), (TPoint{0, 300}));

    TBroche t = Pin(haut, {100, 0});
    t.PosNom = {100, 50};
    // A quarter turn about the origin maps (x, y) to (-y, x), for the name's position too: (100,
    // 50) becomes (-50, 100).
    t.Tourner({0, 0}, 90);
    EXPECT_EQ(t.Sens, droite);
    EXPECT_EQ(t.Pos, (TPoint{0, 100}));
    EXPECT_EQ(t.PosNom, (TPoint{-50, 100}));
    for (int i = 0; i < 3; ++i) t.Tourner({0, 0}, 90);
    EXPECT_EQ(t.Sens, haut);

    TBroche m = Pin(droite);
    // With true, left and right swap and a vertical pin keeps its direction; with false, up and
    // down swap.
    m.Miroir({0, 0}, true);
    EXPECT_EQ(m.Sens, gauche);
    TBroche v = Pin(haut);
    v.Miroir({0, 0}, true);
    EXPECT_EQ(v.Sens, haut);
    v.Miroir({0, 0}, false);
    EXPECT_EQ(v.Sens, bas);
}

TEST(Broche, NamePlacement)
{
    struct Cas {
        uint8_t sens;
        int32_t angle;
        TPoint attendu;
    };
    // Tip (1000, 1000), length 300, name font height 201 (half: 100).
    const Cas cas[] = {
        {haut, 0, {1000, 1300}},   {bas, 0, {1000, 499}},     {droite, 0, {600, 900}},   {gauche, 0, {1400, 900}},
        {haut, 90, {900, 1400}},   {bas, 90, {900, 600}},     {droite, 90, {499, 1000}}, {gauche, 90, {1300, 1000}},
    };
    for (const Cas& c : cas) {
        TBroche b = Pin(c.sens, {1000, 1000}, 300);
        // An odd height tells the full height from twice the truncated half: for bas at angle 0,
        // the body end at 700 less 201 gives 499, not 500.
        b.PoliceNom.Haut = 201;
        b.PoliceNom.Angle = c.angle;
        b.ReplacerNom();
        EXPECT_EQ(b.PosNom, c.attendu) << int(c.sens) << " " << c.angle;
    }
}

TEST(Broche, HitTest)
{
    const TBroche b = Pin(gauche, {0, 0}, 300);
    // The size 100 reaches 50 to each side, bound excluded: 49 hits and 50 misses. The last
    // argument extends the test from the tip to the pin's whole length.
    EXPECT_TRUE(b.PointSur({49, 0}, 100, false));
    EXPECT_FALSE(b.PointSur({50, 0}, 100, false));
    EXPECT_FALSE(b.PointSur({200, 20}, 100, false));
    EXPECT_TRUE(b.PointSur({200, 20}, 100, true));
    EXPECT_FALSE(b.PointSur({200, 60}, 100, true));
}

TEST(Broche, FacingPins)
{
    // Facing needs opposite directions and exactly the same cross coordinate; one unit off is
    // enough to fail.
    EXPECT_TRUE(FaceAFace(Pin(gauche, {0, 5}), Pin(droite, {900, 5})));
    EXPECT_FALSE(FaceAFace(Pin(gauche, {0, 5}), Pin(droite, {900, 6})));
    EXPECT_TRUE(FaceAFace(Pin(bas, {7, 0}), Pin(haut, {7, 900})));
    EXPECT_FALSE(FaceAFace(Pin(bas, {7, 0}), Pin(bas, {7, 900})));
}

TEST(Broche, ClassesAndCounts)
{
    ListeProprietaire<TListBro> l;
    auto ajouter = [&l](uint8_t f, uint8_t e, uint8_t t) {
        auto* b = new TBroche;
        b->TypeF = f;
        b->TypeE = e;
        b->TypeT = t;
        l.Add(b);
    };
    ajouter(sortie, digital, cmos);
    ajouter(sortie, analogique, tNone);
    ajouter(entree, digitalCO, ttl); // an open-collector input is no digital input
    ajouter(entree, digital, tNone);
    const auto n = l.CompterSortie();
    // The single CMOS output counts twice, in the general digital class and in its technology's
    // class.
    EXPECT_EQ(n[tb_SD], 1);
    EXPECT_EQ(n[tb_SD_cmos], 1);
    EXPECT_EQ(n[tb_A], 1);
    EXPECT_EQ(n[tb_ED], 1);
    EXPECT_EQ(n[tb_SDCO] + n[tb_ED_ttl] + n[tb_SDCO_ttl], 0);
    EXPECT_EQ(l.NbSortie(), 2);
    EXPECT_EQ(l.NbSortieD(), 1);
    // Two pins have tNone, the analogue output and the digital input, yet only one is counted.
    EXPECT_EQ(l.NbESSansTechnologie(), 1);
    EXPECT_EQ(l.NbAnalogique(), 1);
    l.ModifierNoeud(tb_SD_cmos, "N1");
    EXPECT_EQ(l.Broche(0)->Noeud, "N1");
    EXPECT_EQ(l.Broche(1)->Noeud, "");
    l.ModifierNoeud(11, "X");
    EXPECT_EQ(l.Broche(1)->Noeud, "");
}

TEST(Broche, SortingKeepsTheOrderOfEqualTips)
{
    ListeProprietaire<TListBro> l;
    for (auto [x, y] : {std::pair{300, 1}, std::pair{100, 2}, std::pair{300, 0}, std::pair{100, 3}}) {
        auto* b = new TBroche;
        b->Pos = {x, y};
        l.Add(b);
    }
    // Taken before sorting, since the index no longer identifies the pin afterwards.
    TObject* premierA100 = l[1];
    l.ClasserDeGaucheADroite();
    EXPECT_EQ(l[0], premierA100);
    // (300, 1) stays ahead of (300, 0): equal x values keep insertion order and y does not break
    // the tie.
    EXPECT_EQ(l.Broche(2)->Pos, (TPoint{300, 1}));
    EXPECT_EQ(l.LaPlusAGauche(), l.Broche(0));
    l.ClasserDeBasEnHaut();
    EXPECT_EQ(l.Broche(0)->Pos, (TPoint{300, 0}));
    EXPECT_EQ(TListBro().LaPlusBasse(), nullptr);
}

TEST(Broche, RecordLineAndInfo)
{
    const std::string ligne = Ligne("1|1400|2000|1500|1850|1550|1850|arial|200|0|0|0|arial|200|0|0|0|3|3|CLK|400|0|2|1|7|0");
    const TBroche b{std::string_view(ligne)};
    EXPECT_EQ(b.Fo, 0);
    // Written again: the same line but Fo, which becomes 0.
    EXPECT_EQ(b.EcrireFichier(),
              Ligne("1|1400|2000|1500|1850|1550|1850|arial|200|0|0|0|arial|200|0|0|0|3|3|CLK|400|0|2|1|0|0"));
    EXPECT_EQ(b.TexteInfo(false),
              "Num=1, Nom=CLK, Long=400, Genre=Horloge+négation, Orient=gauche, TypeF=entrée, TypeE=dig., TypeT=CMOS");
    EXPECT_EQ(b.TexteInfo(true).substr(b.TexteInfo(false).size()),
              ", Pos=[1400,2000], PosNom=[1500,1850], PosNum=[1550,1850]");
    // A record cut short raises a range error, while a full one with a malformed number, 2x0,
    // raises a conversion error.
    EXPECT_THROW(TBroche(Ligne("1|1400|2000|1500|1850|1550")), platform::ERangeError);
    EXPECT_THROW(TBroche(Ligne("1|1400|2000|1500|1850|1550|1850|arial|2x0|0|0|0|arial|200|0|0|0|3|3|CLK|400|0|2|1|7|0")),
                 platform::EConvertError);
    // The caller owns the copy; comparing written records checks only the fields that the record
    // carries.
    std::unique_ptr<TBroche> copie(static_cast<TBroche*>(b.Dupliquer()));
    EXPECT_EQ(copie->EcrireFichier(), b.EcrireFichier());
}
