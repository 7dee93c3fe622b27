/*
 * Draws document objects on a canvas chosen by the caller, under the scale, offset and colour
 * policy held in the global ParamExtCAO. Coordinates pass through GrilleExt and colours mostly
 * through CouleurExt, after which the canvas's pen, brush and font are set and the shape is drawn.
 * The record must be filled before the first call, since a Pas of 0 sends every point to the
 * offset. The routines leave their pen, brush and font settings on the canvas. PointsArcDevice and
 * PointsZoneDevice take the conversion as a parameter, so that printing shares their geometry.
 */
#include "primitives/canvasExt_CAO.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/CustomLogo.h"
#include "primitives/DessinCanvas.h"
#include "primitives/ZoneDessin.h"

using namespace platform;

TParamExtCAO ParamExtCAO;

TParamExtCAO ParamExtCAOOrigine(double pas, int32_t fond)
{
    // NB, UseColorDuContour and Contour keep their defaults, so contours and arcs come out in
    // colour 0 until the caller changes these.
    TParamExtCAO p;
    p.Pas = pas;
    p.Decal = {0, 0};
    p.CVdest = cvPP;
    p.Trait = 1.0;
    p.MethodeV = 1;
    p.Fond_Color = fond;
    return p;
}

// With Pas = 4, a V of 250 (2.5 mm) gives 250 x 4 / 100 = 10 device units.
int32_t Conversion_100mm_Ext(double V) { return Round(V * ParamExtCAO.Pas / 100.0); }

TPoint GrilleExt(TPoint P)
{
    // The offset is added after rounding, so changing Decal shifts all points by the same whole
    // number of units and leaves the shape unchanged.
    return TPoint(AjouterVerifie(Conversion_100mm_Ext(P.X), ParamExtCAO.Decal.X),
                  AjouterVerifie(Conversion_100mm_Ext(P.Y), ParamExtCAO.Decal.Y));
}

int32_t CouleurExt(int32_t C) { return ParamExtCAO.NB ? 0 : C; }

void AffecterPoliceHoriExt(TCanvas& Canvas, const TPolice& Police)
{
    Canvas.Font.Name = Police.Nom;
    Canvas.Font.Height = Conversion_100mm_Ext(Police.Haut);
    Canvas.Font.Style = Police.Style;
    Canvas.Font.Color = CouleurExt(Police.Color);
    Canvas.Font.Escapement = 0;
}

void DessinerLigneExt(TCanvas& Canvas, TPoint A, TPoint B, int32_t Largeur)
{
    // Unlike the two ends, Largeur is already in device units, so Pas plays no part: 4 with a
    // Trait of 1.5 gives 6.
    Canvas.Pen.Width = Round(Largeur * ParamExtCAO.Trait);
    const TPoint a = GrilleExt(A), b = GrilleExt(B);
    Canvas.MoveTo(a.X, a.Y);
    Canvas.LineTo(b.X, b.Y);
}

namespace {

void Ligne(TCanvas& Canvas, TPoint a, TPoint b)
{
    Canvas.MoveTo(a.X, a.Y);
    Canvas.LineTo(b.X, b.Y);
}

// The six contour styles between two device points; the pen colour is set.
void TracerStyle(TCanvas& Canvas, uint8_t Style, TPoint a, TPoint b, int32_t CouleurFond, bool FondPeint = true)
{
    // A style outside these six draws nothing.
    switch (Style) {
    case pSolid:
        Canvas.Pen.Style = psSolid;
        Ligne(Canvas, a, b);
        break;
    case pPoint1:
    case pPoint2:
    case pPoint3:
        // The last argument is computed from the enumerator's own value, so renumbering the styles
        // would alter these lines.
        DessinerPointille(Canvas, a, b, 4 * Style);
        break;
    case pDot:
    case pDashDot:
        // This replaces the width set by the caller: dotted and dash-dot contours are drawn at
        // width 1 whatever their own width.
        Canvas.Pen.Width = 1;
        Canvas.Pen.Style = Style == pDot ? psDot : psDashDot;
        if (FondPeint)
            Canvas.Brush.SetColor(CouleurFond);
        else
            Canvas.Brush.Color = CouleurFond;
        Ligne(Canvas, a, b);
        break;
    default:
        break;
    }
}

int32_t CouleurObjet(int32_t propre)
{
    // CouleurExt comes last, so NB overrides both the object's own colour and the default one.
    return CouleurExt(ParamExtCAO.UseColorDuContour ? propre : ParamExtCAO.Contour.Couleur);
}

} // namespace

