#pragma once
// What the model folders' copy tests share: each document class is given as
// a source with every field set to a value of its own, a blank object and the
// list of its fields as texts; Assign and Dupliquer must carry every one but
// those the class keeps of its own, which keep the blank object's values.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Texte.h"
#include "foundation/Types.h"
#include "foundation/u_objet.h"
#include "platform/Erreurs.h"

// The fields of one object as texts, one entry a field, in the order the
// class declares them.
class TReleveChamps {
public:
    template <class N>
        requires std::is_arithmetic_v<N> || std::is_enum_v<N>
    TReleveChamps& operator()(N n)
    {
        return Ajouter(std::to_string(static_cast<int64_t>(n)));
    }
    TReleveChamps& operator()(TPoint p) { return Ajouter(std::to_string(p.X) + "," + std::to_string(p.Y)); }
    TReleveChamps& operator()(const std::string& s) { return Ajouter("\"" + s + "\""); }
    TReleveChamps& operator()(const TPolice& p)
    {
        return Ajouter(std::string(p.Nom) + "/" + std::to_string(p.Haut) + "/" + std::to_string(p.Angle) + "/"
                       + std::to_string(p.Color) + "/" + std::to_string(p.Style));
    }
    TReleveChamps& operator()(const TTraitStyle& t)
    {
        return Groupe(t.ColorT, t.Width, t.StyleL, t.StyleR, t.Rempli, t.ColorI);
    }
    // A field made of several values (a shape, a pen) counts as one field.
    template <class... V>
    TReleveChamps& Groupe(const V&... valeurs)
    {
        TReleveChamps g;
        (g(valeurs), ...);
        std::string s = "(";
        for (const std::string& v : g.Champs) s += v + ";";
        return Ajouter(s + ")");
    }

    std::vector<std::string> Champs;

private:
    TReleveChamps& Ajouter(std::string s)
    {
        Champs.push_back(std::move(s));
        return *this;
    }
};

struct TCasCopie {
    const char* Classe;
    // Every field set to a value that no blank object holds.
    std::function<std::unique_ptr<TAncetre>()> Source;
    std::function<std::unique_ptr<TAncetre>()> Vide;
    std::function<TReleveChamps(const TAncetre&)> Releve;
    // Indices of the fields a copy leaves as they were.
    std::vector<size_t> Gardes;
};

// The case of class T: Remplir sets every field of a default object, Relever
// lists them.
template <class T, class FRemplir, class FRelever>
TCasCopie CasCopie(const char* classe, FRemplir remplir, FRelever relever, std::vector<size_t> gardes = {})
{
    return {classe,
            [remplir] {
                auto o = std::make_unique<T>();
                remplir(*o);
                return std::unique_ptr<TAncetre>(std::move(o));
            },
            [] { return std::unique_ptr<TAncetre>(std::make_unique<T>()); },
            [relever](const TAncetre& o) {
                TReleveChamps r;
                relever(r, dynamic_cast<const T&>(o));
                return r;
            },
            std::move(gardes)};
}

// Assign into a blank object and Dupliquer both give every field of the
// source but the kept ones; a source of another class raises the invalid-cast error and
// changes nothing.
inline void VerifierCopie(const TCasCopie& cas, const TAncetre& autreClasse)
{
    SCOPED_TRACE(cas.Classe);
    const auto source = cas.Source();
    const auto vide = cas.Vide();
    const std::vector<std::string> attendus = cas.Releve(*source).Champs;
    const std::vector<std::string> blancs = cas.Releve(*vide).Champs;
    ASSERT_EQ(attendus.size(), blancs.size());
    for (size_t i = 0; i < attendus.size(); ++i)
        ASSERT_NE(attendus[i], blancs[i]) << "field " << i << " of the source holds a blank object's value";

    auto copie = cas.Vide();
    copie->Assign(*source);
    const std::vector<std::string> copies = cas.Releve(*copie).Champs;
    const std::unique_ptr<TAncetre> double_(source->Dupliquer());
    const std::vector<std::string> dupliques = cas.Releve(*double_).Champs;
    for (size_t i = 0; i < attendus.size(); ++i) {
        const bool garde = std::find(cas.Gardes.begin(), cas.Gardes.end(), i) != cas.Gardes.end();
        const std::string& voulu = garde ? blancs[i] : attendus[i];
        EXPECT_EQ(copies[i], voulu) << "Assign, field " << i;
        EXPECT_EQ(dupliques[i], voulu) << "Dupliquer, field " << i;
    }
    // The source is left as it was.
    EXPECT_EQ(cas.Releve(*source).Champs, attendus);

    auto cible = cas.Vide();
    EXPECT_THROW(cible->Assign(autreClasse), platform::EInvalidCast);
    EXPECT_EQ(cas.Releve(*cible).Champs, blancs);
}
