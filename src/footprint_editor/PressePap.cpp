#include "footprint_editor/PressePap.h"

#include <algorithm>


#include "footprint_editor/Option.h"
#include "foundation/u_objet.h"
#include "layout/model/Pastille.h"
#include "layout/model/canvasExt_PV0.h"
#include "platform/Conversions.h"
#include "platform/qt/CanvasQt.h"
#include "platform/qt/PressePapiers.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "primitives/canvasExt_CAO.h"

namespace {

inline constexpr int32_t Blanc = 0xFFFFFF;

void Regler(double pas, TPoint origine, bool trous, bool numeros)
{
    const int32_t contour = Option.Couleur[coContour];
    ParamExtCAO = TParamExtCAO{};
    ParamExtCAO.Pas = pas;
    ParamExtCAO.NB = Option.Edition.NoirBlanc;
    // The frame's top-left corner at the origin of the drawing.
    ParamExtCAO.Decal = {0, 0};
    const TPoint o = GrilleExt(origine);
    ParamExtCAO.Decal = {platform::SoustraireVerifie(0, o.X), platform::SoustraireVerifie(0, o.Y)};
    ParamExtCAO.CVdest = cvPP;
    ParamExtCAO.Trait = Option.Edition.CoefMulTrait;
    ParamExtCAO.MethodeV = 1;
    ParamExtCAO.Fond_Color = Blanc;
    ParamExtCAO.UseColorDuContour = false;
    ParamExtCAO.Contour.Couleur = contour;
    ParamExtCAO.Contour.Largeur = 20;

    ParamExtPV = TParamExtPV{};
    ParamExtPV.Face = sfCuCo;
    ParamExtPV.FaceCMS = sfCu;
    ParamExtPV.Bordure = false;
    ParamExtPV.Champ = true;
    ParamExtPV.Pastille.Trou = trous;
    ParamExtPV.Pastille.Numero = numeros;
    ParamExtPV.Pastille.ColorNo = Option.Couleur[coPastille];
    ParamExtPV.Pastille.ColorCu = 0x008000;
    ParamExtPV.Pastille.ColorCo = 0x0000FF;
    ParamExtPV.Pastille.ColorTr = Blanc;
    ParamExtPV.Pastille.ColorNu = Option.Couleur[coNumero];
    ParamExtPV.Contour.FaceCu = contour;
    ParamExtPV.Contour.FaceCo = contour;
}

} // namespace

void PlacerDansPressePapier(const TListObjet& Zones, const TListObjet& Contours, const TListObjet& Arcs,
                            const std::string& Titre, TPoint Origine, TPoint Taille, const TListPas& Pastilles,
                            bool Trous, bool Numeros)
{
    (void)Titre;
    platform::TDessinExporte d;
    // A rectangle one line thin still frames the objects on that line.
    d.Largeur100mm = std::max(Taille.X, 1);
    d.Hauteur100mm = std::max(Taille.Y, 1);
    d.DessinerAuPas = [&, Trous, Numeros, Origine](platform::TCanvas& c, double pas) {
        Regler(pas, Origine, Trous, Numeros);
        const auto* qt = dynamic_cast<const platform::TCanvasQt*>(&c);
        ParamExtPV.Pastille.ParChiffres = qt && qt->DessinEnNombre();
        for (int i = 0; i < Zones.Count(); ++i)
            if (const auto* z = Zones.Objet<TZoneDessin>(i)) DessinerZoneDessinExt(c, *z);
        for (int i = 0; i < Contours.Count(); ++i)
            if (const auto* s = Contours.Objet<TContour>(i)) DessinerContourExt(c, *s);
        for (int i = 0; i < Arcs.Count(); ++i)
            if (const auto* a = Arcs.Objet<TArc>(i)) DessinerArcExt(c, *a);
        for (int i = 0; i < Pastilles.Count(); ++i)
            if (const TPastille* p = Pastilles.GetPastille(i)) DessinerPastilleExt(c, *p);
    };
    d.Dessiner = [auPas = d.DessinerAuPas, pas = d.UnitesParMm](platform::TCanvas& c) { auPas(c, pas); };
    // As the footprint's paint counts them: a zone weighs its edges.
    d.Formes = static_cast<size_t>(Contours.Count()) + static_cast<size_t>(Arcs.Count())
               + static_cast<size_t>(Pastilles.Count());
    for (int i = 0; i < Zones.Count(); ++i)
        if (const auto* z = Zones.Objet<TZoneDessin>(i))
            d.Formes += static_cast<size_t>(std::max(z->Count(), 1));
    platform::CopierDessinPressePapiers(d);
}
