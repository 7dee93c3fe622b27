// The drawing rules of the layout window, pinned on a recording canvas: pads
// by face, holes and numbers, components by face and mode, tracks and their
// options, planes, the page and margin frames, and the grid spacing.
#include "Support.h"
#include "layout/model/Composant.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/Segment.h"
#include "layout/model/ZoneCuivre.h"
#include "platform/CanvasEnregistreur.h"
#include "primitives/Contour.h"

namespace {

using namespace platform;

class Regles : public essai::TestFenetre {
protected:
    // A new window at zoom 10 (100 pixels per pitch), not scrolled.
    TChild& Fenetre()
    {
        TChild& w = Ouvrir("Zoduv 1", 800, 600, gcNouveau);
        EXPECT_TRUE(w.ChangerZoom(false, false, 10));
        w.SB->SetPositionH(0);
        w.SB->SetPositionV(0);
        return w;
    }
    std::vector<TAppelCanvas> Dessiner(TChild& w, const std::function<void()>& f)
    {
        rec.Effacer();
        w.DessinerSur(rec, f);
        return rec.Appels();
    }
    static std::vector<TAppelCanvas> Nommes(const std::vector<TAppelCanvas>& a, const std::string& nom)
    {
        std::vector<TAppelCanvas> r;
        for (const auto& x : a)
            if (x.Nom == nom)
                r.push_back(x);
        return r;
    }
    static TPastille Pad(TDimPastille cu, TDimPastille co, TSetFace face = sfCuCo)
    {
        TPastille p;
        p.Pos = {1016, 1016}; // (400, 400) on screen
        p.Numero = 7;
        p.Face = face;
        p.DimCu = cu;
        p.DimCo = co;
        p.FaceIdem = cu == co;
        p.DimTP = {80, 80, fRonde};
        return p;
    }
    TCanvasEnregistreur rec{800, 600};
};

TEST_F(Regles, PastilleTraversanteUneOuDeuxFormes)
{
    TChild& w = Fenetre();
    w.CV.Past_Trou = false;
    w.CV.Past_Num = false;
    const TPastille idem = Pad({120, 120, fRonde}, {120, 120, fRonde});
    auto a = Dessiner(w, [&] { w.DessinerPastille(idem, mdNormal); });
    ASSERT_EQ(a.size(), 1u);
    // Half-width Round(120 x 100 / 254 / 2) = 24.
    EXPECT_EQ(a[0].Decrire(), "RoundRect(376,376,424,424,48,48)");
    EXPECT_EQ(a[0].Brush.Color, Option.ncolor[6]);

    const TPastille deux = Pad({120, 120, fRonde}, {100, 100, fCarre});
    a = Dessiner(w, [&] { w.DessinerPastille(deux, mdNormal); });
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].Nom, "RoundRect");
    EXPECT_EQ(a[0].Brush.Color, Option.ncolor[11]);
    EXPECT_EQ(a[1].Decrire(), "Rectangle(380,380,420,420)");
    EXPECT_EQ(a[1].Brush.Color, Option.ncolor[12]);
    w.CV.Face = sfCu;
    a = Dessiner(w, [&] { w.DessinerPastille(deux, mdNormal); });
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].Brush.Color, Option.ncolor[11]);

    // Highlight modes keep their colour for every shape.
    w.CV.Face = sfCuCo;
    a = Dessiner(w, [&] { w.DessinerPastille(deux, mdBrille); });
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[1].Brush.Color, Option.ncolor[13]);
    a = Dessiner(w, [&] { w.DessinerPastille(deux, mdFantome); });
    EXPECT_EQ(a[0].Pen.Mode, pmNot);
}

