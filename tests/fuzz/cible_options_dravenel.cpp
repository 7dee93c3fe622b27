// The schematic program's option file, read at start.
#include "Cible.h"

#include <filesystem>
#include <fstream>

#include "foundation/OptionDossier.h"
#include "schematic/editor/DialOption.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    // Must come before the path is asked for, so that the settings variables already point into
    // the temporary folder.
    fuzz::Dossier();
    const std::string chemin = GetFichierIni(FichierIniOptions);
    std::filesystem::create_directories(std::filesystem::path(chemin).parent_path());
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // LireOptionPerso() runs.
    std::ofstream(chemin, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(donnees), static_cast<std::streamsize>(taille));
    fuzz::Essayer([] { LireOptionPerso(); });
    return 0;
}
