// The object list of a board names each connection's components, the first
// one bearing each ID as the board does, at a cost that grows with the board
// as an index makes it grow.
#include <gtest/gtest.h>

#include <memory>

#include "layout/editor/ListeObjetsPV.h"
#include "layout/model/AidesTypon.h"
#include "layout/model/Typon.h"
#include "support/CoutLineaire.h"

namespace {

std::unique_ptr<TTypon> CarteGuidee(int n)
{
    auto t = std::make_unique<TTypon>();
    for (int i = 0; i < n; ++i) t->LCom.Add(NouveauComposant(i + 1, "R" + std::to_string(i), {{i * 10, 0}}));
    // A second component bearing ID 1: the first one names it.
    t->LCom.Add(NouveauComposant(1, "DOUBLE", {{0, 900}}));
    for (int i = 0; i + 1 < n; ++i) t->LGui.Add(NouveauGuide(i + 1, 1, i + 2, 1));
    t->LGui.Add(NouveauGuide(1, 1, n + 7, 1));
    return t;
}

const TNoeudArbre* Noeud(const TNoeudArbre& racine, const std::string& debut)
{
    for (const TNoeudArbre& n : racine.Enfants)
        if (n.Texte.rfind(debut, 0) == 0) return &n;
    return nullptr;
}

} // namespace

TEST(ListeObjetsArbre, ConnexionsNommeesParLeursComposantsEnTempsLineaire)
{
    const auto petite = CarteGuidee(3);
    const TNoeudArbre arbre = ArbreTypon(*petite, false, "Date");
    const TNoeudArbre* guides = Noeud(arbre, "CONNEXION: ");
    ASSERT_NE(guides, nullptr);
    ASSERT_EQ(guides->Enfants.size(), 3u);
    const TGuide& g0 = *petite->LGui.GetGuide(0);
    EXPECT_EQ(guides->Enfants[0].Texte, "Connexion 0: " + petite->TexteInfoGuide(g0));
    EXPECT_NE(guides->Enfants[0].Texte.find("R0"), std::string::npos);
    EXPECT_EQ(guides->Enfants[0].Texte.find("DOUBLE"), std::string::npos);
    // An end whose ID no component bears.
    EXPECT_EQ(guides->Enfants[2].Texte, "Connexion 2: " + petite->TexteInfoGuide(*petite->LGui.GetGuide(2)));

    const auto a = CarteGuidee(2000), b = CarteGuidee(16000);
    const double rapport = essai::RapportDurees([&] { ArbreTypon(*a, false, "Date"); },
                                                [&] { ArbreTypon(*b, false, "Date"); });
    EXPECT_LT(rapport, 32) << "8 fois plus de composants et de connexions";
}
