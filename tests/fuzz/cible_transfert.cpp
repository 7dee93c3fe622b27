// The schematic's transfer file (".tra") imported into a board, as a new
// layout and as an update.
#include "Import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin =
        fuzz::Ecrire(std::string_view(reinterpret_cast<const char*>(donnees), taille), "entree.tra");
    fuzz::Importer([&](TImportNetlist& imp) {
        imp.Format = 1;
        imp.Fichier1 = chemin;
    });
    return 0;
}
