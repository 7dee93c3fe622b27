/*
 * Prints one face of a board on a printer page, optionally as a complete job of its own.
 * ImprimerTypon opens and closes the job around DessinerPage, which first has
 * ReglerDessinImprimante copy the print settings into the ParamExt records that the shared drawing
 * functions read. Planes, pictures, borders and texts go through those functions, while tracks and
 * pads are drawn here so that those off the paper can be left out. The loops call the stop check
 * for each object, and a stop travels as an exception up to ImprimerTypon.
 */
#include "layout/output/impression.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "layout/model/Bordure.h"
#include "layout/model/CoinPiste.h"
#include "layout/model/Composant.h"
#include "layout/model/LogoPV.h"
#include "layout/model/Pastille.h"
#include "layout/model/Segment.h"
#include "layout/model/TexteT.h"
#include "layout/model/Typon.h"
#include "layout/model/canvasExt_PV0.h"
#include "layout/output/canvasExt_PV.h"
#include "platform/Conversions.h"
#include "primitives/DessinCanvas.h"
#include "primitives/Recouvrement.h"
#include "primitives/canvasExt_CAO.h"

using namespace platform;

TParamImpPV ParamImpPV;

namespace {

// A track of width w device units with square ends: its body reaches half
// the width beyond each end, so the segments of a bent track meet without a
// notch.
void DessinerPisteCarree(TCanvas& c, TPoint a, TPoint b, int32_t w)
{
    const double h = w / 2.0;
    // A zero-length track keeps this default direction, which avoids dividing by zero and gives a
    // square of side w.
    double ux = 1, uy = 0;
    if (a != b) {
        // The conversion to double comes before the subtraction, so distant points cannot overflow
        // int32_t.
        const double dx = double(b.X) - a.X, dy = double(b.Y) - a.Y, l = std::hypot(dx, dy);
        ux = dx / l;
        uy = dy / l;
    }
    // Along the axis (ux, uy) and across it (-uy, ux).
    auto coin = [&](TPoint p, double sens, double cote) {
        // sens moves along the track and cote across it. From (0, 0) to (100, 0) with w = 20, the
        // corners are (-10, -10), (110, -10), (110, 10) and (-10, 10).
        return TPointCanvas{Round(p.X + sens * h * ux - cote * h * uy), Round(p.Y + sens * h * uy + cote * h * ux)};
    };
    // The corners are listed around the outline; another order could make the sides cross.
    c.Polygon({coin(a, -1, -1), coin(b, 1, -1), coin(b, 1, 1), coin(a, -1, 1)});
}

void Forme(TCanvas& c, TPoint centre, int32_t couleur, const TDimPastille& d)
{
    // The colour is mapped by CouleurExt here, so callers pass the raw option colour.
    DessinerForme(c, centre, CouleurExt(couleur), d);
}

void ImprimerTitre(TCanvas& c, const TTypon& t)
{
    if (ParamImpPV.Titre.Pos == tNone) return;
    // The font comes from the sheet of the layout, while the text and its place come from the
    // print settings.
    const TPolice& police = t.Div->Feuille->Titre.Police;
    // The title belongs to the sheet: its size does not follow the print scale.
    const int32_t hauteur = Conversion_100mm_Imp(false, police.Haut);
    c.Font.Name = police.Nom;
    c.Font.Style = police.Style;
    c.Font.Color = CouleurImp(police.Color);
    c.Font.Height = hauteur;
    c.Font.Escapement = 0;
    c.Brush.Style = bsClear;
    c.TextAlign = AlignCentre | AlignHaut;
    // The offset is taken off both sides: paper 5000 wide with an offset of 100 leaves 4800, and
    // the title is centred on 2400. At the bottom its height is subtracted because the text hangs
    // from its top edge.
    const TPointCanvas papier = Printer().TaillePhysique(), decalage = Printer().DecalagePhysique();
    const int32_t largeur = papier.X - 2 * decalage.X, haut = papier.Y - 2 * decalage.Y;
    c.TextOut(largeur / 2, ParamImpPV.Titre.Pos == tHaut ? 0 : haut - hauteur, ParamImpPV.Titre.Text);
}

// The paper in board units, widened by a whole sheet on every side. At a
// large scale most of a board lies off the paper, and a PDF job would still
// write and compress every shape sent to it: the tracks and pads wholly
// outside this box are not sent. The margin keeps whatever reaches the paper,
// whatever the printer's offsets.
struct TPapierTypon {
    // While this is false no limit is known, and Dehors rejects nothing.
    bool Borne = false;
    double X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;

