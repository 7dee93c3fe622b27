/*
 * Draws one symbol on a canvas, using the scale and colours held in two global parameter records.
 * Model positions and lengths are first converted to canvas units, then helpers turn them into
 * figures or placed texts. DessinerSymboleExt goes through the whole symbol, and the other
 * routines draw one part each. They share the canvas's pen, brush and font, and the text routines
 * leave the brush clear, so each sets what it needs before drawing.
 */
#include "schematic/model/CanvasExt_QB_DR0.h"

#include <algorithm>

#include "platform/Conversions.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "primitives/canvasExt_CAO.h"
#include "schematic/model/GeometrieSymbole.h"

using namespace platform;

// One instance serves all the routines here, so settings from an earlier drawing remain until the
// caller replaces them.
TParamExtQBDR ParamExtQBDR;

namespace {

bool Genre(const TBroche& B, TGenreBroche g) { return B.Genre == static_cast<uint8_t>(g); }

// The pen of pins, marks, bars and small drawings: a quarter of a millimetre
// at the thickness factor.
int32_t LargeurTrait()
{
    return Round(ParamExtCAO.Pas * ParamExtCAO.Trait / 4);
}

} // namespace

void DessinerBrocheExt(TCanvas& Canvas, const TBroche& B, const TSymbole& S)
{
    // A hidden power pin returns before the canvas is touched, and its name and number are skipped
    // with it.
    if (B.EstAlim() && !S.Divers.AfficherAlim) return;
    const double s = ParamExtCAO.Pas;
    const int32_t t = S.Divers.Taille;
    const int32_t couleur = CouleurExt(ParamExtQBDR.Broche.Color);
    Canvas.Pen.Color = couleur;
    Canvas.Pen.Width = LargeurTrait();
    Canvas.Pen.Style = psSolid;
    // The brush is made solid again for each pin, because writing the previous pin's texts left it
    // clear and the tip square would come out empty.
    Canvas.Brush.Color = couleur;
    Canvas.Brush.Style = bsSolid;
    const TPoint T = GrilleExt(B.Pos);
    const int32_t tx = T.X, ty = T.Y;
    const int32_t L = Conversion_100mm_Ext(B.Long);

    const TMarquesBroche m = MarquesBroche(s, t);
    // m.Carre is half the side: a tip at (100, 100) with 3 gives a square from 97 to 103.
    if (ParamExtQBDR.Broche.Carre) Canvas.Rectangle(tx - m.Carre, ty - m.Carre, tx + m.Carre, ty + m.Carre);
    TracerFigures(Canvas, FiguresBroche({tx, ty}, L, B, m));

    // Texts come last because they change the brush, and for a barred name the pen, which the
    // figures above rely on.
    if (ParamExtQBDR.SansTextes) return;
    if (S.Divers.AfficherNomBroche) DessinerNomBrocheExt(Canvas, B);
    if (S.Divers.AfficherNumeroBroche) DessinerNumBrocheExt(Canvas, B);
}

void DessinerNomBrocheExt(TCanvas& Canvas, const TBroche& B)
{
    Canvas.Brush.Style = bsClear;
    const TPoint P = GrilleExt(B.PosNom);
    const TPolice& f = B.PoliceNom;
    // Any angle but 0 is drawn vertically. Vertical names then take their alignment from haut and
    // bas, horizontal ones from droite and gauche.
    const bool vertical = f.Angle != 0;
    if (vertical) {
        const int32_t align = B.Sens == haut ? 2 : B.Sens == bas ? 0 : 6;
        Canvas.Font.Color = CouleurExt(f.Color);
        DessinerTexteVerticalExt(Canvas, P, B.Nom, f.Nom, f.Style, f.Haut, CouleurExt(f.Color), align);
    } else {
        AffecterPoliceHoriExt(Canvas, f);
        Canvas.TextAlign = B.Sens == droite ? 2 : B.Sens == gauche ? 0 : 6;
        Canvas.TextOut(P.X, P.Y, B.Nom);
    }
    if (!Genre(B, TGenreBroche::negat) && !Genre(B, TGenreBroche::neglc)) return;

    // The inversion bar over the name, along it: a name off the picture is
    // not measured.
    AffecterPoliceHoriExt(Canvas, f);
    if (Canvas.TexteHorsVue(P.X, P.Y, B.Nom)) return;
    // The width is measured in the horizontal font even for a vertical name, as it is the length
    // along the text; BarreNomBroche is told the orientation separately.
    const int32_t W = Canvas.TextWidth(B.Nom);
    Canvas.Pen.Color = CouleurExt(f.Color);
    Canvas.Pen.Width = LargeurTrait();
    Canvas.Pen.Style = psSolid;
    TracerFigures(Canvas, {BarreNomBroche({P.X, P.Y}, W, B.Sens, vertical)});
}

