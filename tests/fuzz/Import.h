#pragma once
// The netlist import into a board that already holds a component and a
// guide: the footprints come from the import fixtures' folders; a refused
// import leaves the board exactly as it was.
#include "Cible.h"

#include "foundation/Journal.h"
#include "foundation/OptionDossier.h"
#include "layout/model/AidesTypon.h"
#include "layout/model/ImportNetlist.h"
#include "layout/model/Typon.h"
#include "platform/StringList.h"

namespace fuzz {

inline const std::string DonneesImport = std::string(SUITE_TEST_DATA) + "/layout/import/";

template <class Preparer>
void Importer(Preparer preparer)
{
    OptionDossier.PV_RepEmp1 = DonneesImport + "riroreraz1";
    OptionDossier.PV_RepEmp2 = DonneesImport + "riroreraz2";
    TJournalEnregistreur journal;
    TJournalTemporaire temporaire(journal);
    for (int actualiser = 0; actualiser < 2; ++actualiser) {
        TTypon t;
        t.LCom.Add(NouveauComposant(1, "U1", {{0, 0}, {254, 0}}));
        t.LGui.Add(NouveauGuide(1, 1, 1, 2, {0, 0}, {254, 0}));
        platform::TStringList avant;
        t.Ecrire(avant);
        TImportNetlist imp;
        imp.Zoduv = &t;
        imp.Actualiser = actualiser;
        preparer(imp);
        bool reussi = false;
        Essayer([&] { reussi = imp.Importer(); });
        if (!reussi) {
            platform::TStringList apres;
            t.Ecrire(apres);
            Exiger(apres.Lignes() == avant.Lignes(), "une importation refusée a changé le typon");
        }
    }
}

} // namespace fuzz
