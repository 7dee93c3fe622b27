/*
 * Draws part of a symbol on a canvas and puts that drawing on the clipboard.
 * CopierBlockDansPressePapier brings a block to the origin and calls PlacerDansPressePapier, which
 * tries the drawing on a silent canvas before handing over callbacks that draw it for real. Both
 * the trial and the callbacks go through DessinerPressePapier, so they run the same routine. The
 * drawing parameters are shared state outside the canvas, replaced for the length of each drawing
 * and then restored.
 */
#include "symbol_editor/pressepap.h"

#include <algorithm>
#include <limits>

#include "editing/PressePapExport.h"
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

// The trial drawing that finds a coordinate the drawing cannot hold: it runs
// the drawing routine with the recorder's metrics, and keeps none of its
// calls (a hundred thousand pins' texts each with its pen, brush and font).
class TCanvasEssai : public TCanvasEnregistreur {
public:
    void Rectangle(int32_t, int32_t, int32_t, int32_t) override {}
    void FillRect(const TRectCanvas&) override {}
    void Ellipse(int32_t, int32_t, int32_t, int32_t) override {}
    void RoundRect(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
    void TextOut(int32_t, int32_t, const std::string&) override {}
    void StretchDraw(const TRectCanvas&, const TImage&) override {}
    void SetPixel(int32_t, int32_t, TColor) override {}
    void SetClipRect(const TRectCanvas&) override {}
    void ResetClip() override {}

protected:
    void DoLine(TPointCanvas, TPointCanvas) override {}
    void DoPoly(const TPointCanvas*, size_t, bool) override {}
    void DoArc(TFormeArc, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {}
};

// The outside-canvas records for the export, restored afterwards.
class TParamExport {
public:
    explicit TParamExport(double pas)
        : m_cao(pas, Option.Edition.NoirBlanc, Option.Edition.CoefMulTrait, Option.Couleur[coContour]),
          m_qbdr(ParamExtQBDR)
    {
        // Starts from default values, so settings left by other drawing do not reach the export;
        // m_qbdr already holds the old ones.
        ParamExtQBDR = TParamExtQBDR{};
        ParamExtQBDR.Mini_Color = Option.Couleur[coMiniDessin];
        ParamExtQBDR.Broche.Color = Option.Couleur[coBroche];
        ParamExtQBDR.Broche.Carre = Option.Edition.Carre;
    }
    // Being a destructor, it also restores the parameters when a drawing is cut short by an
    // exception, as the trial drawing can be.
    ~TParamExport() { ParamExtQBDR = m_qbdr; }

private:
    TParamExportCAO m_cao;
    TParamExtQBDR m_qbdr;
};

// Entries that are null or of another type are skipped, because the cast then gives nullptr.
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
    // Must outlive the five calls below, which draw with the parameters it sets.
    TParamExport param(Pas);
    // What is drawn later covers what came before, so zones lie at the bottom and pins on top.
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
    TDessinExporte d = DessinExporteEcran(Taille);
    const double pas = d.UnitesParMm;
    // The callbacks capture the lists and pas by reference, so they are valid only until this
    // function returns.
    d.Dessiner = [&](TCanvas& c) { DessinerPressePapier(c, Zones, Contours, Arcs, Symbole, Broches, MiniDessins, pas); };
    d.DessinerAuPas = [&](TCanvas& c, double p) {
        DessinerPressePapier(c, Zones, Contours, Arcs, Symbole, Broches, MiniDessins, p);
    };
    // As the symbol's paint counts them: a zone weighs its edges.
    d.Formes = static_cast<size_t>(Contours.Count()) + static_cast<size_t>(Arcs.Count())
               + static_cast<size_t>(Broches.Count()) + static_cast<size_t>(MiniDessins.Count());
    // A zone of 6 edges counts for 6 and an empty one for 1; with 2 outlines, 1 arc and 3 pins
    // that makes 12.
    for (int i = 0; i < Zones.Count(); ++i)
        if (const auto* z = dynamic_cast<const TZoneDessin*>(Zones.Items(i)))
            d.Formes += static_cast<size_t>(std::max(z->Count(), 1));
    // A drawing whose coordinates overflow is refused before anything
    // reaches the clipboard.
    try {
        TCanvasEssai essai;
        // Runs at the same scale as d.Dessiner will use later, so a coordinate that overflows
        // there throws here first.
        d.Dessiner(essai);
    } catch (const Exception&) {
        MessageSink().Avertissement("Le dessin est trop grand pour être copié dans le presse-papiers");
        return false;
    }
    CopierDessinPressePapiers(d);
    return true;
}

bool CopierBlockDansPressePapier(TBlock& Block, const TSymbole& Symbole, const std::string& Titre, TPoint Coin1,
                                 TPoint Coin2)
{
    // The corners may come in any order: (5000, 1000) and (2000, 3000) give the corner (2000,
    // 1000), a width of 3000 and a height of 2000.
    const TPoint mini{std::min(Coin1.X, Coin2.X), std::min(Coin1.Y, Coin2.Y)};
    // Worked out in 64 bits, since the distance between two 32-bit coordinates can exceed 32 bits:
    // from -2000000000 to 2000000000 is 4000000000.
    const int64_t l = int64_t{std::max(Coin1.X, Coin2.X)} - mini.X;
    const int64_t h = int64_t{std::max(Coin1.Y, Coin2.Y)} - mini.Y;
    constexpr int32_t grand = std::numeric_limits<int32_t>::max();
    // The smallest int32_t is refused too, because its negation, needed for the move below, does
    // not fit.
    if (l > grand || h > grand || mini.X == std::numeric_limits<int32_t>::min()
        || mini.Y == std::numeric_limits<int32_t>::min()) {
        MessageSink().Avertissement("Le dessin est trop grand pour être copié dans le presse-papiers");
        return false;
    }
    // The objects were taken inside the rectangle, so none overflows when the
    // rectangle's corner is brought to the origin, and back.
    Block.Deplacer({-mini.X, -mini.Y});
    // The lists go in the order zones, outlines, arcs, not the block's own order. A swapped pair
    // would still compile, and the casts in PourChaque would then skip its objects.
    const bool ok = PlacerDansPressePapier(Block.LZo, Block.LCo, Block.LAr, Titre,
                                           {static_cast<int32_t>(l), static_cast<int32_t>(h)}, Symbole, Block.LBr,
                                           Block.LMd);
    // The block may reference the symbol's own objects, which the first move shifted as well, so
    // they must go back whether or not the copy succeeded; hence the result is kept in ok first.
    Block.Deplacer({mini.X, mini.Y});
    return ok;
}
