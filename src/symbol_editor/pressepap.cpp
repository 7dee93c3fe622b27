#include "symbol_editor/pressepap.h"

#include <QGuiApplication>
#include <QScreen>
#include <limits>

#include "foundation/MessageSink.h"
#include "foundation/u_objet.h"
#include "platform/CanvasEnregistreur.h"
#include "platform/Erreurs.h"
#include "platform/qt/PressePapiers.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "primitives/canvasExt_CAO.h"
#include "schematic/model/Broche.h"
#include "schematic/model/CanvasExt_QB_DR0.h"
#include "schematic/model/MiniDessin.h"
#include "schematic/model/Symbole.h"
#include "symbol_editor/Option.h"
#include "symbol_editor/block.h"

using namespace platform;

namespace {

// The outside-canvas records for the export, restored afterwards.
class TParamExport {
public:
    explicit TParamExport(double pas) : m_cao(ParamExtCAO), m_qbdr(ParamExtQBDR)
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
        ParamExtCAO.Contour.Couleur = Option.Couleur[coContour];
        ParamExtCAO.Contour.Largeur = 20;
        ParamExtQBDR = TParamExtQBDR{};
        ParamExtQBDR.Mini_Color = Option.Couleur[coMiniDessin];
        ParamExtQBDR.Broche.Color = Option.Couleur[coBroche];
        ParamExtQBDR.Broche.Carre = Option.Edition.Carre;
    }
    ~TParamExport()
    {
        ParamExtCAO = m_cao;
        ParamExtQBDR = m_qbdr;
    }

private:
    TParamExtCAO m_cao;
    TParamExtQBDR m_qbdr;
};

template <class T, class F>
void PourChaque(const TListObjet& l, F f)
{
    for (int i = 0; i < l.Count(); ++i)
        if (auto* o = dynamic_cast<const T*>(l.Items(i)))
            f(*o);
}

} // namespace

void DessinerPressePapier(TCanvas& c, const TListObjet& Zones, const TListObjet& Contours, const TListObjet& Arcs,
                          const TSymbole& Symbole, const TListObjet& Broches, const TListObjet& MiniDessins,
                          double Pas)
{
    TParamExport param(Pas);
    PourChaque<TZoneDessin>(Zones, [&](const TZoneDessin& z) { DessinerZoneDessinExt(c, z); });
    PourChaque<TContour>(Contours, [&](const TContour& s) { DessinerContourExt(c, s); });
    PourChaque<TArc>(Arcs, [&](const TArc& a) { DessinerArcExt(c, a); });
    PourChaque<TMiniDessin>(MiniDessins, [&](const TMiniDessin& m) { DessinerMiniDessinExt(c, m); });
    PourChaque<TBroche>(Broches, [&](const TBroche& b) { DessinerBrocheExt(c, b, Symbole); });
}

bool PlacerDansPressePapier(const TListObjet& Zones, const TListObjet& Contours, const TListObjet& Arcs,
                            const std::string&, TPoint Taille, const TSymbole& Symbole, const TListObjet& Broches,
                            const TListObjet& MiniDessins)
{
    // Hundredths of a millimetre for the frame, the screen's resolution for
    // the drawing.
    const QScreen* ecran = QGuiApplication::primaryScreen();
    const double pas = (ecran ? ecran->logicalDotsPerInch() : 96.0) / 25.4;
    TDessinExporte d;
    d.Largeur100mm = std::max(1, Taille.X);
    d.Hauteur100mm = std::max(1, Taille.Y);
    d.UnitesParMm = pas;
    d.Dessiner = [&](TCanvas& c) { DessinerPressePapier(c, Zones, Contours, Arcs, Symbole, Broches, MiniDessins, pas); };
    // A drawing whose coordinates overflow is refused before anything
    // reaches the clipboard.
    try {
        TCanvasEnregistreur essai;
        d.Dessiner(essai);
    } catch (const Exception&) {
        MessageSink().Avertissement("Le dessin est trop grand pour être copié dans le presse-papiers");
        return false;
    }
    CopierDessinPressePapiers(d);
    return true;
}

bool CopierBlockDansPressePapier(TBlock& Block, const TSymbole& Symbole, const std::string& Titre)
{
    // The block's extent, measured by a symbol that only lends its lists.
    TSymbole mesure;
    mesure.LCo.Ajouter(Block.LCo);
    mesure.LAr.Ajouter(Block.LAr);
    mesure.LZo.Ajouter(Block.LZo);
    mesure.LBr.Ajouter(Block.LBr);
    TTaille t;
    mesure.CalculerTaille(t, true);
    for (int i = 0; i < Block.LMd.Count(); ++i)
        if (auto* m = Block.LMd.Objet<TMiniDessin>(i)) {
            t.Xmin = std::min(t.Xmin, m->Pos.X);
            t.Ymin = std::min(t.Ymin, m->Pos.Y);
            t.Xmax = std::max<int32_t>(t.Xmax, static_cast<int32_t>(
                std::min<int64_t>(int64_t{m->Pos.X} + m->Taille.X, std::numeric_limits<int32_t>::max())));
            t.Ymax = std::max<int32_t>(t.Ymax, static_cast<int32_t>(
                std::min<int64_t>(int64_t{m->Pos.Y} + m->Taille.Y, std::numeric_limits<int32_t>::max())));
        }
    mesure.LCo.Clear();
    mesure.LAr.Clear();
    mesure.LZo.Clear();
    mesure.LBr.Clear();
    if (t.Xmin > t.Xmax || t.Ymin > t.Ymax)
        return false;
    const int64_t l = int64_t{t.Xmax} - t.Xmin, h = int64_t{t.Ymax} - t.Ymin;
    if (l > std::numeric_limits<int32_t>::max() || h > std::numeric_limits<int32_t>::max()) {
        MessageSink().Avertissement("Le dessin est trop grand pour être copié dans le presse-papiers");
        return false;
    }
    // Brought to the origin (its extent fits, so no coordinate overflows) and back.
    Block.Deplacer({-t.Xmin, -t.Ymin});
    const bool ok = PlacerDansPressePapier(Block.LZo, Block.LCo, Block.LAr, Titre,
                                           {static_cast<int32_t>(l), static_cast<int32_t>(h)}, Symbole, Block.LBr,
                                           Block.LMd);
    Block.Deplacer({t.Xmin, t.Ymin});
    return ok;
}
