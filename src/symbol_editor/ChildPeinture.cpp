// Painting a symbol window: the full paint in its order and the drawing of
// single objects in one of the three drawing modes the tools use (ghost,
// erase, normal). The strokes of pins, name bars, small drawings and the
// cross-reference table come from the model's geometry, the one every other
// canvas drawing a symbol uses; the window only chooses pens, brushes and
// fonts by mode.
#include <algorithm>
#include <vector>

#include "editing/FenetrePeinture.h"
#include "editing/TamponDessin.h"
#include "platform/Conversions.h"
#include "platform/Interruption.h"
#include "platform/qt/DessinEnNombre.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/FontVerticale.h"
#include "primitives/ZoneDessin.h"
#include "primitives/canvasExt_CAO.h"
#include "schematic/model/GeometrieSymbole.h"
#include "schematic/model/MiniDessin.h"
#include "schematic/model/Symbole.h"
#include "symbol_editor/Child.h"
#include "symbol_editor/Option.h"

using namespace platform;

namespace {

int32_t Couleur(int i)
{
    return Option.Couleur[static_cast<size_t>(i)];
}

TPointCanvas Ecran(TPoint p)
{
    return {p.X, p.Y};
}

} // namespace

void TChild::AffecterPen(uint8_t mode, int32_t couleur)
{
    Cv().Pen.Style = psSolid;
    AffecterPenMode(Cv(), mode, couleur, Couleur(coFond));
}

int32_t TChild::CouleurFond() const
{
    return Couleur(coFond);
}

void TChild::SBPaint(TCanvas& canvas)
{
    DessinerSur(canvas, [this] {
        DessinerGrille(true, true);
        DessinerSymbole();
        for (int i = 1; i <= 3; ++i)
            DessinerOrigine(mdNormal, i);
    });
    SetScroller();
}

void TChild::DessinerSymbole()
{
    const TSymbole& s = *m_sym;
    // A zone weighs its edges: thousands of zones of a hundred vertices over
    // the drawing are filled last first too.
    size_t aretes = 0;
    for (int i = 0; i < s.LZo.Count(); ++i)
        if (const auto* z = s.LZo.Objet<TZoneDessin>(i))
            aretes += static_cast<size_t>(std::max(z->Count(), 1));
    const platform::TDessinEnNombre enNombre(
        Cv(), aretes + static_cast<size_t>(s.LCo.Count())
                  + static_cast<size_t>(s.LAr.Count()) + static_cast<size_t>(s.LMd.Count())
                  + static_cast<size_t>(s.LBr.Count()));
    // A request to end the program gives the paint up (see Interruption.h).
    for (int i = 0; i < s.LZo.Count() && !InterruptionDemandee(); ++i)
        DessinerZone(*s.LZo.Objet<TZoneDessin>(i), mdNormal);
    for (int i = 0; i < s.LCo.Count() && !InterruptionDemandee(); ++i)
        DessinerContour(*s.LCo.Objet<TContour>(i), mdNormal);
    for (int i = 0; i < s.LAr.Count() && !InterruptionDemandee(); ++i)
        DessinerArc(*s.LAr.Objet<TArc>(i), mdNormal);
    for (int i = 0; i < s.LMd.Count() && !InterruptionDemandee(); ++i)
        DessinerMiniDessin(*s.LMd.Objet<TMiniDessin>(i), mdNormal);
    for (int i = 0; i < s.LBr.Count() && !InterruptionDemandee(); ++i)
        DessinerBroche(*s.Broche(i), mdNormal);
    for (int i = 1; i <= 8; ++i)
        if (s.Champ[static_cast<size_t>(i)].Visible)
            DessinerChamp(s.Champ[static_cast<size_t>(i)], mdNormal);
    if (s.IsMaitre())
        DessinerTabRefCroise(mdNormal);
}

