#include "platform/CanvasEnregistreur.h"
#include "primitives/widgets/MaColorDialog.h"
#include "primitives/widgets/Regle.h"

#include <QImage>

#include <gtest/gtest.h>

#include <memory>
#include <set>

using platform::TAppelCanvas;
using platform::TCanvasEnregistreur;

namespace {

constexpr platform::TColor Gris = 0x808080;

// Along-positions of the ticks of one kind drawn on a horizontal ruler:
// secondary ticks are black from 1 to 8, major ones grey from 1 to 12 (no
// label) or 1 to 4 (under a label).
std::set<int> Graduations(const TCanvasEnregistreur& c, platform::TColor couleur, int fin, bool verticale = false)
{
    std::set<int> r;
    for (const TAppelCanvas& a : c.AppelsNommes("LineTo")) {
        const int a1 = verticale ? a.Args[1] : a.Args[0], t1 = verticale ? a.Args[0] : a.Args[1];
        const int a2 = verticale ? a.Args[3] : a.Args[2], t2 = verticale ? a.Args[2] : a.Args[3];
        if (a.Pen.Color == couleur && a1 == a2 && t1 == 1 && t2 == fin)
            r.insert(a1);
    }
    return r;
}

std::set<int> Suite(int debut, int fin, int pas)
{
    std::set<int> r;
    for (int x = debut; x <= fin; x += pas)
        r.insert(x);
    return r;
}

std::vector<TAppelCanvas> Textes(const TCanvasEnregistreur& c)
{
    return c.AppelsNommes("TextOut");
}

} // namespace

TEST(Regle, GraduationsSecondairesSelonLEcart)
{
    TRegleHori r;
    r.resize(300, 23);
    r.SetEcart(50);
    r.SetNbDivSec(10);
    r.SetDecalage(30);
    TCanvasEnregistreur c(300, 23);
    r.Dessiner(c);
    // Every 5 pixels from 25 on, but none over the corner square; the major
    // positions from the origin on have no label entry, so no tick at all.
    std::set<int> attendues = Suite(25, 295, 5);
    for (int x : {30, 80, 130, 180, 230, 280})
        attendues.erase(x);
    std::set<int> visibles;
    for (int x : Graduations(c, platform::clBlack, 8))
        if (x < 300)
            visibles.insert(x);
    EXPECT_EQ(visibles, attendues);

    // 15 pixels for 10 divisions: too close, a dash marks each half division.
    r.SetEcart(15);
    c.Effacer();
    r.Dessiner(c);
    // Before the origin only the divisions themselves (at 15, and 0 hidden by
    // the corner); no secondary tick anywhere.
    EXPECT_EQ(Graduations(c, platform::clBlack, 8), (std::set<int>{}));
    int tirets = 0;
    for (const TAppelCanvas& a : c.AppelsNommes("LineTo"))
        if (a.Pen.Color == Gris && a.Args[1] == 6 && a.Args[3] == 6) {
            EXPECT_EQ(a.Args[2] - a.Args[0], 5);
            ++tirets;
        }
    EXPECT_EQ(tirets, 21); // one per division from the origin, m = round(300 / 15) = 20

    // Centred labels: no dash.
    r.SetModeGrad(mGCen);
    c.Effacer();
    r.Dessiner(c);
    for (const TAppelCanvas& a : c.AppelsNommes("LineTo"))
        EXPECT_FALSE(a.Pen.Color == Gris && a.Args[1] == 6 && a.Args[3] == 6);
}

