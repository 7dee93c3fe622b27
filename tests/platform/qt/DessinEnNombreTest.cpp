// Shapes drawn in number (a board of a million tracks, components of a
// million circles) are filled by the canvas's own scan converter:
// the same shapes as the painter's, to within a pixel along their edges, and
// a cost that follows the pixels drawn.
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cmath>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

#include "platform/Interruption.h"
#include "platform/qt/CanvasQt.h"
#include "platform/qt/OutilsImage.h"
#include "../../support/CoutLineaire.h"

#include <csignal>
#include <ctime>
#include <sys/time.h>

using namespace platform;

namespace {

struct Comparaison {
    long differents = 0;
    long dessines = 0;
    // Differing pixels with no pixel of their colour within one pixel in the
    // other picture: a shape moved or grown, not an edge rounded otherwise.
    double loin = 0;
};

Comparaison Comparer(int largeur, int hauteur, const std::function<void(TCanvas&)>& dessin)
{
    const auto propre = TCanvasQt::SurNouvelleImage(largeur, hauteur);
    propre->DessinEnNombre(true);
    dessin(*propre);
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        TCanvasQt prete(&p);
        dessin(prete);
    }
    const QImage& a = *propre->ImageQt();
    Comparaison r;
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x) {
            r.differents += a.pixel(x, y) != image.pixel(x, y);
            r.dessines += image.pixel(x, y) != qRgb(255, 255, 255);
        }
    r.loin = outils::PartDifferenteVoisinage(a, image, 1, 0);
    return r;
}

} // namespace

// Widths from two pixels to tracks at a close zoom, every direction, a line
// of one point, lines leaving the picture.
TEST(DessinEnNombre, WideLinesAreThoseOfThePainterToAnEdgePixel)
{
    const int largeurs[] = {2, 3, 4, 5, 7, 8, 11, 20, 27, 60};
    const double angles[] = {0, 7, 45, 90, 113, 180, 211, 333};
    const double longueurs[] = {0, 1, 9, 70, 400};
    for (const int w : largeurs)
        for (const double angle : angles)
            for (const double longueur : longueurs) {
                SCOPED_TRACE(testing::Message() << "largeur " << w << " angle " << angle << " longueur " << longueur);
                const double rad = angle * std::acos(-1.0) / 180;
                const TPointCanvas a{100, 90};
                const TPointCanvas b{a.X + static_cast<int32_t>(std::lround(longueur * std::cos(rad))),
                                     a.Y - static_cast<int32_t>(std::lround(longueur * std::sin(rad)))};
                const Comparaison c = Comparer(200, 180, [&](TCanvas& t) {
                    t.Pen = TPen{clRed, w, psSolid, pmCopy};
                    t.MoveTo(a.X, a.Y);
                    t.LineTo(b.X, b.Y);
                });
                // The painter draws nothing of a line of one point.
                ASSERT_EQ(c.dessines > 0, longueur > 0);
                // Along each side and around each end, at most a pixel in
                // a few: rows where the edge passes close to a pixel centre.
                const double perimetre = 2 * std::min(longueur, 300.0) + std::acos(-1.0) * w;
                EXPECT_LE(c.differents, perimetre / 6 + 2) << c.differents << " of " << c.dessines;
                EXPECT_EQ(c.loin, 0.0);
            }
}

// Full circles of a component stroked whole, at radii of a few pixels to
// more than the picture, partly outside it; an arc that is not whole stays
// the painter's, pixel for pixel.
TEST(DessinEnNombre, CirclesAreThoseOfThePainterToAnEdgePixel)
{
    const int largeurs[] = {2, 3, 6, 11, 30};
    const int rayons[] = {1, 4, 15, 60, 100};
    for (const int w : largeurs)
        for (const int r : rayons)
            // A square a pixel longer one way, as rounding makes it.
            for (const int decalage : {0, 1, 2}) {
                SCOPED_TRACE(testing::Message() << "largeur " << w << " rayon " << r << " decalage " << decalage);
                const int cx = 110 + decalage, cy = 95;
                const Comparaison c = Comparer(220, 190, [&](TCanvas& t) {
                    t.Pen = TPen{clBlue, w, psSolid, pmCopy};
                    t.Arc(cx - r, cy - r, cx + r + decalage % 2, cy + r + decalage / 2, cx + r, cy, cx + r, cy);
                });
                ASSERT_GT(c.dessines, 0);
                // The painter's circle is four curves, a little off a circle.
                const double perimetre = 4 * std::acos(-1.0) * (r + w / 2.0);
                EXPECT_LE(c.differents, perimetre / 4 + 4) << c.differents << " of " << c.dessines;
                EXPECT_EQ(c.loin, 0.0);
            }
    const Comparaison arc = Comparer(220, 190, [](TCanvas& t) {
        t.Pen = TPen{clBlue, 9, psSolid, pmCopy};
        t.Arc(10, 10, 200, 180, 200, 95, 10, 95);
    });
    EXPECT_EQ(arc.differents, 0);
}

