// The symbol editor's modified flag from the user's side, on the real frame:
// a click that only beeps and the view commands leave the symbol unmodified
// (Ctrl+Q then asks nothing), a tool that changes it still asks, and a
// symbol that cannot be read leaves no window behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support.h"
#include "foundation/Version.h"
#include "support/EssaiCadreBibliotheque.h"
#include "support/EssaiModifie.h"
#include "symbol_editor/CadreMDI.h"

using namespace essai;

namespace {

class Modifie : public TestCadreBibliotheque<TMDI> {
protected:
    Modifie() : TestCadreBibliotheque("kolmerig", "KOLMERIG")
    {
        InitVersion(TSoft::QB);
        RAZOptionDossier(OptionDossierDefaut, false);
        OptionDossier = OptionDossierDefaut;
        RAZOptionPerso(Option);
    }
    std::string Kmg(const std::string& nom) { return CopieDans("symboles", Donnees("Essai/croix.kmg"), nom); }
};

TEST_F(Modifie, UnClicInactifEtLesCommandesDeVueNeModifientPasLeSymbole)
{
    TMDI& m = Creer();
    m.OuvrirDocument(Kmg("croix.kmg"));
    GestesSansChangement(m, GestesDeVue(CommandesVueBibliotheque("Com3200")),
                         "ComFichierSauver", boite);
}

TEST_F(Modifie, UnOutilQuiChangeLeSymboleDemandeToujours)
{
    TMDI& m = Creer();
    m.OuvrirDocument(Kmg("croix.kmg"));
    // The reference point is saved with the symbol.
    ChangementDemande(m, "zbBB603", boite);
}

TEST_F(Modifie, UnSymboleIllisibleNeLaissePasDeFenetre)
{
    TMDI& m = Creer();
    const std::string bon = Kmg("bon.kmg");
    const std::string abime = (env.racine / "symboles" / "abime.kmg").string();
    CopieAbimee(bon, abime);
    LecturesRefusees(m, {abime}, bon, boite);
}

} // namespace
