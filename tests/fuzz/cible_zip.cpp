// The directory of a zip archive, read when an archive is chosen.
#include "Cible.h"

#include "foundation/Zip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin =
        fuzz::Ecrire(std::string_view(reinterpret_cast<const char*>(donnees), taille), "entree.zip");
    TZip zip;
    zip.ShowProgressDialog = false;
    fuzz::Essayer([&] { zip.SetFilename(chemin); });
    return 0;
}
