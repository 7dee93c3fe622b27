// The symbol operations the symbol editor works with: number placement, the
// repeat step of the last two pins, duplicate numbers, duplicate linked
// symbols and the string counter, probe pins and technology, and the strokes
// shared by every canvas that draws a symbol.
#include <gtest/gtest.h>

#include "schematic/model/Ctr_string.h"
#include "schematic/model/GeometrieSymbole.h"
#include "schematic/model/Symbole.h"

namespace {

TBroche BrocheEditeur(const std::string& num, const std::string& nom, TPoint pos, uint8_t sens, int32_t longueur = 300)
{
    TBroche b;
    b.Num = num;
    b.Nom = nom;
    b.Pos = pos;
    b.Sens = sens;
    b.Long = longueur;
    return b;
}

TBroche* Ajouter(TSymbole& s, const std::string& num)
{
    auto* b = new TBroche;
    b->Num = num;
    s.LBr.Add(b);
    return b;
}

} // namespace

TEST(SymboleEditeur, LeNumeroSePlaceSelonLeSensEtLaPolice)
{
    struct Cas {
        uint8_t sens;
        int32_t angle;
        TPoint attendu;
    };
    // From (1000, 2000), length 300, number font 250.
    const Cas cas[] = {
        {haut, 0, {1050, 2000 + 150 - 125}}, {bas, 0, {1050, 2000 - 150 - 125}}, {droite, 0, {1000 - 300 + 100, 1750}},
        {gauche, 0, {1100, 1750}},           {haut, 90, {750, 2200}},            {bas, 90, {750, 1900}},
        {droite, 90, {700, 2000}},           {gauche, 90, {1050, 2000}},
    };
    for (const Cas& c : cas) {
        TBroche b = BrocheEditeur("1", "A", {1000, 2000}, c.sens);
        b.PoliceNum.Haut = 250;
        b.PoliceNum.Angle = c.angle;
        b.PoliceNom.Haut = 250;
        b.ReplacerNum();
        EXPECT_EQ(b.PosNum, c.attendu) << int(c.sens) << " " << c.angle;
    }
    // A vertical number on a left-pointing pin steps back by the name's
    // height, not its own.
    TBroche g = BrocheEditeur("1", "A", {1000, 2000}, gauche);
    g.PoliceNum = {"arial", 250, 90, 0, 0};
    g.PoliceNom = {"arial", 400, 0, 0, 0};
    g.ReplacerNum();
    EXPECT_EQ(g.PosNum, (TPoint{1000 + 300 - 400, 2000}));

    // Halves go toward zero: length 301, font 251.
    TBroche b = BrocheEditeur("1", "A", {0, 0}, haut, 301);
    b.PoliceNum.Haut = 251;
    b.ReplacerNum();
    EXPECT_EQ(b.PosNum, (TPoint{50, 150 - 125}));

    TSymbole s;
    Ajouter(s, "1")->Pos = {500, 0};
    s.ReplacerNumBroche();
    EXPECT_EQ(s.Broche(0)->PosNum, (TPoint{550, -150}));
}

TEST(SymboleEditeur, LaRepetitionDesBroches)
{
    TBroche::TRepetition r;
    // Orientation 2 (droite) on one x, numbered A1 then A3: A5, A7 one step further each.
    const TBroche a1 = BrocheEditeur("A1", "D0", {0, 1000}, droite), a3 = BrocheEditeur("A3", "D1", {0, 1400}, droite);
    ASSERT_TRUE(TBroche::Repeter(a1, a3, r));
    EXPECT_EQ(r.Pas, (TPoint{0, 400}));
    EXPECT_EQ(r.CtrNom, 0);
    TBroche b = TBroche::Repetition(a3, r);
    EXPECT_EQ(b.Num, "A5");
    EXPECT_EQ(b.Nom, "D2");
    EXPECT_EQ(b.Pos, (TPoint{0, 1800}));
    b = TBroche::Repetition(a3, r);
    EXPECT_EQ(b.Num, "A7");
    EXPECT_EQ(b.Nom, "D3");
    EXPECT_EQ(b.Pos, (TPoint{0, 2200}));
    EXPECT_EQ(r.Ctr, 2);

    // The names' prefixes need not agree: A1 then B2 goes on B3, B4.
    ASSERT_TRUE(TBroche::Repeter(BrocheEditeur("1", "A1", {0, 0}, gauche), BrocheEditeur("2", "B2", {0, 200}, gauche), r));
    const TBroche b2 = BrocheEditeur("2", "B2", {0, 200}, gauche);
    EXPECT_EQ(TBroche::Repetition(b2, r).Nom, "B3");
    EXPECT_EQ(TBroche::Repetition(b2, r).Nom, "B4");

    // Names without a number: every repeated pin takes the last one's.
    const TBroche clk = BrocheEditeur("1", "CLK", {0, 0}, haut), rst = BrocheEditeur("2", "RST", {200, 0}, haut);
    ASSERT_TRUE(TBroche::Repeter(clk, rst, r));
    EXPECT_EQ(r.CtrNom, -1);
    EXPECT_EQ(r.Ctr, 0);
    b = TBroche::Repetition(rst, r);
    EXPECT_EQ(b.Num, "3");
    EXPECT_EQ(b.Nom, "RST");
    EXPECT_EQ(b.Pos, (TPoint{400, 0}));

    // Refusals: another prefix, another orientation, another length, off the line.
    EXPECT_FALSE(TBroche::Repeter(BrocheEditeur("1", "A", {0, 0}, droite), BrocheEditeur("B2", "A", {0, 400}, droite), r));
    EXPECT_FALSE(TBroche::Repeter(BrocheEditeur("1", "A", {0, 0}, droite), BrocheEditeur("2", "A", {0, 400}, gauche), r));
    EXPECT_FALSE(TBroche::Repeter(BrocheEditeur("1", "A", {0, 0}, droite, 200), BrocheEditeur("2", "A", {0, 400}, droite), r));
    EXPECT_FALSE(TBroche::Repeter(BrocheEditeur("1", "A", {0, 0}, droite), BrocheEditeur("2", "A", {100, 400}, droite), r));
    EXPECT_FALSE(TBroche::Repeter(BrocheEditeur("1", "A", {0, 0}, haut), BrocheEditeur("2", "A", {400, 100}, haut), r));
    EXPECT_FALSE(TBroche::Repeter(BrocheEditeur("", "A", {0, 0}, haut), BrocheEditeur("", "A", {400, 0}, haut), r));
}

