// The footprint editor's modified flag from the user's side, on the real
// frame: a click that only beeps and the view commands leave the footprint
// unmodified (Ctrl+Q then asks nothing), a tool that changes it still asks,
// and a footprint that cannot be read leaves no window behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Support.h"
#include "editing/TableCommandes.h"
#include "footprint_editor/CadreMDI.h"
#include "foundation/Version.h"
#include "support/EssaiCadreBibliotheque.h"
#include "support/EssaiModifie.h"

using namespace essai;

namespace {

class Modifie : public TestCadreBibliotheque<TMDI> {
protected:
    Modifie() : TestCadreBibliotheque("riroreraz", "RIRORERAZ")
    {
        InitVersion(TSoft::PV);
        RAZOptionDossier(OptionDossierDefaut, true);
        OptionDossier = OptionDossierDefaut;
        RAZOptionPerso(Option);
    }
    std::string Cps(const std::string& nom) { return CopieDans("empreintes", Donnees("essai.cps"), nom); }
};

TEST_F(Modifie, UnClicInactifEtLesCommandesDeVueNeModifientPasLEmpreinte)
{
    TMDI& m = Creer();
    m.OuvrirDocument(Cps("essai.cps"));
    std::vector<Geste> gestes = GestesDeVue(CommandesVueBibliotheque("Com36"));
    gestes.push_back({"liste de grille", [](TCadreMDI& c) { EXPECT_TRUE(ChoisirListe(c, NomListeGrille, 7)); }});
    GestesSansChangement(m, gestes, "ComFichierSauver", boite);
}

TEST_F(Modifie, UnOutilQuiChangeLEmpreinteDemandeToujours)
{
    TMDI& m = Creer();
    m.OuvrirDocument(Cps("essai.cps"));
    // The component's origin is saved with the footprint.
    ChangementDemande(m, "zbBB504", boite);
}

TEST_F(Modifie, UneEmpreinteIllisibleNeLaissePasDeFenetre)
{
    TMDI& m = Creer();
    const std::string bonne = Cps("bonne.cps");
    const std::string abimee = (env.racine / "empreintes" / "abimee.cps").string();
    CopieAbimee(bonne, abimee);
    LecturesRefusees(m, {abimee}, bonne, boite);
}

} // namespace
