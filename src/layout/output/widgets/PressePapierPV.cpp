/*
 * Draws selected parts of a layout on a canvas and hands the drawing over for the clipboard and
 * the optional WMF and EMF files. PlacerDansPressePapier packs the size, the drawing callbacks and
 * a shape count into one request. Each callback runs DessinerPressePapier, which first sets the
 * global ParamExtCAO and ParamExtPV through Regler, then draws the faces, the borders and the
 * guides. Those globals are shared state, so Regler must come before any of the drawing.
 */
#include "layout/output/widgets/PressePapierPV.h"

#include <algorithm>

#include "foundation/u_objet.h"
#include "layout/model/Bordure.h"
#include "layout/model/Composant.h"
#include "layout/model/Guide.h"
#include "layout/model/LogoPV.h"
#include "layout/model/PlanMasse.h"
#include "layout/model/Segment.h"
#include "layout/model/TexteT.h"
#include "primitives/ZoneDessin.h"
#include "layout/model/canvasExt_PV0.h"
#include "layout/output/canvasExt_PV.h"
#include "platform/Conversions.h"
#include "platform/qt/CanvasQt.h"
#include "platform/qt/PressePapiers.h"
#include "primitives/canvasExt_CAO.h"
#include "primitives/widgets/CopieDessin.h"

using namespace platform;

namespace {

// Tenths of a millimetre: thin tracks keep their width in every program
// that reads the metafile.
constexpr double PasExport = 10;

int32_t Couleur(int i)
{
    return OptionDessinPV.ncolor[static_cast<size_t>(i)];
}

// Calls f on the entries of type T, in list order. A null list counts as empty, and an entry for
// which Objet<T> gives null is skipped.
template <class T, class F>
void PourChaque(const TListObjet* l, F&& f)
{
    if (!l) return;
    for (int i = 0; i < l->Count(); ++i)
        if (const T* o = l->Objet<T>(i)) f(*o);
}

void Regler(const TCV& couches, double pas)
{
    const TOptionDessinPV& o = OptionDessinPV;
    // With exp_bla the background is white instead of the screen's colour 0. Pad holes are given
    // the same colour below, so they look pierced.
    const int32_t fond = o.exp_bla ? clWhite : o.ncolor[0];
    ParamExtCAO = ParamExtCAOOrigine(pas, fond);
    ParamExtCAO.NB = o.exp_nb;
    ParamExtCAO.Contour.Couleur = o.ncolor[5];
    ParamExtCAO.Contour.Largeur = o.largeur1;

    // Starts again from the defaults so that no setting of an earlier drawing survives in the
    // global.
    ParamExtPV = TParamExtPV{};
    // The mask keeps only the two copper-side bits; the outlines are requested separately, through
    // FaceCMS.
    ParamExtPV.Face = couches.Face & sfCuCo;
    ParamExtPV.FaceCMS = static_cast<TSetFace>((couches.ContourCu ? sfCu : 0) | (couches.ContourCo ? sfCo : 0));
    ParamExtPV.Champ = couches.Champ;
    ParamExtPV.Bordure = true;
    ParamExtPV.PmVide = true;
    ParamExtPV.Pastille.Trou = couches.Past_Trou;
    ParamExtPV.Pastille.Numero = couches.Past_Num;
    ParamExtPV.Pastille.ColorTr = fond;
    ParamExtPV.Pastille.ColorNo = o.ncolor[6];
    ParamExtPV.Pastille.ColorCu = o.ncolor[11];
    ParamExtPV.Pastille.ColorCo = o.ncolor[12];
    ParamExtPV.Pastille.ColorNu = o.ncolor[10];
    ParamExtPV.Contour.FaceCu = o.ncolor[7];
    ParamExtPV.Contour.FaceCo = o.ncolor[5];
}

// The order decides what covers what: images lie underneath, then planes, tracks and components,
// with texts on top. Images and tracks are filtered by face here, while the other calls receive f.
void DessinerFacePressePapier(TCanvas& c, const TListesExport& l, int32_t f)
{
    PourChaque<TLogoPV>(l.Images, [&](const TLogoPV& x) {
        if (FaceDans(f, x.Face)) DessinerLogoExt(c, x);
    });
    PourChaque<TPlanMasse>(l.Plans, [&](const TPlanMasse& x) { DessinerPlanMasseExt(c, x, false, f); });
    PourChaque<TSegment>(l.Segments, [&](const TSegment& x) {
        if (x.Face == f) DessinerSegmentExt(c, x);
    });
    PourChaque<TComposant>(l.Composants,
                           [&](const TComposant& x) { DessinerComposantExt(c, x, false, static_cast<uint8_t>(f)); });
    PourChaque<TTexteT>(l.Textes, [&](const TTexteT& x) { DessinerTexteExt(c, x, false, f); });
}

size_t Compter(const TListObjet* l)
{
    return l ? static_cast<size_t>(l->Count()) : size_t{0};
}

// As the board's paint counts them: a drawing zone weighs its vertices, a
// ground plane its pieces.
size_t Formes(const TPlanMasse& p)
{
    // The 1 stands for the plane itself: 4 segments and 2 pads count as 7.
    return 1 + Compter(p.ListeSegment) + Compter(p.ListePastille);
}

size_t Formes(const TListesExport& l, const TPlanMasse* principal)
{
    size_t n = Compter(l.Segments) + Compter(l.Textes) + Compter(l.Guides) + (principal ? Formes(*principal) : 0);
    PourChaque<TPlanMasse>(l.Plans, [&](const TPlanMasse& p) { n += Formes(p); });
    PourChaque<TComposant>(l.Composants, [&](const TComposant& co) {
        n += static_cast<size_t>(co.LAr.Count()) + static_cast<size_t>(co.LCo.Count())
             + static_cast<size_t>(co.LPa.Count());
        // A zone counts its vertices, but at least 1, so an empty zone still weighs something.
        for (int i = 0; i < co.LZo.Count(); ++i)
            if (const auto* z = co.LZo.Objet<TZoneDessin>(i))
                n += static_cast<size_t>(std::max(z->Count(), 1));
    });
    return n;
}

} // namespace