TEST(SymboleEditeur, NumerosEnDoubleEtSymbolesLiesIdentiques)
{
    TSymbole s;
    std::string n = "?";
    EXPECT_FALSE(s.BrocheDouble(n));
    for (const char* num : {"1", "5", "2", "5", "2"})
        Ajouter(s, num);
    ASSERT_TRUE(s.BrocheDouble(n));
    EXPECT_EQ(n, "5") << "the first pin that has a twin, in list order";

    auto lier = [&](const char* path, const char* name) {
        auto* r = new TRefCroise;
        r->Fichier = {path, name};
        s.LRe.Add(r);
    };
    lier("relais", "contact");
    EXPECT_FALSE(s.HasRefCroiseIdem()) << "fewer than two";
    lier("relais", "contact_nf");
    EXPECT_FALSE(s.HasRefCroiseIdem());
    lier("Relais", "CONTACT");
    EXPECT_TRUE(s.HasRefCroiseIdem()) << "the same file in another case";

    TCtrString c;
    for (const char* t : {"a", "B", "A", "b", "c"})
        c.AddNewString(t);
    EXPECT_EQ(c.NbDeString(), 3);
    EXPECT_EQ(c.GetChaine(0), "a");
    EXPECT_EQ(c.GetNombre(1), 2);
    EXPECT_EQ(c.GetChaine(3), "");
    EXPECT_EQ(c.GetNombre(3), -1);
    EXPECT_TRUE(c.IsDansListe("C"));
    EXPECT_FALSE(c.IsDansListe("d"));
}

TEST(SymboleEditeur, SondesEtTechnologie)
{
    TSymbole s;
    EXPECT_EQ(s.LBr.NbSondeD(), 0);
    s.ChangerBrocheTypeT(ttl);
    EXPECT_EQ(s.Technologie(), tNone) << "no pin to carry it";
    Ajouter(s, "1")->TypeE = sondeD;
    Ajouter(s, "2")->TypeE = analogique;
    EXPECT_EQ(s.LBr.NbSondeD(), 1);
    s.LBr.ModifierSondeD();
    EXPECT_EQ(s.LBr.NbSondeD(), 2);
    s.ChangerBrocheTypeT(cmos);
    EXPECT_EQ(s.Broche(1)->TypeT, cmos);
    EXPECT_EQ(s.Technologie(), cmos);
}

TEST(SymboleEditeur, LesTraitsDesBrochesEtDesPictogrammes)
{
    // At 5 pixels per millimetre and size step 4: square 2, negation 10, clock 8.
    const TMarquesBroche m = MarquesBroche(5, 4);
    EXPECT_EQ(m.Carre, 2);
    EXPECT_EQ(m.Negation, 10);
    EXPECT_EQ(m.Horloge, 8);
    TBroche b = BrocheEditeur("1", "A", {}, gauche);
    b.Genre = static_cast<uint8_t>(TGenreBroche::neglc);
    const TFigures f = FiguresBroche({100, 50}, 30, b, m);
    ASSERT_EQ(f.size(), 3u);
    EXPECT_EQ(f[0].Points, (std::vector<platform::TPointCanvas>{{100, 50}, {130, 50}}));
    EXPECT_EQ(f[1].Points, (std::vector<platform::TPointCanvas>{{130, 50}, {120, 40}, {120, 50}}));
    EXPECT_EQ(f[2].Points, (std::vector<platform::TPointCanvas>{{130, 42}, {138, 50}, {130, 58}}));
    b.TypeF = sortie;
    b.Genre = static_cast<uint8_t>(TGenreBroche::negat);
    EXPECT_EQ(FiguresBroche({100, 50}, 30, b, m)[1].Points,
              (std::vector<platform::TPointCanvas>{{120, 50}, {130, 40}}));

    // A pictogram 20 pixels high runs on a unit of 2.
    const TFigures t = FiguresMiniDessin({10, 10}, 20, 2);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].Points, (std::vector<platform::TPointCanvas>{{10, 10}, {30, 20}, {10, 30}, {10, 10}}));
    EXPECT_TRUE(FiguresMiniDessin({0, 0}, 20, 0).empty());
    EXPECT_EQ(FiguresMiniDessin({0, 0}, 20, 9).back().Genre, TFigureSymbole::Ellipse);

    // The list shows an L only when asked.
    EXPECT_TRUE(FiguresTableau({0, 0}, 10, 50, 3, aListe, false).Traits.empty());
    const TFiguresTableau l = FiguresTableau({0, 0}, 10, 50, 3, aListe, true);
    ASSERT_EQ(l.Traits.size(), 2u);
    EXPECT_EQ(l.Traits[1].Points.back(), (platform::TPointCanvas{50, 0}));
    const TFiguresTableau tab = FiguresTableau({0, 0}, 10, 50, 3, aTableau, false);
    EXPECT_TRUE(tab.Cadre);
    EXPECT_EQ(tab.Rectangle, (platform::TRectCanvas{-50, 0, 50, 30}));
}