void TChild::DessinerBroche(const TBroche& b, uint8_t mode)
{
    TCanvas& c = Cv();
    const int32_t s = Vue.Pas;
    AffecterPen(mode, Couleur(coBroche));
    AffecterBrush(mode, Couleur(coBroche));
    c.Pen.Width = s / 5;
    const TPoint P = GrilleToScreen(b.Pos);
    const int32_t Lp = Conversion_100mm_ecran(b.Long);
    {
        // The pin, its marks, its name and number stay within this reach of the tip.
        const int64_t portee = int64_t(Lp) + 4 * int64_t(s) + 2 + int64_t(Conversion_100mm_ecran(
                                   std::max<int64_t>(b.PoliceNom.Haut, b.PoliceNum.Haut) * 40));
        const TPoint n = GrilleToScreen(b.PosNom), m = GrilleToScreen(b.PosNum);
        auto hors = [&](TPoint q) { return portee >= (1 << 30) || SB->HorsZone(q.X, q.Y, q.X, q.Y, int32_t(portee)); };
        if (hors(P) && hors(n) && hors(m))
            return;
    }
    const TMarquesBroche marques = MarquesBroche(s, m_sym->Divers.Taille);
    auto carre = [&] {
        c.Rectangle(P.X - marques.Carre, P.Y - marques.Carre, P.X + marques.Carre, P.Y + marques.Carre);
    };
    if (b.EstAlim() && !m_sym->Divers.AfficherAlim) {
        // A hidden power pin: its body and marks in the background colour,
        // then its square over them, so that its tip can still be found whole.
        c.Pen.Color = Couleur(coFond);
        TracerFigures(c, FiguresBroche(Ecran(P), Lp, b, marques));
        AffecterPen(mode, Couleur(coBroche));
        c.Pen.Width = s / 5;
        carre();
    } else {
        carre();
        TracerFigures(c, FiguresBroche(Ecran(P), Lp, b, marques));
    }
    DessinerNomBroche(b, mode);
    DessinerNumBroche(b, mode);
}

void TChild::DessinerNomBroche(const TBroche& b, uint8_t mode)
{
    if (!m_sym->Divers.AfficherNomBroche || mode == mdFantome)
        return;
    TCanvas& c = Cv();
    c.Brush.Style = bsClear;
    const TPolice& f = b.PoliceNom;
    const bool vertical = f.Angle == 90;
    AffecterPolice(f, mode);
    if (vertical)
        c.TextAlign = b.Sens == haut ? 2 : b.Sens == bas ? 0 : 6;
    else
        c.TextAlign = b.Sens == droite ? 2 : b.Sens == gauche ? 0 : 6;
    const TPoint A = GrilleToScreen(b.PosNom);
    c.TextOut(A.X, A.Y, b.Nom);
    if (b.Genre != static_cast<uint8_t>(TGenreBroche::negat) && b.Genre != static_cast<uint8_t>(TGenreBroche::neglc))
        return;
    // The bar lies along the name: a name off the picture is not measured.
    if (c.TexteHorsVue(A.X, A.Y, b.Nom))
        return;
    // The bar is as long as the name written across.
    TPolice horizontale = f;
    horizontale.Angle = 0;
    AffecterPolice(horizontale, mode);
    const int32_t w = c.TextWidth(b.Nom);
    c.Pen.Mode = pmCopy;
    c.Pen.Style = psSolid;
    c.Pen.Color = mode == mdNormal ? f.Color : Couleur(coFond);
    c.Pen.Width = Vue.Pas / 10;
    TracerFigures(c, {BarreNomBroche(Ecran(A), w, b.Sens, vertical)});
}

void TChild::DessinerNumBroche(const TBroche& b, uint8_t mode)
{
    if (!m_sym->Divers.AfficherNumeroBroche || mode == mdFantome)
        return;
    TCanvas& c = Cv();
    c.Brush.Style = bsClear;
    AffecterPolice(b.PoliceNum, mode);
    c.TextAlign = 0;
    const TPoint A = GrilleToScreen(b.PosNum);
    c.TextOut(A.X, A.Y, b.Num);
}


void TChild::DessinerContour(const TContour& s, uint8_t mode)
{
    TCanvas& c = Cv();
    const TPoint a = GrilleToScreen(s.A1), b = GrilleToScreen(s.A2);
    AffecterPen(mode, s.Color);
    c.Pen.Width = Conversion_100mm_ecran(s.Width);
    if (SB->HorsZone(a.X, a.Y, b.X, b.Y, c.Pen.Width + 2))
        return;
    // Styles above 5 are kept and saved but not drawn.
    DessinerTraitExt(c, s.Style, a, b, Couleur(coFond));
    c.Pen.Style = psSolid;
}

