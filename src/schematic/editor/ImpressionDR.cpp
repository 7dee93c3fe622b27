/*
 * Draws one sheet of a schematic on a canvas and estimates how many shapes that takes.
 * ReglerDessinFolio must come first: it fills the shared ParamExt records that hold the scale,
 * offset and colours for the drawing calls. DessinerFolioExt then sorts out the sheet's objects,
 * hands the chosen kinds to DessinerListesExt, and finishes with the frame and the title block.
 * Each of these walks goes through Chaque, which lets the caller interrupt between objects.
 */
#include "schematic/editor/ImpressionDR.h"

#include <functional>

#include "foundation/u_objet.h"
#include "platform/Canvas.h"
#include "platform/qt/DessinEnNombre.h"
#include "schematic/editor/CanvasExt_DR.h"
#include "schematic/editor/DialOption.h"
#include "schematic/editor/pressepap.h"
#include "schematic/editor/u_objet_dessin.h"
#include "schematic/editor/u_objet_texte.h"
#include "schematic/model/CanvasExt_QB_DR0.h"
#include "schematic/model/DessinDR.h"
#include "schematic/model/FilBus.h"
#include "schematic/model/Schema.h"
#include "schematic/model/Symbole.h"
#include "schematic/model/TexteSchema.h"

using namespace platform;

void ReglerDessinFolio(double pas, TPoint decal, bool nb, TCVDest dest, int32_t methodeV, bool carre)
{
    // Starting from a default record drops what an earlier destination had set. The other two
    // records are not reset: only the fields assigned below change.
    ParamExtCAO = TParamExtCAO{};
    ParamExtCAO.Pas = pas;
    ParamExtCAO.NB = nb;
    ParamExtCAO.Decal = decal;
    ParamExtCAO.CVdest = dest;
    ParamExtCAO.Trait = 1.0;
    ParamExtCAO.MethodeV = methodeV;
    ParamExtCAO.Fond_Color = clWhite;
    ParamExtCAO.UseColorDuContour = true;
    ParamExtCAO.Contour.Couleur = Option.Couleur[coSymbole];
    ParamExtCAO.Contour.Largeur = 20;
    ParamExtQBDR.Mini_Color = Option.Couleur[coMiniDessin];
    ParamExtQBDR.Broche.Color = Option.Couleur[coBroche];
    ParamExtQBDR.Broche.Carre = carre;
    ParamExtDR.Fil = Option.Couleur[coFil];
    ParamExtDR.Jonction = Option.Couleur[coJonction];
    ParamExtDR.Bus = Option.Couleur[coBus];
}

namespace {

// PourChaque, with the walk's call before each object.
template <class T, class F>
void Chaque(const TListObjet* l, const TAvantObjet& avant, F f)
{
    if (!l)
        return;
    for (int i = 0; i < l->Count(); ++i) {
        // Called for every item, even one the cast then passes over, so a stop request is noticed
        // throughout the list. An exception from it leaves the whole walk. The test is needed
        // because calling an empty std::function throws.
        if (avant)
            avant();
        if (const auto* o = dynamic_cast<const T*>(l->Items(i)))
            f(*o);
    }
}

} // namespace

void DessinerListesExt(TCanvas& c, const TListesSchema& l, const TAvantObjet& a)
{
    // Later lists are painted over earlier ones, so this order decides what stays on top: moving
    // the pictures down would let them cover symbols and wires.
    Chaque<TCustomLogo>(l.Logos, a, [&](const TCustomLogo& x) { DessinerLogoExt(c, x); });
    Chaque<TSymbole>(l.Symboles, a, [&](const TSymbole& x) { DessinerSymboleExt(c, x, true, true); });
    Chaque<TFilBus>(l.Fils, a, [&](const TFilBus& x) { DessinerFilBusExt(c, x); });
    Chaque<TEntreBus>(l.EntreBus, a, [&](const TEntreBus& x) { DessinerEntreBusExt(c, x); });
    Chaque<TJonction>(l.Jonctions, a, [&](const TJonction& x) { DessinerJonctionExt(c, x); });
    Chaque<TLabele>(l.Labels, a, [&](const TLabele& x) { DessinerLabelExt(c, x); });
    Chaque<TDessinDsT>(l.DessinsDst, a, [&](const TDessinDsT& x) { DessinerDessinDstExt(c, x); });
    Chaque<TDessinDaT>(l.DessinsDat, a, [&](const TDessinDaT& x) { DessinerDessinDatExt(c, x); });
    Chaque<TTexte>(l.Textes, a, [&](const TTexte& x) { DessinerTexteExt(c, x); });
    Chaque<TZoneTexte>(l.ZonesTexte, a, [&](const TZoneTexte& x) { DessinerZoneTexteExt(c, x); });
}

