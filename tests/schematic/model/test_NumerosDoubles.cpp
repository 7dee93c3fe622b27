// The checks before a footprint's or a symbol's save: two pads or two pins
// of one number give the number of the first such one in list order, and
// the linked symbols named twice are found whatever the letter case; each
// costs one pass over the list, so that a footprint or a symbol at its bound
// is checked at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "layout/model/Composant.h"
#include "schematic/model/Symbole.h"

namespace {

void RemplirPastillesNumeros(TComposant& c, const std::vector<int32_t>& numeros)
{
    for (int32_t n : numeros) {
        auto* p = new TPastille;
        p->Numero = n;
        c.LPa.Add(p);
    }
}

void RemplirBrochesNumeros(TSymbole& s, const std::vector<std::string>& numeros)
{
    for (const std::string& n : numeros) {
        auto* b = new TBroche;
        b->Num = n;
        s.LBr.Add(b);
    }
}

// The best of three runs, in seconds.
double DureeMeilleure(const std::function<void()>& f)
{
    double meilleure = 1e9;
    for (int k = 0; k < 3; ++k) {
        const auto debut = std::chrono::steady_clock::now();
        f();
        meilleure = std::min(meilleure, std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count());
    }
    return meilleure;
}

// A hundred thousand objects, checked once pair by pair, took minutes; in
// one pass they take a fraction of a second, some seconds at most under the
// sanitizer on a busy machine. Against the small case, the ratio is left to
// the caches: a table that outgrows them costs several times more per object.
void ExigerLineaire(double petit, double grand)
{
    EXPECT_LT(grand, 5.0) << petit << " s then " << grand << " s for fifty times as many";
}

} // namespace

TEST(NumerosDoubles, LePremierEnOrdreDeListe)
{
    // The numbers, and the one given back (none: no pair).
    const struct {
        std::vector<int32_t> numeros;
        std::optional<int32_t> double_;
    } cas[] = {
        {{}, std::nullopt},
        {{7}, std::nullopt},
        {{1, 2, 3}, std::nullopt},
        {{4, 4}, 4},
        // 2 is seen twice first, but the first pad that has a twin bears 1.
        {{1, 2, 2, 1}, 1},
        {{1, 5, 2, 5, 2}, 5},
        {{3, 9, 8, 9, 3}, 3},
        {{-1, 0, -1}, -1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(::testing::PrintToString(c.numeros));
        TComposant k;
        RemplirPastillesNumeros(k, c.numeros);
        int32_t n = 12345;
        EXPECT_EQ(k.PastilleDouble(n), c.double_.has_value());
        EXPECT_EQ(n, c.double_.value_or(12345)) << "left alone when none";

        // The pins the same, their numbers being texts compared exactly.
        TSymbole s;
        std::vector<std::string> textes;
        for (int32_t v : c.numeros) textes.push_back(std::to_string(v));
        RemplirBrochesNumeros(s, textes);
        std::string t = "?";
        EXPECT_EQ(s.BrocheDouble(t), c.double_.has_value());
        EXPECT_EQ(t, c.double_ ? std::to_string(*c.double_) : "?");
    }
    TSymbole s;
    RemplirBrochesNumeros(s, {"a1", "A1", "", "b", ""});
    std::string t = "?";
    ASSERT_TRUE(s.BrocheDouble(t));
    EXPECT_EQ(t, "") << "letter case counts; an empty number is a number";
}

TEST(NumerosDoubles, SymbolesLiesNommesDeuxFois)
{
    const struct {
        std::vector<std::pair<std::string, std::string>> lies;
        bool idem;
    } cas[] = {
        {{}, false},
        {{{"lib", "relais"}}, false},
        {{{"lib", "relais"}, {"lib", "contact"}, {"autre", "relais"}}, false},
        {{{"lib", "relais"}, {"LIB", "Relais"}}, true},
        {{{"lib", "a"}, {"lib", "b"}, {"lib", "c"}, {"lib", "b"}}, true},
        // Letter case aside beyond ASCII too.
        {{{"bibli", "\u00E9tat"}, {"BIBLI", "\u00C9TAT"}}, true},
        // Folder and name are one text once joined, as they always were.
        {{{"a\\b", "c"}, {"a", "b\\c"}}, true},
    };
    for (const auto& c : cas) {
        TSymbole s;
        for (const auto& [path, name] : c.lies) {
            auto* r = new TRefCroise;
            r->Fichier = {path, name};
            s.LRe.Add(r);
        }
        EXPECT_EQ(s.HasRefCroiseIdem(), c.idem) << c.lies.size();
    }
}

// 10,000 then 100,000 pads and pins, all numbered apart but the last two: a
// comparison of every pair would take a hundred times longer at the larger
// size (minutes, at the bound).
TEST(NumerosDoubles, UnePasseQuelQueSoitLeNombre)
{
    auto pastilles = [](int n) {
        std::vector<int32_t> v;
        for (int k = 0; k < n; ++k) v.push_back(k * 7919 % 1000003);
        v.back() = v[v.size() - 2];
        return v;
    };
    auto mesurerPastilles = [&](int n) {
        TComposant c;
        RemplirPastillesNumeros(c, pastilles(n));
        int32_t d = 0;
        const double t = DureeMeilleure([&] { EXPECT_TRUE(c.PastilleDouble(d)); });
        EXPECT_EQ(d, pastilles(n).back());
        return t;
    };
    ExigerLineaire(mesurerPastilles(2000), mesurerPastilles(100000));

    auto mesurerBroches = [](int n) {
        TSymbole s;
        std::vector<std::string> v;
        for (int k = 0; k < n; ++k) v.push_back("P" + std::to_string(k));
        v.back() = v[v.size() - 2];
        RemplirBrochesNumeros(s, v);
        std::string d;
        const double t = DureeMeilleure([&] { EXPECT_TRUE(s.BrocheDouble(d)); });
        EXPECT_EQ(d, v.back());
        return t;
    };
    ExigerLineaire(mesurerBroches(2000), mesurerBroches(100000));

    auto mesurerLies = [](int n) {
        TSymbole s;
        for (int k = 0; k < n; ++k) {
            auto* r = new TRefCroise;
            r->Fichier = {"lib", "s" + std::to_string(k)};
            s.LRe.Add(r);
        }
        bool idem = true;
        const double t = DureeMeilleure([&] { idem = s.HasRefCroiseIdem(); });
        EXPECT_FALSE(idem);
        return t;
    };
    ExigerLineaire(mesurerLies(2000), mesurerLies(100000));
}