void DessinerNumBrocheExt(TCanvas& Canvas, const TBroche& B)
{
    Canvas.Brush.Style = bsClear;
    const TPoint P = GrilleExt(B.PosNum);
    const TPolice& f = B.PoliceNum;
    // The alignment is 0 for every direction, since ReplacerNum already works the direction into
    // the position.
    if (f.Angle != 0) {
        Canvas.Font.Color = CouleurExt(f.Color);
        DessinerTexteVerticalExt(Canvas, P, B.Num, f.Nom, f.Style, f.Haut, CouleurExt(f.Color), 0);
    } else {
        AffecterPoliceHoriExt(Canvas, f);
        Canvas.TextAlign = 0;
        Canvas.TextOut(P.X, P.Y, B.Num);
    }
}

void DessinerChampExt(TCanvas& Canvas, const TSymbole& S, int i)
{
    const TChamp& c = S.Champ.at(static_cast<size_t>(i));
    Canvas.Font.Color = CouleurExt(c.Police.Color);
    const TPoint P = GrilleExt(c.Pos);
    Canvas.Brush.Style = bsClear;
    // The suffix goes on a copy, so the active gate's text shows in field 1 without entering the
    // stored field.
    std::string texte = c.Text;
    if (i == 1 && S.HasPorte()) texte += S.TextPorteActive();
    if (c.Police.Angle == 90) {
        DessinerTexteVerticalExt(Canvas, P, texte, c.Police.Nom, c.Police.Style, c.Police.Haut, CouleurExt(c.Police.Color),
                                 c.Align);
    } else {
        AffecterPoliceHoriExt(Canvas, c.Police);
        Canvas.TextAlign = c.Align;
        Canvas.TextOut(P.X, P.Y, texte);
    }
}

void DessinerMiniDessinExt(TCanvas& Canvas, const TMiniDessin& M)
{
    const int32_t couleur = CouleurExt(ParamExtQBDR.Mini_Color);
    Canvas.Pen.Color = couleur;
    Canvas.Pen.Width = LargeurTrait();
    Canvas.Pen.Style = psSolid;
    Canvas.Brush.Style = bsClear;
    const TPoint O = GrilleExt(M.Pos);
    const int32_t x0 = O.X, y0 = O.Y;
    const int32_t H = Conversion_100mm_Ext(M.Taille.Y);
    if (M.Dessin == mdTexte) {
        if (ParamExtQBDR.SansTextes)
            return;
        Canvas.Font.Name = "varnosti cao";
        Canvas.Font.Style = 0;
        Canvas.Font.Color = couleur;
        Canvas.Font.Height = H;
        Canvas.Font.Escapement = 0;
        Canvas.TextAlign = 0;
        Canvas.TextOut(x0, y0, M.Text);
        return;
    }
    TracerFigures(Canvas, FiguresMiniDessin({x0, y0}, H, M.Dessin));
}

namespace {

// Writes the entries of the table; placesSeules keeps the placed entries only
// and writes the contacts' positions, otherwise their terminals.
void EcrireEntrees(TCanvas& Canvas, const TSymbole& S, bool placesSeules)
{
    const TTabSymbole& tab = S.RefCroise.Tableau;
    AffecterPoliceHoriExt(Canvas, tab.Police);
    Canvas.Brush.Style = bsClear;
    const TPoint O = GrilleExt(tab.Pos);
    // Origin, height and scale go in as canvas values, so the points that come back are written
    // without another conversion.
    for (const TTexteTableau& t :
         TextesTableau(S, {O.X, O.Y}, Conversion_100mm_Ext(tab.Police.Haut), ParamExtCAO.Pas, placesSeules)) {
        Canvas.TextAlign = t.Align;
        Canvas.TextOut(t.P.X, t.P.Y, t.Texte);
    }
}

} // namespace