TEST(Regle, RienSurLeCoinAvantLOrigine)
{
    TRegleHori r;
    r.resize(400, 23);
    r.SetEcart(50);
    r.SetNbDivSec(10);
    r.SetDecalage(130);
    TCanvasEnregistreur c(400, 23);
    r.Dessiner(c);
    const std::set<int> noires = Graduations(c, platform::clBlack, 8);
    // Before the origin: the divisions at 80 and 30 and what falls at 24 or more
    // of the one at -20; every tick there is a secondary one.
    EXPECT_TRUE(noires.count(80));
    EXPECT_TRUE(noires.count(30));
    EXPECT_TRUE(noires.count(25));
    EXPECT_EQ(*noires.begin(), 25);
    for (int x = 25; x < 130; x += 5)
        EXPECT_TRUE(noires.count(x)) << x;
    EXPECT_TRUE(Graduations(c, Gris, 12).empty()); // no labels: no major tick
    // Nothing but the corner's own border, its text and the bevels left of 24.
    for (const TAppelCanvas& a : c.AppelsNommes("LineTo"))
        if (a.Args[0] < 24 && a.Args[2] < 24) {
            EXPECT_TRUE(a.Args[0] == 22 || a.Args[0] == 23 || a.Args[0] <= 1 || a.Args[1] == a.Args[3])
                << a.Decrire();
        }
}

TEST(Regle, LabelsEtGraduationsPrincipales)
{
    TRegleHori r;
    r.resize(300, 23);
    r.SetEcart(50);
    r.SetNbDivSec(0);
    r.SetDecalage(30);
    r.Texte = {"0", "", "2"};
    r.SetTexteZoneLibre("mm");
    TCanvasEnregistreur c(300, 23);
    r.Dessiner(c);
    EXPECT_EQ(Graduations(c, Gris, 4), (std::set<int>{30, 130}));
    EXPECT_EQ(Graduations(c, platform::clWhite, 4), (std::set<int>{31, 131}));
    EXPECT_EQ(Graduations(c, Gris, 12), (std::set<int>{80}));
    const auto t = Textes(c);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0].Decrire(), "TextOut(4,2,\"mm\")");
    EXPECT_EQ(t[0].TextAlign, platform::AlignGauche);
    EXPECT_EQ(t[1].Decrire(), "TextOut(30,2,\"0\")");
    EXPECT_EQ(t[1].TextAlign, platform::AlignCentre | platform::AlignHaut);
    EXPECT_EQ(t[1].Font.Name, "Arial");
    EXPECT_EQ(t[1].Font.Height, 14);
    EXPECT_EQ(t[2].Decrire(), "TextOut(130,2,\"2\")");

    // Centred between ticks, and mirrored from the far end.
    r.SetModeGrad(mGCen);
    c.Effacer();
    r.Dessiner(c);
    EXPECT_EQ(Textes(c)[1].Decrire(), "TextOut(55,2,\"0\")");
    EXPECT_EQ(Graduations(c, Gris, 12), (std::set<int>{30, 80, 130}));
    r.SetSens(srDecroissant);
    c.Effacer();
    r.Dessiner(c);
    EXPECT_EQ(Graduations(c, Gris, 12), (std::set<int>{270, 220, 170}));
    EXPECT_EQ(Textes(c)[1].Decrire(), "TextOut(245,2,\"0\")");
}

TEST(Regle, RegleVerticaleEcritTournee)
{
    TRegleVerti r;
    r.resize(23, 200);
    r.SetEcart(40);
    r.SetNbDivSec(4);
    r.SetDecalage(10);
    r.Texte = {"0", "1"};
    r.SetStyle(platform::fsBold);
    TCanvasEnregistreur c(23, 200);
    r.Dessiner(c);
    EXPECT_EQ(Graduations(c, Gris, 4, true), (std::set<int>{10, 50}));
    EXPECT_TRUE(Graduations(c, platform::clBlack, 8, true).count(20));
    const auto t = Textes(c);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].Decrire(), "TextOut(2,10,\"0\")");
    EXPECT_EQ(t[0].Font.Escapement, 900);
    EXPECT_EQ(t[0].Font.Style, platform::fsBold);
    // m = round(200 / 40) + 2: the labels and ticks run past the end.
    EXPECT_EQ(r.width(), 23);
}

