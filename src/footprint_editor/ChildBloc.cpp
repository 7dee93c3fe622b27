// The block tools of a footprint window: block copy (mode 15), move (16) and
// delete (17) on the program's working block; copy (18), paste (19) and cut
// (20) through the internal clipboard block, which also puts a drawing of the
// part on the system clipboard. The tools are the editors' shared ones
// (OutilsBloc.h); this file gives them the footprint's block and drawing.
#include <algorithm>
#include <string>

#include "editing/FenetreBlocOutils.h"
#include "editing/TamponDessin.h"
#include "footprint_editor/Block.h"
#include "footprint_editor/CadreChild.h"
#include "footprint_editor/Child.h"
#include "footprint_editor/Option.h"
#include "footprint_editor/PressePap.h"
#include "layout/model/Composant.h"
#include "platform/BoiteMessage.h"
#include "platform/Conversions.h"
#include "platform/Erreurs.h"
#include "platform/qt/DessinEnNombre.h"
#include "primitives/Arc.h"
#include "primitives/Contour.h"
#include "primitives/ZoneDessin.h"

template class TCommandesBloc<TChild, TBlock>;

bool TChild::ConfirmerSuppression() { return Option.ConfirmerDelete; }
bool TChild::ConfirmerCopie() { return Option.Edition.Confirmer; }

// ---------------------------------------------------------------- drawing

void TChild::DessinerBlock(const TBlock& b, uint8_t mode)
{
    // A block of shapes by the hundred thousand is drawn in number, and
    // only the numbers no later pad covers, as the whole footprint is; its
    // ghost too, inverted as one group. A zone weighs its edges, as in the
    // paint of the footprint.
    const platform::TDessinEnNombre enNombre(
        Cv(), AretesZones(b.LZo) + static_cast<size_t>(b.LCo.Count())
                  + static_cast<size_t>(b.LAr.Count()) + static_cast<size_t>(b.LPa.Count()));
    DessinerTraceBlock(b, mode);
    DessinerPastilles(b.LPa.Count(), [&b](int i) { return b.LPa.GetPastille(i); }, mode,
                      mode != mdFantome && MDIState.NumP);
}

bool TChild::CreerBlock(TBlock& b, TPoint coin1, TPoint coin2)
{
    return b.Creer(*m_com0, Grille(coin1.X, coin1.Y, 3), Grille(coin2.X, coin2.Y, 3), Accro);
}

std::string TChild::DepassementBlock(const TBlock& b) const { return m_com0->DepassementBorne(b.LPa.Count()); }

std::string TChild::TexteSupprimerBlock(const TBlock& b) const
{
    return "Supprimer: \n\nContour: " + std::to_string(b.LCo.Count()) + "\nPastille: " + std::to_string(b.LPa.Count())
           + "\nArc: " + std::to_string(b.LAr.Count()) + "\nContour fermé: " + std::to_string(b.LZo.Count()) + "\n";
}


// ---------------------------------------------------------------- 18, 19, 20

bool TChild::CopierBlockDansPressePapier(TBlock& b, TPoint coin1, TPoint coin2)
{
    const TPoint p1 = Grille(coin1.X, coin1.Y, 3), p2 = Grille(coin2.X, coin2.Y, 3);
    const TPoint mini{std::min(p1.X, p2.X), std::min(p1.Y, p2.Y)};
    try {
        const TPoint taille{platform::SoustraireVerifie(std::max(p1.X, p2.X), mini.X),
                            platform::SoustraireVerifie(std::max(p1.Y, p2.Y), mini.Y)};
        // The block is drawn from the rectangle's corner without being moved:
        // a drawing that fails leaves it where it is.
        PlacerDansPressePapier(b.LZo, b.LCo, b.LAr, Com0().Divers.NomFichier, mini, taille, b.LPa, MDIState.TrouP,
                               MDIState.NumP);
    } catch (const platform::Exception& e) {
        platform::MessageAvertissement(e.what());
        return false;
    }
    return true;
}
