// The layout drawn on a recording canvas, by the outside-canvas drawers and
// by the printing on a printer whose page is recorded.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "layout/model/CoinPiste.h"
#include "layout/model/canvasExt_PV0.h"
#include "layout/output/CarteImpression.h"
#include "layout/output/canvasExt_PV.h"
#include "layout/output/impression.h"
#include "platform/CanvasEnregistreur.h"
#include "primitives/Contour.h"
#include "primitives/canvasExt_CAO.h"

using namespace platform;
using namespace impression_essai;

namespace {

constexpr int32_t Clair = 0x123456; // the clearance colour of these tests

void ReglerEcran(bool nb)
{
    ParamExtCAO = TParamExtCAO{};
    ParamExtCAO.Pas = 10;
    ParamExtCAO.Trait = 1;
    ParamExtCAO.NB = nb;
    ParamExtPV = TParamExtPV{};
    ParamExtPV.Face = sfCu | sfCo | sfIm;
    ParamExtPV.FaceCMS = sfCuCo;
    ParamExtPV.Bordure = true;
    ParamExtPV.PmVide = true;
    ParamExtPV.Pastille.Trou = true;
    ParamExtPV.Pastille.ColorNo = 0x0A0A0A;
    ParamExtPV.Pastille.ColorCu = 0x0B0B0B;
    ParamExtPV.Pastille.ColorCo = 0x0C0C0C;
    ParamExtPV.Pastille.ColorTr = Clair;
    OptionDessinPV = TOptionDessinPV{};
}

// The colours a call paints with: the pen for lines, the brush for fills,
// the font for texts.
std::set<int32_t> Couleurs(const TAppelCanvas& a)
{
    if (a.Nom == "TextOut") return {a.Font.Color};
    if (a.Nom == "FillRect") return {a.Brush.Color};
    if (a.Nom == "LineTo" || a.Nom == "Polyline") return {a.Pen.Color};
    if (a.Nom == "SetPixel") return {};
    return {a.Pen.Color, a.Brush.Style == bsSolid ? a.Brush.Color : a.Pen.Color};
}

} // namespace

TEST(DessinTyponExt, EnNoirEtBlancToutEstNoirSaufLesDegagements)
{
    auto t = CarteImpression();
    ReglerEcran(true);
    TCanvasEnregistreur c(4000, 4000);
    DessinerTyponExt(c, *t);
    int degagements = 0;
    for (const auto& a : c.Appels())
        for (int32_t couleur : Couleurs(a)) {
            EXPECT_TRUE(couleur == 0 || couleur == Clair) << a.Decrire();
            degagements += couleur == Clair;
        }
    // The plane's cut, its two thermal pads, the empty plane, the text box and the holes.
    EXPECT_GE(degagements, 6);
    // In colour the tracks take their face's colour.
    ReglerEcran(false);
    c.Effacer();
    DessinerTyponExt(c, *t);
    std::set<int32_t> lignes;
    for (const auto& a : c.AppelsNommes("LineTo")) lignes.insert(a.Pen.Color);
    EXPECT_TRUE(lignes.count(OptionDessinPV.ncolor[1]));
    EXPECT_TRUE(lignes.count(OptionDessinPV.ncolor[2]));
}