TEST(Regle, CurseurZeroEtReglages)
{
    TRegleHori h;
    h.resize(200, 23);
    h.SetPositionZ(50);
    h.SetPosition(60);
    EXPECT_EQ(h.Position(), 60);
    h.SetPosition(10); // over the corner: ignored
    EXPECT_EQ(h.Position(), 60);
    const QImage& im = h.Tampon();
    EXPECT_EQ(DeQColor(im.pixelColor(60, 18)), 0x008000);   // the cursor
    EXPECT_EQ(DeQColor(im.pixelColor(50, 2)), platform::clYellow); // the zero mark
    h.SetPosition(120);
    EXPECT_NE(DeQColor(h.Tampon().pixelColor(60, 18)), 0x008000); // the old one is painted over
    EXPECT_EQ(DeQColor(h.Tampon().pixelColor(120, 18)), 0x008000);

    TRegleVerti v;
    v.resize(23, 200);
    v.SetColorCurseur(platform::clRed);
    v.SetPosition(10);
    EXPECT_EQ(v.Position(), 10);
    EXPECT_EQ(DeQColor(v.Tampon().pixelColor(18, 10)), platform::clRed);

    v.SetNbDivSec(4);
    v.SetNbDivSec(-1);
    EXPECT_EQ(v.NbDivSec(), 4);

    // A zero spacing draws no graduation instead of looping for ever.
    v.SetEcart(0);
    TCanvasEnregistreur c(23, 200);
    v.Dessiner(c);
    EXPECT_TRUE(Graduations(c, platform::clBlack, 8, true).empty());
}

TEST(Regle, UnePeintureMontreLesReglagesDuMoment)
{
    // The editor changes the fields after a zoom or a scroll, then the window
    // is painted (asked by the editor or by the system).
    auto regle = [](int32_t decalage, const std::string& unite, std::vector<std::string> labels) {
        auto r = std::make_unique<TRegleHori>();
        r->resize(300, 23);
        r->SetEcart(50);
        r->SetNbDivSec(5);
        r->SetDecalage(decalage);
        r->SetPositionZ(decalage);
        r->SetTexteZoneLibre(unite);
        r->Texte = std::move(labels);
        return r;
    };
    auto r = regle(30, "mm", {"0", "1", "2"});
    r->show();
    r->grab();
    r->SetDecalage(80);
    r->SetPositionZ(80);
    r->SetTexteZoneLibre("cm");
    r->Texte = {"0", "10"};
    const QImage vue = r->grab().toImage();
    auto autre = regle(80, "cm", {"0", "10"});
    autre->show();
    const QImage attendue = autre->grab().toImage();
    EXPECT_EQ(vue, attendue);
    EXPECT_EQ(r->Tampon(), attendue.convertToFormat(r->Tampon().format()));
}

TEST(Regle, UnLabelQuiNeTientPasNEstPasEcrit)
{
    // Labels are 7 pixels a character here: "-16.75" spans 42.
    TRegleHori h;
    h.resize(300, 23);
    h.SetEcart(50);
    h.SetNbDivSec(0);
    h.SetDecalage(30);
    h.Texte = {"-16.75", "-15.24", "-13.97", "-12.7", "-11.43", "-10.16", "-8.89"};
    TCanvasEnregistreur c(300, 23);
    h.Dessiner(c);
    std::vector<std::string> ecrits;
    for (const TAppelCanvas& a : Textes(c))
        ecrits.push_back(a.Decrire());
    // The first would run into the corner square, the last past the end;
    // the others are written whole.
    EXPECT_EQ(ecrits, (std::vector<std::string>{"TextOut(4,2,\"\")", "TextOut(80,2,\"-15.24\")",
                                                "TextOut(130,2,\"-13.97\")", "TextOut(180,2,\"-12.7\")",
                                                "TextOut(230,2,\"-11.43\")"}));

    // Too close together: every other label is left out rather than overlapping.
    h.SetEcart(30);
    h.Texte = {"", "-15.24", "-13.97", "-12.7", "-11.43", "-10.16"};
    c.Effacer();
    h.Dessiner(c);
    const auto t = Textes(c);
    ASSERT_GE(t.size(), 3u);
    for (size_t i = 2; i < t.size(); ++i)
        EXPECT_GE(t[i].Args[0] - t[i - 1].Args[0], 45) << t[i].Decrire();

    // The vertical ruler does not cut its top label either.
    TRegleVerti v;
    v.resize(23, 200);
    v.SetEcart(60);
    v.SetNbDivSec(0);
    v.SetDecalage(10);
    v.Texte = {"-16.75", "-10.16", "-3.81", "2.54"};
    TCanvasEnregistreur cv(23, 200);
    v.Dessiner(cv);
    std::vector<std::string> verticaux;
    for (const TAppelCanvas& a : Textes(cv))
        verticaux.push_back(a.Decrire());
    EXPECT_EQ(verticaux, (std::vector<std::string>{"TextOut(2,70,\"-10.16\")", "TextOut(2,130,\"-3.81\")"}));
}

