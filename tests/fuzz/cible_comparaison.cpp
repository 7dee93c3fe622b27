// The comparison of a transfer file with a board's snapshot (".trc"), as the
// comparison dialog runs it: the input is the transfer file, the mark, then
// the snapshot; without the mark it is the snapshot alone, beside the
// fixtures' transfer file. A malformed file is a warning and no result.
#include "Cible.h"

#include "layout/model/AnalyseTypon.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const auto [tra, trc] = fuzz::Couper(donnees, taille, "\n%%TRC%%\n");
    const std::string cheminTra = tra.empty() ? std::string(SUITE_TEST_DATA) + "/layout/comparaison/schema.tra"
                                              : fuzz::Ecrire(tra, "entree.tra");
    const std::string cheminTrc = fuzz::Ecrire(trc, "entree.trc");
    fuzz::Essayer([&] { EcrireComparaison(cheminTra, cheminTrc, fuzz::Dossier() + "/resultat.cop"); });
    return 0;
}