TEST_F(Regles, TrouEtNumero)
{
    TChild& w = Fenetre();
    w.CV.Past_Trou = true;
    w.CV.Past_Num = true;
    const TPastille ronde = Pad({120, 120, fRonde}, {120, 120, fRonde});
    auto a = Dessiner(w, [&] { w.DessinerPastille(ronde, mdNormal); });
    ASSERT_EQ(a.size(), 3u);
    // The hole: Round(80 x 100 / 254 / 2) = 16, in the background colour.
    EXPECT_EQ(a[1].Decrire(), "RoundRect(384,384,416,416,32,32)");
    EXPECT_EQ(a[1].Brush.Color, Option.ncolor[0]);
    // A 1.2 mm pad's number is 1 mm high: 39 pixels at this zoom, centred.
    EXPECT_EQ(a[2].Decrire(), "TextOut(400,381,\"7\")");
    EXPECT_EQ(a[2].Font.Height, 39);
    EXPECT_EQ(a[2].Font.Style, platform::fsBold);
    EXPECT_EQ(a[2].Font.Color, Option.ncolor[10]);
    EXPECT_EQ(a[2].TextAlign, AlignCentre | AlignHaut);

    // An eccentric pad's hole is drawn at half its size.
    const TPastille exc = Pad({200, 140, fExcReG}, {200, 140, fExcReG});
    a = Dessiner(w, [&] { w.DessinerPastille(exc, mdNormal); });
    ASSERT_GE(a.size(), 2u);
    // tw = Round(200 x 100 / 254 / 10) = 8, hh = Round(140 x 100 / 254 / 2) = 28.
    EXPECT_EQ(a[0].Decrire(), "Rectangle(392,372,472,428)");
    EXPECT_EQ(a[1].Decrire(), "RoundRect(392,392,408,408,16,16)");
    // No hole or number in the erase and ghost modes.
    EXPECT_EQ(Dessiner(w, [&] { w.DessinerPastille(ronde, mdEffacer); }).size(), 1u);
}

TEST_F(Regles, ComposantsParFaceEtFantomeSansChamps)
{
    TChild& w = Fenetre();
    w.CV.Past_Num = false;
    TComposant cms;
    cms.Divers.Face = fCo;
    cms.Champ(1).Text = "U9";
    cms.Champ(1).Pos = {500, 500};
    for (int i = 2; i <= 4; ++i)
        cms.Champ(i).Visible = false;
    auto* p = new TPastille(Pad({100, 200, fRect}, {100, 200, fRect}, sfCo));
    cms.LPa.Add(p);
    cms.LCo.Add(new TContour({0, 0}, {508, 0}, 0));
    // A component-side part brings nothing to face 0.
    EXPECT_TRUE(Dessiner(w, [&] { w.DessinerComposant(cms, mdNormal, 0, false); }).empty());
    EXPECT_EQ(Nommes(Dessiner(w, [&] { w.DessinerComposant(cms, mdNormal, 1, false); }), "Rectangle").size(), 1u);
    // Face 2: the outline (component colour 5) and the fields.
    auto a = Dessiner(w, [&] { w.DessinerComposant(cms, mdNormal, 2, false); });
    EXPECT_EQ(Nommes(a, "LineTo").size(), 1u);
    EXPECT_EQ(Nommes(a, "LineTo")[0].Pen.Color, Option.ncolor[5]);
    EXPECT_EQ(Nommes(a, "TextOut").size(), 1u);
    // The ghost draws no field.
    a = Dessiner(w, [&] { w.DessinerComposant(cms, mdFantome, 0, true); });
    EXPECT_TRUE(Nommes(a, "TextOut").empty());
    EXPECT_EQ(Nommes(a, "Rectangle").size(), 1u);
    // A copper-side part's outline takes colour 7.
    cms.Divers.Face = fCu;
    p->Face = sfCu;
    a = Dessiner(w, [&] { w.DessinerComposant(cms, mdNormal, 2, false); });
    EXPECT_EQ(Nommes(a, "LineTo")[0].Pen.Color, Option.ncolor[7]);
}

TEST_F(Regles, PistesFacesCacheesFilaireEtAngles)
{
    TChild& w = Fenetre();
    TSegment s({254, 254}, {1016, 254}, 0, 0, fCo, 100);
    Option.angle = false;
    auto a = Dessiner(w, [&] { w.DessinerSegment(s, mdNormal); });
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].Decrire(), "LineTo(100,100,400,100)");
    EXPECT_EQ(a[0].Pen.Width, 39); // Round(100 x 100 / 254)
    EXPECT_EQ(a[0].Pen.Color, Option.ncolor[2]);
    // Neither drawn nor erased on a hidden face.
    w.CV.Face = sfCu;
    EXPECT_TRUE(Dessiner(w, [&] { w.DessinerSegment(s, mdEffacer); }).empty());
    w.CV.Face = sfCuCo;
    // Segment ends: a square of a quarter of the width, in colour 8, in normal mode only.
    Option.angle = true;
    a = Dessiner(w, [&] { w.DessinerSegment(s, mdNormal); });
    ASSERT_EQ(Nommes(a, "Rectangle").size(), 2u);
    EXPECT_EQ(Nommes(a, "Rectangle")[0].Decrire(), "Rectangle(91,91,109,109)");
    EXPECT_EQ(Nommes(a, "Rectangle")[0].Brush.Color, Option.ncolor[8]);
    EXPECT_TRUE(Nommes(Dessiner(w, [&] { w.DessinerSegment(s, mdEffacer); }), "Rectangle").empty());
    // Outline tracks: round ends and the two edges.
    Option.segment_filaire = true;
    a = Dessiner(w, [&] { w.DessinerSegment(s, mdEffacer); });
    EXPECT_EQ(Nommes(a, "RoundRect").size(), 2u);
    EXPECT_EQ(Nommes(a, "LineTo").size(), 2u);
    EXPECT_EQ(a[0].Pen.Width, 1);
    EXPECT_EQ(a[0].Brush.Style, bsClear);
}