TEST(Regle, LeTexteDuCoinGardeSaPlace)
{
    TRegleHori h;
    h.resize(300, 23);
    h.SetEcart(20);
    h.SetNbDivSec(4);
    h.SetDecalage(24);
    h.Texte = {"0", "1", "2", "3"};
    h.SetTexteZoneLibre("pas");
    TCanvasEnregistreur c(300, 23);
    h.Dessiner(c);
    // "pas" spans 4 to 25: the corner's border moves to 29 and nothing of the
    // graduation is drawn before it.
    for (const TAppelCanvas& a : c.AppelsNommes("LineTo"))
        if (a.Args[0] == a.Args[2] && a.Args[0] > 1 && a.Args[0] < 30 && a.Args[1] <= 12 && a.Args[3] <= 12) {
            EXPECT_TRUE(a.Args[0] == 28 || a.Args[0] == 29) << a.Decrire();
        }
    const auto t = Textes(c);
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t[0].Decrire(), "TextOut(4,2,\"pas\")");
    for (size_t i = 1; i < t.size(); ++i)
        EXPECT_GE(t[i].Args[0] - 4, 31) << "a label touching the unit: " << t[i].Decrire();
    // The cursor does not go over the unit either.
    h.SetPosition(27);
    EXPECT_EQ(h.Position(), 0);
}

TEST(Regle, LaRegleSArreteOuFinitLaZoneDeDessin)
{
    // The drawing area ends 40 pixels before the rulers' strips (a scroll bar
    // lies beside it): nothing is graduated past its end.
    QWidget fenetre;
    fenetre.resize(323, 223);
    TRegleHori h(&fenetre);
    TRegleVerti v(&fenetre);
    QWidget zone(&fenetre);
    h.setGeometry(0, 0, 323, 23);
    v.setGeometry(0, 23, 23, 200);
    zone.setGeometry(23, 23, 260, 160);
    h.SuivreZone(&zone);
    v.SuivreZone(&zone);
    fenetre.show();
    for (TCustomRegle* r : {static_cast<TCustomRegle*>(&h), static_cast<TCustomRegle*>(&v)}) {
        r->SetEcart(10);
        r->SetNbDivSec(5);
        r->SetDecalage(30);
        r->Texte = std::vector<std::string>(40, "1");
    }
    TCanvasEnregistreur ch(323, 23);
    h.Dessiner(ch);
    for (const TAppelCanvas& a : Textes(ch))
        EXPECT_LE(a.Args[0] + 4, 283) << a.Decrire();
    ASSERT_FALSE(ch.AppelsNommes("SetClipRect").empty());
    EXPECT_EQ(ch.AppelsNommes("SetClipRect")[0].Args, (std::vector<int32_t>{0, 0, 283, 23}));
    TCanvasEnregistreur cv(23, 200);
    v.Dessiner(cv);
    for (const TAppelCanvas& a : Textes(cv))
        EXPECT_LE(a.Args[1] + 4, 160) << a.Decrire();
    EXPECT_EQ(cv.AppelsNommes("SetClipRect")[0].Args, (std::vector<int32_t>{0, 0, 23, 160}));
    // The bare end of the strip keeps the panel's face: no bevel, no tick.
    const QImage& image = v.Tampon();
    EXPECT_EQ(image.pixelColor(11, 190), image.pixelColor(11, 199));
    EXPECT_EQ(image.pixelColor(11, 190), v.palette().color(QPalette::Window));
}
