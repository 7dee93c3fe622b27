/*
 * Paints a board layout on a canvas as a stack of opaque layers, where whatever is drawn later
 * covers what lies beneath. DessinerTyponExt walks the faces, DessinerFaceExt walks the objects of
 * one face, and the remaining functions each turn one object into canvas calls. Positions pass
 * through GrilleExt and sizes through Conversion_100mm_Ext, so the shared parameter records must
 * hold the target's scale and offset before the first call. Clearances are not cut out but painted
 * over the copper in ColorTr, which makes the drawing order part of the result.
 */
#include "layout/output/canvasExt_PV.h"

#include <vector>

#include "layout/model/Bordure.h"
#include "layout/model/Composant.h"
#include "layout/model/LogoPV.h"
#include "layout/model/PiecesPlan.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/Segment.h"
#include "layout/model/TexteT.h"
#include "layout/model/Typon.h"
#include "layout/model/canvasExt_PV0.h"
#include "platform/Conversions.h"
#include "primitives/FontVerticale.h"
#include "primitives/canvasExt_CAO.h"

using namespace platform;

TOptionDessinPV OptionDessinPV;

namespace {

// The index is not checked: i must lie in 0 .. 12, the bounds of ncolor.
int32_t Couleur(int i)
{
    return OptionDessinPV.ncolor[static_cast<size_t>(i)];
}

void Plume(TCanvas& c, int32_t couleur, int32_t largeur)
{
    // The whole pen is replaced, so no style or mode left by an earlier shape carries over.
    c.Pen = TPen{couleur, largeur, psSolid, pmCopy};
}

void Ligne(TCanvas& c, TPoint a, TPoint b)
{
    const TPoint p = GrilleExt(a), q = GrilleExt(b);
    c.MoveTo(p.X, p.Y);
    c.LineTo(q.X, q.Y);
}

// Face colour of a text: used for mirrored texts and for the quick frame.
int32_t CouleurFaceTexte(int32_t face)
{
    // Black and white is settled here because DessinerTexteExt uses the result as it is, without
    // CouleurExt.
    if (ParamExtCAO.NB) return 0;
    return face == 0 ? Couleur(1) : face == 1 ? Couleur(2) : Couleur(9);
}

} // namespace

TImage ImageTexteAMirer(const TTexteT& t, int32_t h, int32_t bw, int32_t bh, bool vertical)
{
    // DessinerTexteExt tests FabriqueBitmapCanvasDefinie before taking the path that leads here.
    auto bmp = CreerBitmapCanvas(bw, bh);
    bmp->Brush.Style = bsClear;
    bmp->TextAlign = AlignGauche;
    if (vertical) {
        // The black is more than a default: DessinerTexteMiroirExt recognises the text by its
        // black pixels.
        bmp->Font = TFontVerticale(t.Police.Nom, clBlack, h, t.Police.Style);
        bmp->TextOut(0, bh, t.Text);
    } else {
        bmp->Font.Name = t.Police.Nom;
        bmp->Font.Height = h;
        bmp->Font.Style = t.Police.Style;
        bmp->Font.Escapement = 0;
        bmp->Font.Color = clBlack;
        bmp->TextOut(0, 0, t.Text);
    }
    return bmp->Image();
}

namespace {

// The text in black on a white picture of its own size, its black pixels
// copied mirrored into the box of the unmirrored text.
void DessinerTexteMiroirExt(TCanvas& c, const TTexteT& t, int32_t couleur)
{
    TPoint hg, bd;
    CalculerCadreTexteExt(c, t, hg, bd);
    // An empty text measures zero wide; the picture still gets at least one pixel each way.
    const int32_t bw = std::max(1, bd.X - hg.X), bh = std::max(1, bd.Y - hg.Y);
    const TImage im =
        ImageTexteAMirer(t, Conversion_100mm_Ext(t.Police.Haut), bw, bh, t.Police.Angle == 90);
    // Pixel i of the picture lands on column bw - 1 - i of the box.
    const int32_t x0 = hg.X + bw - 1, y0 = hg.Y;
    // With hg.X = 100 and bw = 20, x0 is 119: pixel 0 lands on column 119 and pixel 19 on column
    // 100. The mask drops the top byte before the test for black. Other pixels are skipped, so the
    // background already on the canvas stays visible around the letters.
    for (int32_t j = 0; j < im.Hauteur; ++j)
        for (int32_t i = 0; i < im.Largeur; ++i)
            if ((im.Pixel(i, j) & 0xFFFFFFu) == 0) c.SetPixel(x0 - i, y0 + j, couleur);
}

bool PlanDessine(const TPlanMasse& p)
{
    return p.Type != 2 || ParamExtPV.PmVide;
}

} // namespace