// Arcs of a circle with round ends, from a few degrees to nearly a turn, from
// every quarter and across the start of the angles, wide and thin, and
// whole circles of a thin pen, partly outside the picture: the painter's to
// an edge pixel. An arc of an ellipse stays the painter's, pixel for pixel.
TEST(DessinEnNombre, ArcsAreThoseOfThePainterToAnEdgePixel)
{
    struct Arc {
        int debut, etendue;
    };
    const Arc arcs[] = {{0, 360}, {0, 90}, {30, 5}, {80, 200}, {170, 100}, {260, 150}, {300, 120}, {10, 355}, {-45, 270}};
    for (const int w : {0, 1, 2, 3, 7, 16})
        for (const int r : {40, 75, 140})
            for (const Arc& arc : arcs) {
                if (w > 1 && arc.etendue == 360)
                    continue;
                SCOPED_TRACE(testing::Message() << "largeur " << w << " rayon " << r << " debut " << arc.debut
                                                << " etendue " << arc.etendue);
                const int cx = 120, cy = 100;
                const double a0 = arc.debut * std::acos(-1.0) / 180, a1 = (arc.debut + arc.etendue) * std::acos(-1.0) / 180;
                // The ends given as points far along their rays, as the
                // drawings give them.
                const Comparaison c = Comparer(240, 200, [&](TCanvas& t) {
                    t.Pen = TPen{clBlue, w, psSolid, pmCopy};
                    t.Arc(cx - r, cy - r, cx + r + 1, cy + r + 1, cx + static_cast<int>(std::lround(1000 * std::cos(a0))),
                          cy - static_cast<int>(std::lround(1000 * std::sin(a0))),
                          cx + static_cast<int>(std::lround(1000 * std::cos(a1))),
                          cy - static_cast<int>(std::lround(1000 * std::sin(a1))));
                });
                ASSERT_GT(c.dessines, 0);
                const double longueur = std::acos(-1.0) * (r + w / 2.0) * arc.etendue / 180 + 2 * std::acos(-1.0) * w;
                EXPECT_LE(c.differents, longueur / 3 + 6) << c.differents << " of " << c.dessines;
                EXPECT_EQ(c.loin, 0.0);
            }
    const Comparaison ellipse = Comparer(220, 190, [](TCanvas& t) {
        t.Pen = TPen{clBlue, 1, psSolid, pmCopy};
        t.Arc(10, 10, 200, 180, 200, 95, 10, 95);
    });
    EXPECT_EQ(ellipse.differents, 0);
}

// Thin lines kept among the other shapes are the pixels they take drawn at
// once, whatever their direction, ends outside the picture or of one point.
TEST(DessinEnNombre, ThinLinesAreThoseDrawnAtOnce)
{
    auto dessin = [](TCanvas& t) {
        for (int i = 0; i < 300; ++i) {
            t.Pen = TPen{static_cast<TColor>(0x030507 * (i % 40 + 1)), i % 2, psSolid, pmCopy};
            const int x = (i * 97) % 260 - 30, y = (i * 61) % 220 - 30;
            t.MoveTo(x, y);
            t.LineTo(i % 13 == 0 ? x : x + (i * 37) % 300 - 150, i % 13 == 0 ? y : y + (i * 53) % 260 - 130);
        }
        if (auto* qt = dynamic_cast<TCanvasQt*>(&t))
            qt->DessinEnNombre(false);
    };
    const auto enNombre = TCanvasQt::SurNouvelleImage(200, 180);
    enNombre->DessinEnNombre(true);
    dessin(*enNombre);
    const auto aLaFois = TCanvasQt::SurNouvelleImage(200, 180);
    dessin(*aLaFois);
    EXPECT_GT(outils::PartDifferente(*aLaFois->ImageQt(), *TCanvasQt::SurNouvelleImage(200, 180)->ImageQt(), 0), 0.05);
    EXPECT_EQ(outils::PartDifferente(*enNombre->ImageQt(), *aLaFois->ImageQt(), 0), 0.0);
}

// The squares at the ends of tracks, in one colour, are the painter's
// pixels; across the top left edges, to a pixel at a corner.
TEST(DessinEnNombre, SquaresOfOneColourAreThoseOfThePainter)
{
    for (const int bord : {0, 1}) {
        const Comparaison c = Comparer(200, 180, [bord](TCanvas& t) {
            for (int i = 0; i < 40; ++i) {
                t.Pen = TPen{static_cast<TColor>(0x0A0B0C * (i + 1)), 1, psSolid, pmCopy};
                t.Brush = TBrush{t.Pen.Color, bsSolid};
                const int q = i % 9, x = (i * 37) % 180 + 10 - bord * 10, y = (i * 53) % 160 + 10 - bord * 10;
                t.Rectangle(x - q, y - q, x + q + i % 2, y + q);
            }
            if (auto* qt = dynamic_cast<TCanvasQt*>(&t))
                qt->DessinEnNombre(false);
        });
        EXPECT_GT(c.dessines, 0);
        EXPECT_LE(c.differents, bord * 4);
        EXPECT_EQ(c.loin, 0.0);
    }
}

