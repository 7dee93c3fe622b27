#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "platform/CanvasEnregistreur.h"
#include "platform/Imprimante.h"

#include "schematic/model/Folio.h"
#include "schematic/model/OutilsSchema.h"

namespace {

std::vector<std::string> Marques(const TCadreRepere& c)
{
    std::vector<std::string> m;
    for (int i = 0; i < c.LTex.Count(); ++i) m.push_back(c.LTex.Objet<TTexte>(i)->Text[0]);
    return m;
}

// The x (or y) of the separators of the top (left) side: lines from the frame
// edge to the band, across the ruler.
std::vector<int32_t> Separateurs(const TCadreRepere& c, bool horizontal, int32_t bord)
{
    std::vector<int32_t> v;
    for (int i = 0; i < c.LDst.Count(); ++i) {
        const auto* d = c.LDst.Objet<TDessinDsT>(i);
        if (horizontal && d->A1.X == d->A2.X && d->A1.Y == bord) v.push_back(d->A1.X);
        if (!horizontal && d->A1.Y == d->A2.Y && d->A1.X == bord) v.push_back(d->A1.Y);
    }
    return v;
}

} // namespace

TEST(Folio, PageFormatsAndOrientations)
{
    TFolio f("Feuille 1", 0, 3);
    EXPECT_EQ(f.DimPage, (TPoint{21000, 29700}));
    f.Orient = poLandscape;
    f.AffecterDimPage();
    EXPECT_EQ(f.DimPage, (TPoint{29700, 21000}));
    f.DimType = ftA3;
    f.AffecterDimPage();
    EXPECT_EQ(f.DimPage, (TPoint{42000, 29700}));
    f.DimType = ftPerso;
    f.DimPage = {1000, 2000};
    f.AffecterDimPage();
    EXPECT_EQ(f.DimPage, (TPoint{1000, 2000}));
}

namespace {

// A printer of 600 dots per inch whose printable area starts 71 dots right and 94 dots down.
class ImprimanteTest : public platform::TImprimante {
public:
    std::vector<std::string> Imprimantes() const override { return {"Test"}; }
    int IndiceImprimante() const override { return 0; }
    std::string Port(const std::string&) const override { return {}; }
    int32_t PixelsParPouceX() override { return 600; }
    platform::TPointCanvas DecalagePhysique() override { return {71, 94}; }
    platform::TPointCanvas TaillePhysique() override { return {4960, 7016}; }
    platform::TPrinterOrientation Orientation() override { return platform::poPortrait; }
    void BeginDoc() override {}
    void NewPage() override {}
    void EndDoc() override {}
    void Abort() override {}
    bool Imprime() const override { return false; }
    platform::TCanvas& Canvas() override { return m_canvas; }
    void DialogueConfiguration(void*) override {}
    void Avertir(void*, const std::string&) override {}

private:
    platform::TCanvasEnregistreur m_canvas;
};

} // namespace

TEST(Folio, NewSheetsTakeThePrinterMargins)
{
    TFolio sans("F", 0, 0);
    EXPECT_EQ(sans.MargeH + sans.MargeB + sans.MargeD + sans.MargeG, 0);
    EXPECT_EQ(sans.DimTravail, sans.DimPage);

    platform::DefinirImprimante(std::make_unique<ImprimanteTest>());
    TFolio f("F", 0, 0);
    platform::DefinirImprimante(nullptr);
    // 71 dots at 600 per inch are 300.57 hundredths of a millimetre, 94 dots 397.93.
    EXPECT_EQ(f.MargeD, 301);
    EXPECT_EQ(f.MargeG, 301);
    EXPECT_EQ(f.MargeH, 398);
    EXPECT_EQ(f.MargeB, 398);
    EXPECT_EQ(f.DimTravail, (TPoint{21000 - 602, 29700 - 796}));
    EXPECT_EQ(f.PosMargeHG(), (TPoint{701, 798}));
    EXPECT_EQ(f.PosMargeBD(), (TPoint{400 + 21000 - 301, 400 + 29700 - 398}));
}