    // The box of A and B, widened by Marge, lies wholly outside the paper.
    bool Dehors(TPoint A, TPoint B, double Marge) const
    {
        // The comparisons are strict, so a box that just touches the limit is still sent.
        return Borne && (std::max(A.X, B.X) + Marge < X0 || std::min(A.X, B.X) - Marge > X1
                         || std::max(A.Y, B.Y) + Marge < Y0 || std::min(A.Y, B.Y) - Marge > Y1);
    }
};

TPapierTypon PapierTypon()
{
    TPapierTypon p;
    // Written as a negation so that a NaN scale is refused along with zero and negative ones; the
    // inverse below divides by Pas.
    if (!(ParamExtCAO.Pas > 0)) return p;
    TPointCanvas papier{0, 0};
    try {
        papier = Printer().TaillePhysique();
    } catch (const EPrinterError&) {
        // A printer that cannot give its paper size costs only the filtering: everything is then
        // sent.
        return p;
    }
    if (papier.X <= 0 || papier.Y <= 0) return p;
    // GrilleExt inverted: a device point back to the board.
    auto typon = [](double dev, int32_t decalage) { return (dev - decalage) * 100.0 / ParamExtCAO.Pas; };
    // The box runs from minus one sheet to plus two. For paper 1000 wide, no offset and Pas = 10,
    // X goes from -10000 to 20000 in 1/100 mm.
    p.X0 = typon(-double(papier.X), ParamExtCAO.Decal.X);
    p.X1 = typon(2.0 * papier.X, ParamExtCAO.Decal.X);
    p.Y0 = typon(-double(papier.Y), ParamExtCAO.Decal.Y);
    p.Y1 = typon(2.0 * papier.Y, ParamExtCAO.Decal.Y);
    // Set last, once the four limits hold real values.
    p.Borne = true;
    return p;
}

// The largest extent of a pad around its centre, on either face.
double EtenduePastille(const TPastille& p)
{
    // The whole dimension is returned, although a centred pad reaches only half of it, which
    // leaves slack in the paper test.
    return std::max({p.DimCu.L, p.DimCu.H, p.DimCo.L, p.DimCo.H});
}

void DessinerPage(TCanvas& c, const TTypon& t, TArretImpression& arret)
{
    const int32_t f = ParamImpPV.Face;
    // This must come first: PapierTypon and the conversions below read the scale and offset it
    // sets.
    ReglerDessinImprimante(f);
    const TPapierTypon papier = PapierTypon();
    c.Pen.Mode = pmCopy;
    // The two copper faces get planes, tracks and pads; the other face gets the components drawn
    // as a whole.
    const bool cuivre = f == fCu || f == fCo;
    if (cuivre) {
        // The plane lies under everything else, since its fill and clearances would cover earlier
        // shapes.
        DessinerPlanMasseExt(c, *t.PlanMasse, false, f);
        for (int i = 0; i < t.LLogo.Count(); ++i) {
            arret();
            const auto* l = dynamic_cast<const TLogoPV*>(t.LLogo.Logo(i));
            if (l && FaceDans(f, l->Face)) DessinerLogoExt(c, *l);
        }
        for (int i = 0; i < t.LPlanM.Count(); ++i) {
            arret();
            if (const TPlanMasse* p = t.LPlanM.GetPlan(i)) DessinerPlanMasseExt(c, *p, false, f);
        }
        const int32_t couleur = CouleurExt(CouleurFacePV(f));
        // The margin is the full track width. A square end reaches at most about 0.71 of the width
        // from its point, so no visible corner is lost.
        auto surFeuille = [&](const TSegment* s) {
            return s && s->Face == f && !papier.Dehors(s->A1, s->A2, s->Largeur);
        };
        // Only tracks of this face near the paper count, each adding 1, and the loop stops once
        // the threshold is reached. A threshold of 0 skips the count and turns the covering test
        // on for every copper page.
        size_t pistes = 0;
        for (int i = 0; i < t.LSeg.Count() && pistes < ParamImpPV.SeuilRecouvrement; ++i)
            pistes += surFeuille(t.LSeg.GetSegment(i));
        std::optional<TRecouvrement> recouvrement;
        if (pistes >= ParamImpPV.SeuilRecouvrement)
            recouvrement = RecouvrementImprimante();
        for (int i = 0; i < t.LSeg.Count(); ++i) {
            // Called before the filters, so a long run of skipped tracks can still be interrupted.
            arret();
            const TSegment* s = t.LSeg.GetSegment(i);
            if (!surFeuille(s)) continue;
            const int32_t w = Conversion_100mm_Ext(s->Largeur);
            const TPoint a = GrilleExt(s->A1), b = GrilleExt(s->A2);
            // The test gets device coordinates and the rounding choice, so it judges the shape
            // that would really be drawn. A track it refuses is not sent.
            if (recouvrement && !recouvrement->Montrer(a, b, w, ParamImpPV.Lisser)) continue;
            c.Pen = TPen{couleur, 1, psSolid, pmCopy};
            c.Brush = TBrush{couleur, bsSolid};
            if (ParamImpPV.Lisser)
                DessinerPisteArrondie(c, a, b, w, true);
            else
                DessinerPisteCarree(c, a, b, w);
        }
    }
    for (int i = 0; i < t.LCom.Count(); ++i) {
        arret();
        const TComposant* k = t.LCom.GetComposant(i);
        if (!k) continue;
        // Pads follow the tracks so that their holes and numbers stay on top of the copper. On a
        // copper page components contribute nothing but their pads.
        if (cuivre) {
            for (int j = 0; j < k->LPa.Count(); ++j)
                if (const TPastille* p = k->LPa.GetPastille(j);
                    p && p->IsSurFace(f) && !papier.Dehors(p->Pos, p->Pos, EtenduePastille(*p)))
                    ImprimerPastille(c, *p, f);
        } else {
            DessinerComposantExt(c, *k, false, fIm);
        }
    }
    // The borders come after the copper and so remain visible where they cross it.
    if (ParamImpPV.Bordure)
        for (int i = 0; i < t.LBor.Count(); ++i) {
            arret();
            if (const TBordure* b = t.LBor.Bordure(i)) DessinerBordureExt(c, *b);
        }
    // Texts come late because an opaque one paints its background over what lies below.
    for (int i = 0; i < t.LTexte.Count(); ++i) {
        arret();
        if (const auto* x = t.LTexte.Objet<TTexteT>(i)) DessinerTexteExt(c, *x, false, f);
    }
    ImprimerTitre(c, t);
}

} // namespace

