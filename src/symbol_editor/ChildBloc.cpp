// The block tools of a symbol window: block copy (mode 12), delete (13) and
// move (14) on the program's working block; copy (19), paste (20) and cut
// (21) through the internal clipboard block, which also puts a drawing of the
// part on the system clipboard. The tools are the editors' shared ones
// (OutilsBloc.h); this file gives them the symbol's block and drawing.
#include <string>

#include "editing/FenetreBlocOutils.h"
#include "platform/qt/DessinEnNombre.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"
#include "schematic/model/Broche.h"
#include "schematic/model/MiniDessin.h"
#include "schematic/model/Symbole.h"
#include "symbol_editor/CadreChild.h"
#include "symbol_editor/Child.h"
#include "symbol_editor/Option.h"
#include "symbol_editor/block.h"
#include "symbol_editor/pressepap.h"
#include "schematic/model/CaracteresTextes.h"

template class TCommandesBloc<TChild, TBlock>;

bool TChild::ConfirmerSuppression() { return Option.ConfirmerDelete; }
bool TChild::ConfirmerCopie() { return Option.Edition.Confirmer; }

void TChild::DessinerBlock(const TBlock& b, uint8_t mode)
{
    // A block of shapes by the hundred thousand is drawn in number, as the
    // whole symbol is, its ghost too, inverted as one group. A zone weighs
    // its edges, as in the paint of the symbol.
    const platform::TDessinEnNombre enNombre(
        Cv(), AretesZones(b.LZo) + static_cast<size_t>(b.LCo.Count())
                  + static_cast<size_t>(b.LAr.Count()) + static_cast<size_t>(b.LMd.Count())
                  + static_cast<size_t>(b.LBr.Count()));
    DessinerTraceBlock(b, mode);
    for (int i = 0; i < b.LMd.Count(); ++i)
        if (const auto* m = b.LMd.Objet<TMiniDessin>(i)) DessinerMiniDessin(*m, mode);
    for (int i = 0; i < b.LBr.Count(); ++i)
        if (const auto* p = b.LBr.Objet<TBroche>(i)) DessinerBroche(*p, mode);
}

bool TChild::CreerBlock(TBlock& b, TPoint coin1, TPoint coin2)
{
    return b.Creer(*m_sym, PointDoc(coin1.X, coin1.Y, false), PointDoc(coin2.X, coin2.Y, false), Accro);
}

bool TChild::CopierBlockDansPressePapier(TBlock& b, TPoint coin1, TPoint coin2)
{
    // The drawing is framed by the rectangle the user drew, not snapped.
    return ::CopierBlockDansPressePapier(b, *m_sym, Chemin(), PointDoc(coin1.X, coin1.Y, false),
                                         PointDoc(coin2.X, coin2.Y, false));
}

std::string TChild::DepassementBlock(const TBlock& b) const
{
    return m_sym->DepassementBorne(b.LBr.Count(), CaracteresTextes(b.LBr) + CaracteresTextes(b.LMd));
}

std::string TChild::TexteSupprimerBlock(const TBlock& b) const
{
    return "Supprimer: \n\nContour: " + std::to_string(b.LCo.Count()) + "\nArc: " + std::to_string(b.LAr.Count())
           + "\nContour fermé: " + std::to_string(b.LZo.Count()) + "\nBroche: " + std::to_string(b.LBr.Count())
           + "\nMini-Dessin: " + std::to_string(b.LMd.Count()) + "\n";
}