// Large pads in every shape the layout draws them (a pen of one pixel of the
// brush's colour), a zone's outline of a few vertices with the same pen, one
// that crosses itself, without a pen, partly outside the picture: the
// painter's shapes to an edge pixel.
TEST(DessinEnNombre, PadsAndSmallOutlinesAreThoseOfThePainterToAnEdgePixel)
{
    struct Cas {
        const char* nom;
        std::function<void(TCanvas&)> dessin;
        // Pixels along the edges.
        double perimetre;
    };
    auto sommets = [](std::vector<TPointCanvas> p) {
        return [p](TCanvas& t) { t.Polygon(p); };
    };
    const std::vector<Cas> cas = {
        {"rond", [](TCanvas& t) { t.RoundRect(40, 30, 160, 150, 120, 120); }, 380},
        {"arrondi", [](TCanvas& t) { t.RoundRect(20, 40, 190, 120, 85, 40); }, 500},
        {"ellipse", [](TCanvas& t) { t.Ellipse(15, 25, 185, 140); }, 460},
        {"ellipse dehors", [](TCanvas& t) { t.Ellipse(-60, -30, 150, 120); }, 500},
        {"octogone", sommets({{30, 70}, {70, 30}, {120, 30}, {160, 70}, {160, 110}, {120, 150}, {70, 150}, {30, 110}}), 480},
        {"hexagone", sommets({{20, 90}, {60, 20}, {140, 20}, {180, 90}, {140, 160}, {60, 160}}), 520},
        {"croisé", sommets({{10, 10}, {190, 160}, {190, 10}, {10, 160}}), 1000},
        {"zone dehors", sommets({{-40, -20}, {260, -10}, {240, 230}, {-30, 200}}), 500},
    };
    for (const Cas& c : cas)
        for (const bool contour : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.nom << (contour ? " avec contour" : " sans contour"));
            const Comparaison r = Comparer(200, 180, [&](TCanvas& t) {
                t.Pen = TPen{clRed, 1, contour ? psSolid : psClear, pmCopy};
                t.Brush = TBrush{clRed, bsSolid};
                c.dessin(t);
                if (auto* qt = dynamic_cast<TCanvasQt*>(&t))
                    qt->DessinEnNombre(false);
            });
            ASSERT_GT(r.dessines, 1000);
            // The painter's curves are a few segments each, a little inside
            // or outside the ellipse by turns: one pixel in two or three.
            EXPECT_LE(r.differents, c.perimetre / 2 + 4) << r.differents << " of " << r.dessines;
            EXPECT_EQ(r.loin, 0.0);
        }
    // A thin pen of another colour than the brush's stays the painter's.
    const Comparaison autre = Comparer(200, 180, [](TCanvas& t) {
        t.Pen = TPen{clBlue, 1, psSolid, pmCopy};
        t.Brush = TBrush{clRed, bsSolid};
        t.RoundRect(20, 40, 190, 120, 85, 40);
        t.Polygon(std::vector<TPointCanvas>{{30, 70}, {70, 30}, {120, 30}, {160, 70}});
    });
    EXPECT_EQ(autre.differents, 0);
}

// A schematic's drawings: rectangles and rounded rectangles outlined by a
// pen of every width, empty or filled with another colour, from a few
// pixels to more than the picture, corners wider than the sides, partly
// outside the picture: the painter's to an edge pixel.
TEST(DessinEnNombre, RectanglesAndRoundedRectanglesAreThoseOfThePainterToAnEdgePixel)
{
    struct Cas {
        int l, t, r, b, coin;
    };
    const Cas cas[] = {
        {40, 30, 170, 140, 0},   {40, 30, 170, 140, 24},  {40, 30, 171, 141, 37}, {60, 50, 75, 62, 0},
        {60, 50, 75, 62, 8},     {60, 50, 64, 53, 6},     {90, 20, 91, 150, 0},   {20, 90, 180, 91, 0},
        {-50, -40, 120, 100, 0}, {-50, -40, 120, 100, 30}, {30, 20, 260, 230, 45}, {-20, -20, 240, 150, 0},
        {40, 30, 170, 140, 400}, {30, 60, 170, 80, 24},
    };
    for (const int w : {0, 1, 2, 3, 4, 5, 8, 16})
        for (const bool plein : {false, true})
            for (const Cas& c : cas) {
                SCOPED_TRACE(testing::Message() << "largeur " << w << (plein ? " plein " : " vide ") << c.l << ","
                                                << c.t << " " << c.r << "," << c.b << " coin " << c.coin);
                const Comparaison r = Comparer(200, 180, [&](TCanvas& t) {
                    t.Pen = TPen{clBlue, w, psSolid, pmCopy};
                    t.Brush = TBrush{clYellow, plein ? bsSolid : bsClear};
                    if (c.coin == 0)
                        t.Rectangle(c.l, c.t, c.r, c.b);
                    else
                        t.RoundRect(c.l, c.t, c.r, c.b, c.coin, c.coin);
                });
                ASSERT_GT(r.dessines, 0);
                const double perimetre = 2.0 * (std::min(c.r, 200) - std::max(c.l, 0) + std::min(c.b, 180) - std::max(c.t, 0))
                                         + 4 * w;
                EXPECT_LE(r.differents, perimetre / 8 + 6) << r.differents << " of " << r.dessines;
                EXPECT_EQ(r.loin, 0.0);
            }
}

