// The footprint file (".cps"), read into a component that already holds a
// pad, as the footprint editor and the import read it: a refused read leaves
// the component as it was. A footprint that was read is saved and read again
// into a new component: it must come back the same, and its extent must
// compute.
#include "Cible.h"

#include <memory>

#include "layout/model/AidesTypon.h"
#include "layout/model/Composant.h"
#include "platform/StringList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin =
        fuzz::Ecrire(std::string_view(reinterpret_cast<const char*>(donnees), taille), "entree.cps");
    std::unique_ptr<TComposant> c(NouveauComposant(1, "U1", {{0, 0}, {254, 0}}));
    platform::TStringList avant;
    c->Ecrire(avant);
    if (!fuzz::Essayer([&] { c->LireFichier(chemin); })) {
        platform::TStringList apres;
        c->Ecrire(apres);
        fuzz::Exiger(apres.Lignes() == avant.Lignes(), "une lecture refusée a changé l'empreinte");
        return 0;
    }
    fuzz::SansErreur("\u00E9tendue de l'empreinte", [&] {
        TTaille r;
        c->CalculerTaille(r);
    });
    fuzz::RelectureFidele(
        [&] {
            c->EcrireFichier(chemin);
            return fuzz::Lire(chemin);
        },
        [&] {
            TComposant relu;
            relu.LireFichier(chemin);
            relu.EcrireFichier(chemin);
            return fuzz::Lire(chemin);
        });
    return 0;
}