int32_t CouleurFacePV(int32_t Face)
{
    // Black and white is not applied here; the drawing functions pass the result through
    // CouleurExt.
    return Face == 0 ? Couleur(1) : Face == 1 ? Couleur(2) : 0;
}

void DessinerTyponExt(TCanvas& Canvas, const TTypon& Typon)
{
    // Face 1 is painted after face 0 and covers it where they overlap. Face 2 follows separately
    // because it has no main plane to draw.
    for (int32_t f : {0, 1}) {
        if (!FaceDans(f, ParamExtPV.Face)) continue;
        // The filled main plane goes down before the face's objects, which it would otherwise
        // hide.
        DessinerPlanMasseExt(Canvas, *Typon.PlanMasse, false, f);
        DessinerFaceExt(Canvas, Typon, f);
    }
    if (FaceDans(2, ParamExtPV.Face)) DessinerFaceExt(Canvas, Typon, 2);
    if (!ParamExtPV.Bordure) return;
    // The division is an integer one: 50 gives 5, a line of 0.05 mm, and a largeur2 below 10 gives
    // 0 before conversion.
    Plume(Canvas, ParamExtCAO.NB ? 0 : Couleur(9), Conversion_100mm_Ext(OptionDessinPV.largeur2 / 10));
    for (int i = 0; i < Typon.LBor.Count(); ++i)
        if (const TBordure* b = Typon.LBor.Bordure(i)) Ligne(Canvas, b->A1, b->A2);
}

void DessinerFaceExt(TCanvas& Canvas, const TTypon& Typon, int32_t Face)
{
    for (int i = 0; i < Typon.LLogo.Count(); ++i) {
        // A picture that is not a TLogoPV gives null here and is passed over.
        const auto* l = dynamic_cast<const TLogoPV*>(Typon.LLogo.Logo(i));
        if (l && FaceDans(Face, l->Face)) DessinerLogoExt(Canvas, *l);
    }
    // Planes come before tracks and components because their clearances are painted in ColorTr and
    // would erase copper already drawn. The face and empty-plane tests are made inside
    // DessinerPlanMasseExt.
    for (int i = 0; i < Typon.LPlanM.Count(); ++i)
        if (const TPlanMasse* p = Typon.LPlanM.GetPlan(i)) DessinerPlanMasseExt(Canvas, *p, false, Face);
    // A track has a single face, compared directly, whereas pictures, planes and texts hold a set
    // of faces tested with FaceDans.
    for (int i = 0; i < Typon.LSeg.Count(); ++i)
        if (const TSegment* s = Typon.LSeg.GetSegment(i); s && s->Face == Face) DessinerSegmentExt(Canvas, *s);
    for (int i = 0; i < Typon.LCom.Count(); ++i)
        if (const TComposant* c = Typon.LCom.GetComposant(i))
            DessinerComposantExt(Canvas, *c, false, static_cast<uint8_t>(Face));
    for (int i = 0; i < Typon.LTexte.Count(); ++i)
        if (const auto* t = Typon.LTexte.Objet<TTexteT>(i)) DessinerTexteExt(Canvas, *t, false, Face);
}

void DessinerSegmentExt(TCanvas& Canvas, const TSegment& S)
{
    // The face is used for the colour alone; choosing which tracks to draw is left to the caller.
    Plume(Canvas, CouleurExt(CouleurFacePV(S.Face)), Conversion_100mm_Ext(S.Largeur));
    Ligne(Canvas, S.A1, S.A2);
}

void DessinerPMSegmentExt(TCanvas& Canvas, const TPM_Segment& S)
{
    // ColorTr is used as it stands, without CouleurExt, so a cut matches the other clearances.
    Plume(Canvas, ParamExtPV.Pastille.ColorTr, Conversion_100mm_Ext(S.Largeur));
    Ligne(Canvas, S.A1, S.A2);
}

void DessinerPlanMasseExt(TCanvas& Canvas, const TPlanMasse& P, bool ParSaFace, int32_t Face)
{
    if (!PlanDessine(P)) return;
    int32_t f = Face;
    // Face 0 wins for a plane on both faces, and the Face argument is ignored. A plane on neither
    // face 0 nor face 1 is not drawn.
    if (ParSaFace) {
        if (FaceDans(0, P.Face)) f = 0;
        else if (FaceDans(1, P.Face)) f = 1;
        else return;
    } else if (!FaceDans(Face, P.Face)) {
        return;
    }
    // The polygon must come first: the cuts are painted on top of it and would vanish under its
    // fill.
    DessinerZonePlanMasseExt(Canvas, P, f);
    DessinerCalculPlanMasseExt(Canvas, P, f);
}

