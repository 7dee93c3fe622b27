/*
 * Checks the printing code against a fake printer: conversions between drawing units and dots,
 * margins, page size, printer name, and the canvas calls made for fields, arcs and zones. The
 * fixture installs a fresh ImprimanteFactice, resets the global ParamImpCAO and has LireImprimante
 * read the resolution, in that order. Tests then change the fake through imp, or the settings
 * directly, and call the printing functions. Drawings land on the fake's recording canvas, where
 * calls are compared as text and by their font, pen and brush.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/CanvasEnregistreur.h"
#include "platform/Erreurs.h"
#include "primitives/Arc.h"
#include "primitives/ZoneDessin.h"
#include "primitives/impression0.h"
#include "support/BoiteEnregistree.h"

using namespace platform;

namespace {

// A printer whose capabilities the test chooses; it prints on a recorder.
struct ImprimanteFactice : TImprimante {
    int32_t dpi = 600;
    bool enPanne = false;
    TPointCanvas decalage{0, 0}, taille{4961, 7016}; // A4 at 600 dpi
    TPrinterOrientation orientation = poPortrait;
    std::string port;
    std::vector<std::string> avertissements;
    int dialogues = 0;
    TCanvasEnregistreur canvas;

    std::vector<std::string> Imprimantes() const override { return {"Laser", "Jet"}; }
    // Index 1 of the list above, so the current printer is "Jet"; the name tests rely on it.
    int IndiceImprimante() const override { return 1; }
    std::string Port(const std::string&) const override { return port; }
    int32_t PixelsParPouceX() override
    {
        // The one query that fails when enPanne is set; the other members keep answering.
        if (enPanne)
            throw EPrinterError("panne");
        return dpi;
    }
    TPointCanvas DecalagePhysique() override { return decalage; }
    TPointCanvas TaillePhysique() override { return taille; }
    TPrinterOrientation Orientation() override { return orientation; }
    void BeginDoc() override {}
    void NewPage() override {}
    void EndDoc() override {}
    void Abort() override {}
    bool Imprime() const override { return true; }
    TCanvas& Canvas() override { return canvas; }
    void DialogueConfiguration(void*) override { ++dialogues; }
    void Avertir(void*, const std::string& t) override { avertissements.push_back(t); }
};

// Owns nothing itself: imp is a plain pointer into the printer given to DefinirImprimante. It is
// taken before the move and must not be used once a test installs another printer or none.
class Impression : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto p = std::make_unique<ImprimanteFactice>();
        imp = p.get();
        DefinirImprimante(std::move(p));
        // ParamImpCAO is global, so a zoom, offset or colour set by one test would otherwise reach
        // the next.
        ParamImpCAO = TParamImpCAO{};
        ParamImpCAO.Zoom = 1.0;
        ParamImpCAO.MethodeV = 1;
        // Must follow DefinirImprimante: it reads the fake's 600 dpi into ResolutionImprimante,
        // which the conversions use.
        ASSERT_TRUE(LireImprimante());
    }
    void TearDown() override { DefinirImprimante(nullptr); }
    ImprimanteFactice* imp = nullptr;
};

} // namespace

TEST_F(Impression, ConversionsAtThePrinterResolution)
{
    EXPECT_EQ(ResolutionImprimante, 600);
    // 2540 drawing units make an inch, so 254 * 600 / 2540 = 60 dots. The first argument says
    // whether the zoom applies.
    EXPECT_EQ(Conversion_100mm_Imp(false, 254), 60);
    EXPECT_EQ(Conversion_Imp_100mm(60), 254);
    ParamImpCAO.Zoom = 0.5;
    EXPECT_EQ(Conversion_100mm_Imp(true, 254), 30);
    EXPECT_EQ(Conversion_100mm_Imp(false, 254), 60);
    ParamImpCAO.Decal = TPoint(10, 20);
    // Zoom first, offset after: 254 gives 30 dots, plus 10 is 40; 508 gives 60, plus 20 is 80.
    EXPECT_EQ(GrilleImp(TPoint(254, 508)), TPoint(40, 80));
    // 1000000000 * 2540 / 600 is about 4.2 thousand million, beyond int32_t: it throws instead of
    // wrapping.
    EXPECT_THROW(Conversion_Imp_100mm(1000000000), EIntOverflow);
}

TEST_F(Impression, MarginsAndPageSize)
{
    // At 2540 dpi a dot equals a drawing unit, so the margins are the physical offsets themselves.
    // The new value counts without another LireImprimante. Top and bottom take the Y offset, right
    // and left the X offset.
    imp->dpi = 2540;
    imp->decalage = {163, 250};
    int32_t h, b, d, g;
    ASSERT_TRUE(AffecterMargeImprimante(h, b, d, g, false));
    EXPECT_EQ(std::vector<int32_t>({h, b, d, g}), std::vector<int32_t>({250, 250, 163, 163}));
    // The last argument cuts each margin down to a whole hundred: 250 becomes 200, and 163 becomes
    // 100, not the nearer 200.
    ASSERT_TRUE(AffecterMargeImprimante(h, b, d, g, true));
    EXPECT_EQ(std::vector<int32_t>({h, b, d, g}), std::vector<int32_t>({200, 200, 100, 100}));

    // A4 in portrait asked for landscape values: the long side across.
    imp->dpi = 600;
    TPage page;
    ValeurImprimante(true, false, page);
    // 7016 * 2540 / 600 = 29701.07 and 4961 * 2540 / 600 = 21001.57, rounded to the nearest unit.
    // Only X and Y are swapped; Orient still reports the printer's own portrait.
    EXPECT_EQ(page.X, 29701);
    EXPECT_EQ(page.Y, 21002);
    EXPECT_EQ(page.Orient, poPortrait);
    ValeurImprimante(false, false, page);
    EXPECT_EQ(page.X, 21002);
    EXPECT_EQ(page.Y, 29701);
}

TEST_F(Impression, WithoutAPrinterOrWhenItFails)
{
    imp->enPanne = true;
    EXPECT_FALSE(LireImprimante());
    // A failed read does not keep the earlier 600; it falls back to 300, so conversions still have
    // a resolution to work with.
    EXPECT_EQ(ResolutionImprimante, 300);

    DefinirImprimante(nullptr);
    // Non-zero starting values show that the failing calls overwrite their outputs: margins become
    // 0, page dimensions 1.
    int32_t h = 5, b = 5, d = 5, g = 5, l = 5, H = 5;
    EXPECT_FALSE(AffecterMargeImprimante(h, b, d, g, true));
    EXPECT_EQ(h + b + d + g, 0);
    EXPECT_FALSE(AffecterDimPageImprimante(l, H, false));
    EXPECT_EQ(l, 1);
    EXPECT_EQ(H, 1);

    auto p = std::make_unique<ImprimanteFactice>();
    ImprimanteFactice* f = p.get();
    DefinirImprimante(std::move(p));
    ConfigurerImprimante(nullptr);
    EXPECT_EQ(f->dialogues, 1);
    f->enPanne = true;
    ConfigurerImprimante(nullptr);
    // With a printer installed, the failure is reported through its Avertir. A single entry also
    // shows that the successful call before it gave no warning.
    EXPECT_EQ(f->avertissements, std::vector<std::string>{"Aucune imprimante connectée"});
}

TEST_F(Impression, SetUpWithoutAnyPrinterInstalledWarns)
{
    DefinirImprimante(nullptr);
    essai::BoiteEnregistree boite;
    ConfigurerImprimante(nullptr);
    ASSERT_EQ(boite.messages.size(), 1u);
    EXPECT_EQ(boite.messages[0].texte, "Aucune imprimante connectée");
    EXPECT_EQ(boite.messages[0].icone, IconeMessage::Avertissement);
    EXPECT_EQ(boite.messages[0].boutons, BoutonsMessage::Ok);
}

TEST_F(Impression, PrinterNameWithItsPortOnTheFamiliesThatKeptOne)
{
    imp->port = "LPT1:";
    EXPECT_EQ(NomImprimanteSelon(TVersionWindows::WIN2000), "Jet sur LPT1:");
    EXPECT_EQ(NomImprimanteSelon(TVersionWindows::WIN95), "Jet sur LPT1:");
    EXPECT_EQ(NomImprimanteSelon(TVersionWindows::WINError), "Jet");
    // Here the printer's device (CUPS) plays the port.
    std::string nom;
    GetNomImprimante(nom);
    EXPECT_EQ(nom, "Jet sur LPT1:");
    // With an empty port the " sur " part goes too, even on a family that shows the port.
    imp->port.clear();
    EXPECT_EQ(NomImprimanteSelon(TVersionWindows::WIN2000), "Jet");
    GetNomImprimante(nom);
    EXPECT_EQ(nom, "Jet");
}

TEST_F(Impression, FieldsByAngle)
{
    TChamp champ;
    champ.Text = "R12";
    champ.Pos = TPoint(254, 254);
    champ.Police.Haut = 254;
    champ.Police.Color = 0x0000FF;
    champ.Align = 6;
    champ.Police.Angle = 45;
    ImprimerChamp(champ);
    // A 45 degree field draws nothing at all; 0 and 90 are the angles seen to print here.
    EXPECT_TRUE(imp->canvas.Appels().empty());

    champ.Police.Angle = 90;
    ImprimerChamp(champ);
    ASSERT_EQ(imp->canvas.Appels().size(), 1u);
    EXPECT_EQ(imp->canvas.Appels()[0].Decrire(), "TextOut(60,60,\"R12\")");
    // Escapement counts tenths of a degree, so 90 becomes 900. The height of 254 units converts to
    // 60 dots like the position.
    EXPECT_EQ(imp->canvas.Appels()[0].Font.Escapement, 900);
    EXPECT_EQ(imp->canvas.Appels()[0].Font.Height, 60);

    champ.Police.Angle = 0;
    ParamImpCAO.NB = true;
    ImprimerChamp(champ);
    const auto& a = imp->canvas.Appels().back();
    EXPECT_EQ(a.Font.Escapement, 0);
    // NB turns the field's 0x0000FF into black; the alignment value passes through unchanged.
    EXPECT_EQ(a.Font.Color, 0);
    EXPECT_EQ(a.TextAlign, 6);
    EXPECT_EQ(a.Brush.Style, bsClear);
}

TEST_F(Impression, ArcsAndZones)
{
    TArc arc;
    arc.Pos = TPoint(1000, 1000);
    arc.Rayon = 254;
    arc.Debut = 0;
    arc.Fin = 90;
    arc.Width = 50;
    arc.Style = asCam;
    ImprimerArc(arc);
    const auto& a = imp->canvas.Appels().back();
    // The centre 1000 converts to 236 and the radius 254 to 60, giving the box 176 to 296. The
    // last two points are the ends of the arc: 0 degrees at the right (296,236), 90 degrees at the
    // top (236,176), since Y grows downwards.
    EXPECT_EQ(a.Decrire(), "Pie(176,176,296,296,296,236,236,176)");
    EXPECT_EQ(a.Brush.Style, bsClear);
    // 50 * 600 / 2540 = 11.8, rounded to 12.
    EXPECT_EQ(a.Pen.Width, 12);

    TZoneDessin z;
    z.ColorDef = true;
    z.Color = 0xFF;
    z.Style = bsCross;
    z.LPt.AddPoint(TPoint(0, 0));
    z.LPt.AddPoint(TPoint(254, 0));
    z.LPt.AddPoint(TPoint(0, 254));
    ParamImpCAO.Cont_Color = 0x00FF00;
    ParamImpCAO.Cont_Largeur = 100;
    ImprimerZoneDessin(z);
    const auto& p = imp->canvas.Appels().back();
    EXPECT_EQ(p.Decrire(), "Polygon(0,0,60,0,0,60)");
    // With ColorDef set, the brush takes Cont_Color in place of the zone's own 0xFF, while the
    // hatch style stays the zone's. The pen is Cont_Largeur converted: 100 gives 23.6, so 24.
    EXPECT_EQ(p.Brush.Color, 0x00FF00);
    EXPECT_EQ(p.Brush.Style, bsCross);
    EXPECT_EQ(p.Pen.Width, 24);
}