void DessinerCadreRepereExt(TCanvas& c, const TFolio& f, const TAvantObjet& a)
{
    for (const TCadreRepere* r : {&f.CH, &f.CG}) {
        Chaque<TDessinDsT>(&r->LDst, a, [&](const TDessinDsT& x) { DessinerDessinDstExt(c, x); });
        Chaque<TTexte>(&r->LTex, a, [&](const TTexte& x) { DessinerTexteExt(c, x); });
    }
}

void DessinerFolioExt(TCanvas& c, const TSchema& sch, int32_t folio, const TChoixImpression& choix,
                      const TAvantObjet& a)
{
    // These lists are local and l below only points at them, so they must live until the walk is
    // over.
    TListObjetV ls, lf, lj, lla, le, lt, ldst, ldat, llo, lzt, lwc;
    sch.GarderSelonFolio(ls, lf, lj, lla, le, lt, ldst, ldat, llo, lzt, lwc, folio);
    // Drawings with text by their kind; simulator commands are never drawn.
    TListObjetV dat;
    for (int i = 0; i < ldat.Count(); ++i) {
        const auto* d = dynamic_cast<const TDessinDaT*>(ldat.Items(i));
        // Each kind needs its own box: with only Tension ticked, flV drawings pass while fct and
        // flI are dropped. A drawing of another kind is dropped whatever the boxes say.
        if (d && ((d->Tipe == fct && choix.Bloc) || (d->Tipe == flV && choix.Tension) || (d->Tipe == flI && choix.Courant)))
            dat.Add(ldat.Items(i));
    }
    TListesSchema l;
    // A box left unticked gives a null list, which Chaque skips.
    l.Logos = choix.Image ? &llo : nullptr;
    l.Symboles = choix.Symbole ? &ls : nullptr;
    if (choix.Fil) {
        l.Fils = &lf;
        l.EntreBus = &le;
        l.Jonctions = &lj;
        l.Labels = &lla;
    }
    l.DessinsDst = choix.Dessin ? &ldst : nullptr;
    l.DessinsDat = &dat;
    if (choix.Texte) {
        l.Textes = &lt;
        l.ZonesTexte = &lzt;
    }
    DessinerListesExt(c, l, a);
    // Looked up after the objects are drawn: an unknown sheet number loses only the frame and the
    // title block.
    const TFolio* f = sch.GetFolio(folio);
    if (!f)
        return;
    if (choix.CadreRepere)
        DessinerCadreRepereExt(c, *f, a);
    if (choix.Cartouche) {
        // Pictures first and texts last, so the title block's words are not covered by its lines
        // or images.
        Chaque<TCustomLogo>(&f->LCartoucheLog, a, [&](const TCustomLogo& x) { DessinerLogoExt(c, x); });
        Chaque<TDessinDsT>(&f->LCartoucheDst, a, [&](const TDessinDsT& x) { DessinerDessinDstExt(c, x); });
        Chaque<TTexte>(&f->LCartoucheTex, a, [&](const TTexte& x) { DessinerTexteExt(c, x); });
    }
}

// Counting stops once the threshold is reached, so a huge schematic is not walked to its end. The
// result can pass the threshold, since a symbol is added whole: one with 2 items in LZo, 4 in LBr
// and its other lists empty adds 1 + 2 + 4 = 7. Texts, text zones and pictures are not counted.
size_t FormesDuFolio(const TSchema& s, int32_t folio)
{
    size_t n = 0;
    for (int i = 0; i < s.ListS.Count() && n < FormesDessinEnNombre; ++i)
        if (const auto* sym = s.ListS.Objet<TSymbole>(i); sym && sym->Folio == folio)
            n += 1 + static_cast<size_t>(sym->LZo.Count()) + static_cast<size_t>(sym->LCo.Count())
                 + static_cast<size_t>(sym->LAr.Count()) + static_cast<size_t>(sym->LMd.Count())
                 + static_cast<size_t>(sym->LBr.Count());
    // The casts give the braced list a single element type.
    for (const TListObjet* l : {static_cast<const TListObjet*>(&s.ListF), static_cast<const TListObjet*>(&s.ListE),
                                static_cast<const TListObjet*>(&s.ListJ), static_cast<const TListObjet*>(&s.ListLa),
                                static_cast<const TListObjet*>(&s.ListDst), static_cast<const TListObjet*>(&s.ListDat)})
        for (int i = 0; i < l->Count() && n < FormesDessinEnNombre; ++i)
            if (const auto* o = l->Objet<TAvecFolio>(i); o && o->Folio == folio)
                ++n;
    return n;
}