TEST_F(Regles, PlanVideEnPointilles)
{
    TChild& w = Fenetre();
    TPlanMasse p;
    p.Type = 2;
    p.Face = sfCo;
    for (TPoint q : {TPoint{0, 0}, TPoint{2540, 0}, TPoint{2540, 2540}})
        p.Zone->LPt.Add(new TPointObjet(q));
    auto a = Dessiner(w, [&] { w.DessinerPlanMasse(p, mdNormal, 1, false); });
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].Decrire(), "Polygon(0,0,1000,0,1000,1000)");
    EXPECT_EQ(a[0].Pen.Style, psDot);
    EXPECT_EQ(a[0].Pen.Color, Option.ncolor[2]);
    EXPECT_EQ(a[0].Brush.Color, Option.ncolor[0]);
    // Empty planes of the component side follow their layer.
    w.CV.PmVideCo = false;
    EXPECT_TRUE(Dessiner(w, [&] { w.DessinerPlanMasse(p, mdNormal, 1, false); }).empty());
    w.CV.PmVideCo = true;
    p.Type = 1;
    a = Dessiner(w, [&] { w.DessinerPlanMasse(p, mdNormal, 1, false); });
    EXPECT_EQ(a[0].Pen.Style, psSolid);
    EXPECT_EQ(a[0].Pen.Width, 2);
    EXPECT_EQ(a[0].Brush.Color, Option.ncolor[2]);
    // Not on the face asked for.
    EXPECT_TRUE(Dessiner(w, [&] { w.DessinerPlanMasse(p, mdNormal, 0, false); }).empty());
}

TEST_F(Regles, CadreDeLaPageEtMarges)
{
    TChild& w = Fenetre();
    w.ChangerZoom(false, false, 0.2);
    auto cadres = [&] {
        rec.Effacer();
        w.SBPaint(rec);
        std::vector<TAppelCanvas> r;
        for (const auto& x : rec.AppelsNommes("Rectangle"))
            if (x.Brush.Style == bsClear)
                r.push_back(x);
        return r;
    };
    Option.marge = true;
    auto r = cadres();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Pen.Width, 2);
    EXPECT_EQ(r[0].Pen.Color, clBlack);
    EXPECT_EQ(r[1].Pen.Style, psDot);
    Option.marge = false;
    r = cadres();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Pen.Width, 2);
    // The page starts 7.62 mm from the origin: 6 pixels at zoom 0.2.
    EXPECT_EQ(r[0].Args[0], 6);
}

TEST_F(Regles, EspacementDeLaGrille)
{
    TChild& w = Fenetre();
    auto pointsGrille = [&](double zoom) {
        w.ChangerZoom(false, false, zoom);
        rec.Effacer();
        w.DessinerSur(rec, [&] { w.DessinerGrille(true, false); });
        return rec.AppelsNommes("SetPixel");
    };
    w.ChangerGrille(0);
    // 30 pixels: a cross of four pixels around each node.
    auto p = pointsGrille(3);
    ASSERT_GE(p.size(), 8u);
    EXPECT_EQ(p[0].Args[0] + 2, p[1].Args[0]);
    EXPECT_EQ(p[2].Args[1] + 2, p[3].Args[1]);
    EXPECT_EQ(p[4].Args[0] - p[0].Args[0], 30);
    // Just under 30: one pixel per node.
    p = pointsGrille(2.99);
    ASSERT_GE(p.size(), 2u);
    EXPECT_EQ(p[1].Args[0] - p[0].Args[0], 30); // Round(29.9)
    EXPECT_EQ(p[0].Args[1], p[1].Args[1]);
    // At zoom 0.1 the finest pitch step is drawn every 2 pixels.
    w.ChangerGrille(6);
    p = pointsGrille(0.1);
    ASSERT_GE(p.size(), 2u);
    EXPECT_EQ(p[1].Args[0] - p[0].Args[0], 2);
    EXPECT_EQ(p[0].Args[2], Option.ncolor[3]);
}

} // namespace