TEST(DessinTyponExt, PlanVideSeulementAvecPmVideEnCouleurDeDegagement)
{
    auto t = CarteImpression();
    const TPlanMasse& vide = *t->LPlanM.GetPlan(1);
    ReglerEcran(false);
    TCanvasEnregistreur c;
    DessinerPlanMasseExt(c, vide, false, 0);
    ASSERT_EQ(c.AppelsNommes("Polygon").size(), 1u);
    EXPECT_EQ(c.Appels()[0].Decrire(), "Polygon(300,900,800,900,800,1200,300,1200)");
    EXPECT_EQ(c.Appels()[0].Brush.Color, Clair);
    ParamExtPV.PmVide = false;
    c.Effacer();
    DessinerPlanMasseExt(c, vide, false, 0);
    DessinerPlanMasseExt(c, vide, true, 0);
    EXPECT_TRUE(c.Appels().empty());
    // A plane that is not on the face asked for, and one drawn by its own face.
    const TPlanMasse& isolant = *t->LPlanM.GetPlan(0);
    DessinerPlanMasseExt(c, isolant, false, 1);
    EXPECT_TRUE(c.Appels().empty());
    DessinerPlanMasseExt(c, isolant, true, 1);
    EXPECT_EQ(c.AppelsNommes("Polygon").front().Brush.Color, OptionDessinPV.ncolor[1]);
}

TEST(DessinTyponExt, FreinsThermiquesDesDeuxGenres)
{
    auto t = CarteImpression();
    const TPlanMasse& p = *t->LPlanM.GetPlan(0);
    ReglerEcran(false);
    TCanvasEnregistreur c;
    // Centre (1350, 650) and (1550, 650); a = 20; spoke half-width 3, diagonal c = round(2.121) = 2.
    DessinerPMPastilleExt(c, *p.ListePastille->Objet<TPM_Pastille>(0));
    const auto r = c.AppelsNommes("FillRect");
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Decrire(), "FillRect(1330,647,1370,653)");
    EXPECT_EQ(r[1].Decrire(), "FillRect(1347,630,1353,670)");
    EXPECT_EQ(r[0].Brush.Color, OptionDessinPV.ncolor[1]);
    EXPECT_EQ(c.AppelsNommes("RoundRect").front().Brush.Color, Clair);
    c.Effacer();
    DessinerPMPastilleExt(c, *p.ListePastille->Objet<TPM_Pastille>(1));
    const auto d = c.AppelsNommes("Polygon");
    ASSERT_EQ(d.size(), 2u);
    // dx = dy = round(20 x 0.71) = 14.
    EXPECT_EQ(d[0].Decrire(), "Polygon(1562,666,1566,662,1538,634,1534,638)");
    EXPECT_EQ(d[1].Decrire(), "Polygon(1534,662,1538,666,1566,638,1562,634)");
}

TEST(DessinTyponExt, BorduresAuDixiemeDansLeTyponEntieresSeules)
{
    auto t = CarteImpression();
    ReglerEcran(false);
    OptionDessinPV.largeur2 = 500;
    ParamExtPV.Face = 0;
    TCanvasEnregistreur c;
    DessinerTyponExt(c, *t);
    ASSERT_EQ(c.AppelsNommes("LineTo").size(), 4u);
    for (const auto& a : c.AppelsNommes("LineTo")) {
        EXPECT_EQ(a.Pen.Width, 5); // 50 hundredths at 10 units per millimetre
        EXPECT_EQ(a.Pen.Color, OptionDessinPV.ncolor[9]);
    }
    c.Effacer();
    DessinerBordureExt(c, *t->LBor.Bordure(0));
    EXPECT_EQ(c.AppelsNommes("LineTo").at(0).Pen.Width, 50);
    ParamExtPV.Bordure = false;
    c.Effacer();
    DessinerTyponExt(c, *t);
    EXPECT_TRUE(c.Appels().empty());
}

TEST(DessinTyponExt, TexteMiroirRapideEncadreDansSaBoite)
{
    auto t = CarteImpression();
    const TTexteT& m = *t->LTexte.Objet<TTexteT>(0);
    ReglerEcran(false);
    OptionDessinPV.texte_rapide = true;
    TCanvasEnregistreur c;
    DessinerTexteExt(c, m, false, 0);
    // The recorder's characters are half the height wide: 6 x 15 = 90, right-aligned at x = 900.
    const auto r = c.AppelsNommes("Rectangle");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Decrire(), "Rectangle(810,350,900,380)");
    EXPECT_EQ(r[0].Pen.Color, OptionDessinPV.ncolor[1]);
    EXPECT_EQ(r[0].Pen.Width, 1);
    // Not on the face asked for: nothing; on any face: drawn.
    c.Effacer();
    DessinerTexteExt(c, m, false, 1);
    EXPECT_TRUE(c.Appels().empty());
    DessinerTexteExt(c, m, true, 1);
    EXPECT_FALSE(c.Appels().empty());
}