// Rectangles filled or not, with or without a pen, drawn in number over and
// under one another and under lines, keep their order.
TEST(DessinEnNombre, RectanglesKeepTheirOrderAmongTheOtherShapes)
{
    const Comparaison r = Comparer(200, 180, [](TCanvas& t) {
        for (int i = 0; i < 120; ++i) {
            t.Pen = TPen{static_cast<TColor>(0x0A0B0C * (i % 20 + 1)), i % 7, i % 5 == 0 ? psClear : psSolid, pmCopy};
            t.Brush = TBrush{static_cast<TColor>(0x0C0A05 * (i % 17 + 1)), i % 3 == 0 ? bsClear : bsSolid};
            // Within the picture: a pixel of its last row has no neighbour
            // below to be found in.
            const int x = (i * 37) % 100 + 5, y = (i * 53) % 90 + 5, dx = (i * 29) % 90 + 2, dy = (i * 41) % 70 + 2;
            if (i % 4 == 0)
                t.Rectangle(x, y, x + dx, y + dy);
            else if (i % 4 == 1)
                t.RoundRect(x, y, x + dx, y + dy, 20, 20);
            else {
                t.MoveTo(x, y);
                t.LineTo(x + dy, y + dx);
            }
        }
        if (auto* qt = dynamic_cast<TCanvasQt*>(&t))
            qt->DessinEnNombre(false);
    });
    ASSERT_GT(r.dessines, 10000);
    EXPECT_LE(r.differents, r.dessines / 20) << r.differents << " of " << r.dessines;
    EXPECT_EQ(r.loin, 0.0);
}

// Without the mode, and with a dashed or inverting pen, the painter draws.
TEST(DessinEnNombre, OnlyInNumberAndInPlainCopy)
{
    auto dessin = [](TCanvas& t) {
        t.Pen = TPen{clRed, 9, psSolid, pmCopy};
        t.MoveTo(13, 17);
        t.LineTo(181, 96);
        t.Pen.Mode = pmNot;
        t.MoveTo(20, 150);
        t.LineTo(170, 20);
        t.Arc(30, 30, 150, 150, 150, 90, 150, 90);
    };
    const auto propre = TCanvasQt::SurNouvelleImage(200, 180);
    dessin(*propre);
    QImage image(200, 180, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter p(&image);
        TCanvasQt prete(&p);
        dessin(prete);
    }
    EXPECT_EQ(outils::PartDifferente(*propre->ImageQt(), image, 0), 0.0);
}

// The cost of a wide line follows its rows, not its length beyond the
// picture: lines ten times as long across a picture cost the same, and ten
// times as many lines ten times as much.
TEST(DessinEnNombre, CostFollowsTheLinesDrawn)
{
    auto temps = [](int nombre, int longueur) {
        const auto c = TCanvasQt::SurNouvelleImage(400, 300);
        c->DessinEnNombre(true);
        c->Pen = TPen{clRed, 6, psSolid, pmCopy};
        const auto debut = std::chrono::steady_clock::now();
        for (int i = 0; i < nombre; ++i) {
            const int y = i % 300;
            c->MoveTo(200 - longueur, y);
            c->LineTo(200 + longueur, 300 - y);
        }
        // The lines kept are filled here.
        c->ImageQt();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    };
    temps(2000, 300);
    const double peu = temps(2000, 300), beaucoup = temps(20000, 300), longues = temps(2000, 30000);
    EXPECT_LT(beaucoup, 30 * peu + 0.05);
    EXPECT_LT(longues, 4 * peu + 0.05);
}

// The shapes kept and filled last first give the picture of filling each
// as it comes, whatever they cover of each other, with the other drawings
// between them in their place, a clip and the lines leaving the picture.
TEST(DessinEnNombre, ShapesFilledLastFirstAreThoseFilledInOrder)
{
    auto dessiner = [](TCanvasQt& c, bool uneParUne) {
        c.DessinEnNombre(true);
        uint32_t graine = 99;
        auto hasard = [&graine](int n) {
            graine = graine * 1103515245u + 12345u;
            return static_cast<int>((graine >> 8) % static_cast<uint32_t>(n));
        };
        for (int i = 0; i < 600; ++i) {
            if (i == 250)
                c.SetClipRect({20, 10, 260, 190});
            if (i == 450)
                c.ResetClip();
            c.Pen = TPen{static_cast<TColor>(0x010203 * (1 + hasard(80))), 2 + hasard(12), psSolid, pmCopy};
            if (i % 7 == 3) {
                // The squares at the ends of a track, kept as the lines are.
                c.Pen.Width = 1;
                c.Brush = TBrush{c.Pen.Color, bsSolid};
                const int x = hasard(320) - 10, y = hasard(220) - 10, q = hasard(9);
                c.Rectangle(x - q, y - q, x + q, y + q);
            } else if (i % 97 == 5) {
                // Drawn in its turn among the shapes kept.
                c.Brush = TBrush{clGreen, bsSolid};
                c.Rectangle(hasard(300), hasard(200), 40 + hasard(300), 30 + hasard(200));
            } else if (i % 11 == 2) {
                // A pad, or a zone of a few vertices, in one colour.
                c.Pen.Width = 1;
                c.Brush = TBrush{c.Pen.Color, bsSolid};
                const int x = hasard(340) - 20, y = hasard(240) - 20, q = 20 + hasard(50);
                if (hasard(3) == 0)
                    c.RoundRect(x - q, y - q / 2, x + q, y + q / 2, q, q / 2);
                else if (hasard(2) == 0)
                    c.Ellipse(x - q, y - q, x + q, y + q / 2);
                else
                    c.Polygon(std::vector<TPointCanvas>{{x - q, y}, {x, y - q}, {x + q, y + hasard(9)}, {x, y + q}});
            } else if (i % 5 == 0) {
                const int r = 33 + hasard(60);
                const int x = hasard(340) - 20, y = hasard(240) - 20;
                // A whole circle, an arc of it, or either with a thin pen.
                if (hasard(4) == 0)
                    c.Pen.Width = hasard(2);
                if (hasard(2) == 0)
                    c.Arc(x - r, y - r, x + r, y + r, x + r, y, x + r, y);
                else
                    c.Arc(x - r, y - r, x + r, y + r, x + hasard(200) - 100, y + hasard(200) - 100, x + hasard(200) - 100,
                          y + hasard(200) - 100);
            } else if (i % 13 == 4) {
                c.Pen.Width = 1;
                c.MoveTo(hasard(400) - 50, hasard(300) - 50);
                c.LineTo(hasard(400) - 50, hasard(300) - 50);
            } else {
                c.MoveTo(hasard(400) - 50, hasard(300) - 50);
                c.LineTo(hasard(400) - 50, hasard(300) - 50);
            }
            if (uneParUne)
                c.ImageQt();
        }
        c.DessinEnNombre(false);
    };
    const auto lot = TCanvasQt::SurNouvelleImage(300, 200);
    dessiner(*lot, false);
    const auto uneParUne = TCanvasQt::SurNouvelleImage(300, 200);
    dessiner(*uneParUne, true);
    EXPECT_EQ(outils::PartDifferente(*lot->ImageQt(), *uneParUne->ImageQt(), 0), 0.0);
}