void InitialiserPageImp(bool Paysage, TPage& Page)
{
    ValeurImprimante(Paysage, false, Page);
}

void DessinerPisteArrondie(TCanvas& Canvas, TPoint A1, TPoint A2, int32_t Largeur, bool Rempli)
{
    // The pen and brush are the caller's; this function sets neither.
    const int32_t demi = Largeur / 2;
    auto disque = [&](TPoint p) {
        // A square box whose corner rounding equals the width is a disc: for a width of 20 it
        // spans 10 either side of the point. The sums are checked because a large zoom can push
        // coordinates far out.
        Canvas.RoundRect(SoustraireVerifie(p.X, demi), SoustraireVerifie(p.Y, demi), AjouterVerifie(p.X, demi),
                         AjouterVerifie(p.Y, demi), Largeur, Largeur);
    };
    disque(A1);
    // With both ends on one point, a single disc is the whole track.
    if (A1 == A2) return;
    disque(A2);
    const auto coins = CalculerCoinPiste(A1, A2, Largeur);
    // Without corners the two discs remain as the drawing.
    if (!coins) return;
    const auto v = [](TPoint p) { return TPointCanvas{p.X, p.Y}; };
    if (Rempli) {
        Canvas.Polygon({v(coins->C1), v(coins->C2), v(coins->C3), v(coins->C4)});
        return;
    }
    // Only the two long sides are drawn, C1 to C2 and C4 to C3; the discs already close the ends.
    Canvas.MoveTo(coins->C1.X, coins->C1.Y);
    Canvas.LineTo(coins->C2.X, coins->C2.Y);
    Canvas.MoveTo(coins->C4.X, coins->C4.Y);
    Canvas.LineTo(coins->C3.X, coins->C3.Y);
}

