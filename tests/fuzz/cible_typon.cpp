// The layout file (".pv5"): opened as the layout window opens it, then read
// again into a board that already holds objects, which a refused read must
// leave exactly as it was. A board that opened is saved and opened again: it
// must come back the same, and its extent (what fitting the view to the
// board computes as it opens) must compute.
#include "Cible.h"

#include <memory>

#include "layout/model/AidesTypon.h"
#include "layout/model/Typon.h"
#include "platform/StringList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin =
        fuzz::Ecrire(std::string_view(reinterpret_cast<const char*>(donnees), taille), "entree.pv5");
    std::unique_ptr<TTypon> ouvert;
    fuzz::Essayer([&] { ouvert = TTypon::Ouvrir(chemin); });

    TTypon t;
    t.LCom.Add(NouveauComposant(1, "U1", {{0, 0}, {254, 0}}));
    t.LSeg.Add(NouveauSegment({0, 0}, {254, 0}));
    t.LGui.Add(NouveauGuide(1, 1, 1, 2, {0, 0}, {254, 0}));
    platform::TStringList avant;
    t.Ecrire(avant);
    t.NomFichier = chemin;
    if (!fuzz::Essayer([&] { t.LireFichier(); })) {
        platform::TStringList apres;
        t.Ecrire(apres);
        fuzz::Exiger(apres.Lignes() == avant.Lignes(), "une lecture refusée a changé le typon");
    }
    if (ouvert)
        fuzz::SansErreur("\u00E9tendue du typon", [&] {
            TTaille r;
            ouvert->CalculerTaille(r);
        });
    if (ouvert)
        fuzz::RelectureFidele(
            [&] {
                ouvert->EcrireFichier();
                return fuzz::Lire(chemin);
            },
            [&] {
                TTypon::Ouvrir(chemin)->EcrireFichier();
                return fuzz::Lire(chemin);
            });
    return 0;
}
