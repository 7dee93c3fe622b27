#include <gtest/gtest.h>

#include <cstring>

#include "platform/CanvasEnregistreur.h"
#include "platform/CanvasWmf.h"
#include "platform/Erreurs.h"
#include "platform/GeometrieArc.h"
#include "platform/Polices.h"

using namespace platform;

TEST(GeometrieArc, RaysGiveCounterClockwiseSweeps)
{
    struct Cas { int32_t x1, y1, x2, y2; double debut, etendue; };
    // Circle inscribed in (0, 0, 101, 101): centre (50, 50), radius 50.
    for (Cas c : {Cas{100, 50, 50, 0, 0, 90},     // right to top: a quarter
                  Cas{50, 0, 100, 50, 90, 270},   // top to right: three quarters
                  Cas{100, 50, 100, 50, 0, 360},  // same ray: the whole circle
                  Cas{200, 50, 50, 200, 0, 270},  // points outside only give rays
                  Cas{0, 100, 100, 100, 225, 90}}) {
        const TArcEllipse a = CalculerArc(0, 0, 101, 101, c.x1, c.y1, c.x2, c.y2);
        EXPECT_DOUBLE_EQ(a.Cx, 50);
        EXPECT_DOUBLE_EQ(a.Rx, 50);
        EXPECT_NEAR(a.Debut, c.debut, 1e-9);
        EXPECT_NEAR(a.Etendue, c.etendue, 1e-9);
    }
    // On a flat ellipse the ray through a corner meets it at 45 parametric degrees.
    const TArcEllipse e = CalculerArc(0, 0, 201, 101, 200, 0, 0, 0);
    EXPECT_NEAR(e.Debut, 45, 1e-9);
    EXPECT_NEAR(e.Etendue, 90, 1e-9);
    const auto pts = PointsArc(e);
    EXPECT_EQ(pts.front(), (TPointCanvas{171, 15}));
    EXPECT_EQ(pts.back(), (TPointCanvas{29, 15}));
}

TEST(Polices, FreeFacesAndTheOhmSign)
{
    EXPECT_EQ(FamillePolice("Arial"), "Liberation Sans");
    EXPECT_EQ(FamillePolice("Varnosti CAO"), "Liberation Sans");
    EXPECT_EQ(FamillePolice("Courier New"), "Liberation Mono");
    EXPECT_EQ(FamillePolice("MS Sans Serif"), "DejaVu Sans");
    EXPECT_EQ(TexteAffiche("varnosti cao", "10k\u00A3 \u00A3"), "10k\u03A9 \u03A9");
    EXPECT_EQ(TexteAffiche("arial", "10k\u00A3"), "10k\u00A3");
    // Back from an edit: the sign shown becomes the stored byte again, in the
    // suite's font only, whatever the case of its name.
    EXPECT_EQ(TexteStocke("Varnosti CAO", "10k\u03A9 \u00A3"), "10k\u00A3 \u00A3");
    EXPECT_EQ(TexteStocke("arial", "10k\u03A9"), "10k\u03A9");
    EXPECT_EQ(TexteStocke("varnosti cao", TexteAffiche("varnosti cao", "\u00A3\u00A3 \u00E9")), "\u00A3\u00A3 \u00E9");
    EXPECT_EQ(FaceMetafichier("varnosti cao"), "Arial");
}

TEST(Canvas, TextsAreMeasuredOnOneKeptCanvasOfTheInstalledMaker)
{
    // The documents' texts are measured by thousands: one canvas serves
    // them all, until another maker is installed, whose canvases measure
    // from then on. Without a maker the measure fails as making a canvas does.
    int faits = 0;
    auto fabrique = [&faits](int32_t l, int32_t h) -> std::unique_ptr<TBitmapCanvas> {
        ++faits;
        return std::make_unique<TCanvasEnregistreur>(l, h);
    };
    DefinirFabriqueBitmapCanvas(fabrique);
    TFont f;
    f.Height = 20;
    f.Escapement = 900;
    for (int i = 0; i < 1000; ++i) {
        const TTailleTexte t = MesurerTexte(f, "abc");
        ASSERT_EQ(t.Largeur, 30);
        ASSERT_EQ(t.Hauteur, 20);
    }
    EXPECT_EQ(faits, 1);
    DefinirFabriqueBitmapCanvas(fabrique);
    EXPECT_EQ(MesurerTexte(f, "\u00E9t\u00E9").Largeur, 30);
    EXPECT_EQ(faits, 2);
    DefinirFabriqueBitmapCanvas({});
    EXPECT_THROW(MesurerTexte(f, "abc"), EAbstractError);
}

