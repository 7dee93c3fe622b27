/*
 * Finds the boxes that a single later box fully contains; two that cover one only together do not
 * count. Boxes are scanned from the last down, each tested against those kept from after it.
 * Absent boxes neither hide nor are hidden.
 */
#include "editing/ImagesRecouvertes.h"

#include <algorithm>
#include <cstdint>

std::vector<bool> ImagesRecouvertes(const std::vector<std::optional<QRect>>& boites)
{
    std::vector<bool> caches(boites.size(), false);
    constexpr size_t Gardees = 8;
    auto aire = [](const QRect& r) { return int64_t{r.width()} * r.height(); };
    std::vector<QRect> dessus;
    for (size_t i = boites.size(); i-- > 0;) {
        if (!boites[i])
            continue;
        const QRect& boite = *boites[i];
        if (std::any_of(dessus.begin(), dessus.end(), [&](const QRect& d) { return d.contains(boite); })) {
            caches[i] = true;
            continue;
        }
        if (dessus.size() < Gardees) {
            dessus.push_back(boite);
        } else {
            // The smallest gives way to a larger box: a covered box may be missed, but none is
            // marked without a box containing it.
            auto plusPetite = std::min_element(dessus.begin(), dessus.end(),
                                               [&](const QRect& p, const QRect& q) { return aire(p) < aire(q); });
            if (aire(*plusPetite) < aire(boite))
                *plusPetite = boite;
        }
    }
    return caches;
}