void ImprimerPastille(TCanvas& Canvas, const TPastille& P, int32_t Face)
{
    const TPoint centre = GrilleExt(P.Pos);
    const auto& par = ParamImpPV.Pastille;
    // The pad's own faces choose the case, and Face matters only for a pad on both sides with
    // different shapes. DessinerPage has already checked that the pad lies on the printed face.
    switch (P.FaceDessin()) {
    case fCu:
        Forme(Canvas, centre, par.ColorCu, P.DimCu);
        break;
    case fCo:
        Forme(Canvas, centre, par.ColorCo, P.DimCo);
        break;
    case fCuCo:
        // Identical faces share one shape, so DimCu serves for both and the colour is ColorNo.
        if (P.FaceIdem)
            Forme(Canvas, centre, par.ColorNo, P.DimCu);
        else if (Face == fCu)
            Forme(Canvas, centre, par.ColorCu, P.DimCu);
        else if (Face == fCo)
            Forme(Canvas, centre, par.ColorCu, P.DimCo);
        break;
    default:
        break;
    }
    // The hole is drawn after the pad to show through it. It bypasses Forme, so clWhite is not
    // remapped by CouleurExt.
    if (par.Trou)
        DessinerForme(Canvas, centre, clWhite, TrouVisiblePastille(P));
    if (par.Num) {
        // The top is raised by half the height to centre the number: height 30 on a centre at 100
        // starts at 85.
        const int32_t hauteur = Conversion_100mm_Ext(TailleNumeroPastille(P));
        EcrireNumeroPastille(Canvas, P, centre.X, SoustraireVerifie(centre.Y, hauteur / 2), hauteur,
                             CouleurExt(par.ColorNu));
    }
}

double TailleNumeroPastille(const TPastille& P)
{
    const TDimPastille& d = P.IsSurFace(fCu) ? P.DimCu : P.DimCo;
    // The smaller side limits the height: a pad of 120 by 180 gives 100. The result is in board
    // units, and ImprimerPastille scales it.
    return std::min(d.L, d.H) / 1.2;
}

void EcrireNumeroPastille(TCanvas& Canvas, const TPastille& P, int32_t X, int32_t Haut, int32_t Hauteur, int32_t Couleur,
                          bool parChiffres)
{
    Canvas.Font.Name = "arial";
    Canvas.Font.Style = platform::fsBold;
    Canvas.Font.Escapement = 0;
    Canvas.Font.Height = Hauteur;
    Canvas.Font.Color = Couleur;
    Canvas.Brush.Style = bsClear;
    // A negative number carries a minus sign, so it is written as ordinary text even when digit
    // drawing is asked for.
    if (parChiffres && P.Numero >= 0) {
        EcrireNombreParChiffres(Canvas, X, Haut, std::to_string(P.Numero));
        return;
    }
    Canvas.TextAlign = AlignCentre | AlignHaut;
    Canvas.TextOut(X, Haut, std::to_string(P.Numero));
}