void DessinerPressePapier(TCanvas& Canvas, const TCV& Couches, const TPlanMasse* PlanPrincipal,
                          const TListesExport& Listes, double Pas)
{
    Regler(Couches, Pas);
    const auto* qt = dynamic_cast<const TCanvasQt*>(&Canvas);
    // The cast gives null for any other kind of canvas, and ParChiffres is then false.
    ParamExtPV.Pastille.ParChiffres = qt && qt->DessinEnNombre();
    for (int32_t f : {0, 1}) {
        if (!FaceDans(f, ParamExtPV.Face)) continue;
        // The main plane goes first on its face, so that tracks and components are drawn over it.
        if (PlanPrincipal) DessinerPlanMasseExt(Canvas, *PlanPrincipal, false, f);
        DessinerFacePressePapier(Canvas, Listes, f);
    }
    // The outlines form a third pass, f = 2, made once even if both sides are wanted; FaceCMS
    // tells the sides apart. The main plane has no part in it.
    if (Couches.ContourCu || Couches.ContourCo) DessinerFacePressePapier(Canvas, Listes, 2);
    PourChaque<TBordure>(Listes.Bordures, [&](const TBordure& b) { DessinerBordureExt(Canvas, b); });
    // With exp_con the drawing ends here, without guides.
    if (OptionDessinPV.exp_con) return;
    const int32_t couleur = OptionDessinPV.exp_nb ? clBlack : Couleur(8);
    PourChaque<TGuide>(Listes.Guides, [&](const TGuide& g) {
        if (!g.Visible || !g.Affiche) return;
        Canvas.Pen = TPen{couleur, 1, g.Trait == 0 ? psSolid : psDot, pmCopy};
        // The last argument scales with the drawing: a Pas of 10 gives 10 / 6 = 1.67, rounded to
        // 2.
        DessinerLigneExt(Canvas, g.A1, g.A2, Round(ParamExtCAO.Pas / 6));
    });
}

void PlacerDansPressePapier(const TCV& Couches, const TPlanMasse* PlanPrincipal, const TListesExport& Listes,
                            const std::string& NomFichier, TPoint Taille)
{
    TDessinExporte d;
    // At least 1 in each direction, so an empty selection does not give a drawing of zero size.
    d.Largeur100mm = std::max(1, Taille.X);
    d.Hauteur100mm = std::max(1, Taille.Y);
    d.UnitesParMm = PasExport;
    // Both callbacks hold references to this function's arguments, so they are valid only until it
    // returns. The first draws at the fixed export step, the second at the step its caller asks
    // for.
    d.Dessiner = [&](TCanvas& c) { DessinerPressePapier(c, Couches, PlanPrincipal, Listes, PasExport); };
    d.DessinerAuPas = [&](TCanvas& c, double pas) { DessinerPressePapier(c, Couches, PlanPrincipal, Listes, pas); };
    d.Formes = Formes(Listes, PlanPrincipal);
    CopierEtEnregistrerDessin(d, NomFichier, OptionDessinPV.exp_wmf, OptionDessinPV.exp_emf);
}
