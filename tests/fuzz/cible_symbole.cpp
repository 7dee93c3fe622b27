// The symbol file (".kmg"), read into a symbol that already holds one, as
// the schematic reads its library symbols: a refused read leaves the symbol
// as it was. A symbol that was read is saved over its file (its name and
// library come from the file's) and read again into a new symbol: it must
// come back the same, and its extent must compute.
#include "Cible.h"

#include "platform/StringList.h"
#include "schematic/model/Symbole.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin =
        fuzz::Ecrire(std::string_view(reinterpret_cast<const char*>(donnees), taille), "entree.kmg");
    TSymbole s;
    s.LireFichier(std::string(SUITE_TEST_DATA) + "/schematic/passif/condensateur.kmg");
    platform::TStringList avant;
    s.Ecrire(avant);
    if (!fuzz::Essayer([&] { s.LireFichier(chemin); })) {
        platform::TStringList apres;
        s.Ecrire(apres);
        fuzz::Exiger(apres.Lignes() == avant.Lignes(), "une lecture refusée a changé le symbole");
        return 0;
    }
    fuzz::SansErreur("\u00E9tendue du symbole", [&] {
        TTaille t;
        s.CalculerTaille(t, true);
        s.CalculerTaille(t, false);
    });
    fuzz::RelectureFidele(
        [&] {
            s.EcrireFichier(chemin, VersionProgramme);
            return fuzz::Lire(chemin);
        },
        [&] {
            TSymbole relu;
            relu.LireFichier(chemin);
            relu.EcrireFichier(chemin, VersionProgramme);
            return fuzz::Lire(chemin);
        });
    return 0;
}
