#include "schematic/editor/pressepap.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <functional>

#include "foundation/MessageSink.h"
#include "foundation/NomsFichiers.h"
#include "foundation/u_objet.h"
#include "platform/Erreurs.h"
#include "platform/qt/PressePapiers.h"
#include "primitives/canvasExt_CAO.h"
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

// "Impossible d'écrire le fichier X : raison" gives "raison".
std::string Raison(const std::string& message)
{
    const auto p = message.rfind(" : ");
    return p == std::string::npos ? message : message.substr(p + 3);
}

// The outside-canvas records for the export, restored afterwards.
class TParamExport {
public:
    explicit TParamExport(double pas) : m_cao(ParamExtCAO), m_qbdr(ParamExtQBDR), m_dr(ParamExtDR)
    {
        ParamExtCAO = TParamExtCAO{};
        ParamExtCAO.Pas = pas;
        ParamExtCAO.NB = Option.Edition.NoirBlanc;
        ParamExtCAO.Decal = {0, 0};
        ParamExtCAO.CVdest = cvPP;
        ParamExtCAO.Trait = Option.Edition.CoefMulTrait;
        ParamExtCAO.MethodeV = 1;
        ParamExtCAO.Fond_Color = 0xFFFFFF;
        ParamExtCAO.UseColorDuContour = true;
        ParamExtCAO.Contour.Couleur = Option.Couleur[coSymbole];
        ParamExtCAO.Contour.Largeur = 20;
        ParamExtQBDR.Mini_Color = Option.Couleur[coMiniDessin];
        ParamExtQBDR.Broche.Color = Option.Couleur[coBroche];
        ParamExtQBDR.Broche.Carre = Option.Edition.Carre;
    }
    ~TParamExport()
    {
        ParamExtCAO = m_cao;
        ParamExtQBDR = m_qbdr;
        ParamExtDR = m_dr;
    }

private:
    TParamExtCAO m_cao;
    TParamExtQBDR m_qbdr;
    TParamExtDR m_dr;
};

} // namespace

void DessinerPressePapier(TCanvas& c, const TListesSchema& l, double pas)
{
    TParamExport param(pas);
    DessinerListesExt(c, l);
    PourChaque<TCustomLogo>(l.CartoucheLogos, [&](const TCustomLogo& x) { DessinerLogoExt(c, x); });
    PourChaque<TTexte>(l.CartoucheTextes, [&](const TTexte& x) { DessinerTexteExt(c, x); });
    PourChaque<TDessinDsT>(l.CartoucheDessins, [&](const TDessinDsT& x) { DessinerDessinDstExt(c, x); });
}

void PlacerDansPressePapier(const TListesSchema& Listes, TPoint Taille, const std::string& NomFichier)
{
    // Hundredths of a millimetre for the frame, the screen's resolution for
    // the drawing, as the metafile has always been made off Windows NT 5.
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const double pas = (ecran ? ecran->logicalDotsPerInch() : 96.0) / 25.4;
    TDessinExporte d;
    d.Largeur100mm = std::max(1, Taille.X);
    d.Hauteur100mm = std::max(1, Taille.Y);
    d.UnitesParMm = pas;
    d.Dessiner = [&](TCanvas& c) { DessinerPressePapier(c, Listes, pas); };
    CopierDessinPressePapiers(d);
    if (NomFichier.empty())
        return;
    const std::string base = EffacerExtension(NomFichier);
    auto enregistrer = [&](const std::string& chemin, void (*ecrire)(const std::string&, const TDessinExporte&)) {
        try {
            ecrire(chemin, d);
        } catch (const Exception& e) {
            MessageSink().Avertissement("Impossible de créer le fichier \"" + chemin + "\" : " + Raison(e.Message()));
        }
    };
    if (Option.ExportWMF)
        enregistrer(base + ".wmf", EnregistrerDessinWmf);
    if (Option.ExportEMF)
        enregistrer(base + ".emf", EnregistrerDessinEmf);
}
