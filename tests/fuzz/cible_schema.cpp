// The schematic file (".dr5", and ".dm5" models, which share the reader),
// read into a new document as the schematic window reads it: a refused read
// leaves the document empty, so nothing half-read can be saved. A schematic
// that was read is saved and read again into a new document: it must come
// back the same, and the extent of each of its sheets (what fitting the
// view to the drawing computes) must compute.
#include "Cible.h"

#include "schematic/model/Schema.h"

namespace {

// What an empty document writes; the header's date comes from a fixed clock.
const std::string& TexteVide()
{
    static const std::string texte = [] {
        DefinirHorlogeSchema([] { return std::time_t{0}; });
        TSchema vide;
        vide.FileName = fuzz::Dossier() + "/vide.dr5";
        vide.EcrireFichier();
        return fuzz::Lire(vide.FileName);
    }();
    return texte;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string& vide = TexteVide();
    TSchema s;
    s.FileName = fuzz::Ecrire(std::string_view(reinterpret_cast<const char*>(donnees), taille), "entree.dr5");
    if (!fuzz::Essayer([&] { s.LireFichier(); })) {
        s.FileName = fuzz::Dossier() + "/apres.dr5";
        s.EcrireFichier();
        fuzz::Exiger(fuzz::Lire(s.FileName) == vide, "une lecture refusée a laissé des objets dans le schéma");
        return 0;
    }
    fuzz::SansErreur("\u00E9tendue des feuilles", [&] {
        const int32_t actif = s.Dive.FActif;
        TTaille r;
        for (int32_t f = 0; f < s.ListFo.Count(); ++f) {
            s.Dive.FActif = f;
            s.CalculerTaille(r, false);
        }
        s.Dive.FActif = actif;
        s.CalculerTaille(r, false);
    });
    fuzz::RelectureFidele(
        [&] {
            s.EcrireFichier();
            return fuzz::Lire(s.FileName);
        },
        [&] {
            TSchema relu;
            relu.FileName = s.FileName;
            relu.LireFichier();
            relu.EcrireFichier();
            return fuzz::Lire(relu.FileName);
        });
    return 0;
}
