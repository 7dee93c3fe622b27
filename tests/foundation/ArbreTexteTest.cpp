// The object lists' sub-lists: a node counting the list and a line per object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/ArbreTexte.h"
#include "foundation/u_objet.h"

namespace {

struct TObjetSousListe : TObject {
    explicit TObjetSousListe(std::string n) : Nom(std::move(n)) {}
    std::string Nom;
};

TEST(ArbreTexte, SousListeCompteLaListeEntiereEtNumeroteChaqueObjetParSaPlace)
{
    TObjetSousListe a("a"), c("c");
    TListObjet liste;
    liste.Add(&a);
    liste.Add(nullptr); // an empty entry gets no line but keeps its place
    liste.Add(&c);
    TNoeudArbre racine;
    racine.Ajouter("avant");
    TNoeudArbre& n = SousListeArbre<TObjetSousListe>(racine, " objets:", 4, liste, [](const TObjetSousListe& o, int i) {
        return "Objet " + std::to_string(i) + ": " + o.Nom;
    });
    EXPECT_EQ(&n, &racine.Enfants.back());
    EXPECT_EQ(n.Image, 4);
    EXPECT_EQ(LignesArbre(racine), (std::vector<std::string>{"avant", "3 objets:", "\tObjet 0: a", "\tObjet 2: c"}));
    for (const TNoeudArbre& e : n.Enfants)
        EXPECT_EQ(e.Image, -1);

    // An empty list still shows its count.
    TListObjet vide;
    TNoeudArbre autre;
    SousListeArbre<TObjetSousListe>(autre, " objets:", -1, vide, [](const TObjetSousListe& o, int) { return o.Nom; });
    EXPECT_EQ(LignesArbre(autre), std::vector<std::string>{"0 objets:"});
}

} // namespace