TEST(PisteArrondie, PointDisqueSeulCorpsDeCalculerCoinPiste)
{
    TCanvasEnregistreur c;
    DessinerPisteArrondie(c, {100, 100}, {100, 100}, 20, true);
    ASSERT_EQ(c.Appels().size(), 1u);
    EXPECT_EQ(c.Appels()[0].Decrire(), "RoundRect(90,90,110,110,20,20)");

    c.Effacer();
    DessinerPisteArrondie(c, {100, 100}, {200, 200}, 20, true);
    ASSERT_EQ(c.AppelsNommes("RoundRect").size(), 2u);
    const auto coins = CalculerCoinPiste({100, 100}, {200, 200}, 20);
    ASSERT_TRUE(coins);
    const auto p = c.AppelsNommes("Polygon");
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].Args, (std::vector<int32_t>{coins->C1.X, coins->C1.Y, coins->C2.X, coins->C2.Y, coins->C3.X,
                                               coins->C3.Y, coins->C4.X, coins->C4.Y}));
    // 45 degrees: 0.707 of the half width on both axes.
    EXPECT_EQ(p[0].Args[0] - 100, 7);

    c.Effacer();
    DessinerPisteArrondie(c, {100, 100}, {300, 100}, 20, false);
    EXPECT_TRUE(c.AppelsNommes("Polygon").empty());
    const auto l = c.AppelsNommes("LineTo");
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].Decrire(), "LineTo(100,110,300,110)");
    EXPECT_EQ(l[1].Decrire(), "LineTo(100,90,300,90)");
}

namespace {

// A 600 dpi A4 printer with a 4 mm (94 dots) unprintable band; the page is recorded.
struct ImprimanteEnregistree : TImprimante {
    TCanvasEnregistreur canvas{4961, 7016};
    int debuts = 0, fins = 0, abandons = 0;
    TPrinterOrientation orientation = poPortrait;
    std::string titre;
    std::vector<std::string> Imprimantes() const override { return {"Laser"}; }
    int IndiceImprimante() const override { return 0; }
    std::string Port(const std::string&) const override { return {}; }
    int32_t PixelsParPouceX() override { return 600; }
    TPointCanvas DecalagePhysique() override { return {94, 94}; }
    TPointCanvas TaillePhysique() override { return {4961, 7016}; }
    TPrinterOrientation Orientation() override { return orientation; }
    void DefinirOrientation(TPrinterOrientation o) override { orientation = o; }
    void DefinirTitre(const std::string& t) override { titre = t; }
    void BeginDoc() override { ++debuts; }
    void NewPage() override {}
    void EndDoc() override { ++fins; }
    void Abort() override { ++abandons; }
    bool Imprime() const override { return debuts > fins + abandons; }
    TCanvas& Canvas() override { return canvas; }
    void DialogueConfiguration(void*) override {}
    void Avertir(void*, const std::string&) override {}
};

class ImpressionTypon : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto p = std::make_unique<ImprimanteEnregistree>();
        imp = p.get();
        DefinirImprimante(std::move(p));
        ASSERT_TRUE(LireImprimante());
        OptionDessinPV = TOptionDessinPV{};
        ParamImpCAO = TParamImpCAO{};
        ParamImpCAO.Zoom = 1;
        ParamImpCAO.NB = true;
        ParamImpCAO.MethodeV = 1;
        ParamImpCAO.NewPage = true;
        const int32_t d = Conversion_100mm_Imp(false, 762);
        ParamImpCAO.Decal = {-d - 94, -d - 94};
        ParamImpPV = TParamImpPV{};
        carte = CarteImpression();
    }
    void TearDown() override { DefinirImprimante(nullptr); }

    // The calls of that name centred on a point of the page.
    std::vector<TAppelCanvas> Autour(const std::string& nom, TPoint centre)
    {
        std::vector<TAppelCanvas> r;
        for (const auto& a : imp->canvas.AppelsNommes(nom))
            if (a.Args.size() >= 4 && (a.Args[0] + a.Args[2]) / 2 == centre.X && (a.Args[1] + a.Args[3]) / 2 == centre.Y)
                r.push_back(a);
        return r;
    }

    ImprimanteEnregistree* imp = nullptr;
    std::unique_ptr<TTypon> carte;
};

} // namespace

