// Bitmap pictures (".bmp"): backgrounds and logos of the documents.
#include "Cible.h"

#include "platform/ImageBmp.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin =
        fuzz::Ecrire(std::string_view(reinterpret_cast<const char*>(donnees), taille), "entree.bmp");
    fuzz::Essayer([&] { platform::LireBmp(chemin); });
    return 0;
}