namespace {

// Zones by the hundred over a picture, each a polygon of a few vertices in
// its colour, outlined by a pen of that colour (one pixel or a few) or not: stacked
// a pixel or two apart over the whole picture (most of them under the
// later ones), some crossing themselves, some hollow (a frame of two
// loops), some round of many vertices, some leaving the picture.
void DessinerZones(TCanvas& c, int nombre, int largeur, int hauteur, uint32_t& graine)
{
    auto hasard = [&graine](int n) {
        graine = graine * 1103515245u + 12345u;
        return static_cast<int>((graine >> 8) % static_cast<uint32_t>(n));
    };
    for (int i = 0; i < nombre; ++i) {
        c.Brush = TBrush{static_cast<TColor>(0x010305 * (1 + hasard(50))), bsSolid};
        // A zone's outline at a close zoom is a few pixels wide.
        c.Pen = TPen{c.Brush.Color, hasard(4) == 0 ? 2 + hasard(7) : 1, hasard(3) == 0 ? psClear : psSolid, pmCopy};
        const int dx = hasard(7) - 3, dy = hasard(7) - 3;
        std::vector<TPointCanvas> p;
        switch (i % 6) {
        case 0:
        case 1:
            // Over the whole picture but its margins.
            p = {{10 + dx, 8 + dy}, {largeur - 12 + dx, 8 + dy}, {largeur - 12 + dx, hauteur - 9 + dy},
                 {10 + dx, hauteur - 9 + dy}};
            break;
        case 2: {
            // A star of a few points, crossing itself.
            const int cx = hasard(largeur), cy = hasard(hauteur), r = 20 + hasard(120), n = 5 + 2 * hasard(6);
            for (int k = 0; k < n; ++k) {
                const double a = 2 * std::acos(-1.0) * ((k * 2) % n) / n;
                p.push_back({cx + static_cast<int>(r * std::cos(a)), cy + static_cast<int>(r * std::sin(a))});
            }
            break;
        }
        case 3:
            // A frame: its outer and inner loops joined, the hole left.
            p = {{30 + dx, 20 + dy}, {largeur - 30, 20 + dy}, {largeur - 30, hauteur - 20}, {30 + dx, hauteur - 20},
                 {30 + dx, 20 + dy}, {80, 60}, {80, hauteur - 60}, {largeur - 80, hauteur - 60}, {largeur - 80, 60},
                 {80, 60}};
            break;
        case 5: {
            // A round zone of a zone's hundred or so vertices.
            const int cx = hasard(largeur), cy = hasard(hauteur), r = 30 + hasard(150), n = 32 + hasard(90);
            for (int k = 0; k < n; ++k) {
                const double a = 2 * std::acos(-1.0) * k / n;
                p.push_back({cx + static_cast<int>(r * std::cos(a)), cy + static_cast<int>(0.7 * r * std::sin(a))});
            }
            break;
        }
        default:
            // Out of the picture on two sides.
            p = {{-50 + 3 * dx, hauteur / 2 + dy}, {largeur / 2, -40}, {largeur + 60, hauteur / 3 + dx},
                 {largeur / 2 + dy, hauteur + 30}};
            break;
        }
        c.Polygon(p);
    }
}

} // namespace

