// What the footprint and symbol document windows share: the hit test of
// closed contours, the screen frame of a text, the deletion records kept in
// one list a kind, and the canvas their drawing routines draw on.
#include <gtest/gtest.h>

#include <string>

#include "editing/FenetreAnnulation.h"
#include "editing/FenetreOutilsTrace.h"
#include "editing/FenetrePeinture.h"
#include "editing/TamponDessin.h"
#include "foundation/u_objet.h"
#include "platform/CanvasEnregistreur.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"

namespace {

// A square closed contour from (0, 0) to (1000, 1000), corners in that order.
TZoneDessin* CarreTraceTest()
{
    auto* z = new TZoneDessin;
    for (TPoint p : {TPoint{0, 0}, TPoint{1000, 0}, TPoint{1000, 1000}, TPoint{0, 1000}})
        z->LPt.Add(new TPointObjet(p.X, p.Y));
    return z;
}

// A record of two kinds, as an editor's TUndo declares it.
class TUndoTraceTest : public TUndoListes {
public:
    TListObjetV LA, LB;
    TUndoTraceTest() : TUndoListes({&LA, &LB}) {}
    void Assign(const TUndoTraceTest& r) { AssignListes(r); }
    void Retablir(TListObjet& a, TListObjet& b) const { RetablirListes({&a, &b}); }
};

} // namespace

TEST(FenetreTrace, ChercherZoneTrouveAngleCoteOuInterieur)
{
    TListObjetV zones;
    zones.Add(CarreTraceTest());
    // What each order finds: sides first, then the inside after each side.
    struct Cas {
        TPoint p;
        TPositionSD code;
        int indice;
        TPositionSD codeInterieur;
        int indiceInterieur;
    };
    // Snap step 100: a corner within 50; sides within the tolerance of 30.
    const Cas cas[] = {
        {{1020, 980}, pBout1, 2, pBout1, 2}, // near the third corner
        {{500, -20}, pEntre, 0, pEntre, 0},  // outside, by the first side
        {{500, 980}, pEntre, 2, pDZone, 0},  // inside, by the third side
        {{20, 500}, pEntre, 3, pDZone, 0},   // inside, by the closing side
        {{500, 20}, pEntre, 0, pEntre, 0},   // inside, by the first side
        {{500, 500}, pDZone, 0, pDZone, 0},  // deep inside
    };
    for (const Cas& c : cas) {
        for (const TOrdreZone ordre : {TOrdreZone::CotesPuisInterieur, TOrdreZone::InterieurApresChaqueCote}) {
            const bool cotes = ordre == TOrdreZone::CotesPuisInterieur;
            TPositionSD code = pNul;
            int indice = -1;
            const TZoneDessin* z = ChercherZoneListe(zones, c.p, 100, 30, ordre, code, indice);
            ASSERT_NE(z, nullptr) << c.p.X << "," << c.p.Y;
            EXPECT_EQ(code, cotes ? c.code : c.codeInterieur) << c.p.X << "," << c.p.Y << " " << cotes;
            EXPECT_EQ(indice, cotes ? c.indice : c.indiceInterieur) << c.p.X << "," << c.p.Y << " " << cotes;
        }
    }
    TPositionSD code = pBout1;
    int indice = 0;
    EXPECT_EQ(ChercherZoneListe(zones, {2000, 2000}, 100, 30, TOrdreZone::CotesPuisInterieur, code, indice), nullptr);
    EXPECT_EQ(code, pNul);
    zones.FreeObjetPointe();
}