TEST_F(ImpressionTypon, PointsDeGrilleImpEtPastillesDansLeurForme)
{
    ImprimerTypon(*carte);
    EXPECT_EQ(imp->debuts, 1);
    EXPECT_EQ(imp->fins, 1);
    EXPECT_EQ(imp->titre, "carte_impression.pv5");
    // The drawers' points are the printer's.
    ReglerDessinImprimante(0);
    for (TPoint p : {PadRond, PadCarre, TPoint{0, 0}, TPoint{-2540, 123457}}) EXPECT_EQ(GrilleExt(p), GrilleImp(p));
    const TPoint rond = GrilleImp(PadRond), carre = GrilleImp(PadCarre), exc = GrilleImp(PadExcentre);
    // 100 mm from the paper's corner is 2362.2 dots, less the 94 of the unprintable band.
    EXPECT_EQ(rond.X, 2362 - 94);
    EXPECT_EQ(carre.X - rond.X, 600);
    // Round: a disc of 200 (47 dots), square: a square; both black, each with a white hole.
    const auto disque = Autour("RoundRect", rond);
    ASSERT_EQ(disque.size(), 2u);
    EXPECT_EQ(disque[0].Args[2] - disque[0].Args[0], 2 * Conversion_100mm_Imp(true, 100));
    EXPECT_EQ(disque[0].Brush.Color, 0);
    EXPECT_EQ(disque[1].Brush.Color, clWhite);
    const auto carres = Autour("Rectangle", carre);
    ASSERT_EQ(carres.size(), 1u);
    EXPECT_EQ(carres[0].Args[2] - carres[0].Args[0], 2 * Conversion_100mm_Imp(true, 100));
    // The off-centre pad's hole is half size: 40 instead of 80.
    const auto trou = Autour("RoundRect", exc);
    ASSERT_EQ(trou.size(), 1u);
    EXPECT_EQ(trou[0].Args[2] - trou[0].Args[0], 2 * Conversion_100mm_Imp(true, 20));
    EXPECT_EQ(trou[0].Brush.Color, clWhite);
    // No hexagon anywhere among the pads.
    EXPECT_TRUE(Autour("Polygon", rond).empty());
}

