#include "schematic/editor/ImpressionDR.h"

#include <functional>

#include "foundation/u_objet.h"
#include "platform/Canvas.h"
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

void DessinerListesExt(TCanvas& c, const TListesSchema& l)
{
    PourChaque<TCustomLogo>(l.Logos, [&](const TCustomLogo& x) { DessinerLogoExt(c, x); });
    PourChaque<TSymbole>(l.Symboles, [&](const TSymbole& x) { DessinerSymboleExt(c, x, true, true); });
    PourChaque<TFilBus>(l.Fils, [&](const TFilBus& x) { DessinerFilBusExt(c, x); });
    PourChaque<TEntreBus>(l.EntreBus, [&](const TEntreBus& x) { DessinerEntreBusExt(c, x); });
    PourChaque<TJonction>(l.Jonctions, [&](const TJonction& x) { DessinerJonctionExt(c, x); });
    PourChaque<TLabele>(l.Labels, [&](const TLabele& x) { DessinerLabelExt(c, x); });
    PourChaque<TDessinDsT>(l.DessinsDst, [&](const TDessinDsT& x) { DessinerDessinDstExt(c, x); });
    PourChaque<TDessinDaT>(l.DessinsDat, [&](const TDessinDaT& x) { DessinerDessinDatExt(c, x); });
    PourChaque<TTexte>(l.Textes, [&](const TTexte& x) { DessinerTexteExt(c, x); });
    PourChaque<TZoneTexte>(l.ZonesTexte, [&](const TZoneTexte& x) { DessinerZoneTexteExt(c, x); });
}

void DessinerCadreRepereExt(TCanvas& c, const TFolio& f)
{
    for (const TCadreRepere* r : {&f.CH, &f.CG}) {
        PourChaque<TDessinDsT>(&r->LDst, [&](const TDessinDsT& x) { DessinerDessinDstExt(c, x); });
        PourChaque<TTexte>(&r->LTex, [&](const TTexte& x) { DessinerTexteExt(c, x); });
    }
}

void DessinerFolioExt(TCanvas& c, const TSchema& sch, int32_t folio, const TChoixImpression& choix)
{
    TListObjetV ls, lf, lj, lla, le, lt, ldst, ldat, llo, lzt, lwc;
    sch.GarderSelonFolio(ls, lf, lj, lla, le, lt, ldst, ldat, llo, lzt, lwc, folio);
    // Drawings with text by their kind; simulator commands are never drawn.
    TListObjetV dat;
    for (int i = 0; i < ldat.Count(); ++i) {
        const auto* d = dynamic_cast<const TDessinDaT*>(ldat.Items(i));
        if (d && ((d->Tipe == fct && choix.Bloc) || (d->Tipe == flV && choix.Tension) || (d->Tipe == flI && choix.Courant)))
            dat.Add(ldat.Items(i));
    }
    TListesSchema l;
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
    DessinerListesExt(c, l);
    const TFolio* f = sch.GetFolio(folio);
    if (!f)
        return;
    if (choix.CadreRepere)
        DessinerCadreRepereExt(c, *f);
    if (choix.Cartouche) {
        PourChaque<TCustomLogo>(&f->LCartoucheLog, [&](const TCustomLogo& x) { DessinerLogoExt(c, x); });
        PourChaque<TDessinDsT>(&f->LCartoucheDst, [&](const TDessinDsT& x) { DessinerDessinDstExt(c, x); });
        PourChaque<TTexte>(&f->LCartoucheTex, [&](const TTexte& x) { DessinerTexteExt(c, x); });
    }
}
