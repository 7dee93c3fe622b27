// The framework's property setters: a pointer to an object the holder is
// registered with moves from the old object to the new one in the right order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolbar/zbBarPropriete.h"

using namespace toolbar;

namespace {

struct ListeInscrits {
    std::string nom;
};

struct EtapeRattacher {
    ListeInscrits* valeur;
    bool change;
    std::vector<std::string> journal;
};

} // namespace

TEST(Proprietes, RattacherQuitteLAncienAvantDeRejoindreLeNouveau)
{
    ListeInscrits a{"a"}, b{"b"};
    ListeInscrits* champ = nullptr;
    std::vector<std::string> journal;
    // Each call notes whether the pointer still held the old object (leaving) or
    // already held the new one (joining) when it ran.
    auto quitter = [&](ListeInscrits* l) { journal.push_back("quitte " + l->nom + (champ == l ? "" : " trop tard")); };
    auto rejoindre = [&](ListeInscrits* l) { journal.push_back("rejoint " + l->nom + (champ == l ? "" : " trop tot")); };
    const std::vector<EtapeRattacher> etapes = {
        {&a, true, {"rejoint a"}},
        {&a, false, {}}, // already there: nobody is told
        {&b, true, {"quitte a", "rejoint b"}},
        {nullptr, true, {"quitte b"}},
        {nullptr, false, {}},
    };
    for (size_t i = 0; i < etapes.size(); ++i) {
        SCOPED_TRACE(i);
        journal.clear();
        EXPECT_EQ(zbBarRattacher(champ, etapes[i].valeur, quitter, rejoindre), etapes[i].change);
        EXPECT_EQ(champ, etapes[i].valeur);
        EXPECT_EQ(journal, etapes[i].journal);
    }
}