void DessinerZonePlanMasseExt(TCanvas& Canvas, const TPlanMasse& P, int32_t Face)
{
    const int n = P.Zone->Count();
    // A single point has no edge to draw.
    if (n < 2) return;
    const int32_t couleur = P.Type == 2 ? ParamExtPV.Pastille.ColorTr : CouleurExt(CouleurFacePV(Face));
    // The pen is centred on the edge, so the plane grows by half of largeur1 all round: 0.05 mm
    // for the default of 10.
    Plume(Canvas, couleur, Conversion_100mm_Ext(OptionDessinPV.largeur1));
    Canvas.Brush = TBrush{couleur, bsSolid};
    std::vector<TPointCanvas> points;
    points.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const TPointObjet* q = P.Zone->GetPoint(i);
        const TPoint d = GrilleExt({q->X, q->Y});
        points.push_back({d.X, d.Y});
    }
    Canvas.Polygon(points);
}

void DessinerCalculPlanMasseExt(TCanvas& Canvas, const TPlanMasse& P, int32_t Face)
{
    // Each cut and pad carries its own face, so a plane lying on two faces draws only those of the
    // face asked for.
    for (int i = 0; i < P.ListeSegment->Count(); ++i)
        if (const auto* s = P.ListeSegment->Objet<TPM_Segment>(i); s && s->Face == Face)
            DessinerPMSegmentExt(Canvas, *s);
    for (int i = 0; i < P.ListePastille->Count(); ++i)
        if (const auto* q = P.ListePastille->Objet<TPM_Pastille>(i); q && q->Face == Face)
            DessinerPMPastilleExt(Canvas, *q);
}

void DessinerPMPastilleExt(TCanvas& Canvas, const TPM_Pastille& P)
{
    const TPoint centre = GrilleExt(P.Pos);
    // The cut in the clearance colour, by the pad shapes of the footprints.
    DessinerForme(Canvas, centre, ParamExtPV.Pastille.ColorTr, P.Pm);
    // For gFreinT1 and gFreinT2, bars in the face colour are then laid back across the cut,
    // joining the pad to the plane. Other kinds stay fully isolated.
    if (P.Gerber != gFreinT1 && P.Gerber != gFreinT2) return;
    const int32_t a = Conversion_100mm_Ext(P.Pm.L / 2.0);
    // These four shapes are sized by L alone, so H is not read for them. For another shape with L
    // = 200 and H = 300, the half extents are 1 mm and 1.5 mm before scaling.
    const bool uneTaille = P.Pm.Forme == fRonde || P.Pm.Forme == fCarre || P.Pm.Forme == fHexa || P.Pm.Forme == fOcto;
    const int32_t b = uneTaille ? a : Conversion_100mm_Ext(P.Pm.H / 2.0);
    const int32_t x = centre.X, y = centre.Y;
    const int32_t couleur = CouleurExt(CouleurFacePV(P.Face));
    Plume(Canvas, couleur, 1);
    Canvas.Brush = TBrush{couleur, bsSolid};
    if (P.Gerber == gFreinT1) {
        // An upright cross: c is half the bar width, and the bars reach the full half extents a
        // and b.
        const int32_t c = Conversion_100mm_Ext(P.PT.L / 2.0);
        Canvas.FillRect({x - a, y - c, x + a, y + c});
        Canvas.FillRect({x - c, y - b, x + c, y + b});
        return;
    }
    // A diagonal cross. A corner is moved by c on both axes, so it lies c times 1.414 from the
    // bar's axis: with PT.L = 100, c is about 35 and the bar about 100 wide, as in the upright
    // cross. The factor 0.71 likewise keeps the bar ends at about distance a from the centre when
    // a equals b.
    const int32_t c = Conversion_100mm_Ext(P.PT.L * 0.707 / 2);
    const int32_t dx = Round(a * 0.71), dy = Round(b * 0.71);
    Canvas.Polygon({{x + dx - c, y + dy + c}, {x + dx + c, y + dy - c}, {x - dx + c, y - dy - c}, {x - dx - c, y - dy + c}});
    Canvas.Polygon({{x - dx - c, y + dy - c}, {x - dx + c, y + dy + c}, {x + dx + c, y - dy + c}, {x + dx - c, y - dy - c}});
}

