// The layout file (".pv5"): opened as the layout window opens it, then read
// again into a board that already holds objects, which a refused read must
// leave exactly as it was. A board that opened is written over its file and
// opened again: it must come back the same, and its extent (what fitting the
// view to the board computes as it opens) must compute.
#include "Cible.h"

#include <memory>

#include "foundation/EcritureDocument.h"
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
    // The text is the very bytes a save writes (EcrireFichier is this writer,
    // then the atomic write to disk, whose work no document changes). Put on
    // disk with a plain write, it spares each input two synced writes and
    // renames, which took half of its time.
    auto texte = [](const TTypon& typon) {
        TEcritureDocument e;
        typon.Ecrire(e);
        return std::string(e.Octets());
    };
    if (ouvert)
        fuzz::RelectureFidele(
            [&] {
                std::string ecrit = texte(*ouvert);
                fuzz::Ecrire(ecrit, "entree.pv5");
                return ecrit;
            },
            [&] { return texte(*TTypon::Ouvrir(chemin)); });
    return 0;
}