// The default A4 frame with rulers on all four sides.
TEST(Folio, DefaultA4FrameReferenceCells)
{
    TFolio f("F", 0, 2);
    f.CalculerCadreRepere();
    EXPECT_EQ(f.CH.Debut, 1400);
    EXPECT_EQ(f.CH.Fin, 20400);
    std::vector<int32_t> attendu;
    for (int32_t x = 2700; x <= 19600; x += 1300) attendu.push_back(x);
    EXPECT_EQ(Separateurs(f.CH, true, 900), attendu);
    // Marks A to N on the top and on the bottom; the short last cell has none.
    const std::vector<std::string> lettres{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N"};
    std::vector<std::string> deuxFois = lettres;
    deuxFois.insert(deuxFois.end(), lettres.begin(), lettres.end());
    EXPECT_EQ(Marques(f.CH), deuxFois);
    // Mark A in the middle of the first cell, vertically centred in the band.
    const TTexte& a = *f.CH.LTex.Objet<TTexte>(0);
    EXPECT_EQ(a.Pos, (TPoint{1400 + 650, 900 + 100}));
    EXPECT_EQ(a.Align, 6);
    EXPECT_EQ(a.Police.Haut, 300);
    // The vertical ruler: 1400 to 29300 is 27900 long, 21 cells numbered 1 to 21.
    EXPECT_EQ(f.CG.Debut, 1400);
    EXPECT_EQ(f.CG.LTex.Count(), 42);
    EXPECT_EQ(Marques(f.CG)[20], "21");
    EXPECT_EQ(f.CG.LTex.Objet<TTexte>(0)->Pos, (TPoint{900 + 250, 1400 + 650 - 150}));
    // Every line is a plain line of the sheet in the ruler's pen.
    const auto* l = f.CH.LDst.Objet<TDessinDsT>(0);
    EXPECT_EQ(l->Tipe, lign);
    EXPECT_EQ(l->Style.Width, 5);
    EXPECT_EQ(f.PosOrigineCadreHG(), (TPoint{1400, 1400}));
    EXPECT_EQ(f.PosOrigineCadreBD(), (TPoint{20400, 29100}));
}

TEST(Folio, CellUnderAPoint)
{
    TFolio f("F", 0, 2);
    f.CalculerCadreRepere();
    EXPECT_EQ(f.PositionH({1400 - 1299, 0}), "A"); // left of the start by less than a cell
    EXPECT_EQ(f.PositionH({1400 + 1300 * 3 + 5, 0}), "D");
    EXPECT_EQ(f.PositionV({0, 1400 + 1300 * 11}), "12");

    f.Perso = true;
    f.CH.Sens = sDecroissant;
    f.CalculerCadreRepere();
    EXPECT_EQ(f.CH.Debut, 20400);
    // Mark 1 lies in the cell at the right end.
    const TTexte& a = *f.CH.LTex.Objet<TTexte>(0);
    EXPECT_EQ(a.Text[0], "A");
    EXPECT_EQ(a.Pos.X, 20400 - 650);
    EXPECT_EQ(f.PositionH({20000, 0}), "A");
}

TEST(Folio, FrameModels)
{
    TFolio zero("F", 0, 0);
    zero.CalculerCadreRepere();
    EXPECT_EQ(zero.CH.LDst.Count() + zero.CG.LDst.Count() + zero.CH.LTex.Count() + zero.CG.LTex.Count(), 0);

    TFolio un("F", 0, 1);
    un.CalculerCadreRepere();
    EXPECT_EQ(un.CH.LDst.Count() + un.CG.LDst.Count(), 4);
    EXPECT_EQ(un.CH.LTex.Count() + un.CG.LTex.Count(), 0);

    TFolio trois("F", 0, 3);
    trois.CalculerCadreRepere();
    EXPECT_FALSE(trois.CH.V2);
    EXPECT_FALSE(trois.CG.V2);
    EXPECT_EQ(trois.CH.LTex.Count(), 15); // 900 + 500 to 20900: 19500 long
    TFolio quatre("F", 0, 4);
    quatre.CalculerCadreRepere();
    EXPECT_EQ(quatre.AutourBas, 4000);

    // A custom frame keeps its settings; another sheet's model does not.
    TFolio perso("F", 0, 0);
    perso.Perso = true;
    perso.CH.V1 = true;
    perso.Encadre = true;
    perso.CalculerCadreRepere();
    EXPECT_GT(perso.CH.LTex.Count(), 0);
    perso.Perso = false;
    perso.CalculerCadreRepere();
    EXPECT_EQ(perso.CH.LTex.Count(), 0);
}

TEST(Folio, ABandShorterThanACellAndACellOfZeroLength)
{
    TFolio f("F", 0, 2);
    f.Perso = true;
    f.CH.DimA = 50000;
    f.CalculerCadreRepere();
    EXPECT_EQ(f.CH.LTex.Count(), 0);
    EXPECT_EQ(f.CH.LDst.Count(), 4); // frame edge and band edge on both sides
    // A cell length of 0 gives no cells instead of a division by zero.
    f.CH.DimA = 0;
    f.CalculerCadreRepere();
    EXPECT_EQ(f.CH.LTex.Count(), 0);
    EXPECT_EQ(f.PositionH({5000, 0}), "");
}

TEST(Folio, ReferenceLetters)
{
    const std::pair<int32_t, const char*> cas[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"}};
    for (const auto& [n, texte] : cas) EXPECT_EQ(GetLettreRepere(n), texte) << n;
}

TEST(Folio, IndexMovesTheTitleBlockAndFrame)
{
    TFolio f("F", 0, 2);
    f.LCartoucheTex.Add(new TTexte(0));
    f.LCartoucheLog.Add(new TLogoDR(0));
    f.CalculerCadreRepere();
    f.SetIndice(4);
    EXPECT_EQ(f.LCartoucheTex.ObjetAF(0)->Folio, 4);
    EXPECT_EQ(f.LCartoucheLog.LogoDR(0)->Folio, 4);
    EXPECT_EQ(f.CG.LDst.ObjetAF(3)->Folio, 4);
    EXPECT_EQ(f.TextePublic(), "05 - F");

    TFolio copie("G", 1, 0);
    copie.CopierCartouche(f, 1);
    EXPECT_EQ(copie.LCartoucheTex.Count(), 1);
    EXPECT_NE(copie.LCartoucheTex[0], f.LCartoucheTex[0]);
    EXPECT_EQ(copie.LCartoucheTex.ObjetAF(0)->Folio, 1);
}

TEST(Folio, ViewHistoryKeepsTheLastFour)
{
    TFolio f("F", 0, 0);
    for (int i = 1; i <= 5; ++i) f.DecalerVue(TVueFolio{i, 0, 1.0});
    EXPECT_EQ(f.Vue.Act.H, 5);
    EXPECT_EQ(f.Vue.Old[0].H, 4);
    EXPECT_EQ(f.Vue.Old[2].H, 2);
}

TEST(Folio, TextsOfASheet)
{
    TFolio f("Puissance", 1, 2);
    EXPECT_EQ(f.TexteInfo(), "02 - Puissance, A4 portrait, Taille=[21000,29700], Marge=0, 0, 0, 0, ");
    EXPECT_EQ(f.TexteInfo1(), "Modèle=2, AutourH=500, AutourB=500, AutourD=500, AutourG=500");
    f.Perso = true;
    EXPECT_EQ(f.TexteInfo1().substr(0, 21), "Modèle=personnalisé");
    EXPECT_EQ(f.CH.TexteInfo().substr(0, 59), "vis1=vrai, vis2=vrai, Larg=500, DimA=1300, Sens=Croissant, ");
}

TEST(Folio, ABlockWithoutItsPageSectionBuildsNoFrame)
{
    TStringListFile bloc;
    bloc.Add(EcrireSection("#CartoucheTexte"));
    bloc.Add(TTexte(0).EcrireFichier());
    bloc.Add(EcrireSection("#FIN"));
    TFolio f;
    f.Lire(bloc);
    EXPECT_EQ(f.DimPage, (TPoint{21000, 29700}));
    EXPECT_EQ(f.LCartoucheTex.Count(), 1);
    EXPECT_EQ(f.CH.LDst.Count(), 0);
}

TEST(ListFolio, SortingAndIndices)
{
    ListeProprietaire<TListFolio> l;
    l.Add(new TFolio("beta", 0, 0));
    l.Add(new TFolio("Alpha", 1, 0));
    l.Add(new TFolio("gamma", 2, 0));
    l.TrierSelonOrdre(1);
    EXPECT_EQ(l.Folio(0)->Nom, "Alpha");
    l.InitIndiceFolio();
    EXPECT_EQ(l.Folio(0)->Indice(), 0);
    l.Folio(0)->SetIndice(9);
    l.TrierSelonOrdre(2);
    EXPECT_EQ(l.Folio(2)->Nom, "Alpha");
    EXPECT_EQ(l.SetFolioTous(), (TSetFolio{0, 1, 2}));
}