void DessinerTexteExt(TCanvas& Canvas, const TTexteT& T, bool ToutesFaces, int32_t Face)
{
    // With ToutesFaces the face no longer filters the text, but it still picks the colour of a
    // mirrored one.
    if (!ToutesFaces && !FaceDans(Face, T.Face)) return;
    const int32_t couleurFace = CouleurFaceTexte(Face);
    // The background has to precede the text, which it would otherwise cover.
    if (!T.Transp) DessinerFondTexteExt(Canvas, T);
    if (!T.EnMiroir) {
        EcrireTexteExt(Canvas, T);
        return;
    }
    // The quick drawing is the window's: a page always gets the real mirror.
    const bool rapide = OptionDessinPV.texte_rapide && ParamExtCAO.CVdest != cvIM;
    // The quick form writes the text unmirrored and marks it with a frame. It also serves, even on
    // a page, when no bitmap factory is there to make the picture.
    if (rapide || !FabriqueBitmapCanvasDefinie()) {
        EcrireTexteExt(Canvas, T);
        TPoint hg, bd;
        CalculerCadreTexteExt(Canvas, T, hg, bd);
        Plume(Canvas, couleurFace, 1);
        // Without the clear brush the rectangle would be filled over the text just written.
        Canvas.Brush.Style = bsClear;
        Canvas.Rectangle(hg.X, hg.Y, bd.X, bd.Y);
        return;
    }
    DessinerTexteMiroirExt(Canvas, T, T.Police.Angle == 90 ? CouleurExt(T.Police.Color) : couleurFace);
}

void CalculerCadreTexteExt(TCanvas& Canvas, const TTexteT& T, TPoint& HautGauche, TPoint& BasDroite)
{
    // The font must be set before measuring, since TextWidth and TextHeight use the canvas font.
    AffecterPoliceHoriExt(Canvas, T.Police);
    const TPoint p = GrilleExt(T.Pos);
    int32_t x = p.X, y = p.Y, w, h;
    if (T.Police.Angle == 0) {
        w = Canvas.TextWidth(T.Text);
        h = Canvas.TextHeight(T.Text);
        // With x = 200 and w = 60, the box starts at 140 for right alignment, 170 for centred and
        // 200 for left.
        if (T.Align == AlignDroite) x -= w;
        else if (T.Align == AlignCentre) x -= w / 2;
    } else {
        // The font is measured horizontally, so width and height change places. The text runs
        // upwards: left-aligned at y = 200 with a length of 60, it fills 140 to 200.
        w = Canvas.TextHeight(T.Text);
        h = Canvas.TextWidth(T.Text);
        if (T.Align == AlignGauche) y -= h;
        else if (T.Align == AlignCentre) y -= h / 2;
    }
    HautGauche = {x, y};
    BasDroite = {AjouterVerifie(x, w), AjouterVerifie(y, h)};
}

void EcrireTexteExt(TCanvas& Canvas, const TTexteT& T)
{
    const TPoint p = GrilleExt(T.Pos);
    if (T.Police.Angle == 90) {
        DessinerTexteVerticalExt(Canvas, p, T.Text, T.Police.Nom, T.Police.Style, T.Police.Haut,
                                 CouleurExt(T.Police.Color), T.Align);
        return;
    }
    // Angles other than 0 and 90 write nothing.
    if (T.Police.Angle != 0) return;
    AffecterPoliceHoriExt(Canvas, T.Police);
    // The canvas aligns the text about the same point that CalculerCadreTexteExt uses, so text and
    // box coincide.
    Canvas.TextAlign = T.Align;
    Canvas.Brush.Style = bsClear;
    Canvas.TextOut(p.X, p.Y, T.Text);
}

void DessinerFondTexteExt(TCanvas& Canvas, const TTexteT& T)
{
    TPoint hg, bd;
    // This is the unmirrored box, which also receives the mirrored pixels, so one background suits
    // both forms.
    CalculerCadreTexteExt(Canvas, T, hg, bd);
    Canvas.Brush = TBrush{ParamExtPV.Pastille.ColorTr, bsSolid};
    Canvas.FillRect({hg.X, hg.Y, bd.X, bd.Y});
}

void DessinerBordureExt(TCanvas& Canvas, const TBordure& B)
{
    Plume(Canvas, CouleurExt(Couleur(9)), Conversion_100mm_Ext(OptionDessinPV.largeur2));
    Ligne(Canvas, B.A1, B.A2);
}
