#pragma once
// Where a kind of object joins a generic tool's table: each tool tries the
// kinds in its own fixed order, given here by their detection-filter boxes,
// whatever order the tools' files add them in.
#include <vector>

#include "layout/editor/Child.h"

// Inserts g before the first kind that comes later in `ordre`; gives its index.
inline size_t InsererGenre(std::vector<TChild::TGenreOutil>& table, TChild::TGenreOutil g,
                           const std::vector<int>& ordre)
{
    auto rang = [&](int filtre) {
        int r = 0;
        for (int f : ordre) {
            if (f == filtre)
                return r;
            ++r;
        }
        return r;
    };
    const int r = rang(g.Filtre);
    size_t i = 0;
    while (i < table.size() && rang(table[i].Filtre) <= r)
        ++i;
    table.insert(table.begin() + static_cast<std::ptrdiff_t>(i), std::move(g));
    return i;
}

// The order of the kinds in each generic tool.
inline const std::vector<int> OrdreDeplacer = {
    TDetection::Pastille, TDetection::Texte, TDetection::Bordure, TDetection::Champ,
    TDetection::Piste,    TDetection::PlanMasse, TDetection::Image};
inline const std::vector<int> OrdreSupprimer = {
    TDetection::Texte, TDetection::Bordure,   TDetection::Connexion, TDetection::Pastille,
    TDetection::Piste, TDetection::PlanMasse, TDetection::Image};
inline const std::vector<int> OrdreModifier = {TDetection::Texte, TDetection::Pastille,
                                                              TDetection::Champ, TDetection::Image,
                                                              TDetection::PlanMasse};

// Named cursors of the generic tools.
inline constexpr int crOK = 5;
inline constexpr int crCadre = 17;
inline constexpr int crMain = 19;
inline constexpr int crZoom = 21;
inline constexpr int crBordureGen = 9;
inline constexpr int crBordureA = 10;
inline constexpr int crBordureD = 11;
inline constexpr int crPlan = 13;
inline constexpr int crPlanA = 14;
inline constexpr int crPlanD = 15;
inline constexpr int crTexte = 16;
inline constexpr int crRef = 18;
inline constexpr int crImage = 20;