void ReglerDessinImprimante(int32_t Face)
{
    // Starting from defaults keeps settings of an earlier target, such as a preview, from leaking
    // into the page.
    ParamExtCAO = TParamExtCAO{};
    // Device points per millimetre: a resolution of 600 at zoom 1 gives about 23.6.
    ParamExtCAO.Pas = ResolutionImprimante / 25.4 * ParamImpCAO.Zoom;
    ParamExtCAO.NB = ParamImpCAO.NB;
    ParamExtCAO.Decal = ParamImpCAO.Decal;
    // DessinerTexteExt reads this value to refuse the quick frame for mirrored texts.
    ParamExtCAO.CVdest = cvIM;
    ParamExtCAO.Trait = 1;
    ParamExtCAO.MethodeV = ParamImpCAO.MethodeV;
    ParamExtCAO.Fond_Color = clWhite;
    ParamExtCAO.UseColorDuContour = false;
    ParamExtCAO.Contour.Couleur = OptionDessinPV.ncolor[5];
    ParamExtCAO.Contour.Largeur = OptionDessinPV.largeur1;

    ParamExtPV = TParamExtPV{};
    // The face becomes a set holding one bit: face 2 gives 4. Clamping bounds the shift, so 5 is
    // treated as 2.
    ParamExtPV.Face = static_cast<TSetFace>(1u << std::clamp<int32_t>(Face, 0, 2));
    ParamExtPV.FaceCMS = static_cast<TSetFace>(1u << std::clamp<int32_t>(ParamImpPV.FaceCMS, 0, 1));
    ParamExtPV.Bordure = ParamImpPV.Bordure;
    ParamExtPV.PmVide = ParamImpPV.PMVide;
    ParamExtPV.Champ = true;
    ParamExtPV.Pastille.Trou = ParamImpPV.Pastille.Trou;
    ParamExtPV.Pastille.Numero = ParamImpPV.Pastille.Num;
    ParamExtPV.Pastille.ColorNo = ParamImpPV.Pastille.ColorNo;
    ParamExtPV.Pastille.ColorCu = ParamImpPV.Pastille.ColorCu;
    ParamExtPV.Pastille.ColorCo = ParamImpPV.Pastille.ColorCo;
    ParamExtPV.Pastille.ColorNu = ParamImpPV.Pastille.ColorNu;
    // Clearances and text backgrounds are the paper's.
    ParamExtPV.Pastille.ColorTr = clWhite;
    ParamExtPV.Contour.FaceCu = OptionDessinPV.ncolor[7];
    ParamExtPV.Contour.FaceCo = OptionDessinPV.ncolor[5];
}

std::string PartieImprimee(TFace Face)
{
    switch (Face) {
    case fCu: return "-cuivre";
    case fCo: return "-composant";
    case fIm: return "-implantation";
    // A face outside these three adds no suffix.
    default: return {};
    }
}

void ImprimerTypon(const TTypon& Typon)
{
    TImprimante& imprimante = Printer();
    // NewPage means this call owns the job: it starts it here and alone ends or aborts it.
    // Otherwise the caller must have opened the job.
    if (ParamImpCAO.NewPage) {
        imprimante.DefinirTitre(Typon.NomFichier);
        imprimante.DefinirDocument(Typon.NomFichier, PartieImprimee(ParamImpPV.Face));
        CommencerImpression(imprimante);
    }
    try {
        // Declared inside the try block, so it is destroyed before the handler runs.
        TArretImpression arret;
        DessinerPage(imprimante.Canvas(), Typon, arret);
    } catch (...) {
        // A job cut short (an error, or Esc) is dropped, never put out half drawn.
        if (ParamImpCAO.NewPage) imprimante.Abort();
        // Rethrown in both cases, so a caller that opened the job itself learns of the failure and
        // can deal with it.
        throw;
    }
    // Outside the try block, so a failure while closing the job does not lead to Abort.
    if (ParamImpCAO.NewPage) imprimante.EndDoc();
}
