// A Calay netlist imported into a board: the input is the component file
// (".cmp"), the mark, then the connection file (".net"); without the mark it
// is the connection file alone, beside the fixtures' component file.
#include "Import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const auto [cmp, net] = fuzz::Couper(donnees, taille, "\n%%NET%%\n");
    const std::string cheminCmp =
        cmp.empty() ? fuzz::DonneesImport + "essai.cmp" : fuzz::Ecrire(cmp, "entree.cmp");
    const std::string cheminNet = fuzz::Ecrire(net, "entree.net");
    fuzz::Importer([&](TImportNetlist& imp) {
        imp.Format = 0;
        imp.UtiliserCorrespondance = true;
        imp.Fichier1 = cheminCmp;
        imp.Fichier2 = cheminNet;
        imp.Fichier3 = fuzz::DonneesImport + "standart.cor";
    });
    return 0;
}