TEST_F(ImpressionTypon, PistesCarreesOuArrondiesSelonLeLissage)
{
    const TPoint a = GrilleImp({4000, 4000}), b = GrilleImp({8000, 4000});
    const int32_t w = Conversion_100mm_Imp(true, 100), h = w / 2;
    auto corps = [&] {
        for (const auto& x : imp->canvas.AppelsNommes("Polygon"))
            if (x.Args.size() == 8 && std::min({x.Args[1], x.Args[3], x.Args[5], x.Args[7]}) >= a.Y - h - 1
                && std::max({x.Args[1], x.Args[3], x.Args[5], x.Args[7]}) <= a.Y + h + 1
                && std::min({x.Args[0], x.Args[2]}) < a.X + 10)
                return x;
        return TAppelCanvas{};
    };
    ImprimerTypon(*carte);
    TAppelCanvas p = corps();
    ASSERT_EQ(p.Nom, "Polygon");
    // Square ends: the body reaches half the width beyond both ends, no disc.
    EXPECT_EQ(std::min({p.Args[0], p.Args[2], p.Args[4], p.Args[6]}), a.X - h);
    EXPECT_EQ(std::max({p.Args[0], p.Args[2], p.Args[4], p.Args[6]}), b.X + h);
    EXPECT_TRUE(Autour("RoundRect", a).empty());

    imp->canvas.Effacer();
    ParamImpPV.Lisser = true;
    ImprimerTypon(*carte);
    p = corps();
    ASSERT_EQ(p.Nom, "Polygon");
    EXPECT_EQ(std::min({p.Args[0], p.Args[2], p.Args[4], p.Args[6]}), a.X);
    EXPECT_EQ(Autour("RoundRect", a).size(), 1u);
    EXPECT_EQ(Autour("RoundRect", b).size(), 1u);
}

// At the largest scale the dialog takes, what lies wholly off the paper is
// not sent to the printer: the shapes sent stay the same however many tracks
// and pads lie beyond it, while a track that crosses the paper from ends
// far outside it is kept.
TEST_F(ImpressionTypon, ALaGrandeEchelleRienDeCeQuiEstHorsDeLaFeuille)
{
    ParamImpCAO.Zoom = 10;
    auto appels = [&](int loin) {
        auto t = CarteImpression();
        // Along a row 3 m below the board's corner: 30 m on paper at this scale.
        for (int k = 0; k < loin; ++k) {
            const TPoint p{100000 + 1000 * k, 300000};
            t->LSeg.Add(new TSegment(p, {p.X + 500, p.Y}, 0, 1, fCu, 100));
            auto* c = new TComposant;
            c->Divers.ID = 100 + k;
            c->Champ(1).Visible = false;
            c->Champ(2).Visible = false;
            c->LPa.Add(Pad(1, {p.X, p.Y + 500}, {200, 200, fRonde}));
            t->LCom.Add(c);
        }
        // From far left to far right of the paper, across it.
        t->LSeg.Add(new TSegment({-500000, 3000}, {500000, 3000}, 0, 1, fCu, 100));
        imp->canvas.Effacer();
        ImprimerTypon(*t);
        return imp->canvas.Appels().size();
    };
    const size_t sans = appels(0);
    EXPECT_EQ(appels(100), sans);
    EXPECT_EQ(appels(1000), sans);
    // The crossing track is drawn: a body whose ends lie off the paper.
    bool traversee = false;
    for (const auto& x : imp->canvas.AppelsNommes("Polygon"))
        traversee |= x.Args.size() == 8 && std::min({x.Args[0], x.Args[2], x.Args[4], x.Args[6]}) < -100000
                     && std::max({x.Args[0], x.Args[2], x.Args[4], x.Args[6]}) > 100000;
    EXPECT_TRUE(traversee);
    // At the smallest scale the same row lies on the sheet, and is drawn.
    ParamImpCAO.Zoom = 0.1;
    EXPECT_GT(appels(100), appels(0));
}

TEST_F(ImpressionTypon, FacesPlansVidesEtJobPartage)
{
    // Component face: its track only, no copper-side text.
    ParamImpPV.Face = fCo;
    ImprimerTypon(*carte);
    EXPECT_TRUE(imp->canvas.AppelsNommes("TextOut").empty());
    // Without empty planes the empty plane is gone; with them it is white.
    auto polygonesBlancs = [&] {
        int n = 0;
        for (const auto& x : imp->canvas.AppelsNommes("Polygon")) n += x.Brush.Color == clWhite && x.Args.size() == 8;
        return n;
    };
    imp->canvas.Effacer();
    ParamImpPV.Face = fCu;
    ParamImpPV.PMVide = false;
    ImprimerTypon(*carte);
    const int sans = polygonesBlancs();
    imp->canvas.Effacer();
    ParamImpPV.PMVide = true;
    ImprimerTypon(*carte);
    EXPECT_EQ(polygonesBlancs(), sans + 1);
    // Into an open job: neither opened nor closed here.
    ParamImpCAO.NewPage = false;
    const int debuts = imp->debuts, fins = imp->fins;
    ImprimerTypon(*carte);
    EXPECT_EQ(imp->debuts, debuts);
    EXPECT_EQ(imp->fins, fins);
}