void DessinerTabRefCroise1(TCanvas& Canvas, const TSymbole& S)
{
    EcrireEntrees(Canvas, S, true);
}

void DessinerTabRefCroise3(TCanvas& Canvas, const TSymbole& S)
{
    EcrireEntrees(Canvas, S, false);
}

void DessinerTabRefCroise2(TCanvas& Canvas, const TSymbole& S)
{
    const uint8_t aff = S.RefCroise.Affichage;
    if (aff != aCroix && aff != aTableau) return;
    const TTabSymbole& tab = S.RefCroise.Tableau;
    // The font height is the unit of the table's width: at 20 canvas units, an nbX of 10 gives a
    // width of 200.
    const int32_t a = Conversion_100mm_Ext(tab.Police.Haut);
    const TPoint O = GrilleExt(tab.Pos);
    Canvas.Pen.Color = CouleurExt(tab.Trait.ColorT);
    Canvas.Pen.Width = Conversion_100mm_Ext(tab.Trait.Width);
    Canvas.Brush.Style = bsClear;
    const auto style = static_cast<TStyloStyle>(tab.Trait.StyleL);
    const TFiguresTableau f = FiguresTableau({O.X, O.Y}, a, tab.nbX * a, tab.nbY, aff, false);
    for (const TFigureSymbole& t : f.Traits)
        DessinerTraitExt(Canvas, style, {t.Points[0].X, t.Points[0].Y}, {t.Points[1].X, t.Points[1].Y},
                         ParamExtCAO.Fond_Color);
    if (f.Cadre) {
        // The entries are already written when the frame is drawn, and a filled rectangle would
        // cover them.
        Canvas.Brush.Style = bsClear;
        Canvas.Rectangle(f.Rectangle.Left, f.Rectangle.Top, f.Rectangle.Right, f.Rectangle.Bottom);
    }
}

void DessinerTabRefCroise(TCanvas& Canvas, const TSymbole& S)
{
    if (!S.IsMaitre()) return;
    // Placed entries win over the request to show contacts. With neither, the function leaves
    // before the lines, so no empty grid is drawn.
    if (S.HasRefCroisePlace()) DessinerTabRefCroise1(Canvas, S);
    else if (S.RefCroise.Contact.Afficher) DessinerTabRefCroise3(Canvas, S);
    else return;
    DessinerTabRefCroise2(Canvas, S);
}

void DessinerSymboleExt(TCanvas& Canvas, const TSymbole& S, bool avecChamps, bool avecTableau)
{
    // Later parts paint over earlier ones, so zones go first and do not hide outlines or pins.
    // Entries are dereferenced unchecked: the lists must hold no null.
    for (int i = 0; i < S.LZo.Count(); ++i) DessinerZoneDessinExt(Canvas, *S.LZo.Objet<TZoneDessin>(i));
    for (int i = 0; i < S.LCo.Count(); ++i) DessinerContourExt(Canvas, *S.LCo.Objet<TContour>(i));
    for (int i = 0; i < S.LAr.Count(); ++i) DessinerArcExt(Canvas, *S.LAr.Objet<TArc>(i));
    for (int i = 0; i < S.LMd.Count(); ++i) DessinerMiniDessinExt(Canvas, *S.LMd.Objet<TMiniDessin>(i));
    for (int i = 0; i < S.LBr.Count(); ++i) DessinerBrocheExt(Canvas, *S.Broche(i), S);
    // Fields 1 to 8 are drawn; entry 0 is passed over.
    if (avecChamps)
        for (int i = 1; i <= 8; ++i)
            if (S.Champ[static_cast<size_t>(i)].Visible) DessinerChampExt(Canvas, S, i);
    if (avecTableau && S.IsMaitre()) DessinerTabRefCroise(Canvas, S);
}