// Zones covering each other filled last first are those the painter fills
// in turn, to an edge pixel; and exactly those filled one by one as they
// come, the ones under later zones left out, with a clip too.
TEST(DessinEnNombre, ZonesCoveringEachOtherAreThoseOfThePainterToAnEdgePixel)
{
    const int largeur = 320, hauteur = 220;
    for (const uint32_t graine : {7u, 1234u, 99991u}) {
        SCOPED_TRACE(testing::Message() << "graine " << graine);
        const Comparaison c = Comparer(largeur, hauteur, [&](TCanvas& t) {
            uint32_t g = graine;
            DessinerZones(t, 400, largeur, hauteur, g);
            if (auto* qt = dynamic_cast<TCanvasQt*>(&t))
                qt->DessinEnNombre(false);
        });
        ASSERT_GT(c.dessines, largeur * hauteur / 2);
        // The edges in sight: the last few zones', a pixel in a few. Where
        // edges of several colours run a pixel apart, a sliver of one
        // pixel of one zone may fall on the other side of its neighbour's
        // edge: a few such pixels, no shape moved.
        EXPECT_LE(c.differents, 4 * (largeur + hauteur)) << c.differents << " of " << c.dessines;
        EXPECT_LE(c.loin * largeur * hauteur, 3.0);
        for (const bool clip : {false, true}) {
            auto dessiner = [&](TCanvasQt& t, bool uneParUne) {
                t.DessinEnNombre(true);
                if (clip)
                    t.SetClipRect({15, 11, 301, 190});
                uint32_t g = graine;
                for (int i = 0; i < 400; ++i) {
                    DessinerZones(t, 1, largeur, hauteur, g);
                    if (uneParUne)
                        t.ImageQt();
                }
                t.DessinEnNombre(false);
            };
            const auto lot = TCanvasQt::SurNouvelleImage(largeur, hauteur);
            dessiner(*lot, false);
            const auto uneParUne = TCanvasQt::SurNouvelleImage(largeur, hauteur);
            dessiner(*uneParUne, true);
            EXPECT_EQ(outils::PartDifferente(*lot->ImageQt(), *uneParUne->ImageQt(), 0), 0.0) << "clip " << clip;
        }
    }
}

// A zone under later ones costs a look at its rows, whatever its vertices:
// thousands of zones of 28 vertices under a last one cost about what zones
// of 4 do.
TEST(DessinEnNombre, ZonesUnderLaterOnesCostTheirRows)
{
    // A box's outline, its vertices along its four sides.
    auto cadre = [](int sommets, int marge) {
        std::vector<TPointCanvas> p;
        const int parCote = sommets / 4, l = 400 - 2 * marge, h = 300 - 2 * marge;
        for (int k = 0; k < parCote; ++k)
            p.push_back({marge + k * l / parCote, marge});
        for (int k = 0; k < parCote; ++k)
            p.push_back({400 - marge, marge + k * h / parCote});
        for (int k = 0; k < parCote; ++k)
            p.push_back({400 - marge - k * l / parCote, 300 - marge});
        for (int k = 0; k < parCote; ++k)
            p.push_back({marge, 300 - marge - k * h / parCote});
        return p;
    };
    auto zones = [&](int sommets) {
        return [dessous = cadre(sommets, 12), dessus = cadre(4, 4)] {
            const auto c = TCanvasQt::SurNouvelleImage(400, 300);
            c->DessinEnNombre(true);
            c->Pen = TPen{clRed, 1, psSolid, pmCopy};
            c->Brush = TBrush{clRed, bsSolid};
            for (int i = 0; i < 3000; ++i)
                c->Polygon(dessous);
            c->Polygon(dessus);
            c->ImageQt();
        };
    };
    EXPECT_LT(essai::RapportDurees(zones(4), zones(28)), 3.0);
}

namespace {

// A zone of n random vertices over the whole picture and a little past it:
// its edges cross all over it and, filled odd-even, it leaves holes, so that
// no zone hides the ones under it. In a random colour; its outline of that
// colour, of one pixel or a few, or none.
void DessinerZoneCroisee(TCanvas& c, int n, int largeur, int hauteur, uint32_t& graine, int contour)
{
    auto hasard = [&graine](int m) {
        graine = graine * 1103515245u + 12345u;
        return static_cast<int>((graine >> 8) % static_cast<uint32_t>(m));
    };
    c.Brush = TBrush{static_cast<TColor>(hasard(1 << 24)), bsSolid};
    c.Pen = TPen{c.Brush.Color, std::max(contour, 1), contour ? psSolid : psClear, pmCopy};
    std::vector<TPointCanvas> p;
    for (int k = 0; k < n; ++k)
        p.push_back({hasard(largeur + 40) - 20, hasard(hauteur + 40) - 20});
    c.Polygon(p);
}

double Processeur()
{
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + t.tv_nsec / 1e9;
}

} // namespace

// Zones whose edges cross all over the picture, of a few vertices to the
// most a zone is kept with in number: one alone is the painter's to an edge
// pixel; by the hundred, with outlines of one pixel or a few and a clip,
// filled last first they give the picture of filling each as it comes.
TEST(DessinEnNombre, ZonesOfCrossingEdgesAreThoseOfThePainterToAnEdgePixel)
{
    const int largeur = 300, hauteur = 200;
    for (const int sommets : {5, 31, 32, 90, 127})
        for (const int contour : {0, 1, 3}) {
            SCOPED_TRACE(testing::Message() << sommets << " sommets, contour " << contour);
            const Comparaison c = Comparer(largeur, hauteur, [&](TCanvas& t) {
                uint32_t g = static_cast<uint32_t>(sommets * 7 + contour);
                DessinerZoneCroisee(t, sommets, largeur, hauteur, g, contour);
                if (auto* qt = dynamic_cast<TCanvasQt*>(&t))
                    qt->DessinEnNombre(false);
            });
            ASSERT_GT(c.dessines, largeur * hauteur / 20);
            // Where two edges cross a row between the same two pixel
            // centres, or an edge ties with one, a pixel may fall on the
            // other side: some pixels along the edges, and where thin
            // outlines cross, a pixel of a hole between them in a few
            // crossings; no shape moved.
            EXPECT_LE(c.loin * largeur * hauteur, sommets / 6.0 + 2);
        }
    for (const bool clip : {false, true}) {
        SCOPED_TRACE(testing::Message() << "clip " << clip);
        auto dessiner = [&](TCanvasQt& t, bool uneParUne) {
            t.DessinEnNombre(true);
            if (clip)
                t.SetClipRect({15, 11, 281, 190});
            uint32_t g = 4321;
            for (int i = 0; i < 300; ++i) {
                DessinerZoneCroisee(t, 3 + (i * 37) % 125, largeur, hauteur, g, i % 3 == 0 ? 0 : 1 + i % 5);
                if (uneParUne)
                    t.ImageQt();
            }
            t.DessinEnNombre(false);
        };
        const auto lot = TCanvasQt::SurNouvelleImage(largeur, hauteur);
        dessiner(*lot, false);
        const auto uneParUne = TCanvasQt::SurNouvelleImage(largeur, hauteur);
        dessiner(*uneParUne, true);
        EXPECT_EQ(outils::PartDifferente(*lot->ImageQt(), *uneParUne->ImageQt(), 0), 0.0);
    }
}