TEST_F(ImpressionTypon, ImplantationDesCmsSelonLeurCote)
{
    // A surface-mount component on the copper side, with its outline.
    auto* cms = new TComposant;
    cms->Divers.ID = 2;
    cms->Divers.Face = fCu;
    cms->Champ(1).Visible = cms->Champ(2).Visible = false;
    cms->LCo.Add(new TContour({5000, 13000}, {7000, 13000}, 0xFF0000));
    carte->LCom.Add(cms);
    const TPoint a = GrilleImp({5000, 13000});
    auto contour = [&] {
        for (const auto& x : imp->canvas.AppelsNommes("LineTo"))
            if (x.Args.size() == 4 && x.Args[0] == a.X && x.Args[1] == a.Y) return true;
        return false;
    };
    ParamImpPV.Face = fIm;
    ParamImpPV.FaceCMS = fCo;
    ImprimerTypon(*carte);
    EXPECT_FALSE(contour());
    ParamImpPV.FaceCMS = fCu;
    ImprimerTypon(*carte);
    EXPECT_TRUE(contour());
    // Its pads go on the copper page only.
    imp->canvas.Effacer();
    ParamImpPV.Face = fCo;
    ImprimerTypon(*carte);
    EXPECT_FALSE(contour());
}

namespace {

// A bed of fifteen horizontal tracks 50 mm wide, 30 mm apart, covering a
// square of 50 cm (5 cm on paper at a tenth of the scale), then n tracks as
// wide between points drawn at random well inside it.
std::unique_ptr<TTypon> PistesEntassees(int n)
{
    auto t = std::make_unique<TTypon>();
    for (int k = 0; k < 15; ++k)
        t->LSeg.Add(new TSegment({15000, 18000 + 3000 * k}, {65000, 18000 + 3000 * k}, 0, 1, fCu, 5000));
    PistesAuHasard(*t, n, {25000, 25000}, 30000);
    return t;
}

} // namespace

// At the smallest scale tracks by the thousand lie over one another on a few
// square centimetres of the sheet: past the threshold, what is sent to the
// printer is bounded by the sheet's dots the tracks cover, not by the tracks
// piled there, with round ends and square ones. Below it every track is sent.
TEST_F(ImpressionTypon, PistesRecouvertesNonEnvoyeesPasseLeSeuil)
{
    ParamImpCAO.Zoom = 0.1;
    auto formes = [&](int n) {
        auto t = PistesEntassees(n);
        imp->canvas.Effacer();
        ImprimerTypon(*t);
        return imp->canvas.Appels().size();
    };
    for (bool lisser : {true, false}) {
        SCOPED_TRACE(lisser ? "arrondies" : "carrees");
        ParamImpPV.Lisser = lisser;
        // Two discs and a body, or one body (a track of no length on the
        // paper's dots is one disc).
        const size_t parPiste = lisser ? 3 : 1;
        // Below the threshold (an ordinary board): every track.
        EXPECT_GE(formes(2000), 2015 * parPiste - 10);
        ParamImpPV.SeuilRecouvrement = 1000;
        const size_t deuxMille = formes(2000), huitMille = formes(8000);
        // The bed, and none of the tracks under it, however many.
        EXPECT_LE(deuxMille, 15 * parPiste);
        EXPECT_EQ(huitMille, deuxMille);
        ParamImpPV.SeuilRecouvrement = TParamImpPV{}.SeuilRecouvrement;
    }
}