void DessinerTraitExt(TCanvas& Canvas, TStyloStyle Style, TPoint A, TPoint B, int32_t CouleurFond)
{
    TracerStyle(Canvas, Style, A, B, CouleurFond);
}

void DessinerTraitStyle(TCanvas& Canvas, TStyloStyle Style, TPoint A, TPoint B, int32_t CouleurFond, bool FondPeint)
{
    TracerStyle(Canvas, Style, A, B, CouleurFond, FondPeint);
}

void DessinerContourExt(TCanvas& Canvas, const TContour& Contour)
{
    Canvas.Pen.Color = CouleurObjet(Contour.Color);
    // Trait is applied before the single rounding: Width 25, Trait 2 and Pas 10 give 50 x 10 / 100
    // = 5, where rounding 2.5 first would lose the half unit.
    Canvas.Pen.Width = Conversion_100mm_Ext(Contour.Width * ParamExtCAO.Trait);
    TracerStyle(Canvas, Contour.Style, GrilleExt(Contour.A1), GrilleExt(Contour.A2), ParamExtCAO.Fond_Color);
}

TPointsArc PointsArcDevice(const TArc& Arc, TPoint (*Grille)(TPoint))
{
    const TPoint c = Arc.Pos;
    // The point is rounded in document units, then converted. With centre (1000, 1000) and Rayon
    // 500, 90 degrees gives (1000, 500): the sine is subtracted because Y grows downwards.
    auto point = [&](int32_t degres) {
        const double a = degres * std::numbers::pi / 180.0;
        return Grille(TPoint(AjouterVerifie(c.X, Round(std::cos(a) * Arc.Rayon)),
                             SoustraireVerifie(c.Y, Round(std::sin(a) * Arc.Rayon))));
    };
    return {Grille(TPoint(SoustraireVerifie(c.X, Arc.Rayon), SoustraireVerifie(c.Y, Arc.Rayon))),
            Grille(TPoint(AjouterVerifie(c.X, Arc.Rayon), AjouterVerifie(c.Y, Arc.Rayon))), point(Arc.Debut),
            point(Arc.Fin)};
}

std::vector<TPointCanvas> PointsZoneDevice(const TZoneDessin& Zone, TPoint (*Grille)(TPoint))
{
    std::vector<TPointCanvas> points;
    // The max keeps a negative count from becoming a huge size once cast to size_t.
    points.reserve(static_cast<size_t>(std::max(Zone.Count(), 0)));
    for (int i = 0; i < Zone.Count(); ++i) {
        const TPointObjet* p = Zone.GetPoint(i);
        const TPoint d = Grille(TPoint(p->X, p->Y));
        points.push_back({d.X, d.Y});
    }
    return points;
}

void DessinerArcExt(TCanvas& Canvas, const TArc& Arc)
{
    const int32_t couleur = CouleurObjet(Arc.Color);
    Canvas.Pen.Color = couleur;
    Canvas.Pen.Width = Conversion_100mm_Ext(Arc.Width * ParamExtCAO.Trait);
    Canvas.Pen.Style = psSolid;
    // SetColor can change the brush style as well as its colour, so each case below chooses the
    // style afterwards.
    Canvas.Brush.SetColor(couleur);
    const auto [p1, p2, d, f] = PointsArcDevice(Arc, GrilleExt);
    switch (Arc.Style) {
    case asExt:
        Canvas.Brush.Style = bsClear;
        Canvas.Arc(p1.X, p1.Y, p2.X, p2.Y, d.X, d.Y, f.X, f.Y);
        break;
    case asCam: {
        Canvas.Brush.Style = bsClear;
        Canvas.Arc(p1.X, p1.Y, p2.X, p2.Y, d.X, d.Y, f.X, f.Y);
        const TPoint centre = GrilleExt(Arc.Pos);
        // The two radii are drawn as one path, from the start point through the centre to the end
        // point, and the sector stays unfilled.
        Canvas.MoveTo(d.X, d.Y);
        Canvas.LineTo(centre.X, centre.Y);
        Canvas.LineTo(f.X, f.Y);
        break;
    }
    case asPle:
        Canvas.Brush.Style = bsSolid;
        Canvas.Pie(p1.X, p1.Y, p2.X, p2.Y, d.X, d.Y, f.X, f.Y);
        break;
    default:
        break;
    }
}