namespace {

void DemanderArret(int) { platform::DemanderInterruption(); }

} // namespace

// A request to end the program (a signal, here after some processor time)
// that comes while the shapes kept are filled ends the fill at the next
// shape: the rest is left for the next paint, which draws it whole once the
// request is withdrawn.
TEST(DessinEnNombre, AStopRequestDuringTheFillEndsIt)
{
    const int largeur = 400, hauteur = 300;
    // Zones over the left of the picture alone: its right stays unwritten,
    // and each zone is filled to the last.
    auto dessiner = [&](TCanvasQt& c) {
        c.DessinEnNombre(true);
        uint32_t g = 77;
        for (int i = 0; i < 3000; ++i)
            DessinerZoneCroisee(c, 127, largeur * 3 / 4, hauteur, g, 1);
    };
    const auto entier = TCanvasQt::SurNouvelleImage(largeur, hauteur);
    dessiner(*entier);
    double debut = Processeur();
    entier->ImageQt();
    const double toutes = Processeur() - debut;

    struct sigaction action{}, avant{};
    action.sa_handler = DemanderArret;
    sigemptyset(&action.sa_mask);
    ASSERT_EQ(::sigaction(SIGVTALRM, &action, &avant), 0);
    const auto arrete = TCanvasQt::SurNouvelleImage(largeur, hauteur);
    dessiner(*arrete);
    // The request comes in the first tenth of the fill's processor time.
    itimerval minuterie{};
    minuterie.it_value.tv_usec = std::max(static_cast<long>(toutes * 1e5), 1000L);
    debut = Processeur();
    ::setitimer(ITIMER_VIRTUAL, &minuterie, nullptr);
    arrete->ImageQt();
    const double arretee = Processeur() - debut;
    minuterie.it_value = {};
    ::setitimer(ITIMER_VIRTUAL, &minuterie, nullptr);
    ::sigaction(SIGVTALRM, &avant, nullptr);
    const bool demande = platform::InterruptionDemandee();
    platform::AnnulerInterruption();
    ASSERT_TRUE(demande) << "the fill ended before the request (" << toutes << " s)";
    EXPECT_LT(arretee, toutes / 2) << arretee << " s of " << toutes;
    EXPECT_GT(outils::PartDifferente(*arrete->ImageQt(), *entier->ImageQt(), 0), 0.0);
    // The next paint, on a blank picture, draws them all.
    arrete->Brush = TBrush{clWhite, bsSolid};
    arrete->FillRect({0, 0, largeur, hauteur});
    dessiner(*arrete);
    EXPECT_EQ(outils::PartDifferente(*arrete->ImageQt(), *entier->ImageQt(), 0), 0.0);
}

namespace {

// Tracks across a board seen whole, by the thousand, each from a random
// point of the board to another, of random widths and colours: the later
// ones hide the board, never its margins, so that no track's box is ever
// all written. Some are drawn under a clip, some leave the picture.
void DessinerPistesTraversantes(TCanvas& c, int nombre, int largeur, int hauteur, uint32_t& graine,
                                const std::function<void()>& apres = {})
{
    auto hasard = [&graine](int n) {
        graine = graine * 1103515245u + 12345u;
        return static_cast<int>((graine >> 8) % static_cast<uint32_t>(n));
    };
    const int marge = std::min(largeur, hauteur) / 8;
    for (int i = 0; i < nombre; ++i) {
        if (auto* qt = dynamic_cast<TCanvasQt*>(&c)) {
            if (i == nombre / 3)
                qt->SetClipRect({marge / 2, 7, largeur - marge, hauteur - 5});
            if (i == nombre / 2)
                qt->ResetClip();
        }
        c.Pen = TPen{static_cast<TColor>(0x010305 * (1 + hasard(50))), 2 + hasard(24), psSolid, c.Pen.Mode};
        auto point = [&] {
            // A few past the picture's edges.
            if (hasard(400) == 0)
                return TPointCanvas{hasard(3 * largeur) - largeur, hasard(3 * hauteur) - hauteur};
            return TPointCanvas{marge + hasard(largeur - 2 * marge), marge + hasard(hauteur - 2 * marge)};
        };
        const TPointCanvas a = point(), b = point();
        c.MoveTo(a.X, a.Y);
        c.LineTo(b.X, b.Y);
        if (apres)
            apres();
    }
}

} // namespace

