// The schematic file (".dr5", and ".dm5" models, which share the reader),
// read into a new document as the schematic window reads it: a refused read
// leaves the document empty, so nothing half-read can be saved.
#include "Cible.h"

#include <fstream>
#include <iterator>

#include "schematic/model/Schema.h"

namespace {

std::string Contenu(const std::string& chemin)
{
    std::ifstream f(chemin, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// What an empty document writes; the header's date comes from a fixed clock.
const std::string& TexteVide()
{
    static const std::string texte = [] {
        DefinirHorlogeSchema([] { return std::time_t{0}; });
        TSchema vide;
        vide.FileName = fuzz::Dossier() + "/vide.dr5";
        vide.EcrireFichier();
        return Contenu(vide.FileName);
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
        fuzz::Exiger(Contenu(s.FileName) == vide, "une lecture refusée a laissé des objets dans le schéma");
    }
    return 0;
}
