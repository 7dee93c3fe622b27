// The Rora ".lmc" import, read into a fresh footprint as the footprint
// editor's import reads it: a refused file leaves the footprint empty, an
// accepted one gives at most one object per record, the pads numbered from 1
// in file order, every coordinate twice a 16-bit file value.
#include "Cible.h"

#include <cstdlib>
#include <memory>

#include "footprint_editor/Rora.h"
#include "layout/model/Composant.h"
#include "layout/model/Pastille.h"
#include "primitives/Contour.h"

namespace {

bool DansLeFichier(TPoint p)
{
    return std::abs(p.X) <= 2 * 32768 && std::abs(p.Y) <= 2 * 32768;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin =
        fuzz::Ecrire(std::string_view(reinterpret_cast<const char*>(donnees), taille), "entree.lmc");
    auto c = std::make_unique<TComposant>();
    std::string erreur;
    bool lu = false;
    if (!fuzz::Essayer([&] { lu = ComposantRora(chemin, *c, erreur); }))
        erreur = "refusé par une erreur";
    if (!lu) {
        fuzz::Exiger(!erreur.empty(), "un fichier refusé sans message");
        fuzz::Exiger(c->LPa.Count() == 0 && c->LCo.Count() == 0, "un fichier refusé a rempli l'empreinte");
        return 0;
    }
    fuzz::Exiger(taille > 0 && taille % 8 == 0, "un fichier vide ou tronqué a été accepté");
    fuzz::Exiger(static_cast<size_t>(c->LPa.Count()) + static_cast<size_t>(c->LCo.Count()) <= taille / 8,
                 "plus d'objets que d'enregistrements");
    for (int i = 0; i < c->LPa.Count(); ++i) {
        const TPastille* p = c->LPa.GetPastille(i);
        fuzz::Exiger(p && p->Numero == i + 1, "des pastilles mal numérotées");
        fuzz::Exiger(DansLeFichier(p->Pos), "une pastille hors des coordonnées du fichier");
    }
    for (int i = 0; i < c->LCo.Count(); ++i) {
        const auto* s = c->LCo.Objet<TContour>(i);
        fuzz::Exiger(s && DansLeFichier(s->A1) && DansLeFichier(s->A2), "un segment hors des coordonnées du fichier");
    }
    return 0;
}
