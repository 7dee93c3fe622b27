#include "foundation/ArbreTexte.h"

namespace {

void Lignes(const TNoeudArbre& n, int niveau, std::vector<std::string>& r)
{
    r.push_back(std::string(static_cast<size_t>(niveau), '\t') + n.Texte);
    for (const TNoeudArbre& e : n.Enfants)
        Lignes(e, niveau + 1, r);
    if (n.Differes) {
        // Made for the export only: the tree stays as small as it was.
        TNoeudArbre faits;
        (*n.Differes)(faits);
        for (const TNoeudArbre& e : faits.Enfants)
            Lignes(e, niveau + 1, r);
    }
}

} // namespace

std::vector<std::string> LignesArbre(const TNoeudArbre& racine)
{
    std::vector<std::string> r;
    for (const TNoeudArbre& e : racine.Enfants)
        Lignes(e, 0, r);
    return r;
}