void TChild::DessinerArc(const TArc& a, uint8_t mode)
{
    TCanvas& c = Cv();
    AffecterPen(mode, a.Color);
    c.Pen.Width = Conversion_100mm_ecran(a.Width);
    const int32_t x = a.Pos.X, y = a.Pos.Y, r = a.Rayon;
    const TPoint hg = GrilleToScreen({x - r, y - r}), bd = GrilleToScreen({x + r, y + r});
    if (SB->HorsZone(hg.X, hg.Y, bd.X, bd.Y, c.Pen.Width + 2))
        return;
    const TPointsArc p = PointsArcDevice(a, [](TPoint q) { return q; });
    const TPoint debut = GrilleToScreen(p.Debut), fin = GrilleToScreen(p.Fin);
    TPeintureTrace<TChild>::TracerArc(*this, a, mode, a.Color, hg, bd, debut, fin);
}


void TChild::DessinerMiniDessin(const TMiniDessin& m, uint8_t mode)
{
    TCanvas& c = Cv();
    AffecterPen(mode, Couleur(coMiniDessin));
    c.Pen.Width = Vue.Pas / 5;
    c.Brush.Style = bsClear;
    const TPoint O = GrilleToScreen(m.Pos);
    const int32_t H = Conversion_100mm_ecran(m.Taille.Y);
    if (m.Dessin == mdTexte) {
        if (mode == mdFantome)
            return;
        c.Font = TFont{};
        c.Font.Name = "varnosti cao";
        c.Font.Style = 0;
        c.Font.Color = c.Pen.Color;
        c.Font.Height = H;
        c.TextAlign = 0;
        c.TextOut(O.X, O.Y, m.Text);
        return;
    }
    TracerFigures(c, FiguresMiniDessin(Ecran(O), H, m.Dessin));
}

void TChild::DessinerTabRefCroise(uint8_t mode)
{
    if (mode != mdFantome)
        DessinerTabRefCroise3(mode);
    DessinerTabRefCroise2(mode);
}

void TChild::DessinerTabRefCroise2(uint8_t mode)
{
    TCanvas& c = Cv();
    const TTabSymbole& tab = m_sym->RefCroise.Tableau;
    AffecterPen(mode, tab.Trait.ColorT);
    c.Pen.Width = Conversion_100mm_ecran(tab.Trait.Width);
    c.Brush.Style = bsClear;
    const int32_t H = Conversion_100mm_ecran(tab.Police.Haut);
    const TPoint O = GrilleToScreen(tab.Pos);
    // The list has no lines of its own; an L shows where it is while it moves.
    const TFiguresTableau f =
        FiguresTableau(Ecran(O), H, tab.nbX * H, tab.nbY, m_sym->RefCroise.Affichage, mode != mdNormal);
    const auto style = static_cast<TStyloStyle>(tab.Trait.StyleL);
    for (const TFigureSymbole& t : f.Traits)
        DessinerTraitExt(c, style, {t.Points[0].X, t.Points[0].Y}, {t.Points[1].X, t.Points[1].Y}, Couleur(coFond));
    c.Pen.Style = psSolid;
    if (f.Cadre) {
        c.Brush.Style = bsClear;
        c.Rectangle(f.Rectangle.Left, f.Rectangle.Top, f.Rectangle.Right, f.Rectangle.Bottom);
    }
}

void TChild::DessinerTabRefCroise3(uint8_t mode)
{
    TCanvas& c = Cv();
    const TTabSymbole& tab = m_sym->RefCroise.Tableau;
    AffecterPolice(tab.Police, mode);
    c.Brush.Style = bsClear;
    const TPoint O = GrilleToScreen(tab.Pos);
    for (const TTexteTableau& t :
         TextesTableau(*m_sym, Ecran(O), Conversion_100mm_ecran(tab.Police.Haut), Vue.Pas, false)) {
        c.TextAlign = t.Align;
        c.TextOut(t.P.X, t.P.Y, t.Texte);
    }
}