void DessinerZoneDessinExt(TCanvas& Canvas, const TZoneDessin& Zone)
{
    // The default colour applies only when ColorDef is true and UseColorDuContour is false. A zone
    // with ColorDef false therefore keeps its own colour in both modes, unlike contours and arcs,
    // which follow CouleurObjet.
    int32_t couleur = Zone.Color;
    if (Zone.ColorDef && !ParamExtCAO.UseColorDuContour)
        couleur = ParamExtCAO.Contour.Couleur;
    couleur = CouleurExt(couleur);
    Canvas.Pen.Color = couleur;
    Canvas.Brush.Color = couleur;
    Canvas.Brush.Style = static_cast<TBrushStyle>(Zone.Style);
    Canvas.Pen.Width = Conversion_100mm_Ext(ParamExtCAO.Contour.Largeur);
    // An empty zone returns only after the pen and brush have been changed.
    if (Zone.Count() == 0)
        return;
    Canvas.Polygon(PointsZoneDevice(Zone, GrilleExt));
}

void DessinerTexteVerticalExt(TCanvas& Canvas, TPoint P, const std::string& Texte, const std::string& NomPolice,
                              uint8_t Style, int32_t Haut, int32_t Couleur, int32_t Align)
{
    const int32_t methode = ParamExtCAO.CVdest == cvIM ? ParamExtCAO.MethodeV : 1;
    if (methode < 0 || methode > 255)
        throw ERangeError("Méthode de texte vertical hors limites (" + std::to_string(methode) + ")");
    // Only Haut is converted here: P must already be a device point, and Couleur is passed on
    // without CouleurExt, so the caller applies the black-and-white policy.
    DessinerTexteVertical(Canvas, P, Texte, NomPolice, Style, Conversion_100mm_Ext(Haut), Couleur, Align, methode);
}

void DessinerLogoExt(TCanvas& Canvas, const TCustomLogo& Logo)
{
    if (!Logo.FichierValide || !Logo.Gra)
        return;
    // Both corners are converted, rather than one corner and a size, so the far edges round
    // exactly like other objects placed at the same coordinates.
    const TPoint a = GrilleExt(Logo.Pos);
    const TPoint b = GrilleExt(TPoint(AjouterVerifie(Logo.Pos.X, Logo.L), AjouterVerifie(Logo.Pos.Y, Logo.H)));
    // A print or a copied picture takes the resolution it is drawn at, one
    // picture at a time.
    CAO_DessinerLogo(Canvas, {a.X, a.Y, b.X, b.Y}, *Logo.Gra, ParamExtCAO.NB, PixelsImageMax);
}

void CAO_DessinerLogo(TCanvas& Canvas, const TRectCanvas& R, const TGraphique& Gra, bool Mono)
{
    CAO_DessinerLogo(Canvas, R, Gra, Mono, PixelsCopieEcran);
}

void CAO_DessinerLogo(TCanvas& Canvas, const TRectCanvas& R, const TGraphique& Gra, bool Mono, int64_t pixelsMax)
{
    if (Gra.Vide())
        return;
    // Widening to 64 bits before subtracting avoids overflow between distant edges. The shared
    // pointer has to outlive the reference taken from it below.
    const std::shared_ptr<const TImage> pixels =
        Gra.PourTaille(int64_t{R.Right} - R.Left, int64_t{R.Bottom} - R.Top, pixelsMax);
    const TImage& image = *pixels;
    if (!Mono) {
        Canvas.StretchDraw(R, image);
        return;
    }
    // A picture already in the wanted form is drawn without another conversion.
    if (Gra.Genre == TGraphique::TGenre::Bitmap)
        Canvas.StretchDraw(R, image.Monochrome ? image : image.EnMonochrome());
    else
        Canvas.StretchDraw(R, image.NiveauxDeGris ? image : image.EnNiveauxDeGris());
}
