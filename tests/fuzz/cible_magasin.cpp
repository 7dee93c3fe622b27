// The drilling tool magazine (".mag"), read by the drilling dialog.
#include "Cible.h"

#include "layout/output/Magasin.h"
#include "platform/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin =
        fuzz::Ecrire(std::string_view(reinterpret_cast<const char*>(donnees), taille), "entree.mag");
    fuzz::Essayer([&] {
        const platform::TMemIniFile ini(chemin);
        TMagasin m;
        LireMagasin(ini, m);
        // Tool numbers run from 1 to NbOutilsMagasin inclusive, whatever the file held. The
        // diameters are discarded: the lookup only has to finish or throw the suite's own error.
        for (int n = 1; n <= NbOutilsMagasin; ++n)
            DiametreOutil(m, n);
    });
    return 0;
}