TEST(Canvas, BrushColourMakesAClearBrushSolidAndAnyPointsAreAccepted)
{
    TBrush b{clWhite, bsClear};
    b.SetColor(clRed);
    EXPECT_EQ(b.Style, bsSolid);
    b.Style = bsCross;
    b.SetColor(clBlue);
    EXPECT_EQ(b.Style, bsCross);

    struct PointDocument { int32_t X, Y; };
    TCanvasEnregistreur c;
    const std::vector<PointDocument> pts{{1, 2}, {3, 4}, {5, 6}};
    c.Polygon(pts);
    c.Polyline({{7, 8}, {9, 10}});
    c.MoveTo(1, 1);
    c.LineTo(2, 2);
    c.LineTo(3, 1);
    EXPECT_EQ(c.Descriptions(), (std::vector<std::string>{"Polygon(1,2,3,4,5,6)", "Polyline(7,8,9,10)",
                                                          "LineTo(1,1,2,2)", "LineTo(2,2,3,1)"}));
    EXPECT_EQ(c.PenPos(), (TPointCanvas{3, 1}));
}

namespace {

struct Enregistrement {
    uint16_t fonction;
    std::vector<uint16_t> mots;
};

uint16_t Mot(const std::string& o, size_t pos)
{
    return static_cast<uint16_t>(static_cast<unsigned char>(o[pos]) | (static_cast<unsigned char>(o[pos + 1]) << 8));
}

// The records after the placeable and metafile headers.
std::vector<Enregistrement> Lire(const std::string& o)
{
    std::vector<Enregistrement> r;
    for (size_t pos = 22 + 18; pos + 6 <= o.size();) {
        const uint32_t taille = Mot(o, pos) | (static_cast<uint32_t>(Mot(o, pos + 2)) << 16);
        Enregistrement e{Mot(o, pos + 4), {}};
        for (uint32_t i = 3; i < taille; ++i)
            e.mots.push_back(Mot(o, pos + 2 * i));
        r.push_back(e);
        pos += 2 * taille;
        if (e.fonction == 0)
            break;
    }
    return r;
}

} // namespace

TEST(CanvasWmf, PlaceableHeaderSizesTheDrawing)
{
    TCanvasWmf c(2540, 1270, 10.0);
    const std::string o = c.Octets();
    ASSERT_GE(o.size(), 40u);
    EXPECT_EQ(Mot(o, 0), 0xCDD7);
    EXPECT_EQ(Mot(o, 2), 0x9AC6);
    EXPECT_EQ(Mot(o, 10), 254); // right: 25.4 mm at 10 units per mm
    EXPECT_EQ(Mot(o, 12), 127);
    EXPECT_EQ(Mot(o, 14), 254); // units per inch: the frame is 25.4 x 12.7 mm
    uint16_t somme = 0;
    for (size_t i = 0; i < 20; i += 2)
        somme ^= Mot(o, i);
    EXPECT_EQ(Mot(o, 20), somme);
    EXPECT_EQ(Mot(o, 22), 1);
    EXPECT_EQ(Mot(o, 24), 9);
    EXPECT_EQ(Mot(o, 26), 0x0300);
    EXPECT_EQ(Mot(o, 28) | (Mot(o, 30) << 16), (o.size() - 22) / 2); // size in words
    const auto r = Lire(o);
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.back().fonction, 0);
}

