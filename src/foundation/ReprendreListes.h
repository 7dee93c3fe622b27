#pragma once
// A document read apart, handed over to the one shown all or nothing, so that
// a file that fails half-way leaves the shown document as it was and no
// object is ever owned by two lists.
#include <initializer_list>
#include <utility>

#include "foundation/u_objet.h"

// Each pair is (target, source). Room is made in every target that holds
// objects already (the one step that may fail; an empty target takes its
// source's storage instead), then `champs` takes the plain fields over, then
// every source is emptied into its target in order, which cannot fail.
template <class F>
void ReprendreListes(std::initializer_list<std::pair<TListObjet*, TListObjet*>> listes, F&& champs)
{
    for (const auto& [cible, source] : listes)
        if (cible->Count() > 0)
            cible->Reserver(source->Count());
    champs();
    for (const auto& [cible, source] : listes)
        cible->Reprendre(*source);
}
