// JPEG pictures, in colour and in grey levels as the logos ask for them.
#include "Cible.h"

#include "platform/ImageJpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin =
        fuzz::Ecrire(std::string_view(reinterpret_cast<const char*>(donnees), taille), "entree.jpg");
    fuzz::Essayer([&] { platform::LireJpeg(chemin, false); });
    fuzz::Essayer([&] { platform::LireJpeg(chemin, true); });
    return 0;
}