// Long tracks crossing each other over a board in a picture whose margins
// stay blank: filled last first, each passing the bands of rows the later
// ones hid, they give the very picture of filling each as it comes, across
// the edges of the board, the clip and the picture.
TEST(DessinEnNombre, LongTracksUnderLaterOnesAreThoseFilledInOrder)
{
    const int largeur = 330, hauteur = 250;
    for (const uint32_t graine : {3u, 4242u}) {
        SCOPED_TRACE(testing::Message() << "graine " << graine);
        const auto lot = TCanvasQt::SurNouvelleImage(largeur, hauteur);
        lot->DessinEnNombre(true);
        uint32_t g = graine;
        DessinerPistesTraversantes(*lot, 3000, largeur, hauteur, g);
        const auto uneParUne = TCanvasQt::SurNouvelleImage(largeur, hauteur);
        uneParUne->DessinEnNombre(true);
        g = graine;
        DessinerPistesTraversantes(*uneParUne, 3000, largeur, hauteur, g, [&] { uneParUne->ImageQt(); });
        const QImage& a = *lot->ImageQt();
        EXPECT_EQ(outils::PartDifferente(a, *uneParUne->ImageQt(), 0), 0.0);
        // Much of the margins stayed blank, none of the board did.
        auto blancs = [&a](const QRect& r) {
            long n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    n += a.pixel(x, y) == qRgb(255, 255, 255);
            return n;
        };
        EXPECT_GT(blancs(a.rect()), largeur + hauteur);
        EXPECT_EQ(blancs({largeur / 4, hauteur / 4, largeur / 2, hauteur / 2}), 0);
    }
}

// The ghost of a block of such tracks, in number: each track's pixels of
// the mask are written once, the others passed by bands; the group inverts
// the union of the tracks, and the next group the same union again.
TEST(DessinEnNombre, TheGhostOfLongTracksInvertsTheirUnion)
{
    const int largeur = 330, hauteur = 250;
    // The union: each track filled as it comes, on black (no track is).
    const auto reunion = TCanvasQt::SurNouvelleImage(largeur, hauteur);
    reunion->Brush = TBrush{clBlack, bsSolid};
    reunion->FillRect({0, 0, largeur, hauteur});
    reunion->DessinEnNombre(true);
    uint32_t g = 11;
    DessinerPistesTraversantes(*reunion, 2000, largeur, hauteur, g, [&] { reunion->ImageQt(); });
    const QImage& traces = *reunion->ImageQt();

    const auto c = TCanvasQt::SurNouvelleImage(largeur, hauteur);
    QImage& image = *c->ImageQt();
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, (x + y) % 256));
    const QImage fond = image.copy();
    c->DessinEnNombre(true);
    for (int fois = 0; fois < 2; ++fois) {
        SCOPED_TRACE(testing::Message() << "groupe " << fois);
        c->DebutGroupeInverse();
        c->Pen.Mode = pmNot;
        g = 11;
        DessinerPistesTraversantes(*c, 2000, largeur, hauteur, g);
        c->FinGroupeInverse();
        const QImage& inverse = *c->ImageQt();
        long faux = 0, inverses = 0;
        for (int y = 0; y < hauteur; ++y)
            for (int x = 0; x < largeur; ++x) {
                const bool dedans = fois == 0 && (traces.pixel(x, y) & 0xFFFFFFu) != 0;
                const QRgb attendu = (dedans ? ~fond.pixel(x, y) : fond.pixel(x, y)) & 0xFFFFFFu;
                faux += (inverse.pixel(x, y) & 0xFFFFFFu) != attendu;
                inverses += dedans;
            }
        EXPECT_EQ(faux, 0);
        if (fois == 0) {
            EXPECT_GT(inverses, largeur * hauteur / 2);
        }
    }
}

// Tracks hidden by later ones cost a look per band of rows they pass, not
// their rows: a board of long crossing tracks filled at once costs a small
// part of filling each as it comes, and four times as many tracks at most
// about four times as much.
TEST(DessinEnNombre, LongTracksUnderLaterOnesCostTheirBands)
{
    // A tall picture: each track crosses hundreds of rows.
    const int largeur = 240, hauteur = 1600;
    auto pistes = [&](int nombre, bool uneParUne) {
        return [=] {
            const auto c = TCanvasQt::SurNouvelleImage(largeur, hauteur);
            c->DessinEnNombre(true);
            uint32_t g = 5;
            if (uneParUne)
                DessinerPistesTraversantes(*c, nombre, largeur, hauteur, g, [&c] { c->ImageQt(); });
            else
                DessinerPistesTraversantes(*c, nombre, largeur, hauteur, g);
            c->ImageQt();
        };
    };
    const double rapportUneParUne = essai::RapportDurees(pistes(20000, false), pistes(20000, true));
    const double rapportTaille = essai::RapportDurees(pistes(20000, false), pistes(80000, false));
    // Each row of every track costs the same again filled one by one, and
    // as much in a batch that went through each hidden track's rows.
    // Unoptimised under the sanitizer, on a loaded machine, the ratio was
    // seen between 5.6 and 10.8.
    EXPECT_GT(rapportUneParUne, 3.0);
    EXPECT_LT(rapportTaille, 4 * 4.0);
}