TEST(CanvasWmf, RecordsOfShapesTextAndObjects)
{
    TCanvasWmf c(10000, 10000, 10.0);
    c.Pen = {clRed, 1, psDot, pmCopy};
    c.MoveTo(10, 20);
    c.LineTo(30, 40);
    c.Pen.Color = clBlue;
    c.Brush = {clGreen, bsBDiagonal};
    c.Arc(0, 0, 100, 100, 100, 50, 50, 0);
    c.Pen.Color = clBlack;
    c.Rectangle(1, 2, 3, 4);
    c.Brush.Style = bsClear;
    c.Font = TFont{"varnosti cao", 30, fsBold, clRed, 900};
    c.TextAlign = AlignCentre;
    c.TextOut(5, 6, "1\u00A3");
    EXPECT_THROW(c.LineTo(40000, 0), ERangeError);

    std::vector<std::vector<uint16_t>> stylos, selections, suppressions;
    std::vector<Enregistrement> formes;
    const auto octets = c.Octets();
    for (const auto& e : Lire(octets)) {
        switch (e.fonction) {
        case 0x02FA: stylos.push_back(e.mots); break;
        case 0x012D: selections.push_back(e.mots); break;
        case 0x01F0: suppressions.push_back(e.mots); break;
        case 0x0214: case 0x0213: case 0x0817: case 0x041B: case 0x0521: case 0x02FB: case 0x012E:
            formes.push_back(e);
            break;
        default: break;
        }
    }
    ASSERT_EQ(stylos.size(), 3u);
    EXPECT_EQ(stylos[0], (std::vector<uint16_t>{2, 1, 0, 0x00FF, 0})); // PS_DOT, width 1, red
    // Pens, brushes and fonts are kept for reselection: the first pen takes
    // slot 0, and nothing is deleted while so few kinds are in use.
    ASSERT_FALSE(selections.empty());
    EXPECT_EQ(selections[0], std::vector<uint16_t>{0});
    EXPECT_TRUE(suppressions.empty());
    // Every slot selected lies within the object table the header declares.
    for (const auto& sel : selections)
        EXPECT_LT(sel[0], Mot(octets, 22 + 10));
    ASSERT_GE(formes.size(), 7u);
    EXPECT_EQ(formes[0].mots, (std::vector<uint16_t>{20, 10}));                // MOVETO y, x
    EXPECT_EQ(formes[1].mots, (std::vector<uint16_t>{40, 30}));                // LINETO
    EXPECT_EQ(formes[2].mots, (std::vector<uint16_t>{0, 50, 50, 100, 100, 100, 0, 0})); // ARC
    EXPECT_EQ(formes[3].mots, (std::vector<uint16_t>{4, 3, 2, 1}));            // RECTANGLE
    const auto& police = formes[4];
    EXPECT_EQ(police.fonction, 0x02FB);
    EXPECT_EQ(police.mots[0], 30);
    EXPECT_EQ(police.mots[2], 900);
    EXPECT_EQ(police.mots[4], 700);
    EXPECT_EQ(police.mots[6] >> 8, 161); // Greek character set for the ohm sign
    EXPECT_EQ(formes[5].fonction, 0x012E);
    EXPECT_EQ(formes[5].mots, std::vector<uint16_t>{6});
    const auto& texte = formes[6];
    EXPECT_EQ(texte.fonction, 0x0521);
    EXPECT_EQ(texte.mots, (std::vector<uint16_t>{2, 0xD931, 6, 5}));
}

TEST(CanvasWmf, CountsBeyondSixteenBitsAreNeverWrittenTruncated)
{
    // A line of 40000 points: written in pieces that share their ends.
    std::vector<TPointCanvas> points;
    for (int i = 0; i < 40000; ++i)
        points.push_back({i % 1000, i / 1000});
    TCanvasWmf c(10000, 10000, 10.0);
    c.Polyline(points);
    std::vector<std::vector<uint16_t>> morceaux;
    for (const auto& e : Lire(c.Octets()))
        if (e.fonction == 0x0325)
            morceaux.push_back(e.mots);
    ASSERT_EQ(morceaux.size(), 2u);
    EXPECT_EQ(morceaux[0][0], 32767);
    EXPECT_EQ(morceaux[0].size(), 1u + 2 * 32767);
    EXPECT_EQ(morceaux[1][0], 40000 - 32766);
    // The second piece starts where the first ended.
    EXPECT_EQ(morceaux[1][1], morceaux[0][morceaux[0].size() - 2]);
    EXPECT_EQ(morceaux[1][2], morceaux[0].back());

    // A polygon cannot be cut: refused, never written with a wrapped count.
    TCanvasWmf p(10000, 10000, 10.0);
    EXPECT_THROW(p.Polygon(points), ERangeError);
    EXPECT_THROW(p.TextOut(0, 0, std::string(40000, 'x')), ERangeError);
    for (const auto& e : Lire(p.Octets()))
        EXPECT_TRUE(e.fonction != 0x0324 && e.fonction != 0x0521);
}

TEST(CanvasWmf, NothingIsWrittenAfterTheEnd)
{
    TCanvasWmf c(10000, 10000, 10.0);
    c.MoveTo(0, 0);
    c.LineTo(10, 10);
    const std::string fichier = c.Octets();
    EXPECT_THROW(c.LineTo(20, 20), EFileError);
    EXPECT_EQ(c.Octets(), fichier);
}