TEST(FenetreTrace, RectangleTexteSelonAngleEtAlignement)
{
    // The recording canvas measures half the height a character: "ABCDE" at
    // height 10 is 25 wide, an odd width that a centred frame must keep whole.
    platform::TCanvasEnregistreur canvas;
    TPolice horizontale;
    horizontale.Nom = "arial";
    TPolice tournee = horizontale;
    tournee.Angle = 90;
    struct Cas {
        const TPolice* police;
        int align;
        int32_t l, t, r, b;
    };
    const Cas cas[] = {
        {&horizontale, 0, 100, 200, 125, 210}, {&horizontale, 2, 75, 200, 100, 210},
        {&horizontale, 6, 88, 200, 113, 210},  {&tournee, 0, 100, 175, 110, 200},
        {&tournee, 2, 100, 200, 110, 225},     {&tournee, 6, 100, 188, 110, 213},
    };
    for (const Cas& c : cas) {
        int32_t l = 0, t = 0, r = 0, b = 0;
        ASSERT_TRUE(RectangleTexteEcran(canvas, "ABCDE", *c.police, 10, c.align, {100, 200}, l, t, r, b));
        EXPECT_EQ((std::vector<int32_t>{l, t, r, b}), (std::vector<int32_t>{c.l, c.t, c.r, c.b}))
            << "angle " << c.police->Angle << " align " << c.align;
    }
    int32_t l = 0, t = 0, r = 0, b = 0;
    EXPECT_FALSE(RectangleTexteEcran(canvas, "", horizontale, 10, 0, {100, 200}, l, t, r, b));
}

TEST(FenetreTrace, RecordDeListesPasseEtRendSesObjets)
{
    auto* a = new TContour;
    auto* b = new TContour;
    TUndoTraceTest r1, r2;
    r1.LA.Add(a);
    r1.LB.Add(b);
    r1.Valide = true;
    r2.Assign(r1);
    EXPECT_TRUE(r2.Valide);
    EXPECT_EQ(r1.LA.Count(), 1) << "Assign shares the objects";
    ASSERT_EQ(r2.LB.Count(), 1);
    r1.ClearList();
    EXPECT_EQ(r1.LA.Count(), 0);

    TListObjetV docA, docB;
    docB.Add(new TContour);
    r2.Retablir(docA, docB);
    ASSERT_EQ(docA.Count(), 1);
    EXPECT_EQ(docA.Objet<TContour>(0), a);
    ASSERT_EQ(docB.Count(), 2);
    EXPECT_EQ(docB.Objet<TContour>(1), b) << "appended after the document's own";
    r2.ClearList();
    docA.FreeObjetPointe();
    docB.FreeObjetPointe();
}

TEST(FenetreTrace, CanvasPeintureRevientAuPrecedent)
{
    TTamponDessin zone;
    zone.resize(100, 80);
    TCanvasPeinture peinture;
    platform::TCanvasEnregistreur c1, c2;
    platform::TCanvas* pendant = nullptr;
    platform::TCanvas* apres = nullptr;
    peinture.Sur(c1, [&] {
        peinture.Sur(c2, [&] { pendant = &peinture.Courant(zone); });
        apres = &peinture.Courant(zone);
    });
    EXPECT_EQ(pendant, &c2);
    EXPECT_EQ(apres, &c1) << "a nested drawing gives the canvas back to the outer one";
    EXPECT_EQ(&peinture.Courant(zone), zone.GetCanvas()) << "outside any, the drawing area's buffer";
}

TEST(FenetreTrace, PinceauxSelonLeMode)
{
    platform::TCanvasEnregistreur c;
    c.Pen.Color = 0x000001;
    AffecterPenMode(c, 0, 0x123456, 0xFFFFFF);
    EXPECT_EQ(c.Pen.Mode, platform::pmNot);
    EXPECT_EQ(c.Pen.Color, 0x000001) << "a ghost keeps the pen's colour";
    AffecterPenMode(c, 1, 0x123456, 0xFFFFFF);
    EXPECT_EQ(c.Pen.Mode, platform::pmCopy);
    EXPECT_EQ(c.Pen.Color, 0xFFFFFF);
    AffecterPenMode(c, 2, 0x123456, 0xFFFFFF);
    EXPECT_EQ(c.Pen.Color, 0x123456);
    c.Brush.Style = platform::bsClear;
    AffecterBrushMode(c, 1, 0x123456, 0xFFFFFF);
    EXPECT_EQ(c.Brush.Style, platform::bsSolid);
    EXPECT_EQ(c.Brush.Color, 0xFFFFFF);
}
