/*
 * Draws the lists of a block on a canvas and passes the result on for the clipboard and the
 * optional files. PlacerDansPressePapier prepares a drawing at screen resolution and gives it a
 * callback to DessinerPressePapier. That function puts the export settings in place for the time
 * of the drawing only.
 */
#include "schematic/editor/pressepap.h"

#include <algorithm>
#include <functional>

#include "editing/PressePapExport.h"
#include "foundation/u_objet.h"
#include "platform/qt/PressePapiers.h"
#include "primitives/canvasExt_CAO.h"
#include "primitives/widgets/CopieDessin.h"
#include "schematic/editor/CanvasExt_DR.h"
#include "schematic/editor/DialOption.h"
#include "schematic/editor/ImpressionDR.h"
#include "schematic/editor/u_objet_dessin.h"
#include "schematic/editor/u_objet_texte.h"
#include "schematic/model/CanvasExt_QB_DR0.h"
#include "schematic/model/DessinDR.h"
#include "schematic/model/FilBus.h"
#include "schematic/model/Symbole.h"
#include "schematic/model/TexteSchema.h"

using namespace platform;

namespace {

// The outside-canvas records for the export, restored afterwards.
class TParamExport {
public:
    // The initialisers copy both global records before the body changes any colour, so the copies
    // hold the caller's values.
    explicit TParamExport(double pas)
        : m_cao(pas, Option.Edition.NoirBlanc, Option.Edition.CoefMulTrait, Option.Couleur[coSymbole]),
          m_qbdr(ParamExtQBDR), m_dr(ParamExtDR)
    {
        ParamExtQBDR.Mini_Color = Option.Couleur[coMiniDessin];
        ParamExtQBDR.Broche.Color = Option.Couleur[coBroche];
        ParamExtQBDR.Broche.Carre = Option.Edition.Carre;
    }
    ~TParamExport()
    {
        ParamExtQBDR = m_qbdr;
        ParamExtDR = m_dr;
    }

private:
    TParamExportCAO m_cao;
    TParamExtQBDR m_qbdr;
    TParamExtDR m_dr;
};

} // namespace

void DessinerPressePapier(TCanvas& c, const TListesSchema& l, double pas)
{
    // Must come before the first drawing call and live to the end of the function: its destructor
    // puts the global records back, even when a drawing call throws.
    TParamExport param(pas);
    DessinerListesExt(c, l);
    PourChaque<TCustomLogo>(l.CartoucheLogos, [&](const TCustomLogo& x) { DessinerLogoExt(c, x); });
    PourChaque<TTexte>(l.CartoucheTextes, [&](const TTexte& x) { DessinerTexteExt(c, x); });
    PourChaque<TDessinDsT>(l.CartoucheDessins, [&](const TDessinDsT& x) { DessinerDessinDstExt(c, x); });
}

void PlacerDansPressePapier(const TListesSchema& Listes, TPoint Taille, const std::string& NomFichier)
{
    // At the screen's resolution, as the metafile has always been made off
    // Windows NT 5.
    TDessinExporte d = DessinExporteEcran(Taille);
    const double pas = d.UnitesParMm;
    // The callback holds references to Listes and to the local pas, so it can only run before this
    // function returns.
    d.Dessiner = [&](TCanvas& c) { DessinerPressePapier(c, Listes, pas); };
    CopierEtEnregistrerDessin(d, NomFichier, Option.ExportWMF, Option.ExportEMF);
}
