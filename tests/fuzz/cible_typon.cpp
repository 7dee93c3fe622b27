// The layout file (".pv5"): opened as the layout window opens it, then read
// again into a board that already holds objects, which a refused read must
// leave exactly as it was.
#include "Cible.h"

#include "layout/model/AidesTypon.h"
#include "layout/model/Typon.h"
#include "platform/StringList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    const std::string chemin =
        fuzz::Ecrire(std::string_view(reinterpret_cast<const char*>(donnees), taille), "entree.pv5");
    fuzz::Essayer([&] { TTypon::Ouvrir(chemin); });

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
    return 0;
}
