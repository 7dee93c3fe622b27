// Strokes wider than Qt's widest pen (QPen::setWidth refuses 32,768 pixels
// and more, and keeps a pen of one pixel) are drawn at their width: a pixel
// well within the stroke is inked, one well outside it is left alone, for
// lines, arcs, whole circles and outlines, in plain copy, in number and in
// the inverting modes, on our own picture and through a turned or scaled
// painter (the printer's road). And wide shapes that cover one another in
// number cost the rows they leave uncovered.
#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstring>
#include <functional>
#include <numbers>
#include <vector>
#include <gtest/gtest.h>

#include "platform/qt/CanvasQt.h"

using namespace platform;

namespace {

constexpr int LargeurVue = 200, HauteurVue = 150;
constexpr int LargeurPen = 40000;
constexpr double DemiLargeur = LargeurPen / 2.0;

double DistanceAuSegment(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((px - ax) * dx + (py - ay) * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// The distance to the arc of the circle about (cx, cy) of radius r from the
// angle debut over etendue degrees, counterclockwise (y down).
double DistanceAuArc(double px, double py, double cx, double cy, double r, double debut, double etendue)
{
    constexpr double Degre = std::numbers::pi / 180;
    double angle = std::atan2(-(py - cy), px - cx) / Degre - debut;
    angle = std::fmod(std::fmod(angle, 360.0) + 360.0, 360.0);
    if (angle <= etendue)
        return std::abs(std::hypot(px - cx, py - cy) - r);
    double d = 1e300;
    for (const double a : {debut, debut + etendue})
        d = std::min(d, std::hypot(px - cx - r * std::cos(a * Degre), py - cy + r * std::sin(a * Degre)));
    return d;
}

struct TraitLarge {
    const char* nom;
    // Draws it with coordinates and pen width times echelle.
    std::function<void(TCanvas&, int echelle)> dessin;
    std::function<double(double, double)> distance;
};

std::vector<TraitLarge> TraitsLarges()
{
    // Each stroke's edge crosses the picture.
    const double diag = DemiLargeur / std::numbers::sqrt2;
    const double ax = 100 - diag - 30000, ay = 75 - diag + 30000, bx = 100 - diag + 30000, by = 75 - diag - 30000;
    // A circle of radius 4000 below the picture: the stroke's outer edge
    // runs 24,000 pixels from its centre.
    const int cx = 100, cy = 75 + 24000, r = 4000;
    auto arc = [cx, cy, r](double debut, double etendue) {
        return [=](TCanvas& c, int k) {
            constexpr double Degre = std::numbers::pi / 180;
            const double a0 = debut * Degre, a1 = (debut + etendue) * Degre;
            c.Arc(k * (cx - r), k * (cy - r), k * (cx + r), k * (cy + r), k * cx + static_cast<int>(std::lround(k * 1000 * std::cos(a0))),
                  k * cy - static_cast<int>(std::lround(k * 1000 * std::sin(a0))),
                  k * cx + static_cast<int>(std::lround(k * 1000 * std::cos(a1))),
                  k * cy - static_cast<int>(std::lround(k * 1000 * std::sin(a1))));
        };
    };
    return {
        {"ligne oblique",
         [=](TCanvas& c, int k) {
             c.MoveTo(static_cast<int>(k * ax), static_cast<int>(k * ay));
             c.LineTo(static_cast<int>(k * bx), static_cast<int>(k * by));
         },
         [=](double x, double y) {
             return DistanceAuSegment(x, y, static_cast<int>(ax), static_cast<int>(ay), static_cast<int>(bx),
                                    static_cast<int>(by));
         }},
        // Its round end in the picture.
        {"ligne finie",
         [](TCanvas& c, int k) {
             c.MoveTo(k * -60000, k * -19930);
             c.LineTo(k * 100, k * -19880);
         },
         [](double x, double y) { return DistanceAuSegment(x, y, -60000, -19930, 100, -19880); }},
        {"arc", arc(45, 90), [=](double x, double y) { return DistanceAuArc(x, y, cx, cy, r, 45, 90); }},
        // The picture beyond the arc's end: the end's round cap.
        {"bout d'arc", arc(95, 70), [=](double x, double y) { return DistanceAuArc(x, y, cx, cy, r, 95, 70); }},
        // A whole circle under a pen wider than itself: a disc.
        {"cercle plein",
         [](TCanvas& c, int k) {
             c.Arc(k * (100 - 1000), k * (75 + 21000 - 1000), k * (100 + 1000), k * (75 + 21000 + 1000), k * 1100,
                   k * (75 + 21000), k * 1100, k * (75 + 21000));
         },
         [](double x, double y) { return std::abs(std::hypot(x - 100, y - 75 - 21000) - 1000); }},
        // Its corner, round, in the picture.
        {"polyligne",
         [](TCanvas& c, int k) {
             c.Polyline({{k * -40000, k * -19925}, {k * 100, k * -19925}, {k * 40100, k * -59925}});
         },
         [](double x, double y) {
             return std::min(DistanceAuSegment(x, y, -40000, -19925, 100, -19925),
                             DistanceAuSegment(x, y, 100, -19925, 40100, -59925));
         }},
    };
}

QImage FondTraits()
{
    QImage image(LargeurVue, HauteurVue, QImage::Format_RGB32);
    for (int y = 0; y < HauteurVue; ++y)
        for (int x = 0; x < LargeurVue; ++x)
            image.setPixel(x, y, qRgb((x * 7) % 256, (y * 5) % 256, (x + y) % 256));
    return image;
}

// Every pixel whose centre lies within the stroke by more than `marge` is
// changed, every one past it by more than `marge` is not; both are found.
void VerifierTrait(const QImage& avant, const QImage& apres, const std::function<double(double, double)>& distance,
              double marge)
{
    long dedans = 0, dehors = 0, faux = 0;
    for (int y = 0; y < HauteurVue; ++y)
        for (int x = 0; x < LargeurVue; ++x) {
            const double d = distance(x + 0.5, y + 0.5);
            const bool change = (avant.pixel(x, y) & 0xFFFFFFu) != (apres.pixel(x, y) & 0xFFFFFFu);
            if (d < DemiLargeur - marge) {
                ++dedans;
                faux += !change;
            } else if (d > DemiLargeur + marge) {
                ++dehors;
                faux += change;
            }
        }
    EXPECT_EQ(faux, 0) << dedans << " inside, " << dehors << " outside";
    EXPECT_GT(dedans, 500);
    EXPECT_GT(dehors, 500);
}

} // namespace

TEST(TraitsLarges, AreDrawnAtTheirWidthInEveryMode)
{
    struct Mode {
        const char* nom;
        TPenMode mode;
        bool enNombre;
        bool groupe;
    };
    const Mode modes[] = {{"copie", pmCopy, false, false},  {"en nombre", pmCopy, true, false},
                          {"inverse", pmNot, false, false}, {"ou exclusif", pmXor, false, false},
                          {"groupe inverse", pmNot, false, true}, {"groupe inverse en nombre", pmNot, true, true}};
    const QImage fond = FondTraits();
    for (const TraitLarge& t : TraitsLarges())
        for (const Mode& m : modes) {
            SCOPED_TRACE(testing::Message() << t.nom << ", " << m.nom);
            const auto c = TCanvasQt::SurNouvelleImage(LargeurVue, HauteurVue);
            // Copied into the picture the canvas paints on.
            QImage& image = *c->ImageQt();
            for (int y = 0; y < HauteurVue; ++y)
                std::memcpy(image.scanLine(y), fond.constScanLine(y), static_cast<size_t>(LargeurVue) * 4);
            c->DessinEnNombre(m.enNombre);
            if (m.groupe)
                c->DebutGroupeInverse();
            c->Pen = TPen{clBlue, LargeurPen, psSolid, m.mode};
            c->Brush = TBrush{clRed, bsClear};
            t.dessin(*c, 1);
            if (m.groupe)
                c->FinGroupeInverse();
            const QImage une = c->ImageQt()->copy();
            VerifierTrait(fond, une, t.distance, 1.5);
            if (m.mode != pmCopy) {
                // Drawn again, the inverted stroke gives the picture back.
                if (m.groupe)
                    c->DebutGroupeInverse();
                t.dessin(*c, 1);
                if (m.groupe)
                    c->FinGroupeInverse();
                EXPECT_EQ(*c->ImageQt(), fond);
            }
        }
}

// A painter scaled by half (as a printer's is to its resolution): the
// stroke of 80,000 units is 40,000 pixels wide, its outline filled by the
// painter, whose curves are a few pixels off a circle at that size.
TEST(TraitsLarges, AreDrawnAtTheirWidthThroughATransformedPainter)
{
    const QImage fond = FondTraits();
    for (const TraitLarge& t : TraitsLarges())
        for (const TPenMode mode : {pmCopy, pmNot}) {
            SCOPED_TRACE(testing::Message() << t.nom << ", mode " << int(mode));
            QImage image = fond.copy();
            {
                QPainter p(&image);
                p.scale(0.5, 0.5);
                TCanvasQt c(&p);
                c.Pen = TPen{clBlue, 2 * LargeurPen, psSolid, mode};
                c.Brush = TBrush{clRed, bsClear};
                t.dessin(c, 2);
            }
            VerifierTrait(fond, image, t.distance, 10);
        }
}

// A filled outline under such a pen: its inside filled by the brush, its
// outline at its width.
TEST(TraitsLarges, FilledShapesKeepTheirFill)
{
    const auto c = TCanvasQt::SurNouvelleImage(LargeurVue, HauteurVue);
    c->Pen = TPen{clBlue, LargeurPen, psSolid, pmCopy};
    c->Brush = TBrush{clRed, bsSolid};
    // A rectangle whose left side runs 19,950 pixels left of the picture:
    // the picture's columns past 50 are inside it, the others under its pen.
    c->Rectangle(-19950, -100000, 100000, 100000);
    const QImage& image = *c->ImageQt();
    EXPECT_EQ(image.pixel(10, 75), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(48, 75), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(52, 75), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(190, 140), qRgb(255, 0, 0));
}

namespace {

// Wide shapes over the left part of a picture whose right part they never
// reach: rings a little different from one another, arcs of them, huge
// rings whose hole holds the whole picture, and wide lines across the
// left part.
void DessinerFormesCouvrantes(TCanvas& c, int nombre, uint32_t& graine, const std::function<void()>& apres = {})
{
    auto hasard = [&graine](int m) {
        graine = graine * 1103515245u + 12345u;
        return static_cast<int>((graine >> 8) % static_cast<uint32_t>(m));
    };
    for (int i = 0; i < nombre; ++i) {
        c.Pen = TPen{static_cast<TColor>(hasard(1 << 24)), 200 + hasard(20), psSolid, pmCopy};
        const int r = 1050 + hasard(100);
        switch (i % 4) {
        case 0: c.Arc(-1000 - r, 150 - r, -1000 + r, 150 + r, 0, 150, 0, 150); break;
        case 1: {
            const int d = hasard(60);
            c.Arc(-1000 - r, 150 - r, -1000 + r, 150 + r, 0, 150 + d + 30, 0, 150 - d - 30);
            break;
        }
        case 2:
            c.Arc(200 - 50000 - r, 150 - 50000 - r, 200 + 50000 + r, 150 + 50000 + r, 200, 0, 200, 0);
            break;
        default:
            c.MoveTo(-100, hasard(300));
            c.LineTo(100 + hasard(40), hasard(300));
            break;
        }
        if (apres)
            apres();
    }
}

} // namespace

// Filled last first, the shapes give the very picture of filling each as it
// comes; and the rows their scan converters work out follow the rows left
// uncovered, not the shapes times the rows: four times as many shapes, not
// four times as many rows.
TEST(TraitsLarges, ShapesCoveringEachOtherCostTheRowsTheyLeaveUncovered)
{
    const int largeur = 400, hauteur = 300;
    auto dessiner = [&](int nombre, bool uneParUne) {
        const auto c = TCanvasQt::SurNouvelleImage(largeur, hauteur);
        c->DessinEnNombre(true);
        uint32_t graine = 77;
        const uint64_t avant = TCanvasQt::RangeesTravaillees();
        if (uneParUne)
            DessinerFormesCouvrantes(*c, nombre, graine, [&c] { c->ImageQt(); });
        else
            DessinerFormesCouvrantes(*c, nombre, graine);
        const QImage image = c->ImageQt()->copy();
        return std::pair{image, TCanvasQt::RangeesTravaillees() - avant};
    };
    const auto [lot, rangees] = dessiner(400, false);
    EXPECT_EQ(lot, dessiner(400, true).first);
    // The right part stayed blank, the left part did not.
    EXPECT_EQ(lot.pixel(390, 150), qRgb(255, 255, 255));
    EXPECT_NE(lot.pixel(20, 150), qRgb(255, 255, 255));
    const uint64_t rangeesQuatreFois = dessiner(1600, false).second;
    RecordProperty("rangees", std::to_string(rangees) + " " + std::to_string(rangeesQuatreFois));
    // Each shape working out each of its rows would be 300 rows a shape.
    EXPECT_LT(rangees, 400u * hauteur / 8) << rangees;
    EXPECT_LT(rangeesQuatreFois, 2 * rangees + 1600u * 4) << rangeesQuatreFois << " against " << rangees;
}
